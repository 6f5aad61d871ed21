// Play by e-mail through the screens: the game master sends the new turn
// files from the Turn Manager to a sendmail stand-in, the player drops the
// message onto Game Slots, plays, and hands the closed turn to their mail
// program (a recorder here); the game master collects it back.
#include <sys/stat.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "mail/send_records.h"
#include "mail/turn_mail.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop
#include "ui/setup/closed_turn_sender.h"
#include "ui/setup/game_slots_mail.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_mail.h"
#include "ui/turns/turn_manager_screen.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// A game of all eight families at turn 1, written by the rules.
void makeGameAtTurnOne(const fs::path& dir) {
    // A fixed seed and fixed times keep the game the same from run to run; the game is written as
    // it was created, then MakeNewTurn is run once, so the directory ends at turn 1, which is why
    // the tests below expect "new turn 1 to open".
    GameState s;
    FamilySet all{};
    all.fill(true);
    distributeDefault(s, all);
    Random random(3);
    const DateTime when{2025, 1, 2, 8, 9, 10};
    // QVERIFY in a void helper returns from the helper only; the failure is still recorded against
    // the test function that called it.
    QVERIFY(buildNewGame(s, 1000, 25000, when, random, nullptr));
    QVERIFY(writeNewGame(dir, s, when, random, false).ok);
    // The clock is one day after the creation time, so the turn MakeNewTurn writes is dated after
    // the game it starts from.
    FixedClock clock(DateTime{2025, 1, 3, 8, 9, 10});
    StringTurnLog log;
    // The request holds pointers to the local random, clock and log, which live until MakeNewTurn
    // returns.
    MakeNewTurnRequest req;
    req.gameDirectory = dir;
    req.gameName = "Europa";
    req.random = &random;
    req.clock = &clock;
    req.log = &log;
    QVERIFY(MakeNewTurn(req).ok);
}

// Sends the drag-enter and then the drop straight to the widget, with no real drag session; the
// enter is checked first because in a real drag a widget only receives the drop after it accepts
// the enter.
void drop(QWidget& target, const fs::path& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &dropped);
}

QString textOf(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// Each test makes its own Rig and temporary directories, so the tests share nothing beyond the
// world tables loaded once in initTestCase.
class MailScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void turnGoesOutAndComesBack() {
        test::Rig app;
        QTemporaryDir work;
        // The master and player directories stand for the two computers; both slots carry the game
        // name Europa.
        const fs::path root = work.path().toStdString();
        const fs::path master = root / "master";
        const fs::path player = root / "player";
        fs::create_directories(master);
        fs::create_directories(player);
        makeGameAtTurnOne(master);
        // The master's address is stored only in the master's directory; after the drop it must
        // also turn up in the player's directory.
        mail::MailSettings settings;
        settings.master = "gm@example.org";
        QVERIFY(mail::writeMailSettings(master, settings).ok);
        QVERIFY(WriteSlot(app.session.programDirectory, 1, "Europa", master.string()));
        QVERIFY(WriteSlot(app.session.programDirectory, 2, "Europa", player.string()));

        // A sendmail that files every message it is given into a Maildir.
        const fs::path maildir = root / "sent";
        for (const char* sub : {"cur", "new", "tmp"}) {
            fs::create_directories(maildir / sub);
        }
        // The script counts the files already in new and writes its input to msgN, so the first
        // message lands in msg0 and a second would be msg1; checking that msg1 is absent shows
        // exactly one message went out.
        const fs::path script = root / "fake-sendmail";
        std::ofstream(script) << "#!/bin/sh\nn=$(ls '" << (maildir / "new").string()
                              << "' | wc -l)\ncat > '" << (maildir / "new").string() << "'/msg$n\n";
        ::chmod(script.c_str(), 0755);

        // Send settings live in the program directory rather than a game directory, so they hold
        // for both slots.
        mail::SendSettings way;
        way.way = mail::SendWay::Program;
        way.program = "thunderbird";
        QVERIFY(mail::writeSendSettings(app.session.programDirectory, way).ok);
        GameSlotsScreen gs(app.ctx);
        gs.show();
        std::vector<std::string> handedOff;
        // detectPrograms reports a single program, startProgram records its argv and returns pid
        // 4242 without starting anything, and programStatus reports exit 0 for any pid, so the
        // hand-off ends at once.
        ClosedTurnSender* sender = gs.mail()->sender();
        sender->detectPrograms = [] {
            return std::vector<mail::MailProgram>{
                {"thunderbird", "Thunderbird", "/usr/bin/thunderbird", {}}};
        };
        sender->startProgram = [&handedOff](const std::vector<std::string>& argv) {
            handedOff = argv;
            return mail::Started{4242, {}};
        };
        sender->programStatus = [](pid_t) { return std::optional<int>(0); };

        // The game master: family 2's player has an address, the others names.
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QCOMPARE(gs.mail()->statusText(2)->text(), QString("new turn 1 to open"));
        QCOMPARE(gs.familyOption(2)->toolTip(), QString("no closed turn; new turn 1 to open"));
        gs.button("Turn Manager")->click();
        TurnManagerScreen* tm = gs.turnManager();
        QVERIFY(tm != nullptr);
        QCOMPARE(tm->mail()->statusText(2)->text(), QString("no closed turn; new turn 1 to open"));
        // An address in family 2's name box makes it a mail recipient; Cartan keeps a plain name
        // and is reported as having no address.
        tm->nameBox(2)->setText("leibner@example.org");
        tm->mail()->sendmailCommand = [script] { return std::vector<std::string>{script}; };
        // The queued Yes answers the question the send button asks before mailing.
        app.dialogs.questionAnswers.push_back(true);
        tm->mail()->sendButton()->click();
        QVERIFY2(app.dialogs.lastText().contains("KVPLA2.DAT sent to leibner@example.org"),
                 qPrintable(app.dialogs.lastText()));
        QVERIFY(app.dialogs.lastText().contains("1 - Cartan: no e-mail address"));
        const fs::path sent = maildir / "new" / "msg0";
        QVERIFY(fs::exists(sent));
        QVERIFY(!fs::exists(maildir / "new" / "msg1"));
        tm->exitButton()->click();

        // The player drops the message onto Game Slots.
        QTest::mouseClick(gs.row(1), Qt::LeftButton);
        // On the player's slot nothing has arrived yet, so family 2's option stays hidden until
        // the import places its turn file.
        QVERIFY(!gs.familyOption(2)->isVisible());
        QVERIFY(gs.mail()->importButton()->isEnabled());
        drop(gs, sent);
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Information);
        QVERIFY(fs::exists(playerTurnFile(player, 2)));
        QVERIFY(gs.familyOption(2)->isVisible());
        QCOMPARE(gs.chosenFamily(), 2);
        QCOMPARE(mail::readMailSettings(player).master, std::string("gm@example.org"));
        // Sending needs a closed turn, which does not exist until Close All Turns.
        QVERIFY(!gs.mail()->sendButton()->isEnabled());  // nothing closed yet

        // ... plays and closes the turn, and hands it to the mail program.
        gs.button("Open Turn")->click();
        // Import is disabled while a turn is in play.
        QVERIFY(!gs.mail()->importButton()->isEnabled());
        gs.button("Suspend Playing Turn")->click();
        gs.button("Close All Turns")->click();
        QCOMPARE(gs.mail()->statusText(2)->text(), QString("closed turn of turn 1 ready"));
        QTest::mouseClick(gs.familyOption(2), Qt::LeftButton);
        QVERIFY(gs.mail()->sendButton()->isEnabled());
        gs.mail()->sendButton()->click();
        // The expected attachment is the closed turn file as an absolute, normalised path, turned
        // into a URL by mail::fileUrl in the same way as in the argv the sender builds.
        const std::string attached =
            fs::absolute(closedTurnFile(player, 2)).lexically_normal().string();
        // The program gets the -compose switch plus one argument carrying to, subject, body and
        // attachment, each quoted.
        QCOMPARE(handedOff,
                 (std::vector<std::string>{
                     "/usr/bin/thunderbird", "-compose",
                     "to='gm@example.org',subject='KORVANTH - Europa - Leibner family - closed "
                     "turn 1',body='The closed turn 1 of the Leibner family.',attachment='" +
                         mail::fileUrl(attached) + "'"}));
        QVERIFY(gs.mail()->statusText(2)->text().startsWith("turn 1 handed"));

        // The game master saves the player's message and collects it.
        mail::OutgoingMessage back;
        std::string error;
        // Builds the message the player's mail program would have sent and saves it as an .eml
        // file, the form in which the game master hands it to collect.
        QVERIFY(mail::closedTurnMessage(player, 2, "Europa", "gm@example.org", back, &error));
        std::vector<uint8_t> eml;
        QVERIFY(mail::buildMessage(back, eml, &error));
        std::ofstream(root / "turn.eml", std::ios::binary)
            .write(reinterpret_cast<const char*>(eml.data()), static_cast<long>(eml.size()));
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        gs.button("Turn Manager")->click();
        tm = gs.turnManager();
        // collect takes a list of file paths, here a single saved message.
        tm->mail()->collect({textOf((root / "turn.eml").string())});
        QVERIFY2(app.dialogs.lastText().contains("closed turn of turn 1 placed as KVCLS2.DAT"),
                 qPrintable(app.dialogs.lastText()));
        QCOMPARE(tm->statusColour(2), TurnManagerScreen::acceptedColour());
        QCOMPARE(tm->mail()->statusText(2)->text(), QString("closed turn of turn 1 ready"));
        QCOMPARE(tm->statusSquare(2)->toolTip(), QString("closed turn of turn 1 ready"));
        tm->exitButton()->click();
    }

    // An opened turn older than the new turn beside it is reported as stale; playing it warns, and
    // closing leaves family 1 without a closed file.
    void staleTurnsAreSaidAndLeft() {
        test::Rig app;
        QTemporaryDir work;
        const fs::path dir = work.path().toStdString();
        makeGameAtTurnOne(dir);
        GameState stale;
        QVERIFY(ReadGameFile(playerTurnFile(dir, 1), stale).ok);
        // The first argument of header.set is the turn number, so the opened turn claims turn 0
        // while the new turn file is turn 1.
        stale.header.set(0, "01-01-2025", "00:00:01");
        Random random(1);
        QVERIFY(WriteGameFile(openedTurnFile(dir, 1), stale, 0, random).ok);
        QVERIFY(WriteSlot(app.session.programDirectory, 1, "Stale", dir.string()));
        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QCOMPARE(gs.familyOption(1)->toolTip(),
                 QString("no closed turn; turn 0 still open (stale); new turn 1 to open"));
        QVERIFY(gs.mail()->statusText(1)->text().startsWith("turn 0 still open (stale)"));
        QTest::mouseClick(gs.familyOption(1), Qt::LeftButton);
        gs.button("Play Turn")->click();
        QVERIFY(app.dialogs.lastText().contains("stale"));
        gs.button("Suspend Playing Turn")->click();
        gs.button("Close All Turns")->click();
        // Close All Turns only informs about the stale turn rather than closing it.
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Information);
        QVERIFY(app.dialogs.lastText().contains("stale"));
        QVERIFY(!fs::exists(closedTurnFile(dir, 1)));
    }
};

KV_UI_TEST_MAIN(MailScreensTest)
#include "mail_screens_test.moc"
