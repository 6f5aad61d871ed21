// A computer level's thinking for one family and turn (target 20 ms): its
// closed turn from the family's turn file, on a state 40 turns into a game
// the levels play against each other, for every family in turn.
#include <benchmark/benchmark.h>

#include "ai/computer_level.h"
#include "turns/fog_of_war.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"

namespace {

using namespace kv;

const DateTime kNow{2025, 3, 4, 10, 11, 12};

// Forty turns with the levels on the seats in turn, so every level has an
// army, castles and neighbours to think about.
const GameState& midGame() {
    static const GameState game = [] {
        Random random(40);
        GameState g;
        FamilySet all{};
        all.fill(true);
        distributeDefault(g, all);
        buildNewGame(g, kDefaultStartingGold, kDefaultStartingPopulation, kNow, random, nullptr);
        TurnSettings settings;
        settings.computerPlayer.fill(true);
        std::array<std::string, kFamilyCount> names;
        const auto& levels = computerLevels();
        for (int f = 0; f < kFamilyCount; ++f) {
            names[f] = levels[static_cast<size_t>(f) % levels.size()]->name();
        }
        applyComputerLevels(settings, names);
        StringTurnLog log;
        for (int k = 0; k < 40; ++k) {
            g = resolveTurn(g, settings, kNow, random, log, {}).gameFile;
            g.inMessages.clear();
        }
        return g;
    }();
    return game;
}

void BM_LevelThinking(benchmark::State& state) {
    const ComputerLevel& level = *computerLevels()[static_cast<size_t>(state.range(0))];
    state.SetLabel(level.name());
    std::array<GameState, kFamilyCount> files;
    for (int f = 1; f <= kFamilyCount; ++f) {
        files[f - 1] = midGame();
        applyFogOfWar(files[f - 1], f);
    }
    int f = 0;
    for (auto _ : state) {
        GameState closed = level.closedTurn(files[f], f + 1);
        benchmark::DoNotOptimize(closed);
        f = (f + 1) % kFamilyCount;
    }
}
BENCHMARK(BM_LevelThinking)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
