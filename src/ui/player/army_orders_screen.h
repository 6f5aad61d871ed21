#pragma once
// Army Orders: the six order buttons of one of the player's armies, its
// tactics, help and Quit. Every order it stores is shown at once in its own
// "Action:" label and in the label of the screen that opened it.
#include <QDialog>
#include <QString>
#include <functional>

#include "gamedata/game_state.h"
#include "turns/order_rules.h"
#include "ui/common/app_context.h"
#include "ui/common/status_line.h"

class QLabel;
class QPushButton;

namespace kv::ui {

// The rules' questions and refusals shown through the program's dialogs.
class DialogPrompts : public OrderPrompts {
  public:
    // Status lines go to `status` when the screen has one.
    explicit DialogPrompts(Dialogs& dialogs, StatusLine* status = nullptr)
        : dialogs_(dialogs), status_(status) {}
    int select(const std::string& prompt, const std::vector<std::string>& items) override;
    void show(PromptIcon icon, const std::string& text) override;
    void beep() override;
    void status(StatusKind kind, const std::string& text) override;
    bool statusShown() const { return statusShown_; }

  private:
    Dialogs& dialogs_;
    StatusLine* status_ = nullptr;
    bool statusShown_ = false;
};

// What the Army's Tactics screen receives and gives back: the 30 tactic
// values to edit and the troops they deploy.
struct TacticsRequest {
    ArmyTactics tactics{};
    int soldiers = 0;
    int knights = 0;
    int archers = 0;
    bool readOnly = false;
};
// Opens the Army's Tactics screen modally over `parent`.
using TacticsOpener = std::function<void(QWidget* parent, TacticsRequest& request)>;

class ArmyOrdersScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 402;
    static constexpr int kHeight = 281;

    // For army `army` of the player, standing in the session's
    // `currentArea`; `action` is the caller's present description.
    ArmyOrdersScreen(AppContext& ctx, int army, const QString& action, QWidget* parent = nullptr);

    QPushButton* button(const QString& text) const;
    QLabel* actionLabel() const { return action_; }
    StatusLine* statusLine() const { return status_; }
    int army() const { return army_; }

    // Told the new description whenever an order is stored: the caller's
    // action label.
    std::function<void(const QString&)> orderChanged;
    // The Army's Tactics screen; nothing happens while none is given.
    TacticsOpener openTactics;

  protected:
    // Only Quit closes the screen.
    void reject() override {}

  private:
    void run(bool (*rule)(GameState&, const OrderContext&, int, OrderPrompts&));
    void armyTactics();
    OrderContext orderContext() const;

    AppContext& ctx_;
    int army_;
    QLabel* action_ = nullptr;
    StatusLine* status_ = nullptr;
    QList<QPushButton*> buttons_;
};

// `openArmyOrders`: shows the Army Orders screen for `army` over `parent`
// through `runModal` (a plain exec() when empty) and returns when it closes.
// `callerLabel` gets every new description.
void openArmyOrders(AppContext& ctx, int army, QLabel* callerLabel, QWidget* parent,
                    const TacticsOpener& tactics,
                    const std::function<void(QDialog&)>& runModal = {});

}  // namespace kv::ui
