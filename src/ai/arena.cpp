/*
 * Plays whole games in memory with only computer players, then rates the levels that played them.
 * playArena seats the levels for each game with arenaSeating. It derives each game's seed from the
 * options' seed and the game index, and calls playArenaGame. playArenaGame builds a default new
 * game with every family computer-played, resolves turns until the turn count is reached and
 * returns each family's final score. rateLevels turns those per-seat scores into pairwise meetings
 * through countMeetings and fits strengths with fitElo. It then bootstraps whole games with a
 * seeded Random to get the 2.5 % and 97.5 % points of each level's Elo.
 */
#include "ai/arena.h"

#include <algorithm>
#include <cmath>

#include "gamedata/clock.h"
#include "gamedata/random.h"
#include "turns/new_game.h"
#include "turns/score.h"

namespace kv {

namespace {

// Drops every log line, since only the final tables are read after the games.
class SilentLog : public TurnLog {
  public:
    void write(const std::string&) override {}
};

// Bradley-Terry strengths by the minorisation-maximisation iteration, with
// one tied meeting against every other level added as a prior, so a level
// that won or lost everything still has a finite rating.
std::vector<double> fitElo(const std::vector<std::vector<double>>& wins, int n) {
    // Every level starts at strength 1, and exactly 500 update rounds run with no convergence
    // test.
    std::vector<double> gamma(static_cast<size_t>(n), 1.0);
    for (int iter = 0; iter < 500; ++iter) {
        std::vector<double> next(gamma.size());
        for (int i = 0; i < n; ++i) {
            double won = 0;
            double denominator = 0;
            for (int j = 0; j < n; ++j) {
                if (i == j) {
                    continue;
                }
                // The added 0.5 each way is the tied prior meeting: even with no recorded wins
                // against anyone, a level keeps a positive total and so a positive strength.
                const double wij = wins[i][j] + 0.5;
                const double wji = wins[j][i] + 0.5;
                won += wij;
                denominator += (wij + wji) / (gamma[i] + gamma[j]);
            }
            // With a single level there are no opponents, so the denominator stays 0 and the
            // strength stays 1.
            next[i] = denominator > 0 ? won / denominator : gamma[i];
        }
        // The fit fixes only ratios, so dividing by level 0's strength pins it at gamma 1, which
        // is Elo 1000 below.
        const double anchor = next[0];
        for (double& g : next) {
            g /= anchor;
        }
        gamma = next;
    }
    std::vector<double> elo(gamma.size());
    for (size_t i = 0; i < gamma.size(); ++i) {
        // A strength ratio of 10 is 400 points: gamma 2 gives about 1000 + 400 × 0.301 = 1120.
        elo[i] = 1000.0 + 400.0 * std::log10(gamma[i]);
    }
    return elo;
}

// Each pair of seats with different levels in one game is one meeting. The higher score gets a
// full win, equal scores give half to each, and seats of the same level are skipped.
void countMeetings(const ArenaGame& game, std::vector<std::vector<double>>& wins) {
    for (size_t a = 0; a < game.size(); ++a) {
        for (size_t b = a + 1; b < game.size(); ++b) {
            const ArenaSeat& x = game[a];
            const ArenaSeat& y = game[b];
            if (x.level == y.level) {
                continue;
            }
            if (x.score > y.score) {
                wins[x.level][y.level] += 1;
            } else if (y.score > x.score) {
                wins[y.level][x.level] += 1;
            } else {
                wins[x.level][y.level] += 0.5;
                wins[y.level][x.level] += 0.5;
            }
        }
    }
}

std::vector<std::vector<double>> emptyTable(int n) {
    return std::vector<std::vector<double>>(static_cast<size_t>(n),
                                            std::vector<double>(static_cast<size_t>(n), 0.0));
}

}  // namespace

// Every family becomes a computer player at its seat's level, with a null seat meaning Classic.
// Turns are resolved until the header's turn number reaches `turns`.
std::array<int, kFamilyCount> playArenaGame(
    const std::array<const ComputerLevel*, kFamilyCount>& seats, int turns, uint64_t seed) {
    Random random(seed);
    const DateTime now{2026, 1, 1, 12, 0, 0};
    GameState game;
    FamilySet all{};
    all.fill(true);
    distributeDefault(game, all);
    buildNewGame(game, kDefaultStartingGold, kDefaultStartingPopulation, now, random, nullptr);
    TurnSettings settings;
    std::array<std::string, kFamilyCount> levels;
    for (int f = 0; f < kFamilyCount; ++f) {
        settings.computerPlayer[f] = true;
        levels[f] = seats[f] ? seats[f]->name() : classicLevel().name();
    }
    applyComputerLevels(settings, levels);
    SilentLog log;
    while (game.header.turnNumber() < turns) {
        ResolvedTurn r = resolveTurn(game, settings, now, random, log, {});
        game = std::move(r.gameFile);
        // The arena reads nothing but the tables: the in-boxes would only
        // grow the copies.
        game.inMessages.clear();
    }
    std::array<int, kFamilyCount> scores{};
    for (const ScoreRow& row : rankFamilies(game)) {
        // Rows carry 1-based family numbers, and the returned array is indexed from 0.
        scores[row.family - 1] = row.score;
    }
    return scores;
}

// Example with three levels in game 1: (f + 1) % 3 seats families 0..7 at levels 1,2,0,1,2,0,1,2.
// With lone, family g modulo the family count gets the last level and the others level 0.
std::array<int, kFamilyCount> arenaSeating(const ArenaOptions& options, int g) {
    std::array<int, kFamilyCount> seat{};
    const int n = static_cast<int>(options.levels.size());
    for (int f = 0; f < kFamilyCount; ++f) {
        if (options.lone) {
            seat[f] = f == g % kFamilyCount ? n - 1 : 0;
        } else {
            seat[f] = (f + g) % n;
        }
    }
    return seat;
}

std::vector<ArenaGame> playArena(const ArenaOptions& options) {
    std::vector<ArenaGame> out;
    for (int g = 0; g < options.games; ++g) {
        const auto seating = arenaSeating(options, g);
        std::array<const ComputerLevel*, kFamilyCount> seats{};
        for (int f = 0; f < kFamilyCount; ++f) {
            seats[f] = options.levels[static_cast<size_t>(seating[f])];
        }
        // Every game its own seed, the same whatever else is played.
        uint64_t s = options.seed * 1000003ull + static_cast<uint64_t>(g);
        const auto scores = playArenaGame(seats, options.turns, Random::splitmix(s));
        ArenaGame game;
        for (int f = 0; f < kFamilyCount; ++f) {
            // The seat records the level index, not the pointer, beside that family's score.
            game.push_back({seating[f], scores[f]});
        }
        out.push_back(std::move(game));
    }
    return out;
}

std::vector<LevelRating> rateLevels(const std::vector<ArenaGame>& games, int levelCount,
                                    int resamples, uint64_t seed) {
    std::vector<LevelRating> out(static_cast<size_t>(levelCount));
    // A count of zero or less returns the empty list before any table is built.
    if (levelCount <= 0) {
        return out;
    }
    auto wins = emptyTable(levelCount);
    for (const ArenaGame& game : games) {
        countMeetings(game, wins);
        int top = 0;
        for (const ArenaSeat& s : game) {
            top = std::max(top, s.score);
        }
        std::vector<bool> seen(static_cast<size_t>(levelCount), false);
        std::vector<bool> topped(static_cast<size_t>(levelCount), false);
        for (const ArenaSeat& s : game) {
            seen[s.level] = true;
            // A level tops a game when any of its seats equals the top score, so a tie at the top
            // credits every tied level.
            topped[s.level] = topped[s.level] || s.score == top;
        }
        for (int i = 0; i < levelCount; ++i) {
            out[i].games += seen[i] ? 1 : 0;
            // topRate holds a count here and becomes a share in the loop below.
            out[i].topRate += topped[i] ? 1 : 0;
        }
    }
    for (int i = 0; i < levelCount; ++i) {
        double won = 0;
        double met = 0;
        for (int j = 0; j < levelCount; ++j) {
            won += wins[i][j];
            met += wins[i][j] + wins[j][i];
        }
        // The share is wins over all meetings involving level i, with ties counted half to each
        // side; a level with no meetings gets 0.
        out[i].winRate = met > 0 ? won / met : 0;
        out[i].topRate = out[i].games > 0 ? out[i].topRate / out[i].games : 0;
    }
    const std::vector<double> elo = fitElo(wins, levelCount);
    std::vector<std::vector<double>> samples(static_cast<size_t>(levelCount));
    Random random(seed);
    // Each resample draws games.size() games with replacement and refits. With no games there are
    // no samples, and the interval collapses to the point estimate below.
    for (int r = 0; r < resamples && !games.empty(); ++r) {
        auto w = emptyTable(levelCount);
        for (size_t k = 0; k < games.size(); ++k) {
            countMeetings(games[static_cast<size_t>(random.below(static_cast<int>(games.size())))],
                          w);
        }
        const std::vector<double> e = fitElo(w, levelCount);
        for (int i = 0; i < levelCount; ++i) {
            samples[i].push_back(e[i]);
        }
    }
    for (int i = 0; i < levelCount; ++i) {
        out[i].elo = elo[i];
        std::vector<double>& s = samples[i];
        if (s.empty()) {
            out[i].low = out[i].high = elo[i];
            continue;
        }
        std::sort(s.begin(), s.end());
        const auto at = [&s](double q) {
            // Nearest rank: with 200 samples, 0.025 picks index 0.025 × 199 + 0.5 → 5, and 0.975
            // picks index 194.
            const size_t k = static_cast<size_t>(q * static_cast<double>(s.size() - 1) + 0.5);
            return s[std::min(k, s.size() - 1)];
        };
        out[i].low = at(0.025);
        out[i].high = at(0.975);
    }
    return out;
}

}  // namespace kv
