/*
 * The home screen's placeholder builds a heading and a quit button, routes the frame's navigation
 * links to the navigator, and starts the map tune as soon as it is built. Each time it is shown,
 * the Messages and Map links appear only while a turn is in play, and its close icon minimises it
 * instead of closing it.
 */
#include "ui/setup/game_slots_stand_in.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/app_context.h"
#include "ui/common/media_paths.h"

namespace kv::ui {

GameSlotsStandIn::GameSlotsStandIn(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "KORVANTH ver 0.25", {"Messages", "Map", "Options", "Help"},
                 "GameSlotsScreen", parent) {
    auto* heading = new QLabel("Game Slots", this);
    QFont f = heading->font();
    f.setPointSize(16);
    f.setBold(true);
    heading->setFont(f);
    heading->setGeometry(12, 70, 300, 30);

    quit_ = new QPushButton("Quit Korvanth", this);
    quit_->setToolTip("Stop Playing this Wonderful Game");
    quit_->setGeometry(kWidth - 170, kHeight - 60, 150, 32);
    // Quitting goes through quitKorvanth with the shared context, because the close icon of this
    // screen only minimises it.
    connect(quit_, &QPushButton::clicked, this, [this] { quitKorvanth(context()); });

    // Only Options, Messages and Map are routed here; any other link text, Help included, gets no
    // action from this handler.
    connect(this, &MainScreen::navigationClicked, this, [this](const QString& text) {
        if (text == "Options") {
            context().navigator.open(ScreenId::Options);
        } else if (text == "Messages") {
            context().navigator.open(ScreenId::Messages);
        } else if (text == "Map") {
            context().navigator.open(ScreenId::Map);
        }
    });
    // The loop is a Qt child of this screen, so it is deleted along with the screen.
    music_ = new MusicLoop(ctx.music, ctx.session.settings, mediaFile("MAPPA.MID"), 100, this);
    music_->start();
}

void GameSlotsStandIn::showEvent(QShowEvent* event) {
    // Only the exact value 1 counts as in play. It is read on every show, so the links follow
    // changes made while the screen was hidden.
    const bool inPlay = context().session.turnInPlay == 1;
    setNavVisible("Messages", inPlay);
    setNavVisible("Map", inPlay);
    MainScreen::showEvent(event);
}

// The home screen never goes away: its close icon only minimises it.
void GameSlotsStandIn::closeIconClicked() {
    showMinimized();
}

}  // namespace kv::ui
