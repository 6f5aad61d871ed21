// Castle building, ship building, combining and pillage: the orders that
// change what an army carries or what stands on a territory.
#include <array>
#include <cstdint>

#include "turns/costs.h"
#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

namespace {

// Capacities of a receiver, row by row: an army's or a garrison's maxima.
using Capacity = std::array<long long, kUnitRowCount>;

// Every army gets the same maxima, one per unit row plus the gold row that transferArmy reads as
// c[RowGold].
Capacity armyCapacity() {
    Capacity c{};
    for (int row = 0; row < kUnitRowCount; ++row) {
        c[static_cast<size_t>(row)] = armyMaximum(row);
    }
    return c;
}

// A garrison's maxima depend on the castle's level, so combining into a castle is limited by its
// current walls.
Capacity guardCapacity(int castleLevel) {
    Capacity c{};
    for (int row = 0; row < kUnitRowCount; ++row) {
        c[static_cast<size_t>(row)] = garrisonMaximum(castleLevel, row);
    }
    return c;
}

// The level passed in is the one just reached. Donjon gets its own text and Defenced the walls
// text; any other level gets the double-walls text.
void sendCastleEvent(TurnContext& ctx, int family, int t, int level) {
    phase::EventText text(ctx.newTurn);
    text.territory(t);
    const std::string& name = phase::familyName(family);
    if (level == Donjon) {
        text.lines({"a new Donjon has been built,", "undoubtable sign of " + name,
                    "power in that Territory"});
    } else if (level == Defenced) {
        text.line(name + " Donjon is now defenced by Walls");
    } else {
        text.lines({name + " Castle is now defenced by Double Walls", "Who can dare now?"});
    }
    ctx.deliverEvent(family, text.text());
}

// x goes into y up to the capacity; whatever does not fit stays with the giver
// (also the excess of a receiver that already held more than it may).
template <typename Giver, typename Receiver>
void transfer(Giver& x, Receiver& y, long long capacity, long long giverMax) {
    // The sum is taken in long long so that two full uint8_t counts cannot wrap before they are
    // compared with the capacity.
    const long long total = static_cast<long long>(x) + static_cast<long long>(y);
    if (total > capacity) {
        y = static_cast<Receiver>(capacity);
        // Example: 200 soldiers into an army holding 150 with capacity 255 leaves the receiver at
        // 255 and the giver at 95. Anything above giverMax is dropped rather than kept by either
        // side.
        x = static_cast<Giver>(std::min(total - capacity, giverMax));
    } else {
        y = static_cast<Receiver>(total);
        x = 0;
    }
}

// Each row moves on its own, so one full row does not stop the others. The gold reference is auto&
// so it can be either a castle's uint32_t treasury or another army's uint16_t purse.
void transferArmy(Army& a, uint8_t& soldiers, uint8_t& archers, uint8_t& knights, uint8_t& rams,
                  uint8_t& towers, uint8_t& catapults, auto& gold, const Capacity& c) {
    transfer(a.soldiers, soldiers, c[RowSoldiers], 255);
    transfer(a.archers, archers, c[RowArchers], 255);
    transfer(a.knights, knights, c[RowKnights], 255);
    transfer(a.rams, rams, c[RowRams], 255);
    transfer(a.towers, towers, c[RowTowers], 255);
    transfer(a.catapults, catapults, c[RowCatapults], 255);
    // An army never carries more than 5000 gold, even when it takes back the
    // excess of a treasury above its cap.
    transfer(a.gold, gold, c[RowGold], armyMaximum(RowGold));
    // An army left without soldiers, archers or knights is cleared, along with any rams, towers,
    // catapults or gold that did not fit.
    if (a.soldiers == 0 && a.archers == 0 && a.knights == 0) {
        phase::clearArmy(a);
    }
}

}  // namespace

// Families are handled in number order, so within a family the lowest-numbered army's build comes
// first. Every BuildCastle order is reset whether or not it built anything.
void buildCastles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Castle to build/upgrade");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        // Per family, a territory rises at most one level this phase, even if several of its
        // armies hold the order. Territories are numbered from 1, hence t - 1.
        std::array<bool, kTerritoryCount> raised{};
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists() || a.action != BuildCastle) {
                continue;
            }
            const int t = a.location;
            // The damage of the castle is not looked at here: only the order
            // had to find it sound.
            if (isLandArea(t) && !raised[t - 1] &&
                canBuildCastle(s.territory(t), f, a, CastleDamageRule::Ignored)) {
                Territory& ter = s.territory(t);
                // The price is looked up at the old level, before the increment, so it is the
                // price of reaching the next level.
                const Cost cost = castleBuildCost(ter.castleLevel);
                ter.castleLevel = static_cast<uint8_t>(ter.castleLevel + 1);
                a.gold = static_cast<uint16_t>(a.gold - cost.gold);
                ter.castleGoods[Iron] = static_cast<uint16_t>(ter.castleGoods[Iron] - cost.iron);
                ter.castleGoods[Wood] = static_cast<uint16_t>(ter.castleGoods[Wood] - cost.wood);
                raised[t - 1] = true;
                // The event is sent with the level just reached, which picks its text.
                sendCastleEvent(ctx, f, t, ter.castleLevel);
            }
            phase::resetOrder(a);
        }
        ctx.step();
    }
    ctx.endPhase();
}

void buildShips(TurnContext& ctx) {
    ctx.beginPhase("Looking for Ships to build");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists() || a.action != BuildShip) {
                continue;
            }
            const int zone = a.target;
            // The slot is looked up before the checks. With no free slot nothing is built, but the
            // order is still reset below.
            const int slot = s.freeShipSlot(f);
            // A zone outside the sea would make a ship that is nowhere (or that
            // frees its own slot), so such an order builds nothing.
            const bool zoneValid = zone >= 1 && zone <= kSeaZoneCount;
            if (zoneValid && canBuildShip(a) && slot != 0) {
                Ship& ship = s.ship(f, slot);
                // The slot is overwritten with a fresh Ship before its fields are set, so nothing
                // left from a sunk ship carries over.
                ship = Ship{};
                ship.location = static_cast<uint8_t>(zone);
                ship.damage = 0;
                ship.action = ShipStayStill;
                ship.target = 0;
                ship.tactic = 0;
                a.gold = static_cast<uint16_t>(a.gold - kShipBuildGold);
                phase::EventText text(ctx.newTurn);
                text.line("In Sea Zone #" + numText(zone));
                text.line("");
                text.lines({"Ship #" + numText(slot) + " has been built and",
                            "launched, undoubtable sign of " + phase::familyName(f),
                            "power in Hamt Sea"});
                ctx.deliverEvent(f, text.text());
            }
            phase::resetOrder(a);
        }
        ctx.step();
    }
    ctx.endPhase();
}

// Target 0 pours the army into its own castle's garrison and treasury on the land it stands on.
// Targets 1 to kUnitsPerFamily pour it into another existing army of the family in the same place.
// Any other target, including the army itself, only loses the order.
void combineArmies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Armies to combine");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists() || a.action != Combine) {
                continue;
            }
            // The target is read first because the order is reset before it is used, so every
            // Combine order ends this phase cleared.
            const int target = a.target;
            phase::resetOrder(a);
            if (target == 0) {
                if (!isLandArea(a.location)) {
                    continue;
                }
                Territory& ter = s.territory(a.location);
                if (ter.owner == f && hasCastle(ter)) {
                    transferArmy(a, ter.guardSoldiers, ter.guardArchers, ter.guardKnights,
                                 ter.guardRams, ter.guardTowers, ter.guardCatapults, ter.castleGold,
                                 guardCapacity(ter.castleLevel));
                }
            } else if (target >= 1 && target <= kUnitsPerFamily && target != n) {
                Army& b = s.army(f, target);
                if (b.exists() && b.location == a.location) {
                    transferArmy(a, b.soldiers, b.archers, b.knights, b.rams, b.towers, b.catapults,
                                 b.gold, armyCapacity());
                }
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

// Families go in a random order. Later pillagers of the same territory therefore find a population
// that earlier ones have already cut.
void pillageTerritories(TurnContext& ctx) {
    ctx.beginPhase("Looking for Territories to pillage");
    GameState& s = ctx.master;
    for (int f : ctx.randomFamilyOrder()) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists() || a.action != Pillage) {
                continue;
            }
            phase::resetOrder(a);
            if (!isLandArea(a.location)) {
                continue;  // aboard a ship: nothing to pillage
            }
            Territory& ter = s.territory(a.location);
            const double pop = static_cast<double>(ter.population);
            // The loot is a two-hundredth of the population: 10000 people give 50 gold and leave
            // 9856.
            const double loot = 0.5 * (pop / 100.0);
            a.gold = phase::addArmyGold(a.gold, static_cast<long long>(loot));
            const long long left = static_cast<long long>(0.9856 * pop);
            // The population never drops below kMinPopulation, so repeated pillage levels off
            // there.
            ter.population = static_cast<uint32_t>(std::max<long long>(left, kMinPopulation));
        }
        ctx.step();
    }
    ctx.endPhase();
}

}  // namespace kv
