#pragma once
// Where the program finds its generated media and help pages, and where it
// keeps its own writable files.
#include <QString>

namespace kv::ui {

// The media directory: $KV_MEDIA_DIR when set, else mediaDirectoryFor the
// executable's directory.
QString mediaDirectory();
QString mediaFile(const QString& name);
// Help pages: beside the media in a build, the install's help directory, or
// data/help of the source tree.
QString helpDirectory();
// The per-user data directory (created on demand).
QString programDirectory();

// The installed data directory (share/korvanth) as seen from an installed
// program in `programDir`.
QString installedDataDirectoryFor(const QString& programDir);
// For a program in `programDir`: media/ beside it (a build folder), else the
// installed data directory's media/ (share/korvanth/media, found through the
// relative path from the installed program's folder), else media/ beside it.
QString mediaDirectoryFor(const QString& programDir);
// The same for help: beside `mediaDir` (a build copies the pages there), else
// the installed data directory's help/, else the source tree's.
QString helpDirectoryFor(const QString& programDir, const QString& mediaDir);

}  // namespace kv::ui
