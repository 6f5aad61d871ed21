// The Turn Manager's event texts: header and territory lines, the score
// table, the players' list, and the in-box limit.
#include <gtest/gtest.h>

#include "turn_fixture.h"
#include "turns/events.h"
#include "turns/score.h"

namespace kv {
namespace {

// Clears every owner so that a score counts only what each test assigns.
GameState unownedWorld() {
    GameState s;
    for (Territory& t : s.territories) {
        t.owner = kNoFamily;
    }
    return s;
}

TEST(EventTexts, HeaderTerritoryLineAndRightAlignedNumbers) {
    EXPECT_EQ(eventHeader(12), "KORVANTH Game - Turn # 12\r\n\r\n");
    // The territory line takes its name from the world tables, not from a fixed string.
    EXPECT_EQ(territoryLine(98), "On Territory #98 : " + world().territoryName(98) + "\r\n\r\n");
    EXPECT_EQ(numRight(7, 4), "   7");
    // numRight keeps the last width characters of the padded number, which is why 123456 shows as
    // 3456. padRight below pads with blanks or cuts to the width.
    EXPECT_EQ(numRight(1234, 4), "1234");  // " 1234" keeps its last four characters
    EXPECT_EQ(numRight(123456, 4), "3456");
    EXPECT_EQ(padRight("Lebesan", 8), "Lebesan ");
    EXPECT_EQ(padRight("Longername", 8), "Longerna");
}

// From the tests' own arithmetic, a land is worth 10, a castle 50, a ship 5 and an army 1. Leibner
// and Fibonan both score 75 and keep family order. Caucher stays in with 0, and only the family
// flagged as eliminated is left out.
TEST(ScoreTable, RanksStablyAndLeavesOutOnlyFamiliesEliminatedAtTheStart) {
    GameState s = unownedWorld();
    // Leibner: 2 lands, one castle, 1 ship = 10*2 + 50 + 5 = 75.
    s.territory(1).owner = 2, s.territory(1).castleLevel = Donjon;
    s.territory(2).owner = 2;
    // A ship counts once it has a location.
    s.ship(2, 4).location = 3;
    // Cartan: 1 castle land, 25 armies = 10 + 50 + 25 = 85.
    s.territory(3).owner = 1, s.territory(3).castleLevel = DoubleDefenced;
    for (int n = 1; n <= 25; ++n) {
        s.army(1, n).location = 3;
    }
    // Fibonan ties with Leibner: 7 lands and a ship, 70 + 5 = 75.
    for (int t = 10; t < 17; ++t) {
        s.territory(t).owner = 3;
    }
    s.ship(3, 1).location = 5;
    // Caucher has nothing but is still in the game; Peaner was out already.
    std::array<bool, kFamilyCount> eliminated{};
    // The arrays are indexed by family minus one, so index 7 is Peaner.
    eliminated[7] = true;
    const std::string text = scoreTableText(s, eliminated, 9);
    const std::string expected =
        "KORVANTH Game - Turn # 9\r\n\r\n"
        "Family   Cas Ter Shi Arm    Score\r\n"
        "---------------------------------\r\n"
        "Cartan     1   1   0  25       85\r\n"
        "Leibner    1   2   1   0       75\r\n"
        "Fibonan    0   7   1   0       75\r\n"
        "Caucher    0   0   0   0        0\r\n"
        "Eullan     0   0   0   0        0\r\n"
        "Riemmer    0   0   0   0        0\r\n"
        "Lebesan    0   0   0   0        0\r\n";
    EXPECT_EQ(text, expected);
}

// Index 1 drops Leibner. Index 2 marks Fibonan as computer-played, so its set name is ignored.
// Caucher has no name and gets an empty line.
TEST(PlayersList, NamesOrComputerForEveryFamilyStillInTheGame) {
    std::array<bool, kFamilyCount> eliminated{};
    eliminated[1] = true;
    std::array<bool, kFamilyCount> computer{};
    computer[2] = true;
    std::array<std::string, kFamilyCount> names{};
    names[0] = "alice@example.org";
    names[2] = "ignored";
    const std::string text = playersListText(eliminated, computer, names, 3);
    const std::string start =
        "KORVANTH Game - Turn # 3\r\n\r\nPlayers' infos\r\n================\r\n\r\n"
        "Cartan\r\n--------\r\nalice@example.org\r\n\r\n"
        "Fibonan\r\n--------\r\n[Computer Player]\r\n\r\n"
        "Caucher\r\n--------\r\n\r\n\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.find("Leibner"), std::string::npos);
    // Lines are separated by CR LF: the empty line after the last family
    // ends the text, with no line break after it.
    EXPECT_TRUE(text.ends_with("Peaner\r\n--------\r\n\r\n")) << text;
}

// Family 4 is flagged eliminated, yet all eight inboxes still receive both texts, each with sender
// 0 and no event.
TEST(ScorePhases, SendToAllEightFamiliesAndLogDotsThenText) {
    GameState s = unownedWorld();
    Random random(1);
    StringTurnLog log;
    TurnContext ctx(s, random, log);
    ctx.newTurn = 4;
    ctx.eliminated[3] = true;
    updateScore(ctx);
    sendPlayersNames(ctx);
    for (int f = 1; f <= kFamilyCount; ++f) {
        ASSERT_EQ(ctx.inboxes[f - 1].size(), 2u);
        EXPECT_EQ(ctx.inboxes[f - 1][0].text, scoreTableText(s, ctx.eliminated, 4));
        EXPECT_EQ(ctx.inboxes[f - 1][0].sender, 0);
        EXPECT_FALSE(ctx.inboxes[f - 1][0].hasEvent());
    }
    // The log holds each phase's heading, a row of dots, a blank line and then the same text that
    // was sent.
    const std::string expected =
        "Updating Score\r\n" + std::string(108, '.') + "\r\n\r\n" +
        scoreTableText(s, ctx.eliminated, 4) + "\r\n" +
        "Sending messages with Players' Names\r\n........\r\n\r\n" +
        playersListText(ctx.eliminated, ctx.computerPlayer, ctx.playerNames, 4) + "\r\n";
    EXPECT_EQ(log.text(), expected);
}

// After 257 deliveries from family 3 to family 5, only the newest 255 remain: texts 1 and 2 are
// dropped, so the front is "3" and index 253 holds "256".
TEST(DeliverMessage, BuildsOneCopyPerRecipientAndKeepsThe255Newest) {
    GameState s;
    Random random(1);
    StringTurnLog log;
    TurnContext ctx(s, random, log);
    for (int k = 1; k <= 257; ++k) {
        ctx.deliverMessage(3, 5, Message::blankEvent(), k == 257 ? "" : std::to_string(k));
    }
    // Index 4 is family 5's inbox.
    const auto& box = ctx.inboxes[4];
    ASSERT_EQ(box.size(), 255u);
    EXPECT_EQ(box.front().text, "3");
    EXPECT_EQ(box[253].text, "256");
    EXPECT_EQ(box.back().text, " ");  // an empty text is one blank
    const Message& m = box.back();
    EXPECT_EQ(m.sender, 3);
    EXPECT_EQ(m.toTurnManager, 0);
    EXPECT_EQ(m.toGameManager, 0);
    for (int f = 1; f <= kFamilyCount; ++f) {
        // Each copy is flagged for its one recipient only.
        EXPECT_EQ(m.addressedTo(f), f == 5);
    }
}

}  // namespace
}  // namespace kv
