#include <ostream>

#include "gamedata/game_file.h"
#include "master/commands.h"

namespace kv::master {

int cmdValidate(const Args& args, Streams io) {
    if (args.size() == 1 && args[0] == "--help") {
        io.out << "Usage: korvanth-master validate FILE...\n"
                  "Reads each game or turn file and checks every value. Prints one line per\n"
                  "bad file saying why; exit 0 when every file is sound, else 1.\n";
        return 0;
    }
    if (args.empty()) {
        io.err << "korvanth-master validate: name at least one FILE\n";
        return 2;
    }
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
