#pragma once
// What every screen receives by reference: the session and the program's
// services. There are no globals; the program owns one of these.
#include <functional>

#include "gamedata/look_settings_file.h"
#include "gamedata/session.h"
#include "ui/common/dialogs.h"
#include "ui/common/help_viewer.h"
#include "ui/common/music_player.h"
#include "ui/common/navigator.h"
#include "ui/common/pictures.h"
#include "ui/common/sound_player.h"

namespace kv::ui {

struct AppContext {
    Session& session;
    Dialogs& dialogs;
    MusicPlayer& music;
    SoundPlayer& sound;
    HelpService& help;
    Navigator& navigator;
    Pictures& pictures;

    // What the screens share about how they are shown, not about the game:
    // the Map's zoom (map pixels per screen pixel) and where the "Please
    // wait..." bar is heading (0..100).
    double mapZoom = 1.0;
    int progressValue = 0;

    Settings& settings() { return session.settings; }

    // How the screens are shown (KVLOOK.TXT): scale, contrast, family
    // marks. `lookChanged` makes a change take effect at once; the program
    // sets it.
    LookSettings look{};
    std::function<void()> lookChanged{};
    bool familyMarks() const { return look.familyMarks; }
};

// "Quit Korvanth": write the options, stop and close the music, end the
// program. False (after a warning in the log) when the options could not be
// written; the program ends all the same.
bool quitKorvanth(AppContext& ctx);

}  // namespace kv::ui
