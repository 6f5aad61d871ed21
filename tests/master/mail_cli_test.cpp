// Play by e-mail from end to end: the game master's `mail` hands the new turn
// files to a sendmail stand-in that files each message into a Maildir, the
// player imports the message, plays and mails the closed turn back, and the
// game master's `collect` takes it from a Maildir and from a saved .eml.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "cli_run.h"
#include "gamedata/directory_lock.h"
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

// The closed turn a player of `family` sends back for the game in `master`:
// the turn opened, one message with `words` written, closed.
std::vector<uint8_t> closedTurnOf(const fs::path& master, int family, const std::string& words,
                                  const fs::path& scratch) {
    const fs::path player = scratch / ("player-" + std::to_string(family) + "-" +
                                       std::to_string(std::hash<std::string>{}(words)));
    fs::create_directories(player);
    fs::copy_file(playerTurnFile(master, family), playerTurnFile(player, family));
    GameState turn;
    uint8_t filler = 0;
    EXPECT_TRUE(OpenTurn(player, family, turn, filler).ok);
    turn.outMessages.push_back(test::outMessage(family, {family == 1 ? 2 : 1}, words));
    Random random(family);
    EXPECT_TRUE(SuspendTurn(player, family, turn, filler, random).ok);
    uint8_t closeFiller = 0;
    CloseAllTurns(player, closeFiller, random);
    return bytesOf(closedTurnFile(player, family));
}

std::string mailText(const std::string& from, const std::string& subject,
                     std::vector<mail::Attachment> attachments,
                     const std::string& body = "Orders") {
    mail::OutgoingMessage m;
    m.from = from;
    m.to = "gm@example.org";
    m.subject = subject;
    m.body = body;
    m.attachments = std::move(attachments);
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(mail::buildMessage(m, bytes, &error)) << error;
    return std::string(bytes.begin(), bytes.end());
}

fs::path makeMaildir(const fs::path& at) {
    for (const char* sub : {"cur", "new", "tmp"}) {
        fs::create_directories(at / sub);
    }
    return at;
}

// A game at turn 1 with families 1, 2, 3 and the game master's addresses.
void makeMailGame(const fs::path& master) {
    ASSERT_EQ(runCli({"newgame", master.string(), "--families", "1,2,3", "--seed", "3"}).code, 0);
    ASSERT_EQ(runCli({"turn", master.string(), "--seed", "3"}).code, 0);
    ManagerFile m = readManagerFile(master);
    m.playerNames = {"Anna", "leibner@example.org", "Fritz", "", "", "", "", ""};
    ASSERT_TRUE(writeManagerFile(master, m).ok);
    mail::MailSettings settings;
    settings.master = "gm@example.org";
    settings.families[2] = "fib@example.net";
    ASSERT_TRUE(mail::writeMailSettings(master, settings).ok);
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

// A game master's mailbox as it really is: other mail, turns inside
// forwarded messages, renamed attachments, messages without a usable file,
// old turns; one line each, one receipt each, and a rerun that sends none.
TEST(MailCli, CollectReadsEveryShapeOfMessageAndAnswersEachOnce) {
    testing::TempDir work;
    const fs::path master = work / "master";
    makeMailGame(master);
    const auto turn1 = closedTurnOf(master, 1, "Anna's orders", work.path());
    const auto turn2 = closedTurnOf(master, 2, "Leibner's orders", work.path());
    const auto turn2b = closedTurnOf(master, 2, "Leibner's first orders", work.path());
    const auto turn3 = closedTurnOf(master, 3, "Fritz's orders", work.path());
    GameState old = test::readGame(master / "KVGAME.DAT");
    old.header.set(0, "01-01-2025", "00:00:01");
    test::writeGame(work / "old.DAT", old);
    const std::string subject2 = "KORVANTH - Europa - Leibner family - closed turn 1";

    const fs::path inbox = makeMaildir(work / "inbox");
    auto put = [&](const std::string& name, const std::string& text) {
        writeText(inbox / name, text);
    };
    put("cur/1700000001.a:2,S", "From: friend@example.org\nSubject: lunch\n\nAt noon.\n");
    put("new/1700000002.b", mailText("leibner@example.org", subject2, {}));
    put("new/1700000003.c",
        mailText("leibner@example.org", subject2, {},
                 "begin 644 KVCLS2.DAT\nM86)C9&5F9VAI:FML;6YO<'%R<W1U=G=X>7H*\n`\nend\n"));
    put("new/1700000004.d", mailText("leibner@example.org", "Re: " + subject2,
                                     {{"KVPLA2.DAT", bytesOf(playerTurnFile(master, 2))}}));
    put("new/1700000005.e", "From: leibner@example.org\nSubject: " + subject2 + "\n\nbig\n");
    fs::resize_file(inbox / "new/1700000005.e", mail::kMaxMessageSize + 1024);
    // The game master forwards a player's message to himself.
    const std::string inner =
        mailText("fib@example.net", "closed turn", {{"KVCLS3 (1).DAT", turn3}});
    put("new/1700000006.f",
        "From: gm@example.org\nTo: gm@example.org\nSubject: Fwd: closed turn\n"
        "Message-ID: <fwd1@example.org>\nMIME-Version: 1.0\n"
        "Content-Type: multipart/mixed; boundary=\"b1\"\n\n--b1\nContent-Type: text/plain\n\n"
        "Forwarded.\n--b1\nContent-Type: message/rfc822\n\n" +
            inner + "\n--b1--\n");
    put("new/1700000007.g", mailText("anna@example.org", "KORVANTH turn 0",
                                     {{"KVCLS1.DAT", bytesOf(work / "old.DAT")}}));
    put("new/1700000008.h", mailText("eve@example.com", subject2, {{"KVCLS2(1).DAT", turn2}}));
    // An mbox: a message that is no turn first, then two closed turns.
    writeText(work / "mbox",
              "From friend@example.org Mon Nov 13 10:00:00 2023\n"
              "From: friend@example.org\nSubject: hello\n\nHi.\n\n"
              "From anna@example.org Mon Nov 13 11:00:00 2023\n" +
                  mailText("anna@example.org", "KORVANTH turn", {{"kvcls1.dat", turn1}}) +
                  "\nFrom leibner@example.org Mon Nov 13 12:00:00 2023\n" +
                  mailText("leibner@example.org", subject2, {{"KVCLS2.DAT", turn2b}}) + "\n");

    const fs::path outbox = work / "receipts";
    const fs::path sendmail = storingSendmail(work.path(), outbox);
    const std::vector<std::string> args = {
        "collect",    master.string(),   inbox.string(), (work / "mbox").string(),
        "--sendmail", sendmail.string(), "--game",       "Europa"};
    auto r = runCli(args);
    EXPECT_EQ(r.code, 1) << r.out;  // messages without a usable file are new failures
    struct Line {
        const char* origin;
        const char* text;
    };
    const Line lines[] = {
        {"1700000002.b: ", "no KVCLSn.DAT attached (from leibner@example.org)"},
        {"1700000003.c: ", "'KVCLS2.DAT' is written into the text (uuencoded), not attached"},
        {"1700000004.d: ", "carries KVPLA2.DAT, not the closed turn KVCLS2.DAT"},
        {"1700000005.e: ", "the message is larger than 64 MiB and was not read"},
        {"1700000006.f (KVCLS3 (1).DAT): ",
         "closed turn of turn 1 placed as KVCLS3.DAT (from gm@example.org; WARNING: not the "
         "Fibonan family's address fib@example.net)"},
        {"1700000007.g (KVCLS1.DAT): ",
         "already used: closed turn of turn 0, the game is at turn 1"},
        {"1700000008.h (KVCLS2(1).DAT): ",
         "closed turn of turn 1 placed as KVCLS2.DAT (from eve@example.com; WARNING: not the "
         "Leibner family's address leibner@example.org)"},
        {"mbox #2 (kvcls1.dat): ",
         "closed turn of turn 1 placed as KVCLS1.DAT (from anna@example.org)"},
        {"mbox #3 (KVCLS2.DAT): ", "not used: "},
    };
    for (const Line& l : lines) {
        EXPECT_NE(r.out.find(std::string(l.origin) + l.text), std::string::npos) << l.origin << "\n"
                                                                                 << r.out;
    }
    EXPECT_EQ(r.out.find("1700000001.a"), std::string::npos);
    EXPECT_EQ(r.out.find("mbox #1"), std::string::npos);
    EXPECT_NE(r.out.find("3 closed turn(s) placed."), std::string::npos);
    EXPECT_EQ(bytesOf(closedTurnFile(master, 2)), turn2);
    EXPECT_EQ(bytesOf(closedTurnFile(master, 3)), turn3);

    // One receipt per message, none to the game master himself.
    auto receipts = filesIn(outbox / "new");
    EXPECT_EQ(receipts.size(), 8u) << r.out;
    bool sawPlaced = false, sawMissing = false;
    for (const fs::path& f : receipts) {
        const auto bytes = bytesOf(f);
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("To: gm@example.org"), std::string::npos);
        EXPECT_NE(text.find("Auto-Submitted: auto-replied"), std::string::npos);
        sawPlaced = sawPlaced || (text.find("To: eve@example.com") != std::string::npos &&
                                  text.find("placed as KVCLS2.DAT") != std::string::npos &&
                                  text.find("1 message(s) written") != std::string::npos);
        sawMissing = sawMissing || text.find("no KVCLSn.DAT attached") != std::string::npos;
    }
    EXPECT_TRUE(sawPlaced);
    EXPECT_TRUE(sawMissing);

    // The same mailbox again: everything said before, nothing counted, no mail.
    r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("no KVCLSn.DAT attached (from leibner@example.org) [reported before]"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(filesIn(outbox / "new").size(), 8u);
}

// A player's corrected turn: the closed turn received last counts, whatever
// the order in which the mailbox is read, and the one it replaces is kept.
TEST(MailCli, TheClosedTurnReceivedLastCountsAndTheReplacedOneIsKept) {
    testing::TempDir work;
    const fs::path master = work / "master";
    makeMailGame(master);
    const auto first = closedTurnOf(master, 2, "first", work.path());
    const auto second = closedTurnOf(master, 2, "second", work.path());
    const auto third = closedTurnOf(master, 2, "third", work.path());
    const auto late = closedTurnOf(master, 2, "sent long ago", work.path());
    const std::string subject = "KORVANTH - Europa - Leibner family - closed turn 1";
    const fs::path inbox = makeMaildir(work / "inbox");
    // Read in the mail program (cur/), yet delivered after the one still in new/.
    writeText(inbox / "cur/1700000100.x:2,S",
              mailText("leibner@example.org", subject, {{"KVCLS2.DAT", second}}));
    writeText(inbox / "new/1700000050.y",
              mailText("leibner@example.org", subject, {{"KVCLS2.DAT", first}}));
    // A look at the receipts first: written as files, nothing recorded.
    auto r = runCli(
        {"collect", master.string(), inbox.string(), "--receipts-to", (work / "preview").string()});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(filesIn(work / "preview").size(), 2u) << r.out;
    EXPECT_FALSE(fs::exists(master / mail::kReceiptRecordFile));
    r = runCli({"collect", master.string(), inbox.string(), "--no-receipts"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("1700000050.y (KVCLS2.DAT): not used: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[reported before]"), std::string::npos) << r.out;
    EXPECT_EQ(bytesOf(closedTurnFile(master, 2)), second);

    // A later message replaces it until the turn is made; nothing is lost.
    writeText(inbox / "new/1700000200.z",
              mailText("leibner@example.org", subject, {{"KVCLS2.DAT", third}}));
    r = runCli({"collect", master.string(), inbox.string(), "--no-receipts"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("placed as KVCLS2.DAT, replacing the one received 2023-11-14 22:15:00 "
                         "UTC (kept as refused/turn-1/KVCLS2.DAT)"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(bytesOf(closedTurnFile(master, 2)), third);
    EXPECT_EQ(bytesOf(master / "refused/turn-1/KVCLS2.DAT"), second);
    const auto why = bytesOf(master / "refused/turn-1/KVCLS2.TXT");
    EXPECT_NE(std::string(why.begin(), why.end()).find("replaced by the closed turn received"),
              std::string::npos);

    // An mbox of older mail: its closed turn was received before the one in place.
    writeText(work / "old.mbox",
              "From leibner@example.org Mon Nov 13 12:00:00 2023\n" +
                  mailText("leibner@example.org", subject, {{"KVCLS2.DAT", late}}));
    r = runCli({"collect", master.string(), (work / "old.mbox").string(), "--no-receipts"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("not used: the closed turn of turn 1 in place as KVCLS2.DAT was received "
                         "later (2023-11-14 22:16:40 UTC) and is kept"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(bytesOf(closedTurnFile(master, 2)), third);

    // Made into a turn, the mailbox's closed turns are all of an earlier turn.
    ASSERT_EQ(runCli({"turn", master.string(), "--seed", "3"}).code, 0);
    r = runCli({"collect", master.string(), inbox.string(), "--no-receipts"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("already used: closed turn of turn 1, the game is at turn 2"),
              std::string::npos)
        << r.out;
}

// collect and turn on one game directory, in two processes: collect waits
// for the turn and then judges against the game the turn made.
TEST(MailCli, CollectWaitsForATurnBeingMadeAndJudgesTheNewGame) {
    testing::TempDir work;
    const fs::path master = work / "master";
    makeMailGame(master);
    const fs::path ahead = work / "ahead";
    fs::copy(master, ahead);
    ASSERT_EQ(runCli({"turn", ahead.string(), "--seed", "3"}).code, 0);
    const auto closed = closedTurnOf(master, 2, "orders", work.path());
    testing::putBytes(work / "KVCLS2.DAT", closed);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The "turn": holds the directory, then leaves the game at turn 2.
        ::close(ready[0]);
        std::string why;
        const DirectoryLock lock = DirectoryLock::tryAcquire(master, &why);
        const char c = lock ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::usleep(1500 * 1000);
        std::error_code ec;
        fs::copy_file(ahead / "KVGAME.DAT", master / "KVGAME.DAT",
                      fs::copy_options::overwrite_existing, ec);
        ::_exit(ec ? 1 : 0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    const auto r = runCli({"collect", master.string(), (work / "KVCLS2.DAT").string()});
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(r.out.find("waiting for it to finish"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("already used: closed turn of turn 1, the game is at turn 2"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(fs::exists(closedTurnFile(master, 2)));

    // A turn cut short: nothing is placed until it is completed.
    fs::create_directories(master / "KVTURN.NEW");
    const auto pending = runCli({"collect", master.string(), (work / "KVCLS2.DAT").string()});
    EXPECT_EQ(pending.code, 1);
    EXPECT_NE(pending.out.find("not placed: a turn was interrupted"), std::string::npos)
        << pending.out;
    EXPECT_FALSE(fs::exists(closedTurnFile(master, 2)));
    // Neither are a pipe or a device messages.
    const auto odd = runCli({"collect", master.string(), "/dev/zero"});
    EXPECT_NE(odd.out.find("/dev/zero: not a plain file or folder"), std::string::npos) << odd.out;
}

// `mail` names the KVMAIL.TXT line it could not use and fails for the family.
TEST(MailCli, MailNamesABadAddressLineAndFails) {
    testing::TempDir work;
    const fs::path master = work / "master";
    makeMailGame(master);
    writeText(master / "KVMAIL.TXT",
              "master = gm@example.org\nfamily1 = anna@example.org\nfamily3 = fritz at home\n");
    ManagerFile m = readManagerFile(master);
    m.playerNames = {"Anna", "leibner@example.org", "Fritz", "", "", "", "", ""};
    ASSERT_TRUE(writeManagerFile(master, m).ok);
    const auto r = runCli({"mail", master.string(), "--dry-run"});
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("3 - Fibonan: KVMAIL.TXT line 3 'family3 = fritz at home': not an "
                         "e-mail address; not sent"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("KVPLA1.DAT for anna@example.org written"), std::string::npos) << r.out;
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
