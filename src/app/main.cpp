#include <QApplication>

#include "frame_window.h"
#include "gamedata/world_tables.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("korvanth");
    QApplication::setOrganizationName("korvanth");
    kv::InitWorldTables();
    kv::app::FrameWindow frame;
    frame.showMaximized();
    return app.exec();
}
