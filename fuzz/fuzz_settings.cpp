// KORVANTH.INI: every option reads as 0 or 1.
#include <cstdlib>

#include "gamedata/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kv::Settings s = kv::decodeSettings({data, size});
    // Each of the four flags decoded from any input must be 0 or 1; anything larger aborts.
    for (uint8_t v : {s.territoryTooltip, s.enhancedGraphics, s.musicOn, s.soundOn}) {
        if (v > 1) {
            std::abort();
        }
    }
    // Encoding and then decoding must reproduce the settings exactly.
    if (!(kv::decodeSettings(kv::encodeSettings(s)) == s)) {
        std::abort();
    }
    return 0;
}
