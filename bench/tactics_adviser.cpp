// One tactics suggestion for full armies, with the default budget: the Battle
// Simulator's "Suggest Tactics" and the computer levels wait for it.
#include <benchmark/benchmark.h>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "battles/tactics_adviser.h"

namespace {

// Both sides are full-size but unequal and use different standard tactics (Wedge against
// LinearFront), so the adviser has a real contest to search.
kv::BattleDescriptor fullArmies() {
    return kv::armyBattleDescriptor({1, 1, 160, 40, 90, kv::LoadStandardTactics(kv::Wedge)},
                                    {2, 1, 150, 30, 80, kv::LoadStandardTactics(kv::LinearFront)},
                                    1);
}

// Asks for side 1's suggestion with the default budget; only enemyTacticsKnown differs between the
// two benchmarks.
void suggest(benchmark::State& state, bool enemyKnown) {
    const kv::BattleDescriptor d = fullArmies();
    kv::AdviserOptions options;
    options.enemyTacticsKnown = enemyKnown;
    int battles = 0;
    for (auto _ : state) {
        const kv::TacticsSuggestion t = kv::suggestTactics(d, 1, options);
        // Only the last iteration's count is kept and reported as the "battles" counter.
        battles = t.battlesFought;
        benchmark::DoNotOptimize(t.suggestion.outcome);
    }
    state.counters["battles"] = battles;
}

void BM_SuggestAgainstKnownTactics(benchmark::State& state) {
    suggest(state, true);
}
void BM_SuggestAgainstStandardTactics(benchmark::State& state) {
    suggest(state, false);
}

}  // namespace

BENCHMARK(BM_SuggestAgainstKnownTactics)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SuggestAgainstStandardTactics)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
