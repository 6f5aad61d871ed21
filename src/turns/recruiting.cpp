/*
 * Moves units and gold on the Army screen: out of an army or castle garrison into a per-row buffer
 * and back, buying recruits with a castle's stores, and forming a new army from the buffer. Each
 * action first checks that the player holds the holder in the screen's area (playerHolds). It then
 * resolves a Field that points into the army or territory (holderField), clamps the quantity by
 * minimums, room and what the stores afford, and writes the result back. The check functions test
 * the same conditions in a fixed order and return a refusal that armyScreenRefusalText turns into
 * a message. The buffer belongs to the caller; only its rows are changed here.
 */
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

    // Reads whichever pointer is set, so callers need not know the width of the row they touch.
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

// Every row other than the six unit rows falls to gold, so callers must pass a row already checked
// by validRow.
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
            // The brace list leaves small null and sets gold16.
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
    // The row is checked first because the field switches turn any unknown row into gold.
    if (!validRow(row)) {
        return false;
    }
    if (holder.isCastle()) {
        // A castle holder counts only on a land territory that actually has a castle.
        if (!isLandArea(holder.territory) || !hasCastle(state.territory(holder.territory))) {
            return false;
        }
        out = castleField(state.territory(holder.territory), row);
        return true;
    }
    // An army holder needs a valid family and number and an army that exists in that slot.
    if (!validArmy(holder.army) || !state.army(holder.army.family, holder.army.number).exists()) {
        return false;
    }
    out = armyField(state.army(holder.army.family, holder.army.number), row);
    return true;
}

// The room left in the holder for a row; negative when a damaged file holds
// more than the maximum.
long long holderRoom(const GameState& state, const UnitHolder& holder, int row, long long present) {
    if (holder.isCastle() && row == RowGold) {
        // The treasury keeps cents: the closed-turn audit asks the same room.
        return castleGoldRoom(state.territory(holder.territory));
    }
    // A garrison's limit depends on the castle level. The room goes negative when the count is
    // already over the limit, which makes puts move nothing.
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

// A missing holder or a bad row reads as 0, so a vanished army shows as empty rather than failing.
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

// A castle holder must be the castle of the very area shown, owned by the player. An army holder
// must be one of the player's armies located in that area.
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

// Moves min(quantity, present), and for an army also leaves armyMinimumKept(row) behind. For
// example, an army with 40 Soldiers, a request of 100 and a minimum of 10 moves 30. Castles keep
// no minimum. Returns the number actually moved.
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
    // Zero or negative means nothing moves, and neither the holder nor the buffer changes.
    if (q <= 0) {
        return 0;
    }
    // The holder is lowered and the buffer raised by the same q, so units are never created or
    // lost in the move.
    f.set(present - q);
    buffer[row] += q;
    return q;
}

// Moves at most what the buffer row holds and what the holder has room for. With 50 in the buffer
// and room for 20, 20 move and 30 stay in the buffer.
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
    // Only the rows below kRecruitRowCount can be bought; gold is not among them.
    if (row < 0 || row >= kRecruitRowCount) {
        return {};
    }
    // A row with units waiting in the buffer blocks buying, and the second field of the result
    // reports it, matching BufferInUse in the checks.
    if (buffer[row] != 0) {
        return {0, true};
    }
    Field f;
    if (!recruitingOffered(state, place, holder) || !holderField(state, holder, row, f)) {
        return {};
    }
    // The price is always paid from the stores of the castle in the screen's area, even when the
    // recruits go into an army standing there.
    Territory& castle = state.territory(place.area);
    const Cost c = recruitCost(row);
    const long long present = f.get();
    // The quantity is clamped first by room, then by what the stores afford. A request of 50 with
    // room for 30 and stores for 12 buys 12 and pays 12 times the unit cost.
    long long q = std::min(quantity, holderRoom(state, holder, row, present));
    q = affordableCount(castle, c, q);
    if (q <= 0) {
        return {};
    }
    pay(castle, c * static_cast<int>(q));
    f.set(present + q);
    return {q, false};
}

// Needs an area where the buffer is offered and at least kNewArmySoldiers Soldiers and
// kNewArmyKnights Knights in the buffer. Only that many are taken; any other buffer contents stay
// where they are.
CreatedArmy createArmy(GameState& state, const ArmyScreenPlace& place, UnitBuffer& buffer) {
    if (!isFamily(place.playerFamily) || !isLandArea(place.area) ||
        !bufferOffered(state, place.playerFamily, place.area)) {
        return {};
    }
    if (buffer[RowSoldiers] < kNewArmySoldiers || buffer[RowKnights] < kNewArmyKnights) {
        return {CreateArmyResult::TooFewInBuffer, 0};
    }
    // freeArmySlot gives 0 when all of the family's army slots are taken.
    const int n = state.freeArmySlot(place.playerFamily);
    if (n == 0) {
        return {CreateArmyResult::NoFreeSlot, 0};
    }
    Army& a = state.army(place.playerFamily, n);
    // The slot is reset to a default Army first, so nothing from an earlier army in that slot
    // carries over before the new army gets its area, its men and a standing order.
    a = Army{};
    a.location = static_cast<uint8_t>(place.area);
    a.soldiers = kNewArmySoldiers;
    a.knights = kNewArmyKnights;
    a.action = StayStill;
    a.target = 0;
    // Each new army starts with the standard LinearFront tactics stored for its slot.
    state.tactics(place.playerFamily, n) = LoadStandardTactics(LinearFront);
    buffer[RowSoldiers] -= kNewArmySoldiers;
    buffer[RowKnights] -= kNewArmyKnights;
    return {CreateArmyResult::Created, n};
}

// The castle row comes first, with the owner's family and number 0. The armies follow in
// armiesPresent order. A sea area gives no rows.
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

// Counts the spies of every family whose location is the area, and always gives 0 at sea.
int spiesPresent(const GameState& state, int area) {
    int n = 0;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int s = 1; s <= kUnitsPerFamily; ++s) {
            n += state.spy(f, s).location == area ? 1 : 0;
        }
    }
    return isLandArea(area) ? n : 0;
}

// The player sees a castle's values in a territory it owns, or where any spy counted by
// spiesPresent stands.
bool castleValuesKnown(const GameState& state, int playerFamily, int area) {
    if (!isLandArea(area)) {
        return false;
    }
    return state.territory(area).owner == playerFamily || spiesPresent(state, area) > 0;
}

// The buffer is offered where the player owns a castle, or where any of the player's army slots
// has its location in that area.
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

// The names follow the row order, with Gold last. An invalid row gives an empty name.
const char* unitRowName(int row) {
    static const char* const kNames[kUnitRowCount] = {"Soldiers", "Archers",   "Knights", "Rams",
                                                      "Towers",   "Catapults", "Gold"};
    return validRow(row) ? kNames[row] : "";
}

// The first failing test decides the refusal. A quantity of zero or less is reported as NotYours,
// and the army minimum applies only to armies, as in takeIntoBuffer.
ArmyScreenRefusal checkTakeIntoBuffer(const GameState& state, const ArmyScreenPlace& place,
                                      const UnitHolder& holder, int row, long long quantity) {
    if (!playerHolds(state, place, holder) || !validRow(row) || quantity <= 0) {
        return ArmyScreenRefusal::NotYours;
    }
    const long long present = holderCount(state, holder, row);
    if (present <= 0) {
        return ArmyScreenRefusal::NothingToTake;
    }
    if (!holder.isCastle() && present <= armyMinimumKept(row)) {
        return ArmyScreenRefusal::ArmyMinimum;
    }
    return ArmyScreenRefusal::None;
}

ArmyScreenRefusal checkPutFromBuffer(const GameState& state, const ArmyScreenPlace& place,
                                     const UnitHolder& holder, int row, const UnitBuffer& buffer) {
    if (!playerHolds(state, place, holder) || !validRow(row)) {
        return ArmyScreenRefusal::NotYours;
    }
    if (buffer[row] <= 0) {
        return ArmyScreenRefusal::BufferEmpty;
    }
    // Uses the same room as putFromBuffer, so an overfull holder is refused as full.
    if (holderRoom(state, holder, row, holderCount(state, holder, row)) <= 0) {
        return ArmyScreenRefusal::HolderFull;
    }
    return ArmyScreenRefusal::None;
}

// The order of these tests sets which refusal the player sees. For example, a busy buffer is
// reported even in a territory without the player's castle. StoresShort asks whether the stores
// can pay for a single unit.
ArmyScreenRefusal checkBuyUnits(const GameState& state, const ArmyScreenPlace& place,
                                const UnitHolder& holder, int row, const UnitBuffer& buffer) {
    if (row < 0 || row >= kRecruitRowCount) {
        return ArmyScreenRefusal::NotRecruitable;
    }
    if (buffer[row] != 0) {
        return ArmyScreenRefusal::BufferInUse;
    }
    if (!playerHolds(state, place, holder)) {
        return ArmyScreenRefusal::NotYours;
    }
    if (!ownCastleAt(state, place)) {
        return ArmyScreenRefusal::NoOwnCastle;
    }
    if (holderRoom(state, holder, row, holderCount(state, holder, row)) <= 0) {
        return ArmyScreenRefusal::HolderFull;
    }
    if (affordableCount(state.territory(place.area), recruitCost(row), 1) < 1) {
        return ArmyScreenRefusal::StoresShort;
    }
    return ArmyScreenRefusal::None;
}

ArmyScreenRefusal checkCreateArmy(const GameState& state, const ArmyScreenPlace& place,
                                  const UnitBuffer& buffer) {
    if (!isFamily(place.playerFamily) || !isLandArea(place.area) ||
        !bufferOffered(state, place.playerFamily, place.area)) {
        return ArmyScreenRefusal::NotYours;
    }
    if (buffer[RowSoldiers] < kNewArmySoldiers || buffer[RowKnights] < kNewArmyKnights) {
        return ArmyScreenRefusal::TooFewForArmy;
    }
    if (state.freeArmySlot(place.playerFamily) == 0) {
        return ArmyScreenRefusal::NoFreeArmySlot;
    }
    return ArmyScreenRefusal::None;
}

std::string firstArmyPath() {
    return "First army: buy goods in Territory Administration, Buy into the garrison, move men "
           "to the buffer, then Create New Army (at least " +
           std::to_string(kNewArmySoldiers) + " Soldiers, " + std::to_string(kNewArmyKnights) +
           " Knights).";
}

// Singular only for exactly one unit and not for Gold: 1 gives "1 Knight", while 0 and 2 keep the
// plural.
std::string unitCountText(int row, long long count) {
    std::string name = unitRowName(row);
    if (count == 1 && row != RowGold && !name.empty()) {
        name.pop_back();  // "1 Knight", not "1 Knights"
    }
    return std::to_string(count) + " " + name;
}

// The total shown is the unit cost times the number bought, as buyUnits pays it.
std::string boughtText(int row, long long bought) {
    const Cost each = recruitCost(row);
    return "Bought " + unitCountText(row, bought) + " for " +
           costText(each * static_cast<int>(bought));
}

std::string armyScreenRefusalText(const GameState& state, const ArmyScreenPlace& place,
                                  const UnitHolder& holder, int row, const UnitBuffer& buffer,
                                  ArmyScreenRefusal refusal) {
    const std::string name = unitRowName(row);
    switch (refusal) {
        case ArmyScreenRefusal::None:
            return {};
        case ArmyScreenRefusal::NotYours:
            return "Only your own armies here and the castle of your own territory can be changed.";
        case ArmyScreenRefusal::NothingToTake:
            return "There are no " + name + " to move to the buffer.";
        case ArmyScreenRefusal::ArmyMinimum:
            return "An army keeps at least " + std::to_string(armyMinimumKept(row)) + " " + name +
                   ".";
        case ArmyScreenRefusal::BufferEmpty:
            return "The buffer holds no " + name + ".";
        case ArmyScreenRefusal::HolderFull:
            // Castle money is counted in cents, so the limit shown is kMaxCastleMoney divided by
            // 100 in whole Gold.
            if (holder.isCastle() && row == RowGold) {
                return "The castle treasury is full: it keeps at most " +
                       std::to_string(kMaxCastleMoney / 100) + " Gold, its cents included.";
            }
            return std::string(holder.isCastle() ? "The garrison" : "The army") +
                   " is full: at most " +
                   std::to_string(
                       holder.isCastle()
                           ? garrisonMaximum(state.territory(place.area).castleLevel, row)
                           : armyMaximum(row)) +
                   " " + name + ".";
        case ArmyScreenRefusal::NotRecruitable:
            return "Gold cannot be bought; it comes from taxes and trade.";
        case ArmyScreenRefusal::BufferInUse:
            return "The buffer holds " + std::to_string(buffer[row]) + " " + name +
                   ": put them into an army or the garrison before buying more.";
        case ArmyScreenRefusal::NoOwnCastle:
            return "Recruits are bought only in your own territory with a castle.";
        case ArmyScreenRefusal::StoresShort: {
            const std::string lack = castleShortfall(state.territory(place.area), recruitCost(row));
            std::string text = "Cannot recruit " + name + ": " + lack + ".";
            // A family with no army at all is shown the whole path to its first army; otherwise it
            // is only sent to buy goods.
            if (armyCount(state, place.playerFamily) == 0) {
                text += " " + firstArmyPath();
            } else {
                text += " Buy goods in Territory Administration.";
            }
            return text;
        }
        case ArmyScreenRefusal::TooFewForArmy:
            return "The buffer holds " + std::to_string(buffer[RowSoldiers]) + " Soldiers and " +
                   std::to_string(buffer[RowKnights]) + " Knights; a new army needs " +
                   std::to_string(kNewArmySoldiers) + " and " + std::to_string(kNewArmyKnights) +
                   ". " + firstArmyPath();
        case ArmyScreenRefusal::NoFreeArmySlot:
            return "Your family has " + std::to_string(kUnitsPerFamily) +
                   " armies, the most it may have.";
    }
    return {};
}

}  // namespace kv
