// Territory Administration: trade cut to stocks, money and the 32,000
// limit, repair, spies, the tax and food lamps, and the undo snapshot.
#include <gtest/gtest.h>

#include "gamedata/world_tables.h"
#include "turns/administration_rules.h"

namespace kv {
namespace {

// Builds a territory owned by family 1 with the given castle level (Donjon by default) and 10000
// people. Every test starts from it and sets only the fields it checks.
Territory castle(int level = Donjon) {
    Territory t;
    t.owner = 1;
    t.castleLevel = static_cast<uint8_t>(level);
    t.population = 10000;
    return t;
}

// Prices are in cents: at 100 each, 7 units cost 7 gold (100000 to 99993), and 40 cents buy one
// unit at 25, leaving 15. The amount bought is the least of four limits: the request, the market
// stock, the castle's room under 32000 and what the money pays for. For example, 7 gold 50 cents
// is 750 cents, and 750 / 250 = 3 units, leaving 0.00.
TEST(AdministrationTrade, BuyingIsCutToMarketRoomAndMoney) {
    struct Case {
        const char* what;
        uint32_t gold;
        uint8_t cents;
        uint16_t market;
        uint16_t castleStock;
        uint16_t price;
        int asked;
        int bought;
        uint32_t goldAfter;
        uint8_t centsAfter;
    };
    const Case cases[] = {
        {"market holds 7", 100000, 0, 7, 0, 100, 10000, 7, 99993, 0},
        {"40 cents at 25", 0, 40, 500, 0, 25, 1, 1, 0, 15},
        {"money for 3", 7, 50, 500, 0, 250, 10, 3, 0, 0},
        {"castle full", 100000, 0, 500, 32000, 100, 1, 0, 100000, 0},
        {"room for 5", 100000, 0, 500, 31995, 100, 100, 5, 99995, 0},
        {"stock above limit", 100000, 0, 500, 40000, 100, 10, 0, 100000, 0},
        {"no money", 0, 24, 500, 0, 25, 1, 0, 0, 24},
        {"empty market", 100000, 0, 0, 0, 100, 10, 0, 100000, 0},
        {"free goods", 0, 0, 30, 0, 0, 10, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Territory t = castle();
        t.castleGold = c.gold;
        t.castleGoldCents = c.cents;
        t.territoryGoods[Wood] = c.market;
        t.castleGoods[Wood] = c.castleStock;
        t.prices[Wood] = c.price;
        const Territory before = t;
        EXPECT_EQ(buyGoods(t, Wood, c.asked), c.bought);
        EXPECT_EQ(t.castleGold, c.goldAfter);
        EXPECT_EQ(t.castleGoldCents, c.centsAfter);
        // A castle stock already above 32000 (40000) gives no room rather than a negative one. A
        // price of 0 lets the whole request through without any money.
        EXPECT_EQ(t.castleGoods[Wood], c.castleStock + (c.bought > 0 ? c.bought : 0));
        EXPECT_EQ(t.territoryGoods[Wood], c.market - c.bought);
        // A refused purchase must leave every field of the territory as it was, not only the gold
        // and stocks checked above.
        if (c.bought == 0) {
            EXPECT_EQ(t, before);
        }
    }
}

// Selling is cut so castle money stays within kMaxCastleMoney. At 15,999,990 gold the room is 10
// gold, or 1000 cents, so 4 units of Iron at 250 cents fit; 15,999,998 leaves 200 cents, less than
// one unit. Sales are also cut by the market's room under 32000 (31998 takes 2) and by the castle
// stock.
TEST(AdministrationTrade, SellingKeepsMoneyWithinSixteenMillionGold) {
    struct Case {
        const char* what;
        uint32_t gold;
        uint8_t cents;
        uint16_t castleStock;
        uint16_t market;
        int asked;
        int sold;
    };
    // Iron at 2.50 gold.
    const Case cases[] = {
        {"plenty of room", 1000, 0, 500, 0, 100, 100},
        {"room for 4 under the limit", 15999990, 0, 500, 0, 100, 4},
        {"room for less than one", 15999998, 0, 500, 0, 100, 0},
        {"exactly at the limit", 16000000, 0, 500, 0, 1, 0},
        // Already above the limit by a few cents: a sale of "-1" would take
        // gold and hand the castle goods; it must be a plain refusal.
        {"cents above the limit", 16000000, 50, 500, 0, 1, 0},
        {"market full", 1000, 0, 500, 32000, 10, 0},
        {"market nearly full", 1000, 0, 500, 31998, 10, 2},
        {"castle holds 3", 1000, 0, 3, 0, 10000, 3},
        {"castle empty", 1000, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Territory t = castle();
        t.castleGold = c.gold;
        t.castleGoldCents = c.cents;
        t.castleGoods[Iron] = c.castleStock;
        t.territoryGoods[Iron] = c.market;
        t.prices[Iron] = 250;
        const Territory before = t;
        EXPECT_EQ(sellGoods(t, Iron, c.asked), c.sold);
        if (c.sold == 0) {
            EXPECT_EQ(t, before);
            continue;
        }
        // castleMoney counts gold and cents together in cents, so each unit sold adds exactly its
        // price of 250.
        EXPECT_LE(castleMoney(t), kMaxCastleMoney);
        EXPECT_EQ(castleMoney(t), castleMoney(before) + 250LL * c.sold);
        EXPECT_EQ(t.castleGoods[Iron], c.castleStock - c.sold);
        EXPECT_EQ(t.territoryGoods[Iron], c.market + c.sold);
    }
}

// At kMaxCastleGold with 99 cents on top, the room under the limit is zero, and a price of 0
// cannot divide it into units. A sale worth nothing adds no money, so all 10 units go from the
// castle to the market and the gold stays put.
TEST(AdministrationTrade, PriceZeroAtTheMoneyLimitDoesNotDivide) {
    Territory t = castle();
    t.castleGold = kMaxCastleGold;
    t.castleGoldCents = 99;
    t.castleGoods[Food] = 10;
    t.prices[Food] = 0;
    EXPECT_EQ(sellGoods(t, Food, 10), 10);
    EXPECT_EQ(t.castleGold, kMaxCastleGold);
    EXPECT_EQ(t.territoryGoods[Food], 10);
}

// Each successful repair lowers the damage by exactly one and takes the whole castleRepairCost of
// the level. If any of gold, iron or wood falls short (a Donjon with 2 gold, for example), nothing
// is paid. An undamaged castle or a territory without one is refused the same way.
TEST(AdministrationRepair, OnePercentAtATimeWhenTheCastleCanPay) {
    struct Case {
        const char* what;
        int level;
        uint8_t damage;
        uint32_t gold;
        uint16_t iron;
        uint16_t wood;
        bool repaired;
    };
    const Case cases[] = {
        {"donjon, 2 gold", Donjon, 1, 2, 1, 1, false},
        {"donjon, enough", Donjon, 1, 3, 1, 1, true},
        {"defenced, 1 iron short", Defenced, 5, 100, 1, 2, false},
        {"defenced, enough", Defenced, 5, 5, 2, 2, true},
        {"double, wood short", DoubleDefenced, 5, 10, 3, 2, false},
        {"double, enough", DoubleDefenced, 5, 10, 3, 3, true},
        {"no damage", Donjon, 0, 100, 100, 100, false},
        {"no castle", NoCastle, 5, 100, 100, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Territory t = castle(c.level);
        t.castleDamage = c.damage;
        t.castleGold = c.gold;
        t.castleGoods[Iron] = c.iron;
        t.castleGoods[Wood] = c.wood;
        const Territory before = t;
        EXPECT_EQ(repairCastle(t), c.repaired);
        if (!c.repaired) {
            EXPECT_EQ(t, before);
            continue;
        }
        const Cost cost = castleRepairCost(c.level);
        EXPECT_EQ(t.castleDamage, c.damage - 1);
        EXPECT_EQ(t.castleGold, c.gold - cost.gold);
        EXPECT_EQ(t.castleGoods[Iron], c.iron - cost.iron);
        EXPECT_EQ(t.castleGoods[Wood], c.wood - cost.wood);
    }
}

// A family holds at most 30 spies. With 25, an order of 10 is neither offered nor carried out and
// costs nothing, while five single purchases at 25 gold each take 125 gold and stop at 30.
TEST(AdministrationSpies, TwentyFiveSpiesTakeFiveMoreOneByOne) {
    GameState s;
    Territory& t = s.territory(12);
    t = castle();
    t.castleGold = 1000;
    for (int n = 1; n <= 25; ++n) {
        s.spy(1, n).location = 40;
        s.spy(1, n).destination = 40;
    }
    s.spy(1, 3) = Spy{};  // a gap: the next spy fills it first
    // Slot 26 takes a spy so the count is back to 25 while slot 3 stays empty. The first new spy
    // must land in slot 3 and the fifth in slot 30.
    s.spy(1, 26).location = 40;
    ASSERT_EQ(s.spyCount(1), 25);
    EXPECT_FALSE(spyPurchaseOffered(25, 10));
    EXPECT_FALSE(buySpies(s, 1, 12, 10));
    EXPECT_EQ(t.castleGold, 1000u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(spyPurchaseOffered(s.spyCount(1), 1));
        EXPECT_TRUE(buySpies(s, 1, 12, 1));
    }
    EXPECT_EQ(s.spyCount(1), 30);
    EXPECT_EQ(t.castleGold, 1000u - 5 * 25);
    // New spies stand in the buying territory, 12, and have it as their destination too.
    EXPECT_EQ(s.spy(1, 3).location, 12);
    EXPECT_EQ(s.spy(1, 3).destination, 12);
    EXPECT_EQ(s.spy(1, 30).location, 12);
    EXPECT_FALSE(spyPurchaseOffered(30, 1));
    EXPECT_FALSE(buySpies(s, 1, 12, 1));
}

// Ten spies cost 250 gold, 25 each. With 249 the whole order is refused with no partial purchase;
// with 250 the gold is spent down to 0, and the spies go to family 2 only.
TEST(AdministrationSpies, TenSpiesNeedTwoHundredFiftyGold) {
    GameState s;
    s.territory(5) = castle();
    s.territory(5).castleGold = 249;
    EXPECT_FALSE(buySpies(s, 2, 5, 10));
    EXPECT_EQ(s.spyCount(2), 0);
    s.territory(5).castleGold = 250;
    EXPECT_TRUE(buySpies(s, 2, 5, 10));
    EXPECT_EQ(s.spyCount(2), 10);
    EXPECT_EQ(s.territory(5).castleGold, 0u);
    EXPECT_EQ(s.spyCount(1), 0);
}

// Tax up to 20 is green, 21 to 35 yellow, and 36 and above red.
TEST(AdministrationLamps, TaxAndFoodLamps) {
    EXPECT_EQ(taxApproval(0), Lamp::Green);
    EXPECT_EQ(taxApproval(20), Lamp::Green);
    EXPECT_EQ(taxApproval(21), Lamp::Yellow);
    EXPECT_EQ(taxApproval(35), Lamp::Yellow);
    EXPECT_EQ(taxApproval(36), Lamp::Red);
    struct Case {
        uint32_t population;
        uint16_t food;
        Lamp lamp;
    };
    // For 10000 people, 200 food is green and 100 to 199 is yellow. The small populations fit a
    // need counted in whole hundreds of people, so 150 people are green with 2 food and 99 people
    // with none.
    const Case cases[] = {{10000, 200, Lamp::Green},  {10000, 199, Lamp::Yellow},
                          {10000, 100, Lamp::Yellow}, {10000, 99, Lamp::Red},
                          {150, 2, Lamp::Green},      {99, 0, Lamp::Green}};
    for (const Case& c : cases) {
        Territory t = castle();
        t.population = c.population;
        t.territoryGoods[Food] = c.food;
        EXPECT_EQ(foodSupply(t), c.lamp) << c.population << " " << c.food;
    }
}

// Income is the tax share of the population counted in hundreds, truncated. For example, 100 % of
// 50000 is 500, 30 % of 10000 is 30, and 7 % of 150 is 0.07 * 1.5, which truncates to 0.
TEST(AdministrationTax, IncomeIsCutAfterTheDoubleProduct) {
    struct Case {
        int tax;
        uint32_t population;
        long long income;
    };
    // 0.29 * 100 is just below 29 in double precision.
    const Case cases[] = {
        {29, 10000, 28}, {30, 10000, 30}, {0, 50000, 0}, {100, 50000, 500}, {7, 150, 0}};
    for (const Case& c : cases) {
        Territory t = castle();
        setTaxRate(t, c.tax);
        t.population = c.population;
        EXPECT_EQ(castleTaxIncome(t), c.income) << c.tax << " " << c.population;
    }
    // setTaxRate clamps to 0..100 rather than refusing: 250 becomes 100 and -3 becomes 0.
    Territory t = castle();
    setTaxRate(t, 250);
    EXPECT_EQ(t.taxRate, 100);
    setTaxRate(t, -3);
    EXPECT_EQ(t.taxRate, 0);
}

// productionBase numbers goods from 1 while territoryProduction takes the 0-based index, hence k +
// 1. The expected value multiplies everything before its single division by 100, so no fraction is
// lost on the way.
TEST(AdministrationProduction, BaseTimesFactorTimesPercent) {
    const int factors[] = {41, 6, 8, 600, 58};
    Territory t = castle();
    t.production = {50, 50, 50, 50, 50};
    for (int k = 0; k < kGoodCount; ++k) {
        const long long base = world().productionBase(k + 1, 7);
        EXPECT_EQ(territoryProduction(t, 7, k), base * factors[k] * 50 / 100);
    }
}

// The snapshot holds a whole game state, taken with family 1 before spies, goods and tax change.
// Restoring makes the game equal to it again, which also removes the bought spies.
TEST(AdministrationUndo, SnapshotPutsBackEverything) {
    GameState s;
    s.territory(3) = castle();
    s.territory(3).castleGold = 900;
    s.territory(3).territoryGoods[Iron] = 50;
    s.territory(3).prices[Iron] = 100;
    const UndoSnapshot snap = takeUndoSnapshot(s, 1);
    ASSERT_TRUE(buySpies(s, 1, 3, 10));
    ASSERT_EQ(buyGoods(s.territory(3), Iron, 10), 10);
    setTaxRate(s.territory(3), 70);
    restoreUndoSnapshot(s, snap);
    EXPECT_EQ(s, snap.state);
    EXPECT_EQ(s.spyCount(1), 0);
    // The snapshot stays: a second undo after more changes works as well.
    ASSERT_TRUE(buySpies(s, 1, 3, 1));
    restoreUndoSnapshot(s, snap);
    EXPECT_EQ(s, snap.state);
}

}  // namespace
}  // namespace kv
