#include <gtest/gtest.h>

#include "gamedata/look_settings_file.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::TempDir;

TEST(LookSettingsFile, EveryCombinationRoundTripsThroughTheFile) {
    TempDir dir;
    EXPECT_EQ(ReadLookSettings(dir.path()), LookSettings{});
    for (int bits = 0; bits < 16; ++bits) {
        const LookSettings s{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0,
                             (bits & 8) != 0 ? "de" : ""};
        ASSERT_TRUE(WriteLookSettings(dir.path(), s));
        EXPECT_EQ(ReadLookSettings(dir.path()), s) << bits;
    }
    // Written whole: no temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(LookSettingsFile, DamagedOrStrangeTextKeepsTheDefaults) {
    struct Case {
        const char* name;
        std::string text;
        LookSettings expected;
    };
    const char raw[] = "\0\xff\x01=\n=\n\xfe\nscale = 1:1\n\xfe scale = fit";
    const std::string binary(raw, sizeof raw - 1);
    const Case cases[] = {
        {"empty", "", {}},
        {"binary with a valid tail", binary, {true, false, false, ""}},
        {"unknown values", "scale = 2x\ncontrast = very\nfamily marks = yes\n", {}},
        {"unknown keys and no equals", "zoom = 1:1\nscale 1:1\n= high\n", {}},
        {"blanks, CR and comments",
         "  scale\t=  1:1 \r\n# contrast = high\nfamily marks=on",
         {true, false, true, ""}},
        {"the last line wins", "contrast = high\ncontrast = normal\n", {}},
        {"a language", "language = fr\n", {false, false, false, "fr"}},
        {"the desktop's language", "language = fr\nlanguage = desktop\n", {}},
        // The code names a translation file: nothing that could be a path.
        {"languages that are no codes",
         "language = ../x\nlanguage = d\nlanguage = DE\nlanguage = deutsch\n",
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeLookSettings(c.text), c.expected) << c.name;
    }
    // A file far longer than any real one is read only so far, and a
    // directory in the file's place reads as the defaults.
    TempDir dir;
    testing::putBytes(dir / kLookSettingsFileName,
                      std::vector<uint8_t>(kLookSettingsMaxBytes, '#'));
    EXPECT_EQ(ReadLookSettings(dir.path()), LookSettings{});
    TempDir other;
    std::filesystem::create_directory(other / kLookSettingsFileName);
    EXPECT_EQ(ReadLookSettings(other.path()), LookSettings{});
    EXPECT_FALSE(WriteLookSettings(other.path(), LookSettings{true, true, true, ""}));
}

}  // namespace
}  // namespace kv
