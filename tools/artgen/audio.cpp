/*
 * Builds the game's music as Standard MIDI files and its sound effects as 16-bit mono WAV data,
 * entirely from code. Each tune is written as text note lines, which addLine and addDrums turn
 * into Note lists held in one Part per instrument. writeMidi then writes a conductor track with
 * metre and tempo, followed by one track per part made of sorted note-on and note-off events. Each
 * effect is a vector of samples mixed from a xorshift noise source, sines and one-pole low-pass
 * filters. writeWav scales each effect to a fixed peak and wraps it in a RIFF header. composeTunes
 * and synthesiseSounds return each file's name and bytes without writing anything to disk.
 */
#include "audio.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

namespace {

// ---------------------------------------------------------------- MIDI

constexpr int kTicks = 480;  // per quarter note

// Start and length are counted in ticks, pitch is a MIDI note number, and velocity is clamped to 1
// to 127 only when the note is written.
struct Note {
    int start;  // ticks
    int length;
    int pitch;
    int velocity;
};

// Volume and pan are written as controller messages at tick 0 of the part's track.
struct Part {
    int channel = 0;
    int program = 0;  // General MIDI, 0-based; ignored on channel 9 (drums)
    int volume = 100;
    int pan = 64;
    std::vector<Note> notes;
};

// The letter gives the semitone above C, each '#' adds one and each 'b' takes one away, and the
// rest is the octave. So 12 * (octave + 1) puts C4 at 60 and A4 at 12 * 5 + 9 = 69, and "Bb4"
// gives 11 - 1 = 10, that is 70. The name must start with a letter from A to G.
int pitchOf(const QString& name) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const QChar letter = name[0].toUpper();
    int i = 1;
    int p = base[letter.unicode() - 'A'];
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        p += name[i] == '#' ? 1 : -1;
        ++i;
    }
    const int octave = name.mid(i).toInt();
    return 12 * (octave + 1) + p;
}

// A line of notes: "D4:2 F4:1 R:1 A4+D5:4" (beats after the colon; '+' joins
// a chord; R is a rest). Returns the length in ticks.
int addLine(Part& part, int start, const QString& line, int velocity, double legato = 0.92) {
    // Each token moves t on by its full length, while the notes sound only for len * legato, and
    // for at least one tick. For example "F4:1.5" takes 720 ticks and sounds for 662. A chord puts
    // several notes at the same start, and "R" only moves t on.
    int t = start;
    for (const QString& token : line.split(' ', Qt::SkipEmptyParts)) {
        const QStringList nv = token.split(':');
        const double beats = nv.size() > 1 ? nv[1].toDouble() : 1.0;
        const int len = static_cast<int>(std::lround(beats * kTicks));
        if (nv[0] != "R") {
            for (const QString& n : nv[0].split('+')) {
                part.notes.push_back(
                    {t, std::max(1, static_cast<int>(len * legato)), pitchOf(n), velocity});
            }
        }
        t += len;
    }
    return t - start;
}

// A drum bar: one character per sixteenth, 'x' loud, 'o' soft, '.' none.
void addDrums(Part& part, int start, int key, const QString& pattern, int bars) {
    // A sixteenth is 120 ticks, so the 16-character patterns fill 1920 ticks, one 4/4 bar, and the
    // 12-character naval pattern fills 1440 ticks, one bar of bars(n, 3).
    const int step = kTicks / 4;
    for (int b = 0; b < bars; ++b) {
        for (int i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != '.') {
                part.notes.push_back(
                    {start + b * step * static_cast<int>(pattern.size()) + i * step, step, key,
                     pattern[i] == 'x' ? 110 : 70});
            }
        }
    }
}

// The value is written as 7-bit groups, the most significant group first, with the top bit set on
// every byte but the last. The bytes are gathered from the low end and then sent out in reverse.
// For example 480 = 3 * 128 + 96 becomes 0x83 0x60, and 0 becomes the single byte 0x00.
void putVarLen(QByteArray& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7f;
    while (v >>= 7) {
        bytes[n++] = static_cast<uint8_t>((v & 0x7f) | 0x80);
    }
    while (n--) {
        out.append(static_cast<char>(bytes[n]));
    }
}

// Writes the low `bytes` bytes of v, most significant first.
void putBE(QByteArray& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

// A chunk is its four-character id, then the body's length as four big-endian bytes, then the
// body.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    putBE(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

// The header declares format 1, one track per part plus the conductor, and kTicks per quarter
// note. Every track runs to endTick, so all of them end together.
QByteArray writeMidi(int bpm, int beatsPerBar, const std::vector<Part>& parts, int endTick) {
    QByteArray file;
    QByteArray header;
    putBE(header, 1, 2);
    putBE(header, static_cast<uint32_t>(parts.size() + 1), 2);
    putBE(header, kTicks, 2);
    file += chunk("MThd", header);

    QByteArray conductor;
    putVarLen(conductor, 0);
    conductor.append("\xff\x58\x04", 3);
    conductor.append(static_cast<char>(beatsPerBar));
    conductor.append("\x02\x18\x08", 3);
    putVarLen(conductor, 0);
    conductor.append("\xff\x51\x03", 3);
    // Tempo is in microseconds per quarter note: 76 bpm gives 60000000 / 76 = 789473.
    putBE(conductor, static_cast<uint32_t>(60000000 / bpm), 3);
    // The conductor's end-of-track waits the whole of endTick, so its length matches the other
    // tracks.
    putVarLen(conductor, static_cast<uint32_t>(endTick));
    conductor.append("\xff\x2f\x00", 3);
    file += chunk("MTrk", conductor);

    for (const Part& part : parts) {
        // At the same tick, set-up messages come first, then note-offs, then note-ons, so a note
        // that ends where the same pitch starts again is released before it sounds again.
        struct Event {
            int tick;
            int order;  // note-offs before note-ons at the same tick
            uint8_t status, a, b;
        };
        std::vector<Event> events;
        const uint8_t ch = static_cast<uint8_t>(part.channel);
        events.push_back(
            {0, 0, static_cast<uint8_t>(0xb0 | ch), 7, static_cast<uint8_t>(part.volume)});
        events.push_back(
            {0, 0, static_cast<uint8_t>(0xb0 | ch), 10, static_cast<uint8_t>(part.pan)});
        // Channel 9 is the drum channel, which takes no program change.
        if (part.channel != 9) {
            events.push_back(
                {0, 0, static_cast<uint8_t>(0xc0 | ch), static_cast<uint8_t>(part.program), 0});
        }
        for (const Note& n : part.notes) {
            // Notes starting at or after endTick are dropped, and the note-off of a note that runs
            // past endTick is moved back to endTick.
            if (n.start >= endTick) {
                continue;
            }
            const int off = std::min(n.start + n.length, endTick);
            events.push_back({n.start, 2, static_cast<uint8_t>(0x90 | ch),
                              static_cast<uint8_t>(n.pitch),
                              static_cast<uint8_t>(std::clamp(n.velocity, 1, 127))});
            events.push_back(
                {off, 1, static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(n.pitch), 0});
        }
        // The sort is stable, so events with the same tick and order keep the order in which they
        // were added.
        std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
            return x.tick != y.tick ? x.tick < y.tick : x.order < y.order;
        });
        QByteArray track;
        int last = 0;
        for (const Event& e : events) {
            // Each event carries only the ticks since the previous event, not its absolute tick.
            putVarLen(track, static_cast<uint32_t>(e.tick - last));
            last = e.tick;
            track.append(static_cast<char>(e.status));
            track.append(static_cast<char>(e.a));
            // A program change has one data byte; every other message here has two.
            if ((e.status & 0xf0) != 0xc0) {
                track.append(static_cast<char>(e.b));
            }
        }
        // Pads the track with silence up to endTick before it ends.
        putVarLen(track, static_cast<uint32_t>(std::max(0, endTick - last)));
        track.append("\xff\x2f\x00", 3);
        file += chunk("MTrk", track);
    }
    return file;
}

// Gives the ticks in n bars of beatsPerBar quarter beats: bars(16, 4) = 16 * 4 * 480 = 30720.
int bars(int n, int beatsPerBar) {
    return n * beatsPerBar * kTicks;
}

QByteArray titleTune() {
    // Stately, in D dorian: horns over strings, timpani on the strong beats.
    Part horn{0, 60, 100, 50, {}}, strings{1, 48, 84, 78, {}}, bass{2, 43, 90, 64, {}},
        timp{3, 47, 90, 64, {}};
    const QString melody =
        "D4:2 A4:1 G4:1 F4:1.5 E4:0.5 D4:2 C4:1 D4:1 E4:1 F4:1 G4:2 A4:4 "
        "A4:2 C5:1 B4:1 A4:1.5 G4:0.5 F4:2 E4:1 F4:1 G4:1 E4:1 D4:4 R:2";
    for (int rep = 0; rep < 2; ++rep) {
        // The melody is laid down twice, at bar 0 and bar 8, the second time louder.
        addLine(horn, bars(rep * 8, 4), melody, rep ? 96 : 84);
    }
    const QString chords =
        "D3+F3+A3:4 C3+E3+G3:4 D3+F3+A3:4 A2+C3+E3:4 F3+A3+C4:4 C3+E3+G3:4 G2+B2+D3:4 D3+F3+A3:4";
    const QString roots = "D2:4 C2:4 D2:4 A1:4 F2:4 C2:4 G1:4 D2:4";
    for (int rep = 0; rep < 2; ++rep) {
        addLine(strings, bars(rep * 8, 4), chords, 70, 0.98);
        addLine(bass, bars(rep * 8, 4), roots, 84, 0.98);
        for (int b = 0; b < 8; ++b) {
            // The timpani alternate two one-bar figures, with a legato of 0.5 so each hit is
            // short.
            addLine(timp, bars(rep * 8 + b, 4), b % 2 ? "A1:2 A1:1 A1:1" : "D2:2 R:1 A1:1", 88,
                    0.5);
        }
    }
    return writeMidi(76, 4, {horn, strings, bass, timp}, bars(16, 4));
}

QByteArray mapTune() {
    // Calm: a lute and a recorder over soft strings, in F major.
    Part lute{0, 24, 90, 44, {}}, recorder{1, 74, 80, 84, {}}, pad{2, 49, 60, 64, {}};
    const QString arps[] = {"F3:0.5 A3:0.5 C4:0.5 A3:0.5 F3:0.5 A3:0.5 C4:0.5 A3:0.5",
                            "D3:0.5 F3:0.5 A3:0.5 F3:0.5 D3:0.5 F3:0.5 A3:0.5 F3:0.5",
                            "A#2:0.5 D3:0.5 F3:0.5 D3:0.5 A#2:0.5 D3:0.5 F3:0.5 D3:0.5",
                            "C3:0.5 E3:0.5 G3:0.5 E3:0.5 C3:0.5 E3:0.5 G3:0.5 E3:0.5"};
    const QString pads[] = {"F3+A3+C4:4", "D3+F3+A3:4", "A#2+D3+F3:4", "C3+E3+G3:4"};
    for (int b = 0; b < 16; ++b) {
        // Lute and pad cycle through four one-bar figures by b % 4, while the recorder enters at
        // bar 4.
        addLine(lute, bars(b, 4), arps[b % 4], 70);
        addLine(pad, bars(b, 4), pads[b % 4], 44, 0.98);
    }
    addLine(recorder, bars(4, 4),
            "C5:1.5 A4:0.5 F4:2 D5:1 C5:1 A4:2 A#4:1 A4:1 G4:1 F4:1 G4:3 R:1 "
            "A4:1.5 C5:0.5 F5:2 E5:1 D5:1 C5:2 D5:1 C5:1 A#4:1 A4:1 G4:2 F4:1 R:1",
            76);
    return writeMidi(72, 4, {lute, recorder, pad}, bars(16, 4));
}

QByteArray battleTune() {
    // Driving: drums, a galloping string ostinato and brass calls, A minor.
    Part strings{0, 48, 96, 50, {}}, brass{1, 61, 100, 78, {}}, bass{2, 32, 100, 64, {}},
        drums{9, 0, 110, 64, {}};
    const QString gallop[] = {"A3:0.5 A3:0.25 A3:0.25", "G3:0.5 G3:0.25 G3:0.25",
                              "F3:0.5 F3:0.25 F3:0.25", "E3:0.5 E3:0.25 E3:0.25"};
    for (int b = 0; b < 16; ++b) {
        for (int beat = 0; beat < 4; ++beat) {
            // The gallop figure fills one beat and is played on each beat of the bar, with the
            // first beat 20 louder. The figure changes every two bars through (b / 2) % 4.
            addLine(strings, bars(b, 4) + beat * kTicks, gallop[(b / 2) % 4],
                    80 + (beat == 0 ? 20 : 0), 0.7);
        }
        const QString bassRoots[] = {"A1:1 A1:1 A2:1 A1:1", "G1:1 G1:1 G2:1 G1:1",
                                     "F1:1 F1:1 F2:1 F1:1", "E1:1 E1:1 E2:1 G#1:1"};
        addLine(bass, bars(b, 4), bassRoots[(b / 2) % 4], 96, 0.8);
    }
    addLine(brass, bars(4, 4),
            "A4:1 A4:0.5 A4:0.5 C5:1 E5:1 D5:2 C5:1 B4:1 A4:1 B4:0.5 C5:0.5 D5:1 B4:1 E5:4 "
            "E5:1 E5:0.5 D5:0.5 C5:1 A4:1 F5:2 E5:1 D5:1 C5:1 B4:1 A4:1 G#4:1 A4:4",
            104, 0.85);
    // Three patterns are laid over all 16 bars of the same drum part, and one more fills the last
    // four sixteenths of bar 15.
    addDrums(drums, 0, 36, "x...x...x...x.x.", 16);
    addDrums(drums, 0, 38, "....x.......x..o", 16);
    addDrums(drums, 0, 42, "x.o.x.o.x.o.x.o.", 16);
    addDrums(drums, bars(15, 4), 45, "............xxxx", 1);
    return writeMidi(138, 4, {strings, brass, bass, drums}, bars(16, 4));
}

QByteArray siegeTune() {
    // Heavy and slow: low strings, trombones, timpani and a tolling bell, E phrygian.
    Part low{0, 48, 96, 54, {}}, trombone{1, 57, 96, 76, {}}, timp{2, 47, 104, 64, {}},
        bell{3, 14, 70, 90, {}};
    const QString ostinato = "E2:1 E2:0.5 F2:0.5 E2:1 D2:1";
    for (int b = 0; b < 16; ++b) {
        addLine(low, bars(b, 4), ostinato, 92, 0.85);
        addLine(timp, bars(b, 4), "E2:1 R:1 E2:0.5 E2:0.5 B1:1", 100, 0.4);
        // The bell rings a whole bar, with legato 1.0, on bars 0, 4, 8 and 12.
        if (b % 4 == 0) {
            addLine(bell, bars(b, 4), "E5:4", 70, 1.0);
        }
    }
    addLine(trombone, bars(4, 4),
            "E3:2 F3:1 G3:1 F3:2 E3:2 A3:2 G3:1 F3:1 E3:4 "
            "C4:2 B3:1 A3:1 G3:2 F3:2 G3:1 F3:1 E3:1 F3:1 E3:4",
            96, 0.95);
    return writeMidi(96, 4, {low, trombone, timp, bell}, bars(16, 4));
}

QByteArray victoryTune() {
    Part trumpets{0, 56, 110, 54, {}}, horns{1, 60, 100, 74, {}}, timp{2, 47, 110, 64, {}};
    addLine(trumpets, 0, "G4:0.5 G4:0.5 G4:0.5 C5:1.5 G4:0.5 C5:0.5 E5:2 D5:0.5 E5:0.5 G5:3 R:1",
            110, 0.9);
    addLine(horns, 0, "C4+E4:2 E4+G4:2 G3+B3+D4:2 C4+E4+G4:3 R:1", 96, 0.95);
    addLine(timp, 0, "C2:0.5 C2:0.5 G1:1 C2:1 G1:1 C2:0.25 C2:0.25 C2:0.25 C2:0.25 G1:1 C2:3 R:1",
            110, 0.5);
    // The victory and defeat tunes are single three-bar phrases with no repeat.
    return writeMidi(112, 4, {trumpets, horns, timp}, bars(3, 4));
}

QByteArray defeatTune() {
    Part oboe{0, 68, 100, 54, {}}, cello{1, 42, 96, 74, {}};
    addLine(oboe, 0, "A4:1.5 G4:0.5 F4:1 E4:1 D4:1.5 E4:0.5 C#4:2 D4:3 R:1", 88, 0.95);
    addLine(cello, 0, "D3:2 A#2:2 A2:2 A2:2 D2:3 R:1", 84, 0.98);
    return writeMidi(58, 4, {oboe, cello}, bars(3, 4));
}

QByteArray navalTune() {
    // The sea in 6/8: a rolling harp, flute and strings, D minor.
    Part harp{0, 46, 90, 40, {}}, flute{1, 73, 86, 88, {}}, strings{2, 48, 64, 64, {}},
        drum{9, 0, 80, 64, {}};
    const QString rolls[] = {
        "D3:0.5 A3:0.5 D4:0.5 F4:0.5 D4:0.5 A3:0.5", "A#2:0.5 F3:0.5 A#3:0.5 D4:0.5 A#3:0.5 F3:0.5",
        "C3:0.5 G3:0.5 C4:0.5 E4:0.5 C4:0.5 G3:0.5", "A2:0.5 E3:0.5 A3:0.5 C#4:0.5 A3:0.5 E3:0.5"};
    const QString pads[] = {"D3+F3+A3:3", "A#2+D3+F3:3", "C3+E3+G3:3", "A2+C#3+E3:3"};
    for (int b = 0; b < 16; ++b) {
        // Six eighths of half a beat fill three quarter beats, which is the bar length bars(b, 3)
        // steps by.
        addLine(harp, bars(b, 3), rolls[b % 4], 70);
        addLine(strings, bars(b, 3), pads[b % 4], 52, 0.98);
    }
    addLine(flute, bars(4, 3),
            "A4:1 D5:0.5 F5:1 E5:0.5 D5:1.5 A4:1.5 A#4:1 D5:0.5 F5:1 G5:0.5 A5:3 "
            "G5:1 E5:0.5 C5:1 D5:0.5 E5:1.5 C5:1.5 A4:1 C#5:0.5 E5:1 C#5:0.5 D5:3",
            80);
    addDrums(drum, 0, 41, "x.....o.....", 16);
    return writeMidi(100, 3, {harp, flute, strings, drum}, bars(16, 3));
}

// ---------------------------------------------------------------- WAV

constexpr int kRate = 22050;

// A xorshift step on 32 bits, mapped to [-1, 1). Each effect makes its own Noise from the same
// seed, so its sound does not depend on the order in which the effects are made.
struct Noise {
    uint32_t s = 2463534242u;
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s / 4294967296.0) * 2 - 1;
    }
};

// Scales so the loudest sample lands at 0.85 of full scale, then writes 16-bit little-endian
// samples. Peak starts at 1e-9, so all-silent input does not divide by zero.
QByteArray writeWav(const std::vector<double>& samples) {
    QByteArray data;
    double peak = 1e-9;
    for (double v : samples) {
        peak = std::max(peak, std::abs(v));
    }
    const double gain = 0.85 / peak;
    for (double v : samples) {
        const int s = static_cast<int>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767));
        data.append(static_cast<char>(s & 0xff));
        data.append(static_cast<char>((s >> 8) & 0xff));
    }
    auto le = [](QByteArray& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.append(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    QByteArray out("RIFF");
    // The RIFF size counts the 36 header bytes after this field plus the data: "WAVE", the fmt
    // chunk with its 8-byte header and 16-byte body, and the data chunk's 8-byte header.
    le(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);  // PCM
    le(out, 1, 2);  // mono
    le(out, kRate, 4);
    // The byte rate is the sample rate times 2 bytes per mono 16-bit sample, and the block size
    // below is those same 2 bytes.
    le(out, kRate * 2, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out += "data";
    le(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// One-pole low-pass with a cutoff that may change per sample.
struct LowPass {
    double y = 0;
    double step(double x, double cutoff) {
        // The coefficient comes from the cutoff at each call. At 1000 Hz, a = 1 - exp(-2π * 1000 /
        // 22050) ≈ 0.248. Subtracting a second filter with a lower cutoff, as the effects do,
        // leaves a band.
        const double a = 1 - std::exp(-2 * 3.14159265 * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

// The effect lasts 0.7 s, or 15435 samples. The creak sounds for the first 0.12 s, and the thump
// starts at 0.1 s and decays. The whoosh swells and fades as a half sine from 0.12 s to 0.67 s,
// while its cutoff rises with the swell.
std::vector<double> catapultRelease() {
    const int n = kRate * 7 / 10;
    std::vector<double> s(n);
    Noise noise;
    LowPass lp, lp2;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // Creak of the arm, the thump of its stop, then the whoosh of the stone.
        const double creak = t < 0.12
                                 ? std::sin(2 * 3.14159265 * (180 + 40 * std::sin(t * 90)) * t) *
                                       (0.5 + 0.5 * std::sin(t * 400)) * 0.4
                                 : 0;
        const double thump =
            t > 0.1 ? std::sin(2 * 3.14159265 * 70 * (t - 0.1)) * std::exp(-(t - 0.1) * 25) : 0;
        const double whooshEnv =
            t > 0.12 ? std::sin(std::min(1.0, (t - 0.12) / 0.55) * 3.14159265) : 0;
        const double whoosh =
            lp.step(noise.next(), 300 + 2500 * whooshEnv) - lp2.step(noise.next(), 150);
        s[i] = creak + 0.9 * thump + 1.4 * whoosh * whooshEnv;
    }
    return s;
}

std::vector<double> catapultImpact() {
    const int n = kRate * 8 / 10;
    std::vector<double> s(n);
    Noise noise;
    LowPass lp;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // The boom's pitch glides from 95 Hz down toward 55 Hz as it decays.
        const double boom =
            std::sin(2 * 3.14159265 * (55 + 40 * std::exp(-t * 20)) * t) * std::exp(-t * 6);
        const double crunch = lp.step(noise.next(), 1800) * std::exp(-t * 9) * 1.5;
        // Falling debris: short clicks.
        const double debris =
            (t > 0.15 && noise.next() > 0.995) ? noise.next() * std::exp(-t * 4) : 0;
        s[i] = boom + crunch + debris;
    }
    return s;
}

std::vector<double> arrowVolley() {
    const int n = kRate * 11 / 10;
    std::vector<double> s(n, 0);
    Noise noise;
    for (int k = 0; k < 14; ++k) {
        // noise * 0.5 + 0.5 maps to [0, 1), so each of the 14 arrows starts between 0.05 and 0.55
        // s, lasts 0.25 to 0.4 s, and is pitched from 1500 to 3000 Hz.
        const int start = static_cast<int>((0.05 + 0.5 * (noise.next() * 0.5 + 0.5)) * kRate);
        const double len = 0.25 + 0.15 * (noise.next() * 0.5 + 0.5);
        const double pitch = 1500 + 1500 * (noise.next() * 0.5 + 0.5);
        LowPass lp, hp;
        // Each arrow gets new filters, and its samples stop at the buffer's end if it would run
        // past it.
        for (int i = 0; i < static_cast<int>(len * kRate) && start + i < n; ++i) {
            const double u = i / (len * kRate);
            const double env = std::sin(u * 3.14159265) * (1 - u);
            const double x = noise.next();
            // The band's upper edge falls from 1.3 to 0.7 times the arrow's pitch, while the lower
            // edge stays at half of it.
            const double band = lp.step(x, pitch * (1.3 - 0.6 * u)) - hp.step(x, pitch * 0.5);
            s[start + i] += band * env;
        }
    }
    return s;
}

std::vector<double> waves(double seconds, bool splash) {
    const int n = static_cast<int>(seconds * kRate);
    std::vector<double> s(n);
    Noise noise;
    LowPass lp, lp2;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double u = t / seconds;
        double env;
        double cutoff;
        if (splash) {
            // A splash rises over 30 ms and decays, while its cutoff falls from 3800 Hz toward 800
            // Hz.
            env = std::min(1.0, t / 0.03) * std::exp(-t * 3.5);
            cutoff = 800 + 3000 * std::exp(-t * 5);
        } else {
            // Without a splash the sound is one sin² swell over the whole length with a slow
            // wobble, and its cutoff follows the same arch.
            env = std::pow(std::sin(u * 3.14159265), 2) * (0.7 + 0.3 * std::sin(t * 7));
            cutoff = 300 + 900 * std::sin(u * 3.14159265);
        }
        double v = lp.step(noise.next(), cutoff) - 0.5 * lp2.step(noise.next(), 90);
        if (splash && t > 0.1) {
            // Bubbles after the splash.
            v += 0.15 * std::sin(2 * 3.14159265 * (600 + 300 * std::sin(t * 37)) * t) *
                 std::exp(-t * 4);
        }
        s[i] = v * env;
    }
    return s;
}

}  // namespace

std::vector<NamedFile> composeTunes() {
    return {{"TITLE.MID", titleTune()},     {"MAPPA.MID", mapTune()},
            {"ARMYARMY.MID", battleTune()}, {"ARMYCAST.MID", siegeTune()},
            {"VICTORY.MID", victoryTune()}, {"DEFEAT.MID", defeatTune()},
            {"NAVAL.MID", navalTune()}};
}

std::vector<NamedFile> synthesiseSounds() {
    return {{"CATAP1.WAV", writeWav(catapultRelease())},
            {"CATAP2.WAV", writeWav(catapultImpact())},
            {"FRECCIA.WAV", writeWav(arrowVolley())},
            {"ACQUA.WAV", writeWav(waves(1.8, false))},
            {"ACQUA2.WAV", writeWav(waves(1.2, true))}};
}

}  // namespace artgen
