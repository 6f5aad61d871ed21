#pragma once
// Every media file of the game, written into one directory.
#include <QImage>
#include <QString>
#include <array>

#include "gamedata/world_tables.h"

namespace artgen {

// The map with its ornaments (compass, title scroll), drawn only where they
// change no area's shape.
QImage decorateMap(const QImage& map, const std::array<kv::AreaCorners, kv::kAreaCount>& corners);

bool writeAllMedia(const QString& dir, const QImage& map,
                   const std::array<kv::AreaCorners, kv::kAreaCount>& corners);

}  // namespace artgen
