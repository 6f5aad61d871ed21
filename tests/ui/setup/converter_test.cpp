// The converter screen: its texts, a run over a directory with a game file
// and one closed turn, and the refusals that leave files as they were.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "gamedata/game_file.h"
#include "gamedata/old_format.h"
#include "gamedata/turn_files.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_look.h"
#include "ui/setup/converter_screen.h"
#include "ui/setup/directory_picker.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
using namespace kv::ui::test;
namespace fs = std::filesystem;

namespace {

// Gives the texts of the Warning dialogs in the order shown, skipping every other kind.
QStringList warnings(const ScriptedDialogs& dialogs) {
    QStringList texts;
    for (const auto& shown : dialogs.shown) {
        if (shown.kind == ScriptedDialogs::Kind::Warning) {
            texts << shown.text;
        }
    }
    return texts;
}

}  // namespace

class ConverterTest : public QObject {
    Q_OBJECT
  private slots:
    // The notice is a read-only text of seven lines. Opening a directory in the borrowed picker
    // puts its path in the screen's path label.
    void showsItsNoticeAndFollowsTheDirectoryList() {
        Rig rig;
        ConverterScreen screen(rig.ctx);
        QCOMPARE(screen.windowTitle(), QString("KORVANTH Converter"));
        QVERIFY(screen.notice()->isReadOnly());
        const QStringList lines = screen.notice()->toPlainText().split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QString("KORVANTH \"CONVERTER\" UTILITY"));
        QCOMPARE(
            lines[3],
            QString("from the old 0.10 beta format to the new, incompatible, 0.11 beta format"));
        QCOMPARE(lines[6], QString("- PLEASE USE CAREFUL -"));
        QVERIFY(screen.convertButton()->text() == "CONVERT");
        QVERIFY(screen.abortButton()->text() == "Abort");
        QVERIFY(screen.picker()->openDirectory(rig.dir.path().toStdString()));
        QCOMPARE(screen.pathLabel()->text(), rig.dir.path());
        // The game's colours, down into the directory list it borrows.
        QCOMPARE(screen.palette().color(QPalette::Window), ScreenLook::background());
        QCOMPARE(screen.pathLabel()->palette().color(QPalette::WindowText), ScreenLook::text());
    }

    // The game directory holds a game file and closed turn 2, both written by WriteGameFile, and a
    // closed turn 5 holding only "garbage". Closed turn 1 is missing.
    void convertsWhatItCanAndWarnsForTheRest() {
        Rig rig;
        QTemporaryDir game;
        const fs::path dir = game.path().toStdString();
        Random random(2);
        GameState state;
        state.header.set(4, "05-06-2026", "10:11:12");
        QVERIFY(WriteGameFile(gameFile(dir), state, 0, random).ok);
        QVERIFY(WriteGameFile(closedTurnFile(dir, 2), state, 0, random).ok);
        std::ofstream(closedTurnFile(dir, 5), std::ios::binary) << "garbage";
        // A turn in play must keep its working tables.
        rig.session.state.header.set(9, "01-01-2026", "00:00:00");
        // The session state is copied after its header is set, so any change made by the
        // conversion shows in the final compare.
        const GameState inPlay = rig.session.state;

        ConverterScreen screen(rig.ctx);
        QVERIFY(screen.picker()->openDirectory(dir));
        screen.convertButton()->click();

        // Converted files are written beside the originals, which are kept.
        QVERIFY(fs::exists(convertedGameFile(dir)) && fs::exists(gameFile(dir)));
        QVERIFY(fs::exists(convertedClosedTurnFile(dir, 2)) && fs::exists(closedTurnFile(dir, 2)));
        QVERIFY(!fs::exists(convertedClosedTurnFile(dir, 5)));
        const QStringList shown = warnings(rig.dialogs);
        // Seven warnings in all: the first reports the missing KVCLS1.DAT, and the fourth says
        // KVCLS5.DAT was left unchanged. The last dialog ends the run, and both buttons are on
        // again.
        QCOMPARE(shown.size(), 7);
        QCOMPARE(shown[0], QString("KVCLS1.DAT not found"));
        QVERIFY(shown[3].startsWith("KVCLS5.DAT was not converted and is unchanged"));
        QCOMPARE(rig.dialogs.lastText(), QString("End of Conversion"));
        QCOMPARE(rig.session.state, inPlay);
        QVERIFY(screen.convertButton()->isEnabled() && screen.abortButton()->isEnabled());

        // A second run finds the .KVC files of the first and leaves them.
        rig.dialogs.shown.clear();
        screen.convertButton()->click();
        QVERIFY(warnings(rig.dialogs)
                    .contains("KVGAME.KVC already exists: KVGAME.DAT was not converted"));
    }
};

KV_UI_TEST_MAIN(ConverterTest)
#include "converter_test.moc"
