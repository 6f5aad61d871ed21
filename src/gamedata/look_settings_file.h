#pragma once
// KVLOOK.TXT: how the screens are shown beyond the four options of
// KORVANTH.INI (whose four bytes stay as they are): the scale, the
// high-contrast look, the family marks and the screens' language. Plain `key = value` lines, so a
// player can read and mend it; anything unknown or unreadable keeps the
// default, and a damaged file never stops the program.
#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

constexpr const char* kLookSettingsFileName = "KVLOOK.TXT";
// Nothing a real file holds comes near this; a longer file is read no
// further.
constexpr size_t kLookSettingsMaxBytes = 4096;

struct LookSettings {
    // The screens keep their design size instead of growing with the frame.
    bool oneToOne = false;
    bool highContrast = false;
    // Each family's number on its battle pieces and map markers.
    bool familyMarks = false;
    // A language code ("de"); empty for the desktop's language. Only lower-
    // case letters are kept, so the code can name a file safely.
    std::string language;
    bool operator==(const LookSettings&) const = default;
};

LookSettings decodeLookSettings(std::string_view text);
std::string encodeLookSettings(const LookSettings& s);

// The defaults when the file is missing or damaged.
LookSettings ReadLookSettings(const std::filesystem::path& programDir);
// False when the file could not be written (the old one stays).
bool WriteLookSettings(const std::filesystem::path& programDir, const LookSettings& s);

}  // namespace kv
