/*
 * Writes the options, stops and closes the music only when musicOn is 1, then quits through the
 * navigator even if the write failed, and returns whether the write succeeded.
 */
#include "ui/common/app_context.h"

#include <QtDebug>

#include "gamedata/settings_file.h"

namespace kv::ui {

bool quitKorvanth(AppContext& ctx) {
    const bool written = WriteSettings(ctx.session.programDirectory, ctx.session.settings);
    if (!written) {
        qWarning("The options could not be written to %s",
                 ctx.session.programDirectory.string().c_str());
    }
    if (ctx.session.settings.musicOn == 1) {
        ctx.music.StopMusic();
        ctx.music.CloseMusic();
    }
    ctx.navigator.quit();
    return written;
}

}  // namespace kv::ui
