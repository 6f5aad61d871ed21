#include "gamedata/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace kv {

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the descriptor releases the lock
    }
}

DirectoryLock DirectoryLock::tryAcquire(const std::filesystem::path& directory, std::string* why) {
    // The directory itself carries the lock: no lock file is left behind in
    // a game directory, and a directory that cannot be opened cannot be played.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (why) {
            *why = "cannot open " + directory.string() + ": " + std::strerror(errno);
        }
        return {};
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (why) {
            *why = err == EWOULDBLOCK
                       ? std::string(kDirectoryBusyText)
                       : "cannot lock " + directory.string() + ": " + std::strerror(err);
        }
        return {};
    }
    DirectoryLock lock;
    lock.fd_ = fd;
    return lock;
}

DirectoryLock DirectoryLock::acquire(const std::filesystem::path& directory,
                                     std::chrono::milliseconds limit,
                                     const std::function<void()>& onWait, std::string* why) {
    // Polled rather than a blocking flock: the wait must end at its limit
    // whatever the other holder does, without signals.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool told = false;
    for (;;) {
        std::string reason;
        DirectoryLock lock = tryAcquire(directory, &reason);
        if (lock || reason != kDirectoryBusyText || std::chrono::steady_clock::now() >= deadline) {
            if (!lock && why) {
                *why = reason;
            }
            return lock;
        }
        if (!told && onWait) {
            onWait();
        }
        told = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace kv
