#pragma once
// The game master's side of play by e-mail on the Turn Manager: each
// family's closed turn in words beside its status square, "Send Turn Files"
// through the system's sendmail interface, and "Collect Closed Turns..."
// from saved messages, turn files or a Maildir folder.
#include <QObject>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/world_tables.h"
#include "ui/common/app_context.h"

class QLabel;
class QPushButton;
class QWidget;

namespace kv::ui {

class TurnManagerScreen;

class TurnManagerMail : public QObject {
    Q_OBJECT
  public:
    TurnManagerMail(AppContext& ctx, TurnManagerScreen& screen, QWidget& panel,
                    std::filesystem::path directory, QString gameName);

    void refresh();
    void sendTurnFiles();
    void collect(const QStringList& sources);

    // Seams: the sendmail command (the system's unless a test or
    // KORVANTH_SENDMAIL names another) and the choosers of what to collect.
    std::function<std::vector<std::string>()> sendmailCommand;
    std::function<QStringList()> chooseMessages;
    std::function<QString()> chooseMaildir;

    QLabel* statusText(int family) const { return status_[family - 1]; }
    QPushButton* sendButton() const { return send_; }
    QPushButton* collectButton() const { return collect_; }

  private:
    std::array<std::string, kFamilyCount> playerNames() const;
    std::array<bool, kFamilyCount> computerPlayers() const;

    AppContext& ctx_;
    TurnManagerScreen& screen_;
    std::filesystem::path directory_;
    QString gameName_;
    std::array<QLabel*, kFamilyCount> status_{};
    QPushButton* send_ = nullptr;
    QPushButton* collect_ = nullptr;
};

}  // namespace kv::ui
