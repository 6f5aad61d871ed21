/*
 * Gives the artwork a repeatable texture and makes, saves and outlines pictures. grain hashes an
 * (x, y, salt) triple into a value in [0, 1). addGrain turns that value into a signed brightness
 * offset for each pixel, so the same salt always gives the same texture. newImage and saveBmp both
 * work in Format_RGB32, and addGrain's row access depends on that format.
 */
#include "draw_kit.h"

namespace artgen {

double grain(int x, int y, int salt) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps the low 24 bits and divides by 2^24, so the result is at least 0 and always below 1; a
    // hash whose low bits are 0x800000 gives exactly 0.5.
    return (h & 0xffffff) / double(0x1000000);
}

void addGrain(QImage& img, double amount, int salt) {
    for (int y = 0; y < img.height(); ++y) {
        // Reading a scan line as QRgb needs 32 bits per pixel, such as the Format_RGB32 that
        // newImage creates.
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Maps grain's [0, 1) onto an offset of up to ±40·amount; with amount 0.5 the offset
            // runs from -20 to just under +20. The same offset goes on all three channels, clamped
            // to 0..255.
            const double g = (grain(x, y, salt) - 0.5) * 2 * amount * 40;
            const int d = static_cast<int>(g);
            auto c = [&](int v) { return std::clamp(v + d, 0, 255); };
            row[x] = qRgb(c(qRed(row[x])), c(qGreen(row[x])), c(qBlue(row[x])));
        }
    }
}

QImage newImage(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

bool saveBmp(const QImage& img, const QString& path) {
    return img.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

// Flat top across the full width, straight sides down to 45% of the height, then two mirrored
// cubic curves meeting at the bottom centre.
void drawShieldOutline(QPainterPath& path, const QRectF& r) {
    const double midX = r.center().x();
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.45);
    path.cubicTo(r.right(), r.top() + r.height() * 0.8, midX + r.width() * 0.2,
                 r.bottom() - r.height() * 0.08, midX, r.bottom());
    path.cubicTo(midX - r.width() * 0.2, r.bottom() - r.height() * 0.08, r.left(),
                 r.top() + r.height() * 0.8, r.left(), r.top() + r.height() * 0.45);
    path.closeSubpath();
}

}  // namespace artgen
