/*
 * Builds the fixed text pieces of Turn Manager event messages: a turn header and a territory line,
 * each closed by two CR LF pairs, and fixed-width table columns.
 */
#include "turns/events.h"

#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"

namespace kv {

std::string eventHeader(int newTurn) {
    return "KORVANTH Game - Turn #" + numText(newTurn) + kCrLf + kCrLf;
}

std::string territoryLine(int territory) {
    return "On Territory #" + std::to_string(territory) + " : " + world().territoryName(territory) +
           kCrLf + kCrLf;
}

std::string padRight(const std::string& text, size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s;
}

std::string numRight(long long value, size_t width) {
    const std::string s = numText(value);
    // A longer text keeps its tail, so five characters in width 3 leave the last three.
    if (s.size() >= width) {
        return s.substr(s.size() - width);
    }
    return std::string(width - s.size(), ' ') + s;
}

}  // namespace kv
