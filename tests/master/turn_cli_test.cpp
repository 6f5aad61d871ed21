// The game master's turn commands from a shell's point of view: exit codes,
// messages, and the files they leave.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cli_run.h"
#include "gamedata/directory_lock.h"
#include "gamedata/manager_file.h"
#include "gamedata/order_codes.h"
#include "turns/turn_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using master::runCli;

// Each bad argument list must fail with exit code 2 and a message on stderr. The cases cover a
// missing directory, gold, population and family values the command refuses, a repeated family, a
// non-numeric start, a start list shorter than the family list, an option with no value, an
// unrecognised option, and extra or invalid operands. Every subcommand's --help must then exit 0
// with the usage text on stdout.
TEST(TurnCli, BadArgumentsExitWithTwoAndHelpWithZero) {
    testing::TempDir dir;
    const std::string d = dir.path().string();
    const std::vector<master::Args> bad = {
        {"newgame"},
        {"newgame", d, "--gold", "10001"},
        {"newgame", d, "--population", "9999"},
        {"newgame", d, "--families", "1,9"},
        {"newgame", d, "--families", "1,1"},
        {"newgame", d, "--start", "1,2,x"},
        {"newgame", d, "--families", "1,2", "--start", "5"},
        {"newgame", d, "--seed"},
        {"newgame", d, "--colour", "red"},
        {"turn"},
        {"turn", d, "--computer", "0"},
        {"check", d, d},
        {"demo", d, "--turns", "0"},
    };
    for (const auto& args : bad) {
        const auto r = runCli(args);
        // The size and last argument of the failing list are printed so a failure names its case.
        EXPECT_EQ(r.code, 2) << args.size() << " " << args.back() << ": " << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    for (const char* cmd : {"newgame", "turn", "check", "demo"}) {
        const auto r = runCli({cmd, "--help"});
        EXPECT_EQ(r.code, 0) << cmd;
        EXPECT_NE(r.out.find("Usage: korvanth-master"), std::string::npos);
    }
}

// Families 1, 2 and 5 go to start territories 10, 20 and 30 in the order given. The --gold value,
// 500 here, lands as castle gold, as checked on territory 30.
TEST(TurnCli, NewGameThenTurnsFromTheShell) {
    testing::TempDir dir;
    const std::string d = (dir / "game").string();
    auto r = runCli({"newgame", d, "--families", "1,2,5", "--start", "10,20,30", "--gold", "500",
                     "--seed", "4"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("succesfully saved"), std::string::npos);
    GameState g = test::readGame(dir / "game" / "KVGAME.DAT");
    EXPECT_EQ(g.territory(10).owner, 1);
    EXPECT_EQ(g.territory(20).owner, 2);
    EXPECT_EQ(g.territory(30).owner, 5);
    EXPECT_EQ(g.territory(30).castleGold, 500u);

    // A second newgame on a directory that already holds a game exits 1 and points at --force
    // instead of overwriting.
    r = runCli({"newgame", d});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--force"), std::string::npos);

    // Player names and computer flags given to turn are stored in KVMANG.DAT with zero-based
    // indexes: the name for family 2 sits at index 1 and the flag for family 5 at index 4. Family
    // 1 keeps its default name.
    r = runCli({"turn", d, "--seed", "1", "--player", "2=bob@example.org", "--computer", "5"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Turn: # 1\n"), std::string::npos);
    // Console output uses plain newlines, while the game log checked below is written with
    // carriage-return line endings.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    // A player file appears for family 5, which is in the game, but not for family 3, which
    // newgame never placed.
    EXPECT_TRUE(fs::exists(dir / "game" / "KVPLA5.DAT"));
    EXPECT_FALSE(fs::exists(dir / "game" / "KVPLA3.DAT"));
    const ManagerFile mf = readManagerFile(dir / "game");
    EXPECT_EQ(mf.playerNames[1], "bob@example.org");
    EXPECT_EQ(mf.playerNames[0], "Player 1");
    EXPECT_EQ(mf.computerPlayer[4], 1);
    const auto log = testing::fileBytes(dir / "game" / "KVGAME.LOG");
    const std::string logText(log.begin(), log.end());
    EXPECT_NE(logText.find("KORVANTH GAME LOG"), std::string::npos);
    EXPECT_NE(logText.find("Turn: # 1\r\n"), std::string::npos);

    // The next turn keeps the flags and names of KVMANG.DAT.
    r = runCli({"turn", d});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Computer is making moves for Player # 5"), std::string::npos);
    EXPECT_NE(r.out.find("bob@example.org"), std::string::npos);

    // Three stray bytes in place of the game file make turn stop with exit 1 and a message naming
    // KVGAME.DAT. A directory that does not exist fails the same way.
    testing::putBytes(dir / "game" / "KVGAME.DAT", {1, 2, 3});
    r = runCli({"turn", d});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("KVGAME.DAT is missing or damaged"), std::string::npos);
    r = runCli({"turn", (dir / "nowhere").string()});
    EXPECT_EQ(r.code, 1);
}

// Each closed-turn file sets up one outcome: a valid one, three junk bytes, a header of an earlier
// turn, a spy where family 4 has no castle, a file kept by computer family 6, family 1's view
// under family 7's number, and a directory in place of a file. Family 8 has no file and shows as
// eliminated.
TEST(TurnCli, CheckSaysWhatWouldHappenToEachClosedTurnAndChangesNothing) {
    testing::TempDir dir;
    GameState game = test::baseGame(6);
    game.territory(55).owner = kNoFamily;
    test::writeGame(dir / "KVGAME.DAT", game);
    test::writeGame(dir / "KVCLS1.DAT", test::playerView(game, 1));
    testing::putBytes(dir / "KVCLS2.DAT", {9, 9, 9});
    GameState stale = game;
    stale.header.set(5, "01-01-2025", "00:00:00");
    test::writeGame(dir / "KVCLS3.DAT", stale);
    GameState mover = test::playerView(game, 4);
    mover.spy(4, 1) = Spy{1, 1};
    test::writeGame(dir / "KVCLS4.DAT", mover);
    test::writeGame(dir / "KVCLS6.DAT", game);
    // Cartan's closed turn saved under Lebesan's name, and a folder in place
    // of Eullan's.
    test::writeGame(dir / "KVCLS7.DAT", test::playerView(game, 1));
    std::filesystem::create_directory(dir / "KVCLS5.DAT");
    const auto before = test::snapshot(dir.path());

    const auto r = runCli({"check", dir.path().string(), "--computer", "6"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Entries ending in a colon are matched only as prefixes, since the detail that follows is not
    // pinned down here.
    for (const char* line : {
             "1 - Cartan: accepted, with 0 outgoing message(s)\n",
             "2 - Leibner: damaged: ",
             "3 - Fibonan: header differs: the file is of turn 5 of 01-01-2025 00:00:00, "
             "KVGAME.DAT of turn 6 of 02-03-2025 09:10:11; not processed, deleted\n",
             "4 - Caucher: would be refused: New Spy # 1 stands where the family has no castle",
             "5 - Eullan: would be refused: KVCLS5.DAT is not a plain file; not processed, "
             "left in place\n",
             "7 - Lebesan: would be refused: the file is not a closed turn of the Lebesan family: ",
             "6 - Riemmer: computer player: the computer gives its orders; KVCLS6.DAT is left "
             "alone\n",
             "8 - Peaner: eliminated",
         }) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
    // The snapshot must match even though the report says the stale file would be deleted: check
    // only tells what turn would do.
    EXPECT_EQ(test::snapshot(dir.path()), before);

    EXPECT_EQ(runCli({"check", (dir / "nowhere").string()}).code, 1);
}

// Three computer turns with seed 8 must print the turn banner, the score table header and the
// closing line, and leave KVGAME.DAT at turn 3.
TEST(TurnCli, DemoPlaysComputerTurnsAndChecksEveryFile) {
    testing::TempDir dir;
    const std::string d = (dir / "demo").string();
    const auto r = runCli({"demo", d, "--turns", "3", "--seed", "8"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("KORVANTH Game - Turn # 3\n"), std::string::npos);
    EXPECT_NE(r.out.find("Family   Cas Ter Shi Arm    Score\n"), std::string::npos);
    EXPECT_NE(r.out.find("3 turns made; every file reads back valid."), std::string::npos);
    EXPECT_EQ(test::readGame(dir / "demo" / "KVGAME.DAT").header.turnNumber(), 3);
    EXPECT_EQ(runCli({"demo", d, "--turns", "1"}).code, 1);  // a game is there already
}

TEST(TurnCli, OneRunAtATimePerGameDirectory) {
    testing::TempDir dir;
    test::writeGame(dir / "KVGAME.DAT", test::baseGame(4));
    fs::create_directory(dir / kStagingFolder);  // as a live run leaves it mid-way
    const auto before = test::snapshot(dir.path());
    {
        std::string why;
        // While otherRun holds the directory lock, both turn and newgame --force must exit 1 with
        // the same message. Recovery of an interrupted turn must also decline, leaving the staging
        // folder in place.
        const DirectoryLock otherRun = DirectoryLock::tryAcquire(dir.path(), &why);
        ASSERT_TRUE(otherRun) << why;
        for (const master::Args& args :
             {master::Args{"turn", dir.path().string(), "--computer", "1,2,3,4,5,6,7,8"},
              master::Args{"newgame", dir.path().string(), "--force"}}) {
            const auto r = runCli(args);
            EXPECT_EQ(r.code, 1) << args[0];
            EXPECT_NE(r.err.find("another turn is being made"), std::string::npos) << r.err;
        }
        EXPECT_FALSE(recoverInterruptedTurn(dir.path(), &why));
        // The other run's folder is left alone while that run lives, and the
        // refused runs leave no word in the game's log either.
        EXPECT_EQ(test::snapshot(dir.path()), before);
        EXPECT_FALSE(fs::exists(dir / "KVGAME.LOG"));
        EXPECT_TRUE(fs::is_directory(dir / kStagingFolder));
    }
    // Once otherRun goes out of scope, the same turn succeeds and the staging folder is gone.
    const auto r = runCli({"turn", dir.path().string(), "--computer", "1,2,3,4,5,6,7,8"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(fs::exists(dir / kStagingFolder));
}

TEST(TurnCli, ADamagedManagerFileStopsTheTurnInsteadOfChangingWhoPlays) {
    testing::TempDir dir;
    test::writeGame(dir / "KVGAME.DAT", test::baseGame(4));
    // Zeroing the first eight bytes and then writing the character '1', code 49, at index 1 gives
    // family 2 a mark the turn rejects. The refusal must leave every file as it was rather than
    // run with different computer players.
    std::vector<uint8_t> bytes(450, ' ');
    std::fill(bytes.begin(), bytes.begin() + 8, 0);
    bytes[1] = '1';  // a damaged flag: the character, not the value 1
    testing::putBytes(dir / "KVMANG.DAT", bytes);
    const auto before = test::snapshot(dir.path());
    const auto r = runCli({"turn", dir.path().string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("KVMANG.DAT is damaged: the computer-player mark of family 2 is 49"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(test::snapshot(dir.path()), before);
}

// Each case gives a path the file system cannot serve normally: a symlink pointing at itself, a
// name of 300 characters (above the usual 255-byte limit), or a FIFO where KVGAME.DAT should be a
// regular file. Every command must exit 1 with some text.
TEST(TurnCli, FileSystemTroubleEndsInAMessageNotACrash) {
    testing::TempDir dir;
    const fs::path loop = dir / "loop";
    fs::create_symlink(loop, loop);
    const std::string tooLong = (dir / std::string(300, 'x')).string();
    ASSERT_EQ(::mkfifo((dir / "KVGAME.DAT").c_str(), 0600), 0);
    const std::vector<master::Args> cases = {
        {"turn", loop.string()},
        {"check", loop.string()},
        {"turn", tooLong},
        {"check", tooLong},
        {"newgame", tooLong},
        {"dump", (dir / "KVGAME.DAT").string()},
        {"validate", (dir / "KVGAME.DAT").string()},
        {"check", dir.path().string()},
    };
    for (const auto& args : cases) {
        const auto r = runCli(args);
        EXPECT_EQ(r.code, 1) << args[0] << " " << args[1] << ": " << r.err;
        // The message may go to either stream, so only their joined text must be nonempty.
        EXPECT_FALSE((r.err + r.out).empty()) << args[0] << " " << args[1];
    }
}

}  // namespace
}  // namespace kv
