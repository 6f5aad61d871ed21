#pragma once
// "Battle Simulator": a battle with numbers of the player's own choosing (army
// against army, army against castle, ship against ship), built into a battle
// descriptor and replayed on the Battlefield or Ships' Battle screen. Nothing
// of the open game is read or changed beyond the player's family.
#include <QPointer>
#include <array>
#include <functional>

#include "battles/tactics_adviser.h"
#include "gamedata/game_state.h"
#include "ui/battles/tactics_suggestion_window.h"
#include "ui/common/main_screen.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace kv::ui {

class BattleSimulatorScreen : public MainScreen {
    Q_OBJECT
  public:
    enum class BattleType { ArmyVsArmy, ArmyVsCastle, ShipVsShip };
    // The numbers a side can be given; not every side has every one.
    enum Field { Soldiers, Knights, Archers, Rams, Towers, Catapults, ShipDamage, CastleDamage };
    static constexpr int kFields = 8;
    static constexpr int kAttacker = 0;
    static constexpr int kDefender = 1;

    // What the screen opens, replaceable so that tests need no modal loop.
    struct Openers {
        // Edits `tactics` for an army of these numbers.
        std::function<void(QWidget* parent, ArmyTactics& tactics, int soldiers, int knights,
                           int archers)>
            armyTactics;
        // Returns the chosen ship tactics value.
        std::function<int(QWidget* parent, int value)> shipTactics;
        // Shows the battle the descriptor describes.
        std::function<void(const BattleDescriptor&)> replay;
        // Shows the adviser's suggestion for the side named first, found
        // for `setup`, and returns what the player chose.
        std::function<TacticsSuggestionWindow::Choice(
            QWidget* parent, const BattleDescriptor& setup, const TacticsSuggestion& suggestion,
            const QString& sideName, const QString& enemyName)>
            suggestion;
    };
    Openers openers;

    explicit BattleSimulatorScreen(AppContext& ctx, QWidget* parent = nullptr);

    // What the controls do, for the controls and for tests.
    void setBattleType(BattleType type);
    void setCastleType(int castleType);
    void setFamily(int side, int family);
    void setNumber(int side, Field field, int value);
    void openArmyTactics(int side);
    void openShipTactics(int side);
    // "Suggest Tactics": searches the side's tactics against the other
    // army's, or against the standard tactics while the player has not set
    // the other army's; applied when the player takes the suggestion.
    void SuggestTactics(int side);
    // Whether the player set the side's tactics (in the editor, or by taking
    // a suggestion) since the simulator opened.
    bool tacticsKnown(int side) const { return tacticsSet_[size_t(side)]; }
    // The descriptor the controls give.
    BattleDescriptor BuildDescriptor() const;
    // "Simulate Battle".
    void SimulateBattle();

    BattleType battleType() const { return type_; }
    int castleType() const;
    int family(int side) const;
    int number(int side, Field field) const;
    const ArmyTactics& tactics(int side) const { return tactics_[size_t(side)]; }
    int shipTactic(int side) const { return shipTactics_[size_t(side)]; }

    // Controls, for tests. A field a side does not have gives null.
    QScrollBar* bar(int side, Field field) const { return bars_[size_t(side)][size_t(field)]; }
    QLabel* valueLabel(int side, Field field) const { return values_[size_t(side)][size_t(field)]; }
    QLabel* caption(int side, Field field) const { return captions_[size_t(side)][size_t(field)]; }
    QComboBox* familyList(int side) const { return families_[size_t(side)]; }
    QLabel* shield(int side) const { return shields_[size_t(side)]; }
    QComboBox* castleList() const { return castleList_; }
    QLabel* typeOption(BattleType type) const { return options_[size_t(type)]; }
    QPushButton* armyTacticsButton(int side) const { return armyButtons_[size_t(side)]; }
    QPushButton* shipTacticsButton(int side) const { return shipButtons_[size_t(side)]; }
    QPushButton* suggestButton(int side) const { return suggestButtons_[size_t(side)]; }
    QPushButton* simulateButton() const { return simulate_; }

  protected:
    void closeIconClicked() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildSide(int side, int left);
    void showControls();
    void setShown(int side, Field field, bool shown);
    void setMaximum(int side, Field field, int maximum, bool reset);
    void navigate(const QString& text);

    BattleType type_ = BattleType::ArmyVsArmy;
    std::array<ArmyTactics, 2> tactics_{};
    std::array<int, 2> shipTactics_{};
    std::array<std::array<QScrollBar*, kFields>, 2> bars_{};
    std::array<std::array<QLabel*, kFields>, 2> values_{};
    std::array<std::array<QLabel*, kFields>, 2> captions_{};
    std::array<QComboBox*, 2> families_{};
    std::array<QLabel*, 2> shields_{};
    std::array<QLabel*, 3> options_{};
    std::array<QPushButton*, 2> armyButtons_{};
    std::array<QPushButton*, 2> shipButtons_{};
    std::array<QPushButton*, 2> suggestButtons_{};
    std::array<bool, 2> tacticsSet_{};
    QLabel* castleCaption_ = nullptr;
    QComboBox* castleList_ = nullptr;
    QPushButton* simulate_ = nullptr;
};

}  // namespace kv::ui
