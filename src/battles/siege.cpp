// Siege engines. Catapults (castle kinds 3 and 4) throw one stone every
// fifth period while they have stones left, each on its own beat set by its
// column and the period number: the attacker's at the garrison's cells from
// the wall row on, the garrison's at the attacker's cells in the rows before
// the wall. A catapult takes the first row of its scan holding an enemy
// cell and there the cell nearest its column (the left one of two). The
// stone lands in the combat phase: it kills one man of a group, clears a
// siege engine with whoever is on it, and on the wall or gate raises the
// castle damage while the gate stands.
//
// In the combat phase after the melee, in this order: a ram before the
// donjon door or the gate strikes it (damage + 1, one blow fewer); manned
// towers and manned walls facing each other each lose a man; attacking
// soldiers inside a "Defenced" castle's gate raise its damage; then the
// stones land. At a damage of 100 the gate is broken (its cell emptied); the
// donjon door stays, its damage stopping at 100.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "battles/battle_engine.h"

namespace kv {

void BattleEngine::catapultFire() {
    const int pc = periodCounter_;
    const bool defenced = kind_ == DefencedAssault;
    for (int side = 1; side <= 2; ++side) {
        const int row = side == 1 ? kAttackerCatapultRow : kGarrisonCatapultRow;
        const int other = 3 - side;
        for (int k = 1; k <= 5; ++k) {
            const int ck = kCatapultColumns[k - 1];
            CatapultAim& aim = catapultAim_[side == 1 ? k - 1 : 4 + k];
            aim = {};
            const BattleCell& cat = board_.at(row, ck);
            const int beat = (side == 1 ? k : 2 + k) + 7 * pc;
            if (cat.unitType != Catapult || cat.count <= 1 || beat % 5 != 0) {
                continue;
            }
            // The rows to scan, in order: the attacker's from a row that
            // changes each period to row 15, then on from the wall; the
            // garrison's likewise up to its last row, then all of them once
            // more.
            int rows[20];
            int n = 0;
            if (side == 1) {
                const int first = wallRow();
                const int start = defenced ? pc % 7 + kWallRow : pc % 6 + kDoubleWallRow;
                for (int r = start; r <= kFieldSize; ++r) {
                    rows[n++] = r;
                }
                for (int r = first; r < start; ++r) {
                    rows[n++] = r;
                }
            } else {
                const int last = defenced ? 10 : 4;
                const int start = defenced ? pc % 10 + 1 : pc % 4 + 1;
                for (int r = start; r <= last; ++r) {
                    rows[n++] = r;
                }
                for (int r = 1; r <= last; ++r) {
                    rows[n++] = r;
                }
            }
            int targetRow = 0;
            int targetColumn = 0;
            const RowBits& enemy = board_.cellsOf(other, Pieces::Any);
            for (int i = 0; i < n && targetRow == 0; ++i) {
                const int r = rows[i];
                int best = 1000;
                // The other side's cells, left to right as a scan of the row.
                for (uint32_t bits = enemy[r] & kFieldColumns; bits != 0; bits &= bits - 1) {
                    const int c = std::countr_zero(bits);
                    if (board_.at(r, c).unitType != 0 && std::abs(c - ck) < best) {
                        best = std::abs(c - ck);
                        targetRow = r;
                        targetColumn = c;
                    }
                }
            }
            if (targetRow == 0) {
                continue;
            }
            aim = {static_cast<uint8_t>(ck), static_cast<uint8_t>(row),
                   static_cast<uint8_t>(targetColumn), static_cast<uint8_t>(targetRow)};
            board_.setCount(row, ck, cat.count - 1);
            addMove(side, 43 + k, ck, row, targetColumn, targetRow);
        }
    }
}

void BattleEngine::ramAtDoor() {
    const BattleCell& ram = board_.at(kRamAtDoorRow, kGateColumn);
    const BattleCell& door = board_.at(kDoorRow, kGateColumn);
    if (ram.unitType != Ram || door.unitType != DonjonDoor || door.count >= 100) {
        return;
    }
    board_.setCount(kDoorRow, kGateColumn, door.count + 1);
    addHit(2, door.groupId, DonjonDoor, kGateColumn, kDoorRow);
    if (ram.count > 0) {
        board_.setCount(kRamAtDoorRow, kGateColumn, ram.count - 1);
    }
    addHit(ram.side, ram.groupId, Ram, kGateColumn, kRamAtDoorRow);
    if (ram.count == 0) {
        board_.empty(kRamAtDoorRow, kGateColumn);
    }
}

void BattleEngine::ramAtGate() {
    const BattleCell& ram = board_.at(kRamAtGateRow, kGateColumn);
    const BattleCell& gate = board_.at(kWallRow, kGateColumn);
    if (ram.unitType != Ram || gate.unitType != Gate || gate.count >= 100) {
        return;
    }
    board_.setCount(kWallRow, kGateColumn, std::min(gate.count + 1, 100));
    addHit(2, gate.groupId, Gate, kGateColumn, kWallRow);
    if (ram.count > 0) {
        board_.setCount(kRamAtGateRow, kGateColumn, ram.count - 1);
    }
    addHit(ram.side, ram.groupId, Ram, kGateColumn, kRamAtGateRow);
    if (gate.count >= 100) {
        board_.empty(kWallRow, kGateColumn);
    }
    if (ram.count == 0) {
        board_.empty(kRamAtGateRow, kGateColumn);
    }
}

void BattleEngine::towersAgainstWalls() {
    for (int c : kTowerColumns) {
        const BattleCell& tower = board_.at(kTowerRow, c);
        const BattleCell& wall = board_.at(kWallRow, c);
        if (tower.unitType != MannedTower || wall.unitType != MannedWall) {
            continue;
        }
        if (tower.count > 0) {
            board_.setCount(kTowerRow, c, tower.count - 1);
        }
        addHit(1, tower.groupId, MannedTower, c, kTowerRow);
        if (tower.count == 0) {
            BattleCell empty = tower;
            empty.unitType = Tower;
            empty.side = 1;
            empty.count = 1;
            board_.put(kTowerRow, c, empty);
        }
        if (wall.count > 0) {
            board_.setCount(kWallRow, c, wall.count - 1);
        }
        addHit(2, wall.groupId, MannedWall, c, kWallRow);
        if (wall.count == 0) {
            BattleCell open = wall;
            open.unitType = WallOpen;
            open.side = 2;
            open.count = 1;
            open.groupId = static_cast<uint8_t>(c - 1);
            board_.put(kWallRow, c, open);
        }
    }
}

void BattleEngine::gateOpenedFromInside() {
    const BattleCell& gate = board_.at(kWallRow, kGateColumn);
    const BattleCell& inside = board_.at(kInsideWallRow, kGateColumn);
    if (gate.unitType == Gate && inside.unitType == Soldiers && inside.side == 1 &&
        gate.count < 100) {
        board_.setCount(kWallRow, kGateColumn, gate.count + 1);
        addHit(2, gate.groupId, Gate, kGateColumn, kWallRow);
        if (gate.count >= 100) {
            board_.empty(kWallRow, kGateColumn);
        }
    }
}

void BattleEngine::stones() {
    for (int slot = 0; slot < kCatapultSlots; ++slot) {
        const CatapultAim& aim = catapultAim_[slot];
        if (!aim.active()) {
            continue;
        }
        const int r = aim.targetRow;
        const int c = aim.targetColumn;
        const BattleCell& x = board_.at(r, c);
        if (x.unitType == 0) {
            continue;
        }
        addHit(slot < 5 ? 2 : 1, x.groupId, x.unitType, c, r);
        switch (x.unitType) {
            case Soldiers:
            case Archers:
            case Knights:
                if (x.count > 0) {
                    board_.setCount(r, c, x.count - 1);
                }
                if (x.count == 0) {
                    board_.empty(r, c);
                }
                break;
            case MannedWall:
                if (x.count > 0) {
                    board_.setCount(r, c, x.count - 1);
                }
                if (x.count == 0) {
                    BattleCell open = x;
                    open.unitType = WallOpen;
                    open.count = 1;
                    open.groupId = static_cast<uint8_t>(c - 1);
                    board_.put(r, c, open);
                }
                break;
            case Ram:
            case Tower:
            case Catapult:
            case MannedTower:
                board_.empty(r, c);
                break;
            case WallSolid:
            case WallOpen:
            case Gate: {
                const BattleCell& gate = board_.at(wallRow(), kGateColumn);
                if (gate.unitType == Gate) {
                    board_.setCount(wallRow(), kGateColumn, std::min(gate.count + 1, 100));
                    if (gate.count >= 100) {
                        board_.empty(wallRow(), kGateColumn);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace kv
