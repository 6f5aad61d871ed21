// What a handed-over file is: its kind and family from the name (any case),
// its turn from the contents, and a plain report for anything unreadable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gamedata/game_file.h"
#include "gamedata/turn_file_info.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class TurnFileInfoTest : public ::testing::Test {
  protected:
    // The random seed and test name give each test its own directory, so runs and tests do not
    // share files.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kv_turn_file_info_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run with the same seed and name are removed first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes a game file named name at the given turn, in which territories 1 to territories
    // belong to family.
    fs::path writeGame(const std::string& name, int turn, int family, int territories) {
        GameState state;
        // These date and time strings reappear, reformatted, in the expected descriptions.
        state.header.set(turn, "05-17-2026", "21:04:09");
        for (int t = 1; t <= territories; ++t) {
            state.territory(t).owner = static_cast<uint8_t>(family);
        }
        Random random;
        const fs::path file = dir_ / name;
        EXPECT_TRUE(WriteGameFile(file, state, 0, random).ok);
        return file;
    }

    fs::path dir_;
};

TEST_F(TurnFileInfoTest, KindAndFamilyComeFromTheNameTurnFromTheContents) {
    const struct {
        const char* name;
        TurnFileInfo::Kind kind;
        int family;
        const char* text;
    } cases[] = {
        {"KVPLA3.DAT", TurnFileInfo::Kind::NewTurn, 3,
         "KVPLA3.DAT is a new turn of the Fibonan family: turn 12, made on 17 May 2026 at "
         "21:04:09. The family holds 2 territories."},
        {"kvcls8.dat", TurnFileInfo::Kind::ClosedTurn, 8, nullptr},
        {"KVOPN1.DAT", TurnFileInfo::Kind::OpenedTurn, 1, nullptr},
        {"KVGAME.DAT", TurnFileInfo::Kind::Game, 0,
         "KVGAME.DAT is the game master's game file: turn 12, made on 17 May 2026 at 21:04:09."},
        {"KVGAME.OLD", TurnFileInfo::Kind::OldGame, 0, nullptr},
        // Renamed by a mail program: still read, but whose it is is unknown.
        {"attachment.bin", TurnFileInfo::Kind::Unknown, 0,
         "attachment.bin is a KORVANTH game or turn file: turn 12, made on 17 May 2026 at "
         "21:04:09."},
        {"KVPLA9.DAT", TurnFileInfo::Kind::Unknown, 0, nullptr},
        {"KVNOT3.DAT", TurnFileInfo::Kind::Unknown, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Names that carry no family still get territories of family 3, so the zero counts
        // expected below come from the name alone.
        const fs::path file = writeGame(c.name, 12, c.family == 0 ? 3 : c.family, 2);
        const TurnFileInfo info = inspectTurnFile(file);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.family, c.family);
        EXPECT_TRUE(info.readable) << info.problem;
        EXPECT_EQ(info.turn, 12);
        // Territories are counted only when the name gives a family; Unknown and game files report
        // 0.
        EXPECT_EQ(info.territoriesHeld, c.family == 0 ? 0 : 2);
        if (c.text) {
            EXPECT_EQ(describeTurnFile(file, info), c.text);
        }
    }
}

TEST_F(TurnFileInfoTest, MissingDamagedAndForeignFilesAreReportedNotRead) {
    const fs::path good = writeGame("KVCLS2.DAT", 4, 2, 1);
    // A turn file cut short in transit, and one with a byte changed.
    const fs::path cut = dir_ / "KVCLS5.DAT";
    fs::copy_file(good, cut);
    // Halving the size simulates a file cut short in transit.
    fs::resize_file(cut, fs::file_size(good) / 2);
    const fs::path flipped = dir_ / "KVPLA4.DAT";
    fs::copy_file(good, flipped);
    {
        std::fstream f(flipped, std::ios::in | std::ios::out | std::ios::binary);
        // Overwriting the byte at offset 100 must make the otherwise whole file unreadable.
        f.seekp(100);
        f.put('\x5a');
    }
    const fs::path text = dir_ / "notes.txt";
    std::ofstream(text) << "not a game";
    const struct {
        fs::path file;
        std::string starts;
    } cases[] = {
        {cut, "KVCLS5.DAT is named as a closed turn of the Eullan family, but it cannot be read ("},
        {flipped,
         "KVPLA4.DAT is named as a new turn of the Caucher family, but it cannot be read ("},
        {dir_ / "KVCLS1.DAT", "KVCLS1.DAT is named as a closed turn"},
        {text, "notes.txt is not a KORVANTH game or turn file, or it is damaged ("},
        {dir_, "is not a KORVANTH game or turn file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        const TurnFileInfo info = inspectTurnFile(c.file);
        // Each case must come back unreadable with a non-empty problem, and the description must
        // contain the expected text.
        EXPECT_FALSE(info.readable);
        EXPECT_FALSE(info.problem.empty());
        const std::string said = describeTurnFile(c.file, info);
        EXPECT_NE(said.find(c.starts), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace kv
