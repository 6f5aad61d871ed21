/*
 * Tests the dump and validate commands on game files kept in a fresh temporary directory per test.
 * SetUp makes the directory and TearDown deletes it with all contents. writeSample builds a small
 * GameState and writes it with WriteGameFile: a turn-7 header, an owned territory, one army and an
 * incoming message whose text holds quotes. dump must print that file as JSON, and validate must
 * stay silent on good files and name each bad one.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "gamedata/game_file.h"
#include "master/cli_run.h"

namespace kv::master {
namespace {

class FilesCli : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer rather
        // than a copy.
        std::string pattern = (std::filesystem::temp_directory_path() / "kvcli-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    // remove_all also clears whatever files and subdirectories the test created.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string writeSample(const std::string& name) {
        GameState s;
        // The turn, date and time come back as the dump's "header" object.
        s.header.set(7, "01-02-2026", "03:04:05");
        s.territory(3).owner = 4;
        s.army(4, 2) = Army{3, 11, 0, 0, 0, 0, 250, 1, 0, 6};
        Message m;
        // Index 3 of toFamily shows up in the dump as family 4 in "toFamilies":[4].
        m.toFamily[3] = 1;
        m.event[0] = 1;
        // The embedded quotes check that dump escapes them as \" in the JSON text.
        m.setText("He said \"hi\"");
        s.inMessages.push_back(m);
        Random random(1);
        // 200 is passed through to the file and reappears as "saveFiller":200.
        EXPECT_TRUE(WriteGameFile(path(name), s, 200, random).ok);
        return path(name);
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of the statement, before any
        // command reads the file.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::filesystem::path dir_;
};

TEST_F(FilesCli, DumpPrintsTheWholeFileAsJson) {
    const CliResult r = runCli({"dump", writeSample("KVPLA4.DAT")});
    ASSERT_EQ(r.code, 0) << r.err;
    // Each fragment is searched as a substring, so field order inside a fragment matters but the
    // fragments may appear anywhere.
    for (const char* part : {
             "{\"header\":{\"turn\":7,\"date\":\"01-02-2026\",\"time\":\"03:04:05\"}",
             "\"saveFiller\":200",
             "{\"territory\":3,\"name\":",
             "\"owner\":4,\"castleLevel\":1",
             "\"castleIron\":0,\"territoryIron\":0,\"priceIron\":0,\"productionIron\":0",
             "\"productionTextiles\":0}",
             "{\"number\":2,\"free\":false,\"location\":3,\"soldiers\":11",
             "\"gold\":250,\"action\":1,\"target\":0,\"archers\":6}",
             "{\"number\":1,\"free\":true,\"location\":0",
             "\"armyTactics\":{\"1\":[{\"number\":1,\"free\":true,\"values\":[0,0,",
             "\"spies\":{\"1\":[{\"number\":1,\"free\":true,\"location\":0,\"destination\":0}",
             "\"inMessageCount\":1,\"inMessages\":[{\"sender\":0,\"toTurnManager\":0,"
             "\"toFamilies\":[4],\"toGameManager\":0,\"eventFlag\":1,\"event\":[1,32,",
             "\"text\":\"He said \\\"hi\\\"\"}]",
             "\"outMessageCount\":0,\"outMessages\":[]}",
         }) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
}

TEST_F(FilesCli, ValidateNamesEveryBadFile) {
    const std::string good = writeSample("KVGAME.DAT");
    writeBytes("short.DAT", "abc");
    std::filesystem::create_directory(path("dir.DAT"));
    // A valid file gives status 0 and no output at all.
    EXPECT_EQ(runCli({"validate", good}).code, 0);
    EXPECT_EQ(runCli({"validate", good}).out, "");
    // One run over mixed files reports each bad one on its own line, prefixed by its path, with
    // status 1. The good file is never named.
    const CliResult r =
        runCli({"validate", good, path("short.DAT"), path("missing.DAT"), path("dir.DAT")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("short.DAT: header record: the file ends"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("missing.DAT: cannot open"), std::string::npos) << r.out;
    // A directory is rejected too, but the test fixes only the prefix of its message.
    EXPECT_NE(r.out.find("dir.DAT: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("KVGAME.DAT"), std::string::npos);
}

TEST_F(FilesCli, BadArgumentsAndBadFiles) {
    // dump takes exactly one path and validate at least one; --help succeeds for both.
    EXPECT_EQ(runCli({"dump"}).code, 2);
    EXPECT_EQ(runCli({"dump", "a", "b"}).code, 2);
    EXPECT_EQ(runCli({"validate"}).code, 2);
    EXPECT_EQ(runCli({"dump", "--help"}).code, 0);
    EXPECT_EQ(runCli({"validate", "--help"}).code, 0);
    // 30000 identical bytes are rejected by the check value. The error goes to stderr and nothing
    // partial reaches stdout.
    writeBytes("junk.DAT", std::string(30000, '\x7f'));
    const CliResult r = runCli({"dump", path("junk.DAT")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("check value"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace kv::master
