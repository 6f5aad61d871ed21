#pragma once
// The phases of Make New Turn, each one function named after what it does.
// Each writes its own title line, its dots and its closing blank line to the
// log, and works only on the master tables in the context.
#include "turns/turn_context.h"

namespace kv {

// Economy
void updateArmiesGold(TurnContext& ctx);                // "Updating Armies' Gold"
void updateCastlesGold(TurnContext& ctx);               // "Updating Castles' Gold"
void populationsEatFood(TurnContext& ctx);              // "Populations eat Food"
void updatePopulations(TurnContext& ctx);               // "Updating Populations"
void moveUnsoldGoods(TurnContext& ctx);                 // "Moving Unsold Goods"
void moveUnsoldGoodsOnFamilyTerritories(TurnContext& ctx);
void updateProductionAndPrices(TurnContext& ctx);

// Encounters and battles
void armyBattles(TurnContext& ctx);    // "Looking for Army vs Army battles"
void shipBattles(TurnContext& ctx);    // "Looking for Ship vs Ship battles"
void spiesToKill(TurnContext& ctx);    // "Looking for Spies to kill"
void castleBattles(TurnContext& ctx);  // "Looking for Army vs Castle battles"

// Construction, movement and conquest
void buildCastles(TurnContext& ctx);
void buildShips(TurnContext& ctx);
void combineArmies(TurnContext& ctx);
void pillageTerritories(TurnContext& ctx);
void moveArmies(TurnContext& ctx);
void conquerTerritories(TurnContext& ctx);
void moveShips(TurnContext& ctx);
void moveSpies(TurnContext& ctx);

// The computer gives a family its orders (before the phases run).
void runComputerPlayer(TurnContext& ctx, int family);

}  // namespace kv
