#include "gamedata/scrambler.h"

namespace kv {

namespace {

uint8_t startingCheck(std::span<const uint8_t> salt) {
    unsigned c = 0;
    for (size_t j = 0; j < 6; ++j) {
        c += unsigned{kScrambleKey[j]} * (unsigned{salt[j]} + 1);
    }
    return static_cast<uint8_t>(c);
}

}  // namespace

void Scrambler::ScrambleAppend(std::span<const uint8_t> plain, Random& random,
                               std::vector<uint8_t>& out) {
    random.reseedFromClock();
    std::array<uint8_t, 6> salt{};
    for (uint8_t& s : salt) {
        s = static_cast<uint8_t>(random.below(256));
    }
    const size_t start = out.size();
    out.insert(out.end(), salt.begin(), salt.end());
    out.push_back(0);  // the check, known at the end
    unsigned c = startingCheck(salt);
    size_t j = 0;
    for (uint8_t p : plain) {
        ++scrambleCounter;
        out.push_back(static_cast<uint8_t>(salt[j] ^ kScrambleKey[j] ^ scrambleCounter ^ p));
        c = (unsigned{kScrambleKey[j]} * (unsigned{p} + 1) + c) & 0xFF;
        j = j == 5 ? 0 : j + 1;
    }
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
    size_t j = 0;
    for (uint8_t b : text.subspan(kScrambleOverhead)) {
        ++scrambleCounter;
        const uint8_t p = static_cast<uint8_t>(b ^ scrambleCounter ^ kScrambleKey[j] ^ salt[j]);
        out.push_back(p);
        c = (unsigned{kScrambleKey[j]} * (unsigned{p} + 1) + c) & 0xFF;
        j = j == 5 ? 0 : j + 1;
    }
    if (stored != c) {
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
