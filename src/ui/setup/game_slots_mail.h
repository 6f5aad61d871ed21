#pragma once
// The player's side of play by e-mail on Game Slots: each family's turn
// files in words (a closed turn that went out says when, to whom and how),
// "Send Closed Turn..." the way the player chose in Mail Settings, and
// "Import Turn File..." (or a file dropped onto the screen) for a received
// KVPLAn.DAT or the saved message that carries it.
#include <QObject>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>

#include "gamedata/world_tables.h"
#include "ui/common/app_context.h"

class QLabel;
class QPushButton;

namespace kv::ui {

class ClosedTurnSender;
class GameSlotsScreen;

class GameSlotsMail : public QObject {
    Q_OBJECT
  public:
    GameSlotsMail(AppContext& ctx, GameSlotsScreen& screen);

    // Brings the buttons and the families' words in line with the screen
    // and the files of the selected slot.
    void refresh();
    void sendClosedTurn();
    void importTurnFiles();
    void importFiles(const QStringList& files);
    // A family's turn status, "; "-joined phrases in the rules' English, in
    // the player's language; phrases it does not know stay as they are.
    static QString statusInWords(const QString& english);

    // Seam: the file chooser. Tests replace it, and the sender's own seams.
    std::function<QStringList()> chooseImportFiles;
    ClosedTurnSender* sender() const { return sender_; }

    QPushButton* sendButton() const { return send_; }
    QPushButton* importButton() const { return import_; }
    QLabel* statusText(int family) const { return status_[family - 1]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::filesystem::path slotDirectory() const;
    QString gameName() const;

    AppContext& ctx_;
    GameSlotsScreen& screen_;
    ClosedTurnSender* sender_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* import_ = nullptr;
    std::array<QLabel*, kFamilyCount> status_{};
};

}  // namespace kv::ui
