#pragma once
// The command line of the game: --help, --version, and a game or turn file
// handed over by a file manager or a mail program ("Open with KORVANTH").
#include <QStringList>
#include <filesystem>
#include <optional>

#include "ui/common/dialogs.h"

namespace kv::app {

// Answers --help and --version before any window system is touched, so that
// both work without a display. The exit status, or nothing to go on.
std::optional<int> answerInfoOptions(int argc, char** argv);

// The file named on the command line, once Qt has taken its own options out.
std::optional<std::filesystem::path> givenFile(const QStringList& arguments);

// What the game does with a handed-over file. Until turns can be imported
// from here, it tells the player what the file is.
void openGivenFile(const std::filesystem::path& file, ui::Dialogs& dialogs);

// Calls openGivenFile once the event loop runs (over the title screen) when a
// file was named.
void openGivenFileWhenStarted(const QStringList& arguments, ui::Dialogs& dialogs);

}  // namespace kv::app
