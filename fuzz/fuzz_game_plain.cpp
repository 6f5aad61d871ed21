// Game and turn files with valid check values: the input is taken as the
// plain records, cut at the record lengths the reader expects and scrambled,
// so every value the fuzzer makes up reaches the range checks. A file that
// is accepted must be sound and read back the same.
#include <algorithm>
#include <cstdlib>

#include "gamedata/game_file.h"
#include "gamedata/scrambler.h"

namespace {

class Builder {
  public:
    Builder(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    // Scrambles the next `n` input bytes as one record; false when the input
    // ran out (the file then ends with a short last record).
    bool record(size_t n) {
        const size_t take = std::min(n, size_ - pos_);
        last_.assign(data_ + pos_, data_ + pos_ + take);
        pos_ += take;
        scrambler_.ScrambleAppend(last_, random_, out_);
        return take == n;
    }
    size_t lastValue() const { return last_.size() >= 2 ? last_[0] | (last_[1] << 8) : 0; }
    const std::vector<uint8_t>& bytes() const { return out_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    kv::Random random_{1};
    kv::Scrambler scrambler_;
    std::vector<uint8_t> last_;
    std::vector<uint8_t> out_;
};

void build(Builder& b) {
    const size_t fixed[] = {20, 7, 1};
    for (size_t n : fixed) {
        if (!b.record(n)) {
            return;
        }
    }
    const std::pair<int, size_t> tables[] = {{108, 52}, {240, 11}, {240, 30}, {240, 5}, {240, 2}};
    for (auto [count, n] : tables) {
        for (int i = 0; i < count; ++i) {
            if (!b.record(n)) {
                return;
            }
        }
    }
    for (int list = 0; list < 2; ++list) {
        if (!b.record(2)) {
            return;
        }
        const size_t count = std::min<size_t>(b.lastValue(), 2040);
        for (size_t m = 0; m < count; ++m) {
            if (!b.record(262) || !b.record(2)) {
                return;
            }
            if (!b.record(b.lastValue())) {
                return;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Builder b(data, size);
    build(b);
    kv::GameState state;
    state.header.set(4242, "sentinel", "");
    const kv::GameState before = state;
    const kv::FileResult r = kv::decodeGameFile(b.bytes(), state);
    if (!r.ok) {
        if (r.reason.empty() || !(state == before)) {
            std::abort();
        }
        return 0;
    }
    if (!kv::checkInvariants(state).empty()) {
        std::abort();
    }
    kv::Random random(7);
    kv::GameState back;
    if (!kv::decodeGameFile(kv::encodeGameFile(state, 0, random), back).ok || !(back == state)) {
        std::abort();
    }
    return 0;
}
