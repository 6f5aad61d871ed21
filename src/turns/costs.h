#pragma once
// Every price, limit and income a player can see, stated once. The order
// checks, the phases of Make New Turn, the computer player, the screens (the
// Prices table among them) and the closed-turn audit all ask here, so a
// balance change is one edit and nobody can charge what the table does not
// show. Each check that can refuse says which condition failed first, and
// the checks of several amounts can name every one that is short.
#include <array>
#include <string>
#include <vector>

#include "gamedata/game_state.h"

namespace kv {

// What something costs: whole gold and goods. Who pays depends on the
// thing: recruits and repairs are paid by the castle; a castle's gold is
// carried by the building army, its Iron and Wood come from the castle.
struct Cost {
    int gold = 0;
    int iron = 0;
    int wood = 0;
    int horses = 0;
    int textiles = 0;

    friend constexpr bool operator==(const Cost&, const Cost&) = default;
};

constexpr Cost operator*(const Cost& c, int times) {
    return {c.gold * times, c.iron * times, c.wood * times, c.horses * times, c.textiles * times};
}
constexpr Cost operator+(const Cost& a, const Cost& b) {
    return {a.gold + b.gold, a.iron + b.iron, a.wood + b.wood, a.horses + b.horses,
            a.textiles + b.textiles};
}

// What an army or a castle garrison holds, in the Army screen's order.
enum UnitRow : int {
    RowSoldiers = 0,
    RowArchers,
    RowKnights,
    RowRams,
    RowTowers,
    RowCatapults,
    RowGold,
};
constexpr int kUnitRowCount = 7;
// Every row but Gold can be recruited.
constexpr int kRecruitRowCount = 6;

// ---- Recruits, spies, new armies --------------------------------------

// One recruit of a row, paid from the castle; nothing for Gold.
Cost recruitCost(int row);

constexpr int kSpyPrice = 25;
constexpr int kMaxSpies = kUnitsPerFamily;

// What a new army is made of.
constexpr int kNewArmySoldiers = 40;
constexpr int kNewArmyKnights = 5;
// A new army raised straight from a castle's stores: its soldiers and
// knights recruited at their prices.
Cost newArmyCost();

// ---- Limits -----------------------------------------------------------

// The most an army holds of a row (5000 gold).
int armyMaximum(int row);
// Soldiers, Archers and Knights an army keeps when units are taken out.
int armyMinimumKept(int row);
// What a castle garrison of this level holds of a row; nothing without a
// castle. Gold is the castle's treasury.
long long garrisonMaximum(int castleLevel, int row);

// ---- A castle's treasury ------------------------------------------------

// Castle money in hundredths of gold: 16,000,000 gold. Neither a sale nor
// gold moved in from an army takes it further, and the closed-turn audit
// refuses a castle that ends a turn above it.
constexpr long long kMaxCastleMoney = 1'600'000'000;
// The castle's money in hundredths: whole gold and cents.
long long castleMoney(const Territory& t);
// Hundredths a castle holding `money` may still take in; negative when it
// already holds more (left so by a file from before the limit).
long long castleMoneyRoom(long long money);
// Whole gold that may still go into the castle. Its cents take room too,
// so a castle with cents takes one gold less than 16,000,000 gold allow.
long long castleGoldRoom(const Territory& t);
// Hundredths of gold as the screens and messages write them: "159.05",
// "-0.50".
std::string moneyText(long long hundredths);

// ---- Messages -----------------------------------------------------------

// The longest text of a player's message as it is stored: a line end is
// CR LF, two characters.
constexpr int kMaxMessageLength = 5000;
// The messages one family sends in a turn. An in-box keeps its newest 255:
// one sender can push out at most 20 of the older ones, and all seven other
// families at this limit fill 140, which leaves room for the turn's events
// and the older news.
constexpr int kMaxOutMessagesPerTurn = 20;
// What a player's message text may hold: printable Latin-1, tab, CR and LF.
// Anything else cannot be typed on the Messages screen and is never stored.
bool messageCharacterAllowed(unsigned char c);

// ---- Castles ------------------------------------------------------------

bool hasCastle(const Territory& t);

// What raising a castle from `castleLevel` to the next level costs (gold
// from the army, Iron and Wood from the castle); nothing from the top level.
Cost castleBuildCost(int castleLevel);
constexpr int kCastleBuildSoldiers = 150;

// The first condition a castle build fails on, in the order the player's
// rules list them.
enum class CastleBuildCheck {
    Allowed,
    NotOwner,        // the territory is not the family's
    NoHigherLevel,   // already "Double Defenced" (or not a castle level)
    TooFewSoldiers,  // fewer than 150 in the army
    Damaged,         // an order may upgrade only a sound castle
    TooLittleGold,   // in the army
    TooLittleIron,   // in the castle
    TooLittleWood,   // in the castle
};
// The order is given with an undamaged castle; the turn builds whatever the
// damage by then.
enum class CastleDamageRule { MustBeSound, Ignored };
CastleBuildCheck checkCastleBuild(const Territory& t, int family, const Army& army,
                                  CastleDamageRule damage);
// Every condition that fails, in the same order (empty when allowed). Not
// owning the territory or a castle at the top level is named alone.
std::vector<CastleBuildCheck> castleBuildFailures(const Territory& t, int family, const Army& army,
                                                  CastleDamageRule damage);
bool canBuildCastle(const Territory& t, int family, const Army& army, CastleDamageRule damage);

// What one percent of castle damage costs to repair, paid by the castle;
// nothing for a territory without a castle.
Cost castleRepairCost(int castleLevel);
enum class CastleRepairCheck { Allowed, NoCastle, NoDamage, CannotPay };
CastleRepairCheck checkCastleRepair(const Territory& t);
bool canRepairCastle(const Territory& t);

// ---- Ships --------------------------------------------------------------

constexpr int kShipBuildGold = 500;
constexpr int kShipBuildSoldiers = 100;
// Gold paid by the army aboard for each 1% of a ship's damage repaired.
constexpr int kShipRepairGoldPerPercent = 5;

// Whether an army has the men and the gold to build a ship; where it may
// launch it is the caller's question (a coast for the order, a free slot
// and a real sea zone for the turn).
enum class ShipBuildCheck { Allowed, TooFewSoldiers, TooLittleGold };
ShipBuildCheck checkShipBuild(const Army& army);
bool canBuildShip(const Army& army);

// ---- Paying from a castle ---------------------------------------------

// The castle's gold and stocks cover `cost` once.
bool canPay(const Territory& castle, const Cost& cost);
// How many times the castle's gold and stocks cover `cost` (a cost of
// nothing is never the limit; the answer is then `upTo`).
long long affordableCount(const Territory& castle, const Cost& cost, long long upTo);
// Takes `cost` from the castle's gold and stocks; the caller made sure it
// can pay.
void pay(Territory& castle, const Cost& cost);
// "50 Gold, 2 Iron": the parts of a cost that are not nothing.
std::string costText(const Cost& cost);
// What the castle lacks to pay `cost` once, every short amount: "the castle
// holds 0 Horses, 1 needed; the castle holds 2 Textiles, 5 needed". Empty
// when it can pay.
std::string castleShortfall(const Territory& castle, const Cost& cost);

// ---- Income and production ----------------------------------------------

// The castle tax a territory brings in one turn: Int((tax / 100) *
// (population / 100)) in double precision, so tax 29 on 10,000 people gives
// 28. The economy charges it and Territory Administration forecasts it.
long long castleTaxIncome(const Territory& t);
// The pay an army standing still in its family's open land draws: a
// single-precision tenth of the population's hundreds.
long long armyPay(const Territory& t);

// ---- Population, food, production and prices --------------------------

// A territory's population never falls below the first (hunger, pillage)
// nor grows beyond the second.
constexpr uint32_t kMinPopulation = 100;
constexpr uint32_t kMaxPopulation = 50000;
// Food the territory's market must give its people each turn: one per
// hundred. Territory Administration's lamp and the economy both ask here.
long long foodNeed(const Territory& t);
// Tax bands: up to 20 % the people approve (green lamp), up to 35 % they
// bear it (yellow), above that they resent it (red). Population growth is
// doubled outside the middle band.
constexpr int kTaxApprovedMax = 20;
constexpr int kTaxToleratedMax = 35;
// The production percent of every good for a population: Int(population /
// 50,000 * 100) in double precision, before it is stored as a byte.
long long productionRate(uint32_t population);
// Stocks, castle or market, never grow beyond this by trading or
// production.
constexpr int kMaxGoodsStock = 32000;
constexpr long long kMaxGoodPrice = 32000;

// B of the economy: what one point of production base yields of a good
// (Iron, Wood, Horses, Food, Textiles) at full production.
int goodProductionBase(int good);
// What territory `territory` produces of good k in a turn at its production
// percent: Int(production % / 100 * (productionBase * B)) in double
// precision. The economy adds it and Territory Administration forecasts it,
// so the two never differ (a percent such as 29 is a hair below 0.29).
long long territoryProduction(const Territory& t, int territory, int good);
// F of the economy: how strongly scarcity raises a good's price.
int goodPriceFactor(int good);
// A market's price of a good from its stock and the sum of all 108 markets'
// stocks of it: 1 + Int(B * (F / 10) / (1 + stock)) + Int(B * F / average)
// with average = (1 + sum) / 108, never above 32,000. New games and the
// economy price alike.
long long goodPrice(int good, long long stock, long long stockSum);

}  // namespace kv
