/*
 * Carries out the administration actions on a territory and explains their refusals. Money is
 * handled in hundredths of gold: castleMoney reads it, the trades compute in it, and
 * setCastleMoney clamps it and splits it back into gold and cents. Each action checks first and
 * changes the territory only when it goes ahead. Each Refusal function gives the text for the
 * matching refusal, and the undo snapshot is a full copy of the game state with a spy count.
 */
#include "turns/administration_rules.h"

#include <algorithm>
#include <array>

#include "gamedata/world_tables.h"

namespace kv {

namespace {

bool validGood(int good) {
    return good >= 0 && good < kGoodCount;
}

}  // namespace

void setCastleMoney(Territory& t, long long money) {
    // The upper bound is kMaxThreeBytes gold plus 99 cents, so anything above it saturates, and
    // anything below zero becomes zero. For example, 12345 hundredths become 123 gold and 45
    // cents.
    money = std::clamp<long long>(money, 0, static_cast<long long>(kMaxThreeBytes) * 100 + 99);
    t.castleGold = static_cast<uint32_t>(money / 100);
    // Equal to money % 100 for the non-negative value the clamp leaves.
    t.castleGoldCents = static_cast<uint8_t>(money - 100 * (money / 100));
}

bool repairCastle(Territory& t) {
    if (!canRepairCastle(t)) {
        return false;
    }
    // Repairs exactly one percent per call, and only after the check above has allowed it.
    pay(t, castleRepairCost(t.castleLevel));
    --t.castleDamage;
    return true;
}

int buyGoods(Territory& t, int good, int quantity) {
    if (!validGood(good) || quantity <= 0) {
        return 0;
    }
    uint16_t& castle = t.castleGoods[good];
    uint16_t& market = t.territoryGoods[good];
    const long long price = t.prices[good];
    long long money = castleMoney(t);
    // The quantity is cut in turn by the market's stock, by the castle's room under
    // kMaxGoodsStock, and by the money. For example, asking for 100 at a price of 350 hundredths
    // with 10000 hundredths in the castle buys 28.
    long long q = std::min<long long>(quantity, market);
    // A stock already above the limit (a damaged file) takes nothing more.
    q = std::min<long long>(q, kMaxGoodsStock - static_cast<long long>(castle));
    if (price * q > money) {
        q = money / price;
    }
    if (q <= 0) {
        return 0;
    }
    // Goods and money move in one step, so the market loses exactly what the castle gains.
    money -= price * q;
    castle = static_cast<uint16_t>(castle + q);
    market = static_cast<uint16_t>(market - q);
    setCastleMoney(t, money);
    return static_cast<int>(q);
}

int sellGoods(Territory& t, int good, int quantity) {
    if (!validGood(good) || quantity <= 0) {
        return 0;
    }
    uint16_t& castle = t.castleGoods[good];
    uint16_t& market = t.territoryGoods[good];
    const long long price = t.prices[good];
    long long money = castleMoney(t);
    long long q = std::min<long long>(quantity, castle);
    q = std::min<long long>(q, kMaxGoodsStock - static_cast<long long>(market));
    // Selling is limited by the treasury's remaining room rather than by cash. A price of zero
    // skips this cut, since the sale adds no money.
    if (price > 0 && price * q > castleMoneyRoom(money)) {
        // Money already at the limit (16,000,000 gold and some cents) leaves
        // no room at all: that is a refusal, never a sale of a negative
        // quantity that would take gold and goods the wrong way.
        q = castleMoneyRoom(money) / price;
    }
    if (q <= 0) {
        return 0;
    }
    money += price * q;
    castle = static_cast<uint16_t>(castle - q);
    market = static_cast<uint16_t>(market + q);
    setCastleMoney(t, money);
    return static_cast<int>(q);
}

bool buySpies(GameState& state, int family, int territory, int count) {
    if (!isFamily(family) || !isLandArea(territory) || count <= 0) {
        return false;
    }
    Territory& t = state.territory(territory);
    // Spies are paid in whole gold from castleGold alone; the cents are neither counted nor
    // changed.
    const long long cost = static_cast<long long>(kSpyPrice) * count;
    if (state.spyCount(family) + count > kMaxSpies || t.castleGold < cost) {
        return false;
    }
    t.castleGold -= static_cast<uint32_t>(cost);
    for (int i = 0; i < count; ++i) {
        // Each new spy takes whatever slot freeSpySlot gives once the previous spy has been
        // placed. Its location and destination are both the recruiting territory.
        Spy& s = state.spy(family, state.freeSpySlot(family));
        s.location = static_cast<uint8_t>(territory);
        s.destination = static_cast<uint8_t>(territory);
    }
    return true;
}

bool spyPurchaseOffered(int spyCount, int count) {
    return spyCount + count <= kMaxSpies;
}

void setTaxRate(Territory& t, int rate) {
    t.taxRate = static_cast<uint8_t>(std::clamp(rate, 0, 100));
}

Lamp taxApproval(int taxRate) {
    if (taxRate <= kTaxApprovedMax) {
        return Lamp::Green;
    }
    return taxRate <= kTaxToleratedMax ? Lamp::Yellow : Lamp::Red;
}

Lamp foodSupply(const Territory& t) {
    const long long need = foodNeed(t);
    const long long food = t.territoryGoods[Food];
    // With a need of 50, 100 or more Food is green, 50..99 is yellow, and under 50 is red.
    if (food >= 2 * need) {
        return Lamp::Green;
    }
    return food >= need ? Lamp::Yellow : Lamp::Red;
}

UndoSnapshot takeUndoSnapshot(const GameState& state, int playerFamily) {
    // A family number outside the range records 0 spies instead of asking the state for them.
    return UndoSnapshot{state, isFamily(playerFamily) ? state.spyCount(playerFamily) : 0};
}

void restoreUndoSnapshot(GameState& state, const UndoSnapshot& snapshot) {
    // Copies back the whole state, so every change made since the snapshot is undone, not only the
    // player's own.
    state = snapshot.state;
}

namespace {

const char* goodName(int good) {
    return validGood(good) ? kGoodNames[good] : "";
}

}  // namespace

std::string buyGoodsRefusal(const Territory& t, int good, int quantity) {
    if (!validGood(good) || quantity <= 0) {
        return {};
    }
    const std::string name = goodName(good);
    // The checks run in order and only the first that applies is reported. A request that none of
    // them covers gives an empty text.
    if (t.territoryGoods[good] == 0) {
        return "The market has no " + name + " to sell.";
    }
    if (t.castleGoods[good] >= kMaxGoodsStock) {
        return "The castle stores hold " + std::to_string(kMaxGoodsStock) + " " + name +
               ", the most they can.";
    }
    if (castleMoney(t) < static_cast<long long>(t.prices[good])) {
        return "The castle has " + moneyText(castleMoney(t)) + " Gold; one " + name + " costs " +
               moneyText(t.prices[good]) + ".";
    }
    return {};
}

std::string sellGoodsRefusal(const Territory& t, int good, int quantity) {
    if (!validGood(good) || quantity <= 0) {
        return {};
    }
    const std::string name = goodName(good);
    if (t.castleGoods[good] == 0) {
        return "The castle stores hold no " + name + " to sell.";
    }
    if (t.territoryGoods[good] >= kMaxGoodsStock) {
        return "The market holds " + std::to_string(kMaxGoodsStock) + " " + name +
               " and takes no more.";
    }
    if (castleMoneyRoom(castleMoney(t)) <= 0) {
        return "The castle treasury is full.";
    }
    return {};
}

std::string repairRefusal(const Territory& t) {
    switch (checkCastleRepair(t)) {
        case CastleRepairCheck::Allowed:
            return {};
        case CastleRepairCheck::NoCastle:
            return "There is no castle to repair.";
        case CastleRepairCheck::NoDamage:
            return "The castle is not damaged.";
        case CastleRepairCheck::CannotPay:
            return "Cannot repair 1%: " + castleShortfall(t, castleRepairCost(t.castleLevel)) + ".";
    }
    // Reached only for a value outside the four listed cases.
    return {};
}

std::string buySpiesRefusal(const GameState& state, int family, int territory, int count) {
    if (!isFamily(family) || !isLandArea(territory) || count <= 0) {
        return {};
    }
    std::string why;
    // The spy limit and the cost can both fail; the two sentences are then joined with a space.
    if (state.spyCount(family) + count > kMaxSpies) {
        why = "Your family has " + std::to_string(state.spyCount(family)) + " spies; at most " +
              std::to_string(kMaxSpies) + " are allowed.";
    }
    const long long cost = static_cast<long long>(kSpyPrice) * count;
    if (state.territory(territory).castleGold < cost) {
        why += (why.empty() ? "" : " ") + std::string("The castle has ") +
               std::to_string(state.territory(territory).castleGold) + " Gold; " +
               std::to_string(count) + (count == 1 ? " spy costs " : " spies cost ") +
               std::to_string(cost) + ".";
    }
    return why;
}

std::string tradeDoneText(bool bought, int good, int quantity, long long moneyBefore,
                          long long moneyAfter) {
    const long long paid = bought ? moneyBefore - moneyAfter : moneyAfter - moneyBefore;
    std::string name = goodName(good);
    // Only Horses gets a singular form here; other goods keep their name as it is for a quantity
    // of 1.
    if (quantity == 1 && name == "Horses") {
        name = "Horse";
    }
    return std::string(bought ? "Bought " : "Sold ") + std::to_string(quantity) + " " + name +
           " for " + moneyText(paid) + " Gold";
}

}  // namespace kv
