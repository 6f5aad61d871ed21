#pragma once
// The run-time values of the game beside the game state: who plays, what is
// selected, where the game lives, the options. One Session lives as long as
// the program and is handed to every screen.
#include <array>
#include <filesystem>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

constexpr int kSlotCount = 100;

struct Settings {
    uint8_t territoryTooltip = 0;
    uint8_t enhancedGraphics = 0;
    uint8_t musicOn = 0;
    uint8_t soundOn = 0;
    bool operator==(const Settings&) const = default;
};

struct GameSlot {
    bool used = false;
    std::string name;
    std::string directory;
};

struct Session {
    GameState state;
    int playerFamily = 1;
    int currentArea = 1;
    std::filesystem::path gameDirectory;
    int currentSlot = 0;
    std::array<GameSlot, kSlotCount> slotTable{};
    bool viewingOldTurn = false;
    // The archived turn shown while viewingOldTurn is set: it names the notes
    // file of that turn.
    int oldTurnNumber = 0;
    Settings settings;
    uint8_t saveFiller = 0;
    bool turnInPlay = false;
    // Where KORVANTH.INI, KVSLOTS.DAT and KVTAC.DAT live.
    std::filesystem::path programDirectory;
    Random random;
};

}  // namespace kv
