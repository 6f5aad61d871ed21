#pragma once
// KVTAC.DAT: 100 custom tactics sets of 330 bytes, each a name, a password
// and six slots of saved army tactics. The password is kept as a salted
// one-way hash in its 15 bytes, so the file never shows it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"

namespace kv {

constexpr const char* kTacticsFileName = "KVTAC.DAT";
constexpr int kTacticsSetCount = 100;
constexpr int kTacticsSetSize = 330;
constexpr int kTacticsSlotCount = 6;
constexpr int kTacticsNameWidth = 15;
constexpr int kPasswordWidth = 15;
constexpr size_t kTacticsFileSize = size_t{kTacticsSetCount} * kTacticsSetSize;

struct TacticsSlot {
    uint8_t used = 0;  // 1 holds tactics
    std::string name;  // 15 characters as stored
    ArmyTactics tactics{};
    bool operator==(const TacticsSlot&) const = default;
};

struct TacticsSet {
    std::string name;  // 15 characters as stored, padding included
    // Fifteen blanks: no password. Otherwise a salt and a hash of the
    // password; see setPassword.
    std::array<uint8_t, kPasswordWidth> password{};
    std::array<TacticsSlot, kTacticsSlotCount> tacticsSlots{};

    bool hasPassword() const;
    // Compares the typed answer, blanks removed and lower-cased, with the
    // stored hash. A set without password accepts anything.
    bool passwordMatches(std::string_view typed, int setNumber) const;
    // Stores the hash of the normalised password (at most 15 characters);
    // an empty one removes the password.
    void setPassword(std::string_view typed, int setNumber);

    bool operator==(const TacticsSet&) const = default;
};

// Blanks removed, lower case.
std::string normalizePassword(std::string_view typed);

// A tactics record the battle engine can take: 29 cells 0..225 (0 for a
// group that never had men) and an option byte of retreat 0..3 and melee 0..3.
bool validTacticsRecord(const ArmyTactics& t);

// Set n (1..100). A missing file is first created with its 100 default sets;
// a set the file is too short to hold reads as the default one. A slot whose
// flag is not 1, or whose tactics are out of range, reads as not used.
TacticsSet ReadTacticsSet(const std::filesystem::path& programDir, int n);
// Rewrites set n whole; the other sets keep their bytes.
FileResult WriteTacticsSet(const std::filesystem::path& programDir, int n, const TacticsSet& set);

// "Tactics Set" + blank + n in 15 characters, no password, six empty slots.
TacticsSet defaultTacticsSet(int n);
std::vector<uint8_t> defaultTacticsFile();
TacticsSet decodeTacticsSet(std::span<const uint8_t> file, int n);
void encodeTacticsSet(std::span<uint8_t, kTacticsSetSize> record, const TacticsSet& set);

}  // namespace kv
