// A hundred all-computer turns of a new game through the whole of Make New
// Turn, files included: every state stays sound and every file written reads
// back to exactly the state that was meant.
#include <gtest/gtest.h>

#include "turn_fixture.h"
#include "turns/turn_file_ops.h"

namespace kv {
namespace {

// The real files, without waiting for the disk: nothing here survives a crash.
class UnflushedOps : public TurnFileOps {
  public:
    FileResult flushAll(const std::filesystem::path&) override { return {}; }
};

TEST(Soak, HundredComputerTurnsKeepEveryInvariantAndEveryFileReadsBack) {
    testing::TempDir dir;
    GameState game;
    FamilySet all{};
    all.fill(true);
    distributeDefault(game, all);
    Random random(77);
    ASSERT_TRUE(buildNewGame(game, 1000, 25000, test::kRunTime, random, nullptr));
    ASSERT_TRUE(writeNewGame(dir.path(), game, test::kRunTime, random, false).ok);

    UnflushedOps ops;
    FixedClock clock(test::kRunTime);
    TurnSettings settings;
    settings.computerPlayer.fill(true);
    for (int turn = 1; turn <= 100; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const GameState before = test::readGame(dir / "KVGAME.DAT");
        const auto eliminated = findEliminated(before);
        StringTurnLog log;
        ResolvedTurn expected;
        {
            // The same run in memory, from the same generator state.
            Random copy = random;
            StringTurnLog quiet;
            expected = resolveTurn(before, settings, clock.now(), copy, quiet, {});
        }
        MakeNewTurnRequest req;
        req.gameDirectory = dir.path();
        req.gameName = "Soak";
        req.settings = settings;
        req.random = &random;
        req.clock = &clock;
        req.log = &log;
        req.fileOps = &ops;
        const MakeNewTurnResult result = MakeNewTurn(req);
        ASSERT_TRUE(result.ok) << result.message;

        const GameState after = test::readGame(dir / "KVGAME.DAT");
        const auto broken = checkInvariants(after);
        ASSERT_TRUE(broken.empty()) << broken.front();
        ASSERT_EQ(after, expected.gameFile);
        for (int f = 1; f <= kFamilyCount; ++f) {
            if (eliminated[f - 1]) {
                continue;
            }
            ASSERT_TRUE(expected.turnFiles[f - 1]);
            ASSERT_EQ(test::readGame(dir / familyFileName("KVPLA", f)), *expected.turnFiles[f - 1])
                << "family " << f;
        }
    }
}

}  // namespace
}  // namespace kv
