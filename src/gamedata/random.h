#pragma once
// The game's one uniform generator. Every draw the rules make goes through
// it; nothing cosmetic (title lights, animations) may draw from it, or a
// seeded run would stop being reproducible.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

class Random {
  public:
    // Seeded from the wall clock; reseedFromClock() reads the clock again.
    Random();
    // Fixed: reseedFromClock() derives each new seed from this one and a
    // counter, so a whole run repeats exactly.
    explicit Random(uint64_t fixedSeed);
    virtual ~Random() = default;

    // Uniform in [0, 1). Inline, and a virtual call only for a scripted
    // generator: the rules draw millions of times a game, some in loops
    // that draw until a territory of the right family comes up.
    double next() {
        return scripted_ ? scriptedNext()
                         : static_cast<double>(splitmix(state_) >> 11) * (1.0 / 9007199254740992.0);
    }
    // Int(next() * n): 0..n-1.
    int below(int n) { return static_cast<int>(next() * n); }
    virtual void reseedFromClock();
    void seed(uint64_t s);
    // Each byte below(256), drawn in order: the salt of every file record,
    // where one call instead of a call per byte is worth having.
    virtual void drawBytes(uint8_t* bytes, size_t count);

    static uint64_t splitmix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

  protected:
    // Set by a generator that answers next() from scriptedNext().
    bool scripted_ = false;
    virtual double scriptedNext() { return 0.0; }

  private:
    uint64_t state_ = 0;
    bool fixed_ = false;
    uint64_t fixedSeed_ = 0;
    uint64_t reseeds_ = 0;
};

// A generator that hands out a scripted sequence, for tests that depend on
// particular draws; past the end it repeats the last value.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {
        scripted_ = true;
    }
    void reseedFromClock() override { ++reseeds; }
    void drawBytes(uint8_t* bytes, size_t count) override;
    int reseeds = 0;
    size_t drawn = 0;

  private:
    double scriptedNext() override;
    std::vector<double> values_;
};

}  // namespace kv
