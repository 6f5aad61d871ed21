// Army pay, taxes, food, population, the spreading of unsold goods,
// production and prices. Every fraction is a double computed in the written
// order and cut by taking its integer part: players' sums depend on it (tax 29
// on 10,000 people yields 28, not 29).
#include <algorithm>
#include <array>
#include <cstdint>

#include "turns/costs.h"
#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

namespace {

// Int(x) of a non-negative double.
long long intPart(double x) {
    return static_cast<long long>(x);
}

}  // namespace

void updateArmiesGold(TurnContext& ctx) {
    ctx.beginPhase("Updating Armies' Gold");
    GameState& s = ctx.master;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const Territory& ter = s.territory(t);
        if (isFamily(ter.owner) && ter.castleLevel == NoCastle) {
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                Army& a = s.army(ter.owner, n);
                if (phase::armyStandsIn(a, t) && a.action == StayStill) {
                    a.gold = phase::addArmyGold(a.gold, armyPay(ter));
                    ctx.armyPayDrawn[t - 1] = true;
                    break;
                }
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

void updateCastlesGold(TurnContext& ctx) {
    ctx.beginPhase("Updating Castles' Gold");
    GameState& s = ctx.master;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        Territory& ter = s.territory(t);
        if (isFamily(ter.owner) && hasCastle(ter)) {
            ter.castleGold = static_cast<uint32_t>(
                std::min<long long>(ter.castleGold + castleTaxIncome(ter), kMaxThreeBytes));
        }
        ctx.step();
    }
    for (Territory& ter : s.territories) {
        ter.castleGold = std::min(ter.castleGold, kMaxCastleGold);
    }
    ctx.endPhase();
}

void populationsEatFood(TurnContext& ctx) {
    ctx.beginPhase("Populations eat Food");
    GameState& s = ctx.master;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        Territory& ter = s.territory(t);
        const long long need = foodNeed(ter);
        const long long food = ter.territoryGoods[Food];
        if (food >= need) {
            ter.territoryGoods[Food] = static_cast<uint16_t>(food - need);
        } else {
            ter.territoryGoods[Food] = 0;
            const long long fallen = static_cast<long long>(ter.population) - 10 * (need - food);
            ter.population = static_cast<uint32_t>(std::max<long long>(fallen, kMinPopulation));
        }
        ctx.step();
    }
    ctx.endPhase();
}

void updatePopulations(TurnContext& ctx) {
    ctx.beginPhase("Updating Populations");
    GameState& s = ctx.master;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        Territory& ter = s.territory(t);
        int r = 0;
        if (ter.castleLevel > NoCastle) {
            r = ter.taxRate;
        } else if (ctx.armyPayDrawn[t - 1]) {
            r = 10;
        }
        double g = (28.0 - r) / 10000.0;
        if (r <= kTaxApprovedMax || r > kTaxToleratedMax) {
            g = g * 2.0;
        }
        const long long grown = intPart((g + 1.0) * static_cast<double>(ter.population));
        ter.population =
            static_cast<uint32_t>(std::clamp<long long>(grown, kMinPopulation, kMaxPopulation));
        ctx.step();
    }
    ctx.endPhase();
}

void moveUnsoldGoods(TurnContext& ctx) {
    ctx.beginPhase("Moving Unsold Goods");
    GameState& s = ctx.master;
    for (int k = 0; k < kGoodCount; ++k) {
        long long pool = 0;
        for (Territory& ter : s.territories) {
            const long long x = ter.territoryGoods[k] / 10;
            pool += x;
            ter.territoryGoods[k] = static_cast<uint16_t>(ter.territoryGoods[k] - x);
        }
        // Whole rounds of one unit to every territory, at once.
        const long long rounds = pool / kTerritoryCount;
        pool -= rounds * kTerritoryCount;
        for (Territory& ter : s.territories) {
            ter.territoryGoods[k] = phase::wordCount(ter.territoryGoods[k] + rounds);
        }
        while (pool > 0) {
            const int t = ctx.random.below(kTerritoryCount) + 1;
            Territory& ter = s.territory(t);
            ter.territoryGoods[k] = phase::wordCount(ter.territoryGoods[k] + 1);
            --pool;
        }
        ctx.step();
    }
    ctx.endPhase();
}

void moveUnsoldGoodsOnFamilyTerritories(TurnContext& ctx) {
    ctx.beginPhase("Moving Unsold Goods on each Family's Territories");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        long long owned = 0;
        for (const Territory& ter : s.territories) {
            owned += ter.owner == f ? 1 : 0;
        }
        if (owned > 0) {
            for (int k = 0; k < kGoodCount; ++k) {
                long long pool = 0;
                for (Territory& ter : s.territories) {
                    if (ter.owner == f) {
                        const long long x = ter.territoryGoods[k] / 2;
                        pool += x;
                        ter.territoryGoods[k] = static_cast<uint16_t>(ter.territoryGoods[k] - x);
                    }
                }
                // The even share goes out in whole passes over the map, one unit
                // to every owned territory per pass, for as long as at least 108
                // units are left when a pass begins. Each pass is complete, since
                // a family never owns more than 108 territories; counting the
                // passes gives the same stocks as walking them one unit at a time.
                long long passes = 0;
                if (pool >= kTerritoryCount) {
                    passes = (pool - kTerritoryCount) / owned + 1;
                }
                pool -= passes * owned;
                if (passes > 0) {
                    for (Territory& ter : s.territories) {
                        if (ter.owner == f) {
                            ter.territoryGoods[k] =
                                phase::wordCount(ter.territoryGoods[k] + passes);
                        }
                    }
                }
                // The rest lands on owned territories drawn at random; every draw
                // counts, including those that hit another family's land.
                while (pool > 0) {
                    const int t = ctx.random.below(kTerritoryCount) + 1;
                    Territory& ter = s.territory(t);
                    if (ter.owner == f) {
                        ter.territoryGoods[k] = phase::wordCount(ter.territoryGoods[k] + 1);
                        --pool;
                    }
                }
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

void updateProductionAndPrices(TurnContext& ctx) {
    ctx.beginPhase("Updating Goods Production and Goods Prices");
    GameState& s = ctx.master;
    for (Territory& ter : s.territories) {
        ter.production.fill(phase::byteCount(productionRate(ter.population)));
        ctx.step();
    }
    ctx.log.write(phase::kLineBreak);
    for (int k = 0; k < kGoodCount; ++k) {
        long long sum = 0;
        for (int t = 1; t <= kTerritoryCount; ++t) {
            Territory& ter = s.territory(t);
            const long long p = territoryProduction(ter, t, k);
            ter.territoryGoods[k] = static_cast<uint16_t>(
                std::min<long long>(ter.territoryGoods[k] + p, kMaxGoodsStock));
            sum += ter.territoryGoods[k];
        }
        for (Territory& ter : s.territories) {
            ter.prices[k] = static_cast<uint16_t>(goodPrice(k, ter.territoryGoods[k], sum));
        }
        ctx.step();
    }
    ctx.endPhase();
}

}  // namespace kv
