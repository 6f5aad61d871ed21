/*
 * Turns a GameState into the game file's bytes and back. The file is a run of records, each
 * scrambled on its own, in a fixed order: header, number field, filler, territories, armies, army
 * tactics, ships, spies, then incoming and outgoing messages. One template field list per record
 * serves both RecordWriter and RecordReader, and FieldCounter checks at compile time that each
 * list matches its record-size constant. Decoding fills a fresh state and moves it into the
 * caller's only when every record unscrambles and checkInvariants reports nothing. Writing rejects
 * a state that checkInvariants flags, then hands the bytes to writeFileAtomically.
 */
#include "gamedata/game_file.h"

#include <memory>
#include <string>

#include "gamedata/scrambler.h"

namespace kv {

namespace {

// ---- the records' fields, in file order ----
//
// Each record is listed once and serves both directions: `io` is the
// RecordWriter, which takes each field's value, or the RecordReader, which
// sets it. A field's width is the function called (u8, u16, u24, bytes).

template <typename Io, typename T>
constexpr void territoryFields(Io& io, T& x) {
    io.u8(x.owner);
    io.u8(x.castleLevel);
    io.u8(x.castleDamage);
    // Three bytes, low first, so only values below 16777216 survive a round trip.
    io.u24(x.castleGold);
    io.u8(x.taxRate);
    io.u24(x.population);
    io.u8(x.guardSoldiers);
    io.u8(x.guardKnights);
    io.u8(x.guardRams);
    io.u8(x.guardTowers);
    io.u8(x.guardCatapults);
    io.u8(x.guardArchers);
    io.u8(x.castleGoldCents);
    // Each good takes 7 bytes (three u16 and one u8), interleaved per good rather than grouped per
    // array.
    for (int k = 0; k < kGoodCount; ++k) {
        io.u16(x.castleGoods[k]);
        io.u16(x.territoryGoods[k]);
        io.u16(x.prices[k]);
        io.u8(x.production[k]);
    }
}

template <typename Io, typename T>
constexpr void armyFields(Io& io, T& a) {
    // Eleven bytes: nine u8 and one u16, with archers after action and target; reordering changes
    // the file layout.
    io.u8(a.location);
    io.u8(a.soldiers);
    io.u8(a.knights);
    io.u8(a.rams);
    io.u8(a.towers);
    io.u8(a.catapults);
    io.u16(a.gold);
    io.u8(a.action);
    io.u8(a.target);
    io.u8(a.archers);
}

template <typename Io, typename T>
constexpr void shipFields(Io& io, T& x) {
    io.u8(x.location);
    io.u8(x.damage);
    io.u8(x.action);
    io.u8(x.target);
    io.u8(x.tactic);
}

template <typename Io, typename T>
constexpr void spyFields(Io& io, T& x) {
    io.u8(x.location);
    io.u8(x.destination);
}

// A message's fixed part; its text length and text are records of their own.
template <typename Io, typename T>
constexpr void messageFixedFields(Io& io, T& m) {
    io.u8(m.sender);
    io.u8(m.toTurnManager);
    // toFamily and event take as many bytes as their arrays hold.
    io.bytes(m.toFamily);
    io.u8(m.toGameManager);
    io.bytes(m.event);
}

// The sizes the readers expect are those the field lists give.
struct FieldCounter {
    // Only adds up widths; the values passed are ignored, so it works on the const object
    // recordSize builds.
    size_t size = 0;
    constexpr void u8(uint8_t) { size += 1; }
    constexpr void u16(uint16_t) { size += 2; }
    constexpr void u24(uint32_t) { size += 3; }
    template <typename Bytes>
    constexpr void bytes(const Bytes& b) {
        size += b.size();
    }
};
template <typename T, typename Fields>
constexpr size_t recordSize(Fields fields) {
    // A const, value-initialised record is walked, so each field list must accept const objects as
    // well as mutable ones.
    FieldCounter c;
    const T x{};
    fields(c, x);
    return c.size;
}
// A field added to or removed from a list without updating the matching constant stops the build
// here.
static_assert(recordSize<Territory>([](auto& io, auto& x) { territoryFields(io, x); }) ==
              kTerritoryRecord);
static_assert(recordSize<Army>([](auto& io, auto& x) { armyFields(io, x); }) == kArmyRecord);
static_assert(recordSize<Ship>([](auto& io, auto& x) { shipFields(io, x); }) == kShipRecord);
static_assert(recordSize<Spy>([](auto& io, auto& x) { spyFields(io, x); }) == kSpyRecord);

// ---- writing ----

class RecordWriter {
  public:
    RecordWriter(Random& random, const std::function<void()>& progress, size_t expectedSize)
        : random_(random), progress_(progress) {
        // Reserving the expected total lets out_ grow once; plain_ is reused for every record.
        out_.reserve(expectedSize);
        plain_.reserve(kMessageFixedPart);
    }

    void u8(uint8_t v) { plain_.push_back(v); }
    void u16(uint16_t v) {
        // Little-endian: 0x1234 is stored as 0x34 then 0x12.
        plain_.push_back(static_cast<uint8_t>(v & 0xFF));
        plain_.push_back(static_cast<uint8_t>(v >> 8));
    }
    void u24(uint32_t v) {
        // 70000 (0x011170) is stored as 0x70, 0x11, 0x01.
        plain_.push_back(static_cast<uint8_t>(v & 0xFF));
        plain_.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        plain_.push_back(static_cast<uint8_t>((v >> 16) & 0xFF));
    }
    template <typename Bytes>
    void bytes(const Bytes& b) {
        plain_.insert(plain_.end(), b.begin(), b.end());
    }
    // Scrambles what was put since the last record as one record.
    void endRecord() {
        if (progress_) {
            progress_();
        }
        // Every record consumes draws from `random`, so the bytes depend on the generator's state
        // as well as on the game state.
        scrambler_.ScrambleAppend(plain_, random_, out_);
        plain_.clear();
    }
    // Moves the buffer out, so the writer is empty afterwards.
    std::vector<uint8_t> take() { return std::move(out_); }

  private:
    Random& random_;
    const std::function<void()>& progress_;
    Scrambler scrambler_;
    std::vector<uint8_t> plain_;
    std::vector<uint8_t> out_;
};

// A count record, then three records per message: fixed part, text length, text.
void writeMessages(RecordWriter& w, const std::vector<Message>& messages) {
    w.u16(static_cast<uint16_t>(messages.size()));
    w.endRecord();
    for (const Message& m : messages) {
        messageFixedFields(w, m);
        w.endRecord();
        // An empty text is written as one blank, because the reader rejects a text length of 0.
        const std::string& text = m.text.empty() ? std::string(" ") : m.text;
        w.u16(static_cast<uint16_t>(text.size()));
        w.endRecord();
        w.bytes(text);
        w.endRecord();
    }
}

size_t messagesSize(const std::vector<Message>& messages) {
    size_t n = 0;
    for (const Message& m : messages) {
        // Matches writeMessages: an empty text counts as 1 byte. Used only to size the reserve.
        n += kMessageFileOverhead + std::max<size_t>(m.text.size(), 1);
    }
    return n;
}

// ---- reading ----

class RecordReader {
  public:
    RecordReader(std::span<const uint8_t> bytes, const std::function<void()>& progress)
        : bytes_(bytes), progress_(progress) {}

    // Reads the next record of `plainSize` bytes; on failure records why and
    // returns false, and every later call fails too. `what()` names the
    // record; it is asked only on a failure, so a sound file builds no texts.
    template <typename What>
    bool record(size_t plainSize, const What& what) {
        // After a failure every call returns false without reading, so readState can chain records
        // and report only the first reason.
        if (failed_) {
            return false;
        }
        if (progress_) {
            progress_();
        }
        const size_t stored = plainSize + kScrambleOverhead;
        // Cannot underflow: pos_ advances only after this check, so it never passes bytes_.size().
        if (bytes_.size() - pos_ < stored) {
            return fail(what() + ": the file ends inside the record");
        }
        plain_.clear();
        // pos_ moves on before unscrambling; the subspan goes back to the record's start.
        pos_ += stored;
        if (!scrambler_.UnscrambleAppend(bytes_.subspan(pos_ - stored, stored), plain_)) {
            // scrambleError 1 means the record was too short; any other failure is reported as a
            // check-value mismatch.
            return fail(what() + (scrambler_.scrambleError == 1
                                      ? ": record too short"
                                      : ": check value does not match (damaged or out of order)"));
        }
        // Field reads start again from the first plain byte of the new record.
        at_ = 0;
        return true;
    }
    bool fail(std::string why) {
        // Only the first reason is kept; later failures leave it as it was.
        if (!failed_) {
            failed_ = true;
            reason_ = std::move(why);
        }
        return false;
    }

    void u8(uint8_t& v) { v = u8(); }
    void u16(uint16_t& v) { v = u16(); }
    void u24(uint32_t& v) { v = u24(); }
    // Reads index plain_ directly and stay inside the record as long as plainSize equals what the
    // field list takes.
    uint8_t u8() { return plain_[at_++]; }
    uint16_t u16() {
        const uint16_t v = static_cast<uint16_t>(plain_[at_] | (plain_[at_ + 1] << 8));
        at_ += 2;
        return v;
    }
    uint32_t u24() {
        // Each byte is shifted into place, low byte first, mirroring RecordWriter::u24.
        const uint32_t v = plain_[at_] | (plain_[at_ + 1] << 8) | (uint32_t{plain_[at_ + 2]} << 16);
        at_ += 3;
        return v;
    }
    template <typename Array>
    void bytes(Array& a) {
        for (auto& b : a) {
            b = plain_[at_++];
        }
    }
    const std::vector<uint8_t>& plain() const { return plain_; }
    const std::string& reason() const { return reason_; }

  private:
    std::span<const uint8_t> bytes_;
    const std::function<void()>& progress_;
    Scrambler scrambler_;
    std::vector<uint8_t> plain_;
    size_t pos_ = 0;
    size_t at_ = 0;
    bool failed_ = false;
    std::string reason_;
};

std::string unitWhere(const char* kind, int family, int n) {
    // For example ("army", 3, 12) gives "army 12 of family 3 record".
    return std::string(kind) + " " + std::to_string(n) + " of family " + std::to_string(family) +
           " record";
}

bool readMessages(RecordReader& r, std::vector<Message>& messages, const char* kind,
                  size_t maxCount) {
    auto countWhat = [&] { return std::string(kind) + " count record"; };
    if (!r.record(kCountRecord, countWhat)) {
        return false;
    }
    const size_t count = r.u16();
    // Checked before the resize, so a damaged count cannot size the vector past maxCount.
    if (count > maxCount) {
        return r.fail(countWhat() + ": " + std::to_string(count) + " messages, at most " +
                      std::to_string(maxCount) + " fit");
    }
    messages.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Message& m = messages[i];
        // Messages are numbered from 1 in reasons: i = 0 gives "incoming message 1".
        auto what = [&] { return std::string(kind) + " message " + std::to_string(i + 1); };
        if (!r.record(kMessageFixedPart, [&] { return what() + " fixed part record"; })) {
            return false;
        }
        messageFixedFields(r, m);
        if (!r.record(kLengthRecord, [&] { return what() + " length record"; })) {
            return false;
        }
        const size_t length = r.u16();
        // The writer never stores length 0 (an empty text becomes one blank), so a zero here means
        // a damaged file.
        if (length == 0) {
            return r.fail(what() + " length record: text length 0");
        }
        // The text record's size is the length just read, so each message's records must be read
        // in this order.
        if (!r.record(length, [&] { return what() + " text record"; })) {
            return false;
        }
        m.text.assign(r.plain().begin(), r.plain().end());
    }
    return true;
}

// The record order must match encodeGameFile step for step; any difference makes later records
// fail their check or be read as the wrong kind.
bool readState(RecordReader& r, GameState& s, uint8_t& filler) {
    if (!r.record(kHeaderRecord, [] { return std::string("header record"); })) {
        return false;
    }
    r.bytes(s.header.bytes);
    // The number-field record is only unscrambled; its content is not kept.
    if (!r.record(kNumberFieldRecord, [] { return std::string("number field record"); }) ||
        !r.record(kFillerRecord, [] { return std::string("filler record"); })) {
        return false;
    }
    filler = r.u8();
    // Territories and units are numbered from 1 through the state's accessors.
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (!r.record(kTerritoryRecord,
                      [&] { return "territory " + std::to_string(t) + " record"; })) {
            return false;
        }
        territoryFields(r, s.territory(t));
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kArmyRecord, [&] { return unitWhere("army", f, n); })) {
                return false;
            }
            armyFields(r, s.army(f, n));
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kTacticsPerArmy, [&] { return unitWhere("tactics of army", f, n); })) {
                return false;
            }
            r.bytes(s.tactics(f, n));
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kShipRecord, [&] { return unitWhere("ship", f, n); })) {
                return false;
            }
            shipFields(r, s.ship(f, n));
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kSpyRecord, [&] { return unitWhere("spy", f, n); })) {
                return false;
            }
            spyFields(r, s.spy(f, n));
        }
    }
    // Incoming messages come before outgoing ones, the same order the writer uses.
    return readMessages(r, s.inMessages, "incoming", kMaxInMessages) &&
           readMessages(r, s.outMessages, "outgoing", kMaxOutMessages);
}

}  // namespace

std::vector<uint8_t> encodeGameFile(const GameState& s, uint8_t saveFiller, Random& random,
                                    const std::function<void()>& progress) {
    // The reserve is the empty file's size plus the estimated size of both message lists.
    RecordWriter w(random, progress,
                   kEmptyGameFileSize + messagesSize(s.inMessages) + messagesSize(s.outMessages));
    w.bytes(s.header.bytes);
    w.endRecord();
    // Written as this fixed text whatever the state holds; decoding reads the record but discards
    // it.
    w.bytes(std::string("0000000"));
    w.endRecord();
    // The filler is the caller's; decodeGameFile hands it back through saveFiller, so a read
    // followed by a write can keep it.
    w.u8(saveFiller);
    w.endRecord();
    for (const Territory& x : s.territories) {
        territoryFields(w, x);
        w.endRecord();
    }
    for (const auto& family : s.armies) {
        for (const Army& a : family) {
            armyFields(w, a);
            w.endRecord();
        }
    }
    for (const auto& family : s.armyTactics) {
        for (const ArmyTactics& t : family) {
            w.bytes(t);
            w.endRecord();
        }
    }
    for (const auto& family : s.ships) {
        for (const Ship& x : family) {
            shipFields(w, x);
            w.endRecord();
        }
    }
    for (const auto& family : s.spies) {
        for (const Spy& x : family) {
            spyFields(w, x);
            w.endRecord();
        }
    }
    writeMessages(w, s.inMessages);
    writeMessages(w, s.outMessages);
    return w.take();
}

FileResult decodeGameFile(std::span<const uint8_t> bytes, GameState& state, uint8_t* saveFiller,
                          const std::function<void()>& progress) {
    // Decoding into a separate object leaves `state` untouched when any record or invariant fails.
    auto fresh = std::make_unique<GameState>();
    uint8_t filler = 0;
    RecordReader reader(bytes, progress);
    if (!readState(reader, *fresh, filler)) {
        return FileResult::failure(reader.reason());
    }
    const std::vector<std::string> broken = checkInvariants(*fresh);
    if (!broken.empty()) {
        std::string why = broken.front();
        // With three broken rules the reason reads "<first> (and 2 more)".
        if (broken.size() > 1) {
            why += " (and " + std::to_string(broken.size() - 1) + " more)";
        }
        return FileResult::failure(why);
    }
    state = std::move(*fresh);
    // saveFiller may be null when the caller does not need the filler.
    if (saveFiller) {
        *saveFiller = filler;
    }
    return {};
}

FileResult WriteGameFile(const std::filesystem::path& file, const GameState& state,
                         uint8_t saveFiller, Random& random,
                         const std::function<void()>& progress) {
    // Checked before encoding, so no file is written that decodeGameFile would reject on its own
    // invariant check.
    const std::vector<std::string> broken = checkInvariants(state);
    if (!broken.empty()) {
        return FileResult::failure("not written, the state is unsound: " + broken.front());
    }
    const std::vector<uint8_t> bytes = encodeGameFile(state, saveFiller, random, progress);
    FileResult r = writeFileAtomically(file, bytes);
    return r;
}

FileResult ReadGameFile(const std::filesystem::path& file, GameState& state, uint8_t* saveFiller,
                        const std::function<void()>& progress) {
    FileBytes bytes;
    // Reading stops at kMaxGameFileSize. FileBytes skips zeroing the buffer, since the read fills
    // it at once.
    if (FileResult r = readFileBounded(file, kMaxGameFileSize, bytes); !r) {
        return r;
    }
    return decodeGameFile(bytes, state, saveFiller, progress);
}

}  // namespace kv
