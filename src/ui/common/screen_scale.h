#pragma once
// The screens are laid out for 640 x 480. On a larger frame they are shown
// larger: every widget's place, size and font are multiplied by one factor,
// so text is drawn at its new size (crisp) and pictures are scaled smoothly,
// while every widget stays a real widget that takes clicks, keys and the
// screen reader as before. Code keeps working in design pixels: a widget
// that a screen moves or resizes later is taken to be placed in design
// pixels and is scaled again.
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QPointF;
class QWidget;

namespace kv::ui {

class ScreenScaler : public QObject {
  public:
    // The design the screens are drawn for.
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 480;
    // The name of the frame's (and its stage's) dynamic property that holds
    // the factor chosen for it.
    static constexpr const char* kFrameScaleProperty = "kvFrameScale";

    // The largest factor at which a design of `design` fits into `area`;
    // never below 1 (a smaller frame shows the design size, as before) and
    // exactly 1 with `oneToOne`.
    static double fitFactor(QSize area, QSize design, bool oneToOne);
    // For the frame: the 640 x 480 design in the frame's client area.
    static double frameFactor(QSize stage, bool oneToOne) {
        return fitFactor(stage, QSize(kDesignWidth, kDesignHeight), oneToOne);
    }

    // Shows `root` and all its widgets at `factor` times their design (the
    // state they were in when first scaled). A factor of 1 on a window that
    // was never scaled does nothing at all.
    static void apply(QWidget& root, double factor);
    // The factor `widget` is shown at: that of the nearest scaled window or
    // screen it belongs to, 1 when none.
    static double factorOf(const QWidget& widget);
    // The factor the frame that `window` belongs to asks for (1 outside a
    // frame), fitted to `area` for a window whose design is `design`.
    static double factorFor(const QWidget& window, const QRect& area);
    // The design size of a scaled window (its size when never scaled).
    static QSize designSize(const QWidget& window);
    // For a widget that paints itself in design pixels: scales the painter
    // (pictures smooth) and gives the widget's rectangle in design pixels.
    static QRect paintInDesign(QPainter& painter, const QWidget& widget);
    // A point on such a widget (a mouse position) in design pixels.
    static QPoint toDesign(const QWidget& widget, QPointF shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Design {
        QRect geometry;
        QSize minimum;
        QSize maximum;
        double pointSize = -1;  // of a font of its own, else -1
        int pixelSize = -1;
        QRect shownGeometry;
        QSize shownMinimum;
        QSize shownMaximum;
        double shownPointSize = -1;
        int shownPixelSize = -1;
        bool scaledPicture = false;
    };

    explicit ScreenScaler(QWidget& root);
    static ScreenScaler* of(const QWidget& root);
    void scaleTo(double factor);
    Design& track(QWidget* w);
    // Takes over what code set since the last scaling as the new design.
    void noticeChanges(QWidget* w, Design& d);
    void show(QWidget* w, Design& d);
    bool belongs(const QWidget* w) const;

    QWidget& root_;
    double factor_ = 1.0;
    bool applying_ = false;
    bool rescanPending_ = false;
    QHash<QWidget*, Design> designs_;
};

}  // namespace kv::ui
