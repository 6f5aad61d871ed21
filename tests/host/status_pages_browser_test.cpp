#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gamedata/temp_dir.h"
#include "host/sample_status.h"

namespace kv::host {
namespace {

struct BrowserLoad {
    int code = -1;
    std::string dom;
    std::string consoleLines;  // what the page said on its console
};

// Loads one file in headless Chromium and gives back the DOM it built and
// every console message; the browser's own start-up chatter is left out.
BrowserLoad loadInChromium(const std::filesystem::path& work, const std::filesystem::path& page) {
    const auto dom = work / "dom.txt";
    const auto log = work / "log.txt";
    const std::string cmd =
        "timeout 120 chromium --headless --disable-gpu --no-sandbox --disable-dev-shm-usage "
        "--no-first-run --user-data-dir='" +
        (work / "profile").string() + "' --enable-logging=stderr --v=0 --dump-dom 'file://" +
        page.string() + "' >'" + dom.string() + "' 2>'" + log.string() + "'";
    BrowserLoad r;
    r.code = std::system(cmd.c_str());
    r.dom = test::readPage(dom);
    const std::string text = test::readPage(log);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        if (line.find(":CONSOLE") != std::string::npos) {
            r.consoleLines += line + "\n";
        }
        start = end + 1;
    }
    return r;
}

bool haveChromium() {
    return std::system("command -v chromium >/dev/null 2>&1") == 0;
}

// The pages as a browser sees them: they load without a console message and
// the chart is drawn, one line per family that has a score.
TEST(StatusPagesBrowser, PagesLoadCleanlyWithTheChart) {
    if (!haveChromium()) {
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
    }
    testing::TempDir work;
    const auto www = work.path() / "www";
    GameStatus game = test::sampleStatus();
    GameStatus other = test::sampleStatus("second", "Second <game>");
    other.history.clear();
    other.deadlineUtc.clear();
    ASSERT_TRUE(writeGamePages(www, game));
    ASSERT_TRUE(writeGamePages(www, other));
    ASSERT_TRUE(writeIndexPage(www, {game, other}));

    // The check itself must see a page's error, or every page would pass.
    test::putPage(work / "broken.html",
                  "<!DOCTYPE html><html><head><link rel=\"icon\" href=\"data:,\"><title>x</title>"
                  "</head><body><script>undefinedFunction();</script></body></html>");
    const BrowserLoad broken = loadInChromium(work.path(), work / "broken.html");
    if (broken.dom.find("undefinedFunction") == std::string::npos) {
        // Installed but unable to start here (a bare chroot, no /dev/shm...).
        GTEST_SKIP() << "chromium did not run (exit " << broken.code
                     << "): " << test::readPage(work / "log.txt").substr(0, 2000);
    }
    ASSERT_NE(broken.consoleLines.find("undefinedFunction"), std::string::npos)
        << "chromium gave no console output: " << broken.code;

    struct Page {
        std::filesystem::path file;
        const char* mustHave;
        int familyLines;  // coloured lines in the chart; -1 for no chart
    };
    const Page pages[] = {
        {www / "index.html", "second/index.html", -1},
        // Five families scored; Fibonan's line stops when it left.
        {www / "north-sea" / "index.html", "<polyline", 5},
        {www / "second" / "index.html", "No turn made yet", 0},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.file.string());
        const BrowserLoad r = loadInChromium(work.path(), p.file);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.consoleLines, "");
        EXPECT_NE(r.dom.find(p.mustHave), std::string::npos);
        if (p.familyLines >= 0) {
            EXPECT_NE(r.dom.find("<svg id=\"score-chart\""), std::string::npos);
            int groups = 0;
            for (size_t at = r.dom.find("<g class=\"family\""); at != std::string::npos;
                 at = r.dom.find("<g class=\"family\"", at + 1)) {
                ++groups;
            }
            EXPECT_EQ(groups, p.familyLines);
        }
    }
}

}  // namespace
}  // namespace kv::host
