/*
 * Drives the Messages screen, which switches between three modes: reading the IN list, reading the
 * OUT list, and writing a new OUT message. The session's game state owns both lists; list() picks
 * one by mode_, the scroll bar's value is the 1-based shown_ number, and displayMessage fills in
 * sender, recipients, text and, for replayable events, the descriptor. Writing reuses the same
 * widgets, swapping the To caption for a button that opens RecipientsScreen over flags_, and
 * sendMessage appends the finished letter to the OUT list. Message bytes pass through
 * messageTextForDisplay and messageTextForStorage between CR LF storage and plain line ends.
 */
#include "ui/turns/messages_screen.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>

#include "battles/battle_engine.h"
#include "battles/battle_result_text.h"
#include "gamedata/order_codes.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/common/app_context.h"
#include "ui/common/game_text.h"
#include "ui/common/old_turn_mark.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"

namespace kv::ui {

namespace {

// Drops only trailing spaces, not tabs or line ends: "hi  " becomes "hi", while "hi \r\n" stays as
// it is.
std::string trimTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// Sender 0 is the Turn Manager; any other number is looked up as a family name in the world data.
QString senderName(int sender) {
    if (sender == 0) {
        return QCoreApplication::translate("kv::ui::MessagesScreen", "Turn Manager");
    }
    // A damaged file may name nobody we know.
    return sender <= kNoFamily ? QString::fromStdString(world().familyName(sender)) : QString();
}

// A bold caption at a fixed position; the screen places every widget by absolute geometry, with no
// layouts.
QLabel* caption(QWidget* parent, const QString& text, const QRect& where) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(where);
    return label;
}

// A label styled by ScreenLook as a value, the counterpart of caption().
QLabel* valueLabel(QWidget* parent, const QRect& where) {
    auto* label = new QLabel(parent);
    label->setGeometry(where);
    ScreenLook::markValueLabel(*label);
    return label;
}

QPushButton* button(QWidget* parent, const QString& text, const QRect& where) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(where);
    // A click leaves the focus on the list; Tab still reaches the button.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

// Bytes are read as Latin-1, one character each, and every line end becomes '\n': "a\r\nb\rc"
// shows as the three lines "a", "b" and "c". CR LF is replaced before a lone CR so that it does
// not turn into two line ends.
QString messageTextForDisplay(const std::string& text) {
    QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

// The reverse of messageTextForDisplay: all line ends are first brought to '\n' and then each
// written as CR LF, so "a\nb" is stored as the four bytes "a\r\nb"; bytes that
// messageCharacterAllowed rejects are then left out one by one.
std::string messageTextForStorage(const QString& shown) {
    QString text = shown;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace('\n', "\r\n");
    // The files keep one byte per character; anything beyond Latin-1 is
    // stored as a question mark by the conversion.
    const QByteArray bytes = text.toLatin1();
    std::string stored;
    stored.reserve(size_t(bytes.size()));
    for (const char c : bytes) {
        if (messageCharacterAllowed(static_cast<unsigned char>(c))) {
            stored.push_back(c);
        }
    }
    return stored;
}

// Builds the widgets of all three modes at once; changing mode only shows and hides them. The To
// button sits over the To caption and replaces it while writing, and Send and Cancel start hidden.
MessagesScreen::MessagesScreen(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "Messages", {"Game Slots", "Map", "Battle Simulator", "Options", "Help"},
                 "MessagesScreen", parent) {
    inOption_ = new QRadioButton(tr("IN Messages"), this);
    inOption_->setGeometry(20, 72, 130, 24);
    outOption_ = new QRadioButton(tr("OUT Messages"), this);
    outOption_->setGeometry(160, 72, 140, 24);
    inOption_->setChecked(true);
    new OldTurnMark(*this, ctx.session, QRect(300, 40, 260, 24));

    counterCaption_ = caption(this, tr("Message #"), QRect(330, 74, 80, 20));
    counter_ = valueLabel(this, QRect(410, 74, 90, 20));
    // The scroll bar's value is the 1-based message number; its range is set again each time a
    // list is shown.
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setGeometry(500, 75, 118, 18);
    scroll_->setAccessibleName(tr("Message #"));
    scroll_->setRange(1, 1);
    scroll_->setPageStep(1);

    fromCaption_ = caption(this, tr("From:"), QRect(20, 104, 50, 20));
    from_ = valueLabel(this, QRect(75, 104, 540, 20));
    toCaption_ = caption(this, tr("To:"), QRect(20, 128, 50, 20));
    toButton_ = button(this, tr("To:"), QRect(16, 126, 50, 24));
    toButton_->hide();
    to_ = valueLabel(this, QRect(75, 128, 540, 20));

    text_ = new QPlainTextEdit(this);
    text_->setGeometry(20, 156, 594, 262);
    text_->setAccessibleName(tr("Message text"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(10);
    text_->setFont(fixed);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setReadOnly(true);

    showEvent_ = button(this, tr("Show Event"), QRect(20, 430, 110, 28));
    result_ = valueLabel(this, QRect(140, 421, 476, 46));
    result_->setObjectName("BattleResultLine");
    result_->setWordWrap(true);
    result_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    result_->hide();
    write_ = button(this, tr("Write New Message"), QRect(140, 430, 150, 28));
    delete_ = button(this, tr("Delete Message"), QRect(300, 430, 130, 28));
    send_ = button(this, tr("Send Message"), QRect(380, 430, 120, 28));
    cancel_ = button(this, tr("Cancel"), QRect(510, 430, 104, 28));
    status_ = new StatusLine(this, QRect(20, 459, 594, 14));
    send_->hide();
    cancel_->hide();

    connect(inOption_, &QRadioButton::clicked, this, &MessagesScreen::showInList);
    connect(outOption_, &QRadioButton::clicked, this, &MessagesScreen::showOutList);
    // While writing, the scroll bar is hidden and shown_ is 0, so a value change must not put a
    // stored message over the text being written.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int n) {
        if (mode_ != Mode::Writing) {
            displayMessage(n);
        }
    });
    connect(showEvent_, &QPushButton::clicked, this, &MessagesScreen::showEventReplay);
    connect(write_, &QPushButton::clicked, this, &MessagesScreen::writeNewMessage);
    connect(delete_, &QPushButton::clicked, this, &MessagesScreen::deleteMessage);
    connect(toButton_, &QPushButton::clicked, this, &MessagesScreen::openRecipients);
    connect(send_, &QPushButton::clicked, this, &MessagesScreen::sendMessage);
    connect(cancel_, &QPushButton::clicked, this, &MessagesScreen::cancelWriting);
    connect(this, &MainScreen::navigationClicked, this, &MessagesScreen::navigate);

    // The length check runs once a second, and only while writing: writeNewMessage starts the
    // timer and setReadingLayout stops it.
    lengthCheck_.setInterval(1000);
    connect(&lengthCheck_, &QTimer::timeout, this, [this] { checkTextLength(); });
    // The tips are found by the English captions, whatever the language.
    const std::pair<QAbstractButton*, const char*> tips[] = {{inOption_, "IN Messages"},
                                                             {outOption_, "OUT Messages"},
                                                             {toButton_, "To:"},
                                                             {showEvent_, "Show Event"},
                                                             {write_, "Write New Message"},
                                                             {delete_, "Delete Message"},
                                                             {send_, "Send Message"},
                                                             {cancel_, "Cancel"}};
    for (const auto& [b, caption] : tips) {
        b->setToolTip(buttonTip(caption));
    }
    applyButtonTips(*this);
}

// Everything that tells one open turn from another: the header bytes, the player's family, whether
// an old turn is viewed, and the game directory. showEvent compares it with loaded_ to notice a
// change of turn.
MessagesScreen::TurnIdentity MessagesScreen::currentTurn() const {
    const Session& s = const_cast<MessagesScreen*>(this)->context().session;
    TurnIdentity id;
    id.header.assign(s.state.header.bytes.begin(), s.state.header.bytes.end());
    id.family = s.playerFamily;
    id.viewingOldTurn = s.viewingOldTurn;
    id.directory = s.gameDirectory.string();
    return id;
}

// The recipient flags are cleared so that a letter from an earlier turn leaves no addressees
// behind; setReadingLayout also drops any letter being written.
void MessagesScreen::LoadMessages() {
    flags_.fill(0);
    loaded_ = currentTurn();
    loadedOnce_ = true;
    setReadingLayout();
    openScreen();
    showInList();
    // The list is shown once more when the window has settled, at the message
    // the player has reached meanwhile: a click in that second (a digest line,
    // the Out list, the scroll bar) must not be undone.
    QPointer<MessagesScreen> self(this);
    // The QPointer is checked because the screen may be gone by then. Only numbers above 1 are
    // restored, since showInList has already gone back to message 1.
    QTimer::singleShot(1000, this, [self] {
        if (self && self->mode_ == Mode::In) {
            const int keep = self->shown_;
            self->showInList();
            if (keep > 1 && keep <= int(self->list().size())) {
                self->scroll_->setValue(keep);
            }
        }
    });
}

void MessagesScreen::showEvent(QShowEvent* event) {
    MainScreen::showEvent(event);
    if (!loadedOnce_ || currentTurn() != loaded_) {
        // Another turn was opened while this screen was hidden.
        flags_.fill(0);
        loaded_ = currentTurn();
        loadedOnce_ = true;
        setReadingLayout();
        showInList();
    } else if (mode_ != Mode::Writing) {
        // Back from another screen: the same list at the same message, as
        // far as the list still reaches.
        const int keep = shown_;
        if (mode_ == Mode::In) {
            showInList();
        } else {
            showOutList();
        }
        // The number is saved before the list is rebuilt, because showInList and showOutList reset
        // shown_. It is restored only if the list still reaches it: message 5 of a list that now
        // holds 3 stays at 1. setValue then reaches displayMessage through the scroll bar's
        // signal.
        if (keep > 1 && keep <= int(list().size())) {
            scroll_->setValue(keep);
        }
    }
}

// Returns a reference into the session's game state, so sends and deletes show at once; in Writing
// mode it is the OUT list.
const std::vector<Message>& MessagesScreen::list() const {
    const GameState& s = const_cast<MessagesScreen*>(this)->context().session.state;
    return mode_ == Mode::In ? s.inMessages : s.outMessages;
}

void MessagesScreen::setListControlsVisible(bool visible) {
    fromCaption_->setVisible(visible);
    from_->setVisible(visible);
    toCaption_->setVisible(visible);
    to_->setVisible(visible);
    counterCaption_->setVisible(visible);
    counter_->setVisible(visible);
    scroll_->setVisible(visible);
}

// Puts the screen back to reading without choosing a list, and abandons a letter being written.
// Writing becomes Out so that the scroll handler and displayMessage keep working on a real list;
// callers then set the mode they want.
void MessagesScreen::setReadingLayout() {
    lengthCheck_.stop();
    text_->setReadOnly(true);
    send_->hide();
    cancel_->hide();
    toButton_->hide();
    toCaption_->show();
    inOption_->show();
    outOption_->show();
    if (mode_ == Mode::Writing) {
        mode_ = Mode::Out;
    }
}

// Writing is allowed only in the current turn and below kMaxOutMessagesPerTurn OUT messages; when
// the list is full, the tooltip gives that reason instead of the usual tip.
void MessagesScreen::updateWriteEnabled() {
    const Session& s = context().session;
    const bool full = int(s.state.outMessages.size()) >= kMaxOutMessagesPerTurn;
    write_->setEnabled(!full && !s.viewingOldTurn);
    write_->setToolTip(full ? messageLimitText() : buttonTip("Write New Message"));
}

QString MessagesScreen::messageLimitText() {
    return tr("A turn sends at most %1 messages: delete one from the OUT Messages first.")
        .arg(kMaxOutMessagesPerTurn);
}

void MessagesScreen::refuseBeyondMessageLimit() {
    context().dialogs.beep();
    status_->showRefusal(messageLimitText());
}

void MessagesScreen::showInList() {
    setReadingLayout();
    mode_ = Mode::In;
    inOption_->setChecked(true);
    write_->hide();
    delete_->hide();
    showEvent_->hide();
    result_->hide();
    const int count = int(list().size());
    // An empty list hides the counter, the names and the scroll bar and shows a notice in the text
    // box instead; shown_ 0 makes delete and replay refuse.
    if (count == 0) {
        shown_ = 0;
        setListControlsVisible(false);
        text_->setPlainText(tr(kNoNews));
        return;
    }
    setListControlsVisible(true);
    // Signals are blocked so that setRange and setValue display nothing on their own;
    // displayMessage(1) then runs exactly once, even when the value was already 1 and setValue
    // would not signal.
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(1, count);
    scroll_->setValue(1);
    displayMessage(1);
}

// Like showInList, but the Write and Delete buttons belong to the OUT list, and Delete is disabled
// while an old turn is viewed.
void MessagesScreen::showOutList() {
    setReadingLayout();
    mode_ = Mode::Out;
    outOption_->setChecked(true);
    write_->show();
    showEvent_->hide();
    result_->hide();
    updateWriteEnabled();
    const int count = int(list().size());
    if (count == 0) {
        shown_ = 0;
        delete_->hide();
        setListControlsVisible(false);
        text_->setPlainText(tr(kNoOutMessages));
        return;
    }
    delete_->show();
    delete_->setEnabled(!context().session.viewingOldTurn);
    setListControlsVisible(true);
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(1, count);
    scroll_->setValue(1);
    displayMessage(1);
}

// Numbers outside 1..count are ignored. descriptor_ is updated only for a replayable event, and
// showEventReplay is the only reader.
void MessagesScreen::displayMessage(int n) {
    const std::vector<Message>& messages = list();
    const int count = int(messages.size());
    if (n < 1 || n > count) {
        return;
    }
    shown_ = n;
    const Message& m = messages[size_t(n - 1)];
    from_->setText(senderName(m.sender));
    to_->setText(recipientsText(recipientFlagsOf(m)));
    const bool replayable = replayableEvent(m.event);
    showEvent_->setVisible(replayable);
    if (replayable) {
        descriptor_ = m.event;
    }
    // Battles draw no random numbers: the outcome is fought again from the
    // event's own descriptor, only for the message on screen.
    const int kind = m.event[1];
    // The one-line battle result is worked out for IN messages only, and only for event kinds from
    // ArmyBattle to ShipBattle.
    const bool battle = replayable && mode_ == Mode::In && kind >= ArmyBattle && kind <= ShipBattle;
    result_->setText(battle ? QString::fromStdString(battleResultLine(m.event)) : QString());
    result_->setVisible(battle);
    text_->setPlainText(messageTextForDisplay(m.text));
    // The counter shows the message's number and the list's size, so message 3 of 7 shows 3 and 7
    // in the game's number format.
    counter_->setText(classic(n) + " /" + classic(count));
}

// Refused silently while an old turn is viewed, and with a beep when the OUT list is full. The
// reading widgets are hidden and the writing ones shown; shown_ becomes 0 so that delete and
// replay do nothing while writing.
void MessagesScreen::writeNewMessage() {
    Session& s = context().session;
    if (s.viewingOldTurn) {
        return;
    }
    if (int(s.state.outMessages.size()) >= kMaxOutMessagesPerTurn) {
        refuseBeyondMessageLimit();
        return;
    }
    mode_ = Mode::Writing;
    text_->clear();
    text_->setReadOnly(false);
    to_->clear();
    flags_.fill(0);
    toCaption_->hide();
    toButton_->show();
    write_->hide();
    delete_->hide();
    showEvent_->hide();
    result_->hide();
    inOption_->hide();
    outOption_->hide();
    scroll_->hide();
    send_->show();
    cancel_->show();
    fromCaption_->show();
    from_->show();
    to_->show();
    counterCaption_->show();
    counter_->show();
    from_->setText(senderName(s.playerFamily));
    const int next = int(s.state.outMessages.size()) + 1;
    // The counter shows the number the letter will get: with 3 OUT messages it shows 4 of 4.
    counter_->setText(classic(next) + " /" + classic(next));
    shown_ = 0;
    text_->setFocus();
    lengthCheck_.start();
}

// RecipientsScreen edits flags_ through a reference and reports the new To text by signal. It
// deletes itself when closed, and recipients_, a QPointer, then becomes null.
void MessagesScreen::openRecipients() {
    if (mode_ != Mode::Writing) {
        return;
    }
    auto* screen = new RecipientsScreen(context(), flags_, this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &RecipientsScreen::recipientsChosen, this,
            [this](const QString& text) { to_->setText(text); });
    recipients_ = screen;
    screen->show();
}

// Measures the text as it would be stored, in CR LF bytes with trailing spaces trimmed, so each
// line end counts as two. checking_ stops a timer tick during the modal warning from raising a
// second one.
bool MessagesScreen::checkTextLength() {
    if (mode_ != Mode::Writing || checking_) {
        return false;
    }
    const std::string stored = trimTrailingBlanks(messageTextForStorage(text_->toPlainText()));
    if (int(stored.size()) <= kMaxTextLength) {
        return false;
    }
    // The warning is modal; the timer must not stack a second one meanwhile.
    checking_ = true;
    context().dialogs.warning(tr(kTooLong));
    checking_ = false;
    // The cut is made on the stored bytes, shown again through messageTextForDisplay, and the
    // cursor is put at the end of what remains.
    std::string cut = stored.substr(0, kMaxTextLength);
    if (!cut.empty() && cut.back() == '\r') {
        // Half a line end would come back as a whole one, over the limit again.
        cut.pop_back();
    }
    cut = trimTrailingBlanks(cut);
    text_->setPlainText(messageTextForDisplay(cut));
    text_->moveCursor(QTextCursor::End);
    return true;
}

// The checks run in order: length first (a cut shows the shortened text and sends nothing), then
// at least one recipient flag equal to 1, then room in the OUT list and a player family that
// passes isFamily.
void MessagesScreen::sendMessage() {
    if (mode_ != Mode::Writing) {
        return;
    }
    // A text pasted in the last second has not met the timer's check yet;
    // the player sees what was cut before anything is sent.
    if (checkTextLength()) {
        return;
    }
    bool anyone = false;
    for (uint8_t f : flags_) {
        anyone = anyone || f == 1;
    }
    if (!anyone) {
        context().dialogs.warning(tr(kNoAddressee));
        return;
    }
    Session& s = context().session;
    std::vector<Message>& out = s.state.outMessages;
    if (int(out.size()) >= kMaxOutMessagesPerTurn || !isFamily(s.playerFamily)) {
        refuseBeyondMessageLimit();
        return;
    }
    // The flags map onto the message fields as in recipientFlagsOf: index 0 is the Turn Manager,
    // 1..kFamilyCount are the families and 9 is the Game Manager. A player's letter gets a blank
    // event.
    Message m;
    m.sender = uint8_t(s.playerFamily);
    m.toTurnManager = flags_[0];
    for (int f = 1; f <= kFamilyCount; ++f) {
        m.toFamily[f - 1] = flags_[f];
    }
    m.toGameManager = flags_[9];
    m.event = Message::blankEvent();
    m.setText(trimTrailingBlanks(messageTextForStorage(text_->toPlainText())));
    out.push_back(std::move(m));

    // After sending, the OUT list is shown at its new last message, the one just sent, rather than
    // at message 1 as showOutList would do.
    setReadingLayout();
    mode_ = Mode::Out;
    outOption_->setChecked(true);
    write_->show();
    updateWriteEnabled();
    delete_->show();
    delete_->setEnabled(!s.viewingOldTurn);
    setListControlsVisible(true);
    const int count = int(out.size());
    {
        const QSignalBlocker quiet(scroll_);
        scroll_->setRange(1, count);
        scroll_->setValue(count);
    }
    displayMessage(count);
    // The status line says when this send has filled the turn's OUT list, so that the disabled
    // Write button does not come as a surprise.
    if (count >= kMaxOutMessagesPerTurn) {
        status_->showDone(
            tr("Message sent: the last of the %1 a turn may send.").arg(kMaxOutMessagesPerTurn));
    }
}

void MessagesScreen::cancelWriting() {
    if (mode_ != Mode::Writing) {
        return;
    }
    showOutList();
}

// Only the OUT message on screen can be deleted, and only in the current turn; the list then
// starts again at message 1, or shows its notice when it is now empty.
void MessagesScreen::deleteMessage() {
    Session& s = context().session;
    std::vector<Message>& out = s.state.outMessages;
    if (mode_ != Mode::Out || s.viewingOldTurn || shown_ < 1 || shown_ > int(out.size())) {
        return;
    }
    out.erase(out.begin() + (shown_ - 1));
    showOutList();
}

// Only one replay window at a time: battle_ is a QPointer and becomes null when that window is
// destroyed. Kinds from ArmyBattle to DoubleDefencedAssault open the battlefield and ShipBattle
// opens the ships screen; any other kind only gets a message box.
void MessagesScreen::showEventReplay() {
    if (shown_ < 1 || !replayableEvent(descriptor_) || battle_) {
        return;
    }
    const int kind = battleKind(descriptor_);
    if (kind >= ArmyBattle && kind <= DoubleDefencedAssault) {
        auto* screen = new BattlefieldScreen(context(), descriptor_, this);
        battle_ = screen;
        screen->openScreen();
    } else if (kind == ShipBattle) {
        auto* screen = new ShipsBattleScreen(context(), descriptor_, this);
        battle_ = screen;
        screen->openScreen();
    } else {
        context().dialogs.message(
            tr("Evento associato di tipo %1. Manca il codice").arg(classic(kind)));
    }
}

// The screen hides itself only when openLinkedScreen reports that it opened another screen.
void MessagesScreen::navigate(const QString& link) {
    if (openLinkedScreen(link)) {
        hide();
    }
}

}  // namespace kv::ui
