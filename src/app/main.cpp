#include <QApplication>
#include <QFile>

#include "gamedata/session.h"
#include "given_file.h"
#include "ui/common/dialogs.h"
#include "ui/common/game_program.h"
#include "ui/common/help_viewer.h"
#include "ui/common/media_paths.h"
#include "ui/common/music_player.h"
#include "ui/common/pictures.h"
#include "ui/common/screen_look.h"
#include "ui/common/skin_style.h"
#include "ui/common/sound_player.h"

namespace {

// The screens are drawn for 640 x 480 and grow with the frame (the frame
// chooses the factor as the window changes size, and the player can keep
// 1:1), so Qt's own scale is left as the desktop or the user set it. Boxes
// and small windows built from layouts grow by their font.
void scaleBoxFont(QWidget& window, double factor) {
    if (factor <= 1.0) {
        return;
    }
    QFont font = window.font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
        window.setFont(font);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = kv::app::answerInfoOptions(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("korvanth");
    QApplication::setOrganizationName("korvanth");
    // Fusion, with the skin's faces when chosen and indicators that grow
    // with the screens.
    QApplication::setStyle(new kv::ui::SkinStyle());

    kv::Session session;
    session.programDirectory = QFile::encodeName(kv::ui::programDirectory()).toStdString();
    kv::ui::QtDialogs dialogs;
    kv::ui::FluidSynthMusicPlayer music;
    kv::ui::QtSoundPlayer sound(session.settings);
    kv::ui::HelpViewer help;
    kv::ui::Pictures pictures;

    kv::ui::GameProgram program(session, dialogs, music, sound, help, pictures);
    // Boxes and the help window belong to the frame, so the window manager
    // keeps them in front of the game.
    dialogs.setParent(&program.frame());
    dialogs.setLook([&session, &pictures, &program](QWidget& window) {
        kv::ui::ScreenLook::applyColours(window);
        kv::ui::ScreenLook::applySkin(window, session.settings, pictures);
        scaleBoxFont(window, program.frame().screenScale());
    });
    help.setParent(&program.frame(), Qt::Window);
    program.start();
    kv::app::openGivenFileWhenStarted(QApplication::arguments(), dialogs);
    const int code = QApplication::exec();
    // The help window is this function's, not the frame's, to destroy.
    help.setParent(nullptr);
    return code;
}
