/*
 * Tests encodeGameFile and decodeGameFile, the WriteGameFile and ReadGameFile wrappers, and the
 * Scrambler beneath them. A file is a fixed run of records followed by an incoming and an outgoing
 * message list. Each record is stored as six salt bytes, a check byte and the scrambled data.
 * plainRecords unscrambles the records in order with one Scrambler whose counter runs on from
 * record to record, so a record decodes only at its own place. craft turns altered plain records
 * back into a file with valid checks, so only the decoder's value rules can refuse it.
 */
#include "gamedata/game_file.h"

#include <gtest/gtest.h>

#include <array>

#include "gamedata/scrambler.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

// A state with something in every kind of record, all values in range.
GameState sampleState() {
    GameState s;
    s.header.set(513, "03-14-2026", "09:26:53");
    for (int t = 1; t <= kTerritoryCount; ++t) {
        Territory& x = s.territory(t);
        x.owner = static_cast<uint8_t>(t % 9 + 1);
        x.castleLevel = static_cast<uint8_t>(t % 4 + 1);
        x.castleDamage = static_cast<uint8_t>(t % 101);
        // Territory 1 holds the largest allowed gold, which the offsets test reads back as
        // 16000000 from three little-endian bytes.
        x.castleGold = t == 1 ? kMaxCastleGold : 70000u * static_cast<uint32_t>(t);
        x.taxRate = 20;
        // Territory 2's population of 50000 is checked at plain bytes 7 to 9.
        x.population = t == 2 ? 50000 : 100 + 400u * static_cast<uint32_t>(t);
        x.guardSoldiers = 160;
        x.guardArchers = 90;
        x.castleGoldCents = 99;
        for (int k = 0; k < kGoodCount; ++k) {
            x.castleGoods[k] = static_cast<uint16_t>(32000 - t - k);
            x.territoryGoods[k] = static_cast<uint16_t>(300 * t + k);
            x.prices[k] = static_cast<uint16_t>(1000 + t * 7 + k);
            x.production[k] = static_cast<uint8_t>(k + t);
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        s.ship(f, 2) = Ship{static_cast<uint8_t>(f + 3), 40, 3, 12, 2};
        s.army(f, 1) = Army{static_cast<uint8_t>(10 + f), 160, 40, 5, 4, 5, 5000, 2, 77, 90};
        // A first field of 202 puts this army aboard ship 2, which every family has. The decoder
        // refuses an army aboard a ship that is missing.
        s.army(f, 3) = Army{202, 10, 0, 0, 0, 0, 0, 1, 0, 5};
        // The read-back state is compared whole, so the junk bytes of a free slot must survive the
        // round trip too.
        s.army(f, 30) = Army{0, 9, 9, 9, 9, 9, 9, 9, 9, 9};  // free slot, junk fields
        for (int k = 0; k < kTacticsPerArmy; ++k) {
            s.tactics(f, 1)[k] = static_cast<uint8_t>(100 + k + f);
        }
        // For family 2 this gives spy 5 the plain record 18, 19 that the offsets test checks.
        s.spy(f, 5) = Spy{static_cast<uint8_t>(f * 9), static_cast<uint8_t>(f * 9 + 1)};
    }
    Message event;
    event.sender = 0;
    event.toFamily[2] = 1;
    // The 1 in event[0] is the byte the offsets test finds at fixed-part index 11.
    event.event.fill(7);
    event.event[0] = 1;
    event.setText("Battle of the bridge");
    s.inMessages.push_back(event);
    Message note;
    note.sender = 3;
    note.toFamily = {1, 0, 0, 0, 0, 0, 0, 1};
    // 300 characters need a length above 255, stored little-endian as 44 and 1.
    note.setText(std::string(300, 'x'));
    s.inMessages.push_back(note);
    s.outMessages.push_back(note);
    return s;
}

// The plain records of a file, in order, as the reader sees them.
std::vector<std::vector<uint8_t>> plainRecords(const std::vector<uint8_t>& file) {
    // Plain sizes are: header 20, number field 7, filler 1 and 52 per territory. For the 240 slots
    // of 8 families by 30, they are army 11, tactics 30, ship 5 and spy 2. Each stored record is 7
    // bytes longer.
    std::vector<size_t> sizes{20, 7, 1};
    sizes.insert(sizes.end(), 108, 52);
    sizes.insert(sizes.end(), 240, 11);
    sizes.insert(sizes.end(), 240, 30);
    sizes.insert(sizes.end(), 240, 5);
    sizes.insert(sizes.end(), 240, 2);
    Scrambler sc;
    std::vector<std::vector<uint8_t>> out;
    size_t pos = 0;
    // take unscrambles the next record of plain size n, fails the test if its check does not hold,
    // and moves pos on by n plus 7.
    auto take = [&](size_t n) {
        auto p = sc.Unscramble(std::span(file).subspan(pos, n + 7));
        EXPECT_EQ(sc.scrambleError, 0) << "record " << out.size() + 1;
        pos += n + 7;
        out.push_back(p);
        return p;
    };
    for (size_t n : sizes) {
        take(n);
    }
    // Two lists follow, incoming then outgoing. Each has a 2-byte little-endian count, then for
    // each message a 262-byte fixed part, a 2-byte length and the text of that length.
    for (int list = 0; list < 2; ++list) {
        const auto count = take(2);
        for (int m = 0; m < count[0] + 256 * count[1]; ++m) {
            take(262);
            const auto len = take(2);
            take(len[0] + 256u * len[1]);
        }
    }
    // A freshly encoded file ends exactly at its last record.
    EXPECT_EQ(pos, file.size());
    return out;
}

TEST(GameFile, SizesFollowTheRecordLayout) {
    Random random(1);
    GameState s;
    // An empty state has 49 bytes for the three leading records, 108 × 59 for territories, 240 ×
    // (18 + 37 + 12 + 9) for the slot records and 2 × 9 for the two counts, which totals 24679.
    EXPECT_EQ(encodeGameFile(s, 0, random).size(), 24679u);
    Message m;
    m.setText("a");
    s.inMessages.push_back(m);
    // One message adds 269 bytes for the fixed part, 9 for the length and 8 for a one-byte text.
    EXPECT_EQ(encodeGameFile(s, 0, random).size(), 24679u + 286u);
    m.setText("");  // stored as one blank
    s.outMessages.push_back(m);
    EXPECT_EQ(encodeGameFile(s, 0, random).size(), 24679u + 2 * 286u);
}

TEST(GameFile, FieldsSitAtTheirOffsetsAfterUnscrambling) {
    Random random(2);
    const GameState s = sampleState();
    const auto records = plainRecords(encodeGameFile(s, 0xAB, random));
    // The records are the 3 leading ones, 108 territories and 960 slot records. Then come the
    // incoming count, two messages of three records each, the outgoing count and its one message.
    ASSERT_EQ(records.size(), 3u + 108 + 4 * 240 + 1 + 2 * 3 + 1 + 3);

    EXPECT_EQ(records[0], std::vector<uint8_t>(s.header.bytes.begin(), s.header.bytes.end()));
    // 513 is 1 + 2 × 256.
    EXPECT_EQ(records[0][0], 1);  // turn 513 little-endian
    EXPECT_EQ(records[0][1], 2);
    // The date and time fill the 18 bytes after the turn, with no separator.
    EXPECT_EQ(std::string(records[0].begin() + 2, records[0].end()), "03-14-202609:26:53");
    EXPECT_EQ(std::string(records[1].begin(), records[1].end()), "0000000");
    // The filler passed to encodeGameFile is the third record's only byte.
    EXPECT_EQ(records[2], std::vector<uint8_t>{0xAB});

    const auto& t1 = records[3];  // territory 1
    EXPECT_EQ(t1[0], s.territory(1).owner);
    // Gold is three little-endian bytes starting at index 3.
    EXPECT_EQ(t1[3] | t1[4] << 8 | t1[5] << 16, 16000000);
    const auto& t2 = records[4];
    EXPECT_EQ(t2[7] | t2[8] << 8 | t2[9] << 16, 50000);
    EXPECT_EQ(t2[10], 160);  // guardSoldiers
    EXPECT_EQ(t2[15], 90);   // guardArchers, after the catapults
    EXPECT_EQ(t2[16], 99);   // cents
    // Wood group at 25..31 (1-based): castle, territory, price, production.
    EXPECT_EQ(t2[24] | t2[25] << 8, s.territory(2).castleGoods[Wood]);
    EXPECT_EQ(t2[26] | t2[27] << 8, s.territory(2).territoryGoods[Wood]);
    EXPECT_EQ(t2[28] | t2[29] << 8, s.territory(2).prices[Wood]);
    EXPECT_EQ(t2[30], s.territory(2).production[Wood]);
    EXPECT_EQ(t2[51], s.territory(2).production[Textiles]);

    // Armies start after 3 + 108 records at 30 per family, so index 30 is family 2's army 1. Its
    // 5000 is stored as the little-endian pair 0x88, 0x13.
    const auto& army = records[3 + 108 + 30];  // family 2, army 1
    EXPECT_EQ(army, (std::vector<uint8_t>{12, 160, 40, 5, 4, 5, 0x88, 0x13, 2, 77, 90}));
    // tactics(f, 1)[k] was set to 100 + k + f, so for family 2 entry 0 is 102 and entry 29 is 131.
    const auto& tactics = records[3 + 108 + 240 + 30];
    EXPECT_EQ(tactics[0], 102);
    EXPECT_EQ(tactics[29], 131);
    // Index 31 of the ship block is family 2's ship 2, whose first field f + 3 is 5.
    EXPECT_EQ(records[3 + 108 + 480 + 31], (std::vector<uint8_t>{5, 40, 3, 12, 2}));
    EXPECT_EQ(records[3 + 108 + 720 + 34], (std::vector<uint8_t>{18, 19}));

    // The incoming count follows the 960 slot records; 2, 0 read little-endian means two messages.
    const size_t in = 3 + 108 + 960;
    EXPECT_EQ(records[in], (std::vector<uint8_t>{2, 0}));
    const auto& fixed = records[in + 1];
    ASSERT_EQ(fixed.size(), 262u);
    EXPECT_EQ(fixed[0], 0);
    EXPECT_EQ(fixed[4], 1);   // flag of family 3
    EXPECT_EQ(fixed[11], 1);  // event flag: a battle follows
    EXPECT_EQ(records[in + 2], (std::vector<uint8_t>{20, 0}));
    EXPECT_EQ(std::string(records[in + 3].begin(), records[in + 3].end()), "Battle of the bridge");
    // in + 4 is the second message's fixed part and in + 5 its length, 44 + 256 = 300. in + 6 is
    // its text and in + 7 the outgoing count.
    EXPECT_EQ(records[in + 5], (std::vector<uint8_t>{44, 1}));  // 300 characters
    EXPECT_EQ(records[in + 7], (std::vector<uint8_t>{1, 0}));
}

TEST(GameFile, WriteReadWriteGivesTheSameStateAndPlainRecords) {
    TempDir dir;
    Random random(3);
    const GameState s = sampleState();
    ASSERT_TRUE(WriteGameFile(dir / "KVGAME.DAT", s, 77, random).ok);
    GameState back;
    uint8_t filler = 0;
    const FileResult r = ReadGameFile(dir / "KVGAME.DAT", back, &filler);
    ASSERT_TRUE(r.ok) << r.reason;
    // The read state must equal the written one field for field, and the filler byte must come
    // back too.
    EXPECT_EQ(back, s);
    EXPECT_EQ(filler, 77);
    ASSERT_TRUE(WriteGameFile(dir / "KVGAME2.DAT", back, filler, random).ok);
    const auto first = fileBytes(dir / "KVGAME.DAT");
    const auto second = fileBytes(dir / "KVGAME2.DAT");
    // Each write draws new salts, so the stored bytes differ while the plain records match.
    EXPECT_NE(first, second);  // fresh salts
    EXPECT_EQ(plainRecords(first), plainRecords(second));
}

TEST(GameFile, WritingOverALongerFileLeavesNoStaleTail) {
    TempDir dir;
    Random random(4);
    putBytes(dir / "KVOPN1.DAT", std::vector<uint8_t>(100000, 0xEE));
    ASSERT_TRUE(WriteGameFile(dir / "KVOPN1.DAT", GameState{}, 0, random).ok);
    // The file ends at the size of an empty state, so none of the old 100000 bytes remain past it.
    EXPECT_EQ(std::filesystem::file_size(dir / "KVOPN1.DAT"), 24679u);
}

TEST(GameFile, UnsoundStateIsNotWritten) {
    TempDir dir;
    Random random(5);
    GameState s;
    // Damage above 100 is out of range; the sample's damage values run from 0 to 100.
    s.territory(4).castleDamage = 101;
    const FileResult r = WriteGameFile(dir / "KVGAME.DAT", s, 0, random);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("territory 4 castleDamage"), std::string::npos) << r.reason;
    // A refused state leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "KVGAME.DAT"));
}

// Offsets of the first byte of some records in the sample file.
constexpr size_t kTerritory1 = 27 + 14 + 8;
// Each stored record is its plain size plus 7, so a territory takes 59 bytes, an army 18, tactics
// 37, a ship 12 and a spy 9. kTerritory1 adds up the three leading records: 27, 14 and 8.
constexpr size_t kArmies = kTerritory1 + 108 * 59;
constexpr size_t kTactics = kArmies + 240 * 18;
constexpr size_t kShips = kTactics + 240 * 37;
constexpr size_t kSpies = kShips + 240 * 12;
constexpr size_t kInCount = kSpies + 240 * 9;

// Re-scrambles a file after `change` altered its plain records, so that
// every check value is right and only the values are wrong.
std::vector<uint8_t> craft(const GameState& s,
                           const std::function<void(std::vector<std::vector<uint8_t>>&)>& change) {
    // A fresh Scrambler starts its counter where the decoder's does, so every re-scrambled record
    // carries a valid check.
    Random random(6);
    auto records = plainRecords(encodeGameFile(s, 0, random));
    change(records);
    Scrambler sc;
    std::vector<uint8_t> out;
    for (const auto& r : records) {
        sc.ScrambleAppend(r, random, out);
    }
    return out;
}

TEST(GameFile, DamagedOrCraftedFilesAreRefusedAndTheStateIsUntouched) {
    Random random(7);
    const GameState sample = sampleState();
    const std::vector<uint8_t> good = encodeGameFile(sample, 0, random);
    // flipped changes one bit at an offset of the stored file; swapped exchanges n bytes between
    // two offsets.
    auto flipped = [&](size_t at) {
        auto b = good;
        b[at] ^= 0x10;
        return b;
    };
    auto swapped = [&](size_t a, size_t b, size_t n) {
        auto x = good;
        std::swap_ranges(x.begin() + a, x.begin() + a + n, x.begin() + b);
        return x;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // The count record takes 9 stored bytes, so the first incoming message's fixed part starts
    // right after it.
    const size_t inMsg = kInCount + 9;
    // Offsets follow the stored record sizes. The territory case lands 20 bytes into the eighth
    // territory, the army case in record 31 (family 2, army 2), and the spy case in record 100
    // (family 4, spy 11). kShips + 12 and kSpies + 2 hit salt bytes, which the check also covers.
    // After ships 1 and 2 of family 1 are swapped, decoding fails at the first one, because its
    // bytes were scrambled at another counter value.
    const Case cases[] = {
        {"header byte", flipped(10), "header record"},
        {"number field", flipped(27 + 9), "number field record"},
        {"filler", flipped(27 + 14 + 7), "filler record"},
        {"territory", flipped(kTerritory1 + 59 * 7 + 20), "territory 8 record"},
        {"army", flipped(kArmies + 18 * 31 + 9), "army 2 of family 2 record"},
        {"tactics", flipped(kTactics + 37 * 239 + 36), "tactics of army 30 of family 8"},
        {"ship", flipped(kShips + 12), "ship 2 of family 1 record"},
        {"spy", flipped(kSpies + 9 * 100 + 8), "spy 11 of family 4 record"},
        {"in count", flipped(kInCount + 7), "incoming count record"},
        {"message fixed part", flipped(inMsg + 100), "incoming message 1 fixed part"},
        {"message length", flipped(inMsg + 269 + 8), "incoming message 1 length"},
        {"message text", flipped(inMsg + 269 + 9 + 10), "incoming message 1 text"},
        {"salt", flipped(kSpies + 2), "spy 1 of family 1 record"},
        {"empty file", {}, "header record: the file ends"},
        {"truncated in territories",
         std::vector<uint8_t>(good.begin(), good.begin() + kTerritory1 + 59 * 50 + 30),
         "territory 51 record: the file ends"},
        {"truncated at the last message", std::vector<uint8_t>(good.begin(), good.end() - 1),
         "outgoing message 1 text record"},
        {"records out of order", swapped(kShips, kShips + 12, 12), "ship 1 of family 1"},
        {"crafted castle damage", craft(sample, [](auto& r) { r[3 + 4][2] = 200; }),
         "territory 5 castleDamage = 200"},
        {"crafted owner 0", craft(sample, [](auto& r) { r[3][0] = 0; }), "territory 1 owner"},
        {"crafted army aboard a missing ship",
         craft(sample, [](auto& r) { r[3 + 108 + 3][0] = 229; }),
         "army 4 of family 1 is aboard ship 29"},
        {"crafted ship on land", craft(sample, [](auto& r) { r[3 + 108 + 480 + 1][0] = 39; }),
         "ship 2 of family 1 location"},
        {"crafted incoming count",
         craft(sample,
               [](auto& r) {
                   // 0xF9 + 7 × 256 = 2041 incoming messages, which the decoder refuses.
                   r[3 + 108 + 960] = {0xF9, 0x07};
               }),
         "incoming count record: 2041 messages"},
        {"crafted outgoing count",
         craft(sample,
               [](auto& r) {
                   // The outgoing count is fourth from the end, ahead of its one message's three
                   // records; 0 + 1 × 256 = 256.
                   r[r.size() - 4] = {0, 1};
               }),
         "outgoing count record: 256 messages"},
        {"crafted sender 9", craft(sample, [](auto& r) { r[3 + 108 + 960 + 1][0] = 9; }),
         "in-message 1 sender"},
    };
    for (const Case& c : cases) {
        GameState state = sample;
        // The state is made to differ from the sample first, so a decoder that wrote any part of
        // the file into it would show against before.
        state.header.set(9, "x", "y");
        const GameState before = state;
        uint8_t filler = 42;
        const FileResult r = decodeGameFile(c.bytes, state, &filler);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.name << ": " << r.reason;
        // On every failure both the state and the filler must stay as they were.
        EXPECT_EQ(state, before) << c.name;
        EXPECT_EQ(filler, 42) << c.name;
    }
}

TEST(GameFile, BytesAfterTheLastMessageAreIgnored) {
    Random random(8);
    const GameState s = sampleState();
    auto bytes = encodeGameFile(s, 0, random);
    // 5000 extra bytes after the outgoing list do not stop the read.
    bytes.insert(bytes.end(), 5000, 0x5A);
    GameState back;
    ASSERT_TRUE(decodeGameFile(bytes, back).ok);
    EXPECT_EQ(back, s);
}

TEST(GameFile, MissingFileIsAFailureWithAReason) {
    TempDir dir;
    GameState s;
    const FileResult r = ReadGameFile(dir / "KVPLA1.DAT", s);
    EXPECT_FALSE(r.ok);
    // The reason names the file that was missing.
    EXPECT_NE(r.reason.find("KVPLA1.DAT"), std::string::npos);
}

// The scrambler as the format states it, one byte at a time: the reference
// the block-wise scrambler must match for every length and counter.
std::vector<uint8_t> scrambleByteByByte(const std::vector<uint8_t>& plain,
                                        const std::array<uint8_t, 6>& salt, uint8_t& counter) {
    // A stored record is the six salt bytes, then a check byte, then the data.
    std::vector<uint8_t> out(salt.begin(), salt.end());
    unsigned c = 0;
    for (size_t j = 0; j < 6; ++j) {
        // The check starts as the sum of key byte × (salt byte + 1) over the six positions. It
        // later adds key byte × (plain byte + 1) for every data byte, and only its low byte is
        // stored.
        c += unsigned{kScrambleKey[j]} * (unsigned{salt[j]} + 1);
    }
    out.push_back(0);
    for (size_t i = 0; i < plain.size(); ++i) {
        const size_t j = i % 6;
        // Each data byte is XORed with the salt and key bytes for its position mod 6 and with the
        // counter. The counter goes up by one before each byte and wraps after 255.
        out.push_back(static_cast<uint8_t>(salt[j] ^ kScrambleKey[j] ^ ++counter ^ plain[i]));
        c += unsigned{kScrambleKey[j]} * (unsigned{plain[i]} + 1);
    }
    out[6] = static_cast<uint8_t>(c);
    return out;
}

TEST(Scrambler, MatchesTheByteByByteRuleForEveryLengthAndCounter) {
    Random bytes(3);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 100; ++n) {
        lengths.push_back(n);
    }
    // Lengths 0 to 100 cover every remainder mod 6 many times; the others sit at and around larger
    // sizes, including the 262-byte fixed part.
    for (size_t n : {143u, 144u, 145u, 262u, 300u, 767u, 768u, 769u, 5000u}) {
        lengths.push_back(n);
    }
    // Start counters near both ends of the byte range test the wrap.
    for (int startCounter : {0, 1, 200, 255}) {
        Scrambler writer;
        Scrambler reader;
        writer.scrambleCounter = static_cast<uint8_t>(startCounter);
        reader.scrambleCounter = static_cast<uint8_t>(startCounter);
        uint8_t counter = static_cast<uint8_t>(startCounter);
        for (size_t n : lengths) {
            std::vector<uint8_t> plain(n);
            for (uint8_t& b : plain) {
                b = static_cast<uint8_t>(bytes.below(256));
            }
            // salts and same share a seed. The test requires the six bytes that same draws after
            // reseedFromClock to be the salt ScrambleAppend took from salts.
            Random salts(n);
            Random same(n);
            std::vector<uint8_t> written;
            writer.ScrambleAppend(plain, salts, written);
            ASSERT_EQ(written.size(), n + 7);
            std::array<uint8_t, 6> salt{};
            same.reseedFromClock();
            for (uint8_t& b : salt) {
                b = static_cast<uint8_t>(same.below(256));
            }
            ASSERT_EQ(written, scrambleByteByByte(plain, salt, counter))
                << "length " << n << ", counter " << startCounter;
            // Writer and reference must leave the counter at the same value, n higher than before.
            ASSERT_EQ(writer.scrambleCounter, counter);
            EXPECT_EQ(reader.Unscramble(written), plain) << "length " << n;
            EXPECT_EQ(reader.scrambleCounter, counter);
            // A wrong bit anywhere, the last partial block included, is caught.
            for (size_t at : {size_t{7}, 7 + n / 2, n + 6}) {
                if (n == 0) {
                    break;
                }
                auto damaged = written;
                damaged[at] ^= at == n + 6 ? 0x80 : 0x01;
                Scrambler check;
                // counter - n is the counter's value before this record, so only the damaged byte
                // can make the check fail.
                check.scrambleCounter = static_cast<uint8_t>(counter - n);
                EXPECT_TRUE(check.Unscramble(damaged).empty()) << "length " << n << " at " << at;
                EXPECT_EQ(check.scrambleError, 2);
            }
        }
    }
}

TEST(Scrambler, CounterSaltAndEveryByteMatter) {
    Random random(9);
    const std::vector<uint8_t> plain{1, 2, 3, 250, 0, 77, 8, 9};
    Scrambler w;
    const auto a = w.Scramble(plain, random);
    // b is scrambled by a fresh Scrambler at the same start counter, but the Random has moved on,
    // so only the salt differs.
    const auto b = Scrambler{}.Scramble(plain, random);
    ASSERT_EQ(a.size(), plain.size() + 7);
    EXPECT_NE(a, b);
    EXPECT_EQ(Scrambler{}.Unscramble(a), plain);
    EXPECT_EQ(Scrambler{}.Unscramble(b), plain);

    Scrambler late;
    late.scrambleCounter = 5;
    // Counter 5 instead of 0 changes every unscrambled byte, and the check refuses the record.
    EXPECT_TRUE(late.Unscramble(a).empty());
    EXPECT_EQ(late.scrambleError, 2);
    EXPECT_EQ(late.readError, 1);

    // With odd key bytes every single-byte change of the data is caught.
    for (size_t i = 7; i < a.size(); ++i) {
        // Flipping one bit changes the plain byte, and with an odd key byte the key × change term
        // is never a multiple of 256, so the check's low byte moves.
        for (int bit = 0; bit < 8; ++bit) {
            auto x = a;
            x[i] ^= static_cast<uint8_t>(1 << bit);
            Scrambler r;
            EXPECT_TRUE(r.Unscramble(x).empty()) << i << "/" << bit;
            EXPECT_EQ(r.scrambleError, 2);
        }
    }
    Scrambler e;
    EXPECT_EQ(e.Scramble({}, random).size(), 7u);
    // Seven zero bytes hold no data. The expected error is 1, not the 2 of a failed check, so the
    // error value tells this empty result apart from a refused record.
    EXPECT_TRUE(e.Unscramble(std::vector<uint8_t>(7, 0)).empty());
    EXPECT_EQ(e.scrambleError, 1);
    EXPECT_EQ(e.readError, 1);
}

}  // namespace
}  // namespace kv
