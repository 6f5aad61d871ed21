/*
 * Tests two small fixed-layout files: the manager file and the tactics file. The manager file is
 * 450 bytes: eight computer-player flags, blanks up to byte 50, then eight 50-byte name fields.
 * The tactics file holds 100 records of 330 bytes, one per set. Each test works in its own
 * TempDir, checks raw bytes with fileBytes and plants damage with putBytes. The lenient readers
 * turn damage into defaults, while readManagerFileChecked refuses damage and names the reason.
 */
#include <gtest/gtest.h>

#include "gamedata/manager_file.h"
#include "gamedata/tactics_file.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

TEST(ManagerFile, LayoutAndRoundTrip) {
    TempDir dir;
    // Without the file, the reader returns a default-constructed ManagerFile rather than failing.
    EXPECT_EQ(readManagerFile(dir.path()), ManagerFile{});  // missing file
    ManagerFile m;
    m.computerPlayer = {1, 0, 0, 1, 0, 0, 0, 1};
    m.playerNames[0] = "anna@example.org";
    // Sixty characters is ten more than the 50-byte name field holds, so the read-back expectation
    // trims this name to 50.
    m.playerNames[7] = std::string(60, 'p');
    ASSERT_TRUE(writeManagerFile(dir.path(), m).ok);
    const auto bytes = fileBytes(dir / "KVMANG.DAT");
    ASSERT_EQ(bytes.size(), 450u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[8], ' ');
    EXPECT_EQ(bytes[49], ' ');
    EXPECT_EQ(bytes[50], 'a');
    // The name fields start at 50, so 50 + 50 * 7 = 400 is the first byte of family 8's name, and
    // that field ends exactly at byte 450.
    EXPECT_EQ(bytes[50 + 50 * 7], 'p');
    ManagerFile expected = m;
    expected.playerNames[7].resize(50);
    EXPECT_EQ(readManagerFile(dir.path()), expected);

    auto damaged = bytes;
    // A flag of 7 is neither 0 nor 1, and the lenient read below turns it into 0 while the valid
    // flag of family 1 survives.
    damaged[3] = 7;
    damaged.resize(120);  // names of families 2..8 cut off
    putBytes(dir / "KVMANG.DAT", damaged);
    const ManagerFile r = readManagerFile(dir.path());
    EXPECT_EQ(r.computerPlayer[3], 0);
    EXPECT_EQ(r.computerPlayer[0], 1);
    EXPECT_EQ(r.playerNames[0], "anna@example.org");
    // A name field that the file does not wholly contain reads as empty, not as a partial name.
    EXPECT_EQ(r.playerNames[1], "");
}

// The lenient reading above is what the screen shows; before a turn is made
// the file is read strictly, so that no damaged byte decides silently who
// plays a family.
TEST(ManagerFile, StrictReadingRefusesEveryDamageWithItsReason) {
    TempDir dir;
    ManagerFile m;
    m.computerPlayer = {0, 1, 0, 0, 0, 0, 0, 0};
    m.playerNames[2] = "carla@example.org";
    ASSERT_TRUE(writeManagerFile(dir.path(), m).ok);
    // Each case damages a fresh copy of these bytes, so only one fault is present at a time.
    const auto sound = fileBytes(dir / "KVMANG.DAT");
    ManagerFile read;
    ASSERT_TRUE(readManagerFileChecked(dir.path(), read));
    EXPECT_EQ(read, m);

    struct Case {
        const char* what;
        size_t at;  // the byte changed; the size when `cut`
        uint8_t value;
        bool cut;
        const char* reason;
    };
    // Reasons count from 1: byte 5 is family 6's mark and byte 20 is "byte 21". 50 + 50 * 3 + 4 =
    // 204 is the fifth character of family 4's name.
    const Case cases[] = {
        {"a flag of 2", 5, 2, false, "computer-player mark of family 6 is 2"},
        {"a byte between flags and names", 20, 'x', false, "byte 21 should be blank"},
        {"a control character in a name", 50 + 50 * 3 + 4, 1, false,
         "name of family 4 holds a control character"},
        {"cut short", 449, 0, true, "449 bytes instead of 450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = sound;
        if (c.cut) {
            bytes.resize(c.at);
        } else {
            bytes[c.at] = c.value;
        }
        putBytes(dir / "KVMANG.DAT", bytes);
        const FileResult r = readManagerFileChecked(dir.path(), read);
        EXPECT_FALSE(r);
        // Only part of the reason has to appear, and the full text is printed when the check
        // fails.
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    }
    std::filesystem::remove(dir / "KVMANG.DAT");
    // A directory standing where the file should be must be refused with its own reason, not read
    // as a missing file.
    std::filesystem::create_directory(dir / "KVMANG.DAT");
    EXPECT_NE(readManagerFileChecked(dir.path(), read).reason.find("not a plain file"),
              std::string::npos);
}

// Asking for set 100 of a missing file writes the whole file: 100 default records of 330 bytes,
// 33000 in all.
TEST(TacticsFile, MissingFileIsCreatedWithDefaultSets) {
    TempDir dir;
    const TacticsSet s = ReadTacticsSet(dir.path(), 100);
    EXPECT_EQ(s.name, "Tactics Set 100");
    EXPECT_FALSE(s.hasPassword());
    const auto bytes = fileBytes(dir / "KVTAC.DAT");
    ASSERT_EQ(bytes.size(), 33000u);
    const std::string first(bytes.begin(), bytes.begin() + 30);
    // The record's first 30 bytes are its 15-byte name and 15-byte password field, both
    // blank-padded.
    EXPECT_EQ(first, "Tactics Set 1" + std::string(17, ' '));
    for (int j = 0; j < 6; ++j) {
        // 30 + 50 * j is the flag byte of slot j; every default slot is unused.
        EXPECT_EQ(bytes[30 + 50 * j], 0);
        EXPECT_EQ(s.tacticsSlots[j].used, 0);
    }
    // Byte 329 is the last byte of set 1's record, blank like the rest of its padding.
    EXPECT_EQ(bytes[329], ' ');
}

TEST(TacticsFile, SetsRoundTripAndOnlyTheirRecordChanges) {
    TempDir dir;
    TacticsSet s = ReadTacticsSet(dir.path(), 7);
    s.name = "Mine";
    s.tacticsSlots[2].used = 1;
    s.tacticsSlots[2].name = "";
    for (int g = 0; g < 29; ++g) {
        s.tacticsSlots[2].tactics[g] = static_cast<uint8_t>(100 + g);
    }
    s.tacticsSlots[2].tactics[29] = 0x21;
    const auto before = fileBytes(dir / "KVTAC.DAT");
    ASSERT_TRUE(WriteTacticsSet(dir.path(), 7, s).ok);
    const auto after = fileBytes(dir / "KVTAC.DAT");
    ASSERT_EQ(after.size(), 33000u);
    for (size_t i = 0; i < after.size(); ++i) {
        // Set 7's record runs from 6 * 330 = 1980 up to 2310; every byte outside that range must
        // be unchanged by the write.
        if (i < 6 * 330 || i >= 7 * 330) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    }
    // 6 * 330 + 30 + 2 * 50 = 2110 is the flag of set 7's slot 2.
    EXPECT_EQ(after[6 * 330 + 130], 1);    // slot 2's flag
    // The slot's tactics bytes start 16 bytes after its flag, so index 0 holds 100 + 0.
    EXPECT_EQ(after[6 * 330 + 146], 100);  // its first target
    const TacticsSet back = ReadTacticsSet(dir.path(), 7);
    // The name comes back padded to its 15-byte field.
    EXPECT_EQ(back.name, "Mine" + std::string(11, ' '));
    EXPECT_EQ(back.tacticsSlots[2].used, 1);  // saved with an empty name: still used
    EXPECT_EQ(back.tacticsSlots[2].tactics, s.tacticsSlots[2].tactics);
    // Set 101 lies beyond the file's 100 records, and the write is refused.
    EXPECT_FALSE(WriteTacticsSet(dir.path(), 101, s).ok);
}

TEST(TacticsFile, PasswordIsStoredHashedAndComparedNormalised) {
    TempDir dir;
    TacticsSet s = ReadTacticsSet(dir.path(), 3);
    s.setPassword(" Ab C", 3);
    EXPECT_TRUE(s.hasPassword());
    ASSERT_TRUE(WriteTacticsSet(dir.path(), 3, s).ok);
    const auto bytes = fileBytes(dir / "KVTAC.DAT");
    // Bytes 15 to 29 of set 3's record (offset 2 * 330) are its password field.
    const std::string stored(bytes.begin() + 2 * 330 + 15, bytes.begin() + 2 * 330 + 30);
    // The normalised text must not appear in plain form among the stored bytes.
    EXPECT_EQ(stored.find("abc"), std::string::npos);

    const TacticsSet back = ReadTacticsSet(dir.path(), 3);
    EXPECT_TRUE(back.passwordMatches("ABC", 3));
    // Matching ignores case and blanks, so both of these match what " Ab C" set.
    EXPECT_TRUE(back.passwordMatches(" a b c ", 3));
    EXPECT_FALSE(back.passwordMatches("abd", 3));
    EXPECT_FALSE(back.passwordMatches("", 3));
    // The same text checked against set 4 fails, so the set number enters the stored form.
    EXPECT_FALSE(back.passwordMatches("abc", 4));  // bound to its set

    TacticsSet cleared = back;
    // A password of blanks only normalises to nothing and removes the password, after which every
    // text matches.
    cleared.setPassword("   ", 3);
    EXPECT_FALSE(cleared.hasPassword());
    EXPECT_TRUE(cleared.passwordMatches("anything", 3));

    // The same password twice gives different stored bytes (fresh salt).
    TacticsSet again = back;
    again.setPassword("abc", 3);
    EXPECT_NE(again.password, back.password);
    EXPECT_TRUE(again.passwordMatches("abc", 3));
}

TEST(TacticsFile, DamagedSlotsReadAsEmptyAndShortFilesAsDefaults) {
    TempDir dir;
    std::vector<uint8_t> bytes = defaultTacticsFile();
    // Returns the offset of the flag byte of slot j in a 1-based set's record.
    auto slot = [&](int set, int j) { return (set - 1) * 330 + 30 + 50 * j; };
    bytes[slot(1, 0)] = 1;  // used, blank tactics: valid
    bytes[slot(1, 1)] = 1;
    bytes[slot(1, 1) + 16 + 4] = 226;  // a target beyond the field
    bytes[slot(1, 2)] = 1;
    bytes[slot(1, 2) + 16 + 29] = 0x40;  // retreat option 4
    bytes[slot(1, 3)] = 2;               // flag neither 0 nor 1
    // The file keeps five whole records plus 10 bytes, so set 6 is present only in part.
    bytes.resize(330 * 5 + 10);
    putBytes(dir / "KVTAC.DAT", bytes);
    const TacticsSet s = ReadTacticsSet(dir.path(), 1);
    EXPECT_EQ(s.tacticsSlots[0].used, 1);
    EXPECT_EQ(s.tacticsSlots[1].used, 0);
    EXPECT_EQ(s.tacticsSlots[2].used, 0);
    EXPECT_EQ(s.tacticsSlots[3].used, 0);
    // Set 6 starts at 5 * 330 = 1650, and only its first 10 bytes exist, so the whole set reads as
    // the default.
    EXPECT_EQ(ReadTacticsSet(dir.path(), 6), defaultTacticsSet(6));
    EXPECT_EQ(fileBytes(dir / "KVTAC.DAT").size(), 330u * 5 + 10);  // reading changes nothing
}

}  // namespace
}  // namespace kv
