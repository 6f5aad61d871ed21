#pragma once
// What the host remembers of a game between ticks, in KVHOST.STA beside it:
// when the current turn was made, which of its messages have gone out, who
// missed how many turns, and the score history for the status pages. Every
// change is written before the step it announces is taken, or right after
// a step that must not be repeated, so that a tick killed anywhere is
// finished by the next one without doing anything twice.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"
#include "host/status_pages.h"

namespace kv::host {

inline constexpr const char* kHostStateFile = "KVHOST.STA";

struct HostState {
    int turn = 0;                           // the game's turn this record is about; 0: none yet
    long long made = 0;                     // when that turn was made (UTC seconds)
    int mailed = 0;                         // the last turn whose files all went out
    std::array<bool, kFamilyCount> sent{};  // of turn `turn`, not all sent yet
    int pending = 0;                        // a turn being made: its number, else 0
    std::array<int, kFamilyCount> missed{};
    std::array<bool, kFamilyCount> standIn{};
    // Reminders of the current turn: per family, the smallest threshold
    // (hours) already reminded; 0 none.
    std::array<int, kFamilyCount> reminded{};
    std::vector<TurnRecord> history;
};

// A missing file is a fresh record (turn 0); a damaged one is an error.
FileResult readHostState(const std::filesystem::path& gameDir, HostState& out);
FileResult writeHostState(const std::filesystem::path& gameDir, const HostState& state);

// UTC seconds from "YYYY-MM-DD HH:MM" and back.
bool parseUtc(const std::string& text, long long& seconds);
std::string formatUtc(long long seconds);

}  // namespace kv::host
