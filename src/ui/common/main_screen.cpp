#include "ui/common/main_screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "ui/common/accessibility.h"
#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

MainScreen::MainScreen(AppContext& ctx, const QString& title, const QStringList& navTexts,
                       const QString& helpTopic, QWidget* parent)
    // On the frame's stage a screen is a plain child; built alone (tests, or
    // before there is a frame) it is a borderless window of its own.
    : QWidget(parent, parent != nullptr ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint),
      ctx_(ctx) {
    setObjectName(helpTopic);
    setWindowTitle(navText(title));
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    ScreenLook::apply(*this, ctx, helpTopic);

    title_ = new DragTitle(navText(title), this);
    title_->setFont(ScreenLook::titleFont(22));
    title_->setGeometry(12, 28, 420, 38);

    nav_ = NavLabels(this, navTexts, kNavTop);
    for (NavLabel* label : nav_.labels()) {
        if (const QKeySequence keys = navShortcut(label->name()); !keys.isEmpty()) {
            auto* shortcut = new QShortcut(keys, this);
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, label, [label] { a11y::press(*label); });
            label->setProperty(a11y::kShortcutProperty, keys.toString(QKeySequence::NativeText));
        }
        connect(label, &NavLabel::clicked, this, [this, label] {
            if (label->name() == "Help") {
                ScreenLook::pressF1(*this);
            } else {
                emit navigationClicked(label->name());
            }
        });
    }

    // It hides the screen, it closes nothing: drawn as a window put down
    // (a bar at the foot of a frame), not as a cross.
    closeIcon_ = new QLabel(this);
    QPixmap hidePicture(12, 12);
    hidePicture.fill(ScreenLook::background());
    {
        QPainter p(&hidePicture);
        p.setPen(ScreenLook::text());
        p.drawRect(0, 0, 11, 11);
        p.fillRect(2, 8, 8, 2, ScreenLook::text());
    }
    closeIcon_->setPixmap(hidePicture);
    closeIcon_->setAlignment(Qt::AlignCenter);
    closeIcon_->setGeometry(kWidth - 13, 1, 12, 12);
    closeIcon_->setCursor(Qt::PointingHandCursor);
    // Named contexts rather than tr(): tr() looks under the class's name with
    // its namespace, which the translation sources do not record.
    closeIcon_->setToolTip(QCoreApplication::translate(
        "MainScreen",
        "Hide this screen: nothing is closed or lost; its link brings it "
        "back, and Game Slots returns when no screen is left"));
    closeIcon_->installEventFilter(this);
    closeIcon_->setAccessibleName(QCoreApplication::translate("MainScreen", "Hide this window"));
    a11y::makePressable(*closeIcon_, QAccessible::PushButton, [this] { closeIconClicked(); });
    ScreenLook::keepPlaced(*this, [this](const QRect& area) { placeOn(area); });
}

QKeySequence navShortcut(const QString& link) {
    static const std::pair<const char*, int> kKeys[] = {
        {"Game Slots", Qt::Key_G},       {"Messages", Qt::Key_E}, {"Map", Qt::Key_M},
        {"Battle Simulator", Qt::Key_B}, {"Options", Qt::Key_O},
    };
    for (const auto& [text, key] : kKeys) {
        if (link == QLatin1String(text)) {
            return QKeySequence(Qt::ALT | Qt::Key(key));
        }
    }
    return {};
}

bool MainScreen::openLinkedScreen(const QString& link) {
    std::optional<ScreenId> id = linkedScreen(link);
    if (!id) {
        return false;
    }
    if (*id == ScreenId::GameSlots && ctx_.session.viewingOldTurn) {
        id = ScreenId::OldTurns;
    }
    return ctx_.navigator.open(*id);
}

void MainScreen::openScreen() {
    const QRect area = ScreenLook::hostArea(*this);
    if (!area.isEmpty()) {
        placeOn(area);
    }
    show();
    raise();
    activateWindow();
    // Keys (F1, the screen's own) go to the screen in front.
    if (!isAncestorOf(QApplication::focusWidget())) {
        setFocus();
    }
}

void MainScreen::placeOn(const QRect& screenGeometry) {
    if (maximised_) {
        // Back to the design size before measuring again.
        setFixedSize(kWidth, kHeight);
    }
    if (ScreenScaler::factorFor(*this, screenGeometry) == 1.0 &&
        ScreenLook::shouldMaximise(screenGeometry.width(), kWidth)) {
        ScreenScaler::apply(*this, 1.0);
        setFixedSize(screenGeometry.size());
        move(screenGeometry.topLeft());
        applyMaximisedLook(true);
    } else {
        ScreenLook::place(*this, screenGeometry);
        applyMaximisedLook(false);
    }
    nav_.layout();
}

void MainScreen::applyMaximisedLook(bool maximised) {
    maximised_ = maximised;
    setProperty("kvMaximised", maximised);
    title_->setDragEnabled(!maximised);
    closeIcon_->setVisible(!maximised);
}

void MainScreen::setNavVisible(const QString& name, bool visible) {
    if (NavLabel* label = nav_.find(name)) {
        label->setVisible(visible);
        nav_.layout();
    }
}

void MainScreen::closeIconClicked() {
    hide();
}

// A borderless window needs an edge of its own to stand out from the
// background behind it.
void MainScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(ScreenLook::navNormal());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A link pressed on the way out must not stay lit for the next visit.
void MainScreen::hideEvent(QHideEvent* event) {
    nav_.resetLooks();
    QWidget::hideEvent(event);
}

void MainScreen::mouseMoveEvent(QMouseEvent* event) {
    nav_.resetLooks();
    QWidget::mouseMoveEvent(event);
}

bool MainScreen::focusNextPrevChild(bool next) {
    QWidget* from = QApplication::focusWidget();
    if (from == nullptr || (from != this && !isAncestorOf(from))) {
        return QWidget::focusNextPrevChild(next);
    }
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from || w == nullptr) {
            return false;
        }
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == closeIcon_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        closeIconClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::ui
