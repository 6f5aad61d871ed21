/*
 * Plays WAV effects through QSoundEffect, one per file path, created on first use and kept until
 * the player is destroyed. The constructor probes the default audio output once; without one every
 * call returns at once.
 */
#include "ui/common/sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtDebug>

namespace kv::ui {

QtSoundPlayer::QtSoundPlayer(const Settings& settings) : SoundPlayer(settings) {
    audible_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!audible_) {
        qWarning("No audio output: sound effects stay silent");
    }
}

QtSoundPlayer::~QtSoundPlayer() {
    // The effects have no Qt parent, so this map is their only owner.
    qDeleteAll(effects_);
}

void QtSoundPlayer::playWave(const QString& wavFile) {
    if (!audible_) {
        return;
    }
    QSoundEffect* effect = effects_.value(wavFile, nullptr);
    if (effect == nullptr) {
        // Our effects are small; a huge or missing file is not one of them.
        const QFileInfo info(wavFile);
        // A failed check is not remembered, so the next play of the same file checks again.
        if (!info.isFile() || info.size() > 16LL * 1024 * 1024) {
            qWarning("Sound %s is missing or too large", qPrintable(wavFile));
            return;
        }
        effect = new QSoundEffect();
        effect->setSource(QUrl::fromLocalFile(wavFile));
        effects_.insert(wavFile, effect);
    }
    // Stopping first restarts an effect that is still sounding from its beginning.
    effect->stop();
    effect->play();
}

}  // namespace kv::ui
