/*
 * Tests the castle assault engine. Each test fills CastleAssaultValues, turns them into a
 * descriptor for kind 2, 3 or 4 and sets up a BattleEngine. It then steps periods of MovePhase
 * followed by CombatPhase and checks cells, catapult aims, move records, and the counts of damage,
 * rams, towers and catapults. putCell overwrites cells to stage positions before a phase. Going by
 * the cells laid out, kind 2 builds a donjon door, kind 3 a gate in a wall row, and kind 4 adds a
 * moat and outworks.
 */
#include <gtest/gtest.h>

#include "battle_test_support.h"
#include "battles/battle_engine.h"

namespace kv {
namespace {

using test::piece;

// Sets families 3 and 5 and leaves every other value as CastleAssaultValues starts, so each test
// sets only the men and engines it needs.
CastleAssaultValues assault() {
    CastleAssaultValues v;
    v.attackerFamily = 3;
    v.defenderFamily = 5;
    return v;
}

BattleEngine setUp(int kind, const CastleAssaultValues& v) {
    BattleEngine e;
    e.SetUpBattle(castleBattleDescriptor(kind, v));
    return e;
}

// Tests that check a state between the two phases call MovePhase and CombatPhase directly instead.
void run(BattleEngine& e, int periods) {
    for (int p = 0; p < periods; ++p) {
        e.MovePhase();
        e.CombatPhase();
    }
}

TEST(CastleSetUp, RowsEnginesAndCastlePieces) {
    CastleAssaultValues v = assault();
    v.soldiers = 100;
    v.knights = 20;
    v.archers = 10;
    v.rams = 7;  // only 5 slots
    v.towers = 3;
    v.catapults = 2;
    v.garrisonSoldiers = 10;
    v.garrisonKnights = 10;
    v.garrisonArchers = 10;
    v.garrisonCatapults = 1;
    v.castleDamage = 42;
    // Men are placed in groups of 10. The damage of 42 is carried as the count of the donjon door
    // in kind 2 and of the gate in kinds 3 and 4. Castle pieces hold side 0 in kind 2 but side 2
    // in kinds 3 and 4. Catapults start with count 11.
    struct Case {
        int kind, row, column, type, count, target, group, side;
    } cases[] = {
        {2, 2, 8, Archers, 10, cellNumber(2, 8), 17, 1},
        {2, 3, 8, Soldiers, 10, cellNumber(3, 8), 1, 1},
        {2, 4, 12, Knights, 10, cellNumber(4, 12), 26, 1},
        {2, 12, 8, Archers, 10, cellNumber(12, 8), 17, 2},
        {2, 11, 8, Soldiers, 10, cellNumber(11, 8), 1, 2},
        {2, 10, 4, Knights, 10, cellNumber(10, 4), 26, 2},
        {2, 1, 6, Ram, 10, cellNumber(1, 6), 34, 1},
        {2, 14, 8, DonjonDoor, 42, 203, 0, 0},
        {2, 14, 5, DonjonCorner, 0, 0, 0, 0},
        {2, 15, 11, DonjonBackRight, 0, 0, 0, 0},
        {3, 4, 12, Knights, 10, cellNumber(4, 15), 26, 1},
        {3, 4, 4, Knights, 10, cellNumber(4, 1), 27, 1},
        {3, 12, 4, Knights, 10, cellNumber(11, 5), 26, 2},
        {3, 12, 12, EmptyCell, 0, 0, 0, 0},
        {3, 6, 8, Ram, 10, cellNumber(8, 8), 30, 1},
        {3, 5, 12, Tower, 1, cellNumber(8, 12), 42, 1},
        {3, 5, 14, Tower, 1, cellNumber(8, 14), 43, 1},
        {3, 5, 2, EmptyCell, 0, 0, 0, 0},
        {3, 1, 11, Catapult, 11, cellNumber(1, 11), 36, 1},
        {3, 15, 8, Catapult, 11, cellNumber(15, 8), 35, 2},
        {3, 14, 8, Archers, 10, cellNumber(14, 8), 17, 2},
        {3, 9, 8, Gate, 42, 0, 7, 2},
        {3, 9, 3, WallSolid, 0, 0, 2, 2},
        {3, 9, 4, WallOpen, 0, 0, 3, 2},
        {4, 1, 8, Catapult, 11, cellNumber(1, 8), 35, 1},
        {4, 10, 8, Gate, 42, 0, 7, 2},
        {4, 9, 1, Moat, 0, 0, 15, 2},
        {4, 7, 8, EmptyCell, 0, 0, 0, 0},
        {4, 6, 8, OutworkEnd, 0, 0, 34, 2},
        {4, 13, 8, Soldiers, 10, cellNumber(13, 8), 1, 2},
    };
    for (const Case& c : cases) {
        const BattleEngine e = setUp(c.kind, v);
        const BattleCell& x = e.cell(c.row, c.column);
        EXPECT_EQ(x, (BattleCell{static_cast<uint8_t>(c.type), static_cast<uint8_t>(c.count),
                                 static_cast<int16_t>(c.target), static_cast<uint8_t>(c.group),
                                 static_cast<uint8_t>(c.side)}))
            << "kind " << c.kind << " (" << c.row << "," << c.column << ")";
    }
    const BattleEngine e = setUp(3, v);
    EXPECT_EQ(e.meleeOption(1), 0);
    // Seven rams were asked for but only five fit, so five are placed.
    EXPECT_EQ(e.attackerRams(), 5);
    EXPECT_EQ(e.attackerTowers(), 3);
    EXPECT_EQ(e.catapults(1), 2);
    EXPECT_EQ(e.catapults(2), 1);
    EXPECT_EQ(e.castleDamage(), 42);
    EXPECT_EQ(setUp(2, v).meleeOption(2), 1);
}

TEST(Catapults, SlotsTimingAndResting) {
    CastleAssaultValues v = assault();
    v.catapults = 3;          // columns 8, 11, 5: slots 3, 4, 2
    v.garrisonCatapults = 4;  // columns 8, 5, 11, 2
    v.soldiers = 10;
    BattleEngine e = setUp(3, v);
    // Before any move, resting stones show as active aims in attacker slots 2 to 4 and garrison
    // slot 6. Slot 1 holds no catapult.
    for (int k : {1, 2, 3}) {
        EXPECT_TRUE(e.catapultAims()[k].active()) << "resting stone, slot " << k + 1;
    }
    EXPECT_FALSE(e.catapultAims()[0].active());
    EXPECT_TRUE(e.catapultAims()[5].active());
    e.MovePhase();
    // Period 1: side 1 slot 3 (3 + 7 = 10), side 2 slot 6 (column 2: 2 + 1 + 7 = 10).
    for (int slot = 0; slot < kCatapultSlots; ++slot) {
        EXPECT_EQ(e.catapultAims()[slot].active(), slot == 2 || slot == 5) << slot + 1;
    }
    // Rows 10..15 before row 9: the garrison's catapult at (15, 8).
    EXPECT_EQ(e.catapultAims()[2], (CatapultAim{8, 1, 8, 15}));
    // After its throw, the catapult at (1,8) counts 10, down from 11.
    EXPECT_EQ(e.cell(1, 8).count, 10);
    // CatapultAim reads origin column, origin row, target column, target row, so slot 3 above aims
    // from (1,8) at (15,8).
    EXPECT_EQ(e.catapultAims()[5].originRow, 15);
    // MoveRecord fields run side, group, from column, from row, to column, to row, steps left, in
    // the order StateHash packs them. So side 1 moves from column 8 row 1 to column 8 row 15.
    EXPECT_EQ(e.moveRecords()[0], (MoveRecord{1, 46, 8, 1, 8, 15, 25}));
}

// Over ten periods the catapult's count falls from 11 to 1, one per stone, and catapults(1) still
// counts it.
TEST(Catapults, TenStonesThenSilentButStillCounted) {
    CastleAssaultValues v = assault();
    v.catapults = 1;
    BattleEngine e = setUp(4, v);
    run(e, kBattlePeriods);
    EXPECT_EQ(e.cell(1, 8).count, 1);
    EXPECT_EQ(e.catapults(1), 1);
    EXPECT_EQ(e.castleDamage(), 10);  // every stone found the gate
}

// With no rams, towers or catapults, the kind 4 battle leaves both armies and the damage exactly
// as given.
TEST(Catapults, NothingHappensWithoutEngines) {
    CastleAssaultValues v = assault();
    v.soldiers = 50;
    v.knights = 5;
    v.archers = 3;
    v.garrisonSoldiers = 30;
    v.garrisonArchers = 2;
    v.castleDamage = 17;
    const BattleResult r = fightBattle(castleBattleDescriptor(4, v));
    EXPECT_EQ(r.side[0].survivors, (MenCount{50, 5, 3}));
    EXPECT_EQ(r.side[1].survivors, (MenCount{30, 0, 2}));
    EXPECT_EQ(r.castleDamage, 17);
}

TEST(Catapults, StoneDestroysATower) {
    CastleAssaultValues v = assault();
    v.towers = 1;  // column 12, at (8, 12) after three periods
    v.garrisonCatapults = 1;
    BattleEngine e = setUp(3, v);
    run(e, 4);
    EXPECT_EQ(e.attackerTowers(), 1);
    run(e, 1);  // period 5: the catapult at column 8 throws
    // Slot 8 holds the garrison catapult's aim from column 8 row 15 at the tower's cell, column 12
    // row 8.
    EXPECT_EQ(e.catapultAims()[7], (CatapultAim{8, 15, 12, 8}));
    EXPECT_EQ(e.attackerTowers(), 0);
}

// Fields are rams, starting damage, expected damage and rams left. Each ram adds 10 and is spent,
// so 0 goes to 10 with one ram and to 20 with two. From 95 the door stops at 100, and from 100 it
// takes nothing; in both of these the ram is kept.
TEST(Donjon, EmptyGarrisonRamsTakeTurnsAtTheDoor) {
    struct Case {
        int rams, damage, expected, ramsLeft;
    } cases[] = {{1, 0, 10, 0}, {2, 0, 20, 0}, {1, 95, 100, 1}, {1, 100, 100, 1}};
    for (const Case& c : cases) {
        CastleAssaultValues v = assault();
        v.rams = c.rams;
        v.castleDamage = c.damage;
        v.soldiers = 10;
        BattleEngine e = setUp(2, v);
        e.MovePhase();
        // After the first MovePhase, the ram at (1,8) aims at the door's target number set up with
        // the donjon, and the soldiers at (3,8) aim at (7,1).
        EXPECT_EQ(e.cell(1, 8).targetCell, 203);
        EXPECT_EQ(e.cell(3, 8).targetCell, cellNumber(7, 1));
        e.CombatPhase();
        run(e, kBattlePeriods - 1);
        EXPECT_EQ(e.castleDamage(), c.expected) << c.rams << " rams from " << c.damage;
        EXPECT_EQ(e.attackerRams(), c.ramsLeft) << c.rams << " rams from " << c.damage;
    }
}

// A single garrison knight keeps the ram at its start cell for three periods.
TEST(Donjon, RamsWaitWhileTheGarrisonStands) {
    CastleAssaultValues v = assault();
    v.rams = 1;
    v.garrisonKnights = 1;
    BattleEngine e = setUp(2, v);
    run(e, 3);
    EXPECT_EQ(e.cell(1, 8).unitType, Ram);
}

// Three ways break a gate at 99 damage: a ram blow, a stone and soldiers on the inner side. Each
// ends with damage 100.
TEST(Gate, AtNinetyNineOneBlowBreaksIt) {
    // A ram reaches (8, 8) in period 2.
    CastleAssaultValues v = assault();
    v.rams = 1;
    v.castleDamage = 99;
    BattleEngine e = setUp(3, v);
    run(e, 2);
    EXPECT_EQ(e.cell(9, 8).unitType, EmptyCell);
    EXPECT_EQ(e.castleDamage(), 100);
    // The ram group's count drops from 10 to 9 after its blow.
    EXPECT_EQ(e.cell(8, 8).count, 9);
    e.MovePhase();  // the broken gate sends the rams back
    EXPECT_EQ(e.cell(8, 8).targetCell, cellNumber(1, 15));

    // A stone on the wall.
    v = assault();
    v.catapults = 1;
    v.castleDamage = 99;
    e = setUp(3, v);
    run(e, 2);  // slot 3 throws in period 1
    EXPECT_EQ(e.castleDamage(), 100);

    // Attacking soldiers inside the gate.
    v = assault();
    v.castleDamage = 99;
    e = setUp(3, v);
    // Row 10 lies past the gate row 9, on the garrison's side. Combat alone, with no move, breaks
    // the gate.
    e.putCell(10, 8, piece(Soldiers, 3, 10, 8, 1));
    e.CombatPhase();
    EXPECT_EQ(e.castleDamage(), 100);
    EXPECT_EQ(e.cell(9, 8).unitType, EmptyCell);
}

// With the gate cell cleared by hand, damage reads 100 after ten periods. Every odd wall column
// stays WallSolid, so stones leave the walls whole.
TEST(Gate, StonesOnTheWallAfterTheBreachDoNothing) {
    CastleAssaultValues v = assault();
    v.catapults = 1;
    BattleEngine e = setUp(3, v);
    e.putCell(9, 8, BattleCell{});
    run(e, 10);
    EXPECT_EQ(e.castleDamage(), 100);
    for (int c = 1; c <= kFieldSize; c += 2) {
        EXPECT_EQ(e.cell(9, c).unitType, WallSolid);
    }
}

TEST(Towers, BoardClimbAndManTheWall) {
    // One tower at column 12 and one soldier group that goes for it.
    CastleAssaultValues v = assault();
    v.soldiers = 10;
    v.towers = 1;
    v.garrisonSoldiers = 10;
    BattleEngine e = setUp(3, v);
    bool boarded = false;
    bool manned = false;
    // Boarding and manning are sampled after each MovePhase, before CombatPhase can change the
    // cells. The || keeps a state seen in any period.
    for (int p = 0; p < kBattlePeriods; ++p) {
        e.MovePhase();
        boarded = boarded || e.cell(8, 12).unitType == MannedTower;
        manned = manned || e.cell(9, 12).unitType == MannedWall;
        e.CombatPhase();
    }
    EXPECT_TRUE(boarded);
    EXPECT_TRUE(manned);
}

TEST(Towers, EqualDistanceTakesTheSlotListedFirst) {
    BattleEngine e = setUp(3, assault());
    e.putCell(8, 2, piece(Tower, 1, 8, 2, 1, 40));
    e.putCell(8, 4, piece(Tower, 1, 8, 4, 1, 41));
    // The soldiers aim at (7,4), the cell in front of the tower at column 4, not the equally near
    // tower at column 2.
    e.putCell(3, 3, piece(Soldiers, 10, 3, 3, 1, 1));  // 1 column from 2 and from 4
    e.MovePhase();
    EXPECT_EQ(e.cell(3, 3).targetCell, cellNumber(7, 4));
}

}  // namespace
}  // namespace kv
