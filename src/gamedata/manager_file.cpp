#include "gamedata/manager_file.h"

#include <algorithm>

namespace kv {

ManagerFile decodeManagerFile(std::span<const uint8_t> bytes) {
    ManagerFile m;
    for (int f = 0; f < kFamilyCount; ++f) {
        m.computerPlayer[f] = static_cast<size_t>(f) < bytes.size() && bytes[f] == 1 ? 1 : 0;
        const size_t from = 50 + kPlayerNameWidth * static_cast<size_t>(f);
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
    std::vector<uint8_t> bytes(kManagerFileSize, ' ');
    for (int f = 0; f < kFamilyCount; ++f) {
        bytes[f] = m.computerPlayer[f] == 1 ? 1 : 0;
        putPaddedText(std::span(bytes).subspan(50 + kPlayerNameWidth * f, kPlayerNameWidth),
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

FileResult writeManagerFile(const std::filesystem::path& gameDir, const ManagerFile& m) {
    return writeFileAtomically(gameDir / kManagerFileName, encodeManagerFile(m));
}

}  // namespace kv
