#pragma once
// Where the castles, their gates and the siege engines stand on the
// battlefield. The set-up, the scripts, the siege damage and the readings all
// find their cells here, so that the layout is written once.
namespace kv {

// The gate of a walled castle and the door of a donjon are both in the
// middle column.
constexpr int kGateColumn = 8;

// A "Defenced" castle's wall runs along row 9 (the gate is its cell in
// column 8); a "Double Defenced" castle's along row 10, with the moat in
// row 9 before it and the outwork in rows 6..8, columns 7..9, before that.
constexpr int kWallRow = 9;
constexpr int kDoubleWallRow = 10;
constexpr int kMoatRow = 9;
// Inside the wall of a "Defenced" castle: where men climbing over land.
constexpr int kInsideWallRow = kWallRow + 1;

// The donjon: a front row with the door in the middle and a back row behind
// it, over columns 5..11.
constexpr int kDonjonFrontRow = 14;
constexpr int kDonjonBackRow = 15;
constexpr int kDonjonFirstColumn = 5;
constexpr int kDonjonWidth = 7;
constexpr int kDoorRow = kDonjonFrontRow;
// A ram strikes from the cell before the door or the gate.
constexpr int kRamAtDoorRow = kDoorRow - 1;
constexpr int kRamAtGateRow = kWallRow - 1;

// Siege towers roll up to row 8 before the wall at one of four columns; the
// attacker's soldiers board them from row 7 behind, and climb over the wall
// down to row 10. Ascending, the columns are the towers' groups 40..43 and
// the order in which manned towers and manned walls fight.
constexpr int kTowerColumns[4] = {2, 4, 12, 14};
constexpr int kTowerRow = kWallRow - 1;
constexpr int kBoardingRow = kTowerRow - 1;
// The order the castle scripts go through the towers: of two towers as near
// to a soldier, the first in this order wins.
constexpr int kTowerSlotOrder[4] = {4, 2, 12, 14};
// Towers start in row 5, placed in this order until the descriptor's count
// is used up.
constexpr int kTowerStartRow = 5;
constexpr int kTowerStartOrder[4] = {12, 4, 14, 2};

// Rams start in row 1 before a donjon and in row 6 before a wall, placed in
// this order.
constexpr int kRamStartRowDonjon = 1;
constexpr int kRamStartRowWall = 6;
constexpr int kRamStartOrder[5] = {8, 9, 7, 10, 6};

// Catapults stand in the attacker's row 1 and the garrison's row 15 at five
// columns; the catapult in the k-th of these columns uses aim slot k (side 1)
// or 5 + k (side 2). Each side places its catapults in its own order.
constexpr int kAttackerCatapultRow = 1;
constexpr int kGarrisonCatapultRow = 15;
constexpr int kCatapultColumns[5] = {2, 5, 8, 11, 14};
constexpr int kAttackerCatapultOrder[5] = {8, 11, 5, 14, 2};
constexpr int kGarrisonCatapultOrder[5] = {8, 5, 11, 2, 14};

// Engine groups: rams 30..34, catapults 35..39, towers 40..43 by column.
constexpr int kFirstRamGroup = 30;
constexpr int kFirstCatapultGroup = 35;
constexpr int kFirstTowerGroup = 40;
constexpr int kLastTowerGroup = 43;
constexpr int towerGroupOfColumn(int column) {
    for (int i = 0; i < 4; ++i) {
        if (kTowerColumns[i] == column) {
            return kFirstTowerGroup + i;
        }
    }
    return 0;
}

}  // namespace kv
