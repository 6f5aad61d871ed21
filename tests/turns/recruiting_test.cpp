// The Army screen's rules: buffer moves with the army minimums and the
// garrison maxima, recruiting cut to gold, stocks and room, new armies from
// the buffer, the list rows, and an undo over several changes.
#include <gtest/gtest.h>

#include "battles/standard_tactics.h"
#include "turns/administration_rules.h"
#include "turns/recruiting.h"

namespace kv {
namespace {

constexpr int kHome = 20;
// kPlace opens the Army screen for family 1 on kHome, the same family and territory pair that
// armyScreenRows and the check functions receive.
constexpr ArmyScreenPlace kPlace{1, kHome};

// Family 1 owns territory 20 with a castle; army 1 of family 1 stands there.
GameState ownCastleWithArmy(int level = Defenced) {
    // Returns by value, so each case starts from a fresh state. level sets the castle level, which
    // the put cases vary because garrison maxima depend on it.
    GameState s;
    Territory& t = s.territory(kHome);
    t.owner = 1;
    t.castleLevel = static_cast<uint8_t>(level);
    t.population = 5000;
    Army& a = s.army(1, 1);
    a.location = kHome;
    // 45 Soldiers stand 5 above the army minimum of 40 that the buffer cases show. The 5 Archers
    // and 5 Knights sit exactly at their minimums, so as built only Soldiers can be taken from
    // this army.
    a.soldiers = 45;
    a.archers = 5;
    a.knights = 5;
    a.action = StayStill;
    return s;
}

const UnitHolder kArmy1 = UnitHolder::ofArmy(1, 1);
const UnitHolder kCastle = UnitHolder::castle(kHome);

TEST(ArmyBuffer, TakingKeepsTheArmyMinimums) {
    struct Case {
        const char* what;
        int row;
        uint8_t present;
        long long asked;
        long long moved;
    };
    // Each case puts present units in one row, asks for asked, and expects present minus that
    // row's minimum, never below zero. Soldiers keep 40 (45 give 5), Archers and Knights keep 5 (9
    // Knights give 4), and Rams keep none. The last case starts above the army maximum, and 250
    // Soldiers still give 250 - 40 = 210, so a take enforces only the minimum.
    const Case cases[] = {
        {"45 soldiers give 5", RowSoldiers, 45, 100, 5},
        {"40 soldiers give none", RowSoldiers, 40, 1, 0},
        {"6 archers give 1", RowArchers, 6, 10, 1},
        {"5 archers give none", RowArchers, 5, 1, 0},
        {"3 archers give none", RowArchers, 3, 1, 0},
        {"9 knights give 4", RowKnights, 9, 10, 4},
        {"rams have no minimum", RowRams, 2, 10, 2},
        {"no towers to give", RowTowers, 0, 10, 0},
        {"soldiers above the army maximum", RowSoldiers, 250, 1000, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = ownCastleWithArmy();
        Army& a = s.army(1, 1);
        // Clears every unit row first, so the row under test is the only one holding anything.
        a.soldiers = a.archers = a.knights = a.rams = a.towers = 0;
        UnitBuffer buffer{};
        const UnitHolder h = kArmy1;
        switch (c.row) {
            case RowSoldiers:
                a.soldiers = c.present;
                break;
            case RowArchers:
                a.archers = c.present;
                break;
            case RowKnights:
                a.knights = c.present;
                break;
            case RowRams:
                a.rams = c.present;
                break;
            default:
                a.towers = c.present;
        }
        // Copy kept so a refused take can be shown to change nothing at all, not just the counted
        // row.
        const GameState before = s;
        EXPECT_EQ(takeIntoBuffer(s, kPlace, h, c.row, c.asked, buffer), c.moved);
        EXPECT_EQ(buffer[c.row], c.moved);
        // holderCount reads the holder's row back, so the units the holder lost must equal the
        // units the buffer gained.
        EXPECT_EQ(holderCount(s, h, c.row), c.present - c.moved);
        if (c.moved == 0) {
            EXPECT_EQ(s, before);
        }
    }
}

TEST(ArmyBuffer, PuttingStopsAtTheArmyAndGarrisonMaxima) {
    struct Case {
        const char* what;
        int level;
        UnitHolder holder;
        int row;
        long long inBuffer;
        long long moved;
    };
    // Army 1 starts with 45 Soldiers, so filling it to the army maximum of 160 moves 115. Army
    // Gold stops at 5000 and Towers at 4. A Donjon garrison takes no Towers or Catapults and at
    // most 40 Soldiers, and the Defenced and DoubleDefenced rows tested here also stop at 40.
    // Castle Gold takes all 1234, far below the ceiling tested next.
    const Case cases[] = {
        {"army soldiers to 160", Defenced, kArmy1, RowSoldiers, 500, 115},
        {"army gold to 5000", Defenced, kArmy1, RowGold, 9000, 5000},
        {"army towers to 4", Defenced, kArmy1, RowTowers, 9, 4},
        {"donjon takes no towers", Donjon, kCastle, RowTowers, 2, 0},
        {"donjon takes no catapults", Donjon, kCastle, RowCatapults, 2, 0},
        {"donjon soldiers to 40", Donjon, kCastle, RowSoldiers, 100, 40},
        {"defenced archers to 40", Defenced, kCastle, RowArchers, 100, 40},
        {"double knights to 40", DoubleDefenced, kCastle, RowKnights, 100, 40},
        {"castle gold", Defenced, kCastle, RowGold, 1234, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = ownCastleWithArmy(c.level);
        UnitBuffer buffer{};
        buffer[c.row] = c.inBuffer;
        const GameState before = s;
        // Read before the put, because the army and the castle start with different counts in each
        // row.
        const long long present = holderCount(s, c.holder, c.row);
        // 10000 is more than any buffer here holds, so the amount moved depends only on the buffer
        // and the holder's room.
        EXPECT_EQ(putFromBuffer(s, kPlace, c.holder, c.row, 10000, buffer), c.moved);
        EXPECT_EQ(buffer[c.row], c.inBuffer - c.moved);
        EXPECT_EQ(holderCount(s, c.holder, c.row), present + c.moved);
        if (c.moved == 0) {
            EXPECT_EQ(s, before);
        }
    }
}

TEST(ArmyBuffer, CastleGoldStopsAtSixteenMillion) {
    GameState s = ownCastleWithArmy();
    // The castle is set 10 short of the cap. The first put moves 10 of the 100, the second moves
    // nothing, and 90 stay in the buffer.
    s.territory(kHome).castleGold = kMaxCastleGold - 10;
    UnitBuffer buffer{};
    buffer[RowGold] = 100;
    EXPECT_EQ(putFromBuffer(s, kPlace, kCastle, RowGold, 1000, buffer), 10);
    EXPECT_EQ(s.territory(kHome).castleGold, kMaxCastleGold);
    EXPECT_EQ(putFromBuffer(s, kPlace, kCastle, RowGold, 1000, buffer), 0);
    EXPECT_EQ(buffer[RowGold], 90);
}

TEST(ArmyBuffer, OnlyThePlayersOwnUnitsMove) {
    GameState s = ownCastleWithArmy();
    // A garrison of 30 that the refused holders must not reach and that the castle later gives up
    // in full.
    s.territory(kHome).guardSoldiers = 30;
    Army& enemy = s.army(2, 4);
    enemy.location = kHome;
    enemy.soldiers = 100;
    Army& away = s.army(1, 2);
    away.location = kHome + 1;
    away.soldiers = 100;
    UnitBuffer buffer{};
    buffer[RowSoldiers] = 10;
    const GameState before = s;
    // The refused holders are an enemy army standing in kHome, family 1's army 2 in the next
    // territory, army 9 whose location is never set, and the castle of a territory whose owner is
    // never set. Each holder is tried in both directions.
    const UnitHolder refused[] = {UnitHolder::ofArmy(2, 4), UnitHolder::ofArmy(1, 2),
                                  UnitHolder::ofArmy(1, 9), UnitHolder::castle(kHome + 1)};
    for (const UnitHolder& h : refused) {
        EXPECT_EQ(takeIntoBuffer(s, kPlace, h, RowSoldiers, 10, buffer), 0);
        EXPECT_EQ(putFromBuffer(s, kPlace, h, RowSoldiers, 10, buffer), 0);
    }
    // Somebody else's castle.
    s.territory(kHome).owner = 2;
    EXPECT_EQ(takeIntoBuffer(s, kPlace, kCastle, RowSoldiers, 10, buffer), 0);
    // Ownership is restored so the state can compare equal to the copy taken before all the
    // refusals.
    s.territory(kHome).owner = 1;
    EXPECT_EQ(s, before);
    EXPECT_EQ(buffer[RowSoldiers], 10);
    // The own garrison gives everything: no minimum.
    EXPECT_EQ(takeIntoBuffer(s, kPlace, kCastle, RowSoldiers, 1000, buffer), 30);
    // The 10 still in the buffer plus the 30 taken from the garrison.
    EXPECT_EQ(buffer[RowSoldiers], 40);
}

// A Knight costs 5 Gold, 1 Iron, 1 Horses and 1 Textiles, so the amount bought is the least of
// gold / 5, each stock, and the room under the army maximum of 40. For example, 100 Gold buys 20
// and 7 Iron cut that to 7. 100000 Gold with large stocks stops at the 35 of room, and 4 Gold or
// no Horses buy nothing.
TEST(ArmyRecruiting, KnightsAreCutToGoldThenRoomThenStocks) {
    struct Case {
        const char* what;
        uint32_t gold;
        uint16_t iron;
        uint16_t horses;
        uint16_t textiles;
        long long bought;
    };
    // 5 knights in the army: room for 35.
    const Case cases[] = {
        {"gold for 20", 100, 1000, 1000, 1000, 20},    {"iron for 7", 100, 7, 1000, 1000, 7},
        {"horses for 3", 100, 1000, 3, 1000, 3},       {"textiles for 11", 100, 1000, 1000, 11, 11},
        {"room for 35", 100000, 1000, 1000, 1000, 35}, {"gold for none", 4, 1000, 1000, 1000, 0},
        {"no horses", 100, 1000, 0, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = ownCastleWithArmy();
        Territory& t = s.territory(kHome);
        t.castleGold = c.gold;
        t.castleGoods[Iron] = c.iron;
        t.castleGoods[Horses] = c.horses;
        t.castleGoods[Textiles] = c.textiles;
        // Wood is not part of a Knight's cost, so it must still be 77 after any purchase.
        t.castleGoods[Wood] = 77;
        const GameState before = s;
        // An empty buffer is passed so bufferInUse never fires and only the limits under test
        // decide the amount.
        const BuyResult r = buyUnits(s, kPlace, kArmy1, RowKnights, 1000, UnitBuffer{});
        EXPECT_FALSE(r.bufferInUse);
        EXPECT_EQ(r.bought, c.bought);
        if (c.bought == 0) {
            EXPECT_EQ(s, before);
            continue;
        }
        EXPECT_EQ(s.army(1, 1).knights, 5 + c.bought);
        // Each stock drops by its cost times the number bought, e.g. 20 Knights take 100 Gold and
        // 20 of each good.
        EXPECT_EQ(t.castleGold, c.gold - 5 * c.bought);
        EXPECT_EQ(t.castleGoods[Iron], c.iron - c.bought);
        EXPECT_EQ(t.castleGoods[Horses], c.horses - c.bought);
        EXPECT_EQ(t.castleGoods[Textiles], c.textiles - c.bought);
        EXPECT_EQ(t.castleGoods[Wood], 77);
    }
}

TEST(ArmyRecruiting, WoodCutsTowersAndCatapults) {
    struct Case {
        int row;
        uint16_t wood;
        long long bought;
        int woodLeft;
    };
    // Gold and Iron are ample, so Wood decides. Towers need 3 each: 7 Wood buy 2 and leave 1.
    // Catapults need 2: 7 buy 3 and leave 1. Rams need 1, yet only 5 are bought and 2 Wood stay,
    // so another limit caps them. 2 Wood buy no Tower and stay untouched.
    const Case cases[] = {
        {RowTowers, 7, 2, 1}, {RowCatapults, 7, 3, 1}, {RowRams, 7, 5, 2}, {RowTowers, 2, 0, 2}};
    for (const Case& c : cases) {
        GameState s = ownCastleWithArmy();
        Territory& t = s.territory(kHome);
        t.castleGold = 10000;
        t.castleGoods[Iron] = 100;
        t.castleGoods[Wood] = c.wood;
        const BuyResult r = buyUnits(s, kPlace, kArmy1, c.row, 1000, UnitBuffer{});
        EXPECT_EQ(r.bought, c.bought) << c.row;
        EXPECT_EQ(t.castleGoods[Wood], c.woodLeft) << c.row;
    }
}

TEST(ArmyRecruiting, GarrisonRecruitsAndRefusals) {
    GameState s = ownCastleWithArmy(Donjon);
    Territory& t = s.territory(kHome);
    t.castleGold = 1000;
    // All five stocks hold 500, so goods never limit the Soldiers bought below.
    t.castleGoods = {500, 500, 500, 500, 500};
    t.guardSoldiers = 35;
    // The Donjon holds 40 soldiers and no catapults.
    EXPECT_EQ(buyUnits(s, kPlace, kCastle, RowSoldiers, 100, UnitBuffer{}).bought, 5);
    EXPECT_EQ(t.guardSoldiers, 40);
    // One Soldier costs 1 Gold, so 5 bought take the castle from 1000 to 995.
    EXPECT_EQ(t.castleGold, 995u);
    EXPECT_EQ(buyUnits(s, kPlace, kCastle, RowCatapults, 1, UnitBuffer{}).bought, 0);

    // The row's buffer must be used first; other rows do not matter.
    UnitBuffer buffer{};
    buffer[RowArchers] = 3;
    const GameState before = s;
    const BuyResult inUse = buyUnits(s, kPlace, kArmy1, RowArchers, 1, buffer);
    EXPECT_TRUE(inUse.bufferInUse);
    EXPECT_EQ(inUse.bought, 0);
    EXPECT_EQ(s, before);
    // Army 1 has 45 Soldiers, well under 160, so one more fits even though Archers wait in the
    // buffer.
    EXPECT_EQ(buyUnits(s, kPlace, kArmy1, RowSoldiers, 1, buffer).bought, 1);

    // No recruiting in somebody else's territory, nor without a castle.
    t.owner = 2;
    EXPECT_EQ(buyUnits(s, kPlace, kArmy1, RowSoldiers, 1, UnitBuffer{}).bought, 0);
    t.owner = 1;
    // Ownership is restored first, so only the missing castle causes this refusal.
    t.castleLevel = NoCastle;
    EXPECT_EQ(buyUnits(s, kPlace, kArmy1, RowSoldiers, 1, UnitBuffer{}).bought, 0);
}

TEST(ArmyCreation, FortySoldiersAndFiveKnightsMakeANewArmy) {
    GameState s = ownCastleWithArmy();
    s.army(1, 2).location = 50;  // slot 2 taken elsewhere: the new army is 3
    UnitBuffer buffer{};
    buffer[RowSoldiers] = 40;
    buffer[RowKnights] = 4;
    const GameState before = s;
    // 4 Knights are one short of the 5 needed, so creation is refused and the state stays as
    // copied.
    EXPECT_EQ(createArmy(s, kPlace, buffer).result, CreateArmyResult::TooFewInBuffer);
    EXPECT_EQ(s, before);
    buffer[RowKnights] = 5;
    // Gold is added to show that creation takes only the Soldiers and Knights and leaves other
    // rows in the buffer.
    buffer[RowGold] = 10;
    const CreatedArmy made = createArmy(s, kPlace, buffer);
    ASSERT_EQ(made.result, CreateArmyResult::Created);
    EXPECT_EQ(made.army, 3);
    const Army& a = s.army(1, 3);
    EXPECT_EQ(a.location, kHome);
    EXPECT_EQ(a.soldiers, 40);
    EXPECT_EQ(a.knights, 5);
    EXPECT_EQ(a.archers + a.rams + a.towers + a.catapults + a.gold, 0);
    EXPECT_EQ(a.action, StayStill);
    // A new army starts without an order, with StayStill and target 0, and receives the standard
    // LinearFront tactics.
    EXPECT_EQ(a.target, 0);
    EXPECT_EQ(s.tactics(1, 3), LoadStandardTactics(LinearFront));
    EXPECT_EQ(buffer[RowSoldiers], 0);
    EXPECT_EQ(buffer[RowKnights], 0);
    EXPECT_EQ(buffer[RowGold], 10);
    // Army 2 counts although it stands elsewhere, so the count is 3: armies 1, 2 and the new 3.
    EXPECT_EQ(armyCount(s, 1), 3);
}

TEST(ArmyCreation, ThirtyArmiesLeaveNoSlot) {
    GameState s = ownCastleWithArmy();
    // Every number from 1 to kUnitsPerFamily gets a location, so no number is free even though the
    // buffer meets the minimum.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        s.army(1, n).location = 60;
    }
    UnitBuffer buffer{};
    buffer[RowSoldiers] = 40;
    buffer[RowKnights] = 5;
    EXPECT_EQ(createArmy(s, kPlace, buffer).result, CreateArmyResult::NoFreeSlot);
    // A refused creation leaves the buffer as it was.
    EXPECT_EQ(buffer[RowSoldiers], 40);
}

TEST(ArmyList, CastleThenArmiesByFamilyAndNumber) {
    GameState s = ownCastleWithArmy();
    s.army(3, 2).location = kHome;
    s.army(1, 7).location = kHome;
    s.army(2, 1).location = kHome + 1;
    // Family 2's army stands next door and is left out. That leaves four rows: the castle row
    // first, then family 1's armies 1 and 7 in number order, then family 3's army 2.
    const auto rows = armyScreenRows(s, 1, kHome);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].castle);
    EXPECT_EQ(rows[0].family, 1);
    EXPECT_EQ(rows[1].number, 1);
    EXPECT_EQ(rows[2].number, 7);
    EXPECT_EQ(rows[3].family, 3);
    s.territory(kHome).castleLevel = NoCastle;
    // Without a castle, the first row is an army row and not a castle row.
    EXPECT_FALSE(armyScreenRows(s, 1, kHome)[0].castle);
}

TEST(ArmyList, WhatThePlayerMaySee) {
    GameState s = ownCastleWithArmy();
    EXPECT_TRUE(castleValuesKnown(s, 1, kHome));
    EXPECT_TRUE(bufferOffered(s, 1, kHome));
    // An enemy castle: unknown until a spy stands there.
    EXPECT_FALSE(castleValuesKnown(s, 2, kHome));
    EXPECT_FALSE(bufferOffered(s, 2, kHome));
    // One spy of family 2 standing in kHome is enough to reveal the castle's values.
    s.spy(2, 5).location = kHome;
    EXPECT_TRUE(castleValuesKnown(s, 2, kHome));
    // One of the player's armies opens the buffer in any territory.
    s.army(2, 1).location = kHome;
    EXPECT_TRUE(bufferOffered(s, 2, kHome));
}

TEST(ArmyUndo, TwoPurchasesAndATransferAreUndoneWithTheBuffer) {
    GameState s = ownCastleWithArmy();
    Territory& t = s.territory(kHome);
    t.castleGold = 1000;
    t.castleGoods = {100, 100, 100, 100, 100};
    UnitBuffer buffer{};
    buffer[RowRams] = 2;
    // Snapshot for family 1 taken before any change. restoreUndoSnapshot is not given the buffer,
    // so the buffer is saved apart and put back by hand.
    const UndoSnapshot snap = takeUndoSnapshot(s, 1);
    const UnitBuffer savedBuffer = buffer;
    // Three changes of different kinds: a purchase for the army, one for the garrison, then a take
    // into the buffer.
    ASSERT_GT(buyUnits(s, kPlace, kArmy1, RowSoldiers, 10, buffer).bought, 0);
    ASSERT_GT(buyUnits(s, kPlace, kCastle, RowArchers, 10, buffer).bought, 0);
    ASSERT_GT(takeIntoBuffer(s, kPlace, kArmy1, RowSoldiers, 10, buffer), 0);
    restoreUndoSnapshot(s, snap);
    buffer = savedBuffer;
    EXPECT_EQ(s, snap.state);
    // After all three are undone, army 1 is back at its 45 Soldiers and the castle at 1000 Gold.
    EXPECT_EQ(s.army(1, 1).soldiers, 45);
    EXPECT_EQ(s.territory(kHome).castleGold, 1000u);
    EXPECT_EQ(buffer[RowSoldiers], 0);
    EXPECT_EQ(buffer[RowRams], 2);
}

TEST(ArmyCosts, EqualThePricesTable) {
    struct Case {
        int row;
        Cost cost;
    };
    // Cost fields run gold, iron, wood, horses, textiles, the order the checks below read them.
    // For example, a Catapult costs 16 Gold, 1 Iron and 2 Wood.
    const Case cases[] = {{RowSoldiers, {1, 1, 0, 0, 1}}, {RowArchers, {3, 0, 0, 0, 1}},
                          {RowKnights, {5, 1, 0, 1, 1}},  {RowRams, {1, 0, 1, 0, 0}},
                          {RowTowers, {4, 0, 3, 0, 0}},   {RowCatapults, {16, 1, 2, 0, 0}}};
    for (const Case& c : cases) {
        const Cost r = recruitCost(c.row);
        EXPECT_EQ(r.gold, c.cost.gold);
        EXPECT_EQ(r.iron, c.cost.iron);
        EXPECT_EQ(r.wood, c.cost.wood);
        EXPECT_EQ(r.horses, c.cost.horses);
        EXPECT_EQ(r.textiles, c.cost.textiles);
    }
    // Repair costs depend on the castle level, and only one field of each is checked here.
    EXPECT_EQ(castleRepairCost(Donjon).gold, 3);
    EXPECT_EQ(castleRepairCost(DoubleDefenced).wood, 3);
    EXPECT_EQ(kSpyPrice, 25);
}

}  // namespace
}  // namespace kv
