#pragma once
// A sea battle is decided in one step by the two ships' tactics and the
// archers aboard; the Ships' Battle screen only replays the outcome.

namespace kv {

struct ShipBattleResult {
    int damageA = 0;  // new damage, at most 100 (a lost ship reads 100)
    int damageB = 0;
    bool lostA = false;
    bool lostB = false;
    bool operator==(const ShipBattleResult&) const = default;
};

// Ship tactics 0..3 (any other value sails like 0), damages before the battle
// and the archers of the armies aboard (0 when none). When both ships would
// reach 100, A is left at 99 and only B is lost.
ShipBattleResult ResolveShipBattle(int tacticA, int damageA, int archersA, int tacticB, int damageB,
                                   int archersB);

// The damage the table adds to A and to B, before any cap.
struct ShipDamage {
    int toA = 0;
    int toB = 0;
};
ShipDamage shipBattleTable(int tacticA, int archersA, int tacticB, int archersB);

}  // namespace kv
