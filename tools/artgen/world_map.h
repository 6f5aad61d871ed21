#pragma once
// The world map: coastlines projected onto the 924 x 820 picture, the land
// split into the 108 territories and the sea into the 38 zones, the picture
// drawn from that split, the four reference corners of every area, and the
// check that the picture agrees with the neighbour tables.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "gamedata/world_tables.h"
#include "topojson.h"

namespace artgen {

constexpr int kW = kv::kMapWidth;
constexpr int kH = kv::kMapHeight;

// Where an area grows from: a pixel of the full map and an additive head
// start (in tenths of a pixel; larger gives a smaller region).
struct Seed {
    int x = 0;
    int y = 0;
    int w = 0;
};
using Seeds = std::array<Seed, kv::kAreaCount>;

struct Strait {
    double lon1, lat1, lon2, lat2;
    int width;
};

struct MapSources {
    std::vector<Ring> land;
    std::array<QPointF, kv::kAreaCount> places{};  // longitude, latitude
    std::vector<Strait> straits;
    Seeds seeds{};
    bool tunedSeeds = false;
};

bool loadMapSources(const QString& dataDir, MapSources& sources, QString* error);
bool saveSeeds(const QString& path, const Seeds& seeds);

QPointF project(double lon, double lat);

// Label of every pixel of a grid: 1..146 an area, 0 water of no zone (lakes),
// -1 land of no territory (the unknown lands at the edges and small islands).
struct Labels {
    int width = 0;
    int height = 0;
    int factor = 1;
    std::vector<uint8_t> land;  // 1 land, 0 water
    std::vector<int16_t> area;
    int at(int x, int y) const { return area[static_cast<size_t>(y) * width + x]; }
    bool isLand(int x, int y) const { return land[static_cast<size_t>(y) * width + x] != 0; }
};

// The land mask at 1/factor of the map's resolution.
std::vector<uint8_t> rasterLand(const MapSources& sources, int factor);
Labels partition(const std::vector<uint8_t>& land, int factor, const Seeds& seeds);

struct PairCounts {
    int tablePairs = 0;     // pairs in the tables
    int tableTouching = 0;  // of those, touching on the map
    int touching = 0;       // touching pairs on the map
    int touchingExtra = 0;  // of those, not in the tables
};
struct Agreement {
    PairCounts landLand, landSea, seaSea;
    std::vector<std::pair<int, int>> missing, extra;  // area pairs
    int cost() const { return static_cast<int>(missing.size()) + static_cast<int>(extra.size()); }
};
// Compares touching areas (a set of area pairs, smaller first) with the tables.
Agreement compareWithTables(const std::vector<std::pair<int, int>>& touching);
std::vector<std::pair<int, int>> labelContacts(const Labels& labels);

struct MapResult {
    QImage picture;  // RGB32, 924 x 820
    std::array<kv::AreaCorners, kv::kAreaCount> corners{};
    double hitAccuracy = 0;  // share of area pixels whose hit test names their own area
};
MapResult buildMap(const MapSources& sources);

// Area under a map point, by the rule of the game's hit test.
int hitTest(const std::array<kv::AreaCorners, kv::kAreaCount>& corners, int x, int y);

struct CheckReport {
    Agreement agreement;
    std::vector<QString> failures;
    double hitAccuracy = 0;
    QString worstHits;
    QString text() const;
    bool passed() const { return failures.empty(); }
};
// Reads the picture as the game sees it: every territory is the pure-white
// region around its centre, every zone the water around its centre.
CheckReport checkMap(const QImage& picture,
                     const std::array<kv::AreaCorners, kv::kAreaCount>& corners);

// Moves the seeds until the split agrees with the tables; returns the final cost.
int tuneSeeds(MapSources& sources, int iterations, int factor, const QString& savePath,
              bool seaOnly = false);

QString cornersSource(const std::array<kv::AreaCorners, kv::kAreaCount>& corners);

// Colours of the picture that the check and the tests rely on.
namespace palette {
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kSea = 0xff80a8b4;
constexpr QRgb kRipple = 0xff7099a8;
constexpr QRgb kZoneBorder = 0xff4a6a88;
constexpr QRgb kCoast = 0xff3a2c1c;
constexpr QRgb kBorder = 0xff7a4e2e;
constexpr QRgb kUnknown = 0xffd6c496;
constexpr QRgb kUnknownHatch = 0xffbfa878;
}  // namespace palette

}  // namespace artgen
