#pragma once
// The mail programs that can be handed a closed turn with the file really
// attached: each takes the attachment on its command line. A mailto link
// alone is no such hand-off (most programs drop its attachment without a
// word), so the desktop's generic mail opener is never used. Every program
// is started directly with its arguments, never through a shell.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv::mail {

struct Handoff {
    std::string to;
    std::string subject;
    std::string body;
    std::string attachment;  // absolute path of the file
};

struct KnownMailProgram {
    const char* id;    // as kept in the send settings
    const char* name;  // as the player knows it
    std::vector<const char*> executables;
    bool inTerminal;  // a terminal program, started in a terminal window
};
const std::vector<KnownMailProgram>& knownMailPrograms();
const KnownMailProgram* knownMailProgram(const std::string& id);

struct MailProgram {
    std::string id;
    std::string name;
    std::string executable;             // absolute path
    std::vector<std::string> terminal;  // argv before the program's own, for a terminal program
};

// Finds a program by name along PATH: its absolute path, or empty.
std::string findInPath(const std::string& name, const std::string& path);

// The argv a terminal needs before a command and its arguments, for a
// terminal known to take them as separate words; empty for any other.
// `resolved` is the terminal's real file (x-terminal-emulator followed).
std::vector<std::string> terminalPrefix(const std::string& executable, const std::string& resolved);

// Every known program that is installed, in order of preference; a terminal
// program only when a terminal that takes argv is installed too. `which`
// answers findInPath; `resolve` follows a symbolic link to the real file.
std::vector<MailProgram> detectMailPrograms(
    const std::function<std::string(const std::string&)>& which,
    const std::function<std::string(const std::string&)>& resolve);
// The same for this system's PATH.
std::vector<MailProgram> detectMailPrograms();

// The known program a desktop entry (the desktop's default mail handler,
// e.g. "org.gnome.Evolution.desktop") stands for, or empty.
std::string programIdForDesktopEntry(const std::string& desktopEntry);

// The whole command line that opens a new message with the file attached.
std::vector<std::string> handoffCommand(const MailProgram& program, const Handoff& handoff);

// "file:///..." with everything but unreserved characters and '/' escaped.
std::string fileUrl(const std::string& absolutePath);
// Percent-encoding of every byte outside the unreserved set.
std::string percentEncode(const std::string& text);

// A started program: its process id, or why it could not be started (the
// program's own exec failure included).
struct Started {
    pid_t pid = -1;
    std::string error;
};
// Starts argv[0] (an absolute path) in a session of its own, with no input,
// so that it outlives us and never reads our terminal.
Started startProgram(const std::vector<std::string>& argv);
// The exit status once the program has ended (-1 when killed by a signal);
// nothing while it runs.
std::optional<int> finishedStatus(pid_t pid);

}  // namespace kv::mail
