#pragma once
// The lines every event of the Turn Manager starts with.
#include <string>

namespace kv {

inline constexpr const char* kCrLf = "\r\n";

// "KORVANTH Game - Turn # 5" and an empty line.
std::string eventHeader(int newTurn);
// "On Territory #12 : Lappi" and an empty line.
std::string territoryLine(int territory);
// Cut or padded with blanks on the right to `width`.
std::string padRight(const std::string& text, size_t width);
// The classic number text right-aligned in `width`, keeping the last
// characters when it is longer.
std::string numRight(long long value, size_t width);

}  // namespace kv
