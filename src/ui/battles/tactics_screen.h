#pragma once
// "Army's Tactics": edits one army's 30 tactic values on a small picture of
// the battlefield. Groups are dragged to their targets; the battle options,
// the four standard tactics and the custom tactics sets of KVTAC.DAT are at
// hand. The buffer is the screen's only result and is never cancelled.
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "gamedata/game_state.h"
#include "gamedata/tactics_file.h"
#include "ui/common/app_context.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv::ui {

// One cell of the editor's grid: the group standing there at the start.
struct TacticsCell {
    int kind = 0;  // 1 soldiers, 2 knights, 22 archers, 0 none
    int count = 0;
    int target = 0;  // cell number 15 × (row − 1) + column
    int group = 0;   // 1..29
};
using TacticsGrid = std::array<std::array<TacticsCell, 15>, 15>;  // [row − 1][column − 1]

// The grid a buffer gives: every group with men on its starting cell, its men
// filled in group order, 10 a group.
TacticsGrid buildTacticsGrid(const ArmyTactics& buffer, int soldiers, int knights, int archers);
// The starting cell of group 1..29 on the deployment template.
int tacticsStartCell(int group);
// Slot j (0..5) of a set, clamped to the six that exist.
const TacticsSlot& tacticsSlot(const TacticsSet& set, int j);

class TacticsField;

class TacticsScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 634;
    static constexpr int kHeight = 474;
    static constexpr int kFieldUnits = 247;

    // `readOnly`: an old turn is being viewed; the tactics can be looked at
    // but not changed.
    TacticsScreen(AppContext& ctx, const ArmyTactics& tactics, int soldiers, int knights,
                  int archers, bool readOnly, QWidget* parent = nullptr);

    // The buffer, as the last "Quit" (or CollectTactics) left it.
    const ArmyTactics& tactics() const { return buffer_; }
    const TacticsGrid& grid() const { return grid_; }

    // What the player does, for the controls and for tests.
    void LoadStandardTactics(int n);
    void CollectTactics();
    // A press, a move and a release on the picture, in field units from its
    // left and top edges. A group is moved by dragging it to its cell, or by
    // a click on it and then a click on the cell; a second click on the
    // group, or the right button, lets it go.
    void pressField(QPoint p);
    void moveField(QPoint p);
    void releaseField(QPoint p);
    void cancelField();
    // Chooses entry n (1..100) of the "Tactics Set List".
    void chooseSet(int n);
    void loadCustom(int slot);  // 0..5
    void saveAsCustom();
    void quit();

    // The group selected on the picture (0 none) and the cell a drag points at.
    int selectedGroup() const { return selectedGroup_; }
    int dragCell() const { return dragging_ ? dragCell_ : 0; }
    // A group clicked and waiting for the click on its cell.
    bool waitingForCell() const { return waitingForCell_; }
    // The chosen set (0 none) and whether its password was given.
    int chosenSet() const { return setNumber_; }
    bool setUnlocked() const { return unlocked_; }
    const TacticsSet& set() const { return set_; }
    bool isReadOnly() const { return readOnly_; }

    // Cell under a point of the picture, clamped to the field.
    static int cellAt(QPoint p);
    // Centre of a cell in picture units.
    static QPoint cellCentre(int row, int column);

    // Controls, for tests.
    // A button by its English caption or by the caption it shows.
    QPushButton* button(const QString& text) const;
    QPushButton* customButton(int slot) const { return custom_[size_t(slot)]; }
    QCheckBox* drawGridBox() const { return drawGrid_; }
    QCheckBox* finalMeleeBox() const { return melee_; }
    QCheckBox* retreatBox() const { return retreat_; }
    QRadioButton* meleeOption(int n) const { return meleeOptions_[size_t(n - 1)]; }
    QRadioButton* retreatOption(int n) const { return retreatOptions_[size_t(n - 1)]; }
    QFrame* meleeFrame() const { return meleeFrame_; }
    QFrame* retreatFrame() const { return retreatFrame_; }
    QLabel* selectedUnitLabel() const { return selected_; }
    QListWidget* setList() const { return setList_; }
    QLineEdit* setNameBox() const { return setName_; }
    QLineEdit* setPasswordBox() const { return setPassword_; }
    QWidget* field() const;

    // Modal windows opened from here run through this (a plain exec() when
    // empty), so tests can answer them without a modal loop.
    std::function<void(QDialog&)> runModal;

  protected:
    // Only "Quit" closes the screen; Escape does nothing.
    void reject() override {}
    // The window manager's close button acts as "Quit" (which may refuse).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class TacticsField;
    void showBuffer();
    void rebuild();
    void showOptions();
    void lockSet();
    void showUnlockedSet();
    void nameEdited(const QString& text);
    void passwordEdited(const QString& text);
    void writeSet();
    void askAboutPassword();

    AppContext& ctx_;
    ArmyTactics buffer_{};
    int soldiers_ = 0;
    int knights_ = 0;
    int archers_ = 0;
    bool readOnly_ = false;
    TacticsGrid grid_{};

    int selectedGroup_ = 0;
    int selectedCell_ = 0;
    bool dragging_ = false;
    int dragCell_ = 0;
    bool waitingForCell_ = false;
    bool pressedWaitingGroup_ = false;

    int setNumber_ = 0;
    bool unlocked_ = false;
    TacticsSet set_;
    bool filling_ = false;

    TacticsField* field_ = nullptr;
    QCheckBox* drawGrid_ = nullptr;
    QCheckBox* melee_ = nullptr;
    QCheckBox* retreat_ = nullptr;
    QFrame* meleeFrame_ = nullptr;
    QFrame* retreatFrame_ = nullptr;
    std::array<QRadioButton*, 3> meleeOptions_{};
    std::array<QRadioButton*, 3> retreatOptions_{};
    QButtonGroup* meleeGroup_ = nullptr;
    QButtonGroup* retreatGroup_ = nullptr;
    QLabel* selected_ = nullptr;
    QListWidget* setList_ = nullptr;
    QLineEdit* setName_ = nullptr;
    QLineEdit* setPassword_ = nullptr;
    std::array<QPushButton*, kTacticsSlotCount> custom_{};
    QList<QPushButton*> buttons_;
};

// "Save Custom Tactics": picks one of the set's six slots and names it.
class SaveCustomTacticsWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kPrompt = QT_TRANSLATE_NOOP(
        "kv::ui::SaveCustomTacticsWindow",
        "Select a Slot to save the Tactics to, type a Name for it and then press the SAVE button");

    SaveCustomTacticsWindow(AppContext& ctx, const TacticsSet& set, QWidget* parent = nullptr);

    void selectSlot(int slot);  // 0..5
    int selectedSlot() const { return selected_; }
    // The name typed for the selected slot, once SAVE was pressed.
    std::optional<QString> savedName() const { return saved_; }

    QLineEdit* slotBox(int slot) const { return boxes_[size_t(slot)]; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* abortButton() const { return abort_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<QLineEdit*, kTacticsSlotCount> boxes_{};
    QPushButton* save_ = nullptr;
    QPushButton* abort_ = nullptr;
    int selected_ = -1;
    std::optional<QString> saved_;
};

// Opens the Army's Tactics screen modally over `parent` on `tactics` and
// copies the buffer back when it closes (unless `readOnly`).
void openTacticsScreen(AppContext& ctx, QWidget* parent, ArmyTactics& tactics, int soldiers,
                       int knights, int archers, bool readOnly);

}  // namespace kv::ui
