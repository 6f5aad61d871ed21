/*
 * Reads and writes the 300-byte game-slot records by slot number 1 to 100, each record at byte
 * (slot - 1) times 300. decodeSlot and encodeSlot hold the record layout. The file functions add
 * the reading, create a file of empty records when there is none, and rewrite the whole file for a
 * change to one slot.
 */
#include "gamedata/slots_file.h"

#include "gamedata/file_io.h"

namespace kv {

namespace {

bool validSlot(int slot) {
    return slot >= 1 && slot <= kSlotCount;
}

// Copies `width` bytes starting at `from` and strips trailing blanks, so a blank-padded field
// reads as its text.
std::string textAt(std::span<const uint8_t> record, size_t from, size_t width) {
    return stripTrailingBlanks(std::string(record.begin() + static_cast<long>(from),
                                           record.begin() + static_cast<long>(from + width)));
}

// A flag of 0 and 299 blanks, the form in which every unused slot is written.
void emptyRecord(std::span<uint8_t, kSlotRecordSize> record) {
    record[0] = 0;
    std::fill(record.begin() + 1, record.end(), uint8_t{' '});
}

}  // namespace

SlotRecord decodeSlot(std::span<const uint8_t> file, int slot) {
    if (!validSlot(slot)) {
        return {};
    }
    const size_t at = static_cast<size_t>(slot - 1) * kSlotRecordSize;
    // Slot 3 needs bytes 600 to 899; a shorter file or a flag other than 1 gives both texts empty.
    if (file.size() < at + kSlotRecordSize || file[at] != 1) {
        return {};
    }
    const auto record = file.subspan(at, kSlotRecordSize);
    // The name takes bytes 1 to 49 of the record and the directory bytes 50 to 299.
    return {textAt(record, 1, kSlotNameWidth),
            textAt(record, 1 + kSlotNameWidth, kSlotDirectoryWidth)};
}

std::array<GameSlot, kSlotCount> decodeSlotTable(std::span<const uint8_t> file) {
    std::array<GameSlot, kSlotCount> table{};
    for (int s = 1; s <= kSlotCount; ++s) {
        SlotRecord r = decodeSlot(file, s);
        GameSlot& g = table[s - 1];
        // A record flagged 1 whose two texts are both blank still counts as unused.
        g.used = !r.name.empty() || !r.directory.empty();
        g.name = std::move(r.name);
        g.directory = std::move(r.directory);
    }
    return table;
}

void encodeSlot(std::span<uint8_t, kSlotRecordSize> record, const std::string& name,
                const std::string& directory) {
    // When both texts are empty the empty record is written, which decodeSlotTable reads as
    // unused.
    if (name.empty() && directory.empty()) {
        emptyRecord(record);
        return;
    }
    record[0] = 1;
    putPaddedText(record.subspan(1, kSlotNameWidth), name);
    putPaddedText(record.subspan(1 + kSlotNameWidth, kSlotDirectoryWidth), directory);
}

std::vector<uint8_t> emptySlotsFile() {
    std::vector<uint8_t> bytes(kSlotsFileSize);
    for (int s = 0; s < kSlotCount; ++s) {
        emptyRecord(std::span<uint8_t, kSlotRecordSize>(bytes.data() + s * kSlotRecordSize,
                                                        kSlotRecordSize));
    }
    return bytes;
}

SlotRecord ReadSlot(const std::filesystem::path& programDir, int slot) {
    std::vector<uint8_t> bytes;
    if (!validSlot(slot) || !readFileBounded(programDir / kSlotsFileName, kSlotsFileSize, bytes)) {
        return {};
    }
    return decodeSlot(bytes, slot);
}

bool WriteSlot(const std::filesystem::path& programDir, int slot, const std::string& name,
               const std::string& directory) {
    if (!validSlot(slot)) {
        return false;
    }
    const std::filesystem::path file = programDir / kSlotsFileName;
    std::vector<uint8_t> bytes;
    // Starting from 100 empty records means a missing or short file is completed with them.
    std::vector<uint8_t> full = emptySlotsFile();
    if (fileExists(file)) {
        // Every other slot keeps its bytes exactly; whatever follows the 100
        // records is kept too.
        if (!readFileBounded(file, 16 * 1024 * 1024, bytes)) {
            return false;
        }
        // The old bytes overlay the empty file up to its 30000 bytes, and any bytes past that are
        // appended unchanged; only the target slot is re-encoded afterwards.
        std::copy(bytes.begin(), bytes.begin() + std::min<long>(bytes.size(), kSlotsFileSize),
                  full.begin());
        if (bytes.size() > full.size()) {
            full.insert(full.end(), bytes.begin() + kSlotsFileSize, bytes.end());
        }
    }
    encodeSlot(std::span<uint8_t, kSlotRecordSize>(full.data() + (slot - 1) * kSlotRecordSize,
                                                   kSlotRecordSize),
               name, directory);
    return writeFileAtomically(file, full).ok;
}

std::array<GameSlot, kSlotCount> loadSlotTable(const std::filesystem::path& programDir) {
    const std::filesystem::path file = programDir / kSlotsFileName;
    if (!fileExists(file)) {
        // The returned table is all unused, the same as decoding the empty file just written.
        writeFileAtomically(file, emptySlotsFile());
        return {};
    }
    std::vector<uint8_t> bytes;
    // A read failure also gives an all-unused table.
    if (!readFileBounded(file, kSlotsFileSize, bytes)) {
        return {};
    }
    return decodeSlotTable(bytes);
}

}  // namespace kv
