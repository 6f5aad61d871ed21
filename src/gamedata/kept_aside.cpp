/*
 * Sets problem files aside in a per-turn folder under the game folder, each with a reason file
 * beside it, and lists what is there. keepAside moves an existing file in, and keepBytesAside
 * writes given bytes. Both go through prepare, which makes the folder, picks an unused name and
 * writes the reason text first, so the reason exists before the data arrives. listKeptAside walks
 * the turn folders, pairs each data file with the first line of its reason and sorts the result,
 * newest turn first.
 */
#include "gamedata/kept_aside.h"

#include <algorithm>
#include <charconv>

namespace kv {

namespace fs = std::filesystem;

// Tries the plain stem, then stem-1 up to stem-999, keeping the extension: with X.DAT taken, the
// result is X-1.DAT with X-1.TXT. Only the data name is tested, and the reason file shares its
// stem. symlink_status makes a dangling link count as taken.
FileResult keptAsidePaths(const fs::path& folder, const fs::path& name, fs::path& data,
                          fs::path& text) {
    const std::string stem = name.stem().string();
    const std::string ext = name.extension().string();
    for (int n = 0; n < 1000; ++n) {
        const std::string s = n == 0 ? stem : stem + "-" + std::to_string(n);
        data = folder / (s + ext);
        text = folder / (s + ".TXT");
        std::error_code ec;
        const bool taken = fs::exists(fs::symlink_status(data, ec));
        // "Not found" is the expected answer for a free name; any other error ends the search
        // instead of risking a clash.
        if (ec && ec != std::errc::no_such_file_or_directory) {
            return FileResult::failure("cannot look at " + data.string() + ": " + ec.message());
        }
        if (!taken) {
            return {};
        }
    }
    return FileResult::failure("too many files named " + name.string() + " in " + folder.string());
}

namespace {

FileResult prepare(const fs::path& gameDir, int turn, const fs::path& name,
                   const std::string& reason, fs::path& data) {
    const fs::path folder = keptAsideFolder(gameDir, turn);
    std::error_code ec;
    // create_directories also succeeds when the folder is already there, so repeated calls for one
    // turn share it.
    fs::create_directories(folder, ec);
    if (ec) {
        return FileResult::failure("cannot make " + folder.string() + ": " + ec.message());
    }
    fs::path text;
    if (FileResult r = keptAsidePaths(folder, name, data, text); !r) {
        return r;
    }
    // Exactly one trailing newline is ensured, so an empty reason gives a file holding just "\n".
    std::string body = reason;
    if (body.empty() || body.back() != '\n') {
        body += '\n';
    }
    const std::vector<uint8_t> bytes(body.begin(), body.end());
    return writeFileAtomically(text, bytes);
}

}  // namespace

// For example, turn 12 gives gameDir/kKeptAsideFolder/turn-12.
fs::path keptAsideFolder(const fs::path& gameDir, int turn) {
    return gameDir / kKeptAsideFolder / ("turn-" + std::to_string(turn));
}

FileResult keepAside(const fs::path& file, const fs::path& gameDir, int turn,
                     const std::string& reason, fs::path* kept) {
    fs::path data;
    if (FileResult r = prepare(gameDir, turn, file.filename(), reason, data); !r) {
        return r;
    }
    if (FileResult r = renameFileDurably(file, data); !r) {
        return r;
    }
    if (kept) {
        *kept = data;
    }
    return {};
}

FileResult keepBytesAside(const std::string& name, std::span<const uint8_t> bytes,
                          const fs::path& gameDir, int turn, const std::string& reason,
                          fs::path* kept) {
    // Only the last part of a name is used: it may come from a message.
    const fs::path safe = fs::path(name).filename();
    // A name like "../x" reduces to "x", while one ending in a separator reduces to an empty
    // filename and is refused here.
    if (safe.empty() || safe == "." || safe == "..") {
        return FileResult::failure("no usable file name to keep " + name + " under");
    }
    fs::path data;
    if (FileResult r = prepare(gameDir, turn, safe, reason, data); !r) {
        return r;
    }
    if (FileResult r = writeFileAtomically(data, bytes); !r) {
        return r;
    }
    if (kept) {
        *kept = data;
    }
    return {};
}

std::vector<KeptFile> listKeptAside(const fs::path& gameDir) {
    std::vector<KeptFile> out;
    std::error_code ec;
    const fs::path root = gameDir / kKeptAsideFolder;
    // A game that never set anything aside gives an empty list, not an error.
    if (!fs::is_directory(root, ec)) {
        return out;
    }
    for (const auto& turnDir : fs::directory_iterator(root, ec)) {
        const std::string folder = turnDir.path().filename().string();
        int turn = 0;
        // Skips folders not named turn- followed by a number; from_chars reads only leading
        // digits, so "turn-7x" still counts as turn 7, while a bare "turn-" is skipped.
        if (folder.rfind("turn-", 0) != 0 ||
            std::from_chars(folder.data() + 5, folder.data() + folder.size(), turn).ec !=
                std::errc() ||
            !turnDir.is_directory(ec)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(turnDir.path(), ec)) {
            // Reason files, anything that is not a regular file, and names starting with a dot are
            // not listed as kept files.
            if (!entry.is_regular_file(ec) || entry.path().extension() == ".TXT" ||
                entry.path().filename().string().front() == '.') {
                continue;
            }
            KeptFile k;
            k.turn = turn;
            k.path = entry.path();
            std::vector<uint8_t> text;
            fs::path why = entry.path();
            why.replace_extension(".TXT");
            // At most 4096 bytes of the reason are read and only its first line is kept; when it
            // cannot be read, reason keeps its default.
            if (readFileBounded(why, 4096, text)) {
                std::string s(text.begin(), text.end());
                k.reason = s.substr(0, s.find('\n'));
            }
            out.push_back(std::move(k));
        }
    }
    // Newest turn first; within a turn, entries are ordered by path so the listing stays stable.
    std::sort(out.begin(), out.end(), [](const KeptFile& a, const KeptFile& b) {
        return a.turn != b.turn ? a.turn > b.turn : a.path < b.path;
    });
    return out;
}

}  // namespace kv
