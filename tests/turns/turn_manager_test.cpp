// Make New Turn from end to end on real files: the log, the files it leaves,
// how it treats each kind of closed turn, in-boxes, eliminated families and
// what a crash at any file operation leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gamedata/directory_lock.h"
#include "gamedata/kept_aside.h"
#include "gamedata/manager_file.h"
#include "gamedata/order_codes.h"
#include "turn_fixture.h"
#include "turns/turn_file_ops.h"

namespace kv {
namespace {

using test::baseGame;
using test::readGame;
using test::runTurn;
using test::writeGame;
namespace fs = std::filesystem;

const std::string kDashes(70, '-');

std::vector<std::string> texts(const std::vector<Message>& ms) {
    std::vector<std::string> out;
    for (const auto& m : ms) {
        out.push_back(m.text);
    }
    return out;
}

bool containsText(const std::vector<Message>& ms, const std::string& part) {
    for (const auto& m : ms) {
        if (m.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// At turn 0 the run reads no closed turn, so the stray KVCLS1.DAT must survive. Checks: the head
// and tail of the log, byte for byte; the order of the phases; the new header from the fixed
// clock; KVGAME.OLD holding the previous bytes; a turn file per family carrying the players'
// infos; no staging or committed folder left behind; and the manager file keeping the player
// names.
TEST(MakeNewTurn, FirstTurnOfANewGameReadsNoClosedTurnAndWritesEveryFile) {
    testing::TempDir dir;
    GameState game = baseGame(0);
    writeGame(dir / "KVGAME.DAT", game);
    // Taken before the run, so KVGAME.OLD can later be compared with the game exactly as it was.
    const auto oldBytes = testing::fileBytes(dir / "KVGAME.DAT");
    writeGame(dir / "KVCLS1.DAT", game);  // a stray file is not read at turn 0
    TurnSettings settings;
    settings.playerNames[0] = "Player 1";

    const auto run = runTurn(dir.path(), settings);
    ASSERT_TRUE(run.result.ok) << run.result.message;
    EXPECT_EQ(run.result.newTurn, 1);

    // "Game Name: " (11 characters) plus "Test game" (9) plus 41 spaces gives a 61-character first
    // line before its CRLF. Date and Time come from kRunTime through the fixed clock, not from the
    // header's earlier date.
    const std::string opening =
        "Game Name: Test game" + std::string(41, ' ') + "\r\n" + kDashes +
        "\r\nOpening old KVGAME.DAT\r\n\r\nTurn: # 1\r\nDate: 03-04-2025\r\n"
        "Time: 10:11:12\r\n\r\nFirst Turn: Players' Files Opening "
        "Skipped\r\n\r\nUpdating Armies' Gold\r\n";
    EXPECT_EQ(run.log.substr(0, opening.size()), opening);
    // The dots line holds eight dots, as many as the default game's families, between writing the
    // turn files and writing KVMANG.DAT.
    const std::string closing =
        "Writing new KVGAME.DAT\r\n\r\nWriting new Players' Game Files\r\n........\r\n\r\n"
        "Writing new KVMANG.DAT\r\n\r\n" +
        kDashes + "\r\n";
    // Without this guard a log shorter than the tail would make the subtraction wrap and substr
    // throw, instead of the test failing plainly.
    ASSERT_GE(run.log.size(), closing.size());
    EXPECT_EQ(run.log.substr(run.log.size() - closing.size()), closing);

    // Every phase title, in the order of the turn.
    size_t at = 0;
    // Each title is searched from where the previous one was found, so this checks order as well
    // as presence. "\r\n" ends the titles that would otherwise match the start of a longer title,
    // such as the two "Moving Unsold Goods" lines.
    for (const char* title : {"Updating Armies' Gold",
                              "Looking for Army vs Army battles",
                              "Looking for Ship vs Ship battles",
                              "Looking for Spies to kill",
                              "Looking for Army vs Castle battles",
                              "Looking for Castle to build/upgrade",
                              "Looking for Ships to build",
                              "Looking for Armies to combine",
                              "Looking for Territories to pillage",
                              "Looking for Armies' movements",
                              "Looking for new conquered Territories",
                              "Looking for Ships' movements",
                              "Looking for Spies to move",
                              "Updating Castles' Gold",
                              "Populations eat Food",
                              "Updating Populations",
                              "Moving Unsold Goods\r\n",
                              "Moving Unsold Goods on each Family's Territories",
                              "Updating Goods Production and Goods Prices",
                              "Updating Score\r\n",
                              "Sending messages with Players' Names\r\n",
                              "Writing new KVGAME.DAT"}) {
        const size_t found = run.log.find(title, at);
        ASSERT_NE(found, std::string::npos) << title;
        // The position moves to the start of the match, not past it, so the next title only has to
        // begin at or after this one.
        at = found;
    }

    const GameState after = readGame(dir / "KVGAME.DAT");
    EXPECT_EQ(after.header.turnNumber(), 1);
    EXPECT_EQ(after.header.date(), "03-04-2025");
    EXPECT_EQ(after.header.time(), "10:11:12");
    EXPECT_TRUE(after.outMessages.empty());
    EXPECT_EQ(testing::fileBytes(dir / "KVGAME.OLD"), oldBytes);
    EXPECT_TRUE(fs::exists(dir / "KVCLS1.DAT"));
    // Every family's turn file carries the same new header as KVGAME.DAT.
    for (int f = 1; f <= kFamilyCount; ++f) {
        const GameState turn = readGame(dir / familyFileName("KVPLA", f));
        EXPECT_EQ(turn.header, after.header);
        EXPECT_TRUE(containsText(turn.inMessages, "Players' infos")) << f;
    }
    EXPECT_FALSE(fs::exists(dir / kStagingFolder));
    EXPECT_FALSE(fs::exists(dir / kCommittedFolder));
    EXPECT_EQ(readManagerFile(dir.path()).playerNames[0], "Player 1");
}

// Family 1 has no closed turn, 2 damaged bytes, 3 a turn-2 header, 4 a check failure, 5 and 7 are
// accepted, 6 is a computer and 8 is out of the game. Each outcome is checked in the log, in which
// files are removed or kept aside with a reason, in the merged game and in the new in-boxes.
TEST(MakeNewTurn, EachKindOfClosedTurnIsLoggedMergedOrLeftAndRemoved) {
    testing::TempDir dir;
    GameState game = baseGame(3);
    game.territory(55).owner = kNoFamily;  // Peaner is out of the game
    game.inMessages.push_back(test::outMessage(0, {1}, "old news for Cartan"));
    game.inMessages.push_back(test::outMessage(0, {5}, "old news for Eullan"));
    game.inMessages.push_back(test::outMessage(0, {6}, "old news for Riemmer"));
    // No closed turn here touches territory 98, so its tax rate must come through the merge
    // unchanged.
    const int taxBefore = game.territory(98).taxRate;
    writeGame(dir / "KVGAME.DAT", game);

    // 1 missing; 2 damaged; 3 of another turn; 4 moves an army by itself;
    // 5 accepted (and forges a Turn Manager message); 6 computer; 7 accepted.
    testing::putBytes(dir / "KVCLS2.DAT", std::vector<uint8_t>(300, 0x41));
    GameState stale = game;
    stale.header.set(2, "01-01-2025", "00:00:01");
    writeGame(dir / "KVCLS3.DAT", stale);
    // The army put at territory 52 is the one the check refuses, as the log line below names it.
    GameState mover = test::playerView(game, 4);
    mover.territory(53).castleLevel = Donjon;
    mover.army(4, 1) = Army{52, 40, 5, 0, 0, 0, 0, StayStill, 0, 0};
    writeGame(dir / "KVCLS4.DAT", mover);
    GameState eullan = test::playerView(game, 5);
    // Emptying the in-box is how a program that has read its messages closes its turn; the new
    // in-box must then hold none of the old news.
    eullan.inMessages.clear();
    eullan.territory(16).taxRate = 33;
    eullan.outMessages.push_back(test::outMessage(5, {5, 6}, "Greetings from Eullan"));
    // Sender 0 is the sender these tests give to the Turn Manager's own messages; the run must
    // deliver this one as sent by family 5 (see below).
    eullan.outMessages.push_back(test::outMessage(0, {1}, "I pretend to be the Turn Manager"));
    writeGame(dir / "KVCLS5.DAT", eullan);
    for (int f : {6, 7, 8}) {
        writeGame(dir / familyFileName("KVCLS", f), test::playerView(game, f));
    }

    TurnSettings settings;
    // The index is zero-based: index 5 is family 6, whose KVCLS6.DAT is then neither read nor
    // removed.
    settings.computerPlayer[5] = true;
    const auto run = runTurn(dir.path(), settings);
    ASSERT_TRUE(run.result.ok) << run.result.message;
    const std::string& log = run.log;

    EXPECT_NE(log.find("Trying to open Game File of Player # 1\r\nPlayer's Game File not "
                       "found\r\n\r\nTrying to open Game File of Player # 2\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("GAME FILE OF PLAYER # 2 SEEMS TO BE CORRUPTED\r\nPlayer's Game File not "
                       "processed\r\nPlayer's Game File has been removed\r\nA copy is kept in "
                       "refused/turn-3 with the reason\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("Header on Player's Game File is:  2 01-01-2025 00:00:01\r\n"
                       "Header on KVGAME.DAT File is   :  3 02-03-2025 09:10:11\r\n"
                       "The Headers don't match:\r\nPlayer's Game File not processed\r\n"
                       "Player's Game File has been removed\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("Player's Game File refused: New Army # 1 stands where the family has no "
                       "castle and no army\r\nPlayer's Game File not processed\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("Trying to open Game File of Player # 5\r\n - Territories\r\n - Armies\r\n"
                       " - Ships\r\n - Spies\r\n - Messages\r\nPlayer's Game File has been "
                       "removed\r\n\r\nComputer is making moves for Player # 6\r\n\r\n"),
              std::string::npos);
    // Family 8 owns nothing, so the log never names it, and no KVPLA8.DAT is written.
    EXPECT_EQ(log.find("Player # 8"), std::string::npos);

    // Files 2, 3 and 4 are removed as refused, 5 and 7 as used; 6 and 8 stay on disk.
    for (int f : {2, 3, 4, 5, 7}) {
        EXPECT_FALSE(fs::exists(dir / familyFileName("KVCLS", f))) << f;
    }
    // What was not used is kept whole, with its reason; what was used is not.
    const fs::path kept = dir.path() / "refused" / "turn-3";
    EXPECT_EQ(testing::fileBytes(kept / "KVCLS2.DAT"), std::vector<uint8_t>(300, 0x41));
    for (int f : {2, 3, 4}) {
        EXPECT_TRUE(fs::exists(kept / familyFileName("KVCLS", f))) << f;
    }
    // Exactly the three refused files are listed, in family order 2, 3, 4; rfind(prefix, 0) == 0
    // is a starts-with test.
    const auto reasons = listKeptAside(dir.path());
    ASSERT_EQ(reasons.size(), 3u);
    EXPECT_EQ(reasons[0].reason.rfind("damaged: ", 0), 0u) << reasons[0].reason;
    EXPECT_EQ(reasons[1].reason.rfind("not of this turn: it is a closed turn of turn 2", 0), 0u)
        << reasons[1].reason;
    EXPECT_EQ(reasons[2].reason,
              "refused: New Army # 1 stands where the family has no castle and no army");
    // The kept-aside note sits between family 2's removal line and family 3's first line.
    EXPECT_NE(log.find("Player's Game File has been removed\r\nA copy is kept in refused/turn-3 "
                       "with the reason\r\n\r\nTrying to open Game File of Player # 3"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "KVCLS6.DAT"));
    EXPECT_TRUE(fs::exists(dir / "KVCLS8.DAT"));
    EXPECT_FALSE(fs::exists(dir / "KVPLA8.DAT"));

    const GameState after = readGame(dir / "KVGAME.DAT");
    EXPECT_EQ(after.territory(16).taxRate, 33);
    EXPECT_EQ(after.territory(16).owner, 5);
    EXPECT_EQ(after.territory(98).taxRate, taxBefore);
    // The army from the refused file never entered the game, so its slot is still at location 0.
    EXPECT_EQ(after.army(4, 1).location, 0);

    const GameState cartan = readGame(dir / "KVPLA1.DAT");
    ASSERT_FALSE(cartan.inMessages.empty());
    // The old in-box is kept because the family sent no closed turn.
    EXPECT_EQ(cartan.inMessages.front().text, "old news for Cartan");  // kept: no closed turn
    // The forged message arrives, but as Eullan's.
    for (const Message& m : cartan.inMessages) {
        if (m.text == "I pretend to be the Turn Manager") {
            EXPECT_EQ(m.sender, 5);
        }
    }
    EXPECT_TRUE(containsText(cartan.inMessages, "I pretend to be the Turn Manager"));
    const GameState eullanTurn = readGame(dir / "KVPLA5.DAT");
    EXPECT_FALSE(containsText(eullanTurn.inMessages, "old news"));  // read before
    EXPECT_TRUE(containsText(eullanTurn.inMessages, "Greetings from Eullan"));
    const GameState riemmer = readGame(dir / "KVPLA6.DAT");
    // A computer family's old news is dropped even though its KVCLS6.DAT is never read.
    EXPECT_FALSE(containsText(riemmer.inMessages, "old news"));  // the computer read it
    ASSERT_TRUE(containsText(riemmer.inMessages, "Greetings from Eullan"));
    // The greeting went to families 5 and 6, yet each in-box copy flags only its own reader.
    for (const Message& m : riemmer.inMessages) {
        EXPECT_EQ(std::count(m.toFamily.begin(), m.toFamily.end(), 1), 1);
        EXPECT_TRUE(m.addressedTo(6));
    }
    // The game file holds every in-box of the families in the game, in order.
    size_t total = 0;
    // The sum of families 1 to 7 must equal the game file's in-box count; family 8 gets no turn
    // file and adds nothing.
    for (int f = 1; f <= 7; ++f) {
        total += readGame(dir / familyFileName("KVPLA", f)).inMessages.size();
    }
    EXPECT_EQ(after.inMessages.size(), total);
}

// With every family a computer, no closed turn is opened, KVCLS2.DAT is left untouched and old
// news is dropped. The manager file records each family with the value 1.
TEST(MakeNewTurn, AllComputerFamiliesReadNothingAndStartWithEmptyInboxes) {
    testing::TempDir dir;
    GameState game = baseGame(4);
    game.inMessages.push_back(test::outMessage(0, {2}, "old news"));
    writeGame(dir / "KVGAME.DAT", game);
    writeGame(dir / "KVCLS2.DAT", game);
    TurnSettings settings;
    settings.computerPlayer.fill(true);
    const auto run = runTurn(dir.path(), settings);
    ASSERT_TRUE(run.result.ok) << run.result.message;
    EXPECT_EQ(run.log.find("Trying to open"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "KVCLS2.DAT"));
    EXPECT_FALSE(containsText(readGame(dir / "KVPLA2.DAT").inMessages, "old news"));
    const ManagerFile mf = readManagerFile(dir.path());
    for (int f = 0; f < kFamilyCount; ++f) {
        EXPECT_EQ(mf.computerPlayer[f], 1);
    }
}

// 255 old messages plus the run's new ones overflow the 255 cap. The oldest are dropped, the
// players' infos come last, and the survivors are a contiguous run ending at "old 255".
TEST(MakeNewTurn, AnInboxPast255KeepsTheNewest) {
    testing::TempDir dir;
    GameState game = baseGame(2);
    for (int k = 1; k <= 255; ++k) {
        game.inMessages.push_back(test::outMessage(0, {1}, "old " + std::to_string(k)));
    }
    writeGame(dir / "KVGAME.DAT", game);
    const auto run = runTurn(dir.path());
    ASSERT_TRUE(run.result.ok) << run.result.message;
    const auto inbox = texts(readGame(dir / "KVPLA1.DAT").inMessages);
    ASSERT_EQ(inbox.size(), 255u);
    EXPECT_NE(inbox.back().find("Players' infos"), std::string::npos);
    // The old messages that remain are the newest ones, in order.
    size_t firstNew = 0;
    // Stops at the first message that does not start with "old ", i.e. the first one the run
    // added.
    while (firstNew < inbox.size() && inbox[firstNew].rfind("old ", 0) == 0) {
        ++firstNew;
    }
    ASSERT_GT(firstNew, 0u);
    EXPECT_EQ(inbox[firstNew - 1], "old 255");
    // With n new messages, firstNew is 255 - n and the first survivor is old n+1. For example, 3
    // new messages keep old 4 to old 255.
    EXPECT_EQ(inbox[0], "old " + std::to_string(255 - firstNew + 1));
}

// Family 8 was out before the turn, so it gets no turn file and no score row. Family 7 keeps its
// turn file, its score row and its players' infos entry, even if it loses its last land during the
// turn.
TEST(MakeNewTurn, EliminatedFamiliesLeaveTheListsButOneBeatenDuringTheTurnStays) {
    testing::TempDir dir;
    GameState game = baseGame(5);
    game.territory(55).owner = kNoFamily;  // Peaner: out before the turn
    // Lebesan's only land has no castle and a Cartan army stands in it.
    game.territory(22).castleLevel = NoCastle;
    game.army(1, 1) = Army{22, 60, 5, 0, 0, 0, 0, StayStill, 0, 0};
    writeGame(dir / "KVGAME.DAT", game);
    TurnSettings settings;
    // Index 6 is family 7, so this name must appear under family 7's heading in the players'
    // infos.
    settings.playerNames[6] = "lebesan@example.org";
    const auto run = runTurn(dir.path(), settings);
    ASSERT_TRUE(run.result.ok) << run.result.message;

    EXPECT_FALSE(fs::exists(dir / "KVPLA8.DAT"));
    ASSERT_TRUE(fs::exists(dir / "KVPLA7.DAT"));
    const size_t score = run.log.find("Family   Cas Ter Shi Arm    Score");
    const size_t players = run.log.find("Players' infos");
    ASSERT_NE(score, std::string::npos);
    ASSERT_NE(players, std::string::npos);
    // Both searches start at the score table, so earlier mentions in the log do not count.
    EXPECT_EQ(run.log.find("Peaner", score), std::string::npos);
    EXPECT_NE(run.log.find("Lebesan", score), std::string::npos);
    EXPECT_NE(run.log.find("Lebesan\r\n--------\r\nlebesan@example.org\r\n", players),
              std::string::npos);
    const GameState after = readGame(dir / "KVGAME.DAT");
    // The all-zero score row is only checked when territory 22 really went to family 1 in this
    // run.
    if (after.territory(22).owner == 1) {  // conquered during the turn
        EXPECT_NE(run.log.find("Lebesan    0   0   0   0        0\r\n", score), std::string::npos);
    }
    for (const Message& m : after.inMessages) {
        EXPECT_FALSE(m.addressedTo(8));
    }
}

// A missing game file fails the run with a message naming KVGAME.DAT and leaves the empty
// directory empty. A damaged one changes no file, not even the closed turn that would otherwise be
// read.
TEST(MakeNewTurn, AMissingOrDamagedGameFileChangesNothing) {
    testing::TempDir dir;
    auto run = runTurn(dir.path());
    EXPECT_FALSE(run.result.ok);
    EXPECT_NE(run.result.message.find("KVGAME.DAT"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(dir.path()));

    testing::putBytes(dir / "KVGAME.DAT", std::vector<uint8_t>(24679, 7));
    writeGame(dir / "KVCLS1.DAT", baseGame(1));
    const auto before = test::snapshot(dir.path());
    run = runTurn(dir.path());
    EXPECT_FALSE(run.result.ok);
    EXPECT_EQ(test::snapshot(dir.path()), before);
}

// Counts the file operations of a run and makes the k-th fail: once (the
// run goes on failing its own way) or for good, as if the program had died
// there and nothing after it reached the disk.
class FaultyOps : public TurnFileOps {
  public:
    // Counts every operation made through this object, failed or not; with failAt left at 0 it
    // only counts.
    int calls = 0;
    // 1-based index of the operation to fail; 0 fails none.
    int failAt = 0;
    // When set, operation failAt and every one after it fail, not only the one.
    bool crash = false;

    FileResult writeFile(const fs::path& f, std::span<const uint8_t> b) override {
        return trip() ? injected() : TurnFileOps::writeFile(f, b);
    }
    // Counts and reports success without calling the base, so runs through these objects never
    // flush to disk.
    FileResult flushAll(const fs::path&) override { return trip() ? injected() : FileResult{}; }
    FileResult append(const fs::path& f, std::span<const uint8_t> b) override {
        return trip() ? injected() : TurnFileOps::append(f, b);
    }
    FileResult rename(const fs::path& a, const fs::path& b) override {
        return trip() ? injected() : TurnFileOps::rename(a, b);
    }
    FileResult remove(const fs::path& f) override {
        return trip() ? injected() : TurnFileOps::remove(f);
    }
    FileResult makeDirectory(const fs::path& d) override {
        return trip() ? injected() : TurnFileOps::makeDirectory(d);
    }
    FileResult removeDirectory(const fs::path& d) override {
        return trip() ? injected() : TurnFileOps::removeDirectory(d);
    }

  private:
    // With failAt 3, only call 3 fails; with crash set as well, calls 3, 4, 5 and on all fail.
    bool trip() {
        ++calls;
        return failAt > 0 && (calls == failAt || (crash && calls > failAt));
    }
    static FileResult injected() { return FileResult::failure("injected failure"); }
};

// A reference run counts the operations (more than 20) and gives the new turn's snapshot. Then
// every operation is made to fail, once and for good, each from a fresh copy. After recovery the
// directory must equal the old snapshot or the new one, and an old one must give the same new turn
// when run again. Both outcomes must occur.
TEST(MakeNewTurn, AFailureAtAnyFileOperationLeavesTheOldTurnOrTheNewOne) {
    testing::TempDir base;
    const fs::path start = base / "start";
    fs::create_directory(start);
    GameState game = baseGame(3);
    writeGame(start / "KVGAME.DAT", game);
    writeGame(start / "KVGAME.OLD", baseGame(2));
    for (int f : {1, 2, 4}) {
        GameState closed = test::playerView(game, f);
        // Each closed turn sets its own tax rate (11, 12, 14) on the family's starting territory,
        // so a merge that left one out would change the new snapshot.
        closed.territory(kDefaultStartingTerritories[f - 1]).taxRate = static_cast<uint8_t>(10 + f);
        writeGame(start / familyFileName("KVCLS", f), closed);
    }
    // The damaged KVCLS3.DAT makes the run keep a file aside too, so the refused folder is part of
    // what must come out whole.
    testing::putBytes(start / "KVCLS3.DAT", {1, 2, 3});
    // A turn file of the old turn that the new turn must replace.
    writeGame(start / "KVPLA6.DAT", game);  // a turn file of the old turn, unopened
    const auto oldTurn = test::snapshot(start);

    const fs::path reference = base / "reference";
    test::copyDirectory(start, reference);
    FaultyOps counter;
    // It runs with the default seed, like every faulted run below, so an uninterrupted turn always
    // yields the same bytes and snapshots can be compared.
    ASSERT_TRUE(runTurn(reference, {}, &counter).result.ok);
    const auto newTurn = test::snapshot(reference);
    ASSERT_NE(newTurn, oldTurn);
    EXPECT_FALSE(newTurn.count("KVCLS1.DAT"));
    ASSERT_GT(counter.calls, 20);

    FaultyOps quiet;  // no flushing to disk: these runs need no durability
    int oldOutcomes = 0;
    int newOutcomes = 0;
    for (bool crash : {true, false}) {
        for (int k = 1; k <= counter.calls; ++k) {
            SCOPED_TRACE((crash ? "crash at operation " : "failure of operation ") +
                         std::to_string(k));
            const fs::path dir = base / ("run" + std::to_string(k) + (crash ? "c" : "f"));
            test::copyDirectory(start, dir);
            FaultyOps ops;
            ops.failAt = k;
            ops.crash = crash;
            const auto run = runTurn(dir, {}, &ops);
            EXPECT_FALSE(run.result.ok);
            std::string why;
            // Recovery must succeed whatever the point of failure; the outcome is judged only
            // after it.
            ASSERT_TRUE(recoverInterruptedTurn(dir, &why, &quiet)) << why;
            const auto after = test::snapshot(dir);
            const bool isOld = after == oldTurn;
            EXPECT_TRUE(isOld || after == newTurn);
            (isOld ? oldOutcomes : newOutcomes)++;
            if (isOld) {  // and the turn can simply be made again
                ASSERT_TRUE(runTurn(dir, {}, &quiet).result.ok);
                EXPECT_EQ(test::snapshot(dir), newTurn);
            }
            // Each run's copy is removed so the next k starts from a fresh copy of start.
            fs::remove_all(dir);
        }
    }
    EXPECT_GT(oldOutcomes, 0);
    EXPECT_GT(newOutcomes, 0);
}

// Stops for good once the run has renamed its folder to the committed name,
// as a program killed right after its commit would.
class CrashAfterCommit : public TurnFileOps {
  public:
    // The commit rename itself goes through. committed is then set from the destination's name,
    // and from there on every rename, write, append and remove fails.
    FileResult rename(const fs::path& a, const fs::path& b) override {
        if (committed) {
            return FileResult::failure("killed");
        }
        FileResult r = TurnFileOps::rename(a, b);
        committed = b.filename() == kCommittedFolder;
        return r;
    }
    FileResult writeFile(const fs::path& f, std::span<const uint8_t> b) override {
        return committed ? FileResult::failure("killed") : TurnFileOps::writeFile(f, b);
    }
    FileResult append(const fs::path& f, std::span<const uint8_t> b) override {
        return committed ? FileResult::failure("killed") : TurnFileOps::append(f, b);
    }
    FileResult remove(const fs::path& f) override {
        return committed ? FileResult::failure("killed") : TurnFileOps::remove(f);
    }
    // Read by the test to prove the run got as far as its commit.
    bool committed = false;
};

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// A run killed after its commit fails but keeps its log. The next run only completes turn 4
// (KVCLS2.DAT consumed, the log written once) and stops with a message. Recovering again changes
// nothing, and the run after that makes turn 5.
TEST(MakeNewTurn, ARunKilledAfterItsCommitIsCompletedWithItsLogByTheNextRunWhichStops) {
    testing::TempDir dir;
    writeGame(dir / "KVGAME.DAT", baseGame(3));
    writeGame(dir / "KVCLS2.DAT", test::playerView(baseGame(3), 2));
    CrashAfterCommit killed;
    const auto first = runTurn(dir.path(), {}, &killed);
    ASSERT_TRUE(killed.committed);
    EXPECT_FALSE(first.result.ok);
    EXPECT_TRUE(first.result.logKept);
    EXPECT_FALSE(fs::exists(dir / "KVGAME.LOG"));  // the log waits with the turn

    const auto rerun = runTurn(dir.path());
    EXPECT_TRUE(rerun.result.ok) << rerun.result.message;
    EXPECT_TRUE(rerun.result.completedInterrupted);
    EXPECT_EQ(rerun.result.message,
              "the interrupted turn 4 was completed; run again to make turn 5");
    EXPECT_EQ(readGame(dir / "KVGAME.DAT").header.turnNumber(), 4);
    EXPECT_FALSE(fs::exists(dir / "KVCLS2.DAT"));
    std::vector<uint8_t> bytes = testing::fileBytes(dir / "KVGAME.LOG");
    std::string gameLog(bytes.begin(), bytes.end());
    // The completing run writes the kept log of turn 4 exactly once, not a second copy.
    EXPECT_EQ(countOf(gameLog, "Turn: # 4"), 1u);
    EXPECT_NE(gameLog.find("Trying to open Game File of Player # 2\r\n - Territories"),
              std::string::npos);

    // Completing it again changes nothing; the next run makes turn 5.
    EXPECT_TRUE(recoverInterruptedTurn(dir.path()));
    const auto next = runTurn(dir.path());
    ASSERT_TRUE(next.result.ok) << next.result.message;
    EXPECT_FALSE(next.result.completedInterrupted);
    EXPECT_EQ(readGame(dir / "KVGAME.DAT").header.turnNumber(), 5);
    bytes = testing::fileBytes(dir / "KVGAME.LOG");
    gameLog.assign(bytes.begin(), bytes.end());
    EXPECT_EQ(countOf(gameLog, "Turn: # 4"), 1u);
    // Turn 5's run adds its own log and does not repeat turn 4's.
    EXPECT_EQ(countOf(gameLog, "Turn: # 5"), 1u);
}

// Each case puts a non-plain file, or a plain file where a folder belongs, at a name the run
// needs. The run must fail naming it and leave every file as it was.
TEST(MakeNewTurn, WhatTheRunCannotUseStopsItOrStaysWhereItIs) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> arrange;
        const char* message;  // empty: the turn is made
    };
    const std::vector<Case> cases = {
        {"a pipe as KVGAME.LOG",
         [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "KVGAME.LOG").c_str(), 0600), 0); },
         "KVGAME.LOG is not a plain file"},
        {"a folder as KVMANG.DAT",
         [](const fs::path& d) { fs::create_directory(d / "KVMANG.DAT"); },
         "KVMANG.DAT is not a plain file"},
        {"a folder as a new turn file",
         [](const fs::path& d) { fs::create_directory(d / "KVPLA3.DAT"); },
         "KVPLA3.DAT is not a plain file"},
        {"a file where refused closed turns go",
         [](const fs::path& d) { testing::putBytes(d / "refused", {1}); },
         "refused is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        writeGame(dir / "KVGAME.DAT", baseGame(3));
        // A damaged closed turn gives the run something to refuse and keep aside, which is what
        // makes the refused case matter.
        testing::putBytes(dir / "KVCLS1.DAT", {1, 2, 3});
        c.arrange(dir.path());
        const auto before = test::snapshot(dir.path());
        const auto run = runTurn(dir.path());
        EXPECT_FALSE(run.result.ok);
        EXPECT_NE(run.result.message.find(c.message), std::string::npos) << run.result.message;
        // snapshot leaves KVGAME.LOG out, so the pipe is never opened for reading, which could
        // block.
        EXPECT_EQ(test::snapshot(dir.path()), before);
    }
}

// While another holder has the directory lock, the run fails as busy, writes no KVGAME.LOG and
// says why.
TEST(MakeNewTurn, ARunRefusedBecauseAnotherHoldsTheGameWritesNothing) {
    testing::TempDir dir;
    writeGame(dir / "KVGAME.DAT", baseGame(3));
    std::string why;
    // The lock stays held as long as other lives, that is, through the run below.
    const DirectoryLock other = DirectoryLock::tryAcquire(dir.path(), &why);
    ASSERT_TRUE(other) << why;
    const auto run = runTurn(dir.path());
    EXPECT_FALSE(run.result.ok);
    EXPECT_TRUE(run.result.busy);
    EXPECT_TRUE(run.result.logKept);  // nothing for the caller to add either
    EXPECT_FALSE(fs::exists(dir / "KVGAME.LOG"));
    EXPECT_NE(run.result.message.find("another turn is being made"), std::string::npos);
}

// A closed turn that cannot be read is neither merged nor kept aside: it stays in place and the
// log says so. Root is skipped because permissions do not stop it reading.
TEST(MakeNewTurn, AClosedTurnThisUserMayNotReadStaysForSomeoneWhoCan) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    testing::TempDir dir;
    writeGame(dir / "KVGAME.DAT", baseGame(3));
    writeGame(dir / "KVCLS1.DAT", test::playerView(baseGame(3), 1));
    ASSERT_EQ(::chmod((dir / "KVCLS1.DAT").c_str(), 0), 0);
    const auto run = runTurn(dir.path());
    ASSERT_TRUE(run.result.ok) << run.result.message;
    EXPECT_TRUE(fs::exists(dir / "KVCLS1.DAT"));
    EXPECT_FALSE(fs::exists(dir / "refused"));
    EXPECT_NE(run.log.find("Player's Game File refused: KVCLS1.DAT cannot be read: permission "
                           "denied\r\nPlayer's Game File not processed\r\nPlayer's Game File has "
                           "been left where it is"),
              std::string::npos)
        << run.log;
}

}  // namespace
}  // namespace kv
