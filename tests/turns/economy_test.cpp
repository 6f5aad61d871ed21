/*
 * Tests the economic phases of a turn: army pay, castle taxes, food, population growth, spreading
 * of unsold goods, production and prices. Each test seeds a Harness, sometimes with scripted
 * random draws, runs one phase on h.ctx, and checks stocks, gold, populations, draw and reseed
 * counts, and the log. updateArmiesGold marks territories in ctx.armyPayDrawn, and
 * updatePopulations reads those marks. The combined test therefore runs pay before growth.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "state_builder.h"
#include "turns/costs.h"

namespace kv {
namespace {

using test::Harness;

// In territory 10 (population 9999), army 1 is moving and army 4 is not the owner's, so neither is
// paid. Army 2 is the first staying army of the owner and gets 9, reaching 109. Army 3 gets
// nothing because the territory has already paid. The Donjon territory 11 pays nobody.
TEST(ArmyPay, FirstStayingArmyOfTheOwnerIsPaidOnceInCastleLessLand) {
    Harness h;
    h.own(10, 3).population = 9999;
    h.army(3, 1, {.location = 10, .action = MoveToTerritory, .target = 9});
    h.army(3, 2, {.location = 10, .gold = 100});
    h.army(3, 3, {.location = 10, .gold = 100});
    h.army(4, 1, {.location = 10});  // not the owner's
    h.own(11, 3, Donjon).population = 20000;
    h.army(3, 4, {.location = 11});  // castles pay no army
    h.own(12, 3).population = 10000;
    h.army(3, 5, {.location = 12, .gold = 4995});

    updateArmiesGold(h.ctx);

    EXPECT_EQ(h.state.army(3, 1).gold, 0);
    EXPECT_EQ(h.state.army(3, 2).gold, 109);
    EXPECT_EQ(h.state.army(3, 3).gold, 100);
    EXPECT_EQ(h.state.army(4, 1).gold, 0);
    EXPECT_EQ(h.state.army(3, 4).gold, 0);
    EXPECT_EQ(h.state.army(3, 5).gold, 5000);  // 10 more, capped
    // armyPayDrawn is indexed from zero: index 9 is territory 10 and index 11 is territory 12.
    // Territory 11 stays false.
    EXPECT_TRUE(h.ctx.armyPayDrawn[9]);
    EXPECT_FALSE(h.ctx.armyPayDrawn[10]);
    EXPECT_TRUE(h.ctx.armyPayDrawn[11]);
    EXPECT_EQ(h.log.text(), "Updating Armies' Gold\r\n" + std::string(108, '.') + "\r\n\r\n");
}

TEST(CastleTaxes, DoublePrecisionInWrittenOrder) {
    struct Case {
        int tax;
        uint32_t population;
        uint32_t gold;
        uint32_t expected;
    };
    const Case cases[] = {
        {29, 10000, 0, 28},  // 0.29 * 100 is just below 29
        {20, 32000, 0, 64},
        {100, 50000, 15999900, 16000000},
    };
    for (const Case& c : cases) {
        Harness h;
        Territory& t = h.own(5, 1, Defenced);
        t.taxRate = static_cast<uint8_t>(c.tax);
        t.population = c.population;
        t.castleGold = c.gold;
        h.state.territory(6).castleGold = 16500000;  // unowned, still cut
        updateCastlesGold(h.ctx);
        EXPECT_EQ(h.state.territory(5).castleGold, c.expected) << c.tax;
        EXPECT_EQ(h.state.territory(6).castleGold, 16000000u);
    }
}

// Eating takes population / 100 Food. Territory 1 needs 300, is 50 short and loses 500 people.
// Territory 2 keeps 100 Food. Territory 3 is 1 short and drops 10, but territory 4's loss stops at
// 100 people.
TEST(Food, ShortfallStarvesTenPeoplePerMissingUnit) {
    Harness h;
    h.state.territory(1).population = 30000;
    h.state.territory(1).territoryGoods[Food] = 250;
    h.state.territory(2).population = 30000;
    h.state.territory(2).territoryGoods[Food] = 400;
    h.state.territory(3).population = 150;
    h.state.territory(4).population = 105;
    populationsEatFood(h.ctx);
    EXPECT_EQ(h.state.territory(1).territoryGoods[Food], 0);
    EXPECT_EQ(h.state.territory(1).population, 29500u);
    EXPECT_EQ(h.state.territory(2).territoryGoods[Food], 100);
    EXPECT_EQ(h.state.territory(2).population, 30000u);
    EXPECT_EQ(h.state.territory(3).population, 140u);
    EXPECT_EQ(h.state.territory(4).population, 100u);
}

TEST(Population, GrowthByEffectiveTax) {
    struct Case {
        int tax;
        uint32_t expected;
    };
    // A tax of 28 leaves 32000 unchanged; lower taxes grow the population and higher taxes shrink
    // it. Each 10 points from 0 to 20 costs 64 people, and growth jumps between 20 and 21 and
    // between 35 and 36.
    const Case cases[] = {{0, 32179},  {10, 32115}, {20, 32051}, {21, 32022}, {28, 32000},
                          {35, 31977}, {36, 31948}, {50, 31859}, {100, 31539}};
    for (const Case& c : cases) {
        Harness h;
        Territory& t = h.own(40, 2, Donjon);
        t.taxRate = static_cast<uint8_t>(c.tax);
        t.population = 32000;
        updatePopulations(h.ctx);
        EXPECT_EQ(h.state.territory(40).population, c.expected) << "tax " << c.tax;
    }
}

// Only territory 1 has its pay flag set (index 0), so it grows like tax 10 (32115), and territory
// 2 grows like tax 0 (32179). Territory 3 rises from 50 to 100, and territory 4 is capped at
// 50000.
TEST(Population, CastleLessLandGrowsAsTaxTenWhenAnArmyWasPaidElseAsTaxZero) {
    Harness h;
    h.own(1, 1).population = 32000;
    h.own(2, 1).population = 32000;
    h.state.territory(1).taxRate = 90;  // ignored without a castle
    h.ctx.armyPayDrawn[0] = true;
    h.state.territory(3).population = 50;
    h.state.territory(4).population = 49990;
    updatePopulations(h.ctx);
    EXPECT_EQ(h.state.territory(1).population, 32115u);
    EXPECT_EQ(h.state.territory(2).population, 32179u);
    EXPECT_EQ(h.state.territory(3).population, 100u);
    EXPECT_EQ(h.state.territory(4).population, 50000u);
}

// The pay phase sets the flag, so growth then uses the tax-10 rate. 9999 * 1.0036 = 10034.96 is
// floored to 10034.
TEST(ArmyPayThenPopulation, NineThousandNineHundredNinetyNine) {
    Harness h;
    h.own(10, 3).population = 9999;
    h.army(3, 1, {.location = 10});
    updateArmiesGold(h.ctx);
    updatePopulations(h.ctx);
    EXPECT_EQ(h.state.army(3, 1).gold, 9);
    EXPECT_EQ(h.state.territory(10).population, 10034u);  // 9999 * 1.0036
}

// Sums one good over every territory, so the spreading tests can check that no unit is created or
// lost.
long long totalStock(const GameState& s, int k) {
    long long sum = 0;
    for (const Territory& t : s.territories) {
        sum += t.territoryGoods[k];
    }
    return sum;
}

TEST(MarketSpreading, TenthSpreadEvenlyThenRemainderAtRandom) {
    // 1090 Iron in territory 1: 109 taken out, one to each territory, and the
    // last unit to the territory drawn (Int(0.5 * 108) + 1 = 55).
    Harness h(std::vector{0.5});
    h.state.territory(1).territoryGoods[Iron] = 1090;
    moveUnsoldGoods(h.ctx);
    EXPECT_EQ(h.state.territory(1).territoryGoods[Iron], 982);
    EXPECT_EQ(h.state.territory(2).territoryGoods[Iron], 1);
    EXPECT_EQ(h.state.territory(55).territoryGoods[Iron], 2);
    // The total is conserved, and only the leftover unit uses a random draw, with no reseed.
    EXPECT_EQ(totalStock(h.state, Iron), 1090);
    EXPECT_EQ(h.scripted().drawn, 1u);
    EXPECT_EQ(h.scripted().reseeds, 0);
    EXPECT_EQ(h.log.text(), "Moving Unsold Goods\r\n.....\r\n\r\n");
}

TEST(FamilySpreading, SingleTerritoryKeepsItsStocks) {
    // Int(29.5) + 1 = 30, so every draw lands on the family's only territory. Everything pooled
    // comes back, and even the 16000 stock is unchanged.
    Harness h(std::vector{29.5 / 108});  // territory 30 for every remaining unit
    Territory& t = h.own(30, 4);
    t.territoryGoods = {16000, 15999, 107, 1, 0};
    moveUnsoldGoodsOnFamilyTerritories(h.ctx);
    EXPECT_EQ(h.state.territory(30).territoryGoods,
              (std::array<uint16_t, 5>{16000, 15999, 107, 1, 0}));
}

TEST(FamilySpreading, PassesInOrderThenRandomDrawsUntilAnOwnedTerritory) {
    // Family 2 owns 3 and 50 with 230 Wood between them; half (115) is pooled.
    // Passes run while 108 are left when they begin: 115, 113, 111, 109, then
    // 107 units go out one draw at a time, the misses counting as draws.
    std::vector<double> draws;
    // Territory 50 (draw 49/108), then an unowned one (1), alternately.
    for (int i = 0; i < 107; ++i) {
        draws.push_back(49.5 / 108);
        draws.push_back(0.5 / 108);
    }
    draws.push_back(2.5 / 108);  // territory 3 ends the script
    Harness h(draws);
    h.own(3, 2).territoryGoods[Wood] = 200;
    h.own(50, 2).territoryGoods[Wood] = 30;
    h.state.territory(1).territoryGoods[Wood] = 9;  // unowned, untouched
    moveUnsoldGoodsOnFamilyTerritories(h.ctx);
    EXPECT_EQ(h.state.territory(3).territoryGoods[Wood], 100 + 4);
    EXPECT_EQ(h.state.territory(50).territoryGoods[Wood], 15 + 4 + 107);
    EXPECT_EQ(h.state.territory(1).territoryGoods[Wood], 9);
    // 107 hits on territory 50 with a miss between each pair of hits take 107 + 106 = 213 draws.
    // Each of the 4 passes gives one unit to each owned territory, which adds 4 to both.
    EXPECT_EQ(h.scripted().drawn, 107u * 2 - 1);
}

TEST(Production, WorkedExampleOfAPopulationOf32000) {
    // Territories whose base for one good is 3: Trondhiem Iron, Turov Wood,
    // Edinburg Horses, Lundene Food, Upsala Textiles.
    struct Case {
        int territory;
        Good good;
        uint16_t produced;
    };
    const Case cases[] = {
        {8, Iron, 78}, {27, Wood, 11}, {3, Horses, 15}, {6, Food, 1152}, {11, Textiles, 111}};
    Harness h;
    for (const Case& c : cases) {
        // Each case is checked against the map data first, so a changed map fails here rather than
        // in the figures below.
        ASSERT_EQ(world().productionBase(c.good + 1, c.territory), 3);
        h.state.territory(c.territory).population = 32000;
    }
    updateProductionAndPrices(h.ctx);
    for (const Case& c : cases) {
        EXPECT_EQ(h.state.territory(c.territory).territoryGoods[c.good], c.produced);
        // All five territories get the same production figure of 64 at this population, even
        // though their produced amounts differ.
        EXPECT_EQ(h.state.territory(c.territory).production[c.good], 64);
    }
    EXPECT_EQ(h.log.text(), "Updating Goods Production and Goods Prices\r\n" +
                                std::string(108, '.') + "\r\n.....\r\n\r\n");
}

// Territory Administration's forecast is what the phase adds, for every
// production percent, territory and good (at 29 % the percent is a hair
// below 0.29, which an integer forecast would miss).
TEST(Production, ForecastEqualsWhatThePhaseAdds) {
    // Every stock starts at 0, so after the phase each stock equals what was produced, which must
    // match territoryProduction's forecast. Populations are stepped by 500 up to kMaxPopulation.
    for (uint32_t population = 0; population <= kMaxPopulation; population += 500) {
        Harness h;
        for (Territory& t : h.state.territories) {
            t.population = population;
            t.territoryGoods.fill(0);
        }
        updateProductionAndPrices(h.ctx);
        for (int t = 1; t <= kTerritoryCount; ++t) {
            const Territory& ter = h.state.territory(t);
            for (int k = 0; k < kGoodCount; ++k) {
                ASSERT_EQ(ter.territoryGoods[k], territoryProduction(ter, t, k))
                    << "population " << population << ", territory " << t << ", good " << k;
            }
        }
    }
}

TEST(Prices, StockEqualToTheMapAverage) {
    struct Case {
        uint16_t stock;
        std::array<uint16_t, 5> prices;
    };
    const Case cases[] = {{100, {9, 4, 4, 119, 10}}, {2000, {1, 1, 1, 6, 1}}};
    for (const Case& c : cases) {
        Harness h;
        for (Territory& t : h.state.territories) {
            t.population = 100;  // produces nothing
            t.territoryGoods.fill(c.stock);
        }
        // One unit less in territory 1 makes the average exactly the stock.
        h.state.territory(1).territoryGoods.fill(static_cast<uint16_t>(c.stock - 1));
        updateProductionAndPrices(h.ctx);
        // Prices are read from territory 2, which holds exactly the map average; production at
        // population 100 is 0.
        EXPECT_EQ(h.state.territory(2).prices, c.prices) << c.stock;
        EXPECT_EQ(h.state.territory(2).production[Food], 0);
    }
}

TEST(Prices, GoodMissingEverywhereCostsTheCap) {
    Harness h;
    for (Territory& t : h.state.territories) {
        t.population = 100;
        t.territoryGoods.fill(0);
        t.territoryGoods[Food] = 40000;  // cut to 32000
    }
    updateProductionAndPrices(h.ctx);
    for (int k : {Iron, Wood, Horses, Textiles}) {
        // A good held nowhere is priced at 32000 in every territory, as territory 77 shows.
        EXPECT_EQ(h.state.territory(77).prices[k], 32000) << k;
    }
    EXPECT_EQ(h.state.territory(77).territoryGoods[Food], 32000);
}

}  // namespace
}  // namespace kv
