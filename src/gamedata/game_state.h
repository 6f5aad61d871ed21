#pragma once
// Everything that changes during a game: territories, armies with their
// tactics, ships, spies, the turn's messages and the header naming the turn.
// A plain value: copying it is the master copy or the undo snapshot.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/world_tables.h"

namespace kv {

constexpr int kUnitsPerFamily = 30;
constexpr int kTacticsPerArmy = 30;
constexpr int kMaxInMessages = 2040;
constexpr int kMaxOutMessages = 255;
constexpr int kDescriptorSize = 251;
constexpr int kMessageFixedPart = 262;
constexpr int kHeaderSize = 20;
constexpr uint32_t kMaxThreeBytes = 16777215;
constexpr uint32_t kMaxCastleGold = 16000000;
constexpr int kMaxArmyGold = 5000;

enum CastleLevel : uint8_t { NoCastle = 1, Donjon = 2, Defenced = 3, DoubleDefenced = 4 };

// "Donjon", "Defenced" or "Double Defenced"; empty for no castle or a level
// a damaged file made up.
constexpr const char* castleLevelName(int level) {
    switch (level) {
        case Donjon:
            return "Donjon";
        case Defenced:
            return "Defenced";
        case DoubleDefenced:
            return "Double Defenced";
        default:
            return "";
    }
}

struct Territory {
    uint8_t owner = kNoFamily;
    uint8_t castleLevel = NoCastle;
    uint8_t castleDamage = 0;
    uint32_t castleGold = 0;  // three bytes in files
    uint8_t taxRate = 0;
    uint32_t population = 0;  // three bytes in files
    uint8_t guardSoldiers = 0;
    uint8_t guardKnights = 0;
    uint8_t guardRams = 0;
    uint8_t guardTowers = 0;
    uint8_t guardCatapults = 0;
    uint8_t guardArchers = 0;
    uint8_t castleGoldCents = 0;
    // Indexed by Good: Iron, Wood, Horses, Food, Textiles.
    std::array<uint16_t, kGoodCount> castleGoods{};
    std::array<uint16_t, kGoodCount> territoryGoods{};
    std::array<uint16_t, kGoodCount> prices{};  // hundredths of gold
    std::array<uint8_t, kGoodCount> production{};

    bool operator==(const Territory&) const = default;
};

// An army aboard its family's ship n stands at location kAboardBase + n, above
// every territory: one byte tells where it is, on land or at sea.
constexpr int kAboardBase = 200;
constexpr uint8_t aboardLocation(int ship) {
    return static_cast<uint8_t>(kAboardBase + ship);
}

struct Army {
    uint8_t location = 0;  // 0 free, 1..108 territory, aboardLocation(1..30) aboard own ship
    uint8_t soldiers = 0;
    uint8_t knights = 0;
    uint8_t rams = 0;
    uint8_t towers = 0;
    uint8_t catapults = 0;
    uint16_t gold = 0;
    uint8_t action = 0;
    uint8_t target = 0;
    uint8_t archers = 0;

    bool exists() const { return location != 0; }
    bool aboard() const { return location > kAboardBase; }
    int carrierShip() const { return aboard() ? location - kAboardBase : 0; }
    bool aboardShip(int ship) const { return location == kAboardBase + ship; }
    bool operator==(const Army&) const = default;
};

using ArmyTactics = std::array<uint8_t, kTacticsPerArmy>;

struct Ship {
    uint8_t location = 0;  // 0 free, else sea zone 1..38
    uint8_t damage = 0;
    uint8_t action = 0;
    uint8_t target = 0;
    uint8_t tactic = 0;

    bool exists() const { return location != 0; }
    bool operator==(const Ship&) const = default;
};

struct Spy {
    uint8_t location = 0;  // 0 free, else territory
    uint8_t destination = 0;

    bool exists() const { return location != 0; }
    bool operator==(const Spy&) const = default;
};

using BattleDescriptor = std::array<uint8_t, kDescriptorSize>;

struct Message {
    uint8_t sender = 0;                            // 0 Turn Manager, 1..8 family
    uint8_t toTurnManager = 0;                     // 0/1
    std::array<uint8_t, kFamilyCount> toFamily{};  // 0/1 each
    uint8_t toGameManager = 0;                     // 0/1
    // First byte 0: no event, the rest blanks. Otherwise a battle descriptor.
    BattleDescriptor event = blankEvent();
    std::string text = " ";  // never empty: an empty text is one blank

    bool hasEvent() const { return event[0] != 0; }
    bool addressedTo(int family) const { return isFamily(family) && toFamily[family - 1] == 1; }
    void setText(std::string t) { text = t.empty() ? std::string(" ") : std::move(t); }
    static BattleDescriptor blankEvent() {
        BattleDescriptor d;
        d.fill(' ');
        d[0] = 0;
        return d;
    }
    bool operator==(const Message&) const = default;
};

// 20 bytes: turn number (2 bytes, little-endian), mm-dd-yyyy padded to 10,
// hh:mm:ss padded to 8. Compared byte for byte.
struct GameHeader {
    static constexpr size_t kDateAt = 2;
    static constexpr size_t kDateWidth = 10;
    static constexpr size_t kTimeAt = kDateAt + kDateWidth;
    static constexpr size_t kTimeWidth = 8;
    static_assert(kTimeAt + kTimeWidth == kHeaderSize);

    std::array<uint8_t, kHeaderSize> bytes = blank();

    int turnNumber() const { return bytes[0] | (bytes[1] << 8); }
    std::string date() const;  // trailing blanks kept off
    std::string time() const;
    // As stored, padding included: the log's fixed-width columns.
    std::string paddedDate() const;
    std::string paddedTime() const;
    void set(int turnNumber, const std::string& date, const std::string& time);
    static std::array<uint8_t, kHeaderSize> blank() {
        std::array<uint8_t, kHeaderSize> b;
        b.fill(' ');
        b[0] = 0;
        b[1] = 0;
        return b;
    }
    bool operator==(const GameHeader&) const = default;
};

struct GameState {
    GameHeader header;
    std::array<Territory, kTerritoryCount> territories{};
    std::array<std::array<Army, kUnitsPerFamily>, kFamilyCount> armies{};
    std::array<std::array<ArmyTactics, kUnitsPerFamily>, kFamilyCount> armyTactics{};
    std::array<std::array<Ship, kUnitsPerFamily>, kFamilyCount> ships{};
    std::array<std::array<Spy, kUnitsPerFamily>, kFamilyCount> spies{};
    std::vector<Message> inMessages;   // at most 2,040
    std::vector<Message> outMessages;  // at most 255

    // 1-based accessors, as the rules count.
    Territory& territory(int t) { return territories[t - 1]; }
    const Territory& territory(int t) const { return territories[t - 1]; }
    Army& army(int family, int n) { return armies[family - 1][n - 1]; }
    const Army& army(int family, int n) const { return armies[family - 1][n - 1]; }
    ArmyTactics& tactics(int family, int n) { return armyTactics[family - 1][n - 1]; }
    const ArmyTactics& tactics(int family, int n) const { return armyTactics[family - 1][n - 1]; }
    Ship& ship(int family, int n) { return ships[family - 1][n - 1]; }
    const Ship& ship(int family, int n) const { return ships[family - 1][n - 1]; }
    Spy& spy(int family, int n) { return spies[family - 1][n - 1]; }
    const Spy& spy(int family, int n) const { return spies[family - 1][n - 1]; }

    // Lowest free slot of the family, 0 when all 30 are taken.
    int freeArmySlot(int family) const;
    int freeShipSlot(int family) const;
    int freeSpySlot(int family) const;
    int spyCount(int family) const;

    // Every army, tactics, ship and spy field to 0 and no messages; the
    // territories and the header are left to the caller.
    void clearUnits();

    bool operator==(const GameState&) const = default;
};

// What Territory Administration and the Army screen put back on "Undo".
struct UndoSnapshot {
    GameState state;
    int spyCount = 0;
};

// Every broken width, range or relation, as readable lines; empty when sound.
std::vector<std::string> checkInvariants(const GameState& state);

}  // namespace kv
