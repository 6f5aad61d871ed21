#pragma once
// Loads the media bitmaps by their file names. A missing or unreadable
// picture gives a null pixmap and one warning in the log: the caller draws a
// plain colour instead, so a damaged installation never crashes a screen.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace kv::ui {

class Pictures {
  public:
    // Reads from `directory`; the media directory when empty.
    explicit Pictures(QString directory = QString());

    QPixmap pixmap(const QString& name);
    QImage image(const QString& name);
    // The full path of a media file, whether it exists or not.
    QString path(const QString& name) const;
    // Every name asked for, in order (once per name): what the screens used.
    const QStringList& requested() const { return requested_; }

  private:
    QString directory_;
    QHash<QString, QImage> images_;
    QStringList requested_;
};

}  // namespace kv::ui
