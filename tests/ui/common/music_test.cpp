// The music loop step, the silence rules and the real players without a
// sound device.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/common/music_player.h"
#include "ui/common/recording_services.h"
#include "ui/common/sound_player.h"
#include "ui/ui_test_main.h"

using namespace kv::ui;

namespace {

// A one-note type 0 MIDI file.
QByteArray tinyTune() {
    const unsigned char bytes[] = {
        'M',  'T',  'h', 'd', 0,    0,    0,  6,  0,    0,    0,    1,   0, 96,  // header
        'M',  'T',  'r', 'k', 0,    0,    0,  12,                                // track
        0x00, 0x90, 60,  100, 0x60, 0x80, 60, 0,  0x00, 0xFF, 0x2F, 0x00};       // note, end
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

class MusicTest : public QObject {
    Q_OBJECT
  private slots:
    // Drives the loop by hand. The first step opens and plays the tune, and a step while Playing
    // does nothing. Once the player reports Stopped, the next step closes the file and reopens the
    // same one. stopAndClose then leaves the player NotOpen after exactly one stop.
    void loopStepOpensReopensAndLeavesPlayingAlone() {
        kv::Settings settings;
        settings.musicOn = 1;
        test::RecordingMusicPlayer player;
        MusicLoop loop(player, settings, "TITLE.MID");
        loop.step();
        QCOMPARE(player.opened, QStringList({"TITLE.MID"}));
        QCOMPARE(player.MusicMode(), MusicState::Playing);
        loop.step();  // still playing: nothing to do
        QCOMPARE(player.opened.size(), 1);
        // The loop learns that the tune has ended only through MusicMode().
        player.state = MusicState::Stopped;  // the tune has ended
        loop.step();
        QCOMPARE(player.closes, 1);
        QCOMPARE(player.opened, QStringList({"TITLE.MID", "TITLE.MID"}));
        QCOMPARE(player.MusicMode(), MusicState::Playing);

        loop.stopAndClose();
        QCOMPARE(player.MusicMode(), MusicState::NotOpen);
        QCOMPARE(player.stops, 1);
    }

    // musicOn is left at its default here. Neither the timer's steps during the wait nor a manual
    // step open anything, and stopAndClose makes no stop or close call on a player that never
    // opened.
    void nothingIsOpenedWhileMusicIsOff() {
        kv::Settings settings;
        test::RecordingMusicPlayer player;
        MusicLoop loop(player, settings, "TITLE.MID", 10);
        loop.start();
        QTest::qWait(60);
        loop.step();
        loop.stopAndClose();
        QVERIFY(player.opened.isEmpty());
        QCOMPARE(player.stops + player.closes, 0);
    }

    // The first timed step comes soon after start, so the tune is open within a second. After the
    // player reports Stopped, nothing is reopened within 200 ms, because the later steps are three
    // seconds apart.
    void timerStepsSoonFirstThenEveryThreeSeconds() {
        kv::Settings settings;
        settings.musicOn = 1;
        test::RecordingMusicPlayer player;
        MusicLoop loop(player, settings, "MAPPA.MID", 20);
        loop.start();
        QTRY_COMPARE_WITH_TIMEOUT(player.opened.size(), 1, 1000);
        player.state = MusicState::Stopped;
        QTest::qWait(200);  // the next step is three seconds away
        QCOMPARE(player.opened.size(), 1);
        loop.stop();
    }

    // Settings are changed after the player is built and the change is seen. Only the file played
    // after soundOn was set is recorded.
    void soundPlaysOnlyWhileSoundIsOn() {
        kv::Settings settings;
        test::RecordingSoundPlayer sound(settings);
        sound.play("CATAP1.WAV");
        settings.soundOn = 1;
        sound.play("ACQUA.WAV");
        QCOMPARE(sound.played, QStringList({"ACQUA.WAV"}));
    }

    // The real players run with no sound device. A missing file fails to open and stays NotOpen.
    // The damaged and valid files may or may not open, but the mode must agree with the result.
    // The whole play, stop and close sequence must end NotOpen either way.
    void realPlayersNeverFailWithoutADevice() {
        QTemporaryDir dir;
        const QString tune = dir.filePath("TITLE.MID");
        const QString damaged = dir.filePath("DAMAGED.MID");
        {
            QFile f(tune);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tinyTune());
            QFile g(damaged);
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(QByteArray("MThd") + QByteArray(40, '\xff'));
        }
        FluidSynthMusicPlayer music;
        QVERIFY(!music.OpenMusic(dir.filePath("MISSING.MID")));
        QCOMPARE(music.MusicMode(), MusicState::NotOpen);
        for (const QString& file : {damaged, tune}) {
            const bool opened = music.OpenMusic(file);
            QCOMPARE(music.MusicMode(), opened ? MusicState::Stopped : MusicState::NotOpen);
            music.PlayMusic();
            music.StopMusic();
            music.CloseMusic();
            QCOMPARE(music.MusicMode(), MusicState::NotOpen);
        }

        kv::Settings settings;
        settings.soundOn = 1;
        QtSoundPlayer sound(settings);
        sound.play(dir.filePath("MISSING.WAV"));
        // Only required not to crash or block; nothing is checked.
        sound.play(tune);  // not a WAV: no crash, no wait
    }

    // The silent player keeps the same state as a real one: Playing after play, Stopped after
    // stop, NotOpen after close.
    void silentPlayerKeepsItsBooks() {
        SilentMusicPlayer music;
        QCOMPARE(music.MusicMode(), MusicState::NotOpen);
        QVERIFY(music.OpenMusic("X.MID"));
        music.PlayMusic();
        QCOMPARE(music.MusicMode(), MusicState::Playing);
        music.StopMusic();
        QCOMPARE(music.MusicMode(), MusicState::Stopped);
        music.CloseMusic();
        QCOMPARE(music.MusicMode(), MusicState::NotOpen);
    }
};

KV_UI_TEST_MAIN(MusicTest)
#include "music_test.moc"
