#pragma once
// The levels above the classic player: one planner, whose style says how
// far it looks and what it dares. It reads only the family's turn file and
// gives every order through the operations the player's screens call
// (recruiting, trade, taxes, spies, the Army screen's buffer), so a player
// holding the same file could give the same orders.
#include <string>

#include "gamedata/game_state.h"

namespace kv {

struct LevelStyle {
    std::string name;
    std::string summary;
    std::string strength;          // as the arena measured it
    int taxRate = 20;              // set at every castle
    int newArmiesPerCastle = 1;    // raised at each castle per turn, at most
    int armyCap = 30;              // armies the family keeps at most
    int soldiersAtCastle = 40;     // an army at a castle is filled up to this
    bool fillGuards = false;       // recruit the castle guards to their limit
    bool forecast = false;         // fight candidate battles before attacking
    int tacticsTried = 1;          // standard tactics sets tried per battle
    int adviserBattles = 0;        // per attack for the tactics adviser; 0: a standard set
    int adviserAttacks = 0;        // attacks per turn whose tactics the adviser searches
    bool holdFrontier = false;     // keep an army on land that borders others
    bool buildDonjons = false;     // fund armies to raise new castles
    int armiesBeforeDonjons = 12;  // armies raised before gold is saved for them
    bool raiseWalls = false;       // Donjon to "Defenced" at the home castle
    bool assaultCastles = false;   // storm enemy castles a spy has looked into
    int spies = 0;                 // spies kept
    long long reserveGold = 0;     // gold each castle keeps back from recruits
};

// The family's closed turn from its turn file, played in `style`.
GameState planClosedTurn(const LevelStyle& style, const GameState& turnFile, int family);

}  // namespace kv
