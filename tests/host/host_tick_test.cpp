// A hosted game tick by tick, driven by the clock it is given and a sendmail
// that keeps what it gets: when turns are made, who is reminded and when,
// the computer standing in and stepping back, and a tick killed between any
// two of its steps, finished by the next one without a message sent twice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "gamedata/manager_file.h"
#include "host/host_state.h"
#include "host/host_tick.h"
#include "mail/turn_mail.h"
#include "turns/turn_fixture.h"

namespace kv::host {
namespace {

namespace fs = std::filesystem;

long long at(const std::string& utc) {
    long long t = 0;
    EXPECT_TRUE(parseUtc(utc, t)) << utc;
    return t;
}

struct HostedGame {
    testing::TempDir root;
    fs::path dir = root / "europa";
    fs::path outbox = root / "outbox";
    fs::path sendmail = root / "sendmail";

    HostedGame() {
        fs::create_directories(dir);
        fs::create_directories(outbox);
        test::writeGame(dir / "KVGAME.DAT", test::baseGame(3));
        ManagerFile m;
        m.computerPlayer = {0, 0, 1, 1, 1, 1, 1, 1};
        m.playerNames[0] = "anna@example.org";
        m.playerNames[1] = "bert@example.org";
        EXPECT_TRUE(writeManagerFile(dir, m));
        std::ofstream(sendmail) << "#!/bin/sh\ncat > \"$(mktemp '" << outbox.string()
                                << "/m.XXXXXX')\"\n";
        ::chmod(sendmail.c_str(), 0755);
        HostSettings s;
        std::string error;
        EXPECT_TRUE(setHostSetting(s, "every_hours", "48", error));
        EXPECT_TRUE(setHostSetting(s, "remind_hours", "24,2", error));
        EXPECT_TRUE(setHostSetting(s, "grace_hours", "6", error));
        EXPECT_TRUE(setHostSetting(s, "stand_in_after", "2", error));
        EXPECT_TRUE(writeHostSettings(dir, s));
    }
    TickResult tick(const std::string& now, int stopAfter = -1) {
        TickOptions o;
        o.now = at(now);
        o.sendmail = {sendmail.string()};
        o.out = &log;
        o.stopAfterSteps = stopAfter;
        return tickGame(dir, o);
    }
    int turn() const { return test::readGame(dir / "KVGAME.DAT").header.turnNumber(); }
    void close(int family) {
        const GameState game = test::readGame(dir / "KVGAME.DAT");
        test::writeGame(dir / familyFileName("KVCLS", family), test::playerView(game, family));
    }
    // The subjects of the messages sent so far, sorted.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(outbox)) {
            std::ifstream in(e.path());
            std::string line;
            std::string to;
            std::string subject;
            while (std::getline(in, line) && line != "\r" && !line.empty()) {
                if (line.rfind("To: ", 0) == 0) {
                    to = line.substr(4, line.find_last_not_of("\r") - 3);
                }
                if (line.rfind("Subject: ", 0) == 0) {
                    subject = line.substr(9, line.find_last_not_of("\r") - 8);
                }
            }
            out.push_back(to + " | " + subject);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::ostringstream log;
};

TEST(HostTick, TurnsComeAtTheDeadlineOrEarlyAndTheLateAreRemindedOnce) {
    HostedGame g;
    ASSERT_TRUE(g.tick("2026-01-10 12:00").ok)
        << g.log.str();  // hosting starts: deadline 12th 12:00
    struct Step {
        const char* now;
        int close;     // a family's closed turn arrives before the tick, 0 none
        int turn;      // the game's turn after the tick
        size_t mails;  // messages sent so far
    };
    const Step steps[] = {
        {"2026-01-11 11:00", 0, 3, 0},  // 25 h before: nothing yet
        {"2026-01-11 12:00", 0, 3, 2},  // 24 h: both reminded
        {"2026-01-11 18:00", 1, 3, 2},  // once per threshold
        {"2026-01-12 10:00", 0, 3, 3},  // 2 h: only the one still missing
        {"2026-01-12 13:00", 0, 3, 3},  // past the deadline, within the grace
        {"2026-01-12 18:00", 0, 4, 5},  // grace over: the turn, and its two files
        {"2026-01-12 18:05", 0, 4, 5},  // nothing twice
        {"2026-01-13 09:00", 1, 4, 5},  // one of two in: no early turn
        {"2026-01-13 09:10", 2, 5, 7},  // every closed turn in: the turn at once
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        if (s.close) {
            g.close(s.close);
        }
        const TickResult r = g.tick(s.now);
        ASSERT_TRUE(r.ok) << r.error << "\n" << g.log.str();
        EXPECT_EQ(g.turn(), s.turn);
        EXPECT_EQ(g.sent().size(), s.mails) << g.log.str();
    }
    const auto mails = g.sent();
    EXPECT_EQ(std::count_if(mails.begin(), mails.end(),
                            [](const std::string& m) {
                                return m.rfind(
                                           "bert@example.org | KORVANTH - europa - Leibner "
                                           "family - turn 3 is due",
                                           0) == 0;
                            }),
              2);
    EXPECT_TRUE(fs::exists(archiveFolder(g.dir, 4) / "KVGAME.DAT"));
    EXPECT_TRUE(fs::exists(archiveFolder(g.dir, 5) / "KVPLA2.DAT"));
    std::ifstream logPart(archiveFolder(g.dir, 5) / "KVGAME.LOG");
    std::string first;
    std::getline(logPart, first);
    EXPECT_EQ(first.rfind("Game Name: europa", 0), 0u);
}

TEST(HostTick, TheComputerStandsInAfterMissedTurnsUntilThePlayerComesBack) {
    HostedGame g;
    ASSERT_TRUE(g.tick("2026-01-10 12:00").ok);
    // Leibner misses turns 3 and 4: the computer plays it for turn 4's run.
    g.close(1);
    ASSERT_TRUE(g.tick("2026-01-12 18:00").ok) << g.log.str();
    g.close(1);
    ASSERT_TRUE(g.tick("2026-01-15 00:00").ok) << g.log.str();
    EXPECT_EQ(g.turn(), 5);
    EXPECT_NE(g.log.str().find("the computer stood in for the Leibner family"), std::string::npos);
    std::ifstream logFile(g.dir / "KVGAME.LOG");
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("Computer is making moves for Player # 2\r\n(standing in"),
              std::string::npos);
    EXPECT_NE(log.find("bert@example.org [Computer Player standing in]"), std::string::npos);
    HostState st;
    ASSERT_TRUE(readHostState(g.dir, st));
    EXPECT_TRUE(st.standIn[1]);
    ManagerFile m;
    ASSERT_TRUE(readManagerFileChecked(g.dir, m));
    EXPECT_EQ(m.computerPlayer[1], 0);  // the game master's choice stands

    // Leibner sends again: it plays itself, and with Cartan in the turn is early.
    g.close(1);
    g.close(2);
    ASSERT_TRUE(g.tick("2026-01-15 08:00").ok) << g.log.str();
    EXPECT_EQ(g.turn(), 6);
    ASSERT_TRUE(readHostState(g.dir, st));
    EXPECT_FALSE(st.standIn[1]);
    EXPECT_EQ(st.missed[1], 0);
}

TEST(HostTick, ATickKilledBetweenAnyTwoStepsIsFinishedByTheNextWithNothingTwice) {
    // Uninterrupted, a tick past the deadline with one reminder due in the
    // next turn makes the turn and mails both files.
    int steps = 0;
    for (int k = 0;; ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k));
        HostedGame g;
        ASSERT_TRUE(g.tick("2026-01-10 12:00").ok);
        g.close(1);
        const TickResult cut = g.tick("2026-01-12 18:00", k);
        const bool finished = g.sent().size() == 2 && cut.ok && g.turn() == 4 &&
                              g.log.str().find("kept in") != std::string::npos;
        ASSERT_TRUE(g.tick("2026-01-12 18:01").ok) << g.log.str();
        EXPECT_EQ(g.turn(), 4);
        const auto mails = g.sent();
        ASSERT_EQ(mails.size(), 2u) << g.log.str();
        EXPECT_NE(mails[0], mails[1]);
        EXPECT_TRUE(fs::exists(archiveFolder(g.dir, 4) / "KVGAME.DAT"));
        EXPECT_FALSE(fs::exists(g.dir / "KVCLS1.DAT"));
        HostState st;
        ASSERT_TRUE(readHostState(g.dir, st));
        EXPECT_EQ(st.missed[1], 1);  // counted once, however often the tick ran
        EXPECT_EQ(st.mailed, 4);
        steps = k;
        if (finished || k > 20) {
            break;
        }
    }
    EXPECT_GT(steps, 3);
}

// Two hosted games read one mailbox: each takes its own closed turns, and a
// closed turn of the other game gets neither a place nor a receipt.
TEST(HostTick, GamesSharingAMailboxTakeOnlyTheirOwnClosedTurns) {
    HostedGame a;
    const fs::path other = a.root / "avalon";
    fs::create_directories(other);
    GameState game = test::baseGame(3);
    game.header.set(3, "05-06-2025", "07:08:09");  // another game at the same turn
    test::writeGame(other / "KVGAME.DAT", game);
    fs::copy_file(a.dir / "KVMANG.DAT", other / "KVMANG.DAT");
    const fs::path maildir = a.root / "Maildir";
    for (const char* sub : {"cur", "new", "tmp"}) {
        fs::create_directories(maildir / sub);
    }
    for (const fs::path& dir : {a.dir, other}) {
        HostSettings s;
        ASSERT_TRUE(readHostSettings(a.dir, s));
        s.maildir = maildir.string();
        ASSERT_TRUE(writeHostSettings(dir, s));
    }
    // Avalon's Cartan player sends a closed turn.
    test::writeGame(other / "KVCLS1.DAT", test::playerView(game, 1));
    mail::OutgoingMessage m;
    std::string error;
    ASSERT_TRUE(mail::closedTurnMessage(other, 1, "avalon", "gm@example.org", m, &error)) << error;
    m.from = "anna@example.org";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(mail::buildMessage(m, bytes, &error)) << error;
    ASSERT_TRUE(writeFileAtomically(maildir / "new" / "1.M1P1.host", bytes));
    fs::remove(other / "KVCLS1.DAT");

    ASSERT_TRUE(a.tick("2026-01-10 12:00").ok) << a.log.str();
    EXPECT_FALSE(fs::exists(a.dir / "KVCLS1.DAT"));
    EXPECT_TRUE(a.sent().empty()) << a.log.str();  // no receipt from the wrong game

    TickOptions o;
    o.now = at("2026-01-10 12:00");
    o.sendmail = {a.sendmail.string()};
    o.out = &a.log;
    ASSERT_TRUE(tickGame(other, o).ok) << a.log.str();
    EXPECT_TRUE(fs::exists(other / "KVCLS1.DAT")) << a.log.str();
    EXPECT_EQ(a.sent().size(), 1u);  // its receipt
}

TEST(HostTick, DryRunChangesAndSendsNothing) {
    HostedGame g;
    ASSERT_TRUE(g.tick("2026-01-10 12:00").ok);
    g.close(1);
    g.close(2);
    std::map<std::string, fs::file_time_type> before;
    for (const auto& e : fs::recursive_directory_iterator(g.dir)) {
        before[e.path().string()] = e.last_write_time();
    }
    TickOptions o;
    o.now = at("2026-01-10 12:05");
    o.dryRun = true;
    o.sendmail = {g.sendmail.string()};
    o.out = &g.log;
    ASSERT_TRUE(tickGame(g.dir, o).ok);
    EXPECT_NE(g.log.str().find("would make turn 4 (every closed turn is in)"), std::string::npos)
        << g.log.str();
    std::map<std::string, fs::file_time_type> after;
    for (const auto& e : fs::recursive_directory_iterator(g.dir)) {
        after[e.path().string()] = e.last_write_time();
    }
    EXPECT_EQ(after, before);
    EXPECT_TRUE(g.sent().empty());
}

}  // namespace
}  // namespace kv::host
