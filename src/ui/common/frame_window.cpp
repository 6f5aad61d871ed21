#include "ui/common/frame_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "ui/common/screen_look.h"

namespace kv::ui {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("KORVANTH");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ScreenLook::frameGrey());
    setPalette(pal);
    setAutoFillBackground(true);
    converter_ = menuBar()->addAction("&Converter");
    // Enabled once the converter screen is there to open.
    converter_->setEnabled(false);
    resize(800, 600);
}

void FrameWindow::showBackground() {
    if (background_ == nullptr) {
        background_ = new QWidget(this);
        QPalette pal = background_->palette();
        pal.setColor(QPalette::Window, ScreenLook::background());
        background_->setPalette(pal);
        background_->setAutoFillBackground(true);
        background_->setEnabled(false);
        setCentralWidget(background_);
    }
    background_->show();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace kv::ui
