/*
 * Checks what the pages writer leaves on disk: the relative deadline text, escaping of a hostile
 * game name across the HTML page, the Atom feed and the index, the facts in status.json, and one
 * feed entry per turn. Each test writes pages from sampleStatus into a fresh temporary directory
 * and reads them back with readPage. Where a check needs a real JSON or XML parser, a short Python
 * script run through pythonOutput does it. When python3 is absent, that check is skipped or left
 * out.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>

#include "gamedata/temp_dir.h"
#include "host/sample_status.h"

namespace kv::host {
namespace {

using test::readPage;
using test::sampleStatus;

// Runs a Python snippet on files and returns what it prints; nothing where
// there is no Python to run it.
std::optional<std::string> pythonOutput(const std::string& script, const std::string& args) {
    // command -v exits non-zero when python3 is not on PATH, and the caller then skips its check
    // instead of failing.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) {
        return std::nullopt;
    }
    // The script goes inside single quotes for the shell, so a script may hold no single quote;
    // the scripts below use only double quotes. 2>&1 puts any Python traceback into the returned
    // text, so a parse failure shows up in the EXPECT_EQ message.
    const std::string cmd = "python3 -c '" + script + "' " + args + " 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string out;
    std::array<char, 512> buf;
    // fread returns 0 at the end of the output, which ends the loop; the status from pclose is not
    // looked at, so only the printed text counts.
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) {
        out.append(buf.data(), n);
    }
    ::pclose(pipe);
    return out;
}

TEST(StatusPages, RelativeTime) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Anything within a minute either way reads "now". Once hours or days show, the smaller unit
    // is cut, not rounded: 5 h 59 min gives "in 5 h". A zero count is left out, as in "in 2 d".
    // The last case is the lowest long long: 9223372036854775808 s is 106751991167300 d with 55808
    // s left, which is 15 h and 1808 s, so negating it does not overflow.
    const Case cases[] = {
        {0, "now"},
        {59, "now"},
        {-59, "now"},
        {40 * 60, "in 40 min"},
        {-12 * 60, "12 min ago"},
        {5 * 3600 + 59 * 60, "in 5 h"},
        {2 * 86400 + 3 * 3600 + 5, "in 2 d 3 h"},
        {2 * 86400, "in 2 d"},
        {-(86400 + 3600), "1 d 1 h ago"},
        {-9223372036854775807LL - 1, "106751991167300 d 15 h ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relativeTime(c.seconds), c.text) << c.seconds;
    }
}

// A game master's file may name the game anything, in Latin-1 or UTF-8: no
// markup of its own reaches a page, and the JSON and the feed still parse.
TEST(StatusPages, HostileGameNameIsEscapedEverywhere) {
    testing::TempDir www;
    // Holds a control byte, Latin-1 bytes and every character HTML treats as markup. The expected
    // text shows the control byte turned into a space and the Latin-1 bytes into their two-byte
    // UTF-8 form.
    const std::string hostile = "<script>alert(\"x\")</script> & 'Bob\\'s' \x01 ]]> \xE9t\xE9";
    const std::string shown = "<script>alert(\"x\")</script> & 'Bob\\'s'   ]]> \xC3\xA9t\xC3\xA9";
    EXPECT_EQ(displayText(hostile), shown);
    EXPECT_EQ(displayText("Caf\xC3\xA9"), "Caf\xC3\xA9");  // UTF-8 already
    // A name made only of control bytes and spaces comes out empty.
    EXPECT_EQ(displayText("\x01 \x02"), "");

    // The id also holds a space and markup characters, so the folder name and the link to it are
    // both exercised.
    const GameStatus s = sampleStatus("a b&c<d>", hostile);
    ASSERT_TRUE(writeGamePages(www.path(), s));
    ASSERT_TRUE(writeIndexPage(www.path(), {s}));
    const auto dir = www.path() / "a b&c<d>";
    for (const auto& file : {dir / "index.html", dir / "feed.atom", www.path() / "index.html"}) {
        SCOPED_TRACE(file.string());
        const std::string text = readPage(file);
        // No page holds "<script" at all, so the pages also carry no script element of their own.
        EXPECT_EQ(text.find("<script"), std::string::npos);
        EXPECT_NE(
            text.find(
                "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;Bob\\&#39;s&#39;"),
            std::string::npos);
        EXPECT_NE(text.find("\xC3\xA9t\xC3\xA9"), std::string::npos);
        EXPECT_EQ(text.find('\x01'), std::string::npos);
    }
    // The index links to the game folder with the id percent-encoded: space as %20, & as %26, < as
    // %3C, > as %3E.
    EXPECT_NE(readPage(www.path() / "index.html").find("href=\"a%20b%26c%3Cd%3E/index.html\""),
              std::string::npos);

    // json.load and read() with utf-8 raise on invalid UTF-8, and ET.parse raises on malformed
    // XML. So the final print of id and name is reached only when all three files parse.
    const auto parsed = pythonOutput(
        "import json, sys, xml.etree.ElementTree as ET\n"
        "d = json.load(open(sys.argv[1], encoding=\"utf-8\"))\n"
        "open(sys.argv[2], encoding=\"utf-8\").read()\n"
        "ET.parse(sys.argv[3])\n"
        "sys.stdout.buffer.write((d[\"id\"] + \"|\" + d[\"name\"]).encode())",
        "'" + (dir / "status.json").string() + "' '" + (dir / "index.html").string() + "' '" +
            (dir / "feed.atom").string() + "'");
    if (parsed) {
        EXPECT_EQ(*parsed, "a b&c<d>|" + shown);
    }

    // A name that would leave the pages' folder is refused, and no page written for it.
    for (const char* bad : {"", ".", "..", "../up", "a/b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(writeGamePages(www.path() / "w", sampleStatus(bad)));
    }
    // "../up" taken from www/w would land at www/up, so that folder must not appear.
    EXPECT_FALSE(std::filesystem::exists(www.path() / "up"));
}

TEST(StatusPages, JsonHoldsThePagesFacts) {
    testing::TempDir www;
    GameStatus s = sampleStatus();
    ASSERT_TRUE(writeGamePages(www.path(), s));
    const auto file = (www.path() / "north-sea" / "status.json").string();
    const auto facts = pythonOutput(
        "import json, sys\n"
        "d = json.load(open(sys.argv[1]))\n"
        "print(d[\"name\"], d[\"turn\"], d[\"deadline\"], d[\"secondsToDeadline\"], "
        "d[\"deadlineText\"])\n"
        "print([(f[\"name\"], f[\"colour\"], f[\"state\"], f[\"score\"]) for f in "
        "d[\"families\"]])\n"
        "print([(h[\"turn\"], h[\"made\"], h[\"scores\"]) for h in d[\"history\"][2:]])",
        "'" + file + "'");
    if (!facts) {
        GTEST_SKIP() << "no python3 to parse the JSON";
    }
    // Stored times come out as ISO 8601 UTC with seconds. 18000 is sampleStatus's 5 * 3600, and
    // deadlineText is the relativeTime of it. Score arrays hold eight entries, with each -1 as
    // null: turn 3 has 30, 30, null for the family gone after turn 2, then 3 * 3 = 9 and 3 + 3 =
    // 6.
    EXPECT_EQ(*facts,
              "North Sea league 5 2026-12-13T17:00:00Z 18000 in 5 h\n"
              "[('Cartan', '#ff0000', 'in', 40), ('Leibner', '#00ff00', 'missing', 40), "
              "('Caucher', '#ffff00', 'computer', 12), ('Eullan', '#ff00ff', 'stand-in', 7)]\n"
              "[(3, '2026-12-12T12:00:00Z', [30, 30, None, 9, 6, None, None, None]), "
              "(4, '2026-12-13T12:00:00Z', [40, 40, None, 12, 7, None, None, None])]\n");

    // No deadline, no turn made yet, a malformed clock: still JSON, with nulls.
    s.deadlineUtc.clear();
    s.history.clear();
    s.nowUtc = "13/12/2026";
    ASSERT_TRUE(writeGamePages(www.path(), s));
    // With the deadline cleared, secondsToDeadline is null even though the struct still holds
    // 18000. The unparsable clock makes written null.
    EXPECT_EQ(
        pythonOutput(
            "import json, sys\n"
            "d = json.load(open(sys.argv[1]))\n"
            "print(d[\"deadline\"], d[\"secondsToDeadline\"], d[\"written\"], d[\"history\"])",
            "'" + file + "'"),
        "None None None []\n");
}

TEST(StatusPages, FeedHasOneCompleteEntryPerTurn) {
    testing::TempDir www;
    GameStatus s = sampleStatus();
    s.history[1].madeUtc = "garbage";  // an entry still needs a valid time
    ASSERT_TRUE(writeGamePages(www.path(), s));
    const auto file = (www.path() / "north-sea" / "feed.atom").string();
    // The root must be an Atom feed whose id is a urn:uuid and whose updated equals the last
    // turn's time. Each entry's updated must match the strict UTC pattern, and turn 2's garbage
    // time must still meet it.
    const auto entries = pythonOutput(
        "import sys, re, xml.etree.ElementTree as ET\n"
        "A = \"{http://www.w3.org/2005/Atom}\"\n"
        "feed = ET.parse(sys.argv[1]).getroot()\n"
        "t = re.compile(r\"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$\")\n"
        "print(feed.tag == A + \"feed\", feed.find(A + \"id\").text.startswith(\"urn:uuid:\"),"
        " feed.find(A + \"updated\").text)\n"
        "ids = set()\n"
        "for e in feed.findall(A + \"entry\"):\n"
        "  ids.add(e.find(A + \"id\").text)\n"
        "  print(e.find(A + \"title\").text, bool(t.match(e.find(A + \"updated\").text)),"
        " e.find(A + \"link\").get(\"href\"))\n"
        "print(len(ids))",
        "'" + file + "'");
    if (!entries) {
        GTEST_SKIP() << "no python3 to parse the feed";
    }
    // Entries come newest first, one per history record, and the four entry ids are all distinct.
    EXPECT_EQ(*entries,
              "True True 2026-12-13T12:00:00Z\n"
              "North Sea league: turn 4 True index.html\n"
              "North Sea league: turn 3 True index.html\n"
              "North Sea league: turn 2 True index.html\n"
              "North Sea league: turn 1 True index.html\n"
              "4\n");
}

}  // namespace
}  // namespace kv::host
