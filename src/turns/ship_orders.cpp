/*
 * Checks and applies the Ships screen's orders to a family's ships in the game state. validShip
 * and ownShipExists guard every entry point, so an out-of-range family or ship number is refused
 * instead of being used as an index. A repair is paid from the gold of the army aboard, which
 * armyAboard finds. canRepairShip and shipRepairRefusal test the same conditions in the same
 * order, so the refusal text matches the reason repairShip returned false. An attack order is
 * accepted only against a ship that attackableShips lists.
 */
#include "turns/ship_orders.h"

namespace kv {

namespace {

bool validShip(int family, int ship) {
    return isFamily(family) && ship >= 1 && ship <= kUnitsPerFamily;
}

bool ownShipExists(const GameState& state, int family, int ship) {
    return validShip(family, ship) && state.ship(family, ship).exists();
}

}  // namespace

// Counts the slots in the family's row whose exists() is true. Returns 0 for a number that is not
// a family.
int shipCount(const GameState& state, int family) {
    if (!isFamily(family)) {
        return 0;
    }
    int n = 0;
    for (const Ship& s : state.ships[family - 1]) {
        n += s.exists() ? 1 : 0;
    }
    return n;
}

int armyAboard(const GameState& state, int family, int ship) {
    if (!validShip(family, ship)) {
        return 0;
    }
    // Scans the armies in number order, so if two armies are aboard the same ship, the lower
    // number is returned and that army pays for repairs.
    for (int a = 1; a <= kUnitsPerFamily; ++a) {
        if (state.army(family, a).aboardShip(ship)) {
            return a;
        }
    }
    return 0;
}

bool canRepairShip(const GameState& state, int family, int ship) {
    if (!ownShipExists(state, family, ship) || state.ship(family, ship).damage == 0) {
        return false;
    }
    const int army = armyAboard(state, family, ship);
    return army != 0 && state.army(family, army).gold >= kShipRepairGoldPerPercent;
}

std::string shipRepairRefusal(const GameState& state, int family, int ship) {
    if (!ownShipExists(state, family, ship)) {
        return "Select one of your ships.";
    }
    if (state.ship(family, ship).damage == 0) {
        return "The ship is not damaged.";
    }
    const int army = armyAboard(state, family, ship);
    if (army == 0) {
        return "Repairs are paid by the army aboard, and this ship carries none.";
    }
    if (state.army(family, army).gold < kShipRepairGoldPerPercent) {
        return "The army aboard carries " + std::to_string(state.army(family, army).gold) +
               " Gold; 1% of repair costs " + std::to_string(kShipRepairGoldPerPercent) + ".";
    }
    return {};
}

bool repairShip(GameState& state, int family, int ship) {
    if (!canRepairShip(state, family, ship)) {
        return false;
    }
    // One call repairs a single point of damage for kShipRepairGoldPerPercent gold. Repairing
    // several points takes repeated calls, and each one rechecks the damage and the gold.
    state.ship(family, ship).damage -= 1;
    // armyAboard is asked again here. It returns the army canRepairShip checked, because nothing
    // changed in between.
    state.army(family, armyAboard(state, family, ship)).gold -= kShipRepairGoldPerPercent;
    return true;
}

std::vector<UnitRef> attackableShips(const GameState& state, int family, int ship) {
    std::vector<UnitRef> found;
    if (!ownShipExists(state, family, ship)) {
        return found;
    }
    const int zone = state.ship(family, ship).location;
    // Every slot of each other family whose location equals this zone is listed. The own family is
    // skipped, so a ship is never offered its own family's ships.
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (f == family) {
            continue;
        }
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (state.ship(f, n).location == zone) {
                found.push_back({f, n});
            }
        }
    }
    return found;
}

bool orderShipAttack(GameState& state, int family, int ship, UnitRef enemy) {
    // Matching against the list ensures the target lies in the same zone and belongs to another
    // family. When nothing matches, the ship's action and target stay as they were.
    for (const UnitRef& u : attackableShips(state, family, ship)) {
        if (u.family == enemy.family && u.number == enemy.number) {
            Ship& s = state.ship(family, ship);
            s.action = AttackShip;
            s.target = static_cast<uint8_t>(encodeUnitRef(enemy.family, enemy.number));
            return true;
        }
    }
    return false;
}

bool setShipTactic(GameState& state, int family, int ship, int value) {
    if (!ownShipExists(state, family, ship)) {
        return false;
    }
    // validShipTactic maps any value outside 0..kShipTacticCount-1 to 0 before the narrowing cast,
    // so the stored byte is always a valid manoeuvre.
    state.ship(family, ship).tactic = static_cast<uint8_t>(validShipTactic(value));
    return true;
}

}  // namespace kv
