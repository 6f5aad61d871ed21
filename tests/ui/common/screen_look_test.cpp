// The common look: placement, maximising on a narrow display, the skin only
// with Enhanced Graphics, the navigation links and F1.
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "ui/common/help_viewer.h"
#include "ui/common/main_screen.h"
#include "ui/common/media_paths.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_look.h"
#include "ui/common/skin_style.h"
#include "ui/common/translation.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

class ScreenLookTest : public QObject {
    Q_OBJECT
  private slots:
    // The table shows the rule: maximise only when the two widths differ by fewer than 7 pixels in
    // either direction. 640 and 634 differ by 6 and maximise; 640 and 633 differ by 7 and do not.
    // A screen 7 narrower than the window (633 against 640) is not maximised either.
    void maximisesOnlyWithinSevenPixels() {
        struct Case {
            int screen, window;
            bool maximised;
        };
        const Case cases[] = {{640, 634, true}, {640, 640, true},  {640, 633, false},
                              {640, 646, true}, {800, 634, false}, {1280, 640, false},
                              {634, 640, true}, {633, 640, false}};
        for (const Case& c : cases) {
            QCOMPARE(ScreenLook::shouldMaximise(c.screen, c.window), c.maximised);
        }
    }

    // On a 640x480 display the main screen fills it exactly. Dragging is off, there is no drag tip
    // and the close icon is hidden, so pressing and moving over the title leaves the screen at the
    // origin.
    void narrowDisplayMaximisesMainScreenWithoutDrag() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Game Slots", "Help"}, "OptionsScreen");
        screen.placeOn(QRect(0, 0, 640, 480));
        QVERIFY(screen.isMaximisedLook());
        QCOMPARE(screen.geometry(), QRect(0, 0, 640, 480));
        QVERIFY(!screen.title()->dragEnabled());
        QVERIFY(screen.title()->toolTip().isEmpty());
        QVERIFY(screen.closeIcon()->isHidden());

        // Dragging the title does nothing then.
        screen.show();
        QTest::mousePress(screen.title(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(screen.title(), QPoint(60, 40));
        QCOMPARE(screen.pos(), QPoint(0, 0));
    }

    // On 1280x1024 the screen keeps its design size 634x474 and is centred at (323, 275). A press
    // at (5,5) and release at (25,15) on the title move it by exactly (20,10).
    void wideDisplayCentresWithDragTip() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Help"}, "OptionsScreen");
        screen.placeOn(QRect(0, 0, 1280, 1024));
        QVERIFY(!screen.isMaximisedLook());
        QCOMPARE(screen.size(), QSize(634, 474));
        QCOMPARE(screen.pos(), QPoint((1280 - 634) / 2, (1024 - 474) / 2));
        QCOMPARE(screen.title()->toolTip(), QString("Click and Drag here to move this window"));
        QVERIFY(!screen.closeIcon()->isHidden());

        screen.show();
        const QPoint before = screen.pos();
        QTest::mousePress(screen.title(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(screen.title(), QPoint(25, 15));
        QTest::mouseRelease(screen.title(), Qt::LeftButton, {}, QPoint(25, 15));
        QCOMPARE(screen.pos(), before + QPoint(20, 10));
    }

    // A link pressed just as the screen is hidden must be back in its normal look when the screen
    // is shown again.
    void aLinkPressedOnTheWayOutIsNotLitOnTheNextVisit() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Game Slots", "Help"}, "OptionsScreen");
        screen.show();
        NavLabel* link = screen.navLabel("Game Slots");
        QTest::mousePress(link, Qt::LeftButton);
        QCOMPARE(link->look(), NavLabel::Look::Pressed);
        screen.hide();
        screen.show();
        QCOMPARE(link->look(), NavLabel::Look::Normal);
    }

    // With the game's own button faces, a disabled button's text can be read
    // on the disabled face.
    void disabledButtonTextReadsOnTheSkin() {
        // Uses the build's real media, so BOTTONE3.BMP is the game's own disabled face. The
        // disabled text colour must reach a contrast of at least 3 against that face's average
        // colour.
        test::Rig rig(mediaDirectory());
        rig.session.settings.enhancedGraphics = 1;
        MainScreen screen(rig.ctx, "Options", {"Help"}, "OptionsScreen");
        QPushButton button("Turn Manager", &screen);
        button.setEnabled(false);
        const QPixmap face = rig.pictures.pixmap("BOTTONE3.BMP");
        QVERIFY(!face.isNull());
        const QColor text = button.palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY2(ScreenLook::contrast(text, ScreenLook::averageColour(face)) >= 3.0,
                 qPrintable(text.name()));
    }

    // Without the skin a disabled button is told apart by its face and
    // still reads; switching the skin reaches the screens already open.
    void plainDisabledButtonsReadAndTheSkinSwitchesAtOnce() {
        // Without the skin, the disabled face must differ from the active face by a contrast of at
        // least 1.5. Disabled button text and window text must reach 4.5 against their
        // backgrounds.
        test::Rig rig(mediaDirectory());
        rig.session.settings.enhancedGraphics = 0;
        MainScreen screen(rig.ctx, "Options", {"Help"}, "OptionsScreen");
        QPushButton button("Turn Manager", &screen);
        const QPalette pal = button.palette();
        const QColor face = pal.color(QPalette::Disabled, QPalette::Button);
        QVERIFY(ScreenLook::contrast(face, pal.color(QPalette::Active, QPalette::Button)) >= 1.5);
        QVERIFY(ScreenLook::contrast(pal.color(QPalette::Disabled, QPalette::ButtonText), face) >=
                4.5);
        QVERIFY(ScreenLook::contrast(pal.color(QPalette::Disabled, QPalette::WindowText),
                                     ScreenLook::background()) >= 4.5);
        // Switching the setting and calling applySkinEverywhere must mark or unmark the screen
        // built earlier, in both directions.
        for (uint8_t on : {1, 0}) {
            rig.session.settings.enhancedGraphics = on;
            ScreenLook::applySkinEverywhere(rig.session.settings, rig.pictures);
            QCOMPARE(screen.property(SkinStyle::kSkinnedProperty).toBool(), on == 1);
        }
    }

    // Five small bitmaps go into a temporary media folder. With Enhanced Graphics off, no SFONDO
    // or BOTTONE picture is even requested, and the window takes the plain background colour.
    void skinBitmapsLoadOnlyWithEnhancedGraphics() {
        QTemporaryDir media;
        QImage face(40, 20, QImage::Format_RGB32);
        face.fill(Qt::darkYellow);
        for (const char* name :
             {"SFONDO.BMP", "SFONDO2.BMP", "BOTTONE1.BMP", "BOTTONE2.BMP", "BOTTONE3.BMP"}) {
            QVERIFY(face.save(media.filePath(name), "BMP"));
        }
        {
            test::Rig rig(media.path());
            rig.session.settings.enhancedGraphics = 0;
            MainScreen screen(rig.ctx, "Options", {"Help"}, "OptionsScreen");
            for (const QString& name : rig.pictures.requested()) {
                QVERIFY2(!name.startsWith("SFONDO") && !name.startsWith("BOTTONE"),
                         qPrintable(name));
            }
            QCOMPARE(screen.palette().color(QPalette::Window), ScreenLook::background());
        }
        {
            test::Rig rig(media.path());
            rig.session.settings.enhancedGraphics = 1;
            MainScreen screen(rig.ctx, "Options", {"Help"}, "OptionsScreen");
            // With the skin on, only the design-size background and the three button faces are
            // requested, in this order. The window brush gets a texture, and a button created
            // afterwards is skinned.
            const QStringList skin =
                rig.pictures.requested().filter(QRegularExpression("^(SFONDO|BOTTONE)"));
            QCOMPARE(skin,
                     QStringList({"SFONDO.BMP", "BOTTONE1.BMP", "BOTTONE2.BMP", "BOTTONE3.BMP"}));
            QVERIFY(!screen.palette().brush(QPalette::Window).texture().isNull());
            QVERIFY(SkinStyle::isSkinned(new QPushButton("Quit", &screen)));
        }
        {
            // Windows wider than the design take the wide background.
            test::Rig rig(media.path());
            rig.session.settings.enhancedGraphics = 1;
            QWidget wide;
            wide.resize(800, 600);
            ScreenLook::applySkin(wide, rig.session.settings, rig.pictures);
            // The wide background is the first picture requested for an 800x600 window.
            QCOMPARE(rig.pictures.requested().first(), QString("SFONDO2.BMP"));
        }
    }

    // A screen is built at its design size and maximised afterwards: the
    // background is chosen again for the new size and covers the window in
    // one piece (a texture smaller than the window repeats with seams).
    void skinBackgroundFollowsTheWindowSize() {
        QTemporaryDir media;
        QImage back(640, 480, QImage::Format_RGB32);
        back.fill(Qt::darkYellow);
        QVERIFY(back.save(media.filePath("SFONDO.BMP"), "BMP"));
        QVERIFY(back.scaled(1024, 768).save(media.filePath("SFONDO2.BMP"), "BMP"));
        QVERIFY(back.scaled(40, 20).save(media.filePath("BOTTONE1.BMP"), "BMP"));
        test::Rig rig(media.path());
        rig.session.settings.enhancedGraphics = 1;
        QWidget window;
        window.resize(634, 474);
        new QLabel("A child made before the skin", &window);
        ScreenLook::applySkin(window, rig.session.settings, rig.pictures);
        ScreenLook::applySkin(window, rig.session.settings, rig.pictures);
        window.show();
        // The texture always equals the window size, even at 1280x1000, which is larger than
        // either bitmap. The background is therefore scaled rather than tiled, and it shrinks
        // again when the window returns to its design size.
        QCOMPARE(window.palette().brush(QPalette::Window).texture().size(), QSize(634, 474));
        for (const QSize size : {QSize(1280, 1000), QSize(800, 600), QSize(634, 474)}) {
            window.resize(size);
            QCOMPARE(window.palette().brush(QPalette::Window).texture().size(), size);
        }
        QVERIFY(rig.pictures.requested().contains("SFONDO2.BMP"));
    }

    // With an empty media folder, Enhanced Graphics still gives the plain background and unskinned
    // buttons.
    void missingSkinFallsBackToPlainColours() {
        QTemporaryDir empty;
        test::Rig rig(empty.path());
        rig.session.settings.enhancedGraphics = 1;
        MainScreen screen(rig.ctx, "Options", {"Help"}, "OptionsScreen");
        QCOMPARE(screen.palette().color(QPalette::Window), ScreenLook::background());
        QVERIFY(!SkinStyle::isSkinned(new QPushButton("Quit", &screen)));
    }

    // Links are packed to the right: the last one ends 13 pixels inside kWidth, and neighbours
    // leave 27 pixels between them. geometry().right() is the last pixel, hence the +1.
    void navigationLinksAlignRightWithTheirColours() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Game Slots", {"Messages", "Map", "Options", "Help"},
                          "GameSlotsScreen");
        const auto& labels = screen.navLabels().labels();
        QCOMPARE(labels.back()->geometry().right() + 1, MainScreen::kWidth - 13);
        for (size_t i = 0; i + 1 < labels.size(); ++i) {
            QCOMPARE(labels[i + 1]->x() - (labels[i]->geometry().right() + 1), 27);
        }
        // Hiding a link closes the gap.
        screen.setNavVisible("Map", false);
        QCOMPARE(
            screen.navLabel("Options")->x() - (screen.navLabel("Messages")->geometry().right() + 1),
            27);

        // Pressing shows the pressed colour. Releasing emits navigationClicked with the link's
        // name and leaves the hover colour, since the cursor is still on the link.
        NavLabel* options = screen.navLabel("Options");
        auto colour = [](NavLabel* l) { return l->palette().color(QPalette::WindowText); };
        QCOMPARE(colour(options), ScreenLook::navNormal());
        QTest::mousePress(options, Qt::LeftButton);
        QCOMPARE(colour(options), ScreenLook::navPressed());
        QSignalSpy clicked(&screen, &MainScreen::navigationClicked);
        QTest::mouseRelease(options, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toString(), QString("Options"));
        QCOMPARE(colour(options), ScreenLook::navHover());
        // Moving over the background resets every link.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Delivered straight to the screen, as a move over empty background away from every link.
        QCoreApplication::sendEvent(&screen, &move);
        QCOMPARE(colour(options), ScreenLook::navNormal());
    }

    // F1 on a focused child and a click on the Help link both ask for the topic given at
    // construction. The Help link never emits navigationClicked.
    void f1AndHelpOpenTheScreensPage() {
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Game Slots", "Help"}, "OptionsScreen");
        auto* button = new QPushButton("Help", &screen);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_F1);
        QCOMPARE(rig.help.topics, QStringList({"OptionsScreen"}));
        QSignalSpy clicked(&screen, &MainScreen::navigationClicked);
        QTest::mouseClick(screen.navLabel("Help"), Qt::LeftButton);
        QCOMPARE(rig.help.topics, QStringList({"OptionsScreen", "OptionsScreen"}));
        QCOMPARE(clicked.count(), 0);
    }

    // The viewer starts as a window of the frame. installHelp ties it to an application-modal
    // dialog, whose modality would block input to windows outside it.
    void helpOverAModalScreenIsInFrontAndTakesClicks() {
        QWidget frame;
        frame.show();
        HelpViewer viewer(QStringLiteral(KV_SOURCE_DATA_DIR) + "/help");
        viewer.setParent(&frame, Qt::Window);
        auto* modal = new QDialog(&frame);
        modal->setWindowModality(Qt::ApplicationModal);
        ScreenLook::installHelp(*modal, viewer, "NewGameScreen");
        modal->show();
        QVERIFY(QTest::qWaitForWindowExposed(modal));
        QPushButton* close = nullptr;
        for (QPushButton* b : viewer.findChildren<QPushButton*>()) {
            // Keeps the last button whose text is Close.
            close = b->text() == "Close" ? b : close;
        }
        QVERIFY(close != nullptr);
        // Twice: the second F1 finds the window already lent to the screen.
        for (int round = 0; round < 2; ++round) {
            // Each F1 reparents the viewer to the modal dialog as a window, so it stays in front
            // and is not blocked. Clicking Close through the window handle must then hide it.
            QTest::keyClick(modal, Qt::Key_F1);
            QCOMPARE(viewer.parentWidget(), modal);
            QVERIFY(viewer.isVisible());
            QVERIFY(viewer.isWindow());
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            // Through the window system, where a blocked window drops the click.
            QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {},
                              close->mapTo(&viewer, close->rect().center()));
            QTRY_VERIFY(!viewer.isVisible());
        }
        // The screen closes and is deleted: the help goes back to the frame.
        QTest::keyClick(modal, Qt::Key_F1);
        // Hiding the modal dialog hands the viewer back to the frame, so deleting the dialog does
        // not delete the viewer, as the QPointer shows.
        modal->hide();
        QCOMPARE(viewer.parentWidget(), &frame);
        QPointer<QWidget> alive(&viewer);
        delete modal;
        QVERIFY(alive);
        QTest::keyClick(&frame, Qt::Key_F1);  // no help there: nothing moves
        QCOMPARE(viewer.parentWidget(), &frame);
        viewer.showTopic("OptionsScreen");
        QCOMPARE(viewer.parentWidget(), &frame);
        QVERIFY(viewer.isVisible());
    }

    // Every listed screen name resolves to its own page, help/<name>.html.
    void everyScreenHasItsHelpPage() {
        HelpViewer viewer(QStringLiteral(KV_SOURCE_DATA_DIR) + "/help");
        const QString contents = QStringLiteral(KV_SOURCE_DATA_DIR) + "/help/index.html";
        QVERIFY(QFile::exists(contents));
        for (const char* screen : {"TitleScreen",
                                   "GameSlotsScreen",
                                   "DirectoryPicker",
                                   "NewGameScreen",
                                   "OldTurnsScreen",
                                   "ConverterScreen",
                                   "TurnManagerScreen",
                                   "LogWindow",
                                   "MessagesScreen",
                                   "RecipientsScreen",
                                   "BattlefieldScreen",
                                   "ShipsBattleScreen",
                                   "TacticsScreen",
                                   "ShipTacticsScreen",
                                   "BattleSimulatorScreen",
                                   "MapScreen",
                                   "ArmyScreen",
                                   "ArmyOrdersScreen",
                                   "SelectWindow",
                                   "AdministrationScreen",
                                   "ShipsScreen",
                                   "PricesScreen",
                                   "NotesWindow",
                                   "OptionsScreen",
                                   "ProgressWindow"}) {
            QVERIFY2(viewer.pageFor(screen).endsWith(QString("/%1.html").arg(screen)), screen);
        }
        // Unknown or crafted topics fall back to the contents.
        for (const char* odd : {"NoSuchScreen", "../../etc/passwd", "", "index.html#x"}) {
            QCOMPARE(viewer.pageFor(odd), contents);
        }
        viewer.showTopic("OptionsScreen");
        // showTopic really loads the page into the browser, checked by a sentence from the Options
        // page.
        QVERIFY(viewer.browser()->toPlainText().contains("Enable MIDI music in all windows"));
    }

    // In another language the pages are its own, and a crafted topic still
    // cannot leave the help.
    void helpPagesFollowTheScreensLanguage() {
        // For each screen language, useLanguage must succeed. Pages then come from help/<code>,
        // and English comes from the help folder itself.
        const QString help = QStringLiteral(KV_SOURCE_DATA_DIR) + "/help";
        HelpViewer viewer(help);
        for (const ScreenLanguage& l : kScreenLanguages) {
            const QString code = QString::fromLatin1(l.code);
            QVERIFY2(useLanguage(code), l.code);
            const QString folder = code == "en" ? help : help + "/" + code;
            QCOMPARE(viewer.pageFor("MapScreen"), folder + "/MapScreen.html");
            // Odd topics, including another language's folder, give the current language's index.
            for (const char* odd : {"../../etc/passwd", "de/MapScreen", ""}) {
                QCOMPARE(viewer.pageFor(odd), folder + "/index.html");
            }
        }
        // English is restored, so later tests see the default pages.
        QVERIFY(useLanguage("en"));
    }
};

KV_UI_TEST_MAIN(ScreenLookTest)
#include "screen_look_test.moc"
