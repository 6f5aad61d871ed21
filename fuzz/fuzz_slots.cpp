// KVSLOTS.DAT: names and directories never exceed their widths, and a slot
// written into the file reads back.
#include <cstdlib>

#include "gamedata/slots_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = kv::decodeSlotTable({data, size});
    for (const kv::GameSlot& g : table) {
        // Every decoded slot must keep its name and directory within their widths, and count as
        // used exactly when either is non-empty.
        if (g.name.size() > kv::kSlotNameWidth || g.directory.size() > kv::kSlotDirectoryWidth ||
            g.used != (!g.name.empty() || !g.directory.empty())) {
            std::abort();
        }
    }
    // Keys 0 and 101 are decoded for their edge behaviour only, and the results are discarded.
    kv::decodeSlot({data, size}, 0);
    kv::decodeSlot({data, size}, 101);
    std::vector<uint8_t> file = kv::emptySlotsFile();
    // The input overwrites the start of an empty file; writing the first record must then read
    // back as slot 1.
    std::copy(data, data + std::min(size, file.size()), file.begin());
    kv::encodeSlot(std::span<uint8_t, kv::kSlotRecordSize>(file.data(), kv::kSlotRecordSize),
                   "Game", "/home/g");
    if (!(kv::decodeSlot(file, 1) == kv::SlotRecord{"Game", "/home/g"})) {
        std::abort();
    }
    return 0;
}
