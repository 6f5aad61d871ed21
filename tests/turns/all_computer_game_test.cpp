// Forty turns of a game that the computer plays for all eight families, run
// through the whole phase table: the invariants hold after every turn, and
// the game actually moves (armies, conquests, castles, battles, markets).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gamedata/game_state.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"

namespace kv {
namespace {

// Highest values seen after any turn, except battles and priceChanges, which add up over all forty
// turns.
struct Tally {
    int maxArmies = 0;
    int maxOwned = 0;
    int maxLevel = 0;
    int battles = 0;
    int priceChanges = 0;
};

// Counts the territories 1 to kTerritoryCount for which pred holds; territory numbers start at 1.
int count(const GameState& s, auto pred) {
    int n = 0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        n += pred(s.territory(t)) ? 1 : 0;
    }
    return n;
}

TEST(AllComputerGame, FortyTurnsKeepEveryInvariantAndMoveTheGame) {
    // A constant seed, so the new game and the forty turns draw the same numbers on every run.
    Random random(20240611);
    GameState game;
    FamilySet all;
    all.fill(true);
    distributeDefault(game, all);
    std::string error;
    ASSERT_TRUE(buildNewGame(game, kMaxStartingGold, kDefaultStartingPopulation, DateTime{}, random,
                             &error))
        << error;
    TurnSettings settings;
    settings.computerPlayer.fill(true);
    Tally tally;
    for (int turn = 1; turn <= 40; ++turn) {
        StringTurnLog log;
        const GameState before = game;
        // The callback gives every family an empty ClosedTurn, so no player sends orders and the
        // computer plays all of them. The resolved game becomes the input of the next turn.
        ResolvedTurn r =
            resolveTurn(game, settings, DateTime{}, random, log, [](int) { return ClosedTurn{}; });
        game = r.gameFile;
        // checkInvariants returns the broken rules as text; any entry stops the test at that turn.
        ASSERT_EQ(checkInvariants(game), std::vector<std::string>{}) << "turn " << turn;
        for (int f = 1; f <= kFamilyCount; ++f) {
            int armies = 0;
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                armies += game.army(f, n).exists() ? 1 : 0;
            }
            tally.maxArmies = std::max(tally.maxArmies, armies);
            tally.maxOwned = std::max(
                tally.maxOwned, count(game, [f](const Territory& t) { return t.owner == f; }));
        }
        for (const Territory& t : game.territories) {
            tally.maxLevel = std::max<int>(tally.maxLevel, t.castleLevel);
        }
        for (const Message& m : game.inMessages) {
            tally.battles += m.hasEvent() ? 1 : 0;
        }
        // A territory counts once per turn if any of its prices differs from the turn before.
        for (int t = 1; t <= kTerritoryCount; ++t) {
            tally.priceChanges += before.territory(t).prices != game.territory(t).prices ? 1 : 0;
        }
        // Population must stay within 100 to 50000, and market goods and prices at or under 32000.
        for (const Territory& t : game.territories) {
            ASSERT_GE(t.population, 100u);
            ASSERT_LE(t.population, 50000u);
            for (int k = 0; k < kGoodCount; ++k) {
                ASSERT_LE(t.territoryGoods[k], 32000);
                ASSERT_LE(t.prices[k], 32000);
            }
        }
    }
    // These thresholds only show that the game moved: some family had 3 armies and 5 territories
    // at once, a castle reached level 3, and there was at least one message with an event and one
    // price change.
    EXPECT_GE(tally.maxArmies, 3);
    EXPECT_GE(tally.maxOwned, 5);
    EXPECT_GE(tally.maxLevel, 3) << "no castle was raised";
    EXPECT_GT(tally.battles, 0);
    EXPECT_GT(tally.priceChanges, 0);
}

}  // namespace
}  // namespace kv
