#pragma once
// KVSLOTS.DAT: 100 game slots of 300 bytes, each a used flag, a game name
// (49 characters) and the directory of the game's files (250 characters).
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gamedata/session.h"

namespace kv {

constexpr const char* kSlotsFileName = "KVSLOTS.DAT";
constexpr int kSlotRecordSize = 300;
constexpr int kSlotNameWidth = 49;
constexpr int kSlotDirectoryWidth = 250;
constexpr int kSlotsFileSize = kSlotCount * kSlotRecordSize;

struct SlotRecord {
    std::string name, directory;
    bool operator==(const SlotRecord&) const = default;
};

// Name and directory of slot 1..100, trailing blanks stripped; both empty
// when the slot's flag byte is not 1, the slot is outside 1..100 or the file
// is missing or too short.
SlotRecord ReadSlot(const std::filesystem::path& programDir, int slot);
// Writes only the slot's 300 bytes (an empty record when both texts are
// empty). False for a slot outside 1..100 or when the file could not be
// written; a missing or short file is completed with empty records.
bool WriteSlot(const std::filesystem::path& programDir, int slot, const std::string& name,
               const std::string& directory);
// The whole table; creates a file of 100 empty slots when there is none.
std::array<GameSlot, kSlotCount> loadSlotTable(const std::filesystem::path& programDir);

// Byte level, for the readers above and the fuzzers.
SlotRecord decodeSlot(std::span<const uint8_t> file, int slot);
std::array<GameSlot, kSlotCount> decodeSlotTable(std::span<const uint8_t> file);
void encodeSlot(std::span<uint8_t, kSlotRecordSize> record, const std::string& name,
                const std::string& directory);
std::vector<uint8_t> emptySlotsFile();

}  // namespace kv
