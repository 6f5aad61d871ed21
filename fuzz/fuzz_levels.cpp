// KVLEVELS.TXT: only known levels above Classic are read, and what is read
// writes back and reads the same.
#include <cstdlib>
#include <string_view>

#include "ai/computer_level.h"
#include "ai/levels_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto levels = kv::parseLevelsText(text);
    for (const std::string& name : levels) {
        const kv::ComputerLevel* level = kv::findComputerLevel(name);
        if (!name.empty() && (level == nullptr || level->classic() || level->name() != name)) {
            std::abort();
        }
    }
    if (kv::parseLevelsText(kv::levelsText(levels)) != levels) {
        std::abort();
    }
    return 0;
}
