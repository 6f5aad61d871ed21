/*
 * Makes one turn of the game in a directory after validating the options and finishing any turn an
 * earlier run left half done. The order is fixed. First the options are checked against turn 0
 * before any file is read, then an interrupted turn is recovered, which ends the run. Next
 * KVGAME.DAT is read and, from turn 1 on, the manager file is checked. Finally the real turn's
 * settings and any --level choice are applied, and MakeNewTurn runs with the game name, random
 * generator, clock and a streaming log.
 */
#include <filesystem>
#include <memory>
#include <ostream>

#include "ai/levels_file.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/turn_cli.h"
#include "master/turn_settings_cli.h"
#include "turns/turn_manager.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master turn DIR [--seed N] [--computer 1,3,...|none]\n"
    "                            [--player F=NAME]... [--level F=NAME]... [--game-name NAME]\n"
    "Makes the next turn of the game in DIR, as the Turn Manager's \"Make New Turn\":\n"
    "reads KVGAME.DAT and every family's closed turn KVCLSf.DAT, resolves the turn,\n"
    "writes KVGAME.DAT (the old one is kept as KVGAME.OLD), one KVPLAf.DAT per family\n"
    "still in the game and KVMANG.DAT, prints the log and appends it to KVGAME.LOG.\n"
    "Closed turns that cannot be used are moved to DIR/refused/turn-N/ with the reason.\n"
    "A turn that an interrupted run had saved is completed first, and the run stops\n"
    "there: run again for the next turn.\n"
    "  --computer   the families the computer plays (default: as in KVMANG.DAT)\n"
    "  --player     a player's name or e-mail address, kept in KVMANG.DAT\n"
    "  --level      F=NAME: the computer level of family F (repeatable), kept in\n"
    "               KVLEVELS.TXT; 'korvanth-master levels' lists them (default Classic)\n"
    "  --game-name  the name at the head of the log (default: the directory's name)\n"
    "  --seed       fixed seed for the random draws (default: the clock)\n"
    "Exit status: 0 the turn was made, 1 it was not (the message says why),\n"
    "2 bad arguments.\n";

}  // namespace

int cmdTurn(const Args& args, Streams io) {
    CommandArgs cmd("turn", io);
    if (auto done = cmd.parse(args, {"--seed", "--computer", "--player", "--level", "--game-name"},
                              {}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    std::string error;
    if (auto misuse = cmd.needOneDirectory()) {
        return *misuse;
    }
    const std::filesystem::path dir = p.positional[0];
    std::unique_ptr<Random> random = randomFromArgs(p, error);
    if (!random) {
        return cmd.bad(error);
    }
    if (TurnSettings probe; !settingsForTurn(dir, 0, p, probe, error)) {
        return cmd.bad(error);  // a bad option is reported before any file is looked at
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        return cmd.fail(dir.string() + " is not a directory");
    }
    // A turn that an earlier run saved but did not put in place is
    // completed, and this run stops there: its game master asked for one turn.
    if (const Recovery rec = recoverInterruptedTurnReport(dir); !rec.ok) {
        // A busy report is shown as it comes; any other failure is prefixed to say the recovery
        // failed.
        return cmd.fail(rec.busy ? rec.message
                                 : "an interrupted turn could not be completed: " + rec.message);
    } else if (rec.completedTurn != 0) {
        io.out << rec.message << "\n";
        return 0;
    }
    GameState old;
    if (FileResult r = ReadGameFile(dir / "KVGAME.DAT", old); !r) {
        return cmd.fail("KVGAME.DAT is missing or damaged: " + r.reason);
    }
    // At turn 0 the manager file is not checked. From then on a damaged one stops the turn before
    // anything is changed.
    if (ManagerFile checked; old.header.turnNumber() > 0) {
        if (FileResult r = readManagerFileChecked(dir, checked); !r) {
            return cmd.fail(r.reason +
                            "; the turn is not made. Set the computer players and names again "
                            "on the Turn Manager screen, whose Exit writes a sound file, or "
                            "remove the file");
        }
    }
    MakeNewTurnRequest req;
    // This second call uses the game's real turn number and fills the request's settings.
    if (!settingsForTurn(dir, old.header.turnNumber(), p, req.settings, error)) {
        return cmd.bad(error);
    }
    // KVLEVELS.TXT is rewritten only when --level is given; otherwise the levels already kept
    // stay.
    if (std::array<std::string, kFamilyCount> levels{}; p.has("--level")) {
        bool chosen = false;
        levelsForGame(dir, p, levels, chosen, error);
        if (FileResult r = writeLevelsFile(dir, levels); !r) {
            return cmd.fail(r.reason);
        }
    }
    std::string name = p.value("--game-name").value_or("");
    if (name.empty()) {
        // The path is made absolute and normalised so that a trailing dot or separator still
        // yields a name. For example, "/games/west/." normalises to "/games/west/", whose filename
        // is empty, so the parent's name west is used.
        const std::filesystem::path full = std::filesystem::absolute(dir, ec).lexically_normal();
        name = full.filename().string();
        if (name.empty()) {
            name = full.parent_path().filename().string();
        }
    }
    // The log is built on io.out, and its text is read back below for KVGAME.LOG.
    StreamTurnLog log(&io.out);
    const Clock clock;
    req.gameDirectory = dir;
    req.gameName = name;
    req.random = random.get();
    req.clock = &clock;
    req.log = &log;
    const MakeNewTurnResult result = MakeNewTurn(req);
    // The log is appended here only when MakeNewTurn did not keep it itself and the directory was
    // not busy. A failed append is reported but does not change the exit code.
    if (!result.logKept && !result.busy && !appendGameLog(dir, log.text())) {
        io.err << "korvanth-master turn: cannot append to " << (dir / "KVGAME.LOG").string()
               << "\n";
    }
    if (!result.ok) {
        return cmd.fail(result.message);
    }
    // When MakeNewTurn itself completed an interrupted turn, its message says so.
    if (result.completedInterrupted) {
        io.out << result.message << "\n";
    }
    return 0;
}

}  // namespace kv::master
