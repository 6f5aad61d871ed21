// The Ships screen (list, repair, attack orders, tactics, notes icons, the
// old-turn view) and the Ship's Tactics screen it opens.
#include <QFrame>
#include <QLabel>
#include <QLineF>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gamedata/notes_file.h"
#include "gamedata/turn_files.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/common/recording_services.h"
#include "ui/player/ships_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
using Kind = ScriptedDialogs::Kind;

namespace {

// The sea zone used by every test. kArea is the current-area value under which the screen lists
// zone 12.
constexpr int kZone = 12;
constexpr int kArea = 108 + kZone;

// Cartan (1) plays. Zone 12 holds Cartan ships 2 (3% damage, army 4 aboard
// with 12 gold) and 5 (no damage, nobody aboard), Leibner ship 7 and Peaner
// ship 1; Cartan ship 9 is elsewhere.
void fillZone(test::Rig& rig) {
    Session& s = rig.session;
    s.playerFamily = 1;
    s.currentArea = kArea;
    // The notes test writes the family's notes file into the rig's directory.
    s.gameDirectory = rig.dir.path().toStdString();
    s.state.ship(1, 2) = Ship{kZone, 3, ShipStayStill, 0, 1};
    s.state.ship(1, 5) = Ship{kZone, 0, ShipStayStill, 0, 0};
    s.state.ship(1, 9) = Ship{kZone + 1, 0, ShipStayStill, 0, 0};
    s.state.ship(2, 7) = Ship{kZone, 40, ShipStayStill, 0, 2};
    s.state.ship(8, 1) = Ship{kZone, 0, ShipStayStill, 0, 3};
    Army& a = s.state.army(1, 4);
    // As the first test confirms, these positional values are 120 soldiers, 5 knights, 1 ram, 2
    // towers, 3 catapults, 12 gold and 30 archers, with the army boarding ship 2.
    a = Army{202, 120, 5, 1, 2, 3, 12, BoardShip, 2, 30};
}

// Collects the item texts in row order.
QStringList listTexts(const ShipsScreen& screen) {
    QStringList texts;
    for (int i = 0; i < screen.list()->count(); ++i) {
        texts.append(screen.list()->item(i)->text());
    }
    return texts;
}

}  // namespace

class ShipsScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // Only ships in zone 12 are listed, so Cartan ship 9 is left out. "Ships:" under "Overall
    // Cartan" still reads 3, counting Cartan's ships 2, 5 and 9 across zones.
    void listsEveryShipInTheZoneAndSelectsTheFirst() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        QCOMPARE(listTexts(screen), (QStringList{"Cartan Ship # 2", "Cartan Ship # 5",
                                                 "Leibner Ship # 7", "Peaner Ship # 1"}));
        QCOMPARE(screen.list()->currentRow(), 0);
        QCOMPARE(screen.familyTotal()->text(), QString("Overall Cartan"));
        QCOMPARE(screen.value("Ships:")->text(), QString("3"));
        QCOMPARE(screen.value("Family:")->text(), QString("Cartan"));
        QCOMPARE(screen.value("Ship #:")->text(), QString("2"));
        QCOMPARE(screen.value("Damage %:")->text(), QString("3"));
        QCOMPARE(screen.actionLabel()->text(), QString("Stay Still"));
        // The army frame shows because army 4 is aboard the selected ship 2.
        QVERIFY(!screen.shippedArmyFrame()->isHidden());
        QCOMPARE(screen.armyNumber()->text(), QString("Army # 4"));
        const std::pair<const char*, const char*> rows[] = {
            {"Soldiers:", "120"}, {"Archers:", "30"},  {"Knights:", "5"}, {"Rams:", "1"},
            {"Towers:", "2"},     {"Catapults:", "3"}, {"Gold:", "12"}};
        for (auto [caption, value] : rows) {
            QCOMPARE(screen.value(caption)->text(), QString(value));
        }
    }

    // Each click repairs one percent for 5 gold taken from army 4. Two clicks take the damage from
    // 3 to 1 and the gold from 12 to 2. With 2 gold left, less than one percent costs, the button
    // turns off. The session's state must match what the screen shows.
    void repairPaysFromTheArmyAboardUntilItCannot() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        QPushButton* repair = screen.button("Repair Ship");
        QVERIFY(repair->isEnabled());
        QTest::mouseClick(repair, Qt::LeftButton);
        QTest::mouseClick(repair, Qt::LeftButton);
        QCOMPARE(screen.value("Damage %:")->text(), QString("1"));
        QCOMPARE(screen.value("Gold:")->text(), QString("2"));
        QVERIFY(!repair->isEnabled());
        QCOMPARE(int(rig.session.state.ship(1, 2).damage), 1);
        QCOMPARE(int(rig.session.state.army(1, 4).gold), 2);

        // No damage, or nobody aboard: nothing to repair, no army shown.
        screen.selectRow(1);
        // Row 1 is ship 5, with no damage and nobody aboard.
        QVERIFY(!repair->isEnabled());
        QVERIFY(screen.shippedArmyFrame()->isHidden());
        rig.session.state.ship(1, 5).damage = 10;
        // Selecting row 0 and then row 1 again refreshes the buttons. Even with 10% damage, ship 5
        // has no army aboard to pay, so Repair stays off.
        screen.selectRow(0);
        screen.selectRow(1);
        QVERIFY(!repair->isEnabled());
    }

    void attackOffersOtherFamiliesShips() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        // The answer 2 picks the second offered item, Peaner ship 1. The offer holds only other
        // families' ships in the zone.
        rig.dialogs.selectAnswers = {2};
        QTest::mouseClick(screen.button("Attack Enemy Ship"), Qt::LeftButton);
        QCOMPARE(rig.dialogs.shown.back().kind, Kind::Select);
        QCOMPARE(rig.dialogs.shown.back().text, QString("Selected Ship:"));
        QCOMPARE(rig.dialogs.selectItems.back(),
                 (QStringList{"Leibner Ship # 7", "Peaner Ship # 1"}));
        const Ship& ship = rig.session.state.ship(1, 2);
        QCOMPARE(int(ship.action), int(AttackShip));
        // The target is stored as encodeUnitRef of the family and ship number.
        QCOMPARE(int(ship.target), encodeUnitRef(8, 1));
        QCOMPARE(screen.actionLabel()->text(), QString("Attack Peaner Ship # 1"));
    }

    // With no other family's ship in the zone, a single Error appears. The earlier move order, to
    // zone 13, is left as it was.
    void attackWithoutEnemiesIsRefused() {
        test::Rig rig;
        fillZone(rig);
        rig.session.state.ship(2, 7) = Ship{};
        rig.session.state.ship(8, 1) = Ship{};
        rig.session.state.ship(1, 2).action = MoveToSeaZone;
        rig.session.state.ship(1, 2).target = 13;
        ShipsScreen screen(rig.ctx);
        QTest::mouseClick(screen.button("Attack Enemy Ship"), Qt::LeftButton);
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QCOMPARE(rig.dialogs.shown[0].kind, Kind::Error);
        QCOMPARE(rig.dialogs.shown[0].text, QString("No Visible Ship to Attack in this Sea Zone"));
        QCOMPARE(int(rig.session.state.ship(1, 2).action), int(MoveToSeaZone));
        QCOMPARE(int(rig.session.state.ship(1, 2).target), 13);
    }

    void anotherFamilysShipShowsOnlyWhatIsSeen() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        // shieldLoads counts family shield loads. Moving to another Cartan ship reuses the loaded
        // shield; Leibner's ship needs a second load.
        QCOMPARE(screen.shieldLoads(), 1);
        screen.selectRow(1);
        QCOMPARE(screen.shieldLoads(), 1);  // same family, same shield
        screen.selectRow(2);
        QCOMPARE(screen.shieldLoads(), 2);
        QCOMPARE(screen.value("Family:")->text(), QString("Leibner"));
        QCOMPARE(screen.value("Damage %:")->text(), QString("40"));
        // For another family's ship, its orders, notes, army and the three order buttons are all
        // hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 screen.actionLabel(), screen.shipNotesIcon(), screen.shippedArmyFrame(),
                 screen.button("Repair Ship"), screen.button("Attack Enemy Ship"),
                 screen.button("Ship's Tactics")}) {
            QVERIFY(w->isHidden());
        }
    }

    void shipTacticsGoesThroughTheTacticsScreen() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        int offered = -1;
        bool readOnly = true;
        // The hook stands in for the Ship's Tactics dialog. It receives ship 2's current tactic,
        // 1, and whether the screen is read-only, and its return is stored as the new tactic.
        screen.openShipTactics = [&](QWidget*, int value, bool ro) {
            offered = value;
            readOnly = ro;
            return 3;
        };
        QTest::mouseClick(screen.button("Ship's Tactics"), Qt::LeftButton);
        QCOMPARE(offered, 1);
        QVERIFY(!readOnly);
        QCOMPARE(int(rig.session.state.ship(1, 2).tactic), 3);
        // Whatever comes back, the stored value stays a manoeuvre.
        screen.openShipTactics = [](QWidget*, int, bool) { return 9; };
        screen.shipTactics();
        QCOMPARE(int(rig.session.state.ship(1, 2).tactic), 0);
    }

    void oldTurnViewOrdersNothing() {
        test::Rig rig;
        fillZone(rig);
        // In the old-turn view, Repair and Attack are off. Tactics stays on but opens read-only.
        // Calling the slots directly changes nothing and shows no dialog, and the whole state is
        // compared with a copy taken beforehand.
        rig.session.viewingOldTurn = true;
        const GameState before = rig.session.state;
        ShipsScreen screen(rig.ctx);
        QVERIFY(!screen.button("Repair Ship")->isEnabled());
        QVERIFY(!screen.button("Attack Enemy Ship")->isEnabled());
        QVERIFY(screen.button("Ship's Tactics")->isEnabled());
        bool readOnly = false;
        screen.openShipTactics = [&](QWidget*, int, bool ro) {
            readOnly = ro;
            return 2;
        };
        screen.repairShip();
        screen.attackEnemyShip();
        screen.shipTactics();
        QVERIFY(readOnly);
        QVERIFY(rig.session.state == before);
        QVERIFY(rig.dialogs.shown.empty());
    }

    void notesIconsOpenTheNotesOfShipAndArmy() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        // kvNoteExists is false at the start, because the rig's directory holds no notes yet.
        QCOMPARE(screen.shipNotesIcon()->property("kvNoteExists").toBool(), false);
        QList<int> keys;
        // The hook writes a note under the key it receives into family 1's notes file. Ship and
        // army icons are clicked in that order, so the keys arrive in that order.
        screen.openNotes = [&](QWidget*, int key) {
            keys.append(key);
            WriteNote(notesFile(rig.session.gameDirectory, 1), key, "watch the coast");
        };
        QTest::mouseClick(screen.shipNotesIcon(), Qt::LeftButton);
        QTest::mouseClick(screen.armyNotesIcon(), Qt::LeftButton);
        QCOMPARE(keys, (QList<int>{32, 4}));
        // Both icons turn true after the hook returns, so the screen reads the notes file again
        // after each opening.
        QCOMPARE(screen.shipNotesIcon()->property("kvNoteExists").toBool(), true);
        QCOMPARE(screen.armyNotesIcon()->property("kvNoteExists").toBool(), true);
    }

    void pricesAndHelp() {
        test::Rig rig;
        fillZone(rig);
        ShipsScreen screen(rig.ctx);
        int prices = 0;
        // Prices goes through the openPrices hook, once per click; Help records the "ShipsScreen"
        // topic.
        screen.openPrices = [&](QWidget*) { ++prices; };
        QTest::mouseClick(screen.button("Prices"), Qt::LeftButton);
        QTest::mouseClick(screen.button("Help"), Qt::LeftButton);
        QCOMPARE(prices, 1);
        QCOMPARE(rig.help.topics, QStringList{"ShipsScreen"});
    }

    void landAreaOrDamagedZoneShowsAnEmptyList() {
        test::Rig rig;
        fillZone(rig);
        // With an empty list there is no selected ship, so repair, attack, tactics and notes do
        // nothing and show no dialog.
        rig.session.currentArea = 40;  // land: no ships are listed there
        ShipsScreen screen(rig.ctx);
        QCOMPARE(screen.list()->count(), 0);
        screen.repairShip();
        screen.attackEnemyShip();
        screen.shipTactics();
        screen.clickNotes(true);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // ---- Ship's Tactics ----

    void shipTacticsShowsTheValueWithoutAClick() {
        test::Rig rig;
        // Right after construction nothing is drawn yet (-1). QTRY_COMPARE waits until the
        // starting value 2 is drawn without any click. A click on small figure 3 draws and selects
        // it, and Quit accepts with 3 as the result.
        ShipTacticsScreen screen(rig.ctx, 2, false);
        QCOMPARE(screen.shownFigure(), -1);
        QTRY_COMPARE(screen.shownFigure(), 2);
        QCOMPARE(screen.selected(), 2);
        QTest::mouseClick(screen.smallFigure(3), Qt::LeftButton);
        QCOMPARE(screen.shownFigure(), 3);
        QTest::mouseClick(screen.button("Quit"), Qt::LeftButton);
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QCOMPARE(screen.selected(), 3);
    }

    void shipTacticsOutOfRangeOpensAsZero() {
        test::Rig rig;
        // Any value outside 0 to 3, including -1 and 255, opens as 0 and draws figure 0.
        for (int bad : {4, 9, 255, -1}) {
            ShipTacticsScreen screen(rig.ctx, bad, false);
            QCOMPARE(screen.selected(), 0);
            QTRY_COMPARE(screen.shownFigure(), 0);
        }
    }

    void shipTacticsReadOnlyCannotChoose() {
        test::Rig rig;
        // Read-only disables all four small figures, and choose leaves the selection at 1.
        ShipTacticsScreen screen(rig.ctx, 1, true);
        for (int v = 0; v < 4; ++v) {
            QVERIFY(!screen.smallFigure(v)->isEnabled());
        }
        screen.choose(3);
        QCOMPARE(screen.selected(), 1);
        QTRY_COMPARE(screen.shownFigure(), 1);
    }

    // Each figure is a list of dots along its curve plus arrow strokes. Checked per value are the
    // dot count (21, 63, 63, 126), both end dots within 1e-9, and the first arrow stroke.
    void shipTacticsFiguresFollowTheirCurves() {
        struct Case {
            int value;
            QPointF first, last;
            QLineF stroke;
            int dots;
        };
        const Case cases[] = {
            {0, {0.25, 0.85}, {0.25, 0.2}, QLineF(0.25, 0.2, 0.15, 0.3), 21},
            {1,
             {0.2, 0.75},
             {0.2 + 0.6 * 3.1 / 3.14, 0.75 - std::sin(3.1) / 5},
             QLineF(0.7, 0.8, 0.85, 0.8),
             63},
            {2,
             {0.25, 0.2},
             {0.25 + std::sin(3.1) / 5, 0.2 + 0.6 * 3.1 / 3.14},
             QLineF(0.2, 0.3, 0.2, 0.15),
             63},
            {3,
             {0.2, 0.75},
             {0.2 + 0.6 * 6.25 / 6.28, 0.75 - std::sin(6.25) / 10},
             QLineF(0.7, 0.7, 0.85, 0.7),
             126},
        };
        for (const Case& c : cases) {
            const ShipTacticsScreen::Figure f = ShipTacticsScreen::figure(c.value);
            QCOMPARE(int(f.dots.size()), c.dots);
            QVERIFY(qAbs(f.dots.front().x() - c.first.x()) < 1e-9);
            QVERIFY(qAbs(f.dots.front().y() - c.first.y()) < 1e-9);
            QVERIFY(qAbs(f.dots.back().x() - c.last.x()) < 1e-9);
            QVERIFY(qAbs(f.dots.back().y() - c.last.y()) < 1e-9);
            QCOMPARE(f.arrow[0], c.stroke);
        }
    }
};

KV_UI_TEST_MAIN(ShipsScreenTest)
#include "ships_screen_test.moc"
