/*
 * Runs the Ship's Tactics dialog: four small clickable figures and one large picture, all painted
 * by ShipTacticsFigure from the point lists figure() returns. A click reaches choose() through the
 * figure's clicked callback. choose() records the selection, shows it in the large picture and
 * inverts the clicked small figure until flash_ fires. The starting value is not shown at once:
 * open_ fires after the window is up and runs the same show-and-flash for the initial value. A
 * click before that stops open_, so the initial value cannot overwrite it. reject() does nothing,
 * so Quit's accept() is what ends the dialog.
 */
#include "ui/battles/ship_tactics_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <functional>

#include "turns/ship_orders.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/widget_lookup.h"

namespace kv::ui {

namespace {

const QColor kBlue(0, 0, 160);
const QColor kYellow(255, 255, 0);

}  // namespace

// One picture: a figure drawn in the unit square scaled to the widget.
class ShipTacticsFigure : public QWidget {
  public:
    // penWidth is the line width for a 200-pixel figure; paintEvent scales it to the widget's
    // actual size.
    ShipTacticsFigure(QWidget* parent, int penWidth) : QWidget(parent), pen_(penWidth) {}

    int value = -1;         // the figure shown, -1 none
    bool inverted = false;  // blue on yellow instead of yellow on blue
    // Called on a left press only; the large picture never sets it, so clicks there do nothing.
    std::function<void()> clicked;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor back = inverted ? kYellow : kBlue;
        const QColor ink = inverted ? kBlue : kYellow;
        // A disabled figure, as on a read-only screen, gets a darker background; the ink keeps its
        // colour.
        p.fillRect(rect(), isEnabled() ? back : back.darker(150));
        // The large picture stays plain background until the delayed opening or a choice sets its
        // value.
        if (value < 0) {
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        const ShipTacticsScreen::Figure f = ShipTacticsScreen::figure(value);
        const double w = width();
        const double h = height();
        auto at = [w, h](QPointF u) { return QPointF(u.x() * w, u.y() * h); };
        // The pen is scaled with the picture, so the small and the large
        // figures look alike.
        const double scale = std::min(w, h) / 200.0;
        // At 200x200 the scale is 1 and the pen is 8 wide; a 96x96 small figure gets 8 × 0.48 =
        // 3.84. The round cap makes each drawPoint a round dot rather than a square, and the
        // 1-pixel floor keeps very small widgets visible.
        QPen dotPen(ink, std::max(1.0, pen_ * scale), Qt::SolidLine, Qt::RoundCap);
        p.setPen(dotPen);
        for (QPointF d : f.dots) {
            p.drawPoint(at(d));
        }
        for (const QLineF& stroke : f.arrow) {
            p.drawLine(at(stroke.p1()), at(stroke.p2()));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && clicked) {
            clicked();
        }
    }

  private:
    int pen_;
};

// Gives the figure in unit-square coordinates, (0,0) at top-left, which paintEvent stretches to
// the widget. The value goes through validShipTactic first, and every result other than 0, 1 or 2
// takes the default case.
ShipTacticsScreen::Figure ShipTacticsScreen::figure(int value) {
    Figure f;
    auto curve = [&f](double end, auto point) {
        // Points every 0.05 of t, the end point included.
        const int steps = static_cast<int>(std::floor(end / 0.05 + 1e-9));
        // The 1e-9 stops rounding from losing the last point when the end is a whole number of
        // steps. End 1.0 gives 20 steps and 21 points. End 3.14 gives floor(62.8) = 62 steps, so
        // the last t is 3.10.
        for (int i = 0; i <= steps; ++i) {
            f.dots.push_back(point(0.05 * i));
        }
    };
    switch (validShipTactic(value)) {
        case 0:
            // Tactic 0: a straight line up at x 0.25 from y 0.85 to 0.2, with the arrowhead at its
            // top end.
            curve(1.0, [](double t) { return QPointF(0.25, 0.85 - 0.65 * t); });
            f.arrow = {QLineF(0.25, 0.2, 0.15, 0.3), QLineF(0.25, 0.2, 0.35, 0.3)};
            break;
        case 1:
            // Tactic 1: half a sine wave bowing up by 0.2 while x runs from 0.2 to about 0.79; the
            // arrowhead sits at lower right.
            curve(3.14,
                  [](double t) { return QPointF(0.2 + 0.6 * t / 3.14, 0.75 - std::sin(t) / 5); });
            f.arrow = {QLineF(0.7, 0.8, 0.85, 0.8), QLineF(0.85, 0.65, 0.85, 0.8)};
            break;
        case 2:
            // Tactic 2: the same half wave turned on its side, bowing right while y runs down from
            // 0.2; the arrowhead sits at upper left.
            curve(3.14,
                  [](double t) { return QPointF(0.25 + std::sin(t) / 5, 0.2 + 0.6 * t / 3.14); });
            f.arrow = {QLineF(0.2, 0.3, 0.2, 0.15), QLineF(0.35, 0.15, 0.2, 0.15)};
            break;
        default:
            // Any other value: a full sine wave of half that height across the figure, with the
            // arrowhead at right.
            curve(6.28,
                  [](double t) { return QPointF(0.2 + 0.6 * t / 6.28, 0.75 - std::sin(t) / 10); });
            f.arrow = {QLineF(0.7, 0.7, 0.85, 0.7), QLineF(0.85, 0.7, 0.85, 0.85)};
            break;
    }
    return f;
}

// initial_ and selected_ both start as the validated value, so selected() is already valid if the
// dialog closes before open_ fires.
ShipTacticsScreen::ShipTacticsScreen(AppContext& ctx, int value, bool readOnly, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      initial_(validShipTactic(value)),
      selected_(validShipTactic(value)) {
    setObjectName("ShipTacticsScreen");
    setWindowTitle(tr("Ship's Tactics"));
    setFixedSize(kWidth, kHeight);
    ScreenLook::apply(*this, ctx, "ShipTacticsScreen");

    auto* title = new QLabel(tr("Ship's Tactics"), this);
    title->setFont(ScreenLook::titleFont(18));
    title->setGeometry(14, 6, 300, 36);

    large_ = new ShipTacticsFigure(this, 8);
    large_->setGeometry(20, 50, 200, 200);
    label_ = new QLabel(tr("Selected Tactics"), this);
    label_->setAlignment(Qt::AlignCenter);
    label_->setGeometry(20, 254, 200, 20);

    // 0 upper left, 2 upper right, 1 lower left, 3 lower right.
    const QPoint places[4] = {{250, 50}, {250, 152}, {352, 50}, {352, 152}};
    // The loop index is both the tactic value and the slot in small_, so places[v] is where tactic
    // v sits.
    for (int v = 0; v < 4; ++v) {
        auto* f = new ShipTacticsFigure(this, 8);
        f->setGeometry(QRect(places[v], QSize(96, 96)));
        f->value = v;
        f->setObjectName(QString("Tactics %1").arg(v));
        f->setCursor(Qt::PointingHandCursor);
        // choose() checks isEnabled, so a disabled figure cannot change the selection even if it
        // is called directly.
        f->setEnabled(!readOnly);
        f->clicked = [this, v] { choose(v); };
        small_[size_t(v)] = f;
    }

    // Named by their English captions, which find them and their tips in
    // any language.
    auto addButton = [this](const char* caption, QRect r) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(caption);
        b->setToolTip(buttonTip(caption));
        b->setGeometry(r);
        // Without auto-default, Enter does not press Help or Quit.
        b->setAutoDefault(false);
        buttons_.append(b);
        return b;
    };
    // Help acts like the F1 key through ScreenLook::pressF1. Quit accepts, which is how the dialog
    // ends, since reject() is empty.
    connect(addButton(QT_TR_NOOP("Help"), {250, 270, 96, 28}), &QPushButton::clicked, this,
            [this] { ScreenLook::pressF1(*this); });
    connect(addButton(QT_TR_NOOP("Quit"), {352, 270, 96, 28}), &QPushButton::clicked, this,
            [this] { accept(); });

    // The value is shown as if its figure had been clicked, once the window
    // is up; a read-only screen shows it all the same.
    open_.setSingleShot(true);
    open_.setInterval(kOpenDelayMs);
    connect(&open_, &QTimer::timeout, this, [this] {
        const int v = initial_;
        selected_ = v;
        small_[size_t(v)]->inverted = true;
        small_[size_t(v)]->update();
        large_->value = v;
        large_->update();
        // This is the same flash a click gives: kFlashMs later flash_ restores the small figures'
        // colours, while the large picture keeps the value.
        flash_.start();
    });
    open_.start();
    flash_.setSingleShot(true);
    flash_.setInterval(kFlashMs);
    connect(&flash_, &QTimer::timeout, this, [this] {
        // All four are reset, not just the flashed one, so a second click during a flash leaves
        // none inverted.
        for (ShipTacticsFigure* f : small_) {
            f->inverted = false;
            f->update();
        }
    });
    applyButtonTips(*this);
}

// Out-of-range values and disabled figures are refused, so a read-only screen keeps its initial
// value.
void ShipTacticsScreen::choose(int value) {
    if (value < 0 || value > 3 || !small_[size_t(value)]->isEnabled()) {
        return;
    }
    // Stops the pending opening show, which would otherwise replace this choice with initial_ when
    // it fires.
    open_.stop();
    selected_ = value;
    small_[size_t(value)]->inverted = true;
    small_[size_t(value)]->update();
    large_->value = value;
    large_->update();
    flash_.start();
}

// -1 until open_ fires or a figure is chosen, since large_ starts with no value.
int ShipTacticsScreen::shownFigure() const {
    return large_->value;
}

QWidget* ShipTacticsScreen::smallFigure(int value) const {
    return value >= 0 && value < 4 ? small_[size_t(value)] : nullptr;
}

QWidget* ShipTacticsScreen::largeFigure() const {
    return large_;
}

// Object names are the untranslated captions, so an English caption matches first; otherwise the
// translated text shown is looked up by findButtonByText in the same list.
QPushButton* ShipTacticsScreen::button(const QString& text) const {
    for (QPushButton* b : buttons_) {
        if (b->objectName() == text) {
            return b;
        }
    }
    return findButtonByText(buttons_, text);
}

// Blocks in exec() until Quit; the result is whatever selected_ holds at that point.
int openShipTacticsScreen(AppContext& ctx, QWidget* parent, int value, bool readOnly) {
    ShipTacticsScreen screen(ctx, value, readOnly, parent);
    ScreenLook::place(screen);
    screen.exec();
    return screen.selected();
}

}  // namespace kv::ui
