#pragma once
#include <QMainWindow>

namespace kv::app {

// The program's first window: grey, titled, and deaf to close requests; the
// way out is "Quit Korvanth" on the Game Slots screen.
class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace kv::app
