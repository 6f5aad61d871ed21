#pragma once
// KVLEVELS.TXT in the game directory: the level of each computer family,
// one "family = level" line each, beside KVMANG.DAT, whose layout stays as
// it is. A family not named plays at the classic level.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"

namespace kv {

inline constexpr const char* kLevelsFileName = "KVLEVELS.TXT";

// Level names per family, "" for Classic. A missing, damaged or hostile
// file reads as all Classic; a line it cannot use is skipped.
std::array<std::string, kFamilyCount> readLevelsFile(const std::filesystem::path& directory);
// The same from the file's text.
std::array<std::string, kFamilyCount> parseLevelsText(std::string_view text);
// The file's text for `levels` (unknown names and Classic left out).
std::string levelsText(const std::array<std::string, kFamilyCount>& levels);

// The families not at the classic level; the file goes when none is left.
FileResult writeLevelsFile(const std::filesystem::path& directory,
                           const std::array<std::string, kFamilyCount>& levels);

// "3=Warlord" into `levels`; false with `error` for a bad family or an
// unknown level.
bool parseLevelChoice(const std::string& text, std::array<std::string, kFamilyCount>& levels,
                      std::string& error);

}  // namespace kv
