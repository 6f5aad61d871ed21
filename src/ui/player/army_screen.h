#pragma once
// The Army screen ("Manage Armies"): the castle garrison and every army of
// one land territory, recruiting with the castle's stocks, moving units
// through the buffer, new armies out of the buffer, orders for an own army,
// and "Undo Buy/Buffer" back to the last list-row selection. Every change
// is applied to the game state at once; the buffer must be empty to leave.
#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "turns/recruiting.h"
#include "ui/common/app_context.h"
#include "ui/common/status_line.h"
#include "ui/player/administration_screen.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kv::ui {

class ArmyScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 634;
    static constexpr int kHeight = 474;
    static constexpr std::array<int, 5> kQuantities = {1, 10, 100, 1000, 10000};
    static constexpr int kNoRow = -1;

    // For the session's `currentArea`; selects the first list row.
    explicit ArmyScreen(AppContext& ctx, UnitScreenOpeners openers = {}, QWidget* parent = nullptr);

    // What the player does, for the keys and for tests.
    void selectListRow(int index);
    void selectTableRow(int row);
    void chooseQuantity(int index);
    // A quantity typed into the number box; the matching choice lights up.
    void typeQuantity(int quantity);
    void toBuffer();
    void toUnit();
    // The whole selected row at once, as far as the limits allow.
    void allToBuffer();
    void allToUnit();
    void buy(int row);
    void createNewArmy();
    void undo();
    void giveOrders();
    void showKeys();
    void quit();

    static QString keysText();

    // State, for tests.
    const std::vector<ArmyListRow>& rows() const { return rows_; }
    int listRow() const { return listRow_; }
    int tableRow() const { return tableRow_; }
    int quantity() const { return quantity_; }
    const UnitBuffer& buffer() const { return buffer_; }
    const UndoSnapshot& snapshot() const { return snapshot_; }

    // Controls, for tests.
    QListWidget* list() const { return list_; }
    QPushButton* button(const QString& text) const;
    QPushButton* buyButton(int row) const { return units_[row].buy; }
    QPushButton* arrowToBuffer() const { return toBuffer_; }
    QPushButton* arrowToUnit() const { return toUnit_; }
    QLabel* unitCaption(int row) const { return units_[row].caption; }
    QLabel* unitValue(int row) const { return units_[row].value; }
    QLabel* bufferValue(int row) const { return units_[row].buffer; }
    QLabel* bufferTitle() const { return bufferTitle_; }
    ChoiceLabel* quantityOption(int index) const { return options_[index]; }
    QSpinBox* quantityBox() const { return quantityBox_; }
    QPushButton* allToBufferButton() const { return allToBuffer_; }
    QPushButton* allToUnitButton() const { return allToUnit_; }
    // Castle stock labels by caption: "Gold:", "Iron:", "Wood:", "Horses:",
    // "Textiles:", "Damage %:".
    QLabel* castleValue(const QString& caption) const;
    QLabel* familyValue() const { return family_; }
    QLabel* armyValue() const { return armyNumber_; }
    QLabel* actionValue() const { return action_; }
    QLabel* armiesValue() const { return armies_; }
    QLabel* familyTotal() const { return familyTotal_; }
    QLabel* castlePicture() const { return castlePicture_; }
    QLabel* shield() const { return shield_; }
    QLabel* notesIcon() const { return notes_; }
    StatusLine* statusLine() const { return status_; }
    int notesKey() const { return notesKey_; }

  protected:
    // Only Quit closes the screen, and only with an empty buffer.
    void reject() override {}
    // The window manager's close button acts as "Quit" (which may refuse).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    struct UnitLine {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
        QLabel* buffer = nullptr;
        QPushButton* buy = nullptr;
    };

    void buildControls();
    QPushButton* addButton(const QString& text, QRect where);
    void fillList(int select);
    void showRow();
    void showCastleSection();
    void showBuffer();
    void showTableSelection();
    void showShield(int family);
    void showNotesIcon();
    QString holderName() const;
    void setUndoEnabled(bool enabled);
    bool handleKey(QKeyEvent* key);
    ArmyScreenPlace place() const;
    UnitHolder holder() const;
    bool ownRow() const;
    bool oldTurn() const;

    AppContext& ctx_;
    UnitScreenOpeners openers_;
    int area_ = 1;
    std::vector<ArmyListRow> rows_;
    int listRow_ = kNoRow;
    int tableRow_ = kNoRow;
    int hoverRow_ = kNoRow;
    int quantityIndex_ = 0;  // -1: a typed quantity no choice names
    int quantity_ = 1;
    UnitBuffer buffer_{};
    UndoSnapshot snapshot_;
    UnitBuffer snapshotBuffer_{};
    int notesKey_ = 0;
    bool filling_ = false;

    QListWidget* list_ = nullptr;
    QList<QPushButton*> buttons_;
    std::array<UnitLine, kUnitRowCount> units_{};
    std::array<ChoiceLabel*, 5> options_{};
    QList<QPair<QString, QLabel*>> castleValues_;
    QList<QLabel*> castleSection_;
    QPushButton* toBuffer_ = nullptr;
    QPushButton* allToBuffer_ = nullptr;
    QPushButton* allToUnit_ = nullptr;
    QSpinBox* quantityBox_ = nullptr;
    QPushButton* toUnit_ = nullptr;
    QLabel* bufferTitle_ = nullptr;
    QLabel* family_ = nullptr;
    QLabel* armyNumber_ = nullptr;
    QLabel* actionCaption_ = nullptr;
    QLabel* action_ = nullptr;
    QLabel* armies_ = nullptr;
    QLabel* armiesCaption_ = nullptr;
    QLabel* familyTotal_ = nullptr;
    QLabel* castlePicture_ = nullptr;
    QLabel* shield_ = nullptr;
    QLabel* notes_ = nullptr;
    StatusLine* status_ = nullptr;
};

// Opens the Army screen modally over `parent` for the session's
// `currentArea` and returns when it closes.
void openArmyScreen(AppContext& ctx, QWidget* parent, const UnitScreenOpeners& openers = {});

}  // namespace kv::ui
