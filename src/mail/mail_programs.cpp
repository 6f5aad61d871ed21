/*
 * Turns a chosen mail program and a hand-off (recipient, subject, body, file) into a direct argv
 * and runs it. detectMailPrograms first looks for a terminal that takes argv as separate words,
 * then walks the known-program table in order, resolving each executable through the injected
 * lookup; terminal programs are kept only when such a terminal was found, and they carry its
 * prefix. handoffCommand builds each program's own arguments from a MailProgram, using
 * composeValue, mailtoUrl, fileUrl and percentEncode for the encodings each one expects.
 * startProgram forks and execs that argv, reporting exec failures through a close-on-exec pipe,
 * and finishedStatus later polls the child without blocking.
 */
#include "mail/mail_programs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kv::mail {

namespace {

// Lowercases byte by byte in ASCII; the cast to unsigned char keeps bytes above 127 from reaching
// tolower as negative values, which would be undefined.
std::string lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Everything after the last slash, or the whole string when there is none: "/usr/bin/xterm" gives
// "xterm", and a trailing slash gives an empty name.
std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Thunderbird's compose string quotes each value in single quotes and has no
// escape for one inside; a typographic apostrophe reads the same.
std::string composeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Every single quote, wherever it sits, becomes a three-byte UTF-8 sequence, so the output
        // can be longer than the input; all other bytes pass unchanged.
        if (c == '\'') {
            out += "\xe2\x80\x99";
        } else {
            out += c;
        }
    }
    return out;
}

// Strips every trailing newline and carriage return, so "Hi\r\n\n" becomes "Hi"; line breaks
// inside the text are kept.
std::string withoutFinalNewline(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

std::string mailtoUrl(const Handoff& h, bool withAttachment) {
    // Every value goes through percentEncode, so '&', '?' or '=' in a subject cannot start another
    // field: a subject "A&B" becomes "A%26B".
    std::string url = "mailto:" + percentEncode(h.to) + "?subject=" + percentEncode(h.subject) +
                      "&body=" + percentEncode(withoutFinalNewline(h.body));
    if (withAttachment) {
        url += "&attach=" + percentEncode(h.attachment);
    }
    return url;
}

}  // namespace

const std::vector<KnownMailProgram>& knownMailPrograms() {
    // The order here is the order of preference that detectMailPrograms keeps. As a function-local
    // static, the table is built once on first use, so pointers returned by knownMailProgram stay
    // valid for the life of the process.
    static const std::vector<KnownMailProgram> programs = {
        {"thunderbird", "Thunderbird", {"thunderbird"}, false},
        {"evolution", "Evolution", {"evolution"}, false},
        {"kmail", "KMail", {"kmail"}, false},
        {"claws-mail", "Claws Mail", {"claws-mail"}, false},
        {"neomutt", "NeoMutt", {"neomutt"}, true},
        {"mutt", "Mutt", {"mutt"}, true},
    };
    return programs;
}

const KnownMailProgram* knownMailProgram(const std::string& id) {
    // Linear search by id; returns a pointer into the static table, or nullptr for an unknown id.
    for (const KnownMailProgram& p : knownMailPrograms()) {
        if (id == p.id) {
            return &p;
        }
    }
    return nullptr;
}

std::string findInPath(const std::string& name, const std::string& path) {
    // An empty name or one holding a slash gives empty, so any result always comes from a PATH
    // directory.
    if (name.empty() || name.find('/') != std::string::npos) {
        return {};
    }
    size_t start = 0;
    // Looping while start <= size lets a trailing colon still yield one last, empty entry; after
    // the final entry start is size + 1, which ends the loop. For "/usr/bin::bin" the entries are
    // "/usr/bin", "" and "bin", and only the first is searched.
    while (start <= path.size()) {
        const size_t colon = std::min(path.find(':', start), path.size());
        const std::string dir = path.substr(start, colon - start);
        start = colon + 1;
        if (dir.empty() || dir.front() != '/') {
            continue;  // a relative PATH entry would run whatever lies in our folder
        }
        const std::string candidate = dir + "/" + name;
        std::error_code ec;
        // The candidate must be a regular file this process may execute; a filesystem error counts
        // as not found instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::vector<std::string> terminalPrefix(const std::string& executable,
                                        const std::string& resolved) {
    // The kind comes from the resolved file's name when there is one, so an x-terminal-emulator
    // link pointing at konsole gets konsole's option.
    const std::string kind = baseName(resolved.empty() ? executable : resolved);
    // Terminals whose option takes the rest of the line as the program and
    // its arguments, word by word. Those that take one string and split it
    // themselves are left out: a subject with quotes would come apart.
    static const std::vector<std::pair<std::vector<const char*>, const char*>> table = {
        {{"xterm", "uxterm", "lxterm", "konsole", "alacritty", "urxvt", "rxvt", "st"}, "-e"},
        {{"gnome-terminal", "gnome-terminal.real", "kgx"}, "--"},
        {{"xfce4-terminal", "mate-terminal", "terminator", "xfce4-terminal.wrapper"}, "-x"},
        {{"kitty", "foot", "wezterm"}, ""},
    };
    for (const auto& [names, option] : table) {
        for (const char* n : names) {
            if (kind == n) {
                std::vector<std::string> prefix{executable};
                // An empty option means the terminal takes the command right after its own name,
                // so the prefix is the executable alone.
                if (*option != '\0') {
                    prefix.emplace_back(option);
                }
                return prefix;
            }
        }
    }
    // An unknown terminal gives empty, which detectMailPrograms treats as no usable terminal.
    return {};
}

std::vector<MailProgram> detectMailPrograms(
    const std::function<std::string(const std::string&)>& which,
    const std::function<std::string(const std::string&)>& resolve) {
    std::vector<std::string> terminal;
    // Tried in this order; the first one found whose kind terminalPrefix knows wins. A found
    // terminal of an unknown kind is skipped and the search goes on.
    for (const char* t : {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal",
                          "mate-terminal", "kitty", "alacritty", "foot", "xterm"}) {
        const std::string found = which(t);
        if (!found.empty()) {
            terminal = terminalPrefix(found, resolve(found));
            if (!terminal.empty()) {
                break;
            }
        }
    }
    std::vector<MailProgram> out;
    for (const KnownMailProgram& k : knownMailPrograms()) {
        // Terminal programs are dropped when no usable terminal exists, instead of being listed
        // with no way to start them.
        if (k.inTerminal && terminal.empty()) {
            continue;
        }
        // Only the first installed executable of each program is kept, so each id appears at most
        // once in the result.
        for (const char* e : k.executables) {
            const std::string found = which(e);
            if (!found.empty()) {
                out.push_back(
                    {k.id, k.name, found, k.inTerminal ? terminal : std::vector<std::string>{}});
                break;
            }
        }
    }
    return out;
}

std::vector<MailProgram> detectMailPrograms() {
    const char* path = std::getenv("PATH");
    // Without PATH in the environment, a fixed default search list is used.
    const std::string p = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    return detectMailPrograms([&p](const std::string& name) { return findInPath(name, p); },
                              [](const std::string& file) {
                                  std::error_code ec;
                                  // When canonical fails, the path as given is returned, so
                                  // terminalPrefix still has a name to judge.
                                  const auto real = std::filesystem::canonical(file, ec);
                                  return ec ? file : real.string();
                              });
}

std::string programIdForDesktopEntry(const std::string& desktopEntry) {
    const std::string entry = lower(desktopEntry);
    // neomutt before mutt: the one name holds the other.
    for (const char* id : {"thunderbird", "evolution", "kmail", "claws-mail", "neomutt", "mutt"}) {
        // Substring match on the lowercased entry, and the first id in list order wins:
        // "org.gnome.Evolution.desktop" lowers to a string holding "evolution". An entry that
        // names none gives empty.
        if (entry.find(id) != std::string::npos) {
            return id;
        }
    }
    return {};
}

std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Iterating unsigned char keeps bytes above 127 positive, so each becomes '%' and two
    // uppercase hex digits: a space gives "%20" and a byte 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string fileUrl(const std::string& absolutePath) {
    std::string out = "file://";
    size_t start = 0;
    while (start < absolutePath.size()) {
        const size_t slash = std::min(absolutePath.find('/', start), absolutePath.size());
        out += percentEncode(absolutePath.substr(start, slash - start));
        if (slash < absolutePath.size()) {
            out += '/';
        }
        start = slash + 1;
    }
    return out;
}

std::vector<std::string> handoffCommand(const MailProgram& p, const Handoff& h) {
    // Starts from the terminal prefix, which is empty for graphical programs, then adds the
    // executable and the program's own arguments. An id not handled below yields an empty argv,
    // which startProgram refuses.
    std::vector<std::string> argv = p.terminal;
    argv.push_back(p.executable);
    if (p.id == "thunderbird") {
        argv.push_back("-compose");
        // Each value sits in single quotes, which is why composeValue replaces the quotes inside;
        // the attachment goes in as a file URL.
        argv.push_back("to='" + composeValue(h.to) + "',subject='" + composeValue(h.subject) +
                       "',body='" + composeValue(withoutFinalNewline(h.body)) + "',attachment='" +
                       fileUrl(h.attachment) + "'");
    } else if (p.id == "evolution") {
        argv.push_back(mailtoUrl(h, true));
    } else if (p.id == "kmail") {
        // The "--" ends option parsing, so the address that follows is never read as an option.
        argv.insert(argv.end(), {"--subject", h.subject, "--body", withoutFinalNewline(h.body),
                                 "--attach", h.attachment, "--", h.to});
    } else if (p.id == "claws-mail") {
        argv.insert(argv.end(), {"--compose", mailtoUrl(h, false), "--attach", h.attachment});
    } else if (p.id == "mutt" || p.id == "neomutt") {
        argv.insert(argv.end(), {"-s", h.subject, "-a", h.attachment, "--", h.to});
    } else {
        return {};
    }
    return argv;
}

Started startProgram(const std::vector<std::string>& argv) {
    // argv[0] must be absolute because execv does no PATH search.
    if (argv.empty() || argv[0].empty() || argv[0].front() != '/') {
        return {-1, "no program to start"};
    }
    int fds[2];
    // Both pipe ends are close-on-exec: a successful exec closes the child's write end, and the
    // parent then reads end of file.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return {-1, std::string("no pipe: ") + std::strerror(errno)};
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {-1, std::string("cannot start ") + argv[0] + ": " + std::strerror(errno)};
    }
    if (pid == 0) {
        ::setsid();
        // A new session detaches the child from our controlling terminal, and stdin is replaced by
        // /dev/null so it cannot read our input.
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
        }
        ::execv(args[0], args.data());
        // On exec failure the child sends errno through the pipe and leaves with _exit(127), which
        // skips the atexit handlers and stdio flushing copied from the parent.
        const int error = errno;
        [[maybe_unused]] const ssize_t n = ::write(fds[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(fds[1]);
    // The pipe closes unread on a successful exec; an exec failure sends errno.
    int error = 0;
    ssize_t n = 0;
    do {
        // The read is retried when interrupted; zero bytes means the exec succeeded.
        n = ::read(fds[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(fds[0]);
    // A full errno value means the child has already exited, so it is reaped here to leave no
    // zombie, and its exec error is returned.
    if (n == static_cast<ssize_t>(sizeof error)) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return {-1, "cannot start " + argv[0] + ": " + std::strerror(error)};
    }
    // On success the caller holds the pid and reaps it later through finishedStatus.
    return {pid, {}};
}

std::optional<int> finishedStatus(pid_t pid) {
    int status = 0;
    pid_t r = 0;
    do {
        // Polls once without blocking, retrying only interrupted waits.
        r = ::waitpid(pid, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) {
        return std::nullopt;
    }
    if (r < 0) {
        return -1;  // not ours any more: nothing more will be learnt
    }
    // A normal exit gives its code; a child ended by a signal gives -1, the same value as a
    // waitpid failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kv::mail
