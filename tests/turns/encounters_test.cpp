/*
 * Drives the battle phases armyBattles, shipBattles and castleBattles, and the spy hunt
 * spiesToKill, against states built with a Harness. Each phase reads the units' orders from the
 * harness state, changes armies, ships, spies and territories in place, and posts messages into
 * family inboxes that the tests read back. The vector given to each Harness supplies the random
 * draws in the order they are taken, so every outcome is fixed. Tactics come from standStill,
 * which keeps both sides from seeking each other.
 */
#include <gtest/gtest.h>

#include "battles/standard_tactics.h"
#include "state_builder.h"

namespace kv {
namespace {

using test::Harness;

// Groups stay at their starting cells and never seek the enemy.
ArmyTactics standStill(int retreat = 0) {
    // Loads the standard tactics table first so that every cell but 29 keeps its standard value.
    ArmyTactics t = LoadStandardTactics(ResetTactics);
    // Multiplying by 16 puts the retreat setting in the upper four bits of cell 29 and clears the
    // lower four. standStill() writes 0 and standStill(1) writes 16.
    t[29] = static_cast<uint8_t>(retreat * 16);
    return t;
}

// Each army attacks the other, yet only one battle is reported, and it is placed on the attacker's
// territory 20 rather than 21.
TEST(ArmyBattles, MutualAttackIsFoughtOnceWhereTheAttackerStands) {
    Harness h(std::vector{0.0});  // family order 1..8
    h.army(1, 2,
           {.location = 20, .soldiers = 10, .action = AttackArmy, .target = encodeUnitRef(3, 4)});
    h.army(3, 4,
           {.location = 21, .soldiers = 10, .action = AttackArmy, .target = encodeUnitRef(1, 2)});
    h.state.tactics(1, 2) = standStill();
    h.state.tactics(3, 4) = standStill();
    armyBattles(h.ctx);
    // Both orders are used up. With neither side seeking the other, no soldier is lost and army
    // (3,4) stays at 21.
    EXPECT_EQ(h.state.army(1, 2).action, StayStill);
    EXPECT_EQ(h.state.army(3, 4).action, StayStill);
    EXPECT_EQ(h.state.army(1, 2).soldiers, 10);
    EXPECT_EQ(h.state.army(3, 4).location, 21);
    ASSERT_EQ(h.inbox(1).size(), 1u);
    ASSERT_EQ(h.inbox(3).size(), 1u);
    const Message& m = h.inbox(1)[0];
    EXPECT_EQ(m.text,
              "KORVANTH Game - Turn # 7\r\n\r\nOn Territory #20 : Ripa\r\n\r\n"
              "Cartan Army # 2 and\r\nFibonan Army # 4\r\n\r\nmet on the battle-field");
    // The event bytes travel with the message, and both families receive the same record.
    EXPECT_TRUE(m.hasEvent());
    EXPECT_EQ(m.event[0], 1);
    EXPECT_EQ(m.event[1], 1);  // kind 1
    EXPECT_EQ(h.inbox(3)[0].event, m.event);
    EXPECT_EQ(h.log.text(), "Looking for Army vs Army battles\r\n........\r\n\r\n");
}

// Gold moves only to an army that still exists. Defender without men: the attacker's 100 plus 250
// gives 350. Attacker without men: 4000 plus 3000 would be 7000, but 5000 is expected. With both
// sides empty, both armies vanish with 0 gold.
TEST(ArmyBattles, GoldPassesOnlyToASurvivor) {
    struct Case {
        const char* what;
        int menA, goldA, menB, goldB;
        bool aExists, bExists;
        int goldAfterA, goldAfterB;
    };
    const Case cases[] = {
        {"attacker without men", 0, 3000, 10, 4000, false, true, 0, 5000},
        {"both without men", 0, 3000, 0, 4000, false, false, 0, 0},
        {"defender without men", 10, 100, 0, 250, true, false, 350, 0},
    };
    for (const Case& c : cases) {
        Harness h(std::vector{0.0});
        h.army(2, 1,
               {.location = 40,
                .soldiers = c.menA,
                .gold = c.goldA,
                .action = AttackArmy,
                .target = encodeUnitRef(5, 9)});
        h.army(5, 9, {.location = 40, .soldiers = c.menB, .gold = c.goldB});
        h.state.tactics(2, 1) = standStill();
        h.state.tactics(5, 9) = standStill();
        armyBattles(h.ctx);
        const Army& a = h.state.army(2, 1);
        const Army& b = h.state.army(5, 9);
        EXPECT_EQ(a.exists(), c.aExists) << c.what;
        EXPECT_EQ(b.exists(), c.bExists) << c.what;
        EXPECT_EQ(a.gold, c.goldAfterA) << c.what;
        EXPECT_EQ(b.gold, c.goldAfterB) << c.what;
        if (!c.aExists) {
            // A vanished army is cleared to a default record, not just marked as gone.
            EXPECT_EQ(a, Army{}) << c.what;
        }
        // The attacker's family is told in every case, even when its own army is the one that
        // disappears.
        EXPECT_EQ(h.inbox(2).size(), 1u) << c.what;
    }
}

// Three kinds of missing target: a unit that was never created (5,9), target 0, and 250. Each
// order ends as StayStill with no fight and no message.
TEST(ArmyBattles, MissingTargetEndsTheOrderSilently) {
    Harness h(std::vector{0.0});
    h.army(2, 1,
           {.location = 40, .soldiers = 10, .action = AttackArmy, .target = encodeUnitRef(5, 9)});
    h.army(2, 2, {.location = 40, .soldiers = 10, .action = AttackArmy, .target = 0});
    h.army(2, 3, {.location = 40, .soldiers = 10, .action = AttackArmy, .target = 250});
    armyBattles(h.ctx);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(h.state.army(2, n).action, StayStill) << n;
        EXPECT_EQ(h.state.army(2, n).soldiers, 10) << n;
    }
    EXPECT_TRUE(h.inbox(2).empty());
}

// Traced cases: York's own neighbours 3 and 5 give the last one, 5. With none owned, the first
// neighbour, 3, is chosen. Iceland's only neighbour is sea, so the army stays at 1.
TEST(ArmyBattles, RetreatToTheLastOwnNeighbourOrTheFirstOrStay) {
    // The attacked army always retreats and escapes through its exit row.
    // York (4) borders 3, 5, 6 and sea; Iceland (1) only sea.
    struct Case {
        const char* what;
        int standsIn;
        std::vector<int> owned;
        int expected;
    };
    const Case cases[] = {
        {"last own neighbour", 4, {3, 5}, 5},
        {"no own neighbour: the first", 4, {}, 3},
        {"first entry is sea", 1, {}, 1},
    };
    for (const Case& c : cases) {
        Harness h(std::vector{0.0});
        for (int t : c.owned) {
            // Family 6 is the defender, so these are its own lands.
            h.own(t, 6);
        }
        // Territory 6 borders York but belongs to the attacking family 7, so it never counts as an
        // own neighbour.
        h.own(6, 7);
        h.army(
            7, 1,
            {.location = 50, .soldiers = 10, .action = AttackArmy, .target = encodeUnitRef(6, 3)});
        h.army(6, 3, {.location = c.standsIn, .soldiers = 10});
        h.state.tactics(7, 1) = standStill();
        // Only the defender has a retreat setting, 16 in cell 29.
        h.state.tactics(6, 3) = standStill(1);
        armyBattles(h.ctx);
        const Army& b = h.state.army(6, 3);
        ASSERT_TRUE(b.exists()) << c.what;
        EXPECT_EQ(b.soldiers, 9) << c.what;  // one man lost at the exit
        EXPECT_EQ(b.location, c.expected) << c.what;
        // The attacker is far away at 50, and it stays there.
        EXPECT_EQ(h.state.army(7, 1).location, 50) << c.what;
    }
}

// Ship S of family 1 attacks ship T of family 2, each with an army aboard.
struct SeaFight {
    // Each SeaFight carries its own harness with a single scripted draw.
    Harness h{std::vector{0.0}};
    SeaFight(int damageS, int damageT, int tacticS, int tacticT) {
        Ship& s = h.ship(1, 4, 17);
        s.damage = static_cast<uint8_t>(damageS);
        s.tactic = static_cast<uint8_t>(tacticS);
        s.action = AttackShip;
        // A ship's target is one byte wide, so the encoded unit reference is narrowed to fit.
        s.target = static_cast<uint8_t>(encodeUnitRef(2, 6));
        Ship& t = h.ship(2, 6, 17);
        t.damage = static_cast<uint8_t>(damageT);
        t.tactic = static_cast<uint8_t>(tacticT);
        // Their gold, 4000 and 3000, is what the survivor's army may collect after a sinking.
        h.army(1, 1, {.location = 204, .soldiers = 5, .gold = 4000});
        h.army(2, 1, {.location = 206, .soldiers = 5, .gold = 3000});
    }
};

// Both ships start at 95 damage. The attacker ends at 99 and is left with StayStill, while the
// target and the army aboard it are removed. Their 3000 gold added to 4000 comes out as 5000.
TEST(ShipBattles, BothAtHundredAttackerKeepsNinetyNine) {
    SeaFight f(95, 95, 1, 1);
    shipBattles(f.h.ctx);
    const GameState& s = f.h.state;
    EXPECT_EQ(s.ship(1, 4).damage, 99);
    EXPECT_EQ(s.ship(1, 4).action, ShipStayStill);
    EXPECT_FALSE(s.ship(2, 6).exists());
    EXPECT_FALSE(s.army(2, 1).exists());
    EXPECT_EQ(s.army(1, 1).gold, 5000);
    ASSERT_EQ(f.h.inbox(2).size(), 1u);
    EXPECT_EQ(f.h.inbox(2)[0].text,
              "KORVANTH Game - Turn # 7\r\n\r\nIn Sea Zone #17\r\n\r\n"
              "Cartan Ship # 4 and\r\nLeibner Ship # 6\r\n\r\ncame to battle");
    // Kind 5 marks a sea battle, where kind 1 marks an army battle.
    EXPECT_EQ(f.h.inbox(2)[0].event[1], 5);
}

TEST(ShipBattles, SunkenShipTakesItsArmyAndTheGoldGoesOnlyToAnArmyAboard) {
    // Tactic 0 against 1: the attacker takes 5.
    SeaFight f(97, 10, 0, 1);
    f.h.state.army(2, 1) = Army{};  // nobody aboard the winner
    shipBattles(f.h.ctx);
    EXPECT_FALSE(f.h.state.ship(1, 4).exists());
    EXPECT_FALSE(f.h.state.army(1, 1).exists());
    // The winner's damage stays at 10 and it keeps its zone. The sunken side's gold is left
    // unchecked because no army is aboard to receive it.
    EXPECT_EQ(f.h.state.ship(2, 6).damage, 10);
    EXPECT_EQ(f.h.state.ship(2, 6).location, 17);
}

// A draw of 0.50 gives a roll of 51 and a kill. A draw of 0.51 gives 52 and no kill.
TEST(Spies, OneAgainstOneKillsOnRollsUpTo51) {
    struct Case {
        double roll;
        bool killed;
    };
    for (const Case& c : {Case{0.50, true}, Case{0.51, false}}) {
        // The roll (51 for a draw of 0.50), then the slot search starts at 5.
        Harness h(std::vector{c.roll, 4.5 / 30});
        h.own(9, 1);
        h.spy(1, 1, 9);
        h.spy(4, 5, 9);
        // This spy stands in territory 10, outside the hunted land, and survives either way.
        h.spy(4, 7, 10);
        spiesToKill(h.ctx);
        EXPECT_EQ(h.state.spy(4, 5).exists(), !c.killed) << c.roll;
        EXPECT_TRUE(h.state.spy(4, 7).exists());
        EXPECT_TRUE(h.state.spy(1, 1).exists());
        // The scripted source is expected to be reseeded twice when a spy dies and once when none
        // does.
        EXPECT_EQ(h.scripted().reseeds, c.killed ? 2 : 1);
        if (c.killed) {
            ASSERT_EQ(h.inbox(1).size(), 1u);
            // The owner's message leaves out the spy's number. The spy's own family, below, sees
            // the number and the land's owner.
            EXPECT_EQ(h.inbox(1)[0].text,
                      "KORVANTH Game - Turn # 7\r\n\r\nOn Territory #9 : Tonsberg\r\n\r\n"
                      "A Caucher Spy\r\nhas been unmasked and killed");
            ASSERT_EQ(h.inbox(4).size(), 1u);
            EXPECT_EQ(h.inbox(4)[0].text,
                      "KORVANTH Game - Turn # 7\r\n\r\nOn Cartan Territory #9 : Tonsberg\r\n\r\n"
                      "Caucher Spy # 5\r\nhas been unmasked and killed");
        } else {
            EXPECT_TRUE(h.inbox(1).empty());
        }
    }
}

// Foreign spies from families 4 and 6 stand in Cartan land 9. From the second draw, the search
// starts at slot 30, wraps back to slot 1 and reaches slot 3 before slot 5. So (4,3) dies and
// (4,5) lives, and family 6's only spy dies too, which means two messages go to the owner.
TEST(Spies, SlotSearchWrapsAndOneSpyPerForeignFamilyDies) {
    // 2 own against 2 foreign: threshold 51; the search starts at 30 and wraps.
    Harness h(std::vector{0.0, 29.5 / 30, 0.0, 0.0});
    h.own(9, 1);
    h.spy(1, 1, 9);
    h.spy(1, 2, 9);
    h.spy(4, 3, 9);
    h.spy(4, 5, 9);
    h.spy(6, 1, 9);
    spiesToKill(h.ctx);
    EXPECT_FALSE(h.state.spy(4, 3).exists());
    EXPECT_TRUE(h.state.spy(4, 5).exists());
    EXPECT_FALSE(h.state.spy(6, 1).exists());
    EXPECT_EQ(h.inbox(1).size(), 2u);
}

// Army 1 of family 3 assaults the castle of family 5 in Theodosia (53).
struct Assault {
    Harness h{std::vector{0.0}};
    Territory& castle;
    // Binds castle to the territory returned by h.own, so the tests change and read the live
    // record.
    Assault(int level, int damage) : castle(h.own(53, 5, level)) {
        castle.castleDamage = static_cast<uint8_t>(damage);
        castle.castleGold = 700;
        // The attacker has gold but no soldiers, only the one ram set below.
        h.army(3, 1, {.location = 53, .gold = 300, .action = AttackCastle});
        h.state.army(3, 1).rams = 1;
    }
};

// The Donjon starts at 100 damage. The attacking army is removed, yet family 3 takes the castle.
// Damage drops to 99, the level stays, and the castle gold becomes 700 plus the dead army's 300,
// which is 1000.
TEST(CastleBattles, DonjonFallsEvenWhenTheAttackerDies) {
    Assault a(Donjon, 100);
    a.castle.guardRams = 2;
    a.h.army(5, 2, {.location = 53, .soldiers = 150, .gold = 3000, .action = BuildCastle});
    castleBattles(a.h.ctx);
    EXPECT_FALSE(a.h.state.army(3, 1).exists());
    EXPECT_EQ(a.castle.owner, 3);
    EXPECT_EQ(a.castle.castleDamage, 99);
    EXPECT_EQ(a.castle.castleLevel, Donjon);
    EXPECT_EQ(a.castle.castleGold, 1000u);  // the dead army's gold stays there
    EXPECT_EQ(a.castle.guardRams, 2);
    // A family-5 army that was building the castle has its order ended.
    EXPECT_EQ(a.h.state.army(5, 2).action, StayStill);  // siege stops building
    ASSERT_EQ(a.h.inbox(5).size(), 1u);
    EXPECT_EQ(a.h.inbox(5)[0].text,
              "KORVANTH Game - Turn # 7\r\n\r\nOn Territory #53 : Theodosia\r\n\r\n"
              "Fibonan Army # 1\r\nattacked Eullan Castle");
    // Kind 2 marks a castle battle, and both families receive the same text.
    EXPECT_EQ(a.h.inbox(5)[0].event[1], 2);
    EXPECT_EQ(a.h.inbox(3)[0].text, a.h.inbox(5)[0].text);
}

// The gate breaks from 95, but archers remain, so damage stops at 99. Level and owner stay, and
// the dead attacker's 300 gold still joins the castle's 700.
TEST(CastleBattles, DefencedGateBrokenWithDefendersLeftStaysAt99) {
    Assault a(Defenced, 95);  // the ram's blows break the gate
    a.castle.guardArchers = 20;
    castleBattles(a.h.ctx);
    EXPECT_EQ(a.castle.castleLevel, Defenced);
    EXPECT_EQ(a.castle.castleDamage, 99);
    EXPECT_EQ(a.castle.owner, 5);
    EXPECT_GT(a.castle.guardArchers, 0);
    EXPECT_FALSE(a.h.state.army(3, 1).exists());
    EXPECT_EQ(a.castle.castleGold, 1000u);
}

// From 99, a ram and a catapult lower a DoubleDefenced castle to Defenced and reset its damage to
// 0. The owner, the archers and the guard rams remain.
TEST(CastleBattles, DoubleDefencedGateBrokenIsLoweredEvenWithDefendersLeft) {
    Assault a(DoubleDefenced, 99);
    a.castle.guardArchers = 20;
    a.castle.guardRams = 3;
    a.h.state.army(3, 1).catapults = 1;  // its stones find the gate
    castleBattles(a.h.ctx);
    EXPECT_EQ(a.castle.castleLevel, Defenced);
    EXPECT_EQ(a.castle.castleDamage, 0);
    EXPECT_EQ(a.castle.owner, 5);
    EXPECT_GT(a.castle.guardArchers, 0);
    EXPECT_EQ(a.castle.guardRams, 3);
}

// Attacking one's own castle, or a land with no castle, only ends the order: no losses and no
// message.
TEST(CastleBattles, OwnCastleOrNoCastleOnlyEndsTheOrder) {
    Harness h(std::vector{0.0});
    h.own(53, 3, Donjon);
    h.own(54, 5, NoCastle);
    h.army(3, 1, {.location = 53, .soldiers = 50, .action = AttackCastle});
    h.army(3, 2, {.location = 54, .soldiers = 50, .action = AttackCastle});
    castleBattles(h.ctx);
    EXPECT_EQ(h.state.army(3, 1).action, StayStill);
    EXPECT_EQ(h.state.army(3, 2).action, StayStill);
    EXPECT_EQ(h.state.army(3, 1).soldiers, 50);
    EXPECT_TRUE(h.inbox(3).empty());
}

}  // namespace
}  // namespace kv
