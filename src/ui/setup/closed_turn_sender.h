#pragma once
// "Send Closed Turn...": the closed turn goes to the game master the way the
// player chose in Mail Settings, and the player is told in words whether it
// went. A mail program is only ever handed the file where it really attaches
// it; everything else ends in the window that says which file to attach to
// a message to whom. Nothing is counted as sent that was not.
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "gamedata/file_io.h"
#include "mail/mail_programs.h"
#include "mail/mime.h"
#include "mail/send_records.h"
#include "mail/smtp_send.h"
#include "ui/common/app_context.h"

namespace kv::ui {

class PasswordStore;

// What the window for attaching by hand shows.
struct AttachByHand {
    QString file;  // full path
    QString to;
    QString subject;
};

class ClosedTurnSender : public QObject {
    Q_OBJECT
  public:
    ClosedTurnSender(AppContext& ctx, QWidget* parentWindow);

    // Sends the family's closed turn of `dir`; the game's name goes into
    // the subject.
    void send(const std::filesystem::path& dir, int family, const QString& gameName);

    // Seams, each with the real thing by default; tests replace them.
    std::function<std::vector<mail::MailProgram>()> detectPrograms;
    std::function<mail::Started(const std::vector<std::string>& argv)> startProgram;
    std::function<std::optional<int>(pid_t)> programStatus;
    std::function<FileResult(const std::vector<std::string>& argv, std::span<const uint8_t>)>
        pipeToSendmail;
    std::function<mail::SmtpResult(const mail::SmtpAccount&, const std::string& to,
                                   std::span<const uint8_t> message)>
        smtpSend;
    std::function<std::optional<QString>(const QString& prompt)> askPassword;
    // Mail Settings, shown when the player has never chosen; false: cancelled.
    std::function<bool()> chooseSettings;
    // The window for attaching by hand; true when the player says it went.
    std::function<bool(const AttachByHand&)> showAttachByHand;
    std::function<QString()> now;  // "YYYY-MM-DD HH:MM"
    PasswordStore* passwords = nullptr;
    // How long a mail program is watched for an early failure.
    int earlyExitMs = 2500;

  signals:
    // A record of KVSENT.TXT changed (a sending, or a hand-off that failed later).
    void recordsChanged();

  private:
    struct Turn {
        std::filesystem::path dir;
        int family = 0;
        int turn = 0;
        QString fileName;
        QString path;
        std::string digest;
        mail::OutgoingMessage message;
    };
    std::string gameMasterAddress(const std::filesystem::path& dir);
    void viaProgram(const Turn& t, const mail::SendSettings& s);
    void viaSendmail(const Turn& t, const mail::SendSettings& s);
    void viaSmtp(const Turn& t, const mail::SendSettings& s);
    void byHand(const Turn& t);
    void record(const Turn& t, mail::SentState state, const std::string& way);
    void watch();

    AppContext& ctx_;
    QWidget* parentWindow_;
    struct Watched {
        pid_t pid;
        Turn turn;
        std::string program;
    };
    std::vector<Watched> watched_;
    QTimer watchTimer_;
};

}  // namespace kv::ui
