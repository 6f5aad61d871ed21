#pragma once
// Small drawing helpers shared by the pictures and sprites: the game's colours,
// a deterministic grain, and a few shapes drawn the same way everywhere.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

namespace artgen {

namespace colours {
inline const QColor kScreen(92, 72, 18);
inline const QColor kGold(226, 206, 27);
inline const QColor kInk(40, 28, 14);
inline const QColor kParchment(236, 220, 170);
// Sprite pixels of this colour are see-through (the screens mask them out).
inline const QColor kKey(255, 0, 255);
}  // namespace colours

// A repeatable pseudo-random number in [0, 1) for a pair of integers.
double grain(int x, int y, int salt = 0);

// Sprinkles a fine, repeatable texture over a picture (amount 0..1).
void addGrain(QImage& img, double amount, int salt);

QImage newImage(int w, int h, const QColor& fill);

// Saves as BMP (24-bit); returns false when the file cannot be written.
bool saveBmp(const QImage& img, const QString& path);

void drawShieldOutline(QPainterPath& path, const QRectF& r);

}  // namespace artgen
