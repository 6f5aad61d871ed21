#pragma once
// The record scrambler of game and turn files: each record is stored as a
// six-byte random salt, a one-byte check value and the plain bytes XORed with
// a stream made of the salt, the key and a counter that runs across all the
// records of one file. It is no cipher; it detects damaged, truncated and
// reordered records.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/random.h"

namespace kv {

// Part of the file format: files written with one key can only be read with
// the same key. Every byte is odd, so that the check value changes whenever
// any single plain byte changes (an even factor would let some changes slip).
constexpr std::array<uint8_t, 6> kScrambleKey{0xA7, 0x3D, 0xC1, 0x59, 0xEB, 0x15};
constexpr int kScrambleOverhead = 7;

// One file's scrambling state. The writer and the reader start a file with a
// fresh Scrambler (counter 0) and push every record through it in order.
struct Scrambler {
    uint8_t scrambleCounter = 0;
    // 0 success, 1 record of 7 bytes or fewer, 2 check value mismatch.
    int scrambleError = 0;
    // Set by every failed unscramble and never cleared here.
    int readError = 0;

    // Reseeds `random` from the clock and draws a new salt.
    std::vector<uint8_t> Scramble(std::span<const uint8_t> plain, Random& random);
    // On failure: the empty text, with scrambleError and readError set.
    std::vector<uint8_t> Unscramble(std::span<const uint8_t> text);

    // Appending forms used by the file writer and reader (no allocation per
    // record). UnscrambleAppend appends the plain bytes only on success.
    void ScrambleAppend(std::span<const uint8_t> plain, Random& random, std::vector<uint8_t>& out);
    bool UnscrambleAppend(std::span<const uint8_t> text, std::vector<uint8_t>& out);
};

}  // namespace kv
