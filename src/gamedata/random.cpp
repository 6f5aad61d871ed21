#include "gamedata/random.h"

#include <chrono>

namespace kv {

namespace {

uint64_t clockSeed() {
    static uint64_t calls = 0;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Two reseeds within one clock tick must still differ.
    return static_cast<uint64_t>(now) ^ (++calls * 0xD1B54A32D192ED03ull);
}

}  // namespace

Random::Random() {
    seed(clockSeed());
}

Random::Random(uint64_t fixedSeed) : fixed_(true), fixedSeed_(fixedSeed) {
    seed(fixedSeed);
}

void Random::seed(uint64_t s) {
    state_ = s;
}

// next() is the top 53 bits over 2^53, so below(256) is exactly its top 8 bits.
void Random::drawBytes(uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<uint8_t>(splitmix(state_) >> 56);
    }
}

void Random::reseedFromClock() {
    if (fixed_) {
        uint64_t x = fixedSeed_ + ++reseeds_;
        seed(splitmix(x));
    } else {
        seed(clockSeed());
    }
}

void ScriptedRandom::drawBytes(uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<uint8_t>(below(256));
    }
}

double ScriptedRandom::scriptedNext() {
    if (values_.empty()) {
        return 0.0;
    }
    const double v = values_[drawn < values_.size() ? drawn : values_.size() - 1];
    ++drawn;
    return v;
}

}  // namespace kv
