// The Options screen: four boxes that set the options at once, the note on
// Enhanced Graphics, music off closing the player, and its links.
#include <QCheckBox>
#include <QPointer>
#include <QTest>

#include "ui/common/recording_services.h"
#include "ui/player/options_screen.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

class OptionsTest : public QObject {
    Q_OBJECT
  private slots:
    // The settings start as a mix of on and off, so the loop checks a toggle in each direction:
    // the new value 1 - before turns 1 into 0 and 0 into 1.
    void boxesShowAndSetTheOptions() {
        test::Rig rig;
        rig.session.settings = {1, 0, 1, 0};
        auto* screen = new OptionsScreen(rig.ctx);
        struct Case {
            QCheckBox* box;
            const char* text;
            // Each case uses a member pointer so that one loop can read and compare whichever
            // Settings field belongs to the box.
            uint8_t kv::Settings::*field;
        };
        const Case cases[] = {
            {screen->territoryTooltipBox(),
             "Show 'Territory Number/Name' Tooltip when Mousepointer on the Map",
             &kv::Settings::territoryTooltip},
            {screen->enhancedGraphicsBox(),
             "Enhanced Graphics (bitmap background for windows and buttons)",
             &kv::Settings::enhancedGraphics},
            {screen->musicBox(), "Enable MIDI music in all windows", &kv::Settings::musicOn},
            {screen->soundBox(), "Enable WAV sound effects in all windows", &kv::Settings::soundOn},
        };
        for (const Case& c : cases) {
            QCOMPARE(c.box->text(), QString(c.text));
            const uint8_t before = rig.session.settings.*c.field;
            QCOMPARE(c.box->isChecked(), before == 1);
            // The click lands 8 pixels from the left edge at half height, not at the centre of the
            // wide box, so it falls on the indicator and toggles the box.
            QTest::mouseClick(c.box, Qt::LeftButton, {}, QPoint(8, c.box->height() / 2));
            QCOMPARE(rig.session.settings.*c.field, uint8_t(1 - before));
        }
        delete screen;
    }

    // Only the Enhanced Graphics box shows a message; after a later click on the sound box, the
    // dialog count must still be 1.
    void enhancedGraphicsTellsWhenItTakesEffect() {
        test::Rig rig;
        OptionsScreen screen(rig.ctx);
        QTest::mouseClick(screen.enhancedGraphicsBox(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QCOMPARE(rig.dialogs.shown[0].kind, kv::ui::ScriptedDialogs::Kind::Message);
        QCOMPARE(rig.dialogs.shown[0].text,
                 QString("Your choice will have full effect on the windows next time you start "
                         "KORVANTH"));
        // The other boxes say nothing.
        QTest::mouseClick(screen.soundBox(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
    }

    // With music playing, unchecking the box must set musicOn to 0 and leave the player NotOpen
    // after exactly one stop and one close.
    void musicOffStopsAndClosesThePlayerAtOnce() {
        test::Rig rig;
        rig.session.settings.musicOn = 1;
        rig.music.OpenMusic("MAPPA.MID");
        rig.music.PlayMusic();
        OptionsScreen screen(rig.ctx);
        QTest::mouseClick(screen.musicBox(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(rig.session.settings.musicOn, uint8_t(0));
        QCOMPARE(rig.music.MusicMode(), MusicState::NotOpen);
        QCOMPARE(rig.music.stops, 1);
        QCOMPARE(rig.music.closes, 1);
    }

    void linksOpenTheirScreenAndClose() {
        struct Case {
            const char* link;
            bool viewingOldTurn;
            const char* opened;
        };
        // The Game Slots link leads to OldTurns instead of GameSlots while an old turn is viewed.
        const Case cases[] = {{"Game Slots", false, "GameSlots"},
                              {"Game Slots", true, "OldTurns"},
                              {"Battle Simulator", false, "BattleSimulator"},
                              {"Map", false, "Map"},
                              {"Messages", false, "Messages"}};
        for (const Case& c : cases) {
            // Each case gets a fresh Rig, so openedScreens holds only the screen opened by this
            // click.
            test::Rig rig;
            rig.session.viewingOldTurn = c.viewingOldTurn;
            // A turn is in play so that the Map and Messages links are visible and can be clicked.
            rig.session.turnInPlay = true;
            // A QPointer is used because the screen deletes itself after a link is followed;
            // QTRY_VERIFY waits for that deletion, which may come after the click returns.
            QPointer<OptionsScreen> screen = new OptionsScreen(rig.ctx);
            screen->openScreen();
            QTest::mouseClick(screen->navLabel(c.link), Qt::LeftButton);
            QCOMPARE(rig.openedScreens, QStringList({c.opened}));
            QTRY_VERIFY(screen.isNull());
        }
    }

    // Messages and Map are visible only when a turn is in play, while Game Slots is always
    // visible; openScreen is called first because isVisible is false for a widget that was never
    // shown.
    void messagesAndMapOnlyWhileATurnIsInPlay() {
        for (int inPlay : {0, 1}) {
            test::Rig rig;
            rig.session.turnInPlay = inPlay;
            OptionsScreen screen(rig.ctx);
            screen.openScreen();
            QCOMPARE(screen.navLabel("Messages")->isVisible(), inPlay == 1);
            QCOMPARE(screen.navLabel("Map")->isVisible(), inPlay == 1);
            QVERIFY(screen.navLabel("Game Slots")->isVisible());
        }
    }

    // Help records the topic "OptionsScreen" and, unlike the other links, leaves the screen open.
    void helpLeavesItOpen() {
        test::Rig rig;
        OptionsScreen screen(rig.ctx);
        screen.openScreen();
        QTest::mouseClick(screen.navLabel("Help"), Qt::LeftButton);
        QCOMPARE(rig.help.topics, QStringList({"OptionsScreen"}));
        QVERIFY(screen.isVisible());
    }
};

KV_UI_TEST_MAIN(OptionsTest)
#include "options_test.moc"
