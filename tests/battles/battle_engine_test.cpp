/*
 * Checks the battle engine against hand-worked positions: cell numbers, deployment of armies by
 * their tactics, retreat tests, movement and exits, the final melee's choice of quarry, melee
 * losses and archery. Each test either lets SetUpBattle deploy armies built by the support's
 * armies() from men counts and tactics, or starts from emptyField() and stages pieces with
 * putCell. It then steps MovePhase and CombatPhase by hand or runs a whole battle through
 * fightBattle. Results are read back from cells, the move, hit and arrow records, the retreat
 * flags and the survivor counts. The staged-search test runs each position a second time on
 * reference scans and requires identical state after every phase.
 */
#include "battles/battle_engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_test_support.h"

namespace kv {
namespace {

using test::armies;
using test::emptyField;
using test::piece;
using test::withOption;

// The cases fit row = floor((n − 1) / 15) + 1 and column = n − 15·(row − 1), with rows of 15
// cells. For n = 0: floor(−1/15) = −1, so row 0 and column 15. For n = 255: floor(254/15) = 16, so
// row 17 and column 15. Numbers outside 1..225 still decode, to the rows beyond the field that the
// exit tests use.
TEST(CellNumbers, DecodeWithFloorTowardMinusInfinity) {
    struct Case {
        int n, row, column;
    } cases[] = {{1, 1, 1},     {15, 1, 15},   {16, 2, 1},    {113, 8, 8},
                 {225, 15, 15}, {0, 0, 15},    {-14, 0, 1},   {-15, -1, 15},
                 {226, 16, 1},  {240, 16, 15}, {255, 17, 15}, {-29, -1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(cellRow(c.n), c.row) << c.n;
        EXPECT_EQ(cellColumn(c.n), c.column) << c.n;
    }
}

TEST(Deployment, GroupsFillInOrderAndSideTwoIsMirrored) {
    const ArmyTactics linear = LoadStandardTactics(LinearFront);
    ArmyTactics t2 = linear;
    t2[1] = 23;  // group 2: (2, 8) in its own view
    BattleEngine e;
    // The counts are soldiers, knights, archers for side 1, then the same for side 2. Soldiers go
    // ten to a group in groups 1..16 and archers in groups 17..25, so 155 soldiers fill 15 groups
    // and leave 5 for group 16. Of 91 archers, 90 take part.
    e.SetUpBattle(armies(155, 3, 91, 161, 0, 0, linear, t2));
    struct Case {
        int row, column, type, count, target, group, side;
    } cases[] = {
        {2, 8, Soldiers, 10, 113, 1, 1},    // group 1
        {3, 9, Soldiers, 10, 114, 11, 1},   // group 11
        {3, 6, Soldiers, 10, 111, 14, 1},   // group 15: 10 of 155
        {3, 11, Soldiers, 10, 116, 15, 1},  //
        {3, 5, Soldiers, 5, 110, 16, 1},    // group 16 gets the last 5
        {1, 4, Archers, 10, 108, 25, 1},    // 91 archers: the 91st takes no part
        {3, 12, Knights, 3, 117, 26, 1},    // knights 1..9 in one group
        {3, 4, EmptyCell, 0, 0, 0, 0},      // group 27 gets nobody
        {14, 8, Soldiers, 10, 113, 1, 2},   // mirrored 113 stays 113
        {14, 7, Soldiers, 10, 203, 2, 2},   // 226 − 23 = 203 (row 14, column 8)
        {13, 11, Soldiers, 10, 226 - 110, 16, 2},
        {15, 8, EmptyCell, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const BattleCell& x = e.cell(c.row, c.column);
        EXPECT_EQ(x.unitType, c.type) << c.row << "," << c.column;
        EXPECT_EQ(x.count, c.count) << c.row << "," << c.column;
        EXPECT_EQ(x.targetCell, c.target) << c.row << "," << c.column;
        EXPECT_EQ(x.groupId, c.group) << c.row << "," << c.column;
        EXPECT_EQ(x.side, c.side) << c.row << "," << c.column;
    }
    // Side 2 had 161 soldiers but only 160 are deployed, sixteen groups of ten. The knights' count
    // of 3 comes from a single group.
    EXPECT_EQ(e.CountSurvivors(1), (MenCount{155, 3, 90}));
    EXPECT_EQ(e.CountSurvivors(2), (MenCount{160, 0, 0}));
}

TEST(Replay, EqualDescriptorsGiveEqualBattles) {
    const auto d =
        armies(97, 13, 55, 120, 22, 31, test::withOption(LoadStandardTactics(Wedge), 0x21),
               LoadStandardTactics(Enticement));
    // Hashing the same descriptor twice gives the same value, so a battle depends only on its
    // descriptor.
    EXPECT_EQ(test::battleHash(d), test::battleHash(d));
    BattleEngine reused;
    // Reusing an engine after a different battle must give the fresh engine's hash. This means
    // SetUpBattle leaves nothing over from an earlier fight.
    fightBattle(reused, armies(160, 40, 90, 10, 0, 0));  // leftovers must not matter
    test::StateHash a;
    fightBattle(reused, d, [&a](const BattleEngine& e, int, BattlePhase) { a.add(e); });
    EXPECT_EQ(a.value(), test::battleHash(d));
}

// The option values tested: 0x20 retreats when the other side has at least twice the forces (120
// against 60 retreats, 119 doesn't); 0x30 compares strength, where the labels count 40 archers as
// 120; 0x10 always retreats. Side 2 is tested first, and once it retreats side 1 stays. 0x40
// behaves like 0.
TEST(Retreat, TestsInOrderWithSideTwoFirst) {
    const ArmyTactics reset = LoadStandardTactics(ResetTactics);
    struct Case {
        const char* what;
        int s1, a1, option1, s2, option2;
        bool retreat1, retreat2;
    } cases[] = {
        {"forces 120 against 60", 120, 0, 0x00, 60, 0x20, false, true},
        {"forces 119 against 60", 119, 0, 0x00, 60, 0x20, false, false},
        {"side 1 outnumbered", 60, 0, 0x20, 120, 0x00, true, false},
        {"strength 120 against 60", 0, 40, 0x00, 60, 0x30, false, true},
        {"strength 60 against 120", 60, 0, 0x30, 0, 0x00, false, false},
        {"both always: only side 2", 10, 0, 0x10, 10, 0x10, false, true},
        {"side 1 always", 10, 0, 0x10, 10, 0x00, true, false},
        {"option 4 acts like 0", 10, 0, 0x40, 10, 0x40, false, false},
    };
    for (const Case& c : cases) {
        BattleEngine e;
        e.SetUpBattle(armies(c.s1, 0, c.a1, c.s2, 0, 0, withOption(reset, c.option1),
                             withOption(reset, c.option2)));
        e.MovePhase();
        EXPECT_EQ(e.retreating(1), c.retreat1) << c.what;
        EXPECT_EQ(e.retreating(2), c.retreat2) << c.what;
        // Running the remaining periods shows the retreat decision is made in the first move phase
        // only and never changes afterwards.
        for (int p = 2; p <= kBattlePeriods; ++p) {
            e.CombatPhase();
            e.MovePhase();
        }
        EXPECT_EQ(e.retreating(1), c.retreat1) << c.what << " (never tested again)";
    }
}

TEST(Retreat, EscapedMenLoseOneOnTheWayOut) {
    const ArmyTactics reset = LoadStandardTactics(ResetTactics);
    struct Case {
        int soldiers, escaped;
    } cases[] = {{10, 9}, {1, 0}, {25, 22}};
    for (const Case& c : cases) {
        const BattleResult r =
            fightBattle(armies(c.soldiers, 0, 0, 0, 0, 0, withOption(reset, 0x10), reset));
        EXPECT_TRUE(r.side[0].retreating);
        EXPECT_EQ(r.side[0].escaped, (MenCount{c.escaped, 0, 0})) << c.soldiers;
        EXPECT_EQ(r.side[0].survivors, (MenCount{c.escaped, 0, 0})) << c.soldiers;
    }
}

TEST(Movement, TargetZeroLeavesThroughTheExitOfItsOwnRow) {
    ArmyTactics t = LoadStandardTactics(ResetTactics);
    t[0] = 0;  // group 1 → row 0, column 15 (side 2: 226 → row 16, column 1)
    // Both sides leave the field, keeping 9 of their 10 men, yet neither is marked retreating.
    // Walking off through an exit is separate from the retreat flag.
    const BattleResult r = fightBattle(armies(10, 0, 0, 10, 0, 0, t, t));
    EXPECT_EQ(r.side[0].escaped, (MenCount{9, 0, 0}));
    EXPECT_EQ(r.side[1].escaped, (MenCount{9, 0, 0}));
    EXPECT_FALSE(r.side[0].retreating);
}

TEST(Movement, ExitsCountForTheSideOwningTheRow) {
    ArmyTactics t = LoadStandardTactics(ResetTactics);
    // Target 255 decodes to row 17. Side 1's group leaves through row 16, which is side 2's row,
    // so the 9 men are counted as side 2's escaped and side 1 is left with no survivors.
    t[0] = 255;  // row 17: side 1's group walks out through row 16
    const BattleResult r = fightBattle(armies(10, 0, 0, 0, 0, 0, t, t));
    EXPECT_EQ(r.side[0].survivors, (MenCount{}));
    EXPECT_EQ(r.side[1].escaped, (MenCount{9, 0, 0}));
}

TEST(Movement, BlockedTargetStopsNextToIt) {
    BattleEngine e = emptyField();
    e.putCell(5, 5, piece(Soldiers, 10, 5, 5, 1, 1));
    BattleCell walker = piece(Soldiers, 10, 2, 5, 1, 2);
    walker.targetCell = static_cast<int16_t>(cellNumber(5, 5));
    e.putCell(2, 5, walker);
    // Five periods are more than the walker needs for three rows. It still ends in the row before
    // its target, because its own side holds the target cell.
    for (int p = 0; p < 5; ++p) {
        e.MovePhase();
        e.CombatPhase();
    }
    EXPECT_EQ(e.cell(4, 5).groupId, 2);
    EXPECT_EQ(e.cell(5, 5).groupId, 1);
}

TEST(Movement, SnapshotAndCentreOutOrder) {
    // Two pieces want the same free cell: the one visited first (row 7
    // before row 9 in the centre-out order) takes it, the other waits.
    BattleEngine e = emptyField();
    BattleCell a = piece(Soldiers, 5, 7, 5, 1, 1);
    a.targetCell = static_cast<int16_t>(cellNumber(8, 5));
    BattleCell b = piece(Soldiers, 5, 9, 5, 2, 1);
    b.targetCell = static_cast<int16_t>(cellNumber(8, 5));
    e.putCell(7, 5, a);
    e.putCell(9, 5, b);
    // Column 6 is visited before column 5: its piece finds (3, 5) still taken.
    BattleCell c = piece(Soldiers, 5, 3, 5, 1, 2);
    c.targetCell = static_cast<int16_t>(cellNumber(3, 4));
    BattleCell d = piece(Soldiers, 5, 3, 6, 1, 3);
    d.targetCell = static_cast<int16_t>(cellNumber(3, 5));
    e.putCell(3, 5, c);
    e.putCell(3, 6, d);
    e.MovePhase();
    EXPECT_EQ(e.cell(8, 5).side, 1);
    EXPECT_EQ(e.cell(9, 5).side, 2);
    EXPECT_EQ(e.cell(3, 4).groupId, 2);
    EXPECT_EQ(e.cell(3, 6).groupId, 3);
    EXPECT_EQ(e.cell(3, 5).unitType, EmptyCell);
    // The records match the staged moves with column before row: (column 5, row 7) to (column 5,
    // row 8). A record with side 0 ends the list.
    EXPECT_EQ(e.moveRecords()[0], (MoveRecord{1, 1, 5, 7, 5, 8, 25}));
    EXPECT_EQ(e.moveRecords()[1], (MoveRecord{1, 2, 5, 3, 4, 3, 25}));
    EXPECT_EQ(e.moveRecords()[2].side, 0);
    e.CombatPhase();
    e.MovePhase();
    EXPECT_EQ(e.cell(3, 5).groupId, 3);
}

TEST(FinalMelee, NoQuarryStaysOnTarget) {
    const ArmyTactics linear = LoadStandardTactics(LinearFront);
    BattleEngine e;
    // With no enemy on the field, the three groups of 10 stay on the target cells their linear
    // tactics give them, whatever the final melee option.
    e.SetUpBattle(armies(30, 0, 0, 0, 0, 0, linear, linear));
    for (int p = 0; p < kBattlePeriods; ++p) {
        e.MovePhase();
        e.CombatPhase();
    }
    EXPECT_EQ(e.cell(8, 8).groupId, 1);
    EXPECT_EQ(e.cell(8, 9).groupId, 2);
    EXPECT_EQ(e.cell(8, 7).groupId, 3);
}

TEST(FinalMelee, QuarryByOptionAndStepTowardIt) {
    // Side 1 at (5, 8) hunts; soldiers of side 2 at (9, 8), knights at (5, 12),
    // archers at (5, 3).
    struct Case {
        int option, row, column;  // the cell the hunter steps to
    } cases[] = {{1, 6, 8}, {2, 5, 9}, {3, 5, 7}, {0, 5, 8}};
    for (const Case& c : cases) {
        BattleEngine e;
        ArmyTactics t = LoadStandardTactics(ResetTactics);
        // The armies are empty so that SetUpBattle only sets the tactics and options; every piece
        // on the field is staged by hand.
        e.SetUpBattle(armies(0, 0, 0, 0, 0, 0, withOption(t, c.option), t));
        e.putCell(5, 8, piece(Soldiers, 10, 5, 8, 1, 1));
        e.putCell(9, 8, piece(Soldiers, 10, 9, 8, 2, 1));
        e.putCell(5, 12, piece(Knights, 10, 5, 12, 2, 26));
        e.putCell(5, 3, piece(Archers, 10, 5, 3, 2, 17));
        e.MovePhase();
        EXPECT_EQ(e.cell(c.row, c.column).side, 1) << c.option;
        EXPECT_EQ(e.cell(c.row, c.column).groupId, 1) << c.option;
    }
}

// Staged positions the random battles rarely reach: equal distances in every
// direction, a spent piece nearer than the live one, castle pieces changing
// type and side, a cell of an unknown side. The fast searches must fight them
// exactly as the cell-by-cell scans do, phase by phase.
TEST(Searches, StagedTiesMatchTheCellByCellScan) {
    using Stage = std::vector<std::pair<std::pair<int, int>, BattleCell>>;
    struct Case {
        const char* name;
        int option;  // side 1's final melee
        Stage cells;
    } cases[] = {
        {"quarry and archery ties",
         1,
         {{{8, 8}, piece(Soldiers, 10, 8, 8, 1, 1)},
          {{8, 6}, piece(Soldiers, 3, 8, 6, 2, 1)},
          {{8, 10}, piece(Soldiers, 3, 8, 10, 2, 2)},
          {{6, 8}, piece(Soldiers, 3, 6, 8, 2, 3)},
          {{10, 8}, piece(Soldiers, 3, 10, 8, 2, 4)},
          {{4, 4}, piece(Archers, 10, 4, 4, 1, 17)},
          {{2, 4}, piece(Knights, 2, 2, 4, 2, 26)},
          {{4, 2}, piece(Knights, 2, 4, 2, 2, 27)},
          {{4, 6}, piece(Archers, 2, 4, 6, 2, 17)},
          {{6, 4}, piece(Archers, 2, 6, 4, 2, 18)}}},
        {"a spent piece is no quarry",
         3,
         {{{8, 8}, piece(Knights, 10, 8, 8, 1, 26)},
          {{8, 9}, piece(Archers, 0, 8, 9, 2, 17)},
          {{7, 13}, piece(Archers, 5, 7, 13, 2, 18)},
          {{12, 2}, piece(Archers, 5, 12, 2, 2, 19)}}},
        {"manned wall and tower",
         0,
         {{{5, 5}, piece(Archers, 10, 5, 5, 1, 17)},
          {{7, 5}, piece(MannedWall, 1, 7, 5, 2, 4)},
          {{11, 8}, piece(Archers, 10, 11, 8, 2, 17)},
          {{9, 8}, piece(MannedTower, 1, 9, 8, 1, 40)},
          {{9, 9}, piece(Soldiers, 10, 9, 9, 2, 1)}}},
        {"rows of archers: ties on every side and more aims than slots", 0,
         [] {
             // Row 8 holds 15 archers and row 12 holds 6, which is 21 aims for 18 arrow slots. The
             // aim limit and the order of aims are therefore both exercised.
             Stage s;
             for (int c = 1; c <= kFieldSize; ++c) {
                 s.push_back({{8, c}, piece(Archers, 5, 8, c, 1, 17)});
             }
             for (int c = 4; c <= 9; ++c) {
                 s.push_back({{12, c}, piece(Archers, 5, 12, c, 1, 18)});
             }
             for (const auto& [r, c] : std::vector<std::pair<int, int>>{{6, 2},
                                                                        {10, 2},
                                                                        {7, 9},
                                                                        {9, 7},
                                                                        {9, 10},
                                                                        {9, 12},
                                                                        {4, 14},
                                                                        {14, 6},
                                                                        {15, 11}}) {
                 s.push_back({{r, c}, piece(Soldiers, 9, r, c, 2, 1)});
             }
             s.push_back({{3, 8}, piece(Archers, 5, 3, 8, 2, 17)});
             s.push_back({{3, 12}, piece(Archers, 5, 3, 12, 2, 18)});
             return s;
         }()},
        {"unknown side",
         1,
         {{{8, 8}, piece(Soldiers, 10, 8, 8, 1, 1)},
          {{8, 11}, piece(Soldiers, 10, 8, 11, 7, 1)},
          {{3, 8}, piece(Archers, 10, 3, 8, 2, 17)},
          {{5, 8}, piece(Archers, 10, 5, 8, 1, 17)}}},
    };
    for (const Case& c : cases) {
        const ArmyTactics t = LoadStandardTactics(ResetTactics);
        BattleEngine fast;
        fast.SetUpBattle(armies(0, 0, 0, 0, 0, 0, withOption(t, c.option), t));
        for (const auto& [at, cell] : c.cells) {
            fast.putCell(at.first, at.second, cell);
        }
        // The copy is taken after staging, so both engines start from the same cells and only the
        // search code differs. Comparing after every move and combat phase pins a mismatch to the
        // first phase where it happens.
        BattleEngine literal = fast;
        literal.useReferenceSearches(&test::scanSearches());
        for (int p = 1; p <= 6; ++p) {
            fast.MovePhase();
            literal.MovePhase();
            ASSERT_EQ(fast.grid(), literal.grid()) << c.name << ", move " << p;
            ASSERT_EQ(fast.arrowShots(), literal.arrowShots()) << c.name << ", aims " << p;
            fast.CombatPhase();
            literal.CombatPhase();
            ASSERT_EQ(fast.grid(), literal.grid()) << c.name << ", combat " << p;
            ASSERT_EQ(fast.hitRecords(), literal.hitRecords()) << c.name << ", hits " << p;
        }
    }
}

TEST(Melee, LossesAreCeilOfAttackSumOverTen) {
    struct Case {
        int leftType, leftCount, rightType, rightCount, losses;
    } cases[] = {
        {Knights, 10, Knights, 10, 8},    // sum 80
        {Soldiers, 1, EmptyCell, 0, 1},   // sum 1
        {Soldiers, 10, EmptyCell, 0, 1},  // sum 10
        {Soldiers, 10, Soldiers, 1, 2},   // sum 11
        {Archers, 10, Archers, 10, 0},    // archers strike no blows
    };
    for (const Case& c : cases) {
        BattleEngine e = emptyField();
        // The target is side 2's 10 soldiers, flanked on the left and right by side 1, so every
        // blow lands on the same cell.
        e.putCell(8, 8, piece(Soldiers, 10, 8, 8, 2, 1));
        if (c.leftType != 0) {
            e.putCell(8, 7, piece(c.leftType, c.leftCount, 8, 7, 1, 2));
        }
        if (c.rightType != 0) {
            e.putCell(8, 9, piece(c.rightType, c.rightCount, 8, 9, 1, 3));
        }
        e.CombatPhase();
        EXPECT_EQ(e.cell(8, 8).count, 10 - c.losses);
    }
}

TEST(Melee, LossesApplyAtOnceAndKillEmptiesTheCell) {
    BattleEngine e = emptyField();
    e.putCell(8, 8, piece(Knights, 10, 8, 8, 1, 26));  // visited first
    e.putCell(8, 7, piece(Soldiers, 3, 8, 7, 2, 1));
    e.CombatPhase();
    // The knights lose one man to the 3 soldiers (ceiling of 0.3) before they strike. They then
    // strike with 9 men, 9 × 4 = 36, for 4 losses, which is more than the 3 soldiers there are.
    EXPECT_EQ(e.cell(8, 8).count, 9);             // 3 soldiers: 1 loss
    EXPECT_EQ(e.cell(8, 7).unitType, EmptyCell);  // 36 → 4 losses, only 3 men
    // As in the move records, the hit records put column before row: (7, 8) is column 7, row 8.
    EXPECT_EQ(e.hitRecords()[0], (HitRecord{1, 26, Knights, 8, 8}));
    EXPECT_EQ(e.hitRecords()[1], (HitRecord{2, 1, Soldiers, 7, 8}));
}

TEST(Archery, RangeTiesAndOneArrowPerGroup) {
    struct Target {
        int row, column;
    };
    struct Case {
        const char* what;
        std::vector<Target> enemies;
        int row, column;  // 0: no shot
    } cases[] = {
        {"4 rows and 4 columns away", {{9, 9}}, 9, 9},
        {"5 rows away", {{10, 5}}, 0, 0},
        {"same distance: lower row", {{7, 5}, {3, 5}}, 3, 5},
        {"same distance: lower column", {{5, 7}, {5, 3}}, 5, 3},
        {"row before column", {{5, 3}, {3, 5}}, 3, 5},
        {"nearest wins", {{9, 9}, {6, 7}}, 6, 7},
    };
    for (const Case& c : cases) {
        BattleEngine e = emptyField();
        e.putCell(5, 5, piece(Archers, 1, 5, 5, 1, 17));
        int group = 1;
        for (const Target& t : c.enemies) {
            e.putCell(t.row, t.column, piece(Soldiers, 10, t.row, t.column, 2, group++));
        }
        e.MovePhase();
        const ArrowShot& shot = e.arrowShots()[0];
        if (c.row == 0) {
            EXPECT_EQ(shot.shooterColumn, 0) << c.what;
            continue;
        }
        EXPECT_EQ(shot,
                  (ArrowShot{5, 5, static_cast<uint8_t>(c.column), static_cast<uint8_t>(c.row)}))
            << c.what;
        // The single archer piece fills only the first slot, and its one arrow kills one man.
        EXPECT_EQ(e.arrowShots()[1].shooterColumn, 0) << c.what;
        e.CombatPhase();
        EXPECT_EQ(e.cell(c.row, c.column).count, 9) << c.what;  // one arrow, one man
    }
}

// Only 18 arrows fly a period: side 1's archers aim first, row by row from
// the top and left to right in a row, and whoever comes later holds his.
TEST(Archery, EighteenAimsSideOneFirstRowByRow) {
    // The 21 side-1 archers are more than the 18 slots. The loop only runs over the shots made,
    // and each must match the archers in row-then-column order, so the side-2 archer at (14, 6)
    // never gets a slot.
    BattleEngine e = emptyField();
    std::vector<std::pair<int, int>> archers;
    for (int c = 1; c <= kFieldSize; ++c) {
        archers.push_back({8, c});
    }
    for (int c = 4; c <= 9; ++c) {
        archers.push_back({12, c});
    }
    for (const auto& [r, c] : archers) {
        e.putCell(r, c, piece(Archers, 5, r, c, 1, 17));
    }
    for (int c = 2; c <= 14; c += 4) {
        e.putCell(10, c, piece(Soldiers, 9, 10, c, 2, 1));
    }
    e.putCell(14, 6, piece(Archers, 9, 14, 6, 2, 17));  // side 2 would shoot too
    e.MovePhase();
    const auto& shots = e.arrowShots();
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].shooterRow, archers[i].first) << i;
        EXPECT_EQ(shots[i].shooterColumn, archers[i].second) << i;
    }
}

TEST(Archery, RetreatingSideDoesNotShoot) {
    const ArmyTactics reset = LoadStandardTactics(ResetTactics);
    BattleEngine e;
    // Side 1 gets option 0x10 so it retreats in the first move phase. Each side has 10 archers,
    // and the soldiers staged below put enemies within reach of both.
    e.SetUpBattle(armies(0, 0, 10, 0, 0, 10, withOption(reset, 0x10), reset));
    e.putCell(4, 8, piece(Soldiers, 10, 4, 8, 2, 1));
    e.putCell(12, 8, piece(Soldiers, 10, 12, 8, 1, 1));
    e.MovePhase();
    EXPECT_TRUE(e.retreating(1));
    // Only side 2's archers at (15, 8) aim; side 1's row-1 archers are silent.
    EXPECT_EQ(e.arrowShots()[0].shooterRow, 15);
    EXPECT_EQ(e.arrowShots()[1].shooterColumn, 0);
}

TEST(Survivors, EmptyBattleRunsFiftyQuietPeriods) {
    BattleEngine e;
    const BattleResult r = fightBattle(e, armies(0, 0, 0, 0, 0, 0));
    // Even with no men on the field, the battle runs all 50 periods.
    EXPECT_EQ(e.periodCounter(), 50);
    EXPECT_EQ(r.side[0].survivors, MenCount{});
    EXPECT_EQ(r.side[1].survivors, MenCount{});
    EXPECT_EQ(r.castleDamage, 0);
}

}  // namespace
}  // namespace kv
