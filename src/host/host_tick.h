#pragma once
// One tick of a hosted game: finish what an earlier tick left, collect the
// closed turns from the game master's mailbox, make the turn when it is due
// (every closed turn in, or the deadline and its grace passed), keep the
// turn in the archive, mail the new turn files, remind the late, and write
// the status pages. Safe to repeat and safe to kill anywhere: each step
// looks at the record of the steps before it (KVHOST.STA) and at the game's
// files, and does only what is still to do.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/host_settings.h"
#include "host/status_pages.h"

namespace kv::host {

struct TickOptions {
    long long now = 0;  // UTC seconds
    bool dryRun = false;
    std::vector<std::string> sendmail;  // the sendmail interface's command line
    std::ostream* out = nullptr;        // one line per thing done
    // Tests stop the tick after this many steps, as a kill would.
    int stopAfterSteps = -1;
};

struct TickResult {
    bool ok = true;
    std::string error;
    std::optional<GameStatus> status;  // for the index page
    std::string www;                   // where its pages went
    bool turnMade = false;
};

TickResult tickGame(const std::filesystem::path& gameDir, const TickOptions& options);

// The folder every made turn is kept in: archive/turn-N.
std::filesystem::path archiveFolder(const std::filesystem::path& gameDir, int turn);

}  // namespace kv::host
