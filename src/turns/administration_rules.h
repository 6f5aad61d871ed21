#pragma once
// Territory Administration: taxes, castle repair, trade between the castle's
// stores and the territory's market, and spies bought at the castle. Every
// operation changes the game state at once or refuses and changes nothing;
// the screen beeps on a refusal. The undo snapshot shared with the Army
// screen lives here too.
#include <cstdint>
#include <string>

#include "gamedata/game_state.h"
#include "turns/costs.h"

namespace kv {

// The castle's money in hundredths (castleMoney in costs.h) stored back as
// whole gold and cents.
void setCastleMoney(Territory& t, long long money);

// One percent of damage repaired, paid from the castle's gold, Iron and
// Wood. False when there is no damage, no castle, or not enough to pay.
bool repairCastle(Territory& t);

// Market to castle (buy) or castle to market (sell) of `quantity` of good
// k, cut to what the stocks, the money and the 32,000 limit allow. Returns
// the quantity traded; 0 means refused and nothing changed.
int buyGoods(Territory& t, int good, int quantity);
int sellGoods(Territory& t, int good, int quantity);

// `count` spies of `family` recruited at territory `territory`, 25 gold
// each from its castle; they take the family's lowest free slots and stay
// there. False (nothing changes) when the family would have more than 30
// or the castle cannot pay.
bool buySpies(GameState& state, int family, int territory, int count);
// Whether "Buy 1" and "Buy 10" are offered with `spyCount` spies.
bool spyPurchaseOffered(int spyCount, int count);

// Why the trades, the repair and the spies above refused, in words with
// the numbers of the territory: what the screen says beside its beep.
std::string buyGoodsRefusal(const Territory& t, int good, int quantity);
std::string sellGoodsRefusal(const Territory& t, int good, int quantity);
std::string repairRefusal(const Territory& t);
std::string buySpiesRefusal(const GameState& state, int family, int territory, int count);
// "Bought 10 Iron for 35.50 Gold" from the castle money before and after.
std::string tradeDoneText(bool bought, int good, int quantity, long long moneyBefore,
                          long long moneyAfter);

// The tax as the scroll bar gives it, kept to 0..100.
void setTaxRate(Territory& t, int rate);

enum class Lamp { Green = 0, Yellow = 1, Red = 2 };
// Up to 20 % green, up to 35 % yellow, above that red.
Lamp taxApproval(int taxRate);
// The market's Food against the need of a hundredth of the population:
// twice the need green, the need yellow, less red.
Lamp foodSupply(const Territory& t);

// "Undo All" and "Undo Buy/Buffer" put back the whole state as it was.
UndoSnapshot takeUndoSnapshot(const GameState& state, int playerFamily);
void restoreUndoSnapshot(GameState& state, const UndoSnapshot& snapshot);

}  // namespace kv
