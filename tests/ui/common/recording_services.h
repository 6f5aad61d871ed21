/*
 * Gives the UI tests music and sound players that only record what they are asked, plus a Rig that
 * wires them, with scripted dialogs, help, a navigator and pictures, into an AppContext over a
 * fresh session. The music player counts each call and keeps a state that follows open, play, stop
 * and close. The sound player lists the files that reach playWave. Rig's members depend on the
 * ones declared before them, and five screen openers only note the screen's name in openedScreens.
 */
#pragma once
// Stand-ins for the program's services that record what the screens asked
// for, and a rig that puts them into an AppContext over a fresh session
// whose program directory is a temporary one.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "ui/common/app_context.h"
#include "ui/common/dialogs_scripted.h"

namespace kv::ui::test {

class RecordingMusicPlayer : public MusicPlayer {
  public:
    // Opening always succeeds and leaves the tune Stopped. Every name is kept in order, repeats
    // included.
    bool OpenMusic(const QString& file) override {
        opened.append(file);
        open = file;
        state = MusicState::Stopped;
        return true;
    }
    // Play and stop are counted even with nothing open, but they change the state only once a file
    // is open.
    void PlayMusic() override {
        ++plays;
        if (state != MusicState::NotOpen) {
            state = MusicState::Playing;
        }
    }
    void StopMusic() override {
        ++stops;
        if (state != MusicState::NotOpen) {
            state = MusicState::Stopped;
        }
    }
    // Closing always ends NotOpen and forgets the current file, while opened keeps the history.
    void CloseMusic() override {
        ++closes;
        state = MusicState::NotOpen;
        open.clear();
    }
    MusicState MusicMode() const override { return state; }

    QStringList opened;
    QString open;
    MusicState state = MusicState::NotOpen;
    int plays = 0;
    int stops = 0;
    int closes = 0;
};

class RecordingSoundPlayer : public SoundPlayer {
  public:
    using SoundPlayer::SoundPlayer;
    QStringList played;

  protected:
    void playWave(const QString& file) override { played.append(file); }
};

struct Rig {
    // Declared first, so its folder exists before the constructor stores it as the program
    // directory, and it is removed only after everything else is gone.
    QTemporaryDir dir;
    Session session;
    ScriptedDialogs dialogs;
    RecordingMusicPlayer music;
    // Takes session.settings, so session must be declared above it. Later changes to those
    // settings reach the player.
    RecordingSoundPlayer sound{session.settings};
    RecordingHelp help;
    Navigator navigator;
    Pictures pictures;
    // Built from references to the members above, so it must stay declared after all of them.
    AppContext ctx{session, dialogs, music, sound, help, navigator, pictures};
    QStringList openedScreens;

    // `mediaDir`: where pictures come from (the build's media by default).
    explicit Rig(const QString& mediaDir = QString()) : pictures(mediaDir) {
        // Stored in the local 8-bit file-name encoding that std::string paths need.
        session.programDirectory = QFile::encodeName(dir.path()).toStdString();
        for (auto [id, name] : {std::pair{ScreenId::GameSlots, "GameSlots"},
                                {ScreenId::OldTurns, "OldTurns"},
                                {ScreenId::Messages, "Messages"},
                                {ScreenId::Map, "Map"},
                                {ScreenId::BattleSimulator, "BattleSimulator"}}) {
            const QString n = name;
            // Instead of building the screen, each opener appends its name. It captures this, so
            // it must not run after the rig is gone.
            navigator.setOpener(id, [this, n] { openedScreens.append(n); });
        }
    }
};

}  // namespace kv::ui::test
