#pragma once
// A hosted game's status as the host would gather it, and the pages' text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/status_pages.h"

namespace kv::host::test {

// Four turns made; Cartan and Leibner tie all along, Fibonan dropped out
// after turn 2, Caucher is played by the computer.
inline GameStatus sampleStatus(std::string id = "north-sea",
                               std::string name = "North Sea league") {
    GameStatus s;
    s.id = std::move(id);
    s.gameName = std::move(name);
    s.turn = 5;
    s.nowUtc = "2026-12-13 12:00";
    s.deadlineUtc = "2026-12-13 17:00";
    s.secondsToDeadline = 5 * 3600;
    s.families = {{1, FamilyStatus::State::In, 40},
                  {2, FamilyStatus::State::Missing, 40},
                  {4, FamilyStatus::State::Computer, 12},
                  {5, FamilyStatus::State::StandIn, 7}};
    const char* made[] = {"2026-12-10 12:00", "2026-12-11 12:00", "2026-12-12 12:00",
                          "2026-12-13 12:00"};
    for (int t = 1; t <= 4; ++t) {
        TurnRecord r;
        r.turn = t;
        r.madeUtc = made[t - 1];
        r.scores.fill(-1);
        r.scores[0] = r.scores[1] = 10 * t;
        r.scores[2] = t <= 2 ? 5 : -1;
        r.scores[3] = 3 * t;
        r.scores[4] = t + 3;
        s.history.push_back(r);
    }
    return s;
}

inline std::string readPage(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putPage(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace kv::host::test
