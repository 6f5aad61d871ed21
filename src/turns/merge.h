#pragma once
// Moving whole tables between the working and the master state, taking over
// an accepted closed turn, and deciding whether a closed turn may be taken
// over at all.
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "turns/turn_context.h"

namespace kv {

// The five world tables (territories, armies, tactics, ships, spies); the
// header and the messages stay where they are.
void copyToMaster(const GameState& working, GameState& master);
void copyFromMaster(const GameState& master, GameState& working);

// Why a closed turn of `family` may not be taken over, or nothing when it may.
// The file is a peer's input: besides the header, it must not move units by
// itself nor give orders the order rules could never have produced.
std::optional<std::string> findClosedTurnFault(const GameState& master, const GameState& closed,
                                               int family);

// Takes over an accepted closed turn of `family` into ctx.master: its own
// territories' fields (never the owner), armies with their tactics, ships,
// spies, and its outgoing messages into `collected`. Logs each step.
// Nothing of another family is read from the file.
void mergeClosedTurn(TurnContext& ctx, const GameState& closed, int family,
                     std::vector<Message>& collected);

}  // namespace kv
