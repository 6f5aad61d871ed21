// The Army Orders screen: its buttons, orders shown at once in both action
// labels, refusals through the dialogs, the tactics round trip, old turns
// and the Select Window it relies on.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/common/recording_services.h"
#include "ui/player/army_orders_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Territory 4, where army 3 of family 1 stands in every test here.
constexpr int kYork = 4;

// Family 1 owns territory 4 with a Donjon; its army 3 there holds 120 soldiers, 9 knights, 11
// archers and 600 Gold, and its order is to stay still.
void cartanArmyInYork(test::Rig& rig) {
    Session& s = rig.session;
    s.playerFamily = 1;
    s.currentArea = kYork;
    s.state.territory(kYork).owner = 1;
    s.state.territory(kYork).castleLevel = Donjon;
    Army& a = s.state.army(1, 3);
    a.location = kYork;
    a.soldiers = 120;
    a.knights = 9;
    a.archers = 11;
    a.gold = 600;
    a.action = StayStill;
}

// These six buttons give orders, so they are enabled only on the current turn; the other buttons
// stay enabled on an old turn.
const char* const kOrderButtons[] = {"Attack Enemy Army", "Attack Enemy Castle",
                                     "Pillage Territory", "Combine to Friend Army",
                                     "Build Ship",        "Build/Upgrade Castle"};

}  // namespace

class ArmyOrdersTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutAndOldTurns() {
        for (int old : {0, 1}) {
            test::Rig rig;
            cartanArmyInYork(rig);
            rig.session.viewingOldTurn = old;
            // The third argument is the text the action label starts with; the screen does not
            // read it from the army.
            ArmyOrdersScreen screen(rig.ctx, 3, "Stay Still");
            QCOMPARE(screen.size(), QSize(402, 281));
            QCOMPARE(screen.actionLabel()->text(), QString("Stay Still"));
            for (const char* text : kOrderButtons) {
                QVERIFY(screen.button(text) != nullptr);
                QCOMPARE(screen.button(text)->isEnabled(), old == 0);
            }
            for (const char* text : {"Army's Tactics", "Help", "Quit"}) {
                QVERIFY(screen.button(text)->isEnabled());
            }
        }
    }

    // Army 7 of family 1 and army 5 of family 2 stand in York, so there is both an enemy to attack
    // and a friend to combine with.
    void ordersShowAtOnceInBothLabels() {
        test::Rig rig;
        cartanArmyInYork(rig);
        Army& other = rig.session.state.army(1, 7);
        other.location = kYork;
        rig.session.state.army(2, 5).location = kYork;
        QLabel callerLabel("Stay Still");
        ArmyOrdersScreen screen(rig.ctx, 3, callerLabel.text());
        // The caller's label follows each order through this callback, so both labels must show
        // the same text after each click.
        screen.orderChanged = [&](const QString& text) { callerLabel.setText(text); };
        struct Case {
            const char* button;
            std::deque<int> answers;
            const char* description;
            const char* status;
        };
        // The cases run in turn on one screen, and each new order replaces the last. Only "Build
        // Ship" remains at the end, with Sea Zone 8 as its target.
        const Case cases[] = {
            {"Attack Enemy Army",
             {},
             "Attack Leibner Army # 5",
             "Army # 3 will attack Leibner Army # 5"},
            {"Pillage Territory", {}, "Pillage Territory", "Army # 3: Pillage Territory"},
            {"Combine to Friend Army",
             {2},
             "Combine to Army # 7",
             "Army # 3 will combine to Army # 7"},
            {"Build Ship",
             {},
             "Build Ship and launch it in Sea Zone # 8",
             "Army # 3 will build a ship in Sea Zone # 8"},
        };
        for (const Case& c : cases) {
            // selectAnswers holds the scripted answers for the Select prompts: 2 picks the second
            // item, "Army # 7", because the prompt counts items from 1.
            rig.dialogs.selectAnswers = c.answers;
            QTest::mouseClick(screen.button(c.button), Qt::LeftButton);
            QCOMPARE(screen.actionLabel()->text(), QString(c.description));
            QCOMPARE(callerLabel.text(), QString(c.description));
            QCOMPARE(screen.statusLine()->text(), QString(c.status));
            QCOMPARE(screen.statusLine()->kind(), StatusLine::Kind::Done);
        }
        // The second recorded Select prompt offered the castle guard before the friendly army.
        QCOMPARE(rig.dialogs.selectItems[1], QStringList({"Castle Guard", "Army # 7"}));
        QCOMPARE(rig.session.state.army(1, 3).action, uint8_t(BuildShip));
        QCOMPARE(rig.session.state.army(1, 3).target, uint8_t(8));
    }

    // Each case builds a fresh rig, because a refusal is checked against an untouched starting
    // state.
    void refusalsShowTheirBoxAndChangeNothing() {
        struct Case {
            const char* button;
            ScriptedDialogs::Kind kind;
            QString text;
            QString status;  // what the status line adds to the box
        };
        // Every missing amount at once, not the first one only.
        const QString kCastleShort =
            "the Army has 120 Soldiers, at least 150 are needed; the Castle holds 0 Iron, 200 are "
            "needed; the Castle holds 0 Wood, 200 are needed";
        const QString kSeePrices = " (the Prices screen lists every cost)";
        const Case cases[] = {
            {"Attack Enemy Army", ScriptedDialogs::Kind::Error,
             "No Visible Army to Attack in this Territory",
             QString::fromStdString(kSpyVisibilityNote)},
            {"Attack Enemy Castle", ScriptedDialogs::Kind::Warning,
             "No enemy castle to attack on this territory",
             "Only a castle of another family (or of none) can be attacked."},
            {"Build/Upgrade Castle", ScriptedDialogs::Kind::Information,
             QString::fromStdString(kBuildCastleRules) + "\r\n\r\nNot met here: " + kCastleShort +
                 kSeePrices,
             "Cannot build a castle: " + kCastleShort + kSeePrices},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            cartanArmyInYork(rig);
            QLabel callerLabel("Stay Still");
            ArmyOrdersScreen screen(rig.ctx, 3, callerLabel.text());
            screen.orderChanged = [&](const QString& text) { callerLabel.setText(text); };
            const GameState before = rig.session.state;
            QTest::mouseClick(screen.button(c.button), Qt::LeftButton);
            // Exactly one box appears for each refusal, and its kind depends on the order.
            QCOMPARE(rig.dialogs.shown.size(), size_t(1));
            QCOMPARE(rig.dialogs.shown[0].kind, c.kind);
            QCOMPARE(rig.dialogs.shown[0].text, c.text);
            QVERIFY(rig.session.state == before);
            QCOMPARE(screen.actionLabel()->text(), QString("Stay Still"));
            QCOMPARE(callerLabel.text(), QString("Stay Still"));
            QCOMPARE(screen.statusLine()->text(), c.status);
            QCOMPARE(screen.statusLine()->kind(), StatusLine::Kind::Refused);
        }
    }

    void tacticsRoundTrip() {
        for (int old : {0, 1}) {
            test::Rig rig;
            cartanArmyInYork(rig);
            rig.session.viewingOldTurn = old;
            // Every tactics slot starts at 7. The callback reports what it was given, then
            // overwrites every slot with 42 to stand in for the user's edits.
            rig.session.state.tactics(1, 3).fill(7);
            ArmyOrdersScreen screen(rig.ctx, 3, "Stay Still");
            TacticsRequest seen;
            screen.openTactics = [&](QWidget*, TacticsRequest& request) {
                seen = request;
                request.tactics.fill(42);
            };
            QTest::mouseClick(screen.button("Army's Tactics"), Qt::LeftButton);
            QCOMPARE(seen.tactics[0], uint8_t(7));
            QCOMPARE(seen.soldiers, 120);
            QCOMPARE(seen.knights, 9);
            QCOMPARE(seen.archers, 11);
            QCOMPARE(seen.readOnly, old == 1);
            // An old turn is only looked at.
            QCOMPARE(rig.session.state.tactics(1, 3)[29], uint8_t(old == 1 ? 7 : 42));
        }
    }

    void onlyQuitCloses() {
        test::Rig rig;
        cartanArmyInYork(rig);
        ArmyOrdersScreen screen(rig.ctx, 3, "Stay Still");
        screen.show();
        // Escape does not close this screen; only Quit does.
        QTest::keyClick(&screen, Qt::Key_Escape);
        QVERIFY(screen.isVisible());
        QTest::mouseClick(screen.button("Help"), Qt::LeftButton);
        QCOMPARE(rig.help.topics, QStringList({"ArmyOrdersScreen"}));
        QTest::mouseClick(screen.button("Quit"), Qt::LeftButton);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.result(), int(QDialog::Accepted));
    }

    // The real Select Window behind the prompts: first item highlighted, no
    // way out but OK, the highlighted index returned.
    void selectWindowReturnsTheHighlightedItem() {
        // These are the real dialogs rather than the scripted ones, so select() really shows the
        // Select Window and blocks.
        QtDialogs dialogs;
        DialogPrompts prompts(dialogs);
        int chosen = 0;
        // The zero-delay timer fires once select()'s modal loop is running, which is the only time
        // the window can be found and driven.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(window != nullptr);
            QCOMPARE(window->windowTitle(), QString("Select Window"));
            QCOMPARE(window->size(), QSize(225, 325));
            auto* list = window->findChild<QListWidget*>();
            QCOMPARE(list->currentRow(), 0);
            // reject() is ignored: the window has no Cancel path, so it stays open.
            window->reject();  // no cancel: still open
            QVERIFY(window->isVisible());
            list->setCurrentRow(1);
            // Return accepts row 1, and select() reports it as 2 because it counts from 1.
            QTest::keyClick(list, Qt::Key_Return);
        });
        chosen = prompts.select("Selected Ship:", {"Cartan Ship # 3", "Cartan Ship # 9"});
        QCOMPARE(chosen, 2);
    }
};

KV_UI_TEST_MAIN(ArmyOrdersTest)
#include "army_orders_test.moc"
