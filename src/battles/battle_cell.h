#pragma once
// What stands on one cell of the battlefield, and how cells are numbered.
#include <array>
#include <cstdint>

namespace kv {

enum UnitType : uint8_t {
    EmptyCell = 0,
    Soldiers = 1,
    Knights = 2,
    DonjonCorner = 3,
    DonjonWall = 4,
    DonjonDoorSide = 5,
    DonjonDoor = 6,
    DonjonBackLeft = 7,
    DonjonBackRight = 8,
    DonjonBack = 9,
    Ram = 10,
    Tower = 11,
    Catapult = 12,
    WallSolid = 13,
    WallOpen = 14,
    Gate = 15,
    MannedWall = 16,
    MannedTower = 17,
    Moat = 18,
    OutworkCorner = 19,
    OutworkEnd = 20,
    OutworkSide = 21,
    Archers = 22,
};

// Soldiers, knights and archers: the pieces that are men, not engines or walls.
constexpr bool isMan(int type) {
    return type == Soldiers || type == Knights || type == Archers;
}

constexpr int kFieldSize = 15;  // rows and columns 1..15 are the field
constexpr int kGridSize = 17;   // rows 0 and 16 are the exits, columns 0 and 16 stay empty
constexpr int kBattlePeriods = 50;

// Cell number 15 × (row − 1) + column; exits are column − 15 (row 0) and
// column + 225 (row 16).
constexpr int cellNumber(int row, int column) {
    return 15 * (row - 1) + column;
}
// Floor toward minus infinity, so that targets at or below 0 decode to row 0
// or above and the group walks out through its exit row.
constexpr int cellRow(int n) {
    const int m = n - 1;
    return 1 + (m >= 0 ? m / 15 : -((-m + 14) / 15));
}
constexpr int cellColumn(int n) {
    return n - 15 * (cellRow(n) - 1);
}

// Row and column of a cell number, looked up for every number a piece can
// aim at in play (exits and the grid's edge included), computed otherwise.
struct RowColumn {
    int row;
    int column;
};
namespace detail {
constexpr int kDecodeFirst = -32;
constexpr int kDecodeCount = 320;
constexpr std::array<RowColumn, kDecodeCount> makeDecodeTable() {
    std::array<RowColumn, kDecodeCount> t{};
    for (int i = 0; i < kDecodeCount; ++i) {
        t[i] = {cellRow(kDecodeFirst + i), cellColumn(kDecodeFirst + i)};
    }
    return t;
}
inline constexpr auto kDecode = makeDecodeTable();
}  // namespace detail

inline RowColumn decodeCell(int n) {
    const auto i = static_cast<unsigned>(n - detail::kDecodeFirst);
    return i < static_cast<unsigned>(detail::kDecodeCount) ? detail::kDecode[i]
                                                           : RowColumn{cellRow(n), cellColumn(n)};
}

// Distances on the battlefield are compared squared.
constexpr int sq(int x) {
    return x * x;
}

struct BattleCell {
    uint8_t unitType = 0;
    uint8_t count = 0;
    int16_t targetCell = 0;  // side 2 targets are 226 − byte: −29..226
    uint8_t groupId = 0;
    uint8_t side = 0;  // 0 nobody (donjon), 1 or 2

    bool operator==(const BattleCell&) const = default;
};

using BattleGrid = std::array<std::array<BattleCell, kGridSize>, kGridSize>;  // [row][column]

struct MenCount {
    int soldiers = 0;
    int knights = 0;
    int archers = 0;

    int total() const { return soldiers + knights + archers; }
    bool operator==(const MenCount&) const = default;
};

}  // namespace kv
