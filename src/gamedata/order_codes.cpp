/*
 * Turns stored order codes into the texts shown for them. describeArmyOrder and describeShipOrder
 * look up the unit's action and target in the game state. They pass these to describeArmyAction or
 * describeShipAction, which pick a text per action and format the target with numText. An action
 * code with no case gives an empty text.
 */
#include "gamedata/order_codes.h"

namespace kv {

std::string numText(long long value) {
    if (value < 0) {
        return std::to_string(value);
    }
    // A non-negative number gets a leading blank where a minus sign would be: 7 gives " 7" and -7
    // gives "-7".
    std::string text(1, ' ');
    text += std::to_string(value);
    return text;
}

namespace {

std::string otherUnit(int ref, const char* kind) {
    // The target is a unit reference: 35 decodes to family 2, number 5, giving "Attack " plus that
    // family's name plus " Army # 5".
    const UnitRef u = decodeUnitRef(ref);
    return "Attack " + world().familyName(u.family) + kind + numText(u.number);
}

}  // namespace

std::string describeArmyAction(int action, int target) {
    switch (action) {
        case StayStill:
            return "Stay Still";
        case AttackCastle:
            return "Attack Castle";
        case BuildCastle:
            return "Build/Upgrade Castle";
        case AttackArmy:
            return otherUnit(target, " Army #");
        case MoveToTerritory:
            return "Move in Territory #" + numText(target);
        case BoardShip:
            return "Move onto Ship #" + numText(target);
        case BuildShip:
            return "Build Ship and launch it in Sea Zone #" + numText(target);
        case Combine:
            // Target 0 combines into the castle guard; any other number names the army to join.
            return target == 0 ? std::string("Combine to Castle Guard")
                               : "Combine to Army #" + numText(target);
        case Pillage:
            return "Pillage Territory";
        default:
            return "";
    }
}

std::string describeShipAction(int action, int target) {
    switch (action) {
        case ShipStayStill:
            return "Stay Still";
        case AttackShip:
            return otherUnit(target, " Ship #");
        case MoveToSeaZone:
            return "Move in Sea Zone #" + numText(target);
        default:
            return "";
    }
}

std::string describeArmyOrder(const GameState& state, int family, int number) {
    const Army& a = state.army(family, number);
    return describeArmyAction(a.action, a.target);
}

std::string describeShipOrder(const GameState& state, int family, int number) {
    const Ship& s = state.ship(family, number);
    return describeShipAction(s.action, s.target);
}

}  // namespace kv
