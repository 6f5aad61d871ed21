// One whole turn of a small fixed game, fixed seed and clock, with a land
// battle, a sea battle, a castle assault and a player's message: the log and
// the dumped new game file must come out exactly as committed.
// KV_UPDATE_GOLDEN=1 rewrites the expectations (review the diff!).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli_run.h"
#include "gamedata/order_codes.h"
#include "turns/turn_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void compareOrUpdate(const std::string& name, const std::string& actual) {
    const fs::path file = fs::path(KV_TEST_DATA_DIR) / "golden_turn" / name;
    if (std::getenv("KV_UPDATE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(actual, readText(file)) << "differs from " << file;
}

TEST(GoldenTurn, LogAndGameFileMatchTheCommittedRun) {
    testing::TempDir dir;
    GameState game = test::baseGame(3);
    const int zone = world().neighbours(98)[2] - kTerritoryCount;  // a sea zone by Orano
    // In Cartan's Orano: a Cartan army and two Leibner armies; at sea, one
    // ship of each.
    game.army(1, 1) = Army{98, 120, 20, 0, 0, 0, 300, StayStill, 0, 30};
    game.army(2, 1) = Army{98, 80, 10, 0, 0, 0, 200, StayStill, 0, 20};
    game.army(2, 2) = Army{98, 150, 30, 3, 0, 0, 100, StayStill, 0, 40};
    game.ship(1, 1) = Ship{static_cast<uint8_t>(zone), 0, 1, 0, 1};
    game.ship(2, 1) = Ship{static_cast<uint8_t>(zone), 20, 1, 0, 2};
    for (int f = 1; f <= 2; ++f) {
        for (int n = 1; n <= 2; ++n) {
            for (int k = 0; k < kTacticsPerArmy; ++k) {
                game.tactics(f, n)[k] = static_cast<uint8_t>((7 * k + 3 * n + f) % 29 + 1);
            }
        }
    }
    test::writeGame(dir / "KVGAME.DAT", game);

    GameState cartan = test::playerView(game, 1);
    cartan.army(1, 1).action = AttackArmy;
    cartan.army(1, 1).target = encodeUnitRef(2, 1);
    cartan.outMessages.push_back(test::outMessage(1, {2, 3}, "Leave Orano, or else."));
    test::writeGame(dir / "KVCLS1.DAT", cartan);
    GameState leibner = test::playerView(game, 2);
    leibner.ship(2, 1).action = AttackShip;
    leibner.ship(2, 1).target = encodeUnitRef(1, 1);
    leibner.army(2, 2).action = AttackCastle;
    test::writeGame(dir / "KVCLS2.DAT", leibner);

    TurnSettings settings;
    for (int f = 3; f <= kFamilyCount; ++f) {
        settings.computerPlayer[f - 1] = true;
    }
    settings.playerNames[0] = "cartan@example.org";
    settings.playerNames[1] = "Leibner's player";
    const auto run = test::runTurn(dir.path(), settings, nullptr, 2024);
    ASSERT_TRUE(run.result.ok) << run.result.message;
    EXPECT_NE(run.log.find(" - Messages"), std::string::npos);

    compareOrUpdate("turn.log", run.log);
    const auto dump = master::runCli({"dump", (dir / "KVGAME.DAT").string()});
    ASSERT_EQ(dump.code, 0) << dump.err;
    for (const char* event :
         {"met on the battle-field", "came to battle", "attacked", "Leave Orano, or else."}) {
        EXPECT_NE(dump.out.find(event), std::string::npos) << event;
    }
    compareOrUpdate("KVGAME.json", dump.out);
}

}  // namespace
}  // namespace kv
