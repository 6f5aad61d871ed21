#pragma once
// The game file: one layout for the Turn Manager's KVGAME.DAT and every
// family's turn files. A state is written as a fixed sequence of scrambled
// records (header, number field, filler, 108 territories, 240 armies, 240
// tactics, 240 ships, 240 spies, then the incoming and outgoing messages,
// each as count and three records per message).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

constexpr size_t kHeaderRecord = 20, kNumberFieldRecord = 7, kFillerRecord = 1;
constexpr size_t kTerritoryRecord = 52, kArmyRecord = 11, kShipRecord = 5, kSpyRecord = 2;
constexpr size_t kCountRecord = 2, kLengthRecord = 2;
constexpr size_t kUnitRecords = kFamilyCount * kUnitsPerFamily;
// A state without messages.
constexpr size_t kEmptyGameFileSize =
    (kHeaderRecord + 7) + (kNumberFieldRecord + 7) + (kFillerRecord + 7) + 2 * (kCountRecord + 7) +
    kTerritoryCount * (kTerritoryRecord + 7) +
    kUnitRecords * (kArmyRecord + kTacticsPerArmy + kShipRecord + kSpyRecord + 4 * 7);
// Per message, beside its text.
constexpr size_t kMessageFileOverhead = kMessageFixedPart + kLengthRecord + 3 * 7;
// The longest file a sound state can give; nothing beyond is ever read.
constexpr size_t kMaxGameFileSize =
    kEmptyGameFileSize + (kMaxInMessages + kMaxOutMessages) * (kMessageFileOverhead + 65535);

static_assert(kEmptyGameFileSize == 24679);
static_assert(kMessageFileOverhead == 285);

// The whole file as bytes. `progress` runs once per record so that a caller
// with a window can keep it alive. The state must satisfy checkInvariants;
// WriteGameFile checks that, this does not.
std::vector<uint8_t> encodeGameFile(const GameState& state, uint8_t saveFiller, Random& random,
                                    const std::function<void()>& progress = {});

// Reads `bytes` into `state`. Bytes after the last message are ignored. On
// failure `state` keeps exactly what it held and `reason` names the record
// and the field. Every decoded value is checked with checkInvariants.
FileResult decodeGameFile(std::span<const uint8_t> bytes, GameState& state,
                          uint8_t* saveFiller = nullptr,
                          const std::function<void()>& progress = {});

// Writes the state to `file`, replacing any old file whole. Refuses a state that checkInvariants
// rejects, so that nothing is written that could not be read back.
FileResult WriteGameFile(const std::filesystem::path& file, const GameState& state,
                         uint8_t saveFiller, Random& random,
                         const std::function<void()>& progress = {});

// Reads `file` into `state`; `state` is replaced only when the whole file was
// read and every value checked, and is untouched otherwise.
FileResult ReadGameFile(const std::filesystem::path& file, GameState& state,
                        uint8_t* saveFiller = nullptr, const std::function<void()>& progress = {});

}  // namespace kv
