// The computer's orders for a family: a fixed run of simple rules with coin
// tosses, no look-ahead. It works on the master tables as they stand when the
// family's turn comes, and sends nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "battles/standard_tactics.h"
#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

namespace {

// What one unit, one repair point or one new army costs the castle.
struct Cost {
    uint32_t gold = 0;
    uint16_t iron = 0;
    uint16_t wood = 0;
    uint16_t horses = 0;
    uint16_t textiles = 0;
};

constexpr Cost kSoldier{1, 1, 0, 0, 1};
constexpr Cost kArcher{3, 0, 0, 0, 1};
constexpr Cost kKnight{5, 1, 0, 1, 1};
constexpr Cost kRam{1, 0, 1, 0, 0};
constexpr Cost kTower{4, 0, 3, 0, 0};
constexpr Cost kCatapult{16, 1, 2, 0, 0};
constexpr Cost kNewArmy{65, 45, 0, 5, 45};

struct GuardLimits {
    int soldiers, archers, knights, catapults;
};

GuardLimits guardLimits(int level) {
    switch (level) {
        case Donjon:
            return {40, 10, 5, 0};
        case Defenced:
            return {120, 40, 15, 5};
        default:
            return {160, 90, 40, 5};
    }
}

Cost repairCost(int level) {
    switch (level) {
        case Donjon:
            return {3, 1, 1, 0, 0};
        case Defenced:
            return {5, 2, 2, 0, 0};
        default:
            return {10, 3, 3, 0, 0};
    }
}

bool canPay(const Territory& c, const Cost& cost) {
    return c.castleGold >= cost.gold && c.castleGoods[Iron] >= cost.iron &&
           c.castleGoods[Wood] >= cost.wood && c.castleGoods[Horses] >= cost.horses &&
           c.castleGoods[Textiles] >= cost.textiles;
}

void pay(Territory& c, const Cost& cost) {
    c.castleGold -= cost.gold;
    c.castleGoods[Iron] = static_cast<uint16_t>(c.castleGoods[Iron] - cost.iron);
    c.castleGoods[Wood] = static_cast<uint16_t>(c.castleGoods[Wood] - cost.wood);
    c.castleGoods[Horses] = static_cast<uint16_t>(c.castleGoods[Horses] - cost.horses);
    c.castleGoods[Textiles] = static_cast<uint16_t>(c.castleGoods[Textiles] - cost.textiles);
}

// Buys one unit at a time while the castle can pay and the count is below the
// limit.
void buy(Territory& castle, const Cost& cost, uint8_t& count, int limit) {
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
        fundWalls(Defenced, Cost{1000, 300, 300, 0, 0});
        fundWalls(Donjon, Cost{500, 200, 200, 0, 0});
        fundNewCastles();
        buildDonjons();
    }

  private:
    bool isCastle(int t) const {
        const Territory& ter = s_.territory(t);
        return ter.owner == f_ && ter.castleLevel >= Donjon && ter.castleLevel <= DoubleDefenced;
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

    // 1. Taxes.
    void setTaxes() {
        forEachCastle([](int, Territory& c) {
            c.taxRate = 20;
            if (c.population >= 49900) {
                c.taxRate = 26;
            }
            if (c.population == 50000) {
                c.taxRate = 27;
            }
        });
    }

    // 2. Armies at home hand in their gold.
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

    // 3. Goods from the territory's market, everything but Food.
    void buyGoods() {
        forEachCastle([](int, Territory& c) {
            long long money = 100LL * c.castleGold + c.castleGoldCents;
            for (int k : {Iron, Wood, Horses, Textiles}) {
                while (money >= c.prices[k] && c.castleGoods[k] < 400 && c.territoryGoods[k] > 0) {
                    money -= c.prices[k];
                    ++c.castleGoods[k];
                    --c.territoryGoods[k];
                }
            }
            c.castleGold = static_cast<uint32_t>(money / 100);
            c.castleGoldCents = static_cast<uint8_t>(money - 100LL * c.castleGold);
        });
    }

    // 4. The castle guard.
    void recruitGuards() {
        forEachCastle([](int, Territory& c) {
            const GuardLimits lim = guardLimits(c.castleLevel);
            buy(c, kCatapult, c.guardCatapults, lim.catapults);
            buy(c, kSoldier, c.guardSoldiers, lim.soldiers);
            buy(c, kArcher, c.guardArchers, lim.archers);
            buy(c, kKnight, c.guardKnights, lim.knights);
        });
    }

    // 5. Repairs, one point at a time.
    void repairCastles() {
        forEachCastle([](int, Territory& c) {
            const Cost cost = repairCost(c.castleLevel);
            while (c.castleDamage > 0 && canPay(c, cost)) {
                pay(c, cost);
                --c.castleDamage;
            }
        });
    }

    // 6. Armies at home are filled up, the lowest-numbered first.
    void armArmies() {
        forEachCastle([this](int t, Territory& c) {
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                Army& a = s_.army(f_, n);
                if (!phase::armyStandsIn(a, t)) {
                    continue;
                }
                buy(c, kSoldier, a.soldiers, 160);
                buy(c, kArcher, a.archers, 90);
                buy(c, kKnight, a.knights, 40);
                buy(c, kRam, a.rams, 5);
                buy(c, kTower, a.towers, 4);
                buy(c, kCatapult, a.catapults, 5);
            }
        });
    }

    // 7. At most one new army per castle and turn.
    void raiseNewArmies() {
        forEachCastle([this](int t, Territory& c) {
            if (!canPay(c, kNewArmy)) {
                return;
            }
            const int slot = s_.freeArmySlot(f_);
            if (slot == 0) {
                return;
            }
            Army& a = s_.army(f_, slot);
            a = Army{};
            a.location = static_cast<uint8_t>(t);
            a.soldiers = 40;
            a.knights = 5;
            a.action = StayStill;
            a.target = 0;
            pay(c, kNewArmy);
        });
    }

    // 8. A standard tactic drawn for every army.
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

    // 9. At most one new spy per castle and turn.
    void hireSpies() {
        forEachCastle([this](int t, Territory& c) {
            if (c.castleGold < 25) {
                return;
            }
            const int slot = s_.freeSpySlot(f_);
            if (slot == 0) {
                return;
            }
            Spy& spy = s_.spy(f_, slot);
            spy.location = static_cast<uint8_t>(t);
            spy.destination = static_cast<uint8_t>(t);
            c.castleGold -= 25;
        });
    }

    int randomEntry(const std::vector<int>& list) {
        random_.reseedFromClock();
        const int n = static_cast<int>(list.size());
        return list[static_cast<size_t>(static_cast<int>(n * random_.next()))];
    }

    // 10. Spies wander to a random land neighbour.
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

    // 11. Rich or weak armies head home; the others may wander.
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

    // 12 and 13. Every slot tosses; an army that stands in t and wins its toss
    // attacks the first enemy army found from a random family and slot.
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

    // 14. Assaults on every foreign castle where an army stands.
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
            if (phase::armyStandsIn(a, t) && a.soldiers >= 150 &&
                (!mustBeMoving || a.action == MoveToTerritory)) {
                return n;
            }
        }
        return 0;
    }

    // 15 and 16. A sound castle with the means for its next walls hands the
    // gold to one strong army, which builds them.
    void fundWalls(int level, const Cost& cost) {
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
            c.castleGold -= cost.gold;
            a.action = BuildCastle;
        });
    }

    // 17. A full castle sends a departing army off with the price of a Donjon.
    void fundNewCastles() {
        forEachCastle([this](int t, Territory& c) {
            if (c.castleLevel != DoubleDefenced || c.castleGold < 3000) {
                return;
            }
            const int n = firstArmyWithSoldiers(t, true);
            if (n == 0) {
                return;
            }
            s_.army(f_, n).gold = 3000;
            c.castleGold -= 3000;
        });
    }

    // 18. Strong, funded armies on open land build a Donjon there.
    void buildDonjons() {
        for (int t = 1; t <= kTerritoryCount; ++t) {
            const Territory& ter = s_.territory(t);
            if (ter.owner != f_ || ter.castleLevel != NoCastle) {
                continue;
            }
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                Army& a = s_.army(f_, n);
                if (phase::armyStandsIn(a, t) && a.soldiers >= 150 && a.gold >= 3000) {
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
