#pragma once
// The Messages screen: the IN messages of the open turn (the Turn Manager's
// events and other players' letters), the OUT messages written this turn,
// writing a new one with its recipients, and "Show Event", which replays the
// battle an event carries.
//
// Opening it with a turn is `LoadMessages()`; showing it again later (from a
// navigation link) keeps a letter being written. When the session's turn has
// changed while the screen was hidden, showing it loads the new turn.
#include <QPointer>
#include <QTimer>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "turns/costs.h"
#include "ui/common/main_screen.h"
#include "ui/common/status_line.h"
#include "ui/turns/recipients_screen.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kv::ui {

class MessagesScreen : public MainScreen {
    Q_OBJECT
  public:
    static constexpr int kMaxTextLength = kMaxMessageLength;
    static constexpr const char* kNoNews =
        QT_TRANSLATE_NOOP("kv::ui::MessagesScreen", "\n\n   NO NEWS THIS TIME");
    static constexpr const char* kNoOutMessages =
        QT_TRANSLATE_NOOP("kv::ui::MessagesScreen", "\n\n  NO OUT MESSAGES TO READ");
    static constexpr const char* kTooLong = QT_TRANSLATE_NOOP(
        "kv::ui::MessagesScreen",
        "The text You wrote exceed the max lenght of 5000 characters; now it will be reduced");
    static constexpr const char* kNoAddressee =
        QT_TRANSLATE_NOOP("kv::ui::MessagesScreen",
                          "You must select at least an addressee for the out-going message");

    enum class Mode { In, Out, Writing };

    explicit MessagesScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Opening with a turn: the recipient flags cleared, the screen shown,
    // the IN list displayed (and once more a second later).
    void LoadMessages();

    Mode mode() const { return mode_; }
    // The 1-based number of the message displayed, 0 when the list is empty.
    int shownMessage() const { return shown_; }
    const RecipientFlags& recipientFlags() const { return flags_; }

    // The operations behind the controls.
    void showInList();
    void showOutList();
    void displayMessage(int n);
    void writeNewMessage();
    void openRecipients();
    void sendMessage();
    void cancelWriting();
    void deleteMessage();
    void showEventReplay();
    // The once-a-second check while writing: a text over 5000 characters is
    // cut, with a warning. True when it had to cut.
    // Writing stops at kMaxOutMessagesPerTurn OUT messages, with a beep and
    // the reason on the status line.
    bool checkTextLength();

    QRadioButton* inOption() const { return inOption_; }
    QRadioButton* outOption() const { return outOption_; }
    QLabel* fromLabel() const { return from_; }
    QLabel* toLabel() const { return to_; }
    QLabel* toCaption() const { return toCaption_; }
    QLabel* fromCaption() const { return fromCaption_; }
    QLabel* counterCaption() const { return counterCaption_; }
    QLabel* counterLabel() const { return counter_; }
    QScrollBar* scrollBar() const { return scroll_; }
    QPlainTextEdit* textBox() const { return text_; }
    QPushButton* showEventButton() const { return showEvent_; }
    // Beside "Show Event": the battle's outcome in one line.
    QLabel* battleResultLabel() const { return result_; }
    QPushButton* writeButton() const { return write_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* toButton() const { return toButton_; }
    QPushButton* sendButton() const { return send_; }
    QPushButton* cancelButton() const { return cancel_; }
    StatusLine* status_ = nullptr;
    QTimer& lengthCheckTimer() { return lengthCheck_; }
    // The replay or recipients window last opened, while it is open.
    QWidget* battleScreen() const { return battle_; }
    RecipientsScreen* recipientsScreen() const { return recipients_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct TurnIdentity {
        std::string header;
        int family = 0;
        bool viewingOldTurn = false;
        std::string directory;
        bool operator==(const TurnIdentity&) const = default;
    };
    TurnIdentity currentTurn() const;
    void navigate(const QString& link);
    void setListControlsVisible(bool visible);
    void setReadingLayout();
    const std::vector<Message>& list() const;
    void updateWriteEnabled();
    void refuseBeyondMessageLimit();
    static QString messageLimitText();

    Mode mode_ = Mode::In;
    int shown_ = 0;
    RecipientFlags flags_{};
    TurnIdentity loaded_;
    bool loadedOnce_ = false;
    bool checking_ = false;
    BattleDescriptor descriptor_{};

    QRadioButton* inOption_ = nullptr;
    QRadioButton* outOption_ = nullptr;
    QLabel* fromCaption_ = nullptr;
    QLabel* from_ = nullptr;
    QLabel* toCaption_ = nullptr;
    QLabel* to_ = nullptr;
    QLabel* counterCaption_ = nullptr;
    QLabel* counter_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* showEvent_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* toButton_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer lengthCheck_;
    QPointer<QWidget> battle_;
    QPointer<RecipientsScreen> recipients_;
};

// Message texts are bytes with CR LF line ends; the text box shows them with
// plain line ends. A stored text keeps only what a message may hold
// (messageCharacterAllowed): pasted control characters are dropped.
QString messageTextForDisplay(const std::string& text);
std::string messageTextForStorage(const QString& shown);

}  // namespace kv::ui
