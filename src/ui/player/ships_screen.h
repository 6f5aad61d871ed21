#pragma once
// "Ships in Sea Zone": the ships present in the current sea zone. The
// player repairs an own ship from the gold of the army aboard, orders it to
// attack another family's ship there, and sets its manoeuvre. Changes go to
// the game state at once; there is no undo here.
#include <QDialog>
#include <QHash>
#include <functional>
#include <vector>

#include "gamedata/order_codes.h"
#include "ui/common/app_context.h"
#include "ui/common/status_line.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace kv::ui {

class ShipsScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 530;
    static constexpr int kHeight = 307;
    static constexpr const char* kNoShipToAttack =
        QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "No Visible Ship to Attack in this Sea Zone");
    StatusLine* statusLine() const { return status_; }

    // For the sea zone of the session's `currentArea`.
    ShipsScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The screens this one opens; each defaults to the real modal screen and
    // can be replaced (tests answer without a modal loop).
    std::function<int(QWidget* parent, int value, bool readOnly)> openShipTactics;
    std::function<void(QWidget* parent)> openPrices;
    std::function<void(QWidget* parent, int notesKey)> openNotes;

    // What the player does, for the controls and for tests.
    void selectRow(int row);  // 0-based
    void repairShip();
    void attackEnemyShip();
    void shipTactics();
    void clickNotes(bool shippedArmy);

    const std::vector<UnitRef>& listedShips() const { return ships_; }
    UnitRef selectedShip() const;
    int shippedArmy() const { return army_; }

    QListWidget* list() const { return list_; }
    QPushButton* button(const QString& text) const;
    QLabel* value(const QString& caption) const;  // "Family:", "Soldiers:" ...
    QLabel* familyTotal() const { return overall_; }
    QLabel* actionLabel() const { return action_; }
    QLabel* shield() const { return shield_; }
    QLabel* shipNotesIcon() const { return shipNotes_; }
    QLabel* armyNotesIcon() const { return armyNotes_; }
    QLabel* armyNumber() const { return armyNumber_; }
    QFrame* shippedArmyFrame() const { return armyFrame_; }
    // The shield pictures loaded so far (one per change of family).
    int shieldLoads() const { return shieldLoads_; }

  protected:
    void reject() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showRepairTip();
    void showShip();
    void showArmy();
    void showNotesIcon(QLabel* icon, int key);
    bool ownShipSelected() const;
    bool viewingOldTurn() const;

    AppContext& ctx_;
    std::vector<UnitRef> ships_;
    int row_ = -1;
    int army_ = 0;
    int shieldFamily_ = 0;
    int shieldLoads_ = 0;

    QListWidget* list_ = nullptr;
    QLabel* overall_ = nullptr;
    QLabel* shield_ = nullptr;
    QLabel* action_ = nullptr;
    StatusLine* status_ = nullptr;
    QLabel* actionCaption_ = nullptr;
    QLabel* shipNotes_ = nullptr;
    QLabel* armyNotes_ = nullptr;
    QLabel* armyNumber_ = nullptr;
    QFrame* armyFrame_ = nullptr;
    QHash<QString, QLabel*> values_;
    QList<QPushButton*> buttons_;
};

// Opens the Ships screen modally over `parent` for the session's current
// sea area.
void openShipsScreen(AppContext& ctx, QWidget* parent);

}  // namespace kv::ui
