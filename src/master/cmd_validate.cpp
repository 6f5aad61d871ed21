/*
 * Checks each named file by reading it as a game file, and prints one line for each file that
 * fails.
 */
#include <ostream>

#include "gamedata/game_file.h"
#include "master/command_args.h"
#include "master/commands.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master validate FILE...\n"
    "Reads each game or turn file and checks every value. Prints one line per\n"
    "bad file saying why; exit 0 when every file is sound, else 1.\n";

}  // namespace

int cmdValidate(const Args& args, Streams io) {
    CommandArgs cmd("validate", io);
    if (auto done = cmd.helpOnly(args, kHelp)) {
        return *done;
    }
    // helpOnly answers only a lone --help; alongside other arguments, --help is read as a file
    // name.
    if (args.empty()) {
        return cmd.bad("name at least one FILE");
    }
    // Every file is read even after a failure; code becomes 1 at the first bad file and stays 1.
    int code = 0;
    for (const std::string& file : args) {
        GameState state;
        const FileResult r = ReadGameFile(file, state);
        if (!r) {
            io.out << file << ": " << r.reason << "\n";
            code = 1;
        }
    }
    return code;
}

}  // namespace kv::master
