/*
 * Builds the Map screen's picture from the world map bitmap. loadMapPicture decodes the file once
 * and shares it until the file changes. composeMapPicture then calls paintTerritory for each
 * territory, which flood-fills the white region around the area's centre with the owner's family
 * colour and, in normal mode, marks a castle with a dot. Only white pixels are filled, so a
 * territory whose centre is no longer white stays as it is. hitTestArea stands apart: it maps a
 * point to the area whose corners fit it best.
 */
#include "ui/common/map_picture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <vector>

#include "gamedata/world_tables.h"
#include "ui/common/media_paths.h"

namespace kv::ui {

namespace {

// A missing or unreadable file, or one of the wrong size, gives a null image, and
// composeMapPicture then returns that null picture unpainted.
QImage decodeMapPicture(const QString& path) {
    QImage picture(path);
    if (picture.isNull() || picture.width() != kMapWidth || picture.height() != kMapHeight) {
        return {};
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Decoding the bitmap is most of the work of building a map picture, and the
// Map screen builds one every time it opens: the decoded picture is kept and
// shared (a QImage copies its pixels only when painted on). It is decoded
// again only when another file is asked for or the file has changed.
QImage loadMapPicture() {
    // The cache key is path, modification time and size; a missing file is recorded as a null date
    // and size -1, so a file that appears later is decoded on the next call.
    struct Decoded {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QImage picture;
    };
    static QMutex mutex;
    static Decoded cache;
    const QString path = mediaFile("MAPPA.BMP");
    const QFileInfo info(path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    // The file is examined before locking; the lock covers only comparing and replacing the shared
    // cache.
    const QMutexLocker lock(&mutex);
    if (cache.path != path || cache.modified != modified || cache.size != size) {
        cache = {path, modified, size, decodeMapPicture(path)};
    }
    return cache.picture;
}

int hitTestArea(int x, int y) {
    const WorldTables& w = world();
    // Area 1 is returned when every area is skipped or none scores below this start value.
    double best = 1000000;
    int area = 1;
    for (int a = 1; a <= kAreaCount; ++a) {
        const AreaCorners& c = w.mapCorners(a);
        double sum = 0;
        for (const MapPoint& p : c) {
            const double dx = static_cast<double>(x) - p.x;
            const double dy = static_cast<double>(y) - p.y;
            sum += dx * dx + dy * dy;
        }
        const double d13x = c[0].x - c[2].x;
        const double d13y = c[0].y - c[2].y;
        const double d24x = c[1].x - c[3].x;
        const double d24y = c[1].y - c[3].y;
        const double size = d13x * d13x + d13y * d13y + d24x * d24x + d24y * d24y;
        // A figure without size would divide by zero; it can name no point.
        if (size <= 0) {
            continue;
        }
        // The score is the squared distances to the four corners over the squared diagonals; e.g.
        // corners (0,0),(10,0),(10,10),(0,10) and point (5,5) give 200 / 400 = 0.5, and the lowest
        // score wins.
        const double s = sum / size;
        if (s < best) {
            best = s;
            area = a;
        }
    }
    return area;
}

int floodFillWhite(QImage& picture, int x, int y, QRgb colour) {
    if (picture.isNull() || x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) {
        return 0;
    }
    // Other formats are converted so that each scan line can be read as 32-bit QRgb pixels.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    constexpr QRgb kWhite = 0xffffff;
    const int w = picture.width();
    const int h = picture.height();
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(picture.scanLine(yy)); };
    auto isWhite = [&](const QRgb* r, int xx) { return (r[xx] & 0xffffff) == kWhite; };
    // The fill is forced opaque; the white test ignores alpha, so an ARGB picture is matched on
    // colour alone.
    const QRgb fill = colour | 0xff000000;
    // A repainted pixel must stop counting as white, or the fill never ends.
    if ((fill & 0xffffff) == kWhite || !isWhite(row(y), x)) {
        return 0;
    }
    int painted = 0;
    // An explicit stack of seeds, not recursion, so a large white region cannot exhaust the call
    // stack.
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        QRgb* r = row(sy);
        // A seed pushed earlier may already have been painted by another run; it is skipped.
        if (!isWhite(r, sx)) {
            continue;
        }
        int left = sx;
        while (left > 0 && isWhite(r, left - 1)) {
            --left;
        }
        int right = sx;
        while (right + 1 < w && isWhite(r, right + 1)) {
            ++right;
        }
        for (int xx = left; xx <= right; ++xx) {
            r[xx] = fill;
        }
        painted += right - left + 1;
        // One seed per white run of the rows above and below.
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) {
                continue;
            }
            const QRgb* nr = row(ny);
            bool inRun = false;
            // E.g. a neighbouring row read as white, white, black, white pushes seeds at the first
            // and fourth pixels.
            for (int xx = left; xx <= right; ++xx) {
                const bool white = isWhite(nr, xx);
                if (white && !inRun) {
                    seeds.emplace_back(xx, ny);
                }
                inRun = white;
            }
        }
    }
    return painted;
}

namespace {

// With radius 2, dx²+dy² above 5 is dropped: (2,2) gives 8 and goes, (2,1) gives 5 and stays;
// radius 1 keeps the whole 3 x 3 square.
void putDot(QImage& picture, int cx, int cy, int radius, QRgb colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            // A round dot: the 5-pixel one loses its corner pixels.
            if (radius > 1 && dx * dx + dy * dy > radius * radius + 1) {
                continue;
            }
            if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) {
                picture.setPixel(x, y, colour);
            }
        }
    }
}

}  // namespace

void paintTerritory(QImage& picture, int territory, int owner, int castleLevel, PaintMode mode) {
    // Sea areas, owners that are not families and a null picture leave the picture untouched.
    if (!isLandArea(territory) || !isFamily(owner) || picture.isNull()) {
        return;
    }
    const Rgb c = world().familyColour(owner);
    const MapPoint centre = world().areaCentre(territory);
    floodFillWhite(picture, centre.x, centre.y, qRgb(c.r, c.g, c.b));
    if (mode == PaintMode::Normale && castleLevel > NoCastle) {
        // The white 5-pixel dot is painted first so the black 3-pixel one sits inside it as a
        // ring.
        putDot(picture, centre.x, centre.y, 2, qRgb(255, 255, 255));
        putDot(picture, centre.x, centre.y, 1, qRgb(0, 0, 0));
    }
}

void paintTerritory(QImage& picture, const GameState& state, int territory, PaintMode mode) {
    if (!isLandArea(territory)) {
        return;
    }
    const Territory& t = state.territory(territory);
    paintTerritory(picture, territory, t.owner, t.castleLevel, mode);
}

QImage composeMapPicture(const GameState& state, PaintMode mode) {
    QImage picture = loadMapPicture();
    if (picture.isNull()) {
        return picture;
    }
    // Territories are numbered from 1 to kTerritoryCount.
    for (int t = 1; t <= kTerritoryCount; ++t) {
        paintTerritory(picture, state, t, mode);
    }
    return picture;
}

}  // namespace kv::ui
