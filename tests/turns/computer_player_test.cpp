#include <gtest/gtest.h>

#include "state_builder.h"

namespace kv {
namespace {

using test::Harness;

// Draws of 0.99 lose every coin toss (roll 100) and pick "Enticement";
// draws of 0.0 win every toss and pick the first entry of every list.
const std::vector<double> kLoseTosses = {0.99};
const std::vector<double> kWinTosses = {0.0};

Territory& fullDonjon(Harness& h, int t, int family) {
    Territory& c = h.own(t, family, Donjon);
    c.guardSoldiers = 40;
    c.guardArchers = 10;
    c.guardKnights = 5;
    return c;
}

Army& fullArmy(Harness& h, int family, int n, int t) {
    Army& a = h.army(family, n, {.location = t, .soldiers = 160, .archers = 90, .knights = 40});
    a.rams = 5;
    a.towers = 4;
    a.catapults = 5;
    return a;
}

TEST(ComputerPlayer, TaxesByPopulation) {
    struct Case {
        uint32_t population;
        int tax;
    };
    for (const Case& c : {Case{49899, 20}, Case{49900, 26}, Case{50000, 27}}) {
        Harness h(kLoseTosses);
        fullDonjon(h, 40, 2).population = c.population;
        h.own(41, 2).taxRate = 55;  // no castle: untouched
        runComputerPlayer(h.ctx, 2);
        EXPECT_EQ(h.state.territory(40).taxRate, c.tax) << c.population;
        EXPECT_EQ(h.state.territory(41).taxRate, 55);
    }
}

TEST(ComputerPlayer, ExactCostOfANewArmyLeavesTheCastleEmpty) {
    Harness h(kLoseTosses);
    Territory& c = fullDonjon(h, 25, 4);
    c.castleGold = 65;
    c.castleGoods[Iron] = 45;
    c.castleGoods[Horses] = 5;
    c.castleGoods[Textiles] = 45;
    h.army(4, 1, {.location = 99});  // slot 1 taken elsewhere
    runComputerPlayer(h.ctx, 4);
    EXPECT_EQ(c.castleGold, 0u);
    EXPECT_EQ(c.castleGoods, (std::array<uint16_t, 5>{0, 0, 0, 0, 0}));
    const Army& a = h.state.army(4, 2);
    EXPECT_EQ(a.location, 25);
    EXPECT_EQ(a.soldiers, 40);
    EXPECT_EQ(a.knights, 5);
    EXPECT_EQ(a.gold, 0);
    EXPECT_FALSE(h.state.army(4, 3).exists());  // one per castle and turn
    // Enticement for every army (Int(0.99 * 3) + 1 = 3).
    EXPECT_EQ(h.state.tactics(4, 2)[0], 68);
    EXPECT_EQ(h.state.tactics(4, 2)[29], 1);
    EXPECT_EQ(h.state.tactics(4, 1)[3], 84);
    // Too weak to roam: sent out of the castle to the neighbour nearest to it
    // on the grid (Danzica and Breslavia's other neighbours: 24 is at 1).
    EXPECT_EQ(a.action, MoveToTerritory);
    EXPECT_EQ(a.target, 24);
    EXPECT_FALSE(h.state.spy(4, 1).exists());  // no gold left for a spy
}

TEST(ComputerPlayer, RichArmyAwayHeadsForTheLowestCastle) {
    Harness h(kLoseTosses);
    fullDonjon(h, 25, 1);
    fullDonjon(h, 60, 1);
    // Brema (22) is two steps from Breslavia (25). Of its neighbours Ripa (20)
    // and Danzica (24) are both at grid distance 1; the first one listed wins.
    h.army(1, 3, {.location = 22, .soldiers = 150, .gold = 201});
    h.army(1, 4, {.location = 22, .soldiers = 150, .gold = 200});  // content: stays
    runComputerPlayer(h.ctx, 1);
    EXPECT_EQ(h.state.army(1, 3).action, MoveToTerritory);
    EXPECT_EQ(h.state.army(1, 3).target, 20);
    EXPECT_EQ(h.state.army(1, 4).action, StayStill);
}

TEST(ComputerPlayer, SeaOnlyNeighboursGiveNoOrders) {
    Harness h(kWinTosses);
    h.own(1, 6);  // Iceland: only sea around
    h.army(6, 1, {.location = 1, .soldiers = 150});
    h.army(6, 2, {.location = 1, .soldiers = 20, .gold = 900});  // wants a castle, has none
    h.spy(6, 1, 1);
    runComputerPlayer(h.ctx, 6);
    EXPECT_EQ(h.state.army(6, 1).action, StayStill);
    EXPECT_EQ(h.state.army(6, 2).action, StayStill);
    EXPECT_EQ(h.state.spy(6, 1).destination, 1);
}

TEST(ComputerPlayer, WithoutCastlesArmiesStillRoamAndAttack) {
    Harness h(kWinTosses);
    h.own(22, 1);
    h.own(23, 5);
    h.army(1, 1, {.location = 22, .soldiers = 150});
    h.army(3, 7, {.location = 22, .soldiers = 10});
    h.army(1, 2, {.location = 23, .soldiers = 150});
    runComputerPlayer(h.ctx, 1);
    // Winning draws of 0: the family order starts at 2, the army search at 2;
    // family 2 has nobody there, family 3's army 7 is found.
    EXPECT_EQ(h.state.army(1, 1).action, AttackArmy);
    EXPECT_EQ(h.state.army(1, 1).target, encodeUnitRef(3, 7));
    // No enemy and no spy at 23: a random move to the first neighbour.
    EXPECT_EQ(h.state.army(1, 2).action, MoveToTerritory);
    EXPECT_EQ(h.state.army(1, 2).target, 22);
    EXPECT_EQ(h.state.territory(22).taxRate, 0);
    EXPECT_FALSE(h.state.spy(1, 1).exists());
}

TEST(ComputerPlayer, SpiesShowWhereToAttackAndForeignCastlesAreAssaulted) {
    Harness h(kWinTosses);
    h.own(30, 2, Defenced);
    h.army(1, 1, {.location = 30, .soldiers = 150});
    h.army(2, 5, {.location = 31, .soldiers = 10});
    h.army(1, 2, {.location = 31, .soldiers = 150});
    h.spy(1, 1, 31);
    runComputerPlayer(h.ctx, 1);
    EXPECT_EQ(h.state.army(1, 1).action, AttackCastle);
    EXPECT_EQ(h.state.army(1, 2).action, AttackArmy);
    EXPECT_EQ(h.state.army(1, 2).target, encodeUnitRef(2, 5));
}

TEST(ComputerPlayer, BuysGoodsForHundredthsOfGoldUpTo400) {
    Harness h(kLoseTosses);
    Territory& c = h.own(12, 3, DoubleDefenced);
    c.guardSoldiers = 160;
    c.guardArchers = 90;
    c.guardKnights = 40;
    c.guardCatapults = 5;
    c.castleGold = 4;
    c.prices.fill(1);
    c.territoryGoods = {1000, 1000, 1000, 1000, 1000};
    runComputerPlayer(h.ctx, 3);
    EXPECT_EQ(c.castleGoods[Iron], 400);
    EXPECT_EQ(c.territoryGoods[Iron], 600);
    EXPECT_EQ(c.castleGoods[Wood], 0);
    EXPECT_EQ(c.castleGold, 0u);
    EXPECT_EQ(c.castleGoldCents, 0);

    Harness h2(kLoseTosses);
    Territory& d = h2.own(12, 3, DoubleDefenced);
    d.guardSoldiers = 160;
    d.guardArchers = 90;
    d.guardKnights = 40;
    d.guardCatapults = 5;
    d.castleGold = 4;
    d.prices = {1, 7, 1, 1, 1};
    d.territoryGoods = {150, 30, 0, 500, 0};
    runComputerPlayer(h2.ctx, 3);
    EXPECT_EQ(d.castleGoods[Iron], 150);
    EXPECT_EQ(d.castleGoods[Wood], 30);
    EXPECT_EQ(d.castleGoods[Food], 0);  // never bought
    EXPECT_EQ(d.castleGold, 0u);        // 400 - 150 - 210 = 40 hundredths
    EXPECT_EQ(d.castleGoldCents, 40);
}

TEST(ComputerPlayer, GuardRepairAndArmiesAreBoughtInOrderWhileAffordable) {
    Harness h(kLoseTosses);
    Territory& c = h.own(50, 5, Defenced);
    c.castleGold = 100;
    c.castleDamage = 10;
    c.castleGoods = {3, 100, 0, 0, 2};
    h.army(5, 1, {.location = 50, .soldiers = 150, .gold = 7});
    runComputerPlayer(h.ctx, 5);
    // Deposit 7: 107 gold. Catapults: 3 (48 gold, 3 Iron, 6 Wood) leaves 59
    // gold, no Iron; soldiers need Iron; archers: 2 (6 gold, 2 Textiles);
    // knights need Iron. Repair at 5 gold and 2 Iron: no Iron, none. Army:
    // rams 5 (5 gold, 5 Wood), towers 4 (16 gold, 12 Wood) leaves 32 gold and
    // 77 Wood; catapults need Iron. A spy for 25 leaves 7.
    EXPECT_EQ(c.guardCatapults, 3);
    EXPECT_EQ(c.guardArchers, 2);
    EXPECT_EQ(c.guardSoldiers, 0);
    EXPECT_EQ(c.castleDamage, 10);
    const Army& a = h.state.army(5, 1);
    EXPECT_EQ(a.gold, 0);
    EXPECT_EQ(a.rams, 5);
    EXPECT_EQ(a.towers, 4);
    EXPECT_EQ(a.catapults, 0);
    EXPECT_EQ(c.castleGoods[Wood], 100 - 6 - 5 - 12);
    EXPECT_EQ(h.state.spy(5, 1).location, 50);
    EXPECT_EQ(c.castleGold, 7u);
}

TEST(ComputerPlayer, RepairStopsWhenTheCastleCannotPay) {
    Harness h(kLoseTosses);
    Territory& c = h.own(50, 5, Defenced);
    c.guardSoldiers = 120;
    c.guardArchers = 40;
    c.guardKnights = 15;
    c.guardCatapults = 5;
    c.castleGold = 30;
    c.castleDamage = 10;
    c.castleGoods = {100, 100, 0, 0, 0};
    runComputerPlayer(h.ctx, 5);
    EXPECT_EQ(c.castleDamage, 4);  // six points at 5 gold
    EXPECT_EQ(c.castleGoods[Iron], 88);
    EXPECT_EQ(c.castleGold, 0u);
}

TEST(ComputerPlayer, WallsFundedForOneStrongArmyThenBuilt) {
    Harness h(kLoseTosses);
    Territory& c = fullDonjon(h, 70, 7);
    c.castleGold = 600;
    c.castleGoods[Iron] = 200;
    c.castleGoods[Wood] = 200;
    fullArmy(h, 7, 1, 70);
    fullArmy(h, 7, 2, 70);
    runComputerPlayer(h.ctx, 7);
    EXPECT_EQ(h.state.spy(7, 1).location, 70);
    EXPECT_EQ(h.state.army(7, 1).action, BuildCastle);
    EXPECT_EQ(h.state.army(7, 1).gold, 500);
    EXPECT_NE(h.state.army(7, 2).action, BuildCastle);
    EXPECT_EQ(c.castleGold, 75u);
    buildCastles(h.ctx);
    EXPECT_EQ(c.castleLevel, Defenced);
}

TEST(ComputerPlayer, DoubleDefencedCastleFundsOneDepartingArmyPerTurn) {
    Harness h(kWinTosses);
    Territory& c = h.own(12, 8, DoubleDefenced);
    c.guardSoldiers = 160;
    c.guardArchers = 90;
    c.guardKnights = 40;
    c.guardCatapults = 5;
    c.castleGold = 6000;
    fullArmy(h, 8, 1, 12);
    fullArmy(h, 8, 2, 12);
    runComputerPlayer(h.ctx, 8);
    EXPECT_EQ(h.state.army(8, 1).action, MoveToTerritory);
    EXPECT_EQ(h.state.army(8, 2).action, MoveToTerritory);
    EXPECT_EQ(h.state.army(8, 1).gold, 3000);
    EXPECT_EQ(h.state.army(8, 2).gold, 0);
    EXPECT_EQ(c.castleGold, 6000u - 25 - 3000);  // a spy, then the funds
}

TEST(ComputerPlayer, FundedArmyOnOpenOwnLandBuildsADonjon) {
    Harness h(kLoseTosses);
    h.own(80, 2);
    h.army(2, 1, {.location = 80, .soldiers = 150, .gold = 3000});
    h.army(2, 2, {.location = 80, .soldiers = 149, .gold = 3000});
    runComputerPlayer(h.ctx, 2);
    EXPECT_EQ(h.state.army(2, 1).action, BuildCastle);
    EXPECT_NE(h.state.army(2, 2).action, BuildCastle);
}

}  // namespace
}  // namespace kv
