// Where the game finds its media and help: a build folder keeps them beside
// the program, an install under share/korvanth, reached from the program's
// own folder whatever the prefix.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ui/common/media_paths.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

namespace {

// Creates an empty file, making its parent folders first. A failed QVERIFY here only returns from
// this helper; the calling test goes on to its own checks.
void touch(const QString& file) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

}  // namespace

class MediaPathsTest : public QObject {
    Q_OBJECT
  private slots:
    // With the program in prefix/games, the data folder is the sibling share/korvanth. Media and
    // help are reported there once the marker files MAPPA.BMP and help/index.html exist.
    void installedLayoutIsFoundFromTheProgramFolder() {
        QTemporaryDir prefix;
        const QString games = prefix.path() + "/games";
        QDir().mkpath(games);
        // The default install: /usr/games/korvanth and /usr/share/korvanth.
        QCOMPARE(installedDataDirectoryFor(games), prefix.path() + "/share/korvanth");
        const QString data = installedDataDirectoryFor(games);
        touch(data + "/media/MAPPA.BMP");
        touch(data + "/help/index.html");
        QCOMPARE(mediaDirectoryFor(games), data + "/media");
        QCOMPARE(helpDirectoryFor(games, mediaDirectoryFor(games)), data + "/help");
    }

    // Both an install and a media folder beside the program exist here. The folder beside the
    // program wins, and help is then taken from its media/help.
    void buildFolderWinsOverAnInstall() {
        QTemporaryDir prefix;
        const QString build = prefix.path() + "/games";
        touch(installedDataDirectoryFor(build) + "/media/MAPPA.BMP");
        touch(installedDataDirectoryFor(build) + "/help/index.html");
        touch(build + "/media/help/index.html");
        QCOMPARE(mediaDirectoryFor(build), build + "/media");
        QCOMPARE(helpDirectoryFor(build, build + "/media"), build + "/media/help");
    }

    // In an empty folder, media still points at folder/media, while help falls back to the source
    // tree's help folder.
    void nothingFoundFallsBackToTheBuildLayoutAndTheSources() {
        QTemporaryDir prefix;
        QCOMPARE(mediaDirectoryFor(prefix.path()), prefix.path() + "/media");
        QCOMPARE(helpDirectoryFor(prefix.path(), prefix.path() + "/media"),
                 QStringLiteral(KV_SOURCE_DATA_DIR) + "/help");
    }
};

KV_UI_TEST_MAIN(MediaPathsTest)
#include "media_paths_test.moc"
