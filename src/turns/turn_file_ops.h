#pragma once
// Every change Make New Turn makes to a game directory goes through this
// interface, so that a test can make any one of them fail, or stop the run
// there as a crash would.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

struct ManagerFile;

class TurnFileOps {
  public:
    virtual ~TurnFileOps() = default;
    // Each write is complete and flushed to disk when it returns success.
    virtual FileResult writeGame(const std::filesystem::path& file, const GameState& state,
                                 uint8_t saveFiller, Random& random,
                                 const std::function<void()>& progress);
    virtual FileResult writeManager(const std::filesystem::path& directory, const ManagerFile& mf);
    virtual FileResult writeBytes(const std::filesystem::path& file,
                                  const std::vector<uint8_t>& bytes);
    // Replaces `to` if it exists; the directory entry is flushed to disk.
    virtual FileResult rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual FileResult remove(const std::filesystem::path& file);
    virtual FileResult makeDirectory(const std::filesystem::path& directory);
    virtual FileResult removeDirectory(const std::filesystem::path& directory);
};

// The real file system.
TurnFileOps& realTurnFileOps();

}  // namespace kv
