// The arena's statistics on tournaments small enough to count by hand, and
// a tournament that repeats exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/arena.h"

namespace kv {
namespace {

// Two levels, one seat each: level 1 tops level 0 in three games of four.
std::vector<ArenaGame> threeOfFour() {
    return {{{0, 10}, {1, 20}}, {{0, 10}, {1, 30}}, {{0, 40}, {1, 30}}, {{1, 50}, {0, 5}}};
}

TEST(Arena, EloAndIntervalOfATinyTournament) {
    const std::vector<LevelRating> r = rateLevels(threeOfFour(), 2, 200, 7);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].elo, 1000.0);
    // Three wins and one loss, with one drawn meeting as the prior:
    // 400 log10(3.5 / 1.5) above the first level.
    EXPECT_NEAR(r[1].elo, 1000.0 + 400.0 * std::log10(3.5 / 1.5), 0.01);
    EXPECT_DOUBLE_EQ(r[1].winRate, 0.75);
    EXPECT_DOUBLE_EQ(r[0].winRate, 0.25);
    EXPECT_DOUBLE_EQ(r[1].topRate, 0.75);
    EXPECT_EQ(r[1].games, 4);
    EXPECT_LE(r[1].low, r[1].elo);
    EXPECT_GE(r[1].high, r[1].elo);
    EXPECT_LT(r[1].low, r[1].high);
    // The same games rated again give the same table.
    const std::vector<LevelRating> again = rateLevels(threeOfFour(), 2, 200, 7);
    EXPECT_EQ(again[1].low, r[1].low);
    EXPECT_EQ(again[1].high, r[1].high);

    // Ties count half; seats of one level never meet each other.
    const std::vector<ArenaGame> even = {{{0, 10}, {0, 99}, {1, 10}}, {{1, 7}, {0, 7}}};
    const std::vector<LevelRating> e = rateLevels(even, 2, 0, 1);
    EXPECT_NEAR(e[1].elo, 1000.0 + 400.0 * std::log10(1.5 / 2.5), 0.01);
    EXPECT_DOUBLE_EQ(e[1].winRate, 1.0 / 3.0);
}

TEST(Arena, SeatsRotateAndATournamentRepeatsExactly) {
    ArenaOptions options;
    options.levels = {&classicLevel(), findComputerLevel("Warlord")};
    options.games = 2;
    options.turns = 4;
    options.seed = 3;
    EXPECT_EQ(arenaSeating(options, 0), (std::array<int, kFamilyCount>{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(arenaSeating(options, 1), (std::array<int, kFamilyCount>{1, 0, 1, 0, 1, 0, 1, 0}));
    options.lone = true;
    EXPECT_EQ(arenaSeating(options, 2), (std::array<int, kFamilyCount>{0, 0, 1, 0, 0, 0, 0, 0}));
    options.lone = false;
    const std::vector<ArenaGame> first = playArena(options);
    const std::vector<ArenaGame> second = playArena(options);
    ASSERT_EQ(first.size(), 2u);
    for (size_t g = 0; g < first.size(); ++g) {
        for (size_t s = 0; s < first[g].size(); ++s) {
            EXPECT_EQ(first[g][s].score, second[g][s].score);
            EXPECT_EQ(first[g][s].level, second[g][s].level);
        }
    }
}

}  // namespace
}  // namespace kv
