// Territory Administration: the values it shows, tax and food lamps, trade
// through the quantity options, repair, spies, Undo All, old turns and
// somebody else's territory, and the screens it opens.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/common/recording_services.h"
#include "ui/player/administration_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Index of the territory every test here opens the screen on; ownDonjon makes it the session's
// current area.
constexpr int kHome = 12;

// Family 1 plays and owns territory 12 with a Donjon.
void ownDonjon(test::Rig& rig) {
    Session& s = rig.session;
    s.playerFamily = 1;
    s.currentArea = kHome;
    Territory& t = s.state.territory(kHome);
    t.owner = 1;
    t.castleLevel = Donjon;
    t.population = 10000;
    t.taxRate = 29;
    t.castleGold = 12;
    t.castleGoldCents = 5;
    // The expectations below read these five slots as the goods: Wood is the second slot (7 on the
    // market), Horses the third, Food the fourth (150 on the market) and Textiles the fifth.
    t.territoryGoods = {100, 7, 50, 150, 60};
    t.castleGoods = {4, 5, 6, 7, 8};
    // Prices are held in hundredths of a Gold, so 12345 shows as "123.45" and 1 as "0.01".
    t.prices = {250, 1, 1000, 5, 12345};
    t.production = {20, 20, 20, 20, 20};
}

// Returns a reference into the session's own state, so a test sees every change the screen writes
// without asking the screen.
Territory& home(test::Rig& rig) {
    return rig.session.state.territory(kHome);
}

}  // namespace

// Each private slot runs as one Qt Test case and builds its own Rig, so no case sees another
// case's session.
class AdministrationScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithTheTerritorysValues() {
        test::Rig rig;
        ownDonjon(rig);
        AdministrationScreen screen(rig.ctx);
        // The screen has a fixed size.
        QCOMPARE(screen.size(), QSize(634, 474));
        QCOMPARE(screen.value("Territory:")->text(),
                 QString("#12 : ") + QString::fromStdString(world().territoryName(kHome)));
        QCOMPARE(screen.value("Population:")->text(), QString("10000"));
        // The castle's whole Gold and its cents are set apart by ownDonjon: 12 and 5 cents show as
        // "12.05".
        QCOMPARE(screen.value("Castle Gold:")->text(), QString("12.05"));
        QCOMPARE(screen.value("Castle Type:")->text(), QString("Donjon"));
        QCOMPARE(screen.value("Territory Tax %:")->text(), QString("29"));
        // 0.29 * 100 is a hair below 29.
        QCOMPARE(screen.value("Next Gold Income:")->text(), QString("28"));
        QCOMPARE(screen.value("Overall Spies:")->text(), QString("0"));
        QCOMPARE(screen.price(Textiles)->text(), QString("123.45"));
        QCOMPARE(screen.price(Wood)->text(), QString("0.01"));
        QCOMPARE(screen.castleStock(Horses)->text(), QString("6"));
        QCOMPARE(screen.marketStock(Food)->text(), QString("150"));
        QCOMPARE(screen.production(Food)->text(),
                 QString::number(territoryProduction(home(rig), kHome, Food)));
        QCOMPARE(screen.taxBar()->value(), 29);
        QVERIFY(screen.quantityOption(0)->chosen());
        QCOMPARE(screen.quantity(), 1);
        QVERIFY(!screen.button("Repair")->isEnabled());
        // The screen keeps the state it opened on, and Undo All goes back to it; at opening it
        // must equal the session.
        QVERIFY(screen.snapshot().state == rig.session.state);
        // need 100, Food 150: yellow.
        QCOMPARE(screen.foodLamp(), Lamp::Yellow);
        // The first argument picks the lamp row: false is the food row and true the tax row, as
        // taxScrollBarStoresAtOnceAndLightsItsLamp uses it; only the lit lamp carries kvLit.
        QCOMPARE(screen.lamp(false, Lamp::Yellow)->property("kvLit").toBool(), true);
        QCOMPARE(screen.lamp(false, Lamp::Green)->property("kvLit").toBool(), false);
    }

    // Moving the bar writes taxRate straight into the territory, with no confirm step, and
    // relights the tax lamp.
    void taxScrollBarStoresAtOnceAndLightsItsLamp() {
        test::Rig rig;
        ownDonjon(rig);
        AdministrationScreen screen(rig.ctx);
        struct Case {
            int tax;
            Lamp lamp;
        };
        // The cases sit on the lamp borders: 20 is still green, 21 turns yellow, and 36 is red.
        for (const Case c : {Case{20, Lamp::Green}, Case{21, Lamp::Yellow}, Case{36, Lamp::Red}}) {
            screen.taxBar()->setValue(c.tax);
            QCOMPARE(int(home(rig).taxRate), c.tax);
            QCOMPARE(screen.value("Territory Tax %:")->text(), QString::number(c.tax));
            QCOMPARE(screen.taxLamp(), c.lamp);
            QVERIFY(screen.lamp(true, c.lamp)->property("kvLit").toBool());
        }
        // The last case left the tax at 36, and here the income matches the rate; at 29 it shows
        // 28 (see opensWithTheTerritorysValues).
        QCOMPARE(screen.value("Next Gold Income:")->text(), QString("36"));
    }

    void tradeByTheChosenQuantity() {
        test::Rig rig;
        ownDonjon(rig);
        // Gold is made large enough that the price never limits a purchase, so only the market
        // stock cuts it.
        home(rig).castleGold = 100000;
        AdministrationScreen screen(rig.ctx);
        // "10000" Wood with 7 on the market buys 7.
        QTest::mouseClick(screen.quantityOption(4), Qt::LeftButton);
        QCOMPARE(screen.quantity(), 10000);
        QVERIFY(screen.quantityOption(4)->chosen());
        QVERIFY(!screen.quantityOption(0)->chosen());
        // 7 Wood at 0.01 each cost 0.07: 100000.05 - 0.07 = 99999.98, and the castle's Wood grows
        // from 5 to 12.
        QTest::mouseClick(screen.buyButton(Wood), Qt::LeftButton);
        QCOMPARE(int(home(rig).castleGoods[Wood]), 12);
        QCOMPARE(int(home(rig).territoryGoods[Wood]), 0);
        QCOMPARE(screen.marketStock(Wood)->text(), QString("0"));
        QCOMPARE(screen.value("Castle Gold:")->text(), QString("99999.98"));
        QCOMPARE(screen.statusLine()->text(), QString("Bought 7 Wood for 0.07 Gold"));
        // Nothing left to buy: a beep, the reason, and no change.
        const GameState before = rig.session.state;
        QTest::mouseClick(screen.buyButton(Wood), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 1);
        QVERIFY(rig.session.state == before);
        QCOMPARE(screen.statusLine()->text(), QString("The market has no Wood to sell."));
        QCOMPARE(screen.statusLine()->kind(), StatusLine::Kind::Refused);
        // Selling Food turns the food lamp green: 157 on the market.
        QTest::mouseClick(screen.quantityOption(1), Qt::LeftButton);
        QTest::mouseClick(screen.sellButton(Food), Qt::LeftButton);
        QCOMPARE(int(home(rig).territoryGoods[Food]), 157);
        QCOMPARE(screen.foodLamp(), Lamp::Yellow);
        // The castle's Food is refilled so that the next sale can move the full quantity: 157 + 10
        // = 167.
        home(rig).castleGoods[Food] = 100;
        QTest::mouseClick(screen.sellButton(Food), Qt::LeftButton);
        QCOMPARE(int(home(rig).territoryGoods[Food]), 167);
        QCOMPARE(screen.quantity(), 10);
        // Option 2 is 100: 167 + 100 = 257 on the market, enough for the green lamp, while 167 was
        // not.
        screen.chooseQuantity(2);
        QTest::mouseClick(screen.sellButton(Food), Qt::LeftButton);
        QCOMPARE(int(home(rig).territoryGoods[Food]), 257);
        QCOMPARE(screen.foodLamp(), Lamp::Green);
    }

    // One percent of damage cannot be repaired with 2 Gold (beep, damage stays 1). With 3 Gold it
    // goes through and leaves 0 whole Gold, and at 0 damage the button is disabled.
    void repairOnePercentThenDisabled() {
        test::Rig rig;
        ownDonjon(rig);
        Territory& t = home(rig);
        t.castleDamage = 1;
        t.castleGold = 2;
        t.castleGoods[Iron] = 1;
        t.castleGoods[Wood] = 1;
        AdministrationScreen screen(rig.ctx);
        QVERIFY(screen.button("Repair")->isEnabled());
        QTest::mouseClick(screen.button("Repair"), Qt::LeftButton);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(int(t.castleDamage), 1);
        t.castleGold = 3;
        QTest::mouseClick(screen.button("Repair"), Qt::LeftButton);
        QCOMPARE(int(t.castleDamage), 0);
        QCOMPARE(t.castleGold, 0u);
        QCOMPARE(screen.value("Castle Damage %:")->text(), QString("0"));
        QVERIFY(!screen.button("Repair")->isEnabled());
    }

    void spiesUpToThirty() {
        test::Rig rig;
        ownDonjon(rig);
        home(rig).castleGold = 1000;
        // These 25 spies stand in territory 40, away from home, yet they still count toward the
        // family's total.
        for (int n = 1; n <= 25; ++n) {
            rig.session.state.spy(1, n).location = 40;
            rig.session.state.spy(1, n).destination = 40;
        }
        AdministrationScreen screen(rig.ctx);
        QCOMPARE(screen.value("Overall Spies:")->text(), QString("25"));
        // 25 + 10 would pass the cap of 30, so Buy 10 is off from the start.
        QVERIFY(!screen.button("Buy 10")->isEnabled());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(screen.button("Buy 1")->isEnabled());
            QTest::mouseClick(screen.button("Buy 1"), Qt::LeftButton);
        }
        QCOMPARE(screen.value("Overall Spies:")->text(), QString("30"));
        QVERIFY(!screen.button("Buy 1")->isEnabled());
        QVERIFY(!screen.button("Buy 10")->isEnabled());
        // A bought spy is placed at the home territory; spy 30 is the last of the five.
        QCOMPARE(rig.session.state.spy(1, 30).location, uint8_t(kHome));
        // Five spies cost 1000 - 875 = 125 Gold, which is 25 each.
        QCOMPARE(home(rig).castleGold, 875u);
        QCOMPARE(rig.dialogs.beeps, 0);
    }

    // The loop runs twice to show that the opening state is still held after a first Undo All and
    // can be restored again.
    void undoAllRestoresTheOpeningStateAgainAndAgain() {
        test::Rig rig;
        ownDonjon(rig);
        home(rig).castleGold = 1000;
        // This is copied before the screen is built, so it is the same state the screen keeps as
        // its opening snapshot.
        const GameState opening = rig.session.state;
        AdministrationScreen screen(rig.ctx);
        for (int round = 0; round < 2; ++round) {
            screen.taxBar()->setValue(80);
            QTest::mouseClick(screen.button("Buy 10"), Qt::LeftButton);
            QTest::mouseClick(screen.buyButton(Iron), Qt::LeftButton);
            QVERIFY(!(rig.session.state == opening));
            QTest::mouseClick(screen.button("Undo All"), Qt::LeftButton);
            QVERIFY(rig.session.state == opening);
            QCOMPARE(screen.taxBar()->value(), 29);
            QCOMPARE(screen.value("Overall Spies:")->text(), QString("0"));
            // The 5 cents from ownDonjon come back too: "1000.05".
            QCOMPARE(screen.value("Castle Gold:")->text(), QString("1000.05"));
        }
    }

    // Each case is a reason the screen may only show the territory: a past turn, another family's
    // territory, or no castle.
    void oldTurnsAndOtherTerritoriesAreOnlyShown() {
        struct Case {
            const char* what;
            bool viewingOldTurn;
            int owner;
            int level;
        };
        const Case cases[] = {{"old turn", true, 1, Donjon},
                              {"somebody else's", false, 2, Donjon},
                              {"no castle", false, 1, NoCastle}};
        for (const Case& c : cases) {
            test::Rig rig;
            ownDonjon(rig);
            rig.session.viewingOldTurn = c.viewingOldTurn;
            home(rig).owner = uint8_t(c.owner);
            home(rig).castleLevel = uint8_t(c.level);
            // Damage and ample Gold are set so that Repair and the purchases would be enabled if
            // the screen were not read-only.
            home(rig).castleDamage = 10;
            home(rig).castleGold = 100000;
            AdministrationScreen screen(rig.ctx);
            for (const char* b : {"Repair", "Buy 1", "Buy 10", "Undo All"}) {
                QVERIFY2(!screen.button(b)->isEnabled(), c.what);
            }
            QVERIFY(!screen.taxBar()->isEnabled());
            for (int k = 0; k < kGoodCount; ++k) {
                QVERIFY(!screen.buyButton(k)->isEnabled());
                QVERIFY(!screen.sellButton(k)->isEnabled());
            }
            QVERIFY(screen.button("Prices")->isEnabled());
            QVERIFY(screen.button("Quit")->isEnabled());
            // The methods are called directly, going around the disabled buttons; even so, they
            // must leave the state untouched.
            const GameState before = rig.session.state;
            screen.buy(Iron);
            screen.sell(Iron);
            screen.repair();
            screen.buySpies(1);
            screen.setTax(90);
            QVERIFY2(rig.session.state == before, c.what);
        }
    }

    // The openers take the place of the real Prices and Notes screens and record what was asked
    // for.
    void opensPricesNotesAndHelp() {
        test::Rig rig;
        ownDonjon(rig);
        QStringList opened;
        UnitScreenOpeners openers;
        openers.prices = [&](QWidget*) { opened.append("Prices"); };
        openers.notes = [&](QWidget*, int key) { opened.append(QString("Notes %1").arg(key)); };
        AdministrationScreen screen(rig.ctx, openers);
        QTest::mouseClick(screen.button("Prices"), Qt::LeftButton);
        QTest::mouseClick(screen.notesIcon(), Qt::LeftButton);
        // The notes key for territory 12 is 102, which matches the 90 + area pattern the Army
        // screen test checks for its castle row.
        QCOMPARE(opened, QStringList({"Prices", "Notes 102"}));
        QTest::keyClick(&screen, Qt::Key_F1);
        QCOMPARE(rig.help.topics, QStringList({"AdministrationScreen"}));
        screen.show();
        QTest::mouseClick(screen.button("Quit"), Qt::LeftButton);
        // Quit closes the screen with Accepted; the screen is shown first so that the click
        // reaches a visible widget.
        QCOMPARE(screen.result(), int(QDialog::Accepted));
    }

    void openerRunsTheScreenForTheCurrentArea() {
        test::Rig rig;
        ownDonjon(rig);
        UnitScreenOpeners openers;
        QString seen;
        // runModal takes the place of running the dialog modally: it reads the built screen, then
        // quits it so the opener returns.
        openers.runModal = [&](QDialog& d) {
            auto& screen = static_cast<AdministrationScreen&>(d);
            seen = screen.value("Territory:")->text();
            screen.quit();
        };
        // With no parent, the opener builds the screen for the session's current area, which is
        // territory 12 here.
        openAdministrationScreen(rig.ctx, nullptr, openers);
        QVERIFY(seen.startsWith("#12 : "));
    }
};

KV_UI_TEST_MAIN(AdministrationScreenTest)
#include "administration_screen_test.moc"
