#pragma once
// The ledger of a closed turn: everything the player's screens can change in
// the family's own realm must balance against the master copy at the start
// of the turn, and everything they cannot change must be as it was.
//
// Per territory the Army screen only moves units and gold between the
// castle and the family's armies standing there, and buys recruits with the
// castle's gold and stocks; Territory Administration trades goods at the
// turn's prices, repairs the castle, buys spies and sets the tax. The Ships
// screen repairs a ship from the gold of the army aboard. So the units of a
// territory can only grow by what was paid for, and the castle's money and
// stocks must come out exactly as the trades and purchases say.
#include <optional>
#include <string>

#include "gamedata/game_state.h"

namespace kv {

// Why `closed` could not have come from `family`'s screens, naming the
// territory or unit and the amounts; nothing when it balances. The orders,
// placements and tactics are judged elsewhere; this is the books.
std::optional<std::string> auditClosedTurnLedger(const GameState& master, const GameState& closed,
                                                 int family);

}  // namespace kv
