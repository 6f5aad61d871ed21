/*
 * Tests the file helpers inside a fresh TempDir. writeFileAtomically must replace the whole file
 * or nothing, leave no temporary file behind, and report each failure with a reason.
 * readFileBounded must stop at its byte limit.
 */
#include "gamedata/file_io.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kv {
namespace {

using testing::fileBytes;
using testing::putBytes;
using testing::TempDir;

TEST(FileIo, AtomicWriteReplacesWholeAndLeavesNoTemporaryFiles) {
    TempDir dir;
    // Writing three bytes over a 5000-byte file shows that no part of the old tail survives.
    putBytes(dir / "KVGAME.DAT", std::vector<uint8_t>(5000, 7));
    ASSERT_TRUE(writeFileAtomically(dir / "KVGAME.DAT", std::vector<uint8_t>{1, 2, 3}).ok);
    EXPECT_EQ(fileBytes(dir / "KVGAME.DAT"), (std::vector<uint8_t>{1, 2, 3}));
    // Only the target file may remain; a leftover temporary file would make the count 2.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(FileIo, FailuresAreReportedAndChangeNothing) {
    TempDir dir;
    const FileResult w = writeFileAtomically(dir / "missing" / "KVGAME.DAT", {});
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.reason.empty());
    // A directory in the way: the rename fails, the temporary file is gone.
    std::filesystem::create_directory(dir / "KVOPN1.DAT");
    putBytes(dir / "KVOPN1.DAT" / "inside", {1});
    EXPECT_FALSE(writeFileAtomically(dir / "KVOPN1.DAT", std::vector<uint8_t>{1}).ok);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "KVOPN1.DAT"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);

    std::vector<uint8_t> out{9};
    EXPECT_FALSE(readFileBounded(dir / "none", 10, out).ok);
    // A failed read clears the output vector rather than leaving its old contents.
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(readFileBounded(dir / "KVOPN1.DAT", 10, out).ok);
}

TEST(FileIo, BoundedReadStopsAtTheLimit) {
    TempDir dir;
    putBytes(dir / "big", std::vector<uint8_t>(200000, 4));
    std::vector<uint8_t> out;
    // A limit below the file size is not an error: the read succeeds with exactly the limit's
    // number of bytes.
    ASSERT_TRUE(readFileBounded(dir / "big", 150001, out).ok);
    EXPECT_EQ(out.size(), 150001u);
    ASSERT_TRUE(readFileBounded(dir / "big", 1u << 30, out).ok);
    EXPECT_EQ(out.size(), 200000u);
}

}  // namespace
}  // namespace kv
