/*
 * Implements the argument handling shared by the subcommands. parse and helpOnly return an exit
 * code when the command ends at once, and nullopt when it should go on.
 */
#include "master/command_args.h"

#include <algorithm>
#include <ostream>

namespace kv::master {

std::optional<int> CommandArgs::parse(const Args& args, const std::vector<std::string>& withValue,
                                      std::vector<std::string> flags, const char* help) {
    // --help is added only when the caller did not list it, so it never appears twice in flags.
    if (std::find(flags.begin(), flags.end(), "--help") == flags.end()) {
        flags.push_back("--help");
    }
    std::string error;
    if (!parseArgs(args, withValue, flags, parsed_, error)) {
        return bad(error);
    }
    // After a successful parse, --help wins even alongside other options.
    if (parsed_.has("--help")) {
        io_.out << help;
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommandArgs::helpOnly(const Args& args, const char* help) {
    if (args.size() == 1 && args[0] == "--help") {
        io_.out << help;
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommandArgs::needOneDirectory() const {
    if (parsed_.positional.size() != 1) {
        return bad("give exactly one game directory (see --help)");
    }
    return std::nullopt;
}

int CommandArgs::report(const std::string& why, int code) const {
    io_.err << "korvanth-master " << command_ << ": " << why << "\n";
    return code;
}

}  // namespace kv::master
