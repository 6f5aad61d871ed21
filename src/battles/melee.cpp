// Melee. Two rules: the final melee, in which a piece that has reached its
// tactics target goes on to hunt the enemy, and the blows struck in the
// combat phase.
//
// Final melee: with its side's melee option 1, 2 or 3, a group of men
// standing on its target picks as quarry the nearest enemy piece with men
// (squared distance, at least 1 and below 10000) of the type the option
// names, soldiers, knights or archers, or of any type when the enemy has no
// men of that type left (by the forces counted at the start of the period).
// Of two as near the one a scan of columns 1..15, each from row 1 to 15,
// meets first wins. The piece then aims at the one of its own cell and its
// free neighbours (left, right, down, up) strictly nearest the quarry.
//
// Blows: sweeping the field centre-out, every group of men whose enemy does
// not retreat is struck by the enemy soldiers (1 a man) and knights (4 a
// man) beside it; it loses a tenth of the sum, rounded up, at most all its
// men, at once, so that groups swept later are struck only by what is left.
// Archers and engines strike no blows.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

#include "battles/battle_engine.h"

namespace kv {

namespace {

// The column among `columns` (bit = column, not empty) nearest to column c;
// of two as near, the left one, as a scan from the left meets it first.
int nearestColumn(uint32_t columns, int c) {
    const uint32_t upToC = (2u << c) - 1;
    const uint32_t left = columns & upToC;
    const uint32_t right = columns & ~upToC;
    if (left == 0) {
        return std::countr_zero(right);
    }
    const int nearLeft = std::bit_width(left) - 1;
    if (right == 0) {
        return nearLeft;
    }
    const int nearRight = std::countr_zero(right);
    return nearRight - c < c - nearLeft ? nearRight : nearLeft;
}

Pieces piecesOfType(int type) {
    switch (type) {
        case Soldiers:
            return Pieces::Soldiers;
        case Knights:
            return Pieces::Knights;
        case Archers:
            return Pieces::Archers;
        default:
            return Pieces::Any;
    }
}

// The nearest enemy piece of the kind with men left, found among the
// enemy's cells row by row outward from the hunter's own row, visiting only
// rows that may hold one; the search stops at rows too far away to hold
// anything nearer. Equal distances go to the smaller column, then the
// smaller row: the order of the whole-field scan, whatever order the rows
// are visited in. Pieces of a stranger side (staged only) are everybody's
// enemies.
template <bool kStrangers>
int nearestEnemy(const Board& board, int r, int c, int side, Pieces kind) {
    const RowBits& enemies = board.cellsOf(3 - side, kind);
    const RowBits& others = board.strangerCellsOf(kind);
    const uint32_t rows =
        (board.rowsOf(3 - side, kind) | (kStrangers ? board.strangerRowsOf(kind) : 0)) & kFieldRows;
    const uint32_t upToR = (2u << r) - 1;
    uint32_t above = rows & upToR;   // rows 1..r, nearest = highest bit
    uint32_t below = rows & ~upToR;  // rows r + 1..15, nearest = lowest bit
    int best = INT_MAX;
    int bestRow = 0;
    int bestColumn = 0;
    while ((above | below) != 0) {
        const int up = above != 0 ? std::bit_width(above) - 1 : INT_MIN / 2;
        const int down = below != 0 ? std::countr_zero(below) : INT_MAX / 2;
        int qr;
        if (r - up <= down - r) {
            qr = up;
            above &= ~(1u << up);
        } else {
            qr = down;
            below &= ~(1u << down);
        }
        const int dr = std::abs(qr - r);
        if (sq(dr) > best) {
            break;  // every row left is at least as far
        }
        // A piece without men left is no quarry: pass over it.
        const uint32_t candidates = enemies[qr] | (kStrangers ? others[qr] : 0);
        for (uint32_t columns = candidates & kFieldColumns; columns != 0;) {
            const int qc = nearestColumn(columns, c);
            if (board.at(qr, qc).count == 0) {
                columns &= ~(1u << qc);
                continue;
            }
            const int d = sq(qc - c) + sq(dr);
            if (d < best ||
                (d == best && (qc < bestColumn || (qc == bestColumn && qr < bestRow)))) {
                best = d;
                bestRow = qr;
                bestColumn = qc;
            }
            break;
        }
    }
    return best == INT_MAX ? cellNumber(r, c) : cellNumber(bestRow, bestColumn);
}

}  // namespace

void BattleEngine::finalMelee(int r, int c, int side) {
    const RowColumn q = decodeCell(quarry(r, c, side));
    const int qr = q.row;
    const int qc = q.column;
    int best = sq(qc - c) + sq(qr - r);
    int chosenRow = r;
    int chosenColumn = c;
    for (int i = 0; i < 4; ++i) {
        const int nr = r + kStepRow[i];
        const int nc = c + kStepColumn[i];
        if (board_.at(nr, nc).unitType != 0) {
            continue;
        }
        const int d = sq(qc - nc) + sq(qr - nr);
        if (d < best) {
            best = d;
            chosenRow = nr;
            chosenColumn = nc;
        }
    }
    board_.aim(r, c, cellNumber(chosenRow, chosenColumn));
}

// The type of enemy piece a hunter of the side wants, or 0 for any.
int BattleEngine::quarryWanted(int side) const {
    const MenCount& enemy = periodForces_.side[2 - side];
    const int option = meleeOption_[side - 1];
    if (option == 1 && enemy.soldiers > 0) {
        return Soldiers;
    }
    if (option == 2 && enemy.knights > 0) {
        return Knights;
    }
    if (option == 3 && enemy.archers > 0) {
        return Archers;
    }
    return 0;
}

// How many pieces each side's hunters could choose from; pieces only move
// during the movement, so a side with none has no quarry all along.
void BattleEngine::countQuarries() {
    // Counted on the battlefield of the period's start: the catapults' shots
    // in between leave every count above 0, and nobody is killed before the
    // movement.
    for (int side = 1; side <= 2; ++side) {
        const MenCount& groups = periodForces_.groups[2 - side];
        switch (quarryWanted(side)) {
            case Soldiers:
                quarryCount_[side - 1] = groups.soldiers;
                break;
            case Knights:
                quarryCount_[side - 1] = groups.knights;
                break;
            case Archers:
                quarryCount_[side - 1] = groups.archers;
                break;
            default:
                quarryCount_[side - 1] = periodForces_.cells[2 - side];
                break;
        }
    }
}

int BattleEngine::quarry(int r, int c, int side) const {
    const int wanted = quarryWanted(side);
    if (reference_ != nullptr) {
        return reference_->quarry(board_, r, c, side, wanted);
    }
    if (board_.hasStrangers()) {
        return nearestEnemy<true>(board_, r, c, side, piecesOfType(wanted));
    }
    if (quarryCount_[side - 1] == 0) {
        return cellNumber(r, c);
    }
    return nearestEnemy<false>(board_, r, c, side, piecesOfType(wanted));
}

// Men (bit = column, per row) with an enemy soldier or knight next to them:
// nobody else can be struck. The sweep only empties cells, so the set found
// before it still holds everybody it can strike.
RowBits BattleEngine::engagedMen() const {
    RowBits engaged{};
    for (int side = 1; side <= 2; ++side) {
        const int foe = 3 - side;
        const RowBits& ownSoldiers = board_.cellsOf(side, Pieces::Soldiers);
        const RowBits& ownKnights = board_.cellsOf(side, Pieces::Knights);
        const RowBits& ownArchers = board_.cellsOf(side, Pieces::Archers);
        const RowBits& foeSoldiers = board_.cellsOf(foe, Pieces::Soldiers);
        const RowBits& foeKnights = board_.cellsOf(foe, Pieces::Knights);
        const uint32_t menRows = board_.rowsOf(side, Pieces::Soldiers) |
                                 board_.rowsOf(side, Pieces::Knights) |
                                 board_.rowsOf(side, Pieces::Archers);
        for (uint32_t rows = menRows & kFieldRows; rows != 0; rows &= rows - 1) {
            const int r = std::countr_zero(rows);
            const auto hitters = [&](int row) { return foeSoldiers[row] | foeKnights[row]; };
            const uint32_t beside =
                (hitters(r) << 1) | (hitters(r) >> 1) | hitters(r - 1) | hitters(r + 1);
            engaged[r] |= (ownSoldiers[r] | ownKnights[r] | ownArchers[r]) & beside;
        }
    }
    return engaged;
}

void BattleEngine::melee() {
    const RowBits engaged = reference_ != nullptr ? reference_->meleeCells(board_) : engagedMen();
    for (int r : kCentreOut) {
        if (engaged[r] == 0) {
            continue;
        }
        // Cells only empty during the sweep; an emptied cell is passed over.
        for (uint32_t ranks = centreOutRanks(board_.occupied()[r] & engaged[r]); ranks != 0;
             ranks &= ranks - 1) {
            const int c = kCentreOut[std::countr_zero(ranks)];
            const BattleCell& x = board_.at(r, c);
            if (!isMan(x.unitType) || x.count == 0 || (x.side != 1 && x.side != 2)) {
                continue;
            }
            const int other = 3 - x.side;
            if (retreating_[other - 1]) {
                continue;  // a retreating side deals no blows
            }
            int sum = 0;
            for (int i = 0; i < 4; ++i) {
                const BattleCell& n = board_.at(r + kStepRow[i], c + kStepColumn[i]);
                if (n.side != other || n.unitType == 0 || n.count == 0) {
                    continue;
                }
                if (n.unitType == Soldiers) {
                    sum += n.count;
                } else if (n.unitType == Knights) {
                    sum += 4 * n.count;
                }
            }
            if (sum <= 0) {
                continue;
            }
            const int losses = std::min(1 + (sum - 1) / 10, static_cast<int>(x.count));
            board_.setCount(r, c, x.count - losses);
            addHit(x.side, x.groupId, x.unitType, c, r);
            if (x.count == 0) {
                board_.empty(r, c);
            }
        }
    }
}

}  // namespace kv
