// Make New Turn: the resolution alone on a mid-game state of eight computer
// families (target 30 ms), and a 200-turn game with every file written and
// flushed to disk (target 15 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "turns/new_game.h"
#include "turns/turn_context.h"
#include "turns/turn_manager.h"

namespace {

using namespace kv;

const DateTime kNow{2025, 3, 4, 10, 11, 12};

// Every seat is marked computer, so each turn plays all families without closed turns from people.
TurnSettings allComputer() {
    TurnSettings s;
    s.computerPlayer.fill(true);
    return s;
}

// Puts every family in play with the default distribution and starting values at kNow; `random` is
// taken by reference, so the caller's sequence moves on.
GameState newGame(Random& random) {
    GameState game;
    FamilySet all{};
    all.fill(true);
    distributeDefault(game, all);
    buildNewGame(game, kDefaultStartingGold, kDefaultStartingPopulation, kNow, random, nullptr);
    return game;
}

void BM_ResolveTurnMidGame(benchmark::State& state) {
    Random random(30);
    GameState game = newGame(random);
    StringTurnLog log;
    // Thirty untimed turns from seed 30 reach the mid-game state each timed turn starts from.
    for (int k = 0; k < 30; ++k) {
        game = resolveTurn(game, allComputer(), kNow, random, log, {}).gameFile;
    }
    for (auto _ : state) {
        // A new Random(7) and log on each iteration, so every timed turn starts from the same game
        // and sequence and the log does not grow.
        Random r(7);
        StringTurnLog quiet;
        ResolvedTurn t = resolveTurn(game, allComputer(), kNow, r, quiet, {});
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ResolveTurnMidGame)->Unit(benchmark::kMillisecond);

// A game whose in-boxes are full of long messages: what a turn costs when it
// carries the whole message store along.
void BM_ResolveTurnFullInboxes(benchmark::State& state) {
    Random random(30);
    GameState game = newGame(random);
    game.header.set(5, "03-04-2025", "10:11:12");
    Message m;
    m.setText(std::string(4000, 'x'));
    // kInboxLimit × kFamilyCount messages, with k % kFamilyCount choosing the single addressee,
    // give each family exactly kInboxLimit messages.
    for (int k = 0; k < kInboxLimit * kFamilyCount; ++k) {
        // m is reused, so the previous addressee is cleared first.
        m.toFamily.fill(0);
        m.toFamily[static_cast<size_t>(k % kFamilyCount)] = 1;
        game.inMessages.push_back(m);
    }
    for (auto _ : state) {
        Random r(7);
        StringTurnLog quiet;
        ResolvedTurn t = resolveTurn(game, allComputer(), kNow, r, quiet, {});
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ResolveTurnFullInboxes)->Unit(benchmark::kMillisecond);

void BM_TwoHundredTurnGameWithFiles(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // mkdtemp fills in the XXXXXX in place and creates the directory; this set-up is untimed.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        const std::filesystem::path dir = ::mkdtemp(pattern.data());
        Random random(200);
        const Clock clock;
        state.ResumeTiming();
        // The timed part is writing the new game and 200 MakeNewTurn calls, each with its log
        // appended to the game log.
        writeNewGame(dir, newGame(random), clock.now(), random, false);
        MakeNewTurnRequest req;
        req.gameDirectory = dir;
        req.gameName = "Bench";
        req.settings = allComputer();
        req.random = &random;
        req.clock = &clock;
        for (int k = 0; k < 200; ++k) {
            // A new log for each turn, so appendGameLog adds only that turn's text.
            StringTurnLog log;
            req.log = &log;
            if (!MakeNewTurn(req).ok || !appendGameLog(dir, log.text())) {
                state.SkipWithError("a turn failed");
                break;
            }
        }
        state.PauseTiming();
        // Deleting the files is untimed.
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwoHundredTurnGameWithFiles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
