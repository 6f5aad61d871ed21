/*
 * Runs candidate battles through one owned BattleEngine and turns their survivors into forecasts,
 * counting every engine battle in fought_. armyAttack tries our first tacticsTried_ standard sets,
 * each against all three enemy sets, and keeps the set with the best worst case. castleAssault
 * fights one assault and reads the damage and the field men from the engine afterwards.
 * advisedTactics hands the search to the tactics adviser and adds its battle count.
 */
#include "ai/battle_forecast.h"

#include <algorithm>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "battles/tactics_adviser.h"

namespace kv {

BattleForecaster::BattleForecaster(int tacticsTried)
    : engine_(std::make_unique<BattleEngine>()), tacticsTried_(std::clamp(tacticsTried, 1, 3)) {}

ArmyForecast BattleForecaster::armyAttack(const GameState& view, int family, int a, int enemy,
                                          int b) {
    const Army& x = view.army(family, a);
    const Army& y = view.army(enemy, b);
    const int t = x.location;
    const int ownMen = x.soldiers + x.knights + x.archers;
    const int enemyMen = y.soldiers + y.knights + y.archers;
    ArmyForecast best;
    bool any = false;
    for (int ours = 1; ours <= tacticsTried_; ++ours) {
        ArmyForecast worst;
        worst.win = true;
        worst.tactics = ours;
        for (int theirs = 1; theirs <= 3; ++theirs) {
            const BattleDescriptor d = armyBattleDescriptor(
                {family, a, x.soldiers, x.knights, x.archers, LoadStandardTactics(ours)},
                {enemy, b, y.soldiers, y.knights, y.archers, LoadStandardTactics(theirs)}, t);
            const BattleResult r = fightBattle(*engine_, d);
            ++fought_;
            const MenCount& mine = r.side[0].survivors;
            const MenCount& their = r.side[1].survivors;
            // A win needs the enemy wiped out and at least one of ours left; both sides gone is
            // not a win.
            const bool won = their.total() == 0 && mine.total() > 0;
            worst.win = worst.win && won;
            // A loss is the starting men minus the survivors, and the largest over the three enemy
            // sets is kept.
            worst.ownLoss = std::max(worst.ownLoss, ownMen - mine.total());
            worst.enemyLoss = std::max(worst.enemyLoss, enemyMen - their.total());
        }
        // A set replaces the best when it is the first tried, wins where the best does not, or has
        // the same outcome with fewer own losses; equal losses keep the earlier set.
        const bool better = !any || (worst.win && !best.win) ||
                            (worst.win == best.win && worst.ownLoss < best.ownLoss);
        if (better) {
            best = worst;
            any = true;
        }
    }
    return best;
}

ArmyTactics BattleForecaster::advisedTactics(const GameState& view, int family, int a, int enemy,
                                             int b, int startSet, int maxBattles) {
    const Army& x = view.army(family, a);
    const Army& y = view.army(enemy, b);
    const BattleDescriptor d = armyBattleDescriptor(
        {family, a, x.soldiers, x.knights, x.archers, LoadStandardTactics(startSet)},
        {enemy, b, y.soldiers, y.knights, y.archers, LoadStandardTactics(1)}, x.location);
    AdviserOptions options;
    options.enemyTacticsKnown = false;
    options.maxBattles = maxBattles;
    const TacticsSuggestion s = suggestTactics(d, 1, options);
    fought_ += s.battlesFought;
    return s.suggestion.tactics;
}

CastleForecast BattleForecaster::castleAssault(const GameState& view, int family, int a,
                                               int territory) {
    const Territory& c = view.territory(territory);
    CastleForecast out;
    fightBattle(*engine_, castleBattleDescriptor(view, family, a, territory));
    ++fought_;
    // castleDamage and fieldMen read the engine's state after the battle just fought, so they must
    // follow fightBattle.
    out.damage = engine_->castleDamage();
    const MenCount men = engine_->fieldMen(1);
    const MenCount guard = engine_->fieldMen(2);
    out.survives = men.total() > 0;
    // A Donjon or DoubleDefenced castle falls on damage of 100 or more alone; any other level also
    // needs no guard men left in the field.
    if (c.castleLevel == Donjon || c.castleLevel == DoubleDefenced) {
        out.falls = out.damage >= 100;
    } else {
        out.falls = out.damage >= 100 && guard.total() == 0;
    }
    return out;
}

}  // namespace kv
