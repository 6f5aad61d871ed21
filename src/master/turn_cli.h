#pragma once
// Argument parsing and output shared by the game master's turn commands
// (newgame, turn, check, demo).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "master/commands.h"
#include "turns/turn_context.h"

namespace kv::master {

// Options of the form "--name value" or "--name=value", and flags without a
// value; everything else is a positional argument.
struct ParsedArgs {
    std::vector<std::string> positional;
    std::multimap<std::string, std::string> options;
    bool has(const std::string& name) const { return options.count(name) > 0; }
    std::optional<std::string> value(const std::string& name) const;
};

// False with `error` for an unknown option or a missing value.
bool parseArgs(const Args& args, const std::vector<std::string>& withValue,
               const std::vector<std::string>& flags, ParsedArgs& out, std::string& error);

bool parseNumber(const std::string& text, long long lo, long long hi, long long& out);
// "1,3,5": every entry a number in lo..hi, no repeats.
bool parseNumberList(const std::string& text, long long lo, long long hi, std::vector<int>& out);

// The generator a command runs with: fixed by --seed, else from the clock.
// Null, with `error`, when --seed is not a non-negative number.
std::unique_ptr<Random> randomFromArgs(const ParsedArgs& p, std::string& error);
// --gold as the castles' starting gold, the default when absent; false, with
// `error`, when out of range.
bool startingGoldFromArgs(const ParsedArgs& p, long long& gold, std::string& error);

// Prints the log as it is written, with plain line ends, and keeps it whole
// for KVGAME.LOG.
class StreamTurnLog : public TurnLog {
  public:
    explicit StreamTurnLog(std::ostream* out) : out_(out) {}
    void write(const std::string& text) override;
    const std::string& text() const { return text_; }

  private:
    std::ostream* out_;
    std::string text_;
};

// CR LF to LF, for a terminal.
std::string plainLines(const std::string& text);

}  // namespace kv::master
