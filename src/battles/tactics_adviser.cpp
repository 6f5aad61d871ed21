#include "battles/tactics_adviser.h"

#include <algorithm>
#include <unordered_set>

#include "battles/standard_tactics.h"

namespace kv {

namespace {

// 0-based positions of a side's tactics in a kind 1 descriptor: the 29
// targets from byte 7 (side 1) or 40 (side 2), the option byte 70 or 71.
constexpr size_t targetsAt(int side) {
    return side == 2 ? 39 : 6;
}
constexpr size_t optionAt(int side) {
    return side == 2 ? 70 : 69;
}

constexpr int kTargets = 29;
constexpr int kOptionIndex = 29;

struct SideMen {
    int soldiers = 0, knights = 0, archers = 0;
    int total() const { return soldiers + knights + archers; }
};

SideMen menOf(const BattleDescriptor& d, int side) {
    if (side == 2) {
        return {d[37], d[38], d[72]};
    }
    return {d[4], d[5], d[71]};
}

// The groups (0-based) the engine deploys for these men: only their targets
// can change the battle.
std::vector<int> deployedGroups(const SideMen& m) {
    std::vector<int> groups;
    const auto add = [&groups](int men, int first, int count) {
        for (int g = 0; g < count && men > 10 * g; ++g) {
            groups.push_back(first + g);
        }
    };
    add(m.soldiers, 0, 16);
    add(m.archers, 16, 9);
    add(m.knights, 25, 4);
    return groups;
}

enum GroupKind { SoldierGroups, ArcherGroups, KnightGroups };

GroupKind kindOfGroup(int g) {
    return g < 16 ? SoldierGroups : g < 25 ? ArcherGroups : KnightGroups;
}

int cellRow(int n) {
    return 1 + (n - 1) / 15;
}
int cellColumn(int n) {
    return n - 15 * (cellRow(n) - 1);
}
uint8_t cellAt(int row, int column) {
    return static_cast<uint8_t>(15 * (std::clamp(row, 1, 15) - 1) + std::clamp(column, 1, 15));
}
// A target the editor could not have written is moved as if it stood on the
// nearest field cell.
uint8_t shifted(uint8_t target, int rows, int columns) {
    const int n = std::clamp(int(target), 1, 225);
    return cellAt(cellRow(n) + rows, cellColumn(n) + columns);
}

// The search's own generator: the same set-up always gets the same
// candidates, and the game's generator is never drawn from.
struct SplitMix {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % uint64_t(n)); }
};

uint64_t fingerprint(const BattleDescriptor& d, int side) {
    uint64_t h = 1469598103934665603ull ^ uint64_t(side);
    for (uint8_t b : d) {
        h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

struct TacticsHash {
    size_t operator()(const ArmyTactics& t) const {
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : t) {
            h = (h ^ b) * 1099511628211ull;
        }
        return size_t(h);
    }
};

class Search {
  public:
    Search(const BattleDescriptor& setup, int side, const AdviserOptions& options,
           TacticsSuggestion& out)
        : side_(side),
          budget_(options.maxBattles),
          groups_(deployedGroups(menOf(setup, side))),
          rng_{fingerprint(setup, side)},
          out_(out) {
        const int enemy = 3 - side;
        if (options.enemyTacticsKnown) {
            out.opponents.push_back(descriptorTactics(setup, enemy));
        } else {
            for (int n : kAdviserStandardOpponents) {
                out.opponents.push_back(LoadStandardTactics(n));
            }
        }
        for (const ArmyTactics& t : out.opponents) {
            fields_.push_back(withTactics(setup, enemy, t));
        }
    }

    void run() {
        const ArmyTactics start = descriptorTactics(fields_.front(), side_);
        // The start is always fought, whatever the budget: the caller shows
        // its result beside the suggestion.
        out_.start = fight(start);
        out_.suggestion = out_.start;
        if (groups_.empty()) {
            return;
        }
        const std::vector<TacticsTrial> restarts = seeds(start);
        for (size_t i = 0; i < restarts.size() && left() > 0; ++i) {
            // Later starting points get what the earlier ones left over.
            const int share = left() / int(restarts.size() - i);
            climb(restarts[i], out_.battlesFought + share);
        }
        // What is left goes to kicks: the best so far with a few groups sent
        // anywhere and another option byte, climbed again. A climb that
        // finds nothing new ends at once, so the kicks are bounded too.
        for (int kick = 0; kick < 8 && affordable(budget_); ++kick) {
            ArmyTactics t = out_.suggestion.tactics;
            for (int k = 0; k < 3; ++k) {
                t[size_t(groups_[size_t(rng_.below(int(groups_.size())))])] =
                    static_cast<uint8_t>(1 + rng_.below(225));
            }
            const int option = rng_.below(16);
            t[kOptionIndex] = static_cast<uint8_t>((option / 4) * 16 + option % 4);
            if (seen_.contains(t)) {
                continue;
            }
            climb(fight(t), budget_);
        }
    }

  private:
    int left() const { return budget_ - out_.battlesFought; }
    bool affordable(int limit) const {
        return out_.battlesFought + int(fields_.size()) <= std::min(limit, budget_);
    }

    TacticsTrial fight(const ArmyTactics& t) {
        TacticsTrial trial;
        trial.tactics = t;
        seen_.insert(t);
        for (const BattleDescriptor& field : fields_) {
            const BattleDescriptor d = withTactics(field, side_, t);
            const BattleResult r = fightBattle(engine_, d);
            const TacticsOutcome o = sideOutcome(d, side_, r);
            trial.outcome.battles += o.battles;
            trial.outcome.wins += o.wins;
            trial.outcome.ownLosses += o.ownLosses;
            trial.outcome.enemyLosses += o.enemyLosses;
            trial.results.push_back(r);
            ++out_.battlesFought;
        }
        if (betterOutcome(trial.outcome, out_.suggestion.outcome)) {
            out_.suggestion = trial;
        }
        return trial;
    }

    // Fights `t` when it is new and the budget allows, and takes it as the
    // current tactics when it ranks above them.
    bool tryMove(const ArmyTactics& t, TacticsTrial& current, int limit) {
        if (seen_.contains(t) || !affordable(limit)) {
            return false;
        }
        TacticsTrial trial = fight(t);
        if (!betterOutcome(trial.outcome, current.outcome)) {
            return false;
        }
        current = std::move(trial);
        return true;
    }

    ArmyTactics withGroupsOf(const ArmyTactics& base, const ArmyTactics& from) const {
        ArmyTactics t = base;
        for (int g : groups_) {
            t[size_t(g)] = from[size_t(g)];
        }
        return t;
    }

    // The start and the standard tactics, each with every option byte; the
    // best few of these, start first among equals, are where the climbs begin.
    std::vector<TacticsTrial> seeds(const ArmyTactics& start) {
        std::vector<ArmyTactics> bases = {start};
        for (int n = LinearFront; n <= ResetTactics; ++n) {
            bases.push_back(withGroupsOf(start, LoadStandardTactics(n)));
        }
        std::vector<TacticsTrial> found;
        for (const ArmyTactics& base : bases) {
            if (&base != &bases.front() &&
                (base == start || seen_.contains(base) || !affordable(budget_))) {
                continue;
            }
            TacticsTrial best = base == start ? out_.start : fight(base);
            for (int option = 0; option < 16; ++option) {
                ArmyTactics t = base;
                t[kOptionIndex] = static_cast<uint8_t>((option / 4) * 16 + option % 4);
                tryMove(t, best, budget_);
            }
            found.push_back(std::move(best));
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const TacticsTrial& a, const TacticsTrial& b) {
                             return betterOutcome(a.outcome, b.outcome);
                         });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const TacticsTrial& a, const TacticsTrial& b) {
                                    return a.tactics == b.tactics;
                                }),
                    found.end());
        if (found.size() > 3) {
            found.resize(3);
        }
        return found;
    }

    // Greedy search from `from`: the option byte, the whole army moved, each
    // kind of men moved, then each group alone; sweeps again while any move
    // helped.
    void climb(TacticsTrial current, int limit) {
        bool improved = true;
        while (improved && affordable(limit)) {
            improved = false;
            for (int option = 0; option < 16; ++option) {
                ArmyTactics t = current.tactics;
                t[kOptionIndex] = static_cast<uint8_t>((option / 4) * 16 + option % 4);
                improved |= tryMove(t, current, limit);
            }
            static constexpr int kArmyRows[] = {-4, -2, -1, 1, 2, 4};
            for (int dr : kArmyRows) {
                for (int dc = -2; dc <= 2; ++dc) {
                    improved |= tryMove(shiftGroups(current.tactics, -1, dr, dc), current, limit);
                }
            }
            static constexpr int kKindRows[] = {-3, -1, 1, 3};
            for (int kind = SoldierGroups; kind <= KnightGroups; ++kind) {
                if (std::none_of(groups_.begin(), groups_.end(),
                                 [kind](int g) { return kindOfGroup(g) == kind; })) {
                    continue;
                }
                for (int dr : kKindRows) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        improved |=
                            tryMove(shiftGroups(current.tactics, kind, dr, dc), current, limit);
                    }
                }
            }
            std::vector<int> order = groups_;
            for (size_t i = order.size(); i > 1; --i) {
                std::swap(order[i - 1], order[size_t(rng_.below(int(i)))]);
            }
            static constexpr int kSteps[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                                {2, 0}, {-2, 0}, {4, 0}, {-4, 0}};
            for (int g : order) {
                for (const auto& step : kSteps) {
                    ArmyTactics t = current.tactics;
                    t[size_t(g)] = shifted(t[size_t(g)], step[0], step[1]);
                    improved |= tryMove(t, current, limit);
                }
                for (int k = 0; k < 4; ++k) {
                    ArmyTactics t = current.tactics;
                    t[size_t(g)] = static_cast<uint8_t>(1 + rng_.below(225));
                    improved |= tryMove(t, current, limit);
                }
            }
        }
    }

    // Every deployed group of the kind (-1: every group) moved by whole rows
    // and columns, kept on the field.
    ArmyTactics shiftGroups(const ArmyTactics& from, int kind, int rows, int columns) const {
        ArmyTactics t = from;
        for (int g : groups_) {
            if (kind < 0 || kindOfGroup(g) == kind) {
                t[size_t(g)] = shifted(t[size_t(g)], rows, columns);
            }
        }
        return t;
    }

    const int side_;
    const int budget_;
    const std::vector<int> groups_;
    SplitMix rng_;
    TacticsSuggestion& out_;
    std::vector<BattleDescriptor> fields_;
    BattleEngine engine_;
    std::unordered_set<ArmyTactics, TacticsHash> seen_;
};

}  // namespace

bool betterOutcome(const TacticsOutcome& a, const TacticsOutcome& b) {
    if (a.wins != b.wins) {
        return a.wins > b.wins;
    }
    if (a.ownLosses != b.ownLosses) {
        return a.ownLosses < b.ownLosses;
    }
    return a.enemyLosses > b.enemyLosses;
}

ArmyTactics descriptorTactics(const BattleDescriptor& d, int side) {
    ArmyTactics t{};
    std::copy_n(d.begin() + targetsAt(side), kTargets, t.begin());
    t[kOptionIndex] = d[optionAt(side)];
    return t;
}

BattleDescriptor withTactics(const BattleDescriptor& d, int side, const ArmyTactics& tactics) {
    BattleDescriptor out = d;
    std::copy_n(tactics.begin(), kTargets, out.begin() + targetsAt(side));
    out[optionAt(side)] = tactics[kOptionIndex];
    return out;
}

TacticsOutcome sideOutcome(const BattleDescriptor& d, int side, const BattleResult& result) {
    const int own = side == 2 ? 1 : 0;
    const int enemy = 1 - own;
    const int before[2] = {menOf(d, 1).total(), menOf(d, 2).total()};
    // Destroyed, or retreated with men left: as the battle's result line
    // tells who won.
    const auto beaten = [&result](int i) {
        return result.side[size_t(i)].survivors.total() == 0 || result.side[size_t(i)].retreating;
    };
    TacticsOutcome o;
    o.battles = 1;
    o.wins = beaten(enemy) && !beaten(own) ? 1 : 0;
    o.ownLosses = std::max(0, before[own] - result.side[size_t(own)].survivors.total());
    o.enemyLosses = std::max(0, before[enemy] - result.side[size_t(enemy)].survivors.total());
    return o;
}

TacticsSuggestion suggestTactics(const BattleDescriptor& setup, int side,
                                 const AdviserOptions& options) {
    TacticsSuggestion out;
    out.side = side == 2 ? 2 : 1;
    out.againstStandard = !options.enemyTacticsKnown;
    out.applicable = setup[1] != DonjonAssault && setup[1] != DefencedAssault &&
                     setup[1] != DoubleDefencedAssault && setup[1] != ShipBattle;
    if (!out.applicable) {
        out.againstStandard = false;
        return out;
    }
    Search search(setup, out.side, options, out);
    search.run();
    return out;
}

}  // namespace kv
