// KVTAC.DAT: a slot offered as used always holds tactics the battle engine
// can take, and a set written back reads the same.
#include <cstdlib>

#include "gamedata/tactics_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int n = 0; n <= kv::kTacticsSetCount + 1; ++n) {
        const kv::TacticsSet s = kv::decodeTacticsSet({data, size}, n);
        for (const kv::TacticsSlot& slot : s.tacticsSlots) {
            if (slot.used > 1 || (slot.used == 1 && !kv::validTacticsRecord(slot.tactics))) {
                std::abort();
            }
        }
        if (n >= 1 && n <= kv::kTacticsSetCount &&
            static_cast<size_t>(n) * kv::kTacticsSetSize <= size) {
            std::array<uint8_t, kv::kTacticsSetSize> record{};
            kv::encodeTacticsSet(record, s);
            std::vector<uint8_t> file(static_cast<size_t>(n) * kv::kTacticsSetSize);
            std::copy(record.begin(), record.end(), file.end() - kv::kTacticsSetSize);
            if (!(kv::decodeTacticsSet(file, n) == s)) {
                std::abort();
            }
        }
    }
    return 0;
}
