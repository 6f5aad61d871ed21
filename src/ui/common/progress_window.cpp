/*
 * Shows a frameless, always-on-top wait window whose bar a 50 ms timer moves towards the shared
 * context's progressValue. The timer runs only while the window is shown: showEvent starts it and
 * hideEvent stops it. start() empties the bar before showing. Each tick clamps the shared value in
 * place and moves the bar up by at most kStep, or straight down to a lower target.
 */
#include "ui/common/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

ProgressWindow::ProgressWindow(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ctx_(ctx) {
    setObjectName("ProgressWindow");
    setWindowTitle(QCoreApplication::translate("ProgressWindow", "Please wait..."));
    setFixedSize(260, 76);
    ScreenLook::applyColours(*this);
    ScreenLook::applySkin(*this, ctx.session.settings, ctx.pictures);
    auto* label = new QLabel(QCoreApplication::translate("ProgressWindow", "Please wait..."), this);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(11);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(10, 8, 240, 24);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setGeometry(16, 40, 228, 20);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ProgressWindow::tick);
}

// For example, bar 10 and value 50 give 14; bar 48 gives 50, never overshooting; bar 70 and value
// 30 give 30 at once; value 150 is treated as 100.
int ProgressWindow::nextBarValue(int bar, int progressValue) {
    const int target = std::clamp(progressValue, 0, 100);
    if (bar >= target) {
        return target;
    }
    return std::min(bar + kStep, target);
}

void ProgressWindow::tick() {
    int& value = ctx_.progressValue;
    // The clamped value is written back, so anyone else reading ctx_.progressValue also sees
    // 0..100.
    value = std::clamp(value, 0, 100);
    setFocus();
    bar_->setValue(nextBarValue(bar_->value(), value));
}

int ProgressWindow::barValue() const {
    return bar_->value();
}

void ProgressWindow::start() {
    // Reset before showing, so a reused window does not start where the last operation left its
    // bar.
    bar_->setValue(0);
    ScreenLook::place(*this);
    show();
    raise();
}

void ProgressWindow::showEvent(QShowEvent* event) {
    // Started here rather than in start(), so any way of showing the window makes the bar move.
    timer_.start();
    QWidget::showEvent(event);
}

// The window goes when its operation ends; the window manager cannot take
// it away half-way.
void ProgressWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        QApplication::beep();
        return;
    }
    QWidget::closeEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent* event) {
    // Stopping on hide means no ticks touch the shared value while nothing is on screen.
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace kv::ui
