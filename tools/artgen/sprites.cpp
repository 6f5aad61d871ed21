/*
 * Draws the keyed battle art: a sheet of ship views and a list of named 25×25 sprites. Every image
 * starts filled with the key colour from keyed, and pixels left in that colour count as
 * background. sprite() and stoneBlock() give each tile its canvas and call a drawing lambda on it.
 * drawBattleSprites gathers the tiles with their file names and, for those marked, appends a copy
 * passed through hitMark, which repaints every non-key pixel. shipFromAbove and shipFromSide draw
 * round the origin, so drawShipSheet translates, rotates and scales the painter for each cell
 * before calling them.
 */
#include "sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "draw_kit.h"

namespace artgen {

namespace {

// Side of one ship-sheet cell in pixels; each cell's centre is kCell / 2 = 50.5 from its corner.
constexpr int kCell = 101;

// Makes a w×h RGB image filled with the key colour, the background that every sprite and the ship
// sheet is drawn on.
QImage keyed(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colours::kKey);
    return img;
}

// The ship from above, bow up, centred on the origin.
void shipFromAbove(QPainter& p, int frame) {
    // Wake and bow wave, moving with the frame.
    p.setPen(QPen(QColor(235, 245, 250), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Draws one animation frame of the ship seen from above, bow up, round the origin. The two
    // wake marks move down 2.7 pixels per frame over a cycle of 3, and the bow wave and sail belly
    // shift by 0.6 on odd frames. Frames 0–5 therefore give six distinct combinations; frame 4,
    // for example, has a wake offset of 2.7 and a bob of 0.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        const double y = 26 + k * 8 + (frame % 3) * 2.7;
        // The wake widens as it trails: at y 26 the spread is 6 + 4·0.45 = 7.8, and at y 34 it is
        // 11.4.
        const double spread = 6 + (y - 22) * 0.45;
        p.drawLine(QPointF(-spread, y), QPointF(-spread + 3, y - 3));
        p.drawLine(QPointF(spread, y), QPointF(spread - 3, y - 3));
    }
    const double bob = (frame % 2) ? 0.6 : 0;
    // A 140° arc starting at 20° (angles in sixteenths of a degree) forms the bow wave just ahead
    // of the stem at y −34.
    p.drawArc(QRectF(-11, -36 - bob, 22, 14), 20 * 16, 140 * 16);
    // Hull.
    QPainterPath hull;
    hull.moveTo(0, -34);
    // The hull is two mirrored cubic curves from the pointed bow at y −34 to a flat stern 18 wide
    // at y 26.
    hull.cubicTo(11, -22, 12, 10, 9, 26);
    hull.lineTo(-9, 26);
    hull.cubicTo(-12, 10, -11, -22, 0, -34);
    p.fillPath(hull, QColor(120, 76, 38));
    p.setPen(QPen(QColor(50, 30, 14), 1.4));
    p.drawPath(hull);
    // Deck planks.
    p.setPen(QPen(QColor(160, 112, 62), 0.8));
    for (int x = -6; x <= 6; x += 3) {
        p.drawLine(QPointF(x, -20), QPointF(x, 23));
    }
    // Castles fore and aft.
    p.fillRect(QRectF(-7, 15, 14, 9), QColor(150, 100, 52));
    p.fillRect(QRectF(-5, -26, 10, 7), QColor(150, 100, 52));
    // The yard and sail seen from above, and the mast top.
    p.setPen(QPen(QColor(60, 36, 16), 2));
    p.drawLine(QPointF(-18, -4), QPointF(18, -4));
    QPainterPath sail;
    sail.moveTo(-17, -4);
    // The sail bellies towards the stern from the yard, by 0.6 more on odd frames.
    sail.quadTo(0, 6 + bob, 17, -4);
    sail.lineTo(-17, -4);
    p.fillPath(sail, QColor(238, 228, 204));
    p.setPen(QPen(QColor(120, 100, 80), 0.8));
    p.drawPath(sail);
    p.setBrush(QColor(80, 50, 25));
    p.drawEllipse(QPointF(0, -4), 2.5, 2.5);
    p.fillRect(QRectF(-3, 1, 6, 4), QColor(180, 30, 30));
}

// The ship from the side, for the damage pictures of the panels.
void shipFromSide(QPainter& p, int damageState) {
    // Draws the side view round the origin for damageState 0 (whole), 1 (torn sail and a hole in
    // the hull) or 2 (darker hull, broken mast, fire and smoke).
    QPainterPath hull;
    hull.moveTo(-38, -6);
    hull.lineTo(38, -6);
    hull.quadTo(34, 10, 24, 12);
    hull.lineTo(-24, 12);
    hull.quadTo(-34, 10, -38, -6);
    p.fillPath(hull, damageState == 2 ? QColor(80, 54, 30) : QColor(120, 76, 38));
    p.setPen(QPen(QColor(40, 24, 10), 1.4));
    p.drawPath(hull);
    p.setPen(QPen(QColor(160, 112, 62), 0.8));
    p.drawLine(QPointF(-34, 1), QPointF(34, 1));
    p.setPen(QPen(QColor(50, 30, 14), 2));
    if (damageState < 2) {
        p.drawLine(QPointF(0, -6), QPointF(0, -44));
        QPainterPath sail;
        sail.moveTo(-18, -40);
        sail.quadTo(0, -43, 18, -40);
        sail.quadTo(21, -25, 18, -10);
        sail.quadTo(0, -13, -18, -10);
        sail.quadTo(-21, -25, -18, -40);
        p.fillPath(sail, QColor(238, 228, 204));
        p.setPen(QPen(QColor(120, 100, 80), 0.8));
        p.drawPath(sail);
        if (damageState == 1) {
            // Torn sail and a hole in the hull.
            QPainterPath tear;
            tear.moveTo(4, -30);
            tear.lineTo(12, -26);
            tear.lineTo(6, -20);
            tear.lineTo(11, -15);
            tear.lineTo(2, -18);
            tear.closeSubpath();
            // The tear is filled with the key colour, so it counts as background, like the sheet's
            // empty pixels.
            p.fillPath(tear, colours::kKey);
            p.setBrush(QColor(30, 20, 10));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(-14, 4), 4, 3);
        }
    } else {
        // Broken mast, fire and smoke.
        p.drawLine(QPointF(0, -6), QPointF(3, -22));
        p.drawLine(QPointF(3, -22), QPointF(20, -12));
        p.setPen(Qt::NoPen);
        // Five puffs rise up and to the right, each 4 pixels further across, 6 pixels higher and 1
        // pixel larger than the last.
        for (int k = 0; k < 5; ++k) {
            p.setBrush(QColor(90, 90, 90, 200));
            p.drawEllipse(QPointF(-10 + k * 4, -20 - k * 6), 6 + k, 5 + k);
        }
        p.setBrush(QColor(250, 150, 30));
        p.drawEllipse(QPointF(-10, -10), 6, 7);
        p.setBrush(QColor(255, 230, 90));
        p.drawEllipse(QPointF(-10, -8), 3, 4);
    }
}

// Draws one figure in a 25-pixel tile in its side's tunic colour. Kind 2 is a knight on a horse
// and returns early. Otherwise it is a foot figure with a helmet: kind 0 adds a spear and shield,
// and any other kind gets a bow with its string.
void spriteFigure(QPainter& p, const QColor& tunic, int kind) {
    // kind: 0 soldier, 1 archer, 2 knight
    const QColor skin(232, 190, 150);
    const QColor steel(190, 190, 200);
    const QColor ink(30, 20, 10);
    p.setPen(QPen(ink, 0.9));
    if (kind == 2) {
        // Horse seen from the side, rider on top.
        const QColor coat(120, 80, 45);
        p.setBrush(coat);
        p.drawEllipse(QRectF(3, 11, 15, 7));
        QPolygonF neck;
        neck << QPointF(14, 13) << QPointF(18, 5) << QPointF(21, 6) << QPointF(18, 14);
        p.drawPolygon(neck);
        p.drawEllipse(QRectF(18, 4, 6, 4));
        p.setPen(QPen(QColor(60, 36, 18), 1.2));
        p.drawLine(QPointF(3, 13), QPointF(1, 19));
        p.drawLine(QPointF(18, 5), QPointF(16, 9));
        p.setPen(QPen(ink, 1.3));
        for (double x : {5.0, 8.0, 14.0, 17.0}) {
            p.drawLine(QPointF(x, 17), QPointF(x, 23));
        }
        p.setPen(QPen(ink, 0.9));
        p.setBrush(tunic);
        p.drawRect(QRectF(8, 5, 6, 8));
        p.setBrush(steel);
        p.drawEllipse(QRectF(8.5, 1, 5, 5));
        p.setPen(QPen(QColor(150, 110, 60), 1.4));
        p.drawLine(QPointF(6, 12), QPointF(24, 2));
        return;
    }
    p.setBrush(tunic);
    p.drawRect(QRectF(9, 9, 7, 9));
    p.setBrush(skin);
    p.drawEllipse(QRectF(9.5, 3, 6, 6));
    p.setBrush(steel);
    // The helmet is the upper half of an ellipse drawn over the top of the head.
    p.drawChord(QRectF(9, 2.5, 7, 6), 0, 180 * 16);
    p.setPen(QPen(ink, 1.4));
    p.drawLine(QPointF(10.5, 18), QPointF(10, 23));
    p.drawLine(QPointF(14.5, 18), QPointF(15, 23));
    if (kind == 0) {
        p.setPen(QPen(QColor(150, 110, 60), 1.3));
        p.drawLine(QPointF(19, 2), QPointF(19, 22));
        p.setBrush(steel);
        p.setPen(QPen(ink, 0.8));
        QPainterPath tip;
        tip.moveTo(19, 0);
        tip.lineTo(20.5, 3.5);
        tip.lineTo(17.5, 3.5);
        tip.closeSubpath();
        p.drawPath(tip);
        p.setBrush(tunic.darker(130));
        // The shield is a darker shade of the tunic, drawn after the body so it overlaps the
        // body's left edge.
        p.drawEllipse(QRectF(4, 9, 7, 9));
    } else {
        p.setPen(QPen(QColor(110, 70, 30), 1.4));
        p.setBrush(Qt::NoBrush);
        // A 160° arc from −80° to 80° bows out to the right, and the string joins its ends at x
        // 19.
        p.drawArc(QRectF(14, 3, 8, 17), -80 * 16, 160 * 16);
        p.setPen(QPen(QColor(230, 230, 230), 0.7));
        p.drawLine(QPointF(19, 4.5), QPointF(19, 18.5));
    }
}

// Turns a sprite into its hit version in place. Every non-key pixel is halved and gains 140 more
// red, capped at 255, so (190, 30, 30) becomes (235, 15, 15). A yellow burst with sixteen vertices
// is then drawn at the tile's centre. Key pixels are left alone so the background stays
// background.
void hitMark(QImage& img) {
    // A red flash over the figure and a burst at its middle.
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (c != colours::kKey.rgb()) {
                img.setPixel(x, y,
                             qRgb(std::min(255, qRed(c) / 2 + 140), qGreen(c) / 2, qBlue(c) / 2));
            }
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    for (int k = 0; k < 16; ++k) {
        const double a = k * 3.14159265 / 8;
        const double r = k % 2 ? 3 : 7;
        // Vertices alternate between radius 7 and 3 every 22.5°, giving eight points round (12.5,
        // 12.5), the middle of a 25-pixel tile.
        const QPointF q(12.5 + r * std::cos(a), 12.5 + r * std::sin(a));
        k == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    p.fillPath(star, QColor(255, 230, 60));
    p.setPen(QPen(QColor(200, 40, 20), 0.8));
    p.drawPath(star);
}

// Keyed sprites are drawn without smoothing at their edges, so that no pixel
// half-way between the key and the picture shows as a pink fringe.
QImage sprite(auto&& draw) {
    // Creates a 25×25 keyed tile and runs draw on it with antialiasing off. The lambda may change
    // the painter's state freely, since the painter is discarded once draw returns.
    QImage img = keyed(25, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    return img;
}

// Makes a 25×25 tile of coursed stone in stone's colour and lets extra paint the tile's details
// over it. It then frames the tile with a dark 1-pixel border, so the border is never covered. The
// fill covers the whole tile, so no key colour remains unless extra paints it.
QImage stoneBlock(const QColor& stone, auto&& extra) {
    QImage img = keyed(25, 25);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 25, 25), stone);
    p.setPen(QPen(stone.darker(140), 1));
    // Mortar courses come every 6 pixels (y 6, 12, 18, 24). Joints are 12 apart, starting at x 10
    // on even rows and x 4 on odd ones, so they stagger.
    for (int y = 6; y < 25; y += 6) {
        p.drawLine(0, y, 24, y);
    }
    for (int row = 0; row < 5; ++row) {
        for (int x = (row % 2) ? 4 : 10; x < 25; x += 12) {
            p.drawLine(x, row * 6, x, row * 6 + 6);
        }
    }
    extra(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.drawRect(0, 0, 24, 24);
    return img;
}

}  // namespace

// Lays out an 8×6 grid of 101-pixel cells. Columns 0–6 hold the ship from above, turned by 0°, 15°
// … 90° and scaled by 1.25, with the row giving the animation frame 0–5. Column 7 holds the three
// side views in rows 0–2, and its rows 3–5 stay key-coloured.
QImage drawShipSheet() {
    QImage img = keyed(8 * kCell, 6 * kCell);
    QPainter p(&img);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            // save and restore keep each cell's translate, rotate and scale from adding up across
            // cells.
            p.save();
            p.translate(col * kCell + kCell / 2.0, row * kCell + kCell / 2.0);
            p.rotate(col * 15.0);
            p.scale(1.25, 1.25);
            shipFromAbove(p, row);
            p.restore();
        }
    }
    for (int state = 0; state < 3; ++state) {
        p.save();
        // Side views sit 12 pixels below the cell centre, since the mast reaches 44 above the
        // origin while the hull goes only 12 below it.
        p.translate(7 * kCell + kCell / 2.0, state * kCell + kCell / 2.0 + 12);
        shipFromSide(p, state);
        p.restore();
    }
    return img;
}

// Builds the named battle sprites in a fixed order. Each file name ends in .BMP, and each sprite
// marked withHit is followed by its hit copy, whose name has an extra H. Side 1 units are red and
// side 2 units blue; for side 1, the soldier gives B1SOLD.BMP and then B1SOLDH.BMP.
std::vector<NamedSprite> drawBattleSprites() {
    std::vector<NamedSprite> out;
    // add stores img in the list and, when withHit is set, hands a separate copy to hitMark, so
    // the plain sprite isn't altered by the recolouring.
    auto add = [&](const QString& name, const QImage& img, bool withHit) {
        out.push_back({name + ".BMP", img});
        if (withHit) {
            QImage hit = img;
            hitMark(hit);
            out.push_back({name + "H.BMP", hit});
        }
    };
    const QColor side1(190, 30, 30);
    const QColor side2(30, 60, 170);
    const char* kinds[] = {"SOLD", "ARCH", "KNIG"};
    for (int side = 1; side <= 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            add(QString("B%1%2").arg(side).arg(kinds[k]),
                sprite([&](QPainter& p) { spriteFigure(p, side == 1 ? side1 : side2, k); }), true);
        }
        // The catapult's only side colour is the small block at (10, 9); the rest is the same for
        // both sides.
        add(QString("B%1CATA").arg(side), sprite([&](QPainter& p) {
                const QColor wood(140, 96, 50);
                p.setPen(QPen(QColor(40, 25, 10), 1));
                p.setBrush(wood);
                p.drawRect(3, 15, 19, 4);
                p.drawEllipse(3, 18, 5, 5);
                p.drawEllipse(17, 18, 5, 5);
                p.drawLine(8, 15, 12, 7);
                p.drawLine(16, 15, 12, 7);
                p.setPen(QPen(wood.darker(130), 2));
                p.drawLine(12, 14, 4, 3);
                p.setBrush(QColor(120, 120, 120));
                p.setPen(QPen(QColor(40, 25, 10), 1));
                p.drawEllipse(2, 1, 4, 4);
                p.fillRect(10, 9, 5, 3, side == 1 ? side1 : side2);
            }),
            true);
    }
    const QColor wood(140, 96, 50);
    add("RAM", sprite([&](QPainter& p) {
            p.setPen(QPen(QColor(40, 25, 10), 1));
            p.setBrush(QColor(110, 80, 40));
            QPolygon roof;
            roof << QPoint(2, 12) << QPoint(12, 4) << QPoint(22, 12);
            p.drawPolygon(roof);
            p.setBrush(wood);
            p.drawRect(2, 12, 20, 6);
            p.setBrush(QColor(90, 90, 95));
            p.drawRect(0, 13, 5, 4);
            p.setBrush(QColor(70, 50, 30));
            p.drawEllipse(4, 18, 5, 5);
            p.drawEllipse(15, 18, 5, 5);
        }),
        true);
    // Both towers share one drawing. manned is captured by value, so each call draws its own
    // variant; the manned one adds three helmets and a side 1 red band along the top.
    auto towerSprite = [&](bool manned) {
        return sprite([&, manned](QPainter& p) {
            p.setPen(QPen(QColor(40, 25, 10), 1));
            p.setBrush(wood);
            p.drawRect(5, 3, 15, 19);
            p.setPen(QPen(wood.darker(140), 1));
            for (int y = 7; y < 22; y += 4) {
                p.drawLine(6, y, 19, y);
            }
            p.drawLine(5, 3, 20, 22);
            p.drawLine(20, 3, 5, 22);
            p.setPen(QPen(QColor(40, 25, 10), 1));
            p.setBrush(QColor(70, 50, 30));
            p.drawEllipse(4, 20, 5, 5);
            p.drawEllipse(16, 20, 5, 5);
            if (manned) {
                for (int x : {6, 11, 16}) {
                    p.setBrush(QColor(190, 190, 200));
                    p.drawChord(QRect(x, 0, 5, 6), 0, 180 * 16);
                }
                p.fillRect(6, 3, 14, 2, side1);
            }
        });
    };
    add("TOWER", towerSprite(false), true);
    add("TOWERM", towerSprite(true), true);
    add("STONE", sprite([&](QPainter& p) {
            p.setPen(QPen(QColor(50, 50, 50), 1));
            p.setBrush(QColor(130, 126, 118));
            p.drawEllipse(8, 8, 9, 9);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 166, 158));
            p.drawEllipse(10, 10, 3, 3);
        }),
        false);
    // The stone and door colours are shared by the donjon, wall and gate tiles below, so changing
    // them changes all of those tiles together.
    const QColor stone(160, 150, 132);
    const QColor door(100, 64, 30);
    // The donjon: front row corner, wall, door side, door; back row left, right, middle.
    add("DONJON1",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       p.setBrush(stone.lighter(110));
                       p.setPen(QPen(QColor(40, 30, 20), 1));
                       p.drawEllipse(2, 2, 20, 20);
                       p.fillRect(10, 8, 3, 8, QColor(30, 20, 10));
                   }),
        false);
    add("DONJON2",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       for (int x = 1; x < 25; x += 6) {
                           p.fillRect(x, 0, 3, 3, stone.darker(160));
                       }
                   }),
        false);
    add("DONJON3",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       p.fillRect(9, 6, 6, 14, stone.darker(120));
                       p.fillRect(11, 2, 2, 4, QColor(250, 170, 40));
                   }),
        false);
    add("DONJON4",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       p.setBrush(door);
                       p.setPen(QPen(QColor(30, 20, 10), 1));
                       // The door is an arch: the upper half of a 17×28 ellipse starting at y 4
                       // reaches y 18, and the rectangle from y 17 fills down to the tile's
                       // bottom.
                       p.drawChord(QRect(4, 4, 17, 28), 0, 180 * 16);
                       p.fillRect(4, 17, 17, 8, door);
                       p.setPen(QPen(QColor(60, 60, 60), 1));
                       p.drawLine(5, 12, 20, 12);
                       p.drawLine(5, 19, 20, 19);
                   }),
        true);
    add("DONJON5",
        stoneBlock(stone.darker(110),
                   [&](QPainter& p) {
                       p.setBrush(QColor(150, 52, 36));
                       p.setPen(QPen(QColor(40, 30, 20), 1));
                       QPolygon roof;
                       // The back-row roof halves slope in from opposite sides: DONJON5's apex is
                       // at x 14 with its base reaching the right edge, and DONJON6's apex is at x
                       // 10 with its base reaching the left edge.
                       roof << QPoint(24, 24) << QPoint(4, 24) << QPoint(14, 4);
                       p.drawPolygon(roof);
                   }),
        false);
    add("DONJON6",
        stoneBlock(stone.darker(110),
                   [&](QPainter& p) {
                       p.setBrush(QColor(150, 52, 36));
                       p.setPen(QPen(QColor(40, 30, 20), 1));
                       QPolygon roof;
                       roof << QPoint(0, 24) << QPoint(20, 24) << QPoint(10, 4);
                       p.drawPolygon(roof);
                   }),
        false);
    add("DONJON7",
        stoneBlock(stone.darker(110),
                   [&](QPainter& p) {
                       p.setPen(QPen(QColor(110, 40, 28), 1));
                       for (int y = 2; y < 25; y += 4) {
                           p.drawLine(0, y, 24, y);
                       }
                   }),
        false);
    // The castle wall.
    add("WALL",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       for (int x = 1; x < 25; x += 6) {
                           p.fillRect(x, 0, 3, 4, stone.darker(160));
                       }
                   }),
        true);
    add("WALLOPEN",
        stoneBlock(stone.lighter(108),
                   [&](QPainter& p) {
                       // The open wall has its top 9 rows replaced by a walkway with planks every
                       // 4 pixels.
                       p.fillRect(0, 0, 25, 9, QColor(120, 100, 70));
                       p.setPen(QPen(QColor(90, 70, 45), 1));
                       for (int x = 2; x < 25; x += 4) {
                           p.drawLine(x, 0, x, 8);
                       }
                   }),
        true);
    add("GATE",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       p.fillRect(5, 6, 15, 19, door.darker(120));
                       p.setPen(QPen(QColor(70, 70, 75), 1));
                       for (int x = 7; x < 20; x += 3) {
                           p.drawLine(x, 6, x, 24);
                       }
                       for (int y = 9; y < 25; y += 4) {
                           p.drawLine(5, y, 19, y);
                       }
                   }),
        true);
    add("WALLMAN",
        stoneBlock(stone,
                   [&](QPainter& p) {
                       // Draws three defenders in side 2's blue at x 2, 10 and 18, each a tunic
                       // with a helmet.
                       for (int x : {2, 10, 18}) {
                           p.setBrush(side2);
                           p.setPen(QPen(QColor(30, 20, 10), 1));
                           p.drawRect(x, 4, 5, 6);
                           p.setBrush(QColor(190, 190, 200));
                           p.drawChord(QRect(x, 0, 5, 6), 0, 180 * 16);
                       }
                   }),
        true);
    add("MOAT", sprite([&](QPainter& p) {
            // MOAT uses sprite rather than stoneBlock, so it has no masonry or border. The whole
            // tile is water, with crest pairs at y 4, 11 and 18, the right crest of each pair 3
            // pixels lower.
            p.fillRect(0, 0, 25, 25, QColor(50, 90, 140));
            p.setPen(QPen(QColor(150, 190, 220), 1));
            for (int y = 4; y < 25; y += 7) {
                p.drawArc(QRect(1, y, 8, 4), 0, 180 * 16);
                p.drawArc(QRect(13, y + 3, 8, 4), 0, 180 * 16);
            }
        }),
        false);
    const QColor earth(150, 120, 70);
    // The three outworks share an earth stoneBlock and differ only in which part is darkened: two
    // opposite corners, the top 7 rows, or the left 7 columns.
    add("OUTWORK1",
        stoneBlock(earth,
                   [&](QPainter& p) {
                       p.fillRect(0, 0, 8, 8, earth.darker(140));
                       p.fillRect(17, 17, 8, 8, earth.darker(140));
                   }),
        false);
    add("OUTWORK2",
        stoneBlock(earth, [&](QPainter& p) { p.fillRect(0, 0, 25, 7, earth.darker(140)); }), false);
    add("OUTWORK3",
        stoneBlock(earth, [&](QPainter& p) { p.fillRect(0, 0, 7, 25, earth.darker(140)); }), false);
    // One drawing serves both arrows, and the horizontal one points right. For the vertical one,
    // the painter is moved 25 to the right and turned 90°, which maps (x, y) to (25 − y, x). The
    // tip at (24, 12) therefore lands at (13, 24), and the arrow points down.
    auto arrow = [&](bool horizontal) {
        return sprite([&, horizontal](QPainter& p) {
            p.save();
            if (!horizontal) {
                p.translate(25, 0);
                p.rotate(90);
            }
            p.setPen(QPen(QColor(110, 80, 40), 1));
            p.drawLine(3, 12, 21, 12);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 70, 75));
            QPolygon head;
            head << QPoint(24, 12) << QPoint(19, 9) << QPoint(19, 15);
            p.drawPolygon(head);
            p.setBrush(QColor(240, 240, 240));
            QPolygon f;
            f << QPoint(1, 9) << QPoint(6, 12) << QPoint(1, 15) << QPoint(3, 12);
            p.drawPolygon(f);
            p.restore();
        });
    };
    add("ARROWH", arrow(true), false);
    add("ARROWV", arrow(false), false);
    return out;
}

}  // namespace artgen
