/*
 * Checks ConvertGameDirectory against directories of game and closed-turn files written with
 * WriteGameFile. The call returns nine steps: the game file first, then families 1 to 8, each with
 * an outcome. A converted file keeps its old bytes under the .KVC name and is rewritten in place,
 * so ReadGameFile gives back the same state and filler. Files it refuses, and files whose .KVC
 * already exists, are left byte for byte as they were.
 */
#include "gamedata/old_format.h"

#include <gtest/gtest.h>

#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;
using Outcome = ConversionStep::Outcome;

// The header, one owned territory and one army make this state differ from the default. The Army
// fields are given in declaration order.
GameState sampleStateAt(int turn) {
    GameState s;
    s.header.set(turn, "05-06-2026", "10:11:12");
    s.territory(7).owner = 3;
    s.army(3, 2) = Army{7, 15, 0, 0, 0, 0, 50, 1, 0, 2};
    return s;
}

TEST(OldFormat, ConvertsTheGameFileAndKeepsTheOldOneAsKvc) {
    TempDir dir;
    Random random(3);
    const GameState game = sampleStateAt(6);
    // The filler byte 17 is written here so the read-back below can show it survives the rewrite.
    ASSERT_TRUE(WriteGameFile(gameFile(dir.path()), game, 17, random).ok);
    const auto original = fileBytes(gameFile(dir.path()));

    const auto steps = ConvertGameDirectory(dir.path(), random);
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].file, "KVGAME.DAT");
    EXPECT_EQ(steps[0].outcome, Outcome::Converted);
    // Only the game file: one conversion and a warning for every family.
    for (int d = 1; d <= 8; ++d) {
        EXPECT_EQ(steps[d].outcome, Outcome::Missing);
        EXPECT_EQ(conversionMessage(steps[d]), "KVCLS" + std::to_string(d) + ".DAT not found");
    }
    // The .KVC holds the unconverted bytes exactly, while the game file itself is replaced.
    EXPECT_EQ(fileBytes(convertedGameFile(dir.path())), original);
    GameState back;
    uint8_t filler = 0;
    ASSERT_TRUE(ReadGameFile(gameFile(dir.path()), back, &filler).ok);
    EXPECT_EQ(back, game);
    EXPECT_EQ(filler, 17);
}

TEST(OldFormat, RefusedFilesStayAsTheyWereAndTheOthersAreConverted) {
    TempDir dir;
    Random random(5);
    // Family 1: a file no reader accepts. Family 2: a .KVC of an earlier run
    // that must not be replaced. Family 3: a sound closed turn.
    const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    putBytes(closedTurnFile(dir.path(), 1), junk);
    ASSERT_TRUE(WriteGameFile(closedTurnFile(dir.path(), 2), sampleStateAt(4), 1, random).ok);
    const auto second = fileBytes(closedTurnFile(dir.path(), 2));
    const std::vector<uint8_t> earlier{9, 9, 9};
    putBytes(convertedClosedTurnFile(dir.path(), 2), earlier);
    ASSERT_TRUE(WriteGameFile(closedTurnFile(dir.path(), 3), sampleStateAt(4), 2, random).ok);

    const auto steps = ConvertGameDirectory(dir.path(), random);
    EXPECT_EQ(conversionMessage(steps[0]), "KVGAME.DAT not found");
    EXPECT_EQ(steps[1].outcome, Outcome::Unreadable);
    EXPECT_EQ(steps[2].outcome, Outcome::KvcInTheWay);
    EXPECT_EQ(conversionMessage(steps[2]),
              "KVCLS2.KVC already exists: KVCLS2.DAT was not converted");
    EXPECT_EQ(steps[3].outcome, Outcome::Converted);

    EXPECT_EQ(fileBytes(closedTurnFile(dir.path(), 1)), junk);
    // A file no reader accepts gets no .KVC at all.
    EXPECT_FALSE(fileExists(convertedClosedTurnFile(dir.path(), 1)));
    EXPECT_EQ(fileBytes(closedTurnFile(dir.path(), 2)), second);
    EXPECT_EQ(fileBytes(convertedClosedTurnFile(dir.path(), 2)), earlier);
    EXPECT_TRUE(fileExists(convertedClosedTurnFile(dir.path(), 3)));
    EXPECT_TRUE(fileExists(closedTurnFile(dir.path(), 3)));
    // A missing game file is only reported; it is not created.
    EXPECT_FALSE(fileExists(gameFile(dir.path())));
}

TEST(OldFormat, ASecondRunLeavesTheFirstRunsFilesAlone) {
    TempDir dir;
    Random random(7);
    ASSERT_TRUE(WriteGameFile(gameFile(dir.path()), sampleStateAt(2), 0, random).ok);
    const auto original = fileBytes(gameFile(dir.path()));
    ASSERT_EQ(ConvertGameDirectory(dir.path(), random)[0].outcome, Outcome::Converted);
    const auto firstRun = fileBytes(gameFile(dir.path()));
    // The first run's .KVC blocks a second conversion. Both the rewritten file and the saved
    // original stay as the first run left them.
    EXPECT_EQ(ConvertGameDirectory(dir.path(), random)[0].outcome, Outcome::KvcInTheWay);
    EXPECT_EQ(fileBytes(gameFile(dir.path())), firstRun);
    EXPECT_EQ(fileBytes(convertedGameFile(dir.path())), original);
}

}  // namespace
}  // namespace kv
