#pragma once
// What every subcommand does with its arguments before its own work: parse
// them against the options it knows, answer --help, and report a misuse in
// the one wording of the tool ("korvanth-master CMD: why", exit 2).
#include <optional>
#include <string>
#include <vector>

#include "master/commands.h"
#include "master/turn_cli.h"

namespace kv::master {

class CommandArgs {
  public:
    CommandArgs(const char* command, Streams io) : command_(command), io_(io) {}

    // Parses options of the form --name VALUE / --name=VALUE and flags; --help
    // is always a flag. Returns the exit code when the command is done here
    // (0 after printing `help`, 2 after a bad option), nullopt to go on.
    std::optional<int> parse(const Args& args, const std::vector<std::string>& withValue,
                             std::vector<std::string> flags, const char* help);
    // For commands without options: done (0) when the arguments are just
    // --help, after printing `help`.
    std::optional<int> helpOnly(const Args& args, const char* help);

    // Misuse: prints the reason, returns 2.
    int bad(const std::string& why) const { return report(why, 2); }
    // The work failed: prints the reason, returns 1.
    int fail(const std::string& why) const { return report(why, 1); }
    // nullopt, or bad() when there is not exactly one positional argument.
    std::optional<int> needOneDirectory() const;

    const ParsedArgs& parsed() const { return parsed_; }

  private:
    int report(const std::string& why, int code) const;

    const char* command_;
    Streams io_;
    ParsedArgs parsed_;
};

}  // namespace kv::master
