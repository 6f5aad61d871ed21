#pragma once
// Runs korvanth-master in-process and captures what it prints.
#include <sstream>
#include <string>

#include "master/commands.h"

namespace kv::master {

struct CliResult {
    int code = 0;
    std::string out, err;
};

inline CliResult runCli(const Args& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = runMaster(args, {in, out, err});
    return {code, out.str(), err.str()};
}

}  // namespace kv::master
