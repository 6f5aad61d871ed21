/*
 * Runs the master's battle command in-process through runMaster, with string streams standing in
 * for stdin, stdout and stderr, and checks what it prints. Each battle kind answers with one exact
 * JSON line. The tests also cover reading descriptors from stdin line by line, the --trace state
 * dump and the --suggest tactics mode. Exit status is 0 on success, 1 when some input fails while
 * the rest is still answered, and 2 for bad arguments.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "battles/descriptor_hex.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "master/commands.h"

namespace kv::master {
namespace {

// The exit status and everything the command wrote to stdout and stderr, kept as whole strings.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Each call gets fresh streams, so runs share no state; the empty default input makes any read
// from stdin hit end of input at once.
CliRun battle(const Args& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runMaster(args, {in, out, err});
    return {status, out.str(), err.str()};
}

// The expected lines list their keys in alphabetical order at every level, so any change in key
// order or spacing breaks the exact comparison.
TEST(BattleCli, AnswersEveryKindInTheExactFormat) {
    struct Case {
        std::string hex;
        std::string expected;
    } cases[] = {
        // Kind 1 padded with blanks: 32 men of each kind a side marching to
        // cells 32 and 194, far apart, with no final melee.
        {"0101",
         R"({"kind":1,"side1":{"archers":32,"escaped":{"archers":0,"knights":0,"soldiers":0},)"
         R"("knights":32,"retreating":0,"soldiers":32},"side2":{"archers":32,"escaped":)"
         R"({"archers":0,"knights":0,"soldiers":0},"knights":32,"retreating":0,"soldiers":32}})"},
        // Kind 4, 1 attacking catapult, no garrison: ten stones on the gate.
        {"01040101010001020100000000050000",
         R"({"attackerCatapults":1,"attackerRams":0,"attackerTowers":0,"castleDamage":10,)"
         R"("defenderCatapults":0,"kind":4,"side1":{"archers":0,"escaped":{"archers":0,)"
         R"("knights":0,"soldiers":0},"knights":0,"retreating":0,"soldiers":1},"side2":)"
         R"({"archers":0,"escaped":{"archers":0,"knights":0,"soldiers":0},"knights":0,)"
         R"("retreating":0,"soldiers":0}})"},
        // Kind 5: A at 95, B at 92, tactics 1 and 1: A kept at 99, B lost.
        {"01050101015f000201015c0001",
         R"({"damageA":99,"damageB":100,"kind":5,"lostA":false,"lostB":true})"},
    };
    for (const Case& c : cases) {
        // A descriptor given as an argument must produce exactly one line: the expected JSON
        // followed by a single newline.
        const CliRun r = battle({"battle", c.hex});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected + "\n") << c.hex;
    }
}

TEST(BattleCli, StdinLinesTraceAndErrors) {
    // With "-", each stdin line is a descriptor. The CRLF line is still answered, "zz" gets an
    // error line in place, and the "0101" after it is answered too. That one failure makes the
    // status 1.
    const CliRun lines = battle({"battle", "-"}, "010501010100000201010000\r\nzz\n0101\n");
    EXPECT_EQ(lines.status, 1);
    std::istringstream out(lines.out);
    std::string line;
    std::getline(out, line);
    EXPECT_EQ(line, R"({"damageA":10,"damageB":10,"kind":5,"lostA":false,"lostB":false})");
    std::getline(out, line);
    EXPECT_EQ(line.rfind("{\"error\":", 0), 0U);
    std::getline(out, line);
    EXPECT_EQ(line.rfind("{\"kind\":1,", 0), 0U);

    // With --trace, one JSON state per line is written before the result line.
    const CliRun trace = battle({"battle", "--trace", "0101010114"});
    EXPECT_EQ(trace.status, 0);
    int count = 0;
    std::istringstream t(trace.out);
    while (std::getline(t, line)) {
        ++count;
        if (count == 1) {
            EXPECT_EQ(line.rfind(R"({"cells":[[[0,0,0,0,0],)", 0), 0U);
            EXPECT_NE(line.find(R"([1,10,32,1,1])"), std::string::npos);  // blank target: 32
            EXPECT_NE(line.find(R"("escaped":[[0,0,0],[0,0,0]],"period":0,"phase":"setup",)"
                                R"("retreating":[0,0]})"),
                      std::string::npos);
        }
    }
    // The first line is the setup state at period 0, and the last line is the result.
    EXPECT_EQ(count, 102);  // 101 states and the result

    // A longer descriptor is cut at 251 bytes.
    EXPECT_EQ(battle({"battle", "0105" + std::string(600, '0')}).status, 0);
    // A non-hex digit, an odd number of digits ("010" has 3) or no descriptor at all is an
    // argument error with status 2.
    EXPECT_EQ(battle({"battle", "01x5"}).status, 2);
    EXPECT_EQ(battle({"battle", "010"}).status, 2);
    EXPECT_EQ(battle({"battle"}).status, 2);
}

TEST(BattleCli, SuggestsTacticsForEitherArmy) {
    // Army 2 is the stronger but retreats at once: standing fast wins.
    ArmyTactics fleeing = LoadStandardTactics(LinearFront);
    // 0x11 is 17, the value the suggestion is later expected to report as the start's option.
    fleeing[29] = 0x11;
    const std::string hex = descriptorHex(armyBattleDescriptor(
        {1, 1, 40, 0, 0, LoadStandardTactics(LinearFront)}, {2, 1, 160, 20, 0, fleeing}, 1));
    // --side 2 suggests tactics for army 2 against the enemy tactics given in the descriptor,
    // reported as "against":["given"].
    const CliRun known = battle({"battle", "--suggest", "--side", "2", hex});
    EXPECT_EQ(known.status, 0) << known.err;
    EXPECT_EQ(known.out.rfind(R"({"against":["given"],"battles":)", 0), 0U) << known.out;
    EXPECT_NE(known.out.find(R"("improved":true,"side":2,"start":{"losses":)"), std::string::npos);
    EXPECT_NE(known.out.find(R"("option":17,)"), std::string::npos) << "the start's option";
    // The only newline is the last character, so the whole suggestion is one line.
    EXPECT_EQ(known.out.find('\n'), known.out.size() - 1);

    // Without --side this still succeeds. --unknown-enemy scores against the four standard tactics
    // named in "against" instead of the descriptor's own.
    const CliRun standard = battle({"battle", "--suggest", "--unknown-enemy", hex});
    EXPECT_EQ(standard.status, 0);
    EXPECT_EQ(standard.out.rfind(R"({"against":["Linear Front","Wedge","Enticement","Reset"],)", 0),
              0U);

    // Castles and ships have no tactics; a line of input that is one gets
    // an error line, the others their answer.
    const CliRun castle = battle({"battle", "--suggest", "0102"});
    EXPECT_EQ(castle.status, 1);
    EXPECT_NE(castle.err.find("not an army battle"), std::string::npos);
    // In stdin mode the same failure becomes a JSON error line on stdout, and the army battle
    // after it is still answered.
    const CliRun lines = battle({"battle", "--suggest", "-"}, "0105\n" + hex + "\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out.rfind("{\"error\":\"not an army battle\"}\n{\"against\":", 0), 0U);

    // In order, these are: a side outside 1 and 2, --side with no value, --side without --suggest,
    // and --suggest combined with --trace.
    for (const Args& wrong :
         {Args{"battle", "--suggest", "--side", "3", hex}, Args{"battle", "--suggest", "--side"},
          Args{"battle", "--side", "2", hex}, Args{"battle", "--suggest", "--trace", hex}}) {
        EXPECT_EQ(battle(wrong).status, 2) << wrong.back();
    }
}

}  // namespace
}  // namespace kv::master
