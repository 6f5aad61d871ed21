/*
 * Checks how battles are set up: the ship battle table, the bytes of ship, army and castle battle
 * descriptors, the standard tactics records, and how descriptors are read back into values. Each
 * test builds its inputs from a GameState or from side values, calls one function, and compares
 * the result case by case or byte by byte. Failure messages give byte numbers counted from 1. No
 * state passes between tests. The descriptor tests rebuild the same two armies, so the written
 * layouts and the read-back values are checked separately.
 */
#include "battles/ship_battle.h"

#include <gtest/gtest.h>

#include <vector>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"

namespace kv {
namespace {

// Each case gives tactic, damage and archers for each ship, then the expected result. The tactic
// pairs form a cycle in which the winner takes 5 and the loser 15: 2 beats 1, 1 beats 3 and 3
// beats 2. Against tactic 0, the side with 0 takes 5 and the other takes none. Archers add the
// ceiling of their count over 15 to the enemy. In the 3-against-3 case both sides start from 10,
// so 16 archers give the first side 12 and 15 archers give the second 11.
TEST(ShipBattle, TableArchersAndBothHundredRule) {
    struct Case {
        int ta, da, xa, tb, db, xb;
        // The two flags mark a side whose damage reached 100. With tactic 1 on both sides each
        // ship gains 10, as the 85-and-30 case shows. At 95 and 92 both ships would pass 100, yet
        // the expected result holds the first at 99 and gives only the second 100 and its flag.
        ShipBattleResult expected;
    } cases[] = {
        {0, 10, 0, 0, 20, 0, {10, 20, false, false}},
        {0, 0, 0, 3, 0, 0, {5, 0, false, false}},
        {2, 0, 0, 0, 0, 0, {0, 5, false, false}},
        {2, 0, 90, 1, 0, 90, {5, 15, false, false}},
        {1, 0, 0, 2, 0, 0, {15, 5, false, false}},
        {1, 0, 0, 3, 0, 0, {5, 15, false, false}},
        {3, 0, 0, 2, 0, 0, {5, 15, false, false}},
        {2, 0, 20, 2, 0, 0, {10, 12, false, false}},  // ceil(20 / 15) = 2
        {3, 0, 15, 3, 0, 16, {12, 11, false, false}},
        {1, 95, 0, 1, 92, 0, {99, 100, false, true}},
        {1, 85, 0, 1, 30, 0, {95, 40, false, false}},
        {2, 90, 0, 1, 85, 0, {95, 100, false, true}},
        {1, 90, 0, 2, 50, 0, {100, 55, true, false}},
        {7, 50, 0, 1, 0, 0, {55, 0, false, false}},  // unknown tactics sail like 0
    };
    for (const Case& c : cases) {
        // Only the two tactics are streamed, so a failing case is found by its tactic pair.
        EXPECT_EQ(ResolveShipBattle(c.ta, c.da, c.xa, c.tb, c.db, c.xb), c.expected)
            << c.ta << " " << c.tb;
    }
}

// Family 2's ship 3 fights family 4's ship 1. The armies at family 2 slot 7 and family 4 slot 2
// show which armies the descriptor takes in: the expected bytes hold 31 but not 50.
TEST(ShipBattle, DescriptorFromTheGame) {
    GameState s;
    s.ship(2, 3) = Ship{12, 40, 2, 0, 3};
    s.ship(4, 1) = Ship{13, 5, 0, 0, 1};
    s.army(2, 7) = Army{203, 0, 0, 0, 0, 0, 0, 0, 0, 31};  // aboard ship 3
    s.army(4, 2) = Army{5, 0, 0, 0, 0, 0, 0, 0, 0, 50};    // ashore
    const BattleDescriptor d = shipBattleDescriptor(s, 2, 3, 4, 1);
    const uint8_t expected[13] = {1, 5, 2, 3, 3, 40, 31, 4, 1, 1, 5, 0, 12};
    for (int b = 0; b < 13; ++b) {
        EXPECT_EQ(d[b], expected[b]) << "byte " << b + 1;
    }
    // Everything after the thirteen written bytes is blank; this is checked at byte 14 and at byte
    // 251.
    EXPECT_EQ(d[13], ' ');
    EXPECT_EQ(d[250], ' ');
}

// Entries 0, 21 and 28 are the targets of groups 1, 22 and 29, and entry 29 is the option byte.
// Number 0 has no name but loads the same record as Linear Front, as the last case shows.
TEST(StandardTactics, RecordsAndNames) {
    struct Case {
        int n;
        const char* name;
        int group1, group22, group29, option;
    } cases[] = {{1, "Linear Front", 113, 116, 108, 1},
                 {2, "Wedge", 173, 133, 138, 1},
                 {3, "Enticement", 68, 69, 124, 1},
                 {4, "Reset", 23, 11, 33, 0},
                 {0, "", 113, 116, 108, 1}};
    for (const Case& c : cases) {
        const ArmyTactics t = LoadStandardTactics(c.n);
        EXPECT_EQ(standardTacticsName(c.n), c.name);
        EXPECT_EQ(t[0], c.group1) << c.name;
        EXPECT_EQ(t[21], c.group22) << c.name;
        EXPECT_EQ(t[28], c.group29) << c.name;
        EXPECT_EQ(t[29], c.option) << c.name;
    }
    // "Reset" sends every group to its own deployment cell.
    BattleEngine e;
    // Side 2 brings no men, so the scan below finds only side 1's cells. Rows and columns run from
    // 1 to kFieldSize.
    e.SetUpBattle(armyBattleDescriptor({1, 1, 160, 40, 90, LoadStandardTactics(ResetTactics)},
                                       {2, 1, 0, 0, 0, LoadStandardTactics(ResetTactics)}, 1));
    for (int r = 1; r <= kFieldSize; ++r) {
        for (int c = 1; c <= kFieldSize; ++c) {
            if (e.cell(r, c).side == 1) {
                EXPECT_EQ(e.cell(r, c).targetCell, cellNumber(r, c));
            }
        }
    }
}

// Both armies have 17 as their first field, and 17 is also the place passed to
// armyBattleDescriptor. The castle descriptors take territory 17's owner, damage and guards as the
// defender.
TEST(Descriptors, LayoutsOfTheGameValues) {
    GameState s;
    s.army(3, 4) = Army{17, 120, 30, 4, 3, 2, 900, 2, 0, 60};
    s.tactics(3, 4) = LoadStandardTactics(Wedge);
    s.army(6, 9) = Army{17, 80, 10, 0, 0, 0, 0, 1, 0, 20};
    s.tactics(6, 9) = LoadStandardTactics(Enticement);
    Territory& t = s.territory(17);
    t.owner = 6;
    t.castleDamage = 12;
    t.guardSoldiers = 44;
    t.guardKnights = 5;
    t.guardArchers = 9;
    t.guardCatapults = 2;

    const BattleDescriptor a = armyBattleDescriptor(s, 3, 4, 6, 9, 17);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[4], 120);
    // Bytes 7 and 40 match the group 1 values that the standard tactics test gives for Wedge and
    // Enticement.
    EXPECT_EQ(a[6], 173);  // byte 7: group 1 of side 1
    EXPECT_EQ(a[35], 6);   // byte 36
    EXPECT_EQ(a[39], 68);  // byte 40: group 1 of side 2
    EXPECT_EQ(a[68], 17);  // byte 69
    EXPECT_EQ(a[69], 1);   // byte 70
    EXPECT_EQ(a[71], 60);  // byte 72
    EXPECT_EQ(a[72], 20);  // byte 73
    // Byte 74 onward is blank padding.
    EXPECT_EQ(a[73], ' ');

    struct Case {
        int level;
        std::vector<int> bytes;
    } cases[] = {
        {2, {1, 2, 3, 4, 120, 30, 4, 6, 1, 44, 5, 12, 17, 60, 9, 32}},
        {3, {1, 3, 3, 4, 120, 30, 4, 3, 2, 6, 1, 44, 5, 2, 12, 17, 60, 9, 32}},
        {4, {1, 4, 3, 4, 120, 30, 2, 6, 1, 44, 5, 2, 12, 17, 60, 9, 32}},
    };
    // The same army and garrison give lists of 16, 19 and 17 bytes for the three castle kinds, so
    // each kind lays out a different set of fields. The 32 that closes each list is the blank that
    // pads the rest.
    for (const Case& c : cases) {
        // Only the castle level of the shared territory changes between cases.
        t.castleLevel = static_cast<uint8_t>(c.level);
        const BattleDescriptor d = castleBattleDescriptor(s, 3, 4, 17);
        for (size_t b = 0; b < c.bytes.size(); ++b) {
            EXPECT_EQ(d[b], c.bytes[b]) << "kind " << c.level << " byte " << b + 1;
        }
    }
    // Values outside a byte are clamped when written: 300 becomes 255 and -4 becomes 0.
    EXPECT_EQ(makeDescriptor({1, 300, -4})[1], 255);
    EXPECT_EQ(makeDescriptor({1, 300, -4})[2], 0);
}

// The engine and both replay screens read what the Turn Manager wrote,
// through the same layouts: every value a kind carries comes back.
TEST(Descriptors, ReadBackWhatWasWrittenForEveryKind) {
    GameState s;
    s.army(3, 4) = Army{17, 120, 30, 4, 3, 2, 900, 2, 0, 60};
    s.tactics(3, 4) = LoadStandardTactics(Wedge);
    // A non-standard option value, so the read-back shows the byte that was written rather than
    // Wedge's own.
    s.tactics(3, 4)[29] = 0x23;
    s.army(6, 9) = Army{17, 80, 10, 0, 0, 0, 0, 1, 0, 20};
    s.tactics(6, 9) = LoadStandardTactics(Enticement);
    Territory& t = s.territory(17);
    t.owner = 6;
    t.castleDamage = 12;
    t.guardSoldiers = 44;
    t.guardKnights = 5;
    t.guardArchers = 9;
    t.guardCatapults = 2;

    const BattleValues a = readDescriptor(armyBattleDescriptor(s, 3, 4, 6, 9, 17));
    EXPECT_EQ(a.kind, ArmyBattle);
    EXPECT_EQ(a.attacker.family, 3);
    EXPECT_EQ(a.attacker.unit, 4);
    EXPECT_EQ(a.attacker.soldiers, 120);
    EXPECT_EQ(a.attacker.knights, 30);
    EXPECT_EQ(a.attacker.archers, 60);
    EXPECT_EQ(a.attacker.tacticsOption, 0x23);
    EXPECT_EQ(a.defender.unit, 9);
    EXPECT_EQ(a.defender.archers, 20);
    EXPECT_EQ(a.place, 17);
    // The first 29 entries are group targets; entry 29 is the option byte checked above.
    for (int g = 0; g < 29; ++g) {
        EXPECT_EQ(a.attacker.targets[size_t(g)], s.tactics(3, 4)[size_t(g)]) << g;
        EXPECT_EQ(a.defender.targets[size_t(g)], s.tactics(6, 9)[size_t(g)]) << g;
    }

    // Each castle kind carries only some siege engines. Rams appear for every kind but
    // DoubleDefenced, towers only for Defenced, and catapults on both sides for every kind but
    // Donjon.
    for (int level : {Donjon, Defenced, DoubleDefenced}) {
        t.castleLevel = static_cast<uint8_t>(level);
        const BattleValues c = readDescriptor(castleBattleDescriptor(s, 3, 4, 17));
        EXPECT_EQ(c.kind, level) << level;
        EXPECT_EQ(c.attacker.soldiers, 120) << level;
        EXPECT_EQ(c.attacker.archers, 60) << level;
        EXPECT_EQ(c.attacker.rams, level == DoubleDefenced ? 0 : 4) << level;
        EXPECT_EQ(c.attacker.towers, level == Defenced ? 3 : 0) << level;
        EXPECT_EQ(c.attacker.catapults, level == Donjon ? 0 : 2) << level;
        EXPECT_EQ(c.defender.family, 6) << level;
        EXPECT_EQ(c.defender.soldiers, 44) << level;
        EXPECT_EQ(c.defender.archers, 9) << level;
        EXPECT_EQ(c.defender.catapults, level == Donjon ? 0 : 2) << level;
        EXPECT_EQ(c.castleDamage, 12) << level;
        EXPECT_EQ(c.place, 17) << level;
    }

    // Each ship side lists family, unit, tactic, damage and archers, in the order the read-back
    // checks them.
    const BattleValues sea =
        readDescriptor(shipBattleDescriptor({2, 7, 3, 40, 15}, {5, 1, 1, 0, 0}, 21));
    EXPECT_EQ(sea.kind, ShipBattle);
    EXPECT_EQ(sea.attacker.unit, 7);
    EXPECT_EQ(sea.attacker.shipTactic, 3);
    EXPECT_EQ(sea.attacker.shipDamage, 40);
    EXPECT_EQ(sea.attacker.archers, 15);
    EXPECT_EQ(sea.defender.family, 5);
    EXPECT_EQ(sea.place, 21);

    // Writing what was read gives the same bytes back.
    const BattleDescriptor original = castleBattleDescriptor(s, 3, 4, 17);
    // readDescriptor and writeDescriptor must agree on every byte, the blank padding included, for
    // the two whole descriptors to compare equal.
    EXPECT_EQ(writeDescriptor(readDescriptor(original)), original);
}

}  // namespace
}  // namespace kv
