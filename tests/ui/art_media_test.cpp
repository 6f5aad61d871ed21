// The generated media are real files of their kinds: pictures of the sizes the
// screens expect, Standard MIDI Files and PCM WAVE files that players accept.
#include <QFile>
#include <QTest>

#include "ui/common/media_paths.h"
#include "ui/ui_test_main.h"

using kv::ui::mediaFile;

namespace {

// Reads the whole named file from the media folder. A file that cannot be opened gives an empty
// array, so each test fails on its first prefix check instead of reading past the end.
QByteArray readMedia(const QString& name) {
    QFile f(mediaFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads `bytes` bytes from offset `at` as a big-endian unsigned number, the byte order of MIDI
// headers: 00 00 00 06 gives 6. The caller keeps `at + bytes` inside the array and `bytes` at most
// 4, or the shifts lose the high bytes.
uint32_t be(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    }
    return v;
}

// Little-endian counterpart, the byte order of BMP and RIFF headers. It walks from the last byte
// down, so 06 00 00 00 gives 6.
uint32_t le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    }
    return v;
}

}  // namespace

class ArtMediaTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row names a picture and the pixel size the screens lay it out at. The ship sheet is an
    // 8 by 6 grid of 101-pixel cells, so 808 by 606.
    void picturesHaveTheirSizes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("map") << "MAPPA.BMP" << QSize(924, 820);
        QTest::newRow("title") << "TITOLO.BMP" << QSize(640, 480);
        QTest::newRow("background") << "SFONDO.BMP" << QSize(640, 480);
        QTest::newRow("wide background") << "SFONDO2.BMP" << QSize(1024, 768);
        QTest::newRow("ships") << "NAVI.BMP" << QSize(8 * 101, 6 * 101);
        QTest::newRow("soldier") << "B1SOLD.BMP" << QSize(25, 25);
        QTest::newRow("battle ground") << "CAMPO.BMP" << QSize(375, 375);
        QTest::newRow("battle sea") << "ACQUE.BMP" << QSize(401, 401);
        QTest::newRow("hit gate") << "GATEH.BMP" << QSize(25, 25);
        QTest::newRow("last donjon piece") << "DONJON7.BMP" << QSize(25, 25);
        for (const char* f :
             {"TERRA.BMP", "MASCHIO.BMP", "CASTELA.BMP", "CASTELB.BMP", "MARE.BMP"}) {
            QTest::newRow(f) << f << QSize(160, 120);
        }
        for (int s = 1; s <= 8; ++s) {
            QTest::newRow(qPrintable(QString("shield %1").arg(s)))
                << QString("SCUDO%1.BMP").arg(s) << QSize(40, 48);
        }
        for (int b = 1; b <= 3; ++b) {
            QTest::newRow(qPrintable(QString("button %1").arg(b)))
                << QString("BOTTONE%1.BMP").arg(b) << QSize(120, 32);
        }
    }
    // The BMP header keeps the file length little-endian in bytes 2..5. Comparing it with the real
    // length catches truncated or padded files. Only then is the picture decoded; an undecodable
    // file gives a null size and fails the last compare.
    void picturesHaveTheirSizes() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QByteArray bytes = readMedia(file);
        QVERIFY2(bytes.startsWith("BM"), qPrintable(file + " is not a BMP file"));
        QCOMPARE(static_cast<qsizetype>(le(bytes, 2, 4)), bytes.size());
        QCOMPARE(QImage(mediaFile(file)).size(), size);
    }

    // Walks each file as chunks: a 14-byte MThd header whose length field is 6, format 1 and a
    // track count, then that many MTrk chunks of 8 header bytes plus their stated length.
    void tunesAreStandardMidiFiles() {
        for (const char* name : {"TITLE.MID", "MAPPA.MID", "ARMYARMY.MID", "ARMYCAST.MID",
                                 "VICTORY.MID", "DEFEAT.MID", "NAVAL.MID"}) {
            const QByteArray b = readMedia(name);
            QVERIFY2(b.startsWith("MThd"), name);
            QCOMPARE(be(b, 4, 4), 6u);
            QCOMPARE(be(b, 8, 2), 1u);  // format 1
            const uint32_t tracks = be(b, 10, 2);
            QVERIFY(tracks >= 2);
            int at = 14;
            for (uint32_t t = 0; t < tracks; ++t) {
                QVERIFY2(b.mid(at, 4) == "MTrk", name);
                const int length = static_cast<int>(be(b, at + 4, 4));
                // Checks the stated length stays inside the file before reading the track's last
                // three bytes, the Standard MIDI File end-of-track event.
                QVERIFY(at + 8 + length <= b.size());
                QVERIFY2(b.mid(at + 8 + length - 3, 3) == QByteArray("\xff\x2f\x00", 3),
                         qPrintable(QString("%1 track %2 lacks its end").arg(name).arg(t)));
                at += 8 + length;
            }
            // The tracks must tile the file exactly; any trailing bytes after the last counted
            // track fail here.
            QCOMPARE(at, b.size());
        }
    }

    // Assumes the 44-byte canonical layout: a 16-byte fmt chunk, then the data chunk tag at offset
    // 36 and its size at 40. The RIFF size field counts everything after its own 8 bytes.
    void soundsAreShortPcmWaves() {
        for (const char* name :
             {"CATAP1.WAV", "CATAP2.WAV", "FRECCIA.WAV", "ACQUA.WAV", "ACQUA2.WAV"}) {
            const QByteArray b = readMedia(name);
            QVERIFY2(b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ", name);
            QCOMPARE(le(b, 4, 4) + 8, static_cast<uint32_t>(b.size()));
            QCOMPARE(le(b, 20, 2), 1u);   // PCM
            QCOMPARE(le(b, 34, 2), 16u);  // bits
            const uint32_t rate = le(b, 24, 4);
            const uint32_t channels = le(b, 22, 2);
            QVERIFY(b.mid(36, 4) == "data");
            // Duration is the data size over rate × channels × 2 bytes per 16-bit sample. For
            // example, 88200 bytes at 44100 Hz mono is 1 second, which lies inside the accepted
            // 0.2 to 3 seconds.
            const double seconds = le(b, 40, 4) / double(rate * channels * 2);
            QVERIFY2(seconds > 0.2 && seconds < 3, name);
        }
    }

    // Lines that are blank or start with '#' are skipped. Every other line must be four
    // space-separated integers x y width height. Its rectangle must fit in x 40..600, y 50..170,
    // and exactly 18 such lines are expected.
    void titleHighlightsLieInTheSweep() {
        QFile f(mediaFile("TITOLO.TXT"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        int count = 0;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith('#')) {
                continue;
            }
            const QStringList v = line.split(' ');
            QCOMPARE(v.size(), 4);
            const QRect r(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
            QVERIFY(QRect(40, 50, 561, 121).contains(r));
            ++count;
        }
        QCOMPARE(count, 18);
    }
};

KV_UI_TEST_MAIN(ArtMediaTest)
#include "art_media_test.moc"
