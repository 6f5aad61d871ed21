#pragma once
// Whole-file reads and writes for every file the game keeps. A write never
// leaves a half-written file under a real name: it goes to a temporary file
// in the same directory, is flushed to disk and then renamed over the name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kv {

// Outcome of a file operation; `reason` says what went wrong, for logs and
// the command-line tool.
struct FileResult {
    bool ok = true;
    std::string reason;

    static FileResult failure(std::string why) { return FileResult{false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Replaces the whole file with `bytes`: a crash or a full disk leaves either
// the old file or the new one, never a mixture, and never a stale tail.
FileResult writeFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Reads at most `maxBytes` from the start of the file into `out`; what lies
// beyond is never looked at. Fails when the file cannot be opened or read.
FileResult readFileBounded(const std::filesystem::path& file, size_t maxBytes,
                           std::vector<uint8_t>& out);

// Leaves the elements a resize adds uninitialised, for buffers that are
// filled at once (a game file is megabytes: zeroing it first would touch
// it twice).
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            ::new (static_cast<void*>(p)) U;
        } else {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    }
};
using FileBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

// As above, into a buffer that is not zeroed before the read.
FileResult readFileBounded(const std::filesystem::path& file, size_t maxBytes, FileBytes& out);

bool fileExists(const std::filesystem::path& file);

// Renames `from` over `to` (replacing it in one step) and flushes the
// directory, so the new name survives a crash.
FileResult renameFileDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies `from` over `to` with the same all-or-nothing guarantee as a write.
FileResult copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                              size_t maxBytes);

// Text fields of the fixed-record files: cut or padded with blanks to `width`.
void putPaddedText(std::span<uint8_t> field, const std::string& text);
std::string stripTrailingBlanks(std::string text);

}  // namespace kv
