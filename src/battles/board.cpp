/*
 * Keeps the board's occupancy, per-side piece sets and field forces in step with its cells. put is
 * the full update; the header's setCount and step fall back to retally and stepTheLongWay here.
 * check rebuilds all of it from the cells.
 */
#include "battles/board.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

void Board::clear() {
    *this = Board{};
}

void Board::put(int row, int column, const BattleCell& c) {
    const uint32_t bit = 1u << column;
    BattleCell& x = grid_[row][column];
    // Both tallies run before x is overwritten, because x refers to the grid cell itself.
    tally(row, x, -1);
    tally(row, c, +1);
    if (x.side != 0) {
        const int o = owner(x.side);
        removeBit(o, index(Pieces::Any), row, bit);
        if (const int k = kindOf(x.unitType); k >= 0) {
            removeBit(o, k, row, bit);
        }
    }
    x = c;
    if (c.side != 0) {
        const int o = owner(c.side);
        addBit(o, index(Pieces::Any), row, bit);
        if (const int k = kindOf(c.unitType); k >= 0) {
            addBit(o, k, row, bit);
        }
        // put sets strangers_ but never clears it; only clear does.
        if (o == kStrangers) {
            strangers_ = true;
        }
    }
    if (c.unitType != 0 || c.count != 0) {
        occupied_[row] |= bit;
    } else {
        occupied_[row] &= ~bit;
    }
}

// The men and cells of a side on the field (rows 1..15) that the forces
// count: added with sign +1, taken away with −1.
void Board::tally(int row, const BattleCell& x, int sign) {
    if (row < 1 || row > kFieldSize || x.count == 0 || (x.side != 1 && x.side != 2)) {
        return;
    }
    const int s = x.side - 1;
    MenCount& m = forces_.side[s];
    MenCount& groups = forces_.groups[s];
    const int men = sign * x.count;
    forces_.cells[s] += sign;
    // Manned towers add men only for side 1 and manned walls only for side 2, and neither counts
    // as a group.
    switch (x.unitType) {
        case Soldiers:
            m.soldiers += men;
            groups.soldiers += sign;
            break;
        case MannedTower:
            if (s == 0) {
                m.soldiers += men;
            }
            break;
        case MannedWall:
            if (s == 1) {
                m.soldiers += men;
            }
            break;
        case Archers:
            m.archers += men;
            groups.archers += sign;
            break;
        case Knights:
            m.knights += men;
            groups.knights += sign;
            break;
        default:
            break;
    }
}

// A cell whose count went from or to 0 joins or leaves the cells counted.
void Board::retally(int row, const BattleCell& x, int before) {
    BattleCell was = x;
    was.count = static_cast<uint8_t>(before);
    // From 0 men, tally's count guard skips the removal, so 0 to 7 only adds 7 men and one cell.
    tally(row, was, -1);
    tally(row, x, +1);
}

void Board::stepTheLongWay(int row, int column, int toRow, int toColumn) {
    // Putting before emptying matters, because put reads the source cell by reference. Since tally
    // skips exit rows, a step onto row 0 or 16 takes the cell's men off the forces.
    put(toRow, toColumn, grid_[row][column]);
    empty(row, column);
}

#ifndef NDEBUG
void Board::check() const {
    Board recount;
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            recount.put(r, c, grid_[r][c]);
        }
    }
    // The kept flag may be set where the recount's is not, since put never clears it.
    bool same = recount.occupied_ == occupied_ && recount.cells_ == cells_ &&
                recount.forces_ == forces_ && (strangers_ || !recount.strangers_);
    for (int o = 0; o < 3; ++o) {
        for (int k = 0; k < kPieceKinds; ++k) {
            // The rows of Any may hold rows its cells have left.
            const uint32_t rows = rows_[o][k];
            const uint32_t counted = recount.rows_[o][k];
            same =
                same && (k == index(Pieces::Any) ? (rows & counted) == counted : rows == counted);
        }
    }
    if (!same) {
        std::fputs("Board::check: the kept sets or forces differ from the cells\n", stderr);
        std::abort();
    }
}
#endif

}  // namespace kv
