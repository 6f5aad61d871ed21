/*
 * Plans one family's closed turn by giving orders on a copy of its turn file, using the operations
 * a player uses. planClosedTurn clears the outgoing messages and runs a Planner. The Planner first
 * sets the tax rate and repairs at every own castle. It then fills guards, funds builders and
 * raises armies castle by castle, hires and sends spies, and finally orders each land army in
 * number order. State carries through that order: busy_ marks armies funded as builders so later
 * steps leave them alone, claimed_ stops two armies from picking the same target, and advised_
 * caps adviser searches per turn.
 */
#include "ai/planner.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ai/battle_forecast.h"
#include "battles/standard_tactics.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turns/administration_rules.h"
#include "turns/costs.h"
#include "turns/recruiting.h"

namespace kv {

namespace {

// A good bought for recruits only while it costs at most this, in
// hundredths: dearer goods mean an empty market, better left for later.
constexpr int kDearGood = 400;
// Marks a territory that the breadth-first searches have not reached.
constexpr int kUnreached = 1000;

// Only land areas are kept, so every search below walks over land alone.
std::vector<int> landNeighbours(int t) {
    std::vector<int> out;
    for (int a : world().neighbours(t)) {
        if (isLandArea(a)) {
            out.push_back(a);
        }
    }
    return out;
}

class Planner {
  public:
    Planner(const LevelStyle& style, GameState& view, int family)
        : st_(style), v_(view), f_(family), forecaster_(style.tacticsTried) {}

    void run() {
        findCastles();
        for (int t : castles_) {
            setTaxRate(v_.territory(t), st_.taxRate);
            repair(t);
        }
        for (int t : castles_) {
            manageCastle(t);
        }
        hireAndSendSpies();
        claimed_.fill(false);
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Army& a = v_.army(f_, n);
            // Armies that do not stand on a land area get no orders.
            if (a.exists() && isLandArea(a.location)) {
                orderArmy(n);
            }
        }
    }

  private:
    // st_ and v_ are references: the style and the view must outlive the Planner, and every order
    // is written into the view.
    const LevelStyle& st_;
    GameState& v_;
    int f_;
    BattleForecaster forecaster_;
    // Counts the adviser searches used this turn, checked against adviserAttacks.
    int advised_ = 0;
    std::vector<int> castles_;
    // Territories already targeted or fought in by one of our armies this turn, indexed from 1.
    std::array<bool, kTerritoryCount + 1> claimed_{};
    // Armies given their part this turn (builders, wall raisers).
    std::array<bool, kUnitsPerFamily + 1> busy_{};

    bool own(int t) const { return v_.territory(t).owner == f_; }
    bool ownCastle(int t) const { return own(t) && hasCastle(v_.territory(t)); }

    void findCastles() {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (ownCastle(t)) {
                castles_.push_back(t);
            }
        }
    }

    int armyCount() const {
        int n = 0;
        for (int k = 1; k <= kUnitsPerFamily; ++k) {
            n += v_.army(f_, k).exists() ? 1 : 0;
        }
        return n;
    }

    long long gold(int t) const { return v_.territory(t).castleGold; }

    void repair(int t) {
        // Repairs step by step while damage remains and gold stays above the reserve; the loop
        // also ends when repairCastle returns false.
        while (v_.territory(t).castleDamage > 0 && gold(t) > st_.reserveGold &&
               repairCastle(v_.territory(t))) {
        }
    }

    // Buys from the territory's market what `count` recruits of `row`
    // need beyond the castle's own stocks, while the good is cheap.
    void buyGoodsFor(int t, const Cost& need) {
        Territory& ter = v_.territory(t);
        const std::array<std::pair<int, int>, 4> wanted = {{{Iron, need.iron},
                                                            {Wood, need.wood},
                                                            {Horses, need.horses},
                                                            {Textiles, need.textiles}}};
        for (auto [good, amount] : wanted) {
            // Only the shortfall against the castle's stock is bought, and only while the price is
            // at most kDearGood. A dear good is skipped entirely, not bought in part.
            const int missing = amount - ter.castleGoods[good];
            if (missing > 0 && ter.prices[good] <= kDearGood) {
                buyGoods(ter, good, missing);
            }
        }
    }

    // Recruits up to `count` of `row` into `holder` at castle `t`, buying
    // the goods first and keeping the reserve.
    long long recruit(int t, const UnitHolder& holder, int row, long long count) {
        if (count <= 0) {
            return 0;
        }
        const Cost c = recruitCost(row);
        const long long spare = gold(t) - st_.reserveGold;
        if (c.gold > 0) {
            // The count is cut to what the gold above the reserve pays: 500 spare at a cost of 120
            // gold allows at most 4. A row costing no gold skips this cap.
            count = std::min(count, std::max(0LL, spare / c.gold));
        }
        if (count <= 0) {
            return 0;
        }
        // Goods are bought for the reduced count before the units; the number actually bought
        // comes from buyUnits.
        buyGoodsFor(t, c * static_cast<int>(count));
        const ArmyScreenPlace place{f_, t};
        UnitBuffer none{};
        return buyUnits(v_, place, holder, row, count, none).bought;
    }

    long long room(const UnitHolder& holder, int row) const {
        const long long max = holder.isCastle()
                                  ? garrisonMaximum(v_.territory(holder.territory).castleLevel, row)
                                  : armyMaximum(row);
        // The room is the garrison maximum for the castle's level, or the army maximum, minus what
        // the holder already has.
        return max - holderCount(v_, holder, row);
    }

    void fillTo(int t, const UnitHolder& holder, int row, long long upTo) {
        const long long have = holderCount(v_, holder, row);
        // Recruits the smaller of the shortfall to upTo and the room; zero or a negative amount
        // recruits nothing.
        recruit(t, holder, row, std::min(upTo - have, room(holder, row)));
    }

    // A new army of 40 Soldiers and 5 Knights out of the castle's guard,
    // which is recruited up to that first, as the Army screen does it.
    int raiseArmy(int t) {
        const ArmyScreenPlace place{f_, t};
        const UnitHolder castle = UnitHolder::castle(t);
        // Without a free army slot nothing is spent on the guard.
        if (v_.freeArmySlot(f_) == 0) {
            return 0;
        }
        fillTo(t, castle, RowSoldiers, kNewArmySoldiers);
        fillTo(t, castle, RowKnights, kNewArmyKnights);
        // If the guard could not be filled, the recruits stay in the castle and no army is made.
        if (holderCount(v_, castle, RowSoldiers) < kNewArmySoldiers ||
            holderCount(v_, castle, RowKnights) < kNewArmyKnights) {
            return 0;
        }
        UnitBuffer buffer{};
        takeIntoBuffer(v_, place, castle, RowSoldiers, kNewArmySoldiers, buffer);
        takeIntoBuffer(v_, place, castle, RowKnights, kNewArmyKnights, buffer);
        const int created = createArmy(v_, place, buffer).army;
        // Whatever createArmy left in the buffer is put back into the castle, row by row.
        for (int row = 0; row < kUnitRowCount; ++row) {
            if (buffer[row] > 0) {
                putFromBuffer(v_, place, castle, row, buffer[row], buffer);
            }
        }
        return created;
    }

    void moveGoldToArmy(int t, int n, long long amount) {
        const ArmyScreenPlace place{f_, t};
        UnitBuffer buffer{};
        takeIntoBuffer(v_, place, UnitHolder::castle(t), RowGold, amount, buffer);
        putFromBuffer(v_, place, UnitHolder::ofArmy(f_, n), RowGold, buffer[RowGold], buffer);
        // Gold the army could not take goes back to the castle.
        if (buffer[RowGold] > 0) {
            putFromBuffer(v_, place, UnitHolder::castle(t), RowGold, buffer[RowGold], buffer);
        }
    }

    // A castle is threatened when any other family's army stands on it or on a land area next to
    // it.
    bool threatened(int t) const {
        for (int g = 1; g <= kFamilyCount; ++g) {
            if (g == f_) {
                continue;
            }
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                const int at = v_.army(g, n).location;
                if (at == t) {
                    return true;
                }
                if (isLandArea(at)) {
                    const auto near = landNeighbours(at);
                    if (std::find(near.begin(), near.end(), t) != near.end()) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void manageCastle(int t) {
        const UnitHolder castle = UnitHolder::castle(t);
        // With fillGuards the guard is filled every turn, otherwise only when the castle is
        // threatened. Each row fills up to the maximum for the castle's level.
        if (st_.fillGuards || threatened(t)) {
            for (int row : {RowCatapults, RowSoldiers, RowArchers, RowKnights}) {
                fillTo(t, castle, row, garrisonMaximum(v_.territory(t).castleLevel, row));
            }
        }
        // Builders first: their gold is the costliest thing a castle pays.
        if (st_.raiseWalls && v_.territory(t).castleLevel == Donjon &&
            v_.territory(t).castleDamage == 0) {
            // Walls are raised only on an undamaged Donjon, at the cost of building on a Donjon.
            fundBuilder(t, castleBuildCost(Donjon), true);
        }
        if (st_.buildDonjons) {
            fundBuilder(t, castleBuildCost(NoCastle), false);
        }
        // Past enough armies a castle saves for the next Donjon first.
        const long long saving = st_.buildDonjons && armyCount() >= st_.armiesBeforeDonjons
                                     ? castleBuildCost(NoCastle).gold
                                     : 0;
        // Raising stops after newArmiesPerCastle armies for this castle, at the army cap, or when
        // gold is below the reserve plus the savings plus a new army's cost. A failed raise also
        // stops it.
        for (int k = 0; k < st_.newArmiesPerCastle && armyCount() < st_.armyCap; ++k) {
            if (gold(t) < st_.reserveGold + saving + newArmyCost().gold || raiseArmy(t) == 0) {
                break;
            }
        }
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Army& a = v_.army(f_, n);
            // Non-builder armies standing here are topped up to soldiersAtCastle Soldiers and one
            // eighth as many Knights: 80 Soldiers gives 10 Knights.
            if (a.location == t && !busy_[n]) {
                const UnitHolder army = UnitHolder::ofArmy(f_, n);
                fillTo(t, army, RowSoldiers, st_.soldiersAtCastle);
                fillTo(t, army, RowKnights, st_.soldiersAtCastle / 8);
            }
        }
    }

    // An army at the castle with the Soldiers a building needs is given the
    // gold: for walls it builds here and now, for a Donjon it walks to an
    // own territory without castle and builds there.
    void fundBuilder(int t, const Cost& cost, bool walls) {
        Territory& ter = v_.territory(t);
        // The castle needs the building's gold plus the reserve before any goods or men are
        // bought.
        if (gold(t) < cost.gold + st_.reserveGold) {
            return;
        }
        if (walls) {
            buyGoodsFor(t, cost);
            // Walls also need enough iron and wood in stock after buying. A Donjon needs reachable
            // own land without a castle to build on.
            if (ter.castleGoods[Iron] < cost.iron || ter.castleGoods[Wood] < cost.wood) {
                return;
            }
        } else if (nearestOwnOpenLand(t) == 0) {
            return;
        }
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Army& a = v_.army(f_, n);
            if (a.location != t || busy_[n]) {
                continue;
            }
            const UnitHolder army = UnitHolder::ofArmy(f_, n);
            fillTo(t, army, RowSoldiers, kCastleBuildSoldiers);
            // Only the first non-busy army here is tried; if it still lacks Soldiers, or the
            // castle's gold has fallen short, nothing is funded.
            if (a.soldiers < kCastleBuildSoldiers || gold(t) < cost.gold) {
                return;
            }
            // Only the gold the army does not already carry is moved.
            moveGoldToArmy(t, n, std::max(0, cost.gold - a.gold));
            busy_[n] = true;
            // A wall builder is ordered to build here at once. A Donjon builder is only marked
            // busy and is walked off in orderArmy.
            if (walls && canBuildCastle(ter, f_, a, CastleDamageRule::MustBeSound)) {
                v_.army(f_, n).action = BuildCastle;
                v_.army(f_, n).target = 0;
            }
            return;
        }
    }

    // The nearest own territory without castle, walking own land only.
    int nearestOwnOpenLand(int from) const {
        // Breadth-first over own land: the first territory reached, other than `from`, that has no
        // castle is the nearest. The result is 0 when there is none.
        std::array<int, kTerritoryCount + 1> dist{};
        dist.fill(kUnreached);
        std::vector<int> queue = {from};
        dist[from] = 0;
        for (size_t i = 0; i < queue.size(); ++i) {
            const int t = queue[i];
            if (t != from && !hasCastle(v_.territory(t))) {
                return t;
            }
            for (int n : landNeighbours(t)) {
                if (dist[n] == kUnreached && own(n)) {
                    dist[n] = dist[t] + 1;
                    queue.push_back(n);
                }
            }
        }
        return 0;
    }

    // Distances over the land from `from`; `first` the first step of the
    // path to each territory.
    void paths(int from, std::array<int, kTerritoryCount + 1>& dist,
               std::array<int, kTerritoryCount + 1>& first) const {
        dist.fill(kUnreached);
        first.fill(0);
        std::vector<int> queue = {from};
        dist[from] = 0;
        for (size_t i = 0; i < queue.size(); ++i) {
            const int t = queue[i];
            for (int n : landNeighbours(t)) {
                if (dist[n] == kUnreached) {
                    dist[n] = dist[t] + 1;
                    // A neighbour of `from` is its own first step; anything further inherits its
                    // parent's first step.
                    first[n] = t == from ? n : first[t];
                    queue.push_back(n);
                }
            }
        }
    }

    int visibleEnemyMen(int t) const {
        int men = 0;
        for (int g = 1; g <= kFamilyCount; ++g) {
            // The g != f_ test in the inner loop skips our own family's armies.
            for (int n = 1; g != f_ && n <= kUnitsPerFamily; ++n) {
                const Army& a = v_.army(g, n);
                if (a.location == t) {
                    men += a.soldiers + a.knights + a.archers;
                }
            }
        }
        return men;
    }

    bool ownSpyIn(int t) const {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (v_.spy(f_, n).location == t) {
                return true;
            }
        }
        return false;
    }

    void hireAndSendSpies() {
        if (st_.spies == 0) {
            return;
        }
        int count = 0;
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            count += v_.spy(f_, n).exists() ? 1 : 0;
        }
        // At most one spy is bought per castle per turn, up to the style's spy count.
        for (int t : castles_) {
            if (count < st_.spies && gold(t) >= kSpyPrice + st_.reserveGold &&
                buySpies(v_, f_, t, 1)) {
                ++count;
            }
        }
        // Each spy walks to the nearest enemy castle not yet watched, else
        // stays beside the family's land where enemies may come from.
        std::array<bool, kTerritoryCount + 1> watched{};
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Spy& s = v_.spy(f_, n);
            if (!s.exists() || !isLandArea(s.location)) {
                continue;
            }
            std::array<int, kTerritoryCount + 1> dist{};
            std::array<int, kTerritoryCount + 1> first{};
            paths(s.location, dist, first);
            int best = 0;
            for (int t = 1; t <= kTerritoryCount; ++t) {
                const Territory& ter = v_.territory(t);
                // watched stops two spies heading for the same castle this turn, and the nearest
                // unwatched enemy castle wins.
                if (!own(t) && hasCastle(ter) && !watched[t] &&
                    (best == 0 || dist[t] < dist[best])) {
                    best = t;
                }
            }
            if (best == 0 || dist[best] == kUnreached) {
                continue;
            }
            watched[best] = true;
            // A spy already in its chosen castle stays there; otherwise it heads one step along
            // the shortest path.
            s.destination = static_cast<uint8_t>(best == s.location ? best : first[best]);
        }
    }

    void setTactics(int n, int set) { v_.tactics(f_, n) = LoadStandardTactics(set); }

    // Attacks a visible enemy army here when the forecast says it wins.
    bool attackArmyHere(int n) {
        const Army& a = v_.army(f_, n);
        int bestRef = 0;
        ArmyForecast best;
        for (int g = 1; g <= kFamilyCount; ++g) {
            for (int b = 1; g != f_ && b <= kUnitsPerFamily; ++b) {
                if (v_.army(g, b).location != a.location) {
                    continue;
                }
                // Without forecasts, the first enemy army found is attacked only on own land;
                // elsewhere the search goes on.
                if (!st_.forecast) {
                    // Without a forecast: the first army seen, on own land.
                    if (own(a.location)) {
                        v_.army(f_, n).action = AttackArmy;
                        v_.army(f_, n).target = static_cast<uint8_t>(encodeUnitRef(g, b));
                        return true;
                    }
                    continue;
                }
                const ArmyForecast fc = forecaster_.armyAttack(v_, f_, n, g, b);
                // Among forecast wins, the army with the largest enemy loss minus own loss is
                // chosen; a forecast that is not a win is never picked.
                if (fc.win &&
                    (bestRef == 0 || fc.enemyLoss - fc.ownLoss > best.enemyLoss - best.ownLoss)) {
                    best = fc;
                    bestRef = encodeUnitRef(g, b);
                }
            }
        }
        if (bestRef == 0) {
            return false;
        }
        setTactics(n, best.tactics);
        if (st_.adviserBattles > 0 && advised_ < st_.adviserAttacks) {
            // Bounded per turn, so a family at war with many armies still
            // thinks within its time; the later attacks keep their set.
            ++advised_;
            const UnitRef enemy = decodeUnitRef(bestRef);
            // The adviser starts from the forecast's best set, and its result replaces the tactics
            // just set.
            v_.tactics(f_, n) = forecaster_.advisedTactics(v_, f_, n, enemy.family, enemy.number,
                                                           best.tactics, st_.adviserBattles);
        }
        v_.army(f_, n).action = AttackArmy;
        v_.army(f_, n).target = static_cast<uint8_t>(bestRef);
        return true;
    }

    bool assaultCastleHere(int n) {
        const int t = v_.army(f_, n).location;
        const Territory& ter = v_.territory(t);
        // A castle is stormed only with assaultCastles set, on land not our own, with one of our
        // spies there.
        if (!st_.assaultCastles || own(t) || !hasCastle(ter) || !ownSpyIn(t)) {
            return false;
        }
        const CastleForecast fc = forecaster_.castleAssault(v_, f_, n, t);
        // The forecast must show both the castle falling and our army surviving.
        if (!fc.falls || !fc.survives) {
            return false;
        }
        v_.army(f_, n).action = AttackCastle;
        v_.army(f_, n).target = 0;
        return true;
    }

    // Whether `t` is worth walking to for army `n`, and how much.
    int targetValue(int n, int t) const {
        const Territory& ter = v_.territory(t);
        // Own and claimed territories are worth nothing, which spreads armies over different
        // targets.
        if (own(t) || claimed_[t]) {
            return 0;
        }
        const Army& a = v_.army(f_, n);
        const int men = a.soldiers + a.knights + a.archers;
        if (hasCastle(ter)) {
            // A castle is taken only by storm, after a spy has looked.
            if (!st_.assaultCastles || !ownSpyIn(t) || men < 60) {
                return 0;
            }
            const int guard = ter.guardSoldiers + ter.guardArchers + ter.guardKnights;
            // A castle is worth 6 only when the guard is under half our men: 70 men go for a guard
            // of 34 but not 35.
            return guard * 2 < men ? 6 : 0;
        }
        // With forecasts, land whose visible enemy men exceed two thirds of ours is skipped: 60
        // men avoid 41 enemies but not 40.
        if (st_.forecast && visibleEnemyMen(t) * 3 > men * 2) {
            return 0;
        }
        // Free land is worth 3, and another family's land without a castle 2.
        return isFamily(ter.owner) ? 2 : 3;
    }

    bool frontier(int t) const {
        for (int n : landNeighbours(t)) {
            if (!own(n)) {
                return true;
            }
        }
        return false;
    }

    bool firstOwnArmyIn(int n, int t) const {
        // True when no lower-numbered army of ours stands in t, so only one army holds each
        // frontier territory.
        for (int k = 1; k < n; ++k) {
            if (v_.army(f_, k).location == t) {
                return false;
            }
        }
        return true;
    }

    void orderArmy(int n) {
        Army& a = v_.army(f_, n);
        const int here = a.location;
        // An army already told to build keeps that order.
        if (a.action == BuildCastle) {
            return;
        }
        if (attackArmyHere(n) || assaultCastleHere(n)) {
            // The territory is claimed so that no later army picks it as a target.
            claimed_[here] = true;
            return;
        }
        const Territory& ter = v_.territory(here);
        // On own land without a castle, an army that may build starts building at once.
        if (own(here) && !hasCastle(ter) &&
            canBuildCastle(ter, f_, a, CastleDamageRule::MustBeSound)) {
            a.action = BuildCastle;
            a.target = 0;
            return;
        }
        if (busy_[n]) {
            // A funded builder walks to own land without a castle.
            const int to = nearestOwnOpenLand(here);
            std::array<int, kTerritoryCount + 1> dist{};
            std::array<int, kTerritoryCount + 1> first{};
            paths(here, dist, first);
            // The builder moves one step towards that land; if none is found its action is left as
            // it was.
            if (to != 0 && first[to] != 0) {
                a.action = MoveToTerritory;
                a.target = static_cast<uint8_t>(first[to]);
            }
            return;
        }
        if (st_.holdFrontier && own(here) && !hasCastle(ter) && frontier(here) &&
            firstOwnArmyIn(n, here)) {
            a.action = StayStill;
            a.target = 0;
            return;
        }
        // The family's only army, standing at its first castle, waits until it has half of
        // soldiersAtCastle in Soldiers.
        if (here == castleHome() && armyCount() <= 1) {
            // The only army: fill it before it walks.
            if (a.soldiers < st_.soldiersAtCastle / 2) {
                return;
            }
        }
        std::array<int, kTerritoryCount + 1> dist{};
        std::array<int, kTerritoryCount + 1> first{};
        paths(here, dist, first);
        int best = 0;
        int bestScore = 0;
        for (int t = 1; t <= kTerritoryCount; ++t) {
            const int value = targetValue(n, t);
            if (value == 0 || dist[t] == kUnreached) {
                continue;
            }
            // Value per step: the nearest land first.
            const int score = value * 100 / (dist[t] + 1);
            if (score > bestScore) {
                bestScore = score;
                best = t;
            }
        }
        if (best == 0) {
            return;
        }
        claimed_[best] = true;
        a.action = MoveToTerritory;
        // If the target is where the army stands, it is given directly; otherwise the army moves
        // one step along the path.
        a.target = static_cast<uint8_t>(best == here ? here : first[best]);
    }

    // The first own castle by territory number, or 0 when the family has none.
    int castleHome() const { return castles_.empty() ? 0 : castles_.front(); }
};

}  // namespace

GameState planClosedTurn(const LevelStyle& style, const GameState& turnFile, int family) {
    GameState closed = turnFile;
    // Outgoing messages are cleared before planning.
    closed.outMessages.clear();
    // A number that is not a family gets the copy back with no orders.
    if (!isFamily(family)) {
        return closed;
    }
    Planner(style, closed, family).run();
    return closed;
}

}  // namespace kv
