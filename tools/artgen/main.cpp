// artgen: draws every picture, writes every tune and sound effect of the game,
// and checks the world map against the neighbour tables.
//
//   artgen --data DIR --out DIR [--corners FILE]   build all media
//   artgen --icons DIR                              write the program icon at the
//                                                   usual sizes as DIR/NxN.png
//   artgen --check DIR                              check DIR/MAPPA.BMP against the
//                                                   compiled corners and the tables
//   artgen --data DIR --tune N                      tune the map seeds (N steps) and
//                                                   write DIR/map_seeds
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "media.h"
#include "pictures.h"
#include "world_map.h"

namespace {

// Writes the message to stderr and returns 1, so main can return this value as its exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
    return 1;
}

// Area numbers run from 1 to kAreaCount, so area a goes into index a - 1. These are the corners
// held in the world tables, which --check compares the picture against.
std::array<kv::AreaCorners, kv::kAreaCount> compiledCorners() {
    std::array<kv::AreaCorners, kv::kAreaCount> corners{};
    for (int a = 1; a <= kv::kAreaCount; ++a) {
        corners[a - 1] = kv::world().mapCorners(a);
    }
    return corners;
}

}  // namespace

int main(int argc, char** argv) {
    // Selects the offscreen platform before QGuiApplication is built, so painting and fonts work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // Drops the program name so the loop sees only options.
    args.removeFirst();
    QString dataDir, outDir, cornersFile, checkDir, iconsDir;
    int tuneSteps = 0;
    int tuneFactor = 2;
    bool tuneSea = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that takes a value matches only when a further argument exists; at the end of
        // the list it falls through to the unknown-argument error.
        const bool hasValue = i + 1 < args.size();
        if (a == "--data" && hasValue) {
            dataDir = args[++i];
        } else if (a == "--out" && hasValue) {
            outDir = args[++i];
        } else if (a == "--corners" && hasValue) {
            cornersFile = args[++i];
        } else if (a == "--icons" && hasValue) {
            iconsDir = args[++i];
        } else if (a == "--check" && hasValue) {
            checkDir = args[++i];
        } else if (a == "--tune" && hasValue) {
            tuneSteps = args[++i].toInt();
        } else if (a == "--tune-sea") {
            tuneSea = true;
        } else if (a == "--tune-factor" && hasValue) {
            // Any value other than 1 becomes 2, including text that toInt reads as 0.
            tuneFactor = args[++i].toInt() == 1 ? 1 : 2;
        } else {
            return fail("unknown argument " + a);
        }
    }

    // The modes are checked in this order: check, icons, tuning, then the full build. The first
    // one given runs and returns, and later options are ignored.
    if (!checkDir.isEmpty()) {
        QImage map(checkDir + "/MAPPA.BMP");
        if (map.isNull()) {
            return fail("cannot read " + checkDir + "/MAPPA.BMP");
        }
        const artgen::CheckReport report = artgen::checkMap(map, compiledCorners());
        std::printf("%s", qPrintable(report.text()));
        // The exit status is 0 only when the report passed.
        return report.passed() ? 0 : 1;
    }

    if (!iconsDir.isEmpty()) {
        QDir().mkpath(iconsDir);
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString file = QString("%1/%2x%2.png").arg(iconsDir).arg(size);
            if (!artgen::drawProgramIcon(size).save(file, "PNG")) {
                return fail("cannot write " + file);
            }
        }
        return 0;
    }

    if (dataDir.isEmpty()) {
        return fail("--data DIR is needed");
    }
    artgen::MapSources sources;
    QString error;
    if (!artgen::loadMapSources(dataDir, sources, &error)) {
        return fail(error);
    }
    // A step count of zero or less skips tuning; this includes a non-numeric value, which toInt
    // reads as 0.
    if (tuneSteps > 0) {
        const int cost =
            artgen::tuneSeeds(sources, tuneSteps, tuneFactor, dataDir + "/map_seeds", tuneSea);
        // The seeds written are those held in sources after tuneSeeds returns.
        if (!artgen::saveSeeds(dataDir + "/map_seeds", sources.seeds)) {
            return fail("cannot write map_seeds");
        }
        std::printf("tuned, cost %d\n", cost);
        return 0;
    }
    if (outDir.isEmpty()) {
        return fail("--out DIR is needed");
    }
    QDir().mkpath(outDir);
    const artgen::MapResult map = artgen::buildMap(sources);
    const QImage picture = artgen::decorateMap(map.picture, map.corners);
    // The report is only printed; a failed check does not stop the corners and media from being
    // written.
    const artgen::CheckReport report = artgen::checkMap(picture, map.corners);
    std::printf("%s", qPrintable(report.text()));
    if (!cornersFile.isEmpty()) {
        QFile f(cornersFile);
        // Truncate so a shorter listing leaves nothing of an earlier file behind.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return fail("cannot write " + cornersFile);
        }
        f.write(artgen::cornersSource(map.corners).toUtf8());
    }
    if (!artgen::writeAllMedia(outDir, picture, map.corners)) {
        return fail("cannot write the media into " + outDir);
    }
    return 0;
}
