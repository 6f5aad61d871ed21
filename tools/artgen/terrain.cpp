/*
 * Paints the two battle grounds pixel by pixel from layered value noise over grain, then adds
 * small strokes with a QPainter and finishes with addGrain. The noise reads only pixel coordinates
 * and fixed salts, so each call yields the same picture. The meadow tints grass from one field and
 * lays earth where a second, coarser field runs high; the sea stretches its noise into swells and
 * scatters pale arcs as crests.
 */
#include "terrain.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "draw_kit.h"

namespace artgen {

namespace {

// Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so blends meet
// without creases at cell borders.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Value noise: grain at the corners of a lattice of `cell` pixels, blended
// smoothly in between; a few octaves give soft patches with finer detail.
double valueNoise(double x, double y, int cell, int salt) {
    // Example: x = 100 with cell 64 gives fx = 1.5625, x0 = 1 and tx = smooth(0.5625) ≈ 0.593, so
    // the pixel leans towards lattice column 2.
    const double fx = x / cell;
    const double fy = y / cell;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const double tx = smooth(fx - x0);
    const double ty = smooth(fy - y0);
    const double a = grain(x0, y0, salt);
    const double b = grain(x0 + 1, y0, salt);
    const double c = grain(x0, y0 + 1, salt);
    const double d = grain(x0 + 1, y0 + 1, salt);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

// The weights add to 1, so the result is a weighted average of the layers; each layer has its own
// salt so their lattices do not echo one another.
double octaves(double x, double y, int salt) {
    return 0.55 * valueNoise(x, y, 64, salt) + 0.3 * valueNoise(x, y, 24, salt + 1) +
           0.15 * valueNoise(x, y, 8, salt + 2);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t),
                  int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

}  // namespace

QImage drawBattleGround() {
    const int size = 375;
    QImage img(size, size, QImage::Format_RGB32);
    // Muted greens, so that the pieces' family colours (a bright green among
    // them) stand out, and bare earth where the ground is worn.
    const QColor darkGrass(62, 96, 40);
    const QColor lightGrass(112, 142, 62);
    const QColor earth(132, 106, 66);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double g = octaves(x, y, 301);
            const double worn = valueNoise(x, y, 90, 317);
            // Pure dark grass at g = 0.25, pure light at g ≈ 0.806 (0.25 + 1 / 1.8); mix clamps
            // anything beyond.
            QColor c = mix(darkGrass, lightGrass, (g - 0.25) * 1.8);
            if (worn > 0.68) {
                // Earth starts at worn = 0.68 and is complete at worn ≈ 0.847 (0.68 + 1 / 6).
                c = mix(c, earth, (worn - 0.68) * 6);
            }
            img.setPixel(x, y, c.rgb());
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Tufts of grass and a few stones.
    for (int k = 0; k < 700; ++k) {
        const double x = grain(k, 1, 331) * size;
        const double y = grain(k, 2, 331) * size;
        // The same field as the worn test (cell 90, salt 317) with a higher threshold, so bare
        // patches get no tufts and only every fifth point there leaves a stone.
        if (valueNoise(x, y, 90, 317) > 0.72) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 140, 120));
            if (k % 5 == 0) {
                p.drawEllipse(QPointF(x, y), 1.5, 1.1);
            }
            continue;
        }
        p.setPen(QPen(k % 2 ? QColor(48, 80, 30) : QColor(130, 160, 70), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x - 1.5, y - 3));
        p.drawLine(QPointF(x, y), QPointF(x + 1.5, y - 3.5));
    }
    p.end();
    addGrain(img, 0.05, 337);
    return img;
}

QImage drawBattleSea() {
    const int size = 401;
    QImage img(size, size, QImage::Format_RGB32);
    const QColor deep(22, 62, 112);
    const QColor shallow(44, 98, 150);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Stretched along x: long swells rather than round blots.
            const double n = octaves(x * 0.6, y * 1.6, 401);
            img.setPixel(x, y, mix(deep, shallow, (n - 0.25) * 1.7).rgb());
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 260; ++k) {
        const double x = grain(k, 3, 411) * size;
        const double y = grain(k, 4, 411) * size;
        const int alpha = 60 + int(grain(k, 5, 411) * 90);
        p.setPen(QPen(QColor(190, 215, 235, alpha), 1));
        // Angles are in sixteenths of a degree: a 140-degree span from 20 degrees takes the top of
        // a flat ellipse 4 pixels high, which reads as a crest.
        p.drawArc(QRectF(x, y, 8 + grain(k, 6, 411) * 10, 4), 20 * 16, 140 * 16);
    }
    p.end();
    addGrain(img, 0.04, 419);
    return img;
}

}  // namespace artgen
