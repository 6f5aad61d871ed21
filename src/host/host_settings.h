#pragma once
// How a hosted game runs, in KVHOST.INI beside it: plain "key = value"
// lines, one setting per line, "#" starts a comment.
//
//   maildir        the game master's mailbox: a Maildir folder or an mbox file
//   every_hours    the deadline comes this many hours after a turn is made
//                  (0: no deadline; the turn waits for every closed turn)
//   early          yes: make the turn as soon as every human family's closed
//                  turn is in; no: wait for the deadline
//   grace_hours    hours after the deadline before the turn is made anyway
//   remind_hours   e.g. "24,2": remind the families whose turn is not in
//                  that many hours before the deadline
//   stand_in_after after this many missed turns in a row the computer plays
//                  the family until its player sends a closed turn again
//                  (0: never)
//   www            the folder the status pages go to (empty: none)
//   from           the sender address of the host's messages (empty: the
//                  game master address of KVMAIL.TXT, as mail uses)
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/file_io.h"

namespace kv::host {

inline constexpr const char* kHostSettingsFile = "KVHOST.INI";

struct HostSettings {
    std::string maildir;
    int everyHours = 0;
    bool early = true;
    int graceHours = 0;
    std::vector<int> remindHours;  // largest first, no repeats
    int standInAfter = 0;
    std::string www;
    std::string from;
    bool operator==(const HostSettings&) const = default;
};

// Sets one key from its text; false with `error` for an unknown key or a
// value out of range (hours up to 8760, stand_in_after up to 100).
bool setHostSetting(HostSettings& settings, const std::string& key, const std::string& value,
                    std::string& error);

// A missing file is an error ("not hosted"): a game is hosted only when its
// game master says so.
FileResult readHostSettings(const std::filesystem::path& gameDir, HostSettings& out);
FileResult writeHostSettings(const std::filesystem::path& gameDir, const HostSettings& settings);
std::string hostSettingsText(const HostSettings& settings);

}  // namespace kv::host
