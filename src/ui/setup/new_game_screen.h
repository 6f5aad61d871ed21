#pragma once
// "New Game Creation": who takes part, where each family starts, the
// starting gold and population; writes turn 0 of a game into the slot's
// directory.
#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>

#include "gamedata/clock.h"
#include "gamedata/game_state.h"
#include "turns/new_game.h"
#include "ui/common/app_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kv::ui {

class NewGameScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMapWidth = 384;
    static constexpr int kMapHeight = 300;

    NewGameScreen(AppContext& ctx, std::filesystem::path directory, QWidget* parent = nullptr);

    void distributeDefault();
    void distributeRandom();
    void startPicking();
    // A mouse press on the map at a point of the visible picture.
    void pressOnMap(QPoint at);
    void zoomIn();
    void zoomOut();
    void createNewGame();
    // Copies the visible part of the painted map into the map picture.
    void refreshMap();
    // The map pixel under a point of the visible picture.
    QPoint mapPoint(QPoint at) const;

    const GameState& state() const { return state_; }
    bool picking() const { return pickingMode_ == 1; }
    int pickingFamily() const { return pickingFamily_; }
    double zoom() const { return zoom_; }
    QCheckBox* familyBox(int family) const { return families_[family - 1]; }
    QScrollBar* goldBar() const { return gold_; }
    QScrollBar* populationBar() const { return population_; }
    QLabel* goldValue() const { return goldValue_; }
    QLabel* populationValue() const { return populationValue_; }
    QScrollBar* horizontalBar() const { return hBar_; }
    QScrollBar* verticalBar() const { return vBar_; }
    QLabel* territoriesLabel() const { return territoriesLabel_; }
    QLabel* mapView() const { return map_; }
    // A button by its English name, whatever language the screen speaks.
    QPushButton* button(const QString& name) const;
    const QImage& paintedMap() const { return painted_; }
    void setClock(const Clock* clock) { clock_ = clock; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    FamilySet ticked() const;
    void repaintMap();
    void setPickingControlsEnabled(bool enabled);
    void showPickingFamily();
    void updateZoomButtons();

    AppContext& ctx_;
    std::filesystem::path directory_;
    GameState state_;
    QImage blankMap_;
    QImage painted_;
    double zoom_ = 1.0;
    int pickingMode_ = 0;
    int pickingFamily_ = 1;
    const Clock* clock_ = nullptr;
    std::array<QCheckBox*, kFamilyCount> families_{};
    // The computer level each family plays at once the Turn Manager marks it
    // a computer player.
    std::array<QComboBox*, kFamilyCount> levels_{};
    QScrollBar* gold_ = nullptr;
    QScrollBar* population_ = nullptr;
    QLabel* goldValue_ = nullptr;
    QLabel* populationValue_ = nullptr;
    QLabel* map_ = nullptr;
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
    QLabel* territoriesLabel_ = nullptr;
    QList<QPushButton*> buttons_;
    QTimer* mapTimer_ = nullptr;
};

}  // namespace kv::ui
