/*
 * Checks a family's closed turn against the master's state for changes no screen could have made.
 * auditClosedTurnLedger walks the armies and spies, then the ships, then every territory, and
 * returns the first fault as a sentence, or nullopt when the bookkeeping adds up. The territory
 * check rebuilds the castle's expected money and stores from the master state, the market changes,
 * the recruits, the repairs and the new spies. The closed state must match that rebuilt state
 * exactly. Limits go through withinLimit, so values already over a limit pass as long as they did
 * not grow.
 */
#include "turns/closed_turn_audit.h"

#include <array>
#include <cctype>

#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turns/administration_rules.h"
#include "turns/costs.h"
#include "turns/recruiting.h"
#include "turns/ship_orders.h"

namespace kv {

namespace {

using Fault = std::optional<std::string>;

// A row's name inside a sentence: "soldiers".
std::string rowText(int row) {
    // Lowercased byte by byte so the row's name reads inside a sentence.
    std::string name = unitRowName(row);
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string territoryText(int t) {
    return "Territory #" + numText(t) + " " + world().territoryName(t);
}
std::string armyText(int n) {
    return "Army #" + numText(n);
}

// A limit the screens keep: a value may end above it only if it already was
// and did not grow.
bool withinLimit(long long after, long long before, long long limit) {
    // With a limit of 100, an ending value of 120 passes when it was 130 before, and fails when it
    // was 110.
    return after <= limit || after <= before;
}

long long armyRow(const Army& a, int row) {
    switch (row) {
        case RowSoldiers:
            return a.soldiers;
        case RowArchers:
            return a.archers;
        case RowKnights:
            return a.knights;
        case RowRams:
            return a.rams;
        case RowTowers:
            return a.towers;
        case RowCatapults:
            return a.catapults;
        default:
            // Every row past catapults, the gold row included, reads the army's gold.
            return a.gold;
    }
}

long long garrisonRow(const Territory& t, int row) {
    switch (row) {
        case RowSoldiers:
            return t.guardSoldiers;
        case RowArchers:
            return t.guardArchers;
        case RowKnights:
            return t.guardKnights;
        case RowRams:
            return t.guardRams;
        case RowTowers:
            return t.guardTowers;
        case RowCatapults:
            return t.guardCatapults;
        default:
            return t.castleGold;
    }
}

// What the family's armies standing on a territory hold together, row by row.
std::array<long long, kUnitRowCount> armiesOn(const GameState& s, int family, int t) {
    std::array<long long, kUnitRowCount> sum{};
    // Summing all of the family's armies on t lets armies on the same territory swap units among
    // themselves without counting as a change.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Army& a = s.army(family, n);
        if (a.location == t) {
            for (int row = 0; row < kUnitRowCount; ++row) {
                sum[static_cast<size_t>(row)] += armyRow(a, row);
            }
        }
    }
    return sum;
}

int newSpiesOn(const GameState& master, const GameState& closed, int family, int t) {
    int count = 0;
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        // A spy counts as new when its slot was empty in the master state and holds a spy on t in
        // the closed one.
        if (!master.spy(family, n).exists() && closed.spy(family, n).location == t) {
            ++count;
        }
    }
    return count;
}

// Units can be taken out of an army only down to its minimum, and put in
// only up to its maximum; a new army starts from 40 soldiers and 5 knights.
Fault armyLimitsFault(const Army& before, const Army& after, int n) {
    for (int row = 0; row < kUnitRowCount; ++row) {
        // For a new army the earlier values count as 0, so any amount up to the maximum passes
        // this check.
        const long long was = before.exists() ? armyRow(before, row) : 0;
        const long long is = armyRow(after, row);
        if (!withinLimit(is, was, armyMaximum(row))) {
            return armyText(n) + " holds" + numText(is) + " " + rowText(row) + ", at most" +
                   numText(armyMaximum(row)) + " fit in an army";
        }
        // An existing army may hold fewer than the minimum only if it already did. With a minimum
        // of 10 and 6 before, 6 passes but 5 fails.
        long long least = before.exists() ? std::min<long long>(was, armyMinimumKept(row)) : 0;
        if (!before.exists() && row == RowSoldiers) {
            least = kNewArmySoldiers;
        } else if (!before.exists() && row == RowKnights) {
            least = kNewArmyKnights;
        }
        if (is < least) {
            return armyText(n) + " holds" + numText(is) + " " + rowText(row) + ", at least" +
                   numText(least) + " must stay in it";
        }
    }
    return std::nullopt;
}

// A ship is repaired from the gold of the army aboard; nothing else of that
// army can change at sea.
Fault shipsFault(const GameState& master, const GameState& closed, int family) {
    for (int s = 1; s <= kUnitsPerFamily; ++s) {
        const Ship& before = master.ship(family, s);
        const Ship& after = closed.ship(family, s);
        if (before.exists() && !after.exists()) {
            return "Ship #" + numText(s) + " has disappeared";
        }
        if (!before.exists()) {
            continue;
        }
        // A changed tactic must be one that validShipTactic returns unchanged; a tactic left as it
        // was is not checked.
        if (after.tactic != before.tactic && validShipTactic(after.tactic) != after.tactic) {
            return "Ship #" + numText(s) + " has the manoeuvre" + numText(after.tactic) +
                   ", which the Ship's Tactics screen cannot set";
        }
        const int repaired = before.damage - after.damage;
        if (repaired < 0) {
            return "Ship #" + numText(s) + " has more damage than before (" +
                   std::to_string(after.damage) + "% against " + std::to_string(before.damage) +
                   "%)";
        }
        // The army aboard is looked up in the master state, so the payer is the army that was on
        // the ship when the turn began.
        const int aboard = armyAboard(master, family, s);
        if (repaired > 0 && aboard == 0) {
            return "Ship #" + numText(s) + " was repaired with no army aboard to pay";
        }
        if (aboard == 0) {
            continue;
        }
        const Army& was = master.army(family, aboard);
        const Army& is = closed.army(family, aboard);
        // The army's gold must fall by exactly the repair price and nothing more, since nothing
        // else of that army can change at sea.
        const long long gold = static_cast<long long>(was.gold) -
                               static_cast<long long>(kShipRepairGoldPerPercent) * repaired;
        // Only the recruitable rows are compared here; the gold row is checked separately against
        // the repair price.
        for (int row = 0; row < kRecruitRowCount; ++row) {
            if (armyRow(is, row) != armyRow(was, row)) {
                return armyText(aboard) + " aboard Ship #" + numText(s) + " holds" +
                       numText(armyRow(is, row)) + " " + rowText(row) + " instead of" +
                       numText(armyRow(was, row));
            }
        }
        if (is.gold != gold) {
            return armyText(aboard) + " aboard Ship #" + numText(s) + ": gold" + numText(is.gold) +
                   ", but" + numText(gold) + " after repairing" + numText(repaired) +
                   "% of the ship";
        }
    }
    return std::nullopt;
}

// A territory of the family without a castle: only its armies' units may
// change hands there.
Fault territoryFault(const GameState& master, const GameState& closed, int family, int t) {
    const Territory& was = master.territory(t);
    const Territory& is = closed.territory(t);
    const bool own = was.owner == family;
    const bool castle = own && hasCastle(was);
    const auto armiesWere = armiesOn(master, family, t);
    const auto armiesAre = armiesOn(closed, family, t);
    // A territory the family does not own, where its armies' totals did not change, needs no
    // check. A foreign territory whose totals changed falls through to the unit checks, with
    // castle false.
    if (!own && armiesWere == armiesAre) {
        return std::nullopt;
    }
    // An owned territory without a castle may not change at all, garrison and market included.
    if (own && !castle && !(is == was)) {
        return territoryText(t) + " has changed, but it has no castle to administer";
    }
    if (castle) {
        // Copying back every field administration may change leaves only the rest to compare, so
        // any other difference is a fault.
        Territory fixed = is;
        fixed.castleDamage = was.castleDamage;
        fixed.castleGold = was.castleGold;
        fixed.castleGoldCents = was.castleGoldCents;
        fixed.taxRate = was.taxRate;
        fixed.guardSoldiers = was.guardSoldiers;
        fixed.guardArchers = was.guardArchers;
        fixed.guardKnights = was.guardKnights;
        fixed.guardRams = was.guardRams;
        fixed.guardTowers = was.guardTowers;
        fixed.guardCatapults = was.guardCatapults;
        fixed.castleGoods = was.castleGoods;
        fixed.territoryGoods = was.territoryGoods;
        if (!(fixed == was)) {
            return territoryText(t) +
                   ": its owner, castle, population, prices or production have changed";
        }
        if (is.taxRate > 100) {
            return territoryText(t) + ": tax" + numText(is.taxRate) + "%, at most 100%";
        }
        // Repairs can only lower the damage.
        if (is.castleDamage > was.castleDamage) {
            return territoryText(t) + ": castle damage" + numText(is.castleDamage) +
                   "% is more than the" + numText(was.castleDamage) + "% it had";
        }
    }

    // Units: what stands on the territory at the end is what stood there
    // plus what was recruited; recruits need an own castle.
    Cost spent;
    for (int row = 0; row < kRecruitRowCount; ++row) {
        const auto r = static_cast<size_t>(row);
        // With a castle, the garrison counts together with the armies, so moving units between the
        // garrison and the armies keeps the total. Without one, only the armies count.
        const long long before = armiesWere[r] + (castle ? garrisonRow(was, row) : 0);
        const long long after = armiesAre[r] + (castle ? garrisonRow(is, row) : 0);
        if (after < before) {
            return territoryText(t) + ": " + std::to_string(before - after) + " " + rowText(row) +
                   " have vanished";
        }
        if (after > before && !castle) {
            return territoryText(t) + ": " + std::to_string(after - before) + " " + rowText(row) +
                   " have appeared with no castle of the family to recruit them";
        }
        // Each added unit is charged its recruit cost. Without a castle the difference is always 0
        // here, because any change returned above.
        spent = spent + recruitCost(row) * static_cast<int>(after - before);
        if (castle && !withinLimit(garrisonRow(is, row), garrisonRow(was, row),
                                   garrisonMaximum(was.castleLevel, row))) {
            return territoryText(t) + ": the castle holds" + numText(garrisonRow(is, row)) + " " +
                   rowText(row) + ", at most" +
                   numText(static_cast<int>(garrisonMaximum(was.castleLevel, row))) + " fit in it";
        }
    }
    const size_t gold = RowGold;
    // Without a castle no gold can enter or leave the armies there, so their total must stay the
    // same.
    if (!castle) {
        if (armiesAre[gold] != armiesWere[gold]) {
            return territoryText(t) + ": the armies there hold" +
                   numText(static_cast<int>(armiesAre[gold])) + " gold instead of" +
                   numText(static_cast<int>(armiesWere[gold]));
        }
        return std::nullopt;
    }

    const int repaired = was.castleDamage - is.castleDamage;
    spent = spent + castleRepairCost(was.castleLevel) * repaired;
    // New spies on t are charged to this castle at kSpyPrice gold each.
    spent.gold += kSpyPrice * newSpiesOn(master, closed, family, t);

    // Trades move goods between castle and market at the turn's prices, in
    // hundredths of gold; gold moves between castle and armies in whole gold.
    long long money =
        castleMoney(was) + 100 * (armiesWere[gold] - armiesAre[gold]) - 100LL * spent.gold;
    std::array<long long, kGoodCount> stock{};
    // Goods used by the spending, by good index. The fourth entry is zero, because no recruit,
    // repair or spy cost takes that good.
    const std::array<int, kGoodCount> used = {spent.iron, spent.wood, spent.horses, 0,
                                              spent.textiles};
    for (int k = 0; k < kGoodCount; ++k) {
        const auto g = static_cast<size_t>(k);
        const long long sold = static_cast<long long>(is.territoryGoods[g]) - was.territoryGoods[g];
        // A good that rose in the market was sold by the castle and adds its price per unit; one
        // that fell was bought and costs it. For example, 10 more Iron in the market at 350 adds
        // 3500 hundredths and takes 10 from the castle's expected stock.
        money += sold * was.prices[g];
        stock[g] = was.castleGoods[g] - sold - used[g];
    }
    // The castle's final money must equal the rebuilt amount to the hundredth.
    if (castleMoney(is) != money) {
        return territoryText(t) + ": castle gold " + moneyText(castleMoney(is)) + ", but " +
               moneyText(money) + " after this turn's trades, recruits, repairs and spies";
    }
    // The room the Army screen and the sales are given, so an honest screen
    // never ends here.
    if (castleMoneyRoom(castleMoney(is)) < 0 && castleMoney(is) > castleMoney(was)) {
        return territoryText(t) + ": castle gold " + moneyText(castleMoney(is)) +
               " is more than a castle can keep";
    }
    for (int k = 0; k < kGoodCount; ++k) {
        const auto g = static_cast<size_t>(k);
        if (is.castleGoods[g] != stock[g]) {
            return territoryText(t) + ": castle " + kGoodNames[g] + numText(is.castleGoods[g]) +
                   ", but" + numText(static_cast<int>(stock[g])) +
                   " after this turn's trades, recruits and repairs";
        }
        // Stocks already above kMaxGoodsStock in the master state pass as long as they did not
        // grow.
        if (!withinLimit(is.castleGoods[g], was.castleGoods[g], kMaxGoodsStock) ||
            !withinLimit(is.territoryGoods[g], was.territoryGoods[g], kMaxGoodsStock)) {
            return territoryText(t) + ": a stock of " + kGoodNames[g] + " above" +
                   numText(kMaxGoodsStock);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> auditClosedTurnLedger(const GameState& master, const GameState& closed,
                                                 int family) {
    // Armies and spies share the slot numbers, so one loop checks both, and their faults come
    // before any ship or territory fault.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Army& before = master.army(family, n);
        const Army& after = closed.army(family, n);
        if (before.exists() && !after.exists()) {
            return armyText(n) + " has disappeared";
        }
        if (master.spy(family, n).exists() && !closed.spy(family, n).exists()) {
            return "Spy #" + numText(n) + " has disappeared";
        }
        if (after.exists()) {
            if (auto fault = armyLimitsFault(before, after, n)) {
                return fault;
            }
        }
    }
    if (auto fault = shipsFault(master, closed, family)) {
        return fault;
    }
    // Territories are checked in number order, and the first fault ends the audit.
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (auto fault = territoryFault(master, closed, family, t)) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace kv
