// "Please wait...": the bar creeps by 4 towards progressValue and never
// past it nor past 100, whatever value an operation sets.
#include <QTest>

#include "ui/common/progress_window.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

class ProgressWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Each case is bar, target and expected next value. The target is clamped to 0..100; the bar
    // then climbs by at most 4 without passing it, or drops straight to a lower target. For
    // example, 96 towards 100 gives 100, 0 towards 250 gives 4, and 40 towards -5 gives 0.
    void barStepsTowardsTheClampedTarget() {
        struct Case {
            int bar, target, next;
        };
        const Case cases[] = {{0, 100, 4},  {0, 3, 3},       {96, 100, 100}, {98, 100, 100},
                              {0, 250, 4},  {100, 250, 100}, {0, -5, 0},     {40, -5, 0},
                              {40, 20, 20}, {20, 20, 20},    {0, 0, 0}};
        for (const Case& c : cases) {
            QCOMPARE(ProgressWindow::nextBarValue(c.bar, c.target), c.next);
        }
    }

    // tick() writes the clamped value back into progressValue and never lets the bar pass it.
    // Forty ticks are enough to arrive, since 0 to 100 takes 25 steps of 4.
    void tickClampsTheSessionValue() {
        test::Rig rig;
        ProgressWindow window(rig.ctx);
        for (int value : {250, -7, 13}) {
            rig.ctx.progressValue = value;
            for (int i = 0; i < 40; ++i) {
                window.tick();
                QVERIFY(rig.ctx.progressValue >= 0 && rig.ctx.progressValue <= 100);
                QVERIFY(window.barValue() <= rig.ctx.progressValue);
            }
            QCOMPARE(window.barValue(), std::clamp(value, 0, 100));
        }
    }

    // After start() the timer alone must carry the bar to 12, with no direct tick calls.
    void timerRunsWhileShown() {
        test::Rig rig;
        ProgressWindow window(rig.ctx);
        rig.ctx.progressValue = 12;
        window.start();
        QTRY_COMPARE(window.barValue(), 12);
        window.hide();
    }
};

KV_UI_TEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
