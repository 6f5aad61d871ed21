// The Ships screen's rules: repair from the gold of the army aboard, attack
// orders only against other families' ships in the same zone, manoeuvres
// kept to 0..3.
#include <gtest/gtest.h>

#include "turns/ship_orders.h"

namespace kv {
namespace {

GameState fleet() {
    GameState s;
    s.ship(1, 1) = Ship{5, 3, ShipStayStill, 0, 1};  // zone 5, 3% damage
    s.ship(1, 2) = Ship{5, 0, ShipStayStill, 0, 0};
    s.ship(1, 4) = Ship{7, 9, ShipStayStill, 0, 0};  // elsewhere
    s.ship(2, 3) = Ship{5, 0, ShipStayStill, 0, 2};
    s.ship(4, 30) = Ship{5, 0, ShipStayStill, 0, 0};
    s.ship(3, 1) = Ship{6, 0, ShipStayStill, 0, 0};  // another zone
    return s;
}

TEST(ShipOrders, RepairPaysFiveGoldPerPercentUntilDamageOrGoldRunsOut) {
    struct Case {
        const char* name;
        int damage;
        int gold;
        int repairs;  // how many succeed
        int damageAfter;
        int goldAfter;
    };
    const Case cases[] = {
        {"3% with 12 gold: two repairs, 1% left", 3, 12, 2, 1, 2},
        {"2% with plenty of gold: repaired whole", 2, 100, 2, 0, 90},
        {"no damage: nothing to repair", 0, 100, 0, 0, 100},
        {"4 gold is not enough for 1%", 3, 4, 0, 3, 4},
        {"exactly 5 gold", 1, 5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = fleet();
        s.ship(1, 1).damage = static_cast<uint8_t>(c.damage);
        s.army(1, 3) = Army{201, 10};
        s.army(1, 3).gold = static_cast<uint16_t>(c.gold);
        int done = 0;
        while (repairShip(s, 1, 1)) {
            ++done;
        }
        EXPECT_EQ(done, c.repairs);
        EXPECT_EQ(s.ship(1, 1).damage, c.damageAfter);
        EXPECT_EQ(s.army(1, 3).gold, c.goldAfter);
        EXPECT_FALSE(canRepairShip(s, 1, 1));
    }
}

TEST(ShipOrders, RepairNeedsAnOwnArmyAboardThatShip) {
    GameState s = fleet();
    EXPECT_FALSE(canRepairShip(s, 1, 1));  // nobody aboard
    s.army(1, 5) = Army{202, 10};          // aboard ship 2, not 1
    s.army(1, 5).gold = 500;
    s.army(2, 1) = Army{201, 10};  // another family's army with ship number 1
    s.army(2, 1).gold = 500;
    EXPECT_EQ(armyAboard(s, 1, 1), 0);
    EXPECT_FALSE(repairShip(s, 1, 1));
    EXPECT_EQ(s.ship(1, 1).damage, 3);

    // Two armies aboard (a damaged turn): the first by number pays.
    s.army(1, 9) = Army{201, 10};
    s.army(1, 9).gold = 5;
    s.army(1, 7) = Army{201, 10};
    s.army(1, 7).gold = 0;
    EXPECT_EQ(armyAboard(s, 1, 1), 7);
    EXPECT_FALSE(canRepairShip(s, 1, 1));

    // Slots that do not exist are refused, never indexed.
    for (auto [family, ship] : {std::pair{0, 1}, {9, 1}, {1, 0}, {1, 31}, {1, 3}}) {
        EXPECT_FALSE(repairShip(s, family, ship));
        EXPECT_EQ(armyAboard(s, family, ship), 0);
    }
}

TEST(ShipOrders, AttackOffersOnlyOtherFamiliesInTheSameZone) {
    GameState s = fleet();
    const std::vector<UnitRef> offered = attackableShips(s, 1, 1);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].family, 2);
    EXPECT_EQ(offered[0].number, 3);
    EXPECT_EQ(offered[1].family, 4);
    EXPECT_EQ(offered[1].number, 30);
    EXPECT_TRUE(attackableShips(s, 1, 4).empty());  // alone in zone 7

    ASSERT_TRUE(orderShipAttack(s, 1, 1, {4, 30}));
    EXPECT_EQ(s.ship(1, 1).action, AttackShip);
    EXPECT_EQ(s.ship(1, 1).target, 120);
    EXPECT_EQ(describeShipOrder(s, 1, 1), "Attack " + world().familyName(4) + " Ship # 30");

    // An own ship, a ship in another zone or a free slot is not a target.
    for (UnitRef bad : {UnitRef{1, 2}, UnitRef{3, 1}, UnitRef{2, 4}, UnitRef{9, 1}}) {
        EXPECT_FALSE(orderShipAttack(s, 1, 2, bad));
    }
    EXPECT_EQ(s.ship(1, 2).action, ShipStayStill);
}

TEST(ShipOrders, TacticsOutsideZeroToThreeBecomeZero) {
    GameState s = fleet();
    for (auto [value, stored] : {std::pair{3, 3}, {0, 0}, {2, 2}, {4, 0}, {-1, 0}, {255, 0}}) {
        EXPECT_TRUE(setShipTactic(s, 1, 1, value));
        EXPECT_EQ(s.ship(1, 1).tactic, stored);
    }
    EXPECT_FALSE(setShipTactic(s, 1, 3, 2));  // free slot
    EXPECT_EQ(s.ship(1, 3).tactic, 0);
    EXPECT_EQ(shipCount(s, 1), 3);
    EXPECT_EQ(shipCount(s, 5), 0);
    EXPECT_EQ(shipCount(s, 9), 0);
}

}  // namespace
}  // namespace kv
