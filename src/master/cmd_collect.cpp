#include <filesystem>
#include <ostream>

#include "gamedata/manager_file.h"
#include "mail/turn_mail.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/turn_cli.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master collect DIR SOURCE...\n"
    "Takes the closed turns KVCLSn.DAT out of each SOURCE (a KVCLSn.DAT file, a saved\n"
    "mail message such as a .eml file, a Maildir folder or a folder of messages),\n"
    "checks each as the next turn would (right game and turn, right family, orders\n"
    "the player's screens can give) and places the good ones in DIR. A closed turn\n"
    "of the current turn already in DIR is never replaced. Sources are only read.\n"
    "Exit status: 0 nothing was refused, 1 something was refused or failed,\n"
    "2 bad arguments.\n";

}  // namespace

int cmdCollect(const Args& args, Streams io) {
    CommandArgs cmd("collect", io);
    if (auto done = cmd.parse(args, {}, {}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    if (p.positional.size() < 2) {
        return cmd.bad("give a game directory and at least one source (see --help)");
    }
    const std::filesystem::path dir = p.positional[0];
    const std::vector<std::filesystem::path> sources(p.positional.begin() + 1, p.positional.end());
    const ManagerFile manager = readManagerFile(dir);
    std::array<bool, kFamilyCount> computer{};
    for (int f = 0; f < kFamilyCount; ++f) {
        computer[f] = manager.computerPlayer[f] == 1;
    }
    const auto outcomes = mail::collectClosedTurns(dir, sources, computer);
    bool clean = true;
    int placed = 0;
    for (const mail::Outcome& o : outcomes) {
        io.out << o.origin << ": " << o.text << "\n";
        placed += o.placed ? 1 : 0;
        clean = clean && (o.placed || o.text.rfind("already in place", 0) == 0);
    }
    io.out << placed << " closed turn(s) placed.\n";
    return clean ? 0 : 1;
}

}  // namespace kv::master
