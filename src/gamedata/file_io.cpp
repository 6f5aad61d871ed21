#include "gamedata/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace kv {

namespace {

std::string errnoText(int err) {
    return std::strerror(err);
}

// Unique within the process and, through the pid, among processes sharing a
// directory; O_EXCL catches anything else.
std::filesystem::path temporaryNameFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + file.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                       std::to_string(counter++);
    return file.parent_path() / name;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const std::filesystem::path& dir) {
    // Makes the rename itself durable; a file system that cannot sync a
    // directory still has the data of the file, so failures are ignored.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileResult writeFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryNameFor(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            // The temporary name means nothing to a reader: name the file.
            return FileResult::failure("cannot write " + file.string() + ": " + errnoText(errno));
        }
    }
    if (fd < 0) {
        return FileResult::failure("cannot create a temporary file beside " + file.string());
    }
    if (!writeAll(fd, bytes)) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return FileResult::failure("cannot write " + file.string() + ": " + errnoText(err));
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return FileResult::failure("cannot flush " + file.string() + ": " + errnoText(err));
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return FileResult::failure("cannot close " + file.string() + ": " + errnoText(err));
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return FileResult::failure("cannot replace " + file.string() + ": " + errnoText(err));
    }
    syncDirectory(file.parent_path());
    return {};
}

namespace {

template <typename Bytes>
FileResult readBounded(const std::filesystem::path& file, size_t maxBytes, Bytes& out) {
    out.clear();
    // Non-blocking, so that a FIFO put in the place of a game file cannot make
    // the open itself wait for a writer that never comes.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return FileResult::failure("cannot open " + file.string() + ": " + errnoText(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return FileResult::failure("cannot look at " + file.string() + ": " + errnoText(err));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return FileResult::failure(file.string() + " is a directory");
    }
    if (!S_ISREG(st.st_mode)) {
        // Devices and pipes never end, or change what they give on each read.
        ::close(fd);
        return FileResult::failure(file.string() + " is not a plain file");
    }
    // One read of the size the file has now (and one more byte, to meet its
    // end); a file that grows meanwhile is read on in small steps, and
    // nothing beyond maxBytes is ever looked at.
    size_t chunk = static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1;
    while (out.size() < maxBytes) {
        const size_t want = std::min(chunk, maxBytes - out.size());
        const size_t had = out.size();
        out.resize(had + want);
        const ssize_t n = ::read(fd, out.data() + had, want);
        if (n < 0) {
            if (errno == EINTR) {
                out.resize(had);
                continue;
            }
            const int err = errno;
            ::close(fd);
            out.clear();
            return FileResult::failure("cannot read " + file.string() + ": " + errnoText(err));
        }
        out.resize(had + static_cast<size_t>(n));
        if (n == 0) {
            break;
        }
        chunk = 64 * 1024;
    }
    ::close(fd);
    return {};
}

}  // namespace

FileResult readFileBounded(const std::filesystem::path& file, size_t maxBytes,
                           std::vector<uint8_t>& out) {
    return readBounded(file, maxBytes, out);
}

FileResult readFileBounded(const std::filesystem::path& file, size_t maxBytes, FileBytes& out) {
    return readBounded(file, maxBytes, out);
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

FileResult renameFileDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileResult::failure("cannot rename " + from.string() + " to " + to.string() + ": " +
                                   errnoText(errno));
    }
    syncDirectory(to.parent_path());
    return {};
}

FileResult copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                              size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(from, maxBytes, bytes); !r) {
        return r;
    }
    return writeFileAtomically(to, bytes);
}

void putPaddedText(std::span<uint8_t> field, const std::string& text) {
    for (size_t i = 0; i < field.size(); ++i) {
        field[i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
    }
}

std::string stripTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace kv
