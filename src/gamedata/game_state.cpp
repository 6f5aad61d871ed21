/*
 * Implements the out-of-line parts of GameHeader and GameState: the fixed-width date and time
 * fields of the 20-byte header, the search for free unit slots, the spy count and the reset of
 * every unit and message. Header text is written blank-padded to its width and read back either as
 * stored or with trailing blanks and NULs stripped. A slot counts as free when its location byte
 * is 0, the same test the units' exists() uses.
 */
#include "gamedata/game_state.h"

#include <algorithm>

namespace kv {

namespace {

// Copies n bytes from `from`, then strips trailing blanks and NULs, so "ab" followed by padding
// comes back as "ab" and an all-blank field comes back empty.
std::string trimmedField(const std::array<uint8_t, kHeaderSize>& bytes, size_t from, size_t n) {
    std::string s(bytes.begin() + from, bytes.begin() + from + n);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) {
        s.pop_back();
    }
    return s;
}

// Always writes exactly n bytes: a longer s is cut at n and a shorter one is filled with blanks,
// so a 12-character date in the 10-wide field loses its last two characters.
void putPadded(std::array<uint8_t, kHeaderSize>& bytes, size_t from, size_t n,
               const std::string& s) {
    for (size_t i = 0; i < n; ++i) {
        bytes[from + i] = i < s.size() ? static_cast<uint8_t>(s[i]) : ' ';
    }
}

// Returns a 1-based slot so that 0 can mean all 30 are taken; with slots 1 and 2 in use and 3
// free, the loop stops at n = 2 and returns 3.
template <typename Unit>
int lowestFree(const std::array<Unit, kUnitsPerFamily>& units) {
    for (int n = 0; n < kUnitsPerFamily; ++n) {
        if (units[n].location == 0) {
            return n + 1;
        }
    }
    return 0;
}

}  // namespace

std::string GameHeader::date() const {
    return trimmedField(bytes, kDateAt, kDateWidth);
}
std::string GameHeader::time() const {
    return trimmedField(bytes, kTimeAt, kTimeWidth);
}
std::string GameHeader::paddedDate() const {
    return std::string(bytes.begin() + kDateAt, bytes.begin() + kDateAt + kDateWidth);
}
std::string GameHeader::paddedTime() const {
    return std::string(bytes.begin() + kTimeAt, bytes.begin() + kTimeAt + kTimeWidth);
}

// Only the low 16 bits of the turn number are kept, low byte first, so 65537 is stored and read
// back as 1.
void GameHeader::set(int turnNumber, const std::string& date, const std::string& time) {
    bytes[0] = static_cast<uint8_t>(turnNumber & 0xFF);
    bytes[1] = static_cast<uint8_t>((turnNumber >> 8) & 0xFF);
    putPadded(bytes, kDateAt, kDateWidth, date);
    putPadded(bytes, kTimeAt, kTimeWidth, time);
}

// family is 1-based here, as in the accessors; it must lie in 1..kFamilyCount.
int GameState::freeArmySlot(int family) const {
    return lowestFree(armies[family - 1]);
}
int GameState::freeShipSlot(int family) const {
    return lowestFree(ships[family - 1]);
}
int GameState::freeSpySlot(int family) const {
    return lowestFree(spies[family - 1]);
}

int GameState::spyCount(int family) const {
    return static_cast<int>(std::count_if(spies[family - 1].begin(), spies[family - 1].end(),
                                          [](const Spy& s) { return s.location != 0; }));
}

void GameState::clearUnits() {
    for (auto& f : armies) {
        f.fill(Army{});
    }
    for (auto& f : armyTactics) {
        for (auto& t : f) {
            t.fill(0);
        }
    }
    for (auto& f : ships) {
        f.fill(Ship{});
    }
    for (auto& f : spies) {
        f.fill(Spy{});
    }
    inMessages.clear();
    outMessages.clear();
}

}  // namespace kv
