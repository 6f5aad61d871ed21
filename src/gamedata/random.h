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

    // Uniform in [0, 1).
    virtual double next();
    // Int(next() * n): 0..n-1.
    int below(int n) { return static_cast<int>(next() * n); }
    virtual void reseedFromClock();
    void seed(uint64_t s);
    // Each byte below(256), drawn in order: the salt of every file record,
    // where one call instead of a call per byte is worth having.
    virtual void drawBytes(uint8_t* bytes, size_t count);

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
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override;
    void reseedFromClock() override { ++reseeds; }
    void drawBytes(uint8_t* bytes, size_t count) override;
    int reseeds = 0;
    size_t drawn = 0;

  private:
    std::vector<double> values_;
};

}  // namespace kv
