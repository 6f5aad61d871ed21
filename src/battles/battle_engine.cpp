// The engine: set-up from the descriptor, the period as an ordered list of
// steps per kind of battle, and the readings after the battle. The steps'
// rules are in files of their own (see battle_engine.h).
#include "battles/battle_engine.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <span>
#include <type_traits>

namespace kv {

namespace {

// Deployment template seen from side 1.
constexpr int kFrontColumns[9] = {8, 9, 7, 10, 6, 11, 5, 12, 4};  // groups 1..9, 17..25
constexpr int kSecondColumns[7] = {8, 9, 7, 10, 6, 11, 5};        // groups 10..16
constexpr int kKnightColumns[4] = {12, 4, 13, 3};                 // groups 26..29

}  // namespace

// The two halves of a period, step by step in the order they run.
struct BattleEngine::Period {
    std::span<const Step> move;
    std::span<const Step> combat;
};

const BattleEngine::Period& BattleEngine::periodOf(int kind) {
    using E = BattleEngine;
    // clang-format off
    static constexpr Step kArmyMove[] = {
        &E::countForces, &E::retreatDecision, &E::retreatOrders, &E::clearMoves, &E::nextPeriod,
        &E::movement, &E::exits,
        &E::archeryAim};
    static constexpr Step kArmyCombat[] = {
        &E::clearHits, &E::arrows, &E::melee};

    // A donjon's garrison holds out until its men are gone, then the rams
    // go for the door.
    static constexpr Step kDonjonMove[] = {
        &E::countForces, &E::retreatDecision, &E::retreatOrders, &E::clearMoves, &E::nextPeriod,
        &E::movement, &E::exits,
        &E::donjonScript,
        &E::archeryAim};
    static constexpr Step kDonjonCombat[] = {
        &E::clearHits, &E::arrows, &E::melee,
        &E::ramAtDoor, &E::ramAtGate, &E::towersAgainstWalls};

    // A wall is stormed with catapults, rams and towers.
    static constexpr Step kDefencedMove[] = {
        &E::countForces, &E::retreatDecision, &E::retreatOrders, &E::clearMoves, &E::nextPeriod,
        &E::catapultFire,
        &E::movement, &E::exits,
        &E::gateBroken, &E::archersPosts, &E::towerTargets, &E::climbingOver, &E::boarding,
        &E::manningTheWall,
        &E::archeryAim};
    static constexpr Step kDefencedCombat[] = {
        &E::clearHits, &E::arrows, &E::melee,
        &E::ramAtDoor, &E::ramAtGate, &E::towersAgainstWalls, &E::gateOpenedFromInside,
        &E::stones};

    // Behind a moat only the catapults reach.
    static constexpr Step kDoubleDefencedMove[] = {
        &E::countForces, &E::retreatDecision, &E::retreatOrders, &E::clearMoves, &E::nextPeriod,
        &E::catapultFire,
        &E::movement, &E::exits,
        &E::archeryAim};
    static constexpr Step kDoubleDefencedCombat[] = {
        &E::clearHits, &E::arrows, &E::melee,
        &E::ramAtDoor, &E::ramAtGate, &E::towersAgainstWalls,
        &E::stones};
    // clang-format on
    static constexpr Period kArmy{kArmyMove, kArmyCombat};
    static constexpr Period kDonjon{kDonjonMove, kDonjonCombat};
    static constexpr Period kDefenced{kDefencedMove, kDefencedCombat};
    static constexpr Period kDoubleDefenced{kDoubleDefencedMove, kDoubleDefencedCombat};
    switch (kind) {
        case DonjonAssault:
            return kDonjon;
        case DefencedAssault:
            return kDefenced;
        case DoubleDefencedAssault:
            return kDoubleDefenced;
        default:  // army against army, and any unknown kind
            return kArmy;
    }
}

BattleEngine::BattleEngine() {
    descriptor_.fill(' ');
    period_ = &periodOf(kind_);
}

// ---------------------------------------------------------------- set-up

void BattleEngine::SetUpBattle(const BattleDescriptor& d) {
    descriptor_ = d;
    kind_ = battleKind(d);
    period_ = &periodOf(kind_);

    // An empty field: nobody escaped or retreating, period 0, no stones.
    board_.clear();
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

    // The options and the men of both sides. A castle assault has fixed
    // options and no tactics: the groups stand on rows shifted toward the
    // castle and aim at their own cells (but the knights before a wall).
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
    // The castle, the siege engines, and the stones resting on the catapults.
    placeCastle(v);
    restingStones();
    board_.check();
}

// Groups 1..16 soldiers, 17..25 archers, 26..29 knights, up to 10 men each,
// on the template cells (side 2 point-mirrored through the centre); a
// castle assault shifts the rows. Men beyond the groups stay out.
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
        board_.put(row, column, c);
    }
}

// ---------------------------------------------------------------- the period

void BattleEngine::MovePhase() {
    for (Step step : period_->move) {
        (this->*step)();
    }
    board_.check();
}

void BattleEngine::CombatPhase() {
    for (Step step : period_->combat) {
        (this->*step)();
    }
    noteRest();
    board_.check();
}

// The totals kept by the board, or those a scan of the field counts.
void BattleEngine::countForces() {
    periodForces_ = reference_ != nullptr ? reference_->forces(board_) : board_.forces();
}

void BattleEngine::clearMoves() {
    // Only the slots up to the count (and the one after it, which a record
    // of side 0 may have written) can hold anything.
    std::fill_n(moveRecord_.begin(), std::min(moveCount_ + 1, kRecordSlots), MoveRecord{});
    moveCount_ = 0;
}

void BattleEngine::nextPeriod() {
    ++periodCounter_;
}

void BattleEngine::clearHits() {
    std::fill_n(hitRecord_.begin(), std::min(hitCount_ + 1, kRecordSlots), HitRecord{});
    hitCount_ = 0;
}

// ---------------------------------------------------------------- a battle at rest

// A period without a move or a hit changes at most targets, aims and
// orders; when it leaves the battle exactly as the period before it did,
// the next one starts from the same state and does the same nothing, and
// so does every one after it. Most battles end long before their last
// period with one side gone or both out of reach. Checked against the
// reference searches, every period is fought.
void BattleEngine::noteRest() {
    if (moveCount_ != 0 || hitCount_ != 0 || reference_ != nullptr || catapultsLoaded()) {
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
    for (int row : {kAttackerCatapultRow, kGarrisonCatapultRow}) {
        for (int column : kCatapultColumns) {
            const BattleCell& x = board_.at(row, column);
            if (x.unitType == Catapult && x.count > 1) {
                return true;
            }
        }
    }
    return false;
}

// Calls f with every part of the state a period can change but the period
// number (the rest of it follows from these).
template <typename F>
void BattleEngine::forEachPeriodPart(F&& f) const {
    f(board_.grid());
    f(meleeOption_);
    f(retreating_);
    f(escaped_);
    f(arrowShot_);
    f(catapultAim_);
    f(moveRecord_);
    f(hitRecord_);
    f(moveCount_);
    f(hitCount_);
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

// ---------------------------------------------------------------- readings

MenCount BattleEngine::fieldMen(int side) const {
    return (reference_ != nullptr ? reference_->forces(board_) : board_.forces()).side[side - 1];
}

MenCount BattleEngine::CountSurvivors(int side) const {
    MenCount m = fieldMen(side);
    const MenCount& gone = escaped_[side - 1];
    m.soldiers += gone.soldiers;
    m.knights += gone.knights;
    m.archers += gone.archers;
    return m;
}

namespace {

int countCells(const Board& board, int side, int typeA, int typeB) {
    int n = 0;
    for (int r = 1; r <= kFieldSize; ++r) {
        for (int c = 1; c <= kFieldSize; ++c) {
            const BattleCell& x = board.at(r, c);
            if (x.side == side && (x.unitType == typeA || x.unitType == typeB)) {
                ++n;
            }
        }
    }
    return n;
}

}  // namespace

int BattleEngine::attackerRams() const {
    return countCells(board_, 1, Ram, Ram);
}

int BattleEngine::attackerTowers() const {
    return countCells(board_, 1, Tower, MannedTower);
}

int BattleEngine::catapults(int side) const {
    return countCells(board_, side, Catapult, Catapult);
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
