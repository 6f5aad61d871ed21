// What a screen reader finds on every screen: each control a player acts on
// has a name, read through the same accessibility interfaces the AT-SPI
// bridge reads; navigation links are links that Enter follows; the status
// line speaks as a live line.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "battles/battle_result_text.h"
#include "ui/common/accessibility.h"
#include "ui/common/every_screen.h"
#include "ui/common/main_screen.h"
#include "ui/common/status_line.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Formats a node as its class name, its object name and its quoted tool tip, with "?" and empty
// parts when the node has no object, so that a failure can be traced to its widget.
QString describeA11y(QAccessibleInterface* i) {
    QObject* o = i->object();
    return QString("%1 %2 \"%3\"")
        .arg(o != nullptr ? o->metaObject()->className() : "?")
        .arg(o != nullptr ? o->objectName() : QString())
        .arg(o != nullptr && o->isWidgetType() ? static_cast<QWidget*>(o)->toolTip() : QString());
}

// Every shown control below `i` that a screen reader would read without a
// name.
void unnamedBelow(QAccessibleInterface* i, QStringList& out, int depth = 0) {
    // A null child ends the walk, and the depth cap of 40 bounds the recursion.
    if (i == nullptr || depth > 40) {
        return;
    }
    const QAccessible::State st = i->state();
    // An invisible node is skipped together with everything under it, since a screen reader does
    // not read it.
    if (st.invisible) {
        return;
    }
    // Only interactive roles need a name, and a name made only of spaces counts as missing.
    if (a11y::isInteractiveRole(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty()) {
        out << describeA11y(i);
    }
    // The items of a list or table are named by their own text.
    if (i->role() == QAccessible::List || i->role() == QAccessible::Table ||
        i->role() == QAccessible::Tree) {
        // Stops here without visiting the items.
        return;
    }
    for (int c = 0; c < i->childCount(); ++c) {
        unnamedBelow(i->child(c), out, depth + 1);
    }
}

QStringList unnamedControls(QWidget& window) {
    // The window is shown and events are processed first, because an unshown window reports every
    // node as invisible and the walk would then find nothing.
    window.show();
    QCoreApplication::processEvents();
    QStringList out;
    unnamedBelow(QAccessible::queryAccessibleInterface(&window), out);
    return out;
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyControlOfEveryScreenHasAName() {
        test::Rig rig;
        QTemporaryDir gameDir;
        QVERIFY(test::openFirstTurnOfFamilyOne(rig, gameDir.path().toStdString()));
        QStringList failures;
        // Each maker builds its screen fresh, and the screen is destroyed at the end of its
        // iteration, before the next one is made.
        for (const auto& [name, make] : test::everyScreen(rig, gameDir.path())) {
            std::unique_ptr<QWidget> screen = make();
            for (const QString& what : unnamedControls(*screen)) {
                failures << name + ": " + what;
            }
        }
        // The failures of all screens are gathered first, so one run reports every unnamed
        // control.
        if (!failures.isEmpty()) {
            QFAIL(qPrintable("unnamed controls:\n" + failures.join('\n')));
        }
    }

    void navigationLinksAreLinksThatEnterFollows() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Game Slots", "Help"}, "OptionsScreen");
        screen.show();
        // Counts the navigationClicked emissions from the link to Game Slots.
        QSignalSpy clicked(&screen, &MainScreen::navigationClicked);
        NavLabel* link = screen.navLabel("Game Slots");
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(i->role(), QAccessible::Link);
        QCOMPARE(i->text(QAccessible::Name), QString("Game Slots"));
        QVERIFY(i->state().focusable);
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Return, Space and the accessibility press action each emit once, hence the count of 3.
        QCOMPARE(clicked.count(), 3);
        QTest::keyClick(screen.navLabel("Help"), Qt::Key_Return);
        // Return on the Help link opens help on the screen's own topic, as recorded by the rig's
        // help service.
        QCOMPARE(rig.help.topics, QStringList{"OptionsScreen"});
    }

    // The replay in words: the deployment, each of the 50 periods, the
    // outcome the banner shows; losses are told where they happen.
    void battlefieldReportTellsEveryPeriod() {
        test::Rig rig;
        const BattleDescriptor d =
            armyBattleDescriptor(test::everyScreenSide(1, 4), test::everyScreenSide(2, 7), 12);
        BattlefieldScreen screen(rig.ctx, d);
        QListWidget* report = screen.report();
        // One row for the deployment, one per period, and the result line last.
        QCOMPARE(report->count(), kBattlePeriods + 2);
        QVERIFY(report->item(0)->text().startsWith("Deployment. "));
        QVERIFY(report->item(1)->text().startsWith("Period 1: "));
        // The last row must equal the line built by fighting the same descriptor again, so the
        // test relies on fightBattle giving one result for one descriptor.
        QCOMPARE(report->item(kBattlePeriods + 1)->text(),
                 QString::fromStdString(landBattleResultLine(readDescriptor(d), fightBattle(d))));
        int lossLines = 0;
        for (int p = 1; p <= kBattlePeriods; ++p) {
            // Counts the period rows that mention a loss; at least one must.
            lossLines += report->item(p)->text().contains(" lost ") ? 1 : 0;
        }
        QVERIFY(lossLines > 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(report)->text(QAccessible::Name),
                 QString("Battle report"));
        // The field's own description follows the period shown.
        screen.setAnimationPauses(0, 0);
        screen.Go();
        // Go leaves the last period row selected, not the result row after it.
        QCOMPARE(report->currentRow(), kBattlePeriods);
        QCOMPARE(screen.field()->accessibleDescription(), report->item(kBattlePeriods)->text());
    }

    void statusLineSpeaksRefusalsAsAlerts() {
        QWidget host;
        StatusLine line(&host, QRect(0, 0, 200, 20));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&line);
        line.showDone(QString("Bought 10 Soldiers"));
        QCOMPARE(i->role(), QAccessible::StatusBar);
        QCOMPARE(i->text(QAccessible::Name), QString("Bought 10 Soldiers"));
        line.showRefusal(QString("Not enough gold"));
        // The role follows the last call, StatusBar after showDone and AlertMessage after
        // showRefusal, and the name follows the text.
        QCOMPARE(i->role(), QAccessible::AlertMessage);
        QCOMPARE(i->text(QAccessible::Name), QString("Not enough gold"));
    }
};

KV_UI_TEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
