// An archived turn says so on every screen that shows it, in free space of
// the screen, and the mark goes when the turn in play is shown again.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/common/old_turn_mark.h"
#include "ui/common/recording_services.h"
#include "ui/common/status_line.h"
#include "ui/player/administration_screen.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/map_screen.h"
#include "ui/player/ships_screen.h"
#include "ui/turns/messages_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

class OldTurnMarkTest : public QObject {
    Q_OBJECT
  private slots:
    void archivedTurnsAreMarkedOnTheirScreens() {
        using Make = std::function<std::unique_ptr<QWidget>(AppContext&)>;
        // inWindow tells whether the mark is expected to be visible inside the screen. On Ships it
        // exists but stays hidden, while the title still carries the suffix.
        const struct {
            const char* name;
            Make make;
            bool inWindow;
        } screens[] = {
            {"Map", [](AppContext& c) { return std::make_unique<MapScreen>(c); }, true},
            {"Messages", [](AppContext& c) { return std::make_unique<MessagesScreen>(c); }, true},
            {"Army", [](AppContext& c) { return std::make_unique<ArmyScreen>(c); }, true},
            {"Army Orders",
             [](AppContext& c) { return std::make_unique<ArmyOrdersScreen>(c, 1, "Stay Still"); },
             true},
            {"Administration",
             [](AppContext& c) { return std::make_unique<AdministrationScreen>(c); }, true},
            {"Ships", [](AppContext& c) { return std::make_unique<ShipsScreen>(c); }, false},
        };
        // Each screen gets a fresh rig in which family 1 owns territory 1 at Donjon level, so the
        // player screens have something to show. The session is viewing archived turn 3.
        for (const auto& s : screens) {
            test::Rig rig;
            rig.session.playerFamily = 1;
            rig.session.currentArea = 1;
            rig.session.state.territory(1).owner = 1;
            rig.session.state.territory(1).castleLevel = Donjon;
            rig.session.viewingOldTurn = true;
            rig.session.oldTurnNumber = 3;
            std::unique_ptr<QWidget> screen = s.make(rig.ctx);
            screen->show();
            auto* mark = screen->findChild<OldTurnMark*>("OldTurnMark");
            QVERIFY2(mark != nullptr, s.name);
            QVERIFY2(screen->windowTitle().endsWith(OldTurnMark::kTitleSuffix), s.name);
            QCOMPARE(mark->isVisible(), s.inWindow);
            QCOMPARE(mark->text(), QString("Old turn 3 - read-only"));
            // Only direct children of the screen are compared. Controls count only while visible,
            // and the status line counts even when hidden or empty.
            if (s.inWindow) {
                // In free space: no control of the screen under it.
                const QRect at = mark->geometry();
                for (QWidget* w : screen->findChildren<QWidget*>()) {
                    const bool control =
                        qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                        qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractScrollArea*>(w);
                    // The status line may be empty now but speaks later: keep clear of it too.
                    const bool status = qobject_cast<StatusLine*>(w) != nullptr;
                    if (((control && w->isVisible()) || status) &&
                        w->parentWidget() == screen.get()) {
                        QVERIFY2(!w->geometry().intersects(at),
                                 qPrintable(QString(s.name) + ": " + w->objectName() + " " +
                                            w->metaObject()->className()));
                    }
                }
            }
            // Showing the screen again is what refreshes it. After the archive flag is cleared,
            // the same mark must be hidden and the title must lose its old-turn wording.
            screen->hide();
            rig.session.viewingOldTurn = false;
            screen->show();
            QVERIFY(!mark->isVisible());
            QVERIFY(!screen->windowTitle().contains("old turn"));
        }
    }
};

KV_UI_TEST_MAIN(OldTurnMarkTest)
#include "old_turn_mark_test.moc"
