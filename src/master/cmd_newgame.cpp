/*
 * Creates turn 0 of a new game from the options: which families take part, starting gold and
 * population, per-family computer levels and a random generator. Territories are then handed out,
 * the game state is built and written, and the levels file is written beside it. One Random
 * instance feeds the distribution, the build and the write in that order, so a fixed --seed
 * repeats the game only with the same other options. All checks and the build happen in memory
 * before the directory is created or any file is touched.
 */
#include <filesystem>
#include <memory>
#include <ostream>

#include "ai/levels_file.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/turn_cli.h"
#include "turns/new_game.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master newgame DIR [--families 1,2,...] [--start default|random|T1,T2,...]\n"
    "                               [--gold N] [--population N] [--level F=NAME]...\n"
    "                               [--seed N] [--force]\n"
    "Creates turn 0 of a new game in DIR (created if missing): KVGAME.DAT and a fresh\n"
    "KVGAME.LOG; KVMANG.DAT of an earlier game is removed.\n"
    "  --families     families taking part (default all eight: 1 Cartan .. 8 Peaner)\n"
    "  --start        default starting territories, random ones, or one territory\n"
    "                 number per taking family in family order (default: default)\n"
    "  --gold         starting gold of every castle, 0..10000 (default 1000)\n"
    "  --population   starting average population, 10000..32000 (default 25000)\n"
    "  --level        F=NAME: the computer level of family F when the computer plays\n"
    "                 it (repeatable), kept in KVLEVELS.TXT (default Classic)\n"
    "  --seed         fixed seed for the random draws (default: the clock)\n"
    "  --force        replace a game that already is in DIR\n";

}  // namespace

int cmdNewGame(const Args& args, Streams io) {
    CommandArgs cmd("newgame", io);
    if (auto done = cmd.parse(
            args, {"--families", "--start", "--gold", "--population", "--level", "--seed"},
            {"--force"}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    std::string error;
    if (auto misuse = cmd.needOneDirectory()) {
        return *misuse;
    }
    const std::filesystem::path dir = p.positional[0];

    // All families take part unless --families names them, and then only the listed ones do.
    // Numbers are 1-based, so family 3 sets entry 2; a repeated number just sets the same entry
    // again.
    FamilySet families{};
    families.fill(true);
    if (auto v = p.value("--families")) {
        std::vector<int> list;
        if (!parseNumberList(*v, 1, kFamilyCount, list)) {
            return cmd.bad("--families wants family numbers 1..8 separated by commas");
        }
        families.fill(false);
        for (int f : list) {
            families[f - 1] = true;
        }
    }
    long long gold = 0;
    if (!startingGoldFromArgs(p, gold, error)) {
        return cmd.bad(error);
    }
    long long population = kDefaultStartingPopulation;
    if (auto v = p.value("--population");
        v && !parseNumber(*v, kMinStartingPopulation, kMaxStartingPopulation, population)) {
        return cmd.bad("--population wants a number 10000..32000");
    }
    // Starts empty for every family. Each --level occurrence is applied in the order given, and
    // the first one parseLevelChoice rejects stops the command with exit 2.
    std::array<std::string, kFamilyCount> levels{};
    auto chosen = p.options.equal_range("--level");
    for (auto it = chosen.first; it != chosen.second; ++it) {
        if (!parseLevelChoice(it->second, levels, error)) {
            return cmd.bad(error);
        }
    }
    std::unique_ptr<Random> random = randomFromArgs(p, error);
    if (!random) {
        return cmd.bad(error);
    }

    GameState state;
    const std::string start = p.value("--start").value_or("default");
    // default and random are keywords. Any other value must parse as a list of territory numbers,
    // which distributeGiven then checks against the taking families.
    if (start == "default") {
        distributeDefault(state, families);
    } else if (start == "random") {
        distributeRandom(state, families, *random);
    } else {
        std::vector<int> territories;
        if (!parseNumberList(start, 1, kTerritoryCount, territories)) {
            return cmd.bad("--start wants default, random or distinct territory numbers 1..108");
        }
        if (!distributeGiven(state, families, territories, &error)) {
            return cmd.bad("--start: " + error);
        }
    }

    // This one moment is used for building the game, writing it and the printed creation line.
    const Clock clock;
    const DateTime now = clock.now();
    if (!buildNewGame(state, static_cast<int>(gold), static_cast<int>(population), now, *random,
                      &error)) {
        return cmd.fail(error);
    }
    // The directory is created only after the game was built, so a failed build leaves nothing on
    // disk.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        return cmd.fail("cannot create " + dir.string() + ": " + ec.message());
    }
    if (FileResult r = writeNewGame(dir, state, now, *random, p.has("--force")); !r) {
        // Only a reason that starts with "There is yet" gets the --force hint.
        return cmd.fail(r.reason + (r.reason.rfind("There is yet", 0) == 0
                                        ? " (use --force to replace it)"
                                        : ""));
    }
    // The levels of an earlier game in the directory go with its KVMANG.DAT.
    if (FileResult r = writeLevelsFile(dir, levels); !r) {
        return cmd.fail(r.reason);
    }
    io.out << "New game created in " << dir.string() << " on " << now.date() << " " << now.time()
           << "\n";
    // Prints one line per owned territory, families in number order and territories ascending
    // within each. A family starting with two territories gets two lines.
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (state.territory(t).owner == f) {
                io.out << "  " << f << " - " << world().familyName(f) << ": Territory #"
                       << numText(t) << " " << world().territoryName(t) << "\n";
            }
        }
    }
    io.out << "The configuration file of the New Game has been succesfully saved\n";
    return 0;
}

}  // namespace kv::master
