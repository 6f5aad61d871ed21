// The set-up screens in another language: their buttons are still found by
// their English names, what goes into the game's files stays English, and
// the families' turn status is said again with its numbers and dates where
// they were. A stand-in translator marks every translated text with "~".
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <filesystem>

#include "ai/levels_file.h"
#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "mail/send_records.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop
#include "ui/setup/attach_by_hand_window.h"
#include "ui/setup/directory_picker.h"
#include "ui/setup/game_slots_mail.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/new_game_screen.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// Texts of the rules are looked up whatever they are: only the fixed ones
// listed for the translators have a translation.
class TildeTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        const QString source = QString::fromUtf8(sourceText);
        if (QLatin1String(context) == "RuleText" &&
            !QStringList{"no closed turn", "Warlord"}.contains(source)) {
            return {};
        }
        return "~" + source;
    }
    bool isEmpty() const override { return false; }
};

// Installed for one test, gone again whatever the test's outcome.
struct TildeLanguage {
    TildeTranslator translator;
    TildeLanguage() { QCoreApplication::installTranslator(&translator); }
    ~TildeLanguage() { QCoreApplication::removeTranslator(&translator); }
    TildeLanguage(const TildeLanguage&) = delete;
    TildeLanguage& operator=(const TildeLanguage&) = delete;
};

mail::SentRecord sentRecord(mail::SentState state, const std::string& way) {
    return mail::SentRecord{4, "d", "2026-12-13 17:02", "gm@example.org", way, state};
}

}  // namespace

class SetupLanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void turnStatusInThePlayersWords() {
        using mail::SentState;
        struct Case {
            std::string english;
            QString shown;
        };
        const Case cases[] = {
            {"no closed turn; turn 3 open, not closed yet",
             "~no closed turn~; ~turn 3 open, not closed yet"},
            {"refused: KVCLS3.DAT is damaged", "~refused: KVCLS3.DAT is damaged"},
            {"refused: closed turn of turn 2 of another game, the game is at turn 5",
             "~refused: closed turn of turn 2 of another game, the game is at turn 5"},
            {"something the screens do not know", "something the screens do not know"},
            {mail::sentShortText(sentRecord(SentState::Sent, "x")), "~turn 4 sent 13 ~Dec 17:02"},
            {mail::sentShortText(sentRecord(SentState::Handed, "x")), "~turn 4 handed 13 ~Dec"},
            {mail::sentText(sentRecord(SentState::Handed, "Thunderbird")),
             "~closed turn of turn 4 handed to Thunderbird on 13 ~Dec 17:02 for gm@example.org "
             "(sent once you pressed Send there)"},
            // A value holding a place marker is shown as it is.
            {mail::sentText(sentRecord(SentState::Sent, "odd%2way")),
             "~closed turn of turn 4 sent on 13 ~Dec 17:02 to gm@example.org by odd%2way"},
            {mail::sentText(sentRecord(SentState::ByHand, "by hand")),
             "~closed turn of turn 4 sent by hand on 13 ~Dec 17:02 to gm@example.org"},
        };
        // Without a translator the rules' English comes back unchanged.
        for (const Case& c : cases) {
            const QString english = QString::fromStdString(c.english);
            QCOMPARE(GameSlotsMail::statusInWords(english), english);
        }
        TildeLanguage tilde;
        for (const Case& c : cases) {
            QCOMPARE(GameSlotsMail::statusInWords(QString::fromStdString(c.english)), c.shown);
        }
    }

    void slotsAndNewGameInAnotherLanguage() {
        TildeLanguage tilde;
        test::Rig app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        GameSlotsScreen gs(app.ctx);
        gs.show();
        gs.runModal = [dir](QDialog& d) {
            if (auto* picker = qobject_cast<DirectoryPicker*>(&d)) {
                QVERIFY(picker->openDirectory(dir));
                picker->okButton()->click();
            } else if (auto* game = qobject_cast<NewGameScreen*>(&d)) {
                auto* level = game->findChild<QComboBox*>("level3");
                const int warlord = level->findData(QString("Warlord"));
                QVERIFY(warlord >= 0);
                level->setCurrentIndex(warlord);
                QCOMPARE(level->currentText(), QString("~Warlord"));
                QCOMPARE(game->button("Create New Game")->text(), QString("~Create New Game"));
                game->button("Create New Game")->click();
            }
        };
        QCOMPARE(gs.button("Open Turn")->text(), QString("~Open Turn"));
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        gs.button("Select Game Directory")->click();
        gs.button("Create New Game")->click();
        QVERIFY(fs::exists(gameFile(dir)));
        // The levels file keeps the level's own name for the Turn Manager.
        QCOMPARE(readLevelsFile(dir)[2], std::string("Warlord"));

        // Closing the turns leaves only Suspend off, whatever it is called.
        gs.button("Close All Turns")->click();
        QVERIFY(!gs.button("Suspend Playing Turn")->isEnabled());
        QVERIFY(gs.button("Quit Korvanth")->isEnabled());
        QVERIFY(gs.button("Erase Slot")->isEnabled());

        AttachByHandWindow attach({"/tmp/KVCLS2.DAT", "gm@example.org", "KORVANTH turn"});
        QCOMPARE(attach.button("Close")->text(), QString("~Close"));
        QCOMPARE(attach.instructionLabel()->text(),
                 QString("~attach KVCLS2.DAT to a message to gm@example.org."));
    }
};

KV_UI_TEST_MAIN(SetupLanguageTest)
#include "setup_language_test.moc"
