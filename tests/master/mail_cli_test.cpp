// Play by e-mail from end to end: the game master's `mail` hands the new turn
// files to a sendmail stand-in that files each message into a Maildir, the
// player imports the message, plays and mails the closed turn back, and the
// game master's `collect` takes it from a Maildir and from a saved .eml.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "cli_run.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "mail/mime.h"
#include "mail/turn_mail.h"
#include "turns/turn_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using master::runCli;

std::vector<uint8_t> bytesOf(const fs::path& p) {
    return testing::fileBytes(p);
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A sendmail that files what it gets into a Maildir and notes its arguments.
fs::path storingSendmail(const fs::path& dir, const fs::path& maildir) {
    for (const char* sub : {"cur", "new", "tmp"}) {
        fs::create_directories(maildir / sub);
    }
    const fs::path script = dir / "fake-sendmail";
    writeText(script,
              "#!/bin/sh\n"
              "echo \"$@\" >> '" +
                  (dir / "sendmail-args").string() +
                  "'\n"
                  "n=$(ls '" +
                  (maildir / "new").string() +
                  "' | wc -l)\n"
                  "cat > '" +
                  (maildir / "new").string() + "'/msg$n.eml\n");
    ::chmod(script.c_str(), 0755);
    return script;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(MailCli, TurnFilesGoOutAndClosedTurnsComeBack) {
    testing::TempDir work;
    const fs::path master = work / "master";
    const fs::path player = work / "player";
    fs::create_directories(player);
    ASSERT_EQ(runCli({"newgame", master.string(), "--families", "1,2,3", "--seed", "3"}).code, 0);
    ASSERT_EQ(runCli({"turn", master.string(), "--seed", "3"}).code, 0);  // turn 1
    // Leibner's address is in the name box; Fibonan's player is known by name,
    // the address lives in our own settings file; Cartan has no address.
    ManagerFile m = readManagerFile(master);
    m.playerNames = {"Anna", "leibner@example.org", "Carla", "", "", "", "", ""};
    ASSERT_TRUE(writeManagerFile(master, m).ok);
    mail::MailSettings settings;
    settings.master = "gm@example.org";
    settings.families[2] = "carla@example.net";
    ASSERT_TRUE(mail::writeMailSettings(master, settings).ok);

    // A dry run writes the messages and sends nothing.
    auto r = runCli({"mail", master.string(), "--dry-run", "--out", (work / "out").string(),
                     "--game", "Europa"});
    ASSERT_EQ(r.code, 1) << r.out << r.err;  // Cartan was left out
    const auto dry = mail::parseMessage(bytesOf(work / "out" / "KVPLA2.eml"));
    ASSERT_TRUE(dry.has_value());
    EXPECT_EQ(dry->subject, "KORVANTH - Europa - Leibner family - turn 1");
    EXPECT_EQ(dry->from, "gm@example.org");
    ASSERT_EQ(dry->attachments.size(), 1u);
    EXPECT_EQ(dry->attachments[0].name, "KVPLA2.DAT");
    EXPECT_EQ(dry->attachments[0].bytes, bytesOf(playerTurnFile(master, 2)));
    EXPECT_NE(r.out.find("1 - Cartan: no e-mail address"), std::string::npos) << r.out;

    // Sent for real through the sendmail interface, without a shell.
    const fs::path outbox = work / "sent";
    const fs::path sendmail = storingSendmail(work.path(), outbox);
    r = runCli(
        {"mail", master.string(), "--sendmail", sendmail.string() + " -t -i", "--game", "Europa"});
    ASSERT_EQ(r.code, 1) << r.out << r.err;  // Cartan again
    EXPECT_NE(r.out.find("KVPLA2.DAT sent to leibner@example.org"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("KVPLA3.DAT sent to carla@example.net"), std::string::npos) << r.out;
    std::ifstream argsFile(work / "sendmail-args");
    std::string line;
    std::getline(argsFile, line);
    EXPECT_EQ(line, "-t -i");
    const auto sent = filesIn(outbox / "new");
    ASSERT_EQ(sent.size(), 2u);

    // The player imports the message, plays and closes the turn.
    const auto imported = mail::importPlayerTurns(player, {sent[0]});
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_TRUE(imported[0].placed) << imported[0].text;
    EXPECT_EQ(mail::readMailSettings(player).master, "gm@example.org");
    GameState turn;
    uint8_t filler = 0;
    ASSERT_TRUE(OpenTurn(player, 2, turn, filler).ok);
    turn.outMessages.push_back(test::outMessage(2, {1}, "Greetings from Leibner"));
    Random random(2);
    ASSERT_TRUE(SuspendTurn(player, 2, turn, filler, random).ok);
    uint8_t closeFiller = 0;
    ASSERT_EQ(CloseAllTurns(player, closeFiller, random).closed, (std::vector<int>{2}));
    mail::OutgoingMessage back;
    std::string error;
    ASSERT_TRUE(mail::closedTurnMessage(player, 2, "Europa", "gm@example.org", back, &error))
        << error;
    EXPECT_EQ(back.subject, "KORVANTH - Europa - Leibner family - closed turn 1");
    std::vector<uint8_t> eml;
    ASSERT_TRUE(mail::buildMessage(back, eml, &error)) << error;

    // The game master's Maildir: the closed turn among other mail.
    const fs::path inbox = work / "inbox";
    for (const char* sub : {"cur", "new", "tmp"}) {
        fs::create_directories(inbox / sub);
    }
    testing::putBytes(inbox / "new" / "1700000000.1.host", eml);
    writeText(inbox / "cur" / "1600000000.1.host:2,S",
              "From: friend@example.org\nSubject: lunch\n\nSee you at noon.\n");
    r = runCli({"collect", master.string(), inbox.string()});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("closed turn of turn 1 placed as KVCLS2.DAT"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 closed turn(s) placed."), std::string::npos);
    EXPECT_EQ(bytesOf(closedTurnFile(master, 2)), bytesOf(closedTurnFile(player, 2)));
    EXPECT_TRUE(fs::exists(inbox / "new" / "1700000000.1.host"));  // sources are only read

    // The same message saved as .eml: already there, nothing replaced.
    testing::putBytes(work / "closed.eml", eml);
    r = runCli({"collect", master.string(), (work / "closed.eml").string()});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("already in place as KVCLS2.DAT"), std::string::npos) << r.out;

    // The next turn takes the mailed orders.
    r = runCli({"turn", master.string(), "--seed", "3"});
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    bool delivered = false;
    for (const Message& msg : test::readGame(playerTurnFile(master, 1)).inMessages) {
        delivered = delivered || msg.text == "Greetings from Leibner";
    }
    EXPECT_TRUE(delivered);
}

TEST(MailCli, CollectRefusesWrongTurnsAndForeignNamesAndNeverWritesOutside) {
    testing::TempDir work;
    const fs::path master = work / "master";
    ASSERT_EQ(runCli({"newgame", master.string(), "--families", "1,2", "--seed", "3"}).code, 0);
    ASSERT_EQ(runCli({"turn", master.string(), "--seed", "3"}).code, 0);
    const GameState game = test::readGame(master / "KVGAME.DAT");
    GameState old = game;
    old.header.set(0, "01-01-2025", "00:00:01");
    test::writeGame(work / "old.DAT", old);
    GameState wrongFamily = game;
    wrongFamily.ship(2, 1) = Ship{1, 0, 1, 0, 1};  // a ship nobody built
    test::writeGame(work / "wrong.DAT", wrongFamily);

    mail::OutgoingMessage msg;
    msg.to = "gm@example.org";
    msg.subject = "turns";
    msg.attachments = {{"KVCLS1.DAT", bytesOf(work / "old.DAT")},
                       {"../KVCLS2.DAT", bytesOf(work / "wrong.DAT")},
                       {"kvcls2.dat", bytesOf(work / "wrong.DAT")},
                       {"KVCLS2.DAT", bytesOf(work / "wrong.DAT")}};
    std::vector<uint8_t> eml;
    std::string error;
    ASSERT_TRUE(mail::buildMessage(msg, eml, &error)) << error;
    testing::putBytes(work / "mixed.eml", eml);
    testing::putBytes(work / "garbage.eml", {0, 1, 2, 3});

    const auto r = runCli({"collect", master.string(), (work / "mixed.eml").string(),
                           (work / "garbage.eml").string(), (work / "missing").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("already used: closed turn of turn 0, the game is at turn 1"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("'../KVCLS2.DAT' refused: not a turn file name"), std::string::npos);
    EXPECT_NE(r.out.find("(kvcls2.dat): refused: "), std::string::npos);
    EXPECT_NE(r.out.find("(KVCLS2.DAT): refused: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0 closed turn(s) placed."), std::string::npos);
    EXPECT_FALSE(fs::exists(closedTurnFile(master, 1)));
    EXPECT_FALSE(fs::exists(closedTurnFile(master, 2)));
    EXPECT_FALSE(fs::exists(work / "KVCLS2.DAT"));

    // Bad arguments and a sendmail that fails.
    EXPECT_EQ(runCli({"mail"}).code, 2);
    EXPECT_EQ(runCli({"mail", master.string(), "--from", "x y@z"}).code, 2);
    EXPECT_EQ(runCli({"collect", master.string()}).code, 2);
    ManagerFile m = readManagerFile(master);
    m.playerNames[0] = "anna@example.org";
    ASSERT_TRUE(writeManagerFile(master, m).ok);
    const auto failed = runCli({"mail", master.string(), "--sendmail", "/bin/false"});
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.out.find("not sent: /bin/false failed"), std::string::npos) << failed.out;
}

}  // namespace
}  // namespace kv
