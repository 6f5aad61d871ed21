#pragma once
// Small pieces shared by the phases of Make New Turn: event texts, order
// resets, caps and neighbour lists.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turns/events.h"

namespace kv::phase {

inline const std::string kLineBreak = kCrLf;

// An event text: the header, then lines separated by CR LF; the last line
// has no line break after it, as a message's text is written.
class EventText {
  public:
    explicit EventText(int newTurn) : text_(eventHeader(newTurn)) {}
    EventText& line(const std::string& text) {
        if (breakPending_) {
            text_ += kLineBreak;
        }
        text_ += text;
        breakPending_ = true;
        return *this;
    }
    EventText& lines(std::initializer_list<std::string> texts) {
        for (const auto& t : texts) {
            line(t);
        }
        return *this;
    }
    // "On Territory #12 : York" and an empty line.
    EventText& territory(int t) {
        if (breakPending_) {
            text_ += kLineBreak;
        }
        text_ += territoryLine(t);
        breakPending_ = false;
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    // The header and the territory line end with their empty line already.
    bool breakPending_ = false;
};

inline const std::string& familyName(int family) {
    return world().familyName(family);
}

inline void resetOrder(Army& a) {
    a.action = StayStill;
    a.target = 0;
}

inline void resetOrder(Ship& s) {
    s.action = ShipStayStill;
    s.target = 0;
}

inline void clearArmy(Army& a) {
    a = Army{};
}
inline void clearShip(Ship& s) {
    s = Ship{};
}

// Army gold after an addition never passes 5000.
inline uint16_t addArmyGold(uint16_t gold, long long add) {
    return static_cast<uint16_t>(std::min<long long>(gold + add, kMaxArmyGold));
}

inline uint32_t addCastleGold(uint32_t gold, long long add) {
    return static_cast<uint32_t>(std::min<long long>(gold + add, kMaxCastleGold));
}

// A one-byte count may never leave its field.
inline uint8_t byteCount(long long v) {
    return static_cast<uint8_t>(std::clamp<long long>(v, 0, 255));
}

inline uint16_t wordCount(long long v) {
    return static_cast<uint16_t>(std::clamp<long long>(v, 0, 65535));
}

// The land territories among an area's neighbours, in stored order.
inline std::vector<int> landNeighbours(int territory) {
    std::vector<int> out;
    if (!isLandArea(territory)) {
        return out;
    }
    for (int a : world().neighbours(territory)) {
        if (isLandArea(a)) {
            out.push_back(a);
        }
    }
    return out;
}

inline bool armyStandsIn(const Army& a, int territory) {
    return a.exists() && a.location == territory;
}

}  // namespace kv::phase
