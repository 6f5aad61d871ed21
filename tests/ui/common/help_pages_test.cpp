// The help pages a newcomer reads: the "First turns" walk-through is reachable
// from the contents and from the screens where people get stuck, its
// pictures exist, and the Army screen's page states the rules the game uses.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "turns/costs.h"
#include "ui/ui_test_main.h"

namespace {

// Reads a help page from the source tree's help folder as UTF-8. A page that cannot be opened
// gives an empty string, so the checks on it fail instead of crashing.
QString page(const QString& name) {
    QFile f(QStringLiteral(KV_SOURCE_DATA_DIR) + "/help/" + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT
  private slots:
    // The walk-through must exist and have content. Each of the four pages must link to it with
    // exactly this relative href, and a failure names the page that lacks the link.
    void firstTurnsIsLinkedWhereNewcomersLook() {
        QVERIFY(!page("first_turns.html").isEmpty());
        for (const char* from : {"index.html", "ArmyScreen.html", "ArmyOrdersScreen.html",
                                 "AdministrationScreen.html"}) {
            QVERIFY2(page(from).contains("href=\"first_turns.html\""), from);
        }
    }

    // Scans every .html page in the help folder and checks that each img source exists, resolved
    // relative to the help folder. The closing count of at least 5 makes sure the pattern really
    // matched something, so the loop cannot pass on zero pictures.
    void everyPictureOfEveryPageExists() {
        const QDir help(QStringLiteral(KV_SOURCE_DATA_DIR) + "/help");
        // Only double-quoted src attributes written directly after "<img " are matched.
        const QRegularExpression img("<img src=\"([^\"]+)\"");
        int pictures = 0;
        for (const QString& name : help.entryList({"*.html"})) {
            auto it = img.globalMatch(page(name));
            while (it.hasNext()) {
                const QString src = it.next().captured(1);
                QVERIFY2(QFile::exists(help.filePath(src)), qPrintable(name + ": " + src));
                ++pictures;
            }
        }
        QVERIFY(pictures >= 5);
    }

    // The numbers a player needs to raise an army come from the rules.
    void armyHelpStatesTheRealWayToANewArmy() {
        const QString army = page("ArmyScreen.html");
        // The page must no longer carry this sentence.
        QVERIFY(!army.contains("Recruits men and engines into the buffer"));
        const kv::Cost c = kv::newArmyCost();
        // The expected sentences are built from the rule constants and newArmyCost(), so changing
        // those numbers makes this test fail until both pages are updated to match.
        const QString needs = QString("at least %1 Soldiers and %2 Knights")
                                  .arg(kv::kNewArmySoldiers)
                                  .arg(kv::kNewArmyKnights);
        const QString pays = QString("%1 gold, %2 Iron, %3 Horses and %4 Textiles")
                                 .arg(c.gold)
                                 .arg(c.iron)
                                 .arg(c.horses)
                                 .arg(c.textiles);
        for (const QString& text : {army, page("first_turns.html")}) {
            // Bold tags are stripped only for the Soldiers and Knights sentence, so its numbers
            // may be highlighted. The cost sentence must appear with no tags inside it.
            QVERIFY(QString(text).remove("<b>").remove("</b>").contains(needs));
            QVERIFY(text.contains(pays));
            QVERIFY(text.contains("Territory Administration"));
        }
        // The new-army requirement must equal the Donjon garrison maximum. The fixed sentence
        // checked next spells out 40 and 5, so it holds only while the constants keep those
        // values.
        QCOMPARE(kv::garrisonMaximum(kv::Donjon, kv::RowSoldiers), kv::kNewArmySoldiers);
        QCOMPARE(kv::garrisonMaximum(kv::Donjon, kv::RowKnights), kv::kNewArmyKnights);
        QVERIFY(army.contains("a Donjon holds at most 40 Soldiers and 5 Knights"));
    }
};

KV_UI_TEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
