#pragma once
// The places the order tests use. York (4) borders Edinburg 3, Gloucester 5,
// Lundene 6 and the sea areas 116 (zone 8) and 117 (zone 9); Augila (106)
// touches no sea.

namespace kv {

inline constexpr int kYork = 4;
inline constexpr int kEdinburg = 3;
inline constexpr int kAugila = 106;
inline constexpr int kZone8 = 116;
inline constexpr int kZone9 = 117;

}  // namespace kv
