/*
 * Builds the fixed world tables once, on first use, from the data in world_data: territory names,
 * production bases, land and sea neighbour lists and map corners, plus the family names and
 * colours. Neighbour lists are kept both as stored text and as numbers parsed from four-character
 * cells. Accessors take 1-based area, zone, good and family numbers; out-of-range numbers yield an
 * empty string, empty span, zero or default value instead of failing. world() returns the single
 * shared instance.
 */
#include "gamedata/world_tables.h"

#include <cctype>
#include <stdexcept>

namespace kv {

namespace {

// The numeric value of a cell: leading blanks skipped, then digits up to the
// first non-digit; a cell with no digits is 0.
int cellValue(std::string_view cell) {
    size_t i = 0;
    while (i < cell.size() && cell[i] == ' ') {
        ++i;
    }
    int value = 0;
    // Digits are read up to the first non-digit, so "  7 " gives 7 and "    " gives 0.
    while (i < cell.size() && std::isdigit(static_cast<unsigned char>(cell[i]))) {
        value = value * 10 + (cell[i] - '0');
        ++i;
    }
    return value;
}

}  // namespace

std::vector<int> parseAreaList(std::string_view text) {
    std::string padded(text);
    // The extra blank completes a last cell written with three characters: "  12  7" has seven
    // characters, becomes eight, and yields the two cells 12 and 7.
    padded.push_back(' ');
    std::vector<int> values;
    // Characters beyond the last whole cell are ignored, and empty text, padded to one blank,
    // yields no values.
    const size_t cells = padded.size() / 4;
    values.reserve(cells);
    for (size_t k = 0; k < cells; ++k) {
        values.push_back(cellValue(std::string_view(padded).substr(4 * k, 4)));
    }
    return values;
}

WorldTables::WorldTables() {
    for (int t = 0; t < kTerritoryCount; ++t) {
        names_[t] = world_data::kTerritoryNames[t];
        production_[t] = world_data::kProductionBase[t];
    }
    for (int a = 0; a < kAreaCount; ++a) {
        neighbourTexts_[a] = world_data::kNeighbourTexts[a];
        neighbours_[a] = parseAreaList(neighbourTexts_[a]);
        const auto& c = world_data::kMapCorners[a];
        for (int p = 0; p < 4; ++p) {
            // Each area stores its four corners as eight numbers, x then y for each corner in
            // turn.
            corners_[a][p] = MapPoint{c[2 * p], c[2 * p + 1]};
        }
    }
    for (int z = 0; z < kSeaZoneCount; ++z) {
        seaNeighbourTexts_[z] = world_data::kSeaNeighbourTexts[z];
        seaNeighbours_[z] = parseAreaList(seaNeighbourTexts_[z]);
    }
    // The ninth name, "(none)", is the fallback that familyName returns for any number outside
    // 1..9.
    familyNames_ = {"Cartan", "Leibner", "Fibonan", "Caucher", "Eullan",
                    "Riemmer", "Lebesan", "Peaner",  "(none)"};
    familyColours_ = {Rgb{255, 0, 0},   Rgb{0, 255, 0},   Rgb{0, 0, 255}, Rgb{255, 255, 0},
                      Rgb{255, 0, 255}, Rgb{0, 255, 255}, Rgb{0, 159, 0}, Rgb{159, 0, 255}};
}

const std::string& WorldTables::territoryName(int territory) const {
    static const std::string empty;
    if (!isLandArea(territory)) {
        return empty;
    }
    return names_[territory - 1];
}

std::string WorldTables::areaName(int area) const {
    if (isSeaArea(area)) {
        // Sea areas are named from their zone number, not from the territory names.
        return "Sea Zone # " + std::to_string(seaZoneOfArea(area));
    }
    return territoryName(area);
}

std::span<const int> WorldTables::neighbours(int area) const {
    if (area < 1 || area > kAreaCount) {
        return {};
    }
    return neighbours_[area - 1];
}

const std::string& WorldTables::neighbourText(int area) const {
    static const std::string empty;
    if (area < 1 || area > kAreaCount) {
        return empty;
    }
    return neighbourTexts_[area - 1];
}

std::span<const int> WorldTables::seaNeighbours(int zone) const {
    if (zone < 1 || zone > kSeaZoneCount) {
        return {};
    }
    return seaNeighbours_[zone - 1];
}

const std::string& WorldTables::seaNeighbourText(int zone) const {
    static const std::string empty;
    if (zone < 1 || zone > kSeaZoneCount) {
        return empty;
    }
    return seaNeighbourTexts_[zone - 1];
}

int WorldTables::productionBase(int good, int territory) const {
    if (good < 1 || good > kGoodCount || !isLandArea(territory)) {
        return 0;
    }
    return production_[territory - 1][good - 1];
}

const std::string& WorldTables::familyName(int family) const {
    if (family < 1 || family > 9) {
        return familyNames_[8];
    }
    return familyNames_[family - 1];
}

Rgb WorldTables::familyColour(int family) const {
    if (!isFamily(family)) {
        // Only the eight families have colours; any other number gets a default-constructed Rgb.
        return Rgb{};
    }
    return familyColours_[family - 1];
}

const AreaCorners& WorldTables::mapCorners(int area) const {
    static const AreaCorners none{};
    if (area < 1 || area > kAreaCount) {
        return none;
    }
    return corners_[area - 1];
}

MapPoint WorldTables::areaCentre(int area) const {
    const auto& c = mapCorners(area);
    // The centre is the midpoint of corners 0 and 2 with integer division: corners (10, 20) and
    // (31, 40) give (20, 30).
    return MapPoint{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

const WorldTables& world() {
    // A function-local static is built once, on the first call, and C++ makes that first
    // construction thread-safe.
    static const WorldTables tables;
    return tables;
}

// Calling world() here builds the tables up front instead of on the first lookup.
void InitWorldTables() { (void)world(); }

}  // namespace kv
