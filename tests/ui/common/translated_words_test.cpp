// With a translation in force the links and titles are shown in the
// player's language while the screens still name them in English, and the
// button tips still find buttons whose captions were translated. Without one,
// a handed-over file is described word for word as the rules describe it.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "gamedata/turn_file_info.h"
#include "ui/common/main_screen.h"
#include "ui/common/recording_services.h"
#include "ui/common/status_line.h"
#include "ui/common/turn_file_text.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace tipcheck {

// A screen of its own class, as the screens that ask for the tips are.
class CaptionedScreen : public QWidget {
    Q_OBJECT
  public:
    explicit CaptionedScreen(const QStringList& captions) {
        for (const QString& caption : captions) {
            new QPushButton(caption, this);
        }
    }
};

}  // namespace tipcheck

namespace {

// Marks the link names and the tips, and knows two captions of the screen
// above: one under its bare class name (as the translation sources record a
// class's texts), one under the name with its namespace.
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString c = QString::fromLatin1(context);
        const QString s = QString::fromUtf8(source);
        if (c == "Navigation" || c == "ButtonTip") {
            return "<" + s + ">";
        }
        if (c == "CaptionedScreen" && s == "Zoom In") {
            return "Vergrößern";
        }
        if (c == "tipcheck::CaptionedScreen" && s == "Quit") {
            return "Beenden";
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct TranslatorInForce {
    MarkingTranslator translator;
    TranslatorInForce() { QCoreApplication::installTranslator(&translator); }
    ~TranslatorInForce() { QCoreApplication::removeTranslator(&translator); }
};

}  // namespace

class TranslatedWordsTest : public QObject {
    Q_OBJECT
  private slots:
    void linksShowTheLanguageAndAnswerToEnglishNames() {
        TranslatorInForce marking;
        test::Rig rig;
        MainScreen screen(rig.ctx, "Options", {"Game Slots", "Map", "Help"}, "OptionsScreen");
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(screen.title()->text(), QString("<Options>"));
        QCOMPARE(screen.windowTitle(), QString("<Options>"));
        NavLabel* map = screen.navLabel("Map");
        QVERIFY(map != nullptr);
        QCOMPARE(map->text(), QString("<Map>"));
        QCOMPARE(map->toolTip(), QString());  // the screen asks for tips itself
        applyButtonTips(screen);
        QCOMPARE(map->toolTip(),
                 QString("<The map with your territories, armies, spies and ships>"));

        QSignalSpy clicked(&screen, &MainScreen::navigationClicked);
        QTest::mouseClick(map, Qt::LeftButton);
        QTest::keyClick(&screen, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toString(), QString("Map"));
        QCOMPARE(clicked.at(1).at(0).toString(), QString("Game Slots"));
        QTest::mouseClick(screen.navLabel("Help"), Qt::LeftButton);
        QCOMPARE(rig.help.topics, QStringList{"OptionsScreen"});
        QCOMPARE(clicked.count(), 2);
        screen.setNavVisible("Map", false);
        QVERIFY(!map->isVisible());
    }

    void tipsFindTranslatedCaptions() {
        TranslatorInForce marking;
        tipcheck::CaptionedScreen screen({"Vergrößern", "Beenden", "Search", "Unbekannt"});
        applyButtonTips(screen);
        QStringList tips;
        for (QPushButton* b : screen.findChildren<QPushButton*>()) {
            tips << b->text() + ": " + b->toolTip();
        }
        QCOMPARE(tips, (QStringList{"Vergrößern: <Show the map larger>",
                                    "Beenden: <Close this screen and go back>",
                                    "Search: <Find a territory by name>", "Unbekannt: "}));
        // Numbers are filled into the translated tip.
        QCOMPARE(buttonTip("Buy 10"), QString("<Recruit ten spies here for 250 Gold>"));
    }

    void handedOverFilesReadAsTheRulesSayInEnglish() {
        using Kind = TurnFileInfo::Kind;
        const struct {
            const char* name;
            Kind kind;
            int family;
            bool readable;
            const char* date;
            const char* time;
            int territories;
        } cases[] = {
            {"KVPLA3.DAT", Kind::NewTurn, 3, true, "05-17-2026", "21:04:09", 2},
            {"KVOPN1.DAT", Kind::OpenedTurn, 1, true, "05-17-2026", "", 1},
            {"KVCLS8.DAT", Kind::ClosedTurn, 8, true, "", "", 0},
            {"KVCLS2.DAT", Kind::ClosedTurn, 0, true, "05-17-2026", "08:00:00", 0},
            {"KVGAME.DAT", Kind::Game, 0, true, "05-17-2026", "21:04:09", 0},
            {"KVGAME.OLD", Kind::OldGame, 0, true, "", "", 0},
            {"attachment.bin", Kind::Unknown, 0, true, "05-17-2026", "21:04:09", 0},
            {"KVCLS5.DAT", Kind::ClosedTurn, 5, false, "", "", 0},
            {"KVGAME.DAT", Kind::Game, 0, false, "", "", 0},
            {"notes %1.txt", Kind::Unknown, 0, false, "", "", 0},
        };
        for (const auto& c : cases) {
            TurnFileInfo info;
            info.kind = c.kind;
            info.family = c.family;
            info.readable = c.readable;
            info.turn = 12;
            info.date = c.date;
            info.time = c.time;
            info.territoriesHeld = c.territories;
            info.problem = c.readable ? "" : "the file ends too early";
            const std::filesystem::path file = std::filesystem::path("/games") / c.name;
            QCOMPARE(turnFileText(file, info),
                     QString::fromStdString(describeTurnFile(file, info)));
        }
    }
};

KV_UI_TEST_MAIN(TranslatedWordsTest)
#include "translated_words_test.moc"
