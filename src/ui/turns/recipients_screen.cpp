/*
 * Converts a message's recipient fields into the ten-flag array and the flags into a To: line, and
 * runs the modal window where a player ticks the families a letter goes to. The window holds a
 * reference to the caller's flags and ticks its boxes from them; store writes every box back into
 * the same array and emits the new To text. OK and any other way of closing both lead to store,
 * which runs at most once.
 */
#include "ui/turns/recipients_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "gamedata/game_state.h"
#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

// Index 0 comes from toTurnManager, 1..kFamilyCount from toFamily in order, and 9 from
// toGameManager.
RecipientFlags recipientFlagsOf(const Message& message) {
    RecipientFlags flags{};
    flags[0] = message.toTurnManager;
    for (int f = 1; f <= kFamilyCount; ++f) {
        flags[f] = message.toFamily[f - 1];
    }
    flags[9] = message.toGameManager;
    return flags;
}

// Only flags equal to 1 count. With families 2 and 5 flagged, the text is the two names joined by
// ", ", with the last ", " removed; with no flag set, it is an empty string.
QString recipientsText(const RecipientFlags& flags) {
    QString text;
    if (flags[0] == 1) {
        text += QCoreApplication::translate("kv::ui::RecipientsScreen", "Turn Manager") + ", ";
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (flags[f] == 1) {
            text += QString::fromStdString(world().familyName(f)) + ", ";
        }
    }
    if (flags[9] == 1) {
        text += QCoreApplication::translate("kv::ui::RecipientsScreen", "Game Manager") + ", ";
    }
    while (text.endsWith(' ')) {
        text.chop(1);
    }
    if (text.endsWith(',')) {
        text.chop(1);
    }
    return text;
}

RecipientsScreen::RecipientsScreen(AppContext& ctx, RecipientFlags& flags, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      ctx_(ctx),
      flags_(flags) {
    setObjectName("RecipientsScreen");
    setWindowTitle(tr("To:"));
    // Application-modal: the Messages screen cannot be used until this window closes.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 330);
    ScreenLook::apply(*this, ctx, "RecipientsScreen");

    auto* title = new QLabel(tr("To:"), this);
    QFont big = title->font();
    big.setPointSize(16);
    big.setBold(true);
    title->setFont(big);
    title->setGeometry(16, 8, 120, 30);

    for (int f = 1; f <= kFamilyCount; ++f) {
        auto* box = new QCheckBox(QString::fromStdString(world().familyName(f)), this);
        // The families are stacked 24 pixels apart from y 44, which puts the eighth at 212, above
        // the Game Manager box at 244.
        box->setGeometry(24, 44 + 24 * (f - 1), 140, 22);
        box->setChecked(flags_[f] == 1);
        families_[f - 1] = box;
    }
    gameManager_ = new QCheckBox(tr("Game Manager"), this);
    gameManager_->setGeometry(24, 244, 140, 22);
    gameManager_->setChecked(flags_[9] == 1);
    // The disabled boxes keep the values read from the flags, so store writes those same values
    // back.
    gameManager_->setEnabled(false);
    turnManager_ = new QCheckBox(tr("Turn Manager"), this);
    turnManager_->setGeometry(24, 268, 140, 22);
    turnManager_->setChecked(flags_[0] == 1);
    turnManager_->setEnabled(false);

    all_ = new QPushButton(tr("All"), this);
    all_->setGeometry(190, 50, 90, 28);
    none_ = new QPushButton(tr("None"), this);
    none_->setGeometry(190, 90, 90, 28);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setGeometry(190, 262, 90, 28);
    connect(all_, &QPushButton::clicked, this, &RecipientsScreen::selectAll);
    connect(none_, &QPushButton::clicked, this, &RecipientsScreen::selectNone);
    connect(ok_, &QPushButton::clicked, this, &RecipientsScreen::storeAndClose);
    ScreenLook::place(*this);
}

void RecipientsScreen::selectAll() {
    for (QCheckBox* box : families_) {
        box->setChecked(true);
    }
    // A letter to oneself would only come back in the next turn's in-box.
    const int own = ctx_.session.playerFamily;
    if (isFamily(own)) {
        families_[own - 1]->setChecked(false);
    }
}

void RecipientsScreen::selectNone() {
    for (QCheckBox* box : families_) {
        box->setChecked(false);
    }
}

void RecipientsScreen::storeAndClose() {
    store();
    close();
}

// Checked boxes become 1 and the rest 0. stored_ lets closeEvent skip a second store after
// storeAndClose.
void RecipientsScreen::store() {
    flags_[0] = turnManager_->isChecked() ? 1 : 0;
    for (int f = 1; f <= kFamilyCount; ++f) {
        flags_[f] = families_[f - 1]->isChecked() ? 1 : 0;
    }
    flags_[9] = gameManager_->isChecked() ? 1 : 0;
    emit recipientsChosen(recipientsText(flags_));
    stored_ = true;
}

// The window's only way out is "OK": closing it from outside does the same.
void RecipientsScreen::closeEvent(QCloseEvent* event) {
    if (!stored_) {
        store();
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::ui
