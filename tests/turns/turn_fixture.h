#pragma once
// A small game on disk for the Turn Manager's tests: the default eight
// families at a chosen turn, written as KVGAME.DAT, with closed turns made
// from it the way a player's program would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gamedata/clock.h"
#include "gamedata/game_file.h"
#include "gamedata/temp_dir.h"
#include "turns/fog_of_war.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"

namespace kv::test {

inline const DateTime kRunTime{2025, 3, 4, 10, 11, 12};

inline GameState baseGame(int turn) {
    GameState s;
    FamilySet all{};
    all.fill(true);
    distributeDefault(s, all);
    Random r(11);
    buildNewGame(s, 1000, 25000, DateTime{2025, 1, 2, 8, 9, 10}, r, nullptr);
    s.header.set(turn, "02-03-2025", "09:10:11");
    return s;
}

// What a family's own program holds when it closes its turn: the game as the
// family was shown it in its turn file.
inline GameState playerView(const GameState& game, int family) {
    GameState view = game;
    applyFogOfWar(view, family);
    return view;
}

inline void writeGame(const std::filesystem::path& file, const GameState& s) {
    Random r(5);
    const FileResult result = WriteGameFile(file, s, 0, r);
    ASSERT_TRUE(result.ok) << result.reason;
}

inline GameState readGame(const std::filesystem::path& file) {
    GameState s;
    const FileResult result = ReadGameFile(file, s);
    EXPECT_TRUE(result.ok) << file << ": " << result.reason;
    return s;
}

inline Message outMessage(int sender, std::vector<int> to, const std::string& text) {
    Message m;
    m.sender = static_cast<uint8_t>(sender);
    for (int f : to) {
        m.toFamily[f - 1] = 1;
    }
    m.setText(text);
    return m;
}

struct RunOutput {
    MakeNewTurnResult result;
    std::string log;
};

inline RunOutput runTurn(const std::filesystem::path& dir, TurnSettings settings = {},
                         TurnFileOps* ops = nullptr, uint64_t seed = 99) {
    Random random(seed);
    FixedClock clock(kRunTime);
    StringTurnLog log;
    MakeNewTurnRequest req;
    req.gameDirectory = dir;
    req.gameName = "Test game";
    req.settings = std::move(settings);
    req.random = &random;
    req.clock = &clock;
    req.log = &log;
    req.fileOps = ops;
    RunOutput out;
    out.result = MakeNewTurn(req);
    out.log = log.text();
    return out;
}

// Every file of a directory by name (sub-folders by name only), the log left out.
inline std::map<std::string, std::vector<uint8_t>> snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == "KVGAME.LOG") {
            continue;
        }
        files[name] = e.is_directory() ? std::vector<uint8_t>{'/'} : testing::fileBytes(e.path());
    }
    return files;
}

inline void copyDirectory(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

}  // namespace kv::test
