#pragma once
// How orders are encoded in the unit records and the texts that describe them.
#include <string>

#include "gamedata/game_state.h"

namespace kv {

enum ArmyAction : uint8_t {
    StayStill = 1,
    AttackCastle = 2,
    BuildCastle = 4,
    AttackArmy = 5,
    MoveToTerritory = 6,
    BoardShip = 7,
    BuildShip = 8,
    Combine = 9,
    Pillage = 10,
};

enum ShipAction : uint8_t {
    ShipStayStill = 1,
    AttackShip = 2,
    MoveToSeaZone = 3,
};

struct UnitRef {
    int family = 0;
    int number = 0;
};

// (family - 1) * 30 + number, 1..240.
constexpr int encodeUnitRef(int family, int number) {
    return (family - 1) * kUnitsPerFamily + number;
}
constexpr UnitRef decodeUnitRef(int ref) {
    // Floor division, so that 0 decodes to family 0 rather than family 1.
    const int q = ref >= 1 ? (ref - 1) / kUnitsPerFamily : -((kUnitsPerFamily - ref) / kUnitsPerFamily);
    const int family = 1 + q;
    return UnitRef{family, ref - kUnitsPerFamily * (family - 1)};
}

// The classic number-to-text form: a blank before a non-negative number.
std::string numText(long long value);

std::string describeArmyOrder(const GameState& state, int family, int number);
std::string describeShipOrder(const GameState& state, int family, int number);
// The same texts for bare order values, for screens that show an order
// before it is stored.
std::string describeArmyAction(int action, int target);
std::string describeShipAction(int action, int target);

}  // namespace kv
