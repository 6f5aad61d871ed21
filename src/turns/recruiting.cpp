#include "turns/recruiting.h"

#include <algorithm>

#include "battles/standard_tactics.h"
#include "turns/administration_rules.h"
#include "turns/order_rules.h"

namespace kv {

namespace {

bool validRow(int row) {
    return row >= 0 && row < kUnitRowCount;
}

bool validArmy(UnitRef a) {
    return isFamily(a.family) && a.number >= 1 && a.number <= kUnitsPerFamily;
}

// The field a row lives in, for an army or a castle.
struct Field {
    uint8_t* small = nullptr;
    uint16_t* gold16 = nullptr;
    uint32_t* gold32 = nullptr;

    long long get() const {
        if (small != nullptr) {
            return *small;
        }
        return gold16 != nullptr ? *gold16 : *gold32;
    }
    // Callers keep the value within the field's maximum.
    void set(long long v) const {
        if (small != nullptr) {
            *small = static_cast<uint8_t>(v);
        } else if (gold16 != nullptr) {
            *gold16 = static_cast<uint16_t>(v);
        } else {
            *gold32 = static_cast<uint32_t>(v);
        }
    }
};

Field armyField(Army& a, int row) {
    switch (row) {
        case RowSoldiers:
            return {&a.soldiers};
        case RowArchers:
            return {&a.archers};
        case RowKnights:
            return {&a.knights};
        case RowRams:
            return {&a.rams};
        case RowTowers:
            return {&a.towers};
        case RowCatapults:
            return {&a.catapults};
        default:
            return {nullptr, &a.gold};
    }
}

Field castleField(Territory& t, int row) {
    switch (row) {
        case RowSoldiers:
            return {&t.guardSoldiers};
        case RowArchers:
            return {&t.guardArchers};
        case RowKnights:
            return {&t.guardKnights};
        case RowRams:
            return {&t.guardRams};
        case RowTowers:
            return {&t.guardTowers};
        case RowCatapults:
            return {&t.guardCatapults};
        default:
            return {nullptr, nullptr, &t.castleGold};
    }
}

// The field of an existing holder, or nothing.
bool holderField(GameState& state, const UnitHolder& holder, int row, Field& out) {
    if (!validRow(row)) {
        return false;
    }
    if (holder.isCastle()) {
        if (!isLandArea(holder.territory) || !hasCastle(state.territory(holder.territory))) {
            return false;
        }
        out = castleField(state.territory(holder.territory), row);
        return true;
    }
    if (!validArmy(holder.army) || !state.army(holder.army.family, holder.army.number).exists()) {
        return false;
    }
    out = armyField(state.army(holder.army.family, holder.army.number), row);
    return true;
}

// The room left in the holder for a row; negative when a damaged file holds
// more than the maximum.
long long holderRoom(const GameState& state, const UnitHolder& holder, int row, long long present) {
    if (holder.isCastle()) {
        return garrisonMaximum(state.territory(holder.territory).castleLevel, row) - present;
    }
    return armyMaximum(row) - present;
}

bool ownCastleAt(const GameState& state, const ArmyScreenPlace& place) {
    if (!isLandArea(place.area)) {
        return false;
    }
    const Territory& t = state.territory(place.area);
    return t.owner == place.playerFamily && hasCastle(t);
}

}  // namespace

long long holderCount(const GameState& state, const UnitHolder& holder, int row) {
    Field f;
    // The field is only read.
    if (!holderField(const_cast<GameState&>(state), holder, row, f)) {
        return 0;
    }
    return f.get();
}

bool bufferEmpty(const UnitBuffer& buffer) {
    return std::all_of(buffer.begin(), buffer.end(), [](long long v) { return v == 0; });
}

bool playerHolds(const GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder) {
    if (!isFamily(place.playerFamily) || !isLandArea(place.area)) {
        return false;
    }
    if (holder.isCastle()) {
        return holder.territory == place.area && ownCastleAt(state, place);
    }
    return validArmy(holder.army) && holder.army.family == place.playerFamily &&
           state.army(holder.army.family, holder.army.number).location == place.area;
}

long long takeIntoBuffer(GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder,
                         int row, long long quantity, UnitBuffer& buffer) {
    Field f;
    if (!playerHolds(state, place, holder) || !holderField(state, holder, row, f)) {
        return 0;
    }
    const long long present = f.get();
    long long q = std::min(quantity, present);
    if (!holder.isCastle()) {
        q = std::min(q, present - armyMinimumKept(row));
    }
    if (q <= 0) {
        return 0;
    }
    f.set(present - q);
    buffer[row] += q;
    return q;
}

long long putFromBuffer(GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder,
                        int row, long long quantity, UnitBuffer& buffer) {
    Field f;
    if (!playerHolds(state, place, holder) || !holderField(state, holder, row, f)) {
        return 0;
    }
    const long long present = f.get();
    long long q = std::min(quantity, buffer[row]);
    q = std::min(q, holderRoom(state, holder, row, present));
    if (q <= 0) {
        return 0;
    }
    buffer[row] -= q;
    f.set(present + q);
    return q;
}

bool recruitingOffered(const GameState& state, const ArmyScreenPlace& place,
                       const UnitHolder& holder) {
    return ownCastleAt(state, place) && playerHolds(state, place, holder);
}

BuyResult buyUnits(GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder,
                   int row, long long quantity, const UnitBuffer& buffer) {
    if (row < 0 || row >= kRecruitRowCount) {
        return {};
    }
    if (buffer[row] != 0) {
        return {0, true};
    }
    Field f;
    if (!recruitingOffered(state, place, holder) || !holderField(state, holder, row, f)) {
        return {};
    }
    Territory& castle = state.territory(place.area);
    const Cost c = recruitCost(row);
    const long long present = f.get();
    long long q = std::min(quantity, holderRoom(state, holder, row, present));
    q = affordableCount(castle, c, q);
    if (q <= 0) {
        return {};
    }
    pay(castle, c * static_cast<int>(q));
    f.set(present + q);
    return {q, false};
}

CreatedArmy createArmy(GameState& state, const ArmyScreenPlace& place, UnitBuffer& buffer) {
    if (!isFamily(place.playerFamily) || !isLandArea(place.area) ||
        !bufferOffered(state, place.playerFamily, place.area)) {
        return {};
    }
    if (buffer[RowSoldiers] < kNewArmySoldiers || buffer[RowKnights] < kNewArmyKnights) {
        return {CreateArmyResult::TooFewInBuffer, 0};
    }
    const int n = state.freeArmySlot(place.playerFamily);
    if (n == 0) {
        return {CreateArmyResult::NoFreeSlot, 0};
    }
    Army& a = state.army(place.playerFamily, n);
    a = Army{};
    a.location = static_cast<uint8_t>(place.area);
    a.soldiers = kNewArmySoldiers;
    a.knights = kNewArmyKnights;
    a.action = StayStill;
    a.target = 0;
    state.tactics(place.playerFamily, n) = LoadStandardTactics(LinearFront);
    buffer[RowSoldiers] -= kNewArmySoldiers;
    buffer[RowKnights] -= kNewArmyKnights;
    return {CreateArmyResult::Created, n};
}

std::vector<ArmyListRow> armyScreenRows(const GameState& state, int playerFamily, int area) {
    std::vector<ArmyListRow> rows;
    if (!isLandArea(area)) {
        return rows;
    }
    const Territory& t = state.territory(area);
    if (hasCastle(t)) {
        rows.push_back({true, t.owner, 0});
    }
    for (const UnitRef& a : armiesPresent(state, playerFamily, area)) {
        rows.push_back({false, a.family, a.number});
    }
    return rows;
}

int spiesPresent(const GameState& state, int area) {
    int n = 0;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int s = 1; s <= kUnitsPerFamily; ++s) {
            n += state.spy(f, s).location == area ? 1 : 0;
        }
    }
    return isLandArea(area) ? n : 0;
}

bool castleValuesKnown(const GameState& state, int playerFamily, int area) {
    if (!isLandArea(area)) {
        return false;
    }
    return state.territory(area).owner == playerFamily || spiesPresent(state, area) > 0;
}

bool bufferOffered(const GameState& state, int playerFamily, int area) {
    if (!isFamily(playerFamily) || !isLandArea(area)) {
        return false;
    }
    if (ownCastleAt(state, {playerFamily, area})) {
        return true;
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (state.army(playerFamily, n).location == area) {
            return true;
        }
    }
    return false;
}

int armyCount(const GameState& state, int family) {
    if (!isFamily(family)) {
        return 0;
    }
    int n = 0;
    for (int a = 1; a <= kUnitsPerFamily; ++a) {
        n += state.army(family, a).exists() ? 1 : 0;
    }
    return n;
}

}  // namespace kv
