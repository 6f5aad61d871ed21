#pragma once
// The battlefield the rules play on. Besides its 17 × 17 cells it keeps what
// the searches need to find pieces without reading every cell: for each
// side and kind of piece the cells holding one (a bit per column, row by
// row, and the rows that hold any), which cells are occupied, and the men
// of each side on the field. All of these follow the cells: every change of
// a cell goes through the calls below, and a debug build recounts them from
// the cells (check) after every phase.
#include <array>
#include <cstdint>

#include "battles/battle_cell.h"

namespace kv {

// Bit = column (0..16) of one row, per row 0..16.
using RowBits = std::array<uint32_t, kGridSize>;

// Columns 1..15 of a row's bits (0 and 16 are off the field), and rows
// 1..15 of a set of rows (0 and 16 are the exits).
constexpr uint32_t kFieldColumns = 0xFFFEu;
constexpr uint32_t kFieldRows = 0xFFFEu;

// The kinds of piece the rules look for, each kept as a set of cells per
// side. A cell is in a set by its side and type, whatever its count.
enum class Pieces : uint8_t {
    Soldiers,
    Knights,
    Archers,
    MannedWalls,
    MannedTowers,
    Any,  // every cell of the side, whatever stands in it
};
constexpr int kPieceKinds = 6;

// The men of both sides on the field (rows 1..15, cells with a count above
// 0): soldiers (with side 1's manned towers and side 2's manned walls),
// knights and archers; the groups holding them (cells of Soldiers, Knights
// and Archers), and all the cells of the side with a count.
struct FieldForces {
    MenCount side[2];
    MenCount groups[2];
    int cells[2] = {};

    bool operator==(const FieldForces&) const = default;
};

// Rows, and columns within a row, are visited from the centre outward by the
// movement and the melee.
constexpr int kCentreOut[kFieldSize] = {8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
namespace detail {
// Centre-out rank of each column.
constexpr std::array<int, kGridSize> makeRanks() {
    std::array<int, kGridSize> r{};
    for (int i = 0; i < kFieldSize; ++i) {
        r[kCentreOut[i]] = i;
    }
    return r;
}
// Rank bits of the columns of one byte of a row, for the low byte
// (columns 0..7, column 0 left out) and the high byte (columns 8..15).
struct RankBytes {
    std::array<uint16_t, 256> low{};
    std::array<uint16_t, 256> high{};
};
constexpr RankBytes makeRankBytes() {
    constexpr auto rank = makeRanks();
    RankBytes t;
    for (int b = 0; b < 256; ++b) {
        for (int bit = 0; bit < 8; ++bit) {
            if ((b >> bit) & 1) {
                if (bit != 0) {
                    t.low[b] = static_cast<uint16_t>(t.low[b] | 1u << rank[bit]);
                }
                t.high[b] = static_cast<uint16_t>(t.high[b] | 1u << rank[8 + bit]);
            }
        }
    }
    return t;
}
inline constexpr RankBytes kRankBytes = makeRankBytes();
}  // namespace detail

// The columns of a row's bits (bit = column) as centre-out ranks, bit i =
// rank i: walking the rank bits upward visits the columns centre-out.
inline uint32_t centreOutRanks(uint32_t columns) {
    return detail::kRankBytes.low[columns & 0xFFu] |
           detail::kRankBytes.high[(columns >> 8) & 0xFFu];
}

// The four neighbours of a cell, in the order every step and every melee
// looks at them: left, right, down (+row), up (−row).
constexpr int kStepRow[4] = {0, 0, 1, -1};
constexpr int kStepColumn[4] = {-1, 1, 0, 0};

class Board {
  public:
    // Every cell empty.
    void clear();

    const BattleCell& at(int row, int column) const { return grid_[row][column]; }
    const BattleGrid& grid() const { return grid_; }

    // Replaces a cell.
    void put(int row, int column, const BattleCell& c);
    void empty(int row, int column) { put(row, column, BattleCell{}); }
    // Sets the men (or shots, blows, damage) of a cell.
    [[gnu::always_inline]] inline void setCount(int row, int column, int count);
    // Moves a piece into a free cell, leaving its cell empty.
    [[gnu::always_inline]] inline void step(int row, int column, int toRow, int toColumn);
    // Gives a piece a new target cell.
    void aim(int row, int column, int targetCell) {
        grid_[row][column].targetCell = static_cast<int16_t>(targetCell);
    }

    // Cells with a type or a count (bit = column), per row.
    const RowBits& occupied() const { return occupied_; }
    // The cells of side 1 or 2 holding such pieces, per row; and the rows
    // holding any (for Any the rows it ever held since the last put: a
    // search passes an empty row by).
    const RowBits& cellsOf(int side, Pieces p) const { return cells_[side - 1][index(p)]; }
    uint32_t rowsOf(int side, Pieces p) const { return rows_[side - 1][index(p)]; }
    // The same for pieces of any side other than 0, 1 and 2, which only a
    // staged position holds; they are enemies of both sides.
    const RowBits& strangerCellsOf(Pieces p) const { return cells_[kStrangers][index(p)]; }
    uint32_t strangerRowsOf(Pieces p) const { return rows_[kStrangers][index(p)]; }
    bool hasStrangers() const { return strangers_; }

    const FieldForces& forces() const { return forces_; }

    // Debug builds: recounts the sets, the occupancy and the forces from
    // the cells and stops the program on any difference.
#ifdef NDEBUG
    void check() const {}
#else
    void check() const;
#endif

  private:
    static constexpr int kStrangers = 2;  // the third set of sides, after 1 and 2
    static constexpr int index(Pieces p) {
        return static_cast<int>(p);
    }
    // The set of sides a side's cells are kept in: 0, 1 or kStrangers (side ≠ 0).
    static int owner(int side) {
        return side <= 2 ? side - 1 : kStrangers;
    }
    // The kind of piece a type is kept as besides Any, or -1.
    static int kindOf(int type);

    void addBit(int o, int k, int row, uint32_t bit) {
        cells_[o][k][row] |= bit;
        rows_[o][k] |= 1u << row;
    }
    void removeBit(int o, int k, int row, uint32_t bit) {
        uint32_t& cells = cells_[o][k][row];
        cells &= ~bit;
        rows_[o][k] &= ~(static_cast<uint32_t>(cells == 0) << row);
    }
    void moveBit(int o, int k, int row, uint32_t bit, int toRow, uint32_t toBit) {
        RowBits& cells = cells_[o][k];
        cells[row] &= ~bit;
        cells[toRow] |= toBit;
        rows_[o][k] =
            (rows_[o][k] & ~(static_cast<uint32_t>(cells[row] == 0) << row)) | 1u << toRow;
    }
    // Any, which every step changes, keeps the rows a cell came into without
    // dropping those it left.
    void moveAnyBit(int o, int row, uint32_t bit, int toRow, uint32_t toBit) {
        RowBits& cells = cells_[o][index(Pieces::Any)];
        cells[row] &= ~bit;
        cells[toRow] |= toBit;
        rows_[o][index(Pieces::Any)] |= 1u << toRow;
    }
    // Adds (+1) or takes away (−1) what a cell counts for in the forces.
    void tally(int row, const BattleCell& x, int sign);
    [[gnu::noinline]] void retally(int row, const BattleCell& x, int before);
    int* menTotal(int s, int type);
    [[gnu::noinline]] void stepTheLongWay(int row, int column, int toRow, int toColumn);

    BattleGrid grid_{};
    RowBits occupied_{};
    std::array<std::array<RowBits, kPieceKinds>, 3> cells_{};  // [owner][kind]
    std::array<std::array<uint32_t, kPieceKinds>, 3> rows_{};
    bool strangers_ = false;
    FieldForces forces_{};
};

inline int Board::kindOf(int type) {
    static constexpr auto kKinds = [] {
        std::array<int8_t, 256> t{};
        t.fill(-1);
        t[Soldiers] = index(Pieces::Soldiers);
        t[Knights] = index(Pieces::Knights);
        t[Archers] = index(Pieces::Archers);
        t[MannedWall] = index(Pieces::MannedWalls);
        t[MannedTower] = index(Pieces::MannedTowers);
        return t;
    }();
    return kKinds[static_cast<uint8_t>(type)];
}

inline int* Board::menTotal(int s, int type) {
    MenCount& m = forces_.side[s];
    switch (type) {
        case Soldiers:
            return &m.soldiers;
        case Knights:
            return &m.knights;
        case Archers:
            return &m.archers;
        case MannedTower:
            return s == 0 ? &m.soldiers : nullptr;
        case MannedWall:
            return s == 1 ? &m.soldiers : nullptr;
        default:
            return nullptr;
    }
}

inline void Board::setCount(int row, int column, int count) {
    BattleCell& x = grid_[row][column];
    const int before = x.count;
    x.count = static_cast<uint8_t>(count);
    if (row < 1 || row > kFieldSize || (x.side != 1 && x.side != 2)) {
        return;
    }
    if (before != 0 && x.count != 0) {
        // The cell keeps its men: only the men total moves.
        if (int* total = menTotal(x.side - 1, x.unitType)) {
            *total += x.count - before;
        }
        return;
    }
    retally(row, x, before);
}

inline void Board::step(int row, int column, int toRow, int toColumn) {
    BattleCell& from = grid_[row][column];
    BattleCell& to = grid_[toRow][toColumn];
    const auto isExit = [](int r) { return r == 0 || r == kGridSize - 1; };
    // A staged leftover in the way of the sets, or a step onto or off an exit
    // row, which changes the forces on the field: the long way. Kept out of
    // line, the common step needs no calls.
    if (to.side != 0 || to.count != 0 || isExit(row) != isExit(toRow)) {
        stepTheLongWay(row, column, toRow, toColumn);
        return;
    }
    const uint32_t fromBit = 1u << column;
    const uint32_t toBit = 1u << toColumn;
    occupied_[row] &= ~fromBit;
    occupied_[toRow] |= toBit;
    if (from.side != 0) {
        const int o = owner(from.side);
        moveAnyBit(o, row, fromBit, toRow, toBit);
        if (const int k = kindOf(from.unitType); k >= 0) {
            moveBit(o, k, row, fromBit, toRow, toBit);
        }
    }
    to = from;
    from = BattleCell{};
}

}  // namespace kv
