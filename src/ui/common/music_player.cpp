/*
 * Plays the screens' tunes through one of two players, with a timer-driven loop that keeps a tune
 * going. The silent player only tracks state, while the FluidSynth player renders MIDI through the
 * system's soundfont and audio device. The FluidSynth engine (settings, synthesizer, driver and
 * file player) is built lazily on the first OpenMusic that gets past the file checks and is torn
 * down in reverse order. A failure while building it marks the player silent for the rest of the
 * run. MusicLoop polls MusicMode on each tick and reopens the tune once it has ended, so playback
 * repeats without callbacks from the synthesizer.
 */
#include "ui/common/music_player.h"

#include <fluidsynth.h>

#include <QFileInfo>
#include <QtDebug>
#include <array>

namespace kv::ui {

// ---- Silent -------------------------------------------------------------

bool SilentMusicPlayer::OpenMusic(const QString& file) {
    // Any file is accepted without being looked at; opening moves from NotOpen to Stopped, and
    // PlayMusic then stays Playing until a stop or close.
    file_ = file;
    mode_ = MusicState::Stopped;
    return true;
}

void SilentMusicPlayer::PlayMusic() {
    // Play and stop are ignored while nothing is open.
    if (mode_ != MusicState::NotOpen) {
        mode_ = MusicState::Playing;
    }
}

void SilentMusicPlayer::StopMusic() {
    if (mode_ != MusicState::NotOpen) {
        mode_ = MusicState::Stopped;
    }
}

void SilentMusicPlayer::CloseMusic() {
    mode_ = MusicState::NotOpen;
    file_.clear();
}

// ---- FluidSynth ---------------------------------------------------------

namespace {

// General MIDI soundfonts a Debian system may carry, best first.
constexpr std::array kSoundfonts = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/soundfonts/default.sf2",
};

// Our tunes are a few kilobytes; anything huge is not one of them.
constexpr qint64 kLargestTune = 4LL * 1024 * 1024;

// Passes only panics and errors to Qt's debug output; warnings, info and debug messages from the
// library are dropped.
void quietLog(int level, const char* message, void*) {
    if (level <= FLUID_ERR) {
        qDebug("fluidsynth: %s", message);
    }
}

}  // namespace

// Owns every FluidSynth object; the destructor frees the player first, then the driver, synth and
// settings, the reverse of the order they are created in.
struct FluidSynthMusicPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    void closePlayer() {
        if (player != nullptr) {
            // Joining waits for the playback thread to end, so the player is not deleted while it
            // still runs.
            fluid_player_stop(player);
            fluid_player_join(player);
            delete_fluid_player(player);
            player = nullptr;
            // Channel -1 silences every MIDI channel at once.
            fluid_synth_all_notes_off(synth, -1);
        }
    }
    ~Engine() {
        closePlayer();
        if (driver != nullptr) {
            delete_fluid_audio_driver(driver);
        }
        if (synth != nullptr) {
            delete_fluid_synth(synth);
        }
        if (settings != nullptr) {
            delete_fluid_settings(settings);
        }
    }
};

FluidSynthMusicPlayer::FluidSynthMusicPlayer() = default;
FluidSynthMusicPlayer::~FluidSynthMusicPlayer() = default;

bool FluidSynthMusicPlayer::ensureSynth() {
    // Once silent, the engine is never built again in this run.
    if (silent_) {
        return false;
    }
    if (engine_) {
        return true;
    }
    // Every log level is routed through quietLog before any object is created, so messages from
    // failed creation are filtered too.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, quietLog, nullptr);
    }
    // Built in a local pointer and handed over only when complete; on any early return its
    // destructor frees whatever was created.
    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (engine->settings == nullptr) {
        silent_ = true;
        return false;
    }
    fluid_settings_setint(engine->settings, "synth.reverb.active", 1);
    engine->synth = new_fluid_synth(engine->settings);
    const char* soundfont = nullptr;
    // The first soundfont that exists, in kSoundfonts order, is used; the later ones are not tried
    // even if loading this one fails.
    for (const char* candidate : kSoundfonts) {
        if (QFileInfo::exists(candidate)) {
            soundfont = candidate;
            break;
        }
    }
    if (engine->synth == nullptr || soundfont == nullptr ||
        fluid_synth_sfload(engine->synth, soundfont, 1) == FLUID_FAILED) {
        qWarning("No General MIDI soundfont could be loaded: music stays silent");
        silent_ = true;
        return false;
    }
    // Without an audio device a driver fails at once instead of waiting.
    for (const char* driver : {"pulseaudio", "alsa"}) {
        // PulseAudio is tried before ALSA; the driver setting is left at the last one tried.
        fluid_settings_setstr(engine->settings, "audio.driver", driver);
        engine->driver = new_fluid_audio_driver(engine->settings, engine->synth);
        if (engine->driver != nullptr) {
            break;
        }
    }
    if (engine->driver == nullptr) {
        qWarning("No audio device for music: music stays silent");
        silent_ = true;
        return false;
    }
    engine_ = std::move(engine);
    return true;
}

bool FluidSynthMusicPlayer::OpenMusic(const QString& file) {
    // Closing first means a failed open leaves the player NotOpen.
    CloseMusic();
    const QFileInfo info(file);
    // Sized before anything reads it: a file over 4 MiB (4,194,304 bytes) is refused.
    if (!info.isFile() || info.size() > kLargestTune) {
        qWarning("Tune %s is missing or not a tune", qPrintable(file));
        return false;
    }
    // encodeName gives the file name in the system's local 8-bit encoding, which the C library
    // calls take.
    const QByteArray path = QFile::encodeName(file);
    if (fluid_is_midifile(path.constData()) == 0) {
        qWarning("Tune %s is not a MIDI file", qPrintable(file));
        return false;
    }
    // The file is checked before the engine is built, so a bad tune never starts the synthesizer
    // or the audio device.
    if (!ensureSynth()) {
        return false;
    }
    engine_->player = new_fluid_player(engine_->synth);
    if (engine_->player == nullptr ||
        fluid_player_add(engine_->player, path.constData()) != FLUID_OK) {
        // closePlayer also copes with a null player, leaving player null, so MusicMode reports
        // NotOpen.
        engine_->closePlayer();
        return false;
    }
    stopped_ = false;
    return true;
}

void FluidSynthMusicPlayer::PlayMusic() {
    if (engine_ && engine_->player != nullptr) {
        stopped_ = false;
        fluid_player_play(engine_->player);
    }
}

void FluidSynthMusicPlayer::StopMusic() {
    if (engine_ && engine_->player != nullptr) {
        fluid_player_stop(engine_->player);
        // A stopped player leaves its notes sounding.
        fluid_synth_all_notes_off(engine_->synth, -1);
        // stopped_ makes MusicMode report Stopped at once, without depending on the player's
        // status.
        stopped_ = true;
    }
}

void FluidSynthMusicPlayer::CloseMusic() {
    if (engine_) {
        engine_->closePlayer();
    }
    stopped_ = false;
}

MusicState FluidSynthMusicPlayer::MusicMode() const {
    if (!engine_ || engine_->player == nullptr) {
        return MusicState::NotOpen;
    }
    // A player that has been opened but not yet played reports a status other than PLAYING, so it
    // counts as Stopped.
    if (stopped_ || fluid_player_get_status(engine_->player) != FLUID_PLAYER_PLAYING) {
        return MusicState::Stopped;
    }
    // The player reports its end a while after the last note; the ticks
    // tell it at once.
    const int total = fluid_player_get_total_ticks(engine_->player);
    // Example: with 1920 total ticks, a current tick of 1920 reports Stopped even while the status
    // still says playing; a total of 0 skips this check.
    if (total > 0 && fluid_player_get_current_tick(engine_->player) >= total) {
        return MusicState::Stopped;
    }
    return MusicState::Playing;
}

// ---- Loop ---------------------------------------------------------------

MusicLoop::MusicLoop(MusicPlayer& player, const Settings& settings, QString tuneFile,
                     int firstDelayMs, QObject* parent)
    : QObject(parent),
      player_(player),
      settings_(settings),
      tune_(std::move(tuneFile)),
      firstDelayMs_(firstDelayMs) {
    // Only the first timeout waits firstDelayMs; each timeout sets the interval to 3000 ms before
    // running the step.
    connect(&timer_, &QTimer::timeout, this, [this] {
        timer_.setInterval(kIntervalMs);
        step();
    });
}

void MusicLoop::start() {
    // Calling start again re-arms the short first delay, since starting an active QTimer restarts
    // it.
    timer_.setInterval(firstDelayMs_);
    timer_.start();
}

void MusicLoop::stop() {
    timer_.stop();
}

void MusicLoop::step() {
    // With music off the step neither opens nor reopens anything.
    if (settings_.musicOn != 1) {
        return;
    }
    switch (player_.MusicMode()) {
        case MusicState::NotOpen:
            if (player_.OpenMusic(tune_)) {
                player_.PlayMusic();
            }
            break;
        case MusicState::Stopped:
            // A Stopped tune is closed and reopened from its start.
            player_.CloseMusic();
            if (player_.OpenMusic(tune_)) {
                player_.PlayMusic();
            }
            break;
        case MusicState::Playing:
            break;
    }
}

void MusicLoop::stopAndClose() {
    stop();
    // The player is touched only while music is on.
    if (settings_.musicOn == 1) {
        player_.StopMusic();
        player_.CloseMusic();
    }
}

}  // namespace kv::ui
