#include "battles/standard_tactics.h"

namespace kv {

namespace {

// Groups 1..29 (16 soldiers, 9 archers, 4 knights) and the option byte.
// Several groups share a target: a group that finds its target taken stops
// next to it, so the later ones form up behind the first.
constexpr ArmyTactics kLinearFront = {
    113, 114, 112, 115, 111, 116, 110, 117, 109,  // soldiers, row 2
    113, 114, 112, 115, 111, 116, 110,            // soldiers, row 3
    113, 114, 112, 115, 111, 116, 110, 118, 108,  // archers
    117, 109, 118, 108,                           // knights
    1};
constexpr ArmyTactics kWedge = {173, 159, 157, 145, 141, 131, 125, 132, 124, 173,
                                159, 157, 145, 141, 131, 125, 173, 159, 157, 145,
                                141, 133, 123, 148, 138, 132, 124, 148, 138, 1};
constexpr ArmyTactics kEnticement = {68, 99, 97,  84,  82,  115, 111, 131, 125, 68,
                                     99, 97, 114, 112, 130, 126, 68,  84,  82,  69,
                                     67, 69, 67,  132, 124, 131, 125, 132, 124, 1};
constexpr ArmyTactics kReset = {23, 24, 22, 25, 21, 26, 20, 27, 19, 38, 39, 37, 40, 36, 41,
                                35, 8,  9,  7,  10, 6,  11, 5,  12, 4,  42, 34, 43, 33, 0};

}  // namespace

ArmyTactics LoadStandardTactics(int n) {
    switch (n) {
        case Wedge:
            return kWedge;
        case Enticement:
            return kEnticement;
        case ResetTactics:
            return kReset;
        default:
            return kLinearFront;
    }
}

std::string_view standardTacticsName(int n) {
    switch (n) {
        case LinearFront:
            return "Linear Front";
        case Wedge:
            return "Wedge";
        case Enticement:
            return "Enticement";
        case ResetTactics:
            return "Reset";
        default:
            return "";
    }
}

}  // namespace kv
