#pragma once
// The running program: the frame, the app context over the session and the
// services, the screens' openers, and the start-up order.
#include <QPointer>
#include <QStringList>
#include <memory>

#include "ui/battles/battle_simulator_screen.h"
#include "ui/common/app_context.h"
#include "ui/common/frame_window.h"
#include "ui/common/main_screen.h"
#include "ui/player/map_screen.h"
#include "ui/player/options_screen.h"
#include "ui/setup/title_screen.h"
#include "ui/turns/messages_screen.h"

namespace kv::ui {

class GameProgram {
  public:
    // `session.programDirectory` says where KORVANTH.INI lives.
    GameProgram(Session& session, Dialogs& dialogs, MusicPlayer& music, SoundPlayer& sound,
                HelpService& help, Pictures& pictures);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Background, help, settings, converter menu, world tables, title.
    void start();
    // The frame's close button: what "Quit Korvanth" does, asking first
    // where the home screen would.
    void requestQuit();

    AppContext& context() { return ctx_; }
    Navigator& navigator() { return navigator_; }
    FrameWindow& frame() { return frame_; }
    TitleScreen* titleScreen() const { return title_; }
    MainScreen* gameSlotsScreen() const { return gameSlots_; }
    OptionsScreen* optionsScreen() const { return options_; }
    MapScreen* mapScreen() const { return map_; }
    MessagesScreen* messagesScreen() const { return messages_; }
    BattleSimulatorScreen* battleSimulatorScreen() const { return simulator_; }
    // The start-up steps in the order they ran.
    const QStringList& startupSteps() const { return steps_; }

  private:
    void registerScreens();
    // Scale, contrast, family marks and language as `ctx_.look` says, at
    // once.
    void applyLook();
    void reopenOptionsInNewLanguage();

    Navigator navigator_;
    AppContext ctx_;
    FrameWindow frame_;
    QPointer<TitleScreen> title_;
    QPointer<MainScreen> gameSlots_;
    QPointer<OptionsScreen> options_;
    // The map paints its turn once when built, so it belongs to one turn.
    QPointer<MapScreen> map_;
    QPointer<MessagesScreen> messages_;
    QPointer<BattleSimulatorScreen> simulator_;
    QStringList steps_;
};

}  // namespace kv::ui
