#pragma once
// The computer's levels of play. "Classic" is the fixed script of the Turn
// Manager, playing on the master tables; every level above it plays from
// the turn file its family was sent, with no more gold or goods than a
// player has, and hands back a closed turn that is judged like a player's.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_state.h"
#include "turns/turn_manager.h"

namespace kv {

class ComputerLevel {
  public:
    virtual ~ComputerLevel() = default;
    virtual const std::string& name() const = 0;
    // One line a player reads when choosing: how the level plays.
    virtual const std::string& summary() const = 0;
    // Its strength as the arena measured it: "1000 Elo (95 % 990..1010)".
    virtual const std::string& strength() const = 0;
    // The classic player works on the master tables inside the Turn Manager
    // and has no closed turn of its own.
    virtual bool classic() const { return false; }
    // The family's closed turn from its turn file: the file with the
    // family's orders given through the player's own operations. The same
    // file always gives the same orders.
    virtual GameState closedTurn(const GameState& turnFile, int family) const = 0;
};

// Every level, weakest first; the first is "Classic".
const std::vector<const ComputerLevel*>& computerLevels();
// The level of that name (any letter case), or null.
const ComputerLevel* findComputerLevel(std::string_view name);
const ComputerLevel& classicLevel();

// Sets the turn's settings for the levels of the computer families: the
// classic player stays as it is, any other level plays its family's file.
// `levels` holds a name per family; an unknown or empty name is Classic.
void applyComputerLevels(TurnSettings& settings,
                         const std::array<std::string, kFamilyCount>& levels);

}  // namespace kv
