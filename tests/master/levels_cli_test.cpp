// The computer levels from the command line: chosen with --level, kept
// beside the game, named in the log and the players' list; listed weakest
// first; and the arena's table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ai/levels_file.h"
#include "gamedata/temp_dir.h"
#include "master/cli_run.h"

namespace kv {
namespace {

using master::runCli;

// Reads the whole log in binary so its CRLF line ends survive, which the "\r\n" search below
// depends on.
std::string levelsLogOf(const std::filesystem::path& dir) {
    std::ifstream in(dir / "KVGAME.LOG", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LevelsCli, LevelsChosenKeptAndNamed) {
    testing::TempDir dir;
    const std::string d = (dir / "game").string();
    // The lowercase "warlord" is accepted and stored as "Warlord" at index 2, the slot for family
    // 3.
    auto r = runCli({"newgame", d, "--level", "3=warlord", "--seed", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readLevelsFile(dir / "game")[2], "Warlord");
    // Family 3 keeps the level chosen at newgame; this turn names no level.
    r = runCli({"turn", d, "--computer", "2,3", "--seed", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    // --level on a later turn changes family 2's level, and the change is saved beside the game.
    r = runCli({"turn", d, "--level", "2=Knight", "--seed", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readLevelsFile(dir / "game")[1], "Knight");
    const std::string log = levelsLogOf(dir / "game");
    EXPECT_NE(log.find("Computer is making moves for Player # 3\r\n(level Warlord)"),
              std::string::npos);
    EXPECT_NE(log.find("[Computer Player: Knight]"), std::string::npos);
    EXPECT_NE(log.find("[Computer Player: Warlord]"), std::string::npos);
    // Neither computer level's orders may be refused by the turn.
    EXPECT_EQ(log.find("Computer's orders refused"), std::string::npos);

    // Each of these fails with status 2: an unknown level, family 9, a value without "family=",
    // and an empty level name.
    for (const master::Args& bad : std::vector<master::Args>{{"turn", d, "--level", "3=Emperor"},
                                                             {"turn", d, "--level", "9=Knight"},
                                                             {"newgame", d, "--level", "Knight"},
                                                             {"demo", d, "--level", "1="}}) {
        EXPECT_EQ(runCli(bad).code, 2) << bad.back();
    }
}

TEST(LevelsCli, LevelsWeakestFirstAndAnArenaTable) {
    const auto r = runCli({"levels"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        // Each line starts with the level name, and the names must come in this exact order,
        // weakest first.
        names.push_back(line.substr(0, line.find(' ')));
        EXPECT_NE(line.find("Elo"), std::string::npos) << line;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Classic", "Squire", "Knight", "Warlord"}));

    // Two levels at small sizes keep the run short. A single level is refused with status 2, since
    // the arena needs at least two.
    const auto a = runCli({"arena", "--levels", "Classic,Warlord", "--games", "2", "--turns", "3",
                           "--bootstrap", "5"});
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_NE(a.out.find("Warlord"), std::string::npos);
    EXPECT_NE(a.out.find("Elo"), std::string::npos);
    EXPECT_EQ(runCli({"arena", "--levels", "Classic"}).code, 2);
}

}  // namespace
}  // namespace kv
