#pragma once
// The arena: whole games between computer levels, played in memory with the
// real Turn Manager, seats rotated and seeds fixed, so a tournament repeats
// exactly; and the statistics that turn the final scores into win rates and
// Elo ratings with their 95 % intervals.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/computer_level.h"

namespace kv {

// One game's final standing: the level index and the score of each seat
// (family) still counted.
struct ArenaSeat {
    int level = 0;
    int score = 0;
};
using ArenaGame = std::vector<ArenaSeat>;

// The score table after `turns` turns of a game whose families are played
// by `seats` (family 1 first), with `seed` for every draw.
std::array<int, kFamilyCount> playArenaGame(
    const std::array<const ComputerLevel*, kFamilyCount>& seats, int turns, uint64_t seed);

struct LevelRating {
    double winRate = 0;  // share of the meetings with another level's seats won (a tie is half)
    double elo = 0;
    double low = 0;  // 95 % interval
    double high = 0;
    double topRate = 0;  // share of its games in which one of its seats had the top score
    int games = 0;
};

// Ratings of `levelCount` levels from the games: every two seats of
// different levels in one game are a meeting, won by the higher score.
// The first level is held at 1000; the interval comes from `resamples`
// bootstrap draws of whole games, seeded by `seed`.
std::vector<LevelRating> rateLevels(const std::vector<ArenaGame>& games, int levelCount,
                                    int resamples, uint64_t seed);

struct ArenaOptions {
    std::vector<const ComputerLevel*> levels;  // weakest first
    int games = 16;
    int turns = 60;
    uint64_t seed = 1;
    // One seat of the last level against seven of the first, instead of
    // the levels sharing the seats.
    bool lone = false;
};

// The seats of game `g`: the levels in turn around the table, shifted by
// one family each game; with `lone`, the one seat moves round the table.
std::array<int, kFamilyCount> arenaSeating(const ArenaOptions& options, int g);

std::vector<ArenaGame> playArena(const ArenaOptions& options);

}  // namespace kv
