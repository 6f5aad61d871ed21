/*
 * Makes and checks salted PBKDF2-HMAC-SHA256 hashes of hot-seat passwords, and moves one 64-byte
 * record per family between memory and the password file. A check derives the hash again with the
 * stored salt and count, so it can only match a record made by makeSeatPassword. The encoder and
 * decoder share one layout, with family index f at byte f times 64. Iteration counts out of bounds
 * are clamped when a record is made and refused when it is read or checked.
 */
#include "gamedata/seat_passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

namespace kv {

namespace {

bool derive(const std::string& password, const std::array<uint8_t, 16>& salt, uint32_t iterations,
            std::array<uint8_t, 32>& out) {
    // Only a return of 1 from OpenSSL counts as success; callers then drop or refuse the result.
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), static_cast<int>(iterations),
                             EVP_sha256(), static_cast<int>(out.size()), out.data()) == 1;
}

}  // namespace

SeatPassword makeSeatPassword(const std::string& password, uint32_t iterations) {
    SeatPassword p;
    // A requested count of 10 becomes 1000 here, so every record made here passes the bounds that
    // decode and check enforce.
    iterations = std::clamp(iterations, kSeatMinIterations, kSeatMaxIterations);
    if (password.empty() || RAND_bytes(p.salt.data(), static_cast<int>(p.salt.size())) != 1 ||
        !derive(password, p.salt, iterations, p.hash)) {
        return SeatPassword{};
    }
    // Setting the count is what marks the record as set; every failure above returns a fresh
    // SeatPassword whose count is still 0.
    p.iterations = iterations;
    return p;
}

bool checkSeatPassword(const SeatPassword& stored, const std::string& password) {
    if (!stored.isSet()) {
        return true;
    }
    // Refused before deriving, so a damaged count never reaches the slow derivation.
    if (stored.iterations < kSeatMinIterations || stored.iterations > kSeatMaxIterations) {
        return false;
    }
    std::array<uint8_t, 32> hash{};
    return derive(password, stored.salt, stored.iterations, hash) &&
           CRYPTO_memcmp(hash.data(), stored.hash.data(), hash.size()) == 0;
}

std::vector<uint8_t> encodeSeatPasswords(const SeatPasswords& p) {
    std::vector<uint8_t> bytes(kSeatPasswordsFileSize, 0);
    for (size_t f = 0; f < p.size(); ++f) {
        const SeatPassword& s = p[f];
        if (!s.isSet()) {
            continue;
        }
        uint8_t* r = bytes.data() + f * kSeatRecordSize;
        r[0] = 1;
        for (int i = 0; i < 4; ++i) {
            // Little-endian, so 200000 (0x00030D40) is stored as 0x40, 0x0D, 0x03, 0x00 in bytes 1
            // to 4; the salt fills bytes 5 to 20, the hash bytes 21 to 52, and bytes 53 to 63 stay
            // zero.
            r[1 + i] = static_cast<uint8_t>(s.iterations >> (8 * i));
        }
        std::copy(s.salt.begin(), s.salt.end(), r + 5);
        std::copy(s.hash.begin(), s.hash.end(), r + 21);
    }
    return bytes;
}

FileResult decodeSeatPasswords(std::span<const uint8_t> bytes, SeatPasswords& out) {
    // Cleared first and filled only from the complete `read` at the end, so any refusal leaves
    // every family without a password.
    out = SeatPasswords{};
    if (bytes.size() != kSeatPasswordsFileSize) {
        return FileResult::failure("the hot-seat password file has " +
                                   std::to_string(bytes.size()) + " bytes instead of " +
                                   std::to_string(kSeatPasswordsFileSize));
    }
    SeatPasswords read{};
    for (size_t f = 0; f < read.size(); ++f) {
        const uint8_t* r = bytes.data() + f * kSeatRecordSize;
        // A zero flag skips the record without looking at its other bytes.
        if (r[0] == 0) {
            continue;
        }
        uint32_t iterations = 0;
        for (int i = 0; i < 4; ++i) {
            iterations |= static_cast<uint32_t>(r[1 + i]) << (8 * i);
        }
        if (r[0] != 1 || iterations < kSeatMinIterations || iterations > kSeatMaxIterations) {
            // Families are numbered from 1 in the message, so the record at byte 128 is reported
            // as family 3.
            return FileResult::failure("the hot-seat password of family " + std::to_string(f + 1) +
                                       " is damaged");
        }
        read[f].iterations = iterations;
        std::copy(r + 5, r + 21, read[f].salt.begin());
        std::copy(r + 21, r + 53, read[f].hash.begin());
    }
    out = read;
    return {};
}

FileResult readSeatPasswords(const std::filesystem::path& gameDir, SeatPasswords& out) {
    out = SeatPasswords{};
    const std::filesystem::path file = gameDir / kSeatPasswordsFileName;
    if (!fileExists(file)) {
        return {};
    }
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(file, kSeatPasswordsFileSize + 1, bytes); !r) {
        return r;
    }
    return decodeSeatPasswords(bytes, out);
}

FileResult writeSeatPasswords(const std::filesystem::path& gameDir, const SeatPasswords& p) {
    return writeFileAtomically(gameDir / kSeatPasswordsFileName, encodeSeatPasswords(p));
}

}  // namespace kv
