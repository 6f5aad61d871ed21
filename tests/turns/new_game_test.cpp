// Turn 0 of a new game: starting territories, the draws in their order,
// prices by the price rule, and the files left in the directory.
#include <gtest/gtest.h>

#include <set>

#include "gamedata/manager_file.h"
#include "turn_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Builds a FamilySet from 1-based family numbers: family f sets index f - 1, so families({1, 3,
// 8}) marks indices 0, 2 and 7 and leaves every other entry false.
FamilySet families(std::initializer_list<int> list) {
    FamilySet s{};
    for (int f : list) {
        s[f - 1] = true;
    }
    return s;
}

TEST(NewGame, StartingTerritoriesByDefaultAtRandomOrGiven) {
    GameState s;
    // The default placement gives each chosen family its own fixed territory; territory 105 gets
    // no owner here, so only the listed families are placed.
    distributeDefault(s, families({1, 3, 8}));
    EXPECT_EQ(s.territory(98).owner, 1);
    EXPECT_EQ(s.territory(83).owner, 3);
    EXPECT_EQ(s.territory(55).owner, 8);
    EXPECT_EQ(s.territory(105).owner, kNoFamily);

    // The first draws hit territory 1 twice: the second family draws again.
    std::vector<double> draws = {0.0, 0.0, 0.5, 0.0, 0.999};
    // Each extra draw lands on a distinct free territory: for k = 1, Int((10.5 / 108) * 108) + 1 =
    // 11, and so on through 21, 31, 41 and 51, so families 4 to 8 never collide.
    for (int k = 1; k <= 5; ++k) {
        draws.push_back((10.0 * k + 0.5) / 108);
    }
    ScriptedRandom r(draws);
    FamilySet all{};
    all.fill(true);
    // The draws are used in order: 0.0 for family 1, then 0.0 (taken) and 0.5 for family 2, then
    // 0.0 (taken) and 0.999 for family 3, then the five above.
    distributeRandom(s, all, r);
    EXPECT_EQ(r.reseeds, 1);
    std::set<int> owned;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (isFamily(s.territory(t).owner)) {
            owned.insert(t);
        }
    }
    // Eight owned territories in all means the earlier default owners on 98 and 83 were cleared
    // before the random placement.
    EXPECT_EQ(owned.size(), 8u);
    EXPECT_EQ(s.territory(1).owner, 1);
    EXPECT_EQ(s.territory(55).owner, 2);   // Int(0.5 * 108) + 1
    EXPECT_EQ(s.territory(108).owner, 3);  // 1 taken, so 0.999 next

    std::string error;
    // The given territories pair with the chosen families in order, and the ownership from the
    // random round is cleared again.
    EXPECT_TRUE(distributeGiven(s, families({2, 4}), {7, 9}, &error));
    EXPECT_EQ(s.territory(7).owner, 2);
    EXPECT_EQ(s.territory(9).owner, 4);
    EXPECT_EQ(s.territory(1).owner, kNoFamily);
    // Each list is refused: too few entries for two families, a territory used twice, and numbers
    // 0 and 109 outside the territory range.
    for (const auto& bad : std::vector<std::vector<int>>{{7}, {7, 7}, {0, 9}, {7, 109}}) {
        EXPECT_FALSE(distributeGiven(s, families({2, 4}), bad, &error));
    }
}

TEST(NewGame, TerritoriesDrawInOrderAndPricesFollowThePriceRule) {
    GameState s;
    distributeDefault(s, families({1}));
    // Every draw 0.5: population 25000 - 1000 + 1000, Iron 2050 + 102, ...
    ScriptedRandom r({0.5});
    ASSERT_TRUE(buildNewGame(s, 1234, 25000, test::kRunTime, r, nullptr));
    EXPECT_EQ(r.reseeds, 1);
    // Six draws for each of the 108 territories, all answered by the single scripted value 0.5.
    EXPECT_EQ(r.drawn, 108u * 6);
    EXPECT_EQ(s.header.turnNumber(), 0);
    EXPECT_EQ(s.header.date(), "03-04-2025");
    const Territory& own = s.territory(98);
    const Territory& other = s.territory(1);
    EXPECT_EQ(own.castleLevel, Donjon);
    EXPECT_EQ(other.castleLevel, NoCastle);
    // Every unowned territory gets the gold and population passed to buildNewGame.
    EXPECT_EQ(other.castleGold, 1234u);
    EXPECT_EQ(other.population, 25000u);
    EXPECT_EQ(other.territoryGoods, (std::array<uint16_t, kGoodCount>{2152, 283, 420, 2625, 3045}));
    EXPECT_EQ(other.production[Food], 50);
    // With every stock equal, a = (1 + 108 x) / 108.
    const double aIron = (1.0 + 108 * 2152) / 108;
    // Worked: aIron is about 2152.01, so 820 / aIron is about 0.38 and 82 / 2153 about 0.04; both
    // truncate to 0 and the price is 1.
    EXPECT_EQ(other.prices[Iron], 1 + int(82.0 / 2153) + int(820.0 / aIron));
    const double aTextiles = (1.0 + 108 * 3045) / 108;
    EXPECT_EQ(other.prices[Textiles], 1 + int(92.8 / 3046) + int(928.0 / aTextiles));
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            EXPECT_FALSE(s.army(f, n).exists() || s.ship(f, n).exists() || s.spy(f, n).exists());
        }
    }

    GameState nobody;
    std::string error;
    // With no family placed the build fails and, since an error pointer is given, fills it with
    // kNoFamilyError.
    EXPECT_FALSE(buildNewGame(nobody, 1000, 25000, test::kRunTime, r, &error));
    EXPECT_EQ(error, kNoFamilyError);
}

TEST(NewGame, WritesTheGameFileAndAFreshLogAndDropsTheOldGamesFiles) {
    testing::TempDir dir;
    GameState s;
    FamilySet all{};
    all.fill(true);
    distributeDefault(s, all);
    Random r(3);
    ASSERT_TRUE(buildNewGame(s, 1000, 25000, test::kRunTime, r, nullptr));
    // Leftovers of an earlier game: a manager file, the committed folder and an old log, which
    // writeNewGame must clear.
    writeManagerFile(dir.path(), ManagerFile{});
    fs::create_directory(dir / kCommittedFolder);
    testing::putBytes(dir / "KVGAME.LOG", {'o', 'l', 'd'});

    // No game file exists yet, so the write succeeds even with the replace flag false.
    ASSERT_TRUE(writeNewGame(dir.path(), s, test::kRunTime, r, false).ok);
    EXPECT_EQ(fs::file_size(dir / "KVGAME.DAT"), 24679u);
    EXPECT_EQ(test::readGame(dir / "KVGAME.DAT"), s);
    EXPECT_FALSE(fs::exists(dir / "KVMANG.DAT"));
    EXPECT_FALSE(fs::exists(dir / kCommittedFolder));
    const auto log = testing::fileBytes(dir / "KVGAME.LOG");
    const std::string text(log.begin(), log.end());
    // The fresh log opens with a CRLF, 29 spaces of centring, the title and a blank line, so the
    // old three bytes are gone.
    const std::string head = "\r\n" + std::string(29, ' ') + "KORVANTH GAME LOG\r\n\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\r\n" + std::string(75, '=') +
                        "\r\n\r\nNew Game started on : "
                        "03-04-2025 10:11:12\r\n\r\n" +
                        std::string(75, '-') + "\r\n\r\n"),
              std::string::npos);

    // A game already there is replaced only when asked to.
    const auto before = testing::fileBytes(dir / "KVGAME.DAT");
    GameState other = s;
    other.territory(1).taxRate = 5;
    // A game file now exists, so without the replace flag the write fails and leaves the file byte
    // for byte as it was.
    EXPECT_FALSE(writeNewGame(dir.path(), other, test::kRunTime, r, false).ok);
    EXPECT_EQ(testing::fileBytes(dir / "KVGAME.DAT"), before);
    EXPECT_TRUE(writeNewGame(dir.path(), other, test::kRunTime, r, true).ok);
    EXPECT_EQ(test::readGame(dir / "KVGAME.DAT"), other);
}

}  // namespace
}  // namespace kv
