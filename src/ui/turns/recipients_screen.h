#pragma once
// The Recipients screen: which families an OUT message goes to. The Turn
// Manager and Game Manager flags exist in the message format but a player
// cannot set them, so their boxes are shown disabled.
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;

namespace kv {
struct Message;
}

namespace kv::ui {

struct AppContext;

// The ten flags of a message being written: 0 Turn Manager, 1..8 the
// families, 9 Game Manager.
using RecipientFlags = std::array<uint8_t, 10>;

// The flags a stored message carries.
RecipientFlags recipientFlagsOf(const Message& message);
// "Turn Manager, " when flagged, each flagged family's name and ", ",
// "Game Manager, " when flagged; trailing blanks and the final comma removed.
QString recipientsText(const RecipientFlags& flags);

class RecipientsScreen : public QWidget {
    Q_OBJECT
  public:
    // Ticks the boxes of the flags set in `flags`; "OK" writes them back.
    RecipientsScreen(AppContext& ctx, RecipientFlags& flags, QWidget* parent = nullptr);

    QCheckBox* familyBox(int family) const { return families_[family - 1]; }
    QCheckBox* gameManagerBox() const { return gameManager_; }
    QCheckBox* turnManagerBox() const { return turnManager_; }
    QPushButton* allButton() const { return all_; }
    QPushButton* noneButton() const { return none_; }
    QPushButton* okButton() const { return ok_; }

    void selectAll();
    void selectNone();
    void storeAndClose();
    // The choice into the flags and the caller's "To" line.
    void store();

  signals:
    // After "OK": the flags are stored; `text` is the new "To:" text.
    void recipientsChosen(const QString& text);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    AppContext& ctx_;
    RecipientFlags& flags_;
    std::array<QCheckBox*, 8> families_{};
    QCheckBox* gameManager_ = nullptr;
    QCheckBox* turnManager_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* none_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool stored_ = false;
};

}  // namespace kv::ui
