// The computer's orders for a family: a fixed run of simple rules with coin
// tosses, no look-ahead. It works on the master tables as they stand when the
// family's turn comes, and sends nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "battles/standard_tactics.h"
#include "turns/administration_rules.h"
#include "turns/costs.h"
#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

namespace {

// The computer stocks each good it buys up to this much.
constexpr int kGoodsBoughtUpTo = 400;

// Buys one unit at a time while the castle can pay and the count is below the
// limit.
void buy(Territory& castle, int row, uint8_t& count, long long limit) {
    const Cost cost = recruitCost(row);
    while (count < limit && canPay(castle, cost)) {
        pay(castle, cost);
        ++count;
    }
}

// The generator is reseeded from the clock before every toss.
bool coinToss(Random& random) {
    random.reseedFromClock();
    return random.below(100) + 1 <= 50;
}

int gridDistance(int a, int b) {
    const int rowA = 1 + (a - 1) / 5;
    const int colA = a - 5 * (rowA - 1);
    const int rowB = 1 + (b - 1) / 5;
    const int colB = b - 5 * (rowB - 1);
    return (rowA - rowB) * (rowA - rowB) + (colA - colB) * (colA - colB);
}

class ComputerPlayer {
  public:
    ComputerPlayer(TurnContext& ctx, int family)
        : s_(ctx.master), random_(ctx.random), f_(family) {}

    void run() {
        setTaxes();
        takeDeposits();
        buyGoods();
        recruitGuards();
        repairCastles();
        armArmies();
        raiseNewArmies();
        chooseTactics();
        hireSpies();
        sendSpies();
        moveArmies();
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (s_.territory(t).owner == f_) {
                attackEnemiesIn(t);
            }
        }
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (s_.territory(t).owner != f_ && hasSpyIn(t)) {
                attackEnemiesIn(t);
            }
        }
        assaultCastles();
        fundWalls(Defenced);
        fundWalls(Donjon);
        fundNewCastles();
        buildDonjons();
    }

  private:
    bool isCastle(int t) const {
        const Territory& ter = s_.territory(t);
        return ter.owner == f_ && hasCastle(ter);
    }

    template <typename Fn>
    void forEachCastle(Fn fn) {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (isCastle(t)) {
                fn(t, s_.territory(t));
            }
        }
    }

    bool hasSpyIn(int t) const {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Spy& spy = s_.spy(f_, n);
            if (spy.exists() && spy.location == t) {
                return true;
            }
        }
        return false;
    }

    // Taxes at 20 %, raised to 26 % within a hundred of the population
    // limit and to 27 % at it.
    void setTaxes() {
        forEachCastle([](int, Territory& c) {
            c.taxRate = 20;
            if (c.population >= kMaxPopulation - 100) {
                c.taxRate = 26;
            }
            if (c.population == kMaxPopulation) {
                c.taxRate = 27;
            }
        });
    }

    // Armies standing in their castle hand in their gold.
    void takeDeposits() {
        forEachCastle([this](int t, Territory& c) {
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                Army& a = s_.army(f_, n);
                if (phase::armyStandsIn(a, t)) {
                    c.castleGold = std::min<uint32_t>(c.castleGold + a.gold, kMaxThreeBytes);
                    a.gold = 0;
                }
            }
        });
    }

    // Every good but Food bought from the territory's market up to
    // kGoodsBoughtUpTo, as far as the market and the castle's money go.
    void buyGoods() {
        forEachCastle([](int, Territory& c) {
            for (int k : {Iron, Wood, Horses, Textiles}) {
                kv::buyGoods(c, k, kGoodsBoughtUpTo - c.castleGoods[k]);
            }
        });
    }

    // The castle guard filled up to the castle's limits, catapults first.
    void recruitGuards() {
        forEachCastle([](int, Territory& c) {
            const auto limit = [&c](int row) { return garrisonMaximum(c.castleLevel, row); };
            buy(c, RowCatapults, c.guardCatapults, limit(RowCatapults));
            buy(c, RowSoldiers, c.guardSoldiers, limit(RowSoldiers));
            buy(c, RowArchers, c.guardArchers, limit(RowArchers));
            buy(c, RowKnights, c.guardKnights, limit(RowKnights));
        });
    }

    // Damage repaired one point at a time while the castle can pay.
    void repairCastles() {
        forEachCastle([](int, Territory& c) {
            while (repairCastle(c)) {
            }
        });
    }

    // Armies at home are filled up, the lowest-numbered first.
    void armArmies() {
        forEachCastle([this](int t, Territory& c) {
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                Army& a = s_.army(f_, n);
                if (!phase::armyStandsIn(a, t)) {
                    continue;
                }
                buy(c, RowSoldiers, a.soldiers, armyMaximum(RowSoldiers));
                buy(c, RowArchers, a.archers, armyMaximum(RowArchers));
                buy(c, RowKnights, a.knights, armyMaximum(RowKnights));
                buy(c, RowRams, a.rams, armyMaximum(RowRams));
                buy(c, RowTowers, a.towers, armyMaximum(RowTowers));
                buy(c, RowCatapults, a.catapults, armyMaximum(RowCatapults));
            }
        });
    }

    // At most one new army per castle and turn.
    void raiseNewArmies() {
        forEachCastle([this](int t, Territory& c) {
            const Cost cost = newArmyCost();
            if (!canPay(c, cost)) {
                return;
            }
            const int slot = s_.freeArmySlot(f_);
            if (slot == 0) {
                return;
            }
            Army& a = s_.army(f_, slot);
            a = Army{};
            a.location = static_cast<uint8_t>(t);
            a.soldiers = kNewArmySoldiers;
            a.knights = kNewArmyKnights;
            a.action = StayStill;
            a.target = 0;
            pay(c, cost);
        });
    }

    // A standard tactic drawn for every army.
    void chooseTactics() {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!s_.army(f_, n).exists()) {
                continue;
            }
            random_.reseedFromClock();
            const int tactic = random_.below(3) + 1;
            s_.tactics(f_, n) = LoadStandardTactics(tactic);
        }
    }

    // At most one new spy per castle and turn.
    void hireSpies() {
        forEachCastle([this](int t, Territory&) { buySpies(s_, f_, t, 1); });
    }

    int randomEntry(const std::vector<int>& list) {
        random_.reseedFromClock();
        const int n = static_cast<int>(list.size());
        return list[static_cast<size_t>(static_cast<int>(n * random_.next()))];
    }

    // Spies wander to a random land neighbour.
    void sendSpies() {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Spy& spy = s_.spy(f_, n);
            if (!spy.exists()) {
                continue;
            }
            if (coinToss(random_)) {
                const std::vector<int> list = phase::landNeighbours(spy.location);
                if (!list.empty()) {
                    spy.destination = static_cast<uint8_t>(randomEntry(list));
                }
            }
        }
    }

    int lowestCastle() const {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (isCastle(t)) {
                return t;
            }
        }
        return 0;
    }

    // Rich or weak armies head home; the others may wander.
    void moveArmies() {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s_.army(f_, n);
            if (!a.exists() || !isLandArea(a.location)) {
                continue;
            }
            const std::vector<int> list = phase::landNeighbours(a.location);
            int castle = 0;
            if (a.gold > 200 || a.soldiers < 100) {
                castle = lowestCastle();
            }
            if (castle != 0) {
                int best = 0;
                int bestDistance = 1000000;
                for (int t : list) {
                    const int d = gridDistance(t, castle);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = t;
                    }
                }
                if (best != 0) {
                    a.action = MoveToTerritory;
                    a.target = static_cast<uint8_t>(best);
                }
            } else if (coinToss(random_) && !list.empty()) {
                a.action = MoveToTerritory;
                a.target = static_cast<uint8_t>(randomEntry(list));
            }
        }
    }

    // Attacks in t, asked for every own territory and then for every foreign
    // one a spy watches: every slot tosses; an army that stands in t and wins
    // its toss attacks the first enemy army found from a random family and slot.
    void attackEnemiesIn(int t) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!coinToss(random_)) {
                continue;
            }
            Army& a = s_.army(f_, n);
            if (!phase::armyStandsIn(a, t)) {
                continue;
            }
            random_.reseedFromClock();
            const int s = random_.below(8);
            bool found = false;
            for (int k = 1; k <= kFamilyCount && !found; ++k) {
                const int e = 1 + ((k + s) % 8);
                if (e == f_) {
                    continue;
                }
                const int r = random_.below(30);
                for (int j = 1; j <= kUnitsPerFamily; ++j) {
                    const int b = 1 + ((j + r) % 30);
                    if (phase::armyStandsIn(s_.army(e, b), t)) {
                        a.action = AttackArmy;
                        a.target = static_cast<uint8_t>(encodeUnitRef(e, b));
                        found = true;
                        break;
                    }
                }
            }
        }
    }

    // Assaults on every foreign castle where an army stands.
    void assaultCastles() {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            const Territory& ter = s_.territory(t);
            if (ter.castleLevel < Donjon || ter.owner == f_) {
                continue;
            }
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                if (!coinToss(random_)) {
                    continue;
                }
                Army& a = s_.army(f_, n);
                if (phase::armyStandsIn(a, t)) {
                    a.action = AttackCastle;
                    a.target = 0;
                }
            }
        }
    }

    int firstArmyWithSoldiers(int t, bool mustBeMoving) const {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Army& a = s_.army(f_, n);
            if (phase::armyStandsIn(a, t) && a.soldiers >= kCastleBuildSoldiers &&
                (!mustBeMoving || a.action == MoveToTerritory)) {
                return n;
            }
        }
        return 0;
    }

    // Asked for Defenced, then for Donjon castles: a sound castle with the
    // means for its next walls hands the gold to one strong army, which
    // builds them.
    void fundWalls(int level) {
        const Cost cost = castleBuildCost(level);
        forEachCastle([&](int t, Territory& c) {
            if (c.castleLevel != level || c.castleDamage != 0 || !canPay(c, cost)) {
                return;
            }
            const int n = firstArmyWithSoldiers(t, false);
            if (n == 0) {
                return;
            }
            Army& a = s_.army(f_, n);
            a.gold = static_cast<uint16_t>(cost.gold);
            c.castleGold -= static_cast<uint32_t>(cost.gold);
            a.action = BuildCastle;
        });
    }

    // A full castle sends a departing army off with the price of a Donjon.
    void fundNewCastles() {
        const int donjonGold = castleBuildCost(NoCastle).gold;
        forEachCastle([this, donjonGold](int t, Territory& c) {
            if (c.castleLevel != DoubleDefenced ||
                c.castleGold < static_cast<uint32_t>(donjonGold)) {
                return;
            }
            const int n = firstArmyWithSoldiers(t, true);
            if (n == 0) {
                return;
            }
            s_.army(f_, n).gold = static_cast<uint16_t>(donjonGold);
            c.castleGold -= static_cast<uint32_t>(donjonGold);
        });
    }

    // Strong, funded armies on open land build a Donjon there.
    void buildDonjons() {
        const int donjonGold = castleBuildCost(NoCastle).gold;
        for (int t = 1; t <= kTerritoryCount; ++t) {
            const Territory& ter = s_.territory(t);
            if (ter.owner != f_ || ter.castleLevel != NoCastle) {
                continue;
            }
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                Army& a = s_.army(f_, n);
                if (phase::armyStandsIn(a, t) && a.soldiers >= kCastleBuildSoldiers &&
                    a.gold >= donjonGold) {
                    a.action = BuildCastle;
                }
            }
        }
    }

    GameState& s_;
    Random& random_;
    int f_;
};

}  // namespace

void runComputerPlayer(TurnContext& ctx, int family) {
    if (!isFamily(family)) {
        return;
    }
    ComputerPlayer(ctx, family).run();
}

}  // namespace kv
