#include "gamedata/scrambler.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

uint8_t startingCheck(std::span<const uint8_t> salt) {
    unsigned c = 0;
    for (size_t j = 0; j < 6; ++j) {
        c += unsigned{kScrambleKey[j]} * (unsigned{salt[j]} + 1);
    }
    return static_cast<uint8_t>(c);
}

// What each of the six positions is XORed with besides the counter.
std::array<uint8_t, 6> maskOf(std::span<const uint8_t> salt) {
    std::array<uint8_t, 6> mask{};
    for (size_t j = 0; j < 6; ++j) {
        mask[j] = static_cast<uint8_t>(salt[j] ^ kScrambleKey[j]);
    }
    return mask;
}

}  // namespace

void Scrambler::ScrambleAppend(std::span<const uint8_t> plain, Random& random,
                               std::vector<uint8_t>& out) {
    random.reseedFromClock();
    std::array<uint8_t, 6> salt{};
    for (uint8_t& s : salt) {
        s = static_cast<uint8_t>(random.below(256));
    }
    // The record is sized once and written in place: appending byte by byte
    // cost more than the scrambling itself.
    const size_t start = out.size();
    out.resize(start + kScrambleOverhead + plain.size());
    uint8_t* o = out.data() + start;
    std::copy(salt.begin(), salt.end(), o);
    o += kScrambleOverhead;
    unsigned c = startingCheck(salt);
    // Locals, not members: the output is bytes, which may alias anything, so
    // members would be reloaded and stored on every byte.
    const std::array<uint8_t, 6> mask = maskOf(salt);
    uint8_t counter = scrambleCounter;
    const uint8_t* in = plain.data();
    const size_t n = plain.size();
    size_t i = 0;
    // Whole turns of the six positions first, so that each position's mask
    // and key stay put in registers.
    for (; i + 6 <= n; i += 6) {
        for (size_t j = 0; j < 6; ++j) {
            const uint8_t p = in[i + j];
            o[i + j] = static_cast<uint8_t>(mask[j] ^ ++counter ^ p);
            c += unsigned{kScrambleKey[j]} * (unsigned{p} + 1);
        }
    }
    for (size_t j = 0; i < n; ++i, ++j) {
        const uint8_t p = in[i];
        o[i] = static_cast<uint8_t>(mask[j] ^ ++counter ^ p);
        c += unsigned{kScrambleKey[j]} * (unsigned{p} + 1);
    }
    scrambleCounter = counter;
    out[start + 6] = static_cast<uint8_t>(c);
}

bool Scrambler::UnscrambleAppend(std::span<const uint8_t> text, std::vector<uint8_t>& out) {
    scrambleError = 0;
    if (text.size() <= static_cast<size_t>(kScrambleOverhead)) {
        scrambleError = 1;
        readError = 1;
        return false;
    }
    const auto salt = text.first(6);
    const uint8_t stored = text[6];
    unsigned c = startingCheck(salt);
    const size_t start = out.size();
    const auto body = text.subspan(kScrambleOverhead);
    out.resize(start + body.size());
    uint8_t* o = out.data() + start;
    const std::array<uint8_t, 6> mask = maskOf(salt);
    uint8_t counter = scrambleCounter;
    const uint8_t* in = body.data();
    const size_t n = body.size();
    size_t i = 0;
    for (; i + 6 <= n; i += 6) {
        for (size_t j = 0; j < 6; ++j) {
            const uint8_t p = static_cast<uint8_t>(in[i + j] ^ ++counter ^ mask[j]);
            o[i + j] = p;
            c += unsigned{kScrambleKey[j]} * (unsigned{p} + 1);
        }
    }
    for (size_t j = 0; i < n; ++i, ++j) {
        const uint8_t p = static_cast<uint8_t>(in[i] ^ ++counter ^ mask[j]);
        o[i] = p;
        c += unsigned{kScrambleKey[j]} * (unsigned{p} + 1);
    }
    scrambleCounter = counter;
    if (stored != static_cast<uint8_t>(c)) {
        out.resize(start);
        scrambleError = 2;
        readError = 1;
        return false;
    }
    return true;
}

std::vector<uint8_t> Scrambler::Scramble(std::span<const uint8_t> plain, Random& random) {
    std::vector<uint8_t> out;
    out.reserve(plain.size() + kScrambleOverhead);
    ScrambleAppend(plain, random, out);
    return out;
}

std::vector<uint8_t> Scrambler::Unscramble(std::span<const uint8_t> text) {
    std::vector<uint8_t> out;
    UnscrambleAppend(text, out);
    return out;
}

}  // namespace kv
