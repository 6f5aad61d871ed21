#include "ui/common/media_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv::ui {

QString mediaDirectory() {
    const QString fromEnv = qEnvironmentVariable("KV_MEDIA_DIR");
    if (!fromEnv.isEmpty()) {
        return fromEnv;
    }
    const QString besideExe = QCoreApplication::applicationDirPath() + "/media";
    if (QFileInfo::exists(besideExe)) {
        return besideExe;
    }
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/korvanth/media";
    if (QFileInfo::exists(installed)) {
        return QDir::cleanPath(installed);
    }
    return besideExe;
}

QString mediaFile(const QString& name) {
    return mediaDirectory() + "/" + name;
}

QString helpDirectory() {
    const QString besideMedia = mediaDirectory() + "/help";
    if (QFileInfo::exists(besideMedia + "/index.html")) {
        return besideMedia;
    }
    return QStringLiteral(KV_SOURCE_DATA_DIR) + "/help";
}

QString programDirectory() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) {
        dir = QDir::homePath() + "/.local/share/korvanth";
    }
    QDir().mkpath(dir);
    return dir;
}

}  // namespace kv::ui
