// Hosting on the Turn Manager: the line that tells whether korvanth-master
// host runs the game and when its turn is due, and the Hosting dialog that
// writes KVHOST.INI, refuses bad values and stops hosting.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "host/host_settings.h"
#include "host/host_state.h"
#include "turns/new_game.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/turns/hosting_dialog.h"
#include "ui/turns/turn_manager_screen.h"
#include "ui/ui_test_main.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// A game at turn 4 in `dir`, read into the session as Game Slots does.
void storeHostedGame(test::Rig& app, const fs::path& dir) {
    GameState state;
    Random random(5);
    FamilySet all;
    all.fill(true);
    distributeDefault(state, all);
    std::string error;
    // The game's date is also the time the host records below as made; 48 hours after 13 Dec 10:30
    // is 15 Dec 10:30, which is 5 hours after the screen's clock of 15 Dec 05:30.
    const DateTime when{2026, 12, 13, 10, 30, 0};
    if (!buildNewGame(state, 1000, 25000, when, random, &error)) {
        qFatal("%s", error.c_str());
    }
    state.header.set(4, when.date(), when.time());
    if (!WriteGameFile(gameFile(dir), state, 0, random).ok) {
        qFatal("cannot write the game");
    }
    app.session.gameDirectory = dir;
    if (!ReadGameFile(gameFile(dir), app.session.state).ok) {
        qFatal("cannot read the game");
    }
}

// A time that will not parse stops the run, so a mistyped time in a test cannot quietly become 0.
long long utcOf(const char* text) {
    long long s = 0;
    if (!host::parseUtc(text, s)) {
        qFatal("bad time %s", text);
    }
    return s;
}

}  // namespace

class HostingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    // A deadline is only shown when KVHOST.STA's turn is the game's turn, 4; an older turn or no
    // record at all gives the "after the host's next run" wording, and every_hours 0 gives no
    // deadline.
    void lineTellsHostingAndDeadline() {
        const struct {
            const char* name;
            int everyHours;  // -1: no KVHOST.INI
            int recordTurn;  // the turn KVHOST.STA knows; 0: none
            const char* line;
        } cases[] = {
            {"not hosted", -1, 4, "not hosted"},
            {"no deadline", 0, 4, "hosted: no deadline"},
            {"deadline", 48, 4, "hosted: deadline 15 Dec 2026 10:30 UTC, in 5 h"},
            {"record of an older turn", 48, 3, "hosted: deadline 48 h after the host's next run"},
            {"never ticked", 12, 0, "hosted: deadline 12 h after the host's next run"},
        };
        for (const auto& c : cases) {
            test::Rig app;
            QTemporaryDir tmp;
            const fs::path dir = tmp.path().toStdString();
            storeHostedGame(app, dir);
            if (c.everyHours >= 0) {
                host::HostSettings s;
                s.everyHours = c.everyHours;
                QVERIFY(host::writeHostSettings(dir, s).ok);
            }
            if (c.recordTurn != 0) {
                host::HostState st;
                st.turn = c.recordTurn;
                st.made = utcOf("2026-12-13 10:30");
                QVERIFY(host::writeHostState(dir, st).ok);
            }
            TurnManagerScreen tm(app.ctx, "Hosted");
            // A fixed clock keeps the "in 5 h" from depending on when the test runs.
            tm.utcNow = [] { return utcOf("2026-12-15 05:30"); };
            tm.openScreen();
            QVERIFY2(tm.hostingLine()->isVisible(), c.name);
            QVERIFY2(tm.hostingButton()->isVisible(), c.name);
            QCOMPARE(tm.hostingLine()->text(), QString(c.line));
            // The line and the button sit in free room of the panel.
            QWidget* panel = tm.hostingLine()->parentWidget();
            // Each direct child of the panel is checked against both the line and the button, and
            // every child must fit inside the 640 by 480 screen.
            for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                for (QWidget* mine : {static_cast<QWidget*>(tm.hostingLine()),
                                      static_cast<QWidget*>(tm.hostingButton())}) {
                    if (w != mine) {
                        QVERIFY2(!mine->geometry().intersects(w->geometry()),
                                 qPrintable(mine->objectName() + " overlaps " + w->objectName() +
                                            " " + w->metaObject()->className()));
                    }
                }
                QVERIFY(QRect(0, 0, 640, 480).contains(w->geometry()));
            }
        }
    }

    void dialogWritesRefusesAndStops() {
        test::Rig app;
        QTemporaryDir tmp;
        const fs::path dir = tmp.path().toStdString();
        storeHostedGame(app, dir);
        TurnManagerScreen tm(app.ctx, "Hosted");
        tm.utcNow = [] { return utcOf("2026-12-15 05:30"); };
        tm.openScreen();
        // No KVHOST.INI has been written yet, so the Stop button starts disabled.
        QCOMPARE(tm.hostingLine()->text(), QString("not hosted"));

        // A bad value is refused with the reason and nothing is written;
        // once put right, every key goes to KVHOST.INI.
        bool refused = false;
        // The hook takes the dialog's place in the button's click; a failed QVERIFY in it only
        // leaves the lambda, so refused carries the first check's outcome out to the test.
        tm.runHostingDialog = [&](HostingDialog& d) {
            QVERIFY(!d.stopButton()->isEnabled());
            d.field("maildir")->setText("/home/gm/Maildir");
            d.field("every_hours")->setText("two days");
            d.hostButton()->click();
            refused = d.result() != QDialog::Accepted &&
                      !fileExists(dir / host::kHostSettingsFile) &&
                      app.dialogs.lastText().contains("every_hours wants a number of hours");
            const struct {
                const char* key;
                const char* value;
            } values[] = {{"every_hours", "48"},       {"early", "no"},
                          {"grace_hours", "6"},        {"remind_hours", "2, 24"},
                          {"stand_in_after", "3"},     {"www", "/srv/www/kv"},
                          {"from", "host@example.org"}};
            for (const auto& v : values) {
                d.field(v.key)->setText(v.value);
            }
            d.hostButton()->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        };
        tm.hostingButton()->click();
        QVERIFY(refused);
        // Only the refused value raised an error; the second, good press raised none.
        QCOMPARE(app.dialogs.count(ScriptedDialogs::Kind::Error), 1);
        host::HostSettings written;
        QVERIFY(host::readHostSettings(dir, written).ok);
        host::HostSettings expected;
        expected.maildir = "/home/gm/Maildir";
        expected.everyHours = 48;
        expected.early = false;
        expected.graceHours = 6;
        // The entry "2, 24" is stored as {24, 2}, the order in which it is read back.
        expected.remindHours = {24, 2};
        expected.standInAfter = 3;
        expected.www = "/srv/www/kv";
        expected.from = "host@example.org";
        QVERIFY(written == expected);
        // No KVHOST.STA exists yet, so the deadline is counted from the host's next run.
        QCOMPARE(tm.hostingLine()->text(),
                 QString("hosted: deadline 48 h after the host's next run"));

        // The dialog shows what KVHOST.INI holds; stopping asks first (No
        // by default), and keeps the settings aside as KVHOST.OFF.
        tm.runHostingDialog = [&](HostingDialog& d) {
            QCOMPARE(d.field("remind_hours")->text(), QString("24,2"));
            QCOMPARE(d.field("early")->text(), QString("no"));
            QVERIFY(d.stopButton()->isEnabled());
            // The first stop is answered No and leaves KVHOST.INI in place; the second is answered
            // Yes.
            app.dialogs.questionAnswers = {false, true};
            d.stopButton()->click();
            QVERIFY(fileExists(dir / host::kHostSettingsFile));
            d.stopButton()->click();
        };
        tm.hostingButton()->click();
        QCOMPARE(app.dialogs.count(ScriptedDialogs::Kind::Question), 2);
        QCOMPARE(app.dialogs.shown.back().preselected, DefaultAnswer::No);
        // After the stop, KVHOST.INI is gone, KVHOST.OFF holds the settings and the line reads
        // "not hosted" again.
        QVERIFY(!fileExists(dir / host::kHostSettingsFile));
        QVERIFY(fileExists(dir / "KVHOST.OFF"));
        QCOMPARE(tm.hostingLine()->text(), QString("not hosted"));
    }
};

KV_UI_TEST_MAIN(HostingTest)
#include "hosting_test.moc"
