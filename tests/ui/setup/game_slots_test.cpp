// The home screen driven as a player and a game master would: a whole game
// from an empty slot to a closed turn read by the Turn Manager, and the edge
// cases of the slot rows and family options.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"
// GCC at -O3 takes the optional answers of the scripted boxes for
// uninitialised; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop
#include "ui/setup/directory_picker.h"
#include "ui/setup/game_slots_mail.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/new_game_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// The shared rig, by the name the screenshot run also uses.
using App = test::Rig;

// A stand-in for the Map screen, found by its name as the real one is: the
// home screen hides it again on "Suspend Playing Turn".
void standInMap(App& app, QWidget& map) {
    map.setObjectName("MapScreen");
    app.navigator.setOpener(ScreenId::Map, [&app, &map] {
        app.openedScreens << "Map";
        map.show();
    });
}

bool onDisk(const fs::path& p) {
    return fs::exists(p);
}

// Picks `dir` in the directory picker or creates the game with the screen's
// defaults, as a player would in those modal screens.
void driveModals(GameSlotsScreen& gs, const fs::path& dir) {
    gs.runModal = [dir](QDialog& d) {
        if (auto* picker = qobject_cast<DirectoryPicker*>(&d)) {
            QVERIFY(picker->openDirectory(dir));
            picker->okButton()->click();
        } else if (auto* game = qobject_cast<NewGameScreen*>(&d)) {
            game->button("Create New Game")->click();
        }
    };
}

}  // namespace

class GameSlotsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void wholeGameOnOneMachine() {
        App app;
        QWidget mapScreen;
        standInMap(app, mapScreen);
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        GameSlotsScreen gs(app.ctx);
        gs.show();
        driveModals(gs, dir);

        // A fresh program directory gets its 100 empty slots.
        QCOMPARE(fs::file_size(app.session.programDirectory / kSlotsFileName),
                 uintmax_t(kSlotsFileSize));

        // Slot 1: no directory yet, then a name and a directory.
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QCOMPARE(app.dialogs.lastText(),
                 QString("Game Directory Not Valid\nPlease Select New Directory"));
        QTest::keyClicks(gs.row(0), "Test game");
        QCOMPARE(ReadSlot(app.session.programDirectory, 1).name, std::string("Test game"));
        gs.button("Select Game Directory")->click();
        QCOMPARE(ReadSlot(app.session.programDirectory, 1).directory, dir.string());
        QVERIFY(gs.button("Create New Game")->isVisible());

        // A new game: nobody has a turn yet, only the Turn Manager can act.
        gs.button("Create New Game")->click();
        QCOMPARE(app.dialogs.lastText(),
                 QString("The configuration file of the New Game has been succesfully saved"));
        QVERIFY(onDisk(gameFile(dir)));
        QCOMPARE(fs::file_size(gameFile(dir)), uintmax_t(24679));
        for (int f = 1; f <= kFamilyCount; ++f) {
            QVERIFY(!gs.familyOption(f)->isVisible());
        }
        QVERIFY(gs.button("Turn Manager")->isEnabled());
        QVERIFY(!gs.button("Open Turn")->isEnabled());

        // Turn Manager at turn 0: "Player n", every family human; turn 1.
        gs.button("Turn Manager")->click();
        TurnManagerScreen* tm = gs.turnManager();
        QVERIFY(tm != nullptr);
        QVERIFY(!gs.isVisible());
        QCOMPARE(tm->lastTurnNumber()->text(), QString("0"));
        QCOMPARE(tm->nameBox(3)->text(), QString("Player 3"));
        tm->makeNewTurnButton()->click();
        LogWindow* log = gs.logWindow();
        QVERIFY(log != nullptr);
        QVERIFY(log->closeButton()->isEnabled());
        QVERIFY(!log->waitShown());
        QVERIFY(log->text().find("First Turn: Players' Files Opening Skipped") !=
                std::string::npos);
        log->closeButton()->click();
        QVERIFY(gs.isVisible());
        for (int f = 1; f <= kFamilyCount; ++f) {
            QVERIFY(onDisk(playerTurnFile(dir, f)));
            QVERIFY(gs.familyMark(f, 0)->isVisible());
        }
        std::ifstream logFile(gameLogFile(dir), std::ios::binary);
        const std::string logText((std::istreambuf_iterator<char>(logFile)), {});
        QVERIFY(logText.find("KORVANTH GAME LOG") != std::string::npos);
        QVERIFY(logText.find("Writing new KVGAME.DAT") != std::string::npos);
        QCOMPARE(readManagerFile(dir).playerNames[1], std::string("Player 2"));

        // Family 1 opens its turn, suspends it, plays it again.
        QTest::mouseClick(gs.familyOption(1), Qt::LeftButton);
        QVERIFY(gs.button("Open Turn")->isEnabled());
        QVERIFY(!gs.button("Play Turn")->isEnabled());
        QVERIFY(fs::is_directory(oldTurnDirectory(dir, 1)));
        gs.button("Open Turn")->click();
        QVERIFY(!onDisk(playerTurnFile(dir, 1)));
        QVERIFY(onDisk(openedTurnFile(dir, 1)));
        QVERIFY(onDisk(notesFile(dir, 1)));
        QCOMPARE(gs.familyOption(1)->toolTip(),
                 QString("no closed turn; turn 1 open, not closed yet"));
        QVERIFY(app.session.turnInPlay);
        QCOMPARE(app.openedScreens, QStringList({"Messages", "Map"}));
        QVERIFY(gs.navLabel("Map")->isVisible());
        QVERIFY(gs.turnInformation()->text().startsWith("Cartan family - Turn # 1 - "));
        QVERIFY(gs.button("Suspend Playing Turn")->isEnabled());
        QVERIFY(!gs.button("Quit Korvanth")->isEnabled());
        QVERIFY(!gs.scrollBar()->isEnabled());

        app.session.state.territory(98).taxRate = 7;  // the player's work
        QVERIFY(mapScreen.isVisible());
        gs.button("Suspend Playing Turn")->click();
        QVERIFY(!mapScreen.isVisible());
        QVERIFY(!app.session.turnInPlay);
        QVERIFY(!gs.button("Suspend Playing Turn")->isEnabled());
        QVERIFY(!gs.navLabel("Map")->isVisible());
        QVERIFY(gs.turnInformation()->text().isEmpty());
        QVERIFY(gs.button("Quit Korvanth")->isEnabled());
        QVERIFY(gs.familyMark(1, 1)->isVisible());
        QVERIFY(!gs.familyMark(1, 0)->isVisible());

        app.session.state.territory(98).taxRate = 0;
        QTest::mouseClick(gs.familyOption(1), Qt::LeftButton);
        QVERIFY(gs.button("Play Turn")->isEnabled());
        QVERIFY(!gs.button("Open Turn")->isEnabled());
        gs.button("Play Turn")->click();
        QCOMPARE(app.session.state.territory(98).taxRate, uint8_t(7));
        gs.button("Suspend Playing Turn")->click();

        // Close All Turns: family 1's turn is closed and archived.
        gs.button("Close All Turns")->click();
        QVERIFY(onDisk(closedTurnFile(dir, 1)));
        QVERIFY(onDisk(oldTurnFile(dir, 1, 1)));
        QVERIFY(onDisk(openedTurnFile(dir, 1)));
        QVERIFY(gs.familyMark(1, 2)->isVisible());
        QVERIFY(!onDisk(closedTurnFile(dir, 2)));
        GameState closed;
        QVERIFY(ReadGameFile(closedTurnFile(dir, 1), closed).ok);
        QVERIFY(closed.inMessages.empty());
        QCOMPARE(closed.territory(98).taxRate, uint8_t(7));

        // The Turn Manager sees family 1's closed turn and nobody else's.
        gs.button("Turn Manager")->click();
        tm = gs.turnManager();
        QCOMPARE(tm->lastTurnNumber()->text(), QString("1"));
        QCOMPARE(tm->statusColour(1), TurnManagerScreen::acceptedColour());
        for (int f = 2; f <= kFamilyCount; ++f) {
            QCOMPARE(tm->statusColour(f), TurnManagerScreen::missingColour());
        }
        QCOMPARE(tm->nameBox(2)->text(), QString("Player 2"));
        tm->makeNewTurnButton()->click();
        log = gs.logWindow();
        QVERIFY(log->text().find(" - Territories") != std::string::npos);
        QVERIFY(log->text().find("Player's Game File not found") != std::string::npos);
        log->closeButton()->click();
        QVERIFY(!onDisk(closedTurnFile(dir, 1)));
        // The opened turn left behind by the hot-seat round is no stale turn.
        QCOMPARE(gs.familyOption(1)->toolTip(),
                 QString("orders of turn 1 used; new turn 2 to open"));
        QVERIFY(gs.mail()->statusText(1)->styleSheet().isEmpty());
        GameState game;
        QVERIFY(ReadGameFile(gameFile(dir), game).ok);
        QCOMPARE(game.header.turnNumber(), 2);
        QVERIFY(onDisk(oldGameFile(dir)));
    }

    // The selected slot's directory is mended outside the program: a click
    // on the same row shows the game; clicks while nothing changed only edit
    // the name and say the error once.
    void clickingTheSelectedRowAgainSeesAMendedDirectory() {
        App app;
        QTemporaryDir parent;
        const fs::path dir = fs::path(parent.path().toStdString()) / "game";
        WriteSlot(app.session.programDirectory, 1, "Mended", dir.string());
        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QCOMPARE(app.dialogs.lastText(),
                 QString("Game Directory Not Valid\nPlease Select New Directory"));
        const size_t boxes = app.dialogs.shown.size();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QCOMPARE(app.dialogs.shown.size(), boxes);
        QVERIFY(!gs.button("Create New Game")->isVisible());

        fs::create_directory(dir);
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QCOMPARE(app.dialogs.shown.size(), boxes);
        QVERIFY(gs.button("Create New Game")->isVisible());
        QVERIFY(gs.button("Turn Manager")->isVisible());
        QVERIFY(!gs.button("Turn Manager")->isEnabled());

        // The mark headings read as three words, each whole, over its marks.
        int lastRight = -1000;
        for (const QString text : {"New", "Open", "Closed"}) {
            QLabel* head = nullptr;
            for (QLabel* l : gs.findChildren<QLabel*>()) {
                head = l->text() == text && l->isVisible() ? l : head;
            }
            QVERIFY2(head != nullptr, qPrintable(text));
            const int width = head->fontMetrics().horizontalAdvance(text);
            QVERIFY2(width <= head->width(), qPrintable(text));
            QVERIFY(head->geometry().right() < gs.width());
            const int left = head->x() + (head->width() - width) / 2;
            QVERIFY2(left - lastRight >= 8, qPrintable(text));
            lastRight = left + width;
            const int m = text == "New" ? 0 : text == "Open" ? 1 : 2;
            QCOMPARE(gs.familyMark(1, m)->geometry().center().x(), head->geometry().center().x());
        }
    }

    void scrollingAndRows() {
        App app;
        QTemporaryDir gameDir;
        WriteSlot(app.session.programDirectory, 98, "Ninety-eight", "");
        WriteSlot(app.session.programDirectory, 100, "Last", gameDir.path().toStdString());
        GameSlotsScreen gs(app.ctx);
        gs.show();
        gs.scrollBar()->setValue(96);
        QCOMPARE(gs.scrollBar()->value(), 96);
        QCOMPARE(gs.scrollBar()->maximum(), 96);
        QCOMPARE(gs.row(2)->text(), QString("Ninety-eight"));
        QCOMPARE(gs.row(4)->text(), QString("Last"));

        // A slot without a directory: only the slot buttons remain.
        QTest::mouseClick(gs.row(2), Qt::LeftButton);
        QCOMPARE(app.session.currentSlot, 98);
        QCOMPARE(app.dialogs.lastText(),
                 QString("Game Directory Not Valid\nPlease Select New Directory"));
        QVERIFY(gs.button("Erase Slot")->isVisible());
        QVERIFY(gs.button("Select Game Directory")->isVisible());
        for (const char* hidden : {"Create New Game", "Open Turn", "Play Turn", "Turn Manager",
                                   "Close All Turns", "View Old Turns", "Suspend Playing Turn"}) {
            QVERIFY2(!gs.button(hidden)->isVisible(), hidden);
        }

        // "Erase Slot" answered No keeps the slot; Yes empties it.
        const auto before = ReadSlot(app.session.programDirectory, 98);
        gs.button("Erase Slot")->click();
        QCOMPARE(app.dialogs.lastText(), QString("ERASE SLOT\nAre You Sure?"));
        // Enter on the question never erases.
        QVERIFY(app.dialogs.shown.back().preselected == DefaultAnswer::No);
        QCOMPARE(ReadSlot(app.session.programDirectory, 98), before);
        QCOMPARE(gs.row(2)->text(), QString("Ninety-eight"));
        app.dialogs.questionAnswers.push_back(true);
        gs.button("Erase Slot")->click();
        QCOMPARE(ReadSlot(app.session.programDirectory, 98), SlotRecord{});
        QVERIFY(gs.row(2)->text().isEmpty());
        QCOMPARE(app.session.currentSlot, 0);

        // Only the selected row invites a name, and only while it has none.
        QTest::mouseClick(gs.row(2), Qt::LeftButton);
        QCOMPARE(gs.row(2)->placeholderText(), QString("Write here the Game Name"));
        QVERIFY(gs.row(3)->placeholderText().isEmpty());
        // A game without a name shows where it is rather than pass for a free slot.
        WriteSlot(app.session.programDirectory, 99, "", "/games/unnamed");
        app.session.slotTable = loadSlotTable(app.session.programDirectory);
        gs.scrollBar()->setValue(95);
        gs.scrollBar()->setValue(96);
        QCOMPARE(gs.row(3)->placeholderText(), QString("/games/unnamed"));
        QVERIFY(gs.row(3)->text().isEmpty());

        // A valid slot with no game: no family, no Turn Manager.
        QTest::mouseClick(gs.row(4), Qt::LeftButton);
        QCOMPARE(app.session.currentSlot, 100);
        QVERIFY(gs.button("Turn Manager")->isVisible());
        QVERIFY(!gs.button("Turn Manager")->isEnabled());
        QVERIFY(gs.button("Create New Game")->isVisible());
    }

    void familyWithOnlyAClosedTurn() {
        App app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        GameState state;
        Random random(7);
        QVERIFY(WriteGameFile(closedTurnFile(dir, 4), state, 0, random).ok);
        WriteSlot(app.session.programDirectory, 1, "Closed only", dir.string());
        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QVERIFY(gs.familyOption(4)->isVisible());
        QVERIFY(gs.familyMark(4, 2)->isVisible());
        QVERIFY(!gs.familyMark(4, 0)->isVisible());
        QVERIFY(!gs.familyOption(3)->isVisible());
        QTest::mouseClick(gs.familyOption(4), Qt::LeftButton);
        QCOMPARE(app.session.playerFamily, 4);
        QVERIFY(!gs.button("Open Turn")->isEnabled());
        QVERIFY(!gs.button("Play Turn")->isEnabled());
        QVERIFY(!gs.button("View Old Turns")->isEnabled());
        // Nothing is in play, so nothing can be suspended over a turn file.
        QVERIFY(!gs.button("Suspend Playing Turn")->isEnabled());
    }

    void damagedTurnFileIsRefused() {
        App app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        const std::vector<uint8_t> junk(500, 0x41);
        QVERIFY(writeFileAtomically(playerTurnFile(dir, 2), junk).ok);
        WriteSlot(app.session.programDirectory, 1, "Damaged", dir.string());
        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QTest::mouseClick(gs.familyOption(2), Qt::LeftButton);
        gs.button("Open Turn")->click();
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Warning);
        QCOMPARE(app.dialogs.lastText(),
                 QString::fromStdString(playerTurnFile(dir, 2).string()) +
                     "\nseems to be Corrupted\n\nGame file Opening Aborted");
        QVERIFY(onDisk(playerTurnFile(dir, 2)));
        QVERIFY(!onDisk(openedTurnFile(dir, 2)));
        QVERIFY(!app.session.turnInPlay);
        QVERIFY(app.openedScreens.isEmpty());
        QVERIFY(gs.button("Quit Korvanth")->isEnabled());
        QVERIFY(gs.scrollBar()->isEnabled());
    }

    void watchdogBringsTheScreenBack() {
        App app;
        GameSlotsScreen gs(app.ctx);
        gs.show();
        QVERIFY(!gs.watchdogTick());
        gs.hide();
        QWidget other;
        other.show();
        QVERIFY(!gs.watchdogTick());
        other.hide();
        QVERIFY(gs.watchdogTick());
        QVERIFY(gs.isVisible());
    }

    // A Make New Turn killed after saving its new turn: choosing the slot puts
    // the new turn in place before anybody can open the old one.
    void choosingASlotCompletesAnInterruptedTurn() {
        App app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        GameState game;
        FamilySet all{};
        all.fill(true);
        distributeDefault(game, all);
        Random random(3);
        QVERIFY(buildNewGame(game, 1000, 25000, DateTime{2025, 1, 2, 8, 9, 10}, random, nullptr));
        game.header.set(4, "01-02-2025", "08:09:10");
        QVERIFY(WriteGameFile(dir / "KVGAME.DAT", game, 0, random).ok);
        fs::create_directory(dir / kCommittedFolder);
        game.header.set(5, "01-03-2025", "08:09:10");
        QVERIFY(WriteGameFile(dir / kCommittedFolder / "KVGAME.DAT", game, 0, random).ok);
        QVERIFY(WriteGameFile(dir / kCommittedFolder / "KVPLA1.DAT", game, 0, random).ok);
        QVERIFY(WriteSlot(app.session.programDirectory, 1, "Interrupted", dir.string()));

        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QVERIFY(!fs::exists(dir / kCommittedFolder));
        GameState now;
        QVERIFY(ReadGameFile(dir / "KVGAME.DAT", now).ok);
        QCOMPARE(now.header.turnNumber(), 5);
        QVERIFY(fs::exists(dir / "KVGAME.OLD"));
        QVERIFY(fs::exists(dir / "KVPLA1.DAT"));
    }
};

KV_UI_TEST_MAIN(GameSlotsTest)
#include "game_slots_test.moc"
