// The tactics adviser against the real engine: never worse than where it
// started, on a fixed set of battles kept in tests/data/tactics_adviser.
#include "battles/tactics_adviser.h"
#include "battles/descriptor_hex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"

namespace kv {
namespace {

const char* const kAdviserSetupsFile = KV_TEST_DATA_DIR "/tactics_adviser/setups.txt";

struct AdviserSetup {
    int side = 1;
    bool enemyKnown = true;
    BattleDescriptor descriptor{};
};

// Lines "SIDE known|unknown HEX"; '#' starts a comment line.
std::vector<AdviserSetup> readAdviserSetups() {
    std::vector<AdviserSetup> setups;
    std::ifstream in(kAdviserSetupsFile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        AdviserSetup s;
        std::string known, hex;
        fields >> s.side >> known >> hex;
        if (hex.size() != 2 * s.descriptor.size()) {
            ADD_FAILURE() << "bad set-up line: " << line;
            continue;
        }
        s.enemyKnown = known == "known";
        for (size_t i = 0; i < s.descriptor.size(); ++i) {
            s.descriptor[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
        }
        setups.push_back(s);
    }
    return setups;
}

// Writes the set-ups file again: run once with
// --gtest_also_run_disabled_tests --gtest_filter=*WriteSetups. Both armies
// fight with a standard tactics; sizes run from a few men to full armies,
// each side advised in turn, a third of them against unknown tactics.
TEST(TacticsAdviserData, DISABLED_WriteSetups) {
    uint64_t seed = 20261213;
    const auto below = [&seed](int n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return int((seed >> 33) % uint64_t(n));
    };
    const auto army = [&below](int family) {
        ArmySide a;
        a.family = family;
        a.armyNumber = 1 + below(30);
        // A small, a middling or a full army, mixed in varying shares.
        const int scale = 1 + below(3);
        do {
            a.soldiers = below(160 * scale / 3 + 1);
            a.knights = below(40 * scale / 3 + 1);
            a.archers = below(90 * scale / 3 + 1);
        } while (a.soldiers + a.knights + a.archers == 0);
        a.tactics = LoadStandardTactics(1 + below(4));
        return a;
    };
    std::ofstream out(kAdviserSetupsFile);
    out << "# Battle set-ups for the tactics adviser's test: side to advise, whether\n"
           "# the enemy's tactics are known, the kind 1 descriptor in hexadecimal.\n"
           "# Written by TacticsAdviserData.DISABLED_WriteSetups.\n";
    for (int i = 0; i < 120; ++i) {
        const ArmySide a = army(1 + i % 8);
        const ArmySide b = army(1 + (i + 3) % 8);
        const BattleDescriptor d = armyBattleDescriptor(a, b, 1 + below(108));
        out << (1 + i % 2) << (i % 3 == 2 ? " unknown " : " known ") << descriptorHex(d) << '\n';
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

TEST(TacticsAdviser, NeverWorseThanTheStandardTacticsItStartsFrom) {
    const std::vector<AdviserSetup> setups = readAdviserSetups();
    ASSERT_GE(setups.size(), 100u);
    int improved = 0, wonBefore = 0, wonAfter = 0, battles = 0, lostBefore = 0, lostAfter = 0;
    for (size_t i = 0; i < setups.size(); ++i) {
        SCOPED_TRACE("set-up " + std::to_string(i + 1));
        const AdviserSetup& s = setups[i];
        AdviserOptions options;
        options.enemyTacticsKnown = s.enemyKnown;
        if (kSanitizedBuild) {
            // Every set-up still, with a shorter search: the checked build
            // runs each battle some fifty times slower.
            options.maxBattles = 300;
        }
        const TacticsSuggestion t = suggestTactics(s.descriptor, s.side, options);
        ASSERT_TRUE(t.applicable);
        EXPECT_EQ(t.start.tactics, descriptorTactics(s.descriptor, s.side));
        EXPECT_FALSE(betterOutcome(t.start.outcome, t.suggestion.outcome));
        EXPECT_LE(t.battlesFought, options.maxBattles);
        // What the adviser reports is what the engine fights with the
        // suggested tactics, against every opponent it names.
        ASSERT_EQ(t.suggestion.results.size(), t.opponents.size());
        for (size_t k = 0; k < t.opponents.size(); ++k) {
            const BattleDescriptor d =
                withTactics(withTactics(s.descriptor, 3 - s.side, t.opponents[k]), s.side,
                            t.suggestion.tactics);
            EXPECT_EQ(fightBattle(d), t.suggestion.results[k]);
        }
        improved += t.improved();
        wonBefore += t.start.outcome.wins;
        wonAfter += t.suggestion.outcome.wins;
        battles += t.start.outcome.battles;
        lostBefore += t.start.outcome.ownLosses;
        lostAfter += t.suggestion.outcome.ownLosses;
    }
    // Measured, not asserted: how often the search found something better.
    std::printf(
        "[ adviser  ] improved %d of %zu set-ups; battles won %d -> %d of %d; own men "
        "lost %d -> %d\n",
        improved, setups.size(), wonBefore, wonAfter, battles, lostBefore, lostAfter);
}

ArmySide adviserArmy(int family, int soldiers, int knights, int archers, int standard, int option) {
    ArmySide a{family, 1, soldiers, knights, archers, LoadStandardTactics(standard)};
    a.tactics[29] = static_cast<uint8_t>(option);
    return a;
}

TEST(TacticsAdviser, FindsTheWayOutOfAHopelessOrder) {
    // Side 2 is the stronger army but retreats at once (option "Always"):
    // any tactics that stands and fights wins.
    const BattleDescriptor d = armyBattleDescriptor(
        adviserArmy(1, 40, 0, 0, LinearFront, 1), adviserArmy(2, 160, 20, 0, LinearFront, 0x11), 1);
    const TacticsSuggestion t = suggestTactics(d, 2, {true, 2000});
    EXPECT_EQ(t.start.outcome.wins, 0);
    EXPECT_EQ(t.suggestion.outcome.wins, 1);
    EXPECT_TRUE(t.improved());
    EXPECT_EQ(t.suggestion.tactics[29] >> 4, 0) << "a winning army does not retreat";
}

TEST(TacticsAdviser, SidesBudgetsAndUnknownEnemies) {
    const BattleDescriptor d = armyBattleDescriptor(adviserArmy(3, 60, 10, 30, Wedge, 1),
                                                    adviserArmy(4, 70, 5, 20, Enticement, 2), 7);
    // The other side's tactics stay as the set-up gave them; only the
    // advised side's bytes move.
    for (int side : {1, 2}) {
        const TacticsSuggestion t = suggestTactics(d, side, {true, 600});
        ASSERT_EQ(t.opponents.size(), 1u);
        EXPECT_EQ(t.opponents[0], descriptorTactics(d, 3 - side));
        EXPECT_FALSE(t.againstStandard);
        EXPECT_LE(t.battlesFought, 600);
        EXPECT_EQ(withTactics(d, side, t.start.tactics), d);
        // The same question gets the same answer.
        const TacticsSuggestion again = suggestTactics(d, side, {true, 600});
        EXPECT_EQ(again.suggestion.tactics, t.suggestion.tactics);
        EXPECT_EQ(again.suggestion.outcome, t.suggestion.outcome);
    }
    // Unknown tactics: every candidate fights the four standard ones.
    const TacticsSuggestion u = suggestTactics(d, 1, {false, 800});
    EXPECT_TRUE(u.againstStandard);
    ASSERT_EQ(u.opponents.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(u.opponents[size_t(n)], LoadStandardTactics(n + 1));
    }
    EXPECT_EQ(u.start.outcome.battles, 4);
    EXPECT_EQ(u.suggestion.results.size(), 4u);
    // No budget: the start alone is fought, and it is the suggestion.
    const TacticsSuggestion none = suggestTactics(d, 2, {true, 0});
    EXPECT_EQ(none.battlesFought, 1);
    EXPECT_EQ(none.suggestion.tactics, none.start.tactics);
}

TEST(TacticsAdviser, OnlyArmyBattlesHaveTactics) {
    CastleAssaultValues v;
    v.soldiers = 50;
    v.garrisonSoldiers = 20;
    for (int kind : {DonjonAssault, DefencedAssault, DoubleDefencedAssault}) {
        EXPECT_FALSE(suggestTactics(castleBattleDescriptor(kind, v), 1).applicable);
    }
    EXPECT_FALSE(
        suggestTactics(shipBattleDescriptor({1, 1, 0, 0, 10}, {2, 1, 1, 0, 10}, 3), 2).applicable);
}

}  // namespace
}  // namespace kv
