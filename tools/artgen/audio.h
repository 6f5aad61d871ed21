#pragma once
// Tunes (Standard MIDI Files, format 1) and sound effects (RIFF WAVE, 16-bit
// mono PCM), composed and synthesised in code.
#include <QByteArray>
#include <QString>
#include <vector>

namespace artgen {

struct NamedFile {
    QString file;
    QByteArray bytes;
};

std::vector<NamedFile> composeTunes();
std::vector<NamedFile> synthesiseSounds();

}  // namespace artgen
