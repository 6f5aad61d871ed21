// Every state of two whole battles, hashed: a refactor that changes any cell,
// count, list or flag in any phase changes these numbers.
#include <gtest/gtest.h>

#include <cstdio>

#include "battle_test_support.h"

namespace kv {
namespace {

BattleDescriptor fullArmyBattle() {
    const ArmyTactics t = LoadStandardTactics(LinearFront);
    return armyBattleDescriptor({1, 1, 160, 40, 90, t}, {2, 1, 160, 40, 90, t}, 1);
}

BattleDescriptor fullDefencedAssault() {
    CastleAssaultValues v;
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
    return castleBattleDescriptor(DefencedAssault, v);
}

// A full army hunting ten archers that run for the far corner: once they are
// gone, every hunter is left with no quarry for the rest of the battle.
BattleDescriptor huntToTheLastArcher() {
    ArmyTactics hunters = LoadStandardTactics(ResetTactics);
    hunters[29] = 1;
    ArmyTactics runner = LoadStandardTactics(ResetTactics);
    runner[16] = 1;
    return armyBattleDescriptor({1, 1, 160, 40, 90, hunters}, {2, 1, 0, 0, 10, runner}, 1);
}

TEST(Golden, FullArmyBattle) {
    EXPECT_EQ(test::battleHash(fullArmyBattle()), 833697909617758349ULL);
    const BattleResult r = fightBattle(fullArmyBattle());
    EXPECT_EQ(r.side[0].survivors, (MenCount{0, 0, 0}));
    EXPECT_EQ(r.side[1].survivors, (MenCount{8, 0, 65}));
}

TEST(Golden, FullDefencedAssault) {
    EXPECT_EQ(test::battleHash(fullDefencedAssault()), 12862016532582365943ULL);
    const BattleResult r = fightBattle(fullDefencedAssault());
    EXPECT_EQ(r.side[0].survivors, (MenCount{0, 38, 88}));
    EXPECT_EQ(r.side[1].survivors, (MenCount{0, 6, 32}));
    EXPECT_EQ(r.castleDamage, 47);
    EXPECT_EQ(r.attackerTowers, 2);
    EXPECT_EQ(r.attackerCatapults, 3);
}

// A small deterministic generator for descriptors, hostile bytes included.
class Bytes {
  public:
    explicit Bytes(uint64_t seed) : s_(seed) {}
    int next(int n) {
        s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s_ >> 33) % static_cast<uint64_t>(n));
    }

  private:
    uint64_t s_;
};

BattleDescriptor randomDescriptor(Bytes& rnd) {
    BattleDescriptor d;
    for (auto& b : d) {
        b = static_cast<uint8_t>(rnd.next(256));
    }
    d[0] = 1;
    d[1] = static_cast<uint8_t>(1 + rnd.next(4));
    // Mostly realistic targets and options, sometimes anything.
    if (rnd.next(4) != 0) {
        for (int b = 7; b <= 68; ++b) {
            if (b != 36 && b != 37 && b != 38 && b != 39) {
                d[b - 1] = static_cast<uint8_t>(1 + rnd.next(225));
            }
        }
        d[69] = static_cast<uint8_t>(rnd.next(4) * 16 + rnd.next(4));
        d[70] = static_cast<uint8_t>(rnd.next(4) * 16 + rnd.next(4));
    }
    return d;
}

// A lone catapult against an empty castle: between its shots nothing moves
// and nothing is hit, yet the battle is not over.
BattleDescriptor loneCatapult(int kind) {
    CastleAssaultValues v;
    v.catapults = 1;
    return castleBattleDescriptor(kind, v);
}

TEST(Golden, FastSearchesMatchTheCellByCellScan) {
    Bytes rnd(20240611);
    for (int i = 0; i < 300; ++i) {
        const BattleDescriptor d = randomDescriptor(rnd);
        ASSERT_EQ(test::battleHash(d, false), test::battleHash(d, true)) << "descriptor " << i;
    }
    EXPECT_EQ(test::battleHash(fullArmyBattle(), false), test::battleHash(fullArmyBattle(), true));
    EXPECT_EQ(test::battleHash(fullDefencedAssault(), false),
              test::battleHash(fullDefencedAssault(), true));
    EXPECT_EQ(test::battleHash(huntToTheLastArcher(), false),
              test::battleHash(huntToTheLastArcher(), true));
    for (int kind : {DefencedAssault, DoubleDefencedAssault}) {
        EXPECT_EQ(test::battleHash(loneCatapult(kind), false),
                  test::battleHash(loneCatapult(kind), true))
            << "kind " << kind;
    }
}

}  // namespace
}  // namespace kv
