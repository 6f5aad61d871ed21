#pragma once
// The system's sendmail interface: a program that takes a whole message on
// its standard input. Started directly with its arguments, never through a
// shell, so no address or subject can become a command.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gamedata/file_io.h"

namespace kv::mail {

// "/usr/sbin/sendmail -t -i" unless KORVANTH_SENDMAIL names another command.
std::vector<std::string> defaultSendmailCommand();

// A command line split at blanks (no quoting, no shell).
std::vector<std::string> splitCommand(const std::string& command);

// Runs argv[0] (a path) with the message on its standard input; a failure
// names the program and its exit status.
FileResult pipeToProgram(const std::vector<std::string>& argv, std::span<const uint8_t> input);

}  // namespace kv::mail
