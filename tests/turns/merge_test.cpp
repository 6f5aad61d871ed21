// Taking over a closed turn: what is taken, what never is, which files are
// refused, and what fog of war hides in a new turn file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battles/standard_tactics.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turn_fixture.h"
#include "turns/costs.h"
#include "turns/fog_of_war.h"
#include "turns/merge.h"

namespace kv {
namespace {

// True when other appears in area's neighbour list.
bool borders(int area, int other) {
    const auto n = world().neighbours(area);
    return std::find(n.begin(), n.end(), other) != n.end();
}

// Returns 0 when every neighbour is sea.
int firstLandNeighbour(int t) {
    for (int a : world().neighbours(t)) {
        if (isLandArea(a)) {
            return a;
        }
    }
    return 0;
}

// Converts the first sea neighbour's area number to its zone number, and returns 0 for a land
// without a sea neighbour.
int firstSeaZoneOf(int t) {
    for (int a : world().neighbours(t)) {
        if (isSeaArea(a)) {
            return seaZoneOfArea(a);
        }
    }
    return 0;
}

// Finds the lowest-numbered territory that is neither t nor beside it, or 0 if there is none.
int farTerritory(int t) {
    for (int x = 1; x <= kTerritoryCount; ++x) {
        if (x != t && !borders(t, x)) {
            return x;
        }
    }
    return 0;
}

// Cartan: a Donjon in Orano (98) with army 1, ship 1 on a neighbouring sea
// zone with army 2 aboard, spy 1 at home; army 3 in a Leibner land beside it,
// where a Leibner army stands too, seen through Cartan's spy 3.
GameState master() {
    GameState s = test::baseGame(3);
    const int zone = firstSeaZoneOf(98);
    const int next = firstLandNeighbour(98);
    // Making the neighbour Leibner's lets the same land test both foreign-land orders and an
    // attack on a Leibner army.
    s.territory(next).owner = 2;
    s.army(1, 1) = Army{98, 100, 10, 0, 0, 0, 600, StayStill, 0, 5};
    // Two Cartan ships share the zone. The boarding cases expect ship 1 to count as full, with
    // army 2 aboard, and ship 2 as open.
    s.ship(1, 1) = Ship{static_cast<uint8_t>(zone), 0, ShipStayStill, 0, 1};
    s.ship(1, 2) = Ship{static_cast<uint8_t>(zone), 0, ShipStayStill, 0, 1};
    s.army(1, 2) = Army{201, 40, 5, 0, 0, 0, 0, StayStill, 0, 0};
    s.army(1, 3) = Army{static_cast<uint8_t>(next), 40, 5, 0, 0, 0, 0, StayStill, 0, 0};
    s.spy(1, 1) = Spy{98, 98};
    s.spy(1, 3) = Spy{static_cast<uint8_t>(next), static_cast<uint8_t>(next)};
    // This Leibner army is visible to Cartan only because spy 3 stands in the same land.
    s.army(2, 1) = Army{static_cast<uint8_t>(next), 40, 5, 0, 0, 0, 0, StayStill, 0, 0};
    // A Leibner ship in Cartan's zone, which is the legal target of a ship attack.
    s.ship(2, 1) = Ship{static_cast<uint8_t>(zone), 0, ShipStayStill, 0, 1};
    return s;
}

// Each case copies the master, applies family 1's fog of war, makes one change and asks
// findClosedTurnFault whether the file is refused.
TEST(ClosedTurnCheck, RefusesFilesThatMoveUnitsOrGiveImpossibleOrders) {
    const GameState m = master();
    const int zone = firstSeaZoneOf(98);
    const int next = firstLandNeighbour(98);
    const int far = farTerritory(98);
    // The smallest zone number that is neither the ships' zone nor one of its sea neighbours.
    int farZone = 1;
    while (farZone == zone || std::count(world().seaNeighbours(zone).begin(),
                                         world().seaNeighbours(zone).end(), farZone)) {
        ++farZone;
    }
    // A land touching the ships' zone, where landing from the sea is allowed.
    const int coast = world().neighbours(areaOfSeaZone(zone))[0];
    // Starts from a land not beside the coast and steps up until it also does not border the sea
    // area.
    int inland = farTerritory(coast);
    while (borders(areaOfSeaZone(zone), inland)) {
        ++inland;
    }

    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](GameState&) {}, false},
        {"army walks away", [&](GameState& s) { s.army(1, 1).location = next; }, true},
        {"new army at own castle",
         [](GameState& s) {
             s.army(1, 9) = Army{98, 40, 5};
             s.tactics(1, 9) = LoadStandardTactics(1);
             // The new army's men come out of army 1, so the totals match. The next case, which
             // creates men out of nothing, is refused.
             s.army(1, 1).soldiers -= 40, s.army(1, 1).knights -= 5;  // out of army 1
         },
         false},
        {"new army beside own army, out of nothing",
         [&](GameState& s) {
             s.army(1, 9) = Army{uint8_t(next), 40, 5};
             s.tactics(1, 9) = LoadStandardTactics(1);
         },
         true},
        {"new army elsewhere",
         [&](GameState& s) {
             s.army(1, 9) = Army{uint8_t(far), 40, 5};
         },
         true},
        {"new army at sea",
         [](GameState& s) {
             s.army(1, 9) = Army{201, 40, 5};
         },
         true},
        {"ship sails by itself", [&](GameState& s) { s.ship(1, 1).location = farZone; }, true},
        {"ship out of nowhere",
         [&](GameState& s) {
             s.ship(1, 3) = Ship{uint8_t(zone), 0, 1};
         },
         true},
        {"spy walks away", [&](GameState& s) { s.spy(1, 1).location = next; }, true},
        {"new spy at own castle",
         [](GameState& s) {
             s.spy(1, 2) = Spy{98, 98};
             // The new spy is paid for with 25 of the castle's gold.
             s.territory(98).castleGold -= 25;
         },
         false},
        {"new spy elsewhere",
         [&](GameState& s) {
             s.spy(1, 2) = Spy{uint8_t(next), uint8_t(next)};
         },
         true},
        {"spy sent next door", [&](GameState& s) { s.spy(1, 1).destination = next; }, false},
        {"spy sent far", [&](GameState& s) { s.spy(1, 1).destination = far; }, true},
        {"army moves next door",
         [&](GameState& s) { s.army(1, 1).action = MoveToTerritory, s.army(1, 1).target = next; },
         false},
        {"army moves far",
         [&](GameState& s) { s.army(1, 1).action = MoveToTerritory, s.army(1, 1).target = far; },
         true},
        {"ship built next to the army",
         [&](GameState& s) { s.army(1, 1).action = BuildShip, s.army(1, 1).target = zone; }, false},
        {"ship built far away",
         [&](GameState& s) { s.army(1, 1).action = BuildShip, s.army(1, 1).target = farZone; },
         true},
        {"attack an enemy army here",
         [](GameState& s) {
             s.army(1, 3).action = AttackArmy, s.army(1, 3).target = encodeUnitRef(2, 1);
         },
         false},
        {"attack an enemy army elsewhere",
         [](GameState& s) {
             s.army(1, 1).action = AttackArmy, s.army(1, 1).target = encodeUnitRef(2, 1);
         },
         true},
        {"attack an own army",
         [](GameState& s) {
             s.army(1, 3).action = AttackArmy, s.army(1, 3).target = encodeUnitRef(1, 1);
         },
         true},
        {"board a ship alongside",
         [](GameState& s) { s.army(1, 1).action = BoardShip, s.army(1, 1).target = 2; }, false},
        {"board a full ship",
         [](GameState& s) { s.army(1, 1).action = BoardShip, s.army(1, 1).target = 1; }, true},
        {"board a ship that does not exist",
         [](GameState& s) { s.army(1, 1).action = BoardShip, s.army(1, 1).target = 7; }, true},
        {"land from the sea on the coast",
         [&](GameState& s) { s.army(1, 2).action = MoveToTerritory, s.army(1, 2).target = coast; },
         false},
        {"land from the sea inland",
         [&](GameState& s) { s.army(1, 2).action = MoveToTerritory, s.army(1, 2).target = inland; },
         true},
        {"pillage from the sea", [](GameState& s) { s.army(1, 2).action = Pillage; }, true},
        {"ship sails next door",
         [&](GameState& s) {
             s.ship(1, 1).action = MoveToSeaZone,
                       s.ship(1, 1).target = world().seaNeighbours(zone)[0];
         },
         false},
        {"ship sails far",
         [&](GameState& s) { s.ship(1, 1).action = MoveToSeaZone, s.ship(1, 1).target = farZone; },
         true},
        {"ship attacks an enemy ship alongside",
         [](GameState& s) {
             s.ship(1, 1).action = AttackShip, s.ship(1, 1).target = encodeUnitRef(2, 1);
         },
         false},
        {"ship attacks a ship that is not there",
         [](GameState& s) {
             s.ship(1, 1).action = AttackShip, s.ship(1, 1).target = encodeUnitRef(3, 4);
         },
         true},
        {"combine with itself",
         [](GameState& s) { s.army(1, 1).action = Combine, s.army(1, 1).target = 1; }, true},
        {"action 3 for an army", [](GameState& s) { s.army(1, 1).action = 3; }, true},
        {"another family's army moved in the file",
         [&](GameState& s) { s.army(2, 1).location = far; }, true},
        {"another family's castle changed in the file",
         [](GameState& s) { s.territory(16).castleGold = 1; }, true},
        {"tactics sent to cell 0",
         [](GameState& s) {
             // The tactic cases below show which values pass: 0 and 226 are refused, while 7 and
             // 225 pass. Cell 29 holds two four-bit options instead, where 3*16+3 passes and
             // 4*16+1 does not.
             s.tactics(1, 9) = LoadStandardTactics(1), s.army(1, 9) = Army{98, 40, 5},
                          s.tactics(1, 9)[4] = 0;
         },
         true},
        {"tactics keep the master's values", [](GameState& s) { s.tactics(1, 1)[4] = 7; }, false},
        {"tactics sent past the field", [](GameState& s) { s.tactics(1, 1)[0] = 226; }, true},
        {"tactics on the last cell", [](GameState& s) { s.tactics(1, 1)[28] = 225; }, false},
        {"every option the screen offers", [](GameState& s) { s.tactics(1, 1)[29] = 3 * 16 + 3; },
         false},
        {"an option the screen cannot set", [](GameState& s) { s.tactics(1, 1)[29] = 4 * 16 + 1; },
         true},
        {"a message with battle data",
         [](GameState& s) {
             // Event bytes in a player's message are refused, while text alone passes.
             Message m;
             m.toFamily[1] = 1;
             m.event[0] = 1;
             m.event[1] = 3;
             s.outMessages.push_back(m);
         },
         true},
        {"a plain message",
         [](GameState& s) {
             Message m;
             m.toFamily[1] = 1;
             m.setText("Peace?");
             s.outMessages.push_back(m);
         },
         false},
    };
    for (const Case& c : cases) {
        GameState closed = m;
        applyFogOfWar(closed, 1);  // what Cartan's program was given
        c.change(closed);
        const auto fault = findClosedTurnFault(m, closed, 1);
        // The fault text, when present, is added to the failure report.
        EXPECT_EQ(fault.has_value(), c.refused) << c.what << (fault ? ": " + *fault : "");
    }
}

// Orders and fields no screen writes, however harmless, are refused with
// the unit or message named; the nearest honest ones pass.
TEST(ClosedTurnCheck, RefusesWhatNoScreenWritesAndNamesIt) {
    const GameState m = master();
    // Builds a text message addressed to family 2 alone, since index 1 is family 2.
    const auto letter = [](const std::string& text) {
        Message msg;
        msg.toFamily[1] = 1;
        msg.setText(text);
        return msg;
    };
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        const char* named;  // null: accepted
    };
    const std::vector<Case> cases = {
        {"no action with a target",
         [](GameState& s) { s.army(1, 1).action = 0, s.army(1, 1).target = 7; },
         "action 0 with the target 7"},
        {"staying with a target", [](GameState& s) { s.army(1, 1).target = 3; }, "never has"},
        {"pillage with a target",
         [](GameState& s) { s.army(1, 1).action = Pillage, s.army(1, 1).target = 1; }, "never has"},
        {"staying at sea with a target", [](GameState& s) { s.army(1, 2).target = 9; },
         "never has"},
        {"an unknown action with a target",
         [](GameState& s) { s.army(1, 1).action = 11, s.army(1, 1).target = 5; },
         "unknown action 11 with the target 5"},
        {"attack the own castle", [](GameState& s) { s.army(1, 1).action = AttackCastle; },
         "no enemy castle"},
        {"build a castle in another family's land",
         [](GameState& s) { s.army(1, 3).action = BuildCastle; }, "not the family's"},
        {"build a castle at home", [](GameState& s) { s.army(1, 1).action = BuildCastle; },
         nullptr},
        {"combine to an army that does not exist",
         [](GameState& s) { s.army(1, 1).action = Combine, s.army(1, 1).target = 5; },
         "no other army"},
        {"combine to a castle guard in another family's land",
         [](GameState& s) { s.army(1, 3).action = Combine, s.army(1, 3).target = 0; },
         "no own castle"},
        {"combine to the own castle guard",
         [](GameState& s) { s.army(1, 1).action = Combine, s.army(1, 1).target = 0; }, nullptr},
        {"a ship staying with a target", [](GameState& s) { s.ship(1, 1).target = 4; },
         "never has"},
        {"a ship's unknown action", [](GameState& s) { s.ship(1, 1).action = 9; },
         "unknown action 9"},
        {"a free army slot with men", [](GameState& s) { s.army(1, 20).soldiers = 50; },
         "Army slot # 20 is free"},
        {"a free army slot with tactics", [](GameState& s) { s.tactics(1, 20)[0] = 8; },
         "Army slot # 20 is free"},
        {"a free ship slot with damage", [](GameState& s) { s.ship(1, 7).damage = 5; },
         "Ship slot # 7 is free"},
        {"a spy with a destination and no location",
         [](GameState& s) { s.spy(1, 5).destination = 98; }, "Spy slot # 5 is free"},
        {"a letter of 5001 characters",
         [&](GameState& s) { s.outMessages.push_back(letter(std::string(5001, 'a'))); },
         "OUT message # 1 has 5001 characters, at most 5000"},
        {"a letter of 5000 characters with tabs and line ends",
         [&](GameState& s) {
             // 4996 bytes plus tab, CR, LF and a dot make exactly 5000 characters. Bytes above 127
             // and these three controls pass, while bell and NUL below do not.
             s.outMessages.push_back(letter(std::string(4996, '\xe9') + "\t\r\n."));
         },
         nullptr},
        {"a bell in a letter",
         [&](GameState& s) { s.outMessages.push_back(letter(std::string("ring\x07", 5))); },
         "control character 7"},
        {"a NUL in a letter",
         [&](GameState& s) { s.outMessages.push_back(letter(std::string("a\0b", 3))); },
         "control character 0"},
        {"a letter to the Turn Manager",
         [&](GameState& s) {
             s.outMessages.push_back(letter("x"));
             s.outMessages.back().toTurnManager = 1;
         },
         "Turn Manager"},
        {"a letter to nobody",
         [&](GameState& s) {
             s.outMessages.push_back(letter("x"));
             s.outMessages.back().toFamily[1] = 0;
         },
         "addressed to no family"},
        {"a recipient flag of 2",
         [&](GameState& s) {
             s.outMessages.push_back(letter("x"));
             s.outMessages.back().toFamily[2] = 2;
         },
         "recipient flag 2"},
        {"as many letters as a turn sends",
         [&](GameState& s) { s.outMessages.assign(kMaxOutMessagesPerTurn, letter("x")); }, nullptr},
        {"one letter more",
         [&](GameState& s) { s.outMessages.assign(kMaxOutMessagesPerTurn + 1, letter("x")); },
         "at most 20 a turn"},
    };
    for (const Case& c : cases) {
        GameState closed = m;
        applyFogOfWar(closed, 1);
        c.change(closed);
        const auto fault = findClosedTurnFault(m, closed, 1);
        if (!c.named) {
            // The message is streamed only when the expectation fails, which is when fault holds
            // text.
            EXPECT_FALSE(fault) << c.what << ": " << *fault;
        } else if (!fault) {
            ADD_FAILURE() << "accepted: " << c.what;
        } else {
            EXPECT_NE(fault->find(c.named), std::string::npos) << c.what << ": " << *fault;
        }
    }
}

// The same attack on the same army: given where Cartan's spy showed it, and
// refused where Cartan could not see it, though the army stands there.
TEST(ClosedTurnCheck, AnAttackNeedsAnArmyTheFamilyWasShown) {
    // With spy 3 standing in the land, Leibner army 1 survives the fog of war and can be attacked.
    // Without the spy, the same army still stands in the master but was hidden from Cartan, so the
    // order is refused.
    for (const bool spyThere : {true, false}) {
        SCOPED_TRACE(spyThere ? "seen" : "unseen");
        GameState m = master();
        if (!spyThere) {
            m.spy(1, 3) = Spy{};
        }
        GameState closed = m;
        applyFogOfWar(closed, 1);
        closed.army(1, 3).action = AttackArmy;
        closed.army(1, 3).target = encodeUnitRef(2, 1);
        const auto fault = findClosedTurnFault(m, closed, 1);
        EXPECT_EQ(fault.has_value(), !spyThere) << *fault;
        if (fault) {
            EXPECT_NE(fault->find("Army # 3 has an order it cannot be given: Leibner Army # 1"),
                      std::string::npos)
                << *fault;
            EXPECT_NE(fault->find("cannot see it"), std::string::npos) << *fault;
        }
    }
}

TEST(MergeClosedTurn, TakesTheFamilysOwnTablesAndNothingOfOthers) {
    GameState m = master();
    Random random(1);
    StringTurnLog log;
    TurnContext ctx(m, random, log);
    // Family 1's old message should be cleared by the merge, while family 2's stays.
    ctx.inboxes[0].push_back(test::outMessage(0, {1}, "read already"));
    ctx.inboxes[1].push_back(test::outMessage(0, {2}, "not yet read"));
    const GameState before = m;

    GameState closed = m;
    closed.territory(98).taxRate = 40;
    // Ownership is the master's to decide, so this change must be ignored.
    closed.territory(98).owner = 2;      // the owner is never taken
    closed.territory(105).taxRate = 90;  // Leibner's land
    closed.army(1, 1).soldiers = 120;
    closed.tactics(1, 1).fill(3);
    // Merging an empty slot keeps the master's army rather than deleting it.
    closed.army(1, 3) = Army{};      // an empty slot leaves the master one
    closed.army(2, 1).soldiers = 1;  // another family's army
    closed.tactics(2, 1).fill(9);
    closed.ship(1, 1).tactic = 2;
    closed.ship(2, 1).damage = 99;
    closed.spy(1, 1).destination = 96;
    closed.spy(2, 1) = Spy{98, 98};
    closed.outMessages.push_back(test::outMessage(1, {2}, "hello"));
    std::vector<Message> collected;
    // Player messages are gathered into collected instead of being delivered during the merge.
    mergeClosedTurn(ctx, closed, 1, collected);

    // The log names each table as it is taken, in this order.
    EXPECT_EQ(log.text(), " - Territories\r\n - Armies\r\n - Ships\r\n - Spies\r\n - Messages\r\n");
    EXPECT_TRUE(ctx.inboxes[0].empty());
    EXPECT_EQ(ctx.inboxes[1].size(), 1u);
    EXPECT_EQ(m.territory(98).taxRate, 40);
    EXPECT_EQ(m.territory(98).owner, 1);
    EXPECT_EQ(m.army(1, 1).soldiers, 120);
    EXPECT_EQ(m.tactics(1, 1)[0], 3);
    EXPECT_EQ(m.army(1, 3), before.army(1, 3));
    EXPECT_EQ(m.ship(1, 1).tactic, 2);
    EXPECT_EQ(m.spy(1, 1).destination, 96);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].text, "hello");
    // Nothing of any other family moved.
    for (int f = 2; f <= kFamilyCount; ++f) {
        EXPECT_EQ(m.armies[f - 1], before.armies[f - 1]);
        EXPECT_EQ(m.armyTactics[f - 1], before.armyTactics[f - 1]);
        EXPECT_EQ(m.ships[f - 1], before.ships[f - 1]);
        EXPECT_EQ(m.spies[f - 1], before.spies[f - 1]);
    }
    // Lands owned by other families before the merge are compared whole, so a change in any field
    // would show.
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (before.territory(t).owner != 1) {
            EXPECT_EQ(m.territory(t), before.territory(t)) << t;
        }
    }
}

// A Cartan spy in 105 reveals that land in full. The unspied land 83 keeps its owner, castle
// level, cents, goods, prices and production, but its damage, gold, tax, population and guard
// fields are zeroed.
TEST(FogOfWar, HidesWhatTheFamilyCannotSeeFieldByField) {
    GameState s = test::baseGame(3);
    const int zone = firstSeaZoneOf(98);
    const int seen = 105;   // Leibner's castle, where a Cartan spy stands
    const int unseen = 83;  // Fibonan's castle
    s.spy(1, 1) = Spy{seen, seen};
    s.ship(1, 1) = Ship{static_cast<uint8_t>(zone), 0, 1, 0, 1};
    for (int t : {seen, unseen}) {
        Territory& x = s.territory(t);
        x.castleDamage = 5, x.castleGold = 700, x.taxRate = 20, x.population = 9000;
        x.guardSoldiers = 1, x.guardKnights = 2, x.guardRams = 3, x.guardTowers = 4;
        x.guardCatapults = 5, x.guardArchers = 6, x.castleGoldCents = 7;
        x.castleGoods = {1, 2, 3, 4, 5};
    }
    s.army(2, 1) = Army{seen, 50};
    s.army(2, 2) = Army{unseen, 50};
    s.ship(2, 1) = Ship{static_cast<uint8_t>(zone), 10};
    s.army(2, 3) = Army{201, 40};
    // Chooses a zone different from the Cartan ship's zone, so this Leibner ship has no Cartan
    // ship beside it.
    s.ship(2, 2) = Ship{static_cast<uint8_t>(zone == 1 ? 2 : 1), 0};
    s.spy(2, 1) = Spy{98, 98};
    // Other families' tactics are blanked by the fog, while Cartan's own are kept.
    s.tactics(2, 1).fill(4);
    s.tactics(1, 1).fill(4);
    const GameState before = s;

    applyFogOfWar(s, 1);
    const Territory& a = s.territory(seen);
    EXPECT_EQ(a, before.territory(seen));
    const Territory& b = s.territory(unseen);
    const Territory& b0 = before.territory(unseen);
    EXPECT_EQ(b.owner, b0.owner);
    EXPECT_EQ(b.castleLevel, b0.castleLevel);
    EXPECT_EQ(b.castleDamage, 0);
    EXPECT_EQ(b.castleGold, 0u);
    EXPECT_EQ(b.taxRate, 0);
    EXPECT_EQ(b.population, 0u);
    EXPECT_EQ(b.guardSoldiers + b.guardKnights + b.guardRams + b.guardTowers + b.guardCatapults +
                  b.guardArchers,
              0);
    EXPECT_EQ(b.castleGoldCents, 7);
    EXPECT_EQ(b.castleGoods, b0.castleGoods);
    EXPECT_EQ(b.territoryGoods, b0.territoryGoods);
    EXPECT_EQ(b.prices, b0.prices);
    EXPECT_EQ(b.production, b0.production);
    // Cartan's home land is left exactly as it was.
    EXPECT_EQ(s.territory(98), before.territory(98));

    EXPECT_EQ(s.army(2, 1), before.army(2, 1));  // visible
    EXPECT_FALSE(s.army(2, 2).exists());         // in an unseen land
    EXPECT_FALSE(s.army(2, 3).exists());         // aboard: never shown
    EXPECT_EQ(s.ship(2, 1), before.ship(2, 1));  // alongside a Cartan ship
    EXPECT_FALSE(s.ship(2, 2).exists());
    EXPECT_FALSE(s.spy(2, 1).exists());  // spies of others: never shown
    EXPECT_EQ(s.tactics(2, 1)[0], 0);
    EXPECT_EQ(s.tactics(1, 1)[0], 4);  // own units untouched
    EXPECT_EQ(s.spy(1, 1), before.spy(1, 1));
    EXPECT_EQ(s.ship(1, 1), before.ship(1, 1));
}

}  // namespace
}  // namespace kv
