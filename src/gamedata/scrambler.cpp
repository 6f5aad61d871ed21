#include "gamedata/scrambler.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// The sum of the key over the first n positions of a record: what the "+ 1"
// of every byte adds to the check value.
unsigned keySumOver(size_t n) {
    static constexpr std::array<unsigned, 7> kPrefix = [] {
        std::array<unsigned, 7> sums{};
        for (size_t j = 0; j < 6; ++j) {
            sums[j + 1] = sums[j] + kScrambleKey[j];
        }
        return sums;
    }();
    return static_cast<unsigned>(n / 6) * kPrefix[6] + kPrefix[n % 6];
}

// Byte by byte, for records too short to fill a vector.
unsigned xorShort(const uint8_t* in, uint8_t* out, size_t n, const std::array<uint8_t, 6>& mask,
                  uint8_t& counter, bool sumOutput) {
    unsigned c = 0;
    uint8_t k = counter;
    for (size_t i = 0, j = 0; i < n; ++i, j = j == 5 ? 0 : j + 1) {
        const uint8_t x = in[i];
        const uint8_t y = static_cast<uint8_t>(mask[j] ^ ++k ^ x);
        out[i] = y;
        c += unsigned{kScrambleKey[j]} * unsigned{sumOutput ? y : x};
    }
    counter = k;
    return c;
}

// Sixteen bytes of a record at once. The stream is the mask, which repeats
// every six bytes, XOR a counter that climbs by one a byte; 48 bytes are
// three vectors and a whole number of mask periods, so a block of 48 always
// starts at mask position 0. The check value only matters modulo 256, and
// every byte at the same place of a block has the same key factor, so the
// plain bytes are summed per place in byte lanes (which wrap at 256) and
// weighted once at the end.
using Lanes = uint8_t __attribute__((vector_size(16)));
constexpr size_t kLanes = 16;
constexpr size_t kBlock = 3 * kLanes;

Lanes loadLanes(const uint8_t* p) {
    Lanes v;
    std::memcpy(&v, p, kLanes);
    return v;
}

void storeLanes(uint8_t* p, Lanes v) {
    std::memcpy(p, &v, kLanes);
}

struct BlockStream {
    Lanes mask[3];
    Lanes counter;  // the counter values of the next vector's bytes

    BlockStream(const std::array<uint8_t, 6>& six, uint8_t before) {
        uint8_t pattern[kBlock];
        for (size_t k = 0; k < kBlock; k += 6) {
            std::memcpy(pattern + k, six.data(), 6);
        }
        for (size_t v = 0; v < 3; ++v) {
            mask[v] = loadLanes(pattern + v * kLanes);
        }
        for (size_t l = 0; l < kLanes; ++l) {
            counter[l] = static_cast<uint8_t>(before + 1 + l);
        }
    }
};

// XORs one block of 48 bytes and adds the plain bytes (the input when
// scrambling, the output when unscrambling) to the lane sums.
void xorBlock(const uint8_t* in, uint8_t* out, BlockStream& s, Lanes (&sums)[3], bool sumOutput) {
    for (size_t v = 0; v < 3; ++v) {
        const Lanes x = loadLanes(in + v * kLanes);
        const Lanes y = x ^ s.mask[v] ^ s.counter;
        s.counter += static_cast<uint8_t>(kLanes);
        storeLanes(out + v * kLanes, y);
        sums[v] += sumOutput ? y : x;
    }
}

// The bytes of `in` XORed with the stream into `out`; returns the sum of
// key factor times plain byte over the record (the check value's part that
// depends on the bytes) and leaves `counter` at the record's last value.
unsigned xorRecord(const uint8_t* in, uint8_t* out, size_t n, const std::array<uint8_t, 6>& mask,
                   uint8_t& counter, bool sumOutput) {
    if (n < kLanes) {
        return xorShort(in, out, n, mask, counter, sumOutput);
    }
    BlockStream stream(mask, counter);
    Lanes sums[3] = {};
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        xorBlock(in + i, out + i, stream, sums, sumOutput);
    }
    if (i < n) {
        // The last, partial block goes through a zeroed copy; the lanes past
        // the record's end are cleared again before they are summed.
        const size_t rest = n - i;
        uint8_t from[kBlock] = {};
        uint8_t to[kBlock];
        std::memcpy(from, in + i, rest);
        Lanes tail[3] = {};
        xorBlock(from, to, stream, tail, false);
        std::memcpy(out + i, to, rest);
        if (sumOutput) {
            std::memset(to + rest, 0, kBlock - rest);
            for (size_t v = 0; v < 3; ++v) {
                sums[v] += loadLanes(to + v * kLanes);
            }
        } else {
            for (size_t v = 0; v < 3; ++v) {
                sums[v] += tail[v];
            }
        }
    }
    counter = static_cast<uint8_t>(counter + n);
    unsigned c = 0;
    for (size_t v = 0; v < 3; ++v) {
        for (size_t l = 0; l < kLanes; ++l) {
            c += unsigned{kScrambleKey[(v * kLanes + l) % 6]} * unsigned{sums[v][l]};
        }
    }
    return c;
}

}  // namespace

void Scrambler::ScrambleAppend(std::span<const uint8_t> plain, Random& random,
                               std::vector<uint8_t>& out) {
    random.reseedFromClock();
    std::array<uint8_t, 6> salt{};
    random.drawBytes(salt.data(), salt.size());
    const size_t start = out.size();
    out.resize(start + kScrambleOverhead + plain.size());
    uint8_t* o = out.data() + start;
    std::copy(salt.begin(), salt.end(), o);
    const unsigned c = startingCheck(salt) + keySumOver(plain.size()) +
                       xorRecord(plain.data(), o + kScrambleOverhead, plain.size(), maskOf(salt),
                                 scrambleCounter, false);
    o[6] = static_cast<uint8_t>(c);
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
    const auto body = text.subspan(kScrambleOverhead);
    const size_t start = out.size();
    out.resize(start + body.size());
    const unsigned c = startingCheck(salt) + keySumOver(body.size()) +
                       xorRecord(body.data(), out.data() + start, body.size(), maskOf(salt),
                                 scrambleCounter, true);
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
