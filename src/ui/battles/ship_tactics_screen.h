#pragma once
// "Ship's Tactics": one of four manoeuvres for a ship, chosen by clicking its
// small figure; the large picture shows the chosen one. The caller passes
// the ship's value in and reads the selection back; there is no cancel.
#include <QDialog>
#include <QLineF>
#include <QPointF>
#include <QTimer>
#include <array>
#include <vector>

#include "ui/common/app_context.h"

class QLabel;
class QPushButton;

namespace kv::ui {

class ShipTacticsFigure;

class ShipTacticsScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 320;
    static constexpr int kOpenDelayMs = 100;
    static constexpr int kFlashMs = 50;

    // A value outside 0..3 is taken as 0. `readOnly`: an old turn is being
    // viewed and the figures cannot be chosen.
    ShipTacticsScreen(AppContext& ctx, int value, bool readOnly, QWidget* parent = nullptr);

    int selected() const { return selected_; }
    // What a click on small figure v does.
    void choose(int value);
    // The figure the large picture shows (-1 before the first choice).
    int shownFigure() const;

    // The points of figure v in the unit square: the dotted curve, then the
    // two arrowhead strokes.
    struct Figure {
        std::vector<QPointF> dots;
        std::array<QLineF, 2> arrow;
    };
    static Figure figure(int value);

    QWidget* smallFigure(int value) const;
    QWidget* largeFigure() const;
    // A button by its English caption or by the caption it shows.
    QPushButton* button(const QString& text) const;
    QLabel* selectedLabel() const { return label_; }
    QTimer& openTimer() { return open_; }
    QTimer& flashTimer() { return flash_; }

  protected:
    void reject() override {}

  private:
    int initial_ = 0;
    int selected_ = 0;
    QTimer open_;
    QTimer flash_;
    std::array<ShipTacticsFigure*, 4> small_{};
    ShipTacticsFigure* large_ = nullptr;
    QLabel* label_ = nullptr;
    QList<QPushButton*> buttons_;
};

// Opens the screen modally over `parent` and returns the chosen value, 0..3
// (a read-only screen returns the value it opened with, made valid).
int openShipTacticsScreen(AppContext& ctx, QWidget* parent, int value, bool readOnly);

}  // namespace kv::ui
