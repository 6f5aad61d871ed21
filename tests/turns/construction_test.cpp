/*
 * Tests the turn phases that carry out army orders: castle and ship building, combining, pillage,
 * army moves, conquest, and ship and spy moves. Each test builds a fresh Harness, places owned
 * territories, armies, ships and spies with their orders, calls one phase on h.ctx, and checks the
 * resulting state, the family inbox and the log text. Across these tests, each order a phase
 * handles ends as StayStill, whether it was carried out or refused. Orders that belong to another
 * phase are left as they are.
 */
#include <gtest/gtest.h>

#include "state_builder.h"

namespace kv {
namespace {

using test::Harness;

// Both armies of family 1 order a castle at York (4). Only the first is served: its 3000 gold
// raises a Donjon. The second keeps its 3000 gold but loses its order, so a castle gains one level
// per turn.
TEST(CastleBuilding, OneLevelPerCastleAndTurnWithItsEvent) {
    Harness h;
    h.own(4, 1);
    h.army(1, 1, {.location = 4, .soldiers = 150, .gold = 3000, .action = BuildCastle});
    h.army(1, 2, {.location = 4, .soldiers = 150, .gold = 3000, .action = BuildCastle});
    buildCastles(h.ctx);
    EXPECT_EQ(h.state.territory(4).castleLevel, Donjon);
    EXPECT_EQ(h.state.army(1, 1).gold, 0);
    EXPECT_EQ(h.state.army(1, 2).gold, 3000);
    EXPECT_EQ(h.state.army(1, 2).action, StayStill);
    ASSERT_EQ(h.inbox(1).size(), 1u);
    // The whole message is compared: a turn header, the territory, then the text naming the
    // family.
    EXPECT_EQ(h.inbox(1)[0].text,
              "KORVANTH Game - Turn # 7\r\n\r\nOn Territory #4 : York\r\n\r\n"
              "a new Donjon has been built,\r\nundoubtable sign of Cartan\r\n"
              "power in that Territory");
    EXPECT_FALSE(h.inbox(1)[0].hasEvent());
    EXPECT_EQ(h.log.text(), "Looking for Castle to build/upgrade\r\n........\r\n\r\n");
}

// Each row shows a cost by its leftovers. Walls on a Donjon take 500 gold, 200 Iron and 200 Wood
// (600-100, 250-50, 200-0) and need 150 soldiers, since 149 fails. Double walls take 1000 gold,
// 300 Iron and 300 Wood. Refused rows keep every resource untouched.
TEST(CastleBuilding, CostsAndConditionsByLevel) {
    struct Case {
        const char* what;
        int owner, level, soldiers, gold, iron, wood;
        int expectedLevel, goldLeft, ironLeft, woodLeft;
        const char* lastLine;
    };
    const Case cases[] = {
        {"walls", 2, Donjon, 150, 600, 250, 200, Defenced, 100, 50, 0,
         "Leibner Donjon is now defenced by Walls"},
        {"double walls", 2, Defenced, 160, 1000, 300, 300, DoubleDefenced, 0, 0, 0,
         "Who can dare now?"},
        {"too few soldiers", 2, Donjon, 149, 600, 250, 200, Donjon, 600, 250, 200, nullptr},
        {"too little wood", 2, Defenced, 160, 1000, 300, 299, Defenced, 1000, 300, 299, nullptr},
        {"not the owner", 3, Donjon, 150, 600, 250, 200, Donjon, 600, 250, 200, nullptr},
        {"already double", 2, DoubleDefenced, 160, 5000, 999, 999, DoubleDefenced, 5000, 999, 999,
         nullptr},
    };
    for (const Case& c : cases) {
        Harness h;
        Territory& t = h.own(22, c.owner, c.level);
        t.castleGoods[Iron] = static_cast<uint16_t>(c.iron);
        t.castleGoods[Wood] = static_cast<uint16_t>(c.wood);
        t.castleDamage = 50;  // damage does not stop building
        // Family 2's army 3 is the builder in every row, so in "not the owner" it stands on family
        // 3's castle.
        h.army(2, 3,
               {.location = 22, .soldiers = c.soldiers, .gold = c.gold, .action = BuildCastle});
        buildCastles(h.ctx);
        EXPECT_EQ(t.castleLevel, c.expectedLevel) << c.what;
        EXPECT_EQ(h.state.army(2, 3).gold, c.goldLeft) << c.what;
        EXPECT_EQ(t.castleGoods[Iron], c.ironLeft) << c.what;
        EXPECT_EQ(t.castleGoods[Wood], c.woodLeft) << c.what;
        // The order is cleared in every row, including those where nothing was built.
        EXPECT_EQ(h.state.army(2, 3).action, StayStill) << c.what;
        if (c.lastLine) {
            ASSERT_EQ(h.inbox(2).size(), 1u) << c.what;
            const std::string& text = h.inbox(2)[0].text;
            // Only the end of the message is compared, because its head carries the turn and
            // territory.
            EXPECT_TRUE(text.ends_with(c.lastLine)) << text;
        } else {
            EXPECT_TRUE(h.inbox(2).empty()) << c.what;
        }
    }
}

// Slot 1 already holds a ship, so the new one takes slot 2 and appears in the ordered zone 12, not
// at the army's location 30. The price is exactly 500, so the army is left with 0 gold.
TEST(ShipBuilding, PaysEvenItsLastGoldAndNeedsAFreeSlot) {
    Harness h;
    h.army(5, 1, {.location = 30, .soldiers = 100, .gold = 500, .action = BuildShip, .target = 12});
    h.ship(5, 1, 3);
    buildShips(h.ctx);
    const Ship& ship = h.state.ship(5, 2);
    EXPECT_EQ(ship.location, 12);
    EXPECT_EQ(ship.action, ShipStayStill);
    EXPECT_EQ(h.state.army(5, 1).gold, 0);
    EXPECT_EQ(h.state.army(5, 1).action, StayStill);
    ASSERT_EQ(h.inbox(5).size(), 1u);
    EXPECT_EQ(h.inbox(5)[0].text,
              "KORVANTH Game - Turn # 7\r\n\r\nIn Sea Zone # 12\r\n\r\n"
              "Ship # 2 has been built and\r\nlaunched, undoubtable sign of Eullan\r\n"
              "power in Hamt Sea");

    Harness full;
    // All 30 ship slots are filled, so the build below is refused. The army keeps its 900 gold,
    // its order is still cleared, and no message is sent.
    for (int n = 1; n <= 30; ++n) {
        full.ship(5, n, 1);
    }
    full.army(5, 1,
              {.location = 30, .soldiers = 100, .gold = 900, .action = BuildShip, .target = 2});
    buildShips(full.ctx);
    EXPECT_EQ(full.state.army(5, 1).gold, 900);
    EXPECT_EQ(full.state.army(5, 1).action, StayStill);
    EXPECT_TRUE(full.inbox(5).empty());
}

TEST(ShipBuilding, ZoneOutsideTheSeaBuildsNothing) {
    // Each of these zones is refused: no ship appears in slot 1, and the 800 gold is kept.
    for (int zone : {0, 39, 200}) {
        Harness h;
        h.army(1, 1,
               {.location = 2, .soldiers = 120, .gold = 800, .action = BuildShip, .target = zone});
        buildShips(h.ctx);
        EXPECT_FALSE(h.state.ship(1, 1).exists()) << zone;
        EXPECT_EQ(h.state.army(1, 1).gold, 800) << zone;
    }
}

// With no target given, the army joins its own castle's guard. The soldier guard has room for 5
// more (35 to 40), so 25 soldiers stay with the army. The archers are already at 10, so all 10
// stay. The castle takes 1000 gold to reach 16000000, and the army keeps the other 500.
TEST(Combining, IntoADonjonGuardUpToItsCapacity) {
    Harness h;
    Territory& t = h.own(16, 5, Donjon);
    t.guardSoldiers = 35;
    t.guardArchers = 10;
    t.castleGold = 15999000;
    h.army(5, 4, {.location = 16, .soldiers = 30, .archers = 10, .gold = 1500, .action = Combine});
    combineArmies(h.ctx);
    const Army& a = h.state.army(5, 4);
    EXPECT_EQ(t.guardSoldiers, 40);
    EXPECT_EQ(t.guardArchers, 10);
    EXPECT_EQ(t.castleGold, 16000000u);
    EXPECT_TRUE(a.exists());
    EXPECT_EQ(a.soldiers, 25);
    EXPECT_EQ(a.archers, 10);
    EXPECT_EQ(a.gold, 500);
    EXPECT_EQ(a.action, StayStill);
}

// Army 1 merges into army 7. Soldiers go 100+20 and knights 0+3. Rams come to 3+4=7 but end at 5,
// and gold comes to 3000+4000 but ends at 5000.
TEST(Combining, ArmyLeftWithoutMenIsClearedWithWhatItStillCarried) {
    Harness h;
    h.army(2, 1,
           {.location = 50,
            .soldiers = 20,
            .knights = 3,
            .gold = 4000,
            .action = Combine,
            .target = 7});
    h.state.army(2, 1).rams = 4;
    h.army(2, 7, {.location = 50, .soldiers = 100, .gold = 3000});
    h.state.army(2, 7).rams = 3;
    combineArmies(h.ctx);
    EXPECT_FALSE(h.state.army(2, 1).exists());
    // The emptied army is reset to a default Army, so the 2 rams and 2000 gold above the limits
    // are lost rather than left behind.
    EXPECT_EQ(h.state.army(2, 1), Army{});
    const Army& b = h.state.army(2, 7);
    EXPECT_EQ(b.soldiers, 120);
    EXPECT_EQ(b.knights, 3);
    EXPECT_EQ(b.rams, 5);
    EXPECT_EQ(b.gold, 5000);
}

// Every row fails one condition. The army keeps its 10 soldiers, no guard is formed, and only the
// order is cleared.
TEST(Combining, UnmetConditionsOnlyEndTheOrder) {
    struct Case {
        const char* what;
        int target;
        int partnerLocation;
        int castleOwner;
        int castleLevel;
    };
    const Case cases[] = {
        {"partner elsewhere", 2, 51, 3, Donjon},
        {"partner missing", 2, 0, 3, Donjon},
        {"itself", 1, 50, 3, Donjon},
        {"guard of no castle", 0, 50, 3, NoCastle},
        {"guard of another family", 0, 50, 4, Donjon},
        {"no such army", 31, 50, 3, Donjon},
    };
    for (const Case& c : cases) {
        Harness h;
        h.own(50, c.castleOwner, c.castleLevel);
        h.army(3, 1, {.location = 50, .soldiers = 10, .action = Combine, .target = c.target});
        // A partnerLocation of 0 marks the row where army 2 is never created.
        if (c.partnerLocation != 0) {
            h.army(3, 2, {.location = c.partnerLocation, .soldiers = 10});
        }
        combineArmies(h.ctx);
        EXPECT_EQ(h.state.army(3, 1).soldiers, 10) << c.what;
        EXPECT_EQ(h.state.army(3, 1).action, StayStill) << c.what;
        EXPECT_EQ(h.state.territory(50).guardSoldiers, 0) << c.what;
    }
}

TEST(Pillage, GoldAndPopulationFloors) {
    struct Case {
        uint32_t population;
        int gold;
        int goldAfter;
        uint32_t populationAfter;
    };
    // Gold ends capped at 5000 (4900 gives 5000). A population of 100 loses nobody, while 150
    // drops to 147.
    const Case cases[] = {
        {150, 0, 0, 147}, {100, 0, 0, 100}, {20000, 10, 110, 19712}, {50000, 4900, 5000, 49280}};
    for (const Case& c : cases) {
        Harness h;
        h.own(60, 6).population = c.population;  // even the family's own land
        h.army(6, 2, {.location = 60, .soldiers = 5, .gold = c.gold, .action = Pillage});
        pillageTerritories(h.ctx);
        EXPECT_EQ(h.state.army(6, 2).gold, c.goldAfter) << c.population;
        EXPECT_EQ(h.state.territory(60).population, c.populationAfter) << c.population;
        EXPECT_EQ(h.state.army(6, 2).action, StayStill);
        EXPECT_EQ(h.scripted().reseeds, 1);  // the family order
    }
}

// Moves are applied as given, even to a distant territory.
TEST(ArmyMoves, MoveAndBoardEndTheirOrders) {
    Harness h;
    h.army(1, 1, {.location = 4, .action = MoveToTerritory, .target = 90});  // no adjacency check
    h.army(1, 2, {.location = 4, .action = BoardShip, .target = 3});
    h.ship(1, 3, 8);
    h.army(1, 4, {.location = 4, .action = BoardShip, .target = 5});  // sank earlier
    h.army(1, 5, {.location = 4, .action = MoveToTerritory, .target = 0});
    h.army(1, 6, {.location = 4, .action = AttackCastle});
    moveArmies(h.ctx);
    EXPECT_EQ(h.state.army(1, 1).location, 90);
    // Boarding ship 3 puts the army at location 200 + 3. A missing ship (army 4) or a target of 0
    // (army 5) leaves the army where it was, but still clears both the order and the target.
    EXPECT_EQ(h.state.army(1, 2).location, 203);
    EXPECT_EQ(h.state.army(1, 4).location, 4);
    EXPECT_EQ(h.state.army(1, 5).location, 4);
    EXPECT_EQ(h.state.army(1, 6).action, AttackCastle);  // not this phase's order
    for (int n : {1, 2, 4, 5}) {
        EXPECT_EQ(h.state.army(1, n).action, StayStill) << n;
        EXPECT_EQ(h.state.army(1, n).target, 0) << n;
    }
}

// Territory 70 is unowned and holds armies of family 3 only, so family 3 takes it. Its castle
// gold, tax and guard are reset, while population and goods stay. Territory 71 holds armies of
// families 3 and 4 and keeps owner 5. Territory 72 has a Donjon and stays with family 6.
TEST(Conquest, OneFamilyTakesCastleLessLandTwoLeaveIt) {
    Harness h;
    Territory& lone = h.state.territory(70);
    lone.population = 12345;
    lone.castleGold = 1000;
    lone.taxRate = 30;
    lone.guardSoldiers = 9;
    lone.territoryGoods[Food] = 77;
    h.army(3, 1, {.location = 70});
    h.army(3, 2, {.location = 70});
    h.own(71, 5);
    h.army(3, 3, {.location = 71});
    h.army(4, 1, {.location = 71});
    h.own(72, 6, Donjon);
    h.army(3, 4, {.location = 72});
    h.ship(2, 1, 5);
    h.army(2, 1, {.location = 201});  // aboard: does not count
    conquerTerritories(h.ctx);
    EXPECT_EQ(lone.owner, 3);
    EXPECT_EQ(lone.castleGold, 0u);
    EXPECT_EQ(lone.taxRate, 0);
    EXPECT_EQ(lone.guardSoldiers, 0);
    EXPECT_EQ(lone.population, 12345u);
    EXPECT_EQ(lone.territoryGoods[Food], 77);
    EXPECT_EQ(h.state.territory(71).owner, 5);
    EXPECT_EQ(h.state.territory(72).owner, 6);
    EXPECT_EQ(h.log.text(),
              "Looking for new conquered Territories\r\n" + std::string(108, '.') + "\r\n\r\n");
}

// Ship 2 moves from zone 4 to 9 and its order is reset. The army aboard keeps location 202, since
// location refers to the ship rather than the zone. Ship 3's order has target 0, so it stays. Spy
// 1 arrives at 11 and keeps 11 as its destination, while spy 2, with destination 0, stays at 10.
TEST(ShipAndSpyMoves, ShipsCarryTheirArmiesSpiesKeepTheirDestination) {
    Harness h;
    h.ship(7, 2, 4).action = MoveToSeaZone;
    h.state.ship(7, 2).target = 9;
    h.army(7, 1, {.location = 202});
    h.ship(7, 3, 4).action = MoveToSeaZone;  // target 0: stays
    h.spy(7, 1, 10).destination = 11;
    h.spy(7, 2, 10).destination = 0;
    moveShips(h.ctx);
    moveSpies(h.ctx);
    EXPECT_EQ(h.state.ship(7, 2).location, 9);
    EXPECT_EQ(h.state.ship(7, 2).action, ShipStayStill);
    EXPECT_EQ(h.state.ship(7, 3).location, 4);
    EXPECT_EQ(h.state.army(7, 1).location, 202);
    EXPECT_EQ(h.state.spy(7, 1).location, 11);
    EXPECT_EQ(h.state.spy(7, 1).destination, 11);
    EXPECT_EQ(h.state.spy(7, 2).location, 10);
}

}  // namespace
}  // namespace kv
