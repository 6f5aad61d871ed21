/*
 * Handles the command line: answerInfoOptions scans raw argv for help or version flags, and
 * givenFile picks a path from Qt's argument list. openGivenFileWhenStarted defers openGivenFile to
 * the event loop, which describes the inspected file as information if readable, otherwise as a
 * warning.
 */
#include "given_file.h"

#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "gamedata/turn_file_info.h"
#include "ui/common/turn_file_text.h"

#ifndef KV_VERSION
// Builds without KV_VERSION defined report this for --version.
#define KV_VERSION "development"
#endif

namespace kv::app {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth [FILE]\n"
    "A turn-based war game of the Middle Ages for up to eight noble families,\n"
    "played by e-mail or hot-seat on one computer.\n"
    "\n"
    "  FILE       a game or turn file (KVPLAn.DAT, KVCLSn.DAT, KVGAME.DAT) to open:\n"
    "             the game starts and says what the file holds\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The standard Qt options, such as -platform NAME, are understood too.\n"
    "Settings, game slots and custom tactics are kept in the per-user data folder\n"
    "(~/.local/share/korvanth/korvanth); each game lives in the folder chosen for its slot.\n";

}  // namespace

std::optional<int> answerInfoOptions(int argc, char** argv) {
    // The first help or version flag returns status 0; with none, nullopt lets startup continue.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("korvanth %s\n", KV_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> givenFile(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Index 0 is the program; the first argument not starting with a dash is the file, later
        // ones are ignored.
        if (!arguments[i].startsWith('-')) {
            return std::filesystem::path(QFile::encodeName(arguments[i]).toStdString());
        }
    }
    return std::nullopt;
}

void openGivenFile(const std::filesystem::path& file, ui::Dialogs& dialogs) {
    const TurnFileInfo info = inspectTurnFile(file);
    const QString text = ui::turnFileText(file, info);
    if (info.readable) {
        dialogs.information(text);
    } else {
        dialogs.warning(text);
    }
}

void openGivenFileWhenStarted(const QStringList& arguments, ui::Dialogs& dialogs) {
    if (const auto file = givenFile(arguments)) {
        // Zero delay runs it once the event loop starts; dialogs is captured by reference and must
        // outlive the call.
        QTimer::singleShot(0, [file = *file, &dialogs] { openGivenFile(file, dialogs); });
    }
}

}  // namespace kv::app
