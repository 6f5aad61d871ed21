#pragma once
// Territory Administration: the tax with its lamps, castle repair, trade
// between the castle's stores and the territory's market, spies bought at
// the castle, and "Undo All" back to the state the screen found. Every
// action changes the game state at once.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "gamedata/game_state.h"
#include "turns/administration_rules.h"
#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"

class QPushButton;
class QScrollBar;

namespace kv::ui {

// What the Army screen and Territory Administration open that lives
// elsewhere. An empty one does nothing.
struct UnitScreenOpeners {
    std::function<void(QWidget* parent)> prices;
    std::function<void(QWidget* parent, int notesKey)> notes;
    // Army Orders for one of the player's armies (`openArmyOrders`); every
    // new order's description goes into `actionLabel`. Army screen only.
    std::function<void(QWidget* parent, int army, QLabel* actionLabel)> armyOrders;
    // Modal screens opened from these screens (Army Orders) run through
    // this; a plain exec() when empty. Tests answer them without a loop.
    std::function<void(QDialog&)> runModal;
};

// Builds a territory's units screen under the hourglass, places it and runs
// it modally (through `openers.runModal` when the caller gives one).
template <typename Screen>
void runUnitScreen(AppContext& ctx, QWidget* parent, const UnitScreenOpeners& openers) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Screen screen(ctx, openers, parent);
    ScreenLook::place(screen);
    QApplication::restoreOverrideCursor();
    if (openers.runModal) {
        openers.runModal(screen);
    } else {
        screen.exec();
    }
}

// A quantity option: a label that is chosen by a click, drawn in the
// reverse colours while chosen and lighter while the mouse is over it.
class ChoiceLabel : public QLabel {
  public:
    ChoiceLabel(const QString& text, QWidget* parent);
    void setChosen(bool chosen);
    bool chosen() const { return chosen_; }
    std::function<void()> clicked;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void paintColours();
    bool chosen_ = false;
    bool hover_ = false;
};

class AdministrationScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 634;
    static constexpr int kHeight = 474;
    static constexpr std::array<int, 5> kQuantities = {1, 10, 100, 1000, 10000};

    // For the session's `currentArea`; takes the undo snapshot.
    explicit AdministrationScreen(AppContext& ctx, UnitScreenOpeners openers = {},
                                  QWidget* parent = nullptr);

    // What the player does, for the keys and for tests.
    void chooseQuantity(int index);
    void buy(int good);
    void sell(int good);
    void repair();
    void buySpies(int count);
    void setTax(int rate);
    void undoAll();
    void quit();

    // Controls and values, for tests.
    QPushButton* button(const QString& text) const;
    QPushButton* buyButton(int good) const { return goods_[good].buy; }
    QPushButton* sellButton(int good) const { return goods_[good].sell; }
    QScrollBar* taxBar() const { return tax_; }
    ChoiceLabel* quantityOption(int index) const { return options_[index]; }
    int quantity() const { return kQuantities[quantityIndex_]; }
    // Value labels by their caption ("Castle Gold:", "Territory Tax %:" ...).
    QLabel* value(const QString& caption) const;
    QLabel* castleStock(int good) const { return goods_[good].castle; }
    QLabel* marketStock(int good) const { return goods_[good].market; }
    QLabel* price(int good) const { return goods_[good].price; }
    QLabel* production(int good) const { return goods_[good].production; }
    // The lit lamp of each row of three.
    Lamp taxLamp() const { return taxLamp_; }
    Lamp foodLamp() const { return foodLamp_; }
    QLabel* lamp(bool tax, Lamp which) const;
    QLabel* notesIcon() const { return notes_; }
    StatusLine* statusLine() const { return status_; }
    const UndoSnapshot& snapshot() const { return snapshot_; }

    static QColor unlitLamp() { return {115, 89, 23}; }
    static QColor lampColour(Lamp lamp);
    // "12.05": whole gold, a dot and two digits of hundredths.
    static QString hundredths(long long value);

  protected:
    // Esc closes the screen as Quit does.
    void reject() override { quit(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct GoodRow {
        QLabel* castle = nullptr;
        QLabel* price = nullptr;
        QLabel* market = nullptr;
        QLabel* production = nullptr;
        QPushButton* buy = nullptr;
        QPushButton* sell = nullptr;
    };

    void buildControls();
    QLabel* addValue(const QString& caption, int top, int width = 120);
    QPushButton* addButton(const QString& text, QRect where);
    void fillValues();
    void showLamps();
    void showSpyButtons();
    void showNotesIcon();
    void openNotes();
    Territory& territory();
    void trade(int good, bool buying);
    void refuse(const std::string& why);
    Territory shown() const;
    bool editable() const;

    AppContext& ctx_;
    UnitScreenOpeners openers_;
    int area_ = 1;
    UndoSnapshot snapshot_;
    QList<QPushButton*> buttons_;
    QList<QPair<QString, QLabel*>> values_;
    std::array<GoodRow, kGoodCount> goods_{};
    std::array<ChoiceLabel*, 5> options_{};
    std::array<QLabel*, 3> taxLamps_{};
    std::array<QLabel*, 3> foodLamps_{};
    QScrollBar* tax_ = nullptr;
    QLabel* notes_ = nullptr;
    StatusLine* status_ = nullptr;
    int quantityIndex_ = 0;
    Lamp taxLamp_ = Lamp::Green;
    Lamp foodLamp_ = Lamp::Green;
};

// Opens Territory Administration modally over `parent` for the session's
// `currentArea` and returns when it closes.
void openAdministrationScreen(AppContext& ctx, QWidget* parent,
                              const UnitScreenOpeners& openers = {});

}  // namespace kv::ui
