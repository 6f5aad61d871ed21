/*
 * Runs an external mail program directly from an argument vector and feeds it a finished message
 * on its standard input through a pipe. The command comes from an environment variable split at
 * whitespace, or else a fixed sendmail path with -t and -i. pipeToProgram forks, writes the whole
 * message with SIGPIPE ignored, then waits for the child so that its exit status decides the
 * result.
 */
#include "mail/sendmail.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace kv::mail {

// Stream extraction splits at any run of whitespace and honours no quotes, so a quoted "a b"
// yields two words, and an all-blank string yields an empty vector.
std::vector<std::string> splitCommand(const std::string& command) {
    std::vector<std::string> out;
    std::istringstream in(command);
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

std::vector<std::string> defaultSendmailCommand() {
    // An empty or all-blank variable falls through to the default, because splitting it gives no
    // words.
    if (const char* env = std::getenv("KORVANTH_SENDMAIL"); env != nullptr && *env != '\0') {
        auto argv = splitCommand(env);
        if (!argv.empty()) {
            return argv;
        }
    }
    return {"/usr/sbin/sendmail", "-t", "-i"};
}

FileResult pipeToProgram(const std::vector<std::string>& argv, std::span<const uint8_t> input) {
    if (argv.empty()) {
        return FileResult::failure("no mail program given");
    }
    // Checked before forking, so a missing or non-executable path is reported with errno's text
    // instead of showing up only as exit status 127 from the child.
    if (::access(argv[0].c_str(), X_OK) != 0) {
        return FileResult::failure("cannot run " + argv[0] + ": " + std::strerror(errno));
    }
    int fds[2];
    // O_CLOEXEC means the child's copy of the write end closes at exec, so the child sees end of
    // file once the parent closes its own; dup2 gives the child a stdin without that flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return FileResult::failure(std::string("no pipe: ") + std::strerror(errno));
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
        return FileResult::failure(std::string("cannot start ") + argv[0]);
    }
    if (pid == 0) {
        ::dup2(fds[0], STDIN_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[0]);
    // A program that stops reading must not kill us with SIGPIPE.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    size_t done = 0;
    bool writeFailed = false;
    while (done < input.size()) {
        const ssize_t n = ::write(fds[1], input.data() + done, input.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte write or any other error stops the feeding, but the child is still waited
        // for so that it is reaped.
        if (n <= 0) {
            writeFailed = true;
            break;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fds[1]);
    ::sigaction(SIGPIPE, &previous, nullptr);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit status is judged before the short write, so a program that quit early reports its own
    // status rather than the truncation.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return FileResult::failure(argv[0] + " failed (exit status " +
                                   std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                                   ")");
    }
    if (writeFailed) {
        return FileResult::failure(argv[0] + " did not take the whole message");
    }
    return {};
}

}  // namespace kv::mail
