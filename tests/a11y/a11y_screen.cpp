// kv-a11y-screen SCREEN: the real program (frame, title, Game Slots) with a
// new game in slot 1 whose family 1 turn is open, brought to one screen and
// left running for a screen reader to read. Prints "ready" on its own line
// once the screen is shown. A tool of tests/a11y/screen_reader_test.py,
// never installed.
//
// SCREEN: "Game Slots", "Map", "Army", "Administration", "Ships",
// "Messages", "Turn Manager", "Battle Simulator", "Options", "New Game".
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "turns/turn_manager.h"
#include "ui/common/dialogs_scripted.h"
#include "ui/common/first_turn_game.h"
#include "ui/common/game_program.h"
#include "ui/common/help_viewer.h"
#include "ui/common/music_player.h"
#include "ui/common/pictures.h"
#include "ui/common/sound_player.h"
#include "ui/player/administration_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/ships_screen.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/new_game_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_screen.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

// Builds the game through test::makeFirstTurnGame with the title "Screen reader game", the value 5
// and the program directory. A false result makes main print an error and exit with 1.
bool makeGame(const fs::path& programDir, const fs::path& dir) {
    return test::makeFirstTurnGame(dir, "Screen reader game", 5, programDir);
}

}  // namespace

// Exit codes: 1 when the game or the Game Slots screen can't be made, 2 for a screen name it
// doesn't know. Otherwise it runs the event loop until something else ends the process.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("korvanth");
    // With this off, closing every window doesn't end the event loop, so a screen reader can keep
    // reading until the process is stopped from outside.
    QApplication::setQuitOnLastWindowClosed(false);
    // With no argument, the program stays on the Game Slots screen.
    const QString screen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("Game Slots");
    // Both temporary directories are removed when main returns, so they last for the whole event
    // loop.
    QTemporaryDir programDir;
    QTemporaryDir gameDir;
    const fs::path dir = gameDir.path().toStdString();

    Session session;
    session.programDirectory = programDir.path().toStdString();
    // The game is made before the program starts; the clicks below on the first row and on family
    // 1 expect it to be there.
    if (!makeGame(session.programDirectory, dir)) {
        std::fprintf(stderr, "could not make the game\n");
        return 1;
    }
    ScriptedDialogs dialogs;
    SilentMusicPlayer music;
    SilentSoundPlayer sound(session.settings);
    RecordingHelp help;
    Pictures pictures;
    GameProgram program(session, dialogs, music, sound, help, pictures);
    program.start();
    // The title screen is clicked before the Game Slots screen is fetched and cast.
    QTest::mouseClick(program.titleScreen(), Qt::LeftButton);
    auto* home = qobject_cast<GameSlotsScreen*>(program.gameSlotsScreen());
    if (home == nullptr) {
        std::fprintf(stderr, "no Game Slots screen\n");
        return 1;
    }
    // Row 0 is slot 1. For every screen except Game Slots, Turn Manager and New Game, family 1 is
    // also chosen and its turn opened through the "Open Turn" button. The three excluded screens
    // work from the selected slot alone.
    QTest::mouseClick(home->row(0), Qt::LeftButton);
    if (screen != "Game Slots" && screen != "Turn Manager" && screen != "New Game") {
        QTest::mouseClick(home->familyOption(1), Qt::LeftButton);
        home->button("Open Turn")->click();
    }
    AppContext& ctx = program.context();
    // Owns only the screens built directly below. Screens opened through the navigator are left to
    // the program. The pointer lives until main returns, so its widget stays shown through exec().
    std::unique_ptr<QWidget> dialog;
    if (screen == "Map") {
        program.navigator().open(ScreenId::Map);
    } else if (screen == "Messages") {
        program.navigator().open(ScreenId::Messages);
    } else if (screen == "Battle Simulator") {
        program.navigator().open(ScreenId::BattleSimulator);
    } else if (screen == "Options") {
        program.navigator().open(ScreenId::Options);
    } else if (screen == "Turn Manager") {
        home->openTurnManager();
    } else if (screen == "Army") {
        dialog = std::make_unique<ArmyScreen>(ctx, UnitScreenOpeners{}, &program.frame());
    } else if (screen == "Administration") {
        dialog = std::make_unique<AdministrationScreen>(ctx, UnitScreenOpeners{}, &program.frame());
    } else if (screen == "Ships") {
        dialog = std::make_unique<ShipsScreen>(ctx, &program.frame());
    } else if (screen == "New Game") {
        dialog = std::make_unique<NewGameScreen>(ctx, dir, &program.frame());
    } else if (screen != "Game Slots") {
        std::fprintf(stderr, "unknown screen: %s\n", qPrintable(screen));
        return 2;
    }
    if (dialog) {
        dialog->show();
        dialog->raise();
    }
    // The timer fires only after exec() has started, so "ready" comes after the screen has been
    // shown. The flush matters because stdout is buffered when it goes to a pipe, and a waiting
    // reader would otherwise not see the line.
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
