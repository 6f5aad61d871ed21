// The frame as the game's one window: "Quit Korvanth" and the frame's close
// button really end the program, a click on the frame never hides the game,
// every question that destroys defaults to No, and closing any window from
// outside leaves the home screen in front and usable.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "gamedata/game_file.h"
#include "gamedata/settings_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/first_turn_game.h"
#include "ui/common/game_program.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_look.h"
#include "ui/player/map_view.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/old_turns_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

struct Program {
    test::Rig rig;
    std::unique_ptr<GameProgram> program;
    Program() {
        program = std::make_unique<GameProgram>(rig.session, rig.dialogs, rig.music, rig.sound,
                                                rig.help, rig.pictures);
    }
    FrameWindow& frame() { return program->frame(); }
    GameSlotsScreen* home() { return qobject_cast<GameSlotsScreen*>(program->gameSlotsScreen()); }
    // Start-up and the title's click: the home screen in front.
    GameSlotsScreen* startAtHome() {
        program->start();
        QTest::mouseClick(program->titleScreen(), Qt::LeftButton);
        return home();
    }
};

// Runs the event loop as main() does until the program ends; the exit code,
// or -1 when it did not end within ten seconds.
int runUntilEnd(const std::function<void()>& act) {
    QTimer::singleShot(0, act);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(10000);
    return QApplication::exec();
}

// What the window manager's close button does to a window; a screen on the
// frame's stage has none, so it is closed as its own code would.
void closeFromOutside(QWidget* w) {
    if (w->isWindow() && w->windowHandle() != nullptr) {
        QCloseEvent close;
        QCoreApplication::sendEvent(w->windowHandle(), &close);
    } else {
        w->close();
    }
}

bool homeInFront(Program& p) {
    GameSlotsScreen* home = p.home();
    const QList<QWidget*> shown = p.frame().shownScreens();
    return home != nullptr && home->isVisible() && home->isEnabled() && !shown.isEmpty() &&
           shown.last() == home;
}

// A game at turn 1 in `dir`, every family human, in slot 1.
void gameInSlotOne(const fs::path& programDir, const fs::path& dir) {
    QVERIFY(test::makeFirstTurnGame(dir, "Window game", 5, programDir));
}

}  // namespace

class WindowModelTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void quitEndsTheProgramWithExitCodeZero() {
        Program p;
        GameSlotsScreen* home = p.startAtHome();
        QVERIFY(home != nullptr);
        p.rig.session.settings.soundOn = 1;
        QCOMPARE(runUntilEnd([home] { home->button("Quit Korvanth")->click(); }), 0);
        QCOMPARE(kv::ReadSettings(p.rig.session.programDirectory).soundOn, uint8_t(1));
        QVERIFY(!p.frame().isVisible());
    }

    void frameCloseButtonQuitsFromTitleAndHome() {
        {
            Program p;
            p.program->start();
            QCOMPARE(runUntilEnd([&p] { closeFromOutside(&p.frame()); }), 0);
        }
        Program p;
        p.startAtHome();
        QCOMPARE(runUntilEnd([&p] { closeFromOutside(&p.frame()); }), 0);
        QVERIFY(QFile::exists(p.rig.dir.filePath("KORVANTH.INI")));
    }

    void frameCloseWithATurnInPlayAsksToSuspendFirst() {
        Program p;
        QTemporaryDir game;
        gameInSlotOne(p.rig.session.programDirectory, game.path().toStdString());
        GameSlotsScreen* home = p.startAtHome();
        QTest::mouseClick(home->row(0), Qt::LeftButton);
        home->chooseFamily(2);
        home->openTurn();
        QCOMPARE(p.rig.session.turnInPlay, 1);

        // No: the game goes on, nothing was written.
        closeFromOutside(&p.frame());
        QCOMPARE(p.rig.dialogs.lastText(),
                 QString("A turn is in play.\nSuspend it and quit KORVANTH?"));
        QVERIFY(p.frame().isVisible());
        QCOMPARE(p.rig.session.turnInPlay, 1);

        // Yes: the turn is suspended, then the program ends.
        p.rig.dialogs.questionAnswers.push_back(true);
        QCOMPARE(runUntilEnd([&p] { closeFromOutside(&p.frame()); }), 0);
        QCOMPARE(p.rig.session.turnInPlay, 0);
        QVERIFY(fs::exists(openedTurnFile(game.path().toStdString(), 2)));
    }

    void screensLiveInTheFrameAndAClickOnItKeepsThemInFront() {
        Program p;
        GameSlotsScreen* home = p.startAtHome();
        FrameWindow& frame = p.frame();
        QVERIFY(!home->isWindow());
        QCOMPARE(home->parentWidget(), frame.stage());
        // Centred in the frame at the largest scale that fits it, or at its
        // design size when the player keeps 1:1.
        frame.resize(1000, 760);
        QTRY_VERIFY(
            (home->geometry().center() - frame.stage()->rect().center()).manhattanLength() <= 2);
        const double f = frame.screenScale();
        QVERIFY(f > 1.4);
        QCOMPARE(home->size(),
                 QSize(qRound(MainScreen::kWidth * f), qRound(MainScreen::kHeight * f)));
        frame.setOneToOne(true);
        QCOMPARE(home->size(), QSize(MainScreen::kWidth, MainScreen::kHeight));
        QVERIFY((home->geometry().center() - frame.stage()->rect().center()).manhattanLength() <=
                2);
        frame.setOneToOne(false);

        // A click on the frame's background, its menu and maximising it.
        QWindow* window = frame.windowHandle();
        QVERIFY(window != nullptr);
        const QPoint corner = frame.stage()->mapTo(&frame, QPoint(4, 4));
        QTest::mouseClick(window, Qt::LeftButton, {}, corner);
        frame.converterAction()->trigger();
        QWidget* converter = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "ConverterScreen" && w->isVisible()) {
                converter = w;
            }
        }
        QVERIFY(converter != nullptr);
        // A window opened over the game belongs to the frame.
        QVERIFY(converter->windowHandle() != nullptr);
        QCOMPARE(converter->windowHandle()->transientParent(), window);
        closeFromOutside(converter);
        frame.showMaximized();
        frame.showNormal();
        QTest::mouseClick(window, Qt::LeftButton, {}, corner);

        QVERIFY(homeInFront(p));
        const QPoint middle = home->geometry().center();
        QWidget* hit = frame.stage()->childAt(middle);
        QVERIFY(hit == home || home->isAncestorOf(hit));
    }

    void closingAnyWindowFromOutsideLeavesTheHomeScreenUsable() {
        Program p;
        QTemporaryDir game;
        const fs::path dir = game.path().toStdString();
        gameInSlotOne(p.rig.session.programDirectory, dir);
        p.program->start();

        // The title leads on, as its click does.
        closeFromOutside(p.program->titleScreen());
        QTRY_VERIFY(homeInFront(p));
        GameSlotsScreen* home = p.home();
        QTest::mouseClick(home->row(0), Qt::LeftButton);

        // The screens of the navigation links.
        for (ScreenId id : {ScreenId::Options, ScreenId::BattleSimulator}) {
            p.program->navigator().open(id);
            QWidget* screen = p.frame().shownScreens().last();
            QVERIFY(screen != home);
            closeFromOutside(screen);
            QTRY_VERIFY(homeInFront(p));
        }

        // A turn in play: its Map and Messages.
        home->chooseFamily(1);
        home->openTurn();
        // The map's family marks follow the Options choice at once.
        MapView* mapView = p.program->mapScreen()->view();
        QCOMPARE(mapView->familyMarks(), p.program->context().familyMarks());
        p.program->context().look.familyMarks = !mapView->familyMarks();
        p.program->context().lookChanged();
        QCOMPARE(mapView->familyMarks(), p.program->context().look.familyMarks);
        for (QWidget* screen : {static_cast<QWidget*>(p.program->mapScreen()),
                                static_cast<QWidget*>(p.program->messagesScreen())}) {
            QVERIFY(screen != nullptr && screen->isVisible());
            closeFromOutside(screen);
        }
        QTRY_VERIFY(homeInFront(p));
        QVERIFY(home->button("Suspend Playing Turn")->isEnabled());
        home->suspendPlayingTurn();

        // The old turns viewer goes back as its button does.
        home->closeAllTurns();
        home->chooseFamily(1);
        QVERIFY(home->button("View Old Turns")->isEnabled());
        home->viewOldTurns();
        QWidget* viewer = p.frame().shownScreens().last();
        QVERIFY(qobject_cast<OldTurnsScreen*>(viewer) != nullptr);
        closeFromOutside(viewer);
        QTRY_VERIFY(homeInFront(p));
        QCOMPARE(p.rig.session.viewingOldTurn, 0);

        // The Turn Manager leaves as "Exit Turn Manager" does.
        home->button("Turn Manager")->click();
        TurnManagerScreen* tm = home->turnManager();
        QVERIFY(tm != nullptr && tm->isVisible() && !home->isVisible());
        QCOMPARE(tm->parentWidget(), p.frame().stage());
        closeFromOutside(tm);
        QTRY_VERIFY(homeInFront(p));

        // The log window appends the log and gives Game Slots back.
        const auto logSize = fs::file_size(dir / "KVGAME.LOG");
        home->button("Turn Manager")->click();
        home->turnManager()->makeNewTurnButton()->click();
        LogWindow* log = home->logWindow();
        QVERIFY(log != nullptr && log->isVisible());
        QVERIFY(log->windowHandle() != nullptr);
        QCOMPARE(log->windowHandle()->transientParent(), p.frame().windowHandle());
        closeFromOutside(log);
        QTRY_VERIFY(homeInFront(p));
        QVERIFY(fs::file_size(dir / "KVGAME.LOG") > logSize);
        QVERIFY(home->button("Quit Korvanth")->isEnabled());

        // The home screen itself is not closed: it stays, with a beep.
        const int beeps = p.rig.dialogs.beeps;
        closeFromOutside(home);
        QVERIFY(homeInFront(p));
        QCOMPARE(p.rig.dialogs.beeps, beeps + 1);
    }

    void destructiveQuestionsDefaultToNo() {
        struct Case {
            DefaultAnswer preselected;
            bool enterAnswers;
        };
        for (const Case c : {Case{DefaultAnswer::No, false}, Case{DefaultAnswer::Yes, true}}) {
            QtDialogs dialogs;
            bool sawNo = false;
            QTimer::singleShot(0, [&sawNo] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                sawNo = box->defaultButton() == box->button(QMessageBox::No);
                QTest::keyClick(box, Qt::Key_Return);
            });
            QCOMPARE(dialogs.question("ERASE SLOT\nAre You Sure?", c.preselected), c.enterAnswers);
            QCOMPARE(sawNo, !c.enterAnswers);
        }
    }

    // The Select Window, the input box and the message boxes are the game's
    // windows, not the system's grey ones.
    void boxesWearTheGameLook() {
        QtDialogs dialogs;
        dialogs.setLook([](QWidget& w) { ScreenLook::applyColours(w); });
        auto lookOfModal = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal == nullptr ? QColor() : modal->palette().color(QPalette::Window);
        };
        QColor seen;
        QTimer::singleShot(0, [&] {
            seen = lookOfModal();
            for (auto* b : QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
                if (b->text() == "OK") {
                    b->click();
                }
            }
        });
        QCOMPARE(dialogs.selectFromList("Select a Territory", {"Anglia", "Wales"}), 1);
        QCOMPARE(seen, ScreenLook::background());

        seen = QColor();
        QTimer::singleShot(0, [&] {
            seen = lookOfModal();
            QWidget* box = QApplication::activeModalWidget();
            QTest::keyClicks(box->findChild<QLineEdit*>(), "Games");
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(dialogs.inputBox("Enter directory name", QString()),
                 std::optional<QString>("Games"));
        QCOMPARE(seen, ScreenLook::background());

        seen = QColor();
        QTimer::singleShot(0, [&] {
            seen = lookOfModal();
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
        });
        dialogs.information("The configuration file of the New Game has been succesfully saved");
        QCOMPARE(seen, ScreenLook::background());
    }
};

KV_UI_TEST_MAIN(WindowModelTest)
#include "window_model_test.moc"
