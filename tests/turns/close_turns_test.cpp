// Closing turns in a directory that also receives closed turns by mail: no
// closed turn that arrived from elsewhere is ever written over.
#include <gtest/gtest.h>

#include "gamedata/turn_files.h"
#include "turn_fixture.h"

namespace kv {
namespace {

using test::baseGame;
using test::readGame;
using test::runTurn;
using test::writeGame;
using testing::fileBytes;
using testing::TempDir;

void openTurn(const Path& dir, int family, GameState* out = nullptr) {
    GameState state;
    uint8_t filler = 0;
    const FileResult r = OpenTurn(dir, family, state, filler);
    ASSERT_TRUE(r.ok) << r.reason;
    if (out) {
        *out = state;
    }
}

CloseReport closeAll(const Path& dir) {
    Random random(8);
    uint8_t filler = 0;
    return CloseAllTurns(dir, filler, random);
}

bool hasMessage(const std::vector<Message>& messages, const std::string& text) {
    for (const Message& m : messages) {
        if (m.text == text) {
            return true;
        }
    }
    return false;
}

// The game master's directory holds a hot-seat family (1) and a family played
// by mail (2) whose turn of the previous round is still opened there.
TEST(CloseAllTurns, AMailedClosedTurnSurvivesClosingAStaleOpenedTurn) {
    TempDir master;
    TempDir player;
    writeGame(master / "KVGAME.DAT", baseGame(0));
    ASSERT_TRUE(runTurn(master.path()).result.ok);  // turn 1
    openTurn(master.path(), 1);
    openTurn(master.path(), 2);
    ASSERT_EQ(closeAll(master.path()).closed, (std::vector<int>{1, 2}));
    ASSERT_TRUE(runTurn(master.path()).result.ok);  // turn 2; KVOPN1/2 of turn 1 stay
    ASSERT_EQ(readGame(openedTurnFile(master.path(), 2)).header.turnNumber(), 1);

    // The player of family 2 plays turn 2 at home and mails the closed turn.
    std::filesystem::copy_file(playerTurnFile(master.path(), 2), playerTurnFile(player.path(), 2));
    GameState turn;
    openTurn(player.path(), 2, &turn);
    turn.outMessages.push_back(test::outMessage(2, {1}, "Leibner offers peace"));
    Random random(4);
    uint8_t filler = 0;
    ASSERT_TRUE(SuspendTurn(player.path(), 2, turn, filler, random).ok);
    ASSERT_EQ(closeAll(player.path()).closed, (std::vector<int>{2}));
    std::filesystem::copy_file(closedTurnFile(player.path(), 2), closedTurnFile(master.path(), 2),
                               std::filesystem::copy_options::overwrite_existing);
    const auto mailed = fileBytes(closedTurnFile(master.path(), 2));
    const GameState game = readGame(master / "KVGAME.DAT");
    ASSERT_EQ(loadClosedTurn(master.path(), 2, game.header, game).status,
              ClosedTurn::Status::Accepted);

    // Family 1 plays its hot-seat turn and Close All Turns is pressed.
    openTurn(master.path(), 1);
    const CloseReport report = closeAll(master.path());
    EXPECT_EQ(report.closed, (std::vector<int>{1}));
    ASSERT_EQ(report.left.size(), 1u);
    EXPECT_EQ(report.left[0].family, 2);
    EXPECT_NE(report.left[0].why.find("stale"), std::string::npos) << report.left[0].why;
    EXPECT_EQ(fileBytes(closedTurnFile(master.path(), 2)), mailed);
    EXPECT_TRUE(std::filesystem::exists(openedTurnFile(master.path(), 2)));

    // Playing the stale turn says so; the current one does not.
    const GameHeader staleHeader = readGame(openedTurnFile(master.path(), 2)).header;
    ASSERT_TRUE(staleTurnNote(master.path(), 2, staleHeader).has_value());
    EXPECT_NE(staleTurnNote(master.path(), 2, staleHeader)->find("stale"), std::string::npos);
    EXPECT_FALSE(staleTurnNote(master.path(), 1, game.header).has_value());

    // The next turn takes both closed turns and delivers the player's message.
    const auto run = runTurn(master.path());
    ASSERT_TRUE(run.result.ok) << run.result.message;
    EXPECT_EQ(run.log.find("The Headers don't match"), std::string::npos) << run.log;
    EXPECT_TRUE(
        hasMessage(readGame(playerTurnFile(master.path(), 1)).inMessages, "Leibner offers peace"));
}

// Which closed turn already in place an opened turn of the current turn may
// replace.
TEST(CloseAllTurns, ReplacesOnlyAnOlderDamagedOrItsOwnClosedTurn) {
    const GameState game = baseGame(5);
    GameState older = game;
    older.header.set(4, "01-01-2025", "00:00:01");
    GameState newer = game;
    newer.header.set(6, "01-01-2025", "00:00:01");
    GameState foreign = game;
    foreign.inMessages.clear();
    foreign.territory(98).taxRate = 42;  // the player's own orders

    struct Case {
        const char* name;
        const GameState* existing;  // null: damaged bytes
        bool replaced;
    };
    const Case cases[] = {
        {"older", &older, true},
        {"damaged", nullptr, true},
        {"newer", &newer, false},
        {"same turn, from elsewhere", &foreign, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeGame(dir / "KVGAME.DAT", game);
        writeGame(openedTurnFile(dir.path(), 1), game);
        if (c.existing) {
            writeGame(closedTurnFile(dir.path(), 1), *c.existing);
        } else {
            testing::putBytes(closedTurnFile(dir.path(), 1), {1, 2, 3});
        }
        const auto before = fileBytes(closedTurnFile(dir.path(), 1));
        const CloseReport r = closeAll(dir.path());
        EXPECT_EQ(r.closed.size(), c.replaced ? 1u : 0u);
        EXPECT_EQ(r.left.size(), c.replaced ? 0u : 1u);
        EXPECT_EQ(fileBytes(closedTurnFile(dir.path(), 1)) == before, !c.replaced);
    }

    // Closing the same opened turn twice replaces the first close's file.
    TempDir dir;
    writeGame(dir / "KVGAME.DAT", game);
    writeGame(openedTurnFile(dir.path(), 3), game);
    ASSERT_EQ(closeAll(dir.path()).closed, (std::vector<int>{3}));
    GameState changed = game;
    changed.territory(53).taxRate = 11;
    writeGame(openedTurnFile(dir.path(), 3), changed);
    ASSERT_EQ(closeAll(dir.path()).closed, (std::vector<int>{3}));
    EXPECT_EQ(readGame(closedTurnFile(dir.path(), 3)).territory(53).taxRate, 11);
}

}  // namespace
}  // namespace kv
