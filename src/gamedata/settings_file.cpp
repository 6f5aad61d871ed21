/*
 * Reads and writes the four option bytes, treating anything but a byte of 1 as off in both
 * directions.
 */
#include "gamedata/settings_file.h"

#include "gamedata/file_io.h"

namespace kv {

namespace {

uint8_t option(std::span<const uint8_t> bytes, size_t i) {
    // Bytes {1, 2} give tooltip 1, graphics 0 because 2 is not 1, and music and sound 0 because
    // their bytes are missing.
    return i < bytes.size() && bytes[i] == 1 ? 1 : 0;
}

}  // namespace

Settings decodeSettings(std::span<const uint8_t> bytes) {
    Settings s;
    s.territoryTooltip = option(bytes, 0);
    s.enhancedGraphics = option(bytes, 1);
    s.musicOn = option(bytes, 2);
    s.soundOn = option(bytes, 3);
    return s;
}

std::vector<uint8_t> encodeSettings(const Settings& s) {
    // Each value is normalized so that the file holds only 0 or 1.
    auto b = [](uint8_t v) -> uint8_t { return v == 1 ? 1 : 0; };
    return {b(s.territoryTooltip), b(s.enhancedGraphics), b(s.musicOn), b(s.soundOn)};
}

Settings ReadSettings(const std::filesystem::path& programDir) {
    const std::filesystem::path file = programDir / kSettingsFileName;
    std::vector<uint8_t> bytes;
    if (!fileExists(file)) {
        // Opening the options for binary access leaves an empty file behind.
        writeFileAtomically(file, {});
        return Settings{};
    }
    // A read failure gives every option off, the same as a missing file.
    if (!readFileBounded(file, kSettingsSize, bytes)) {
        return Settings{};
    }
    return decodeSettings(bytes);
}

bool WriteSettings(const std::filesystem::path& programDir, const Settings& s) {
    const std::vector<uint8_t> bytes = encodeSettings(s);
    return writeFileAtomically(programDir / kSettingsFileName, bytes).ok;
}

}  // namespace kv
