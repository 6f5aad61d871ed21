#pragma once
// KORVANTH.INI: the four display and sound options, one byte each.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "gamedata/session.h"

namespace kv {

constexpr const char* kSettingsFileName = "KORVANTH.INI";
constexpr int kSettingsSize = 4;

// Reads the options from `programDir`; creates an empty KORVANTH.INI when
// there is none. A missing byte or one that is neither 0 nor 1 reads as 0.
Settings ReadSettings(const std::filesystem::path& programDir);
// Writes the four bytes; false when the file could not be written.
bool WriteSettings(const std::filesystem::path& programDir, const Settings& s);

Settings decodeSettings(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodeSettings(const Settings& s);

}  // namespace kv
