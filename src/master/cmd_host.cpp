/*
 * Runs the host subcommand in one of two ways: it writes one game's hosting settings (--init), or
 * it ticks each game directory and then writes the status indexes. Arguments pass through
 * CommandArgs::parse first. The parser accepts the setting options, but the command rejects them
 * unless --init is present. Every tick shares one TickOptions value (time, dry-run flag, sendmail
 * command, output stream). The TickResults are gathered so that each www folder's index is written
 * once, after all ticks.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

#include "host/host_settings.h"
#include "host/host_state.h"
#include "host/host_tick.h"
#include "mail/sendmail.h"
#include "master/command_args.h"
#include "master/commands.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master host DIR... [--list FILE] [--now \"YYYY-MM-DD HH:MM\"]\n"
    "                            [--dry-run] [--sendmail COMMAND]\n"
    "       korvanth-master host --init DIR [--maildir PATH] [--every-hours N]\n"
    "                            [--early yes|no] [--grace-hours N]\n"
    "                            [--remind-hours H,H...] [--stand-in-after N]\n"
    "                            [--www FOLDER] [--from ADDRESS]\n"
    "Runs hosted games by themselves. One tick for each game directory given (or\n"
    "listed in FILE, one per line, # for comments): completes an interrupted turn,\n"
    "collects the closed turns from the game master's mailbox, makes the turn when\n"
    "every closed turn is in (early = yes) or the deadline and its grace have\n"
    "passed, keeps it in DIR/archive/turn-N, mails the new turn files, reminds the\n"
    "families whose closed turn is missing, and writes the status pages. A tick is\n"
    "safe to repeat and to kill: the next one finishes what it began. Run it from\n"
    "a timer every few minutes (the korvanth-host.timer user unit, or cron).\n"
    "--init writes the game's settings, DIR/KVHOST.INI (keys as the options\n"
    "without their dashes, e.g. every_hours = 48); a game without it is not hosted.\n"
    "  --now        the time of the tick, in UTC (default: the clock)\n"
    "  --dry-run    say what the tick would do; change and send nothing\n"
    "  --sendmail   the program and its arguments, run without a shell (default:\n"
    "               $KORVANTH_SENDMAIL, else /usr/sbin/sendmail -t -i)\n"
    "Exit status: 0 every tick went well, 1 one failed (the line says why),\n"
    "2 bad arguments.\n";

// These options are accepted only with --init. Each is stored under its name with the two leading
// dashes cut, so --every-hours reaches setHostSetting as "every-hours". cmdHost also adds them to
// the parser's valued options, so a misplaced one gets its own message instead of an
// unknown-option error.
const std::vector<std::string> kSettingOptions = {
    "--maildir",      "--every-hours",    "--early", "--grace-hours",
    "--remind-hours", "--stand-in-after", "--www",   "--from"};

// Starts from the game's existing settings file when there is one, so a re-run changes only the
// options given and keeps the rest; without it the HostSettings defaults apply. Every given value
// is checked before the write, so a bad one (exit 2) leaves the file as it was.
int initGame(CommandArgs& cmd, const ParsedArgs& p, Streams io) {
    if (p.positional.size() != 1) {
        return cmd.bad("--init takes one game directory");
    }
    const std::filesystem::path dir = p.positional[0];
    if (!std::filesystem::exists(dir / "KVGAME.DAT")) {
        return cmd.fail(dir.string() + " holds no game (KVGAME.DAT)");
    }
    host::HostSettings s;
    if (std::filesystem::exists(dir / host::kHostSettingsFile)) {
        if (FileResult r = host::readHostSettings(dir, s); !r) {
            return cmd.fail(r.reason);
        }
    }
    for (const std::string& option : kSettingOptions) {
        if (auto v = p.value(option)) {
            std::string error;
            if (!host::setHostSetting(s, option.substr(2), *v, error)) {
                return cmd.bad(error);
            }
        }
    }
    if (FileResult r = host::writeHostSettings(dir, s); !r) {
        return cmd.fail(r.reason);
    }
    // Echoes the whole settings as written, defaults included.
    io.out << host::hostSettingsText(s);
    return 0;
}

// Appends the directories named in file to dirs, after any already there. Blank lines, and lines
// whose first non-blank character is #, are skipped. Spaces, tabs and carriage returns are trimmed
// from both ends, so "  games/a \r" gives "games/a". A # later in a line stays part of the name.
// Fails only when the file cannot be opened.
bool readList(const std::string& file, std::vector<std::string>& dirs, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const auto last = line.find_last_not_of(" \t\r");
        dirs.push_back(line.substr(first, last - first + 1));
    }
    return true;
}

}  // namespace

int cmdHost(const Args& args, Streams io) {
    CommandArgs cmd("host", io);
    std::vector<std::string> withValue = {"--now", "--sendmail", "--list"};
    withValue.insert(withValue.end(), kSettingOptions.begin(), kSettingOptions.end());
    if (auto done = cmd.parse(args, withValue, {"--dry-run", "--init"}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    if (p.has("--init")) {
        return initGame(cmd, p, io);
    }
    // Reached only without --init; here a setting option would have no effect.
    for (const std::string& option : kSettingOptions) {
        if (p.has(option)) {
            return cmd.bad(option + " belongs to --init");
        }
    }
    std::vector<std::string> dirs = p.positional;
    if (auto list = p.value("--list")) {
        std::string error;
        if (!readList(*list, dirs, error)) {
            return cmd.fail(error);
        }
    }
    if (dirs.empty()) {
        return cmd.bad("give at least one game directory (see --help)");
    }
    host::TickOptions options;
    options.dryRun = p.has("--dry-run");
    options.out = &io.out;
    // Default tick time is the clock's current seconds since the epoch; --now below replaces it.
    options.now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    if (auto now = p.value("--now"); now && !host::parseUtc(*now, options.now)) {
        return cmd.bad("--now wants \"YYYY-MM-DD HH:MM\" in UTC");
    }
    options.sendmail = p.value("--sendmail") ? mail::splitCommand(*p.value("--sendmail"))
                                             : mail::defaultSendmailCommand();
    // An empty command list leaves no program to run, so it is refused before any game is ticked.
    if (options.sendmail.empty()) {
        return cmd.bad("--sendmail names no program");
    }
    bool ok = true;
    std::map<std::string, std::vector<host::GameStatus>> pages;
    // Every directory is ticked even after one fails; ok only records that some tick failed. A
    // result that has both a status and a www folder adds that game to the folder's index, in the
    // order of dirs.
    for (const std::string& dir : dirs) {
        const host::TickResult r = host::tickGame(dir, options);
        ok = ok && r.ok;
        if (r.status && !r.www.empty()) {
            pages[r.www].push_back(*r.status);
        }
    }
    // The map gives one index per distinct www folder. A failed write sets exit 1, but the
    // remaining folders are still written.
    for (const auto& [www, games] : pages) {
        if (options.dryRun) {
            io.out << "would write the index of hosted games to " << www << "\n";
        } else if (FileResult r = host::writeIndexPage(www, games); !r) {
            io.err << "korvanth-master host: " << r.reason << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

}  // namespace kv::master
