/*
 * Implements the Army Orders dialog and DialogPrompts, through which order rules ask questions and
 * report results on this screen. The screen makes two columns of buttons from fixed text tables
 * and finds them again by their English text. Each order button hands one rules function to run(),
 * which passes the state, an OrderContext built from the session, the army number and a
 * DialogPrompts. After a rule succeeds, the army's new order description is shown in the Action
 * label and sent out through orderChanged, which openArmyOrders wires to the caller's label.
 */
#include "ui/player/army_orders_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "gamedata/order_codes.h"
#include "ui/common/old_turn_mark.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"
#include "ui/common/widget_lookup.h"

namespace kv::ui {

namespace {

// The orders' fixed questions, refusals and choices; those with numbers or
// names in them stay as the rules word them.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "No Visible Army to Attack in this Territory"),
    QT_TRANSLATE_NOOP("RuleText",
                      "An enemy army is visible only where you have a Spy: send a Spy here first."),
    QT_TRANSLATE_NOOP("RuleText", "Selected Army:"),
    QT_TRANSLATE_NOOP("RuleText", "No enemy castle to attack on this territory"),
    QT_TRANSLATE_NOOP("RuleText", "Only a castle of another family (or of none) can be attacked."),
    QT_TRANSLATE_NOOP("RuleText", "No Friend Army or Castle to combine to"),
    QT_TRANSLATE_NOOP("RuleText",
                      "Combining needs another army of yours here, or your own castle."),
    QT_TRANSLATE_NOOP("RuleText", "Selected Friend Army:"),
    QT_TRANSLATE_NOOP("RuleText", "Castle Guard"),
    QT_TRANSLATE_NOOP("RuleText", "Select Sea Zone"),
    QT_TRANSLATE_NOOP("RuleText", "Selected Ship:"),
    QT_TRANSLATE_NOOP("RuleText", "A ship sails only into a neighbouring sea zone."),
    QT_TRANSLATE_NOOP("RuleText", "A spy travels only on land."),
    // The orders without a number in them, as the screens describe them.
    QT_TRANSLATE_NOOP("RuleText", "Stay Still"),
    QT_TRANSLATE_NOOP("RuleText", "Attack Castle"),
    QT_TRANSLATE_NOOP("RuleText", "Build/Upgrade Castle"),
    QT_TRANSLATE_NOOP("RuleText", "Combine to Castle Guard"),
    QT_TRANSLATE_NOOP("RuleText", "Pillage Territory"),
};

}  // namespace

// Rule texts are translated on the way to the list dialog. A choice with no value is answered as
// 1.
int DialogPrompts::select(const std::string& prompt, const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) {
        list.append(ruleText(item));
    }
    return dialogs_.selectFromList(ruleText(prompt), list).value_or(1);
}

// An icon value outside the three cases shows nothing.
void DialogPrompts::show(PromptIcon icon, const std::string& text) {
    const QString t = ruleText(text);
    switch (icon) {
        case PromptIcon::Error:
            dialogs_.error(t);
            break;
        case PromptIcon::Warning:
            dialogs_.warning(t);
            break;
        case PromptIcon::Information:
            dialogs_.information(t);
            break;
    }
}

void DialogPrompts::beep() {
    dialogs_.beep();
}

// Without a status line the text is dropped. Otherwise statusShown_ records that the rule
// reported, so run() does not overwrite its message.
void DialogPrompts::status(StatusKind kind, const std::string& text) {
    if (status_ == nullptr) {
        return;
    }
    statusShown_ = true;
    if (kind == StatusKind::Refused) {
        status_->showRefusal(ruleText(text));
    } else {
        status_->showDone(ruleText(text));
    }
}

namespace {

// These texts are translated under the screen's own context, and button() looks them up by the
// same English, so the two must match exactly.
const char* const kLeftColumn[] = {
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Attack Enemy Army"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Attack Enemy Castle"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Pillage Territory"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Army's Tactics"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Help")};
const char* const kRightColumn[] = {
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Combine to Friend Army"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Build Ship"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Build/Upgrade Castle"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyOrdersScreen", "Quit")};

// Adapts orderPillage, which asks nothing, to the signature that run() takes; the prompts go
// unused.
bool pillageRule(GameState& state, const OrderContext& ctx, int army, OrderPrompts&) {
    return orderPillage(state, ctx, army);
}

}  // namespace

ArmyOrdersScreen::ArmyOrdersScreen(AppContext& ctx, int army, const QString& action,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx), army_(army) {
    setObjectName("ArmyOrdersScreen");
    setWindowTitle(tr("Army Orders"));
    setFixedSize(kWidth, kHeight);
    ScreenLook::apply(*this, ctx, "ArmyOrdersScreen");
    new OldTurnMark(*this, ctx.session, QRect(200, 14, 190, 22));

    auto* title = new QLabel(tr("Army Orders"), this);
    title->setFont(ScreenLook::titleFont(18));
    title->setGeometry(14, 8, 374, 34);

    auto* caption = new QLabel(tr("Action:"), this);
    caption->setGeometry(14, 50, 56, 20);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caller's words for the order; an order still in the rules' English
    // is shown in the player's language.
    action_ = new QLabel(ruleText(action.toStdString()), this);
    action_->setGeometry(72, 50, 316, 36);
    action_->setWordWrap(true);
    action_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScreenLook::markValueLabel(*action_);

    // Places buttons down from y 94, 36 pixels apart: five in the left column and four in the
    // right.
    auto addColumn = [this](const auto& texts, int left) {
        int top = 94;
        for (const char* text : texts) {
            auto* b = new QPushButton(tr(text), this);
            b->setGeometry(left, top, 176, 30);
            b->setAutoDefault(false);
            buttons_.append(b);
            top += 36;
        }
    };
    addColumn(kLeftColumn, 18);
    addColumn(kRightColumn, 208);
    // Below the shorter right column.
    status_ = new StatusLine(this, QRect(208, 236, 182, 42));

    connect(button("Attack Enemy Army"), &QPushButton::clicked, this,
            [this] { run(orderAttackArmy); });
    connect(button("Attack Enemy Castle"), &QPushButton::clicked, this,
            [this] { run(orderAttackCastle); });
    connect(button("Pillage Territory"), &QPushButton::clicked, this, [this] { run(pillageRule); });
    connect(button("Combine to Friend Army"), &QPushButton::clicked, this,
            [this] { run(orderCombine); });
    connect(button("Build Ship"), &QPushButton::clicked, this, [this] { run(orderBuildShip); });
    connect(button("Build/Upgrade Castle"), &QPushButton::clicked, this,
            [this] { run(orderBuildCastle); });
    connect(button("Army's Tactics"), &QPushButton::clicked, this, [this] { armyTactics(); });
    connect(button("Help"), &QPushButton::clicked, this, [this] { ScreenLook::pressF1(*this); });
    connect(button("Quit"), &QPushButton::clicked, this, [this] { accept(); });

    // On an old turn the six order buttons are disabled. Tactics, Help and Quit stay enabled, and
    // Tactics then opens read-only.
    if (ctx.session.viewingOldTurn) {
        for (const char* text : {"Attack Enemy Army", "Attack Enemy Castle", "Pillage Territory",
                                 "Combine to Friend Army", "Build Ship", "Build/Upgrade Castle"}) {
            button(text)->setEnabled(false);
        }
    }
    applyButtonTips(*this);
}

QPushButton* ArmyOrdersScreen::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

// Every order sees the player's family, the current area and whether an old turn is being viewed.
OrderContext ArmyOrdersScreen::orderContext() const {
    const Session& s = ctx_.session;
    return OrderContext{s.playerFamily, s.currentArea, s.viewingOldTurn};
}

// Clears the last message first. On refusal, the rule's own status stays, and the old-turn
// sentence appears only when the rule said nothing and an old turn is shown. On success, the
// description is read back from the state after the rule changed it. It is shown unless the rule
// already reported, and it is passed to orderChanged.
void ArmyOrdersScreen::run(bool (*rule)(GameState&, const OrderContext&, int, OrderPrompts&)) {
    status_->clearStatus();
    DialogPrompts prompts(ctx_.dialogs, status_);
    if (!rule(ctx_.session.state, orderContext(), army_, prompts)) {
        if (!prompts.statusShown() && ctx_.session.viewingOldTurn) {
            status_->showRefusal(tr("An old turn is only shown: no orders can be given."));
        }
        return;
    }
    const QString text =
        ruleText(describeArmyOrderNamed(ctx_.session.state, ctx_.session.playerFamily, army_));
    if (!prompts.statusShown()) {
        status_->showDone(tr("Army # %1: %2").arg(army_).arg(text));
    }
    action_->setText(text);
    if (orderChanged) {
        orderChanged(text);
    }
}

// Does nothing without an opener, a family, or an army number in 1..kUnitsPerFamily. The opener
// receives request, with the current tactics and the army's soldiers, knights and archers. Its
// request.tactics is copied back afterwards.
void ArmyOrdersScreen::armyTactics() {
    Session& s = ctx_.session;
    if (!openTactics || !isFamily(s.playerFamily) || army_ < 1 || army_ > kUnitsPerFamily) {
        return;
    }
    const Army& a = s.state.army(s.playerFamily, army_);
    TacticsRequest request;
    request.tactics = s.state.tactics(s.playerFamily, army_);
    request.soldiers = a.soldiers;
    request.knights = a.knights;
    request.archers = a.archers;
    request.readOnly = s.viewingOldTurn;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    openTactics(this, request);
    QApplication::restoreOverrideCursor();
    // An old turn is only looked at.
    if (!s.viewingOldTurn) {
        s.state.tactics(s.playerFamily, army_) = request.tactics;
    }
}

// The caller's label both seeds the Action text and receives every new order text; a null label
// starts empty and receives nothing. The screen lives on this stack frame until the modal run
// returns.
void openArmyOrders(AppContext& ctx, int army, QLabel* callerLabel, QWidget* parent,
                    const TacticsOpener& tactics, const std::function<void(QDialog&)>& runModal) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ArmyOrdersScreen screen(ctx, army, callerLabel != nullptr ? callerLabel->text() : QString(),
                            parent);
    screen.openTactics = tactics;
    screen.orderChanged = [callerLabel](const QString& text) {
        if (callerLabel != nullptr) {
            callerLabel->setText(text);
        }
    };
    ScreenLook::place(screen);
    QApplication::restoreOverrideCursor();
    if (runModal) {
        runModal(screen);
    } else {
        screen.exec();
    }
}

}  // namespace kv::ui
