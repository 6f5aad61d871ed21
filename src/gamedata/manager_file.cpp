/*
 * Converts the manager file between its fixed 450-byte layout and ManagerFile. The layout is one
 * flag byte per family, blanks up to byte 50, then a 50-byte padded name per family.
 * decodeManagerFile tolerates short input and odd flags, and readManagerFile feeds it whatever a
 * bounded read returns. readManagerFileChecked first checks the size, the flags, the gap and the
 * names, and refuses a bad file with a reason. encodeManagerFile always produces the full layout,
 * and writeManagerFile stores it atomically.
 */
#include "gamedata/manager_file.h"

#include <algorithm>

namespace kv {

namespace {

// The computer-player flags first, one byte per family, blanks up to the
// names; then each family's name in its 50 bytes.
constexpr size_t kNamesAt = 50;
// Takes a family index from 0. For example, family 3 (index 2) starts at 50 + 50*2 = 150.
constexpr size_t nameAt(size_t family0) {
    return kNamesAt + kPlayerNameWidth * family0;
}
// The flags must fit before the names, and the names must end exactly at the file size. Since
// nameAt(kFamilyCount) must equal 450, that means 50 + 8*50 = 450.
static_assert(kFamilyCount <= kNamesAt && nameAt(kFamilyCount) == kManagerFileSize);

}  // namespace

ManagerFile decodeManagerFile(std::span<const uint8_t> bytes) {
    ManagerFile m;
    for (int f = 0; f < kFamilyCount; ++f) {
        // Only a byte of exactly 1 counts. Any other value, or a flag byte beyond a short input,
        // gives 0, so a damaged flag never marks a computer player.
        m.computerPlayer[f] = static_cast<size_t>(f) < bytes.size() && bytes[f] == 1 ? 1 : 0;
        const size_t from = nameAt(static_cast<size_t>(f));
        // A short input gives as much of each name as it holds. Names starting past its end stay
        // empty.
        if (from < bytes.size()) {
            const size_t n = std::min(kPlayerNameWidth, bytes.size() - from);
            m.playerNames[f] =
                stripTrailingBlanks(std::string(bytes.begin() + static_cast<long>(from),
                                                bytes.begin() + static_cast<long>(from + n)));
        }
    }
    return m;
}

std::vector<uint8_t> encodeManagerFile(const ManagerFile& m) {
    // Starting from all blanks fills the gap between the flags and the names with blanks.
    std::vector<uint8_t> bytes(kManagerFileSize, ' ');
    for (int f = 0; f < kFamilyCount; ++f) {
        // Any flag other than 1 is written as 0.
        bytes[f] = m.computerPlayer[f] == 1 ? 1 : 0;
        putPaddedText(std::span(bytes).subspan(nameAt(static_cast<size_t>(f)), kPlayerNameWidth),
                      m.playerNames[f]);
    }
    return bytes;
}

ManagerFile readManagerFile(const std::filesystem::path& gameDir) {
    std::vector<uint8_t> bytes;
    if (!readFileBounded(gameDir / kManagerFileName, kManagerFileSize, bytes)) {
        return {};
    }
    return decodeManagerFile(bytes);
}

FileResult readManagerFileChecked(const std::filesystem::path& gameDir, ManagerFile& out) {
    const std::filesystem::path file = gameDir / kManagerFileName;
    std::error_code ec;
    // symlink_status makes a dangling link count as present, so it reaches the plain-file test
    // below and is refused instead of reading as missing.
    const auto st = std::filesystem::symlink_status(file, ec);
    if (!std::filesystem::exists(st)) {
        out = {};
        return {};
    }
    const std::string damaged = std::string(kManagerFileName) + " is damaged: ";
    if (!std::filesystem::is_regular_file(file, ec)) {
        return FileResult::failure(std::string(kManagerFileName) + " is not a plain file");
    }
    std::vector<uint8_t> bytes;
    // Asking for one byte more than the layout lets an overlong file show up as more than 450
    // bytes, so it is refused below.
    if (FileResult r = readFileBounded(file, kManagerFileSize + 1, bytes); !r) {
        return r;
    }
    if (bytes.size() != kManagerFileSize) {
        return FileResult::failure(damaged + std::to_string(bytes.size()) + " bytes instead of " +
                                   std::to_string(kManagerFileSize));
    }
    for (int f = 0; f < kFamilyCount; ++f) {
        if (bytes[f] > 1) {
            return FileResult::failure(damaged + "the computer-player mark of family " +
                                       std::to_string(f + 1) + " is " + std::to_string(bytes[f]) +
                                       ", not 0 or 1");
        }
    }
    // The gap after the flags may hold blanks or zero bytes. Positions in messages count from 1.
    for (size_t i = kFamilyCount; i < kNamesAt; ++i) {
        if (bytes[i] != ' ' && bytes[i] != 0) {
            return FileResult::failure(damaged + "byte " + std::to_string(i + 1) +
                                       " should be blank");
        }
    }
    for (size_t i = kNamesAt; i < kManagerFileSize; ++i) {
        // Bytes below the blank and DEL are refused; bytes from 0x80 up pass. The family is found
        // from the offset: index 175 gives (175-50)/50+1 = family 3.
        if (bytes[i] < 0x20 || bytes[i] == 0x7f) {
            return FileResult::failure(damaged + "the name of family " +
                                       std::to_string((i - kNamesAt) / kPlayerNameWidth + 1) +
                                       " holds a control character");
        }
    }
    // out is assigned only after every check passes, so a refused file leaves it as the caller had
    // it.
    out = decodeManagerFile(bytes);
    return {};
}

FileResult writeManagerFile(const std::filesystem::path& gameDir, const ManagerFile& m) {
    return writeFileAtomically(gameDir / kManagerFileName, encodeManagerFile(m));
}

}  // namespace kv
