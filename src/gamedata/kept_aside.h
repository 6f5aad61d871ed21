#pragma once
// What a game master's tools will not use (a refused, damaged, stale or
// replaced closed turn) is moved into the game directory's "refused" folder
// instead of being deleted: a false refusal can then be looked into and the
// player's orders recovered. Each file gets a text file beside it that says
// why it was put there.
//
//   refused/turn-12/KVCLS3.DAT     the file as it was found
//   refused/turn-12/KVCLS3.TXT     why, and when
//
// The turn is the game's turn when the file was judged. A second file of the
// same name in the same turn becomes KVCLS3-1.DAT / KVCLS3-1.TXT, and so on.
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/file_io.h"

namespace kv {

inline constexpr const char* kKeptAsideFolder = "refused";

// refused/turn-N inside the game directory.
std::filesystem::path keptAsideFolder(const std::filesystem::path& gameDir, int turn);

// Moves `file` (a plain file, normally in `gameDir`) into the turn's folder
// with `reason` beside it. Safe to repeat after a crash: the reason is
// written first and the move is one rename, so a file is either still where
// it was or kept with its reason. `kept`, when given, receives the new path.
FileResult keepAside(const std::filesystem::path& file, const std::filesystem::path& gameDir,
                     int turn, const std::string& reason, std::filesystem::path* kept = nullptr);

// The same for bytes that are not (or no longer) a file of the directory,
// e.g. a closed turn found in a message.
FileResult keepBytesAside(const std::string& name, std::span<const uint8_t> bytes,
                          const std::filesystem::path& gameDir, int turn, const std::string& reason,
                          std::filesystem::path* kept = nullptr);

// The names a file called `name` takes in `folder`: the first stem whose
// data file is free (a reason file alone is what a crash between the two
// steps leaves, and is reused).
FileResult keptAsidePaths(const std::filesystem::path& folder, const std::filesystem::path& name,
                          std::filesystem::path& data, std::filesystem::path& text);

struct KeptFile {
    int turn = 0;
    std::filesystem::path path;  // the kept file
    std::string reason;          // first line of its text file
};
// Every kept file of the game, newest turn first; within a turn by name.
std::vector<KeptFile> listKeptAside(const std::filesystem::path& gameDir);

}  // namespace kv
