/*
 * Tests the built-in tables returned by world(): neighbour lists of areas and sea zones, names,
 * production bases, family names and colours, and map corner points. It also tests parseAreaList,
 * which turns stored text lists of four-character cells into numbers. The symmetry and range tests
 * walk every area and sea zone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "gamedata/world_tables.h"

namespace kv {
namespace {

bool contains(std::span<const int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Every (from, to) pair of the land/coast lists and of the sea-zone lists
// whose reverse is missing.
std::set<std::pair<int, int>> oneWayAreaPairs() {
    // A set drops duplicates and makes the comparison with the expected pairs independent of
    // order.
    std::set<std::pair<int, int>> pairs;
    const auto& w = world();
    for (int a = 1; a <= kAreaCount; ++a) {
        for (int b : w.neighbours(a)) {
            if (!contains(w.neighbours(b), a)) {
                pairs.insert({a, b});
            }
        }
    }
    return pairs;
}

std::set<std::pair<int, int>> oneWayZonePairs() {
    std::set<std::pair<int, int>> pairs;
    const auto& w = world();
    for (int z = 1; z <= kSeaZoneCount; ++z) {
        for (int y : w.seaNeighbours(z)) {
            if (!contains(w.seaNeighbours(y), z)) {
                pairs.insert({z, y});
            }
        }
    }
    return pairs;
}

TEST(WorldTables, OnlyTheKnownPairsAreOneWay) {
    // These are the only one-way neighbour pairs allowed; any other asymmetry fails the test.
    const std::set<std::pair<int, int>> areas{{124, 22}, {142, 107}, {143, 76}};
    const std::set<std::pair<int, int>> zones{{29, 25}, {31, 33}, {33, 32}};
    EXPECT_EQ(oneWayAreaPairs(), areas);
    EXPECT_EQ(oneWayZonePairs(), zones);
}

TEST(WorldTables, EveryListHoldsValidNumbersAndNeverItself) {
    const auto& w = world();
    for (int a = 1; a <= kAreaCount; ++a) {
        for (int b : w.neighbours(a)) {
            EXPECT_TRUE(b >= 1 && b <= kAreaCount) << a << " lists " << b;
            EXPECT_NE(a, b);
            // A sea area's list is its coast: land only.
            if (isSeaArea(a)) {
                EXPECT_TRUE(isLandArea(b)) << a << " lists sea " << b;
            }
        }
        // The text form is what is stored: three digits, one blank between.
        EXPECT_EQ(w.neighbourText(a).size() % 4, w.neighbourText(a).empty() ? 0u : 3u);
    }
    for (int z = 1; z <= kSeaZoneCount; ++z) {
        for (int y : w.seaNeighbours(z)) {
            EXPECT_TRUE(y >= 1 && y <= kSeaZoneCount) << z << " lists " << y;
            EXPECT_NE(z, y);
        }
    }
}

TEST(WorldTables, StoredOrderAndSpecialPlaces) {
    const auto& w = world();
    EXPECT_EQ(w.territoryName(1), "Iceland");
    EXPECT_EQ(w.territoryName(78), "Constantinopolis");
    EXPECT_EQ(w.territoryName(108), "Cairo");
    // Order is data: Tonsberg lists Upsala before Luna.
    const std::vector<int> tonsberg{7, 8, 11, 10, 123};
    // ranges::equal compares order as well as contents, so a reordered list fails.
    EXPECT_TRUE(std::ranges::equal(w.neighbours(9), tonsberg));
    EXPECT_TRUE(w.neighbours(areaOfSeaZone(2)).empty());  // zone 2 has no coast
    EXPECT_TRUE(w.seaNeighbours(38).empty());               // zone 38 is closed
    const std::vector<int> zone12{8, 13, 17, 11};
    EXPECT_TRUE(std::ranges::equal(w.seaNeighbours(12), zone12));
    // These areas list only sea areas as neighbours, so no land touches them.
    for (int island : {1, 62, 71, 87, 88}) {
        for (int b : w.neighbours(island)) {
            EXPECT_TRUE(isSeaArea(b)) << w.territoryName(island) << " touches land " << b;
        }
    }
    EXPECT_EQ(w.productionBase(Iron + 1, 7), 5);
    EXPECT_EQ(w.productionBase(Textiles + 1, 1), 4);
    EXPECT_EQ(w.familyName(1), "Cartan");
    // Family 9 is past the eight playing families and names no family.
    EXPECT_EQ(w.familyName(9), "(none)");
    EXPECT_EQ(w.familyColour(8).r, 159);
    EXPECT_EQ(w.areaName(areaOfSeaZone(12)), "Sea Zone # 12");
}

TEST(WorldTables, MapCornersExistForEveryArea) {
    const auto& w = world();
    for (int a = 1; a <= kAreaCount; ++a) {
        const auto& c = w.mapCorners(a);
        for (const auto& p : c) {
            // Corner points may lie on the map's edges, so the bounds are inclusive.
            EXPECT_TRUE(p.x >= 0 && p.x <= kMapWidth && p.y >= 0 && p.y <= kMapHeight) << a;
        }
    }
}

TEST(ParseAreaList, ReadsFourCharacterCells) {
    struct Case {
        std::string text;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"", {}},
        {"001", {1}},
        {"004 116", {4, 116}},
        {"  7 012", {7, 12}},
        {"12", {}},  // shorter than one cell once padded
    };
    for (const auto& c : cases) {
        // The text is printed in quotes so leading blanks show in a failure message.
        EXPECT_EQ(parseAreaList(c.text), c.values) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace kv
