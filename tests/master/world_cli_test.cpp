/*
 * Runs the master's world command and checks that its JSON starts with the territory names and
 * holds neighbour lists, family colours and map corners. Help must succeed, while an unknown
 * command, no arguments or extra operands exit with 2.
 */
#include <gtest/gtest.h>

#include "master/cli_run.h"

namespace kv::master {
namespace {

TEST(MasterCli, WorldPrintsTheTablesTheGameUses) {
    const CliResult r = runCli({"world"});
    ASSERT_EQ(r.code, 0);
    // rfind with position 0 only matches at the start, so the output must begin with this key.
    EXPECT_EQ(r.out.rfind("{\"territoryNames\":[\"Iceland\",\"Dublin\"", 0), 0u);
    EXPECT_NE(r.out.find("\"9\":[7,8,11,10,123]"), std::string::npos);
    EXPECT_NE(r.out.find("\"110\":[]"), std::string::npos);
    EXPECT_NE(r.out.find("\"familyColours\":[[255,0,0],"), std::string::npos);
    EXPECT_NE(r.out.find("\"mapCorners\":{\"1\":["), std::string::npos);
}

TEST(MasterCli, HelpAndBadInput) {
    EXPECT_EQ(runCli({"--help"}).code, 0);
    EXPECT_NE(runCli({"--help"}).out.find("world"), std::string::npos);
    const CliResult bad = runCli({"frobnicate"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("unknown command"), std::string::npos);
    EXPECT_EQ(runCli({}).code, 2);
    EXPECT_EQ(runCli({"world", "extra"}).code, 2);
}

}  // namespace
}  // namespace kv::master
