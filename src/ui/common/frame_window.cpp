/*
 * Builds the program's main window and keeps its central stage, which holds every screen, watched
 * through an event filter. When the stage is resized, the background is fitted to it again and the
 * scale factor is recomputed. Each widget added to the stage is filtered too, so that hiding or
 * closing one queues a single zero-delay check that emits stageEmptied when no screen is left
 * shown. Closing the frame only emits closeRequested until allowClose has been called.
 */
#include "ui/common/frame_window.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTimer>

#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("KORVANTH");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ScreenLook::frameGrey());
    setPalette(pal);
    setAutoFillBackground(true);
    // The action is created without text; retranslate() gives it its text, now and on each
    // language change.
    converter_ = menuBar()->addAction(QString());
    retranslate();
    // Enabled once the converter screen is there to open.
    converter_->setEnabled(false);
    stage_ = new QWidget(this);
    stage_->setObjectName("frameStage");
    // Installed before any screen is added, so that every ChildAdded on the stage reaches the
    // filter.
    stage_->installEventFilter(this);
    setCentralWidget(stage_);
    resize(800, 600);
}

void FrameWindow::retranslate() {
    converter_->setText(QCoreApplication::translate("FrameWindow", "&Converter"));
}

void FrameWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void FrameWindow::showBackground() {
    if (background_ == nullptr) {
        background_ = new QWidget(stage_);
        background_->setObjectName("frameBackground");
        QPalette pal = background_->palette();
        pal.setColor(QPalette::Window, ScreenLook::background());
        background_->setPalette(pal);
        background_->setAutoFillBackground(true);
        // Disabled, so that it takes no clicks or focus away from the screens on top of it.
        background_->setEnabled(false);
        background_->setGeometry(stage_->rect());
        // Lowered so that screens already on the stage stay in front of it.
        background_->lower();
    }
    background_->show();
}

QList<QWidget*> FrameWindow::shownScreens() const {
    QList<QWidget*> shown;
    for (QObject* child : stage_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Windows parented to the stage and the background are not screens; isVisibleTo judges
        // against the stage, not against the frame.
        if (w != nullptr && w != background_ && !w->isWindow() && w->isVisibleTo(stage_)) {
            shown.append(w);
        }
    }
    return shown;
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // closing_ is read after the signal, so a handler that calls allowClose during the emit
        // lets this same close go through.
        emit closeRequested();
    }
    // Closed only when the request ended the program.
    event->setAccepted(closing_);
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stage_) {
        if (event->type() == QEvent::Resize) {
            if (background_ != nullptr) {
                background_->setGeometry(stage_->rect());
            }
            updateScale();
        } else if (event->type() == QEvent::ChildAdded) {
            // Screens tell the stage when they go, so it never stays empty.
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                // Filtering each child is what lets its Hide and Close events reach the branch
                // below.
                w->installEventFilter(this);
            }
        }
    } else if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
               watched->parent() == stage_ && watched != background_) {
        lastHidden_ = qobject_cast<QWidget*>(watched);
        // Several hides in one pass, such as a screen hiding while another is shown, queue only
        // one check, and that check runs after the pass, when the replacement is already visible.
        if (!checkPending_) {
            checkPending_ = true;
            QTimer::singleShot(0, this, &FrameWindow::checkStage);
        }
    }
    // Events are passed on and never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void FrameWindow::setOneToOne(bool oneToOne) {
    oneToOne_ = oneToOne;
    updateScale();
}

void FrameWindow::updateScale() {
    const double scale = ScreenScaler::frameFactor(stage_->size(), oneToOne_);
    // The property test makes the first call publish the scale even when it equals the starting
    // 1.0.
    if (scale == scale_ && stage_->property(ScreenScaler::kFrameScaleProperty).isValid()) {
        return;
    }
    scale_ = scale;
    // Windows opened over the game look for it on the frame; the screens on
    // the stage watch the stage's property and place themselves again.
    setProperty(ScreenScaler::kFrameScaleProperty, scale);
    stage_->setProperty(ScreenScaler::kFrameScaleProperty, scale);
}

void FrameWindow::checkStage() {
    // The flag is cleared first, so a hide after this point queues a new check.
    checkPending_ = false;
    // No signal is sent while the program is ending or while the frame is hidden.
    if (!closing_ && isVisible() && shownScreens().isEmpty()) {
        emit stageEmptied(lastHidden_);
    }
}

}  // namespace kv::ui
