#pragma once
// WAV sound effects, played asynchronously and only while `soundOn` is 1.
#include <QHash>
#include <QString>
#include <memory>

#include "gamedata/session.h"

class QSoundEffect;

namespace kv::ui {

class SoundPlayer {
  public:
    explicit SoundPlayer(const Settings& settings) : settings_(settings) {}
    virtual ~SoundPlayer() = default;
    // Starts the effect and returns at once; nothing while sound is off.
    void play(const QString& wavFile) {
        if (settings_.soundOn == 1) {
            playWave(wavFile);
        }
    }

  protected:
    virtual void playWave(const QString& wavFile) = 0;

  private:
    const Settings& settings_;
};

class SilentSoundPlayer : public SoundPlayer {
  public:
    using SoundPlayer::SoundPlayer;

  protected:
    void playWave(const QString&) override {}
};

// Qt Multimedia's sound effect. Without an audio output it would claim to
// play for ever, so the device is probed first and the player stays silent.
class QtSoundPlayer : public SoundPlayer {
  public:
    explicit QtSoundPlayer(const Settings& settings);
    ~QtSoundPlayer() override;
    bool audible() const { return audible_; }

  protected:
    void playWave(const QString& wavFile) override;

  private:
    bool audible_ = false;
    QHash<QString, QSoundEffect*> effects_;
};

}  // namespace kv::ui
