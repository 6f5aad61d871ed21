// The Army screen: its list and what each row shows to whom, buffer moves
// with their beeps, recruiting, new armies, undo, the buffer that must be
// empty to leave, old turns, the keys and Give Orders.
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "turns/merge.h"
#include "turns/order_rules.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_look.h"
#include "ui/player/army_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Territory 4, the current area, where Cartan's castle and both armies stand.
constexpr int kArmyHome = 4;

// Cartan (1) plays and owns territory 4 with a Defenced castle; its army 2
// stands there with 45 soldiers; Leibner army 6 stands there too.
void cartanHome(test::Rig& rig, int level = Defenced) {
    // level lets a test choose the castle type; the garrison limits and the towers rule below
    // depend on it.
    Session& s = rig.session;
    s.playerFamily = 1;
    s.currentArea = kArmyHome;
    Territory& t = s.state.territory(kArmyHome);
    t.owner = 1;
    t.castleLevel = uint8_t(level);
    t.castleDamage = 7;
    t.castleGold = 100;
    // Wood is the second slot and holds only 7, so Wood limits the tower purchases in
    // recruitingIsCutToGoldAndStocks.
    t.castleGoods = {1000, 7, 1000, 0, 1000};
    t.guardSoldiers = 30;
    Army& a = s.state.army(1, 2);
    a.location = kArmyHome;
    a.soldiers = 45;
    a.archers = 5;
    a.knights = 5;
    a.action = StayStill;
    Army& e = s.state.army(2, 6);
    e.location = kArmyHome;
    e.soldiers = 99;
    e.action = StayStill;
}

Territory& armyHome(test::Rig& rig) {
    return rig.session.state.territory(kArmyHome);
}

// Collects the list's row texts from top to bottom, so the order of rows is part of what the tests
// compare.
QStringList armyListTexts(const ArmyScreen& screen) {
    QStringList texts;
    for (int i = 0; i < screen.list()->count(); ++i) {
        texts.append(screen.list()->item(i)->text());
    }
    return texts;
}

}  // namespace

// Each private slot runs as its own Qt Test case with a fresh Rig.
class ArmyScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheCastleRow() {
        test::Rig rig;
        cartanHome(rig);
        // Army 9 stands in another territory, so it has no row here but still counts toward the
        // "Armies" total of 2.
        rig.session.state.army(1, 9).location = 50;
        ArmyScreen screen(rig.ctx);
        QCOMPARE(screen.size(), QSize(634, 474));
        QCOMPARE(armyListTexts(screen),
                 QStringList({"Cartan Castle", "Cartan Army # 2", "Leibner Army # 6"}));
        QCOMPARE(screen.listRow(), 0);
        QCOMPARE(screen.armyValue()->text(), QString("Castle"));
        QCOMPARE(screen.familyValue()->text(), QString("Cartan"));
        QCOMPARE(screen.unitValue(RowSoldiers)->text(), QString("30"));
        QCOMPARE(screen.unitValue(RowGold)->text(), QString("100"));
        QCOMPARE(screen.castleValue("Damage %:")->text(), QString("7"));
        QCOMPARE(screen.castleValue("Wood:")->text(), QString("7"));
        QCOMPARE(screen.familyTotal()->text(), QString("Overall Cartan"));
        QCOMPARE(screen.armiesValue()->text(), QString("2"));
        QCOMPARE(screen.quantity(), 1);
        QVERIFY(!screen.buyButton(RowSoldiers)->isHidden());
        QVERIFY(!screen.arrowToBuffer()->isHidden());
        QVERIFY(!screen.arrowToBuffer()->isEnabled());  // no table row yet
        QVERIFY(screen.button("Give Orders")->isHidden());
        QVERIFY(!screen.button("Undo Buy/Buffer")->isEnabled());
        // The castle row's notes key is 90 + area (94); an army row's key is the army number (2
        // below).
        QCOMPARE(screen.notesKey(), 90 + kArmyHome);
        QVERIFY(rig.ctx.pictures.requested().contains("CASTELA.BMP"));
        QVERIFY(rig.ctx.pictures.requested().contains("SCUDO1.BMP"));

        // An own army: its orders; an enemy army: counts only.
        screen.list()->setCurrentRow(1);
        QCOMPARE(screen.armyValue()->text(), QString("2"));
        QVERIFY(!screen.button("Give Orders")->isHidden());
        QCOMPARE(screen.actionValue()->text(), QString("Stay Still"));
        QCOMPARE(screen.notesKey(), 2);
        screen.list()->setCurrentRow(2);
        QCOMPARE(screen.familyValue()->text(), QString("Leibner"));
        QCOMPARE(screen.unitValue(RowSoldiers)->text(), QString("99"));
        QVERIFY(screen.button("Give Orders")->isHidden());
        QVERIFY(screen.arrowToBuffer()->isHidden());
        QVERIFY(screen.buyButton(RowSoldiers)->isHidden());
        QVERIFY(screen.actionValue()->isHidden());
    }

    // Family 3 now owns the castle. Without a family 1 spy in the territory, its numbers show as
    // "?"; spy 4 placed there reveals them.
    void enemyCastleShowsQuestionMarksUntilASpyIsThere() {
        for (bool spy : {false, true}) {
            test::Rig rig;
            cartanHome(rig);
            armyHome(rig).owner = 3;
            if (spy) {
                rig.session.state.spy(1, 4).location = kArmyHome;
            }
            ArmyScreen screen(rig.ctx);
            QCOMPARE(screen.list()->item(0)->text(), QString("Fibonan Castle"));
            const QString expected = spy ? QString("30") : QString("?");
            QCOMPARE(screen.unitValue(RowSoldiers)->text(), expected);
            QCOMPARE(screen.castleValue("Gold:")->text(), spy ? QString("100") : QString("?"));
            QCOMPARE(screen.castleValue("Damage %:")->text(), spy ? QString("7") : QString("?"));
            QVERIFY(screen.arrowToBuffer()->isHidden());
            QVERIFY(screen.buyButton(RowSoldiers)->isHidden());
            // The quantity choices show only when a spy is present.
            QCOMPARE(screen.quantityOption(0)->isHidden(), !spy);
            // Cartan's own army still opens the buffer here.
            QVERIFY(!screen.bufferTitle()->isHidden());
        }
    }

    // A row selected and left again gets the screen's colours back, and the
    // window manager's close is the Quit button, refusal included.
    void rowColoursComeBackAndCloseActsAsQuit() {
        // A selected caption is drawn with the background colour as its text colour. Choosing
        // another table row must restore the normal colours for that caption and its value.
        test::Rig rig;
        cartanHome(rig);
        ArmyScreen screen(rig.ctx);
        screen.show();
        screen.list()->setCurrentRow(1);
        screen.selectTableRow(RowSoldiers);
        QCOMPARE(screen.unitCaption(RowSoldiers)->palette().color(QPalette::WindowText),
                 ScreenLook::background());
        screen.selectTableRow(RowArchers);
        QCOMPARE(screen.unitCaption(RowSoldiers)->palette().color(QPalette::WindowText),
                 ScreenLook::text());
        QCOMPARE(screen.unitValue(RowSoldiers)->palette().color(QPalette::WindowText),
                 ScreenLook::valueText());
        QVERIFY(!screen.unitCaption(RowSoldiers)->autoFillBackground());

        screen.selectTableRow(RowSoldiers);
        QTest::mouseClick(screen.arrowToBuffer(), Qt::LeftButton);
        // A close event sent to the window goes the same way as Quit: it is refused while 5
        // soldiers wait in the buffer, and it goes through once they are back.
        QCloseEvent close;
        QCoreApplication::sendEvent(screen.windowHandle(), &close);
        QCOMPARE(rig.dialogs.lastText(), QString("You must empty the buffer first"));
        QVERIFY(screen.isVisible());
        QTest::mouseClick(screen.arrowToUnit(), Qt::LeftButton);
        QCoreApplication::sendEvent(screen.windowHandle(), &close);
        QVERIFY(!screen.isVisible());
    }

    void bufferMovesKeepTheMinimumsAndBeep() {
        test::Rig rig;
        cartanHome(rig);
        ArmyScreen screen(rig.ctx);
        screen.list()->setCurrentRow(1);
        QTest::mouseClick(screen.unitCaption(RowSoldiers), Qt::LeftButton);
        QCOMPARE(screen.tableRow(), int(RowSoldiers));
        QVERIFY(screen.arrowToBuffer()->isEnabled());
        // Option 1 is 10, but the army must keep 40 of its 45, so only 5 move.
        QTest::mouseClick(screen.quantityOption(1), Qt::LeftButton);
        QTest::mouseClick(screen.arrowToBuffer(), Qt::LeftButton);
        QCOMPARE(int(rig.session.state.army(1, 2).soldiers), 40);
        QCOMPARE(screen.bufferValue(RowSoldiers)->text(), QString("5"));
        QCOMPARE(screen.unitValue(RowSoldiers)->text(), QString("40"));
        QVERIFY(screen.button("Undo Buy/Buffer")->isEnabled());
        // With 40 left, a second move is refused with a beep and the reason.
        QTest::mouseClick(screen.arrowToBuffer(), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(screen.statusLine()->text(), QString("An army keeps at least 40 Soldiers."));
        // Archers at 5 cannot go either.
        QTest::mouseClick(screen.unitValue(RowArchers), Qt::LeftButton);
        QTest::mouseClick(screen.arrowToBuffer(), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 2);
        // Buying soldiers while soldiers wait in the buffer.
        QTest::mouseClick(screen.buyButton(RowSoldiers), Qt::LeftButton);
        QCOMPARE(rig.dialogs.lastText(), QString("Use Units in the Buffer first"));
        QCOMPARE(rig.dialogs.shown.back().kind, ScriptedDialogs::Kind::Error);
        // The soldiers go into the castle instead.
        screen.list()->setCurrentRow(0);
        QCOMPARE(screen.bufferValue(RowSoldiers)->text(), QString("5"));
        screen.selectTableRow(RowSoldiers);
        QTest::mouseClick(screen.arrowToUnit(), Qt::LeftButton);
        QCOMPARE(int(armyHome(rig).guardSoldiers), 35);
        QVERIFY(bufferEmpty(screen.buffer()));
    }

    // A typed quantity and "All" move through the same buffer rules: an
    // army keeps its 40 soldiers, a Defenced garrison takes 120 at most.
    void typedQuantityAndAllKeepTheBufferRules() {
        test::Rig rig;
        cartanHome(rig);
        rig.session.state.army(1, 2).soldiers = 160;
        ArmyScreen screen(rig.ctx);
        screen.list()->setCurrentRow(1);
        screen.selectTableRow(RowSoldiers);
        QVERIFY(!screen.quantityBox()->isHidden());
        QVERIFY(!screen.allToBufferButton()->isHidden());
        screen.quantityBox()->clear();
        // A typed 37 replaces the chosen option and moves exactly 37: 160 - 37 = 123.
        QTest::keyClicks(screen.quantityBox(), "37");
        QCOMPARE(screen.quantity(), 37);
        QVERIFY(!screen.quantityOption(0)->chosen());
        QTest::mouseClick(screen.arrowToBuffer(), Qt::LeftButton);
        QCOMPARE(int(rig.session.state.army(1, 2).soldiers), 123);
        QCOMPARE(screen.buffer()[RowSoldiers], 37LL);
        // All moves 123 - 40 = 83 more, so the buffer holds 37 + 83 = 120.
        screen.allToBufferButton()->click();  // down to the 40 an army keeps
        QCOMPARE(int(rig.session.state.army(1, 2).soldiers), 40);
        QCOMPARE(screen.buffer()[RowSoldiers], 120LL);
        QCOMPARE(screen.quantity(), 37);  // "All" leaves the typed quantity
        screen.allToBufferButton()->click();
        // Nothing more can leave the army, so a second All only beeps.
        QCOMPARE(rig.dialogs.beeps, 1);

        screen.list()->setCurrentRow(0);  // the garrison: 30 of at most 120
        screen.selectTableRow(RowSoldiers);
        // The garrison takes 90 to reach its cap of 120, and the other 30 stay in the buffer.
        screen.allToUnitButton()->click();
        QCOMPARE(int(armyHome(rig).guardSoldiers), 120);
        QCOMPARE(screen.buffer()[RowSoldiers], 30LL);
        // A choice puts its number into the box; Undo keeps what was typed.
        QTest::mouseClick(screen.quantityOption(2), Qt::LeftButton);
        QCOMPARE(screen.quantityBox()->value(), 100);
        // Typing 1000 marks option 3 as chosen, because that option stands for 1000.
        screen.quantityBox()->setValue(1000);
        QVERIFY(screen.quantityOption(3)->chosen());
        // Undo goes back to the state from when row 0 was selected, with 120 in the buffer, and
        // keeps the typed quantity.
        screen.undo();
        QCOMPARE(screen.quantity(), 1000);
        QCOMPARE(screen.buffer()[RowSoldiers], 120LL);
    }

    // A family with empty stores and no army is told, at the refused Buy,
    // how a first army is raised; a purchase says what it cost.
    void refusedRecruitingExplainsTheWayToAFirstArmy() {
        test::Rig rig;
        cartanHome(rig);
        // Army 2 is emptied and the castle holds no Gold, so the family has nothing to recruit
        // with.
        rig.session.state.army(1, 2) = Army{};
        armyHome(rig).castleGold = 0;
        ArmyScreen screen(rig.ctx);
        QTest::mouseClick(screen.buyButton(RowKnights), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(screen.statusLine()->kind(), StatusLine::Kind::Refused);
        const QString why = screen.statusLine()->text();
        QVERIFY2(why.startsWith("Cannot recruit Knights: the castle holds 0 Gold"),
                 qPrintable(why));
        QVERIFY2(why.contains(QString::fromStdString(firstArmyPath())), qPrintable(why));

        armyHome(rig).castleGold = 100;
        // With 100 Gold and the default quantity of 1, one soldier is bought, and the status line
        // reports it in the shared bought text.
        QTest::mouseClick(screen.buyButton(RowSoldiers), Qt::LeftButton);
        QCOMPARE(screen.statusLine()->text(), QString::fromStdString(boughtText(RowSoldiers, 1)));
        QCOMPARE(screen.statusLine()->kind(), StatusLine::Kind::Done);
        // Selecting another row is a new start: the line is cleared.
        screen.list()->setCurrentRow(1);
        QCOMPARE(screen.statusLine()->text(), QString());
    }

    void donjonTakesNoTowersAndQuitNeedsAnEmptyBuffer() {
        test::Rig rig;
        // A Donjon castle cannot hold towers, yet the army can still put its 3 towers and 3 rams
        // into the buffer.
        cartanHome(rig, Donjon);
        rig.session.state.army(1, 2).towers = 3;
        rig.session.state.army(1, 2).rams = 3;
        ArmyScreen screen(rig.ctx);
        screen.show();
        screen.list()->setCurrentRow(1);
        screen.chooseQuantity(1);
        // Option 1 is 10, but each move is cut to the 3 the army has.
        for (int row : {RowTowers, RowRams}) {
            screen.selectTableRow(row);
            screen.toBuffer();
        }
        screen.list()->setCurrentRow(0);
        screen.selectTableRow(RowTowers);
        // The Donjon refuses the towers with a beep and keeps none.
        QTest::mouseClick(screen.arrowToUnit(), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(int(armyHome(rig).guardTowers), 0);
        // Towers back into the army; three rams still wait.
        screen.list()->setCurrentRow(1);
        screen.selectTableRow(RowTowers);
        screen.toUnit();
        // The rams are still in the buffer, so Quit is refused with a warning and the screen stays
        // open.
        QTest::mouseClick(screen.button("Quit"), Qt::LeftButton);
        QCOMPARE(rig.dialogs.lastText(), QString("You must empty the buffer first"));
        QCOMPARE(rig.dialogs.shown.back().kind, ScriptedDialogs::Kind::Warning);
        QVERIFY(screen.isVisible());
        QTest::keyClick(screen.list(), Qt::Key_Escape);  // Esc does not close it either
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.tableRow(), int(RowSoldiers));
        screen.selectTableRow(RowRams);
        screen.toUnit();
        // Once the buffer is empty, the Q key quits and the screen is closed with Accepted.
        QTest::keyClick(screen.list(), Qt::Key_Q);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.result(), int(QDialog::Accepted));
    }

    // Army gold into a castle near 16,000,000: the castle's cents take room
    // too, so the screen stops where the closed-turn audit does.
    void goldIntoAFullTreasuryStopsWhereTheAuditDoes() {
        test::Rig rig;
        cartanHome(rig);
        // The castle holds 15,999,999.50; even 1 more Gold would pass 16,000,000, so the 100 from
        // the army are refused as a whole.
        armyHome(rig).castleGold = 15'999'999;
        armyHome(rig).castleGoldCents = 50;
        rig.session.state.army(1, 2).gold = 300;
        const GameState start = rig.session.state;
        ArmyScreen screen(rig.ctx);
        screen.list()->setCurrentRow(1);
        screen.chooseQuantity(2);
        screen.selectTableRow(RowGold);
        screen.toBuffer();
        screen.list()->setCurrentRow(0);
        screen.selectTableRow(RowGold);
        screen.toUnit();
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(screen.statusLine()->text(),
                 QString("The castle treasury is full: it keeps at most 16000000 Gold, its cents "
                         "included."));
        QCOMPARE(armyHome(rig).castleGold, 15'999'999u);
        screen.list()->setCurrentRow(1);
        screen.selectTableRow(RowGold);
        // The gold goes back to the army. The audit then compares the start with the result and
        // must find no fault.
        screen.toUnit();
        QVERIFY(bufferEmpty(screen.buffer()));
        const auto fault = findClosedTurnFault(start, rig.session.state, 1);
        QVERIFY2(!fault, fault ? fault->c_str() : "");
    }

    void recruitingIsCutToGoldAndStocks() {
        test::Rig rig;
        cartanHome(rig);
        ArmyScreen screen(rig.ctx);
        screen.list()->setCurrentRow(1);
        // 100 gold and "x 1.000": at most 20 knights, and Horses 1000, Iron
        // 1000, Textiles 1000 allow that; then 7 Wood give 2 towers.
        screen.chooseQuantity(3);
        QTest::mouseClick(screen.buyButton(RowKnights), Qt::LeftButton);
        QCOMPARE(screen.tableRow(), int(RowKnights));
        QCOMPARE(int(rig.session.state.army(1, 2).knights), 25);
        QCOMPARE(screen.castleValue("Gold:")->text(), QString("0"));
        armyHome(rig).castleGold = 100;
        QTest::mouseClick(screen.buyButton(RowTowers), Qt::LeftButton);
        QCOMPARE(int(rig.session.state.army(1, 2).towers), 2);
        QCOMPARE(screen.castleValue("Wood:")->text(), QString("1"));
        QCOMPARE(screen.unitValue(RowTowers)->text(), QString("2"));
        // A third tower click is refused with a beep.
        QTest::mouseClick(screen.buyButton(RowTowers), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 1);
    }

    void undoPutsBackPurchasesTransfersAndTheBuffer() {
        test::Rig rig;
        cartanHome(rig);
        armyHome(rig).castleGold = 1000;
        ArmyScreen screen(rig.ctx);
        screen.list()->setCurrentRow(1);
        // This state is what Undo returns to: the state as it was when row 1 was selected, before
        // any purchase or buffer move.
        const GameState selected = rig.session.state;
        screen.chooseQuantity(1);
        screen.buy(RowSoldiers);
        screen.buy(RowArchers);
        screen.selectTableRow(RowSoldiers);
        screen.toBuffer();
        QVERIFY(!(rig.session.state == selected));
        QVERIFY(!bufferEmpty(screen.buffer()));
        // The U key undoes the purchases and the buffer move together. The list row and the chosen
        // quantity of 10 stay as they were.
        QTest::keyClick(screen.list(), Qt::Key_U);
        QVERIFY(rig.session.state == selected);
        QVERIFY(bufferEmpty(screen.buffer()));
        QCOMPARE(screen.listRow(), 1);
        QCOMPARE(screen.quantity(), 10);
        QCOMPARE(screen.unitValue(RowSoldiers)->text(), QString("45"));
        QVERIFY(!screen.button("Undo Buy/Buffer")->isEnabled());
    }

    void newArmiesNeedFortySoldiersAndFiveKnights() {
        test::Rig rig;
        cartanHome(rig);
        // The garrison holds exactly 40 soldiers but only 4 knights.
        armyHome(rig).guardSoldiers = 40;
        armyHome(rig).guardKnights = 4;
        ArmyScreen screen(rig.ctx);
        // Option 2 is 100, cut to the garrison's 40 soldiers and 4 knights.
        screen.chooseQuantity(2);
        screen.selectTableRow(RowSoldiers);
        screen.toBuffer();
        screen.selectTableRow(RowKnights);
        screen.toBuffer();
        // 4 knights are one short of the 5 a new army needs, so creation is refused and the list
        // keeps its 3 rows.
        QTest::mouseClick(screen.button("Create New Army"), Qt::LeftButton);
        QCOMPARE(rig.dialogs.lastText(),
                 QString("There must be at least 40 Soldiers and 5 Knights into the buffer in "
                         "order to create a new Army"));
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(screen.list()->count(), 3);
        // The buffer's knights must go back before one more can be bought.
        screen.buy(RowKnights);
        QCOMPARE(rig.dialogs.lastText(), QString("Use Units in the Buffer first"));
        screen.selectTableRow(RowKnights);
        screen.toUnit();
        // With the knights back in the castle, option 0 buys one: 4 + 1 = 5.
        screen.chooseQuantity(0);
        screen.buy(RowKnights);
        QCOMPARE(int(armyHome(rig).guardKnights), 5);
        screen.chooseQuantity(2);
        screen.selectTableRow(RowKnights);
        screen.toBuffer();
        QCOMPARE(screen.buffer()[RowKnights], 5);
        // The new army takes number 1, which is unused, and gets its row before Army # 2. The list
        // returns to the castle row, and the buffer is emptied into the army.
        QTest::mouseClick(screen.button("Create New Army"), Qt::LeftButton);
        QCOMPARE(armyListTexts(screen), QStringList({"Cartan Castle", "Cartan Army # 1",
                                                     "Cartan Army # 2", "Leibner Army # 6"}));
        QCOMPARE(screen.listRow(), 0);
        const Army& made = rig.session.state.army(1, 1);
        QCOMPARE(int(made.soldiers), 40);
        QCOMPARE(int(made.knights), 5);
        QCOMPARE(int(made.action), int(StayStill));
        // The total is 2 again: the new army 1 and army 2.
        QCOMPARE(screen.armiesValue()->text(), QString("2"));
        QVERIFY(bufferEmpty(screen.buffer()));
    }

    void thirtyArmiesDisableCreation() {
        test::Rig rig;
        cartanHome(rig);
        // Family 1 fills all 30 army numbers; army 2 is moved back home so the screen still has an
        // army of its own.
        for (int n = 1; n <= 30; ++n) {
            rig.session.state.army(1, n).location = 60;
        }
        rig.session.state.army(1, 2).location = kArmyHome;
        ArmyScreen screen(rig.ctx);
        QCOMPARE(screen.armiesValue()->text(), QString("30"));
        QVERIFY(!screen.button("Create New Army")->isEnabled());
    }

    // On an old turn the controls are disabled, and direct calls that go around them must also
    // leave the state untouched.
    void oldTurnsChangeNothing() {
        test::Rig rig;
        cartanHome(rig);
        rig.session.viewingOldTurn = true;
        ArmyScreen screen(rig.ctx);
        QVERIFY(!screen.buyButton(RowSoldiers)->isEnabled());
        QVERIFY(!screen.button("Create New Army")->isEnabled());
        QVERIFY(!screen.button("Undo Buy/Buffer")->isEnabled());
        screen.selectTableRow(RowSoldiers);
        QVERIFY(!screen.arrowToBuffer()->isEnabled());
        const GameState before = rig.session.state;
        screen.toBuffer();
        screen.buy(RowSoldiers);
        screen.createNewArmy();
        QVERIFY(rig.session.state == before);
    }

    void keysMoveTheTableSelection() {
        test::Rig rig;
        cartanHome(rig);
        QStringList opened;
        UnitScreenOpeners openers;
        openers.prices = [&](QWidget*) { opened.append("Prices"); };
        ArmyScreen screen(rig.ctx, openers);
        // Escape selects table row 0 rather than closing the screen.
        QTest::keyClick(screen.list(), Qt::Key_Escape);
        QCOMPARE(screen.tableRow(), 0);
        QTest::keyClick(screen.list(), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(screen.list(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(screen.tableRow(), 2);
        QTest::keyClick(screen.list(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(screen.tableRow(), 1);
        // Plain Down moves among the list's rows.
        QTest::keyClick(screen.list(), Qt::Key_Down);
        QCOMPARE(screen.listRow(), 1);
        QCOMPARE(screen.tableRow(), -1);
        QTest::keyClick(screen.list(), Qt::Key_P);
        QCOMPARE(opened, QStringList({"Prices"}));
        QTest::mouseClick(screen.button("Keys"), Qt::LeftButton);
        QCOMPARE(rig.dialogs.shown.back().kind, ScriptedDialogs::Kind::Information);
        QVERIFY(rig.dialogs.lastText().startsWith(
            "Use the 'Manage Armies' window to manage and create new Armies\r\n\r\n"));
        QVERIFY(rig.dialogs.lastText().endsWith("Use 'F1' key to recall the on line Help\r\n"));
        QTest::mouseClick(screen.button("Help"), Qt::LeftButton);
        QCOMPARE(rig.help.topics, QStringList({"ArmyScreen"}));
    }

    void giveOrdersShowsTheNewOrderHere() {
        test::Rig rig;
        cartanHome(rig);
        UnitScreenOpeners openers;
        int shown = 0;
        // The opener receives the parent, the army number and the screen's action label. It stands
        // in for the orders screen by giving a Pillage order and setting the label text.
        openers.armyOrders = [&](QWidget* parent, int army, QLabel* label) {
            ++shown;
            QVERIFY(parent != nullptr);
            QCOMPARE(army, 2);
            QCOMPARE(label->text(), QString("Stay Still"));
            const Session& s = rig.session;
            QVERIFY(orderPillage(rig.session.state,
                                 OrderContext{s.playerFamily, s.currentArea, false}, army));
            label->setText("Pillage Territory");
        };
        ArmyScreen screen(rig.ctx, openers);
        screen.list()->setCurrentRow(1);
        screen.selectTableRow(RowKnights);
        // G opens the orders. Afterwards the action value shows the new order and the table row is
        // kept.
        QTest::keyClick(screen.list(), Qt::Key_G);
        QCOMPARE(shown, 1);
        QCOMPARE(int(rig.session.state.army(1, 2).action), int(Pillage));
        QCOMPARE(screen.actionValue()->text(), QString("Pillage Territory"));
        QCOMPARE(screen.tableRow(), int(RowKnights));
        // Not for another family's army.
        screen.list()->setCurrentRow(2);
        // For another family's army, giveOrders does not call the opener.
        screen.giveOrders();
        QCOMPARE(shown, 1);
    }

    void openerRunsTheScreenForTheCurrentArea() {
        test::Rig rig;
        cartanHome(rig);
        UnitScreenOpeners openers;
        QStringList seen;
        // runModal takes the place of running the dialog modally: it records the list rows and
        // quits so the opener returns.
        openers.runModal = [&](QDialog& d) {
            auto& screen = static_cast<ArmyScreen&>(d);
            seen = armyListTexts(screen);
            screen.quit();
        };
        // With no parent, the opener builds the screen for the session's current area, territory
        // 4.
        openArmyScreen(rig.ctx, nullptr, openers);
        QCOMPARE(seen.size(), 3);
    }
};

KV_UI_TEST_MAIN(ArmyScreenTest)
#include "army_screen_test.moc"
