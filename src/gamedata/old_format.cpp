/*
 * Converts a game directory's game file and closed-turn files in place, one after another. For
 * each file, convertOne moves it aside to its .KVC name, reads it back through ConvertOldFile, and
 * writes the current layout under the original name. When the read or the write fails, the .KVC is
 * renamed back. ConvertGameDirectory collects one ConversionStep per file, and conversionMessage
 * turns each step into the text shown.
 */
#include "gamedata/old_format.h"

#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"

namespace kv {

namespace fs = std::filesystem;

fs::path convertedGameFile(const fs::path& dir) {
    return dir / "KVGAME.KVC";
}

fs::path convertedClosedTurnFile(const fs::path& dir, int family) {
    // Only the last digit of the family number goes into the name: family 3 gives KVCLS3.KVC.
    return dir / ("KVCLS" + std::to_string(family % 10) + ".KVC");
}

FileResult ConvertOldFile(const fs::path& oldFile, GameState& state, uint8_t& saveFiller) {
    // Reading into copies means a failed read leaves the caller's state and filler untouched.
    GameState read = state;
    uint8_t filler = saveFiller;
    const FileResult result = ReadGameFile(oldFile, read, &filler);
    if (!result.ok) {
        return FileResult::failure("not a game file this converter can read (" + result.reason +
                                   ")");
    }
    state = std::move(read);
    saveFiller = filler;
    return {};
}

namespace {

ConversionStep convertOne(const fs::path& current, const fs::path& kept, Random& random,
                          const std::function<void()>& progress) {
    ConversionStep step;
    step.file = current.filename().string();
    if (!fileExists(current)) {
        step.outcome = ConversionStep::Outcome::Missing;
        return step;
    }
    std::error_code ec;
    // Anything under the .KVC name, or a name that cannot even be looked at,
    // is in the way.
    if (fs::symlink_status(kept, ec).type() != fs::file_type::not_found) {
        step.outcome = ConversionStep::Outcome::KvcInTheWay;
        return step;
    }
    if (const FileResult renamed = renameFileDurably(current, kept); !renamed.ok) {
        step.outcome = ConversionStep::Outcome::Failed;
        step.reason = renamed.reason;
        return step;
    }
    // A file that cannot be converted goes back under its own name, so the
    // directory is as it was before.
    auto putBack = [&] { renameFileDurably(kept, current); };

    GameState state;
    uint8_t saveFiller = 0;
    // The file is read under its .KVC name, which leaves the original name free for the new layout
    // written below.
    if (const FileResult read = ConvertOldFile(kept, state, saveFiller); !read.ok) {
        putBack();
        step.outcome = ConversionStep::Outcome::Unreadable;
        step.reason = read.reason;
        return step;
    }
    // random and progress are passed through to the write, which produces the current layout from
    // the state just read.
    if (const FileResult written = WriteGameFile(current, state, saveFiller, random, progress);
        !written.ok) {
        putBack();
        step.outcome = ConversionStep::Outcome::Failed;
        step.reason = written.reason;
        return step;
    }
    step.outcome = ConversionStep::Outcome::Converted;
    return step;
}

}  // namespace

std::vector<ConversionStep> ConvertGameDirectory(const fs::path& dir, Random& random,
                                                 const std::function<void()>& progress) {
    std::vector<ConversionStep> steps;
    // The game file comes first, then families 1..kFamilyCount. A failed step does not stop the
    // later ones.
    steps.push_back(convertOne(gameFile(dir), convertedGameFile(dir), random, progress));
    for (int d = 1; d <= kFamilyCount; ++d) {
        steps.push_back(
            convertOne(closedTurnFile(dir, d), convertedClosedTurnFile(dir, d), random, progress));
    }
    return steps;
}

std::string conversionMessage(const ConversionStep& step) {
    // The .KVC name is the file name up to its last dot plus ".KVC": KVCLS3.DAT gives KVCLS3.KVC.
    // A name without a dot gets ".KVC" appended whole.
    const std::string kvc = step.file.substr(0, step.file.rfind('.')) + ".KVC";
    switch (step.outcome) {
        case ConversionStep::Outcome::Converted:
            return {};
        case ConversionStep::Outcome::Missing:
            return step.file + " not found";
        case ConversionStep::Outcome::KvcInTheWay:
            return kvc + " already exists: " + step.file + " was not converted";
        case ConversionStep::Outcome::Unreadable:
            return step.file + " was not converted and is unchanged: " + step.reason;
        case ConversionStep::Outcome::Failed:
            return step.file + " could not be converted and is unchanged: " + step.reason;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace kv
