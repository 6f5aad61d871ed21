/*
 * Checks the four-byte settings file and the slot file of 100 fixed records. Reading a missing
 * settings file gives all-off settings and leaves an empty file, and only a byte of 1 reads as on.
 * The slot file holds 300-byte records for slots 1 to 100. Each record is a flag byte, then the
 * name, then the directory from offset 50. WriteSlot rewrites only its own record, and ReadSlot
 * gives an empty record for any slot out of range or damaged.
 */
#include <gtest/gtest.h>

#include "gamedata/settings_file.h"
#include "gamedata/slots_file.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

TEST(SettingsFile, MissingFileGivesAllOffAndLeavesAnEmptyFile) {
    TempDir dir;
    EXPECT_EQ(ReadSettings(dir.path()), Settings{});
    ASSERT_TRUE(std::filesystem::exists(dir / "KORVANTH.INI"));
    EXPECT_EQ(std::filesystem::file_size(dir / "KORVANTH.INI"), 0u);
}

TEST(SettingsFile, BytesOtherThanOneAndMissingBytesReadAsOff) {
    struct Case {
        std::vector<uint8_t> bytes;
        Settings expected;
    };
    const Case cases[] = {
        {{1, 1, 2, 1}, {1, 1, 0, 1}},  // 2 in byte 3: music off
        {{1, 0}, {1, 0, 0, 0}},        // short file
        {{255, 1, 1, 1, 1, 1}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        putBytes(dir / "KORVANTH.INI", c.bytes);
        EXPECT_EQ(ReadSettings(dir.path()), c.expected);
    }
}

TEST(SettingsFile, WriteThenReadRoundTrips) {
    TempDir dir;
    const Settings s{1, 0, 1, 1};
    ASSERT_TRUE(WriteSettings(dir.path(), s));
    EXPECT_EQ(fileBytes(dir / "KORVANTH.INI"), (std::vector<uint8_t>{1, 0, 1, 1}));
    EXPECT_EQ(ReadSettings(dir.path()), s);
    // Writing fails when the directory does not exist, and the directory is not created.
    EXPECT_FALSE(WriteSettings(dir / "no-such-dir", s));
}

TEST(SlotsFile, MissingFileIsCreatedWithHundredEmptySlots) {
    TempDir dir;
    const auto table = loadSlotTable(dir.path());
    for (const GameSlot& g : table) {
        EXPECT_FALSE(g.used);
    }
    const auto bytes = fileBytes(dir / "KVSLOTS.DAT");
    ASSERT_EQ(bytes.size(), 30000u);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // An empty record is a 0 flag followed by 299 spaces.
        ASSERT_EQ(bytes[i], i % 300 == 0 ? 0 : ' ') << i;
    }
}

TEST(SlotsFile, WriteTouchesOnlyItsRecordAndReadsBackStripped) {
    TempDir dir;
    loadSlotTable(dir.path());
    const std::string longName(60, 'n');
    // The 60-character name comes back as 49 characters, and the directory comes back without its
    // trailing blanks.
    ASSERT_TRUE(WriteSlot(dir.path(), 7, longName, "/games/first   "));
    ASSERT_TRUE(WriteSlot(dir.path(), 100, "Last", ""));
    EXPECT_EQ(ReadSlot(dir.path(), 7), (SlotRecord{std::string(49, 'n'), "/games/first"}));
    EXPECT_EQ(ReadSlot(dir.path(), 100), (SlotRecord{"Last", ""}));

    const auto bytes = fileBytes(dir / "KVSLOTS.DAT");
    ASSERT_EQ(bytes.size(), 30000u);
    // Slot 7 is record index 6, so its flag is at 6 * 300 and its directory starts 50 bytes into
    // the record. Slot 6 stays unused.
    EXPECT_EQ(bytes[6 * 300], 1);
    EXPECT_EQ(bytes[6 * 300 + 50], '/');
    EXPECT_EQ(bytes[5 * 300], 0);

    auto table = loadSlotTable(dir.path());
    EXPECT_TRUE(table[6].used);
    EXPECT_TRUE(table[99].used);
    EXPECT_FALSE(table[0].used);

    // Empty name and directory empty the slot.
    ASSERT_TRUE(WriteSlot(dir.path(), 7, "", ""));
    EXPECT_EQ(ReadSlot(dir.path(), 7), SlotRecord{});
    // Emptying a slot keeps the file at its full 30000 bytes.
    EXPECT_EQ(bytes.size(), fileBytes(dir / "KVSLOTS.DAT").size());
}

TEST(SlotsFile, OutOfRangeSlotsAndDamagedRecordsReadEmpty) {
    TempDir dir;
    EXPECT_FALSE(WriteSlot(dir.path(), 0, "x", "y"));
    EXPECT_FALSE(WriteSlot(dir.path(), 101, "x", "y"));
    // Slot numbers 0 and 101 are refused before any file is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "KVSLOTS.DAT"));
    EXPECT_EQ(ReadSlot(dir.path(), 1), SlotRecord{});  // no file at all

    std::vector<uint8_t> bytes = emptySlotsFile();
    bytes[0] = 2;  // neither used nor empty
    bytes[1] = 'x';
    // 450 bytes hold record 1 whole and half of record 2, so slot 2 reads empty even with its flag
    // set to 1.
    bytes.resize(450);  // slot 2 cut short
    bytes[300] = 1;
    putBytes(dir / "KVSLOTS.DAT", bytes);
    EXPECT_EQ(ReadSlot(dir.path(), 1), SlotRecord{});
    EXPECT_EQ(ReadSlot(dir.path(), 2), SlotRecord{});
    EXPECT_EQ(ReadSlot(dir.path(), 101), SlotRecord{});

    // Writing into a short file completes it with empty records.
    ASSERT_TRUE(WriteSlot(dir.path(), 3, "Third", "/t"));
    EXPECT_EQ(fileBytes(dir / "KVSLOTS.DAT").size(), 30000u);
    EXPECT_EQ(ReadSlot(dir.path(), 3), (SlotRecord{"Third", "/t"}));
}

}  // namespace
}  // namespace kv
