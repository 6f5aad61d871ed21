/*
 * Decides the colours the two sides' pieces wear in a battle and repaints pictures to match.
 * battleSideColours picks either the two family colours or the drawn red and blue. pieceSwaps and
 * shipSwaps turn a chosen colour into pairs of exact pixel values (drawn to chosen), and recolour
 * applies such a list to an image. drawFamilyMark paints the family's number on a round badge.
 */
#include "ui/battles/family_tint.h"

#include <QPainter>
#include <algorithm>

#include "gamedata/world_tables.h"

namespace kv::ui {

namespace {

// What the hit picture makes of a pixel (a red flash over the figure).
QRgb hitFlash(QRgb c) {
    // Red is halved and raised by 140, capped at 255, while green and blue are halved. For
    // example, (190, 30, 30) becomes (235, 15, 15).
    return qRgb(std::min(255, qRed(c) / 2 + 140), qGreen(c) / 2, qBlue(c) / 2);
}

// Straight blend where t = 0 gives a and t = 1 gives b; each channel is truncated to int.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t),
                  int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

}  // namespace

QColor drawnSideColour(int side) {
    return side == 1 ? QColor(190, 30, 30) : QColor(30, 60, 170);
}

std::array<QColor, 2> battleSideColours(int family1, int family2) {
    const std::array<QColor, 2> drawn{drawnSideColour(1), drawnSideColour(2)};
    // The drawn red and blue are kept when either number is not a family, or when both families
    // share one colour, so the sides never look alike.
    if (!isFamily(family1) || !isFamily(family2)) {
        return drawn;
    }
    const Rgb a = world().familyColour(family1);
    const Rgb b = world().familyColour(family2);
    const QColor ca(a.r, a.g, a.b);
    const QColor cb(b.r, b.g, b.b);
    if (ca == cb) {
        return drawn;
    }
    return {ca, cb};
}

ColourSwaps pieceSwaps(int side, const QColor& colour) {
    const QColor from = drawnSideColour(side);
    const QRgb tunic = from.rgb();
    const QRgb shade = from.darker(130).rgb();
    const QRgb toTunic = colour.rgb();
    const QRgb toShade = colour.darker(130).rgb();
    // The hit-flash forms of both tones are swapped too, so a piece's hit picture takes the new
    // colour as well.
    return {{tunic, toTunic},
            {shade, toShade},
            {hitFlash(tunic), hitFlash(toTunic)},
            {hitFlash(shade), hitFlash(toShade)}};
}

ColourSwaps shipSwaps(const QColor& colour) {
    const QColor sail(238, 228, 204);
    // The sail is only tinted, 30% of the way toward the colour.
    return {{QColor(180, 30, 30).rgb(), colour.rgb()}, {sail.rgb(), mix(sail, colour, 0.3).rgb()}};
}

QImage recolour(QImage image, const ColourSwaps& swaps) {
    if (swaps.empty() || image.isNull()) {
        return image;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) {
                continue;
            }
            // Matching ignores alpha, the first matching pair wins, and a matched pixel comes out
            // fully opaque.
            const QRgb rgb = line[x] | 0xff000000u;
            for (const auto& [from, to] : swaps) {
                if (rgb == (from | 0xff000000u)) {
                    line[x] = to | 0xff000000u;
                    break;
                }
            }
        }
    }
    return image;
}

QString familyMark(int family) {
    return isFamily(family) ? QString::number(family) : QString();
}

void drawFamilyMark(QPainter& painter, const QRectF& box, int family) {
    const QString mark = familyMark(family);
    if (mark.isEmpty()) {
        return;
    }
    const Rgb c = world().familyColour(family);
    // Badge diameter is 48% of the box's shorter side, at least 9; a 25-pixel cell gives 12 and a
    // 9-pixel font.
    const double d = std::max(9.0, std::min(box.width(), box.height()) * 0.48);
    const QRectF badge(box.topLeft(), QSizeF(d, d));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(c.r, c.g, c.b), 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(badge.adjusted(0.75, 0.75, -0.75, -0.75));
    QFont f = painter.font();
    f.setBold(true);
    f.setPixelSize(std::max(7, int(d * 0.75)));
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(badge, Qt::AlignCenter, mark);
    painter.restore();
}

}  // namespace kv::ui
