// Archery. Every archer group of a side that does not retreat shoots one
// arrow a period, whatever its size. It may shoot at the enemy's soldiers,
// knights and archers, and at the enemy's manned piece: side 1 at a manned
// wall, side 2 at a manned tower. It must be within four rows and four
// columns (a square of 9 × 9 cells, clipped to the field). Of those it
// takes the nearest by squared distance; of two as near, the one in the
// upper row, then the one in the left column (the first a scan of the
// square, rows outer and columns inner, meets). The aims are made at the end
// of the move phase into 18 slots, side 1's archers first, each side's row
// by row and left to right; archers past the 18th hold their arrows. In the
// combat phase each arrow kills one man of the cell it was aimed at, if the
// cell still holds men or a manned piece: an emptied manned wall opens, an
// emptied manned tower stands empty, any other emptied cell is cleared.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>

#include "battles/battle_engine.h"

namespace kv {

namespace {

// Bits of the field rows or columns within 4 of n (0..16): the archers' reach.
constexpr std::array<uint32_t, kGridSize> makeReach() {
    std::array<uint32_t, kGridSize> t{};
    for (int n = 0; n < kGridSize; ++n) {
        const int lo = std::max(n - 4, 1);
        const int hi = std::min(n + 4, kFieldSize);
        t[n] = ((2u << hi) - 1) & ~((1u << lo) - 1);
    }
    return t;
}
constexpr auto kReach = makeReach();

uint32_t withinFour(int n) {
    return kReach[n];
}

// The columns within four of any of `columns` (bits 1..15).
uint32_t spreadFour(uint32_t columns) {
    uint32_t spread = columns;
    for (int k = 1; k <= 4; ++k) {
        spread |= columns << k | columns >> k;
    }
    return spread & kFieldColumns;
}

// The archers' square, row by row and column distance by column distance,
// in the order the cell-by-cell scan prefers a target: nearer first, then the
// upper row (the left column of two as near is chosen within the row).
constexpr int kAimReach = 4;
constexpr int kAimSpan = 2 * kAimReach + 1;
struct AimStep {
    uint8_t row;       // row offset + 4
    uint8_t distance;  // columns away
};
constexpr int aimSquare(AimStep a) {
    return sq(a.row - kAimReach) + sq(a.distance);
}
constexpr int kAimSteps = kAimSpan * (kAimReach + 1);
constexpr std::array<AimStep, kAimSteps> makeAimOrder() {
    std::array<AimStep, kAimSteps> t{};
    for (int i = 0; i < kAimSteps; ++i) {
        t[i] = {static_cast<uint8_t>(i / (kAimReach + 1)),
                static_cast<uint8_t>(i % (kAimReach + 1))};
    }
    std::sort(t.begin(), t.end(), [](AimStep a, AimStep b) {
        return aimSquare(a) != aimSquare(b) ? aimSquare(a) < aimSquare(b) : a.row < b.row;
    });
    return t;
}
constexpr auto kAimOrder = makeAimOrder();
// The first step as far as n rows or farther, by n.
constexpr std::array<size_t, kAimReach + 1> makeAimFirst() {
    std::array<size_t, kAimReach + 1> t{};
    for (int n = 0; n <= kAimReach; ++n) {
        while (t[n] < kAimOrder.size() && aimSquare(kAimOrder[t[n]]) < n * n) {
            ++t[n];
        }
    }
    return t;
}
constexpr auto kAimFirst = makeAimFirst();

// An archer's shot from (r, c) at (targetRow, targetColumn).
ArrowShot shotAt(int r, int c, int targetRow, int targetColumn) {
    return {static_cast<uint8_t>(c), static_cast<uint8_t>(r), static_cast<uint8_t>(targetColumn),
            static_cast<uint8_t>(targetRow)};
}

}  // namespace

// What one side's archers may shoot at, and the rows holding any of it.
struct BattleEngine::Shootable {
    RowBits cells{};
    uint32_t rows = 0;
};

// Every archer of a side that stands its ground aims at the nearest enemy
// it may shoot at within four rows and four columns; the first 18 aims are
// kept, side 1's first, each side's archers taken row by row.
void BattleEngine::archeryAim() {
    arrowShot_ = {};
    int next = 0;
    for (int side = 1; side <= 2; ++side) {
        if (retreating_[side - 1]) {
            continue;
        }
        const RowBits& archers = board_.cellsOf(side, Pieces::Archers);
        const uint32_t archerRows = board_.rowsOf(side, Pieces::Archers) & kFieldRows;
        if (archerRows == 0) {
            continue;
        }
        const Shootable targets = shootable(side);
        const bool scan = reference_ != nullptr;
        for (uint32_t rows = archerRows; rows != 0; rows &= rows - 1) {
            const int r = std::countr_zero(rows);
            const uint32_t bits = archers[r] & kFieldColumns;
            if (bits == 0) {
                continue;
            }
            std::array<ArrowShot, kGridSize> aim;
            const uint32_t aiming = scan ? bits : aimRow(targets, r, bits, aim);
            for (uint32_t a = aiming; a != 0; a &= a - 1) {
                const int c = std::countr_zero(a);
                if (scan) {
                    const int target = reference_->archeryTarget(board_, r, c, side);
                    if (target == 0) {
                        continue;
                    }
                    const RowColumn t = decodeCell(target);
                    aim[c] = shotAt(r, c, t.row, t.column);
                }
                if (next == kArrowSlots) {
                    return;  // every slot taken: the later archers hold their arrows
                }
                arrowShot_[next++] = aim[c];
            }
        }
    }
}

// What the archers of a side may shoot at: the enemy's men, and the manned
// wall (side 1 shooting) or manned tower (side 2 shooting).
BattleEngine::Shootable BattleEngine::shootable(int side) const {
    const int foe = 3 - side;
    const Pieces manned = side == 1 ? Pieces::MannedWalls : Pieces::MannedTowers;
    const RowBits& soldiers = board_.cellsOf(foe, Pieces::Soldiers);
    const RowBits& knights = board_.cellsOf(foe, Pieces::Knights);
    const RowBits& archers = board_.cellsOf(foe, Pieces::Archers);
    const RowBits& mannedPieces = board_.cellsOf(foe, manned);
    Shootable t;
    for (uint32_t rows =
             (board_.rowsOf(foe, Pieces::Soldiers) | board_.rowsOf(foe, Pieces::Knights) |
              board_.rowsOf(foe, Pieces::Archers) | board_.rowsOf(foe, manned)) &
             kFieldRows;
         rows != 0; rows &= rows - 1) {
        const int r = std::countr_zero(rows);
        t.cells[r] = (soldiers[r] | knights[r] | archers[r] | mannedPieces[r]) & kFieldColumns;
        t.rows |= static_cast<uint32_t>(t.cells[r] != 0) << r;
    }
    return t;
}

// The targets of the archers (bit = column) of row r among `targets`, as
// the cell-by-cell scan of each archer's square finds them: the nearest, of two
// as near the one in the upper row, then the left one. The rows and column
// distances are tried in that order for all the row's archers at once, and
// an archer with a target drops out.
uint32_t BattleEngine::aimRow(const Shootable& targets, int r, uint32_t archers,
                              std::array<ArrowShot, kGridSize>& target) {
    // The target columns of the rows r − 4 .. r + 4 that have any; nothing
    // is nearer than the nearest of those rows.
    std::array<uint32_t, kAimSpan> columnsAt{};
    uint32_t present = 0;
    uint32_t anyColumn = 0;
    int nearestRow = kAimReach;
    for (uint32_t rows = targets.rows & withinFour(r); rows != 0; rows &= rows - 1) {
        const int qr = std::countr_zero(rows);
        const int i = qr - r + kAimReach;
        columnsAt[i] = targets.cells[qr];
        present |= 1u << i;
        anyColumn |= columnsAt[i];
        nearestRow = std::min(nearestRow, std::abs(qr - r));
    }
    // Most archers have nothing within four rows and columns while the
    // armies close in: those shoot at nothing, and every other one finds a
    // target below.
    const uint32_t aimed = archers & spreadFour(anyColumn);
    if (aimed == 0) {
        return 0;
    }
    uint32_t aiming = aimed;
    for (size_t n = kAimFirst[nearestRow]; n < kAimOrder.size(); ++n) {
        const AimStep a = kAimOrder[n];
        if ((present >> a.row & 1) == 0) {
            continue;
        }
        // The archers with a target exactly that many columns away: the
        // nearer ones have theirs already.
        const uint32_t columns = columnsAt[a.row];
        const uint32_t hits = aiming & (columns << a.distance | columns >> a.distance);
        if (hits == 0) {
            continue;
        }
        const int qr = r - kAimReach + a.row;
        for (uint32_t h = hits; h != 0; h &= h - 1) {
            const int c = std::countr_zero(h);
            const int left = c - a.distance;
            const int qc = left >= 0 && (columns >> left & 1) != 0 ? left : c + a.distance;
            target[c] = shotAt(r, c, qr, qc);
        }
        aiming &= ~hits;
        if (aiming == 0) {
            break;
        }
    }
    assert(aiming == 0);  // each had a target column within four of it
    return aimed;
}

void BattleEngine::arrows() {
    for (const ArrowShot& a : arrowShot_) {
        if (a.shooterColumn == 0) {
            break;  // the aim fills the slots from the first on
        }
        const int r = a.targetRow;
        const int c = a.targetColumn;
        const BattleCell& x = board_.at(r, c);
        if (!isMan(x.unitType) && x.unitType != MannedWall && x.unitType != MannedTower) {
            continue;
        }
        if (x.count > 0) {
            board_.setCount(r, c, x.count - 1);
        }
        addHit(x.side, x.groupId, x.unitType, c, r);
        if (x.count == 0) {
            if (x.unitType == MannedWall) {
                BattleCell open = x;
                open.unitType = WallOpen;
                open.count = 1;
                open.groupId = static_cast<uint8_t>(c - 1);
                board_.put(r, c, open);
            } else if (x.unitType == MannedTower) {
                BattleCell empty = x;
                empty.unitType = Tower;
                empty.count = 1;
                board_.put(r, c, empty);
            } else {
                board_.empty(r, c);
            }
        }
    }
}

}  // namespace kv
