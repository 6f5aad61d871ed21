// The directory picker: where it opens, moving about, creating a directory,
// refusing what cannot be opened, and what "OK" and "Abort" store.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "gamedata/slots_file.h"
#include "ui/setup/directory_picker.h"
#include "ui/ui_test_main.h"
// GCC at -O3 takes the optional answers of the scripted boxes for
// uninitialised; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

class DirectoryPickerTest : public QObject {
    Q_OBJECT
  private slots:
    void opensAtTheSlotOrTheProgramDirectory() {
        QTemporaryDir program, game;
        Session session;
        session.programDirectory = program.path().toStdString();
        ScriptedDialogs dialogs;
        {
            DirectoryPicker picker(session, dialogs, 3);
            QCOMPARE(picker.selectedDirectory(), fs::path(session.programDirectory));
            QCOMPARE(picker.pathLabel()->text(), program.path());
        }
        session.slotTable[2].directory = game.path().toStdString();
        // No mount points at all, as in a chroot: "/" still holds the game
        // directory and the drive list shows the deepest root above it.
        for (const QStringList& volumes : {QStringList{}, DirectoryPicker::mountedVolumeRoots()}) {
            DirectoryPicker picker(session, dialogs, 3, nullptr, volumes);
            QCOMPARE(picker.listedDirectory(), fs::path(game.path().toStdString()));
            const int drive = picker.driveList()->currentIndex();
            QVERIFY(drive >= 0);
            const QString root = picker.driveList()->itemData(drive).toString();
            QVERIFY2(root == "/" || game.path().startsWith(root + "/"), qPrintable(root));
        }
        QVERIFY(dialogs.shown.empty());
    }

    void driveRootsAlwaysOfferHomeAndSlash() {
        const struct {
            QString home;
            QStringList volumes;
            QStringList roots;
        } cases[] = {
            {"/home/ann", {}, {"/home/ann", "/"}},
            {"/home/ann", {"/media/usb", "/", "/boot"}, {"/home/ann", "/", "/boot", "/media/usb"}},
            {"/home/ann", {"/home/ann", "/srv", "/srv", ""}, {"/home/ann", "/", "/srv"}},
            {"/", {"/", "/mnt"}, {"/", "/mnt"}},
        };
        for (const auto& c : cases) {
            QCOMPARE(DirectoryPicker::driveRoots(c.home, c.volumes), c.roots);
        }
    }

    void movingCreatingAndStoring() {
        QTemporaryDir program, root;
        Session session;
        session.programDirectory = program.path().toStdString();
        session.slotTable[0].name = "Kept name";
        ScriptedDialogs dialogs;
        const fs::path base = root.path().toStdString();
        fs::create_directory(base / "alpha");

        DirectoryPicker picker(session, dialogs, 1);
        QVERIFY(picker.openDirectory(base));
        QVERIFY(!picker.directoryList()->findItems("alpha", Qt::MatchEndsWith).isEmpty());

        // Create Directory under the selected one; the list shows it, and it
        // is the one selected (OK takes it, not its parent).
        dialogs.inputAnswers.push_back(QString("games"));
        picker.createButton()->click();
        QCOMPARE(dialogs.shown.back().text, QString("Enter directory name"));
        QVERIFY(fs::is_directory(base / "games"));
        QVERIFY(!picker.directoryList()->findItems("games", Qt::MatchEndsWith).isEmpty());
        QCOMPARE(picker.pathLabel()->text(), QString::fromStdString((base / "games").string()));
        QVERIFY(picker.directoryList()->currentItem()->text().endsWith("games"));
        QCOMPARE(picker.listedDirectory(), base);
        // Creating it again beside itself fails with the system's text and a
        // beep.
        QVERIFY(picker.openDirectory(base));
        dialogs.inputAnswers.push_back(QString("games"));
        picker.createButton()->click();
        QCOMPARE(dialogs.beeps, 1);
        QCOMPARE(dialogs.shown.back().kind, ScriptedDialogs::Kind::Error);

        // A click selects, activating moves into the directory.
        QListWidgetItem* games = picker.directoryList()->findItems("games", Qt::MatchEndsWith)[0];
        picker.directoryList()->itemClicked(games);
        QCOMPARE(picker.pathLabel()->text(), QString::fromStdString((base / "games").string()));
        picker.directoryList()->itemActivated(games);
        QCOMPARE(picker.listedDirectory(), base / "games");

        // A directory that cannot be opened: the message, a beep, no move.
        QVERIFY(!picker.openDirectory(base / "missing"));
        QCOMPARE(dialogs.lastText(), QString("File was not found. Try again."));
        QCOMPARE(dialogs.beeps, 2);
        QCOMPARE(picker.listedDirectory(), base / "games");

        picker.okButton()->click();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(session.slotTable[0].directory, (base / "games").string());
        const SlotRecord stored = ReadSlot(session.programDirectory, 1);
        QCOMPARE(stored.name, std::string("Kept name"));
        QCOMPARE(stored.directory, (base / "games").string());
    }

    void abortChangesNothingAndLongPathsAreRefused() {
        QTemporaryDir program, root;
        Session session;
        session.programDirectory = program.path().toStdString();
        ScriptedDialogs dialogs;
        {
            DirectoryPicker picker(session, dialogs, 1);
            QVERIFY(picker.openDirectory(root.path().toStdString()));
            picker.abortButton()->click();
            QCOMPARE(picker.result(), int(QDialog::Rejected));
            QVERIFY(session.slotTable[0].directory.empty());
            QVERIFY(!fs::exists(session.programDirectory / kSlotsFileName));
        }
        // A path longer than the slot's 250 characters would be cut into
        // another directory's name.
        fs::path deep = root.path().toStdString();
        while (deep.string().size() <= size_t(kSlotDirectoryWidth)) {
            deep /= std::string(40, 'd');
        }
        fs::create_directories(deep);
        DirectoryPicker picker(session, dialogs, 1);
        QVERIFY(picker.openDirectory(deep));
        picker.okButton()->click();
        QVERIFY(picker.result() != QDialog::Accepted);
        QCOMPARE(dialogs.lastText(), QString("File name was invalid. Try again."));
        QVERIFY(session.slotTable[0].directory.empty());
    }

    void errorTexts() {
        const struct {
            std::errc code;
            const char* text;
        } cases[] = {
            {std::errc::invalid_argument, "File name was invalid. Try again."},
            {std::errc::no_such_file_or_directory, "File was not found. Try again."},
            {std::errc::permission_denied, "File was not found. Try again."},
            {std::errc::no_such_device, "Device is not available. Try again."},
        };
        for (const auto& c : cases) {
            QCOMPARE(DirectoryPicker::errorText(std::make_error_code(c.code)), QString(c.text));
        }
        QVERIFY(DirectoryPicker::errorText(std::make_error_code(std::errc::io_error))
                    .startsWith("DISK ERROR: "));
    }
};

KV_UI_TEST_MAIN(DirectoryPickerTest)
#include "directory_picker_test.moc"
