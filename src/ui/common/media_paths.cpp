/*
 * Works out where media, help pages and per-user writable files live, trying places in a fixed
 * order. For media, a non-empty KV_MEDIA_DIR overrides everything; otherwise the executable's
 * directory decides. mediaDirectoryFor and helpDirectoryFor take that directory as a parameter, so
 * the search can be run for any program location. The help search starts from the media result, so
 * help copied beside the media is found first.
 */
#include "ui/common/media_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KV_DATA_FROM_PROGRAM
// A path relative to the program's folder, cleaned by installedDataDirectoryFor: a program in
// /usr/bin gives /usr/share/korvanth.
#define KV_DATA_FROM_PROGRAM "../share/korvanth"
#endif

namespace kv::ui {

QString installedDataDirectoryFor(const QString& programDir) {
    return QDir::cleanPath(programDir + "/" + QStringLiteral(KV_DATA_FROM_PROGRAM));
}

QString mediaDirectoryFor(const QString& programDir) {
    const QString besideExe = programDir + "/media";
    if (QFileInfo::exists(besideExe)) {
        return besideExe;
    }
    const QString installed = installedDataDirectoryFor(programDir) + "/media";
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    // When neither exists, the path beside the program is returned all the same, and files asked
    // for there are simply missing.
    return besideExe;
}

QString helpDirectoryFor(const QString& programDir, const QString& mediaDir) {
    for (const QString& dir :
         {mediaDir + "/help", installedDataDirectoryFor(programDir) + "/help"}) {
        // A directory counts only when it holds index.html; a bare directory is passed over.
        if (QFileInfo::exists(dir + "/index.html")) {
            return dir;
        }
    }
    // This last choice is returned without checking that it exists.
    return QStringLiteral(KV_SOURCE_DATA_DIR) + "/help";
}

QString mediaDirectory() {
    const QString fromEnv = qEnvironmentVariable("KV_MEDIA_DIR");
    // An empty variable counts as unset.
    if (!fromEnv.isEmpty()) {
        return fromEnv;
    }
    return mediaDirectoryFor(QCoreApplication::applicationDirPath());
}

QString mediaFile(const QString& name) {
    return mediaDirectory() + "/" + name;
}

QString helpDirectory() {
    return helpDirectoryFor(QCoreApplication::applicationDirPath(), mediaDirectory());
}

QString programDirectory() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) {
        // Used only when Qt reports no writable application data location.
        dir = QDir::homePath() + "/.local/share/korvanth";
    }
    // Creating an existing directory does nothing, and a failure is not reported, so the path is
    // returned either way.
    QDir().mkpath(dir);
    return dir;
}

}  // namespace kv::ui
