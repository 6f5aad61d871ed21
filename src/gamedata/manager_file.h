#pragma once
// KVMANG.DAT in the game directory: the Turn Manager's computer-player flags
// and the players' names or e-mail addresses, 450 bytes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"

namespace kv {

constexpr const char* kManagerFileName = "KVMANG.DAT";
constexpr size_t kManagerFileSize = 450;
constexpr size_t kPlayerNameWidth = 50;

struct ManagerFile {
    std::array<uint8_t, kFamilyCount> computerPlayer{};
    std::array<std::string, kFamilyCount> playerNames{};
    bool operator==(const ManagerFile&) const = default;
};

// A missing file reads as all flags 0 and empty names; a flag other than 0 or
// 1 reads as 0; names lose their trailing blanks.
ManagerFile readManagerFile(const std::filesystem::path& gameDir);
// The same, strictly: a missing file is all flags 0 and empty names, but a
// file that is not plain, not 450 bytes long, has a flag other than 0 or 1
// or control characters in a name is refused with the reason. A damaged
// byte must never hand a family to the computer without a word.
FileResult readManagerFileChecked(const std::filesystem::path& gameDir, ManagerFile& out);
// Always the whole 450 bytes.
FileResult writeManagerFile(const std::filesystem::path& gameDir, const ManagerFile& m);

ManagerFile decodeManagerFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodeManagerFile(const ManagerFile& m);

}  // namespace kv
