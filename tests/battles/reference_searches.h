#pragma once
// The searches of the battle rules as plain scans of every cell, the way the
// rules state them. The equivalence tests and the battle fuzzer fight each
// battle once with the engine's fast searches and once with these, and
// require the same battle, phase by phase.
#include <algorithm>

#include "battles/battle_engine.h"

namespace kv::test {

class ScanSearches final : public ReferenceSearches {
  public:
    FieldForces forces(const Board& board) const override {
        FieldForces f;
        for (int r = 1; r <= kFieldSize; ++r) {
            for (int c = 1; c <= kFieldSize; ++c) {
                const BattleCell& x = board.at(r, c);
                if ((x.side != 1 && x.side != 2) || x.count == 0) {
                    continue;
                }
                const int s = x.side - 1;
                MenCount& m = f.side[s];
                MenCount& groups = f.groups[s];
                ++f.cells[s];
                switch (x.unitType) {
                    case Soldiers:
                        m.soldiers += x.count;
                        ++groups.soldiers;
                        break;
                    case MannedTower:
                        m.soldiers += x.side == 1 ? x.count : 0;
                        break;
                    case MannedWall:
                        m.soldiers += x.side == 2 ? x.count : 0;
                        break;
                    case Knights:
                        m.knights += x.count;
                        ++groups.knights;
                        break;
                    case Archers:
                        m.archers += x.count;
                        ++groups.archers;
                        break;
                    default:
                        break;
                }
            }
        }
        return f;
    }

    // Columns outer and rows inner; the nearest wins and a tie keeps the
    // first found.
    int quarry(const Board& board, int r, int c, int side, int wanted) const override {
        int best = 10000;
        int quarry = cellNumber(r, c);
        for (int qc = 1; qc <= kFieldSize; ++qc) {
            for (int qr = 1; qr <= kFieldSize; ++qr) {
                const BattleCell& x = board.at(qr, qc);
                if (x.side == 0 || x.side == side || x.count == 0) {
                    continue;
                }
                if (wanted != 0 && x.unitType != wanted) {
                    continue;
                }
                const int d = sq(qc - c) + sq(qr - r);
                if (d > 0 && d < best) {
                    best = d;
                    quarry = cellNumber(qr, qc);
                }
            }
        }
        return quarry;
    }

    // The archer's square, rows outer and columns inner; the nearest wins
    // and a tie keeps the first found.
    int archeryTarget(const Board& board, int r, int c, int side) const override {
        const int other = 3 - side;
        const int manned = side == 1 ? MannedWall : MannedTower;
        int best = -1;
        int target = 0;
        for (int qr = std::max(r - 4, 1); qr <= std::min(r + 4, kFieldSize); ++qr) {
            for (int qc = std::max(c - 4, 1); qc <= std::min(c + 4, kFieldSize); ++qc) {
                const BattleCell& x = board.at(qr, qc);
                if (x.side != other || (!isMan(x.unitType) && x.unitType != manned)) {
                    continue;
                }
                const int d = sq(qc - c) + sq(qr - r);
                if (best < 0 || d < best) {
                    best = d;
                    target = cellNumber(qr, qc);
                }
            }
        }
        return target;
    }

    // Every occupied cell.
    RowBits meleeCells(const Board& board) const override {
        RowBits cells{};
        for (int r = 0; r < kGridSize; ++r) {
            for (int c = 0; c < kGridSize; ++c) {
                const BattleCell& x = board.at(r, c);
                if (x.unitType != 0 || x.count != 0) {
                    cells[r] |= 1u << c;
                }
            }
        }
        return cells;
    }
};

inline const ReferenceSearches& scanSearches() {
    static const ScanSearches searches;
    return searches;
}

}  // namespace kv::test
