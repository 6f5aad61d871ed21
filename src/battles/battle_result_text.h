#pragma once
// The outcome of a battle in one plain line, for the end of a replay and
// beside a battle event: who won, what each side lost, who retreated or
// escaped, and whether a castle was taken or held. Built only from what the
// engines return, so the line always agrees with the turn that was made.
#include <functional>
#include <string>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/ship_battle.h"

namespace kv {

// How a line is worded: each pattern ("%1 won.") goes through it before its
// %1, %2... are filled in. Without one the line is the game's English, as the
// messages carry it; a screen may pass its player's language.
using ResultWording = std::function<std::string(const char* pattern)>;

// A land battle or castle assault: `before` is the descriptor's values, `after`
// what the engine read at the end of the same battle.
std::string landBattleResultLine(const BattleValues& before, const BattleResult& after,
                                 const ResultWording& wording = {});

// A sea battle: the ships' damages before, as the descriptor holds them, and
// the table's outcome.
std::string shipBattleResultLine(const BattleValues& before, const ShipBattleResult& after,
                                 const ResultWording& wording = {});

// The result the ship table gives for a kind 5 descriptor, its bytes clamped
// as the Turn Manager would have seen them.
ShipBattleResult resolveShipDescriptor(const BattleValues& v);

// Fights the descriptor's battle again (battles draw no random numbers) and
// describes it. Any 251 bytes are safe; a kind the engines do not know is
// fought as an army battle, as the replay screen does.
std::string battleResultLine(const BattleDescriptor& descriptor);

}  // namespace kv
