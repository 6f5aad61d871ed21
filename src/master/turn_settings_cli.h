#pragma once
// The families' computer flags and names for a turn command: from KVMANG.DAT
// (or the new-game defaults at turn 0), then the command line's choices.
#include <filesystem>
#include <string>

#include "master/turn_cli.h"
#include "turns/turn_manager.h"

namespace kv::master {

// Reads `--computer` (list or "none") and `--player F=NAME` into `settings`.
// False with `error` on a bad value.
// Also reads the levels from KVLEVELS.TXT, then `--level F=NAME`.
bool settingsForTurn(const std::filesystem::path& dir, int oldTurn, const ParsedArgs& p,
                     TurnSettings& settings, std::string& error);

// The levels of KVLEVELS.TXT with the command line's `--level F=NAME`
// choices over them; `chosen` tells whether the command line named any.
bool levelsForGame(const std::filesystem::path& dir, const ParsedArgs& p,
                   std::array<std::string, kFamilyCount>& levels, bool& chosen, std::string& error);

}  // namespace kv::master
