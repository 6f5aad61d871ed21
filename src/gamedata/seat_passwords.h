#pragma once
// KVSEATS.DAT in the game directory: a hot-seat password per family, so that
// players sharing one computer cannot open each other's turns. Only a salted
// PBKDF2-HMAC-SHA256 hash is kept, never the password. 8 records of 64 bytes:
// a flag (1 set), the iteration count (4 bytes, little-endian), 16 bytes of
// salt and 32 bytes of hash; the rest is zero.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"

namespace kv {

constexpr const char* kSeatPasswordsFileName = "KVSEATS.DAT";
constexpr size_t kSeatRecordSize = 64;
constexpr size_t kSeatPasswordsFileSize = kSeatRecordSize * kFamilyCount;
// Enough to make guessing slow, little enough to open a turn at once.
constexpr uint32_t kSeatHashIterations = 200000;
// Counts outside these bounds mark a damaged file: a huge one would hang
// the program on every check.
constexpr uint32_t kSeatMinIterations = 1000;
constexpr uint32_t kSeatMaxIterations = 5000000;

struct SeatPassword {
    uint32_t iterations = 0;  // 0: no password
    std::array<uint8_t, 16> salt{};
    std::array<uint8_t, 32> hash{};
    bool isSet() const { return iterations != 0; }
    bool operator==(const SeatPassword&) const = default;
};

using SeatPasswords = std::array<SeatPassword, kFamilyCount>;

// A fresh random salt and the hash of `password`; unset when the system
// cannot give random bytes or the password is empty.
SeatPassword makeSeatPassword(const std::string& password,
                              uint32_t iterations = kSeatHashIterations);
// True when `password` hashes to the stored value (compared in constant time);
// an unset password accepts anything.
bool checkSeatPassword(const SeatPassword& stored, const std::string& password);

// A missing file is every family without a password. A file of another
// size, a flag other than 0 or 1, or an iteration count out of bounds is
// refused with the reason and `out` left without passwords.
FileResult readSeatPasswords(const std::filesystem::path& gameDir, SeatPasswords& out);
FileResult writeSeatPasswords(const std::filesystem::path& gameDir, const SeatPasswords& p);

std::vector<uint8_t> encodeSeatPasswords(const SeatPasswords& p);
FileResult decodeSeatPasswords(std::span<const uint8_t> bytes, SeatPasswords& out);

}  // namespace kv
