/*
 * Prints the world tables as a single JSON object on one line: territory names, land and sea
 * neighbours, production bases per territory, family names and colours, and map corners per area.
 * Object keys are the table numbers written as strings, since JSON keys must be strings.
 */
#include <ostream>

#include "gamedata/world_tables.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/json.h"

namespace kv::master {

namespace {

// Writes values as a JSON array of integers separated by commas; an empty range gives [].
template <typename Range>
void writeList(std::ostream& out, const Range& values) {
    out << '[';
    bool first = true;
    for (int v : values) {
        out << (first ? "" : ",") << v;
        first = false;
    }
    out << ']';
}

constexpr const char* kHelp =
    "Usage: korvanth-master world\n"
    "Prints the world tables as one JSON object.\n";

}  // namespace

int cmdWorld(const Args& args, Streams io) {
    CommandArgs cmd("world", io);
    if (auto done = cmd.helpOnly(args, kHelp)) {
        return *done;
    }
    if (!args.empty()) {
        return cmd.bad("takes no arguments");
    }
    const WorldTables& w = world();
    std::ostream& out = io.out;
    out << "{\"territoryNames\":[";
    for (int t = 1; t <= kTerritoryCount; ++t) {
        out << (t > 1 ? "," : "") << jsonString(w.territoryName(t));
    }
    out << "],\"neighbours\":{";
    for (int a = 1; a <= kAreaCount; ++a) {
        out << (a > 1 ? "," : "") << '"' << a << "\":";
        writeList(out, w.neighbours(a));
    }
    out << "},\"seaNeighbours\":{";
    for (int z = 1; z <= kSeaZoneCount; ++z) {
        out << (z > 1 ? "," : "") << '"' << z << "\":";
        writeList(out, w.seaNeighbours(z));
    }
    out << "},\"productionBase\":{";
    for (int t = 1; t <= kTerritoryCount; ++t) {
        // Each territory maps to one production base per good, in good order from 1 to kGoodCount.
        out << (t > 1 ? "," : "") << '"' << t << "\":[";
        for (int g = 1; g <= kGoodCount; ++g) {
            out << (g > 1 ? "," : "") << w.productionBase(g, t);
        }
        out << ']';
    }
    out << "},\"familyNames\":[";
    for (int f = 1; f <= 9; ++f) {
        out << (f > 1 ? "," : "") << jsonString(w.familyName(f));
    }
    out << "],\"familyColours\":[";
    for (int f = 1; f <= kFamilyCount; ++f) {
        const Rgb c = w.familyColour(f);
        // The channels are cast to int so each prints as a number even if stored in a
        // character-sized type.
        out << (f > 1 ? "," : "") << '[' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ']';
    }
    out << "],\"mapCorners\":{";
    for (int a = 1; a <= kAreaCount; ++a) {
        out << (a > 1 ? "," : "") << '"' << a << "\":[";
        // The four corners come out flattened as x,y pairs, giving eight numbers per area:
        // [x1,y1,x2,y2,...].
        const auto& c = w.mapCorners(a);
        for (int p = 0; p < 4; ++p) {
            out << (p > 0 ? "," : "") << c[p].x << ',' << c[p].y;
        }
        out << ']';
    }
    out << "}}\n";
    return 0;
}

}  // namespace kv::master
