/*
 * Routes the tool's first argument to one subcommand. runMaster looks the name up in a fixed table
 * and hands that command the remaining arguments and the same streams. Any std::exception that
 * escapes the command becomes a message on the error stream and status 1. With no arguments or an
 * unknown name, it prints the command list to the error stream and returns 2. A help word prints
 * the list to the output stream and returns 0.
 */
#include <exception>
#include <ostream>

#include "master/commands.h"

namespace kv::master {

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const Args&, Streams);
};

// The table's order is the order the usage text lists the commands in. Names are matched exactly,
// with no prefixes or abbreviations.
const Command kCommands[] = {
    {"world", "print the world tables as JSON", cmdWorld},
    {"newgame", "create a new game in a directory", cmdNewGame},
    {"turn", "make the next turn of a game", cmdTurn},
    {"check", "say what the next turn would do with each closed turn", cmdCheck},
    {"mail", "mail each human family its new turn file", cmdMail},
    {"collect", "take closed turns out of files, messages and Maildirs", cmdCollect},
    {"host", "run hosted games: deadlines, reminders, status pages", cmdHost},
    {"demo", "play a game of computer families", cmdDemo},
    {"levels", "list the computer levels, weakest first, with their strength", cmdLevels},
    {"arena", "play games between computer levels and rate them", cmdArena},
    {"dump", "print a game or turn file as JSON", cmdDump},
    {"validate", "check game and turn files", cmdValidate},
    {"battle", "fight a battle from its descriptor", cmdBattle},
};

void usage(std::ostream& out) {
    out << "Usage: korvanth-master COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const auto& c : kCommands) {
        // Pads each name to ten columns so the summaries line up: "newgame" (7 letters) gets 3
        // spaces. This relies on every name being shorter than ten characters, as all in the table
        // are.
        out << "  " << c.name << std::string(10 - std::string(c.name).size(), ' ') << c.summary
            << "\n";
    }
    out << "\n'korvanth-master COMMAND --help' describes one command.\n";
}

}  // namespace

int runMaster(const Args& args, Streams io) {
    if (args.empty()) {
        usage(io.err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        usage(io.out);
        return 0;
    }
    for (const auto& c : kCommands) {
        if (args[0] == c.name) {
            // The commands report what they expect to go wrong themselves;
            // anything else the system throws (a path too long, a loop of
            // links, memory) still ends in a message and a failure status.
            try {
                // The command sees only its own arguments: for "turn game --seed 5" it gets
                // {"game", "--seed", "5"}.
                return c.run(Args(args.begin() + 1, args.end()), io);
            } catch (const std::exception& e) {
                io.err << "korvanth-master " << c.name << ": " << e.what() << "\n";
                return 1;
            }
        }
    }
    io.err << "korvanth-master: unknown command '" << args[0] << "'\n";
    usage(io.err);
    return 2;
}

}  // namespace kv::master
