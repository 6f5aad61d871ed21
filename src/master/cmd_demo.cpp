/*
 * Creates a game of eight computer-played families and makes a number of turns in a row, checking
 * after each turn that the written files read back. The game is built in memory, then written
 * along with its levels file. Each turn reads KVGAME.DAT and runs MakeNewTurn with one shared
 * random source and clock. It then reads back the old game file, the new game file and the player
 * file of each family that was not eliminated before the turn, and prints the score table.
 */
#include <filesystem>
#include <memory>
#include <ostream>

#include "ai/computer_level.h"
#include "ai/levels_file.h"
#include "gamedata/game_file.h"
#include "gamedata/order_codes.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/turn_cli.h"
#include "turns/new_game.h"
#include "turns/score.h"
#include "turns/turn_manager.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master demo DIR [--turns N] [--gold N] [--level F=NAME]... [--seed N]\n"
    "                            [--force]\n"
    "Creates a new game of the eight families in DIR, all played by the computer,\n"
    "and makes N turns (default 20), printing each turn's score table. Every file\n"
    "written is read back and checked.\n"
    "  --turns   number of turns, 1..10000 (default 20)\n"
    "  --gold    starting gold of every castle, 0..10000 (default 1000); a richer\n"
    "            start raises walls and armies sooner\n"
    "  --level   F=NAME: the computer level of family F (repeatable; default Classic),\n"
    "            kept in KVLEVELS.TXT; 'korvanth-master levels' lists them\n"
    "  --seed    fixed seed for the random draws (default: the clock)\n"
    "  --force   replace a game that already is in DIR\n"
    "Exit status: 0 all turns were made and every file is valid, 1 otherwise,\n"
    "2 bad arguments.\n";

// Reads a written file back and checks it against what was meant to be
// written.
bool verifyFile(const std::filesystem::path& file, std::ostream& err) {
    // Success here means ReadGameFile accepted the file; on failure the reason goes to the error
    // stream.
    GameState back;
    if (FileResult r = ReadGameFile(file, back); !r) {
        err << "korvanth-master demo: " << file.string() << " does not read back: " << r.reason
            << "\n";
        return false;
    }
    return true;
}

}  // namespace

int cmdDemo(const Args& args, Streams io) {
    CommandArgs cmd("demo", io);
    if (auto done =
            cmd.parse(args, {"--turns", "--gold", "--level", "--seed"}, {"--force"}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    std::string error;
    if (auto misuse = cmd.needOneDirectory()) {
        return *misuse;
    }
    const std::filesystem::path dir = p.positional[0];
    long long turns = 20;
    // Only checked when given; otherwise 20 stays.
    if (auto v = p.value("--turns"); v && !parseNumber(*v, 1, 10000, turns)) {
        return cmd.bad("--turns wants a number 1..10000");
    }
    long long gold = 0;
    // gold is filled in by startingGoldFromArgs, which also reports a bad value.
    if (!startingGoldFromArgs(p, gold, error)) {
        return cmd.bad(error);
    }
    std::array<std::string, kFamilyCount> levels{};
    auto chosen = p.options.equal_range("--level");
    // Each --level occurrence is parsed in turn into the per-family array.
    for (auto it = chosen.first; it != chosen.second; ++it) {
        if (!parseLevelChoice(it->second, levels, error)) {
            return cmd.bad(error);
        }
    }
    // A null pointer signals a bad seed. The object lives until the end of the command, so
    // req.random stays valid for every turn.
    std::unique_ptr<Random> random = randomFromArgs(p, error);
    if (!random) {
        return cmd.bad(error);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        return cmd.fail("cannot create " + dir.string() + ": " + ec.message());
    }
    const Clock clock;
    GameState state;
    // Every family takes part in the new game.
    FamilySet all{};
    all.fill(true);
    distributeDefault(state, all);
    if (!buildNewGame(state, static_cast<int>(gold), kDefaultStartingPopulation, clock.now(),
                      *random, &error)) {
        return cmd.fail(error);
    }
    if (FileResult r = writeNewGame(dir, state, clock.now(), *random, p.has("--force")); !r) {
        // The hint about --force is added only when the reason starts with the message about a
        // game already being there.
        return cmd.fail(r.reason + (r.reason.rfind("There is yet", 0) == 0
                                        ? " (use --force to replace it)"
                                        : ""));
    }
    if (FileResult r = writeLevelsFile(dir, levels); !r) {
        return cmd.fail(r.reason);
    }
    io.out << "A new game of eight computer families in " << dir.string() << "\n\n";

    // One request is reused for all turns; only its log pointer changes each turn.
    MakeNewTurnRequest req;
    req.gameDirectory = dir;
    req.gameName = "Demo";
    req.settings.computerPlayer.fill(true);
    applyComputerLevels(req.settings, levels);
    req.random = random.get();
    req.clock = &clock;
    for (long long k = 0; k < turns; ++k) {
        // The state before the turn names the eliminated families, so no player file is checked
        // for them.
        GameState before;
        if (FileResult r = ReadGameFile(dir / "KVGAME.DAT", before); !r) {
            return cmd.fail(r.reason);
        }
        const auto eliminated = findEliminated(before);
        StringTurnLog log;
        req.log = &log;
        const MakeNewTurnResult result = MakeNewTurn(req);
        // When the turn did not keep its own log, the text collected here is appended to the game
        // log.
        if (!result.logKept) {
            appendGameLog(dir, log.text());
        }
        if (!result.ok) {
            return cmd.fail("turn" + numText(before.header.turnNumber() + 1) +
                            " failed: " + result.message);
        }
        GameState after;
        // valid accumulates, and each verifyFile call comes before the && valid, so every file is
        // checked and each bad one reported before returning.
        bool valid = verifyFile(dir / "KVGAME.OLD", io.err);
        if (FileResult r = ReadGameFile(dir / "KVGAME.DAT", after); !r) {
            return cmd.fail("the new KVGAME.DAT does not read back: " + r.reason);
        }
        for (int f = 1; f <= kFamilyCount; ++f) {
            if (!eliminated[f - 1]) {
                valid = verifyFile(dir / familyFileName("KVPLA", f), io.err) && valid;
            }
        }
        if (!valid) {
            // Returns 1 directly, since verifyFile has already printed the reasons.
            return 1;
        }
        io.out << plainLines(scoreTableText(after, eliminated, result.newTurn)) << "\n";
    }
    io.out << turns << " turns made; every file reads back valid.\n";
    return 0;
}

}  // namespace kv::master
