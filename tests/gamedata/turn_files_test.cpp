/*
 * Tests where turn and notes files live and how a family's turn moves through them. OpenTurn reads
 * KVPLA and renames it to KVOPN, PlayTurn reads KVOPN, SuspendTurn writes it, and CloseAllTurns
 * archives and closes every opened turn. A failed read leaves the files and the caller's state as
 * they were. Notes are fixed 500-byte records addressed by a 1-based key.
 */
#include "gamedata/turn_files.h"

#include <gtest/gtest.h>

#include "gamedata/game_file.h"
#include "gamedata/notes_file.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

// Builds a state with an owned territory, an army, a ship, a spy and one message each way, so
// comparing round trips covers each of these parts.
GameState turnState(int turn) {
    GameState s;
    s.header.set(turn, "05-06-2026", "10:11:12");
    s.territory(5).owner = 2;
    s.army(2, 1) = Army{5, 20, 0, 0, 0, 0, 100, 1, 0, 3};
    s.ship(2, 4) = Ship{7, 0, 1, 0, 1};
    s.spy(2, 2) = Spy{9, 9};
    Message in;
    in.toFamily[1] = 1;
    in.setText("Welcome");
    s.inMessages.push_back(in);
    Message out;
    out.sender = 2;
    out.toFamily[0] = 1;
    out.setText("Peace?");
    s.outMessages.push_back(out);
    return s;
}

TEST(TurnFiles, NamesFollowFamilyAndTurn) {
    const Path d = "/g";
    EXPECT_EQ(playerTurnFile(d, 3), Path("/g/KVPLA3.DAT"));
    EXPECT_EQ(openedTurnFile(d, 8), Path("/g/KVOPN8.DAT"));
    EXPECT_EQ(closedTurnFile(d, 1), Path("/g/KVCLS1.DAT"));
    EXPECT_EQ(notesFile(d, 4), Path("/g/KVNOT4.DAT"));
    // Archived names pad the turn to five digits inside OLDTURN<family>, and notes add an N before
    // the extension.
    EXPECT_EQ(oldTurnFile(d, 2, 12), Path("/g/OLDTURN2/KV00012.OLD"));
    EXPECT_EQ(oldNotesFile(d, 2, 2000), Path("/g/OLDTURN2/KV02000N.OLD"));
    EXPECT_EQ(gameFile(d), Path("/g/KVGAME.DAT"));
}

TEST(TurnFiles, OpenTurnRenamesOnlyAfterAGoodReadAndPreparesNotes) {
    TempDir dir;
    Random random(1);
    const GameState turn = turnState(4);
    // The filler byte 99 is stored with the turn and must come back from OpenTurn.
    ASSERT_TRUE(WriteGameFile(playerTurnFile(dir.path(), 2), turn, 99, random).ok);
    // An army note that must go (army 2 is free) and an area note that stays.
    ASSERT_TRUE(WriteNote(notesFile(dir.path(), 2), notesKeyOfArmy(2), "gone").ok);
    ASSERT_TRUE(WriteNote(notesFile(dir.path(), 2), notesKeyOfArmy(1), "kept").ok);
    ASSERT_TRUE(WriteNote(notesFile(dir.path(), 2), notesKeyOfArea(5), "area").ok);

    GameState state;
    uint8_t filler = 0;
    // Opening renames the new turn to the opened name and removes the notes of army slots that are
    // not in use.
    ASSERT_TRUE(OpenTurn(dir.path(), 2, state, filler).ok);
    EXPECT_EQ(state, turn);
    EXPECT_EQ(filler, 99);
    EXPECT_FALSE(fileExists(playerTurnFile(dir.path(), 2)));
    EXPECT_TRUE(fileExists(openedTurnFile(dir.path(), 2)));
    EXPECT_EQ(ReadNote(notesFile(dir.path(), 2), notesKeyOfArmy(2)), "");
    // Notes read back padded to their record length, so only the prefix is compared.
    EXPECT_EQ(ReadNote(notesFile(dir.path(), 2), notesKeyOfArmy(1)).substr(0, 4), "kept");
    EXPECT_EQ(ReadNote(notesFile(dir.path(), 2), notesKeyOfArea(5)).substr(0, 4), "area");

    // A missing notes file is created with every note empty.
    ASSERT_TRUE(WriteGameFile(openedTurnFile(dir.path(), 3), turn, 1, random).ok);
    // PlayTurn reads the opened file and leaves it in place, unlike OpenTurn.
    ASSERT_TRUE(PlayTurn(dir.path(), 3, state, filler).ok);
    EXPECT_EQ(fileBytes(notesFile(dir.path(), 3)), emptyNotesFile());
    EXPECT_TRUE(fileExists(openedTurnFile(dir.path(), 3)));
}

TEST(TurnFiles, DamagedNewTurnLeavesFilesAndStateUntouched) {
    TempDir dir;
    Random random(2);
    ASSERT_TRUE(WriteGameFile(playerTurnFile(dir.path(), 1), turnState(3), 0, random).ok);
    auto damaged = fileBytes(playerTurnFile(dir.path(), 1));
    // Flipping one bit deep in the file must make the read fail.
    damaged[5000] ^= 1;
    putBytes(playerTurnFile(dir.path(), 1), damaged);
    // An existing opened file must not be overwritten when the new turn fails to read.
    putBytes(openedTurnFile(dir.path(), 1), {1, 2, 3});

    GameState state = turnState(2);
    const GameState before = state;
    uint8_t filler = 17;
    EXPECT_FALSE(OpenTurn(dir.path(), 1, state, filler).ok);
    EXPECT_EQ(state, before);
    EXPECT_EQ(filler, 17);
    EXPECT_EQ(fileBytes(playerTurnFile(dir.path(), 1)), damaged);
    EXPECT_EQ(fileBytes(openedTurnFile(dir.path(), 1)), (std::vector<uint8_t>{1, 2, 3}));
    // No notes file is prepared when opening fails.
    EXPECT_FALSE(fileExists(notesFile(dir.path(), 1)));
    EXPECT_FALSE(PlayTurn(dir.path(), 1, state, filler).ok);
    EXPECT_EQ(state, before);
}

TEST(TurnFiles, SuspendDrawsANewFillerAndWritesTheOpenedTurn) {
    TempDir dir;
    // The scripted draw of 0.5 yields the filler 128 checked below.
    ScriptedRandom random({0.5});
    uint8_t filler = 0;
    const GameState turn = turnState(6);
    ASSERT_TRUE(SuspendTurn(dir.path(), 4, turn, filler, random).ok);
    EXPECT_EQ(filler, 128);
    // The random source must be reseeded at least once during the suspend.
    EXPECT_GE(random.reseeds, 1);
    GameState back;
    uint8_t read = 0;
    ASSERT_TRUE(ReadGameFile(openedTurnFile(dir.path(), 4), back, &read).ok);
    EXPECT_EQ(back, turn);
    EXPECT_EQ(read, 128);
}

TEST(TurnFiles, CloseAllTurnsArchivesClosesAndCopiesNotes) {
    TempDir dir;
    Random random(3);
    uint8_t filler = 0;
    // Nothing opened: nothing written.
    CloseReport none = CloseAllTurns(dir.path(), filler, random);
    EXPECT_TRUE(none.closed.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    const GameState turn = turnState(12);
    ASSERT_TRUE(WriteGameFile(openedTurnFile(dir.path(), 2), turn, 0, random).ok);
    ASSERT_TRUE(WriteGameFile(openedTurnFile(dir.path(), 5), turn, 0, random).ok);
    putBytes(openedTurnFile(dir.path(), 6), {9, 9, 9});  // damaged: skipped
    ASSERT_TRUE(WriteNote(notesFile(dir.path(), 2), notesKeyOfArea(1), "hill").ok);

    for (int round = 0; round < 2; ++round) {  // closing twice overwrites
        CloseReport r = CloseAllTurns(dir.path(), filler, random);
        // Families are reported in ascending order, and the damaged file of family 6 is reported
        // as failed, not closed.
        EXPECT_EQ(r.closed, (std::vector<int>{2, 5}));
        ASSERT_EQ(r.failed.size(), 1u);
        EXPECT_EQ(r.failed[0].family, 6);
        EXPECT_EQ(r.failed[0].file, openedTurnFile(dir.path(), 6));
    }
    GameState archived, closed;
    ASSERT_TRUE(ReadGameFile(oldTurnFile(dir.path(), 2, 12), archived).ok);
    ASSERT_TRUE(ReadGameFile(closedTurnFile(dir.path(), 2), closed).ok);
    // The archive keeps the incoming messages, while the closed file drops them.
    EXPECT_EQ(archived, turn);  // incoming messages included
    GameState expected = turn;
    expected.inMessages.clear();
    EXPECT_EQ(closed, expected);
    // The notes are copied into the archive under the turn number, 12 here.
    EXPECT_EQ(fileBytes(oldNotesFile(dir.path(), 2, 12)), fileBytes(notesFile(dir.path(), 2)));
    EXPECT_FALSE(fileExists(oldNotesFile(dir.path(), 5, 12)));  // family 5 has no notes
    // Closing leaves the opened turn in place.
    EXPECT_TRUE(fileExists(openedTurnFile(dir.path(), 2)));
    EXPECT_FALSE(fileExists(closedTurnFile(dir.path(), 6)));
    // A family whose opened turn failed gets neither a closed file nor an archive directory.
    EXPECT_FALSE(std::filesystem::exists(oldTurnDirectory(dir.path(), 6)));
}

TEST(TurnFiles, ArchivedTurnsAreListedInOrderWithoutNotes) {
    TempDir dir;
    EXPECT_TRUE(listArchivedTurns(dir.path(), 1).empty());  // no OLDTURN1
    ASSERT_TRUE(ensureOldTurnDirectory(dir.path(), 1).ok);
    // Only upper-case KV names with five digits and .OLD count; the N suffix, a non-digit, lower
    // case and .DAT are ignored. KV02001.OLD is missing from the expected list, so 2000 is the
    // highest turn listed.
    for (const char* name : {"KV00012.OLD", "KV00000.OLD", "KV00012N.OLD", "KV02000.OLD",
                             "KV02001.OLD", "KV0001x.OLD", "kv00003.old", "KV00007.DAT"}) {
        putBytes(oldTurnDirectory(dir.path(), 1) / name, {0});
    }
    // Turn numbers come back sorted ascending, not in creation order.
    EXPECT_EQ(listArchivedTurns(dir.path(), 1), (std::vector<int>{0, 12, 2000}));
}

TEST(NotesFile, RecordsAreWrittenInPlaceAndReadBackPadded) {
    TempDir dir;
    const Path file = dir / "KVNOT1.DAT";
    EXPECT_EQ(ReadNote(file, 1), "");  // no file
    // Key 236 uses the record at 235 * 500, and the first write grows the file to 237 records,
    // 118500 bytes.
    ASSERT_TRUE(WriteNote(file, 236, "last area").ok);
    ASSERT_TRUE(WriteNote(file, 31, std::string(600, 'z')).ok);
    auto bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 118500u);
    EXPECT_EQ(bytes[235 * 500], 1);
    EXPECT_EQ(bytes[235 * 500 + 1], 'l');
    // Record 237 exists in the file but was never written, so its flag is 0.
    EXPECT_EQ(bytes[236 * 500], 0);  // record 237 never used
    // Text is a 499-byte field after the flag byte: 9 characters plus 490 blanks.
    EXPECT_EQ(ReadNote(file, 236), "last area" + std::string(490, ' '));
    // A 600-character note is cut to the 499 bytes its record holds.
    EXPECT_EQ(ReadNote(file, 31), std::string(499, 'z'));
    ASSERT_TRUE(WriteNote(file, 31, "").ok);
    EXPECT_EQ(ReadNote(file, 31), "");
    bytes = fileBytes(file);
    // An empty note clears the flag and blanks the text.
    EXPECT_EQ(bytes[30 * 500], 0);
    EXPECT_EQ(bytes[30 * 500 + 1], ' ');

    EXPECT_FALSE(WriteNote(file, 0, "x").ok);
    // Keys 0 and 238 lie outside 1 to 237, so both writes are refused.
    EXPECT_FALSE(WriteNote(file, 238, "x").ok);
    EXPECT_EQ(ReadNote(file, 238), "");
    // A flag that is not 1 and a file cut short read as empty notes.
    bytes[0] = 2;
    // At 700 bytes only record 1, with flag 2, is whole and record 2 is partial; both read as
    // empty.
    bytes.resize(700);
    putBytes(file, bytes);
    EXPECT_EQ(ReadNote(file, 1), "");
    EXPECT_EQ(ReadNote(file, 2), "");
    ASSERT_TRUE(WriteNote(file, 3, "c").ok);
    // Writing to a short file restores its full 237-record size.
    EXPECT_EQ(fileBytes(file).size(), 118500u);
}

}  // namespace
}  // namespace kv
