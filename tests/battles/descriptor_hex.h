// A battle descriptor as the hex text `korvanth-master battle` reads.
#pragma once

#include <string>

#include "battles/descriptors.h"

namespace kv {

inline std::string descriptorHex(const BattleDescriptor& d) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : d) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

}  // namespace kv
