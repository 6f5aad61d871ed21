// The host's tick over many hosted games (KV_BENCH_GAMES, default 1,000):
// a tick with nothing due (the cost of hosting a game between its turns)
// and a tick in which every game's deadline has passed (a turn each, eight
// computer families, every file written and flushed). Items are games; the
// CPU time per item is what one game costs a tick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "gamedata/manager_file.h"
#include "host/host_settings.h"
#include "host/host_state.h"
#include "host/host_tick.h"
#include "turns/new_game.h"

namespace {

using namespace kv;
namespace fs = std::filesystem;

int gameCount() {
    const char* n = std::getenv("KV_BENCH_GAMES");
    return n ? std::max(1, std::atoi(n)) : 1000;
}

// The games, made once per run and removed at its end.
struct Games {
    fs::path root;
    std::vector<fs::path> dirs;
    long long made = 0;   // when hosting began
    long long clock = 0;  // the time of the last tick

    Games() {
        root = fs::temp_directory_path() / ("kv-bench-host-" + std::to_string(::getpid()));
        fs::create_directories(root);
        host::parseUtc("2030-01-01 12:00", made);
        clock = made;
        Random random(3);
        GameState game;
        FamilySet all{};
        all.fill(true);
        distributeDefault(game, all);
        buildNewGame(game, kDefaultStartingGold, kDefaultStartingPopulation,
                     DateTime{2030, 1, 1, 12, 0, 0}, random, nullptr);
        ManagerFile computers;
        computers.computerPlayer.fill(1);
        host::HostSettings settings;
        settings.everyHours = 48;
        settings.early = true;
        for (int i = 0; i < gameCount(); ++i) {
            const fs::path dir = root / ("game" + std::to_string(i));
            fs::create_directories(dir);
            writeNewGame(dir, game, DateTime{2030, 1, 1, 12, 0, 0}, random, true);
            writeManagerFile(dir, computers);
            host::writeHostSettings(dir, settings);
            dirs.push_back(dir);
        }
        tickAll(made);              // hosting starts at turn 0
        tickAll(made + 49 * 3600);  // turn 1, so that the computer families move from now on
    }
    ~Games() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void tickAll(long long now) {
        host::TickOptions o;
        o.now = now;
        o.sendmail = {"/bin/true"};
        for (const fs::path& dir : dirs) {
            host::tickGame(dir, o);
        }
        clock = now;
    }
};

Games& games() {
    static Games g;
    return g;
}

void BM_TickNothingDue(benchmark::State& state) {
    Games& g = games();
    for (auto _ : state) {
        g.tickAll(g.clock + 60);  // a minute on, still before any deadline
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g.dirs.size()));
}
BENCHMARK(BM_TickNothingDue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_TickTurnDue(benchmark::State& state) {
    Games& g = games();
    for (auto _ : state) {
        g.tickAll(g.clock + 49 * 3600);  // past every deadline: a turn in every game
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g.dirs.size()));
}
BENCHMARK(BM_TickTurnDue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
