/*
 * Gathers every broken rule of a GameState as readable lines for checkInvariants. Findings
 * accumulates the lines, and its range helpers add one only when a value lies outside an inclusive
 * bound, as in "territory 5 taxRate = 120 is outside 0..100". checkInvariants walks the
 * territories, then each family's army, ship and spy slots side by side, then both message lists,
 * and the lines come out in that order. Units whose location is 0 are skipped whole, so a free
 * slot may hold any other values.
 */
#include <string>
#include <vector>

#include "gamedata/game_state.h"

namespace kv {

namespace {

class Findings {
  public:
    void add(std::string what) { lines_.push_back(std::move(what)); }
    // For a `where` that already names the field, so nothing is appended to it.
    void range(const std::string& where, long long value, long long lo, long long hi) {
        range(where, "", value, lo, hi);
    }
    // The text is built only when the value is out of range.
    void range(const std::string& where, const char* field, long long value, long long lo,
               long long hi) {
        if (value < lo || value > hi) {
            add(where + field + " = " + std::to_string(value) + " is outside " +
                std::to_string(lo) + ".." + std::to_string(hi));
        }
    }
    // Moves the lines out, so it is meant to be called once, at the end.
    std::vector<std::string> take() { return std::move(lines_); }

  private:
    std::vector<std::string> lines_;
};

// For example, unitName("army", 3, 7) gives "army 7 of family 3".
std::string unitName(const char* kind, int family, int n) {
    return std::string(kind) + " " + std::to_string(n) + " of family " + std::to_string(family);
}

void checkMessage(Findings& f, const char* list, size_t index, const Message& m) {
    // Names are built only for a message that breaks a rule: a sound file of
    // 2,040 messages must not pay for thousands of strings.
    bool flagsSound = m.sender <= kFamilyCount && m.toTurnManager <= 1 && m.toGameManager <= 1 &&
                      !m.text.empty() && m.text.size() <= 65535;
    for (uint8_t flag : m.toFamily) {
        flagsSound = flagsSound && flag <= 1;
    }
    if (flagsSound) {
        return;
    }
    // The index is 0-based but shown 1-based: the first in-message is reported as "in-message 1".
    const std::string where = std::string(list) + " " + std::to_string(index + 1);
    f.range(where + " sender", m.sender, 0, kFamilyCount);
    f.range(where + " Turn Manager flag", m.toTurnManager, 0, 1);
    for (int k = 0; k < kFamilyCount; ++k) {
        f.range(where + " flag of family " + std::to_string(k + 1), m.toFamily[k], 0, 1);
    }
    f.range(where + " Game Manager flag", m.toGameManager, 0, 1);
    // The upper bound matches the two-byte length record that files use for message text, and the
    // lower bound matches Message keeping an empty text as one blank.
    f.range(where + " text length", static_cast<long long>(m.text.size()), 1, 65535);
}

}  // namespace

std::vector<std::string> checkInvariants(const GameState& s) {
    Findings f;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const Territory& x = s.territory(t);
        const std::string w = "territory " + std::to_string(t);
        // kNoFamily is the upper bound, so an unowned territory passes, but owner 0 never does.
        f.range(w, " owner", x.owner, 1, kNoFamily);
        f.range(w, " castleLevel", x.castleLevel, NoCastle, DoubleDefenced);
        f.range(w, " castleDamage", x.castleDamage, 0, 100);
        f.range(w, " castleGold", x.castleGold, 0, kMaxCastleGold);
        f.range(w, " taxRate", x.taxRate, 0, 100);
        f.range(w, " population", x.population, 0, kMaxThreeBytes);
        f.range(w, " castleGoldCents", x.castleGoldCents, 0, 99);
    }
    for (int fam = 1; fam <= kFamilyCount; ++fam) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Army& a = s.army(fam, n);
            if (a.exists()) {
                const std::string w = unitName("army", fam, n);
                // Land is 1..kTerritoryCount and ships are aboardLocation(1)..aboardLocation(30),
                // that is 201..230; a location such as 200 or 231 falls in neither range and is
                // reported here.
                if (a.location > kTerritoryCount &&
                    (a.location < aboardLocation(1) ||
                     a.location > aboardLocation(kUnitsPerFamily))) {
                    f.add(w + " location = " + std::to_string(a.location) +
                          " is neither a territory nor a ship");
                } else if (a.aboard() && !s.ship(fam, a.carrierShip()).exists()) {
                    f.add(w + " is aboard ship " + std::to_string(a.carrierShip()) +
                          ", which does not exist");
                }
                f.range(w, " gold", a.gold, 0, kMaxArmyGold);
            }
            const Ship& sh = s.ship(fam, n);
            if (sh.exists()) {
                const std::string w = unitName("ship", fam, n);
                f.range(w, " location", sh.location, 0, kSeaZoneCount);
                f.range(w, " damage", sh.damage, 0, 100);
            }
            const Spy& sp = s.spy(fam, n);
            if (sp.exists()) {
                const std::string w = unitName("spy", fam, n);
                f.range(w, " location", sp.location, 0, kTerritoryCount);
                // A destination of 0 is reported, so an existing spy must always have a territory
                // to head for.
                f.range(w, " destination", sp.destination, 1, kTerritoryCount);
            }
        }
    }
    // The counts are checked before the messages themselves, and every message is still examined
    // even when a list is too long.
    f.range("inMessageCount", static_cast<long long>(s.inMessages.size()), 0, kMaxInMessages);
    f.range("outMessageCount", static_cast<long long>(s.outMessages.size()), 0, kMaxOutMessages);
    for (size_t i = 0; i < s.inMessages.size(); ++i) {
        checkMessage(f, "in-message", i, s.inMessages[i]);
    }
    for (size_t i = 0; i < s.outMessages.size(); ++i) {
        checkMessage(f, "out-message", i, s.outMessages[i]);
    }
    return f.take();
}

}  // namespace kv
