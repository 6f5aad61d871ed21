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
#include <filesystem>
#include <functional>
#include <memory>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/battles/battle_simulator_screen.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/accessibility.h"
#include "ui/common/first_turn_game.h"
#include "ui/common/main_screen.h"
#include "ui/common/recording_services.h"
#include "ui/common/status_line.h"
#include "ui/player/administration_screen.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/map_screen.h"
#include "ui/player/notes_window.h"
#include "ui/player/options_screen.h"
#include "ui/player/prices_screen.h"
#include "ui/player/ships_screen.h"
#include "ui/setup/converter_screen.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/new_game_screen.h"
#include "ui/setup/old_turns_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/messages_screen.h"
#include "ui/turns/recipients_screen.h"
#include "ui/turns/turn_manager_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// A new game at turn 1 in `dir` with family 1's turn in the session, on the
// territory of its first castle.
void a11yFirstTurn(test::Rig& rig, const fs::path& dir) {
    QVERIFY(test::makeFirstTurnGame(dir, "Named game", 7));
    Session& s = rig.session;
    QVERIFY(ReadGameFile(playerTurnFile(dir, 1), s.state).ok);
    s.playerFamily = 1;
    s.gameDirectory = dir;
    for (int t = 1; t <= kTerritoryCount && s.currentArea == 0; ++t) {
        if (s.state.territory(t).owner == 1 && s.state.territory(t).castleLevel >= Donjon) {
            s.currentArea = t;
        }
    }
}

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
    if (i == nullptr || depth > 40) {
        return;
    }
    const QAccessible::State st = i->state();
    if (st.invisible) {
        return;
    }
    if (a11y::isInteractiveRole(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty()) {
        out << describeA11y(i);
    }
    // The items of a list or table are named by their own text.
    if (i->role() == QAccessible::List || i->role() == QAccessible::Table ||
        i->role() == QAccessible::Tree) {
        return;
    }
    for (int c = 0; c < i->childCount(); ++c) {
        unnamedBelow(i->child(c), out, depth + 1);
    }
}

QStringList unnamedControls(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    QStringList out;
    unnamedBelow(QAccessible::queryAccessibleInterface(&window), out);
    return out;
}

ArmySide a11ySide(int family, int number) {
    ArmySide s{family, number, 30, 5, 10, {}};
    for (int g = 0; g < 29; ++g) {
        s.tactics[size_t(g)] = uint8_t(cellNumber(7, 8));
    }
    s.tactics[29] = 1;
    return s;
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyControlOfEveryScreenHasAName() {
        test::Rig rig;
        QTemporaryDir gameDir;
        a11yFirstTurn(rig, gameDir.path().toStdString());
        RecipientFlags flags{};
        const int army = [&] {
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                if (rig.session.state.army(1, n).location != 0) {
                    return n;
                }
            }
            return 1;
        }();
        using Make = std::function<std::unique_ptr<QWidget>()>;
        const std::vector<std::pair<QString, Make>> screens = {
            {"Game Slots", [&] { return std::make_unique<GameSlotsScreen>(rig.ctx); }},
            {"Messages", [&] { return std::make_unique<MessagesScreen>(rig.ctx); }},
            {"Battle Simulator", [&] { return std::make_unique<BattleSimulatorScreen>(rig.ctx); }},
            {"Options", [&] { return std::make_unique<OptionsScreen>(rig.ctx); }},
            {"Army", [&] { return std::make_unique<ArmyScreen>(rig.ctx); }},
            {"Administration", [&] { return std::make_unique<AdministrationScreen>(rig.ctx); }},
            {"Ships", [&] { return std::make_unique<ShipsScreen>(rig.ctx); }},
            {"Prices", [&] { return std::make_unique<PricesScreen>(rig.ctx); }},
            {"Army Orders",
             [&] { return std::make_unique<ArmyOrdersScreen>(rig.ctx, army, "Stay"); }},
            {"Notes", [&] { return std::make_unique<NotesWindow>(rig.ctx, 90 + 1); }},
            {"Turn Manager",
             [&] { return std::make_unique<TurnManagerScreen>(rig.ctx, "Named game"); }},
            {"New Game",
             [&] {
                 return std::make_unique<NewGameScreen>(rig.ctx, gameDir.path().toStdString());
             }},
            {"Old Turns", [&] { return std::make_unique<OldTurnsScreen>(rig.ctx); }},
            {"Converter", [&] { return std::make_unique<ConverterScreen>(rig.ctx); }},
            {"Recipients", [&] { return std::make_unique<RecipientsScreen>(rig.ctx, flags); }},
            {"Log",
             [&] {
                 return std::make_unique<LogWindow>(gameDir.path().toStdString(), rig.dialogs);
             }},
            {"Tactics",
             [&] {
                 return std::make_unique<TacticsScreen>(rig.ctx, LoadStandardTactics(LinearFront),
                                                        100, 40, 90, false);
             }},
            {"Ship Tactics",
             [&] { return std::make_unique<ShipTacticsScreen>(rig.ctx, 1, false); }},
            {"Battlefield",
             [&] {
                 return std::make_unique<BattlefieldScreen>(
                     rig.ctx, armyBattleDescriptor(a11ySide(1, 4), a11ySide(2, 7), 12));
             }},
            {"Ships Battle",
             [&] {
                 return std::make_unique<ShipsBattleScreen>(
                     rig.ctx, shipBattleDescriptor({4, 2, 2, 40, 30}, {8, 5, 1, 70, 0}, 7));
             }},
        };
        QStringList failures;
        for (const auto& [name, make] : screens) {
            std::unique_ptr<QWidget> screen = make();
            for (const QString& what : unnamedControls(*screen)) {
                failures << name + ": " + what;
            }
        }
        if (!failures.isEmpty()) {
            QFAIL(qPrintable("unnamed controls:\n" + failures.join('\n')));
        }
    }

    void navigationLinksAreLinksThatEnterFollows() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Game Slots", "Help"}, "OptionsScreen");
        screen.show();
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
        QCOMPARE(clicked.count(), 3);
        QTest::keyClick(screen.navLabel("Help"), Qt::Key_Return);
        QCOMPARE(rig.help.topics, QStringList{"OptionsScreen"});
    }

    // The replay in words: the deployment, each of the 50 periods, the
    // outcome the banner shows; losses are told where they happen.
    void battlefieldReportTellsEveryPeriod() {
        test::Rig rig;
        const BattleDescriptor d = armyBattleDescriptor(a11ySide(1, 4), a11ySide(2, 7), 12);
        BattlefieldScreen screen(rig.ctx, d);
        QListWidget* report = screen.report();
        QCOMPARE(report->count(), kBattlePeriods + 2);
        QVERIFY(report->item(0)->text().startsWith("Deployment. "));
        QVERIFY(report->item(1)->text().startsWith("Period 1: "));
        QCOMPARE(report->item(kBattlePeriods + 1)->text(),
                 QString::fromStdString(landBattleResultLine(readDescriptor(d), fightBattle(d))));
        int lossLines = 0;
        for (int p = 1; p <= kBattlePeriods; ++p) {
            lossLines += report->item(p)->text().contains(" lost ") ? 1 : 0;
        }
        QVERIFY(lossLines > 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(report)->text(QAccessible::Name),
                 QString("Battle report"));
        // The field's own description follows the period shown.
        screen.setAnimationPauses(0, 0);
        screen.Go();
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
        QCOMPARE(i->role(), QAccessible::AlertMessage);
        QCOMPARE(i->text(QAccessible::Name), QString("Not enough gold"));
    }
};

KV_UI_TEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
