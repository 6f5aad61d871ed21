// Start-up in its order, the title's click leading on, and the options
// surviving "Quit Korvanth" into the next run.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "gamedata/settings_file.h"
#include "gamedata/world_tables.h"
#include "ui/common/game_program.h"
#include "ui/common/recording_services.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

namespace {

// Keeps the recording rig apart from the program it feeds, so the program can be reset and made
// again over the same session and program directory; quits counts each call of the navigator's
// quit action, which every test sees in place of a real quit.
struct Program {
    test::Rig rig;
    std::unique_ptr<GameProgram> program;
    int quits = 0;
    Program() { make(); }
    // Called once by the constructor and again after program.reset() when a second start over the
    // same rig is wanted.
    void make() {
        program = std::make_unique<GameProgram>(rig.session, rig.dialogs, rig.music, rig.sound,
                                                rig.help, rig.pictures);
        // The callback keeps a pointer to this Program, so the struct has to stay where it was
        // made for as long as the program lives.
        program->navigator().setQuit([this] { ++quits; });
    }
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // The values set before start are there to be overwritten: saveFiller 9 must come back as 0
    // and turnInPlay true as false, while the settings must equal what was written to disk.
    void startReadsSettingsAndWorldBeforeTheTitle() {
        Program p;
        const kv::Settings onDisk{1, 0, 0, 1};
        QVERIFY(kv::WriteSettings(p.rig.session.programDirectory, onDisk));
        p.rig.session.saveFiller = 9;
        p.rig.session.turnInPlay = true;
        p.program->start();
        // The steps come in a fixed order: settings are read before the world tables are set up,
        // and the title is shown last of all.
        QCOMPARE(p.program->startupSteps(),
                 QStringList({"background", "help", "saveFiller", "settings", "converter", "world",
                              "turnInPlay", "title"}));
        QVERIFY(p.rig.session.settings == onDisk);
        QCOMPARE(p.rig.session.saveFiller, uint8_t(0));
        QVERIFY(!p.rig.session.turnInPlay);
        QVERIFY(!kv::world().territoryName(1).empty());
        QVERIFY(p.program->titleScreen() != nullptr);
        QVERIFY(p.program->titleScreen()->isVisible());
        QVERIFY(p.program->frame().background()->isVisible());
        // The background is shown but disabled while the title is up.
        QVERIFY(!p.program->frame().background()->isEnabled());
        // The converter screen exists, so its menu is enabled.
        QCOMPARE(p.program->frame().converterAction()->text(), QString("&Converter"));
        QVERIFY(p.program->frame().converterAction()->isEnabled());
        // The frame's close button does what "Quit Korvanth" does.
        QCOMPARE(p.quits, 0);
        // Closing the frame window runs the same quit action as the button, so quits goes from 0
        // to 1.
        p.program->frame().close();
        QCOMPARE(p.quits, 1);
    }

    void everyNavigationLinkHasAScreen() {
        Program p;
        p.program->start();
        for (ScreenId id :
             {ScreenId::GameSlots, ScreenId::OldTurns, ScreenId::Messages, ScreenId::Map,
              ScreenId::BattleSimulator, ScreenId::Options, ScreenId::Converter}) {
            // The number of the screen id is the failure message, so a failing link can be told
            // apart from the others.
            QVERIFY2(p.program->navigator().canOpen(id), QByteArray::number(int(id)));
        }
    }

    // With no KORVANTH.INI in the program directory, start leaves the settings equal to a
    // default-made Settings and writes the file.
    void missingSettingsStartWithEverythingOff() {
        Program p;
        p.program->start();
        QVERIFY(p.rig.session.settings == kv::Settings{});
        QVERIFY(QFile::exists(p.rig.dir.filePath("KORVANTH.INI")));
    }

    void clickOnTitleReachesGameSlotsWithoutMusicWhenOff() {
        Program p;
        p.program->start();
        QVERIFY(p.rig.session.settings.musicOn == 0);
        QPointer<TitleScreen> title = p.program->titleScreen();
        // The wait lets the title's timed check run before the click, so that it is the click that
        // leads on.
        QTest::qWait(1200);
        QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(p.program->gameSlotsScreen() != nullptr);
        QVERIFY(p.program->gameSlotsScreen()->isVisible());
        // The title goes away only after the click has returned, so this waits until the QPointer
        // turns null.
        QTRY_VERIFY(title.isNull());
        QTest::qWait(300);  // the home screen's tune would have started by now
        QVERIFY(p.rig.music.opened.isEmpty());
    }

    void optionsWrittenOnLeavingOptionsAndReadAtNextStart() {
        Program p;
        // On disk the settings start as {0,0,1,0}; after both boxes are clicked, leaving the
        // screen must store {1,0,1,1}.
        QVERIFY(kv::WriteSettings(p.rig.session.programDirectory, kv::Settings{0, 0, 1, 0}));
        p.program->start();
        QTest::mouseClick(p.program->titleScreen(), Qt::LeftButton);
        p.program->navigator().open(ScreenId::Options);
        OptionsScreen* options = p.program->optionsScreen();
        QVERIFY(options != nullptr && options->isVisible());
        QTest::mouseClick(options->soundBox(), Qt::LeftButton, {}, QPoint(8, 10));
        QTest::mouseClick(options->territoryTooltipBox(), Qt::LeftButton, {}, QPoint(8, 10));
        // The home tune starts after a delay, so this waits until the music service records a file
        // being opened.
        QTRY_VERIFY(!p.rig.music.opened.isEmpty());  // music on: the home tune plays
        // Leaving the screen keeps them, whatever becomes of the program.
        QTest::mouseClick(options->navLabel("Game Slots"), Qt::LeftButton);
        QVERIFY(kv::ReadSettings(p.rig.session.programDirectory) == (kv::Settings{1, 0, 1, 1}));

        auto* home = qobject_cast<GameSlotsScreen*>(p.program->gameSlotsScreen());
        QVERIFY(home != nullptr);
        QTest::mouseClick(home->button("Quit Korvanth"), Qt::LeftButton);
        QCOMPARE(p.quits, 1);
        // Quit also leaves the music closed.
        QCOMPARE(p.rig.music.MusicMode(), MusicState::NotOpen);

        // The old program is destroyed and the session's settings are cleared, so the {1,0,1,1}
        // read by the next start can only come from the file written on leaving Options.
        p.program.reset();
        p.rig.session.settings = {};
        p.make();
        p.program->start();
        QVERIFY(p.rig.session.settings == (kv::Settings{1, 0, 1, 1}));
    }
};

KV_UI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
