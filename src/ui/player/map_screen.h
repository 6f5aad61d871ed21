#pragma once
// The Map screen, where a player spends the turn: the map view (MapView),
// the panel of the current area, the units in it, the selected unit's
// details, and movement orders by mouse and arrow keys. Every 300 ms the
// view draws a frame with blinking unit markers and movement arrows.
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "gamedata/order_codes.h"
#include "turns/order_rules.h"
#include "ui/common/main_screen.h"
#include "ui/common/status_line.h"
#include "ui/player/army_orders_screen.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QPushButton;
class QScrollBar;

namespace kv::ui {

class MapAreaList;
class MapView;

class MapScreen : public MainScreen {
    Q_OBJECT
  public:
    static constexpr int kSlotCount = 10;
    static constexpr int kPageCount = 24;
    static constexpr int kNoSlot = 99;
    static constexpr int kFrameIntervalMs = 300;
    // The unit rows, in order: Soldiers .. Gold.
    static constexpr int kUnitRows = 7;

    // Builds the composed map picture from the session's game state, so a
    // Map screen belongs to one opened turn.
    explicit MapScreen(AppContext& ctx, QWidget* parent = nullptr);
    ~MapScreen() override;

    // The screens the map opens that live elsewhere. An empty one does
    // nothing; the map still rebuilds its list afterwards, as after any
    // modal screen. Tests replace them.
    struct Openers {
        std::function<void(QWidget* parent)> armyScreen;
        std::function<void(QWidget* parent)> administration;
        std::function<void(QWidget* parent)> shipsScreen;
        std::function<void(QWidget* parent, int notesKey)> notes;
        TacticsOpener armyTactics;
    };
    Openers openers;
    // The screens that exist: Territory Administration, Ships, Notes and
    // Army's Tactics. The Army screen is left to the program to give.
    static Openers defaultOpeners(AppContext& ctx);
    // Modal screens opened from here (Army Orders) run through this; a
    // plain exec() when empty. Tests answer them without a modal loop.
    std::function<void(QDialog&)> runModal;

    // The screen's own steps.
    void showAreaInfo();
    void refreshItemList();
    void showSelectedItem();
    void drawMapFrame();

    // What the player does, for the keys and for tests.
    void clickMapPoint(int x, int y);
    void clickAreaCentre(int area);
    void clickSlot(int slot);
    void setShow(MapShow show);
    void giveOrders();
    // After a screen that may change units has closed: the area panel and
    // the list again, the selection dropped.
    void afterUnitsScreen();
    // The map as a list of areas, in a window of its own.
    void openAreaList();

    static QString keySummary();
    // What the status line says when the current area holds units of the
    // player's that the Show choice leaves out of the list; empty when none.
    QString hiddenUnitsHint() const;

    MapView* view() const { return view_; }
    MapAreaList* areaList() const;

    // State, for tests.
    int currentArea() const;
    MapShow show() const { return show_; }
    int page() const { return page_; }
    int selectedSlot() const { return selected_; }
    UnitRef slotUnit(int slot) const { return slotUnits_[slot]; }
    UnitRef orderUnit() const { return orderUnit_; }
    bool movementsOn() const;
    const std::vector<int>& destinations() const { return destinations_; }
    int destinationIndex() const { return destinationCursor_; }
    QTimer& frameTimer() { return frameTimer_; }

    // Controls, for tests.
    QScrollBar* pageScroll() const { return pageScroll_; }
    QComboBox* showList() const { return showList_; }
    QCheckBox* movementSwitch() const { return movements_; }
    QCheckBox* namesSwitch() const { return names_; }
    QPushButton* button(const QString& text) const;
    QLabel* slotLabel(int slot) const { return slots_[slot].text; }
    QLabel* areaCaption() const { return areaCaption_; }
    StatusLine* statusLine() const { return status_; }
    QLabel* areaValue() const { return areaValue_; }
    QLabel* familyValue() const { return familyValue_; }
    QLabel* populationValue() const { return populationValue_; }
    QLabel* shield() const { return shield_; }
    QLabel* areaPicture() const { return areaPicture_; }
    QLabel* unitCaption(int row) const { return unitRows_[row].caption; }
    QLabel* unitValue(int row) const { return unitRows_[row].value; }
    QLabel* armyActionValue() const { return armyAction_; }
    QLabel* shipDamageValue() const { return shipDamage_; }
    QLabel* shipActionValue() const { return shipAction_; }
    QLabel* passengerLabel() const { return passenger_; }
    QLabel* areaNotesIcon() const { return areaNotes_; }
    QLabel* unitNotesIcon() const { return unitNotes_; }
    QLabel* passengerNotesIcon() const { return passengerNotes_; }
    // The notes keys the three icons open.
    int areaNotesKey() const;
    int unitNotesKey() const { return unitNotesKey_; }
    int passengerNotesKey() const { return passengerNotesKey_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    struct Slot {
        QLabel* square = nullptr;
        QLabel* text = nullptr;
    };
    struct UnitRow {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
    };
    void buildControls();
    void buildAreaPanel();
    void buildItemList();
    void buildUnitPanel();
    void navigate(const QString& link);
    bool handleKey(QKeyEvent* key);
    void selectSlot(int slot);
    void dropSelection();
    void setPage(int page);
    void buildDestinations();
    void cycleDestination(int step);
    void applyMapOrder(int area);
    void zoomChanged();
    void updateHint();
    void paintSlot(int slot);
    void showArmyCounts(const Army& army, bool visible);
    void placeUnitRows(int top);
    void hideUnitPanel();
    void showNotesIcon(QLabel* icon, int key);
    void openNotes(QLabel* icon, int key);
    void runUnitsScreen(const std::function<void(QWidget*)>& opener);
    std::vector<UnitRef> listedUnits() const;
    OrderContext orderContext() const;
    // Tells the view what the screen shows and has selected.
    void syncView();

    QTimer frameTimer_;
    MapView* view_ = nullptr;
    QPointer<MapAreaList> areaList_;
    QScrollBar* pageScroll_ = nullptr;
    QComboBox* showList_ = nullptr;
    QCheckBox* movements_ = nullptr;
    QCheckBox* names_ = nullptr;
    QList<QPushButton*> buttons_;

    QLabel* areaPicture_ = nullptr;
    QLabel* areaCaption_ = nullptr;
    QLabel* areaValue_ = nullptr;
    QLabel* familyCaption_ = nullptr;
    QLabel* familyValue_ = nullptr;
    QLabel* populationCaption_ = nullptr;
    QLabel* populationValue_ = nullptr;
    QLabel* shield_ = nullptr;
    QLabel* areaNotes_ = nullptr;

    std::array<Slot, kSlotCount> slots_{};
    std::array<UnitRef, kSlotCount> slotUnits_{};
    std::array<UnitRow, kUnitRows> unitRows_{};
    QLabel* armyActionCaption_ = nullptr;
    QLabel* armyAction_ = nullptr;
    QLabel* shipDamageCaption_ = nullptr;
    QLabel* shipDamage_ = nullptr;
    QLabel* shipActionCaption_ = nullptr;
    QLabel* shipAction_ = nullptr;
    QLabel* passenger_ = nullptr;
    QLabel* unitNotes_ = nullptr;
    QLabel* passengerNotes_ = nullptr;
    StatusLine* status_ = nullptr;

    MapShow show_ = MapShow::Nothing;
    MapShow lastFrameShow_ = MapShow::Nothing;
    int page_ = 1;
    int selected_ = kNoSlot;
    int panelArea_ = 0;
    QString panelPicture_;
    int panelOwner_ = 0;
    UnitRef orderUnit_{};
    int unitNotesKey_ = 0;
    int passengerNotesKey_ = 0;
    std::vector<int> destinations_;
    int destinationCursor_ = 0;
    QString hint_;
};

}  // namespace kv::ui
