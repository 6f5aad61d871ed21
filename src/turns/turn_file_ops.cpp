/*
 * Wraps the POSIX calls a turn needs to write, append, flush, rename and delete files and make or
 * remove directories, turning each failure into a FileResult that carries the system's reason.
 * writeFile and append record every file they finish in unsynced_. flushAll later fsyncs those
 * files, then the staging and committed folders, then the game directory, so the cost of reaching
 * the disk is paid once per turn rather than once per write. realTurnFileOps hands out one static
 * instance, so its unsynced list is shared by all its callers.
 */
#include "turns/turn_file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "turns/turn_manager.h"

namespace kv {

namespace {

std::string errnoText() {
    return std::strerror(errno);
}

}  // namespace

namespace {

// Writes everything and closes the descriptor, whatever happens.
FileResult writeAndClose(int fd, const std::filesystem::path& file,
                         std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may store only part of the buffer, so the loop advances by what was written and
        // asks again for the rest. An interrupted call is simply retried.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte write is treated as a failure so the loop cannot spin forever.
        if (n <= 0) {
            // The reason is taken before close, which may overwrite errno.
            const std::string why = errnoText();
            ::close(fd);
            return FileResult::failure("cannot write " + file.string() + ": " + why);
        }
        done += static_cast<size_t>(n);
    }
    // Close can report a write error the kernel deferred, so a failing close counts as a failed
    // write.
    if (::close(fd) != 0) {
        return FileResult::failure("cannot write " + file.string() + ": " + errnoText());
    }
    return {};
}

}  // namespace

FileResult TurnFileOps::writeFile(const std::filesystem::path& file,
                                  std::span<const uint8_t> bytes) {
    // O_TRUNC replaces any earlier content. The 0666 mode is narrowed by the process umask.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return FileResult::failure("cannot create " + file.string() + ": " + errnoText());
    }
    if (FileResult r = writeAndClose(fd, file, bytes); !r) {
        return r;
    }
    unsynced_.push_back(file);
    return {};
}

FileResult TurnFileOps::append(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return FileResult::failure("cannot open " + file.string() + ": " + errnoText());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileResult::failure(file.string() + " is not a plain file");
    }
    if (FileResult r = writeAndClose(fd, file, bytes); !r) {
        return r;
    }
    unsynced_.push_back(file);
    return {};
}

namespace {

FileResult syncToDisk(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) {
        return FileResult::failure("cannot open " + path.string() + ": " + errnoText());
    }
    const int rc = ::fsync(fd);
    // The error text is captured before close for the same reason as in writeAndClose.
    const std::string why = rc != 0 ? errnoText() : std::string();
    ::close(fd);
    if (rc != 0) {
        return FileResult::failure("cannot flush " + path.string() + " to disk: " + why);
    }
    return {};
}

}  // namespace

FileResult TurnFileOps::flushAll(const std::filesystem::path& directory) {
    // Only the run's own files and the names in the game directory and the
    // run's folders are flushed, never the whole file system, so a turn does
    // not wait for whatever other programs have written. The files are
    // synced together here rather than one by one as written: the first sync
    // commits the others' data too, so the rest cost little.
    for (const std::filesystem::path& file : unsynced_) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {  // moved or deleted since: nothing to do
            if (FileResult r = syncToDisk(file, 0); !r) {
                return r;
            }
        }
    }
    // The list is cleared only after every file has synced. An earlier failure returns with the
    // list intact, so a later call tries those files again.
    unsynced_.clear();
    for (const char* folder : {kStagingFolder, kCommittedFolder}) {
        std::error_code ec;
        if (std::filesystem::is_directory(directory / folder, ec)) {
            if (FileResult r = syncToDisk(directory / folder, O_DIRECTORY); !r) {
                return r;
            }
        }
    }
    // Syncing a directory makes newly created or renamed names in it durable, not just the file
    // contents.
    return syncToDisk(directory, O_DIRECTORY);
}

FileResult TurnFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileResult::failure("cannot rename " + from.string() + " to " + to.string() + ": " +
                                   errnoText());
    }
    return {};
}

FileResult TurnFileOps::remove(const std::filesystem::path& file) {
    // A file that is already gone counts as removed.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        return FileResult::failure("cannot delete " + file.string() + ": " + errnoText());
    }
    return {};
}

FileResult TurnFileOps::makeDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    // create_directory returns false without an error when the path already exists.
    const bool made = std::filesystem::create_directory(directory, ec);
    if (ec) {
        return FileResult::failure("cannot create " + directory.string() + ": " + ec.message());
    }
    if (!made) {
        // Whatever is there belongs to someone else: never write into it.
        return FileResult::failure(directory.string() + " exists already");
    }
    return {};
}

FileResult TurnFileOps::removeDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    // Removing a path that does not exist deletes nothing and sets no error.
    std::filesystem::remove_all(directory, ec);
    if (ec) {
        return FileResult::failure("cannot delete " + directory.string() + ": " + ec.message());
    }
    return {};
}

TurnFileOps& realTurnFileOps() {
    static TurnFileOps ops;
    return ops;
}

}  // namespace kv
