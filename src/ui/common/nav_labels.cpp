/*
 * Builds the clickable navigation links along a main screen's top edge and the title that drags
 * its screen. Each NavLabel shows translated text but keeps its English name as its identity. It
 * moves between the Normal, Hover and Pressed looks on mouse events, and emits clicked on a left
 * release inside it or on keyboard activation. NavLabels creates the links as children of the
 * parent widget. It places them from right to left in design pixels and skips any that were hidden
 * explicitly. linkedScreen maps a link's English name to the screen it opens.
 */
#include "ui/common/nav_labels.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "ui/common/accessibility.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

namespace {

// Every name a main screen passes as a link or as its title.
[[maybe_unused]] constexpr const char* kNavigationTexts[] = {
    QT_TRANSLATE_NOOP("Navigation", "Game Slots"),
    QT_TRANSLATE_NOOP("Navigation", "Messages"),
    QT_TRANSLATE_NOOP("Navigation", "Map"),
    QT_TRANSLATE_NOOP("Navigation", "Battle Simulator"),
    QT_TRANSLATE_NOOP("Navigation", "Options"),
    QT_TRANSLATE_NOOP("Navigation", "Help"),
    QT_TRANSLATE_NOOP("Navigation", "View Old Turns"),
    QT_TRANSLATE_NOOP("Navigation", "Turn Manager"),
    QT_TRANSLATE_NOOP("Navigation", "KORVANTH ver 0.25"),
};

}  // namespace

QString navText(const QString& name) {
    // A name with no translation comes back unchanged, so it still shows as given.
    return QCoreApplication::translate("Navigation", name.toUtf8().constData());
}

NavLabel::NavLabel(const QString& name, QWidget* parent)
    : QLabel(navText(name), parent), name_(name) {
    QFont f = font();
    f.setBold(true);
    f.setPointSize(10);
    setFont(f);
    // adjustSize fits the label to its bold 10-point text, and NavLabels::layout reads that size
    // as the link's width.
    adjustSize();
    setCursor(Qt::PointingHandCursor);
    setLook(Look::Normal);
    // Tab reaches a link and Enter or Space follows it, as a click does.
    a11y::makePressable(*this, QAccessible::Link, [this] { emit clicked(); });
}

void NavLabel::setLook(Look look) {
    look_ = look;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, look == Look::Normal  ? ScreenLook::navNormal()
                                       : look == Look::Hover ? ScreenLook::navHover()
                                                             : ScreenLook::navPressed());
    setPalette(pal);
}

void NavLabel::enterEvent(QEnterEvent* event) {
    // A pressed link keeps its pressed look when the pointer comes back over it.
    if (look_ != Look::Pressed) {
        setLook(Look::Hover);
    }
    QLabel::enterEvent(event);
}

// Leaving a link for another window (where the background cannot reset it)
// must not leave it lit.
void NavLabel::leaveEvent(QEvent* event) {
    if (look_ == Look::Hover) {
        setLook(Look::Normal);
    }
    QLabel::leaveEvent(event);
}

void NavLabel::mousePressEvent(QMouseEvent* event) {
    // A press only changes the look; the link fires on release.
    if (event->button() == Qt::LeftButton) {
        setLook(Look::Pressed);
    }
}

void NavLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Example: a release at (-3, 5) lies outside the rect, so the link returns to Normal and emits
    // nothing.
    const bool inside = rect().contains(event->position().toPoint());
    setLook(inside ? Look::Hover : Look::Normal);
    if (inside) {
        emit clicked();
    }
}

NavLabels::NavLabels(QWidget* parent, const QStringList& names, int top)
    : parent_(parent), top_(top) {
    for (const QString& name : names) {
        labels_.push_back(new NavLabel(name, parent));
    }
    layout();
}

void NavLabels::layout() {
    if (parent_ == nullptr) {
        return;
    }
    // In design pixels, however large the screen is shown.
    const double f = ScreenScaler::factorOf(*parent_);
    // Converts a shown size to design pixels; at factor 1.5 a parent 924 pixels wide gives 616.
    auto design = [f](int shown) { return static_cast<int>(std::lround(shown / f)); };
    // Example: with a design width of 640 the last link ends at 627; if it is 60 wide it starts at
    // 567, and the next link ends at 540.
    int right = design(parent_->width()) - kRightMargin;
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
        NavLabel* label = *it;
        // Only links hidden by an explicit hide() are skipped; a link that is merely not shown
        // yet, because its parent is hidden, still takes its place.
        if (label->isHidden() && label->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            continue;
        }
        int width = design(label->width());
        if (f != 1.0) {
            // Text does not grow exactly with its font: fit the link to its
            // text as shown.
            width = static_cast<int>(std::ceil(label->sizeHint().width() / f));
            label->resize(width, design(label->height()));
        }
        label->move(right - width, top_);
        right -= width + kGap;
    }
}

void NavLabels::resetLooks() {
    for (NavLabel* label : labels_) {
        // This is the way to clear a Pressed look, which leaveEvent leaves alone.
        if (label->look() != NavLabel::Look::Normal) {
            label->setLook(NavLabel::Look::Normal);
        }
    }
}

NavLabel* NavLabels::find(const QString& name) const {
    for (NavLabel* label : labels_) {
        // Compares the English name, not the shown translation, so lookups work in any language.
        if (label->name() == name) {
            return label;
        }
    }
    return nullptr;
}

DragTitle::DragTitle(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setDragEnabled(true);
}

void DragTitle::setDragEnabled(bool enabled) {
    // Switching dragging on or off also cancels a drag in progress.
    dragEnabled_ = enabled;
    setToolTip(enabled ? QCoreApplication::translate("ScreenLook", ScreenLook::kDragTip)
                       : QString());
    dragging_ = false;
}

void DragTitle::mousePressEvent(QMouseEvent* event) {
    if (dragEnabled_ && event->button() == Qt::LeftButton) {
        dragging_ = true;
        // Global positions are used because the label moves with the screen it drags, so its local
        // positions would shift under the pointer.
        pressedAt_ = event->globalPosition().toPoint();
    }
    QLabel::mousePressEvent(event);
}

void DragTitle::mouseMoveEvent(QMouseEvent* event) {
    if (dragEnabled_ && dragging_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint now = event->globalPosition().toPoint();
        // The title's own screen moves: on the frame's stage that is a child,
        // kept wholly inside the stage when it fits.
        QWidget* screen = parentWidget() != nullptr ? parentWidget() : window();
        QPoint to = screen->pos() + (now - pressedAt_);
        if (!screen->isWindow() && screen->parentWidget() != nullptr) {
            const QSize host = screen->parentWidget()->size();
            // std::max keeps the upper bound at 0 or above. Example: a 924-wide screen in an
            // 800-wide host is pinned at x 0.
            to.setX(std::clamp(to.x(), 0, std::max(0, host.width() - screen->width())));
            to.setY(std::clamp(to.y(), 0, std::max(0, host.height() - screen->height())));
        }
        screen->move(to);
        // The anchor follows the pointer, so each move adds only the step since the last event.
        pressedAt_ = now;
    }
    QLabel::mouseMoveEvent(event);
}

std::optional<ScreenId> linkedScreen(const QString& name) {
    // Only these five names open a screen; any other name, such as "Help", gives nullopt.
    static const std::pair<const char*, ScreenId> kLinks[] = {
        {"Game Slots", ScreenId::GameSlots},
        {"Messages", ScreenId::Messages},
        {"Map", ScreenId::Map},
        {"Battle Simulator", ScreenId::BattleSimulator},
        {"Options", ScreenId::Options},
    };
    for (const auto& [text, id] : kLinks) {
        if (name == QLatin1String(text)) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace kv::ui
