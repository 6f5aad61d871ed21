#pragma once
// Bringing a game directory's KVGAME.DAT and KVCLSd.DAT from an older layout
// to the current one. Each old file is kept beside the new one as .KVC.
//
// The only layout this program can read safely is its own, so ConvertOldFile
// accepts a file that reads as a sound game file and refuses anything else.
// A refused or failed file is put back under its own name untouched, and an
// old .KVC from an earlier run is never replaced: it may be the only copy of
// the original.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

std::filesystem::path convertedGameFile(const std::filesystem::path& dir);  // KVGAME.KVC
std::filesystem::path convertedClosedTurnFile(const std::filesystem::path& dir,
                                              int family);  // KVCLSd.KVC

// Reads the renamed old file into `state` (untouched on failure) and gives
// its saveFiller.
FileResult ConvertOldFile(const std::filesystem::path& oldFile, GameState& state,
                          uint8_t& saveFiller);

struct ConversionStep {
    enum class Outcome {
        Converted,    // the .KVC holds the old file, the usual name the new one
        Missing,      // no such file in the directory
        KvcInTheWay,  // a .KVC of that name exists: nothing touched
        Unreadable,   // not a layout this converter knows: put back as it was
        Failed,       // a rename or the write failed: put back as it was
    };
    std::string file;  // KVGAME.DAT or KVCLSd.DAT
    Outcome outcome = Outcome::Missing;
    std::string reason;  // for Unreadable and Failed
};

// Converts KVGAME.DAT, then KVCLS1.DAT .. KVCLS8.DAT, in that order; one
// step per file. `progress` runs between records so that a window stays
// alive. Nothing but those files and their .KVC names is touched.
std::vector<ConversionStep> ConvertGameDirectory(const std::filesystem::path& dir, Random& random,
                                                 const std::function<void()>& progress = {});

// The text shown for a step that did not convert (empty for Converted).
std::string conversionMessage(const ConversionStep& step);

}  // namespace kv
