#pragma once
// What a game or turn file is, told from its name and its contents: used when
// a file is handed to the game from outside (a file manager, a mail program)
// and only its name says whose it is.
#include <filesystem>
#include <string>

namespace kv {

struct TurnFileInfo {
    enum class Kind { Unknown, Game, OldGame, NewTurn, OpenedTurn, ClosedTurn };
    Kind kind = Kind::Unknown;  // from the name alone
    int family = 0;             // 1..8 for the turn kinds
    bool readable = false;      // the whole file reads as a game file
    int turn = 0;               // from the header when readable
    std::string date, time;     // when the turn was made
    int territoriesHeld = 0;    // by `family` when readable and known
    std::string problem;        // why it could not be read
};

// Reads the file in full; a missing, damaged or foreign file gives a result
// with `readable` false and the reason, never an exception.
TurnFileInfo inspectTurnFile(const std::filesystem::path& file);

// One or two sentences for the player: what the file is and for whom.
std::string describeTurnFile(const std::filesystem::path& file, const TurnFileInfo& info);

}  // namespace kv
