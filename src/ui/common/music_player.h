#pragma once
// The one MIDI player of the program, and the loop step every screen with a
// tune runs on a timer. Nothing here ever waits for a tune: without an audio
// device or a soundfont the player simply stays silent.
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "gamedata/session.h"

namespace kv::ui {

// What `MusicMode` answers.
enum class MusicState { NotOpen, Stopped, Playing };

class MusicPlayer {
  public:
    virtual ~MusicPlayer() = default;
    // Opens a .MID file (closing any open one); false when it cannot be
    // played, and then the mode stays NotOpen.
    virtual bool OpenMusic(const QString& file) = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void CloseMusic() = 0;
    virtual MusicState MusicMode() const = 0;
};

// Keeps the books of a real player without making a sound: an opened tune
// plays for ever, so loops never reopen it.
class SilentMusicPlayer : public MusicPlayer {
  public:
    bool OpenMusic(const QString& file) override;
    void PlayMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    MusicState MusicMode() const override { return mode_; }
    const QString& openFile() const { return file_; }

  private:
    MusicState mode_ = MusicState::NotOpen;
    QString file_;
};

// FluidSynth with the system's General MIDI soundfont. The synthesizer and
// the audio driver are created on the first OpenMusic; when either fails the
// player stays silent for the rest of the run.
class FluidSynthMusicPlayer : public MusicPlayer {
  public:
    FluidSynthMusicPlayer();
    ~FluidSynthMusicPlayer() override;
    FluidSynthMusicPlayer(const FluidSynthMusicPlayer&) = delete;
    FluidSynthMusicPlayer& operator=(const FluidSynthMusicPlayer&) = delete;

    bool OpenMusic(const QString& file) override;
    void PlayMusic() override;
    void StopMusic() override;
    void CloseMusic() override;
    MusicState MusicMode() const override;
    // False once it is known that nothing can be heard.
    bool audible() const { return !silent_; }

  private:
    bool ensureSynth();
    struct Engine;
    std::unique_ptr<Engine> engine_;
    bool silent_ = false;
    bool stopped_ = false;
};

// The loop step of a screen's tune: every 3 seconds (the first time after
// `firstDelayMs`), while `musicOn` is 1, open and play the tune when nothing
// is open, and reopen it when it has ended.
class MusicLoop : public QObject {
    Q_OBJECT
  public:
    MusicLoop(MusicPlayer& player, const Settings& settings, QString tuneFile,
              int firstDelayMs = 100, QObject* parent = nullptr);
    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }
    // One loop step, run by the timer.
    void step();
    // Stops and closes the tune when music is on: what a screen does when it
    // leaves its tune behind.
    void stopAndClose();

    static constexpr int kIntervalMs = 3000;

  private:
    MusicPlayer& player_;
    const Settings& settings_;
    QString tune_;
    int firstDelayMs_;
    QTimer timer_;
};

}  // namespace kv::ui
