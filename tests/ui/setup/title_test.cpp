// The title screen: the highlight picks the bright pixels of the lettering,
// the sweeps stay in their area and end, the credits take turns, and the
// title tune plays only with music on.
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "ui/common/recording_services.h"
#include "ui/setup/title_screen.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

class TitleTest : public QObject {
    Q_OBJECT
  private slots:
    // Every case pixel is set on one grey (136,136,136) picture and the whole picture is
    // highlighted once; a pixel with red 135 or with blue 135 is left as it was, while grey 136
    // inside rectangle 17 turns white.
    void highlightWhitensOnlyBrightPixelsInsideTheRectangles() {
        QImage plain(640, 480, QImage::Format_RGB32);
        plain.fill(qRgb(136, 136, 136));
        const QRect first = TitleScreen::highlightRects()[0];
        struct Case {
            QPoint at;
            QRgb colour;
            QRgb expected;
        };
        const Case cases[] = {
            {first.topLeft(), qRgb(200, 180, 140), qRgb(255, 255, 255)},
            {first.center(), qRgb(135, 200, 200), qRgb(135, 200, 200)},  // red not above 135
            {first.bottomRight(), qRgb(200, 200, 135), qRgb(200, 200, 135)},
            {QPoint(5, 300), qRgb(250, 250, 250), qRgb(250, 250, 250)},  // outside
        };
        for (const Case& c : cases) {
            plain.setPixel(c.at, c.colour);
        }
        const QImage lit = TitleScreen::makeHighlighted(plain);
        for (const Case& c : cases) {
            QCOMPARE(lit.pixel(c.at), c.expected);
        }
        QCOMPARE(lit.pixel(TitleScreen::highlightRects()[17].center()), qRgb(255, 255, 255));
        // (600,400) keeps its grey, so it lies outside every highlight rectangle.
        QCOMPARE(lit.pixel(QPoint(600, 400)), qRgb(136, 136, 136));
        // A picture of another size or a tiny one is no danger.
        QVERIFY(!TitleScreen::makeHighlighted(QImage(3, 3, QImage::Format_RGB32)).isNull());
    }

    void everySweepStaysInItsAreaAndEnds() {
        // The area is grown by one pixel to the right and down, so a band that reaches the area's
        // last column and row still counts as inside.
        const QRect area = TitleScreen::sweepArea().adjusted(0, 0, 1, 1);
        for (auto sweep : {TitleScreen::Sweep::LeftToRight, TitleScreen::Sweep::TopToBottom,
                           TitleScreen::Sweep::Diagonal}) {
            int step = 0;
            // The loop ends at the first empty band or after 1000 steps; the two checks below need
            // every sweep to last more than five steps and to end before 1000.
            for (; step < 1000 && !TitleScreen::bandAt(sweep, step).isEmpty(); ++step) {
                const QRect band = TitleScreen::bandAt(sweep, step).boundingRect();
                QVERIFY2(area.contains(band), qPrintable(QString("sweep %1 step %2: %3,%4 %5x%6")
                                                             .arg(int(sweep))
                                                             .arg(step)
                                                             .arg(band.x())
                                                             .arg(band.y())
                                                             .arg(band.width())
                                                             .arg(band.height())));
            }
            QVERIFY(step > 5);
            QVERIFY(step < 1000);
        }
    }

    void creditsAlternateAndLightSweeps() {
        test::Rig rig;
        TitleScreen title(rig.ctx);
        QCOMPARE(title.size(), QSize(640, 480));
        const QString first = title.creditsText();
        // Two ticks bring the first text back, so the credits alternate between exactly two texts.
        title.creditsTick();
        QVERIFY(title.creditsText() != first);
        title.creditsTick();
        QCOMPARE(title.creditsText(), first);

        QVERIFY(!title.hasHighlight());
        // The first light tick turns the highlight on and the second starts a sweep.
        title.lightTick();
        QVERIFY(title.hasHighlight());
        title.lightTick();
        QVERIFY(title.currentSweep() != TitleScreen::Sweep::None);
        auto* credits = title.findChild<QLabel*>();
        QCOMPARE(credits->geometry(), QRect(0, 280, 640, 24));
    }

    void titleTuneLoopsOnlyWithMusicOn() {
        // A fresh rig for each round keeps the music records of music off and music on apart.
        for (uint8_t on : {0, 1}) {
            test::Rig rig;
            rig.session.settings.musicOn = on;
            auto* title = new TitleScreen(rig.ctx);
            title->openScreen();
            QTest::qWait(1200);  // the first check comes after a second
            QCOMPARE(rig.music.opened.size(), on == 1 ? 1 : 0);
            if (on == 1) {
                QVERIFY(rig.music.opened.first().endsWith("/TITLE.MID"));
            }
            QPointer<TitleScreen> guard(title);
            // The click opens Game Slots only; the music is closed and stopped once, but only if
            // the tune was opened.
            QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(320, 290));
            QCOMPARE(rig.openedScreens, QStringList({"GameSlots"}));
            QCOMPARE(rig.music.MusicMode(), MusicState::NotOpen);
            QCOMPARE(rig.music.stops, on == 1 ? 1 : 0);
            QTRY_VERIFY(guard.isNull());
        }
    }
};

KV_UI_TEST_MAIN(TitleTest)
#include "title_test.moc"
