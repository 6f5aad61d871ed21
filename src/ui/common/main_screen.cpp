#include "ui/common/main_screen.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

MainScreen::MainScreen(AppContext& ctx, const QString& title, const QStringList& navTexts,
                       const QString& helpTopic, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ctx_(ctx) {
    setObjectName(helpTopic);
    setWindowTitle(title);
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    ScreenLook::apply(*this, ctx, helpTopic);

    title_ = new DragTitle(title, this);
    QFont big("serif");
    big.setPointSize(22);
    big.setBold(true);
    title_->setFont(big);
    title_->setGeometry(12, 28, 420, 38);

    nav_ = NavLabels(this, navTexts, kNavTop);
    for (NavLabel* label : nav_.labels()) {
        connect(label, &NavLabel::clicked, this, [this, label] {
            if (label->text() == "Help") {
                ScreenLook::pressF1(*this);
            } else {
                emit navigationClicked(label->text());
            }
        });
    }

    closeIcon_ = new QLabel(this);
    const QPixmap closePicture = ctx.pictures.pixmap("CLOSE.BMP");
    if (closePicture.isNull()) {
        closeIcon_->setText(QString::fromUtf8("\u2716"));
    } else {
        closeIcon_->setPixmap(closePicture);
        closeIcon_->setScaledContents(true);
    }
    closeIcon_->setAlignment(Qt::AlignCenter);
    closeIcon_->setGeometry(kWidth - 13, 1, 12, 12);
    closeIcon_->setCursor(Qt::PointingHandCursor);
    closeIcon_->setToolTip("Hide this window");
    closeIcon_->installEventFilter(this);
}

void MainScreen::openScreen() {
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        placeOn(screen->geometry());
    }
    show();
    raise();
    activateWindow();
}

void MainScreen::placeOn(const QRect& screenGeometry) {
    if (maximised_) {
        // Back to the design size before measuring again.
        setFixedSize(kWidth, kHeight);
    }
    if (ScreenLook::shouldMaximise(screenGeometry.width(), kWidth)) {
        setFixedSize(screenGeometry.size());
        move(screenGeometry.topLeft());
        applyMaximisedLook(true);
    } else {
        ScreenLook::place(*this, screenGeometry);
        applyMaximisedLook(false);
    }
}

void MainScreen::applyMaximisedLook(bool maximised) {
    maximised_ = maximised;
    setProperty("kvMaximised", maximised);
    title_->setDragEnabled(!maximised);
    closeIcon_->setVisible(!maximised);
}

void MainScreen::setNavVisible(const QString& text, bool visible) {
    if (NavLabel* label = nav_.find(text)) {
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

void MainScreen::mouseMoveEvent(QMouseEvent* event) {
    nav_.resetLooks();
    QWidget::mouseMoveEvent(event);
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
