/*
 * Resolves a sea battle in one step. shipBattleTable picks the damage each ship takes from the two
 * tactics, plus the enemy's archers when the tactics match; ResolveShipBattle adds it to the
 * earlier damage, caps it at 100 and marks which ship is lost.
 */
#include "battles/ship_battle.h"

#include <algorithm>

namespace kv {

namespace {

// ceil(archers / 15): one point per started fifteen archers.
int volley(int archers) {
    // For example, 16 archers give (16 + 14) / 15 = 2 points.
    return archers > 0 ? (archers + 14) / 15 : 0;
}

}  // namespace

ShipDamage shipBattleTable(int tacticA, int archersA, int tacticB, int archersB) {
    const int ta = tacticA >= 0 && tacticA <= 3 ? tacticA : 0;
    const int tb = tacticB >= 0 && tacticB <= 3 ? tacticB : 0;
    if (ta == 0 && tb == 0) {
        return {0, 0};
    }
    if (ta == 0) {
        // Only A has tactic 0, so A takes 5 and B takes nothing.
        return {5, 0};
    }
    if (tb == 0) {
        return {0, 5};
    }
    if (ta == tb) {
        // Each ship takes 10 plus the other's volley: with 30 archers on B, A takes 12.
        return {10 + volley(archersB), 10 + volley(archersA)};
    }
    // 2 beats 1, 1 beats 3, 3 beats 2: the winner takes 5, the loser 15.
    const bool aWins = (ta == 2 && tb == 1) || (ta == 1 && tb == 3) || (ta == 3 && tb == 2);
    return aWins ? ShipDamage{5, 15} : ShipDamage{15, 5};
}

ShipBattleResult ResolveShipBattle(int tacticA, int damageA, int archersA, int tacticB, int damageB,
                                   int archersB) {
    const ShipDamage add = shipBattleTable(tacticA, archersA, tacticB, archersB);
    // A negative earlier damage counts as 0.
    int a = std::max(damageA, 0) + add.toA;
    int b = std::max(damageB, 0) + add.toB;
    if (a >= 100 && b >= 100) {
        a = 99;
    }
    ShipBattleResult r;
    r.lostA = a >= 100;
    r.lostB = b >= 100;
    r.damageA = std::min(a, 100);
    r.damageB = std::min(b, 100);
    return r;
}

}  // namespace kv
