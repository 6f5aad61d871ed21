/*
 * Builds the map's area regions. project maps longitude and latitude to map pixels through a
 * conformal conic; loadMapSources reads the land rings, area places, straits and optional tuned
 * seeds; rasterLand turns them into a land and water grid at reduced resolution; partition grows
 * each area from its seed over that grid. labelContacts lists which regions touch, and
 * compareWithTables scores those contacts against the game's neighbour tables. saveSeeds writes
 * seeds in the form loadMapSources reads back, and hitTest scores a pixel against each area's
 * corners.
 */
#include "world_map.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Areas are numbered 1..kAreas: land territories first (1..kLand), then sea zones.
constexpr int kAreas = kv::kAreaCount;
constexpr int kLand = kv::kTerritoryCount;

// ---- projection: conic conformal, standard parallels 25 and 45 N, centred on 12 E

struct Conic {
    // n is the cone constant and f the scale factor fixed by the two standard parallels; rho0 is
    // the radius of the origin parallel.
    double n, f, rho0;
    Conic() {
        const double p1 = 25 * kPi / 180;
        const double p2 = 45 * kPi / 180;
        n = std::log(std::cos(p1) / std::cos(p2)) /
            std::log(std::tan(kPi / 4 + p2 / 2) / std::tan(kPi / 4 + p1 / 2));
        f = std::cos(p1) * std::pow(std::tan(kPi / 4 + p1 / 2), n) / n;
        // 50 * kPi / 360 is half of 50 degrees in radians, so the origin latitude is 50 N.
        rho0 = f / std::pow(std::tan(kPi / 4 + 50 * kPi / 360), n);
    }
};
constexpr double kCentralMeridian = 12;
constexpr double kScale = 940;
constexpr double kOffsetX = 408;
constexpr double kOffsetY = 418;

// ---- deterministic smooth noise, to make borders wander like rivers and ridges

uint32_t hash2(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y) {
    // The low 16 bits (0..65535) are mapped onto -1..1: 0 gives -1 and 65535 gives 1.
    return (hash2(x, y) & 0xffff) / 32767.5 - 1.0;
}

double valueNoise(double x, double y) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    // A smoothstep-weighted bilinear blend of the four lattice values, so the result stays within
    // -1..1.
    const double a = lattice(x0, y0) + sx * (lattice(x0 + 1, y0) - lattice(x0, y0));
    const double b = lattice(x0, y0 + 1) + sx * (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1));
    return a + sy * (b - a);
}

double terrainNoise(double x, double y) {
    // The weights add to 1; the second layer is finer (period 9 against 23) and shifted so its
    // lattice does not line up with the first.
    return 0.65 * valueNoise(x / 23.0, y / 23.0) + 0.35 * valueNoise(x / 9.0 + 17, y / 9.0 + 5);
}

// ---- small helpers

bool isLandArea(int a) {
    // Zero and negative values are never areas; partition uses them for unclaimed pixels.
    return a >= 1 && a <= kLand;
}
bool isSeaArea(int a) {
    return a > kLand && a <= kAreas;
}

std::pair<int, int> ordered(int a, int b) {
    // Ordering makes (a, b) and (b, a) one key, so sets hold each contact once.
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

// Unites the area neighbour lists with the sea-zone lists, the latter turned into area numbers;
// out-of-range entries and self-neighbours are dropped.
std::set<std::pair<int, int>> tablePairs() {
    std::set<std::pair<int, int>> pairs;
    const kv::WorldTables& w = kv::world();
    for (int a = 1; a <= kAreas; ++a) {
        for (int b : w.neighbours(a)) {
            if (b >= 1 && b <= kAreas && b != a) {
                pairs.insert(ordered(a, b));
            }
        }
    }
    for (int z = 1; z <= kv::kSeaZoneCount; ++z) {
        for (int y : w.seaNeighbours(z)) {
            if (y >= 1 && y <= kv::kSeaZoneCount && y != z) {
                pairs.insert(ordered(kv::areaOfSeaZone(z), kv::areaOfSeaZone(y)));
            }
        }
    }
    return pairs;
}

enum class Kind { LandLand, LandSea, SeaSea };
// Any pair that is not all land or all sea counts as LandSea.
Kind kindOf(std::pair<int, int> p) {
    if (isLandArea(p.first) && isLandArea(p.second)) {
        return Kind::LandLand;
    }
    if (isSeaArea(p.first) && isSeaArea(p.second)) {
        return Kind::SeaSea;
    }
    return Kind::LandSea;
}

PairCounts& countsOf(Agreement& a, Kind k) {
    return k == Kind::LandLand ? a.landLand : (k == Kind::LandSea ? a.landSea : a.seaSea);
}

// The first four steps are orthogonal and the last four diagonal; partition relies on this split
// (d < 4).
constexpr int kDx8[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDy8[8] = {0, 0, 1, -1, 1, -1, 1, -1};

}  // namespace

QPointF project(double lon, double lat) {
    static const Conic c;
    // The longitude difference is wrapped into [-180, 180), so 200 E and 160 W project alike.
    double dl = lon - kCentralMeridian;
    while (dl < -180) {
        dl += 360;
    }
    while (dl >= 180) {
        dl -= 360;
    }
    // At -90 the tangent reaches 0 and rho grows without bound, and at 90 it diverges, so
    // latitudes are kept off both ends.
    lat = std::clamp(lat, -80.0, 89.9);
    const double rho = c.f / std::pow(std::tan(kPi / 4 + lat * kPi / 360), c.n);
    const double t = c.n * dl * kPi / 180;
    const double x = rho * std::sin(t);
    const double y = c.rho0 - rho * std::cos(t);
    // Image y grows downwards, hence the sign.
    return {kScale * x + kOffsetX, -kScale * y + kOffsetY};
}

// ---- sources

bool loadMapSources(const QString& dataDir, MapSources& sources, QString* error) {
    // readTopoJsonRings sets error itself when it returns nothing.
    sources.land = readTopoJsonRings(dataDir + "/land-50m.json", "land", error);
    if (sources.land.empty()) {
        return false;
    }
    // Reads one text file, skipping blank and # lines, and hands each line's space-separated
    // fields to onFields; a false return fails, quoting the line.
    auto readLines = [&](const QString& name, auto&& onFields) {
        QFile f(dataDir + "/" + name);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = "cannot open " + name;
            return false;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#')) {
                continue;
            }
            if (!onFields(line.split(' ', Qt::SkipEmptyParts))) {
                *error = "bad line in " + name + ": " + line;
                return false;
            }
        }
        return true;
    };
    std::array<bool, kAreas> seen{};
    // && stops at the first failing file, so later files are not read.
    const bool ok =
        readLines("territories",
                  [&](const QStringList& f) {
                      // A short line yields 0, which the range test rejects; longitude and
                      // latitude are the third and fourth fields.
                      const int t = f.size() >= 4 ? f[0].toInt() : 0;
                      if (t < 1 || t > kLand) {
                          return false;
                      }
                      sources.places[t - 1] = QPointF(f[2].toDouble(), f[3].toDouble());
                      seen[t - 1] = true;
                      return true;
                  }) &&
        readLines("sea_zones",
                  [&](const QStringList& f) {
                      const int z = f.size() >= 3 ? f[0].toInt() : 0;
                      if (z < 1 || z > kv::kSeaZoneCount) {
                          return false;
                      }
                      // Sea zone z is area kLand + z, so places and seeds are indexed by area
                      // number minus one.
                      sources.places[kLand + z - 1] = QPointF(f[1].toDouble(), f[2].toDouble());
                      seen[kLand + z - 1] = true;
                      return true;
                  }) &&
        readLines("straits", [&](const QStringList& f) {
            if (f.size() < 5) {
                return false;
            }
            // Two end points in longitude and latitude, then a width in full-map pixels.
            sources.straits.push_back(Strait{f[0].toDouble(), f[1].toDouble(), f[2].toDouble(),
                                             f[3].toDouble(), f[4].toInt()});
            return true;
        });
    if (!ok) {
        return false;
    }
    // Every area must appear in territories or sea_zones; a repeated number simply overwrites the
    // earlier one.
    if (std::find(seen.begin(), seen.end(), false) != seen.end()) {
        *error = "territories or sea_zones miss an area";
        return false;
    }
    for (int a = 0; a < kAreas; ++a) {
        const QPointF p = project(sources.places[a].x(), sources.places[a].y());
        sources.seeds[a] =
            Seed{static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())), 0};
    }
    // Tuned seeds, when present, replace the projected places.
    QFile tuned(dataDir + "/map_seeds");
    // An absent or unreadable map_seeds file is not an error; the projected seeds stay.
    if (tuned.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&tuned);
        int count = 0;
        // Works on a copy, so a file that does not give kAreas seed lines leaves the projected
        // seeds in place.
        Seeds seeds = sources.seeds;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#')) {
                continue;
            }
            const QStringList f = line.split(' ', Qt::SkipEmptyParts);
            const int a = f.size() >= 4 ? f[0].toInt() : 0;
            // One bad area number fails the whole load, not just the tuned seeds.
            if (a < 1 || a > kAreas) {
                *error = "bad line in map_seeds: " + line;
                return false;
            }
            // Coordinates are clamped to the map and the head start to 0..5000.
            seeds[a - 1] =
                Seed{std::clamp(f[1].toInt(), 0, kW - 1), std::clamp(f[2].toInt(), 0, kH - 1),
                     std::clamp(f[3].toInt(), 0, 5000)};
            ++count;
        }
        if (count == kAreas) {
            sources.seeds = seeds;
            sources.tunedSeeds = true;
        }
    }
    return true;
}

bool saveSeeds(const QString& path, const Seeds& seeds) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        return false;
    }
    QTextStream out(&f);
    out << "# Seed pixel and head start (tenths of a pixel) of every area, as tuned by\n"
           "# `artgen --tune` from the places in territories and sea_zones.\n";
    for (int a = 0; a < kAreas; ++a) {
        out << (a + 1) << ' ' << seeds[a].x << ' ' << seeds[a].y << ' ' << seeds[a].w << '\n';
    }
    return true;
}

// ---- land raster

std::vector<uint8_t> rasterLand(const MapSources& sources, int factor) {
    // Drawn at full map size first: land white, water black.
    QImage mask(kW, kH, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPainterPath path;
        // Odd-even fill cuts inner rings (holes) out of the land they lie in.
        path.setFillRule(Qt::OddEvenFill);
        for (const Ring& ring : sources.land) {
            double minLon = 1e9, maxLon = -1e9, minLat = 1e9, maxLat = -1e9;
            for (const QPointF& q : ring) {
                minLon = std::min(minLon, q.x());
                maxLon = std::max(maxLon, q.x());
                minLat = std::min(minLat, q.y());
                maxLat = std::max(maxLat, q.y());
            }
            // Only the rings that can reach the picture; the conic does not
            // behave near the poles or the far side of the globe.
            if (maxLat < 5 || minLat > 85 || (maxLon < -60 && minLon < -60) || minLon > 110) {
                continue;
            }
            QPolygonF poly;
            poly.reserve(static_cast<int>(ring.size()));
            for (const QPointF& q : ring) {
                double lon = q.x();
                if (lon < kCentralMeridian - 180) {
                    lon += 360;
                }
                // Latitudes south of 40 S are raised to 40 S before projecting.
                poly << project(lon, std::max(q.y(), -40.0));
            }
            path.addPolygon(poly);
            path.closeSubpath();
        }
        p.fillPath(path, QColor(255, 255, 255));
        QPen pen(QColor(0, 0, 0));
        pen.setCapStyle(Qt::RoundCap);
        // Straits are drawn in black after the land, cutting water channels through it, so the
        // seas on either side join in partition, which never steps between water and land.
        for (const Strait& s : sources.straits) {
            pen.setWidth(s.width);
            p.setPen(pen);
            p.drawLine(project(s.lon1, s.lat1), project(s.lon2, s.lat2));
        }
    }
    const int w = kW / factor;
    const int h = kH / factor;
    std::vector<uint8_t> land(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Samples the centre pixel of each factor x factor block: with factor 4, block columns
        // 0..3 read column 2; edge pixels that do not fill a whole block are dropped.
        const uchar* row = mask.constScanLine(y * factor + factor / 2);
        for (int x = 0; x < w; ++x) {
            land[static_cast<size_t>(y) * w + x] = row[x * factor + factor / 2] > 127 ? 1 : 0;
        }
    }
    return land;
}

// ---- partition: every area grows from its seed over its own kind of ground;
// the cheapest arrival wins (a weighted geodesic Voronoi split), so every region
// is connected and no region jumps across water.

Labels partition(const std::vector<uint8_t>& land, int factor, const Seeds& seeds) {
    Labels L;
    L.factor = factor;
    L.width = kW / factor;
    L.height = kH / factor;
    L.land = land;
    const int w = L.width;
    const int h = L.height;
    const size_t n = static_cast<size_t>(w) * h;
    L.area.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Unclaimed land starts at -1 and unclaimed water at 0; pixels no seed reaches keep these
        // values.
        L.area[i] = land[i] ? -1 : 0;
    }
    // Step costs per pixel, in tenths of a full-map pixel.
    static std::map<int, std::pair<std::vector<uint16_t>, std::vector<uint16_t>>> costCache;
    auto& costs = costCache[factor];
    if (costs.first.size() != n) {
        costs.first.resize(n);
        costs.second.resize(n);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // f lies in 0.55..1.45; with factor 2 an orthogonal step costs about 20 * f
                // (11..29) and a diagonal 28 * f, roughly sqrt 2 times as much.
                const double f = 1.0 + 0.45 * terrainNoise(x * factor, y * factor);
                costs.first[static_cast<size_t>(y) * w + x] =
                    static_cast<uint16_t>(std::lround(10 * factor * f));
                costs.second[static_cast<size_t>(y) * w + x] =
                    static_cast<uint16_t>(std::lround(14 * factor * f));
            }
        }
    }
    constexpr int kLandCap = 1500;  // the known world ends this far (tenths of pixels) from a seed
    constexpr int kInf = 1 << 30;
    std::vector<int> dist(n, kInf);
    // raw is the cost from the seed without its head start, while dist includes it; the land cap
    // tests raw, and the queue orders by dist.
    std::vector<int> raw(n, 0);
    int maxW = 0;
    for (const Seed& s : seeds) {
        maxW = std::max(maxW, s.w);
    }
    // Totals at or past maxTotal are never stored, which bounds the bucket array.
    const int maxTotal = maxW + 20000;
    std::vector<std::vector<int>> buckets(static_cast<size_t>(maxTotal) + 64);
    for (int a = 1; a <= kAreas; ++a) {
        const Seed& s = seeds[a - 1];
        // A seed on the wrong kind of ground (a coast drawn finer or coarser)
        // moves to the nearest pixel of its own kind.
        const int sx = std::clamp(s.x / factor, 0, w - 1);
        const int sy = std::clamp(s.y / factor, 0, h - 1);
        size_t i = static_cast<size_t>(sy) * w + sx;
        // Searches square rings of Chebyshev radius 1..12 around the seed; the first pixel of the
        // right kind in scan order on the smallest ring is taken, and later pixels no longer
        // replace it.
        for (int r = 1; r <= 12 && (land[i] != 0) != isLandArea(a); ++r) {
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    const int x = sx + dx;
                    const int y = sy + dy;
                    if (std::max(std::abs(dx), std::abs(dy)) != r || x < 0 || y < 0 || x >= w ||
                        y >= h) {
                        continue;
                    }
                    const size_t j = static_cast<size_t>(y) * w + x;
                    if ((land[i] != 0) != isLandArea(a) && (land[j] != 0) == isLandArea(a)) {
                        i = j;
                    }
                }
            }
        }
        // A seed still on the wrong ground after 12 rings is left out and its area gets no pixels;
        // of two seeds on one pixel, the smaller head start keeps it, and on a tie the lower area
        // number.
        if ((land[i] != 0) != isLandArea(a) || s.w >= dist[i]) {
            continue;
        }
        dist[i] = s.w;
        raw[i] = 0;
        L.area[i] = static_cast<int16_t>(a);
        buckets[s.w].push_back(static_cast<int>(i));
    }
    // A bucket queue indexed by total cost (Dial's algorithm). With factor at least 1 each step
    // costs more than zero, so nothing is pushed into the bucket being scanned, and a pixel's cost
    // is final when its bucket comes up.
    for (int t = 0; t < maxTotal; ++t) {
        auto& bucket = buckets[t];
        for (size_t k = 0; k < bucket.size(); ++k) {
            const int i = bucket[k];
            // A stale entry: the pixel was reached more cheaply after it was queued here.
            if (dist[i] != t) {
                continue;
            }
            const int x = i % w;
            const int y = i / w;
            const bool onLand = land[i] != 0;
            for (int d = 0; d < 8; ++d) {
                const int qx = x + kDx8[d];
                const int qy = y + kDy8[d];
                if (qx < 0 || qy < 0 || qx >= w || qy >= h) {
                    continue;
                }
                const size_t q = static_cast<size_t>(qy) * w + qx;
                if ((land[q] != 0) != onLand) {
                    continue;
                }
                if (d >= 4) {
                    // No slipping diagonally between two pixels of the other kind.
                    const bool a1 = (land[static_cast<size_t>(y) * w + qx] != 0) == onLand;
                    const bool a2 = (land[static_cast<size_t>(qy) * w + x] != 0) == onLand;
                    if (!a1 && !a2) {
                        continue;
                    }
                }
                const int c = d < 4 ? costs.first[q] : costs.second[q];
                const int r = raw[i] + c;
                // Land beyond the cap stays -1; water growth has no cap.
                if (onLand && r > kLandCap) {
                    continue;
                }
                const int nt = t + c;
                // Only strictly cheaper, so on a tie the first arrival keeps the pixel.
                if (nt < dist[q] && nt < maxTotal) {
                    dist[q] = nt;
                    raw[q] = r;
                    L.area[q] = L.area[i];
                    buckets[nt].push_back(static_cast<int>(q));
                }
            }
        }
        bucket.clear();
        // Frees the finished bucket's memory; it is never read again.
        bucket.shrink_to_fit();
    }
    return L;
}

// Lists each touching pair of areas once, ordered and sorted, from right and lower neighbours
// only, so a diagonal contact does not count and unclaimed pixels (0 or below) are ignored.
std::vector<std::pair<int, int>> labelContacts(const Labels& L) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < L.height; ++y) {
        for (int x = 0; x < L.width; ++x) {
            const int a = L.at(x, y);
            if (a <= 0) {
                continue;
            }
            if (x + 1 < L.width) {
                const int b = L.at(x + 1, y);
                if (b > 0 && b != a) {
                    found.insert(ordered(a, b));
                }
            }
            if (y + 1 < L.height) {
                const int b = L.at(x, y + 1);
                if (b > 0 && b != a) {
                    found.insert(ordered(a, b));
                }
            }
        }
    }
    return {found.begin(), found.end()};
}

Agreement compareWithTables(const std::vector<std::pair<int, int>>& touching) {
    static const std::set<std::pair<int, int>> table = tablePairs();
    Agreement result;
    const std::set<std::pair<int, int>> seen(touching.begin(), touching.end());
    // Each table pair is counted under its kind and either found touching or listed as missing;
    // each found pair is then counted and, when the tables lack it, listed as extra.
    for (const auto& p : table) {
        PairCounts& c = countsOf(result, kindOf(p));
        ++c.tablePairs;
        if (seen.contains(p)) {
            ++c.tableTouching;
        } else {
            result.missing.push_back(p);
        }
    }
    for (const auto& p : seen) {
        PairCounts& c = countsOf(result, kindOf(p));
        ++c.touching;
        if (!table.contains(p)) {
            ++c.touchingExtra;
            result.extra.push_back(p);
        }
    }
    return result;
}

// ---- hit test, exactly as the game does it

int hitTest(const std::array<kv::AreaCorners, kv::kAreaCount>& corners, int x, int y) {
    double best = 1000000;
    int area = 1;
    for (int a = 1; a <= kAreas; ++a) {
        const kv::AreaCorners& c = corners[a - 1];
        double num = 0;
        for (const kv::MapPoint& p : c) {
            const double dx = x - p.x;
            const double dy = y - p.y;
            num += dx * dx + dy * dy;
        }
        // Denominator: squared lengths of the diagonals from corner 0 to 2 and from 1 to 3; areas
        // where both are zero are skipped.
        const double d13 = std::pow(c[0].x - c[2].x, 2) + std::pow(c[0].y - c[2].y, 2);
        const double d24 = std::pow(c[1].x - c[3].x, 2) + std::pow(c[1].y - c[3].y, 2);
        const double den = d13 + d24;
        if (den <= 0) {
            continue;
        }
        // Dividing by the diagonals scales the score to the area's size: for a square whose
        // corners are exactly c[0]..c[3], the centre scores 2s² / 4s² = 0.5 whatever the side s.
        const double s = num / den;
        // Strict less-than keeps the lower area number on ties; if no area scores under 1000000,
        // area 1 is returned.
        if (s < best) {
            best = s;
            area = a;
        }
    }
    return area;
}

}  // namespace artgen
