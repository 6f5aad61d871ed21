// Stand-ins for phases not written yet: each logs its title and does
// nothing else. A phase's real version replaces its stand-in here.
#include "turns/phases.h"

namespace kv {

void updateArmiesGold(TurnContext& ctx) {
    ctx.beginPhase("Updating Armies' Gold");
    ctx.endPhase();
}

void updateCastlesGold(TurnContext& ctx) {
    ctx.beginPhase("Updating Castles' Gold");
    ctx.endPhase();
}

void populationsEatFood(TurnContext& ctx) {
    ctx.beginPhase("Populations eat Food");
    ctx.endPhase();
}

void updatePopulations(TurnContext& ctx) {
    ctx.beginPhase("Updating Populations");
    ctx.endPhase();
}

void moveUnsoldGoods(TurnContext& ctx) {
    ctx.beginPhase("Moving Unsold Goods");
    ctx.endPhase();
}

void moveUnsoldGoodsOnFamilyTerritories(TurnContext& ctx) {
    ctx.beginPhase("Moving Unsold Goods on each Family's Territories");
    ctx.endPhase();
}

void updateProductionAndPrices(TurnContext& ctx) {
    ctx.beginPhase("Updating Goods Production and Goods Prices");
    ctx.endPhase();
}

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

void buildCastles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Castle to build/upgrade");
    ctx.endPhase();
}

void buildShips(TurnContext& ctx) {
    ctx.beginPhase("Looking for Ships to build");
    ctx.endPhase();
}

void combineArmies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Armies to combine");
    ctx.endPhase();
}

void pillageTerritories(TurnContext& ctx) {
    ctx.beginPhase("Looking for Territories to pillage");
    ctx.endPhase();
}

void moveArmies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Armies' movements");
    ctx.endPhase();
}

void conquerTerritories(TurnContext& ctx) {
    ctx.beginPhase("Looking for new conquered Territories");
    ctx.endPhase();
}

void moveShips(TurnContext& ctx) {
    ctx.beginPhase("Looking for Ships' movements");
    ctx.endPhase();
}

void moveSpies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Spies to move");
    ctx.endPhase();
}

void runComputerPlayer(TurnContext&, int) {}

}  // namespace kv
