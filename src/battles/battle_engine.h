#pragma once
// The land battle engine: army against army and the three castle assaults.
// A battle is fully determined by its 251-byte descriptor (no random draws),
// so that "Show Event" replays exactly the battle the Turn Manager fought.
// The state is plain fixed-size arrays: the phases allocate nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "battles/descriptors.h"
#include "gamedata/game_state.h"

namespace kv {

// A siege tower is group 40..43 by the column it starts in (2, 4, 12, 14),
// and keeps that group when it carries soldiers over the wall.
constexpr int kFirstTowerGroup = 40;
constexpr int kLastTowerGroup = 43;
constexpr int towerGroupOfColumn(int column) {
    switch (column) {
        case 2:
            return kFirstTowerGroup;
        case 4:
            return kFirstTowerGroup + 1;
        case 12:
            return kFirstTowerGroup + 2;
        case 14:
            return kLastTowerGroup;
        default:
            return 0;
    }
}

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

constexpr int kFieldSize = 15;  // rows and columns 1..15 are the field
constexpr int kGridSize = 17;   // rows 0 and 16 are the exits, columns 0 and 16 stay empty
constexpr int kBattlePeriods = 50;
constexpr int kArrowSlots = 18;
constexpr int kCatapultSlots = 10;  // 1..5 side 1, 6..10 side 2
constexpr int kRecordSlots = 100;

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

struct BattleCell {
    uint8_t unitType = 0;
    uint8_t count = 0;
    int16_t targetCell = 0;  // side 2 targets are 226 − byte: −29..226
    uint8_t groupId = 0;
    uint8_t side = 0;  // 0 nobody (donjon), 1 or 2

    bool operator==(const BattleCell&) const = default;
};

// Slot free when shooterColumn = 0.
struct ArrowShot {
    uint8_t shooterColumn = 0, shooterRow = 0, targetColumn = 0, targetRow = 0;
    bool operator==(const ArrowShot&) const = default;
};

// Active when both origin values are not 0.
struct CatapultAim {
    uint8_t originColumn = 0, originRow = 0, targetColumn = 0, targetRow = 0;
    bool active() const { return originColumn != 0 && originRow != 0; }
    bool operator==(const CatapultAim&) const = default;
};

// Slot free when side = 0.
struct MoveRecord {
    uint8_t side = 0, group = 0, fromColumn = 0, fromRow = 0, toColumn = 0, toRow = 0,
            stepsLeft = 0;
    bool operator==(const MoveRecord&) const = default;
};

// Slot free when side = 0.
struct HitRecord {
    uint8_t side = 0, group = 0, unitType = 0, column = 0, row = 0;
    bool operator==(const HitRecord&) const = default;
};

struct MenCount {
    int soldiers = 0;
    int knights = 0;
    int archers = 0;

    int total() const { return soldiers + knights + archers; }
    bool operator==(const MenCount&) const = default;
};

using BattleGrid = std::array<std::array<BattleCell, kGridSize>, kGridSize>;  // [row][column]

class BattleEngine {
  public:
    BattleEngine();

    // Replaces whatever a previous battle left.
    void SetUpBattle(const BattleDescriptor& descriptor);
    void MovePhase();
    void CombatPhase();

    // Field men of the side (1 or 2, manned towers and walls among the
    // soldiers) plus its escaped men; only cells with a count above 0.
    MenCount CountSurvivors(int side) const;
    // The men still standing on the field: the survivors without the escaped.
    MenCount fieldMen(int side) const {
        MenCount m = CountSurvivors(side);
        const MenCount& gone = escaped(side);
        m.soldiers -= gone.soldiers;
        m.archers -= gone.archers;
        m.knights -= gone.knights;
        return m;
    }

    int kind() const { return kind_; }
    const BattleDescriptor& descriptor() const { return descriptor_; }
    const BattleCell& cell(int row, int column) const { return grid_[row][column]; }
    const BattleGrid& grid() const { return grid_; }
    bool retreating(int side) const { return retreating_[side - 1] != 0; }
    const MenCount& escaped(int side) const { return escaped_[side - 1]; }
    int periodCounter() const { return periodCounter_; }
    int meleeOption(int side) const { return meleeOption_[side - 1]; }
    int retreatOption(int side) const { return retreatOption_[side - 1]; }

    // The per-period lists, 0-based arrays of the 1-based slots.
    const std::array<ArrowShot, kArrowSlots>& arrowShots() const { return arrowShot_; }
    const std::array<CatapultAim, kCatapultSlots>& catapultAims() const { return catapultAim_; }
    const std::array<MoveRecord, kRecordSlots>& moveRecords() const { return moveRecord_; }
    const std::array<HitRecord, kRecordSlots>& hitRecords() const { return hitRecord_; }

    // Castle readings (0 for an army battle).
    int attackerRams() const;
    int attackerTowers() const;  // Tower and MannedTower cells
    int catapults(int side) const;
    int castleDamage() const;

    // Stages one cell as it stands (tests and tools that build a position).
    void putCell(int row, int column, const BattleCell& c) {
        settled_ = false;
        setCell(row, column, c);
    }

    // True after a combat phase that left the battle as the period before
    // left it, when nothing but the period number could change it any more:
    // every period still to come would leave it as it is.
    bool settled() const { return settled_; }
    // What MovePhase and CombatPhase do to a settled battle.
    void passSettledPeriod() { ++periodCounter_; }

    // Tests compare the fast quarry, archery and melee searches with a plain
    // cell-by-cell scan of the whole field; both must give the same battle.
    void setLiteralSearches(bool on) { literalSearches_ = on; }

  private:
    struct Forces {
        MenCount side[2];
        // Cells with men (count above 0) per side: soldiers, knights, archers, any type.
        int cells[2][4] = {};
    };

    void deploySide(int side, int soldiers, int archers, int knights, const uint8_t* tactics,
                    int rowShift);
    void placeCastle(const BattleValues& v);
    // The running totals, or with the literal searches a recount of the field.
    Forces countForces() const;
    Forces countForcesLiteral() const;
    void retreatDecision(const Forces& f);
    void retreatOrders();
    void catapultFire();
    void movement(const Forces& f);
    void finalMelee(int row, int column, int side, const Forces& f);
    int quarryLiteral(int row, int column, int side, int option, const Forces& f) const;
    int quarryFast(int row, int column, int side, int option, const Forces& f) const;
    static int quarryWanted(int side, int option, const Forces& f);
    void countQuarries(const Forces& f);
    void exits();
    void castleScriptDonjon();
    void castleScriptDefenced();
    void archeryAim();
    int archeryTargetLiteral(int row, int column, int side) const;
    void arrows();
    void melee();
    void siegeDamage();
    void stones();
    void noteRest();
    bool catapultsLoaded() const;

    bool gateStands() const;
    int gateRow() const;
    void addMove(int side, int group, int fromColumn, int fromRow, int toColumn, int toRow);
    void addHit(int side, int group, int unitType, int column, int row);
    void setCell(int row, int column, const BattleCell& c);
    // Every change of a cell's count goes through here, to keep the totals.
    [[gnu::always_inline]] inline void setCount(int row, int column, int count);
    [[gnu::noinline]] void retally(int row, const BattleCell& x, int before);
    void tally(int row, const BattleCell& x, int sign);
    int* menTotal(int s, int type);
    void emptyCell(int row, int column);
    [[gnu::always_inline]] inline void stepPiece(int row, int column, int toRow, int toColumn);
    [[gnu::noinline]] void stepPieceLongWay(int row, int column, int toRow, int toColumn);

    // Cells of one kind, bit = column, per row 0..16.
    using RowBits = std::array<uint32_t, kGridSize>;
    // What the searches look for, per side; a cell's bits follow its side
    // and type (never its count), so every change of either goes through
    // setCell.
    enum PieceMask {
        SoldierBits,
        KnightBits,
        ArcherBits,
        MannedWallBits,
        MannedTowerBits,
        SideBits
    };
    static constexpr int kPieceMasks = 6;
    static int pieceMaskOf(int type);
    struct Occupancy {
        RowBits occupied{};  // unitType or count ≠ 0, any side
        std::array<std::array<RowBits, kPieceMasks>, 2> side{};  // [side − 1][PieceMask]
        // The rows (bit = row) where each of those masks has a cell, so that
        // a search need not look at every row to find the few it must visit.
        // SideBits, which every step changes, keeps the rows a cell of the
        // side came into without dropping those it left: a search passes an
        // empty row by.
        std::array<std::array<uint32_t, kPieceMasks>, 2> rows{};

        void add(int s, int k, int row, uint32_t bit) {
            side[s][k][row] |= bit;
            rows[s][k] |= 1u << row;
        }
        void remove(int s, int k, int row, uint32_t bit) {
            uint32_t& cells = side[s][k][row];
            cells &= ~bit;
            rows[s][k] &= ~(static_cast<uint32_t>(cells == 0) << row);
        }
        void move(int s, int k, int row, uint32_t bit, int toRow, uint32_t toBit) {
            RowBits& cells = side[s][k];
            cells[row] &= ~bit;
            cells[toRow] |= toBit;
            rows[s][k] =
                (rows[s][k] & ~(static_cast<uint32_t>(cells[row] == 0) << row)) | 1u << toRow;
        }
        // SideBits: the rows only grow.
        void removeSide(int s, int row, uint32_t bit) { side[s][SideBits][row] &= ~bit; }
        void moveSide(int s, int row, uint32_t bit, int toRow, uint32_t toBit) {
            RowBits& cells = side[s][SideBits];
            cells[row] &= ~bit;
            cells[toRow] |= toBit;
            rows[s][SideBits] |= 1u << toRow;
        }
    };

    BattleDescriptor descriptor_{};
    int kind_ = ArmyBattle;
    BattleGrid grid_{};
    Occupancy gridOcc_{};
    // A staged cell of a side other than 0, 1 or 2 is beyond the masks: the
    // searches then scan cell by cell.
    bool oddSides_ = false;
    // The forces on the field (rows 1..15), kept up to date by setCell,
    // setCount and stepPiece so that no phase has to count them.
    Forces forces_{};
    std::array<int, 2> meleeOption_{};
    std::array<int, 2> retreatOption_{};
    std::array<int, 2> retreating_{};
    std::array<MenCount, 2> escaped_{};
    int periodCounter_ = 0;
    std::array<ArrowShot, kArrowSlots> arrowShot_{};
    std::array<CatapultAim, kCatapultSlots> catapultAim_{};
    std::array<MoveRecord, kRecordSlots> moveRecord_{};
    std::array<HitRecord, kRecordSlots> hitRecord_{};
    int moveCount_ = 0;
    int hitCount_ = 0;
    std::array<int, 2> quarryCount_{};
    bool literalSearches_ = false;

    // Calls f with every part of the state a period can change but the
    // period number (the rest of it follows from these).
    template <typename F>
    void forEachPeriodPart(F&& f) const;
    void keepRest();
    bool sameAsRest() const;
    // The state after the last period without a move or a hit, part after
    // part, and that period's number (0: none yet).
    static constexpr size_t kRestBytes = sizeof(BattleGrid) + 1536;
    std::array<std::byte, kRestBytes> rest_{};
    int restPeriod_ = 0;
    bool settled_ = false;

    RowBits engagedMen() const;
    // What one side's archers may shoot at, and the rows holding any of it.
    struct Shootable {
        RowBits cells{};
        uint32_t rows = 0;
    };
    Shootable shootable(int side) const;
    // Those of the archers (bit = column) in the row who have a target,
    // and their shots by column.
    static uint32_t aimRow(const Shootable& targets, int row, uint32_t archers,
                           std::array<ArrowShot, kGridSize>& target);
};

// What the Turn Manager reads after a battle.
struct BattleSideResult {
    MenCount survivors;  // CountSurvivors: field plus escaped
    MenCount escaped;
    bool retreating = false;
    bool operator==(const BattleSideResult&) const = default;
};

struct BattleResult {
    int kind = ArmyBattle;
    std::array<BattleSideResult, 2> side;  // [0] side 1 (attacker), [1] side 2
    int attackerRams = 0;
    int attackerTowers = 0;
    int attackerCatapults = 0;
    int defenderCatapults = 0;
    int castleDamage = 0;
    bool operator==(const BattleResult&) const = default;
};

enum class BattlePhase { SetUp, Move, Combat };

// Called after set-up (period 0) and after every move and combat phase, so
// that a caller can keep its window alive; it must not touch the engine.
using BattlePhaseCallback = std::function<void(const BattleEngine&, int period, BattlePhase)>;

// Set-up, 50 × (MovePhase, CombatPhase), then the readings.
BattleResult fightBattle(const BattleDescriptor& descriptor,
                         const BattlePhaseCallback& afterPhase = {});
BattleResult fightBattle(BattleEngine& engine, const BattleDescriptor& descriptor,
                         const BattlePhaseCallback& afterPhase = {});
BattleResult readBattleResult(const BattleEngine& engine);

}  // namespace kv
