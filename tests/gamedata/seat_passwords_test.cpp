/*
 * Checks that seat passwords are stored as salted hashes in a fixed-size file and that only the
 * exact password is accepted. It also checks that damaged records, short files and iteration
 * counts out of range are refused. A family with no password set accepts any typed text, including
 * the empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamedata/seat_passwords.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

// Few iterations keep the tests quick; the rounds are stored with the hash.
constexpr uint32_t kQuickRounds = kSeatMinIterations;

TEST(SeatPasswords, HashRoundTripAcceptsOnlyTheSamePassword) {
    TempDir dir;
    SeatPasswords none;
    ASSERT_TRUE(readSeatPasswords(dir.path(), none).ok);  // missing file: no passwords
    EXPECT_FALSE(none[1].isSet());
    // An unset password accepts any typed text.
    EXPECT_TRUE(checkSeatPassword(none[1], "anything"));

    SeatPasswords p{};
    p[1] = makeSeatPassword("Rampart 7", kQuickRounds);
    p[6] = makeSeatPassword("Rampart 7", kQuickRounds);
    ASSERT_TRUE(p[1].isSet());
    EXPECT_NE(p[1].salt, p[6].salt) << "every password gets its own salt";
    EXPECT_NE(p[1].hash, p[6].hash);
    // An empty password produces no hash, so the seat stays open.
    EXPECT_FALSE(makeSeatPassword("").isSet());
    ASSERT_TRUE(writeSeatPasswords(dir.path(), p).ok);

    // Never in the clear.
    const auto bytes = fileBytes(dir / kSeatPasswordsFileName);
    // The file has one fixed size, however many passwords are set.
    ASSERT_EQ(bytes.size(), kSeatPasswordsFileSize);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("Rampart"), std::string::npos);

    SeatPasswords back;
    ASSERT_TRUE(readSeatPasswords(dir.path(), back).ok);
    EXPECT_EQ(back, p);
    struct Try {
        const char* typed;
        bool accepted;
    };
    // Matching is exact. A change of case, a trailing space and a prefix all fail, and the empty
    // string fails against a set password.
    for (const Try& t : {Try{"Rampart 7", true}, Try{"rampart 7", false}, Try{"Rampart 7 ", false},
                         Try{"", false}, Try{"Rampart", false}}) {
        EXPECT_EQ(checkSeatPassword(back[1], t.typed), t.accepted) << '"' << t.typed << '"';
    }
    EXPECT_TRUE(checkSeatPassword(back[0], "")) << "a family without a password";
}

TEST(SeatPasswords, DamagedFileIsRefusedNotBelieved) {
    SeatPasswords p{};
    p[2] = makeSeatPassword("x", kQuickRounds);
    const std::vector<uint8_t> good = encodeSeatPasswords(p);
    struct Damage {
        const char* what;
        size_t offset;  // into family 3's record
        uint8_t value;
    };
    const size_t rec = 2 * kSeatRecordSize;
    for (const Damage& d : {Damage{"flag 2", rec, 2}, Damage{"iterations 0", rec + 2, 0},
                            Damage{"iterations huge", rec + 4, 0xFF}}) {
        std::vector<uint8_t> bad = good;
        bad[d.offset] = d.value;
        // For the "iterations 0" case, bytes rec+1 to rec+4 are cleared as well as the planted
        // byte, so more than one byte reads zero.
        if (d.offset == rec + 2) {
            std::fill(bad.begin() + static_cast<long>(rec) + 1,
                      bad.begin() + static_cast<long>(rec) + 5, 0);
        }
        SeatPasswords out;
        EXPECT_FALSE(decodeSeatPasswords(bad, out).ok) << d.what;
        // A refused decode leaves the output at its default, so no part of a damaged file is taken
        // in.
        EXPECT_EQ(out, SeatPasswords{}) << d.what;
    }
    TempDir dir;
    // Being one byte short of the full size is enough to refuse the file.
    putBytes(dir / kSeatPasswordsFileName, std::vector<uint8_t>(good.begin(), good.end() - 1));
    SeatPasswords out;
    EXPECT_FALSE(readSeatPasswords(dir.path(), out).ok) << "short file";
    // A stored count out of bounds never runs the hash.
    SeatPassword huge = p[2];
    huge.iterations = kSeatMaxIterations + 1;
    EXPECT_FALSE(checkSeatPassword(huge, "x"));
}

}  // namespace
}  // namespace kv
