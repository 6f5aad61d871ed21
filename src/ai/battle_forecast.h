#pragma once
// Candidate battles fought with the real engine before an order is given:
// the engine draws no random numbers, so a forecast from what the family
// sees is exactly the battle the turn would fight, as far as the family
// sees it. Another family's tactics are never in a turn file, so its army
// is tried with every standard tactics set and the worst result counts.
#include <memory>

#include "battles/battle_engine.h"
#include "gamedata/game_state.h"

namespace kv {

struct ArmyForecast {
    bool win = false;   // the enemy army is gone and ours is not
    int ownLoss = 0;    // men lost by our army, worst case
    int enemyLoss = 0;  // men lost by theirs, worst case for us
    int tactics = 1;    // the standard tactics set that did best
};

struct CastleForecast {
    bool falls = false;     // the castle changes hands or loses a wall
    bool survives = false;  // our army still stands afterwards
    int damage = 0;
};

class BattleForecaster {
  public:
    // `tacticsTried`: how many of the standard sets (1..3) our army tries.
    explicit BattleForecaster(int tacticsTried);

    // Army `a` of `family` attacks army `b` of `enemy`, both as `view` shows
    // them, in the territory where ours stands.
    ArmyForecast armyAttack(const GameState& view, int family, int a, int enemy, int b);
    // Army `a` of `family` assaults the castle of `territory` as `view`
    // shows its guard.
    CastleForecast castleAssault(const GameState& view, int family, int a, int territory);
    // The tactics adviser's choice for army `a` attacking army `b`, searched
    // from the standard set `startSet` against every standard set for the
    // enemy, within `maxBattles` engine calls. The adviser never returns
    // tactics that did worse than its start.
    ArmyTactics advisedTactics(const GameState& view, int family, int a, int enemy, int b,
                               int startSet, int maxBattles);

    int battlesFought() const { return fought_; }

  private:
    std::unique_ptr<BattleEngine> engine_;
    int tacticsTried_;
    int fought_ = 0;
};

}  // namespace kv
