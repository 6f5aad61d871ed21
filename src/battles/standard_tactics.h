#pragma once
// The four standard tactics records an army can be given without the editor.
#include <string_view>

#include "gamedata/game_state.h"

namespace kv {

enum StandardTactics : int {
    LinearFront = 1,
    Wedge = 2,
    Enticement = 3,
    ResetTactics = 4,
};

// n = 1 "Linear Front", 2 "Wedge", 3 "Enticement", 4 "Reset"; any other n
// gives "Linear Front", the tactics of a new army.
ArmyTactics LoadStandardTactics(int n);

// "Linear Front", "Wedge", "Enticement", "Reset"; "" for any other n.
std::string_view standardTacticsName(int n);

}  // namespace kv
