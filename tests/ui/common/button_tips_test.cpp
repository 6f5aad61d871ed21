// Every button of the player's screens says in a tool tip what it does, and
// the status line shows results and refusals in their own colours without
// taking the clicks of the controls beneath it.
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "battles/standard_tactics.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/player/administration_screen.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/map_screen.h"
#include "ui/player/options_screen.h"
#include "ui/player/prices_screen.h"
#include "ui/player/ships_screen.h"
#include "ui/turns/messages_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Buttons with a caption and no tool tip, as "Screen: caption".
QStringList untipped(const QString& screen, const QWidget& window) {
    // Buttons with no caption are left out, so only captioned buttons without a tip are reported;
    // findChildren also reaches nested buttons.
    QStringList missing;
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        if (!b->text().isEmpty() && b->toolTip().isEmpty()) {
            missing.append(screen + ": " + b->text());
        }
    }
    return missing;
}

}  // namespace

// Two slots: tool tips on the captioned buttons of ten player screens, and the status line's
// kinds, colours and mouse transparency.
class ButtonTipsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyButtonOfThePlayersScreensHasATip() {
        test::Rig rig;
        Session& s = rig.session;
        // Family 1 plays from territory 4, which it owns with a Defenced castle, and its army 2
        // stands there with 50 soldiers, so the screens that show the current area and army have
        // content.
        s.playerFamily = 1;
        s.currentArea = 4;
        s.state.territory(4).owner = 1;
        s.state.territory(4).castleLevel = Defenced;
        s.state.army(1, 2).location = 4;
        s.state.army(1, 2).soldiers = 50;
        QStringList missing;
        // Each screen is a temporary that lives until untipped returns.
        missing += untipped("Map", MapScreen(rig.ctx));
        missing += untipped("Army", ArmyScreen(rig.ctx));
        missing += untipped("Army Orders", ArmyOrdersScreen(rig.ctx, 2, "Stay Still"));
        missing += untipped("Administration", AdministrationScreen(rig.ctx));
        missing += untipped("Ships", ShipsScreen(rig.ctx));
        missing += untipped("Prices", PricesScreen(rig.ctx));
        missing += untipped("Options", OptionsScreen(rig.ctx));
        missing += untipped("Messages", MessagesScreen(rig.ctx));
        missing += untipped("Tactics", TacticsScreen(rig.ctx, LoadStandardTactics(LinearFront), 100,
                                                     40, 90, false));
        missing += untipped("Ship Tactics", ShipTacticsScreen(rig.ctx, 0, false));
        // Every screen is checked before the test fails, and the message names each untipped
        // button.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // A tip set by the screen itself is kept.
        ArmyScreen army(rig.ctx);
        QVERIFY(army.buyButton(RowKnights)->toolTip().contains("Knights"));
    }

    void statusLineShowsResultsAndRefusalsApart() {
        QWidget host;
        host.resize(300, 100);
        StatusLine line(&host, QRect(0, 60, 300, 30));
        // The line is transparent to the mouse, so clicks on its rectangle reach the controls
        // beneath it.
        QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
        line.showDone(QString("Bought 10 Soldiers for 10 Gold"));
        QCOMPARE(line.kind(), StatusLine::Kind::Done);
        // The Done colour is kept so the test can show that the refusal colour differs from it.
        const QColor done = line.palette().color(QPalette::WindowText);
        line.showRefusal(QString("The market has no Iron to sell."));
        QCOMPARE(line.kind(), StatusLine::Kind::Refused);
        QVERIFY(line.palette().color(QPalette::WindowText) != done);
        // Legible on the screens' background.
        QVERIFY(ScreenLook::contrast(line.palette().color(QPalette::WindowText),
                                     ScreenLook::background()) >= 4.5);
        QCOMPARE(line.toolTip(), line.text());
        line.clearStatus();
        QCOMPARE(line.kind(), StatusLine::Kind::None);
        QVERIFY(line.text().isEmpty());
    }
};

KV_UI_TEST_MAIN(ButtonTipsTest)
#include "button_tips_test.moc"
