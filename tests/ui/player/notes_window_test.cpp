// The Notes window: reading a key's note, the 499-character limit, Erase,
// the archived notes of an old turn, and files that are damaged or cannot
// be written.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "gamedata/notes_file.h"
#include "gamedata/turn_files.h"
#include "ui/common/recording_services.h"
#include "ui/player/notes_window.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Points the session at the rig's temporary directory, so every notes file a test creates lives
// there; tests that pass no family get 3.
void openGame(test::Rig& rig, int family = 3) {
    rig.session.gameDirectory = rig.dir.path().toStdString();
    rig.session.playerFamily = family;
}

// Resolves the current-turn notes file for the session's directory and family, so tests can seed
// and read notes without going through the window.
std::filesystem::path playerNotes(test::Rig& rig) {
    return notesFile(rig.session.gameDirectory, rig.session.playerFamily);
}

// Drops trailing spaces only, so "now   " becomes "now"; a string of nothing but spaces makes
// find_last_not_of return npos, npos + 1 wraps to 0, and the whole string is erased.
std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

class NotesWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // A note stored with trailing blanks must appear without them, and the note of another key
    // (area 120) in the same file must not be shown instead.
    void showsTheNoteOfTheKeyWithoutTrailingBlanks() {
        test::Rig rig;
        openGame(rig);
        QVERIFY(WriteNote(playerNotes(rig), notesKeyOfShip(4), "Ship to Cyprus   "));
        QVERIFY(WriteNote(playerNotes(rig), notesKeyOfArea(120), "Sea Zone note"));
        NotesWindow window(rig.ctx, notesKeyOfShip(4));
        QCOMPARE(window.textBox()->toPlainText(), QString("Ship to Cyprus"));
        QVERIFY(!window.textBox()->isReadOnly());
        QVERIFY(window.button("Erase")->isEnabled());
        // The window opens at a fixed size, and Help records its topic with the recording help
        // service.
        QCOMPARE(window.size(), QSize(441, 313));
        QTest::mouseClick(window.button("Help"), Qt::LeftButton);
        QCOMPARE(rig.help.topics, QStringList{"NotesWindow"});
    }

    // QTRY_COMPARE polls until the box holds 499 characters or the timeout ends, so the cut need
    // not happen inside setPlainText; of the 600 characters only the first 499 are kept.
    void longTextIsCutTo499AndWrittenOnQuit() {
        test::Rig rig;
        openGame(rig);
        NotesWindow window(rig.ctx, notesKeyOfArmy(7));
        const QString text = QString("abcdefghij").repeated(60);  // 600 characters
        window.textBox()->setPlainText(text);
        QTRY_COMPARE(window.textBox()->toPlainText().size(), 499);
        QCOMPARE(window.textBox()->toPlainText(), text.left(499));
        // Short texts keep their trailing blanks while typing.
        window.textBox()->setPlainText("two lines\nand a blank ");
        // Calling trim() on text under the limit must leave its trailing blank, yet after Quit the
        // stored note, once trimmed, matches without it.
        window.trim();
        QCOMPARE(window.textBox()->toPlainText(), QString("two lines\nand a blank "));
        QTest::mouseClick(window.button("Quit"), Qt::LeftButton);
        QCOMPARE(trimmed(ReadNote(playerNotes(rig), notesKeyOfArmy(7))),
                 std::string("two lines\nand a blank"));
        // The saved note is found for army 7, and the neighbouring key army 8 still has none.
        QVERIFY(noteExists(rig.session, notesKeyOfArmy(7)));
        QVERIFY(!noteExists(rig.session, notesKeyOfArmy(8)));
    }

    // Erase empties the box, and quitting then leaves no note for the key: noteExists is false and
    // ReadNote gives an empty string.
    void eraseAndQuitLeavesNoNote() {
        test::Rig rig;
        openGame(rig);
        QVERIFY(WriteNote(playerNotes(rig), notesKeyOfSpy(2), "double agent"));
        NotesWindow window(rig.ctx, notesKeyOfSpy(2));
        QTest::mouseClick(window.button("Erase"), Qt::LeftButton);
        QVERIFY(window.textBox()->toPlainText().isEmpty());
        QTest::mouseClick(window.button("Quit"), Qt::LeftButton);
        QVERIFY(!noteExists(rig.session, notesKeyOfSpy(2)));
        QCOMPARE(ReadNote(playerNotes(rig), notesKeyOfSpy(2)), std::string());
    }

    // The archive of turn 12 holds "then" and the current file holds "now"; while the session
    // views old turn 12 the window must show the archived text as read-only with Erase disabled.
    void oldTurnNotesAreReadButNotChanged() {
        test::Rig rig;
        openGame(rig);
        QVERIFY(ensureOldTurnDirectory(rig.session.gameDirectory, 3));
        const auto archive = oldNotesFile(rig.session.gameDirectory, 3, 12);
        QVERIFY(WriteNote(archive, notesKeyOfArea(5), "then"));
        QVERIFY(WriteNote(playerNotes(rig), notesKeyOfArea(5), "now"));
        rig.session.viewingOldTurn = true;
        rig.session.oldTurnNumber = 12;
        // The archive's bytes are read before the window opens, so any write by the window, even
        // one of equal text, shows up as a byte difference below.
        QFile file(QString::fromStdString(archive.string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        NotesWindow window(rig.ctx, notesKeyOfArea(5));
        QCOMPARE(window.textBox()->toPlainText(), QString("then"));
        QVERIFY(window.textBox()->isReadOnly());
        QVERIFY(!window.button("Erase")->isEnabled());
        // erase() is called directly to check that it changes nothing even when the disabled
        // button is bypassed.
        window.erase();
        QTest::mouseClick(window.button("Quit"), Qt::LeftButton);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(trimmed(ReadNote(playerNotes(rig), notesKeyOfArea(5))), std::string("now"));
    }

    // The file is filled with 700 bytes of 0x01; whatever the window reads from it must stay
    // within 499 characters, and writing "fresh" must succeed without any dialog.
    void damagedOrUnwritableNotesFileIsHandled() {
        test::Rig rig;
        openGame(rig);
        // A short file of junk: the window opens on an empty or odd text
        // and the write completes the file.
        {
            QFile f(QString::fromStdString(playerNotes(rig).string()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(700, '\x01'));
        }
        {
            NotesWindow window(rig.ctx, 2);
            QVERIFY(window.textBox()->toPlainText().size() <= 499);
            window.textBox()->setPlainText("fresh");
            window.quit();
        }
        QCOMPARE(trimmed(ReadNote(playerNotes(rig), 2)), std::string("fresh"));
        QVERIFY(rig.dialogs.shown.empty());

        // The notes file cannot be written: the player is told.
        QFile::remove(QString::fromStdString(playerNotes(rig).string()));
        QVERIFY(QDir().mkpath(QString::fromStdString(playerNotes(rig).string())));
        NotesWindow window(rig.ctx, 2);
        window.textBox()->setPlainText("lost?");
        window.quit();
        QCOMPARE(rig.dialogs.shown.size(), size_t(1));
        QVERIFY(rig.dialogs.shown[0].text.startsWith("The note could not be saved"));
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // openGame is not called, so after the quit the rig's directory must hold no files and no
    // dialog may have been shown.
    void withoutAGameNothingIsWritten() {
        test::Rig rig;
        NotesWindow window(rig.ctx, 5);
        QVERIFY(window.textBox()->toPlainText().isEmpty());
        window.textBox()->setPlainText("nowhere to go");
        window.quit();
        QVERIFY(QDir(rig.dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(rig.dialogs.shown.empty());
    }
};

KV_UI_TEST_MAIN(NotesWindowTest)
#include "notes_window_test.moc"
