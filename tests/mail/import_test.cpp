/*
 * Runs importPlayerTurns on one received KVPLA2.DAT, which belongs to family 2, against a player
 * directory set up in six ways, and checks whether the file is placed. Each case gets fresh mail
 * and player directories. The player directory may hold an opened turn file, an archived old turn
 * or a KVGAME.DAT of its own. The result has one entry per input file, giving placed and a text
 * that states the reason.
 */
#include <gtest/gtest.h>

#include "gamedata/turn_files.h"
#include "mail/turn_mail.h"
#include "turns/turn_fixture.h"

namespace kv::mail {
namespace {

using test::baseGame;
using test::writeGame;

// A received KVPLAn.DAT goes into a player's directory only when it is a new
// turn of a family that still plays.
TEST(ImportPlayerTurns, ChecksFamilyGameAndTurnOrder) {
    const GameState turn5 = baseGame(5);
    GameState turn4 = turn5;
    // turn4 is the same game with its header set back to turn 4.
    turn4.header.set(4, "01-01-2025", "00:00:01");
    GameState gone = turn5;
    // gone keeps turn 5 but leaves family 2 owning no territory.
    for (Territory& t : gone.territories) {
        if (t.owner == 2) {
            t.owner = kNoFamily;
        }
    }
    // What the player directory holds before the import; Nothing leaves it empty.
    enum Here { Nothing, OlderOpened, SameOpened, NewerArchived, GameOfTurn4 };
    struct Case {
        const char* name;
        const GameState* incoming;
        Here here;
        bool placed;
        const char* words;
    };
    const Case cases[] = {
        {"fresh directory", &turn5, Nothing, true, "new turn 5 of the Leibner family placed"},
        {"after the previous turn", &turn5, OlderOpened, true, "placed"},
        {"this turn already opened", &turn5, SameOpened, false, "already opened"},
        {"older than the archive", &turn4, NewerArchived, false, "older than turn 5"},
        {"another turn than the game's", &turn5, GameOfTurn4, false, "this game is at turn 4"},
        {"family out of the game", &gone, Nothing, false, "has nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        testing::TempDir mail;
        writeGame(mail / "KVPLA2.DAT", *c.incoming);
        if (c.here == OlderOpened) {
            writeGame(openedTurnFile(dir.path(), 2), turn4);
        } else if (c.here == SameOpened) {
            writeGame(openedTurnFile(dir.path(), 2), turn5);
        } else if (c.here == NewerArchived) {
            ASSERT_TRUE(ensureOldTurnDirectory(dir.path(), 2).ok);
            writeGame(oldTurnFile(dir.path(), 2, 5), turn5);
        } else if (c.here == GameOfTurn4) {
            writeGame(dir / "KVGAME.DAT", turn4);
        }
        // Taken before the import, so the check after it can show that the opened turn file is
        // never touched, whether or not a case set one up.
        const auto before = testing::fileBytes(openedTurnFile(dir.path(), 2));
        const auto out = importPlayerTurns(dir.path(), {mail / "KVPLA2.DAT"});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].placed, c.placed);
        EXPECT_NE(out[0].text.find(c.words), std::string::npos) << out[0].text;
        // The player turn file exists exactly when the import reports the turn placed.
        EXPECT_EQ(std::filesystem::exists(playerTurnFile(dir.path(), 2)), c.placed);
        EXPECT_EQ(testing::fileBytes(openedTurnFile(dir.path(), 2)), before);
    }
}

}  // namespace
}  // namespace kv::mail
