#pragma once
// Battle descriptors: the layout of each kind stated once, written from
// plain values (the Battle Simulator) or from the game state (the Turn
// Manager) and read back by the engine and both replay screens. Every value
// is one byte, clamped to 0..255 when written; the rest is padded with
// blanks to 251 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "gamedata/game_state.h"

namespace kv {

// The kind byte of a descriptor (battleKind).
enum BattleKind : uint8_t {
    ArmyBattle = 1,
    DonjonAssault = 2,
    DefencedAssault = 3,
    DoubleDefencedAssault = 4,
    ShipBattle = 5,
};

// One side of a battle as its descriptor states it. Which values a kind
// carries is its layout's business; the others stay 0.
struct BattleSideValues {
    int family = 0;
    int unit = 0;  // army or ship number; 1 for a castle's garrison
    int soldiers = 0;
    int knights = 0;
    int archers = 0;
    int rams = 0;
    int towers = 0;
    int catapults = 0;
    int shipTactic = 0;  // ship battle: the manoeuvre 0..3
    int shipDamage = 0;  // ship battle: damage in percent
    // Army battle: the 29 target cells and the option byte (retreat * 16 +
    // melee) of the side's tactics, each in its own view.
    std::array<uint8_t, 29> targets{};
    int tacticsOption = 0;
};

struct BattleValues {
    int kind = ArmyBattle;
    BattleSideValues attacker;  // the army or ship that attacks
    BattleSideValues defender;  // the army or ship attacked, or the castle
    int castleDamage = 0;       // castle assaults
    int place = 0;              // the territory; the sea zone of a ship battle
};

// Reads a descriptor by the layout of its kind; any kind but 2..5 is read
// as an army battle, as the engine fights it.
BattleValues readDescriptor(const BattleDescriptor& d);
// Reads it by the layout of `kind`, whatever its byte 2 says.
BattleValues readDescriptorAs(const BattleDescriptor& d, int kind);
// Writes the values by the layout of their kind (an unknown kind as an
// army battle).
BattleDescriptor writeDescriptor(const BattleValues& v);

// Every layout opens with the same two bytes: the event flag (1 for a
// battle a message carries to replay) and the kind. Whoever only needs to
// know which screen or rule a descriptor goes to asks these.
inline constexpr size_t kEventFlagByte = 0;
inline constexpr size_t kKindByte = 1;
constexpr int battleKind(const BattleDescriptor& d) {
    return d[kKindByte];
}
constexpr bool replayableEvent(const BattleDescriptor& d) {
    return d[kEventFlagByte] == 1;
}

// The values in order from byte 1, then blanks.
BattleDescriptor makeDescriptor(std::initializer_list<int> values);

struct ArmySide {
    int family = 1;
    int armyNumber = 1;
    int soldiers = 0;
    int knights = 0;
    int archers = 0;
    ArmyTactics tactics{};
};

struct CastleAssaultValues {
    int attackerFamily = 1;
    int armyNumber = 1;
    int soldiers = 0;
    int knights = 0;
    int archers = 0;
    int rams = 0;       // kinds 2 and 3
    int towers = 0;     // kind 3
    int catapults = 0;  // kinds 3 and 4
    int defenderFamily = 2;
    int garrisonSoldiers = 0;
    int garrisonKnights = 0;
    int garrisonArchers = 0;
    int garrisonCatapults = 0;  // kinds 3 and 4
    int castleDamage = 0;
    int territory = 1;
};

struct ShipSide {
    int family = 1;
    int shipNumber = 1;
    int tactic = 0;
    int damage = 0;
    int archers = 0;
};

// Kind 1: side 1 attacks, side 2 is attacked.
BattleDescriptor armyBattleDescriptor(const ArmySide& attacker, const ArmySide& defender,
                                      int territory);
// Kinds 2 "Donjon", 3 "Defenced", 4 "Double Defenced"; any other kind is
// treated as 2.
BattleDescriptor castleBattleDescriptor(int kind, const CastleAssaultValues& v);
// Kind 5: ship A attacks ship B.
BattleDescriptor shipBattleDescriptor(const ShipSide& a, const ShipSide& b, int seaZone);

// From the game state (master tables): army a of family f attacks army b of
// family g; the battle is fought in territory t.
BattleDescriptor armyBattleDescriptor(const GameState& s, int f, int a, int g, int b, int t);
// Army a of family f assaults the castle of territory t (kind = its castleLevel,
// 2..4; the owner is the defending family).
BattleDescriptor castleBattleDescriptor(const GameState& s, int f, int a, int t);
// Ship s of family f attacks ship u of family g; the archers are those of the
// army aboard each ship (0 if none), the sea zone that of ship s.
BattleDescriptor shipBattleDescriptor(const GameState& s, int f, int sn, int g, int un);
// Archers of the family's army aboard ship n, 0 when none.
int archersAboard(const GameState& s, int family, int ship);

}  // namespace kv
