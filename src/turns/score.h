#pragma once
// The two summary events of every turn: the score table and the players'
// list, sent to all eight families and written to the log.
#include <array>
#include <string>

#include "gamedata/game_state.h"
#include "turns/turn_context.h"

namespace kv {

struct ScoreRow {
    int family = 0;
    int castles = 0;
    int territories = 0;
    int ships = 0;
    int armies = 0;
    int score = 0;
};

// Every family 1..8, highest score first; equal scores keep family order.
std::array<ScoreRow, kFamilyCount> rankFamilies(const GameState& state);

// The whole event text, header included; eliminated families are left out.
std::string scoreTableText(const GameState& state, const std::array<bool, kFamilyCount>& eliminated,
                           int newTurn);
std::string playersListText(const std::array<bool, kFamilyCount>& eliminated,
                            const std::array<bool, kFamilyCount>& computerPlayer,
                            const std::array<std::string, kFamilyCount>& playerNames, int newTurn,
                            const std::array<std::string, kFamilyCount>& computerLevel = {});

// "Updating Score"
void updateScore(TurnContext& ctx);
// "Sending messages with Players' Names"
void sendPlayersNames(TurnContext& ctx);

}  // namespace kv
