#pragma once
// Every change Make New Turn makes to a game directory goes through this
// interface, so that a test can make any one of them fail, or stop the run
// there as a crash would.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "gamedata/file_io.h"

namespace kv {

class TurnFileOps {
  public:
    virtual ~TurnFileOps() = default;
    // Creates or replaces the file; it is durable only after flushAll.
    virtual FileResult writeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    // Every name written, renamed or deleted so far in `directory` and in the
    // run's folders inside it is on disk when this returns success.
    virtual FileResult flushAll(const std::filesystem::path& directory);
    // Replaces `to` if it exists.
    virtual FileResult rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Adds `bytes` at the end of the file, creating it when missing; only a
    // plain file is written to (a pipe or a device would hold the run).
    virtual FileResult append(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    // A missing file counts as deleted.
    virtual FileResult remove(const std::filesystem::path& file);
    virtual FileResult makeDirectory(const std::filesystem::path& directory);
    virtual FileResult removeDirectory(const std::filesystem::path& directory);

  private:
    std::vector<std::filesystem::path> unsynced_;  // written, not yet flushed
};

// The real file system.
TurnFileOps& realTurnFileOps();

}  // namespace kv
