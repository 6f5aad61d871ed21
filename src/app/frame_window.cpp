/*
 * Sets up a grey 800 x 600 main window with a disabled Converter menu entry.
 */
#include "frame_window.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace kv::app {

FrameWindow::FrameWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("KORVANTH");
    setStyleSheet("QMainWindow { background-color: rgb(128, 128, 128); }");
    QAction* converter = menuBar()->addAction("&Converter");
    converter->setEnabled(false);
    resize(800, 600);
}

// Ignoring the event keeps the window open on every close request.
void FrameWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace kv::app
