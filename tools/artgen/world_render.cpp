// Drawing the map from its split, placing the reference corners, checking the
// picture against the tables and tuning the seeds.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "world_map.h"

namespace artgen {

namespace {

constexpr int kAreas = kv::kAreaCount;
constexpr int kLand = kv::kTerritoryCount;
using Corners = std::array<kv::AreaCorners, kv::kAreaCount>;

// Ripple lines are drawn in their own colour inside a zone's water, so both sea colours count as
// that water. Otherwise the ripples would cut a zone into rings when it is flooded or read at its
// centre.
bool isSeaClass(QRgb c) {
    return c == palette::kSea || c == palette::kRipple;
}

// 4-connected flood of the pixels that satisfy `take`, marking them `id`.
template <typename Take>
int floodMark(int sx, int sy, int id, std::vector<int16_t>& ids, Take&& take) {
    // This uses an explicit stack instead of recursion because a region can hold many thousands of
    // pixels. It returns the number of pixels it marked.
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    int count = 0;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        // Neighbours off the map are pushed and then dropped here, so the take callback is only
        // asked about pixels on the map.
        if (x < 0 || y < 0 || x >= kW || y >= kH) {
            continue;
        }
        const size_t i = static_cast<size_t>(y) * kW + x;
        // A pixel that already carries any id is never taken again. A region marked earlier
        // therefore blocks this flood, as does a pixel this flood has already marked.
        if (ids[i] != 0 || !take(x, y)) {
            continue;
        }
        ids[i] = static_cast<int16_t>(id);
        ++count;
        stack.push_back({x + 1, y});
        stack.push_back({x - 1, y});
        stack.push_back({x, y + 1});
        stack.push_back({x, y - 1});
    }
    return count;
}

// cornersFor puts P1 and P3 symmetric about the shape's centre, so this midpoint gives that centre
// back. For example, c=(300,200) with ax=5 gives (295+305)/2=300.
kv::MapPoint centreOf(const kv::AreaCorners& c) {
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Chamfer distance of every region pixel to the nearest pixel outside its region.
std::vector<int> regionDepth(const std::vector<int16_t>& ids) {
    // Region pixels start at kInf so that the first relax replaces it. Pixels of no region (id 0
    // or below) stay at 0.
    constexpr int kInf = 1 << 28;
    std::vector<int> dt(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        dt[i] = ids[i] > 0 ? kInf : 0;
    }
    // A neighbour off the map or in another region counts as outside, so the pixel is at most
    // `cost` deep. A neighbour in the same region passes on its own depth plus `cost`. A side step
    // costs 3 and a diagonal 4, so a pixel whose left neighbour is outside gets 3, and the pixel
    // to its right gets 6.
    auto relax = [&](int x, int y, int nx, int ny, int cost) {
        const size_t i = static_cast<size_t>(y) * kW + x;
        if (nx < 0 || ny < 0 || nx >= kW || ny >= kH) {
            dt[i] = std::min(dt[i], cost);
            return;
        }
        const size_t j = static_cast<size_t>(ny) * kW + nx;
        dt[i] = std::min(dt[i], ids[j] == ids[i] ? dt[j] + cost : cost);
    };
    // The forward pass takes distances from the left and upper neighbours, and the backward pass
    // takes them from the right and lower ones. Together the two passes give every pixel its
    // nearest way out.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (ids[static_cast<size_t>(y) * kW + x] > 0) {
                relax(x, y, x - 1, y, 3);
                relax(x, y, x - 1, y - 1, 4);
                relax(x, y, x, y - 1, 3);
                relax(x, y, x + 1, y - 1, 4);
            }
        }
    }
    for (int y = kH - 1; y >= 0; --y) {
        for (int x = kW - 1; x >= 0; --x) {
            if (ids[static_cast<size_t>(y) * kW + x] > 0) {
                relax(x, y, x + 1, y, 3);
                relax(x, y, x + 1, y + 1, 4);
                relax(x, y, x, y + 1, 3);
                relax(x, y, x - 1, y + 1, 4);
            }
        }
    }
    return dt;
}

// Base shape of an area's corners before scaling: centre and two half-diagonals.
struct CornerShape {
    // This is the point from which P1-P3 is measured. cornerShapes chooses it inside the region
    // and away from its edges.
    kv::MapPoint c;
    QPointF d13;  // P1 = c - d13, P3 = c + d13
    QPointF d24;  // P2 = c + shift - d24, P4 = c + shift + d24
    QPointF
        pull;  // moving the P2-P4 diagonal by this brings the corners' mean to the area's centroid
};

// Both half-diagonals are scaled by gain and rounded. A minimum of 1 pixel per axis keeps the
// figure from collapsing. For example, d=(0.6,-2.2) at gain 0.45 rounds to (0,-1), and the 0
// becomes +1.
kv::AreaCorners cornersFor(const CornerShape& s, double gain, double pull = 0) {
    auto off = [&](QPointF d, int minX, int minY) {
        int dx = static_cast<int>(std::lround(d.x() * gain));
        int dy = static_cast<int>(std::lround(d.y() * gain));
        if (std::abs(dx) < minX) {
            dx = d.x() < 0 ? -minX : minX;
        }
        if (std::abs(dy) < minY) {
            dy = d.y() < 0 ? -minY : minY;
        }
        return std::pair{dx, dy};
    };
    // cornerShapes gives every sea zone a horizontal P1-P3 (d13.y is 0) and every territory a
    // slanted one. This flag therefore tells a zone from a territory. A zone keeps the zero axis
    // of each diagonal and is never pulled.
    const bool diamond = s.d13.y() == 0;
    auto [ax, ay] = off(s.d13, 1, diamond ? 0 : 1);
    auto [bx, by] = off(s.d24, diamond ? 0 : 1, 1);
    // The hit test weighs distances from the corners' mean, the colouring starts
    // from the middle of P1-P3: shifting P2-P4 moves the first and not the second.
    const int mx = diamond ? 0 : static_cast<int>(std::lround(s.pull.x() * pull));
    const int my = diamond ? 0 : static_cast<int>(std::lround(s.pull.y() * pull));
    return {kv::MapPoint{s.c.x - ax, s.c.y - ay}, kv::MapPoint{s.c.x + mx - bx, s.c.y + my - by},
            kv::MapPoint{s.c.x + ax, s.c.y + ay}, kv::MapPoint{s.c.x + mx + bx, s.c.y + my + by}};
}

// A corner may lie on the far edge itself, at x==kW or y==kH. insideArea excludes those before it
// reads ids.
bool onMap(const kv::AreaCorners& c) {
    return std::all_of(c.begin(), c.end(), [](const kv::MapPoint& p) {
        return p.x >= 0 && p.y >= 0 && p.x <= kW && p.y <= kH;
    });
}

// mx, my are the mean of the four corners, inertia is their summed squared distance from that
// mean, and den is the sum of both squared diagonal lengths.
struct FastArea {
    double mx, my, inertia, den;
};
FastArea fastOf(const kv::AreaCorners& c) {
    FastArea f{};
    for (const auto& p : c) {
        f.mx += p.x / 4.0;
        f.my += p.y / 4.0;
    }
    for (const auto& p : c) {
        f.inertia += (p.x - f.mx) * (p.x - f.mx) + (p.y - f.my) * (p.y - f.my);
    }
    f.den = std::pow(c[0].x - c[2].x, 2) + std::pow(c[0].y - c[2].y, 2) +
            std::pow(c[1].x - c[3].x, 2) + std::pow(c[1].y - c[3].y, 2);
    return f;
}
double fastS(const FastArea& f, int x, int y) {
    // 4|p-m|² plus the inertia equals the sum of the squared distances from p to the four corners.
    // Thus the score is that sum over the summed squared diagonals, and the lowest score wins. For
    // P1(8,10), P2(10,9), P3(12,10), P4(10,11): at (10,10) the score is 10/20=0.5, and at (12,10)
    // it is 26/20=1.3. The minimum offsets of cornersFor keep den above zero.
    return (4 * ((x - f.mx) * (x - f.mx) + (y - f.my) * (y - f.my)) + f.inertia) / f.den;
}

// Picks for every area the size of its corner figure that makes the hit test
// name the right area for as many of its pixels as it can.
Corners fitCorners(const std::vector<CornerShape>& shapes, const std::vector<int16_t>& ids) {
    // Index 4 is gain 1.0, the figure as measured. The pulls move P2-P4 by none, half or all of
    // the shape's pull.
    static const double kGains[] = {0.45, 0.55, 0.65, 0.8, 1.0, 1.2, 1.45, 1.75};
    static const double kPulls[] = {0, 0.5, 1};
    struct Sample {
        int x, y, id;
    };
    std::vector<Sample> samples;
    // Only every third pixel of each region is sampled, which keeps each trial's scoring cheap.
    for (int y = 1; y < kH; y += 3) {
        for (int x = 1; x < kW; x += 3) {
            const int id = ids[static_cast<size_t>(y) * kW + x];
            if (id > 0) {
                samples.push_back({x, y, id});
            }
        }
    }
    // The corners are points of the area itself (a figure drawn inside it).
    auto insideArea = [&](const kv::AreaCorners& c, int area) {
        return onMap(c) && std::all_of(c.begin(), c.end(), [&](const kv::MapPoint& p) {
                   return p.x < kW && p.y < kH && ids[static_cast<size_t>(p.y) * kW + p.x] == area;
               });
    };
    // best[k] holds the zero-based area with the lowest score at sample k, and bestS[k] holds that
    // score.
    std::vector<int> gainIndex(kAreas, 4);
    std::vector<int> pullIndex(kAreas, 0);
    std::vector<FastArea> fast(kAreas);
    for (int a = 0; a < kAreas; ++a) {
        fast[a] = fastOf(cornersFor(shapes[a], kGains[4]));
    }
    std::vector<int> best(samples.size());
    std::vector<double> bestS(samples.size());
    // This full scan takes the first lowest score, so on a tie the lower area index wins.
    auto fullBest = [&](size_t k, int& b, double& bs) {
        bs = 1000000;
        b = 0;
        for (int a = 0; a < kAreas; ++a) {
            const double s = fastS(fast[a], samples[k].x, samples[k].y);
            if (s < bs) {
                bs = s;
                b = a;
            }
        }
    };
    for (size_t k = 0; k < samples.size(); ++k) {
        fullBest(k, best[k], bestS[k]);
    }
    // There are three rounds of coordinate descent. In each round every area in turn tries its
    // candidate figures while all the other areas stay fixed.
    for (int round = 0; round < 3; ++round) {
        for (int a = 0; a < kAreas; ++a) {
            const FastArea keep = fast[a];
            int bestGain = gainIndex[a];
            int bestPull = pullIndex[a];
            long bestScore = -1;
            for (int trial = 0; trial < static_cast<int>(std::size(kGains) * std::size(kPulls));
                 ++trial) {
                const int g = trial % static_cast<int>(std::size(kGains));
                const int pl = trial / static_cast<int>(std::size(kGains));
                // Trials run through the gains first, so a sea zone stops after its eight unpulled
                // figures.
                if (a >= kLand && pl > 0) {
                    break;
                }
                const kv::AreaCorners trialCorners = cornersFor(shapes[a], kGains[g], kPulls[pl]);
                // A figure that does not lie wholly in its own region is skipped. The exception is
                // the natural figure (gain 1.0, no pull), which is always scored, so every area
                // has at least one candidate.
                if (!insideArea(trialCorners, a + 1) && !(g == 4 && pl == 0)) {
                    continue;
                }
                fast[a] = fastOf(trialCorners);
                long score = 0;
                for (size_t k = 0; k < samples.size(); ++k) {
                    // If a was the best at this sample, its new score may now lose, so the whole
                    // sample is rescanned. Otherwise only a's new score has to beat the stored
                    // best.
                    int b = best[k];
                    if (b == a) {
                        double bs;
                        fullBest(k, b, bs);
                    } else if (fastS(fast[a], samples[k].x, samples[k].y) < bestS[k]) {
                        b = a;
                    }
                    score += (b + 1 == samples[k].id) ? 1 : 0;
                }
                // Prefer the figure closest to its natural size on a tie.
                if (score > bestScore ||
                    (score == bestScore &&
                     std::abs(g - 4) + pl < std::abs(bestGain - 4) + bestPull)) {
                    bestScore = score;
                    bestGain = g;
                    bestPull = pl;
                }
            }
            // The winning figure becomes the area's own. best and bestS are then brought up to
            // date for every sample before the next area is tried.
            gainIndex[a] = bestGain;
            pullIndex[a] = bestPull;
            fast[a] = fastOf(cornersFor(shapes[a], kGains[bestGain], kPulls[bestPull]));
            (void)keep;
            for (size_t k = 0; k < samples.size(); ++k) {
                if (best[k] == a) {
                    fullBest(k, best[k], bestS[k]);
                } else {
                    const double s = fastS(fast[a], samples[k].x, samples[k].y);
                    // Ties go to the lower index, as in fullBest, so the stored bests stay equal
                    // to what a full rescan would give.
                    if (s < bestS[k] || (s == bestS[k] && a < best[k])) {
                        best[k] = a;
                        bestS[k] = s;
                    }
                }
            }
        }
    }
    Corners corners{};
    // Every area must be the one found at its own centre (the keys T and S of
    // the Map screen click there): undo the pull, then grow, where it is not.
    for (int pass = 0; pass < 12; ++pass) {
        // Each pass rebuilds every figure from the current indices. If twelve passes do not settle
        // all areas, the corners built at the start of the last pass are returned. checkMap then
        // reports every centre that still misses.
        for (int a = 0; a < kAreas; ++a) {
            corners[a] = cornersFor(shapes[a], kGains[gainIndex[a]], kPulls[pullIndex[a]]);
        }
        bool allRight = true;
        for (int a = 0; a < kAreas; ++a) {
            const kv::MapPoint c = shapes[a].c;
            if (hitTest(corners, c.x, c.y) == a + 1) {
                continue;
            }
            allRight = false;
            // An area whose centre is not its own first gives up one step of pull. Only then does
            // it grow one gain step, and only if the larger figure still fits inside its region.
            // Each area moves one step per pass, because other areas' changes alter the result.
            if (pullIndex[a] > 0) {
                --pullIndex[a];
            } else if (gainIndex[a] + 1 < static_cast<int>(std::size(kGains)) &&
                       insideArea(cornersFor(shapes[a], kGains[gainIndex[a] + 1], 0), a + 1)) {
                ++gainIndex[a];
            }
        }
        if (allRight) {
            break;
        }
    }
    return corners;
}

// This walks from c in steps along (ux,uy), rounding to whole pixels. It returns the last step
// that is still inside region id, 0 if the first step leaves it, and at most 399. For example,
// from (100,50) going right in a region that ends at x=105, it returns 5.
int reach(const std::vector<int16_t>& ids, kv::MapPoint c, double ux, double uy, int id) {
    int r = 0;
    for (int step = 1; step < 400; ++step) {
        const int x = static_cast<int>(std::lround(c.x + ux * step));
        const int y = static_cast<int>(std::lround(c.y + uy * step));
        if (x < 0 || y < 0 || x >= kW || y >= kH || ids[static_cast<size_t>(y) * kW + x] != id) {
            break;
        }
        r = step;
    }
    return r;
}

std::vector<CornerShape> cornerShapes(const std::vector<int16_t>& ids) {
    const std::vector<int> dt = regionDepth(ids);
    struct Acc {
        double sx = 0, sy = 0;
        long n = 0;
        int minX = kW, minY = kH, maxX = 0, maxY = 0, maxDt = 0;
    };
    // These accumulators are indexed by area id 1..kAreas, and slot 0 is unused.
    std::vector<Acc> acc(kAreas + 1);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const size_t i = static_cast<size_t>(y) * kW + x;
            const int id = ids[i];
            if (id <= 0) {
                continue;
            }
            Acc& a = acc[id];
            a.sx += x;
            a.sy += y;
            ++a.n;
            a.minX = std::min(a.minX, x);
            a.maxX = std::max(a.maxX, x);
            a.minY = std::min(a.minY, y);
            a.maxY = std::max(a.maxY, y);
            a.maxDt = std::max(a.maxDt, dt[i]);
        }
    }
    std::vector<kv::MapPoint> centre(kAreas + 1);
    std::vector<double> centreScore(kAreas + 1, 1e18);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const size_t i = static_cast<size_t>(y) * kW + x;
            const int id = ids[i];
            if (id <= 0 || acc[id].n == 0) {
                continue;
            }
            const Acc& a = acc[id];
            // Deep enough to carry the unit marks, as near the middle as possible.
            if (dt[i] * 4 < a.maxDt * 3) {
                continue;
            }
            const double d = std::hypot(x - a.sx / a.n, y - a.sy / a.n);
            if (d < centreScore[id]) {
                centreScore[id] = d;
                centre[id] = {x, y};
            }
        }
    }
    std::vector<CornerShape> shapes(kAreas);
    for (int a = 1; a <= kAreas; ++a) {
        CornerShape& s = shapes[a - 1];
        const Acc& r = acc[a];
        // An area with no pixels gets a tiny figure in the middle of the map, shaped like a
        // diamond if it is a zone.
        if (r.n == 0) {
            s.c = {kW / 2, kH / 2};
            s.d13 = {2, a > kLand ? 0.0 : 2};
            s.d24 = {a > kLand ? 0.0 : -2, 2};
            continue;
        }
        s.c = centre[a];
        // The four corners sum to 4c plus twice the shift, so their mean is c plus half the shift.
        // Doubling the offset from the centre to the centroid therefore makes a full pull land the
        // mean on the centroid, before rounding.
        s.pull = 2 * QPointF(r.sx / r.n - s.c.x, r.sy / r.n - s.c.y);
        // A zone gets a horizontal and a vertical half-diagonal. Each is the shorter of its two
        // opposite reaches, and never less than 2.
        if (a > kLand) {
            const int h =
                std::max(2, std::min(reach(ids, s.c, -1, 0, a), reach(ids, s.c, 1, 0, a)));
            const int v =
                std::max(2, std::min(reach(ids, s.c, 0, -1, a), reach(ids, s.c, 0, 1, a)));
            s.d13 = QPointF(h, 0);
            s.d24 = QPointF(0, v);
        } else {
            // The slant follows the bounding box, with k being its height over its width, clamped
            // to the range 0.4 to 2.5. For a box 40 wide and 20 high, k=0.5 and
            // (ux,uy)≈(0.894,0.447). P1 then lies up-left, P2 up-right, P3 down-right and P4
            // down-left.
            const double k =
                std::clamp(double(r.maxY - r.minY + 1) / (r.maxX - r.minX + 1), 0.4, 2.5);
            const double ux = 1 / std::sqrt(1 + k * k);
            const double uy = k * ux;
            const int r13 =
                std::max(2, std::min(reach(ids, s.c, -ux, -uy, a), reach(ids, s.c, ux, uy, a)));
            const int r24 =
                std::max(2, std::min(reach(ids, s.c, ux, -uy, a), reach(ids, s.c, -ux, uy, a)));
            s.d13 = QPointF(ux * r13, uy * r13);
            s.d24 = QPointF(-ux * r24, uy * r24);
        }
    }
    return shapes;
}

}  // namespace

// ---- drawing

MapResult buildMap(const MapSources& sources) {
    // This works at full resolution (factor 1), so labels and pixels match one to one.
    const std::vector<uint8_t> land = rasterLand(sources, 1);
    const Labels L = partition(land, 1, sources.seeds);

    // Distance of every water pixel from the nearest shore (chamfer 3-4, so
    // that the ripples follow the coast in smooth curves rather than steps).
    std::vector<int> shore(static_cast<size_t>(kW) * kH);
    // Land starts at 0 and water at a large value. The same two chamfer passes as in regionDepth
    // then give each water pixel its distance from the shore, in thirds of a pixel for straight
    // steps.
    for (int i = 0; i < kW * kH; ++i) {
        shore[i] = land[i] ? 0 : 1 << 20;
    }
    auto relax = [&](int x, int y, int nx, int ny, int cost) {
        if (nx >= 0 && ny >= 0 && nx < kW && ny < kH) {
            shore[y * kW + x] = std::min(shore[y * kW + x], shore[ny * kW + nx] + cost);
        }
    };
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            relax(x, y, x - 1, y, 3);
            relax(x, y, x - 1, y - 1, 4);
            relax(x, y, x, y - 1, 3);
            relax(x, y, x + 1, y - 1, 4);
        }
    }
    for (int y = kH - 1; y >= 0; --y) {
        for (int x = kW - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 3);
            relax(x, y, x + 1, y + 1, 4);
            relax(x, y, x, y + 1, 3);
            relax(x, y, x - 1, y + 1, 4);
        }
    }

    QImage img(kW, kH, QImage::Format_RGB32);
    // Off the map the label is -2, which no test below treats as another area, so nothing is inked
    // along the picture's edge.
    auto label = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= kW || y >= kH) ? -2 : L.at(x, y);
    };
    auto landAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && land[y * kW + x];
    };
    for (int y = 0; y < kH; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            const int a = L.at(x, y);
            const bool isLand = land[y * kW + x] != 0;
            QRgb c;
            if (isLand) {
                // A land pixel is coast when a neighbour on the map is water. The bounds terms are
                // needed because landAt is false off the map, and without them the picture's edge
                // would count as a coast.
                const bool coast =
                    (!landAt(x + 1, y) && x + 1 < kW) || (!landAt(x - 1, y) && x > 0) ||
                    (!landAt(x, y + 1) && y + 1 < kH) || (!landAt(x, y - 1) && y > 0);
                if (coast) {
                    c = palette::kCoast;
                } else if (a > 0) {
                    const int r = label(x + 1, y);
                    const int d = label(x, y + 1);
                    const bool border = (r != -2 && r != a) || (d != -2 && d != a) ||
                                        label(x - 1, y) == -1 || label(x, y - 1) == -1;
                    c = border ? palette::kBorder : palette::kWhite;
                } else {
                    // Land of no territory gets a dot wherever x+2y is a multiple of 9, which
                    // forms diagonal rows of hatching.
                    c = ((x + 2 * y) % 9 == 0) ? palette::kUnknownHatch : palette::kUnknown;
                }
            } else {
                // Only a zone's own pixels are inked. They are inked when the water to the right
                // or below has a different label, whether that is another zone or water of no
                // zone.
                const int r = label(x + 1, y);
                const int d = label(x, y + 1);
                const bool zoneBorder = a > 0 && ((r >= 0 && r != a && !landAt(x + 1, y)) ||
                                                  (d >= 0 && d != a && !landAt(x, y + 1)));
                if (zoneBorder) {
                    c = palette::kZoneBorder;
                } else {
                    const int s = shore[y * kW + x];
                    // Straight steps cost 3, so the ripples fall about 3 pixels from the shore
                    // (values 9 to 11) and 7 pixels from it (values 21 to 23).
                    c = (s >= 9 && s < 12) || (s >= 21 && s < 24) ? palette::kRipple
                                                                  : palette::kSea;
                }
            }
            row[x] = c;
        }
    }

    // A territory must be one white region for the colouring to fill all of
    // it: stray white pieces cut off by the border lines become border ink.
    {
        // Every white piece is flooded within its own label. sizes and owner are indexed by piece
        // number, and index 0 is a placeholder. The cap keeps piece numbers within int16_t.
        std::vector<int16_t> comp(static_cast<size_t>(kW) * kH, 0);
        std::vector<std::pair<int, int>> firstPixel;
        std::vector<int> sizes{0};
        std::vector<int> owner{0};
        int next = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (comp[y * kW + x] != 0 || img.pixel(x, y) != palette::kWhite) {
                    continue;
                }
                ++next;
                if (next > 32000) {
                    break;
                }
                const int a = L.at(x, y);
                sizes.push_back(floodMark(x, y, next, comp, [&](int px, int py) {
                    return img.pixel(px, py) == palette::kWhite && L.at(px, py) == a;
                }));
                owner.push_back(a);
            }
        }
        // Each territory keeps its largest white piece. On equal sizes the one found first,
        // scanning row by row, is kept.
        std::vector<int> biggest(kAreas + 1, 0);
        for (int k = 1; k <= next && k < static_cast<int>(sizes.size()); ++k) {
            const int a = owner[k];
            if (a > 0 && (biggest[a] == 0 || sizes[k] > sizes[biggest[a]])) {
                biggest[a] = k;
            }
        }
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const int k = comp[y * kW + x];
                // Larger pieces (an island joined to the coast by a thread of
                // land) become unknown land rather than a blot of ink.
                if (k > 0 && biggest[owner[k]] != k) {
                    img.setPixel(x, y, sizes[k] >= 12 ? palette::kUnknown : palette::kBorder);
                }
            }
        }
    }

    // Regions as the game will see them, for the corners.
    std::vector<int16_t> ids(static_cast<size_t>(kW) * kH, 0);
    // Regions are rebuilt exactly as checkMap will find them: a territory's white pixels and a
    // zone's sea-coloured pixels. Coast, borders and recoloured pieces belong to no area.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const QRgb c = img.pixel(x, y);
            const int a = L.at(x, y);
            if ((a >= 1 && a <= kLand && c == palette::kWhite) || (a > kLand && isSeaClass(c))) {
                ids[y * kW + x] = static_cast<int16_t>(a);
            }
        }
    }
    MapResult result;
    result.corners = fitCorners(cornerShapes(ids), ids);
    long right = 0, all = 0;
    // The accuracy is measured on every second pixel in both directions, the same grid that
    // checkMap uses.
    for (int y = 0; y < kH; y += 2) {
        for (int x = 0; x < kW; x += 2) {
            const int id = ids[y * kW + x];
            if (id > 0) {
                ++all;
                right += hitTest(result.corners, x, y) == id ? 1 : 0;
            }
        }
    }
    result.hitAccuracy = all ? double(right) / all : 0;
    result.picture = img;
    return result;
}

// ---- check

QString CheckReport::text() const {
    // When a kind has no table pairs, its touching share shows as 100%. When it has no touching
    // pairs, its extra share shows as 0%.
    auto line = [](const char* name, const PairCounts& c) {
        return QString(
                   "%1: %2 of %3 table pairs touch (%4%), %5 of %6 touching pairs are not in the "
                   "tables (%7%)\n")
            .arg(name)
            .arg(c.tableTouching)
            .arg(c.tablePairs)
            .arg(c.tablePairs ? 100.0 * c.tableTouching / c.tablePairs : 100.0, 0, 'f', 1)
            .arg(c.touchingExtra)
            .arg(c.touching)
            .arg(c.touching ? 100.0 * c.touchingExtra / c.touching : 0.0, 0, 'f', 1);
    };
    QString t = line("land-land", agreement.landLand) + line("land-sea ", agreement.landSea) +
                line("sea-sea  ", agreement.seaSea);
    // This line sums the three kinds, member by member, in the order the PairCounts fields are
    // declared.
    const PairCounts all{
        agreement.landLand.tablePairs + agreement.landSea.tablePairs + agreement.seaSea.tablePairs,
        agreement.landLand.tableTouching + agreement.landSea.tableTouching +
            agreement.seaSea.tableTouching,
        agreement.landLand.touching + agreement.landSea.touching + agreement.seaSea.touching,
        agreement.landLand.touchingExtra + agreement.landSea.touchingExtra +
            agreement.seaSea.touchingExtra};
    t += line("all      ", all);
    t += QString("hit test names the right area for %1% of area pixels; least:%2\n")
             .arg(100 * hitAccuracy, 0, 'f', 1)
             .arg(worstHits);
    QString miss, extra;
    for (auto [a, b] : agreement.missing) {
        miss += QString(" %1-%2").arg(a).arg(b);
    }
    for (auto [a, b] : agreement.extra) {
        extra += QString(" %1-%2").arg(a).arg(b);
    }
    t += "table pairs not touching:" + (miss.isEmpty() ? QString(" none") : miss) + "\n";
    t += "touching pairs not in the tables:" + (extra.isEmpty() ? QString(" none") : extra) + "\n";
    for (const QString& f : failures) {
        t += "FAIL: " + f + "\n";
    }
    return t;
}

// Each area is flooded from the midpoint of its P1-P3 through white for a territory or through
// either sea colour for a zone. A failing area is recorded and skipped, so one report lists every
// failure it finds.
CheckReport checkMap(const QImage& source, const Corners& corners) {
    CheckReport report;
    if (source.width() != kW || source.height() != kH) {
        report.failures.push_back(QString("the picture is %1 x %2, not %3 x %4")
                                      .arg(source.width())
                                      .arg(source.height())
                                      .arg(kW)
                                      .arg(kH));
        return report;
    }
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::vector<int16_t> ids(static_cast<size_t>(kW) * kH, 0);
    for (int a = 1; a <= kAreas; ++a) {
        const kv::MapPoint c = centreOf(corners[a - 1]);
        if (c.x < 0 || c.y < 0 || c.x >= kW || c.y >= kH) {
            report.failures.push_back(QString("centre of area %1 is off the map").arg(a));
            continue;
        }
        const QRgb colour = img.pixel(c.x, c.y);
        const bool land = a <= kLand;
        if (land ? colour != palette::kWhite : !isSeaClass(colour)) {
            report.failures.push_back(QString("centre of area %1 (%2, %3) is not %4")
                                          .arg(a)
                                          .arg(c.x)
                                          .arg(c.y)
                                          .arg(land ? "white" : "open water"));
            continue;
        }
        // A centre that an earlier area's flood has already reached means two areas would share
        // one region. Areas are flooded in id order, so the earlier id is named first.
        const int other = ids[static_cast<size_t>(c.y) * kW + c.x];
        if (other != 0) {
            report.failures.push_back(
                QString("areas %1 and %2 share one region").arg(other).arg(a));
            continue;
        }
        floodMark(c.x, c.y, a, ids, [&](int x, int y) {
            const QRgb p = img.pixel(x, y);
            return land ? p == palette::kWhite : isSeaClass(p);
        });
    }
    std::set<std::pair<int, int>> touching;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int a = ids[static_cast<size_t>(y) * kW + x];
            if (a == 0) {
                continue;
            }
            // This scans half of a 5 x 5 window: the two rows below and the right side of the own
            // row. Each pair of pixels is therefore looked at once. The two-pixel reach bridges a
            // one-pixel border, zone line or coast line.
            for (int dy = 0; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if ((dy == 0 && dx <= 0) || x + dx < 0 || x + dx >= kW || y + dy >= kH) {
                        continue;
                    }
                    const int b = ids[static_cast<size_t>(y + dy) * kW + x + dx];
                    if (b != 0 && b != a) {
                        // Pairs are stored smaller id first, as compareWithTables expects, and the
                        // set removes duplicates.
                        touching.insert(a < b ? std::pair{a, b} : std::pair{b, a});
                    }
                }
            }
        }
    }
    report.agreement = compareWithTables({touching.begin(), touching.end()});
    auto judge = [&](const char* name, const PairCounts& c) {
        // Integer arithmetic avoids rounding. For example, 37 of 40 touching gives 3700 < 3800,
        // which fails at 92.5%. A kind with no pairs is not judged.
        if (c.tablePairs && c.tableTouching * 100 < c.tablePairs * 95) {
            report.failures.push_back(
                QString("%1: fewer than 95% of the table pairs touch").arg(name));
        }
        if (c.touching && c.touchingExtra * 100 > c.touching * 5) {
            report.failures.push_back(
                QString("%1: more than 5% of touching pairs are not neighbours").arg(name));
        }
    };
    judge("land-land", report.agreement.landLand);
    judge("land-sea", report.agreement.landSea);
    judge("sea-sea", report.agreement.seaSea);
    // Each listed area must touch no territory at all. Touching zones is allowed.
    for (int island : {1, 2, 62, 63, 71, 87, 88}) {
        for (auto [a, b] : touching) {
            if ((a == island && b <= kLand) || (b == island && a <= kLand)) {
                report.failures.push_back(
                    QString("island %1 touches land %2").arg(island).arg(a == island ? b : a));
            }
        }
    }
    // This is the rule fitCorners' last passes aim for: the hit test at an area's own centre must
    // name that area.
    for (int a = 1; a <= kAreas; ++a) {
        const kv::MapPoint c = centreOf(corners[a - 1]);
        const int hit = hitTest(corners, c.x, c.y);
        if (hit != a) {
            report.failures.push_back(
                QString("the hit test at the centre of area %1 names area %2").arg(a).arg(hit));
        }
    }
    long right = 0, all = 0;
    std::vector<long> areaRight(kAreas + 1, 0), areaAll(kAreas + 1, 0);
    for (int y = 0; y < kH; y += 2) {
        for (int x = 0; x < kW; x += 2) {
            const int id = ids[static_cast<size_t>(y) * kW + x];
            if (id > 0) {
                ++all;
                ++areaAll[id];
                const bool ok = hitTest(corners, x, y) == id;
                right += ok ? 1 : 0;
                areaRight[id] += ok ? 1 : 0;
            }
        }
    }
    report.hitAccuracy = all ? double(right) / all : 0;
    // Shares are sorted ascending, with ties broken by area number. The eight lowest are listed as
    // rounded percentages.
    std::vector<std::pair<double, int>> worst;
    for (int a = 1; a <= kAreas; ++a) {
        if (areaAll[a] > 0) {
            worst.emplace_back(double(areaRight[a]) / areaAll[a], a);
        }
    }
    std::sort(worst.begin(), worst.end());
    for (size_t k = 0; k < worst.size() && k < 8; ++k) {
        report.worstHits +=
            QString(" %1 (%2%)").arg(worst[k].second).arg(100 * worst[k].first, 0, 'f', 0);
    }
    return report;
}

// ---- tuning

namespace {

// This is a xorshift generator on 64 bits that returns bits 11 to 42 of the state. The fixed start
// state makes the sequence of draws the same on every run.
struct Rng {
    uint64_t s = 0x9e3779b97f4a7c15ull;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<uint32_t>(s >> 11);
    }
    int range(int lo, int hi) {
        // Both bounds are inclusive, and hi must not be below lo.
        return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
    }
};

// The seed's map pixel is scaled down to the coarse grid, so with factor 2 the pixel (101,57)
// becomes (50,28). The cell there must be land for a territory and water for a zone.
bool seedFits(const std::vector<uint8_t>& land, int factor, int a, const Seed& s) {
    const int w = kW / factor;
    const int h = kH / factor;
    const int x = s.x / factor;
    const int y = s.y / factor;
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return false;
    }
    return (land[static_cast<size_t>(y) * w + x] != 0) == (a <= kLand);
}

// This searches square rings of growing radius, in cells of factor map pixels, up to 59 cells out.
// It takes the first fitting cell, scanning each ring row by row from the top left. If none fits,
// the seed is left where it was, and its weight is always kept.
void snapSeed(const std::vector<uint8_t>& land, int factor, int a, Seed& s) {
    for (int r = 0; r < 60; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                Seed t{s.x + dx * factor, s.y + dy * factor, s.w};
                if (std::max(std::abs(dx), std::abs(dy)) == r && seedFits(land, factor, a, t)) {
                    s = t;
                    return;
                }
            }
        }
    }
}

}  // namespace

int tuneSeeds(MapSources& sources, int iterations, int factor, const QString& savePath,
              bool seaOnly) {
    // Tuning works on the coarse mask, so each trial partition costs about 1/factor² of a full
    // one.
    const std::vector<uint8_t> land = rasterLand(sources, factor);
    Seeds seeds = sources.seeds;
    for (int a = 1; a <= kAreas; ++a) {
        if (!seedFits(land, factor, a, seeds[a - 1])) {
            snapSeed(land, factor, a, seeds[a - 1]);
        }
    }
    auto evaluate = [&](const Seeds& s, Agreement& ag) {
        const Labels L = partition(land, factor, s);
        ag = compareWithTables(labelContacts(L));
        std::vector<int> count(kAreas + 1, 0);
        for (int16_t v : L.area) {
            if (v > 0) {
                ++count[v];
            }
        }
        int penalty = 0;
        for (int a = 1; a <= kAreas; ++a) {
            // There is a penalty of 20 for each area smaller than 30/(factor²) cells. With factor
            // 2 the limit is 7 cells, and from factor 6 up it is 0, so the penalty never applies.
            penalty += count[a] < 30 / (factor * factor) ? 20 : 0;
        }
        // Every kind of pair weighs by its share, so that the few sea-sea
        // pairs count as much as the many land-land ones.
        auto weigh = [](const PairCounts& c) {
            // Errors are counted per thousand table pairs. For example, 200 land-land pairs with 6
            // missing and 4 extra give 50.
            const int errors = (c.tablePairs - c.tableTouching) + c.touchingExtra;
            return c.tablePairs ? errors * 1000 / c.tablePairs : 0;
        };
        // A stray touch between zones costs more: there are few sea-sea pairs,
        // so each one moves that share by nearly two in a hundred.
        return weigh(ag.landLand) + weigh(ag.landSea) + weigh(ag.seaSea) +
               ag.seaSea.touchingExtra * 2000 / std::max(1, ag.seaSea.touching) + penalty;
    };
    Agreement current;
    int cost = evaluate(seeds, current);
    Rng rng;
    for (int it = 0; it < iterations; ++it) {
        std::vector<int> trouble;
        // An area is listed once for each bad pair it is in, so areas in more bad pairs are drawn
        // more often.
        for (auto [a, b] : current.missing) {
            trouble.push_back(a);
            trouble.push_back(b);
        }
        for (auto [a, b] : current.extra) {
            trouble.push_back(a);
            trouble.push_back(b);
        }
        if (seaOnly) {
            std::erase_if(trouble, [](int area) { return area <= kLand; });
        }
        // Seven draws in ten pick an area from a bad pair. The others pick any area, or any zone
        // when seaOnly is set.
        const int a = (!trouble.empty() && rng.range(0, 9) < 7)
                          ? trouble[rng.range(0, static_cast<int>(trouble.size()) - 1)]
                          : rng.range(seaOnly ? kLand + 1 : 1, kAreas);
        Seeds trial = seeds;
        Seed& s = trial[a - 1];
        // Six trials in ten move the seed up to r pixels on each axis, staying on the map. A move
        // onto the wrong kind of cell is dropped unevaluated, but it still uses up an iteration.
        // The other trials change the head start by up to 250, within 0 to 3000.
        if (rng.range(0, 9) < 6) {
            const int r = rng.range(3, 18);
            s.x = std::clamp(s.x + rng.range(-r, r), 0, kW - 1);
            s.y = std::clamp(s.y + rng.range(-r, r), 0, kH - 1);
            if (!seedFits(land, factor, a, s)) {
                continue;
            }
        } else {
            s.w = std::clamp(s.w + rng.range(-250, 250), 0, 3000);
        }
        Agreement ag;
        const int c = evaluate(trial, ag);
        // An equal cost is accepted too, so the seeds can drift across flat stretches. Only a
        // strict gain is logged.
        if (c <= cost) {
            if (c < cost) {
                qInfo("iteration %d: cost %d (missing %zu, extra %zu)", it, c, ag.missing.size(),
                      ag.extra.size());
            }
            cost = c;
            seeds = trial;
            current = ag;
            // The sources and the file follow every accepted step, so a run that is stopped early
            // keeps its best seeds so far.
            sources.seeds = seeds;
            if (!savePath.isEmpty()) {
                saveSeeds(savePath, seeds);
            }
        }
    }
    sources.seeds = seeds;
    return cost;
}

// This writes C++ source text with one row of eight numbers per area, P1 to P4 in stored order.
// Above each row is a comment with the 1-based id and the name, and sea zones are numbered from 1
// after the territories.
QString cornersSource(const Corners& corners) {
    QString s;
    s += "// Corners of every area on the map picture; written by the art generator\n"
         "// together with the map itself (tools/artgen), since they are pixels of it.\n"
         "// x1, y1, x2, y2, x3, y3, x4, y4: P1..P4 clockwise, upper-left first for a\n"
         "// territory, left first for a sea zone.\n"
         "#include \"gamedata/world_tables.h\"\n\n"
         "namespace kv::world_data {\n\n"
         "const std::array<std::array<int16_t, 8>, kAreaCount> kMapCorners = {{\n";
    for (int a = 0; a < kAreas; ++a) {
        const auto& c = corners[a];
        const QString name = a < kLand ? QString::fromStdString(kv::world_data::kTerritoryNames[a])
                                       : QString("Sea Zone %1").arg(a + 1 - kLand);
        s += QString("    // %1 %2\n").arg(a + 1).arg(name);
        s += QString("    {{%1, %2, %3, %4, %5, %6, %7, %8}},\n")
                 .arg(c[0].x)
                 .arg(c[0].y)
                 .arg(c[1].x)
                 .arg(c[1].y)
                 .arg(c[2].x)
                 .arg(c[2].y)
                 .arg(c[3].x)
                 .arg(c[3].y);
    }
    s += "}};\n\n}  // namespace kv::world_data\n";
    return s;
}

}  // namespace artgen
