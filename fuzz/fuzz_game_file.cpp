// Game and turn files: any bytes either decode into a sound state that
// writes and reads back to the same state, or are refused with the target
// state untouched.
#include <cstdlib>

#include "gamedata/game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::GameState state;
    state.header.set(4242, "sentinel", "");
    const kv::GameState before = state;
    uint8_t filler = 0;
    const kv::FileResult r = kv::decodeGameFile({data, size}, state, &filler);
    if (!r.ok) {
        if (r.reason.empty() || !(state == before)) {
            std::abort();
        }
        return 0;
    }
    if (!kv::checkInvariants(state).empty()) {
        std::abort();
    }
    kv::Random random(size);
    const auto again = kv::encodeGameFile(state, filler, random);
    kv::GameState back;
    uint8_t filler2 = 0;
    if (!kv::decodeGameFile(again, back, &filler2).ok || !(back == state) || filler2 != filler) {
        std::abort();
    }
    return 0;
}
