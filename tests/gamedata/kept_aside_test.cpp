// A refused file is moved, never lost: the bytes arrive whole with their
// reason, a second file of the same name does not overwrite the first, and a
// move cut short between its two steps is finished by the next call.
#include <gtest/gtest.h>

#include "gamedata/kept_aside.h"
#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

TEST(KeptAside, MovesFileWithReasonAndNeverOverwrites) {
    TempDir dir;
    const std::vector<uint8_t> first = {1, 2, 3};
    const std::vector<uint8_t> second = {4, 5};
    putBytes(dir / "KVCLS3.DAT", first);
    std::filesystem::path kept;
    ASSERT_TRUE(keepAside(dir / "KVCLS3.DAT", dir.path(), 12, "the headers differ", &kept));
    EXPECT_EQ(kept, dir.path() / "refused/turn-12/KVCLS3.DAT");
    EXPECT_FALSE(std::filesystem::exists(dir / "KVCLS3.DAT"));
    EXPECT_EQ(fileBytes(kept), first);

    putBytes(dir / "KVCLS3.DAT", second);
    ASSERT_TRUE(keepAside(dir / "KVCLS3.DAT", dir.path(), 12, "damaged", &kept));
    EXPECT_EQ(kept, dir.path() / "refused/turn-12/KVCLS3-1.DAT");
    EXPECT_EQ(fileBytes(kept), second);
    EXPECT_EQ(fileBytes(dir.path() / "refused/turn-12/KVCLS3.DAT"), first);

    ASSERT_TRUE(
        keepBytesAside("../../KVCLS5.DAT", second, dir.path(), 13, "replaced\nby a newer one"));
    const auto list = listKeptAside(dir.path());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].turn, 13);
    EXPECT_EQ(list[0].path.filename(), "KVCLS5.DAT");
    EXPECT_EQ(list[0].reason, "replaced");
    EXPECT_EQ(list[1].path.filename(), "KVCLS3-1.DAT");
    EXPECT_EQ(list[1].reason, "damaged");
    EXPECT_EQ(list[2].reason, "the headers differ");
}

TEST(KeptAside, ReasonLeftByACrashIsReused) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "refused/turn-2");
    putBytes(dir.path() / "refused/turn-2/KVCLS1.TXT", {'o', 'l', 'd', '\n'});
    putBytes(dir / "KVCLS1.DAT", {9});
    std::filesystem::path kept;
    ASSERT_TRUE(keepAside(dir / "KVCLS1.DAT", dir.path(), 2, "new reason", &kept));
    EXPECT_EQ(kept.filename(), "KVCLS1.DAT");
    const auto list = listKeptAside(dir.path());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].reason, "new reason");
}

}  // namespace
}  // namespace kv
