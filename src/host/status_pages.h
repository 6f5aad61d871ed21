#pragma once
// The public face of a hosted game: static pages any web server (or none)
// can serve. Only what every family may know goes on them: the turn, the
// deadline, who is in, the public score table and its history.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"

namespace kv::host {

struct FamilyStatus {
    enum class State { In, Missing, StandIn, Computer };
    int family = 0;  // 1..8
    State state = State::Missing;
    long long score = 0;  // the public score table's figure
};

struct TurnRecord {
    int turn = 0;
    std::string madeUtc;  // "YYYY-MM-DD HH:MM"
    // The public score of each family after the turn; -1 for a family not
    // in the game then.
    std::array<long long, kFamilyCount> scores{};
};

struct GameStatus {
    std::string id;        // the game directory's name: file and link names
    std::string gameName;  // as the game master calls it
    int turn = 0;
    std::string nowUtc;                  // "YYYY-MM-DD HH:MM", when the pages were written
    std::string deadlineUtc;             // "YYYY-MM-DD HH:MM", empty when the game has none
    long long secondsToDeadline = 0;     // negative once it has passed
    std::vector<FamilyStatus> families;  // the families still in the game
    std::vector<TurnRecord> history;     // oldest first
};

// "in 5 h", "in 2 d 3 h", "in 40 min", "12 min ago", "now".
std::string relativeTime(long long seconds);

// A name from the game master's files as UTF-8 for a page: valid UTF-8 is
// kept, anything else read as Latin-1; control characters become blanks,
// the ends are trimmed and the length is bounded.
std::string displayText(std::string_view raw);
// For HTML and XML text and attribute values.
std::string escapeMarkup(std::string_view text);
// For the inside of a JSON string.
std::string escapeJson(std::string_view text);

// Writes `www`/<id>/index.html, status.json and feed.atom, each atomically.
FileResult writeGamePages(const std::filesystem::path& www, const GameStatus& status);
// Writes `www`/index.html: every hosted game with its turn and deadline.
FileResult writeIndexPage(const std::filesystem::path& www, const std::vector<GameStatus>& games);

}  // namespace kv::host
