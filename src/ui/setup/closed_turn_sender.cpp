/*
 * Sends a family's closed turn file to the game master in the way chosen in the send settings:
 * handed to a desktop mail program, piped to sendmail, sent over SMTP, or attached by hand through
 * AttachByHandWindow. send gathers everything the ways need into a Turn and then dispatches on the
 * setting. Every outside action is a std::function member that the constructor sets to a real
 * default, so tests can replace any of them. Each successful way ends in record, which notes the
 * send beside the game and emits recordsChanged. A mail program still running after the early
 * check is polled each second by watch until it exits.
 */
#include "ui/setup/closed_turn_sender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QThread>
#include <memory>

#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "mail/mime.h"
#include "mail/sendmail.h"
#include "mail/turn_mail.h"
#include "ui/common/password_store.h"
#include "ui/setup/attach_by_hand_window.h"
#include "ui/setup/mail_settings_dialog.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

// Converts a std::string from the mail and game layers into a QString for messages.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Appended to every error text that ends a send; it starts with two newlines so the notice stands
// apart from the reason.
QString notSent(const QString& file) {
    return ClosedTurnSender::tr("\n\n%1 was NOT sent.").arg(file);
}

}  // namespace

ClosedTurnSender::ClosedTurnSender(AppContext& ctx, QWidget* parentWindow)
    : QObject(parentWindow), ctx_(ctx), parentWindow_(parentWindow) {
    // Default seams. smtpSend's callback pumps the Qt event loop during the exchange so the window
    // keeps repainting, and it always returns true.
    detectPrograms = [] { return mail::detectMailPrograms(); };
    startProgram = [](const std::vector<std::string>& argv) { return mail::startProgram(argv); };
    programStatus = [](pid_t pid) { return mail::finishedStatus(pid); };
    pipeToSendmail = [](const std::vector<std::string>& argv, std::span<const uint8_t> bytes) {
        return mail::pipeToProgram(argv, bytes);
    };
    smtpSend = [](const mail::SmtpAccount& a, const std::string& to,
                  std::span<const uint8_t> bytes) {
        return mail::sendBySmtp(a, to, bytes, [] {
            QCoreApplication::processEvents();
            return true;
        });
    };
    // Returns nullopt when the user cancels, which makes viaSmtp stop without sending.
    askPassword = [this](const QString& prompt) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parentWindow_, tr("Mail Password"), prompt,
                                                   QLineEdit::Password, QString(), &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
    // Dereferences `passwords` only when called, so a store assigned after construction is the one
    // the settings dialog gets.
    chooseSettings = [this] {
        MailSettingsDialog dialog(ctx_, *passwords, parentWindow_);
        return dialog.exec() == QDialog::Accepted;
    };
    showAttachByHand = [this](const AttachByHand& a) {
        AttachByHandWindow window(a, parentWindow_);
        window.exec();
        return window.markedAsSent();
    };
    now = [] { return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm"); };
    passwords = &desktopPasswordStore();
    // Drives watch once a second, but only while watched_ holds programs: viaProgram starts the
    // timer and watch stops it.
    watchTimer_.setInterval(1000);
    connect(&watchTimer_, &QTimer::timeout, this, &ClosedTurnSender::watch);
}

// Returns the kept address if there is one. Otherwise it asks until the answer is a valid address
// or the user cancels, in which case it returns an empty string and send stops. An invalid answer
// is quoted, trimmed, in the next prompt. If the address cannot be written, that only produces a
// warning, and the address is still used for this send.
std::string ClosedTurnSender::gameMasterAddress(const fs::path& dir) {
    mail::MailSettings settings = mail::readMailSettings(dir);
    if (!settings.master.empty()) {
        return settings.master;
    }
    QString prompt = tr("The game master's e-mail address:");
    for (;;) {
        const auto answer = ctx_.dialogs.inputBox(prompt);
        if (!answer) {
            return {};
        }
        const std::string address = answer->trimmed().toStdString();
        if (mail::isValidAddress(address)) {
            settings.master = address;
            // Kept beside the game, where the game master's own turn files put it.
            if (const FileResult r = mail::writeMailSettings(dir, settings); !r) {
                ctx_.dialogs.warning(tr("The address could not be kept:\n%1").arg(q(r.reason)));
            }
            return address;
        }
        prompt = tr("\"%1\" is not an e-mail address (name@example.org).\n\nThe game "
                    "master's e-mail address:")
                     .arg(answer->trimmed());
    }
}

void ClosedTurnSender::send(const fs::path& dir, int family, const QString& gameName) {
    Turn t;
    t.dir = dir;
    t.family = family;
    const fs::path file = closedTurnFile(dir, family);
    t.fileName = q(file.filename().string());
    t.path = q(fs::absolute(file).lexically_normal().string());
    const std::string to = gameMasterAddress(dir);
    if (to.empty()) {
        return;
    }
    std::string error;
    if (!mail::closedTurnMessage(dir, family, gameName.toStdString(), to, t.message, &error)) {
        ctx_.dialogs.error(q(error));
        return;
    }
    auto state = std::make_unique<GameState>();
    if (ReadGameFile(file, *state).ok) {
        t.turn = state->header.turnNumber();
    }
    t.digest = mail::fileDigest(t.message.attachments.front().bytes);

    mail::SendSettings settings = mail::readSendSettings(ctx_.session.programDirectory);
    // With no way chosen yet, the settings dialog opens. Cancelling it sends nothing, and
    // accepting it causes the settings to be re-read. A way still Unset after that falls through
    // to by hand.
    if (settings.way == mail::SendWay::Unset) {
        if (!chooseSettings()) {
            return;
        }
        settings = mail::readSendSettings(ctx_.session.programDirectory);
    }
    switch (settings.way) {
        case mail::SendWay::Program:
            viaProgram(t, settings);
            break;
        case mail::SendWay::Sendmail:
            viaSendmail(t, settings);
            break;
        case mail::SendWay::Smtp:
            viaSmtp(t, settings);
            break;
        case mail::SendWay::ByHand:
        case mail::SendWay::Unset:
            byHand(t);
            break;
    }
}

void ClosedTurnSender::byHand(const Turn& t) {
    // Recorded only when the user pressed "I Have Sent It"; closing the window records nothing.
    if (showAttachByHand({t.path, q(t.message.to), q(t.message.subject)})) {
        record(t, mail::SentState::ByHand, "by hand");
    }
}

void ClosedTurnSender::viaProgram(const Turn& t, const mail::SendSettings& s) {
    const mail::KnownMailProgram* known = mail::knownMailProgram(s.program);
    const QString name = known != nullptr ? QString(known->name) : tr("The chosen mail program");
    std::optional<mail::MailProgram> program;
    // Keeps the last detected program whose id matches the setting.
    for (const mail::MailProgram& p : detectPrograms()) {
        if (p.id == s.program) {
            program = p;
        }
    }
    // When the program cannot be found or started, an error is shown and the send falls back to by
    // hand, so the user can still attach the file.
    if (!program) {
        ctx_.dialogs.error(
            tr("%1 cannot be found on this computer (or no terminal to run it in).").arg(name) +
            notSent(t.fileName) +
            tr("\n\nChoose another way in Options, Mail Settings. Now the file is shown for you "
               "to attach yourself."));
        byHand(t);
        return;
    }
    const mail::Handoff handoff{t.message.to, t.message.subject, t.message.body,
                                t.path.toStdString()};
    const mail::Started started = startProgram(mail::handoffCommand(*program, handoff));
    if (started.pid <= 0) {
        ctx_.dialogs.error(tr("%1 could not be started:\n%2").arg(name, q(started.error)) +
                           notSent(t.fileName) +
                           tr(" The file is shown for you to attach yourself."));
        byHand(t);
        return;
    }
    // A program that is refused its command line ends at once; one that
    // opened its window keeps running (or hands over to its running copy and
    // ends well).
    QElapsedTimer clock;
    clock.start();
    std::optional<int> status = programStatus(started.pid);
    // Polls every 20 ms, keeping the UI responsive, until the program exits or earlyExitMs passes.
    while (!status && clock.elapsed() < earlyExitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        status = programStatus(started.pid);
    }
    // An early nonzero exit is reported without a record and without the by-hand fallback.
    if (status && *status != 0) {
        ctx_.dialogs.error(tr("%1 ended with exit status %2.").arg(name, QString::number(*status)) +
                           notSent(t.fileName));
        return;
    }
    // Both an early clean exit and a still-running program count as handed. Only a program that is
    // still running is watched, so its later exit status can be checked.
    record(t, mail::SentState::Handed, program->name);
    if (!status) {
        watched_.push_back({started.pid, t, program->name});
        watchTimer_.start();
    }
    ctx_.dialogs.information(
        (program->terminal.empty()
             ? tr("%1 has a new message to %2 with %3 attached.\n\nPress Send there.")
             : tr("%1 has a new message to %2 with %3 attached. (in a terminal window)\n\n"
                  "Press Send there."))
            .arg(name, q(t.message.to), t.fileName));
}

// Programs still running stay in the list. A program that exited nonzero gets a second, Failed
// record for the same turn, after its Handed one, plus an error. A clean exit is dropped silently.
// erase returns the next iterator, so the loop does not advance twice.
void ClosedTurnSender::watch() {
    for (auto it = watched_.begin(); it != watched_.end();) {
        const std::optional<int> status = programStatus(it->pid);
        if (!status) {
            ++it;
            continue;
        }
        if (*status != 0) {
            record(it->turn, mail::SentState::Failed, it->program);
            ctx_.dialogs.error(
                tr("%1 ended with exit status %2.").arg(q(it->program), QString::number(*status)) +
                notSent(it->turn.fileName) + tr(" unless you sent the message before it ended."));
        }
        it = watched_.erase(it);
    }
    if (watched_.empty()) {
        watchTimer_.stop();
    }
}

void ClosedTurnSender::viaSendmail(const Turn& t, const mail::SendSettings& s) {
    mail::OutgoingMessage message = t.message;
    // An invalid or empty From address is left empty, so the message is built without the
    // configured sender.
    message.from = mail::isValidAddress(s.smtp.from) ? s.smtp.from : std::string();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!mail::buildMessage(message, bytes, &error)) {
        ctx_.dialogs.error(q(error) + notSent(t.fileName));
        return;
    }
    // An empty sendmail setting uses the default command; otherwise the setting is split into
    // arguments.
    const auto argv =
        s.sendmail.empty() ? mail::defaultSendmailCommand() : mail::splitCommand(s.sendmail);
    if (const FileResult r = pipeToSendmail(argv, bytes); !r) {
        ctx_.dialogs.error(
            tr("This computer's mail system did not take the message:\n%1").arg(q(r.reason)) +
            notSent(t.fileName));
        return;
    }
    // Names the way by the program, e.g. argv {"msmtp", "-t"} gives "sendmail (msmtp)".
    const std::string way = "sendmail (" + (argv.empty() ? std::string() : argv[0]) + ")";
    record(t, mail::SentState::Sent, way);
    ctx_.dialogs.information(
        tr("%1 was given to this computer's mail system for %2.").arg(t.fileName, q(t.message.to)));
}

void ClosedTurnSender::viaSmtp(const Turn& t, const mail::SendSettings& s) {
    mail::SmtpAccount account = s.smtp;
    if (const std::string problem = mail::accountProblem(account); !problem.empty()) {
        ctx_.dialogs.error(tr("Mail Settings: %1.").arg(q(problem)) + notSent(t.fileName));
        return;
    }
    const QString key = smtpPasswordKey(q(account.user), q(account.host), account.port);
    bool asked = false;
    // A password is sought only when a user name is set. With rememberPassword off, the store is
    // not read and the result counts as NotFound, so the user is asked every time.
    if (!account.user.empty()) {
        QString password;
        const PasswordStore::Status got =
            s.rememberPassword ? passwords->read(key, password) : PasswordStore::Status::NotFound;
        if (got != PasswordStore::Status::Found) {
            const QString prompt =
                (got == PasswordStore::Status::NoStore
                     ? tr("No password store is running on this desktop, so the password is "
                          "asked for each time and kept nowhere.\n\nPassword for %1 at %2:")
                     : tr("Password for %1 at %2:"))
                    .arg(q(account.user), q(account.host));
            const auto answer = askPassword(prompt);
            if (!answer) {
                return;
            }
            password = *answer;
            // Marks the password for keeping only when the store is running, lacked it, and
            // remembering is on. With NoStore, or with remembering off, it is never written.
            asked = got == PasswordStore::Status::NotFound && s.rememberPassword;
        }
        account.password = password.toStdString();
    }
    mail::OutgoingMessage message = t.message;
    message.from = account.from;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!mail::buildMessage(message, bytes, &error)) {
        ctx_.dialogs.error(q(error) + notSent(t.fileName));
        return;
    }
    const mail::SmtpResult r = smtpSend(account, message.to, bytes);
    if (!r.ok) {
        QString why = q(r.reason);
        // A login refusal removes the stored password, so the next send asks again instead of
        // reusing a wrong one.
        if (r.failure == mail::SmtpFailure::Login) {
            passwords->forget(key);
            why = tr("The server refused the user name or password (%1).").arg(why);
        } else if (r.failure == mail::SmtpFailure::Refused) {
            why = tr("The server refused the message: %1").arg(why);
        } else {
            why = tr("No connection to %1: %2").arg(q(account.host), why);
        }
        ctx_.dialogs.error(why + notSent(t.fileName));
        return;
    }
    // Kept only once the server has taken it, so that a mistyped password
    // is never remembered.
    if (asked && !passwords->write(key, QString::fromStdString(account.password))) {
        ctx_.dialogs.warning(tr("The password could not be kept in the desktop's password store "
                                "(%1); it will be asked for next time.")
                                 .arg(passwords->lastError()));
    }
    record(t, mail::SentState::Sent, "SMTP via " + account.host);
    ctx_.dialogs.information(
        tr("%1 was sent to %2 through %3.").arg(t.fileName, q(t.message.to), q(account.host)));
}

// Writes a SentRecord with the turn number, digest, current time, address, way and state. If the
// write fails, that only produces a warning, and recordsChanged is emitted either way.
void ClosedTurnSender::record(const Turn& t, mail::SentState state, const std::string& way) {
    const mail::SentRecord r{t.turn, t.digest, now().toStdString(), t.message.to, way, state};
    if (const FileResult w = mail::writeSentRecord(t.dir, t.family, r); !w) {
        ctx_.dialogs.warning(tr("What was sent could not be noted in %1:\n%2")
                                 .arg(q((t.dir / mail::kSentRecordFile).string()), q(w.reason)));
    }
    emit recordsChanged();
}

}  // namespace kv::ui
