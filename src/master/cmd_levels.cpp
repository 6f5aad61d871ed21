/*
 * Prints one line per computer level, in the order computerLevels() returns them: name, strength
 * and summary.
 */
#include <ostream>

#include "ai/computer_level.h"
#include "master/command_args.h"
#include "master/commands.h"

namespace kv::master {

namespace {

constexpr const char* kLevelsHelp =
    "Usage: korvanth-master levels\n"
    "Lists the computer levels, weakest first, one per line: the level's name, then\n"
    "its strength as 'korvanth-master arena' measured it, then how it plays.\n";

}  // namespace

int cmdLevels(const Args& args, Streams io) {
    CommandArgs cmd("levels", io);
    if (auto done = cmd.helpOnly(args, kLevelsHelp)) {
        return *done;
    }
    // helpOnly answers only a lone --help, so any other argument ends here.
    if (!args.empty()) {
        return cmd.bad("levels takes no arguments");
    }
    for (const ComputerLevel* level : computerLevels()) {
        // Pads the name with spaces to ten columns, so a seven-letter name gets three spaces and
        // the strengths line up.
        io.out << level->name() << std::string(10 - level->name().size(), ' ') << level->strength()
               << " - " << level->summary() << "\n";
    }
    return 0;
}

}  // namespace kv::master
