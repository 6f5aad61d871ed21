#pragma once
// The game master's command-line tool: one function per subcommand, each in
// its own file, so the tests can run them in-process.
#include <iosfwd>
#include <string>
#include <vector>

namespace kv::master {

using Args = std::vector<std::string>;

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit codes: 0 success, 1 the work failed (a bad file, a failed check),
// 2 bad arguments.
int cmdWorld(const Args& args, Streams io);
int cmdDump(const Args& args, Streams io);
int cmdValidate(const Args& args, Streams io);
int cmdBattle(const Args& args, Streams io);
int cmdNewGame(const Args& args, Streams io);
int cmdTurn(const Args& args, Streams io);
int cmdCheck(const Args& args, Streams io);
int cmdDemo(const Args& args, Streams io);
int cmdMail(const Args& args, Streams io);
int cmdCollect(const Args& args, Streams io);
int cmdHost(const Args& args, Streams io);
int cmdLevels(const Args& args, Streams io);
int cmdArena(const Args& args, Streams io);

int runMaster(const Args& args, Streams io);

}  // namespace kv::master
