// A new game of eight human families brought to turn 1 the way the Turn
// Manager does it, for screen tests that need a real turn to open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "gamedata/slots_file.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"

namespace kv::ui::test {

// `adjust` changes the new game before it is written (an army to move, say);
// with `programDir` given, the game also takes slot 1 there.
inline bool makeFirstTurnGame(const std::filesystem::path& dir, const std::string& name,
                              uint64_t seed, const std::filesystem::path& programDir = {},
                              const std::function<void(GameState&)>& adjust = {}) {
    const DateTime now{2025, 3, 4, 10, 11, 12};
    Random random(seed);
    GameState game;
    FamilySet all{};
    all.fill(true);
    distributeDefault(game, all);
    if (!buildNewGame(game, kDefaultStartingGold, kDefaultStartingPopulation, now, random,
                      nullptr)) {
        return false;
    }
    if (adjust) {
        adjust(game);
    }
    if (!writeNewGame(dir, game, now, random, false).ok) {
        return false;
    }
    StringTurnLog log;
    MakeNewTurnRequest req;
    req.gameDirectory = dir;
    req.gameName = name;
    req.random = &random;
    req.log = &log;
    if (!MakeNewTurn(req).ok) {
        return false;
    }
    return programDir.empty() || WriteSlot(programDir, 1, name, dir.string());
}

}  // namespace kv::ui::test
