#pragma once
// A stand-in for the home screen until the Game Slots screen is wired in:
// it plays the map tune, opens Options and Help, and quits.
#include "ui/common/main_screen.h"

class QPushButton;

namespace kv::ui {

class MusicLoop;

class GameSlotsStandIn : public MainScreen {
    Q_OBJECT
  public:
    explicit GameSlotsStandIn(AppContext& ctx, QWidget* parent = nullptr);
    QPushButton* quitButton() const { return quit_; }

  protected:
    void closeIconClicked() override;
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* quit_ = nullptr;
    MusicLoop* music_ = nullptr;
};

}  // namespace kv::ui
