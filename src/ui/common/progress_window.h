#pragma once
// "Please wait...": a small centred window whose bar creeps towards
// `progressValue` while a long operation runs and lets events through.
#include <QTimer>
#include <QWidget>

class QProgressBar;

namespace kv::ui {

struct AppContext;

class ProgressWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kIntervalMs = 50;
    static constexpr int kStep = 4;

    explicit ProgressWindow(AppContext& ctx, QWidget* parent = nullptr);

    // The bar after one tick: 4 more, never past the target nor 100.
    static int nextBarValue(int bar, int progressValue);
    // One timer tick: the session's value is made a whole number 0..100 and
    // the bar moves towards it.
    void tick();
    int barValue() const;
    // Shows the window centred, the bar empty, the timer running.
    void start();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    AppContext& ctx_;
    QProgressBar* bar_ = nullptr;
    QTimer timer_;
};

}  // namespace kv::ui
