/*
 * Stores the tactics sets in one file, each set a name, a password field and six army tactics
 * slots. A password is kept only as a 4-byte salt followed by the start of an iterated hash made
 * with the local Sha256 class and bound to the set number; an all-blank field means no password.
 * decodeTacticsSet and encodeTacticsSet both place their fields through SetLayout. The read and
 * write functions fall back to default sets wherever the file is missing or short, and slots that
 * fail validTacticsRecord are read as unused.
 */
#include "gamedata/tactics_file.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace kv {

namespace {

// ---- SHA-256, for the password hash ----

class Sha256 {
  public:
    // Buffers bytes until 64 are held, then compresses the block; length_ counts the bits for the
    // final padding.
    void add(std::span<const uint8_t> data) {
        for (uint8_t b : data) {
            block_[fill_++] = b;
            if (fill_ == 64) {
                compress();
                fill_ = 0;
            }
            length_ += 8;
        }
    }
    // The bit length is taken before padding, because the padding bytes also go through add and
    // raise length_. The 0x80 byte and the zeros bring the block to 56 bytes, compressing one full
    // block on the way when fewer than 9 bytes were free, and the 8-byte big-endian length
    // completes the block.
    std::array<uint8_t, 32> finish() {
        const uint64_t bits = length_;
        const uint8_t one = 0x80, zero = 0;
        add(std::span(&one, 1));
        while (fill_ != 56) {
            add(std::span(&zero, 1));
        }
        for (int i = 7; i >= 0; --i) {
            block_[fill_++] = static_cast<uint8_t>(bits >> (8 * i));
        }
        compress();
        std::array<uint8_t, 32> out{};
        // Each state word is written big-endian, most significant byte first.
        for (int i = 0; i < 8; ++i) {
            for (int k = 0; k < 4; ++k) {
                out[4 * i + k] = static_cast<uint8_t>(h_[i] >> (24 - 8 * k));
            }
        }
        return out;
    }

  private:
    static uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
    void compress() {
        static constexpr uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
            0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
            0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
            0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
            0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
            0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
            0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
            0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
            0xc67178f2};
        uint32_t w[64];
        // The block is read as sixteen big-endian words and then expanded to 64 for the rounds.
        for (int i = 0; i < 16; ++i) {
            w[i] = uint32_t{block_[4 * i]} << 24 | uint32_t{block_[4 * i + 1]} << 16 |
                   uint32_t{block_[4 * i + 2]} << 8 | block_[4 * i + 3];
        }
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6],
                 h = h_[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 =
                h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 =
                (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // The round results are added to the running state, so each block's result depends on
        // every earlier block.
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
        h_[5] += f;
        h_[6] += g;
        h_[7] += h;
    }

    uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<uint8_t, 64> block_{};
    size_t fill_ = 0;
    uint64_t length_ = 0;
};

// Stored password: 4 salt bytes, then the first 11 bytes of an iterated hash
// of salt, set number and password. Iterating makes guessing short
// passwords from a copied file slow.
constexpr size_t kSaltBytes = 4;
constexpr int kHashRounds = 4096;

// The first hash covers a fixed prefix, the salt, the set number as one byte and the password;
// each further round hashes the previous digest with the salt again, 4096 hashes in all. The same
// password therefore gives different bytes in set 2 and set 3, and copying a set's password field
// into another set does not let that password open it.
std::array<uint8_t, kPasswordWidth> hashPassword(std::span<const uint8_t, kSaltBytes> salt,
                                                 int setNumber, const std::string& password) {
    Sha256 first;
    static constexpr uint8_t kDomain[] = {'K', 'V', 'T', 'A', 'C'};
    first.add(kDomain);
    first.add(salt);
    const uint8_t n = static_cast<uint8_t>(setNumber);
    first.add(std::span(&n, 1));
    first.add(std::span(reinterpret_cast<const uint8_t*>(password.data()), password.size()));
    std::array<uint8_t, 32> digest = first.finish();
    for (int i = 1; i < kHashRounds; ++i) {
        Sha256 next;
        next.add(digest);
        next.add(salt);
        digest = next.finish();
    }
    // The result is the salt followed by the first bytes of the digest, filling the field exactly;
    // passwordMatches reads the salt back from these first four bytes.
    std::array<uint8_t, kPasswordWidth> stored{};
    std::copy(salt.begin(), salt.end(), stored.begin());
    std::copy(digest.begin(), digest.begin() + (kPasswordWidth - kSaltBytes),
              stored.begin() + kSaltBytes);
    return stored;
}

// All blanks, the field value that means a set has no password.
std::array<uint8_t, kPasswordWidth> noPassword() {
    std::array<uint8_t, kPasswordWidth> p;
    p.fill(' ');
    return p;
}

// A set's 330 bytes: its name and password, then six slots of 50 bytes, each
// a used flag, a name and an army's 30 tactics bytes, the rest blank. The
// reader and the writer both go by these.
struct SetLayout {
    static constexpr size_t name = 0;
    static constexpr size_t password = name + kTacticsNameWidth;
    static constexpr size_t firstSlot = password + kPasswordWidth;
    static constexpr size_t slotSize = 50;
    static constexpr size_t slotUsed = 0;
    static constexpr size_t slotName = slotUsed + 1;
    static constexpr size_t slotTactics = slotName + kTacticsNameWidth;

    // Through the static_asserts, a 330-byte set with six 50-byte slots puts firstSlot at 30, so
    // slot(2) begins at byte 130 of the set.
    static constexpr size_t slot(int j) { return firstSlot + slotSize * static_cast<size_t>(j); }
    // Set n (1..100) in the file.
    static constexpr size_t set(int n) { return static_cast<size_t>(n - 1) * kTacticsSetSize; }
};
static_assert(SetLayout::slotTactics + kTacticsPerArmy <= SetLayout::slotSize);
static_assert(SetLayout::slot(kTacticsSlotCount) == kTacticsSetSize);

// The bytes of set n within a whole file; callers pass an n from 1 to 100 and a file of full size.
std::span<uint8_t, kTacticsSetSize> setRecord(std::vector<uint8_t>& file, int n) {
    return std::span<uint8_t, kTacticsSetSize>(file.data() + SetLayout::set(n), kTacticsSetSize);
}

bool validSet(int n) {
    return n >= 1 && n <= kTacticsSetCount;
}

std::string textOf(std::span<const uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Drops spaces and lowercases each byte, so "Ab C" and "abc" give the same password.
std::string normalizePassword(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        if (c != ' ') {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

bool TacticsSet::hasPassword() const {
    return password != noPassword();
}

bool TacticsSet::passwordMatches(std::string_view typed, int setNumber) const {
    if (!hasPassword()) {
        return true;
    }
    const std::string p = normalizePassword(typed);
    // An empty or over-long entry never matches a set that has a password.
    if (p.empty() || p.size() > kPasswordWidth) {
        return false;
    }
    return hashPassword(std::span<const uint8_t, kSaltBytes>(password.data(), kSaltBytes),
                        setNumber, p) == password;
}

void TacticsSet::setPassword(std::string_view typed, int setNumber) {
    std::string p = normalizePassword(typed);
    if (p.size() > kPasswordWidth) {
        // Longer entries are cut to the field width before hashing.
        p.resize(kPasswordWidth);
    }
    if (p.empty()) {
        password = noPassword();
        return;
    }
    // Each salt byte is the low byte of one random_device draw.
    std::random_device device;
    do {
        std::array<uint8_t, kSaltBytes> salt{};
        for (uint8_t& b : salt) {
            b = static_cast<uint8_t>(device());
        }
        password = hashPassword(salt, setNumber, p);
    } while (!hasPassword());  // fifteen blanks would read as no password
}

bool validTacticsRecord(const ArmyTactics& t) {
    // Every byte but the last must be 225 or less; the last byte holds two 4-bit fields of at most
    // 3 each, so 0x23 passes and 0x41 fails.
    for (int g = 0; g < kTacticsPerArmy - 1; ++g) {
        if (t[g] > 225) {
            return false;
        }
    }
    const uint8_t option = t[kTacticsPerArmy - 1];
    return (option >> 4) <= 3 && (option & 0x0F) <= 3;
}

TacticsSet defaultTacticsSet(int n) {
    TacticsSet s;
    s.name = "Tactics Set " + std::to_string(n);
    // Padded with blanks to the field width, so set 7 is named "Tactics Set 7" followed by blanks.
    s.name.resize(kTacticsNameWidth, ' ');
    s.password = noPassword();
    for (TacticsSlot& slot : s.tacticsSlots) {
        slot.used = 0;
        slot.name.assign(kTacticsNameWidth, ' ');
        slot.tactics.fill(' ');
    }
    return s;
}

void encodeTacticsSet(std::span<uint8_t, kTacticsSetSize> record, const TacticsSet& set) {
    // Blanking the whole record first leaves blank every byte that no field covers.
    std::fill(record.begin(), record.end(), uint8_t{' '});
    putPaddedText(record.subspan(SetLayout::name, kTacticsNameWidth), set.name);
    std::copy(set.password.begin(), set.password.end(), record.begin() + SetLayout::password);
    for (int j = 0; j < kTacticsSlotCount; ++j) {
        const TacticsSlot& slot = set.tacticsSlots[j];
        const size_t at = SetLayout::slot(j);
        // Any used value other than 1 is written as 0.
        record[at + SetLayout::slotUsed] = slot.used == 1 ? 1 : 0;
        putPaddedText(record.subspan(at + SetLayout::slotName, kTacticsNameWidth), slot.name);
        std::copy(slot.tactics.begin(), slot.tactics.end(),
                  record.begin() + at + SetLayout::slotTactics);
    }
}

std::vector<uint8_t> defaultTacticsFile() {
    std::vector<uint8_t> bytes(kTacticsFileSize);
    for (int n = 1; n <= kTacticsSetCount; ++n) {
        encodeTacticsSet(setRecord(bytes, n), defaultTacticsSet(n));
    }
    return bytes;
}

TacticsSet decodeTacticsSet(std::span<const uint8_t> file, int n) {
    if (!validSet(n)) {
        // A set number outside 1 to 100 gives the default set 1.
        return defaultTacticsSet(1);
    }
    const size_t at = SetLayout::set(n);
    if (file.size() < at + kTacticsSetSize) {
        // A short or empty file gives the default of set n; set 3, for example, needs bytes 660 to
        // 989.
        return defaultTacticsSet(n);
    }
    const auto record = file.subspan(at, kTacticsSetSize);
    TacticsSet s;
    // Names keep their padding blanks, and the password bytes are copied unchanged.
    s.name = textOf(record.subspan(SetLayout::name, kTacticsNameWidth));
    std::copy_n(record.begin() + SetLayout::password, kPasswordWidth, s.password.begin());
    for (int j = 0; j < kTacticsSlotCount; ++j) {
        TacticsSlot& slot = s.tacticsSlots[j];
        const size_t at = SetLayout::slot(j);
        slot.name = textOf(record.subspan(at + SetLayout::slotName, kTacticsNameWidth));
        std::copy_n(record.begin() + at + SetLayout::slotTactics, kTacticsPerArmy,
                    slot.tactics.begin());
        // Whatever a slot holds may become an army's tactics: a damaged or
        // crafted one is offered as empty.
        slot.used =
            record[at + SetLayout::slotUsed] == 1 && validTacticsRecord(slot.tactics) ? 1 : 0;
    }
    return s;
}

TacticsSet ReadTacticsSet(const std::filesystem::path& programDir, int n) {
    const std::filesystem::path file = programDir / kTacticsFileName;
    std::vector<uint8_t> bytes;
    // A missing file is created with the default sets and set n is decoded from those; a read
    // failure empties the bytes, so the default of set n is returned.
    if (!fileExists(file)) {
        bytes = defaultTacticsFile();
        writeFileAtomically(file, bytes);
    } else if (!readFileBounded(file, kTacticsFileSize, bytes)) {
        bytes.clear();
    }
    return decodeTacticsSet(bytes, n);
}

FileResult WriteTacticsSet(const std::filesystem::path& programDir, int n, const TacticsSet& set) {
    if (!validSet(n)) {
        return FileResult::failure("no tactics set " + std::to_string(n));
    }
    const std::filesystem::path file = programDir / kTacticsFileName;
    // Putting the old bytes over the defaults completes a missing or short file; only set n is
    // then replaced before the whole file is written.
    std::vector<uint8_t> bytes = defaultTacticsFile();
    if (fileExists(file)) {
        std::vector<uint8_t> old;
        if (FileResult r = readFileBounded(file, kTacticsFileSize, old); !r) {
            return r;
        }
        std::copy(old.begin(), old.end(), bytes.begin());
    }
    encodeTacticsSet(setRecord(bytes, n), set);
    return writeFileAtomically(file, bytes);
}

}  // namespace kv
