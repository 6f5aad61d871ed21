// The rules of the player's orders: what each Army Orders button stores or
// refuses, movement by map click and the destinations of the arrow keys.
// Geography used: zone 8 reaches zones 2, 9, 12, 11 and 7 (the places are
// in york_area.h).
#include <gtest/gtest.h>

#include <deque>

#include "turns/order_rules.h"
#include "york_area.h"

namespace kv {
namespace {

// Test double for OrderPrompts that records every message box, selection prompt with its item
// list, and beep, and answers selections from a scripted queue.
struct FakePrompts : OrderPrompts {
    struct Shown {
        PromptIcon icon;
        std::string text;
    };
    std::vector<Shown> shown;
    std::vector<std::string> prompts;
    std::vector<std::vector<std::string>> items;
    // Scripted 1-based choices: {2} picks the second listed item; once empty, select returns 1,
    // the first item.
    std::deque<int> answers;
    int beeps = 0;

    int select(const std::string& prompt, const std::vector<std::string>& list) override {
        prompts.push_back(prompt);
        items.push_back(list);
        if (answers.empty()) {
            return 1;
        }
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void show(PromptIcon icon, const std::string& text) override { shown.push_back({icon, text}); }
    void beep() override { ++beeps; }
    // True only when the rule under test showed nothing, asked nothing and never beeped.
    bool silent() const { return shown.empty() && prompts.empty() && beeps == 0; }
};

// Places an army with 5 knights, no order and target 0, and returns it so a caller can set a
// different order; values are narrowed to the stored widths, so the tests keep them within range.
Army& putArmy(GameState& s, int family, int n, int location, int soldiers = 100, int gold = 0) {
    Army& a = s.army(family, n);
    a.location = static_cast<uint8_t>(location);
    a.soldiers = static_cast<uint8_t>(soldiers);
    a.knights = 5;
    a.gold = static_cast<uint16_t>(gold);
    a.action = StayStill;
    a.target = 0;
    return a;
}

// Ships store a sea zone number, not a map area, so the area is converted with seaZoneOfArea
// before it is stored.
Ship& putShip(GameState& s, int family, int n, int area) {
    Ship& sh = s.ship(family, n);
    sh.location = static_cast<uint8_t>(seaZoneOfArea(area));
    sh.action = ShipStayStill;
    return sh;
}

GameState yorkOfCartan(int castleLevel = NoCastle) {
    GameState s;
    s.territory(kYork).owner = 1;
    s.territory(kYork).castleLevel = static_cast<uint8_t>(castleLevel);
    return s;
}

// Context for orders given by the family with the cursor on the area, its boolean member false;
// tests that need an old turn set viewingOldTurn afterwards.
OrderContext at(int area, int family = 1) {
    return OrderContext{family, area, false};
}

TEST(PresenceLists, LandHoldsEveryFamilySeaOnlyOwnArmiesAboardOwnShips) {
    GameState s;
    putArmy(s, 3, 2, kYork);
    putArmy(s, 1, 7, kYork);
    putArmy(s, 1, 2, kYork);
    putArmy(s, 1, 3, kEdinburg);
    putShip(s, 1, 4, kZone8);
    putShip(s, 2, 1, kZone8);
    // Army locations above 200 mean aboard a ship of the army's own family: 204 is ship 4, 201 is
    // ship 1.
    putArmy(s, 1, 9, 204);  // aboard Cartan ship 4 in zone 8
    putArmy(s, 2, 5, 201);  // aboard Leibner ship 1, also in zone 8: not listed for Cartan

    auto refs = [](const std::vector<UnitRef>& v) {
        std::vector<std::pair<int, int>> out;
        for (const UnitRef& u : v) {
            out.emplace_back(u.family, u.number);
        }
        return out;
    };
    using P = std::vector<std::pair<int, int>>;
    // Land lists every family's armies in the area, sorted by family then number whatever the
    // insertion order; army 3 at Edinburg is left out.
    EXPECT_EQ(refs(armiesPresent(s, 1, kYork)), (P{{1, 2}, {1, 7}, {3, 2}}));
    // At sea a family sees only its own armies aboard its own ships in that zone, so family 2's
    // army is missing here and present below.
    EXPECT_EQ(refs(armiesPresent(s, 1, kZone8)), (P{{1, 9}}));
    EXPECT_EQ(refs(armiesPresent(s, 2, kZone8)), (P{{2, 5}}));
    EXPECT_EQ(refs(shipsPresent(s, kZone8)), (P{{1, 4}, {2, 1}}));
    EXPECT_TRUE(shipsPresent(s, kYork).empty());

    s.spy(1, 5).location = kYork;
    s.spy(1, 1).location = kYork;
    s.spy(2, 1).location = kYork;
    // Spies are listed for the asking family only, sorted by number; family 2's spy in York is
    // left out.
    EXPECT_EQ(refs(ownSpiesPresent(s, 1, kYork)), (P{{1, 1}, {1, 5}}));
    EXPECT_TRUE(ownSpiesPresent(s, 1, kZone8).empty());

    // An army aboard a ship is placed at the ship's zone area, found through the ship number in
    // its location.
    EXPECT_EQ(unitArea(s, MapShow::Armies, {1, 9}), kZone8);
    EXPECT_EQ(unitArea(s, MapShow::Ships, {2, 1}), kZone8);
    // An army aboard a ship that no longer exists is nowhere.
    putArmy(s, 1, 10, 230);
    // Location 230 names ship 30 of family 1, which was never placed, so the army has no area and
    // is not counted in zone 8.
    EXPECT_EQ(unitArea(s, MapShow::Armies, {1, 10}), 0);
    EXPECT_EQ(armiesPresent(s, 1, kZone8).size(), 1u);
}

// The home area ranks an owned castle above any army, and an army above owned land without a
// castle; a family with nothing gets 0.
TEST(HomeArea, FirstCastleThenFirstUnitThenFirstLand) {
    GameState s;
    EXPECT_EQ(homeArea(s, 1), 0);
    s.territory(40).owner = 1;
    EXPECT_EQ(homeArea(s, 1), 40);
    putArmy(s, 1, 2, 61, 40, 0);
    EXPECT_EQ(homeArea(s, 1), 61);
    s.territory(90).owner = 1;
    s.territory(90).castleLevel = Donjon;
    s.territory(12).owner = 2;
    s.territory(12).castleLevel = Donjon;
    EXPECT_EQ(homeArea(s, 1), 90);
    // Family 2's castle on 12 is not family 1's, and family 9 owns nothing, so it gets 0.
    EXPECT_EQ(homeArea(s, 9), 0);
}

TEST(AttackArmy, ListsEnemiesInOrderAndStoresTheUnitRef) {
    GameState s = yorkOfCartan();
    putArmy(s, 1, 1, kYork);
    putArmy(s, 1, 2, kYork);
    putArmy(s, 2, 4, kYork);
    putArmy(s, 5, 30, kYork);
    FakePrompts p;
    p.answers = {2};
    ASSERT_TRUE(orderAttackArmy(s, at(kYork), 1, p));
    EXPECT_EQ(p.prompts, std::vector<std::string>{"Selected Army:"});
    // Only armies of other families are offered, in family order; the acting army and family 1's
    // army 2 are skipped.
    EXPECT_EQ(p.items[0], (std::vector<std::string>{"Leibner Army # 4", "Eullan Army # 30"}));
    EXPECT_EQ(s.army(1, 1).action, AttackArmy);
    EXPECT_EQ(s.army(1, 1).target, 150);  // (5 - 1) * 30 + 30
    EXPECT_EQ(describeArmyOrder(s, 1, 1), "Attack Eullan Army # 30");
}

TEST(ArmyOrders, RefusalsShowTheirBoxAndKeepTheOrder) {
    struct Case {
        const char* name;
        int owner;
        int castleLevel;
        bool otherArmy;  // a second Cartan army in the territory
        // Shared signature of the order functions in the table, so each case can call its rule the
        // same way.
        bool (*rule)(GameState&, const OrderContext&, int, OrderPrompts&);
        PromptIcon icon;
        std::string text;
    };
    const Case cases[] = {
        {"no enemy army", 2, NoCastle, true, orderAttackArmy, PromptIcon::Error,
         "No Visible Army to Attack in this Territory"},
        {"no castle", 2, NoCastle, false, orderAttackCastle, PromptIcon::Warning,
         "No enemy castle to attack on this territory"},
        {"own castle", 1, Defenced, false, orderAttackCastle, PromptIcon::Warning,
         "No enemy castle to attack on this territory"},
        {"enemy land, no friend", 2, Donjon, false, orderCombine, PromptIcon::Error,
         "No Friend Army or Castle to combine to"},
        {"own land, no castle, no friend", 1, NoCastle, false, orderCombine, PromptIcon::Error,
         "No Friend Army or Castle to combine to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        s.territory(kYork).owner = static_cast<uint8_t>(c.owner);
        s.territory(kYork).castleLevel = static_cast<uint8_t>(c.castleLevel);
        // A move order to Edinburg is set first so that any change by a refused rule would show in
        // the comparison below.
        putArmy(s, 1, 3, kYork).action = MoveToTerritory;
        s.army(1, 3).target = kEdinburg;
        if (c.otherArmy) {
            // A second own army is present in the first case to show that a friendly army does not
            // count as one to attack.
            putArmy(s, 1, 4, kYork);
        }
        const Army before = s.army(1, 3);
        FakePrompts p;
        EXPECT_FALSE(c.rule(s, at(kYork), 3, p));
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].icon, c.icon);
        EXPECT_EQ(p.shown[0].text, c.text);
        EXPECT_TRUE(p.prompts.empty());
        // A refusal shows exactly one box, asks nothing and leaves the army's earlier order
        // untouched.
        EXPECT_EQ(s.army(1, 3), before);
    }
}

TEST(ArmyOrders, SimpleOrdersStoreTheirCode) {
    // A castle with no family may be attacked.
    GameState s;
    // A castle whose territory has no family owner is accepted as a target.
    s.territory(kYork).owner = kNoFamily;
    s.territory(kYork).castleLevel = Donjon;
    putArmy(s, 1, 3, kYork);
    FakePrompts p;
    ASSERT_TRUE(orderAttackCastle(s, at(kYork), 3, p));
    EXPECT_EQ(describeArmyOrder(s, 1, 3), "Attack Castle");
    // Attacking a castle stores target 0, as no unit is chosen.
    EXPECT_EQ(s.army(1, 3).target, 0);
    ASSERT_TRUE(orderPillage(s, at(kYork), 3));
    EXPECT_EQ(s.army(1, 3).action, Pillage);
    EXPECT_EQ(describeArmyOrder(s, 1, 3), "Pillage Territory");
    // orderPillage takes no prompts, and orderAttackCastle asked nothing either.
    EXPECT_TRUE(p.silent());
}

TEST(Combine, OffersCastleGuardFirstThenFriendArmies) {
    GameState s = yorkOfCartan(Donjon);
    putArmy(s, 1, 3, kYork);
    FakePrompts p;
    // No answers are queued, so the fake picks item 1, the castle guard, the only entry offered.
    ASSERT_TRUE(orderCombine(s, at(kYork), 3, p));
    EXPECT_EQ(p.prompts, std::vector<std::string>{"Selected Friend Army:"});
    EXPECT_EQ(p.items[0], std::vector<std::string>{"Castle Guard"});
    EXPECT_EQ(s.army(1, 3).action, Combine);
    // Target 0 stands for the castle guard, separate from the army numbers that start at 1.
    EXPECT_EQ(s.army(1, 3).target, 0);
    EXPECT_EQ(describeArmyOrder(s, 1, 3), "Combine to Castle Guard");

    putArmy(s, 1, 12, kYork);
    putArmy(s, 1, 1, kYork);
    putArmy(s, 1, 2, kEdinburg);
    putArmy(s, 2, 5, kYork);
    p.answers = {3};
    ASSERT_TRUE(orderCombine(s, at(kYork), 3, p));
    // The list is the castle guard, then own armies in the same territory by number; the acting
    // army 3, army 2 at Edinburg and family 2's army 5 are left out, so answer 3 is army 12.
    EXPECT_EQ(p.items[1], (std::vector<std::string>{"Castle Guard", "Army # 1", "Army # 12"}));
    EXPECT_EQ(s.army(1, 3).target, 12);
    EXPECT_EQ(describeArmyOrder(s, 1, 3), "Combine to Army # 12");
}

// Each step has its own costs: none to a donjon takes 3000 gold; donjon to defenced 500 gold, 200
// iron and 200 wood; defenced to double 1000 gold, 300 iron and 300 wood; each needs 150 soldiers
// and an undamaged owned castle.
TEST(BuildCastle, EveryConditionMustHold) {
    struct Case {
        const char* name;
        int owner, level, damage, soldiers, gold, iron, wood;
        bool allowed;
        // Unmet conditions are joined with "; " in the order soldiers, damage, gold, iron, wood,
        // while a non-owner is refused with that reason alone.
        const char* unmet;  // the condition the refusal names
    };
    const Case cases[] = {
        {"donjon from nothing needs only gold", 1, NoCastle, 0, 150, 3000, 0, 0, true, ""},
        {"2999 gold", 1, NoCastle, 0, 150, 2999, 0, 0, false,
         "the Army carries 2999 Gold, 3000 are needed"},
        {"149 soldiers", 1, NoCastle, 0, 149, 5000, 0, 0, false,
         "the Army has 149 Soldiers, at least 150 are needed"},
        {"not the owner", 2, NoCastle, 0, 160, 5000, 0, 0, false, "the territory is not yours"},
        {"donjon to defenced", 1, Donjon, 0, 150, 500, 200, 200, true, ""},
        {"donjon short of iron", 1, Donjon, 0, 150, 500, 199, 200, false,
         "the Castle holds 199 Iron, 200 are needed"},
        {"donjon short of wood", 1, Donjon, 0, 150, 500, 200, 199, false,
         "the Castle holds 199 Wood, 200 are needed"},
        {"damaged donjon", 1, Donjon, 1, 150, 500, 200, 200, false,
         "the Castle is 1% damaged: repair it first"},
        {"defenced to double", 1, Defenced, 0, 150, 1000, 300, 300, true, ""},
        {"defenced short of gold", 1, Defenced, 0, 150, 999, 300, 300, false,
         "the Army carries 999 Gold, 1000 are needed"},
        {"double defenced always refuses", 1, DoubleDefenced, 0, 160, 5000, 999, 999, false,
         "the Castle is Double Defenced already"},
        {"everything short is named at once", 1, Donjon, 5, 100, 10, 0, 50, false,
         "the Army has 100 Soldiers, at least 150 are needed; the Castle is 5% damaged: repair "
         "it first; the Army carries 10 Gold, 500 are needed; the Castle holds 0 Iron, 200 are "
         "needed; the Castle holds 50 Wood, 200 are needed"},
        {"not the owner is named alone", 2, Donjon, 5, 100, 10, 0, 50, false,
         "the territory is not yours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s;
        Territory& t = s.territory(kYork);
        t.owner = static_cast<uint8_t>(c.owner);
        t.castleLevel = static_cast<uint8_t>(c.level);
        t.castleDamage = static_cast<uint8_t>(c.damage);
        // Iron and wood come from the castle's stock, gold and soldiers from the army.
        t.castleGoods[Iron] = static_cast<uint16_t>(c.iron);
        t.castleGoods[Wood] = static_cast<uint16_t>(c.wood);
        putArmy(s, 1, 1, kYork, c.soldiers, c.gold);
        FakePrompts p;
        EXPECT_EQ(orderBuildCastle(s, at(kYork), 1, p), c.allowed);
        if (c.allowed) {
            EXPECT_TRUE(p.silent());
            EXPECT_EQ(describeArmyOrder(s, 1, 1), "Build/Upgrade Castle");
        } else {
            ASSERT_EQ(p.shown.size(), 1u);
            EXPECT_EQ(p.shown[0].icon, PromptIcon::Information);
            // The refusal text is the rules, a blank line, the unmet list and a pointer to the
            // Prices screen, shown as information.
            EXPECT_EQ(p.shown[0].text, kBuildCastleRules +
                                           "\r\n\r\nNot met here: " + std::string(c.unmet) +
                                           " (the Prices screen lists every cost)");
            EXPECT_EQ(s.army(1, 1).action, StayStill);
        }
    }
}

TEST(BuildShip, OffersTheBorderingSeaZonesInStoredOrder) {
    GameState s = yorkOfCartan();
    putArmy(s, 1, 1, kYork, 100, 500);
    FakePrompts p;
    p.answers = {2};
    ASSERT_TRUE(orderBuildShip(s, at(kYork), 1, p));
    EXPECT_EQ(p.prompts, std::vector<std::string>{"Select Sea Zone"});
    // The bordering sea zones appear in their stored order, not sorted, and answer 2 picks zone 9.
    EXPECT_EQ(p.items[0], (std::vector<std::string>{"Sea Zone # 8", "Sea Zone # 9", "Sea Zone # 12",
                                                    "Sea Zone # 13"}));
    EXPECT_EQ(s.army(1, 1).action, BuildShip);
    // The target holds the sea zone number, not the map area of the zone.
    EXPECT_EQ(s.army(1, 1).target, 9);
    EXPECT_EQ(describeArmyOrder(s, 1, 1), "Build Ship and launch it in Sea Zone # 9");

    struct Case {
        const char* name;
        int area, soldiers, gold;
    };
    // A ship needs at least 100 soldiers and 500 gold on a coastal territory; the inland case
    // fails even with ample soldiers and gold.
    const Case refusals[] = {{"99 soldiers", kYork, 99, 500},
                             {"499 gold", kYork, 100, 499},
                             {"inland", kAugila, 160, 5000}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        GameState g;
        putArmy(g, 1, 1, c.area, c.soldiers, c.gold);
        FakePrompts q;
        EXPECT_FALSE(orderBuildShip(g, at(c.area), 1, q));
        ASSERT_EQ(q.shown.size(), 1u);
        EXPECT_EQ(q.shown[0].icon, PromptIcon::Information);
        // Unlike the castle refusal, this box shows only the rules text, with nothing on which
        // condition failed.
        EXPECT_EQ(q.shown[0].text, kBuildShipRules);
        EXPECT_TRUE(q.prompts.empty());
        EXPECT_EQ(g.army(1, 1).action, StayStill);
    }
}

TEST(ArmyOrders, NothingChangesWhileAnOldTurnIsViewedOrForAnotherFamily) {
    GameState s = yorkOfCartan(Donjon);
    putArmy(s, 1, 1, kYork);
    putArmy(s, 2, 1, kYork);
    const GameState before = s;
    OrderContext old = at(kYork);
    old.viewingOldTurn = true;
    FakePrompts p;
    // While an old turn is viewed, every order is refused before any prompt is shown.
    EXPECT_FALSE(orderPillage(s, old, 1));
    EXPECT_FALSE(orderCombine(s, old, 1, p));
    EXPECT_FALSE(orderAttackArmy(s, old, 1, p));
    // Army 2 of Cartan does not exist; out-of-range numbers are refused.
    EXPECT_FALSE(orderPillage(s, at(kYork), 2));
    EXPECT_FALSE(orderPillage(s, at(kYork), 0));
    // Army numbers run from 1 to 30 per family, so 0 and 31 are refused without a message.
    EXPECT_FALSE(orderPillage(s, at(kYork), 31));
    EXPECT_TRUE(p.silent());
    // The whole state is compared, so a refusal may not touch any unit.
    EXPECT_EQ(s, before);
}

TEST(MapClick, ArmiesMoveToNeighboursStayAtHomeAndBeepElsewhere) {
    struct Case {
        const char* name;
        int area;
        MapOrderResult result;
        int action, target;
    };
    const Case cases[] = {
        {"neighbour", kEdinburg, MapOrderResult::Stored, MoveToTerritory, kEdinburg},
        {"own territory", kYork, MapOrderResult::Stored, StayStill, 0},
        {"not adjacent", kAugila, MapOrderResult::NotAllowed, MoveToTerritory, 6},
        {"not adjacent sea", 130, MapOrderResult::NotAllowed, MoveToTerritory, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = yorkOfCartan();
        Army& a = putArmy(s, 1, 2, kYork);
        a.action = MoveToTerritory;
        a.target = 6;
        FakePrompts p;
        EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, c.area, p), c.result);
        EXPECT_EQ(s.army(1, 2).action, c.action);
        EXPECT_EQ(s.army(1, 2).target, c.target);
        EXPECT_EQ(p.beeps, c.result == MapOrderResult::NotAllowed ? 1 : 0);
        EXPECT_TRUE(p.shown.empty());
    }
}

TEST(MapClick, NoOrderForOtherFamiliesOldTurnsOrOtherShowChoices) {
    GameState s = yorkOfCartan();
    putArmy(s, 1, 2, kYork);
    putArmy(s, 2, 1, kYork);
    const GameState before = s;
    OrderContext old = at(kYork);
    old.viewingOldTurn = true;
    FakePrompts p;
    // NoOrder is returned for another family's unit, an old turn, a map showing goods rather than
    // units, and areas 0 and 147 outside the map, all without a beep.
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {2, 1}, kEdinburg, p),
              MapOrderResult::NoOrder);
    EXPECT_EQ(orderByMapClick(s, old, MapShow::Armies, {1, 2}, kEdinburg, p),
              MapOrderResult::NoOrder);
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Iron, {1, 2}, kEdinburg, p),
              MapOrderResult::NoOrder);
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, 0, p),
              MapOrderResult::NoOrder);
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, 147, p),
              MapOrderResult::NoOrder);
    EXPECT_TRUE(p.silent());
    EXPECT_EQ(s, before);
}

TEST(MapClick, BoardingAShip) {
    // No ship of the family in the zone.
    {
        GameState s = yorkOfCartan();
        putArmy(s, 1, 2, kYork);
        // Only a ship of family 2 is in zone 8, and another family's ship cannot be boarded.
        putShip(s, 2, 1, kZone8);
        FakePrompts p;
        EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, kZone8, p),
                  MapOrderResult::Refused);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].icon, PromptIcon::Warning);
        EXPECT_EQ(p.shown[0].text, "No Cartan Ship in Sea Zone # 8");
        EXPECT_EQ(s.army(1, 2).action, StayStill);
    }
    // One ship is taken without asking; several are offered.
    {
        GameState s = yorkOfCartan();
        putArmy(s, 1, 2, kYork);
        putShip(s, 1, 5, kZone8);
        FakePrompts p;
        EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, kZone8, p),
                  MapOrderResult::Stored);
        EXPECT_TRUE(p.prompts.empty());
        EXPECT_EQ(s.army(1, 2).action, BoardShip);
        EXPECT_EQ(s.army(1, 2).target, 5);
        // The destination of a boarding army is the zone area where its chosen ship lies.
        EXPECT_EQ(unitDestination(s, MapShow::Armies, {1, 2}), kZone8);

        putShip(s, 1, 3, kZone9);
        putShip(s, 1, 9, kZone9);
        p.answers = {2};
        // Two own ships in zone 9 are offered by number, and answer 2 picks ship 9.
        EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, kZone9, p),
                  MapOrderResult::Stored);
        EXPECT_EQ(p.prompts, std::vector<std::string>{"Selected Ship:"});
        EXPECT_EQ(p.items[0], (std::vector<std::string>{"Cartan Ship # 3", "Cartan Ship # 9"}));
        EXPECT_EQ(s.army(1, 2).target, 9);
    }
    // A ship carries one army: ordered aboard or already aboard.
    struct Case {
        const char* name;
        int otherLocation, otherAction, otherTarget;
        std::string text;
    };
    const Case taken[] = {
        {"due to sail", kEdinburg, BoardShip, 5,
         "Cartan Army # 7 is yet due to sail with Ship # 5"},
        {"on board", 205, StayStill, 0, "Cartan Army # 7 is yet on board of Ship # 5"},
    };
    for (const Case& c : taken) {
        SCOPED_TRACE(c.name);
        GameState s = yorkOfCartan();
        putArmy(s, 1, 2, kYork).action = Pillage;
        putShip(s, 1, 5, kZone8);
        Army& other = putArmy(s, 1, 7, c.otherLocation);
        other.action = static_cast<uint8_t>(c.otherAction);
        other.target = static_cast<uint8_t>(c.otherTarget);
        const GameState before = s;
        FakePrompts p;
        EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Armies, {1, 2}, kZone8, p),
                  MapOrderResult::Refused);
        ASSERT_EQ(p.shown.size(), 1u);
        EXPECT_EQ(p.shown[0].icon, PromptIcon::Warning);
        EXPECT_EQ(p.shown[0].text, c.text);
        // The refused army keeps its Pillage order, and nothing else in the state changes.
        EXPECT_EQ(s, before);
    }
}

TEST(MapClick, ArmyAtSeaLandsOnTheCoastOrStays) {
    GameState s;
    putShip(s, 1, 4, kZone8);
    putShip(s, 1, 6, kZone8);
    // Location 204 puts the army aboard ship 4, so its area is zone 8.
    putArmy(s, 1, 9, 204);
    FakePrompts p;
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Armies, {1, 9}, kEdinburg, p),
              MapOrderResult::Stored);
    EXPECT_EQ(s.army(1, 9).action, MoveToTerritory);
    EXPECT_EQ(s.army(1, 9).target, kEdinburg);
    // Another sea zone is no neighbour of a sea area.
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Armies, {1, 9}, kZone9, p),
              MapOrderResult::NotAllowed);
    // Its own zone means staying, with no ship to choose.
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Armies, {1, 9}, kZone8, p),
              MapOrderResult::Stored);
    EXPECT_EQ(s.army(1, 9).action, StayStill);
    EXPECT_EQ(s.army(1, 9).target, 0);
    // Staying at sea asks no question even though two own ships are in the zone.
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(p.shown.empty());
}

TEST(MapClick, SpiesAndShips) {
    GameState s;
    // The spy starts in York with York as destination.
    s.spy(1, 3) = Spy{kYork, kYork};
    putShip(s, 1, 2, kZone8);
    FakePrompts p;
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Spies, {1, 3}, kEdinburg, p),
              MapOrderResult::Stored);
    EXPECT_EQ(s.spy(1, 3).destination, kEdinburg);
    // A spy cannot go to sea.
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Spies, {1, 3}, kZone8, p),
              MapOrderResult::NotAllowed);
    EXPECT_EQ(s.spy(1, 3).destination, kEdinburg);
    EXPECT_EQ(orderByMapClick(s, at(kYork), MapShow::Spies, {1, 3}, kYork, p),
              MapOrderResult::Stored);
    EXPECT_EQ(s.spy(1, 3).destination, kYork);

    // Zone 8 reaches zone 12 (area 120) but not zone 13 (area 121).
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Ships, {1, 2}, 120, p),
              MapOrderResult::Stored);
    EXPECT_EQ(s.ship(1, 2).action, MoveToSeaZone);
    // Area 120 is stored as its zone number 12.
    EXPECT_EQ(s.ship(1, 2).target, 12);
    EXPECT_EQ(describeShipOrder(s, 1, 2), "Move in Sea Zone # 12");
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Ships, {1, 2}, 121, p),
              MapOrderResult::NotAllowed);
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Ships, {1, 2}, kYork, p),
              MapOrderResult::NotAllowed);
    EXPECT_EQ(s.ship(1, 2).target, 12);
    EXPECT_EQ(orderByMapClick(s, at(kZone8), MapShow::Ships, {1, 2}, kZone8, p),
              MapOrderResult::Stored);
    EXPECT_EQ(s.ship(1, 2).action, ShipStayStill);
    EXPECT_EQ(s.ship(1, 2).target, 0);
    // Three beeps: the spy to sea, the ship to zone 13, and the ship to land.
    EXPECT_EQ(p.beeps, 3);
}

TEST(DestinationCycling, ListEndsWithHomeAndCursorStartsAtTheDestination) {
    EXPECT_EQ(destinationList(MapShow::Armies, kYork),
              (std::vector<int>{3, 5, 6, 116, 117, 120, 121, kYork}));
    EXPECT_EQ(destinationList(MapShow::Spies, kYork), destinationList(MapShow::Armies, kYork));
    EXPECT_EQ(destinationList(MapShow::Ships, kZone8),
              (std::vector<int>{110, 117, 120, 119, 115, kZone8}));
    // A map showing goods rather than units has no destinations.
    EXPECT_TRUE(destinationList(MapShow::Food, kYork).empty());

    GameState s;
    Army& a = putArmy(s, 1, 1, kYork);
    putShip(s, 1, 4, kZone9);
    const auto list = destinationList(MapShow::Armies, kYork);
    // A unit with no order starts on its own area, the last entry, index 7 of 8.
    EXPECT_EQ(destinationCursor(s, MapShow::Armies, {1, 1}, kYork, list), 7);
    a.action = MoveToTerritory;
    a.target = 5;
    EXPECT_EQ(destinationCursor(s, MapShow::Armies, {1, 1}, kYork, list), 1);
    a.action = BoardShip;
    a.target = 4;
    // A boarding order starts at the index of the ship's zone area; ship 4 lies in zone 9, at
    // index 4.
    EXPECT_EQ(destinationCursor(s, MapShow::Armies, {1, 1}, kYork, list), 4);
    // A destination outside the list (a damaged order) starts at home.
    a.action = MoveToTerritory;
    a.target = 99;
    EXPECT_EQ(destinationCursor(s, MapShow::Armies, {1, 1}, kYork, list), 7);

    // The cursor wraps at both ends of a list of 8, and an empty list stays at 0.
    EXPECT_EQ(stepDestinationCursor(0, -1, 8), 7);
    EXPECT_EQ(stepDestinationCursor(7, 1, 8), 0);
    EXPECT_EQ(stepDestinationCursor(3, 1, 8), 4);
    EXPECT_EQ(stepDestinationCursor(0, 1, 0), 0);
}

}  // namespace
}  // namespace kv
