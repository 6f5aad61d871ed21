// Castle building, ship building, combining and pillage: the orders that
// change what an army carries or what stands on a territory.
#include <array>
#include <cstdint>

#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

namespace {

struct CastleCost {
    uint32_t gold;
    uint16_t iron;
    uint16_t wood;
};

// Indexed by the present castle level 1..3.
constexpr std::array<CastleCost, 3> kCastleCosts = {
    CastleCost{3000, 0, 0}, CastleCost{500, 200, 200}, CastleCost{1000, 300, 300}};

constexpr int kCastleSoldiers = 150;
constexpr int kShipSoldiers = 100;
constexpr uint16_t kShipGold = 500;

// Capacities in the order soldiers, archers, knights, rams, towers,
// catapults, gold.
using Capacity = std::array<long long, 7>;
constexpr Capacity kArmyCapacity = {160, 90, 40, 5, 4, 5, kMaxArmyGold};

Capacity guardCapacity(int castleLevel) {
    switch (castleLevel) {
        case Donjon:
            return {40, 10, 5, 5, 0, 0, kMaxCastleGold};
        case Defenced:
            return {120, 40, 15, 5, 4, 5, kMaxCastleGold};
        default:
            return {160, 90, 40, 5, 4, 5, kMaxCastleGold};
    }
}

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
    const long long total = static_cast<long long>(x) + static_cast<long long>(y);
    if (total > capacity) {
        y = static_cast<Receiver>(capacity);
        x = static_cast<Giver>(std::min(total - capacity, giverMax));
    } else {
        y = static_cast<Receiver>(total);
        x = 0;
    }
}

void transferArmy(Army& a, uint8_t& soldiers, uint8_t& archers, uint8_t& knights, uint8_t& rams,
                  uint8_t& towers, uint8_t& catapults, auto& gold, const Capacity& c) {
    transfer(a.soldiers, soldiers, c[0], 255);
    transfer(a.archers, archers, c[1], 255);
    transfer(a.knights, knights, c[2], 255);
    transfer(a.rams, rams, c[3], 255);
    transfer(a.towers, towers, c[4], 255);
    transfer(a.catapults, catapults, c[5], 255);
    // An army never carries more than 5000 gold, even when it takes back the
    // excess of a treasury above its cap.
    transfer(a.gold, gold, c[6], kMaxArmyGold);
    if (a.soldiers == 0 && a.archers == 0 && a.knights == 0) {
        phase::clearArmy(a);
    }
}

}  // namespace

void buildCastles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Castle to build/upgrade");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        std::array<bool, kTerritoryCount> raised{};
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists() || a.action != BuildCastle) {
                continue;
            }
            const int t = a.location;
            if (isLandArea(t)) {
                Territory& ter = s.territory(t);
                if (ter.owner == f && ter.castleLevel >= NoCastle &&
                    ter.castleLevel < DoubleDefenced && a.soldiers >= kCastleSoldiers &&
                    !raised[t - 1]) {
                    const CastleCost& cost = kCastleCosts[ter.castleLevel - 1];
                    if (a.gold >= cost.gold && ter.castleGoods[Iron] >= cost.iron &&
                        ter.castleGoods[Wood] >= cost.wood) {
                        ter.castleLevel = static_cast<uint8_t>(ter.castleLevel + 1);
                        a.gold = static_cast<uint16_t>(a.gold - cost.gold);
                        ter.castleGoods[Iron] =
                            static_cast<uint16_t>(ter.castleGoods[Iron] - cost.iron);
                        ter.castleGoods[Wood] =
                            static_cast<uint16_t>(ter.castleGoods[Wood] - cost.wood);
                        raised[t - 1] = true;
                        sendCastleEvent(ctx, f, t, ter.castleLevel);
                    }
                }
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
            const int slot = s.freeShipSlot(f);
            // A zone outside the sea would make a ship that is nowhere (or that
            // frees its own slot), so such an order builds nothing.
            const bool zoneValid = zone >= 1 && zone <= kSeaZoneCount;
            if (zoneValid && a.soldiers >= kShipSoldiers && a.gold >= kShipGold && slot != 0) {
                Ship& ship = s.ship(f, slot);
                ship = Ship{};
                ship.location = static_cast<uint8_t>(zone);
                ship.damage = 0;
                ship.action = ShipStayStill;
                ship.target = 0;
                ship.tactic = 0;
                a.gold = static_cast<uint16_t>(a.gold - kShipGold);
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

void combineArmies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Armies to combine");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists() || a.action != Combine) {
                continue;
            }
            const int target = a.target;
            phase::resetOrder(a);
            if (target == 0) {
                if (!isLandArea(a.location)) {
                    continue;
                }
                Territory& ter = s.territory(a.location);
                if (ter.owner == f && ter.castleLevel >= Donjon) {
                    transferArmy(a, ter.guardSoldiers, ter.guardArchers, ter.guardKnights,
                                 ter.guardRams, ter.guardTowers, ter.guardCatapults, ter.castleGold,
                                 guardCapacity(ter.castleLevel));
                }
            } else if (target >= 1 && target <= kUnitsPerFamily && target != n) {
                Army& b = s.army(f, target);
                if (b.exists() && b.location == a.location) {
                    transferArmy(a, b.soldiers, b.archers, b.knights, b.rams, b.towers, b.catapults,
                                 b.gold, kArmyCapacity);
                }
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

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
            const double loot = 0.5 * (pop / 100.0);
            a.gold = phase::addArmyGold(a.gold, static_cast<long long>(loot));
            const long long left = static_cast<long long>(0.9856 * pop);
            ter.population = static_cast<uint32_t>(std::max<long long>(left, 100));
        }
        ctx.step();
    }
    ctx.endPhase();
}

}  // namespace kv
