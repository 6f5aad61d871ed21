#pragma once
// What the Ships screen may do to the player's ships: repair one from the
// gold of the army aboard, order it to attack another family's ship in its
// sea zone, and set its manoeuvre. Each step checks its own preconditions,
// so a screen (or a damaged turn) can never push a field out of range.
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/order_codes.h"
#include "turns/costs.h"

namespace kv {

// Ship manoeuvres 0..3; anything else is read as 0.
constexpr int kShipTacticCount = 4;

constexpr int validShipTactic(int value) {
    return value >= 0 && value < kShipTacticCount ? value : 0;
}

// Ships of `family` anywhere (slots with a location).
int shipCount(const GameState& state, int family);

// The army of `family` aboard its ship `ship`: the first by number,
// 0 when none is.
int armyAboard(const GameState& state, int family, int ship);

// "Repair Ship" is possible: the ship exists, is damaged, and an army is
// aboard with at least the gold for 1%.
bool canRepairShip(const GameState& state, int family, int ship);
// Why "Repair Ship" is not possible, in words; empty when it is.
std::string shipRepairRefusal(const GameState& state, int family, int ship);
// Repairs 1%: damage down by 1, the aboard army's gold down by 5. False
// (nothing changed) when the repair is not possible.
bool repairShip(GameState& state, int family, int ship);

// Ships of other families in the same sea zone as the player's ship, by
// family and number: what "Attack Enemy Ship" offers.
std::vector<UnitRef> attackableShips(const GameState& state, int family, int ship);
// Orders `ship` to attack `enemy`, which must be among attackableShips.
// False (the order unchanged) otherwise.
bool orderShipAttack(GameState& state, int family, int ship, UnitRef enemy);

// Stores a manoeuvre, out-of-range values as 0. False when the ship does not exist.
bool setShipTactic(GameState& state, int family, int ship, int value);

}  // namespace kv
