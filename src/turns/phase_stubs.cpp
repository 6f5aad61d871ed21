// Stand-ins for phases not written yet: each logs its title and does
// nothing else. A phase's real version replaces its stand-in here.
#include "turns/phases.h"

namespace kv {

void armyBattles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Army vs Army battles");
    ctx.endPhase();
}

void shipBattles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Ship vs Ship battles");
    ctx.endPhase();
}

void spiesToKill(TurnContext& ctx) {
    ctx.beginPhase("Looking for Spies to kill");
    ctx.endPhase();
}

void castleBattles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Army vs Castle battles");
    ctx.endPhase();
}

}  // namespace kv
