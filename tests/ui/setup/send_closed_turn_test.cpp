// "Send Closed Turn..." as a player meets it: each way of sending says in
// words whether the turn went, a hand-off that fails is reported and never
// counted as sent, and Game Slots shows the closed turn that went (when, to
// whom, by which way) until a newer one replaces it.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "mail/mime.h"
#include "mail/send_records.h"
#include "mail/turn_mail.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/app_context.h"
#include "ui/common/password_store.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop
#include "ui/setup/attach_by_hand_window.h"
#include "ui/setup/closed_turn_sender.h"
#include "ui/setup/game_slots_mail.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/mail_settings_dialog.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// A game at turn 1 whose family 2 has closed its turn (the new turn file
// taken as it came: a turn without orders).
void makeClosedTurnGame(const fs::path& dir) {
    // Ticks all families, places them by default, writes turn 0, makes turn 1 with a fixed clock,
    // then copies family 2's new turn file as its closed turn; a failed QVERIFY here returns only
    // from this helper.
    GameState s;
    FamilySet all{};
    all.fill(true);
    distributeDefault(s, all);
    Random random(5);
    const DateTime when{2025, 1, 2, 8, 9, 10};
    QVERIFY(buildNewGame(s, 1000, 25000, when, random, nullptr));
    QVERIFY(writeNewGame(dir, s, when, random, false).ok);
    FixedClock clock(DateTime{2025, 1, 3, 8, 9, 10});
    StringTurnLog log;
    MakeNewTurnRequest req;
    req.gameDirectory = dir;
    req.gameName = "Europa";
    req.random = &random;
    req.clock = &clock;
    req.log = &log;
    QVERIFY(MakeNewTurn(req).ok);
    QVERIFY(
        copyFileAtomically(playerTurnFile(dir, 2), closedTurnFile(dir, 2), kMaxGameFileSize).ok);
}

// An in-memory password store; with noStore set, read answers NoStore and write fails, as when no
// store is running.
class ScriptedPasswords : public PasswordStore {
  public:
    bool noStore = false;
    std::map<QString, QString> kept;
    Status read(const QString& key, QString& password) override {
        if (noStore) {
            return Status::NoStore;
        }
        if (!kept.count(key)) {
            return Status::NotFound;
        }
        password = kept[key];
        return Status::Found;
    }
    bool write(const QString& key, const QString& password) override {
        if (noStore) {
            return false;
        }
        kept[key] = password;
        return true;
    }
    void forget(const QString& key) override { kept.erase(key); }
};

struct SendRig {
    test::Rig app;
    QTemporaryDir work;
    fs::path dir;
    std::unique_ptr<GameSlotsScreen> gs;
    ScriptedPasswords passwords;
    std::vector<std::vector<std::string>> started;
    std::vector<AttachByHand> byHand;

    // Builds the closed-turn game, writes the master address beside it and the send settings in
    // the program directory, opens Game Slots on slot 1 and replaces the sender's hooks.
    explicit SendRig(const std::string& master, mail::SendSettings settings) {
        dir = fs::path(work.path().toStdString());
        makeClosedTurnGame(dir);
        mail::MailSettings addresses;
        addresses.master = master;
        QVERIFY(mail::writeMailSettings(dir, addresses).ok);
        QVERIFY(mail::writeSendSettings(app.session.programDirectory, settings).ok);
        QVERIFY(WriteSlot(app.session.programDirectory, 1, "Europa", dir.string()));
        gs = std::make_unique<GameSlotsScreen>(app.ctx);
        gs->show();
        ClosedTurnSender* s = sender();
        s->passwords = &passwords;
        // A fixed time makes the date and time in the status text and tool tip predictable.
        s->now = [] { return QString("2026-12-13 17:02"); };
        s->earlyExitMs = 0;
        // Declines any offer to open the mail settings.
        s->chooseSettings = [] { return false; };
        // Records every attach-by-hand window and answers that the file was not sent.
        s->showAttachByHand = [this](const AttachByHand& a) {
            byHand.push_back(a);
            return false;
        };
        s->detectPrograms = [] {
            return std::vector<mail::MailProgram>{
                {"thunderbird", "Thunderbird", "/usr/bin/thunderbird", {}}};
        };
        // Selects the first slot and family 2, whose closed turn is sent.
        QTest::mouseClick(gs->row(0), Qt::LeftButton);
        QTest::mouseClick(gs->familyOption(2), Qt::LeftButton);
    }
    ClosedTurnSender* sender() const { return gs->mail()->sender(); }
    void send() {
        QVERIFY(gs->mail()->sendButton()->isEnabled());
        gs->mail()->sendButton()->click();
    }
    QString status() const { return gs->mail()->statusText(2)->text(); }
    // A turn counts as sent only when this record is on disk, not by what the dialogs say.
    bool recorded() const { return mail::readSentRecords(dir)[1].has_value(); }
};

// Every way shares the same program and SMTP account; the password is empty, so it must come from
// the store or be asked for.
mail::SendSettings sendWay(mail::SendWay way) {
    mail::SendSettings s;
    s.way = way;
    s.program = "thunderbird";
    s.smtp = {"smtp.example.org", 587, mail::SmtpSecurity::StartTls, "anna", "",
              "anna@example.org"};
    return s;
}

}  // namespace

class SendClosedTurnTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void aFailingHandOffIsReportedNotCountedAsSent() {
        // Refused at start (the program is gone), and ended at once with an error.
        {
            SendRig rig("gm@example.org", sendWay(mail::SendWay::Program));
            auto& started = rig.started;
            rig.sender()->startProgram = [&started](const std::vector<std::string>& argv) {
                started.push_back(argv);
                // A pid of -1 with a message stands for a program that could not be started.
                return mail::Started{-1, "cannot start /usr/bin/thunderbird: No such file"};
            };
            rig.send();
            QCOMPARE(rig.app.dialogs.count(ScriptedDialogs::Kind::Error), 1);
            // The error says the closed turn file was NOT sent.
            QVERIFY(rig.app.dialogs.shown.front().text.contains("KVCLS2.DAT was NOT sent"));
            // After the failure the attach-by-hand window is offered as the way left.
            QCOMPARE(rig.byHand.size(), size_t(1));  // the way that is left
            QVERIFY(!rig.recorded());
        }
        {
            SendRig rig("gm@example.org", sendWay(mail::SendWay::Program));
            auto& started = rig.started;
            rig.sender()->startProgram = [&started](const std::vector<std::string>& argv) {
                started.push_back(argv);
                // A pid means the program started; a status of 1 right away means it ended with
                // exit status 1.
                return mail::Started{4242, {}};
            };
            rig.sender()->programStatus = [](pid_t) { return std::optional<int>(1); };
            rig.send();
            QCOMPARE(rig.app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Error);
            QVERIFY(rig.app.dialogs.lastText().contains("Thunderbird ended with exit status 1"));
            QVERIFY(rig.app.dialogs.lastText().contains("NOT sent"));
            QVERIFY(!rig.recorded());
            QVERIFY(!rig.status().contains("sent"));
            // The command line carried the file.
            QCOMPARE(rig.started.size(), size_t(1));
            // The last argument must carry the closed turn as an attachment, given as the file URL
            // of its absolute, normalised path.
            const std::string file =
                fs::absolute(closedTurnFile(rig.dir, 2)).lexically_normal().string();
            QVERIFY(rig.started[0].back().find("attachment='" + mail::fileUrl(file) + "'") !=
                    std::string::npos);
        }
        // A hand-off that opened its window is noted as handed, and a later
        // failure of the program turns the note into NOT sent.
        {
            SendRig rig("gm@example.org", sendWay(mail::SendWay::Program));
            // An empty status means the program is still running.
            std::optional<int> exit;
            rig.sender()->startProgram = [](const std::vector<std::string>&) {
                return mail::Started{4242, {}};
            };
            rig.sender()->programStatus = [&exit](pid_t) { return exit; };
            rig.send();
            QCOMPARE(rig.app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Information);
            QVERIFY(rig.app.dialogs.lastText().contains("Press Send there"));
            // While the program runs the turn is shown as handed, not sent.
            QCOMPARE(rig.status(), QString("turn 1 handed 13 Dec"));
            QVERIFY(rig.gs->familyOption(2)->toolTip().endsWith(
                "handed to Thunderbird on 13 Dec 17:02 for gm@example.org (sent once you "
                "pressed Send there)"));
            // Once the status turns to 2 the sender sees the program ended in failure; QTRY lets
            // events run for up to five seconds until the error appears.
            exit = 2;
            QTRY_COMPARE_WITH_TIMEOUT(rig.app.dialogs.shown.back().kind,
                                      ScriptedDialogs::Kind::Error, 5000);
            QVERIFY(rig.status().startsWith("turn 1 NOT sent"));
        }
    }

    void directSendingIsNotedOnGameSlots() {
        // An empty master address makes the sender ask for one before sending.
        SendRig rig("", sendWay(mail::SendWay::Smtp));
        // No address yet: asked for (until it is one) and kept beside the game.
        rig.app.dialogs.inputAnswers = {QString("the game master"), QString(" gm@example.org ")};
        QStringList prompts;
        rig.sender()->askPassword = [&prompts](const QString& prompt) {
            prompts << prompt;
            return std::optional<QString>("wrong");
        };
        mail::SmtpAccount used;
        std::vector<uint8_t> message;
        // The server refuses the login, so the send fails.
        mail::SmtpResult answer{false, mail::SmtpFailure::Login, "535 refused"};
        rig.sender()->smtpSend = [&](const mail::SmtpAccount& a, const std::string&,
                                     std::span<const uint8_t> bytes) {
            used = a;
            message.assign(bytes.begin(), bytes.end());
            return answer;
        };
        rig.send();
        QCOMPARE(rig.app.dialogs.count(ScriptedDialogs::Kind::Input), 2);
        QCOMPARE(mail::readMailSettings(rig.dir).master, std::string("gm@example.org"));
        QVERIFY(rig.app.dialogs.lastText().contains("refused the user name or password"));
        // A password the server refused is not written to the store.
        QVERIFY(rig.passwords.kept.empty());  // a refused password is never kept
        QVERIFY(!rig.recorded());

        // A value-initialised result stands for success here, as the checks after this send show.
        answer = {};
        rig.sender()->askPassword = [](const QString&) { return std::optional<QString>("pw"); };
        rig.send();
        QCOMPARE(used.password, std::string("pw"));
        QCOMPARE(rig.passwords.kept.size(), size_t(1));
        // The message goes from the account's address and carries one attachment equal byte for
        // byte to the closed turn file.
        const auto sent = mail::parseMessage(message);
        QVERIFY(sent.has_value());
        QCOMPARE(sent->from, std::string("anna@example.org"));
        std::vector<uint8_t> file;
        QVERIFY(readFileBounded(closedTurnFile(rig.dir, 2), kMaxGameFileSize, file).ok);
        QVERIFY(sent->attachments.size() == 1 && sent->attachments[0].bytes == file);
        QVERIFY2(rig.app.dialogs.lastText().contains("KVCLS2.DAT was sent to gm@example.org"),
                 qPrintable(rig.app.dialogs.lastText()));
        QCOMPARE(rig.status(), QString("turn 1 sent 13 Dec 17:02"));
        QVERIFY(rig.gs->familyOption(2)->toolTip().endsWith(
            "closed turn of turn 1 sent on 13 Dec 17:02 to gm@example.org by SMTP via "
            "smtp.example.org"));

        // The next send takes the kept password; with no store running it is
        // asked for each time, and the player is told why.
        prompts.clear();
        rig.sender()->askPassword = [&prompts](const QString& p) {
            prompts << p;
            return std::optional<QString>("pw");
        };
        // The password kept after the successful send is used, so no prompt appears.
        rig.send();
        QVERIFY(prompts.isEmpty());
        // With no store running the password is asked for again and the prompt says why.
        rig.passwords.noStore = true;
        rig.send();
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts[0].contains("No password store"));

        // A newer closed turn is not the one that went.
        std::vector<uint8_t> changed = file;
        // Flipping one bit of the last byte makes the closed turn differ from the one sent, so
        // after refresh the status no longer says sent.
        changed.back() ^= 1;
        QVERIFY(writeFileAtomically(closedTurnFile(rig.dir, 2), changed).ok);
        rig.gs->mail()->refresh();
        QVERIFY(!rig.status().contains("sent"));
    }

    void mailSettingsKeepTheChoiceAndThePasswordApart() {
        test::Rig app;
        ScriptedPasswords passwords;
        MailSettingsDialog dialog(app.ctx, passwords, nullptr,
                                  {{"mutt", "Mutt", "/usr/bin/mutt", {"/usr/bin/xterm", "-e"}}});
        // With no send settings saved yet, By Hand is the chosen way.
        QVERIFY(dialog.wayButton(mail::SendWay::ByHand)->isChecked());  // never chosen yet
        dialog.wayButton(mail::SendWay::Smtp)->setChecked(true);
        dialog.fromBox()->setText("anna@example.org");
        dialog.hostBox()->setText("smtp.example.org");
        dialog.securityBox()->setCurrentIndex(
            dialog.securityBox()->findData(static_cast<int>(mail::SmtpSecurity::None)));
        dialog.userBox()->setText("anna");
        dialog.passwordBox()->setText("s3cret");
        // A password that would cross the network readable is refused.
        QVERIFY(!dialog.save());
        QVERIFY(app.dialogs.lastText().contains("readable"));
        QVERIFY(!fs::exists(app.session.programDirectory / mail::kSendSettingsFile));
        // Switching to TLS sets the port to 465, which is part of the store key below.
        dialog.securityBox()->setCurrentIndex(
            dialog.securityBox()->findData(static_cast<int>(mail::SmtpSecurity::Tls)));
        QCOMPARE(dialog.portBox()->value(), 465);
        QVERIFY(dialog.save());
        // The password is kept in the store under a key made from user, host and port, and never
        // in the settings file.
        QCOMPARE(passwords.kept[smtpPasswordKey("anna", "smtp.example.org", 465)],
                 QString("s3cret"));
        std::ifstream in(app.session.programDirectory / mail::kSendSettingsFile);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        QVERIFY(text.find("s3cret") == std::string::npos);
        const mail::SendSettings kept = mail::readSendSettings(app.session.programDirectory);
        QCOMPARE(kept.way, mail::SendWay::Smtp);
        QCOMPARE(kept.smtp.port, 465);

        // Not to be kept: forgotten. No store running: said, and kept nowhere.
        MailSettingsDialog again(app.ctx, passwords, nullptr, {});
        QVERIFY(again.wayButton(mail::SendWay::Smtp)->isChecked());
        QVERIFY(!again.wayButton(mail::SendWay::Program)->isEnabled());
        // With Remember unticked, saving forgets the kept password.
        again.rememberBox()->setChecked(false);
        QVERIFY(again.save());
        QVERIFY(passwords.kept.empty());
        again.rememberBox()->setChecked(true);
        again.passwordBox()->setText("s3cret");
        // With no store running, saving still succeeds but warns that the password is asked for
        // each time.
        passwords.noStore = true;
        QVERIFY(again.save());
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Warning);
        QVERIFY(app.dialogs.lastText().contains("asks for it each time"));
    }

    void theWindowForAttachingByHandSaysWhichFileToWhom() {
        const AttachByHand what{"/home/anna/games/Europa/KVCLS2.DAT", "gm@example.org",
                                "KORVANTH - Europa - Leibner family - closed turn 1"};
        AttachByHandWindow window(what);
        // instruction builds the phrase in lower case; the label starts it with a capital and ends
        // it with a full stop.
        QCOMPARE(AttachByHandWindow::instruction("KVCLS2.DAT", "gm@example.org"),
                 QString("attach KVCLS2.DAT to a message to gm@example.org"));
        QCOMPARE(window.instructionLabel()->text(),
                 QString("Attach KVCLS2.DAT to a message to gm@example.org."));
        QCOMPARE(window.pathBox()->text(), what.file);
        QString shown;
        // The folder cannot be opened, so the status points the player to the path shown above.
        window.showInFolder = [&shown](const QString& file, QString* why) {
            shown = file;
            *why = "No file manager could be asked to open the folder.";
            return false;
        };
        window.button("Open Folder")->click();
        QCOMPARE(shown, what.file);
        QVERIFY(window.statusLabel()->text().contains("The file's path is above"));
        // Copy Path puts the full path of the file on the clipboard.
        window.button("Copy Path")->click();
        QCOMPARE(QApplication::clipboard()->text(), what.file);
        QVERIFY(!window.markedAsSent());
        window.button("I Have Sent It")->click();
        QVERIFY(window.markedAsSent());

        // Chosen as the way: sent only when the player says so.
        SendRig rig("gm@example.org", sendWay(mail::SendWay::ByHand));
        // With By Hand chosen the window is shown with file and address, and nothing is recorded
        // while the player has not said it was sent.
        rig.send();
        QCOMPARE(rig.byHand.size(), size_t(1));
        QCOMPARE(rig.byHand[0].to, QString("gm@example.org"));
        QVERIFY(rig.byHand[0].file.endsWith("/KVCLS2.DAT"));
        QVERIFY(!rig.recorded());
        // Once the window answers that the file was sent, the turn is recorded and shown as sent.
        rig.sender()->showAttachByHand = [](const AttachByHand&) { return true; };
        rig.send();
        QCOMPARE(rig.status(), QString("turn 1 sent 13 Dec 17:02"));
    }
};

KV_UI_TEST_MAIN(SendClosedTurnTest)
#include "send_closed_turn_test.moc"
