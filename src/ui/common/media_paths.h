#pragma once
// Where the program finds its generated media and help pages, and where it
// keeps its own writable files.
#include <QString>

namespace kv::ui {

// The media directory: $KV_MEDIA_DIR when set, else media/ beside the
// executable, else the install's data directory.
QString mediaDirectory();
QString mediaFile(const QString& name);
// Help pages: data/help of the source tree in a build, or beside the media.
QString helpDirectory();
// The per-user data directory (created on demand).
QString programDirectory();

}  // namespace kv::ui
