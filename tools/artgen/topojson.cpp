/*
 * Turns a TopoJSON file into point rings: decodeArcs rebuilds the shared arcs in longitude and
 * latitude, stitchRing joins the arcs a ring names into one point list, and collectGeometry walks
 * the named object, handing every Polygon and MultiPolygon ring to stitchRing. readTopoJsonRings
 * runs these in that order and then drops rings too short to enclose anything.
 */
#include "topojson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace artgen {

namespace {

using Arc = std::vector<QPointF>;

std::vector<Arc> decodeArcs(const QJsonObject& topology) {
    const QJsonObject transform = topology.value("transform").toObject();
    const QJsonArray scale = transform.value("scale").toArray();
    const QJsonArray translate = transform.value("translate").toArray();
    // Positions count as quantised deltas only when scale and translate both have two values;
    // otherwise each pair is read as an absolute point.
    const bool quantised = scale.size() == 2 && translate.size() == 2;
    const double sx = quantised ? scale[0].toDouble() : 1.0;
    const double sy = quantised ? scale[1].toDouble() : 1.0;
    const double tx = quantised ? translate[0].toDouble() : 0.0;
    const double ty = quantised ? translate[1].toDouble() : 0.0;

    std::vector<Arc> arcs;
    for (const QJsonValue& arcValue : topology.value("arcs").toArray()) {
        Arc arc;
        double x = 0;
        double y = 0;
        for (const QJsonValue& pv : arcValue.toArray()) {
            const QJsonArray p = pv.toArray();
            if (p.size() < 2) {
                // A short point is skipped and, in quantised mode, does not move the running
                // position.
                continue;
            }
            if (quantised) {
                // Running sum, then the transform: with x scale 0.1 and translate -180, points
                // [10, 5] then [2, -1] give x = -179 and then x = -178.8.
                x += p[0].toDouble();
                y += p[1].toDouble();
                arc.emplace_back(x * sx + tx, y * sy + ty);
            } else {
                arc.emplace_back(p[0].toDouble(), p[1].toDouble());
            }
        }
        // Every arc is kept, even an empty one, so vector positions stay equal to the arc numbers
        // the rings refer to.
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

Ring stitchRing(const QJsonArray& arcIndexes, const std::vector<Arc>& arcs) {
    Ring ring;
    for (const QJsonValue& v : arcIndexes) {
        const int index = v.toInt();
        const bool reversed = index < 0;
        // Negative numbers name reversed arcs by one's complement: -1 is arc 0 read backwards, -3
        // is arc 2.
        const size_t k = static_cast<size_t>(reversed ? ~index : index);
        if (k >= arcs.size()) {
            // An unknown arc empties the whole ring.
            return {};
        }
        // Copied, so reversing it leaves the shared arc intact for the other rings that use it.
        Arc arc = arcs[k];
        if (reversed) {
            std::reverse(arc.begin(), arc.end());
        }
        // Consecutive arcs share their joining point.
        const size_t first = ring.empty() ? 0 : 1;
        for (size_t i = first; i < arc.size(); ++i) {
            ring.push_back(arc[i]);
        }
    }
    return ring;
}

void collectGeometry(const QJsonObject& geometry, const std::vector<Arc>& arcs,
                     std::vector<Ring>& rings) {
    // Types other than these three add no rings.
    const QString type = geometry.value("type").toString();
    const QJsonArray list = geometry.value("arcs").toArray();
    if (type == "GeometryCollection") {
        for (const QJsonValue& g : geometry.value("geometries").toArray()) {
            collectGeometry(g.toObject(), arcs, rings);
        }
    } else if (type == "Polygon") {
        for (const QJsonValue& r : list) {
            // Outer rings and holes go in alike; rasterLand tells them apart with its odd-even
            // fill.
            rings.push_back(stitchRing(r.toArray(), arcs));
        }
    } else if (type == "MultiPolygon") {
        for (const QJsonValue& polygon : list) {
            for (const QJsonValue& r : polygon.toArray()) {
                rings.push_back(stitchRing(r.toArray(), arcs));
            }
        }
    }
}

}  // namespace

std::vector<Ring> readTopoJsonRings(const QString& path, const QString& object, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull() || !doc.isObject()) {
        *error = "not a JSON document: " + parseError.errorString();
        return {};
    }
    const QJsonObject topology = doc.object();
    const QJsonObject geometry = topology.value("objects").toObject().value(object).toObject();
    // A missing object and a non-object value both read as an empty object here.
    if (geometry.isEmpty()) {
        *error = "no object " + object;
        return {};
    }
    const std::vector<Arc> arcs = decodeArcs(topology);
    std::vector<Ring> rings;
    collectGeometry(geometry, arcs, rings);
    // Fewer than three points encloses nothing; this also drops rings emptied by an unknown arc
    // number.
    std::erase_if(rings, [](const Ring& r) { return r.size() < 3; });
    // The empty list is still returned; callers test for emptiness, as loadMapSources does.
    if (rings.empty()) {
        *error = "no polygons in " + object;
    }
    return rings;
}

}  // namespace artgen
