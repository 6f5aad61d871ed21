#pragma once
// The land battle engine: army against army and the three castle assaults.
// A battle is fully determined by its 251-byte descriptor (no random draws),
// so that "Show Event" replays exactly the battle the Turn Manager fought.
// The state is plain fixed-size arrays: the phases allocate nothing.
//
// The engine (battle_engine.cpp) sets a battle up and runs each period as a
// list of steps; every rule is in a file of its own, which opens with the
// rule: retreat.cpp, movement.cpp, melee.cpp (final melee and blows),
// archery.cpp, castle.cpp (castle set-up and scripts) and siege.cpp
// (catapults, rams, towers against walls). They play on a Board (board.h);
// the castle's cells are named in castle_layout.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "battles/battle_cell.h"
#include "battles/board.h"
#include "battles/castle_layout.h"
#include "battles/descriptors.h"
#include "gamedata/game_state.h"

namespace kv {

constexpr int kArrowSlots = 18;
constexpr int kCatapultSlots = 10;  // 1..5 side 1, 6..10 side 2
constexpr int kRecordSlots = 100;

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

class ReferenceSearches;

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
    MenCount fieldMen(int side) const;

    int kind() const { return kind_; }
    const BattleDescriptor& descriptor() const { return descriptor_; }
    const BattleCell& cell(int row, int column) const { return board_.at(row, column); }
    const BattleGrid& grid() const { return board_.grid(); }
    const Board& board() const { return board_; }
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
        board_.put(row, column, c);
    }

    // True after a combat phase that left the battle as the period before
    // left it, when nothing but the period number could change it any more:
    // every period still to come would leave it as it is.
    bool settled() const { return settled_; }
    // What MovePhase and CombatPhase do to a settled battle.
    void passSettledPeriod() { ++periodCounter_; }

    // Tests and the fuzzer check the fast searches against a plain scan of
    // every cell: given one, the engine asks it instead, and fights every
    // period to the end. The game never gives one.
    void useReferenceSearches(const ReferenceSearches* reference) { reference_ = reference; }

  private:
    using Step = void (BattleEngine::*)();
    struct Period;
    static const Period& periodOf(int kind);

    // Set-up (battle_engine.cpp, castle.cpp).
    void deploySide(int side, int soldiers, int archers, int knights, const uint8_t* tactics,
                    int rowShift);
    void placeCastle(const BattleValues& v);
    void placeEngines(int count, int row, std::span<const int> columns, uint8_t type, int side,
                      int targetRow, int targetColumn);
    void restingStones();

    // The steps of a period, in the files of their rules.
    void countForces();
    void retreatDecision();  // retreat.cpp
    void retreatOrders();
    void clearMoves();
    void nextPeriod();
    void catapultFire();  // siege.cpp
    void movement();      // movement.cpp
    void exits();
    void donjonScript();  // castle.cpp
    void gateBroken();
    void archersPosts();
    void towerTargets();
    void climbingOver();
    void boarding();
    void manningTheWall();
    void archeryAim();  // archery.cpp
    void clearHits();
    void arrows();
    void melee();      // melee.cpp
    void ramAtDoor();  // siege.cpp
    void ramAtGate();
    void towersAgainstWalls();
    void gateOpenedFromInside();
    void stones();

    // Final melee (melee.cpp).
    void finalMelee(int row, int column, int side);
    int quarry(int row, int column, int side) const;
    int quarryWanted(int side) const;
    void countQuarries();
    // Archery (archery.cpp).
    struct Shootable;
    Shootable shootable(int side) const;
    static uint32_t aimRow(const Shootable& targets, int row, uint32_t archers,
                           std::array<ArrowShot, kGridSize>& target);
    // Melee (melee.cpp).
    RowBits engagedMen() const;
    // The castle (castle.cpp).
    int wallRow() const;
    bool gateStands() const;

    // Records for the animation, in the first free slot; a full list
    // loses the record.
    void addMove(int side, int group, int fromColumn, int fromRow, int toColumn, int toRow) {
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
        moveCount_ += side != 0;
    }
    void addHit(int side, int group, int unitType, int column, int row) {
        if (hitCount_ >= kRecordSlots) {
            return;
        }
        hitRecord_[hitCount_] = {static_cast<uint8_t>(side), static_cast<uint8_t>(group),
                                 static_cast<uint8_t>(unitType), static_cast<uint8_t>(column),
                                 static_cast<uint8_t>(row)};
        hitCount_ += side != 0;
    }

    // A period that changes nothing but the period number (battle_engine.cpp).
    void noteRest();
    bool catapultsLoaded() const;
    template <typename F>
    void forEachPeriodPart(F&& f) const;
    void keepRest();
    bool sameAsRest() const;

    BattleDescriptor descriptor_{};
    int kind_ = ArmyBattle;
    const Period* period_ = nullptr;
    Board board_;
    std::array<int, 2> meleeOption_{};
    std::array<int, 2> retreatOption_{};
    std::array<int, 2> retreating_{};
    std::array<MenCount, 2> escaped_{};
    int periodCounter_ = 0;
    // The forces counted at the start of the move phase: the retreat and the
    // final melee of the period go by them.
    FieldForces periodForces_{};
    std::array<ArrowShot, kArrowSlots> arrowShot_{};
    std::array<CatapultAim, kCatapultSlots> catapultAim_{};
    std::array<MoveRecord, kRecordSlots> moveRecord_{};
    std::array<HitRecord, kRecordSlots> hitRecord_{};
    int moveCount_ = 0;
    int hitCount_ = 0;
    // The enemy pieces each side's hunters may choose from this period.
    std::array<int, 2> quarryCount_{};
    const ReferenceSearches* reference_ = nullptr;

    // The state after the last period without a move or a hit, part after
    // part, and that period's number (0: none yet).
    static constexpr size_t kRestBytes = sizeof(BattleGrid) + 1536;
    std::array<std::byte, kRestBytes> rest_{};
    int restPeriod_ = 0;
    bool settled_ = false;
};

// The questions the fast searches answer, answered instead by a plain scan
// of every cell (tests/battles/reference_searches.h).
class ReferenceSearches {
  public:
    virtual ~ReferenceSearches() = default;
    // The forces on the field, counted.
    virtual FieldForces forces(const Board& board) const = 0;
    // The cell number a hunter of the side at (row, column) goes for, given
    // the type it wants (0: any); its own cell when there is none.
    virtual int quarry(const Board& board, int row, int column, int side, int wanted) const = 0;
    // The cell number an archer of the side at (row, column) shoots at, or 0.
    virtual int archeryTarget(const Board& board, int row, int column, int side) const = 0;
    // The cells the melee sweep looks at (bit = column, per row).
    virtual RowBits meleeCells(const Board& board) const = 0;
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
