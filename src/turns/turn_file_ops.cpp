#include "turns/turn_file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"

namespace kv {

namespace {

void syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileResult TurnFileOps::writeGame(const std::filesystem::path& file, const GameState& state,
                                  uint8_t saveFiller, Random& random,
                                  const std::function<void()>& progress) {
    return WriteGameFile(file, state, saveFiller, random, progress);
}

FileResult TurnFileOps::writeManager(const std::filesystem::path& directory,
                                     const ManagerFile& mf) {
    return writeManagerFile(directory, mf);
}

FileResult TurnFileOps::writeBytes(const std::filesystem::path& file,
                                   const std::vector<uint8_t>& bytes) {
    return writeFileAtomically(file, bytes);
}

FileResult TurnFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileResult::failure("cannot rename " + from.string() + " to " + to.string() + ": " +
                                   std::strerror(errno));
    }
    syncDirectory(to.parent_path());
    if (from.parent_path() != to.parent_path()) {
        syncDirectory(from.parent_path());
    }
    return {};
}

FileResult TurnFileOps::remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        return FileResult::failure("cannot delete " + file.string() + ": " + std::strerror(errno));
    }
    syncDirectory(file.parent_path());
    return {};
}

FileResult TurnFileOps::makeDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::create_directory(directory, ec);
    if (ec) {
        return FileResult::failure("cannot create " + directory.string() + ": " + ec.message());
    }
    syncDirectory(directory.parent_path());
    return {};
}

FileResult TurnFileOps::removeDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::remove_all(directory, ec);
    if (ec) {
        return FileResult::failure("cannot delete " + directory.string() + ": " + ec.message());
    }
    syncDirectory(directory.parent_path());
    return {};
}

TurnFileOps& realTurnFileOps() {
    static TurnFileOps ops;
    return ops;
}

}  // namespace kv
