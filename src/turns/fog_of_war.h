#pragma once
// What a family may see of the others in its new turn file.
#include <array>

#include "gamedata/game_state.h"

namespace kv {

// Areas 1..146 a family sees: its own territories, territories where one of
// its spies stands, and sea areas where one of its ships lies.
std::array<bool, kAreaCount> visibleAreas(const GameState& state, int family);

// Hides from `state` (a copy of the master tables) what `family` does not
// see: castle internals of unseen territories, other families' armies and
// ships in unseen areas and at sea, their tactics and all their spies.
void applyFogOfWar(GameState& state, int family);

}  // namespace kv
