#pragma once
#include <QMainWindow>
#include <QPointer>

class QAction;

namespace kv::ui {

// The program's one top-level window: grey, titled "KORVANTH", with the
// "&Converter" menu. Every screen lives on its stage, so nothing the player
// does to the frame (a click, its menu, maximising) can hide the game behind
// it. Its close button asks for what "Quit Korvanth" does; the frame itself
// closes only once the program has decided to end.
class FrameWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrameWindow(QWidget* parent = nullptr);
    // The borderless, disabled background that fills the stage.
    void showBackground();
    QWidget* background() const { return background_; }
    // Where the screens live: the frame's whole client area under the menu.
    QWidget* stage() const { return stage_; }
    QAction* converterAction() const { return converter_; }
    // The screens on the stage that are shown, the frontmost last.
    QList<QWidget*> shownScreens() const;
    // From now on a close request closes the frame (the program is ending).
    void allowClose() { closing_ = true; }
    // The factor the screens are shown at: the largest at which the 640 x
    // 480 design fits the stage, or 1 when the player keeps 1:1. Screens
    // on the stage follow a change at once.
    double screenScale() const { return scale_; }
    void setOneToOne(bool oneToOne);

  signals:
    // The window manager's close button was pressed.
    void closeRequested();
    // The last screen on the stage was hidden (checked once events settle);
    // `last` is the screen that went last.
    void stageEmptied(QWidget* last);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The frame is built before the player's language is known, and lives
    // on when it changes: its menu follows.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void retranslate();
    void checkStage();
    void updateScale();

    QAction* converter_ = nullptr;
    QWidget* stage_ = nullptr;
    QWidget* background_ = nullptr;
    bool closing_ = false;
    bool checkPending_ = false;
    bool oneToOne_ = false;
    double scale_ = 1.0;
    QPointer<QWidget> lastHidden_;
};

}  // namespace kv::ui
