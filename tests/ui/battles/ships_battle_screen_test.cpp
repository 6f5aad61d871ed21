// The Ships' Battle screen: the course texts against the battle table, a
// replay that ends at the table's damage (A kept at 99 when both would
// sink) with its closing result line, the surrender message and tunes, the panels, sounds and
// "Quit".
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "battles/ship_battle.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Ship A gets the first argument triple and ship B the second; the damage arguments land in
// descriptor bytes 5 and 10, which the surrender case reads back after a restart, and the 2 and 5
// show as the ship numbers in the panel names.
BattleDescriptor duel(int ta, int da, int xa, int tb, int db, int xb) {
    return shipBattleDescriptor({1, 2, ta, da, xa}, {2, 5, tb, db, xb}, 7);
}

// Plays the battle to its end on the screen's own steps, with the two
// timers' rates: 14 flight steps of 15 ms to one sailing step of 210 ms.
void runToEnd(ShipsBattleScreen& screen) {
    // An hour-long interval on both timers keeps them from firing during the loop, so only the
    // manual calls below move the battle and the run does not depend on wall-clock time.
    screen.setIntervals(3600000, 3600000);
    screen.Go();
    // The 5000-step cap stops a replay that never leaves Sailing; callers then fail on their
    // Finished check instead of hanging.
    for (int tick = 0; tick < 5000 && screen.state() == ShipsBattleScreen::State::Sailing; ++tick) {
        // Fourteen flight steps per sailing step keep the 15 ms to 210 ms ratio, since 14 × 15 =
        // 210.
        for (int k = 0; k < 14; ++k) {
            screen.shotTick();
        }
        screen.courseTick();
    }
}

}  // namespace

class ShipsBattleScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void coursesCarryTheMarksOfTheTable() {
        // Each course is 40 entries of a three-digit heading followed by a mark; in this one, for
        // tactics 1 against 1, the two '*' marks give 2 × 5 = 10 points against ship B, and the
        // single '!' is the one volley that equal tactics give ship A.
        QCOMPARE(shipCourse(1, 1, true),
                 QString("000 000 015 015 030 030*045 045 060 060 075*075 090 090 090 090 090 "
                         "090!090 090 090 090 090 105 105 105 120 135 150 165 180 180 180 180 "
                         "180 180 180 180 180 180 "));
        for (int ta = 0; ta <= 3; ++ta) {
            for (int tb = 0; tb <= 3; ++tb) {
                const ShipDamage table = shipBattleTable(ta, 0, tb, 0);
                for (bool shipA : {true, false}) {
                    const QString course = shipCourse(ta, tb, shipA);
                    // 40 entries of four characters each give the fixed length of 160.
                    QCOMPARE(course.size(), 160);
                    int stars = 0;
                    int volleys = 0;
                    for (int k = 0; k < 40; ++k) {
                        const int heading = course.mid(4 * k, 3).toInt();
                        // Headings step by 15 degrees and stay below a full turn.
                        QVERIFY(heading % 15 == 0 && heading >= 0 && heading < 360);
                        const QChar mark = course.at(4 * k + 3);
                        QVERIFY(mark == ' ' || mark == '*' || mark == '!');
                        stars += mark == '*' ? 1 : 0;
                        volleys += mark == '!' ? 1 : 0;
                        // A ship sailing tactic 0 never turns from heading 0.
                        if ((shipA ? ta : tb) == 0) {
                            QCOMPARE(heading, 0);
                        }
                    }
                    // Each stone costs the other ship 5 points of the table.
                    QCOMPARE(stars * 5, shipA ? table.toB : table.toA);
                    // Only ship A carries a volley, and only when both ships sail the same nonzero
                    // tactic.
                    QCOMPARE(volleys, shipA && ta == tb && ta != 0 ? 1 : 0);
                }
            }
        }
        // Tactics outside 0..3 sail like 0.
        QCOMPARE(shipCourse(7, 1, true), shipCourse(0, 1, true));
    }

    void theReplayEndsAtTheTableDamage() {
        struct Case {
            int ta, da, xa, tb, db, xb;
        };
        std::vector<Case> cases = {
            {2, 0, 20, 2, 0, 0},     // equal tactics: A +10, B +12
            {2, 10, 99, 1, 20, 99},  // 2 beats 1 whatever the archers
            {1, 95, 0, 1, 92, 0},    // both would sink: A stays at 99
            {1, 90, 0, 2, 0, 0},     // A is lost
            {3, 97, 45, 3, 60, 200},
        };
        // The grid adds all 16 tactic pairs at zero damage, so every course pairing is replayed
        // once.
        for (int ta = 0; ta <= 3; ++ta) {
            for (int tb = 0; tb <= 3; ++tb) {
                cases.push_back({ta, 0, 30, tb, 0, 16});
            }
        }
        for (const Case& c : cases) {
            test::Rig rig;
            ShipsBattleScreen screen(rig.ctx, duel(c.ta, c.da, c.xa, c.tb, c.db, c.xb));
            runToEnd(screen);
            QCOMPARE(screen.state(), ShipsBattleScreen::State::Finished);
            const ShipBattleResult r = ResolveShipBattle(c.ta, c.da, c.xa, c.tb, c.db, c.xb);
            QCOMPARE(screen.damage(0), r.damageA);
            QCOMPARE(screen.damage(1), r.damageB);
            QCOMPARE(screen.panel(0).damage->text(), QString::number(r.damageA));
            // The surrender message appears only when the resolution loses a ship.
            QCOMPARE(screen.messageLabel()->isVisibleTo(&screen), r.lostA || r.lostB);
            QVERIFY(screen.goButton()->isEnabled());
            // The closing line tells the same outcome, and goes at the next run.
            QVERIFY(screen.resultLabel()->isVisibleTo(&screen));
            QCOMPARE(
                screen.resultLabel()->text(),
                QString::fromStdString(battleResultLine(duel(c.ta, c.da, c.xa, c.tb, c.db, c.xb))));
            QCOMPARE(screen.resultLabel()->text().contains("was sunk"), r.lostA || r.lostB);
            // Go is called again with long intervals so the restart itself can be checked before
            // any timer step runs.
            screen.setIntervals(3600000, 3600000);
            screen.Go();
            QVERIFY(!screen.resultLabel()->isVisibleTo(&screen));
        }
    }

    void surrenderMessageAndClosingTunes() {
        struct Case {
            BattleDescriptor d;
            QString message;
            const char* tune;
        };
        const Case cases[] = {
            {duel(1, 95, 0, 1, 92, 0),
             "Leibner Ship is too much damaged and must surrender to Cartan Ship.\nCartan Ship "
             "takes possession of Leibner's cargo.",
             "VICTORY.MID"},
            {duel(1, 90, 0, 2, 0, 0),
             "Cartan Ship is too much damaged and must surrender to Leibner Ship.\nLeibner Ship "
             "takes possession of Cartan's cargo.",
             "DEFEAT.MID"},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            // Music must be on for the screen to open any tune through the recording service.
            rig.session.settings.musicOn = 1;
            ShipsBattleScreen screen(rig.ctx, c.d);
            runToEnd(screen);
            QCOMPARE(screen.messageLabel()->text(), c.message);
            // The opening NAVAL tune plus one closing tune make exactly two opens: VICTORY when
            // ship B surrenders, DEFEAT when ship A does, as the two cases show.
            QCOMPARE(int(rig.music.opened.size()), 2);
            QVERIFY(rig.music.opened[0].endsWith("NAVAL.MID"));
            QVERIFY(rig.music.opened[1].endsWith(c.tune));
            // "GO!" again starts from the bytes of the descriptor.
            screen.Go();
            QVERIFY(!screen.messageLabel()->isVisibleTo(&screen));
            QCOMPARE(screen.damage(0), int(c.d[5]));
            QCOMPARE(screen.damage(1), int(c.d[10]));
            QVERIFY(!screen.goButton()->isEnabled());
        }
    }

    void panelsSoundsAndQuit() {
        test::Rig rig;
        rig.session.settings.musicOn = 1;
        rig.session.settings.soundOn = 1;
        QWidget mainScreen;
        // The main screen's music loop stands for the map music that the battle must pause and
        // Quit must resume.
        auto* loop =
            new MusicLoop(rig.music, rig.session.settings, "MAPPA.MID", 60000, &mainScreen);
        loop->start();
        mainScreen.show();
        // A QPointer lets the end of the test see the screen delete itself after Quit.
        QPointer<ShipsBattleScreen> screen =
            new ShipsBattleScreen(rig.ctx, duel(2, 60, 20, 2, 80, 31));
        QCOMPARE(screen->panel(0).name->text(), QString("Cartan Ship # 2"));
        QCOMPARE(screen->panel(1).name->text(), QString("Leibner Ship # 5"));
        QCOMPARE(screen->panel(0).damage->text(), QString("60"));
        QCOMPARE(screen->panel(1).damage->text(), QString("80"));
        // Ship A's panel below ship B's.
        QVERIFY(screen->panel(0).name->y() > screen->panel(1).name->y());
        // Both buttons stay disabled until openScreen, and QTRY_VERIFY waits because they are
        // enabled later, not within the call.
        QVERIFY(!screen->goButton()->isEnabled() && !screen->quitButton()->isEnabled());
        screen->openScreen();
        QTRY_VERIFY(screen->goButton()->isEnabled() && screen->quitButton()->isEnabled());
        QCOMPARE(screen->windowModality(), Qt::ApplicationModal);

        runToEnd(*screen);
        // Running the battle has stopped the main screen's music loop.
        QVERIFY(!loop->isActive());
        QStringList sounds;
        for (const QString& file : rig.sound.played) {
            sounds << QFileInfo(file).fileName();
        }
        for (const char* wav : {"CATAP1.WAV", "CATAP2.WAV", "FRECCIA.WAV"}) {
            QVERIFY2(sounds.contains(wav), wav);
        }
        QVERIFY(sounds.contains("ACQUA.WAV") || sounds.contains("ACQUA2.WAV"));
        // This duel of tactics 2 against 2 plays each catapult sound exactly four times.
        QCOMPARE(int(sounds.count("CATAP1.WAV")), 4);
        QCOMPARE(int(sounds.count("CATAP2.WAV")), 4);

        QTest::mouseClick(screen->quitButton(), Qt::LeftButton);
        // Quit closes the music device and restarts the main screen's loop.
        QCOMPARE(rig.music.MusicMode(), MusicState::NotOpen);
        QVERIFY(loop->isActive());
        QTRY_VERIFY(screen.isNull());
    }

    void shipsSailFromTheirCornersAndStopAtTheEdge() {
        test::Rig rig;
        ShipsBattleScreen screen(rig.ctx, duel(0, 0, 0, 0, 0, 0));
        // Ship A starts at the bottom-left corner (0, 300) and ship B at the top-right (300, 0).
        QCOMPARE(screen.shipPosition(0), QPointF(0, 300));
        QCOMPARE(screen.shipPosition(1), QPointF(300, 0));
        screen.setIntervals(3600000, 3600000);
        screen.Go();
        screen.courseTick();
        QCOMPARE(screen.heading(0), 0);
        QCOMPARE(screen.heading(1), 180);
        // One sailing step moves each ship 2 units: heading 0 lowers y from 300 to 298, heading
        // 180 raises it from 0 to 2.
        QCOMPARE(screen.shipPosition(0), QPointF(0, 298));
        QCOMPARE(screen.shipPosition(1), QPointF(300, 2));
        runToEnd(screen);
        // With tactic 0 neither ship turns, so each sails straight on until it stops 50 units past
        // the far edge: A at −50, B at 350.
        QCOMPARE(screen.shipPosition(0).y(), -50.0);
        QCOMPARE(screen.shipPosition(1).y(), 350.0);
        QCOMPARE(screen.damage(0), 0);
        QVERIFY(!screen.messageLabel()->isVisibleTo(&screen));
        // Painting the finished scene must still produce a picture.
        QVERIFY(!screen.grab().isNull());
    }
};

KV_UI_TEST_MAIN(ShipsBattleScreenTest)
#include "ships_battle_screen_test.moc"
