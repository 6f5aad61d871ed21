/*
 * Holds the game's cost, limit and income tables and the arithmetic over them: recruits, castle
 * building and repair, army and garrison caps, castle treasury room, taxes, army pay, production
 * and market prices. A row, level or good out of range yields an empty Cost or zero instead of
 * reading past a table. The castle-build checks are layered: castleBuildFailures gathers every
 * failing condition, checkCastleBuild keeps the first and canBuildCastle reduces that to yes or
 * no. canPay rests on affordableCount, and pay relies on the caller having checked first.
 */
#include "turns/costs.h"

#include <algorithm>

#include "gamedata/world_tables.h"

namespace kv {

namespace {

// Indexed by UnitRow from Soldiers to Catapults, with fields in Cost order: gold, iron, wood,
// horses, textiles. The Gold row has no entry, so recruitCost gives an empty Cost for it.
constexpr std::array<Cost, kRecruitRowCount> kRecruitCosts = {
    Cost{1, 1, 0, 0, 1},   // Soldier
    Cost{3, 0, 0, 0, 1},   // Archer
    Cost{5, 1, 0, 1, 1},   // Knight
    Cost{1, 0, 1, 0, 0},   // Ram
    Cost{4, 0, 3, 0, 0},   // Tower
    Cost{16, 1, 2, 0, 0},  // Catapult
};

// Per-row caps in UnitRow order; the seventh entry, for the Gold row, is the army's gold cap.
constexpr std::array<int, kUnitRowCount> kArmyMaximum = {160, 90, 40, 5, 4, 5, kMaxArmyGold};
constexpr std::array<int, kUnitRowCount> kArmyMinimum = {40, 5, 5, 0, 0, 0, 0};
// Donjon, Defenced, Double Defenced.
constexpr std::array<std::array<long long, kUnitRowCount>, 3> kGarrisonMaximum = {{
    {40, 10, 5, 5, 0, 0, kMaxCastleGold},
    {120, 40, 15, 5, 4, 5, kMaxCastleGold},
    {160, 90, 40, 5, 4, 5, kMaxCastleGold},
}};

// Reaching Donjon, Defenced, Double Defenced: indexed by the level built from.
constexpr std::array<Cost, 3> kCastleBuildCosts = {
    Cost{3000, 0, 0, 0, 0}, Cost{500, 200, 200, 0, 0}, Cost{1000, 300, 300, 0, 0}};
// One percent of damage of a Donjon, Defenced, Double Defenced castle.
constexpr std::array<Cost, 3> kCastleRepairCosts = {Cost{3, 1, 1, 0, 0}, Cost{5, 2, 2, 0, 0},
                                                    Cost{10, 3, 3, 0, 0}};

// One good's two economy constants; base feeds both territoryProduction and goodPrice, factor only
// goodPrice.
struct GoodConstants {
    int base;    // B
    int factor;  // F
};
// Indexed by the zero-based good number, so every lookup goes through validGood first.
constexpr std::array<GoodConstants, kGoodCount> kGoods = {
    GoodConstants{41, 20}, GoodConstants{6, 50}, GoodConstants{8, 40}, GoodConstants{600, 18},
    GoodConstants{58, 16}};

bool validRow(int row) {
    return row >= 0 && row < kUnitRowCount;
}

bool validGood(int good) {
    return good >= 0 && good < kGoodCount;
}

}  // namespace

// RowGold (6) and any negative or larger row fall outside kRecruitRowCount and cost nothing.
Cost recruitCost(int row) {
    return row >= 0 && row < kRecruitRowCount ? kRecruitCosts[static_cast<size_t>(row)] : Cost{};
}

// Soldier {1,1,0,0,1} × 40 plus Knight {5,1,0,1,1} × 5 gives 65 gold, 45 iron, 0 wood, 5 horses,
// 45 textiles.
Cost newArmyCost() {
    return recruitCost(RowSoldiers) * kNewArmySoldiers + recruitCost(RowKnights) * kNewArmyKnights;
}

int armyMaximum(int row) {
    return validRow(row) ? kArmyMaximum[static_cast<size_t>(row)] : 0;
}

int armyMinimumKept(int row) {
    return validRow(row) ? kArmyMinimum[static_cast<size_t>(row)] : 0;
}

// Garrison rows are stored from Donjon upward, so the level is shifted by Donjon; NoCastle or
// anything above DoubleDefenced gives 0.
long long garrisonMaximum(int castleLevel, int row) {
    if (!validRow(row) || castleLevel < Donjon || castleLevel > DoubleDefenced) {
        return 0;
    }
    return kGarrisonMaximum[static_cast<size_t>(castleLevel - Donjon)][static_cast<size_t>(row)];
}

bool hasCastle(const Territory& t) {
    return t.castleLevel >= Donjon && t.castleLevel <= DoubleDefenced;
}

// The table is indexed by the level built from, shifted by NoCastle. DoubleDefenced is excluded
// because nothing lies above it. For example, Donjon to Defenced costs 500 gold, 200 iron and 200
// wood.
Cost castleBuildCost(int castleLevel) {
    if (castleLevel < NoCastle || castleLevel >= DoubleDefenced) {
        return {};
    }
    return kCastleBuildCosts[static_cast<size_t>(castleLevel - NoCastle)];
}

std::vector<CastleBuildCheck> castleBuildFailures(const Territory& t, int family, const Army& army,
                                                  CastleDamageRule damage) {
    // Without the territory or a higher level the rest is moot.
    if (t.owner != family) {
        return {CastleBuildCheck::NotOwner};
    }
    if (t.castleLevel < NoCastle || t.castleLevel >= DoubleDefenced) {
        return {CastleBuildCheck::NoHigherLevel};
    }
    // From here every test runs whatever the others found, so the list can name each shortfall at
    // once. The push order decides which failure checkCastleBuild reports.
    std::vector<CastleBuildCheck> failed;
    if (army.soldiers < kCastleBuildSoldiers) {
        failed.push_back(CastleBuildCheck::TooFewSoldiers);
    }
    // Under CastleDamageRule::Ignored a damaged castle still passes this step.
    if (damage == CastleDamageRule::MustBeSound && t.castleDamage != 0) {
        failed.push_back(CastleBuildCheck::Damaged);
    }
    // Gold is compared with what the army carries, while iron and wood are compared with the
    // castle's own stocks.
    const Cost cost = castleBuildCost(t.castleLevel);
    if (army.gold < cost.gold) {
        failed.push_back(CastleBuildCheck::TooLittleGold);
    }
    if (t.castleGoods[Iron] < cost.iron) {
        failed.push_back(CastleBuildCheck::TooLittleIron);
    }
    if (t.castleGoods[Wood] < cost.wood) {
        failed.push_back(CastleBuildCheck::TooLittleWood);
    }
    return failed;
}

CastleBuildCheck checkCastleBuild(const Territory& t, int family, const Army& army,
                                  CastleDamageRule damage) {
    const std::vector<CastleBuildCheck> failed = castleBuildFailures(t, family, army, damage);
    // Taking the front of the full list keeps the single answer in the same order as
    // castleBuildFailures.
    return failed.empty() ? CastleBuildCheck::Allowed : failed.front();
}

bool canBuildCastle(const Territory& t, int family, const Army& army, CastleDamageRule damage) {
    return checkCastleBuild(t, family, army, damage) == CastleBuildCheck::Allowed;
}

Cost castleRepairCost(int castleLevel) {
    if (castleLevel < Donjon || castleLevel > DoubleDefenced) {
        return {};
    }
    return kCastleRepairCosts[static_cast<size_t>(castleLevel - Donjon)];
}

// The tests run as no castle, then no damage, then payment, and the payment tested covers one
// percent of damage, not the whole repair.
CastleRepairCheck checkCastleRepair(const Territory& t) {
    if (!hasCastle(t)) {
        return CastleRepairCheck::NoCastle;
    }
    if (t.castleDamage == 0) {
        return CastleRepairCheck::NoDamage;
    }
    return canPay(t, castleRepairCost(t.castleLevel)) ? CastleRepairCheck::Allowed
                                                      : CastleRepairCheck::CannotPay;
}

bool canRepairCastle(const Territory& t) {
    return checkCastleRepair(t) == CastleRepairCheck::Allowed;
}

// Soldiers are tested before gold, so an army short of both reports TooFewSoldiers.
ShipBuildCheck checkShipBuild(const Army& army) {
    if (army.soldiers < kShipBuildSoldiers) {
        return ShipBuildCheck::TooFewSoldiers;
    }
    if (army.gold < kShipBuildGold) {
        return ShipBuildCheck::TooLittleGold;
    }
    return ShipBuildCheck::Allowed;
}

bool canBuildShip(const Army& army) {
    return checkShipBuild(army) == ShipBuildCheck::Allowed;
}

// For example, 159 gold and 5 cents give 15905 hundredths.
long long castleMoney(const Territory& t) {
    return static_cast<long long>(t.castleGold) * 100 + t.castleGoldCents;
}

long long castleMoneyRoom(long long money) {
    return kMaxCastleMoney - money;
}

// Negative room is clamped to zero before dividing, so an over-full castle reports 0. Division
// drops the leftover cents, so a room of 250 hundredths allows 2 gold.
long long castleGoldRoom(const Territory& t) {
    return std::max<long long>(castleMoneyRoom(castleMoney(t)), 0) / 100;
}

// Tab, CR and LF pass first; of the rest, only bytes from space upward pass, except DEL and
// 0x80–0x9f.
bool messageCharacterAllowed(unsigned char c) {
    if (c == '\t' || c == '\r' || c == '\n') {
        return true;
    }
    // C0 controls, DEL and the C1 controls of Latin-1.
    return c >= 0x20 && c != 0x7f && (c < 0x80 || c >= 0xa0);
}

bool canPay(const Territory& castle, const Cost& cost) {
    // Capping the count at one means any positive answer is 1.
    return affordableCount(castle, cost, 1) >= 1;
}

// Starts from upTo and lowers it to each resource's whole quotient. Parts with a zero per-unit
// need are skipped, which also avoids dividing by zero. Example: 50 gold and 3 iron against
// {10,2,0,0,0} with upTo 100 give 5 for gold and 1 for iron, so 1.
long long affordableCount(const Territory& castle, const Cost& cost, long long upTo) {
    long long q = upTo;
    const auto limit = [&q](long long have, int perUnit) {
        if (perUnit > 0) {
            q = std::min(q, have / perUnit);
        }
    };
    limit(castle.castleGold, cost.gold);
    limit(castle.castleGoods[Iron], cost.iron);
    limit(castle.castleGoods[Wood], cost.wood);
    limit(castle.castleGoods[Horses], cost.horses);
    limit(castle.castleGoods[Textiles], cost.textiles);
    return q;
}

// Precondition: the castle covers the cost (canPay). Gold and goods are unsigned, and they are
// reduced here without a check.
void pay(Territory& castle, const Cost& cost) {
    castle.castleGold -= static_cast<uint32_t>(cost.gold);
    const auto take = [&castle](Good good, int amount) {
        castle.castleGoods[good] = static_cast<uint16_t>(castle.castleGoods[good] - amount);
    };
    take(Iron, cost.iron);
    take(Wood, cost.wood);
    take(Horses, cost.horses);
    take(Textiles, cost.textiles);
}

// Both fractions are doubles and the product is truncated: tax 20 on 2550 people is 0.2 × 25.5 =
// 5.1, giving 5.
long long castleTaxIncome(const Territory& t) {
    const double rate = static_cast<double>(t.taxRate) / 100.0;
    const double hundreds = static_cast<double>(t.population) / 100.0;
    return static_cast<long long>(rate * hundreds);
}

long long armyPay(const Territory& t) {
    // A single-precision 0.1 is a hair above one tenth, so a population of
    // 9999 pays 9 and one of 10000 pays 10.
    const double payFactor = static_cast<double>(0.1f);
    const double hundreds = static_cast<double>(t.population) / 100.0;
    return static_cast<long long>(payFactor * hundreds);
}

int goodProductionBase(int good) {
    return validGood(good) ? kGoods[static_cast<size_t>(good)].base : 0;
}

int goodPriceFactor(int good) {
    return validGood(good) ? kGoods[static_cast<size_t>(good)].factor : 0;
}

// The sign is split off so the cents come from the magnitude, and cents below 10 get a leading
// zero: 1207 becomes "12.07".
std::string moneyText(long long hundredths) {
    const char* sign = hundredths < 0 ? "-" : "";
    const long long h = hundredths < 0 ? -hundredths : hundredths;
    const long long cents = h % 100;
    return sign + std::to_string(h / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

// Zero parts are skipped and ", " goes only before the second and later parts, so an all-zero cost
// reads "nothing".
std::string costText(const Cost& cost) {
    std::string text;
    const auto part = [&text](int amount, const char* name) {
        if (amount != 0) {
            text += (text.empty() ? "" : ", ") + std::to_string(amount) + " " + name;
        }
    };
    part(cost.gold, "Gold");
    part(cost.iron, kGoodNames[Iron]);
    part(cost.wood, kGoodNames[Wood]);
    part(cost.horses, kGoodNames[Horses]);
    part(cost.textiles, kGoodNames[Textiles]);
    return text.empty() ? std::string("nothing") : text;
}

// A part whose need is zero never shows, because the held amounts are never negative; the parts
// are joined with "; ".
std::string castleShortfall(const Territory& castle, const Cost& cost) {
    std::string text;
    const auto lack = [&text](long long have, int need, const char* name) {
        if (have < need) {
            text += (text.empty() ? "" : "; ") + std::string("the castle holds ") +
                    std::to_string(have) + " " + name + ", " + std::to_string(need) + " needed";
        }
    };
    lack(castle.castleGold, cost.gold, "Gold");
    lack(castle.castleGoods[Iron], cost.iron, kGoodNames[Iron]);
    lack(castle.castleGoods[Wood], cost.wood, kGoodNames[Wood]);
    lack(castle.castleGoods[Horses], cost.horses, kGoodNames[Horses]);
    lack(castle.castleGoods[Textiles], cost.textiles, kGoodNames[Textiles]);
    return text;
}

// Sea areas and bad goods produce nothing. world().productionBase takes the good one-based, hence
// good + 1. Example: production 50, area base 2, B 41 give a base of 82 and 0.5 × 82 = 41.
long long territoryProduction(const Territory& t, int territory, int good) {
    if (!validGood(good) || !isLandArea(territory)) {
        return 0;
    }
    const int base = world().productionBase(good + 1, territory) * goodProductionBase(good);
    return static_cast<long long>(
        (static_cast<double>(t.production[static_cast<size_t>(good)]) / 100.0) *
        static_cast<double>(base));
}

// Integer division: 9999 people need 99.
long long foodNeed(const Territory& t) {
    return t.population / 100;
}

// For example, 25000 people give 50 and 50000 give 100.
long long productionRate(uint32_t population) {
    return static_cast<long long>((static_cast<double>(population) / 50000.0) * 100.0);
}

// The added 1 in both denominators keeps them above zero when a market or every market holds none.
// Example for good 0 (B 41, F 20): stock 9 and sum 1079 give average 1080/108 = 10, so 1 +
// Int(82/10) + Int(820/10) = 1 + 8 + 82 = 91.
long long goodPrice(int good, long long stock, long long stockSum) {
    if (!validGood(good)) {
        return 0;
    }
    const double b = goodProductionBase(good);
    const double f = goodPriceFactor(good);
    const double average = static_cast<double>(1 + stockSum) / static_cast<double>(kTerritoryCount);
    const double u = static_cast<double>(stock);
    const long long price = 1 + static_cast<long long>((b * (f / 10.0)) / (1.0 + u)) +
                            static_cast<long long>((b * f) / average);
    return std::min(price, kMaxGoodPrice);
}

}  // namespace kv
