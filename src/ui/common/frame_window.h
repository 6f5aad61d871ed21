#pragma once
#include <QMainWindow>

class QAction;

namespace kv::ui {

// The program's first window: grey, titled "KORVANTH", with the "&Converter"
// menu, and deaf to close requests; the way out is "Quit Korvanth".
class FrameWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrameWindow(QWidget* parent = nullptr);
    // The borderless, disabled background that fills the frame.
    void showBackground();
    QWidget* background() const { return background_; }
    QAction* converterAction() const { return converter_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* converter_ = nullptr;
    QWidget* background_ = nullptr;
};

}  // namespace kv::ui
