/*
 * Reports what the next turn would do with each family's closed turn file, without changing the
 * game directory. The options are first validated with a probe for turn 0. The command then reads
 * the game file, takes the settings for the current turn and walks the families in order.
 * Eliminated families, families on the first turn and computer-played families are reported
 * without loading anything; the others are judged by loadClosedTurn and described by its status.
 */
#include <filesystem>
#include <ostream>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/turn_cli.h"
#include "master/turn_settings_cli.h"
#include "turns/turn_manager.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master check DIR [--computer 1,3,...|none]\n"
    "Says, for each family, what the next \"Make New Turn\" would do with its closed\n"
    "turn KVCLSf.DAT: missing, damaged (and why), header differs (both headers),\n"
    "would be refused (and why) or accepted. Changes nothing in DIR.\n"
    "  --computer   the families the computer plays (default: as in KVMANG.DAT)\n"
    "Exit status: 0 the game file could be read, 1 it could not, 2 bad arguments.\n";

// Gives "turn", numText of the number, and the header's date and time, so the header-differs line
// can show two headers side by side.
std::string headerText(const GameHeader& h) {
    return "turn" + numText(h.turnNumber()) + " of " + h.date() + " " + h.time();
}

}  // namespace

int cmdCheck(const Args& args, Streams io) {
    CommandArgs cmd("check", io);
    if (auto done = cmd.parse(args, {"--computer"}, {}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    std::string error;
    if (auto misuse = cmd.needOneDirectory()) {
        return *misuse;
    }
    const std::filesystem::path dir = p.positional[0];
    // The probe for turn 0 is thrown away; it only proves the options valid before KVGAME.DAT is
    // read.
    if (TurnSettings probe; !settingsForTurn(dir, 0, p, probe, error)) {
        return cmd.bad(error);  // a bad option is reported before any file is looked at
    }
    std::error_code ec;
    // The error-code form keeps a failing test from throwing, and an error then counts as no
    // interrupted turn.
    if (std::filesystem::exists(dir / kCommittedFolder, ec)) {
        io.out << "A turn was interrupted after it had been saved: the next run completes it\n"
                  "first, and the closed turns below may then already be used.\n";
    }
    GameState game;
    if (FileResult r = ReadGameFile(dir / "KVGAME.DAT", game); !r) {
        return cmd.fail("KVGAME.DAT is missing or damaged: " + r.reason);
    }
    TurnSettings settings;
    const int turn = game.header.turnNumber();
    // Settings are taken again with the real turn number, now that it is known.
    if (!settingsForTurn(dir, turn, p, settings, error)) {
        return cmd.bad(error);
    }
    io.out << "KVGAME.DAT: " << headerText(game.header) << "; the next turn is" << numText(turn + 1)
           << "\n";
    if (turn == 0) {
        io.out << "First turn: no closed turn is read.\n";
    }
    // Indexed from 0 while families run from 1, hence f - 1 below.
    const auto eliminated = findEliminated(game);
    for (int f = 1; f <= kFamilyCount; ++f) {
        io.out << f << " - " << world().familyName(f) << ": ";
        const std::string file = familyFileName("KVCLS", f);
        if (eliminated[f - 1]) {
            io.out << "eliminated, gets no turn file\n";
            continue;
        }
        // On the first turn no closed turn is read, so only elimination is reported.
        if (turn == 0) {
            io.out << "in the game\n";
            continue;
        }
        if (settings.computerPlayer[f - 1]) {
            io.out << "computer player: the computer gives its orders"
                   << (fileExists(dir / file) ? "; " + file + " is left alone" : "") << "\n";
            continue;
        }
        // Each status gets one line, and the words after the semicolon say what the turn would do
        // with the file: delete it or leave it.
        const ClosedTurn ct = loadClosedTurn(dir, f, game.header, game);
        switch (ct.status) {
            case ClosedTurn::Status::Missing:
                io.out << "missing: " << file << " has not arrived, no orders this turn\n";
                break;
            case ClosedTurn::Status::Corrupted:
                io.out << "damaged: " << ct.reason << "; not processed, deleted\n";
                break;
            case ClosedTurn::Status::HeaderDiffers:
                io.out << "header differs: the file is of " << headerText(ct.state.header)
                       << ", KVGAME.DAT of " << headerText(game.header)
                       << "; not processed, deleted\n";
                break;
            case ClosedTurn::Status::Refused:
                io.out << "would be refused: " << ct.reason << "; not processed, "
                       << (ct.keepFile ? "left in place" : "deleted") << "\n";
                break;
            case ClosedTurn::Status::Accepted:
                io.out << "accepted, with " << ct.state.outMessages.size()
                       << " outgoing message(s)\n";
                break;
        }
    }
    // The exit is 0 whatever each family's file holds; it only says whether the game file could be
    // read.
    return 0;
}

}  // namespace kv::master
