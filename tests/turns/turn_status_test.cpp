/*
 * Checks describeFamilyTurns, which reports for each family what a game directory holds: a text, a
 * short text, the state of its closed turn and whether an opened turn is stale. Each case starts
 * from a fresh temporary directory holding chosen new, opened and closed turn files (or damaged
 * bytes), with or without a KVGAME.DAT to judge against, and reads the entry of one family. The
 * cases cover refusals worded as the check words them, computer players, the archive left by the
 * hot-seat round, kept-aside copies and families with nothing left.
 */
#include "turns/turn_status.h"

#include <gtest/gtest.h>

#include "gamedata/kept_aside.h"
#include "gamedata/order_codes.h"
#include "gamedata/turn_files.h"
#include "turn_fixture.h"

namespace kv {
namespace {

using test::baseGame;
using test::writeGame;

// All table cases are for family 1. An opened turn is stale when its turn (11) is older than the
// game's (12); without KVGAME.DAT a closed turn of any turn is ready.
TEST(FamilyTurnStatus, SaysInWordsWhatTheDirectoryHoldsForAFamily) {
    const GameState game = baseGame(12);
    GameState older = game;
    older.header.set(11, "01-01-2025", "00:00:01");
    const GameState closed = test::playerView(game, 1);  // as Cartan's program closes it
    GameState cheat = closed;
    cheat.territory(98).castleLevel = Donjon;  // a castle from nowhere
    // A castle and an army the game never gave Cartan; the check must refuse the file for whatever
    // reason it finds.
    cheat.army(1, 1) = Army{97, 40, 5, 0, 0, 0, 0, StayStill, 0, 0};
    enum File { Pla, Opn, Cls };
    struct Put {
        File file;
        const GameState* state;  // null: damaged bytes
    };
    struct Case {
        std::vector<Put> files;
        bool withGame;
        std::string text;
        FamilyTurnStatus::Closed closed;
        bool staleOpen;
    };
    using C = FamilyTurnStatus::Closed;
    const std::vector<Case> cases = {
        {{}, true, "no closed turn", C::None, false},
        {{{Cls, &closed}, {Opn, &game}}, true, "closed turn of turn 12 ready", C::Ready, false},
        {{{Cls, &closed}, {Opn, &older}},
         true,
         "closed turn of turn 12 ready; turn 11 still open (stale)",
         C::Ready,
         true},
        {{{Opn, &older}}, true, "no closed turn; turn 11 still open (stale)", C::None, true},
        {{{Opn, &game}}, true, "no closed turn; turn 12 open, not closed yet", C::None, false},
        {{{Pla, &game}}, true, "no closed turn; new turn 12 to open", C::None, false},
        {{{Cls, nullptr}}, true, "refused: KVCLS1.DAT is damaged", C::Refused, false},
        {{{Cls, &older}},
         true,
         "refused: closed turn of turn 11, the game is at turn 12",
         C::Refused,
         false},
        // A player's own directory has no game file to judge against.
        {{{Cls, &older}}, false, "closed turn of turn 11 ready", C::Ready, false},
        {{{Opn, &older}, {Pla, &game}},
         false,
         "no closed turn; turn 11 still open (stale); new turn 12 to open",
         C::None,
         true},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        if (c.withGame) {
            writeGame(dir / "KVGAME.DAT", game);
        }
        for (const Put& p : c.files) {
            // Maps each kind to family 1's new, opened or closed turn file.
            const Path file = p.file == Pla   ? playerTurnFile(dir.path(), 1)
                              : p.file == Opn ? openedTurnFile(dir.path(), 1)
                                              : closedTurnFile(dir.path(), 1);
            if (p.state) {
                writeGame(file, *p.state);
            } else {
                testing::putBytes(file, {7, 7, 7});
            }
        }
        // Index 0 is family 1.
        const FamilyTurnStatus s = describeFamilyTurns(dir.path())[0];
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.closed, c.closed) << c.text;
        EXPECT_EQ(s.staleOpen, c.staleOpen) << c.text;
        const std::string none = "no closed turn; ";
        // The short text is the text with a leading "no closed turn; " dropped. For example, "no
        // closed turn; turn 11 still open (stale)" becomes "turn 11 still open (stale)". A bare
        // "no closed turn" stays whole, since the prefix includes "; ".
        EXPECT_EQ(s.shortText, c.text.rfind(none, 0) == 0 ? c.text.substr(none.size()) : c.text);
    }

    // A closed turn the Turn Manager would refuse says why, in check's words.
    testing::TempDir dir;
    writeGame(dir / "KVGAME.DAT", game);
    writeGame(closedTurnFile(dir.path(), 1), cheat);
    const FamilyTurnStatus s = describeFamilyTurns(dir.path())[0];
    EXPECT_EQ(s.closed, C::Refused);
    EXPECT_EQ(s.text.rfind("refused: ", 0), 0u) << s.text;
    // Marking family 1 as a computer replaces everything, even a refusable closed turn, with
    // "computer player".
    EXPECT_EQ(describeFamilyTurns(dir.path(), {true})[0].text, "computer player");
}

// After the hot-seat round (Open Turn, Suspend, Close All Turns, Make New
// Turn) the opened turn stays behind with its archive: only a turn whose
// closed copy was not the one used is stale.
TEST(FamilyTurnStatus, TheOpenedTurnLeftByTheHotSeatRoundIsNotStale) {
    const GameState game = baseGame(12);
    GameState turn11 = test::playerView(game, 1);
    turn11.header.set(11, "01-01-2025", "00:00:01");
    GameState playedOn = turn11;
    playedOn.territory(98).taxRate = 9;
    GameState turn12 = test::playerView(game, 1);
    GameState turn12PlayedOn = turn12;
    turn12PlayedOn.territory(98).taxRate = 9;
    struct Case {
        const char* what;
        const GameState* opened;
        const GameState* archived;  // null: none
        const GameState* closed;    // null: none
        bool keptAside;             // a closed copy of the opened turn was refused
        bool withGame;
        std::string text;
        bool staleOpen;
    };
    // The archived copy lies under the opened turn's number. An opened turn equal to its archive,
    // with no closed copy, counts as used. Playing on, a refused copy or no archive makes it
    // stale.
    const Case cases[] = {
        {"round done", &turn11, &turn11, nullptr, false, true,
         "orders of turn 11 used; new turn 12 to open", false},
        {"played on after closing", &playedOn, &turn11, nullptr, false, true,
         "no closed turn; turn 11 still open (stale); new turn 12 to open", true},
        {"closed copy refused", &turn11, &turn11, nullptr, true, true,
         "no closed turn; turn 11 still open (stale); new turn 12 to open", true},
        {"never closed", &turn11, nullptr, nullptr, false, true,
         "no closed turn; turn 11 still open (stale); new turn 12 to open", true},
        {"player's directory", &turn11, &turn11, nullptr, false, false,
         "turn 11 closed; new turn 12 to open", false},
        {"closed, then played on", &turn12PlayedOn, &turn12, &turn12, false, true,
         "closed turn of turn 12 ready; turn 12 played on after closing: close it again", false},
        {"closed as played", &turn12, &turn12, &turn12, false, true, "closed turn of turn 12 ready",
         false},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        if (c.withGame) {
            writeGame(dir / "KVGAME.DAT", game);
        }
        writeGame(openedTurnFile(dir.path(), 1), *c.opened);
        // Family 1's old-turn folder must exist before the archived copy is written into it.
        ASSERT_TRUE(ensureOldTurnDirectory(dir.path(), 1).ok);
        if (c.archived) {
            writeGame(oldTurnFile(dir.path(), 1, c.archived->header.turnNumber()), *c.archived);
        }
        if (c.closed) {
            writeGame(closedTurnFile(dir.path(), 1), *c.closed);
        } else if (c.opened->header.turnNumber() == 11) {
            writeGame(playerTurnFile(dir.path(), 1), test::playerView(game, 1));
        }
        if (c.keptAside) {
            // The copy comes from a folder other than the game directory and is kept aside under
            // turn 12 with the reason "refused".
            std::filesystem::create_directory(dir / "mail");
            writeGame(dir / "mail" / "KVCLS1.DAT", *c.opened);
            ASSERT_TRUE(keepAside(dir / "mail" / "KVCLS1.DAT", dir.path(), 12, "refused").ok);
        }
        const FamilyTurnStatus s = describeFamilyTurns(dir.path())[0];
        EXPECT_EQ(s.text, c.text) << c.what;
        EXPECT_EQ(s.staleOpen, c.staleOpen) << c.what;
    }
}

// Family 2 loses every territory, army and ship. Its entry then says it is out of the game, in
// both texts, while family 1 is unaffected.
TEST(FamilyTurnStatus, AFamilyWithNothingLeftIsOutOfTheGame) {
    GameState game = baseGame(12);
    for (Territory& t : game.territories) {
        if (t.owner == 2) {
            t.owner = kNoFamily;
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        game.army(2, n) = Army{};
        game.ship(2, n) = Ship{};
    }
    testing::TempDir dir;
    writeGame(dir / "KVGAME.DAT", game);
    const auto all = describeFamilyTurns(dir.path());
    EXPECT_EQ(all[1].text, "out of the game: no territory, army or ship");
    EXPECT_EQ(all[1].shortText, all[1].text);
    EXPECT_EQ(all[0].text, "no closed turn");
    // A closed turn left behind is still reported, as the Turn Manager sees it.
    writeGame(closedTurnFile(dir.path(), 2), game);
    // Even for a family out of the game, a closed turn on disk is reported.
    EXPECT_NE(describeFamilyTurns(dir.path())[1].text.find("closed turn"), std::string::npos);
}

}  // namespace
}  // namespace kv
