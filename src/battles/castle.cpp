// The castle: how a castle assault sets up the field, and the scripts that
// replace the tactics while it is fought.
//
// A "Donjon" (kind 2) stands in rows 14 and 15; its door has the castle
// damage as count. While the garrison has men on the field the attacker's
// rams wait; once it has none, the attacker's men clear the way to the row-7
// edges and the rams set out for the door.
//
// A "Defenced" castle (kind 3) is a wall across row 9 with the gate in its
// middle. Each period, in order: once the gate is broken, the garrison's
// men on a wall beside an empty tower climb down, the rams pull back to row
// 1 and every man of both sides makes for the gate; archers take their
// posts before the wall; attacking soldiers up to row 8 make for the cell
// behind the nearest empty tower standing at the wall, and the garrison's
// soldiers, while the gate stands, for the wall cell at the nearest tower;
// a manned tower at an open wall lands its men inside; soldiers behind an
// empty tower board it; garrison soldiers behind a wall cell facing a tower
// man it.
//
// A "Double Defenced" castle (kind 4) has the same wall in row 10 behind a
// moat and an outwork, and no scripts: its men hold their cells and its
// battles are fought by the catapults (siege.cpp).
#include <bit>

#include "battles/battle_engine.h"

namespace kv {

namespace {

// Where the archers of a "Defenced" assault post themselves: side 1's from
// row 2 in row 6, side 2's from row 14 in row 11.
constexpr int kArcherRow[2] = {2, 14};
constexpr int kArcherPostRow[2] = {6, 11};

// The outwork of a "Double Defenced" castle around the empty cell (7, 8).
struct OutworkPiece {
    int row, column;
    uint8_t type;
};
constexpr OutworkPiece kOutwork[8] = {
    {6, 7, OutworkCorner}, {6, 9, OutworkCorner}, {8, 7, OutworkCorner}, {8, 9, OutworkCorner},
    {6, 8, OutworkEnd},    {8, 8, OutworkEnd},    {7, 7, OutworkSide},   {7, 9, OutworkSide}};

constexpr uint8_t kDonjonFront[kDonjonWidth] = {
    DonjonCorner, DonjonWall, DonjonDoorSide, DonjonDoor, DonjonDoorSide, DonjonWall, DonjonCorner};

bool isWall(int type) {
    return type == WallSolid || type == WallOpen;
}

bool isTower(int type) {
    return type == Tower || type == MannedTower;
}

}  // namespace

int BattleEngine::wallRow() const {
    return kind_ == DoubleDefencedAssault ? kDoubleWallRow : kWallRow;
}

bool BattleEngine::gateStands() const {
    return board_.at(wallRow(), kGateColumn).unitType == Gate;
}

int BattleEngine::castleDamage() const {
    switch (kind_) {
        case DonjonAssault:
            return board_.at(kDoorRow, kGateColumn).count;
        case DefencedAssault:
        case DoubleDefencedAssault:
            return gateStands() ? board_.at(wallRow(), kGateColumn).count : 100;
        default:
            return 0;
    }
}

// ---------------------------------------------------------------- set-up

// Siege engines of a side, one a column in the order given until `count`
// is used up; the columns beyond are emptied. Each aims at (targetRow,
// targetColumn), 0 meaning its own row or column.
void BattleEngine::placeEngines(int count, int row, std::span<const int> columns, uint8_t type,
                                int side, int targetRow, int targetColumn) {
    int i = 0;
    for (int column : columns) {
        if (i < count) {
            BattleCell c;
            c.unitType = type;
            c.count = type == Ram ? 10 : type == Catapult ? 11 : 1;
            c.groupId = static_cast<uint8_t>(type == Tower ? towerGroupOfColumn(column)
                                             : type == Ram ? kFirstRamGroup + i
                                                           : kFirstCatapultGroup + i);
            c.side = static_cast<uint8_t>(side);
            c.targetCell = static_cast<int16_t>(cellNumber(
                targetRow != 0 ? targetRow : row, targetColumn != 0 ? targetColumn : column));
            board_.put(row, column, c);
        } else {
            board_.empty(row, column);
        }
        ++i;
    }
}

void BattleEngine::placeCastle(const BattleValues& v) {
    // The wall with the gate, whose count is the castle damage.
    auto wall = [this](int row, int damage) {
        for (int column = 1; column <= kFieldSize; ++column) {
            BattleCell c;
            c.side = 2;
            c.groupId = static_cast<uint8_t>(column - 1);  // picture index
            if (column == kGateColumn) {
                c.unitType = Gate;
                c.count = static_cast<uint8_t>(damage);
            } else {
                c.unitType = column % 2 == 1 ? WallSolid : WallOpen;
            }
            board_.put(row, column, c);
        }
    };
    auto catapults = [this, &v] {
        placeEngines(v.attacker.catapults, kAttackerCatapultRow, kAttackerCatapultOrder, Catapult,
                     1, 0, 0);
        placeEngines(v.defender.catapults, kGarrisonCatapultRow, kGarrisonCatapultOrder, Catapult,
                     2, 0, 0);
    };

    switch (kind_) {
        case DonjonAssault:
            placeEngines(v.attacker.rams, kRamStartRowDonjon, kRamStartOrder, Ram, 1, 0, 0);
            for (int i = 0; i < kDonjonWidth; ++i) {
                const int column = kDonjonFirstColumn + i;
                BattleCell c;
                c.unitType = kDonjonFront[i];
                if (c.unitType == DonjonDoor) {
                    c.count = static_cast<uint8_t>(v.castleDamage);
                    c.targetCell = static_cast<int16_t>(cellNumber(kDoorRow, column));
                }
                board_.put(kDonjonFrontRow, column, c);
                BattleCell b;
                b.unitType = i == 0                  ? DonjonBackLeft
                             : i == kDonjonWidth - 1 ? DonjonBackRight
                                                     : DonjonBack;
                board_.put(kDonjonBackRow, column, b);
            }
            break;
        case DefencedAssault:
            placeEngines(v.attacker.rams, kRamStartRowWall, kRamStartOrder, Ram, 1, kRamAtGateRow,
                         kGateColumn);
            placeEngines(v.attacker.towers, kTowerStartRow, kTowerStartOrder, Tower, 1, kTowerRow,
                         0);
            catapults();
            wall(kWallRow, v.castleDamage);
            break;
        case DoubleDefencedAssault:
            catapults();
            wall(kDoubleWallRow, v.castleDamage);
            for (int column = 1; column <= kFieldSize; ++column) {
                BattleCell m;
                m.unitType = Moat;
                m.side = 2;
                m.groupId = static_cast<uint8_t>(14 + column);  // pictures 15..29
                board_.put(kMoatRow, column, m);
            }
            for (int i = 0; i < 8; ++i) {
                BattleCell o;
                o.unitType = kOutwork[i].type;
                o.side = 2;
                o.groupId = static_cast<uint8_t>(30 + i);  // pictures 30..37
                board_.put(kOutwork[i].row, kOutwork[i].column, o);
            }
            break;
        default:
            break;
    }
}

// Resting stones, shown until the first move phase.
void BattleEngine::restingStones() {
    for (int k = 0; k < 5; ++k) {
        const int column = kCatapultColumns[k];
        const BattleCell& attacker = board_.at(kAttackerCatapultRow, column);
        if (attacker.unitType == Catapult && attacker.side == 1) {
            catapultAim_[k] = {static_cast<uint8_t>(column), kAttackerCatapultRow, 0, 0};
        }
        if (board_.at(kGarrisonCatapultRow, column).unitType == Catapult) {
            catapultAim_[5 + k] = {static_cast<uint8_t>(column), kGarrisonCatapultRow, 0, 0};
        }
    }
}

// ---------------------------------------------------------------- the donjon

void BattleEngine::donjonScript() {
    int garrison = 0;
    const RowBits& garrisonCells = board_.cellsOf(2, Pieces::Any);
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = garrisonCells[r] & kFieldColumns; bits != 0; bits &= bits - 1) {
            const BattleCell& x = board_.at(r, std::countr_zero(bits));
            if (isMan(x.unitType)) {
                garrison += x.count;
            }
        }
    }
    if (garrison != 0) {
        return;  // the rams wait at their starting cells
    }
    // Empty cells are neither men nor rams.
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = board_.occupied()[r] & kFieldColumns; bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            const BattleCell& x = board_.at(r, c);
            if (x.side == 1 && isMan(x.unitType)) {
                // Clear the way to the door.
                board_.aim(r, c, cellNumber(7, c <= kGateColumn ? 1 : kFieldSize));
            } else if (x.unitType == Ram) {
                board_.aim(r, c, cellNumber(kDoorRow, kGateColumn));
            }
        }
    }
}

// ---------------------------------------------------------------- the wall

// Once the gate is broken, everyone to the breach, the rams back.
void BattleEngine::gateBroken() {
    if (board_.at(kWallRow, kGateColumn).unitType == Gate) {
        return;
    }
    const int gate = cellNumber(kWallRow, kGateColumn);
    for (int c : kTowerSlotOrder) {
        const BattleCell wall = board_.at(kWallRow, c);
        if (board_.at(kInsideWallRow, c).unitType == 0 &&
            board_.at(kTowerRow, c).unitType == Tower && wall.unitType == MannedWall) {
            BattleCell down;
            down.unitType = Soldiers;
            down.count = wall.count;
            down.groupId = wall.groupId;
            down.side = 2;
            down.targetCell = static_cast<int16_t>(gate);
            board_.put(kInsideWallRow, c, down);
            addMove(2, wall.groupId, c, kWallRow, c, kInsideWallRow);
            BattleCell open = wall;
            open.unitType = WallOpen;
            open.count = 0;
            open.groupId = static_cast<uint8_t>(c - 1);
            open.side = 2;
            board_.put(kWallRow, c, open);
        }
    }
    // Empty cells are neither men nor rams.
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = board_.occupied()[r] & kFieldColumns; bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            const BattleCell& x = board_.at(r, c);
            if (x.unitType == Ram) {
                board_.aim(r, c, cellNumber(1, c >= kGateColumn ? kFieldSize : 1));
            } else if (isMan(x.unitType) && (x.side == 1 || x.side == 2)) {
                board_.aim(r, c, gate);
            }
        }
    }
}

void BattleEngine::archersPosts() {
    for (int side = 1; side <= 2; ++side) {
        const int row = kArcherRow[side - 1];
        for (uint32_t bits = board_.cellsOf(side, Pieces::Archers)[row] & kFieldColumns; bits != 0;
             bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            board_.aim(row, c, cellNumber(kArcherPostRow[side - 1], c));
        }
    }
}

// Only soldiers get a tower: side 1's up to the towers' row, side 2's while
// the gate stands. Nothing here changes a tower or a wall, so the order of
// the soldiers does not matter; of two towers as near, the first in slot
// order wins.
void BattleEngine::towerTargets() {
    const bool gateUp = board_.at(kWallRow, kGateColumn).unitType == Gate;
    const RowBits& attackers = board_.cellsOf(1, Pieces::Soldiers);
    const RowBits& defenders = board_.cellsOf(2, Pieces::Soldiers);
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = ((r <= kTowerRow ? attackers[r] : 0u) | (gateUp ? defenders[r] : 0u)) &
                             kFieldColumns;
             bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            const int side = board_.at(r, c).side;
            int best = -1;
            int bestDistance = 0;
            for (int slot : kTowerSlotOrder) {
                const int tower = board_.at(kTowerRow, slot).unitType;
                // Side 1 boards an empty tower; side 2 mans the wall at any tower.
                const bool open =
                    side == 1 ? tower == Tower
                              : isTower(tower) && isWall(board_.at(kWallRow, slot).unitType);
                if (!open) {
                    continue;
                }
                const int d = sq(slot - c) + sq(kTowerRow - r);
                if (best < 0 || d < bestDistance) {
                    best = slot;
                    bestDistance = d;
                }
            }
            if (best >= 0) {
                board_.aim(r, c, cellNumber(side == 1 ? kBoardingRow : kWallRow, best));
            }
        }
    }
}

// A manned tower at an open wall lands its men inside.
void BattleEngine::climbingOver() {
    for (int c : kTowerSlotOrder) {
        const BattleCell tower = board_.at(kTowerRow, c);
        if (tower.unitType == MannedTower && board_.at(kWallRow, c).unitType == WallOpen &&
            board_.at(kInsideWallRow, c).unitType == 0) {
            BattleCell in;
            in.unitType = Soldiers;
            in.count = tower.count;
            in.groupId = tower.groupId;
            in.side = tower.side;
            in.targetCell = static_cast<int16_t>(cellNumber(kWallRow, kGateColumn));
            board_.put(kInsideWallRow, c, in);
            addMove(tower.side, tower.groupId, c, kTowerRow, c, kInsideWallRow);
            BattleCell empty = tower;
            empty.unitType = Tower;
            empty.count = 1;
            board_.put(kTowerRow, c, empty);
        }
    }
}

void BattleEngine::boarding() {
    for (int c : kTowerSlotOrder) {
        const BattleCell tower = board_.at(kTowerRow, c);
        const BattleCell men = board_.at(kBoardingRow, c);
        if (tower.unitType == Tower && men.unitType == Soldiers && men.side == 1) {
            BattleCell manned = tower;
            manned.unitType = MannedTower;
            manned.count = men.count;
            manned.groupId = men.groupId;
            manned.side = men.side;
            board_.put(kTowerRow, c, manned);
            BattleCell left = men;
            left.unitType = 0;
            left.count = 0;
            board_.put(kBoardingRow, c, left);
            addMove(men.side, men.groupId, c, kBoardingRow, c, kTowerRow);
        }
    }
}

// Garrison soldiers behind a wall cell facing a tower climb onto it.
void BattleEngine::manningTheWall() {
    for (int c : kTowerSlotOrder) {
        const BattleCell wall = board_.at(kWallRow, c);
        const BattleCell men = board_.at(kInsideWallRow, c);
        if (isTower(board_.at(kTowerRow, c).unitType) && isWall(wall.unitType) &&
            men.unitType == Soldiers && men.side == 2 &&
            board_.at(kWallRow, kGateColumn).unitType == Gate) {
            BattleCell manned = wall;
            manned.unitType = MannedWall;
            manned.count = men.count;
            manned.targetCell = men.targetCell;
            manned.groupId = men.groupId;
            manned.side = men.side;
            board_.put(kWallRow, c, manned);
            BattleCell left = men;
            left.unitType = 0;
            left.count = 0;
            board_.put(kInsideWallRow, c, left);
            addMove(men.side, men.groupId, c, kInsideWallRow, c, kWallRow);
        }
    }
}

}  // namespace kv
