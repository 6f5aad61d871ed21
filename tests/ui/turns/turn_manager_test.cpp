// The Turn Manager screen on a stored game: what it shows of the closed turns
// that have arrived, who plays each family, KVMANG.DAT, and the log window.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/kept_aside.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"
#include "ui/ui_test_main.h"
// GCC at -O3 takes the optional answers of the scripted boxes for
// uninitialised; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so the CRLF line ends of the game log reach the comparisons
// unchanged.
std::string contentsOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A game at `turn` written as KVGAME.DAT and read into the session, as the
// Game Slots screen does before it opens the Turn Manager.
GameState storeGame(test::Rig& app, const fs::path& dir, int turn) {
    GameState state;
    // A fixed seed makes the built game, and so every file written from it, the same on each run.
    Random random(11);
    FamilySet all;
    all.fill(true);
    distributeDefault(state, all);
    std::string error;
    const DateTime when{2024, 3, 9, 10, 20, 30};
    // On failure the test process stops at once with the builder's own message, since no check can
    // mean anything without a game.
    if (!buildNewGame(state, 1000, 25000, when, random, &error)) {
        qFatal("%s", error.c_str());
    }
    // Only the turn number comes from the caller; date and time stay those of `when`, so a game
    // stored at turn 4 shows 03-09-2024 and 10:20:30 on the screen.
    state.header.set(turn, when.date(), when.time());
    // The game is written to disk and then read back into the session, because the screen works
    // from the session's state and directory, not from the value returned here.
    if (!WriteGameFile(gameFile(dir), state, 0, random).ok) {
        qFatal("cannot write the game");
    }
    app.session.gameDirectory = dir;
    if (!ReadGameFile(gameFile(dir), app.session.state).ok) {
        qFatal("cannot read the game");
    }
    // Returns the state as built, which the tests use as the reference for the closed turns they
    // write beside it.
    return state;
}

}  // namespace

class TurnManagerTest : public QObject {
    Q_OBJECT
  private slots:
    // The world tables are set up once for the whole class, before any game is built.
    void initTestCase() { InitWorldTables(); }

    void statusSquaresFromClosedTurns() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        const GameState game = storeGame(app, dir, 4);
        Random random(3);
        // Family 1's closed turn is the game itself, so its turn and date match and it is shown as
        // accepted.
        QVERIFY(WriteGameFile(closedTurnFile(dir, 1), game, 0, random).ok);
        // 900 identical bytes cannot be read as a game, which gives family 2 the damaged colour.
        QVERIFY(writeFileAtomically(closedTurnFile(dir, 2), std::vector<uint8_t>(900, 7)).ok);
        GameState older = game;
        // Only turn and date differ from the game, so family 3's file reads as a closed turn of
        // another turn rather than as damage.
        older.header.set(3, "03-02-2024", "10:20:30");
        QVERIFY(WriteGameFile(closedTurnFile(dir, 3), older, 0, random).ok);

        TurnManagerScreen tm(app.ctx, "Four turns");
        // openScreen reads the game header and every family's closed turn; the checks below need
        // no other step.
        tm.openScreen();
        QCOMPARE(tm.gameNameBox()->text(), QString("Four turns"));
        QVERIFY(tm.gameNameBox()->isReadOnly());
        QCOMPARE(tm.lastTurnNumber()->text(), QString("4"));
        QCOMPARE(tm.lastTurnDate()->text(), QString("03-09-2024"));
        QCOMPARE(tm.lastTurnTime()->text(), QString("10:20:30"));
        // Families 4 and 8 have no closed-turn file at all, so both must show the missing colour.
        const struct {
            int family;
            QColor colour;
        } cases[] = {{1, TurnManagerScreen::acceptedColour()},
                     {2, TurnManagerScreen::corruptedColour()},
                     {3, TurnManagerScreen::differentColour()},
                     {4, TurnManagerScreen::missingColour()},
                     {8, TurnManagerScreen::missingColour()}};
        for (const auto& c : cases) {
            QCOMPARE(tm.statusColour(c.family), c.colour);
        }
        // The legend names each colour the squares can take, in that colour.
        QVERIFY(tm.statusLegend()->isVisible());
        const QString legend = tm.statusLegend()->text();
        for (const auto& [colour, word] : {std::pair{TurnManagerScreen::acceptedColour(), "closed"},
                                           {TurnManagerScreen::differentColour(), "other turn"},
                                           {TurnManagerScreen::corruptedColour(), "damaged"},
                                           {TurnManagerScreen::missingColour(), "not closed"}}) {
            // The legend is rich text: each entry is a span in the colour's #rrggbb name holding a
            // filled square, then a non-breaking space and the word, so the check also proves that
            // each word sits beside its own colour.
            QVERIFY2(legend.contains(colour.name() + "\">&#9632;</span>&nbsp;" + word), word);
        }
        // The game's own state is not touched by reading the closed turns.
        QCOMPARE(app.session.state.header, game.header);
    }

    void managerFileAndComputerPlayers() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        storeGame(app, dir, 2);
        // ManagerFile arrays count from 0 while the screen's boxes count families from 1: index 4
        // is family 5 and index 0 is family 1.
        ManagerFile m;
        m.computerPlayer[4] = 1;
        m.playerNames[0] = "alice@example.org";
        m.playerNames[4] = "robot";
        QVERIFY(writeManagerFile(dir, m).ok);

        TurnManagerScreen tm(app.ctx, "Names");
        // show() is enough for the screen to load KVMANG.DAT, as the first check below proves.
        tm.show();
        QCOMPARE(tm.nameBox(1)->text(), QString("alice@example.org"));
        QVERIFY(tm.computerBox(5)->isChecked());
        // A computer family has no name box and no status square; only the blinking label stands
        // in that row.
        QVERIFY(!tm.nameBox(5)->isVisible());
        QVERIFY(!tm.statusSquare(5)->isVisible());
        QVERIFY(tm.computerLabel(5)->isVisible());
        QVERIFY(!tm.computerLabel(1)->isVisible());
        // The label blinks between red and black.
        const QColor first = tm.computerLabel(5)->palette().color(QPalette::WindowText);
        // One sample after a second can fall on the same phase of the blink, so a second wait of
        // up to 600 ms gives the colour time to change before the check fails.
        QTest::qWait(1100);
        QVERIFY(
            tm.computerLabel(5)->palette().color(QPalette::WindowText) != first ||
            QTest::qWaitFor(
                [&] { return tm.computerLabel(5)->palette().color(QPalette::WindowText) != first; },
                600));

        // Each click toggles the mark: family 5 becomes human again and family 2 becomes a
        // computer player.
        tm.computerBox(5)->click();
        tm.computerBox(2)->click();
        QVERIFY(tm.nameBox(5)->isVisible());
        QVERIFY(!tm.nameBox(2)->isVisible());
        tm.nameBox(1)->setText("bob");
        // The read-only game name hands the focus on.
        tm.activateWindow();
        tm.gameNameBox()->setFocus();
        QVERIFY(!tm.gameNameBox()->hasFocus());

        QSignalSpy exited(&tm, &TurnManagerScreen::exited);
        // Exit both emits exited and writes KVMANG.DAT; the file is read back from disk below.
        tm.exitButton()->click();
        QCOMPARE(exited.count(), 1);
        QVERIFY(!tm.isVisible());
        const ManagerFile written = readManagerFile(dir);
        QCOMPARE(written.computerPlayer[1], uint8_t(1));
        QCOMPARE(written.computerPlayer[4], uint8_t(0));
        QCOMPARE(written.playerNames[0], std::string("bob"));
        // The name stored for family 5 survives its time as a computer player, even though its box
        // was hidden.
        QCOMPARE(written.playerNames[4], std::string("robot"));
        // The rewritten file keeps exactly the fixed size, whatever the lengths of the names.
        QCOMPARE(fs::file_size(dir / kManagerFileName), uintmax_t(kManagerFileSize));
    }

    void newGameIgnoresOldManagerFile() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        storeGame(app, dir, 0);
        ManagerFile m;
        // Every family is marked as a computer player and one name is left behind, so any use of
        // this file at turn 0 would show.
        m.computerPlayer.fill(1);
        m.playerNames[2] = "left over";
        QVERIFY(writeManagerFile(dir, m).ok);
        TurnManagerScreen tm(app.ctx, "Fresh");
        tm.openScreen();
        // At turn 0 each row shows its default "Player N" name and no mark, whatever KVMANG.DAT
        // holds.
        for (int f = 1; f <= kFamilyCount; ++f) {
            QCOMPARE(tm.nameBox(f)->text(), "Player " + QString::number(f));
            QVERIFY(!tm.computerBox(f)->isChecked());
        }
    }

    // What was kept aside is in sight and reachable; a damaged KVMANG.DAT
    // is said before anything is made from it.
    void keptAsideFilesAndADamagedManagerFileAreShown() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        storeGame(app, dir, 2);
        const std::vector<uint8_t> junk = {1, 2, 3};
        // The junk is recorded as kept aside for turn 2 with its reason, which is what the label
        // and its tooltip must show.
        QVERIFY(keepBytesAside("KVCLS3.DAT", junk, dir, 2, "damaged: too short"));
        // The file has the right size, so only its content can make it damaged; the expected
        // message ties byte 4 to family 5's computer-player mark, and 7 is reported as damage.
        std::vector<uint8_t> manager(kManagerFileSize, ' ');
        std::fill(manager.begin(), manager.begin() + 8, 0);
        manager[4] = 7;
        QVERIFY(writeFileAtomically(dir / kManagerFileName, manager));

        TurnManagerScreen tm(app.ctx, "Kept");
        tm.openScreen();
        QVERIFY(tm.keptAsideLabel()->isVisible());
        QVERIFY(tm.keptAsideLabel()->text().contains("1 kept aside"));
        QVERIFY(tm.keptAsideLabel()->toolTip().contains("turn 2: KVCLS3.DAT - damaged: too short"));
        // The warning goes through the scripted dialogs, so lastText holds what the player would
        // have read.
        QVERIFY(app.dialogs.lastText().contains(
            "KVMANG.DAT is damaged: the computer-player mark of family 5 is 7"));
        QVERIFY(!tm.computerBox(5)->isChecked());  // read as the lenient reader reads it
    }

    void makeNewTurnShowsTheLogAndAppendsIt() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        storeGame(app, dir, 0);
        { std::ofstream(gameLogFile(dir), std::ios::binary) << "EARLIER\r\n"; }
        // The fixed clock makes the new turn's date predictable: 03-10-2024 is checked after the
        // log is closed.
        FixedClock clock({2024, 3, 10, 8, 0, 0});
        TurnManagerScreen tm(app.ctx, "Log");
        tm.setClock(&clock);
        tm.openScreen();
        QSignalSpy opened(&tm, &TurnManagerScreen::logOpened);
        // By the time the click returns, the turn is made: the screen is hidden, the log window
        // exists and logOpened was emitted once.
        tm.makeNewTurnButton()->click();
        QCOMPARE(opened.count(), 1);
        LogWindow* log = tm.logWindow();
        QVERIFY(log != nullptr);
        QVERIFY(!tm.isVisible());
        QCOMPARE(log->windowTitle(), QString("KORVANTH    Turn Manager Log Window"));
        QVERIFY(log->closeButton()->isEnabled());
        QVERIFY(log->textBox()->isEnabled());
        // The wait sign is gone and the controls are enabled, because the turn has already
        // finished.
        QVERIFY(!log->waitShown());
        QVERIFY(log->textBox()->font().fixedPitch());
        const std::string text = log->text();
        // The first line is "Game Name: " and the name padded with 47 spaces, then CRLF; rfind at
        // position 0 is a starts-with test.
        QVERIFY(text.rfind("Game Name: Log" + std::string(47, ' ') + "\r\n", 0) == 0);
        QVERIFY(text.find("Turn: # 1\r\n") != std::string::npos);
        QVERIFY(log->textBox()->toPlainText().contains("Writing new KVMANG.DAT"));
        // The text box shows the log without carriage returns, while log->text() keeps the CRLF
        // that goes to the file.
        QVERIFY(!log->textBox()->toPlainText().contains('\r'));

        // The guard becomes null only when the window is deleted, which happens some time after
        // the close and is awaited below.
        QPointer<LogWindow> guard(log);
        QSignalSpy closed(log, &LogWindow::closedLog);
        log->closeButton()->click();
        QCOMPARE(closed.count(), 1);
        // Closing appends the log and one empty line, both with CRLF, after what the file already
        // held.
        QCOMPARE(contentsOf(gameLogFile(dir)), "EARLIER\r\n" + text + "\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return guard.isNull(); }, 1000));
        GameState game;
        QVERIFY(ReadGameFile(gameFile(dir), game).ok);
        QCOMPARE(game.header.turnNumber(), 1);
        QCOMPARE(game.header.date(), std::string("03-10-2024"));
    }

    void logWindowWhileRunning() {
        QTemporaryDir tmp;
        ScriptedDialogs dialogs;
        // The log window is built on its own here, with a directory for its log file and scripted
        // dialogs that count beeps.
        LogWindow log(tmp.path().toStdString(), dialogs);
        log.show();
        // line() ends its text with CRLF, while dot() adds a bare "." to the current line, as the
        // raw text compared below shows.
        log.log().line("Opening old KVGAME.DAT");
        log.log().dot();
        // Before finish() the close button and the text box are disabled, and the wait sign is
        // shown.
        QVERIFY(!log.closeButton()->isEnabled());
        QVERIFY(!log.textBox()->isEnabled());
        QVERIFY(log.waitShown());
        // The text box catches up within a glance.
        QTRY_COMPARE(log.textBox()->toPlainText(), QString("Opening old KVGAME.DAT\n."));
        QCOMPARE(log.text(), std::string("Opening old KVGAME.DAT\r\n."));

        // The window manager's close is refused with a beep while the turn
        // is made; afterwards it acts as "Close LOG Window".
        QSignalSpy closed(&log, &LogWindow::closedLog);
        // One close event is sent twice: while the turn is still being made it is refused with a
        // beep, and after finish() the same event closes the window.
        QCloseEvent close;
        QCoreApplication::sendEvent(log.windowHandle(), &close);
        QVERIFY(log.isVisible());
        QCOMPARE(dialogs.beeps, 1);
        // Nothing is written to the game log until the window really closes.
        QVERIFY(!fs::exists(gameLogFile(tmp.path().toStdString())));
        log.finish();
        QCoreApplication::sendEvent(log.windowHandle(), &close);
        QVERIFY(!log.isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(contentsOf(gameLogFile(tmp.path().toStdString())),
                 std::string("Opening old KVGAME.DAT\r\n.\r\n\r\n"));
    }

    // Once the turn is made the log is read with the keyboard alone.
    void logWindowScrollsWithTheKeys() {
        QTemporaryDir tmp;
        ScriptedDialogs dialogs;
        LogWindow log(tmp.path().toStdString(), dialogs);
        log.show();
        log.activateWindow();
        // The keys below go to whichever widget has focus, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(&log));
        // 300 lines overflow the text box, so the scroll bar has a range to move through.
        for (int i = 0; i < 300; ++i) {
            log.log().line("Territory " + std::to_string(i));
        }
        log.finish();
        QScrollBar* bar = log.textBox()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // After finish() the view rests on the last line.
        QCOMPARE(bar->value(), bar->maximum());
        auto press = [](Qt::Key key) {
            // Keys go to the widget the window itself focused, so the test also proves that this
            // widget scrolls the text.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, key);
        };
        press(Qt::Key_PageUp);
        QVERIFY(bar->value() < bar->maximum());
        const int afterPage = bar->value();
        press(Qt::Key_Up);
        QVERIFY(bar->value() < afterPage);
        press(Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        press(Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        press(Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        // The window is closed through its button, which writes the log into the temporary
        // directory.
        log.closeButton()->click();
    }
};

// Registers this class under the file's name, turn_manager_test, in the shared screen-test runner.
KV_UI_TEST_MAIN(TurnManagerTest)
#include "turn_manager_test.moc"
