#include "gamedata/game_file.h"

#include <memory>
#include <string>

#include "gamedata/scrambler.h"

namespace kv {

namespace {

// ---- writing ----

class RecordWriter {
  public:
    RecordWriter(Random& random, const std::function<void()>& progress, size_t expectedSize)
        : random_(random), progress_(progress) {
        out_.reserve(expectedSize);
        plain_.reserve(kMessageFixedPart);
    }

    void u8(uint8_t v) { plain_.push_back(v); }
    void u16(uint16_t v) {
        plain_.push_back(static_cast<uint8_t>(v & 0xFF));
        plain_.push_back(static_cast<uint8_t>(v >> 8));
    }
    void u24(uint32_t v) {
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
        scrambler_.ScrambleAppend(plain_, random_, out_);
        plain_.clear();
    }
    std::vector<uint8_t> take() { return std::move(out_); }

  private:
    Random& random_;
    const std::function<void()>& progress_;
    Scrambler scrambler_;
    std::vector<uint8_t> plain_;
    std::vector<uint8_t> out_;
};

void writeMessages(RecordWriter& w, const std::vector<Message>& messages) {
    w.u16(static_cast<uint16_t>(messages.size()));
    w.endRecord();
    for (const Message& m : messages) {
        w.u8(m.sender);
        w.u8(m.toTurnManager);
        w.bytes(m.toFamily);
        w.u8(m.toGameManager);
        w.bytes(m.event);
        w.endRecord();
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
    // returns false, and every later call fails too.
    bool record(size_t plainSize, const std::string& what) {
        if (failed_) {
            return false;
        }
        if (progress_) {
            progress_();
        }
        const size_t stored = plainSize + kScrambleOverhead;
        if (bytes_.size() - pos_ < stored) {
            return fail(what + ": the file ends inside the record");
        }
        plain_.clear();
        pos_ += stored;
        if (!scrambler_.UnscrambleAppend(bytes_.subspan(pos_ - stored, stored), plain_)) {
            return fail(what + (scrambler_.scrambleError == 1
                                    ? ": record too short"
                                    : ": check value does not match (damaged or out of order)"));
        }
        at_ = 0;
        return true;
    }
    bool fail(std::string why) {
        if (!failed_) {
            failed_ = true;
            reason_ = std::move(why);
        }
        return false;
    }

    uint8_t u8() { return plain_[at_++]; }
    uint16_t u16() {
        const uint16_t v = static_cast<uint16_t>(plain_[at_] | (plain_[at_ + 1] << 8));
        at_ += 2;
        return v;
    }
    uint32_t u24() {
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
    return std::string(kind) + " " + std::to_string(n) + " of family " + std::to_string(family) +
           " record";
}

bool readMessages(RecordReader& r, std::vector<Message>& messages, const char* kind,
                  size_t maxCount) {
    const std::string countWhat = std::string(kind) + " count record";
    if (!r.record(kCountRecord, countWhat)) {
        return false;
    }
    const size_t count = r.u16();
    if (count > maxCount) {
        return r.fail(countWhat + ": " + std::to_string(count) + " messages, at most " +
                      std::to_string(maxCount) + " fit");
    }
    messages.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Message& m = messages[i];
        const std::string what = std::string(kind) + " message " + std::to_string(i + 1);
        if (!r.record(kMessageFixedPart, what + " fixed part record")) {
            return false;
        }
        m.sender = r.u8();
        m.toTurnManager = r.u8();
        r.bytes(m.toFamily);
        m.toGameManager = r.u8();
        r.bytes(m.event);
        if (!r.record(kLengthRecord, what + " length record")) {
            return false;
        }
        const size_t length = r.u16();
        if (length == 0) {
            return r.fail(what + " length record: text length 0");
        }
        if (!r.record(length, what + " text record")) {
            return false;
        }
        m.text.assign(r.plain().begin(), r.plain().end());
    }
    return true;
}

bool readState(RecordReader& r, GameState& s, uint8_t& filler) {
    if (!r.record(kHeaderRecord, "header record")) {
        return false;
    }
    r.bytes(s.header.bytes);
    if (!r.record(kNumberFieldRecord, "number field record") ||
        !r.record(kFillerRecord, "filler record")) {
        return false;
    }
    filler = r.u8();
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (!r.record(kTerritoryRecord, "territory " + std::to_string(t) + " record")) {
            return false;
        }
        Territory& x = s.territory(t);
        x.owner = r.u8();
        x.castleLevel = r.u8();
        x.castleDamage = r.u8();
        x.castleGold = r.u24();
        x.taxRate = r.u8();
        x.population = r.u24();
        x.guardSoldiers = r.u8();
        x.guardKnights = r.u8();
        x.guardRams = r.u8();
        x.guardTowers = r.u8();
        x.guardCatapults = r.u8();
        x.guardArchers = r.u8();
        x.castleGoldCents = r.u8();
        for (int k = 0; k < kGoodCount; ++k) {
            x.castleGoods[k] = r.u16();
            x.territoryGoods[k] = r.u16();
            x.prices[k] = r.u16();
            x.production[k] = r.u8();
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kArmyRecord, unitWhere("army", f, n))) {
                return false;
            }
            Army& a = s.army(f, n);
            a.location = r.u8();
            a.soldiers = r.u8();
            a.knights = r.u8();
            a.rams = r.u8();
            a.towers = r.u8();
            a.catapults = r.u8();
            a.gold = r.u16();
            a.action = r.u8();
            a.target = r.u8();
            a.archers = r.u8();
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kTacticsPerArmy, unitWhere("tactics of army", f, n))) {
                return false;
            }
            r.bytes(s.tactics(f, n));
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kShipRecord, unitWhere("ship", f, n))) {
                return false;
            }
            Ship& x = s.ship(f, n);
            x.location = r.u8();
            x.damage = r.u8();
            x.action = r.u8();
            x.target = r.u8();
            x.tactic = r.u8();
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (!r.record(kSpyRecord, unitWhere("spy", f, n))) {
                return false;
            }
            Spy& x = s.spy(f, n);
            x.location = r.u8();
            x.destination = r.u8();
        }
    }
    return readMessages(r, s.inMessages, "incoming", kMaxInMessages) &&
           readMessages(r, s.outMessages, "outgoing", kMaxOutMessages);
}

}  // namespace

std::vector<uint8_t> encodeGameFile(const GameState& s, uint8_t saveFiller, Random& random,
                                    const std::function<void()>& progress) {
    RecordWriter w(random, progress,
                   kEmptyGameFileSize + messagesSize(s.inMessages) + messagesSize(s.outMessages));
    w.bytes(s.header.bytes);
    w.endRecord();
    w.bytes(std::string("0000000"));
    w.endRecord();
    w.u8(saveFiller);
    w.endRecord();
    for (const Territory& x : s.territories) {
        w.u8(x.owner);
        w.u8(x.castleLevel);
        w.u8(x.castleDamage);
        w.u24(x.castleGold);
        w.u8(x.taxRate);
        w.u24(x.population);
        w.u8(x.guardSoldiers);
        w.u8(x.guardKnights);
        w.u8(x.guardRams);
        w.u8(x.guardTowers);
        w.u8(x.guardCatapults);
        w.u8(x.guardArchers);
        w.u8(x.castleGoldCents);
        for (int k = 0; k < kGoodCount; ++k) {
            w.u16(x.castleGoods[k]);
            w.u16(x.territoryGoods[k]);
            w.u16(x.prices[k]);
            w.u8(x.production[k]);
        }
        w.endRecord();
    }
    for (const auto& family : s.armies) {
        for (const Army& a : family) {
            w.u8(a.location);
            w.u8(a.soldiers);
            w.u8(a.knights);
            w.u8(a.rams);
            w.u8(a.towers);
            w.u8(a.catapults);
            w.u16(a.gold);
            w.u8(a.action);
            w.u8(a.target);
            w.u8(a.archers);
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
            w.u8(x.location);
            w.u8(x.damage);
            w.u8(x.action);
            w.u8(x.target);
            w.u8(x.tactic);
            w.endRecord();
        }
    }
    for (const auto& family : s.spies) {
        for (const Spy& x : family) {
            w.u8(x.location);
            w.u8(x.destination);
            w.endRecord();
        }
    }
    writeMessages(w, s.inMessages);
    writeMessages(w, s.outMessages);
    return w.take();
}

FileResult decodeGameFile(std::span<const uint8_t> bytes, GameState& state, uint8_t* saveFiller,
                          const std::function<void()>& progress) {
    auto fresh = std::make_unique<GameState>();
    uint8_t filler = 0;
    RecordReader reader(bytes, progress);
    if (!readState(reader, *fresh, filler)) {
        return FileResult::failure(reader.reason());
    }
    const std::vector<std::string> broken = checkInvariants(*fresh);
    if (!broken.empty()) {
        std::string why = broken.front();
        if (broken.size() > 1) {
            why += " (and " + std::to_string(broken.size() - 1) + " more)";
        }
        return FileResult::failure(why);
    }
    state = std::move(*fresh);
    if (saveFiller) {
        *saveFiller = filler;
    }
    return {};
}

FileResult WriteGameFile(const std::filesystem::path& file, const GameState& state,
                         uint8_t saveFiller, Random& random,
                         const std::function<void()>& progress) {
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
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(file, kMaxGameFileSize, bytes); !r) {
        return r;
    }
    return decodeGameFile(bytes, state, saveFiller, progress);
}

}  // namespace kv
