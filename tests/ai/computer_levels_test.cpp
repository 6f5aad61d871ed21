// The levels above Classic play as a player would: from the turn file their
// family was sent, through the player's own operations, so that what they
// hand back passes the audit every closed turn passes; and what the master
// holds beyond that file changes nothing they do.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ai/computer_level.h"
#include "ai/levels_file.h"
#include "battles/standard_tactics.h"
#include "gamedata/order_codes.h"
#include "gamedata/temp_dir.h"
#include "turns/fog_of_war.h"
#include "turns/merge.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"

namespace kv {
namespace {

GameState freshLevelsGame(uint64_t seed) {
    Random random(seed);
    GameState game;
    FamilySet all;
    all.fill(true);
    distributeDefault(game, all);
    std::string error;
    EXPECT_TRUE(buildNewGame(game, kDefaultStartingGold, kDefaultStartingPopulation, DateTime{},
                             random, &error))
        << error;
    return game;
}

std::vector<const ComputerLevel*> levelsAboveClassic() {
    std::vector<const ComputerLevel*> out;
    for (const ComputerLevel* level : computerLevels()) {
        if (!level->classic()) {
            out.push_back(level);
        }
    }
    return out;
}

// Attacks whose tactics are none of the standard sets: the adviser's.
int advisedAttacks(const GameState& closed, int family) {
    int count = 0;
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        bool standard = false;
        for (int set = 1; set <= 4; ++set) {
            standard = standard || closed.tactics(family, n) == LoadStandardTactics(set);
        }
        count += closed.army(family, n).exists() && closed.army(family, n).action == AttackArmy &&
                 !standard;
    }
    return count;
}

// Every family of a game played by `level` (and Classic on alternate
// seats), every turn: the level's closed turn, built from the family's own
// turn file, is one the Turn Manager accepts, and the level gives orders;
// among them attacks with the tactics adviser's tactics.
TEST(ComputerLevels, EveryLevelsClosedTurnsPassTheAudit) {
    ASSERT_GE(levelsAboveClassic().size(), 3u);
    int advised = 0;
    for (const ComputerLevel* level : levelsAboveClassic()) {
        SCOPED_TRACE(level->name());
        GameState game = freshLevelsGame(77);
        Random random(5);
        TurnSettings settings;
        settings.computerPlayer.fill(true);
        std::array<std::string, kFamilyCount> names;
        for (int f = 0; f < kFamilyCount; f += 2) {
            names[f] = level->name();
        }
        applyComputerLevels(settings, names);
        int changed = 0;
        for (int turn = 1; turn <= 24; ++turn) {
            for (int f = 1; f <= kFamilyCount; f += 2) {
                if (findEliminated(game)[f - 1]) {
                    continue;
                }
                GameState file = game;
                file.inMessages.clear();
                applyFogOfWar(file, f);
                const GameState closed = level->closedTurn(file, f);
                const std::optional<std::string> fault = findClosedTurnFault(game, closed, f);
                ASSERT_FALSE(fault.has_value())
                    << "turn " << turn << " family " << f << ": " << *fault;
                changed += closed.armies != file.armies || closed.territories != file.territories;
                advised += advisedAttacks(closed, f);
            }
            StringTurnLog log;
            game = resolveTurn(game, settings, DateTime{}, random, log, {}).gameFile;
            ASSERT_EQ(log.text().find("Computer's orders refused"), std::string::npos);
        }
        EXPECT_GT(changed, 24);
    }
    EXPECT_GT(advised, 0);
}

// A huge army of another family beside the level's only castle, where no
// spy of the level stands: the Turn Manager hands the level a file without
// it, and the level gives exactly the orders it gives without it there.
TEST(ComputerLevels, AnArmyTheFamilyCannotSeeChangesNothing) {
    for (const ComputerLevel* level : levelsAboveClassic()) {
        SCOPED_TRACE(level->name());
        GameState game = freshLevelsGame(3);
        Random warmUp(9);
        TurnSettings classic;
        classic.computerPlayer.fill(true);
        for (int turn = 1; turn <= 3; ++turn) {
            StringTurnLog log;
            game = resolveTurn(game, classic, DateTime{}, warmUp, log, {}).gameFile;
        }
        const int family = 1;
        int home = 0;
        for (int t = 1; t <= kTerritoryCount && home == 0; ++t) {
            home = game.territory(t).owner == family && game.territory(t).castleLevel >= Donjon ? t
                                                                                                : 0;
        }
        ASSERT_NE(home, 0);
        int hidden = 0;
        for (int t : world().neighbours(home)) {
            if (isLandArea(t) && game.territory(t).owner != family && hidden == 0) {
                hidden = t;
            }
        }
        ASSERT_NE(hidden, 0);
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            game.spy(family, n) = Spy{};
        }
        GameState withArmy = game;
        const int enemy = 2;
        const int slot = withArmy.freeArmySlot(enemy);
        ASSERT_NE(slot, 0);
        withArmy.army(enemy, slot) =
            Army{static_cast<uint8_t>(hidden), 160, 40, 0, 0, 0, 0, StayStill, 0, 90};
        ASSERT_FALSE(visibleAreas(withArmy, family)[hidden - 1]);

        std::vector<GameState> given;
        std::vector<GameState> handedBack;
        TurnSettings settings;
        settings.computerPlayer[family - 1] = true;
        settings.computerLevel[family - 1] = level->name();
        settings.computerTurn[family - 1] = [&](const GameState& file, int f) {
            given.push_back(file);
            handedBack.push_back(level->closedTurn(file, f));
            return handedBack.back();
        };
        for (const GameState* start : {&game, &withArmy}) {
            Random random(11);
            StringTurnLog log;
            resolveTurn(*start, settings, DateTime{}, random, log,
                        [](int) { return ClosedTurn{}; });
        }
        ASSERT_EQ(given.size(), 2u);
        EXPECT_FALSE(given[1].army(enemy, slot).exists());
        EXPECT_TRUE(given[0].armies == given[1].armies);
        EXPECT_TRUE(handedBack[0].armies == handedBack[1].armies);
        EXPECT_TRUE(handedBack[0].territories == handedBack[1].territories);
        EXPECT_TRUE(handedBack[0].spies == handedBack[1].spies);
    }
}

// Hostile or stale side files read as Classic; a written file reads back.
TEST(ComputerLevels, LevelsFileReadsOnlyWhatItCanUse) {
    testing::TempDir dir;
    struct Case {
        std::string text;
        std::array<std::string, kFamilyCount> levels;
    };
    const std::vector<Case> cases = {
        {"1 = Warlord\n3=squire\r\n", {"Warlord", "", "Squire", "", "", "", "", ""}},
        {"9 = Warlord\n0 = Knight\n2 = Emperor\n# 4 = Knight\n", {}},
        {std::string("\0\xff=\x01Knight\n5 = Classic\n", 18), {}},
        {"6 = Knight", {"", "", "", "", "", "Knight", "", ""}},
    };
    for (const Case& c : cases) {
        testing::putBytes(dir / kLevelsFileName,
                          std::vector<uint8_t>(c.text.begin(), c.text.end()));
        EXPECT_EQ(readLevelsFile(dir.path()), c.levels) << c.text;
    }
    std::filesystem::remove(dir / kLevelsFileName);
    std::filesystem::create_directory(dir / kLevelsFileName);
    EXPECT_EQ(readLevelsFile(dir.path()), (std::array<std::string, kFamilyCount>{}));
    std::filesystem::remove(dir / kLevelsFileName);

    const std::array<std::string, kFamilyCount> chosen = {"knight", "", "Classic", "",
                                                          "",       "", "",        "WARLORD"};
    ASSERT_TRUE(writeLevelsFile(dir.path(), chosen));
    EXPECT_EQ(readLevelsFile(dir.path()),
              (std::array<std::string, kFamilyCount>{"Knight", "", "", "", "", "", "", "Warlord"}));
    ASSERT_TRUE(writeLevelsFile(dir.path(), {}));
    EXPECT_FALSE(std::filesystem::exists(dir / kLevelsFileName));
}

}  // namespace
}  // namespace kv
