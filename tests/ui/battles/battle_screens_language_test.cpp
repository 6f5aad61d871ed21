// The battle screens in another language: a stand-in translator marks every
// game text it is asked for, so a text the screens still show in English, or
// a control found by its English caption that no longer shows it, is caught
// without any translation file.
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "gamedata/world_tables.h"
#include "ui/battles/battle_report.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/recording_services.h"
#include "ui/common/status_line.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

// "[text]" for every text of the game's own screens; Qt's own stay as they
// are. Not in the anonymous namespace: the test class holds one.
class BattleScreensBracketTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QByteArray c(context);
        if (c.startsWith("kv::ui::") || c == "BattleReport" || c == "BattleResult" ||
            c == "RuleText") {
            return QString("[%1]").arg(QString::fromUtf8(source));
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};

namespace {

bool bracketed(const QString& s) {
    return s.startsWith('[') && s.endsWith(']');
}

BattleDescriptor languageClash() {
    ArmySide a{1, 4, 30, 5, 10, LoadStandardTactics(Wedge)};
    ArmySide d{2, 7, 20, 0, 5, LoadStandardTactics(LinearFront)};
    return armyBattleDescriptor(a, d, 12);
}

}  // namespace

class BattleScreensLanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QCoreApplication::installTranslator(&translator_); }
    void cleanup() { QCoreApplication::removeTranslator(&translator_); }

    // The buttons are still found by their English captions, keep the tips
    // those captions have, and a read-only view still leaves Help and Quit
    // working.
    void tacticsButtonsKeepTheirRolesTranslated() {
        test::Rig rig;
        for (bool readOnly : {false, true}) {
            TacticsScreen screen(rig.ctx, LoadStandardTactics(Wedge), 100, 40, 90, readOnly);
            // The names the game gave the sets are shown in the language.
            QCOMPARE(screen.setList()->item(41)->text(), QString("[Tactics Set 42]"));
            for (const char* caption : {"Help", "Quit", "Linear Front", "Wedge", "Enticement",
                                        "Reset", "Save as Custom"}) {
                QPushButton* b = screen.button(caption);
                QVERIFY2(b != nullptr, caption);
                QCOMPARE(b->text(), QString("[%1]").arg(caption));
                QCOMPARE(b->toolTip(), buttonTip(caption));
                // Saving waits for an opened set; a read-only view keeps only
                // Help and Quit.
                const QByteArray c(caption);
                QCOMPARE(b->isEnabled(),
                         readOnly ? c == "Help" || c == "Quit" : c != "Save as Custom");
            }
        }
        ShipTacticsScreen ships(rig.ctx, 2, false);
        for (const char* caption : {"Help", "Quit"}) {
            QPushButton* b = ships.button(caption);
            QVERIFY2(b != nullptr, caption);
            QCOMPARE(b->text(), QString("[%1]").arg(caption));
            QCOMPARE(b->toolTip(), buttonTip(caption));
        }
    }

    // The deployment, every period and the outcome are worded for the
    // screen; in English the outcome is the messages' line.
    void reportSpeaksTheLanguage() {
        const BattleDescriptor d = languageClash();
        const QStringList lines = battleReportLines(d);
        QCOMPARE(lines.size(), kBattlePeriods + 2);
        for (const QString& line : lines) {
            QVERIFY2(bracketed(line), qPrintable(line));
        }
        const QString family = QString::fromStdString(world().familyName(1));
        const QString attacker = QString("[%1 Army #4]").arg(family);
        QVERIFY2(lines[0].startsWith("[Deployment. [" + attacker + ": ["), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("[Period 1: [" + attacker + " ["), qPrintable(lines[1]));
        QVERIFY2(lines.last().contains(QString("[%1 Army # 4]").arg(family)),
                 qPrintable(lines.last()));
        QCoreApplication::removeTranslator(&translator_);
        QCOMPARE(battleReportLines(d).last(), QString::fromStdString(battleResultLine(d)));
    }

  private:
    BattleScreensBracketTranslator translator_;
};

KV_UI_TEST_MAIN(BattleScreensLanguageTest)
#include "battle_screens_language_test.moc"
