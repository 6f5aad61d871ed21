// Movement. Every piece with men (or a siege engine) that is not where it
// aims takes one step a period. The field is visited from the centre
// outward, rows 8, 7, 9, 6, ... and the columns within a row in the same
// order; each piece moves once, from where the period found it, and sees
// the moves made before it. Of the four neighbours (left, right, down, up)
// it takes the first that is strictly nearer its target, by squared
// distance, than the best so far (its own cell at first); an occupied
// neighbour counts as 1000 away, so a piece whose way is blocked waits. A
// piece standing on its target with a final melee option first picks its
// quarry (melee.cpp). Walls, the gate and manned walls never move. A piece
// that steps into an exit row (row 0 for side 1, row 16 for side 2) leaves
// the battle at the end of the movement with one man fewer, and the rest
// are counted as escaped for the side owning that row.
#include <bit>

#include "battles/battle_engine.h"

namespace kv {

namespace {

// Cell types the movement passes over, by type byte.
constexpr std::array<bool, 256> makeNeverMoves() {
    std::array<bool, 256> t{};
    t[EmptyCell] = t[WallOpen] = t[Gate] = t[MannedWall] = true;
    return t;
}
constexpr auto kNeverMoves = makeNeverMoves();

}  // namespace

void BattleEngine::movement() {
    countQuarries();
    // Every piece moves at most once, from where the step found it: cells
    // are visited by the occupancy at the start of the step. A piece still
    // stands in its cell when its turn comes (nobody steps into an occupied
    // cell), so the step needs no second copy of the battlefield.
    const RowBits start = board_.occupied();
    // A hunter whose side has no quarry this period would pick its own cell
    // again, which is where it already aims: it is passed by.
    const bool anyQuarry = reference_ != nullptr || board_.hasStrangers();
    const bool hunts[2] = {
        meleeOption_[0] >= 1 && meleeOption_[0] <= 3 && (anyQuarry || quarryCount_[0] != 0),
        meleeOption_[1] >= 1 && meleeOption_[1] <= 3 && (anyQuarry || quarryCount_[1] != 0)};
    for (int r : kCentreOut) {
        if (start[r] == 0) {
            continue;
        }
        for (uint32_t ranks = centreOutRanks(start[r]); ranks != 0; ranks &= ranks - 1) {
            const int c = kCentreOut[std::countr_zero(ranks)];
            const BattleCell& piece = board_.at(r, c);
            const int type = piece.unitType;
            if (kNeverMoves[type] || piece.count == 0) {
                continue;
            }
            const int side = piece.side;
            const int here = cellNumber(r, c);
            if (piece.targetCell == here && (side == 1 || side == 2) && hunts[side - 1] &&
                isMan(type)) {
                finalMelee(r, c, side);
            }
            const int target = piece.targetCell;
            if (target == here) {
                continue;
            }
            const RowColumn t = decodeCell(target);
            const int tr = t.row;
            const int tc = t.column;
            int best = sq(tc - c) + sq(tr - r);
            int choice = -1;
            for (int i = 0; i < 4; ++i) {
                const int nr = r + kStepRow[i];
                const int nc = c + kStepColumn[i];
                const int score =
                    board_.at(nr, nc).unitType != 0 ? 1000 : sq(tc - nc) + sq(tr - nr);
                if (score < best) {
                    best = score;
                    choice = i;
                }
            }
            if (choice < 0) {
                continue;
            }
            const int nr = r + kStepRow[choice];
            const int nc = c + kStepColumn[choice];
            addMove(side, piece.groupId, c, r, nc, nr);
            board_.step(r, c, nr, nc);
        }
    }
}

void BattleEngine::exits() {
    for (int row : {0, kGridSize - 1}) {
        MenCount& out = escaped_[row == 0 ? 0 : 1];
        for (uint32_t bits = board_.occupied()[row]; bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            const BattleCell& x = board_.at(row, c);
            if (x.count != 0) {
                const int rest = x.count - 1;  // one man is lost on the way out
                switch (x.unitType) {
                    case Soldiers:
                        out.soldiers += rest;
                        break;
                    case Knights:
                        out.knights += rest;
                        break;
                    case Archers:
                        out.archers += rest;
                        break;
                    default:
                        break;
                }
            }
            board_.empty(row, c);
        }
    }
}

}  // namespace kv
