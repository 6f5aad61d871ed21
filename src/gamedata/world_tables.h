#pragma once
// The fixed world of the game: territories, sea zones, who borders whom, base
// production, families and their colours, and where every area sits on the map.
// Nothing here changes once built.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

constexpr int kTerritoryCount = 108;
constexpr int kSeaZoneCount = 38;
constexpr int kAreaCount = kTerritoryCount + kSeaZoneCount;
constexpr int kFamilyCount = 8;
constexpr int kNoFamily = 9;
constexpr int kGoodCount = 5;
constexpr int kMapWidth = 924;
constexpr int kMapHeight = 820;

enum Good : int { Iron = 0, Wood = 1, Horses = 2, Food = 3, Textiles = 4 };
inline constexpr const char* kGoodNames[kGoodCount] = {"Iron", "Wood", "Horses", "Food",
                                                       "Textiles"};

constexpr bool isLandArea(int area) { return area >= 1 && area <= kTerritoryCount; }
constexpr bool isSeaArea(int area) { return area > kTerritoryCount && area <= kAreaCount; }
constexpr int seaZoneOfArea(int area) { return area - kTerritoryCount; }
constexpr int areaOfSeaZone(int zone) { return zone + kTerritoryCount; }
constexpr bool isFamily(int f) { return f >= 1 && f <= kFamilyCount; }

struct MapPoint {
    int x = 0;
    int y = 0;
};
using AreaCorners = std::array<MapPoint, 4>;  // P1..P4, clockwise

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// Reads a list of three-digit numbers separated by one blank: one blank is
// appended and successive four-character cells are read in order.
std::vector<int> parseAreaList(std::string_view text);

class WorldTables {
public:
    WorldTables();

    const std::string& territoryName(int territory) const;
    // "Sea Zone # 12" style name for a sea area, the territory name otherwise.
    std::string areaName(int area) const;
    // Areas bordering a land territory (land and sea), or the coast of a sea area.
    std::span<const int> neighbours(int area) const;
    const std::string& neighbourText(int area) const;
    // Sea zone numbers (not areas) bordering the zone.
    std::span<const int> seaNeighbours(int zone) const;
    const std::string& seaNeighbourText(int zone) const;
    int productionBase(int good, int territory) const;  // good 1..5
    const std::string& familyName(int family) const;    // 1..9
    Rgb familyColour(int family) const;                 // 1..8
    const AreaCorners& mapCorners(int area) const;
    MapPoint areaCentre(int area) const;

private:
    std::array<std::string, kTerritoryCount> names_;
    std::array<std::string, kAreaCount> neighbourTexts_;
    std::array<std::vector<int>, kAreaCount> neighbours_;
    std::array<std::string, kSeaZoneCount> seaNeighbourTexts_;
    std::array<std::vector<int>, kSeaZoneCount> seaNeighbours_;
    std::array<std::array<uint8_t, kGoodCount>, kTerritoryCount> production_{};
    std::array<std::string, 9> familyNames_;
    std::array<Rgb, kFamilyCount> familyColours_{};
    std::array<AreaCorners, kAreaCount> corners_{};
};

// The one instance, built on first use. `InitWorldTables` builds it eagerly
// at start-up so that no screen pays for it later.
const WorldTables& world();
void InitWorldTables();

namespace world_data {
extern const std::array<const char*, kTerritoryCount> kTerritoryNames;
extern const std::array<const char*, kAreaCount> kNeighbourTexts;
extern const std::array<const char*, kSeaZoneCount> kSeaNeighbourTexts;
extern const std::array<std::array<uint8_t, kGoodCount>, kTerritoryCount> kProductionBase;
// x1, y1, x2, y2, x3, y3, x4, y4 of every area on the map picture.
extern const std::array<std::array<int16_t, 8>, kAreaCount> kMapCorners;
}  // namespace world_data

}  // namespace kv
