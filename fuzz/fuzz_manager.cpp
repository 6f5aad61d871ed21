// KVMANG.DAT: flags read as 0 or 1, names fit, and what is read writes back
// and reads the same.
#include <cstdlib>

#include "gamedata/manager_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kv::ManagerFile m = kv::decodeManagerFile({data, size});
    for (int f = 0; f < kv::kFamilyCount; ++f) {
        if (m.computerPlayer[f] > 1 || m.playerNames[f].size() > kv::kPlayerNameWidth) {
            std::abort();
        }
    }
    const auto bytes = kv::encodeManagerFile(m);
    if (bytes.size() != kv::kManagerFileSize || !(kv::decodeManagerFile(bytes) == m)) {
        std::abort();
    }
    return 0;
}
