// Notes files: every key reads as empty or as exactly 499 characters, and a
// note written into a completed copy reads back.
#include <cstdlib>

#include "gamedata/notes_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    for (int key = -1; key <= kv::kNotesRecordCount + 1; ++key) {
        const std::string note = kv::decodeNote(file, key);
        if (!note.empty() && note.size() != kv::kNotesTextWidth) {
            std::abort();
        }
    }
    if (file.size() < kv::kNotesFileSize) {
        const auto empty = kv::emptyNotesFile();
        file.insert(file.end(), empty.begin() + static_cast<long>(file.size()), empty.end());
    }
    const int key = size > 0 ? data[0] % (kv::kNotesRecordCount + 2) : 1;
    kv::encodeNote(file, key, "written");
    if (kv::isNotesKey(key) && kv::decodeNote(file, key).rfind("written", 0) != 0) {
        std::abort();
    }
    return 0;
}
