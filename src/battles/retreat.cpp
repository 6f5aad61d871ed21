// Retreat. While side 2 stands its ground, each period three tests run on
// the forces counted at the start of the period: the retreat option
// "Always", "When Enemy has at least double forces" (men) and "When Enemy
// has at least double strenght" (soldiers + 2 × knights + 3 × archers). In
// each, side 2 is tested first and side 1 only when side 2's test fails. A
// side that retreats stays retreating to the end: it gives up its final
// melee, every piece of it is sent to the exit of its own column, and it
// deals no more melee blows nor shoots. When both sides retreat, only side
// 2's pieces are sent again each period.
#include "battles/battle_engine.h"

#include <bit>

namespace kv {

void BattleEngine::retreatDecision() {
    if (retreating_[1]) {
        return;
    }
    const MenCount& a = periodForces_.side[0];
    const MenCount& b = periodForces_.side[1];
    const int t1 = a.total();
    const int t2 = b.total();
    const int s1 = a.soldiers + 2 * a.knights + 3 * a.archers;
    const int s2 = b.soldiers + 2 * b.knights + 3 * b.archers;
    if (retreatOption_[1] == 1) {
        retreating_[1] = 1;
    } else if (retreatOption_[0] == 1) {
        retreating_[0] = 1;
    }
    if (t1 >= 2 * t2 && retreatOption_[1] == 2) {
        retreating_[1] = 1;
    } else if (t2 >= 2 * t1 && retreatOption_[0] == 2) {
        retreating_[0] = 1;
    }
    if (s1 >= 2 * s2 && retreatOption_[1] == 3) {
        retreating_[1] = 1;
    } else if (s2 >= 2 * s1 && retreatOption_[0] == 3) {
        retreating_[0] = 1;
    }
}

void BattleEngine::retreatOrders() {
    const int side = retreating_[1] ? 2 : retreating_[0] ? 1 : 0;
    if (side == 0) {
        return;
    }
    meleeOption_[side - 1] = 0;
    const RowBits& own = board_.cellsOf(side, Pieces::Any);
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = own[r] & kFieldColumns; bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            if (board_.at(r, c).count > 0) {
                // The exit of the column: row 0 for side 1, row 16 for side 2.
                board_.aim(r, c, side == 1 ? c - 15 : c + 225);
            }
        }
    }
}

}  // namespace kv
