/*
 * Adds the play-by-e-mail controls to the Turn Manager panel: a status label per family row, a
 * button that sends turn files and a menu that collects closed turns. Player names and computer
 * flags are read from the screen's row widgets at each use, so unsaved edits are followed.
 * sendTurnFiles plans the mails, asks for confirmation, builds each message and pipes it to the
 * sendmail command. collect hands the chosen files or Maildir to collectClosedTurns, sends the
 * receipts, then recolours the screen's squares and refreshes the labels. The three std::function
 * members are set in the constructor and may be replaced before use.
 */
#include "ui/turns/turn_manager_mail.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

#include "mail/sendmail.h"
#include "mail/turn_mail.h"
#include "turns/turn_status.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"
#include "ui/turns/turn_texts.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

// These values match the Turn Manager screen's row constants, so each status label lines up with
// its family's row.
constexpr int kRowTop = 196;  // the screen's family rows
constexpr int kRowHeight = 34;

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

TurnManagerMail::TurnManagerMail(AppContext& ctx, TurnManagerScreen& screen, QWidget& panel,
                                 fs::path directory, QString gameName)
    : QObject(&screen),
      ctx_(ctx),
      screen_(screen),
      directory_(std::move(directory)),
      gameName_(std::move(gameName)) {
    // The command is looked up again on every send or collect, not once here.
    sendmailCommand = [] { return mail::defaultSendmailCommand(); };
    // Both choosers start in the home folder. The Maildir chooser proposes home/Maildir.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    chooseMessages = [this, home] {
        return QFileDialog::getOpenFileNames(
            &screen_, tr("Collect Closed Turns"), home,
            tr("Saved messages and closed turns (*.eml KVCLS*.DAT);;All files (*)"));
    };
    chooseMaildir = [this, home] {
        return QFileDialog::getExistingDirectory(
            &screen_, tr("Collect Closed Turns from a Maildir"), home + "/Maildir");
    };

    QFont small = panel.font();
    small.setPointSize(7);
    // Each label is 30 pixels high inside the 34-pixel row and sits at x = 514, to the right of
    // the row's checkbox.
    for (int f = 1; f <= kFamilyCount; ++f) {
        auto* l = new QLabel(&panel);
        l->setObjectName(QString("closedTurnStatus%1").arg(f));
        l->setFont(small);
        l->setWordWrap(true);
        l->setGeometry(514, kRowTop + (f - 1) * kRowHeight, 124, 30);
        status_[f - 1] = l;
    }
    send_ = new QPushButton(tr("Send Turn Files"), &panel);
    send_->setToolTip(tr("Mail each human family its new turn file"));
    send_->setGeometry(290, 118, 200, 24);
    connect(send_, &QPushButton::clicked, this, &TurnManagerMail::sendTurnFiles);
    collect_ = new QPushButton(tr("Collect Closed Turns..."), &panel);
    collect_->setToolTip(
        tr("Take the closed turns out of saved messages, files or a Maildir folder"));
    collect_->setGeometry(290, 144, 200, 24);
    auto* menu = new QMenu(collect_);
    // A cancelled chooser returns an empty list, and nothing is collected.
    menu->addAction(tr("Saved Messages or Turn Files..."), this, [this] {
        const QStringList files = chooseMessages();
        if (!files.isEmpty()) {
            collect(files);
        }
    });
    menu->addAction(tr("Maildir Folder..."), this, [this] {
        const QString folder = chooseMaildir();
        if (!folder.isEmpty()) {
            collect({folder});
        }
    });
    collect_->setMenu(menu);
}

// The names come from the screen's name boxes as they stand now, not from the saved manager file.
std::array<std::string, kFamilyCount> TurnManagerMail::playerNames() const {
    std::array<std::string, kFamilyCount> names;
    for (int f = 1; f <= kFamilyCount; ++f) {
        names[f - 1] = screen_.nameBox(f)->text().toStdString();
    }
    return names;
}

std::array<bool, kFamilyCount> TurnManagerMail::computerPlayers() const {
    std::array<bool, kFamilyCount> computer{};
    for (int f = 1; f <= kFamilyCount; ++f) {
        computer[f - 1] = screen_.computerBox(f)->isChecked();
    }
    return computer;
}

// The same text goes on the status label and on the tooltips of both the label and the screen's
// square. computerPlayers() is passed in, so the wording follows the checkboxes.
void TurnManagerMail::refresh() {
    const auto words = describeFamilyTurns(directory_, computerPlayers());
    for (int f = 1; f <= kFamilyCount; ++f) {
        const QString text = familyTurnText(words[f - 1].text);
        status_[f - 1]->setText(text);
        status_[f - 1]->setToolTip(text);
        screen_.statusSquare(f)->setToolTip(text);
    }
}

// The sender address is the master entry of the game directory's mail settings.
void TurnManagerMail::sendTurnFiles() {
    const std::string from = mail::readMailSettings(directory_).master;
    const mail::MailPlan plan = mail::planTurnFiles(directory_, gameName_.toStdString(), from,
                                                    playerNames(), computerPlayers());
    // A planning error stops everything before any mail is built or sent.
    if (!plan.error.empty()) {
        ctx_.dialogs.error(fromStd(plan.error));
        return;
    }
    QString list;
    for (const mail::TurnMail& m : plan.mails) {
        list += tr("\n%1 to %2").arg(fromStd(m.file.filename().string()), fromStd(m.message.to));
    }
    QString skipped;
    for (const std::string& s : plan.skipped) {
        skipped += "\n" + fromStd(s);
    }
    // With nothing to send, the game master still sees why each file was skipped.
    if (plan.mails.empty()) {
        ctx_.dialogs.information(tr("No turn file to send.") + skipped);
        return;
    }
    // The question lists each file with its recipient, and the skipped ones under their own
    // heading. Answering no sends nothing.
    if (!ctx_.dialogs.question(tr("Send these turn files by e-mail?") + list +
                               (skipped.isEmpty() ? QString() : tr("\n\nNot sent:") + skipped))) {
        return;
    }
    const std::vector<std::string> command = sendmailCommand();
    QString report;
    bool failed = false;
    // Each mail is handled on its own. A build or pipe failure is recorded in the report, and the
    // loop goes on with the next mail.
    for (const mail::TurnMail& m : plan.mails) {
        std::vector<uint8_t> bytes;
        std::string error;
        FileResult r;
        if (!mail::buildMessage(m.message, bytes, &error)) {
            r = FileResult::failure(error);
        } else {
            r = mail::pipeToProgram(command, bytes);
        }
        failed = failed || !r.ok;
        const QString file = fromStd(m.file.filename().string());
        report += r.ok ? tr("\n%1 sent to %2").arg(file, fromStd(m.message.to))
                       : tr("\n%1 not sent: %2").arg(file, fromStd(r.reason));
    }
    // A single failure turns the whole report into an error that names the command's program. An
    // empty command is shown as an empty name.
    if (failed) {
        ctx_.dialogs.error(tr("Some turn files were not sent:") + report +
                           tr("\n\nThe system's mail interface (%1) must be set up to send "
                              "mail; or save the messages with 'korvanth-master mail --dry-run' "
                              "and send them yourself.")
                               .arg(fromStd(command.empty() ? std::string() : command[0])));
    } else {
        ctx_.dialogs.information(tr("Turn files sent:") + report + skipped);
    }
}

void TurnManagerMail::collect(const QStringList& sources) {
    std::vector<fs::path> paths;
    for (const QString& s : sources) {
        paths.emplace_back(s.toStdString());
    }
    // The options carry the screen's current flags and names, the game name and the sender from
    // the mail settings.
    mail::CollectOptions options;
    options.computerPlayer = computerPlayers();
    options.playerNames = playerNames();
    // The screen stands still while it waits: a short wait, then it says so.
    options.lockWait = std::chrono::seconds(10);
    // Receipts are produced by collectClosedTurns and sent further below.
    options.receipts = mail::ReceiptMode::Send;
    options.gameName = gameName_.toStdString();
    options.from = mail::readMailSettings(directory_).master;
    const mail::CollectResult result = mail::collectClosedTurns(directory_, paths, options);
    QString report;
    int placed = 0;
    bool refused = false;
    for (const mail::Outcome& o : result.outcomes) {
        report += fromStd(o.origin) + ":\n  " + fromStd(o.text);
        if (!o.sender.empty()) {
            report += tr("\n  from %1").arg(fromStd(o.sender));
        }
        if (!o.warning.empty()) {
            report += tr("\n  WARNING: %1").arg(fromStd(o.warning));
        }
        report += "\n";
        placed += o.placed ? 1 : 0;
        // Only failures not marked as reported before raise the final dialog from information to
        // warning.
        refused = refused || (o.failure && !o.reportedBefore);
    }
    report += tr("%1 closed turn(s) placed.").arg(placed);
    if (!result.receiptProblem.empty()) {
        report += "\n" + fromStd(result.receiptProblem);
    }
    const std::vector<std::string> command = sendmailCommand();
    // Each receipt's bytes are piped to the same command used for sending turn files.
    const auto deliver = [&command](const mail::Receipt&, const std::vector<uint8_t>& bytes,
                                    std::string& done) -> FileResult {
        FileResult r = mail::pipeToProgram(command, bytes);
        done = "sent";
        return r;
    };
    for (const std::string& line : mail::sendReceipts(directory_, result.receipts, deliver, true)) {
        report += "\n" + fromStd(line);
    }
    // The squares are recoloured from the files on disk and the labels refreshed, so newly placed
    // turns show at once.
    screen_.colourStatusSquares();
    refresh();
    if (refused) {
        ctx_.dialogs.warning(report);
    } else {
        ctx_.dialogs.information(report);
    }
}

}  // namespace kv::ui
