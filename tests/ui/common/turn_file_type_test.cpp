// The desktop's MIME database, given our type, recognises the game's files by
// their names in any case, and only those.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

#include "ui/ui_test_main.h"

class TurnFileTypeTest : public QObject {
    Q_OBJECT
  private slots:
    void namesAreKnown() {
        const struct {
            const char* name;
            bool ours;
        } cases[] = {
            {"KVPLA3.DAT", true},   {"kvcls8.dat", true},      {"KVOPN1.DAT", true},
            {"KVGAME.DAT", true},   {"KVCLS3.DAT.txt", false}, {"KVNOT3.DAT", false},
            {"KVSLOTS.DAT", false}, {"XKVPLA3.DAT", false},
        };
        QMimeDatabase db;
        for (const auto& c : cases) {
            const bool ours = db.mimeTypeForFile(c.name, QMimeDatabase::MatchExtension).name() ==
                              "application/x-korvanth-turn";
            QVERIFY2(ours == c.ours, c.name);
        }
        QCOMPARE(db.mimeTypeForName("application/x-korvanth-turn").comment(),
                 QString("KORVANTH turn file"));
    }
};

namespace {

// The type is read from a private data directory holding only our package,
// set before the database first looks.
int mainWithOwnMimeData(int argc, char** argv) {
    QTemporaryDir data;
    QDir().mkpath(data.path() + "/mime/packages");
    if (!QFile::copy(KV_MIME_XML, data.path() + "/mime/packages/korvanth.xml")) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());
    QCoreApplication app(argc, argv);
    TurnFileTypeTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace

KV_UI_TEST_CUSTOM_MAIN(mainWithOwnMimeData)

#include "turn_file_type_test.moc"
