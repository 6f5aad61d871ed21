/*
 * The Options screen: four check boxes bound to the session's settings, a Mail Settings button, a
 * language choice and look choices. Each toggle writes 1 or 0 into the settings at once. Some
 * toggles also act on the running program: enhanced graphics reskins the open screens, and turning
 * music off stops it. The settings reach the disk only in closeEvent. Every way out of the screen
 * leads there, because both the navigation buttons and the close icon call close. showEvent hides
 * Messages and Map while no turn is in play.
 */
#include "ui/player/options_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QtDebug>

#include "gamedata/settings_file.h"
#include "ui/common/app_context.h"
#include "ui/common/password_store.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/player/language_choice.h"
#include "ui/setup/mail_settings_dialog.h"

namespace kv::ui {

namespace {

// The stored byte counts as checked only when it is exactly 1; any other value shows unchecked.
// The box is set before the screen connects its signals, so opening the screen changes no setting.
QCheckBox* makeBox(QWidget* parent, const QString& text, uint8_t value, int top) {
    auto* box = new QCheckBox(text, parent);
    QFont f = box->font();
    f.setPointSize(10);
    f.setBold(true);
    box->setFont(f);
    box->setGeometry(40, top, MainScreen::kWidth - 80, 28);
    box->setChecked(value == 1);
    return box;
}

}  // namespace

OptionsScreen::OptionsScreen(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "Options", {"Game Slots", "Messages", "Map", "Battle Simulator", "Help"},
                 "OptionsScreen", parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    Settings& s = ctx.session.settings;
    tooltip_ = makeBox(this, "Show 'Territory Number/Name' Tooltip when Mousepointer on the Map",
                       s.territoryTooltip, 120);
    graphics_ = makeBox(this, "Enhanced Graphics (bitmap background for windows and buttons)",
                        s.enhancedGraphics, 170);
    music_ = makeBox(this, "Enable MIDI music in all windows", s.musicOn, 220);
    sound_ = makeBox(this, "Enable WAV sound effects in all windows", s.soundOn, 270);

    // The setting is written back as 1 or 0, whatever value was read from the file.
    connect(tooltip_, &QCheckBox::toggled, this,
            [this](bool on) { context().session.settings.territoryTooltip = on ? 1 : 0; });
    // Reskinning runs on every change of state, so the open screens switch look both on and off.
    connect(graphics_, &QCheckBox::toggled, this, [this](bool on) {
        context().session.settings.enhancedGraphics = on ? 1 : 0;
        ScreenLook::applySkinEverywhere(context().session.settings, context().pictures);
    });
    // The open screens take the new look at once; the box's own message
    // is shown all the same when it is let go.
    connect(graphics_, &QCheckBox::clicked, this,
            [this] { context().dialogs.message(kEnhancedGraphicsNote); });
    // Turning the box on only sets the flag; nothing here starts the music.
    connect(music_, &QCheckBox::toggled, this, [this](bool on) {
        context().session.settings.musicOn = on ? 1 : 0;
        if (!on) {
            context().music.StopMusic();
            context().music.CloseMusic();
        }
    });
    connect(sound_, &QCheckBox::toggled, this,
            [this](bool on) { context().session.settings.soundOn = on ? 1 : 0; });
    // The dialog runs modally on the stack and is given the desktop's password store.
    mailSettings_ = new QPushButton("Mail Settings...", this);
    mailSettings_->setToolTip("How your closed turns are mailed to the game master");
    mailSettings_->setGeometry(40, 330, 160, 30);
    connect(mailSettings_, &QPushButton::clicked, this, [this] {
        MailSettingsDialog dialog(context(), desktopPasswordStore(), this);
        dialog.exec();
    });
    language_ = addLanguageChoice(*this, ctx, 240, 332);
    look_ = addLookChoices(*this, ctx, 364);
    // Each navigation button opens its linked screen and then closes this one.
    connect(this, &MainScreen::navigationClicked, this, &OptionsScreen::navigate);
    applyButtonTips(*this);
}

// Worked out on each show, so the Messages and Map buttons follow whether a turn is in play at
// that moment.
void OptionsScreen::showEvent(QShowEvent* event) {
    const bool inPlay = context().session.turnInPlay;
    setNavVisible("Messages", inPlay);
    setNavVisible("Map", inPlay);
    MainScreen::showEvent(event);
}

// The linked screen opens before this one closes. With WA_DeleteOnClose, closing also deletes this
// screen.
void OptionsScreen::navigate(const QString& text) {
    openLinkedScreen(text);
    close();
}

void OptionsScreen::closeIconClicked() {
    close();
}

// Every way out of the screen closes it; the choices are kept at once, so
// that nothing depends on the program ending well.
void OptionsScreen::closeEvent(QCloseEvent* event) {
    // A failed write is only logged. The screen still closes, and the choices stay in the
    // session's settings for as long as the program runs.
    Session& s = context().session;
    if (!WriteSettings(s.programDirectory, s.settings)) {
        qWarning("The options could not be written to %s", s.programDirectory.string().c_str());
    }
    MainScreen::closeEvent(event);
}

}  // namespace kv::ui
