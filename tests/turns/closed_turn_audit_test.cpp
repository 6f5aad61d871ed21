// The ledger of a closed turn: whatever a player does through the screens'
// own rules balances, and every way of writing one's own riches into the
// file is refused with the territory or unit named.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "battles/standard_tactics.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turn_fixture.h"
#include "turns/administration_rules.h"
#include "turns/merge.h"
#include "turns/order_rules.h"
#include "turns/recruiting.h"
#include "turns/ship_orders.h"

namespace kv {
namespace {

// Every family with a stocked, damaged castle at home; Cartan also has two
// armies at home, one next door, one before Leibner's castle, and a damaged
// ship with an army aboard. A Leibner army stands in Cartan's land next
// door and a Leibner ship beside Cartan's, both in Cartan's sight.
GameState startOfTurn() {
    // Every family's home castle holds 4000.40 gold and has damage 12, so purchases and repairs
    // always have something to spend and something to mend.
    GameState s = test::baseGame(5);
    for (int f = 1; f <= kFamilyCount; ++f) {
        Territory& home = s.territory(kDefaultStartingTerritories[f - 1]);
        home.castleGold = 4000;
        home.castleGoldCents = 40;
        home.castleGoods = {600, 500, 200, 3000, 700};
        home.castleDamage = 12;
    }
    // Cartan is family 1 and Leibner family 2; home and next are Cartan's. The ships' zone is the
    // third neighbour of home less kTerritoryCount.
    const int home = kDefaultStartingTerritories[0];
    const int next = world().neighbours(home)[0];
    const int zone = world().neighbours(home)[2] - kTerritoryCount;
    // Giving next to Cartan puts army 3 on its own land with no castle. The cheat cases about army
    // gold and new armies away from a castle rely on this.
    s.territory(next).owner = 1;
    s.army(1, 1) = Army{uint8_t(home), 120, 20, 2, 1, 1, 600, StayStill, 0, 30};
    s.army(1, 2) = Army{uint8_t(home), 45, 6, 0, 0, 0, 0, StayStill, 0, 5};
    s.army(1, 3) = Army{uint8_t(next), 80, 10, 0, 0, 0, 50, StayStill, 0, 10};
    s.ship(1, 1) = Ship{uint8_t(zone), 30, ShipStayStill, 0, 1};
    // Army 4 is the army the ship carries; the cheat cases charge the ship's repair to its gold.
    s.army(1, 4) = Army{201, 60, 5, 0, 0, 0, 120, StayStill, 0, 0};
    // Every Cartan army gets standard tactics; army 5 and Leibner's army get theirs below.
    for (int n : {1, 2, 3, 4}) {
        s.tactics(1, n) = LoadStandardTactics(1);
    }
    s.army(2, 1) = Army{uint8_t(next), 50, 5, 0, 0, 0, 0, StayStill, 0, 5};
    s.army(1, 5) =
        Army{uint8_t(kDefaultStartingTerritories[1]), 60, 5, 0, 0, 0, 0, StayStill, 0, 5};
    s.tactics(1, 5) = LoadStandardTactics(1);
    s.tactics(2, 1) = LoadStandardTactics(2);
    // Leibner's ship shares Cartan's zone, so the random Ships orders may find it attackable.
    s.ship(2, 1) = Ship{uint8_t(zone), 0, ShipStayStill, 0, 2};
    return s;
}

// One visit of the Army screen: random arrows, purchases and new armies,
// then the buffer emptied, or everything undone when it cannot be.
void armyScreenVisit(GameState& s, int family, int area, std::mt19937& rng) {
    // Kept whole so the visit can be thrown away, as the screen's undo does.
    const GameState before = s;
    const ArmyScreenPlace place{family, area};
    UnitBuffer buffer{};
    std::vector<UnitHolder> holders;
    // The holders are the castle and every family army standing in the area. The list is rebuilt
    // after createArmy so the new army can be picked too.
    auto refreshHolders = [&] {
        holders.clear();
        holders.push_back(UnitHolder::castle(area));
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (s.army(family, n).location == area) {
                holders.push_back(UnitHolder::ofArmy(family, n));
            }
        }
    };
    refreshHolders();
    const long long quantities[] = {1, 10, 100, 1000, 10000};
    // Each of the 12 steps does only what the screen would allow: moves need playerHolds, and
    // purchases need a recruit row and recruitingOffered. The quantities often exceed what is
    // there, which leaves the cutting to the rules under test.
    for (int step = 0; step < 12; ++step) {
        const UnitHolder& h = holders[rng() % holders.size()];
        const int row = static_cast<int>(rng() % kUnitRowCount);
        const long long q = quantities[rng() % 5];
        switch (rng() % 4) {
            case 0:
                if (playerHolds(s, place, h)) {
                    takeIntoBuffer(s, place, h, row, q, buffer);
                }
                break;
            case 1:
                if (playerHolds(s, place, h)) {
                    putFromBuffer(s, place, h, row, q, buffer);
                }
                break;
            case 2:
                if (row < kRecruitRowCount && recruitingOffered(s, place, h)) {
                    buyUnits(s, place, h, row, q, buffer);
                }
                break;
            default:
                if (createArmy(s, place, buffer).result == CreateArmyResult::Created) {
                    refreshHolders();
                }
        }
    }
    // The buffer is emptied by offering each row's whole count to every holder in turn. If
    // anything is still left after that, the whole visit reverts to before.
    for (const UnitHolder& h : holders) {
        for (int row = 0; row < kUnitRowCount; ++row) {
            if (playerHolds(s, place, h)) {
                putFromBuffer(s, place, h, row, buffer[static_cast<size_t>(row)], buffer);
            }
        }
    }
    if (!bufferEmpty(buffer)) {
        s = before;  // "Undo Buy/Buffer"
    }
}

// Ten random administration actions on territory t. Return values are ignored because a refused
// action leaves the territory unchanged, as the administration rules tests check. x points into s,
// so spies bought here draw on the same castle gold.
void administrationVisit(GameState& s, int family, int t, std::mt19937& rng) {
    Territory& x = s.territory(t);
    for (int step = 0; step < 10; ++step) {
        const int good = static_cast<int>(rng() % kGoodCount);
        const int q = std::array{1, 10, 100, 1000, 10000}[rng() % 5];
        switch (rng() % 5) {
            case 0:
                buyGoods(x, good, q);
                break;
            case 1:
                sellGoods(x, good, q);
                break;
            case 2:
                repairCastle(x);
                break;
            case 3:
                buySpies(s, family, t, rng() % 2 ? 1 : 10);
                break;
            default:
                setTaxRate(x, static_cast<int>(rng() % 101));
        }
    }
}

// Each existing ship gets 0 to 7 repair attempts and a random tactic.
void shipsVisit(GameState& s, int family, std::mt19937& rng) {
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (!s.ship(family, n).exists()) {
            continue;
        }
        for (int k = static_cast<int>(rng() % 8); k > 0; --k) {
            repairShip(s, family, n);
        }
        setShipTactic(s, family, n, static_cast<int>(rng() % kShipTacticCount));
    }
}

// The Select Window answered at random; refusals only shown.
class RandomSelectWindow : public OrderPrompts {
  public:
    // Keeps a reference to the caller's generator, which must outlive the prompts.
    explicit RandomSelectWindow(std::mt19937& rng) : rng_(rng) {}
    // Answers are 1-based item numbers, picked uniformly.
    int select(const std::string&, const std::vector<std::string>& items) override {
        return static_cast<int>(rng_() % items.size()) + 1;
    }
    // Refusal notices and beeps are dropped, and the random play just goes on.
    void show(PromptIcon, const std::string&) override {}
    void beep() override {}

  private:
    std::mt19937& rng_;
};

// The list must not be empty, since the pick is a remainder by its size.
int randomDestination(MapShow show, int here, std::mt19937& rng) {
    const std::vector<int> list = destinationList(show, here);
    return list[rng() % list.size()];
}

// Orders as the Army Orders buttons (on land), the map clicks and the Ships
// screen give them; a later order replaces an earlier one.
void ordersVisit(GameState& s, int family, std::mt19937& rng) {
    // Units are visited by number. An army, ship and spy with the same number are handled
    // independently, and unitArea yields 0 for one that is not there.
    RandomSelectWindow prompts(rng);
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (const int here = unitArea(s, MapShow::Armies, {family, n})) {
            const OrderContext ctx{family, here, false};
            // Outside a land area only the map click is used (pick 7 falls to the default).
            const unsigned pick = isLandArea(here) ? rng() % 8 : 7;
            switch (pick) {
                case 0:
                    orderAttackArmy(s, ctx, n, prompts);
                    break;
                case 1:
                    orderAttackCastle(s, ctx, n, prompts);
                    break;
                case 2:
                    orderPillage(s, ctx, n);
                    break;
                case 3:
                    orderCombine(s, ctx, n, prompts);
                    break;
                case 4:
                    orderBuildCastle(s, ctx, n, prompts);
                    break;
                case 5:
                    orderBuildShip(s, ctx, n, prompts);
                    break;
                default:
                    orderByMapClick(s, ctx, MapShow::Armies, {family, n},
                                    randomDestination(MapShow::Armies, here, rng), prompts);
            }
        }
        if (const int here = unitArea(s, MapShow::Ships, {family, n})) {
            const auto enemies = attackableShips(s, family, n);
            // Half the time, a ship with attackable enemies attacks one of them; otherwise it is
            // moved by a map click.
            if (!enemies.empty() && rng() % 2 == 0) {
                orderShipAttack(s, family, n, enemies[rng() % enemies.size()]);
            } else {
                orderByMapClick(s, OrderContext{family, here, false}, MapShow::Ships, {family, n},
                                randomDestination(MapShow::Ships, here, rng), prompts);
            }
        }
        if (const int here = unitArea(s, MapShow::Spies, {family, n})) {
            orderByMapClick(s, OrderContext{family, here, false}, MapShow::Spies, {family, n},
                            randomDestination(MapShow::Spies, here, rng), prompts);
        }
    }
}

// A whole honest turn of `family` on its own view of the game.
GameState playHonestly(const GameState& game, int family, unsigned seed) {
    std::mt19937 rng(seed);
    // The player sees and changes only their own view of the game, and the audit compares that
    // result with the full game.
    GameState s = test::playerView(game, family);
    for (int visit = 0; visit < 8; ++visit) {
        std::vector<int> places;
        // Places are the territories where bufferOffered allows the Army screen. Each of the 8
        // visits picks one of them and one of four screens.
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (bufferOffered(s, family, t)) {
                places.push_back(t);
            }
        }
        const int t = places[rng() % places.size()];
        switch (rng() % 4) {
            case 0:
                armyScreenVisit(s, family, t, rng);
                break;
            case 1:
                // Administration needs the territory to be owned and to have a castle; elsewhere
                // the visit does nothing.
                if (s.territory(t).owner == family && hasCastle(s.territory(t))) {
                    administrationVisit(s, family, t, rng);
                }
                break;
            case 2:
                ordersVisit(s, family, rng);
                break;
            default:
                shipsVisit(s, family, rng);
        }
    }
    return s;
}

TEST(ClosedTurnLedger, HonestTurnsPlayedThroughTheScreensRulesAreAccepted) {
    const GameState game = startOfTurn();
    int changed = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        // Every fourth seed plays a family chosen by seed / 4 modulo kFamilyCount; the rest play
        // Cartan, whose setup has the most units.
        const int family = seed % 4 == 0 ? static_cast<int>(seed / 4 % kFamilyCount) + 1 : 1;
        const GameState closed = playHonestly(game, family, seed);
        changed += !(closed == test::playerView(game, family));
        const auto fault = findClosedTurnFault(game, closed, family);
        // gtest streams the message only when the check fails, so *fault is read only when a fault
        // exists.
        ASSERT_FALSE(fault) << "seed " << seed << ", family " << family << ": " << *fault;
    }
    // More than 300 of the 400 closed turns must differ from the unplayed view, so the test
    // accepts real play and not just untouched files.
    EXPECT_GT(changed, 300);  // the sessions did real work
}

// Army gold moved into a castle near its 16,000,000 gold: the Army screen
// gives exactly the room the audit allows, the cents counted, so the turn
// it leaves is accepted.
TEST(ClosedTurnLedger, TheArmyScreenFillsACastleOnlyAsFarAsTheAuditAllows) {
    const int home = kDefaultStartingTerritories[0];
    struct Case {
        uint32_t gold;
        uint8_t cents;
        long long takenFromCastle;
        long long movedIn;
    };
    // The limit is 16,000,000.00. From 15,999,900.40 the room is 99.60, so only 99 whole gold go
    // in; from 15,999,900.00 exactly 100 fit; at the limit or a cent below it none fit. A castle
    // 99 cents over the limit first gives up 100 gold, which leaves 15,999,900.99 and room for 99.
    const Case cases[] = {
        {15'999'900, 40, 0, 99},
        {15'999'900, 0, 0, 100},
        {15'999'999, 99, 0, 0},
        {16'000'000, 0, 0, 0},
        // Above the limit by its cents, as the economy may leave it.
        {16'000'000, 99, 100, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + "." + std::to_string(c.cents));
        GameState game = startOfTurn();
        game.territory(home).castleGold = c.gold;
        game.territory(home).castleGoldCents = c.cents;
        GameState s = test::playerView(game, 1);
        const ArmyScreenPlace place{1, home};
        const UnitHolder castle = UnitHolder::castle(home);
        const UnitHolder army = UnitHolder::ofArmy(1, 1);
        UnitBuffer buffer{};
        // Gold is taken from the castle first and then from army 1, so the buffer holds more than
        // the castle can take back.
        takeIntoBuffer(s, place, castle, RowGold, c.takenFromCastle, buffer);
        takeIntoBuffer(s, place, army, RowGold, 10000, buffer);
        EXPECT_EQ(castleGoldRoom(s.territory(home)), c.movedIn);
        // The castle receives only castleGoldRoom, and the army takes the rest so the buffer ends
        // empty.
        EXPECT_EQ(putFromBuffer(s, place, castle, RowGold, 10000, buffer), c.movedIn);
        putFromBuffer(s, place, army, RowGold, 10000, buffer);
        ASSERT_TRUE(bufferEmpty(buffer));
        const auto fault = findClosedTurnFault(game, s, 1);
        EXPECT_FALSE(fault) << *fault;
    }
}

TEST(ClosedTurnLedger, EveryWayOfWritingRichesIntoTheFileIsRefused) {
    const GameState game = startOfTurn();
    const int home = kDefaultStartingTerritories[0];
    const int next = world().neighbours(home)[0];
    // Finds the first territory Cartan owns that has no castle; the loop expects one to exist at
    // the start of the turn.
    int bare = 1;  // a Cartan territory without a castle
    while (game.territory(bare).owner != 1 || hasCastle(game.territory(bare))) {
        ++bare;
    }
    struct Case {
        const char* what;
        std::function<void(GameState&)> cheat;
        const char* named;  // what the refusal must say
    };
    // Each cheat edits Cartan's view directly, without going through the screens. named is a
    // fragment the refusal text must contain, often the ledger's own numbers, such as castle gold
    // shown against the 4000.40 it should be.
    const std::vector<Case> cases = {
        {"castle gold raised", [&](GameState& s) { s.territory(home).castleGold = 16000000; },
         "castle gold 16000000.40, but 4000.40"},
        {"army gold raised", [](GameState& s) { s.army(1, 2).gold = 5000; }, "castle gold"},
        {"army gold raised where there is no castle", [](GameState& s) { s.army(1, 3).gold = 900; },
         "gold instead of 50"},
        {"a full new army for nothing",
         [&](GameState& s) {
             // A new army at home with 160 soldiers and 5000 gold that nothing paid for; the
             // refusal must name the territory.
             s.army(1, 9) = Army{uint8_t(home), 160, 40, 5, 4, 5, 5000, StayStill, 0, 90};
             s.tactics(1, 9) = LoadStandardTactics(1);
         },
         "Territory # 98"},
        {"a new army beside an own army",
         [&](GameState& s) {
             // A new army on next, where Cartan has an army but no castle to raise one from.
             s.army(1, 9) = Army{uint8_t(next), 40, 5, 0, 0, 0, 0, StayStill, 0, 0};
             s.tactics(1, 9) = LoadStandardTactics(1);
         },
         "have appeared with no castle"},
        {"an army of 255 soldiers", [](GameState& s) { s.army(1, 1).soldiers = 255; },
         "at most 160"},
        {"castle goods of 65535",
         [&](GameState& s) { s.territory(home).castleGoods[Iron] = 65535; }, "castle Iron 65535"},
        {"a Donjon made Double Defenced with a full garrison",
         [&](GameState& s) {
             // Raising the level and filling the garrison at once must be caught by the castle and
             // population check.
             s.territory(home).castleLevel = DoubleDefenced;
             s.territory(home).guardSoldiers = 255;
         },
         "castle, population"},
        {"a castle's gold on a territory without one",
         [&](GameState& s) { s.territory(bare).castleGold = 10000; }, "no castle to administer"},
        {"19 spies for nothing",
         [&](GameState& s) {
             for (int n = 2; n <= 20; ++n) {
                 // Nineteen spies are placed at home without their 25 gold each leaving the
                 // castle, so the refusal points to castle gold.
                 s.spy(1, n) = Spy{uint8_t(home), uint8_t(home)};
             }
         },
         "castle gold"},
        {"more people", [&](GameState& s) { s.territory(home).population += 1000; }, "population"},
        {"dearer Iron", [&](GameState& s) { s.territory(home).prices[Iron] += 1; }, "prices"},
        {"market goods out of nothing",
         [&](GameState& s) { s.territory(home).territoryGoods[Food] += 500; }, "castle gold"},
        {"castle repaired for free", [&](GameState& s) { s.territory(home).castleDamage = 0; },
         "castle gold"},
        {"ship repaired for free", [](GameState& s) { s.ship(1, 1).damage = 0; },
         "after repairing 30%"},
        {"a ship without an army repaired",
         [](GameState& s) {
             // One percent of ship repair is paid with 5 gold of army 4, but a soldier is added as
             // well. The refusal must count the 61 soldiers now aboard Ship # 1, one more than the
             // 60 it had.
             s.army(1, 4).gold -= 5;
             s.ship(1, 1).damage -= 1;
             s.army(1, 4).soldiers += 1;
         },
         "aboard Ship # 1 holds 61 soldiers"},
        {"an army deleted after emptying it into the castle",
         [&](GameState& s) {
             // Army 2's 45 soldiers go into the garrison and the army is cleared; the refusal must
             // say that the army disappeared.
             s.territory(home).guardSoldiers += 45;
             s.army(1, 2) = Army{};
         },
         "Army # 2 has disappeared"},
        {"men taken below an army's minimum",
         [&](GameState& s) {
             // Army 2 falls from 45 to 35 soldiers, under the 40 that must stay.
             s.army(1, 2).soldiers -= 10;
             s.territory(home).guardSoldiers += 10;
         },
         "at least 40 must stay"},
        {"a garrison above the Donjon's room",
         [&](GameState& s) {
             // 50 of army 1's soldiers go into the garrison, more than the Donjon holds.
             s.army(1, 1).soldiers -= 50;
             s.territory(home).guardSoldiers += 50;
         },
         "at most 40 fit"},
        {"tax above 100", [&](GameState& s) { s.territory(home).taxRate = 101; }, "at most 100"},
    };
    // Each cheat starts from a fresh view. A missing fault is reported with ADD_FAILURE and
    // skipped, so *fault is never read when it is empty.
    for (const Case& c : cases) {
        GameState closed = test::playerView(game, 1);
        c.cheat(closed);
        const auto fault = findClosedTurnFault(game, closed, 1);
        if (!fault) {
            ADD_FAILURE() << "accepted: " << c.what;
            continue;
        }
        EXPECT_NE(fault->find(c.named), std::string::npos) << c.what << ": " << *fault;
    }
    // Another family's closed turn under Cartan's name.
    EXPECT_TRUE(findClosedTurnFault(game, test::playerView(game, 2), 1));
}

}  // namespace
}  // namespace kv
