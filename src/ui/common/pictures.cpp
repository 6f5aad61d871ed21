/*
 * Loads pictures from one directory by file name and caches each result, loaded or null, so each
 * name reaches the disk at most once. image() records every first request in order, checks that
 * the file exists and is not oversized before loading, and caches a null image on any failure.
 * pixmap() goes through image() and gives a null pixmap for a null image.
 */
#include "ui/common/pictures.h"

#include <QFileInfo>
#include <QtDebug>

#include "ui/common/media_paths.h"

namespace kv::ui {

Pictures::Pictures(QString directory) : directory_(std::move(directory)) {
    if (directory_.isEmpty()) {
        directory_ = mediaDirectory();
    }
}

QString Pictures::path(const QString& name) const {
    return directory_ + "/" + name;
}

QImage Pictures::image(const QString& name) {
    auto found = images_.constFind(name);
    if (found != images_.constEnd()) {
        return *found;
    }
    // Only reached on a cache miss, so each name appears once in requested_.
    requested_.append(name);
    QImage loaded;
    const QString file = path(name);
    // A hostile file may claim a huge size; no picture of ours exceeds this.
    constexpr qint64 kLargestPicture = 64LL * 1024 * 1024;
    const QFileInfo info(file);
    if (!info.exists()) {
        qWarning("Picture %s is missing: drawing a plain colour instead", qPrintable(file));
    } else if (info.size() > kLargestPicture || !loaded.load(file)) {
        loaded = QImage();
        qWarning("Picture %s cannot be read: drawing a plain colour instead", qPrintable(file));
    }
    // Failures are cached too, so a bad picture warns once, not every time it is drawn.
    images_.insert(name, loaded);
    return loaded;
}

QPixmap Pictures::pixmap(const QString& name) {
    const QImage img = image(name);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

}  // namespace kv::ui
