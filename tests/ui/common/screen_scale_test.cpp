// Any screen size and colour: the factor a frame shows the screens at, a
// screen on a large frame drawn and clicked at that factor and back at 1:1
// when the player asks, and the high-contrast look's text contrast.
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "gamedata/look_settings_file.h"
#include "ui/common/frame_window.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"
#include "ui/player/options_screen.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

class ScreenScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void theLargestFactorThatFitsIsChosen() {
        struct Case {
            QSize area;
            bool oneToOne;
            double factor;
        };
        const Case cases[] = {
            {{640, 480}, false, 1.0},     // the design itself
            {{800, 600}, false, 1.25},    // the frame's first size
            {{1920, 1030}, false, 2.14},  // maximised on 1920 x 1080: height decides
            {{1280, 1024}, false, 2.0},   // width decides
            {{3840, 2110}, false, 4.39},  // 4K
            {{1919, 960}, false, 2.0},    // a pixel short of more is not more
            {{600, 400}, false, 1.0},     // smaller than the design: never shrunk
            {{0, 0}, false, 1.0},         // not shown yet
            {{1920, 1030}, true, 1.0},    // 1:1 chosen
        };
        for (const Case& c : cases) {
            QCOMPARE(ScreenScaler::frameFactor(c.area, c.oneToOne), c.factor);
        }
        // A smaller window over the game grows as the game does, never past
        // the area it is centred in.
        QCOMPARE(ScreenScaler::fitFactor({900, 700}, {441, 313}, false), 2.04);
    }

    void aScreenOnALargeFrameIsDrawnAndClickedLarger() {
        test::Rig rig;
        FrameWindow frame;
        frame.resize(1300, 1000);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const double f = frame.screenScale();
        QVERIFY2(f >= 2.0, qPrintable(QString::number(f)));
        auto* screen = new OptionsScreen(rig.ctx, frame.stage());
        QCheckBox* box = screen->soundBox();
        const QRect design = box->geometry();
        const double designPoints = box->font().pointSizeF();
        screen->openScreen();
        QCOMPARE(screen->size(), QSize(qRound(634 * f), qRound(474 * f)));
        QVERIFY(qAbs(box->x() - design.x() * f) <= 1 &&
                qAbs(box->width() - design.width() * f) <= 1);
        QCOMPARE(box->font().pointSizeF(), designPoints * f);
        // Centred on the stage.
        QVERIFY(qAbs(screen->x() - (frame.stage()->width() - screen->width()) / 2) <= 1);
        // The right-most link keeps its margin, in design pixels times f.
        QLabel* help = screen->navLabel("Help");
        QVERIFY(qAbs(screen->width() - help->geometry().right() - 1 - 13 * f) <= 2 * f);
        // A click where the box is shown lands on it.
        const bool before = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(qRound(8 * f), box->height() / 2));
        QCOMPARE(box->isChecked(), !before);
        QCOMPARE(rig.session.settings.soundOn, uint8_t(before ? 0 : 1));
        // The 1:1 choice shows the design again, at once and exactly.
        frame.setOneToOne(true);
        QCOMPARE(screen->size(), QSize(634, 474));
        QCOMPARE(box->geometry(), design);
        QCOMPARE(box->font().pointSizeF(), designPoints);
        frame.setOneToOne(false);
        QCOMPARE(screen->size(), QSize(qRound(634 * f), qRound(474 * f)));
        // The look's own boxes write KVLOOK.TXT at once.
        QCheckBox* oneToOne = screen->lookChoices().oneToOne;
        rig.ctx.lookChanged = [&] { frame.setOneToOne(rig.ctx.look.oneToOne); };
        oneToOne->click();
        QCOMPARE(kv::ReadLookSettings(rig.session.programDirectory).oneToOne, true);
        QCOMPARE(screen->size(), QSize(634, 474));
        delete screen;
    }

    void fontsGrowOnceWhateverWayTheyWereSet() {
        // The screens make bold captions from the inherited font: its size
        // must grow with the window once, not once more for being copied.
        QWidget root;
        root.setFixedSize(634, 474);
        auto* box = new QWidget(&root);
        box->setGeometry(10, 10, 200, 100);
        auto* bold = new QLabel("Soldiers:", box);
        QFont f = bold->font();
        f.setBold(true);
        bold->setFont(f);
        auto* sized = new QLabel("Title", &root);
        QFont big = sized->font();
        big.setPointSize(20);
        sized->setFont(big);
        auto* plain = new QLabel("30", box);
        const double base = root.font().pointSizeF();
        for (double factor : {2.0, 1.5, 1.0, 2.0}) {
            ScreenScaler::apply(root, factor);
            QCOMPARE(bold->font().pointSizeF(), base * factor);
            QVERIFY(bold->font().bold());
            QCOMPARE(sized->font().pointSizeF(), 20 * factor);
            QCOMPARE(plain->font().pointSizeF(), base * factor);
            QCOMPARE(root.size(), QSize(qRound(634 * factor), qRound(474 * factor)));
        }
        // A caption a screen adds later, in design pixels, is shown scaled.
        auto* later = new QLabel("Period #", &root);
        later->setGeometry(100, 200, 80, 18);
        later->show();
        root.show();
        QTRY_COMPARE(later->geometry(), QRect(200, 400, 160, 36));
    }

    void highContrastTextIsAtLeastFourAndAHalfToOne() {
        QWidget window;
        QLabel value("12", &window);
        ScreenLook::setHighContrast(false);
        ScreenLook::applyColours(window);
        ScreenLook::markValueLabel(value);
        const QColor gameValue = value.palette().color(QPalette::WindowText);
        ScreenLook::setHighContrast(true);
        // Built in the high-contrast look, and switched to it: the same.
        QWidget fresh;
        ScreenLook::applyColours(fresh);
        const LookColours& c = ScreenLook::highContrastColours();
        for (QWidget* w : {&window, &fresh}) {
            const QPalette p = w->palette();
            struct Pair {
                const char* what;
                QColor text;
                QColor back;
            };
            const Pair pairs[] = {
                {"label", p.color(QPalette::WindowText), p.color(QPalette::Window)},
                {"text box", p.color(QPalette::Text), p.color(QPalette::Base)},
                {"button", p.color(QPalette::ButtonText), p.color(QPalette::Button)},
                {"highlighted row", p.color(QPalette::HighlightedText),
                 p.color(QPalette::Highlight)},
                {"tool tip", p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase)},
                {"disabled label", p.color(QPalette::Disabled, QPalette::WindowText),
                 p.color(QPalette::Disabled, QPalette::Window)},
                {"disabled button", p.color(QPalette::Disabled, QPalette::ButtonText),
                 p.color(QPalette::Disabled, QPalette::Button)},
                {"value", c.valueText, p.color(QPalette::Window)},
                {"link", c.navNormal, p.color(QPalette::Window)},
                {"link under the mouse", c.navHover, p.color(QPalette::Window)},
                {"link pressed", c.navPressed, p.color(QPalette::Window)},
            };
            for (const Pair& pair : pairs) {
                const double ratio = ScreenLook::contrast(pair.text, pair.back);
                QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2:1").arg(pair.what).arg(ratio)));
            }
        }
        QCOMPARE(value.palette().color(QPalette::WindowText), c.valueText);
        // And back: the game's own colours, as they were.
        ScreenLook::setHighContrast(false);
        QCOMPARE(value.palette().color(QPalette::WindowText), gameValue);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(92, 72, 18));
        QCOMPARE(window.palette().color(QPalette::WindowText), QColor(226, 206, 27));
    }
};

KV_UI_TEST_MAIN(ScreenScaleTest)
#include "screen_scale_test.moc"
