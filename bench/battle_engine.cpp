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

// The slowest army battle for the quarry search: every hunter of a full army
// (melee option 1, no enemy soldiers left, so any piece will do) chases one
// group of archers running for the far corner.
kv::BattleDescriptor worstHunt() {
    kv::ArmyTactics hunters = kv::LoadStandardTactics(kv::ResetTactics);
    hunters[29] = 1;
    kv::ArmyTactics runner = kv::LoadStandardTactics(kv::ResetTactics);
    runner[16] = 1;  // group 17, the first archers: cell 1 of its own view
    return kv::armyBattleDescriptor({1, 1, 160, 40, 90, hunters}, {2, 1, 0, 0, 10, runner}, 1);
}

// Through fightBattle, as the Turn Manager and korvanth-master fight them:
// a battle that has come to rest does not fight its remaining periods.
void runBattle(benchmark::State& state, const kv::BattleDescriptor& d) {
    kv::BattleEngine engine;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::fightBattle(engine, d));
    }
}

void BM_FullArmyBattle(benchmark::State& state) {
    runBattle(state, fullArmyBattle());
}
void BM_FullDefencedAssault(benchmark::State& state) {
    runBattle(state, fullDefencedAssault());
}
void BM_WorstHunt(benchmark::State& state) {
    runBattle(state, worstHunt());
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
BENCHMARK(BM_WorstHunt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
