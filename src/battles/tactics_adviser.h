#pragma once
// The tactics adviser: searches one side's tactics for an army-against-army
// battle by fighting the candidates with the engine itself. Battles draw no
// random numbers, so a candidate's result is exact, and the adviser can only
// return tactics that did at least as well as the ones it started from.
//
// Ranking, from the advised side's view: more battles won first, then fewer
// of its own men lost, then more of the enemy's men lost. A side wins when
// the other was destroyed or retreated and it was neither.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "gamedata/game_state.h"

namespace kv {

// The standard tactics played against when the enemy's are not known, in
// this order.
inline constexpr std::array<int, 4> kAdviserStandardOpponents = {1, 2, 3, 4};

struct AdviserOptions {
    // False: the enemy's tactics in the set-up are not known (a guess, or
    // left at a default), and each candidate fights every standard tactics
    // in their place instead.
    bool enemyTacticsKnown = true;
    // Engine calls the search may make, the start's included; a battle
    // costs 20 to 50 microseconds, so a suggestion stays within 0.2 s.
    int maxBattles = 4000;
};

// One side's view of one or more battles.
struct TacticsOutcome {
    int battles = 0;
    int wins = 0;
    int ownLosses = 0;
    int enemyLosses = 0;
    bool operator==(const TacticsOutcome&) const = default;
};

// Whether `a` ranks strictly above `b`.
bool betterOutcome(const TacticsOutcome& a, const TacticsOutcome& b);

struct TacticsTrial {
    ArmyTactics tactics{};
    TacticsOutcome outcome;
    // One result per enemy tactics played against, in the order of
    // TacticsSuggestion::opponents.
    std::vector<BattleResult> results;
};

struct TacticsSuggestion {
    // Only army-against-army battles have tactics; for the other kinds the
    // suggestion is the start, unsearched.
    bool applicable = false;
    int side = 1;  // 1 attacker, 2 defender
    bool againstStandard = false;
    // The enemy tactics each candidate fought: the set-up's own, or the
    // standard ones of kAdviserStandardOpponents.
    std::vector<ArmyTactics> opponents;
    TacticsTrial start;
    TacticsTrial suggestion;
    int battlesFought = 0;

    bool improved() const { return betterOutcome(suggestion.outcome, start.outcome); }
};

// The side's tactics (its 29 targets and its option byte) in a kind 1
// descriptor, and the descriptor with them replaced.
ArmyTactics descriptorTactics(const BattleDescriptor& d, int side);
BattleDescriptor withTactics(const BattleDescriptor& d, int side, const ArmyTactics& tactics);

// The outcome of one battle for the side, against the men the descriptor
// gave each side at the start.
TacticsOutcome sideOutcome(const BattleDescriptor& d, int side, const BattleResult& result);

// Searches the tactics of `side` (1 or 2; anything else is taken as 1) in the
// battle set up by `setup`. The same set-up and options always give the same
// suggestion.
TacticsSuggestion suggestTactics(const BattleDescriptor& setup, int side,
                                 const AdviserOptions& options = {});

}  // namespace kv
