// The rules' one statement of costs, limits and income: what the checks say
// when they refuse, and the figures the computer player derives from them.
#include <gtest/gtest.h>

#include "turns/costs.h"

namespace kv {
namespace {

// Each row breaks one requirement of an otherwise valid build and expects that requirement to be
// named. The two damaged rows differ only in the rule: MustBeSound refuses a single point of
// damage, while Ignored allows it.
TEST(CastleBuildCheck, NamesTheFirstConditionThatFails) {
    struct Case {
        const char* what;
        int owner, level, damage, soldiers, gold, iron, wood;
        CastleDamageRule rule;
        CastleBuildCheck expected;
    };
    constexpr auto Sound = CastleDamageRule::MustBeSound;
    constexpr auto Ignored = CastleDamageRule::Ignored;
    const Case cases[] = {
        {"donjon", 1, NoCastle, 0, 150, 3000, 0, 0, Sound, CastleBuildCheck::Allowed},
        {"not owner", 2, NoCastle, 0, 150, 3000, 0, 0, Sound, CastleBuildCheck::NotOwner},
        {"top level", 1, DoubleDefenced, 0, 160, 5000, 999, 999, Sound,
         CastleBuildCheck::NoHigherLevel},
        {"149 soldiers", 1, Donjon, 0, 149, 500, 200, 200, Sound, CastleBuildCheck::TooFewSoldiers},
        {"damaged order", 1, Donjon, 1, 150, 500, 200, 200, Sound, CastleBuildCheck::Damaged},
        {"damaged turn", 1, Donjon, 1, 150, 500, 200, 200, Ignored, CastleBuildCheck::Allowed},
        {"gold", 1, Defenced, 0, 150, 999, 300, 300, Sound, CastleBuildCheck::TooLittleGold},
        {"iron", 1, Defenced, 0, 150, 1000, 299, 300, Sound, CastleBuildCheck::TooLittleIron},
        {"wood", 1, Donjon, 0, 150, 500, 200, 199, Sound, CastleBuildCheck::TooLittleWood},
    };
    for (const Case& c : cases) {
        Territory t;
        t.owner = uint8_t(c.owner);
        t.castleLevel = uint8_t(c.level);
        t.castleDamage = uint8_t(c.damage);
        t.castleGoods[Iron] = uint16_t(c.iron);
        t.castleGoods[Wood] = uint16_t(c.wood);
        Army a{20, uint8_t(c.soldiers)};
        a.gold = uint16_t(c.gold);
        EXPECT_EQ(checkCastleBuild(t, 1, a, c.rule), c.expected) << c.what;
        // canBuildCastle is true exactly when checkCastleBuild returns Allowed.
        EXPECT_EQ(canBuildCastle(t, 1, a, c.rule), c.expected == CastleBuildCheck::Allowed)
            << c.what;
    }
}

// The checks run in order: no castle, then no damage, then price. For a damaged Donjon with 1 Iron
// and 1 Wood in stock, 2 gold is refused and 3 gold is accepted.
TEST(CastleRepairCheck, NeedsACastleDamageAndTheFullPrice) {
    Territory t;
    EXPECT_EQ(checkCastleRepair(t), CastleRepairCheck::NoCastle);
    t.castleLevel = Donjon;
    EXPECT_EQ(checkCastleRepair(t), CastleRepairCheck::NoDamage);
    t.castleDamage = 1;
    t.castleGold = 2;
    t.castleGoods[Iron] = 1;
    t.castleGoods[Wood] = 1;
    EXPECT_EQ(checkCastleRepair(t), CastleRepairCheck::CannotPay);
    t.castleGold = 3;
    EXPECT_EQ(checkCastleRepair(t), CastleRepairCheck::Allowed);
}

// Both limits are tested at their boundary: 99 soldiers fail even with 500 gold, and 499 gold
// fails with 100 soldiers.
TEST(ShipBuildCheck, HundredSoldiersAndFiveHundredGold) {
    Army a{20, 99};
    a.gold = 500;
    EXPECT_EQ(checkShipBuild(a), ShipBuildCheck::TooFewSoldiers);
    a.soldiers = 100;
    a.gold = 499;
    EXPECT_EQ(checkShipBuild(a), ShipBuildCheck::TooLittleGold);
    a.gold = 500;
    EXPECT_TRUE(canBuildShip(a));
}

TEST(Costs, NewArmyIsItsRecruitsAndPurchasesStopAtTheScarcestStock) {
    // The computer's new army: 65 gold, 45 Iron, 5 Horses, 45 Textiles.
    EXPECT_EQ(newArmyCost(), (Cost{65, 45, 0, 5, 45}));
    Territory t;
    t.castleGold = 100;
    t.castleGoods = {3, 7, 0, 0, 0};
    // affordableCount returns the largest count that every stock covers, never more than the limit
    // given.
    EXPECT_EQ(affordableCount(t, recruitCost(RowTowers), 1000), 2);     // 7 Wood / 3
    EXPECT_EQ(affordableCount(t, recruitCost(RowCatapults), 1000), 3);  // Wood / 2, Iron 3
    EXPECT_EQ(affordableCount(t, Cost{}, 9), 9);
    // Knights cannot be paid here, although 100 gold is available.
    EXPECT_FALSE(canPay(t, recruitCost(RowKnights)));
    // A Donjon holds no towers, and a territory without a castle holds nothing in any row.
    EXPECT_EQ(garrisonMaximum(Donjon, RowTowers), 0);
    EXPECT_EQ(garrisonMaximum(NoCastle, RowSoldiers), 0);
    EXPECT_EQ(armyMaximum(RowGold), kMaxArmyGold);
}

// Tax income is the rate as a fraction times population / 100, rounded down. For example, 20 % of
// 32000 gives 0.20 * 320 = 64, but 0.29 * 100 lands just below 29 and gives 28. Pay is population
// / 1000 rounded down: 9999 gives 9.
TEST(Income, TaxAndPayRoundDownInTheirWrittenPrecision) {
    struct Case {
        int tax;
        uint32_t population;
        long long tax_income;
        long long pay;
    };
    const Case cases[] = {{29, 10000, 28, 10}, {20, 32000, 64, 32}, {0, 9999, 0, 9}};
    for (const Case& c : cases) {
        Territory t;
        t.taxRate = uint8_t(c.tax);
        t.population = c.population;
        EXPECT_EQ(castleTaxIncome(t), c.tax_income) << c.tax << " " << c.population;
        EXPECT_EQ(armyPay(t), c.pay) << c.population;
    }
}

}  // namespace
}  // namespace kv
