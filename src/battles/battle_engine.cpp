#include "battles/battle_engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace kv {

namespace {

// Rows, and columns within a row, are visited from the centre outward.
constexpr int kCentreOut[kFieldSize] = {8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Deployment template seen from side 1.
constexpr int kFrontColumns[9] = {8, 9, 7, 10, 6, 11, 5, 12, 4};  // groups 1..9, 17..25
constexpr int kSecondColumns[7] = {8, 9, 7, 10, 6, 11, 5};        // groups 10..16
constexpr int kKnightColumns[4] = {12, 4, 13, 3};                 // groups 26..29

constexpr int kCatapultColumns[5] = {2, 5, 8, 11, 14};  // aim slot k uses the k-th
constexpr int kTowerSlots[4] = {4, 2, 12, 14};          // (8, c) in this order

// Neighbour order of every step: left, right, down (+row), up (−row).
constexpr int kStepRow[4] = {0, 0, 1, -1};
constexpr int kStepColumn[4] = {-1, 1, 0, 0};

constexpr int sq(int x) {
    return x * x;
}

bool isMan(int type) {
    return type == Soldiers || type == Knights || type == Archers;
}

// Cell types the movement passes over, by type byte.
constexpr std::array<bool, 256> makeNeverMoves() {
    std::array<bool, 256> t{};
    t[EmptyCell] = t[WallOpen] = t[Gate] = t[MannedWall] = true;
    return t;
}
constexpr auto kNeverMoves = makeNeverMoves();

// Columns 1..15 of a row's bits (0 and 16 are off the field), and rows
// 1..15 of a set of rows (0 and 16 are the exits).
constexpr uint32_t kFieldColumns = 0xFFFEu;
constexpr uint32_t kFieldRows = 0xFFFEu;

// Bits of the field rows or columns within 4 of n (0..16): the archers' reach.
constexpr std::array<uint32_t, kGridSize> makeReach() {
    std::array<uint32_t, kGridSize> t{};
    for (int n = 0; n < kGridSize; ++n) {
        const int lo = std::max(n - 4, 1);
        const int hi = std::min(n + 4, kFieldSize);
        t[n] = ((2u << hi) - 1) & ~((1u << lo) - 1);
    }
    return t;
}
constexpr auto kReach = makeReach();

uint32_t withinFour(int n) {
    return kReach[n];
}

// The columns within four of any of `columns` (bits 1..15).
uint32_t spreadFour(uint32_t columns) {
    uint32_t spread = columns;
    for (int k = 1; k <= 4; ++k) {
        spread |= columns << k | columns >> k;
    }
    return spread & kFieldColumns;
}

// The archers' square, row by row and column distance by column distance,
// in the order the literal scan prefers a target: nearer first, then the
// upper row (the left column of two as near is chosen within the row).
constexpr int kAimReach = 4;
constexpr int kAimSpan = 2 * kAimReach + 1;
struct AimStep {
    uint8_t row;       // row offset + 4
    uint8_t distance;  // columns away
};
constexpr int aimSquare(AimStep a) {
    return sq(a.row - kAimReach) + sq(a.distance);
}
constexpr int kAimSteps = kAimSpan * (kAimReach + 1);
constexpr std::array<AimStep, kAimSteps> makeAimOrder() {
    std::array<AimStep, kAimSteps> t{};
    for (int i = 0; i < kAimSteps; ++i) {
        t[i] = {static_cast<uint8_t>(i / (kAimReach + 1)),
                static_cast<uint8_t>(i % (kAimReach + 1))};
    }
    std::sort(t.begin(), t.end(), [](AimStep a, AimStep b) {
        return aimSquare(a) != aimSquare(b) ? aimSquare(a) < aimSquare(b) : a.row < b.row;
    });
    return t;
}
constexpr auto kAimOrder = makeAimOrder();
// The first step as far as n rows or farther, by n.
constexpr std::array<size_t, kAimReach + 1> makeAimFirst() {
    std::array<size_t, kAimReach + 1> t{};
    for (int n = 0; n <= kAimReach; ++n) {
        while (t[n] < kAimOrder.size() && aimSquare(kAimOrder[t[n]]) < n * n) {
            ++t[n];
        }
    }
    return t;
}
constexpr auto kAimFirst = makeAimFirst();

// The column among `columns` (bit = column, not empty) nearest to column c;
// of two as near, the left one, as a scan from the left meets it first.
int nearestColumn(uint32_t columns, int c) {
    const uint32_t upToC = (2u << c) - 1;
    const uint32_t left = columns & upToC;
    const uint32_t right = columns & ~upToC;
    if (left == 0) {
        return std::countr_zero(right);
    }
    const int nearLeft = std::bit_width(left) - 1;
    if (right == 0) {
        return nearLeft;
    }
    const int nearRight = std::countr_zero(right);
    return nearRight - c < c - nearLeft ? nearRight : nearLeft;
}

// Row and column of a cell number, looked up for every number a piece can
// aim at in play (exits and the grid's edge included), computed otherwise.
struct RowColumn {
    int row;
    int column;
};
constexpr int kDecodeFirst = -32;
constexpr int kDecodeCount = 320;
constexpr std::array<RowColumn, kDecodeCount> makeDecodeTable() {
    std::array<RowColumn, kDecodeCount> t{};
    for (int i = 0; i < kDecodeCount; ++i) {
        t[i] = {cellRow(kDecodeFirst + i), cellColumn(kDecodeFirst + i)};
    }
    return t;
}
constexpr auto kDecode = makeDecodeTable();

RowColumn decodeCell(int n) {
    const auto i = static_cast<unsigned>(n - kDecodeFirst);
    return i < static_cast<unsigned>(kDecodeCount) ? kDecode[i]
                                                   : RowColumn{cellRow(n), cellColumn(n)};
}

// An archer's shot from (r, c) at (targetRow, targetColumn).
ArrowShot shotAt(int r, int c, int targetRow, int targetColumn) {
    return {static_cast<uint8_t>(c), static_cast<uint8_t>(r), static_cast<uint8_t>(targetColumn),
            static_cast<uint8_t>(targetRow)};
}

// Centre-out rank of each column.
constexpr std::array<int, kGridSize> makeRanks() {
    std::array<int, kGridSize> r{};
    for (int i = 0; i < kFieldSize; ++i) {
        r[kCentreOut[i]] = i;
    }
    return r;
}
constexpr auto kRank = makeRanks();

// Rank bits of the columns of one byte of a row, for the low byte
// (columns 0..7, column 0 left out) and the high byte (columns 8..15).
struct RankBytes {
    std::array<uint16_t, 256> low{};
    std::array<uint16_t, 256> high{};
};
constexpr RankBytes makeRankBytes() {
    RankBytes t;
    for (int b = 0; b < 256; ++b) {
        for (int bit = 0; bit < 8; ++bit) {
            if ((b >> bit) & 1) {
                if (bit != 0) {
                    t.low[b] = static_cast<uint16_t>(t.low[b] | 1u << kRank[bit]);
                }
                t.high[b] = static_cast<uint16_t>(t.high[b] | 1u << kRank[8 + bit]);
            }
        }
    }
    return t;
}
constexpr RankBytes kRankBytes = makeRankBytes();

// The occupied field columns of a row as centre-out ranks, bit i = rank i.
uint32_t rankMask(uint32_t columns) {
    return kRankBytes.low[columns & 0xFFu] | kRankBytes.high[(columns >> 8) & 0xFFu];
}

}  // namespace

BattleEngine::BattleEngine() {
    descriptor_.fill(' ');
}

// The type's own mask, or -1 for types no search looks for by type.
int BattleEngine::pieceMaskOf(int type) {
    static constexpr auto kMasks = [] {
        std::array<int8_t, 256> t{};
        t.fill(-1);
        t[Soldiers] = SoldierBits;
        t[Knights] = KnightBits;
        t[Archers] = ArcherBits;
        t[MannedWall] = MannedWallBits;
        t[MannedTower] = MannedTowerBits;
        return t;
    }();
    return kMasks[static_cast<uint8_t>(type)];
}

void BattleEngine::setCell(int row, int column, const BattleCell& c) {
    Occupancy& o = gridOcc_;
    const uint32_t bit = 1u << column;
    BattleCell& x = grid_[row][column];
    tally(row, x, -1);
    tally(row, c, +1);
    if (x.side == 1 || x.side == 2) {
        o.removeSide(x.side - 1, row, bit);
        if (const int k = pieceMaskOf(x.unitType); k >= 0) {
            o.remove(x.side - 1, k, row, bit);
        }
    }
    x = c;
    if (c.side == 1 || c.side == 2) {
        o.add(c.side - 1, SideBits, row, bit);
        if (const int k = pieceMaskOf(c.unitType); k >= 0) {
            o.add(c.side - 1, k, row, bit);
        }
    } else if (c.side != 0) {
        oddSides_ = true;
    }
    if (c.unitType != 0 || c.count != 0) {
        o.occupied[row] |= bit;
    } else {
        o.occupied[row] &= ~bit;
    }
}

// The men and manned cells of a side on the field (rows 1..15) that the
// forces count: added with sign +1, taken away with −1.
void BattleEngine::tally(int row, const BattleCell& x, int sign) {
    if (row < 1 || row > kFieldSize || x.count == 0 || (x.side != 1 && x.side != 2)) {
        return;
    }
    const int s = x.side - 1;
    MenCount& m = forces_.side[s];
    int* cells = forces_.cells[s];
    const int men = sign * x.count;
    cells[3] += sign;
    switch (x.unitType) {
        case Soldiers:
            m.soldiers += men;
            cells[0] += sign;
            break;
        case MannedTower:
            if (s == 0) {
                m.soldiers += men;
            }
            break;
        case MannedWall:
            if (s == 1) {
                m.soldiers += men;
            }
            break;
        case Archers:
            m.archers += men;
            cells[2] += sign;
            break;
        case Knights:
            m.knights += men;
            cells[1] += sign;
            break;
        default:
            break;
    }
}

// The men total a cell of side index s (0 or 1) and its type adds to, if any.
int* BattleEngine::menTotal(int s, int type) {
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

inline void BattleEngine::setCount(int row, int column, int count) {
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

// A cell whose count went from or to 0 joins or leaves the cells counted.
void BattleEngine::retally(int row, const BattleCell& x, int before) {
    BattleCell was = x;
    was.count = static_cast<uint8_t>(before);
    tally(row, was, -1);
    tally(row, x, +1);
}

// A piece steps into a free cell: its bits go with it.
inline void BattleEngine::stepPiece(int row, int column, int toRow, int toColumn) {
    BattleCell& from = grid_[row][column];
    BattleCell& to = grid_[toRow][toColumn];
    const auto isExit = [](int r) { return r == 0 || r == kGridSize - 1; };
    // A staged leftover in the way of the bits, or a step onto or off an exit
    // row, which changes the forces on the field: the long way. Kept out of
    // line, the common step needs no calls.
    if (to.side != 0 || to.count != 0 || isExit(row) != isExit(toRow)) {
        stepPieceLongWay(row, column, toRow, toColumn);
        return;
    }
    const uint32_t fromBit = 1u << column;
    const uint32_t toBit = 1u << toColumn;
    gridOcc_.occupied[row] &= ~fromBit;
    gridOcc_.occupied[toRow] |= toBit;
    if (from.side == 1 || from.side == 2) {
        const int s = from.side - 1;
        gridOcc_.moveSide(s, row, fromBit, toRow, toBit);
        if (const int k = pieceMaskOf(from.unitType); k >= 0) {
            gridOcc_.move(s, k, row, fromBit, toRow, toBit);
        }
    }
    to = from;
    from = BattleCell{};
}

void BattleEngine::stepPieceLongWay(int row, int column, int toRow, int toColumn) {
    setCell(toRow, toColumn, grid_[row][column]);
    emptyCell(row, column);
}

void BattleEngine::emptyCell(int row, int column) {
    setCell(row, column, BattleCell{});
}

void BattleEngine::addMove(int side, int group, int fromColumn, int fromRow, int toColumn,
                           int toRow) {
    if (moveCount_ >= kRecordSlots) {
        return;
    }
    moveRecord_[moveCount_] = {static_cast<uint8_t>(side),
                               static_cast<uint8_t>(group),
                               static_cast<uint8_t>(fromColumn),
                               static_cast<uint8_t>(fromRow),
                               static_cast<uint8_t>(toColumn),
                               static_cast<uint8_t>(toRow),
                               25};
    // A record whose first field is 0 marks its slot free: the next one takes it.
    if (side != 0) {
        ++moveCount_;
    }
}

void BattleEngine::addHit(int side, int group, int unitType, int column, int row) {
    if (hitCount_ >= kRecordSlots) {
        return;
    }
    hitRecord_[hitCount_] = {static_cast<uint8_t>(side), static_cast<uint8_t>(group),
                             static_cast<uint8_t>(unitType), static_cast<uint8_t>(column),
                             static_cast<uint8_t>(row)};
    if (side != 0) {
        ++hitCount_;
    }
}

// ---------------------------------------------------------------- set-up

void BattleEngine::SetUpBattle(const BattleDescriptor& d) {
    descriptor_ = d;
    kind_ = d[1];
    grid_ = BattleGrid{};
    gridOcc_ = {};
    forces_ = {};
    oddSides_ = false;
    escaped_ = {};
    retreating_ = {};
    periodCounter_ = 0;
    catapultAim_ = {};
    // The lists are emptied by the phases too; clearing them here keeps the
    // whole engine state a function of the descriptor alone.
    arrowShot_ = {};
    moveRecord_ = {};
    hitRecord_ = {};
    moveCount_ = 0;
    hitCount_ = 0;
    restPeriod_ = 0;
    settled_ = false;

    const BattleValues v = readDescriptor(d);
    const BattleSideValues& a = v.attacker;
    const BattleSideValues& b = v.defender;
    switch (kind_) {
        case DonjonAssault:
            meleeOption_ = {1, 1};
            retreatOption_ = {0, 0};
            deploySide(1, a.soldiers, a.archers, a.knights, nullptr, 1);
            deploySide(2, b.soldiers, b.archers, b.knights, nullptr, 3);
            break;
        case DefencedAssault:
        case DoubleDefencedAssault:
            meleeOption_ = {0, 0};
            retreatOption_ = {0, 0};
            deploySide(1, a.soldiers, a.archers, a.knights, nullptr, 1);
            deploySide(2, b.soldiers, b.archers, b.knights, nullptr, 1);
            break;
        default:  // army against army, and the layout of any unknown kind
            meleeOption_ = {a.tacticsOption & 15, b.tacticsOption & 15};
            retreatOption_ = {(a.tacticsOption & 240) / 16, (b.tacticsOption & 240) / 16};
            deploySide(1, a.soldiers, a.archers, a.knights, a.targets.data(), 0);
            deploySide(2, b.soldiers, b.archers, b.knights, b.targets.data(), 0);
            break;
    }
    placeCastle(v);
}

void BattleEngine::deploySide(int side, int soldiers, int archers, int knights,
                              const uint8_t* tactics, int rowShift) {
    for (int g = 1; g <= 29; ++g) {
        int* remaining;
        int row;
        int column;
        uint8_t type;
        if (g <= 9) {
            remaining = &soldiers, row = 2, column = kFrontColumns[g - 1], type = Soldiers;
        } else if (g <= 16) {
            remaining = &soldiers, row = 3, column = kSecondColumns[g - 10], type = Soldiers;
        } else if (g <= 25) {
            remaining = &archers, row = 1, column = kFrontColumns[g - 17], type = Archers;
        } else {
            remaining = &knights, row = 3, column = kKnightColumns[g - 26], type = Knights;
        }
        const int men = std::min(*remaining, 10);
        *remaining = std::max(*remaining - 10, 0);
        if (men <= 0) {
            continue;
        }
        if (side == 1) {
            row += rowShift;
        } else {
            row = 16 - row - rowShift;
            column = 16 - column;
        }
        BattleCell c;
        c.unitType = type;
        c.count = static_cast<uint8_t>(men);
        c.groupId = static_cast<uint8_t>(g);
        c.side = static_cast<uint8_t>(side);
        if (tactics != nullptr) {
            // Side 2's tactics are written in its own view: mirror them.
            c.targetCell = static_cast<int16_t>(side == 1 ? tactics[g - 1] : 226 - tactics[g - 1]);
        } else if (kind_ == DefencedAssault && type == Knights) {
            // The knights ride for the flanks of the wall.
            if (side == 1) {
                c.targetCell = static_cast<int16_t>(cellNumber(4, column <= 7 ? 1 : 15));
            } else {
                c.targetCell = static_cast<int16_t>(cellNumber(11, column <= 7 ? 5 : 11));
            }
        } else {
            c.targetCell = static_cast<int16_t>(cellNumber(row, column));
        }
        setCell(row, column, c);
    }
}

void BattleEngine::placeCastle(const BattleValues& v) {
    auto engines = [this](int count, int row, std::initializer_list<int> columns, uint8_t type,
                          int firstGroup, int side, bool ownTarget, int targetRow) {
        int i = 0;
        for (int column : columns) {
            if (i < count) {
                BattleCell c;
                c.unitType = type;
                c.count = type == Ram ? 10 : type == Catapult ? 11 : 1;
                c.groupId = static_cast<uint8_t>(type == Tower ? towerGroupOfColumn(column)
                                                               : firstGroup + i);
                c.side = static_cast<uint8_t>(side);
                c.targetCell = static_cast<int16_t>(ownTarget     ? cellNumber(row, column)
                                                    : type == Ram ? cellNumber(8, 8)
                                                                  : cellNumber(targetRow, column));
                setCell(row, column, c);
            } else {
                emptyCell(row, column);
            }
            ++i;
        }
    };
    auto wall = [this](int row, int damage) {
        for (int column = 1; column <= kFieldSize; ++column) {
            BattleCell c;
            c.side = 2;
            c.groupId = static_cast<uint8_t>(column - 1);  // picture index
            if (column == 8) {
                c.unitType = Gate;
                c.count = static_cast<uint8_t>(damage);
            } else {
                c.unitType = column % 2 == 1 ? WallSolid : WallOpen;
            }
            setCell(row, column, c);
        }
    };

    switch (kind_) {
        case DonjonAssault: {
            engines(v.attacker.rams, 1, {8, 9, 7, 10, 6}, Ram, 30, 1, true, 0);
            constexpr uint8_t front[7] = {DonjonCorner,   DonjonWall, DonjonDoorSide, DonjonDoor,
                                          DonjonDoorSide, DonjonWall, DonjonCorner};
            for (int i = 0; i < 7; ++i) {
                BattleCell c;
                c.unitType = front[i];
                if (front[i] == DonjonDoor) {
                    c.count = static_cast<uint8_t>(v.castleDamage);
                    c.targetCell = static_cast<int16_t>(cellNumber(14, 8));
                }
                setCell(14, 5 + i, c);
                BattleCell b;
                b.unitType = i == 0 ? DonjonBackLeft : i == 6 ? DonjonBackRight : DonjonBack;
                setCell(15, 5 + i, b);
            }
            break;
        }
        case DefencedAssault:
            engines(v.attacker.rams, 6, {8, 9, 7, 10, 6}, Ram, 30, 1, false, 8);
            engines(v.attacker.towers, 5, {12, 4, 14, 2}, Tower, kFirstTowerGroup, 1, false, 8);
            engines(v.attacker.catapults, 1, {8, 11, 5, 14, 2}, Catapult, 35, 1, true, 0);
            engines(v.defender.catapults, 15, {8, 5, 11, 2, 14}, Catapult, 35, 2, true, 0);
            wall(9, v.castleDamage);
            break;
        case DoubleDefencedAssault: {
            engines(v.attacker.catapults, 1, {8, 11, 5, 14, 2}, Catapult, 35, 1, true, 0);
            engines(v.defender.catapults, 15, {8, 5, 11, 2, 14}, Catapult, 35, 2, true, 0);
            wall(10, v.castleDamage);
            for (int column = 1; column <= kFieldSize; ++column) {
                BattleCell m;
                m.unitType = Moat;
                m.side = 2;
                m.groupId = static_cast<uint8_t>(14 + column);  // pictures 15..29
                setCell(9, column, m);
            }
            struct Piece {
                int row, column;
                uint8_t type;
            };
            constexpr Piece outwork[8] = {{6, 7, OutworkCorner}, {6, 9, OutworkCorner},
                                          {8, 7, OutworkCorner}, {8, 9, OutworkCorner},
                                          {6, 8, OutworkEnd},    {8, 8, OutworkEnd},
                                          {7, 7, OutworkSide},   {7, 9, OutworkSide}};
            for (int i = 0; i < 8; ++i) {
                BattleCell o;
                o.unitType = outwork[i].type;
                o.side = 2;
                o.groupId = static_cast<uint8_t>(30 + i);  // pictures 30..37
                setCell(outwork[i].row, outwork[i].column, o);
            }
            break;
        }
        default:
            break;
    }

    // Resting stones, shown until the first move phase.
    for (int k = 0; k < 5; ++k) {
        const int column = kCatapultColumns[k];
        if (grid_[1][column].unitType == Catapult && grid_[1][column].side == 1) {
            catapultAim_[k] = {static_cast<uint8_t>(column), 1, 0, 0};
        }
        if (grid_[15][column].unitType == Catapult) {
            catapultAim_[5 + k] = {static_cast<uint8_t>(column), 15, 0, 0};
        }
    }
}

// ---------------------------------------------------------------- move phase

BattleEngine::Forces BattleEngine::countForces() const {
    return literalSearches_ ? countForcesLiteral() : forces_;
}

BattleEngine::Forces BattleEngine::countForcesLiteral() const {
    Forces f;
    for (int s = 0; s < 2; ++s) {
        MenCount& m = f.side[s];
        int* cells = f.cells[s];
        for (int r = 1; r <= kFieldSize; ++r) {
            for (uint32_t bits = gridOcc_.side[s][SideBits][r] & kFieldColumns; bits != 0;
                 bits &= bits - 1) {
                const BattleCell& x = grid_[r][std::countr_zero(bits)];
                if (x.count == 0) {
                    continue;
                }
                ++cells[3];
                switch (x.unitType) {
                    case Soldiers:
                        m.soldiers += x.count;
                        ++cells[0];
                        break;
                    case MannedTower:
                        if (s == 0) {
                            m.soldiers += x.count;
                        }
                        break;
                    case MannedWall:
                        if (s == 1) {
                            m.soldiers += x.count;
                        }
                        break;
                    case Archers:
                        m.archers += x.count;
                        ++cells[2];
                        break;
                    case Knights:
                        m.knights += x.count;
                        ++cells[1];
                        break;
                    default:
                        break;
                }
            }
        }
    }
    return f;
}

void BattleEngine::retreatDecision(const Forces& f) {
    const MenCount& a = f.side[0];
    const MenCount& b = f.side[1];
    const int t1 = a.total();
    const int t2 = b.total();
    const int s1 = a.soldiers + 2 * a.knights + 3 * a.archers;
    const int s2 = b.soldiers + 2 * b.knights + 3 * b.archers;
    if (retreatOption_[1] == 1) {
        retreating_[1] = 1;
    } else if (retreatOption_[0] == 1) {
        retreating_[0] = 1;
    }
    if (t1 >= 2 * t2 && retreatOption_[1] == 2) {
        retreating_[1] = 1;
    } else if (t2 >= 2 * t1 && retreatOption_[0] == 2) {
        retreating_[0] = 1;
    }
    if (s1 >= 2 * s2 && retreatOption_[1] == 3) {
        retreating_[1] = 1;
    } else if (s2 >= 2 * s1 && retreatOption_[0] == 3) {
        retreating_[0] = 1;
    }
}

void BattleEngine::retreatOrders() {
    const int side = retreating_[1] ? 2 : retreating_[0] ? 1 : 0;
    if (side == 0) {
        return;
    }
    meleeOption_[side - 1] = 0;
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = gridOcc_.side[side - 1][SideBits][r] & kFieldColumns; bits != 0;
             bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            BattleCell& x = grid_[r][c];
            if (x.count > 0) {
                x.targetCell = static_cast<int16_t>(side == 1 ? c - 15 : c + 225);
            }
        }
    }
}

void BattleEngine::MovePhase() {
    const Forces forces = countForces();
    if (!retreating_[1]) {
        retreatDecision(forces);
    }
    retreatOrders();
    // Only the slots up to the count (and the one after it, which a record
    // of side 0 may have written) can hold anything.
    std::fill_n(moveRecord_.begin(), std::min(moveCount_ + 1, kRecordSlots), MoveRecord{});
    moveCount_ = 0;
    ++periodCounter_;
    if (kind_ == DefencedAssault || kind_ == DoubleDefencedAssault) {
        catapultFire();
    }
    movement(forces);
    exits();
    if (kind_ == DonjonAssault) {
        castleScriptDonjon();
    } else if (kind_ == DefencedAssault) {
        castleScriptDefenced();
    }
    archeryAim();
}

void BattleEngine::catapultFire() {
    const int pc = periodCounter_;
    for (int side = 1; side <= 2; ++side) {
        const int row = side == 1 ? 1 : 15;
        const int other = 3 - side;
        for (int k = 1; k <= 5; ++k) {
            const int ck = kCatapultColumns[k - 1];
            CatapultAim& aim = catapultAim_[side == 1 ? k - 1 : 4 + k];
            aim = {};
            BattleCell& cat = grid_[row][ck];
            const int phase = (side == 1 ? k : 2 + k) + 7 * pc;
            if (cat.unitType != Catapult || cat.count <= 1 || phase % 5 != 0) {
                continue;
            }
            // The rows to scan, in order.
            int rows[20];
            int n = 0;
            if (side == 1) {
                const int first = kind_ == DefencedAssault ? 9 : 10;
                const int start = kind_ == DefencedAssault ? pc % 7 + 9 : pc % 6 + 10;
                for (int r = start; r <= 15; ++r) {
                    rows[n++] = r;
                }
                for (int r = first; r < start; ++r) {
                    rows[n++] = r;
                }
            } else {
                const int last = kind_ == DefencedAssault ? 10 : 4;
                const int start = kind_ == DefencedAssault ? pc % 10 + 1 : pc % 4 + 1;
                for (int r = start; r <= last; ++r) {
                    rows[n++] = r;
                }
                for (int r = 1; r <= last; ++r) {
                    rows[n++] = r;
                }
            }
            int targetRow = 0;
            int targetColumn = 0;
            for (int i = 0; i < n && targetRow == 0; ++i) {
                const int r = rows[i];
                int best = 1000;
                // The other side's cells, left to right as a scan of the row.
                for (uint32_t bits = gridOcc_.side[other - 1][SideBits][r] & kFieldColumns;
                     bits != 0; bits &= bits - 1) {
                    const int c = std::countr_zero(bits);
                    const BattleCell& x = grid_[r][c];
                    if (x.unitType != 0 && std::abs(c - ck) < best) {
                        best = std::abs(c - ck);
                        targetRow = r;
                        targetColumn = c;
                    }
                }
            }
            if (targetRow == 0) {
                continue;
            }
            aim = {static_cast<uint8_t>(ck), static_cast<uint8_t>(row),
                   static_cast<uint8_t>(targetColumn), static_cast<uint8_t>(targetRow)};
            setCount(row, ck, cat.count - 1);
            addMove(side, 43 + k, ck, row, targetColumn, targetRow);
        }
    }
}

void BattleEngine::movement(const Forces& f) {
    countQuarries(f);
    // Every piece moves at most once, from where the step found it: cells
    // are visited by the occupancy at the start of the step. A piece still
    // stands in its cell when its turn comes (nobody steps into an occupied
    // cell), so the step needs no second copy of the battlefield.
    const RowBits start = gridOcc_.occupied;
    // A hunter whose side has no quarry this step would pick its own cell
    // again, which is where it already aims: the fast search skips it.
    const bool literal = literalSearches_ || oddSides_;
    const bool hunts[2] = {
        meleeOption_[0] >= 1 && meleeOption_[0] <= 3 && (literal || quarryCount_[0] != 0),
        meleeOption_[1] >= 1 && meleeOption_[1] <= 3 && (literal || quarryCount_[1] != 0)};
    for (int r : kCentreOut) {
        if (start[r] == 0) {
            continue;
        }
        for (uint32_t ranks = rankMask(start[r]); ranks != 0; ranks &= ranks - 1) {
            const int c = kCentreOut[std::countr_zero(ranks)];
            const BattleCell& piece = grid_[r][c];
            const int type = piece.unitType;
            if (kNeverMoves[type] || piece.count == 0) {
                continue;
            }
            const int side = piece.side;
            const int here = cellNumber(r, c);
            if (piece.targetCell == here && (side == 1 || side == 2) && hunts[side - 1] &&
                isMan(type)) {
                finalMelee(r, c, side, f);
            }
            const int target = piece.targetCell;
            if (target == here) {
                continue;
            }
            const RowColumn t = decodeCell(target);
            const int tr = t.row;
            const int tc = t.column;
            int best = sq(tc - c) + sq(tr - r);
            int choice = -1;
            for (int i = 0; i < 4; ++i) {
                const int nr = r + kStepRow[i];
                const int nc = c + kStepColumn[i];
                const int score = grid_[nr][nc].unitType != 0 ? 1000 : sq(tc - nc) + sq(tr - nr);
                if (score < best) {
                    best = score;
                    choice = i;
                }
            }
            if (choice < 0) {
                continue;
            }
            const int nr = r + kStepRow[choice];
            const int nc = c + kStepColumn[choice];
            addMove(side, piece.groupId, c, r, nc, nr);
            stepPiece(r, c, nr, nc);
        }
    }
}

void BattleEngine::finalMelee(int r, int c, int side, const Forces& f) {
    const int option = meleeOption_[side - 1];
    const int quarry = literalSearches_ || oddSides_ ? quarryLiteral(r, c, side, option, f)
                                                     : quarryFast(r, c, side, option, f);
    const RowColumn q = decodeCell(quarry);
    const int qr = q.row;
    const int qc = q.column;
    int best = sq(qc - c) + sq(qr - r);
    int chosenRow = r;
    int chosenColumn = c;
    for (int i = 0; i < 4; ++i) {
        const int nr = r + kStepRow[i];
        const int nc = c + kStepColumn[i];
        if (grid_[nr][nc].unitType != 0) {
            continue;
        }
        const int d = sq(qc - nc) + sq(qr - nr);
        if (d < best) {
            best = d;
            chosenRow = nr;
            chosenColumn = nc;
        }
    }
    const auto target = static_cast<int16_t>(cellNumber(chosenRow, chosenColumn));
    grid_[r][c].targetCell = target;
}

// The quarry as a scan of the whole working copy, columns outer and rows
// inner; the nearest wins and a tie keeps the first found.
int BattleEngine::quarryLiteral(int r, int c, int side, int option, const Forces& f) const {
    const MenCount& enemy = f.side[2 - side];
    int wanted = 0;  // 0 = any type
    if (option == 1 && enemy.soldiers > 0) {
        wanted = Soldiers;
    } else if (option == 2 && enemy.knights > 0) {
        wanted = Knights;
    } else if (option == 3 && enemy.archers > 0) {
        wanted = Archers;
    }
    int best = 10000;
    int quarry = cellNumber(r, c);
    for (int qc = 1; qc <= kFieldSize; ++qc) {
        for (int qr = 1; qr <= kFieldSize; ++qr) {
            const BattleCell& x = grid_[qr][qc];
            if (x.side == 0 || x.side == side || x.count == 0) {
                continue;
            }
            if (wanted != 0 && x.unitType != wanted) {
                continue;
            }
            const int d = sq(qc - c) + sq(qr - r);
            if (d > 0 && d < best) {
                best = d;
                quarry = cellNumber(qr, qc);
            }
        }
    }
    return quarry;
}

int BattleEngine::quarryWanted(int side, int option, const Forces& f) {
    const MenCount& enemy = f.side[2 - side];
    if (option == 1 && enemy.soldiers > 0) {
        return Soldiers;
    }
    if (option == 2 && enemy.knights > 0) {
        return Knights;
    }
    if (option == 3 && enemy.archers > 0) {
        return Archers;
    }
    return 0;
}

// How many pieces each side's hunters could choose from; pieces only move
// during the step, so a side with none has no quarry all step long.
void BattleEngine::countQuarries(const Forces& f) {
    // Counted on the battlefield of step 1: the catapults' shots in between
    // leave every count above 0, and nobody is killed before the movement.
    for (int side = 1; side <= 2; ++side) {
        const int wanted = quarryWanted(side, meleeOption_[side - 1], f);
        const int index = wanted == Soldiers  ? 0
                          : wanted == Knights ? 1
                          : wanted == Archers ? 2
                                              : 3;
        quarryCount_[side - 1] = f.cells[2 - side][index];
    }
}

// The nearest wanted enemy piece, found among the enemy's cells row by row
// outward from the hunter's own row, visiting only rows that may hold one; the
// search stops at rows too far away to hold anything nearer. Equal
// distances go to the smaller column, then the smaller row: the order of
// the whole-field scan, whatever order the rows are visited in.
int BattleEngine::quarryFast(int r, int c, int side, int option, const Forces& f) const {
    if (quarryCount_[side - 1] == 0) {
        return cellNumber(r, c);
    }
    const int wanted = quarryWanted(side, option, f);
    const int mask = wanted == 0 ? SideBits : pieceMaskOf(wanted);
    const RowBits& candidates = gridOcc_.side[2 - side][mask];
    const uint32_t rows = gridOcc_.rows[2 - side][mask] & kFieldRows;
    const uint32_t upToR = (2u << r) - 1;
    uint32_t above = rows & upToR;   // rows 1..r, nearest = highest bit
    uint32_t below = rows & ~upToR;  // rows r + 1..15, nearest = lowest bit
    int best = INT_MAX;
    int bestRow = 0;
    int bestColumn = 0;
    while ((above | below) != 0) {
        const int up = above != 0 ? std::bit_width(above) - 1 : INT_MIN / 2;
        const int down = below != 0 ? std::countr_zero(below) : INT_MAX / 2;
        int qr;
        if (r - up <= down - r) {
            qr = up;
            above &= ~(1u << up);
        } else {
            qr = down;
            below &= ~(1u << down);
        }
        const int dr = std::abs(qr - r);
        if (sq(dr) > best) {
            break;  // every row left is at least as far
        }
        // A piece without men left is no quarry: pass over it.
        for (uint32_t columns = candidates[qr] & kFieldColumns; columns != 0;) {
            const int qc = nearestColumn(columns, c);
            if (grid_[qr][qc].count == 0) {
                columns &= ~(1u << qc);
                continue;
            }
            const int d = sq(qc - c) + sq(dr);
            if (d < best ||
                (d == best && (qc < bestColumn || (qc == bestColumn && qr < bestRow)))) {
                best = d;
                bestRow = qr;
                bestColumn = qc;
            }
            break;
        }
    }
    return best == INT_MAX ? cellNumber(r, c) : cellNumber(bestRow, bestColumn);
}

void BattleEngine::exits() {
    for (int row : {0, 16}) {
        MenCount& out = escaped_[row == 0 ? 0 : 1];
        for (uint32_t bits = gridOcc_.occupied[row]; bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            BattleCell& x = grid_[row][c];
            if (x.count != 0) {
                const int rest = x.count - 1;  // one man is lost on the way out
                switch (x.unitType) {
                    case Soldiers:
                        out.soldiers += rest;
                        break;
                    case Knights:
                        out.knights += rest;
                        break;
                    case Archers:
                        out.archers += rest;
                        break;
                    default:
                        break;
                }
            }
            emptyCell(row, c);
        }
    }
}

void BattleEngine::castleScriptDonjon() {
    int garrison = 0;
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = gridOcc_.side[1][SideBits][r] & kFieldColumns; bits != 0;
             bits &= bits - 1) {
            const BattleCell& x = grid_[r][std::countr_zero(bits)];
            if (isMan(x.unitType)) {
                garrison += x.count;
            }
        }
    }
    if (garrison != 0) {
        return;  // the rams wait at their starting cells
    }
    // Empty cells are neither men nor rams.
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits = gridOcc_.occupied[r] & kFieldColumns; bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            BattleCell& x = grid_[r][c];
            if (x.side == 1 && isMan(x.unitType)) {
                // Clear the way to the door.
                x.targetCell = static_cast<int16_t>(cellNumber(7, c <= 8 ? 1 : 15));
            } else if (x.unitType == Ram) {
                x.targetCell = static_cast<int16_t>(cellNumber(14, 8));
            }
        }
    }
}

bool BattleEngine::gateStands() const {
    return grid_[gateRow()][8].unitType == Gate;
}

int BattleEngine::gateRow() const {
    return kind_ == DoubleDefencedAssault ? 10 : 9;
}

void BattleEngine::castleScriptDefenced() {
    const auto gate = static_cast<int16_t>(cellNumber(9, 8));
    // 1. Gate broken: everyone to the breach, the rams back.
    if (grid_[9][8].unitType != Gate) {
        for (int c : {4, 2, 12, 14}) {
            const BattleCell wall = grid_[9][c];
            if (grid_[10][c].unitType == 0 && grid_[8][c].unitType == Tower &&
                wall.unitType == MannedWall) {
                BattleCell down;
                down.unitType = Soldiers;
                down.count = wall.count;
                down.groupId = wall.groupId;
                down.side = 2;
                down.targetCell = gate;
                setCell(10, c, down);
                addMove(2, wall.groupId, c, 9, c, 10);
                BattleCell open = wall;
                open.unitType = WallOpen;
                open.count = 0;
                open.groupId = static_cast<uint8_t>(c - 1);
                open.side = 2;
                setCell(9, c, open);
            }
        }
        // Empty cells are neither men nor rams.
        for (int r = 1; r <= kFieldSize; ++r) {
            for (uint32_t bits = gridOcc_.occupied[r] & kFieldColumns; bits != 0;
                 bits &= bits - 1) {
                const int c = std::countr_zero(bits);
                BattleCell& x = grid_[r][c];
                if (x.unitType == Ram) {
                    x.targetCell = static_cast<int16_t>(c >= 8 ? cellNumber(1, 15) : 1);
                } else if (isMan(x.unitType) && (x.side == 1 || x.side == 2)) {
                    x.targetCell = gate;
                }
            }
        }
    }
    // 2. Archers' posts.
    for (uint32_t bits = gridOcc_.side[0][ArcherBits][2] & kFieldColumns; bits != 0;
         bits &= bits - 1) {
        const int c = std::countr_zero(bits);
        grid_[2][c].targetCell = static_cast<int16_t>(cellNumber(6, c));
    }
    for (uint32_t bits = gridOcc_.side[1][ArcherBits][14] & kFieldColumns; bits != 0;
         bits &= bits - 1) {
        const int c = std::countr_zero(bits);
        grid_[14][c].targetCell = static_cast<int16_t>(cellNumber(11, c));
    }
    // 3. Tower targets.
    const bool gateUp = grid_[9][8].unitType == Gate;
    // Only soldiers get a tower: side 1's up to row 8, side 2's while the
    // gate stands. Nothing here changes a tower or a wall, so the order of
    // the soldiers does not matter.
    const auto& soldiers1 = gridOcc_.side[0][SoldierBits];
    const auto& soldiers2 = gridOcc_.side[1][SoldierBits];
    for (int r = 1; r <= kFieldSize; ++r) {
        for (uint32_t bits =
                 ((r <= 8 ? soldiers1[r] : 0u) | (gateUp ? soldiers2[r] : 0u)) & kFieldColumns;
             bits != 0; bits &= bits - 1) {
            const int c = std::countr_zero(bits);
            BattleCell& x = grid_[r][c];
            if (x.side == 1 && r <= 8) {
                int best = -1;
                int bestD = 0;
                for (int slot : kTowerSlots) {
                    if (grid_[8][slot].unitType != Tower) {
                        continue;
                    }
                    const int d = sq(slot - c) + sq(8 - r);
                    if (best < 0 || d < bestD) {
                        best = slot;
                        bestD = d;
                    }
                }
                if (best >= 0) {
                    x.targetCell = static_cast<int16_t>(cellNumber(7, best));
                }
            } else if (x.side == 2 && gateUp) {
                int best = -1;
                int bestD = 0;
                for (int slot : kTowerSlots) {
                    const int t = grid_[8][slot].unitType;
                    const int w = grid_[9][slot].unitType;
                    if ((t != Tower && t != MannedTower) || (w != WallSolid && w != WallOpen)) {
                        continue;
                    }
                    const int d = sq(slot - c) + sq(8 - r);
                    if (best < 0 || d < bestD) {
                        best = slot;
                        bestD = d;
                    }
                }
                if (best >= 0) {
                    x.targetCell = static_cast<int16_t>(cellNumber(9, best));
                }
            }
        }
    }
    // 4. Climbing over: a manned tower at an open wall lands its men inside.
    for (int c : kTowerSlots) {
        BattleCell& tower = grid_[8][c];
        if (tower.unitType == MannedTower && grid_[9][c].unitType == WallOpen &&
            grid_[10][c].unitType == 0) {
            BattleCell in;
            in.unitType = Soldiers;
            in.count = tower.count;
            in.groupId = tower.groupId;
            in.side = tower.side;
            in.targetCell = gate;
            setCell(10, c, in);
            addMove(tower.side, tower.groupId, c, 8, c, 10);
            BattleCell empty = tower;
            empty.unitType = Tower;
            empty.count = 1;
            setCell(8, c, empty);
        }
    }
    // 5. Boarding.
    for (int c : kTowerSlots) {
        const BattleCell& tower = grid_[8][c];
        const BattleCell men = grid_[7][c];
        if (tower.unitType == Tower && men.unitType == Soldiers && men.side == 1) {
            BattleCell manned = tower;
            manned.unitType = MannedTower;
            manned.count = men.count;
            manned.groupId = men.groupId;
            manned.side = men.side;
            setCell(8, c, manned);
            BattleCell left = men;
            left.unitType = 0;
            left.count = 0;
            setCell(7, c, left);
            addMove(men.side, men.groupId, c, 7, c, 8);
        }
    }
    // 6. Manning the wall against a tower.
    for (int c : kTowerSlots) {
        const int t = grid_[8][c].unitType;
        const BattleCell& wall = grid_[9][c];
        const BattleCell men = grid_[10][c];
        if ((t == Tower || t == MannedTower) &&
            (wall.unitType == WallSolid || wall.unitType == WallOpen) && men.unitType == Soldiers &&
            men.side == 2 && grid_[9][8].unitType == Gate) {
            BattleCell manned = wall;
            manned.unitType = MannedWall;
            manned.count = men.count;
            manned.targetCell = men.targetCell;
            manned.groupId = men.groupId;
            manned.side = men.side;
            setCell(9, c, manned);
            BattleCell left = men;
            left.unitType = 0;
            left.count = 0;
            setCell(10, c, left);
            addMove(men.side, men.groupId, c, 10, c, 9);
        }
    }
}

// Every archer of a side that stands its ground aims at the nearest enemy
// it may shoot at within four rows and four columns; the first 18 aims are
// kept, side 1's first, each side's archers taken row by row.
void BattleEngine::archeryAim() {
    arrowShot_ = {};
    int next = 0;
    for (int side = 1; side <= 2; ++side) {
        if (retreating_[side - 1]) {
            continue;
        }
        const RowBits& archers = gridOcc_.side[side - 1][ArcherBits];
        const uint32_t archerRows = gridOcc_.rows[side - 1][ArcherBits] & kFieldRows;
        if (archerRows == 0) {
            continue;
        }
        const Shootable targets = shootable(side);
        const bool literal = literalSearches_ || oddSides_;
        for (uint32_t rows = archerRows; rows != 0; rows &= rows - 1) {
            const int r = std::countr_zero(rows);
            const uint32_t bits = archers[r] & kFieldColumns;
            if (bits == 0) {
                continue;
            }
            std::array<ArrowShot, kGridSize> aim;
            const uint32_t aiming = literal ? bits : aimRow(targets, r, bits, aim);
            for (uint32_t a = aiming; a != 0; a &= a - 1) {
                const int c = std::countr_zero(a);
                if (literal) {
                    const int target = archeryTargetLiteral(r, c, side);
                    if (target == 0) {
                        continue;
                    }
                    const RowColumn t = decodeCell(target);
                    aim[c] = shotAt(r, c, t.row, t.column);
                }
                if (next == kArrowSlots) {
                    return;  // every slot taken: the later archers hold their arrows
                }
                arrowShot_[next++] = aim[c];
            }
        }
    }
}

// What the archers of a side may shoot at: the enemy's men, and the manned
// wall (side 1 shooting) or manned tower (side 2 shooting).
BattleEngine::Shootable BattleEngine::shootable(int side) const {
    const auto& foe = gridOcc_.side[2 - side];
    const auto& foeRows = gridOcc_.rows[2 - side];
    const int mannedBits = side == 1 ? MannedWallBits : MannedTowerBits;
    Shootable t;
    for (uint32_t rows = (foeRows[SoldierBits] | foeRows[KnightBits] | foeRows[ArcherBits] |
                          foeRows[mannedBits]) &
                         kFieldRows;
         rows != 0; rows &= rows - 1) {
        const int r = std::countr_zero(rows);
        t.cells[r] =
            (foe[SoldierBits][r] | foe[KnightBits][r] | foe[ArcherBits][r] | foe[mannedBits][r]) &
            kFieldColumns;
        t.rows |= static_cast<uint32_t>(t.cells[r] != 0) << r;
    }
    return t;
}

// The targets of the archers (bit = column) of row r among `targets`, as
// the literal scan of each archer's square finds them: the nearest, of two
// as near the one in the upper row, then the left one. The rows and column
// distances are tried in that order for all the row's archers at once, and
// an archer with a target drops out.
uint32_t BattleEngine::aimRow(const Shootable& targets, int r, uint32_t archers,
                              std::array<ArrowShot, kGridSize>& target) {
    // The target columns of the rows r − 4 .. r + 4 that have any; nothing
    // is nearer than the nearest of those rows.
    std::array<uint32_t, kAimSpan> columnsAt{};
    uint32_t present = 0;
    uint32_t anyColumn = 0;
    int nearestRow = kAimReach;
    for (uint32_t rows = targets.rows & withinFour(r); rows != 0; rows &= rows - 1) {
        const int qr = std::countr_zero(rows);
        const int i = qr - r + kAimReach;
        columnsAt[i] = targets.cells[qr];
        present |= 1u << i;
        anyColumn |= columnsAt[i];
        nearestRow = std::min(nearestRow, std::abs(qr - r));
    }
    // Most archers have nothing within four rows and columns while the
    // armies close in: those shoot at nothing, and every other one finds a
    // target below.
    const uint32_t aimed = archers & spreadFour(anyColumn);
    if (aimed == 0) {
        return 0;
    }
    uint32_t aiming = aimed;
    for (size_t n = kAimFirst[nearestRow]; n < kAimOrder.size(); ++n) {
        const AimStep a = kAimOrder[n];
        if ((present >> a.row & 1) == 0) {
            continue;
        }
        // The archers with a target exactly that many columns away: the
        // nearer ones have theirs already.
        const uint32_t columns = columnsAt[a.row];
        const uint32_t hits = aiming & (columns << a.distance | columns >> a.distance);
        if (hits == 0) {
            continue;
        }
        const int qr = r - kAimReach + a.row;
        for (uint32_t h = hits; h != 0; h &= h - 1) {
            const int c = std::countr_zero(h);
            const int left = c - a.distance;
            const int qc = left >= 0 && (columns >> left & 1) != 0 ? left : c + a.distance;
            target[c] = shotAt(r, c, qr, qc);
        }
        aiming &= ~hits;
        if (aiming == 0) {
            break;
        }
    }
    assert(aiming == 0);  // each had a target column within four of it
    return aimed;
}

int BattleEngine::archeryTargetLiteral(int r, int c, int side) const {
    const int other = 3 - side;
    const int manned = side == 1 ? MannedWall : MannedTower;
    int best = -1;
    int target = 0;
    for (int qr = std::max(r - 4, 1); qr <= std::min(r + 4, kFieldSize); ++qr) {
        for (int qc = std::max(c - 4, 1); qc <= std::min(c + 4, kFieldSize); ++qc) {
            const BattleCell& x = grid_[qr][qc];
            if (x.side != other || (!isMan(x.unitType) && x.unitType != manned)) {
                continue;
            }
            const int d = sq(qc - c) + sq(qr - r);
            if (best < 0 || d < best) {
                best = d;
                target = cellNumber(qr, qc);
            }
        }
    }
    return target;
}

// ---------------------------------------------------------------- combat phase

void BattleEngine::CombatPhase() {
    std::fill_n(hitRecord_.begin(), std::min(hitCount_ + 1, kRecordSlots), HitRecord{});
    hitCount_ = 0;
    arrows();
    melee();
    if (kind_ == DonjonAssault || kind_ == DefencedAssault || kind_ == DoubleDefencedAssault) {
        siegeDamage();
    }
    if (kind_ == DefencedAssault || kind_ == DoubleDefencedAssault) {
        stones();
    }
    noteRest();
}

// A period without a move or a hit changes at most targets, aims and
// orders; when it leaves the battle exactly as the period before it did,
// the next one starts from the same state and does the same nothing, and
// so does every one after it. Most battles end long before their last
// period with one side gone or both out of reach.
void BattleEngine::noteRest() {
    if (moveCount_ != 0 || hitCount_ != 0 || literalSearches_ || catapultsLoaded()) {
        restPeriod_ = 0;
        return;
    }
    if (restPeriod_ != 0 && restPeriod_ == periodCounter_ - 1 && sameAsRest()) {
        settled_ = true;
        return;
    }
    keepRest();
    restPeriod_ = periodCounter_;
}

// Only a catapult with stones left reads the period number (to take its
// turn), so only then can a later period differ from this one.
bool BattleEngine::catapultsLoaded() const {
    if (kind_ != DefencedAssault && kind_ != DoubleDefencedAssault) {
        return false;
    }
    for (int row : {1, kFieldSize}) {
        for (int column : kCatapultColumns) {
            const BattleCell& x = grid_[row][column];
            if (x.unitType == Catapult && x.count > 1) {
                return true;
            }
        }
    }
    return false;
}

template <typename F>
void BattleEngine::forEachPeriodPart(F&& f) const {
    f(grid_);
    f(meleeOption_);
    f(retreating_);
    f(escaped_);
    f(arrowShot_);
    f(catapultAim_);
    f(moveRecord_);
    f(hitRecord_);
    f(moveCount_);
    f(hitCount_);
    f(oddSides_);
}

// The parts are kept and compared byte for byte: cells, records and counts
// are bytes and ints without padding.
void BattleEngine::keepRest() {
    size_t at = 0;
    forEachPeriodPart([&](const auto& part) {
        static_assert(std::has_unique_object_representations_v<std::decay_t<decltype(part)>>);
        assert(at + sizeof part <= kRestBytes);
        std::memcpy(rest_.data() + at, &part, sizeof part);
        at += sizeof part;
    });
}

bool BattleEngine::sameAsRest() const {
    size_t at = 0;
    bool same = true;
    forEachPeriodPart([&](const auto& part) {
        same = same && std::memcmp(rest_.data() + at, &part, sizeof part) == 0;
        at += sizeof part;
    });
    return same;
}

void BattleEngine::arrows() {
    for (const ArrowShot& a : arrowShot_) {
        if (a.shooterColumn == 0) {
            break;  // the aim fills the slots from the first on
        }
        const int r = a.targetRow;
        const int c = a.targetColumn;
        BattleCell& x = grid_[r][c];
        if (!isMan(x.unitType) && x.unitType != MannedWall && x.unitType != MannedTower) {
            continue;
        }
        if (x.count > 0) {
            setCount(r, c, x.count - 1);
        }
        addHit(x.side, x.groupId, x.unitType, c, r);
        if (x.count == 0) {
            if (x.unitType == MannedWall) {
                BattleCell open = x;
                open.unitType = WallOpen;
                open.count = 1;
                open.groupId = static_cast<uint8_t>(c - 1);
                setCell(r, c, open);
            } else if (x.unitType == MannedTower) {
                BattleCell empty = x;
                empty.unitType = Tower;
                empty.count = 1;
                setCell(r, c, empty);
            } else {
                emptyCell(r, c);
            }
        }
    }
}

// Men (bit = column, per row) with an enemy soldier or knight next to them:
// nobody else can be struck. The sweep only empties cells, so the set found
// before it still holds everybody it can strike.
BattleEngine::RowBits BattleEngine::engagedMen() const {
    RowBits engaged{};
    for (int s = 0; s < 2; ++s) {
        const auto& own = gridOcc_.side[s];
        const auto& foe = gridOcc_.side[1 - s];
        const auto& ownRows = gridOcc_.rows[s];
        for (uint32_t rows =
                 (ownRows[SoldierBits] | ownRows[KnightBits] | ownRows[ArcherBits]) & kFieldRows;
             rows != 0; rows &= rows - 1) {
            const int r = std::countr_zero(rows);
            const auto hitters = [&foe](int row) {
                return foe[SoldierBits][row] | foe[KnightBits][row];
            };
            const uint32_t beside =
                (hitters(r) << 1) | (hitters(r) >> 1) | hitters(r - 1) | hitters(r + 1);
            engaged[r] |= (own[SoldierBits][r] | own[KnightBits][r] | own[ArcherBits][r]) & beside;
        }
    }
    return engaged;
}

void BattleEngine::melee() {
    // The literal sweep visits every occupied cell.
    const RowBits engaged = literalSearches_ || oddSides_ ? gridOcc_.occupied : engagedMen();
    for (int r : kCentreOut) {
        if (engaged[r] == 0) {
            continue;
        }
        // Cells only empty during the sweep; an emptied cell is passed over.
        for (uint32_t ranks = rankMask(gridOcc_.occupied[r] & engaged[r]); ranks != 0;
             ranks &= ranks - 1) {
            const int c = kCentreOut[std::countr_zero(ranks)];
            BattleCell& x = grid_[r][c];
            if (!isMan(x.unitType) || x.count == 0 || (x.side != 1 && x.side != 2)) {
                continue;
            }
            const int other = 3 - x.side;
            if (retreating_[other - 1]) {
                continue;  // a retreating side deals no blows
            }
            int sum = 0;
            for (int i = 0; i < 4; ++i) {
                const BattleCell& n = grid_[r + kStepRow[i]][c + kStepColumn[i]];
                if (n.side != other || n.unitType == 0 || n.count == 0) {
                    continue;
                }
                if (n.unitType == Soldiers) {
                    sum += n.count;
                } else if (n.unitType == Knights) {
                    sum += 4 * n.count;
                }
            }
            if (sum <= 0) {
                continue;
            }
            const int losses = std::min(1 + (sum - 1) / 10, static_cast<int>(x.count));
            setCount(r, c, x.count - losses);
            addHit(x.side, x.groupId, x.unitType, c, r);
            if (x.count == 0) {
                emptyCell(r, c);
            }
        }
    }
}

void BattleEngine::siegeDamage() {
    // 1. Ram against the donjon door.
    {
        BattleCell& ram = grid_[13][8];
        BattleCell& door = grid_[14][8];
        if (ram.unitType == Ram && door.unitType == DonjonDoor && door.count < 100) {
            setCount(14, 8, door.count + 1);
            addHit(2, door.groupId, DonjonDoor, 8, 14);
            if (ram.count > 0) {
                setCount(13, 8, ram.count - 1);
            }
            addHit(ram.side, ram.groupId, Ram, 8, 13);
            if (ram.count == 0) {
                emptyCell(13, 8);
            }
        }
    }
    // 2. Ram against the gate.
    {
        BattleCell& ram = grid_[8][8];
        BattleCell& gate = grid_[9][8];
        if (ram.unitType == Ram && gate.unitType == Gate && gate.count < 100) {
            setCount(9, 8, std::min(gate.count + 1, 100));
            addHit(2, gate.groupId, Gate, 8, 9);
            if (ram.count > 0) {
                setCount(8, 8, ram.count - 1);
            }
            addHit(ram.side, ram.groupId, Ram, 8, 8);
            if (gate.count >= 100) {
                emptyCell(9, 8);
            }
            if (ram.count == 0) {
                emptyCell(8, 8);
            }
        }
    }
    // 3. Towers against walls.
    for (int c : {2, 4, 12, 14}) {
        BattleCell& tower = grid_[8][c];
        BattleCell& wall = grid_[9][c];
        if (tower.unitType != MannedTower || wall.unitType != MannedWall) {
            continue;
        }
        if (tower.count > 0) {
            setCount(8, c, tower.count - 1);
        }
        addHit(1, tower.groupId, MannedTower, c, 8);
        if (tower.count == 0) {
            BattleCell empty = tower;
            empty.unitType = Tower;
            empty.side = 1;
            empty.count = 1;
            setCell(8, c, empty);
        }
        if (wall.count > 0) {
            setCount(9, c, wall.count - 1);
        }
        addHit(2, wall.groupId, MannedWall, c, 9);
        if (wall.count == 0) {
            BattleCell open = wall;
            open.unitType = WallOpen;
            open.side = 2;
            open.count = 1;
            open.groupId = static_cast<uint8_t>(c - 1);
            setCell(9, c, open);
        }
    }
    // 4. Gate opened from inside.
    if (kind_ == DefencedAssault) {
        BattleCell& gate = grid_[9][8];
        const BattleCell& inside = grid_[10][8];
        if (gate.unitType == Gate && inside.unitType == Soldiers && inside.side == 1 &&
            gate.count < 100) {
            setCount(9, 8, gate.count + 1);
            addHit(2, gate.groupId, Gate, 8, 9);
            if (gate.count >= 100) {
                emptyCell(9, 8);
            }
        }
    }
}

void BattleEngine::stones() {
    for (int slot = 0; slot < kCatapultSlots; ++slot) {
        const CatapultAim& aim = catapultAim_[slot];
        if (!aim.active()) {
            continue;
        }
        const int r = aim.targetRow;
        const int c = aim.targetColumn;
        BattleCell& x = grid_[r][c];
        if (x.unitType == 0) {
            continue;
        }
        addHit(slot < 5 ? 2 : 1, x.groupId, x.unitType, c, r);
        switch (x.unitType) {
            case Soldiers:
            case Archers:
            case Knights:
                if (x.count > 0) {
                    setCount(r, c, x.count - 1);
                }
                if (x.count == 0) {
                    emptyCell(r, c);
                }
                break;
            case MannedWall:
                if (x.count > 0) {
                    setCount(r, c, x.count - 1);
                }
                if (x.count == 0) {
                    BattleCell open = x;
                    open.unitType = WallOpen;
                    open.count = 1;
                    open.groupId = static_cast<uint8_t>(c - 1);
                    setCell(r, c, open);
                }
                break;
            case Ram:
            case Tower:
            case Catapult:
            case MannedTower:
                emptyCell(r, c);
                break;
            case WallSolid:
            case WallOpen:
            case Gate: {
                BattleCell& gate = grid_[gateRow()][8];
                if (gate.unitType == Gate) {
                    setCount(gateRow(), 8, std::min(gate.count + 1, 100));
                    if (gate.count >= 100) {
                        emptyCell(gateRow(), 8);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

// ---------------------------------------------------------------- readings

MenCount BattleEngine::CountSurvivors(int side) const {
    MenCount m = escaped_[side - 1];
    if (!literalSearches_) {
        const MenCount& field = forces_.side[side - 1];
        m.soldiers += field.soldiers;
        m.knights += field.knights;
        m.archers += field.archers;
        return m;
    }
    for (int r = 1; r <= kFieldSize; ++r) {
        for (int c = 1; c <= kFieldSize; ++c) {
            const BattleCell& x = grid_[r][c];
            if (x.side != side || x.count == 0) {
                continue;
            }
            switch (x.unitType) {
                case Soldiers:
                    m.soldiers += x.count;
                    break;
                case MannedTower:
                    m.soldiers += side == 1 ? x.count : 0;
                    break;
                case MannedWall:
                    m.soldiers += side == 2 ? x.count : 0;
                    break;
                case Knights:
                    m.knights += x.count;
                    break;
                case Archers:
                    m.archers += x.count;
                    break;
                default:
                    break;
            }
        }
    }
    return m;
}

namespace {

int countCells(const BattleGrid& g, int side, int typeA, int typeB) {
    int n = 0;
    for (int r = 1; r <= kFieldSize; ++r) {
        for (int c = 1; c <= kFieldSize; ++c) {
            const BattleCell& x = g[r][c];
            if (x.side == side && (x.unitType == typeA || x.unitType == typeB)) {
                ++n;
            }
        }
    }
    return n;
}

}  // namespace

int BattleEngine::attackerRams() const {
    return countCells(grid_, 1, Ram, Ram);
}

int BattleEngine::attackerTowers() const {
    return countCells(grid_, 1, Tower, MannedTower);
}

int BattleEngine::catapults(int side) const {
    return countCells(grid_, side, Catapult, Catapult);
}

int BattleEngine::castleDamage() const {
    switch (kind_) {
        case DonjonAssault:
            return grid_[14][8].count;
        case DefencedAssault:
        case DoubleDefencedAssault:
            return gateStands() ? grid_[gateRow()][8].count : 100;
        default:
            return 0;
    }
}

BattleResult readBattleResult(const BattleEngine& e) {
    BattleResult r;
    r.kind = e.kind();
    for (int s = 1; s <= 2; ++s) {
        r.side[s - 1].survivors = e.CountSurvivors(s);
        r.side[s - 1].escaped = e.escaped(s);
        r.side[s - 1].retreating = e.retreating(s);
    }
    r.attackerRams = e.attackerRams();
    r.attackerTowers = e.attackerTowers();
    r.attackerCatapults = e.catapults(1);
    r.defenderCatapults = e.catapults(2);
    r.castleDamage = e.castleDamage();
    return r;
}

BattleResult fightBattle(BattleEngine& engine, const BattleDescriptor& descriptor,
                         const BattlePhaseCallback& afterPhase) {
    engine.SetUpBattle(descriptor);
    if (afterPhase) {
        afterPhase(engine, 0, BattlePhase::SetUp);
    }
    for (int p = 1; p <= kBattlePeriods; ++p) {
        // Every change a combat phase makes comes with a hit, so a settled
        // battle (no hits) shows after a move phase what it shows after the
        // combat phase.
        const bool settled = engine.settled();
        if (settled) {
            engine.passSettledPeriod();
        } else {
            engine.MovePhase();
        }
        if (afterPhase) {
            afterPhase(engine, p, BattlePhase::Move);
        }
        if (!settled) {
            engine.CombatPhase();
        }
        if (afterPhase) {
            afterPhase(engine, p, BattlePhase::Combat);
        }
    }
    return readBattleResult(engine);
}

BattleResult fightBattle(const BattleDescriptor& descriptor,
                         const BattlePhaseCallback& afterPhase) {
    BattleEngine engine;
    return fightBattle(engine, descriptor, afterPhase);
}

}  // namespace kv
