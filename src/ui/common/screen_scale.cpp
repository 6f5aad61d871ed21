#include "ui/common/screen_scale.h"

#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kv::ui {

namespace {

constexpr const char* kScalerName = "kvScreenScaler";

int scaled(int v, double f) {
    return static_cast<int>(std::lround(v * f));
}

// Edges rather than sizes are scaled, so widgets that touch keep touching.
QRect scaledRect(const QRect& r, double f) {
    const int left = scaled(r.x(), f);
    const int top = scaled(r.y(), f);
    return QRect(left, top, scaled(r.x() + r.width(), f) - left,
                 scaled(r.y() + r.height(), f) - top);
}

// The "no limit" of a maximum size stays no limit.
QSize scaledLimit(const QSize& s, double f) {
    auto one = [f](int v) {
        return v >= QWIDGETSIZE_MAX ? v : std::min(QWIDGETSIZE_MAX, scaled(v, f));
    };
    return QSize(one(s.width()), one(s.height()));
}

bool managedByLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent != nullptr && parent->layout() != nullptr;
}

}  // namespace

double ScreenScaler::fitFactor(QSize area, QSize design, bool oneToOne) {
    if (oneToOne || design.isEmpty() || area.isEmpty()) {
        return 1.0;
    }
    const double f =
        std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
    // Hundredths: a frame a pixel wider or narrower does not lay every
    // screen out again.
    return std::max(1.0, std::floor(f * 100.0) / 100.0);
}

ScreenScaler::ScreenScaler(QWidget& root) : QObject(&root), root_(root) {
    setObjectName(kScalerName);
}

ScreenScaler* ScreenScaler::of(const QWidget& root) {
    // By name and dynamic_cast: the helper has no meta-object of its own.
    return dynamic_cast<ScreenScaler*>(
        root.findChild<QObject*>(kScalerName, Qt::FindDirectChildrenOnly));
}

void ScreenScaler::apply(QWidget& root, double factor) {
    ScreenScaler* scaler = of(root);
    if (scaler == nullptr) {
        if (factor == 1.0) {
            return;
        }
        scaler = new ScreenScaler(root);
    }
    scaler->scaleTo(factor);
}

double ScreenScaler::factorOf(const QWidget& widget) {
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        if (ScreenScaler* scaler = of(*w)) {
            return scaler->factor_;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return 1.0;
}

double ScreenScaler::factorFor(const QWidget& window, const QRect& area) {
    double frame = 1.0;
    for (const QWidget* w = window.parentWidget(); w != nullptr; w = w->parentWidget()) {
        const QVariant v = w->property(kFrameScaleProperty);
        if (v.isValid()) {
            frame = v.toDouble();
            break;
        }
    }
    if (frame <= 1.0) {
        return 1.0;
    }
    // A window opened over a screen keeps the screen's scale, but never
    // grows past the area it is centred in.
    const QSize design = designSize(window);
    return std::min(frame, fitFactor(area.size(), design, false));
}

QSize ScreenScaler::designSize(const QWidget& window) {
    if (ScreenScaler* scaler = of(window)) {
        auto found = scaler->designs_.find(const_cast<QWidget*>(&window));
        if (found != scaler->designs_.end()) {
            return found->geometry.size();
        }
    }
    return window.size();
}

QRect ScreenScaler::paintInDesign(QPainter& painter, const QWidget& widget) {
    const double f = factorOf(widget);
    if (f == 1.0) {
        return widget.rect();
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(f, f);
    return QRect(0, 0, static_cast<int>(std::lround(widget.width() / f)),
                 static_cast<int>(std::lround(widget.height() / f)));
}

QPoint ScreenScaler::toDesign(const QWidget& widget, QPointF shown) {
    const double f = factorOf(widget);
    return f == 1.0 ? shown.toPoint() : (shown / f).toPoint();
}

bool ScreenScaler::belongs(const QWidget* w) const {
    // Windows opened by the screen scale themselves when they are placed.
    for (const QWidget* p = w; p != nullptr && p != &root_; p = p->parentWidget()) {
        if (p->isWindow()) {
            return false;
        }
    }
    return true;
}

ScreenScaler::Design& ScreenScaler::track(QWidget* w) {
    auto found = designs_.find(w);
    if (found != designs_.end()) {
        return *found;
    }
    Design d;
    // A widget met for the first time was placed by code, in design pixels.
    d.geometry = w->geometry();
    d.minimum = w->minimumSize();
    d.maximum = w->maximumSize();
    // A widget with a style sheet of its own does not follow its parent's
    // font any more: it is given its size itself.
    if (w == &root_ || w->testAttribute(Qt::WA_SetFont) || !w->styleSheet().isEmpty()) {
        const QFont font = w->font();
        const QWidget* parent = w == &root_ ? nullptr : w->parentWidget();
        // A font of its own made from the (already scaled) inherited one,
        // say to make it bold, keeps the inherited size.
        const bool inheritedSize =
            parent != nullptr && factor_ != 1.0 && font.pointSizeF() == parent->font().pointSizeF();
        const double unscale = inheritedSize ? factor_ : 1.0;
        if (font.pointSizeF() > 0) {
            d.pointSize = font.pointSizeF() / unscale;
        } else {
            d.pixelSize = static_cast<int>(std::lround(font.pixelSize() / unscale));
        }
    }
    d.shownGeometry = d.geometry;
    d.shownMinimum = d.minimum;
    d.shownMaximum = d.maximum;
    // What is shown now, which a font inherited at the scale already is.
    d.shownPointSize = d.pointSize > 0 ? w->font().pointSizeF() : -1;
    d.shownPixelSize = d.pixelSize > 0 ? w->font().pixelSize() : -1;
    w->installEventFilter(this);
    if (w != &root_) {
        connect(w, &QObject::destroyed, this, [this, w] { designs_.remove(w); });
    }
    return designs_[w] = d;
}

void ScreenScaler::noticeChanges(QWidget* w, Design& d) {
    if (w == &root_) {
        return;  // The root is sized and placed by whoever shows it.
    }
    const QRect now = w->geometry();
    if (now.topLeft() != d.shownGeometry.topLeft()) {
        d.geometry.moveTopLeft(now.topLeft());
    }
    if (now.size() != d.shownGeometry.size()) {
        d.geometry.setSize(now.size());
    }
    if (w->minimumSize() != d.shownMinimum) {
        d.minimum = w->minimumSize();
    }
    if (w->maximumSize() != d.shownMaximum) {
        d.maximum = w->maximumSize();
    }
    if (d.pointSize > 0 && w->font().pointSizeF() > 0 &&
        w->font().pointSizeF() != d.shownPointSize) {
        d.pointSize = w->font().pointSizeF();
    } else if (d.pixelSize > 0 && w->font().pixelSize() > 0 &&
               w->font().pixelSize() != d.shownPixelSize) {
        d.pixelSize = w->font().pixelSize();
    }
}

void ScreenScaler::show(QWidget* w, Design& d) {
    const double f = factor_;
    d.shownMinimum = f == 1.0 ? d.minimum : scaledLimit(d.minimum, f);
    d.shownMaximum = f == 1.0 ? d.maximum : scaledLimit(d.maximum, f);
    w->setMinimumSize(d.shownMinimum);
    w->setMaximumSize(d.shownMaximum);
    if (d.pointSize > 0 || d.pixelSize > 0) {
        QFont font = w->font();
        if (d.pointSize > 0) {
            d.shownPointSize = d.pointSize * f;
            font.setPointSizeF(d.shownPointSize);
        } else {
            d.shownPixelSize = std::max(1, scaled(d.pixelSize, f));
            font.setPixelSize(d.shownPixelSize);
        }
        w->setFont(font);
    }
    if (w == &root_) {
        w->resize(d.geometry.size() * f);
        d.shownGeometry = QRect(w->pos(), w->size());
    } else if (!managedByLayout(w)) {
        d.shownGeometry = f == 1.0 ? d.geometry : scaledRect(d.geometry, f);
        w->setGeometry(d.shownGeometry);
        d.shownGeometry = w->geometry();
    } else {
        d.shownGeometry = w->geometry();
    }
    // A picture that fills its label grows with it, smoothly.
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && w != &root_) {
        const QPixmap picture = label->pixmap();
        const bool fills = !picture.isNull() &&
                           std::abs(picture.width() - d.geometry.width()) <= 2 &&
                           std::abs(picture.height() - d.geometry.height()) <= 2;
        if (fills && !label->hasScaledContents()) {
            label->setScaledContents(true);
            d.scaledPicture = true;
        } else if (d.scaledPicture && f == 1.0) {
            label->setScaledContents(false);
            d.scaledPicture = false;
        }
    }
}

void ScreenScaler::scaleTo(double factor) {
    applying_ = true;
    // The root first: its font reaches the children that have none of
    // their own, which keep it.
    Design& rootDesign = track(&root_);
    factor_ = factor;
    show(&root_, rootDesign);
    QList<QWidget*> widgets = root_.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!belongs(w)) {
            continue;
        }
        Design& d = track(w);
        noticeChanges(w, d);
        show(w, d);
    }
    applying_ = false;
}

bool ScreenScaler::eventFilter(QObject* watched, QEvent* event) {
    if (applying_) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::FontChange: {
            auto found = designs_.find(w);
            if (w == &root_ || found == designs_.end() || factor_ == 1.0 || managedByLayout(w)) {
                break;
            }
            // The screen moved, resized or re-fonted a widget itself, in
            // design pixels: show it at the scale again.
            Design& d = *found;
            const bool changed = w->geometry() != d.shownGeometry ||
                                 (d.pointSize > 0 && w->font().pointSizeF() != d.shownPointSize);
            if (changed) {
                applying_ = true;
                noticeChanges(w, d);
                show(w, d);
                applying_ = false;
            }
            break;
        }
        case QEvent::ChildAdded:
            // Widgets a screen adds later are scaled as soon as events settle.
            if (factor_ != 1.0 && !rescanPending_ &&
                static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
                rescanPending_ = true;
                QTimer::singleShot(0, this, [this] {
                    rescanPending_ = false;
                    scaleTo(factor_);
                });
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace kv::ui
