/*
 * Runs the arena command: it checks the command line, turns the options into an ArenaOptions, has
 * playArena play the games, has rateLevels rate each level from them, and prints one table row per
 * level. The option checks must all pass before any game is played. Each bad value ends the
 * command through cmd.bad with its own message. The rows follow the order of options.levels, and
 * the ratings are indexed in that same order.
 */
#include <cstdio>
#include <ostream>

#include "ai/arena.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/turn_cli.h"

namespace kv::master {

namespace {

constexpr const char* kArenaHelp =
    "Usage: korvanth-master arena [--levels A,B,...] [--games N] [--turns N] [--seed N]\n"
    "                             [--lone] [--bootstrap N]\n"
    "Plays games between computer levels in memory (nothing is written) and prints\n"
    "each level's win rate, its Elo rating with a 95 % interval, and how often one\n"
    "of its families ended with the top score. The levels share the eight seats of\n"
    "every game in turn, shifted by one family from game to game; every game has\n"
    "its own seed drawn from --seed, so the same options give the same table.\n"
    "Two families of different levels in one game meet once: the higher score\n"
    "wins, equal scores are a draw. The first level is held at 1000 Elo.\n"
    "  --levels     the levels, weakest first (default: all, from 'levels')\n"
    "  --games      number of games, 1..100000 (default 16)\n"
    "  --turns      turns per game, 2..1000 (default 60)\n"
    "  --seed       seed of the tournament (default 1)\n"
    "  --lone       one family of the last level against seven of the first\n"
    "               (its seat moving round the table), e.g. --levels Classic,Warlord\n"
    "  --bootstrap  resamples of the games for the intervals (default 400)\n";

// Formats v with exactly `decimals` digits after the point, rounded by snprintf; for example
// fixed(1012.6, 0) gives "1013".
std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Right-aligns s by adding spaces on the left; "52.3 %" at width 10 gets four spaces, and a string
// already as wide or wider comes back unchanged, which shifts the rest of that row.
std::string padded(const std::string& s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

}  // namespace

int cmdArena(const Args& args, Streams io) {
    CommandArgs cmd("arena", io);
    // When parse yields a value the command is already finished (help was shown or the arguments
    // were rejected), and that value is its exit status.
    if (auto done = cmd.parse(args, {"--levels", "--games", "--turns", "--seed", "--bootstrap"},
                              {"--lone"}, kArenaHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    if (!p.positional.empty()) {
        return cmd.bad("arena takes no directory (see --help)");
    }
    ArenaOptions options;
    if (auto v = p.value("--levels")) {
        size_t start = 0;
        // The `<=` gives one more pass after a trailing comma, so an empty piece is looked up like
        // any name. For "A,B": name "A", start 2; then no comma, so comma becomes 3, name "B",
        // start 4, and the loop stops.
        while (start <= v->size()) {
            size_t comma = v->find(',', start);
            if (comma == std::string::npos) {
                comma = v->size();
            }
            const std::string name = v->substr(start, comma - start);
            const ComputerLevel* level = findComputerLevel(name);
            if (level == nullptr) {
                return cmd.bad("--levels: no level called '" + name + "'");
            }
            options.levels.push_back(level);
            start = comma + 1;
        }
    } else {
        options.levels = computerLevels();
    }
    // This counts entries, not distinct levels, so the same level named twice passes.
    if (options.levels.size() < 2) {
        return cmd.bad("--levels wants at least two levels");
    }
    // Each value is range-checked before the cast, so the narrowing to int cannot overflow.
    long long n = 0;
    if (auto v = p.value("--games")) {
        if (!parseNumber(*v, 1, 100000, n)) {
            return cmd.bad("--games wants a number 1..100000");
        }
        options.games = static_cast<int>(n);
    }
    if (auto v = p.value("--turns")) {
        if (!parseNumber(*v, 2, 1000, n)) {
            return cmd.bad("--turns wants a number 2..1000");
        }
        options.turns = static_cast<int>(n);
    }
    if (auto v = p.value("--seed")) {
        // The lower bound of 0 keeps the cast to uint64_t from wrapping a negative seed.
        if (!parseNumber(*v, 0, INT64_MAX, n)) {
            return cmd.bad("--seed wants a non-negative number");
        }
        options.seed = static_cast<uint64_t>(n);
    }
    long long resamples = 400;
    // Parsed straight into resamples, so the default of 400 holds when the option is absent; 0 is
    // accepted.
    if (auto v = p.value("--bootstrap"); v && !parseNumber(*v, 0, 100000, resamples)) {
        return cmd.bad("--bootstrap wants a number 0..100000");
    }
    options.lone = p.has("--lone");

    const std::vector<ArenaGame> games = playArena(options);
    const int count = static_cast<int>(options.levels.size());
    // The same seed that drew the games also seeds the resampling, so equal options print an equal
    // table.
    const std::vector<LevelRating> ratings =
        rateLevels(games, count, static_cast<int>(resamples), options.seed);
    io.out << options.games << " games of " << options.turns << " turns, seed " << options.seed
           << (options.lone ? ", one " + options.levels.back()->name() + " against seven " +
                                  options.levels.front()->name()
                            : std::string())
           << "\n";
    io.out << "Level       Win rate    Elo   95 % interval   Top score\n";
    for (int i = 0; i < count; ++i) {
        const LevelRating& r = ratings[static_cast<size_t>(i)];
        const std::string& name = options.levels[static_cast<size_t>(i)]->name();
        // The name is padded on the right to 10 columns; a longer name is printed whole and pushes
        // the row's other columns along.
        io.out << name << std::string(10 - std::min<size_t>(name.size(), 10), ' ')
               << padded(fixed(100 * r.winRate, 1) + " %", 10) << padded(fixed(r.elo, 0), 7)
               << padded(fixed(r.low, 0) + ".." + fixed(r.high, 0), 16)
               << padded(fixed(100 * r.topRate, 1) + " %", 12) << "\n";
    }
    return 0;
}

}  // namespace kv::master
