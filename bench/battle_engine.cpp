// Full-size battles: the Turn Manager fights one per encounter of a turn.
#include <benchmark/benchmark.h>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"

namespace {

kv::BattleDescriptor fullArmyBattle() {
    const kv::ArmyTactics t = kv::LoadStandardTactics(kv::LinearFront);
    return kv::armyBattleDescriptor({1, 1, 160, 40, 90, t}, {2, 1, 160, 40, 90, t}, 1);
}

kv::BattleDescriptor fullDefencedAssault() {
    kv::CastleAssaultValues v;
    v.soldiers = 160;
    v.knights = 40;
    v.archers = 90;
    v.rams = 5;
    v.towers = 4;
    v.catapults = 5;
    v.garrisonSoldiers = 120;
    v.garrisonKnights = 15;
    v.garrisonArchers = 40;
    v.garrisonCatapults = 5;
    return kv::castleBattleDescriptor(kv::DefencedAssault, v);
}

void runBattle(benchmark::State& state, const kv::BattleDescriptor& d) {
    kv::BattleEngine engine;
    for (auto _ : state) {
        engine.SetUpBattle(d);
        for (int p = 0; p < kv::kBattlePeriods; ++p) {
            engine.MovePhase();
            engine.CombatPhase();
        }
        benchmark::DoNotOptimize(engine.CountSurvivors(1));
    }
}

void BM_FullArmyBattle(benchmark::State& state) {
    runBattle(state, fullArmyBattle());
}
void BM_FullDefencedAssault(benchmark::State& state) {
    runBattle(state, fullDefencedAssault());
}

}  // namespace

BENCHMARK(BM_FullArmyBattle)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullDefencedAssault)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
