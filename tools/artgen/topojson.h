#pragma once
// Reads the land polygons of a TopoJSON topology (quantised, delta-encoded
// arcs) into plain rings of longitude / latitude points.
#include <QPointF>
#include <QString>
#include <vector>

namespace artgen {

using Ring = std::vector<QPointF>;  // x = longitude, y = latitude

// Every ring (outer and hole) of every polygon of the named object; empty on a
// damaged file, with the reason in `error`.
std::vector<Ring> readTopoJsonRings(const QString& path, const QString& object, QString* error);

}  // namespace artgen
