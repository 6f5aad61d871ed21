#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

#include "gamedata/session.h"
#include "given_file.h"
#include "ui/common/dialogs.h"
#include "ui/common/game_program.h"
#include "ui/common/help_viewer.h"
#include "ui/common/media_paths.h"
#include "ui/common/music_player.h"
#include "ui/common/pictures.h"
#include "ui/common/screen_look.h"
#include "ui/common/sound_player.h"

namespace {

// The screens are drawn for 640 x 480. On a big desktop they would be
// postage stamps, so unless the user chose a scale for Qt, the largest whole
// factor that still fits the desktop (with room for panels and the frame's
// menu) is used. A whole factor keeps the bitmaps crisp.
void chooseScaleFactor(int& argc, char** argv) {
    for (const char* chosen : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "KV_NO_AUTO_SCALE"}) {
        if (qEnvironmentVariableIsSet(chosen)) {
            return;
        }
    }
    int factor = 1;
    {
        QGuiApplication probe(argc, argv);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect avail = screen->availableGeometry();
            factor = std::max(1, std::min(avail.width() / 640, avail.height() / 520));
        }
    }
    if (factor > 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = kv::app::answerInfoOptions(argc, argv)) {
        return *status;
    }
    chooseScaleFactor(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("korvanth");
    QApplication::setOrganizationName("korvanth");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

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
    dialogs.setLook([&session, &pictures](QWidget& window) {
        kv::ui::ScreenLook::applyColours(window);
        kv::ui::ScreenLook::applySkin(window, session.settings, pictures);
    });
    help.setParent(&program.frame(), Qt::Window);
    program.start();
    kv::app::openGivenFileWhenStarted(QApplication::arguments(), dialogs);
    const int code = QApplication::exec();
    // The help window is this function's, not the frame's, to destroy.
    help.setParent(nullptr);
    return code;
}
