// The one-line result of a battle, from the values before and the engine's
// readings after; and the same line recomputed from a bare descriptor.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle_test_support.h"
#include "battles/battle_result_text.h"

namespace kv {
namespace {

// Builds the values a side brings into battle. In the expected lines, family 1 reads Cartan and
// family 2 Leibner, and unit is the number after "#".
BattleSideValues side(int family, int unit, int soldiers, int knights, int archers) {
    BattleSideValues s;
    s.family = family;
    s.unit = unit;
    s.soldiers = soldiers;
    s.knights = knights;
    s.archers = archers;
    return s;
}

// Builds a side's readings after battle. Escaped soldiers are added into survivors, so after(30,
// 0, 0, true, 20) gives 50 survivors, 20 of whom escaped. Only soldiers ever escape in these
// cases.
BattleSideResult after(int soldiers, int knights, int archers, bool retreating = false,
                       int escapedSoldiers = 0) {
    BattleSideResult r;
    r.survivors = {soldiers + escapedSoldiers, knights, archers};
    r.escaped = {escapedSoldiers, 0, 0};
    r.retreating = retreating;
    return r;
}

// Each case sets the values before, the readings after and the castle damage, then checks the
// whole line. Losses are men before minus survivors: 200+50+50 = 300 before and 150+40+50 = 240
// after gives "lost 60 of 300". A side with 0 survivors reads "was destroyed", even with a retreat
// flag set.
TEST(BattleResultLine, LandBattlesAndAssaults) {
    struct Case {
        const char* name;
        int kind;
        BattleSideValues a, d;
        BattleSideResult ra, rd;
        int damage;
        const char* line;
    };
    // In the army retreat, the 20 who fled still count as survivors, so 100 - 50 = 50 are lost. In
    // the last siege case the 30 who left are taken out, so 80 - 10 = 70 are lost. The broken-gate
    // case passes damage 100, yet the line shows 99% because one garrison man still stands.
    const Case cases[] = {
        {"defender wiped out", ArmyBattle, side(1, 3, 200, 50, 50), side(2, 5, 100, 0, 0),
         after(150, 40, 50), after(0, 0, 0), 0,
         "Cartan won. Cartan Army # 3 lost 60 of 300 men; Leibner Army # 5 was destroyed (100 "
         "men lost)."},
        {"attacker retreats with men who fled", ArmyBattle, side(4, 1, 100, 0, 0),
         side(6, 30, 80, 10, 0), after(30, 0, 0, true, 20), after(70, 10, 0), 0,
         "Riemmer won. Caucher Army # 1 lost 50 of 100 men and retreated (20 fled the field); "
         "Riemmer Army # 30 lost 10 of 90 men."},
        {"a retreat flag on a destroyed army is no retreat", ArmyBattle, side(1, 1, 10, 0, 0),
         side(2, 2, 10, 0, 0), after(0, 0, 0, true), after(0, 0, 0), 0,
         "Both armies were destroyed. Cartan Army # 1 was destroyed (10 men lost); Leibner "
         "Army # 2 was destroyed (10 men lost)."},
        {"nobody on either side", ArmyBattle, side(1, 1, 0, 0, 0), side(2, 1, 0, 0, 0),
         after(0, 0, 0), after(0, 0, 0), 0,
         "No battle was fought: neither Cartan Army # 1 nor Leibner Army # 1 had any men."},
        {"an empty army against men", ArmyBattle, side(1, 1, 0, 0, 0), side(2, 1, 5, 0, 0),
         after(0, 0, 0), after(5, 0, 0), 0,
         "Leibner won. Cartan Army # 1 had no men; Leibner Army # 1 lost 0 of 5 men."},
        {"both stand", ArmyBattle, side(1, 1, 1, 0, 0), side(2, 2, 5, 0, 0), after(1, 0, 0),
         after(4, 0, 0), 0,
         "No side gave way. Cartan Army # 1 lost 0 of 1 man; Leibner Army # 2 lost 1 of 5 men."},
        {"donjon door broken", DonjonAssault, side(3, 2, 100, 0, 0), side(8, 1, 20, 0, 0),
         after(0, 0, 0), after(15, 0, 0), 100,
         "Fibonan won: the Peaner Donjon was taken. Fibonan Army # 2 was destroyed (100 men "
         "lost); the Peaner garrison lost 5 of 20 men."},
        {"donjon holds", DonjonAssault, side(3, 2, 100, 0, 0), side(8, 1, 20, 0, 0),
         after(60, 0, 0), after(20, 0, 0), 40,
         "Peaner won: the Peaner Donjon held (damage 40%). Fibonan Army # 2 lost 40 of 100 men; "
         "the Peaner garrison lost 0 of 20 men."},
        {"gate broken, walls still manned", DefencedAssault, side(1, 1, 50, 0, 0),
         side(2, 1, 30, 0, 0), after(50, 0, 0), after(1, 0, 0), 100,
         "Leibner won: the Leibner castle held with its gate broken (damage 99%). Cartan Army # "
         "1 lost 0 of 50 men; the Leibner garrison lost 29 of 30 men."},
        {"walls taken", DefencedAssault, side(1, 1, 50, 0, 0), side(2, 1, 30, 0, 0),
         after(50, 0, 0), after(0, 0, 0), 100,
         "Cartan won: the walls of the Leibner castle were taken; it is now a Donjon. Cartan "
         "Army # 1 lost 0 of 50 men; the Leibner garrison was destroyed (30 men lost)."},
        {"outer walls fall with defenders left", DoubleDefencedAssault, side(5, 9, 80, 0, 0),
         side(7, 1, 40, 0, 0), after(70, 0, 0), after(40, 0, 0), 100,
         "Eullan won: the outer walls of the Lebesan castle fell; it is now Defenced. Eullan "
         "Army # 9 lost 10 of 80 men; the Lebesan garrison lost 0 of 40 men."},
        // Men who walked off a siege are lost to it.
        {"men who leave a siege are lost", DoubleDefencedAssault, side(5, 9, 80, 0, 0),
         side(7, 1, 40, 0, 0), after(10, 0, 0, true, 30), after(40, 0, 0), 12,
         "Lebesan won: the Lebesan castle held (damage 12%). Eullan Army # 9 lost 70 of 80 men "
         "and gave up the assault; the Lebesan garrison lost 0 of 40 men."},
    };
    // Kind is set on both the values and the result because landBattleResultLine receives them
    // separately. The case name is streamed so that a failure shows which case it was.
    for (const Case& c : cases) {
        BattleValues v;
        v.kind = c.kind;
        v.attacker = c.a;
        v.defender = c.d;
        BattleResult r;
        r.kind = c.kind;
        r.side = {c.ra, c.rd};
        r.castleDamage = c.damage;
        EXPECT_EQ(landBattleResultLine(v, r), c.line) << c.name;
    }
}

// Each case varies only the two tactics and the starting damages. "took N% damage (now M%)" adds
// the battle's damage to the start, as in 10 + 5 = 15 or 95 + 4 = 99.
TEST(BattleResultLine, ShipBattles) {
    struct Case {
        int tacticA, damageA, tacticB, damageB;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, 0, 0,
         "No ship was lost. Cartan Ship # 2 took no damage; Leibner Ship # 7 took no damage."},
        {2, 10, 1, 90,
         "Cartan won. Cartan Ship # 2 took 5% damage (now 15%); Leibner Ship # 7 was sunk (1 "
         "ship lost)."},
        // Both reach 100: the attacker is left at 99 and only the other sinks.
        {1, 95, 1, 92,
         "Cartan won. Cartan Ship # 2 took 4% damage (now 99%); Leibner Ship # 7 was sunk (1 "
         "ship lost)."},
        {1, 99, 2, 0,
         "Leibner won. Cartan Ship # 2 was sunk (1 ship lost); Leibner Ship # 7 took 5% damage "
         "(now 5%)."},
    };
    for (const Case& c : cases) {
        // The first two fields give family and unit, read back as "Cartan Ship # 2" and "Leibner
        // Ship # 7". battleResultLine takes only the descriptor, so the line is recomputed from
        // its bytes.
        const BattleDescriptor d = shipBattleDescriptor({1, 2, c.tacticA, c.damageA, 0},
                                                        {2, 7, c.tacticB, c.damageB, 0}, 3);
        EXPECT_EQ(battleResultLine(d), c.line) << c.tacticA << " " << c.tacticB;
    }
}

// A screen's wording reorders the placeholders and nests patterns; a '%' that
// is no placeholder stays.
TEST(BattleResultLine, WordedPatterns) {
    // Keys are the English patterns the line builder asks for. "%1 %2; %3." mapped to "%1 | %3 |
    // %2" prints the defender's part before the attacker's. The unit placeholder carries its
    // leading space, so "Nef%2 (%1 %2)" gives "Nef 7 (Leibner  7)" with two spaces.
    const std::map<std::string, std::string> words = {
        {"%1 won.", "Victoire : %1."},
        {"%1 %2; %3.", "%1 | %3 | %2"},
        {"%1 Army #%2", "Armée%2 (%1)"},
        {"%1 lost %2 of %3", "%1 -%2/%3"},
        {"%1 men", "%1 h"},
        {"%1 took %2% damage (now %3%)", "%1 : %3% (+%2%)"},
        {"%1 Ship #%2", "Nef%2 (%1 %2)"},
    };
    // Looks up each pattern and returns it unchanged when it has no entry. Unmapped text such as
    // "was destroyed" therefore stays English.
    const ResultWording wording = [&words](const char* pattern) {
        const auto found = words.find(pattern);
        return found != words.end() ? found->second : std::string(pattern);
    };
    BattleValues v;
    v.kind = ArmyBattle;
    v.attacker = side(1, 3, 200, 50, 50);
    v.defender = side(2, 5, 100, 0, 0);
    BattleResult r;
    r.kind = ArmyBattle;
    r.side = {after(150, 40, 50), after(0, 0, 0)};
    EXPECT_EQ(landBattleResultLine(v, r, wording),
              "Victoire : Cartan. | Armée 5 (Leibner) was destroyed (100 h lost) | Armée 3 "
              "(Cartan) -60/300 h");
    // Same sides as the second ship case, read back into BattleValues and resolved outside
    // battleResultLine so that a wording can be passed.
    const BattleDescriptor d = shipBattleDescriptor({1, 2, 2, 10, 0}, {2, 7, 1, 90, 0}, 3);
    const BattleValues ships = readDescriptor(d);
    EXPECT_EQ(shipBattleResultLine(ships, resolveShipDescriptor(ships), wording),
              "Victoire : Cartan. | Nef 7 (Leibner  7) was sunk (1 ship lost) | Nef 2 (Cartan  2) "
              ": 15% (+5%)");
    // Without a wording, and with one that keeps every pattern, the line is
    // the messages' English.
    const ResultWording same = [](const char* pattern) { return std::string(pattern); };
    EXPECT_EQ(shipBattleResultLine(ships, resolveShipDescriptor(ships), same), battleResultLine(d));
}

// The line recomputed from a descriptor agrees with the engine's own count.
TEST(BattleResultLine, RecomputedFromDescriptor) {
    // 220 attacking men face 10 defending soldiers, both sides using the LinearFront tactics.
    const BattleDescriptor d = test::armies(200, 20, 0, 10, 0, 0, LoadStandardTactics(LinearFront),
                                            LoadStandardTactics(LinearFront));
    const BattleResult r = fightBattle(d);
    // The expected text needs the defender wiped out, so the test stops here if the engine left
    // anyone.
    ASSERT_EQ(r.side[1].survivors.total(), 0);
    const std::string line = battleResultLine(d);
    // rfind from position 0 is a prefix test. The attacker's loss count comes from the fight and
    // is not fixed here.
    EXPECT_EQ(line.rfind("Cartan won. Cartan Army # 1 lost ", 0), 0u) << line;
    EXPECT_NE(line.find("Leibner Army # 1 was destroyed (10 men lost)."), std::string::npos)
        << line;
}

// Damaged descriptors: any bytes give some line and never a crash.
TEST(BattleResultLine, DamagedDescriptorsAreSafe) {
    // Every byte of the descriptor takes one fill value, and byte 1, the kind, takes values
    // including 0 and values above 4. The line must still be non-empty and a single line.
    for (int fill : {0, 1, 32, 99, 255}) {
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 255}) {
            BattleDescriptor d{};
            d.fill(static_cast<uint8_t>(fill));
            d[1] = static_cast<uint8_t>(kind);
            const std::string line = battleResultLine(d);
            EXPECT_FALSE(line.empty());
            EXPECT_EQ(line.find('\n'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kv
