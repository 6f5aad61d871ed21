// The Battlefield screen: the deployment shown from a descriptor of each
// kind, the replay being exactly the battle the Turn Manager fights and
// ending with its result line, "GO!"
// twice, closing during a run, "Swap Armies", the closing tunes and a
// missing picture.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Every group of a side aims at the same cell; `option` is retreat × 16 + melee.
ArmySide army(int family, int number, int soldiers, int knights, int archers, int target,
              int option) {
    // Every group aims at the same cell `target`, and byte 29 holds `option`.
    ArmySide s{family, number, soldiers, knights, archers, {}};
    for (int g = 0; g < 29; ++g) {
        s.tactics[size_t(g)] = uint8_t(target);
    }
    s.tactics[29] = uint8_t(option);
    return s;
}

// Family 1 army 4 with 30/5/10 against family 2 army 7 with 20/0/5 on territory 12. Both aim at
// row 7 column 8 with option 1.
BattleDescriptor clash() {
    return armyBattleDescriptor(army(1, 4, 30, 5, 10, cellNumber(7, 8), 1),
                                army(2, 7, 20, 0, 5, cellNumber(7, 8), 1), 12);
}

CastleAssaultValues castle() {
    CastleAssaultValues v;
    v.attackerFamily = 3;
    v.armyNumber = 9;
    v.soldiers = 60;
    v.knights = 10;
    v.archers = 20;
    v.rams = 2;
    v.towers = 2;
    v.catapults = 3;
    v.defenderFamily = 6;
    v.garrisonSoldiers = 30;
    v.garrisonArchers = 10;
    v.garrisonCatapults = 2;
    v.castleDamage = 40;
    v.territory = 20;
    return v;
}

QString text(const QLabel* l) {
    return l->text();
}

}  // namespace

class BattlefieldScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // At opening the period reads 0, damage is hidden in an army battle, the defender's army
    // number shows, Swap is offered and the fast option starts checked.
    void openingShowsTheArmiesInTheirDeployment() {
        test::Rig rig;
        BattlefieldScreen screen(rig.ctx, clash());
        screen.openScreen();
        const auto& s1 = screen.panel(1);
        const auto& s2 = screen.panel(2);
        QCOMPARE(text(s1.family), QString("Cartan"));
        QCOMPARE(text(s1.army), QString("4"));
        QCOMPARE(text(s1.soldiers), QString("30"));
        QCOMPARE(text(s1.archers), QString("10"));
        QCOMPARE(text(s1.knights), QString("5"));
        QCOMPARE(text(s2.family), QString("Leibner"));
        QCOMPARE(text(s2.army), QString("7"));
        QCOMPARE(text(s2.soldiers), QString("20"));
        QVERIFY(s2.army->isVisible());
        QCOMPARE(text(screen.territoryLabel()),
                 QString::fromStdString(world().territoryName(12)) + " - 12");
        QCOMPARE(text(screen.periodLabel()), QString("0"));
        QVERIFY(!screen.damageLabel()->isVisible());
        QVERIFY(screen.swapButton()->isVisible());
        QVERIFY(screen.fastOption()->isChecked());

        struct Case {
            int side, group, row, column;
            const char* picture;  // null: hidden
        };
        // Side 2 mirrors side 1 across the field: row 2 on side 1 becomes row 14 on side 2, and
        // row 1 becomes row 15. Side 2's knight group 26 is hidden because that army has no
        // knights.
        const Case cases[] = {
            {1, 1, 2, 8, "B1SOLD"},  {1, 3, 2, 7, "B1SOLD"},   {1, 4, 0, 0, nullptr},
            {1, 17, 1, 8, "B1ARCH"}, {1, 26, 3, 12, "B1KNIG"}, {2, 1, 14, 8, "B2SOLD"},
            {2, 2, 14, 7, "B2SOLD"}, {2, 17, 15, 8, "B2ARCH"}, {2, 26, 0, 0, nullptr},
        };
        for (const Case& c : cases) {
            const FieldSprite& sprite = screen.pieceSprite(c.side, c.group);
            QCOMPARE(sprite.visible, c.picture != nullptr);
            if (c.picture != nullptr) {
                QCOMPARE(sprite.picture, QString(c.picture));
                QCOMPARE(sprite.pos, BattlefieldScreen::cellPosition(c.row, c.column));
            }
        }
        // Row 1 at the bottom of the field, row 15 at the top.
        QCOMPARE(BattlefieldScreen::cellPosition(1, 1), QPointF(0, 350));
        QCOMPARE(BattlefieldScreen::cellPosition(15, 15), QPointF(350, 0));
    }

    // In castle kinds the defender panel hides its army number and caption, damage shows the
    // descriptor's 40, and Swap is hidden. The visible castle pieces count 14, 15 and 38 for kinds
    // 2, 3 and 4.
    void castleKindsShowTheirLabelsAndPieces() {
        struct Case {
            int kind;
            const char* defender;
            const char* damage;
            int castlePieces;
            int gateSprite;  // castle sprite of the gate or door, -1: none
            const char* gatePicture;
        };
        const Case cases[] = {
            {2, "Riemmer", "40", 14, 3, "DONJON4"},
            {3, "Riemmer", "40", 15, 7, "GATE"},
            {4, "Riemmer", "40", 15 + 15 + 8, 7, "GATE"},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            BattlefieldScreen screen(rig.ctx, castleBattleDescriptor(c.kind, castle()));
            screen.openScreen();
            QCOMPARE(text(screen.panel(1).family), QString("Fibonan"));
            QCOMPARE(text(screen.panel(1).army), QString("9"));
            QCOMPARE(text(screen.panel(2).family), QString(c.defender));
            QVERIFY(!screen.panel(2).army->isVisible());
            QVERIFY(!screen.panel(2).armyCaption->isVisible());
            QVERIFY(screen.damageLabel()->isVisible());
            QCOMPARE(text(screen.damageLabel()), QString(c.damage));
            QVERIFY(!screen.swapButton()->isVisible());
            QCOMPARE(text(screen.territoryLabel()),
                     QString::fromStdString(world().territoryName(20)) + " - 20");
            int pieces = 0;
            for (int i = 0; i < BattlefieldScreen::kCastleSprites; ++i) {
                pieces += screen.castleSprite(i).visible ? 1 : 0;
            }
            QCOMPARE(pieces, c.castlePieces);
            // The gate or door piece sits at castle sprite 3 in kind 2 and 7 in kinds 3 and 4.
            QCOMPARE(screen.castleSprite(c.gateSprite).picture, QString(c.gatePicture));
        }
        // Kind 3 puts the siege engines out: rams, towers by column, catapults.
        test::Rig rig;
        // Not opened: the siege sprites are already set from the descriptor when the screen is
        // built.
        BattlefieldScreen screen(rig.ctx, castleBattleDescriptor(3, castle()));
        QCOMPARE(screen.pieceSprite(1, 30).picture, QString("RAM"));
        QCOMPARE(screen.pieceSprite(1, 41).picture, QString("TOWER"));
        QCOMPARE(screen.pieceSprite(1, 41).pos, BattlefieldScreen::cellPosition(5, 4));
        QCOMPARE(screen.pieceSprite(1, 35).picture, QString("B1CATA"));
        QCOMPARE(screen.pieceSprite(2, 35).picture, QString("B2CATA"));
    }

    // Each descriptor is first fought directly on a fresh engine. The screen then replays it with
    // zero pauses, so one GO click runs all 50 periods before returning. The grid, survivors,
    // panel labels, damage for castle kinds and the result line must match the direct fight, and
    // no arrow stays shown.
    void theReplayIsTheBattleTheTurnManagerFought() {
        const BattleDescriptor cases[] = {clash(), castleBattleDescriptor(2, castle()),
                                          castleBattleDescriptor(3, castle()),
                                          castleBattleDescriptor(4, castle())};
        for (const BattleDescriptor& d : cases) {
            BattleEngine fought;
            const BattleResult result = fightBattle(fought, d);
            test::Rig rig;
            BattlefieldScreen screen(rig.ctx, d);
            screen.setAnimationPauses(0, 0);
            screen.openScreen();
            QVERIFY(!screen.resultLabel()->isVisible());
            // The second run must start again from the descriptor; continuing from the finished
            // field would give a different grid.
            for (int run = 0; run < 2; ++run) {  // "GO!" twice shows the same battle
                QTest::mouseClick(screen.goButton(), Qt::LeftButton);
                QVERIFY(!screen.running());
                QCOMPARE(screen.period(), 50);
                QVERIFY(screen.engine().grid() == fought.grid());
                QCOMPARE(screen.engine().CountSurvivors(1), result.side[0].survivors);
                QCOMPARE(text(screen.panel(1).soldiers),
                         QString::number(result.side[0].survivors.soldiers));
                QCOMPARE(text(screen.panel(2).archers),
                         QString::number(result.side[1].survivors.archers));
                if (battleKind(d) != ArmyBattle) {
                    QCOMPARE(text(screen.damageLabel()), QString::number(result.castleDamage));
                }
                QVERIFY(screen.goButton()->isEnabled());
                // The replay ends by saying how the battle the turn fought ended.
                QVERIFY(screen.resultLabel()->isVisible());
                QCOMPARE(screen.resultLabel()->text(),
                         QString::fromStdString(landBattleResultLine(readDescriptor(d), result)));
                for (int slot = 0; slot < kArrowSlots; ++slot) {
                    QVERIFY(!screen.arrowSprite(slot).visible);
                }
            }
        }
    }

    // With 2 ms pauses the run lasts long enough for the 150 ms timer to fire while it is running.
    // The timer records the period and closes the window, so the run must stop between periods 1
    // and 49. The screen is on the heap because closing deletes it, which the guard then shows.
    void closingTheWindowDuringARunStopsIt() {
        test::Rig rig;
        QPointer<BattlefieldScreen> screen = new BattlefieldScreen(rig.ctx, clash());
        screen->setAnimationPauses(2, 2);
        screen->openScreen();
        int periodAtClose = -1;
        QTimer::singleShot(150, screen, [&] {
            periodAtClose = screen->period();
            screen->close();
        });
        QTest::mouseClick(screen->goButton(), Qt::LeftButton);
        QVERIFY(periodAtClose >= 1 && periodAtClose < 50);
        QTRY_VERIFY(screen.isNull());
    }

    void swapArmiesTurnsTheFieldAndBack() {
        test::Rig rig;
        BattlefieldScreen screen(rig.ctx, clash());
        screen.setAnimationPauses(0, 0);
        screen.openScreen();
        QTest::mouseClick(screen.goButton(), Qt::LeftButton);
        // After a run, side 2's panel sits above side 1's.
        const int side1Top = screen.panel(1).box->y();
        const int side2Top = screen.panel(2).box->y();
        QVERIFY(side2Top < side1Top);
        FieldSprite probe;
        probe.pos = BattlefieldScreen::cellPosition(2, 8);
        // Swapping exchanges the two panels' heights and mirrors drawn positions, so row 2 shows
        // at row 14. Swapping again restores both.
        QTest::mouseClick(screen.swapButton(), Qt::LeftButton);
        QVERIFY(screen.swapped());
        QCOMPARE(screen.panel(1).box->y(), side2Top);
        QCOMPARE(screen.panel(2).box->y(), side1Top);
        QCOMPARE(screen.shownPosition(probe), BattlefieldScreen::cellPosition(14, 8));
        QTest::mouseClick(screen.swapButton(), Qt::LeftButton);
        QVERIFY(!screen.swapped());
        QCOMPARE(screen.panel(1).box->y(), side1Top);
        QCOMPARE(screen.shownPosition(probe), probe.pos);
    }

    // With music on, GO opens the battle tune. At period 50 VICTORY plays when side 2 retreats
    // (option 16 is retreat 1, melee 0), DEFEAT when side 1 does, and no second tune when neither
    // side retreats.
    void closingTunesAtPeriodFifty() {
        struct Case {
            int option1, option2;  // retreat × 16 + melee
            const char* tune;      // last tune opened, null: the battle tune
        };
        const Case cases[] = {
            {0, 16, "VICTORY.MID"},  // side 2 always retreats and leaves the field
            {16, 0, "DEFEAT.MID"},
            {0, 0, nullptr},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            rig.session.settings.musicOn = 1;
            const BattleDescriptor d =
                armyBattleDescriptor(army(1, 1, 20, 0, 0, cellNumber(2, 8), c.option1),
                                     army(2, 1, 20, 0, 0, cellNumber(2, 8), c.option2), 1);
            // A main screen's tune loop, paused for the battle.
            QWidget mainScreen;
            // Parented to the local main screen so the loop is freed with it each iteration. It
            // must pause during the battle and resume after Quit, once the music has been closed.
            auto* loop =
                new MusicLoop(rig.music, rig.session.settings, "MAPPA.MID", 60000, &mainScreen);
            loop->start();
            mainScreen.show();
            QPointer<BattlefieldScreen> screen = new BattlefieldScreen(rig.ctx, d);
            screen->setAnimationPauses(0, 0);
            screen->openScreen();
            QTest::mouseClick(screen->goButton(), Qt::LeftButton);
            QVERIFY(!loop->isActive());
            QVERIFY(rig.music.opened.first().endsWith("ARMYARMY.MID"));
            QVERIFY(rig.music.open.endsWith(c.tune != nullptr ? c.tune : "ARMYARMY.MID"));
            QCOMPARE(int(rig.music.opened.size()), c.tune != nullptr ? 2 : 1);
            QTest::mouseClick(screen->quitButton(), Qt::LeftButton);
            QCOMPARE(rig.music.MusicMode(), MusicState::NotOpen);
            QVERIFY(loop->isActive());
            QTRY_VERIFY(screen.isNull());
        }
        // With music off nothing is opened at all.
        test::Rig rig;
        BattlefieldScreen screen(rig.ctx, castleBattleDescriptor(3, castle()));
        screen.setAnimationPauses(0, 0);
        screen.openScreen();
        QTest::mouseClick(screen.goButton(), Qt::LeftButton);
        QVERIFY(rig.music.opened.isEmpty());
    }

    void missingPicturesAndOddDescriptorsDoNotStopTheScreen() {
        // The media folder does not exist, so no picture loads.
        test::Rig rig("/nonexistent-media");
        BattleDescriptor odd = castleBattleDescriptor(3, castle());
        odd[2] = 77;    // no such family
        odd[15] = 250;  // no such territory
        BattleDescriptor unknownKind = clash();
        unknownKind[1] = 9;
        // Both an impossible family and territory and an unknown kind 9 must still draw the screen
        // and run to period 50.
        for (const BattleDescriptor& d : {odd, unknownKind}) {
            BattlefieldScreen screen(rig.ctx, d);
            screen.setAnimationPauses(0, 0);
            screen.openScreen();
            QVERIFY(!screen.grab().isNull());
            QTest::mouseClick(screen.goButton(), Qt::LeftButton);
            QCOMPARE(screen.period(), 50);
            QVERIFY(!screen.grab().isNull());
        }
    }

    // The pieces wear the colours the map gives the two families (normal and
    // hit pictures), and the field is ground rather than one flat colour.
    void piecesWearTheirFamiliesColoursOnGround() {
        // Counts pixels of colour c. Alpha bits are forced on both sides, so transparency does not
        // hide a match.
        const auto count = [](const QPixmap& pix, const QColor& c) {
            const QImage img = pix.toImage().convertToFormat(QImage::Format_ARGB32);
            int n = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    n += (img.pixel(x, y) | 0xff000000u) == (c.rgb() | 0xff000000u) ? 1 : 0;
                }
            }
            return n;
        };
        test::Rig rig;
        BattlefieldScreen screen(rig.ctx, armyBattleDescriptor(army(4, 1, 30, 5, 10, 1, 1),
                                                               army(7, 2, 20, 5, 5, 1, 1), 12));
        // Family 4 draws in yellow and family 7 in green. Each side's pictures must carry over ten
        // pixels of that colour and none left in the listed red shades.
        const QColor caucher(255, 255, 0);
        const QColor lebesan(0, 159, 0);
        QCOMPARE(screen.sideColour(1), caucher);
        QCOMPARE(screen.sideColour(2), lebesan);
        for (const char* name : {"B1SOLD.BMP", "B1KNIG.BMP", "B1ARCH.BMP"}) {
            const QPixmap pix = screen.pictures().get(name);
            QVERIFY2(count(pix, caucher) > 10, name);
            QCOMPARE(count(pix, QColor(190, 30, 30)), 0);
        }
        QVERIFY(count(screen.pictures().get("B2SOLD.BMP"), lebesan) > 10);
        QCOMPARE(count(screen.pictures().get("B2SOLDH.BMP"), QColor(155, 30, 85)), 0);
        // A family against itself keeps the two drawn colours apart.
        test::Rig same;
        // When one family fights itself, the two sides must still be drawn in different colours.
        BattlefieldScreen alone(same.ctx, armyBattleDescriptor(army(3, 1, 9, 0, 0, 1, 1),
                                                               army(3, 2, 9, 0, 0, 1, 1), 12));
        QVERIFY(alone.sideColour(1) != alone.sideColour(2));

        // Samples every third pixel of the field. More than 100 distinct shades, and no pure
        // 0,255,0, show the field is a ground texture rather than a flat fill.
        const QImage ground = screen.field()->grab().toImage();
        QSet<QRgb> shades;
        for (int y = 0; y < ground.height(); y += 3) {
            for (int x = 0; x < ground.width(); x += 3) {
                shades.insert(ground.pixel(x, y));
            }
        }
        QVERIFY(shades.size() > 100);
        QVERIFY(!shades.contains(qRgb(0, 255, 0)));
    }
};

KV_UI_TEST_MAIN(BattlefieldScreenTest)
#include "battlefield_screen_test.moc"
