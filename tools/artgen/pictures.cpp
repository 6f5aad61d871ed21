/*
 * Paints every picture of the game's interface with QPainter: the title, the land, castle and sea
 * panels, family shields, a leather backdrop, button faces and small icons. A few file-local
 * helpers are shared by the panels and the title: a gradient sky, sine-wave hills, coursed stone,
 * merlons and towers. Each public function builds its own image with newImage and draws into it.
 * For the title, panels, backdrop and buttons, it then ends the painter and passes the image to
 * addGrain. The title reads its letter, sword and gem positions from titleHighlights, so those
 * rectangles and the drawing agree, and its gems, like the shields, take their colours from the
 * world tables.
 */
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "draw_kit.h"
#include "gamedata/world_tables.h"

namespace artgen {

namespace {

// Converts a family's colour from the world tables into a QColor. The title calls it with 1 to 8;
// drawShield passes whatever family it receives.
QColor familyColour(int f) {
    const kv::Rgb c = kv::world().familyColour(f);
    return QColor(c.r, c.g, c.b);
}

// Fills r with a vertical gradient, top at its upper edge and bottom at its lower edge. The sea
// panel also uses it for the water by passing only the lower part of the picture.
void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Fills a wavy ridge whose top stays within amp pixels of baseY, because the two sines are
// weighted 0.6 and 0.4 and so sum to at most 1 in size. The ridge is sampled every 2 pixels from x
// 0 to w, and salt shifts both phases so that layers differ. For the back layer of a 120-high
// landscape, baseY is 66; at x 0 the sines give 0.6·sin 1 + 0.4·sin 2 ≈ 0.87, so the ridge starts
// near y 57.
void hills(QPainter& p, int w, int baseY, int amp, double freq, const QColor& c, int salt) {
    QPainterPath path;
    // The path starts and ends 200 pixels below baseY, so the filled shape covers everything under
    // the ridge down past the picture's bottom for the sizes used here.
    path.moveTo(0, baseY + 200);
    for (int x = 0; x <= w; x += 2) {
        const double y = baseY - amp * (0.6 * std::sin(x * freq + salt) +
                                        0.4 * std::sin(x * freq * 2.3 + salt * 2));
        path.lineTo(x, y);
    }
    path.lineTo(w, baseY + 200);
    path.closeSubpath();
    p.fillPath(path, c);
}

// Draws coursed masonry. Each course is bh high: a sixth of the height, but at least 3 pixels.
// Vertical joints come every 2·bh and are offset by bh on odd courses, so they stagger like
// bricks. For the castle panel's 30-high curtain wall, bh is 5, giving six courses with joints at
// 0, 10, 20… on even rows and 5, 15, 25… on odd ones. The pen set here stays on the painter after
// it returns.
void stoneWall(QPainter& p, const QRectF& r, const QColor& stone) {
    p.fillRect(r, stone);
    p.setPen(QPen(stone.darker(150), 1));
    const double bh = std::max(3.0, r.height() / 6);
    for (double y = r.top() + bh; y < r.bottom(); y += bh) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += bh, ++row) {
        for (double x = r.left() + (row % 2 ? bh : 0); x < r.right(); x += 2 * bh) {
            // Each joint is cut at the wall's bottom, so the last, partial course doesn't draw
            // past it.
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + bh, r.bottom())));
        }
    }
}

// Draws teeth merlons with teeth − 1 equal gaps between them, rising above r's top edge. Only r's
// left, top and width are used, so callers pass a zero height. With 9 teeth over 180 pixels, each
// merlon and gap is 180/17 ≈ 10.6 wide and each merlon is about 9.5 high.
void battlements(QPainter& p, const QRectF& r, const QColor& stone, int teeth) {
    const double tw = r.width() / (2 * teeth - 1);
    for (int i = 0; i < teeth; ++i) {
        // The extra pixel of height overlaps the wall below, so no seam shows between merlon and
        // wall.
        p.fillRect(QRectF(r.left() + 2 * i * tw, r.top() - tw * 0.9, tw, tw * 0.9 + 1), stone);
    }
}

// Draws a stone tower in r with an ink outline. It is topped either by a red cone with a flagpole
// and gold pennant or, when roof is false, by three merlons. The arrow slit is drawn last so it
// lies over the masonry.
void tower(QPainter& p, const QRectF& r, const QColor& stone, bool roof) {
    stoneWall(p, r, stone);
    p.setPen(QPen(colours::kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    if (roof) {
        QPainterPath cone;
        // The cone overhangs the walls by 3 pixels on each side and rises 1.1 times the tower's
        // width. The pole adds 8 more pixels, and the pennant hangs from its top.
        cone.moveTo(r.left() - 3, r.top());
        cone.lineTo(r.center().x(), r.top() - r.width() * 1.1);
        cone.lineTo(r.right() + 3, r.top());
        cone.closeSubpath();
        p.fillPath(cone, QColor(150, 52, 36));
        p.drawPath(cone);
        p.drawLine(QPointF(r.center().x(), r.top() - r.width() * 1.1),
                   QPointF(r.center().x(), r.top() - r.width() * 1.1 - 8));
        p.fillRect(QRectF(r.center().x(), r.top() - r.width() * 1.1 - 8, 7, 4), colours::kGold);
    } else {
        battlements(p, QRectF(r.left(), r.top(), r.width(), 0), stone, 3);
    }
    // Arrow slit.
    p.fillRect(QRectF(r.center().x() - 1, r.top() + r.height() * 0.3, 2.5, r.height() * 0.2),
               colours::kInk);
}

// Draws the sky and three ridges for a w by h panel. Each layer lies lower, with a smaller
// amplitude, a higher frequency and a darker green than the one behind it. It is drawn after that
// one, so nearer hills cover farther ones.
void landscape(QPainter& p, int w, int h) {
    sky(p, QRectF(0, 0, w, h), QColor(120, 170, 210), QColor(230, 220, 180));
    hills(p, w, static_cast<int>(h * 0.55), 10, 0.03, QColor(110, 140, 80), 1);
    hills(p, w, static_cast<int>(h * 0.72), 8, 0.05, QColor(80, 130, 50), 3);
    hills(p, w, static_cast<int>(h * 0.9), 5, 0.07, QColor(60, 105, 40), 5);
}

}  // namespace

// Returns the 18 rectangles in a fixed order that drawTitle relies on: indexes 0–7 are the
// letters, 8–9 the swords and 10–17 the gems. Changing the order or count here moves or breaks the
// title drawing.
std::vector<QRect> titleHighlights() {
    std::vector<QRect> r;
    // The eight letters of the name.
    for (int i = 0; i < 8; ++i) {
        // Letter boxes are 56 wide on a 60-pixel pitch, so box 0 spans x 86–142 and box 7 spans x
        // 506–562, inside the ribbon's straight run from 70 to 570.
        r.emplace_back(86 + i * 60, 58, 56, 78);
    }
    // Two crossed swords beside the name.
    r.emplace_back(40, 60, 40, 90);
    r.emplace_back(560, 60, 40, 90);
    // Eight gems on the ribbon under the name.
    for (int i = 0; i < 8; ++i) {
        // Gems step by 56: the first sits at x 124–144 and the last at x 516–536.
        r.emplace_back(124 + i * 56, 146, 20, 20);
    }
    return r;
}

// Paints the 640×480 title back to front: dusk sky, sun glow, two ridges, the castle silhouette
// and the ribbon. Then come the letters, swords and gems placed in the boxes from titleHighlights,
// and finally the subtitle, before grain is added.
QImage drawTitle() {
    QImage img = newImage(640, 480, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Dusk sky over a hill with a castle.
    sky(p, QRectF(0, 0, 640, 480), QColor(38, 28, 52), QColor(170, 96, 40));
    // The glow's alpha falls from 200 at its centre to 0 at radius 120, so filling the whole
    // picture with it only tints the area round the sun.
    QRadialGradient sun(QPointF(470, 330), 120);
    sun.setColorAt(0, QColor(255, 210, 120, 200));
    sun.setColorAt(1, QColor(255, 210, 120, 0));
    p.fillRect(QRectF(0, 0, 640, 480), sun);
    hills(p, 640, 380, 18, 0.012, QColor(70, 52, 40), 2);
    hills(p, 640, 420, 12, 0.02, QColor(48, 36, 22), 4);
    // Castle silhouette on the ridge.
    const QColor dark(34, 24, 18);
    p.fillRect(QRectF(230, 300, 180, 80), dark);
    battlements(p, QRectF(230, 300, 180, 0), dark, 9);
    // Three towers flank and top the hall. The middle one, at x 300, is 120 high, so its top is at
    // y 260 and carries the flag; the outer two are 90 high.
    for (double x : {210.0, 300.0, 400.0}) {
        const double hgt = x == 300.0 ? 120 : 90;
        p.fillRect(QRectF(x, 380 - hgt, 30, hgt), dark);
        battlements(p, QRectF(x, 380 - hgt, 30, 0), dark, 3);
    }
    // The flag's pole starts at the middle tower's top (y 260). The pennant is an open path,
    // stroked rather than filled.
    QPainterPath flag;
    flag.moveTo(315, 260);
    flag.lineTo(315, 236);
    flag.lineTo(334, 242);
    flag.lineTo(315, 248);
    p.setPen(QPen(dark, 2));
    p.drawPath(flag);
    // Lit windows.
    for (QPointF w : {QPointF(312, 290), QPointF(222, 318), QPointF(412, 318), QPointF(260, 340),
                      QPointF(370, 340)}) {
        p.fillRect(QRectF(w, QSizeF(5, 8)), QColor(255, 200, 90));
    }
    // Banner ribbon behind the name.
    QPainterPath ribbon;
    ribbon.moveTo(70, 52);
    ribbon.lineTo(570, 52);
    ribbon.lineTo(590, 100);
    ribbon.lineTo(570, 172);
    ribbon.lineTo(70, 172);
    ribbon.lineTo(50, 100);
    ribbon.closeSubpath();
    p.fillPath(ribbon, QColor(70, 30, 20, 220));
    p.setPen(QPen(colours::kGold, 3));
    p.drawPath(ribbon);
    // The name, letter by letter in its highlight boxes.
    const std::vector<QRect> boxes = titleHighlights();
    QFont font("URW Bookman");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(64);
    font.setBold(true);
    p.setFont(font);
    const QString name = "KORVANTH";
    // Each letter is laid out as a path at the origin and then moved so that its bounding box is
    // centred on its box, which centres glyphs of any width or baseline. A dark copy offset by 3
    // pixels is filled first as a shadow, then the face, then its outline.
    for (int i = 0; i < 8; ++i) {
        const QRect b = boxes[i];
        QPainterPath letter;
        letter.addText(0, 0, font, name.mid(i, 1));
        const QRectF lb = letter.boundingRect();
        letter.translate(b.center().x() - lb.center().x(), b.center().y() - lb.center().y());
        p.fillPath(letter.translated(3, 3), QColor(20, 10, 5));
        p.fillPath(letter, QColor(242, 222, 150));
        p.setPen(QPen(QColor(120, 80, 20), 1.5));
        p.drawPath(letter);
    }
    // Crossed swords.
    for (int side = 0; side < 2; ++side) {
        const QRect b = boxes[8 + side];
        // Each sword pair is drawn about its box centre. The outer save and restore drop that
        // translation, and the inner pair drops each ±22° rotation, so the second blade doesn't
        // inherit the first one's turn.
        p.save();
        p.translate(b.center());
        for (int k = -1; k <= 1; k += 2) {
            p.save();
            p.rotate(k * 22);
            // The blade runs from 40 above the centre to 22 below it, with the crossguard at 20–25
            // and the grip from 25 to 39, so the two tilted blades cross above the hilts.
            p.fillRect(QRectF(-2.5, -40, 5, 62), QColor(225, 225, 235));
            p.fillRect(QRectF(-11, 20, 22, 5), QColor(200, 170, 60));
            p.fillRect(QRectF(-2, 25, 4, 14), QColor(110, 60, 30));
            p.restore();
        }
        p.restore();
    }
    // Gems in the family colours.
    for (int i = 0; i < 8; ++i) {
        const QRect b = boxes[10 + i];
        // The gradient's centre sits 3 pixels up and left of the gem's centre. It runs from a
        // white highlight through the lightened family colour to a darkened edge. Families are
        // numbered from 1, hence i + 1.
        QRadialGradient g(b.center() - QPointF(3, 3), 10);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.35, familyColour(i + 1).lighter(130));
        g.setColorAt(1, familyColour(i + 1).darker(160));
        p.setBrush(g);
        p.setPen(QPen(colours::kGold, 2));
        p.drawEllipse(QRectF(b).adjusted(2, 2, -2, -2));
    }
    // Subtitle low on the picture (the credits line is shown at y 280 by the screen).
    QFont small("URW Bookman");
    small.setPixelSize(18);
    small.setItalic(true);
    p.setFont(small);
    p.setPen(colours::kGold);
    p.drawText(QRect(0, 440, 640, 30), Qt::AlignCenter,
               "A game of war and lordship in the Middle Ages");
    // The painter is ended before addGrain, so all drawing is in the image before its pixels are
    // changed.
    p.end();
    addGrain(img, 0.12, 11);
    return img;
}

// Draws a 160×120 village panel: landscape, three cottages, a clump of trees and a striped field
// in the bottom-left corner.
QImage drawLandPanel() {
    QImage img = newImage(160, 120, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, 160, 120);
    // A village: cottages, a field and trees.
    for (int i = 0; i < 3; ++i) {
        const double x = 20 + i * 38;
        // Cottages sit at x 20, 58 and 96, and the middle one (i = 1) is 6 pixels lower to make
        // the row less regular.
        const double y = 78 + (i % 2) * 6;
        p.fillRect(QRectF(x, y, 18, 12), QColor(200, 180, 140));
        QPainterPath roof;
        roof.moveTo(x - 2, y);
        roof.lineTo(x + 9, y - 9);
        roof.lineTo(x + 20, y);
        p.fillPath(roof, QColor(150, 110, 50));
        p.fillRect(QRectF(x + 7, y + 5, 4, 7), QColor(80, 50, 30));
    }
    for (int i = 0; i < 5; ++i) {
        // Trees fill three columns at x 118, 130 and 142. i / 3 puts indexes 0–2 in the top row at
        // y 70 and indexes 3–4 in a second row at y 84.
        const double x = 118 + (i % 3) * 12;
        const double y = 70 + (i / 3) * 14;
        p.fillRect(QRectF(x - 1, y + 6, 2, 6), QColor(90, 60, 30));
        p.setBrush(QColor(40, 90, 35));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, y + 3), 6, 7);
    }
    p.setPen(QPen(QColor(200, 180, 60), 1));
    for (int i = 0; i < 6; ++i) {
        // Six strokes fan out from the bottom edge, their lower ends 4 apart and their upper ends
        // 8 apart, to suggest furrows.
        p.drawLine(QPointF(10 + i * 4, 118), QPointF(40 + i * 8, 100));
    }
    p.end();
    addGrain(img, 0.08, 21);
    return img;
}

// Each castle level adds to the one below. Any level under 3 gets only a tall keep, with a door at
// exactly level 2. From level 3 there is an outer curtain wall with corner towers and a gate. From
// level 4 there is also a moat, roofed corner towers and an inner wall. The grain call's last
// argument is 30 + level, so each level passes its own value.
QImage drawCastlePanel(int level) {
    QImage img = newImage(160, 120, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, 160, 120);
    const QColor stone(170, 160, 140);
    // The moat is drawn first so the outer wall covers its top edge.
    if (level >= 4) {
        // Moat round the outer wall.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 110, 150));
        p.drawRoundedRect(QRectF(4, 96, 152, 14), 6, 6);
    }
    if (level >= 3) {
        stoneWall(p, QRectF(14, 70, 132, 30), stone);
        battlements(p, QRectF(14, 70, 132, 0), stone, 12);
        tower(p, QRectF(8, 58, 18, 42), stone.darker(105), level >= 4);
        tower(p, QRectF(134, 58, 18, 42), stone.darker(105), level >= 4);
        // Gate.
        QPainterPath gate;
        gate.addRoundedRect(QRectF(72, 82, 16, 18), 7, 7);
        p.fillPath(gate, QColor(60, 40, 25));
    }
    if (level >= 4) {
        // The inner wall is drawn after the outer wall, so where they overlap, between y 70 and
        // 74, the inner wall shows.
        stoneWall(p, QRectF(36, 46, 88, 28), stone.lighter(105));
        battlements(p, QRectF(36, 46, 88, 0), stone.lighter(105), 8);
    }
    // The keep.
    const QRectF keep = level >= 4 ? QRectF(64, 14, 32, 40)
                                   : (level == 3 ? QRectF(62, 24, 36, 48) : QRectF(58, 30, 44, 70));
    tower(p, keep, stone, false);
    // The flagpole is 16 high and starts 22 above the keep, with a 12×7 red flag to its right at
    // the pole's top.
    p.fillRect(QRectF(keep.center().x() - 0.5, keep.top() - 22, 1.5, 16), colours::kInk);
    p.fillRect(QRectF(keep.center().x() + 1, keep.top() - 22, 12, 7), QColor(190, 30, 30));
    if (level == 2) {
        QPainterPath door;
        door.addRoundedRect(QRectF(74, 80, 12, 20), 5, 5);
        p.fillPath(door, QColor(60, 40, 25));
    }
    p.end();
    addGrain(img, 0.08, 30 + level);
    return img;
}

// Draws a 160×120 sea panel: sky, sea, rows of wave crests and a cog with a square sail.
QImage drawSeaPanel() {
    QImage img = newImage(160, 120, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, 160, 60), QColor(120, 170, 210), QColor(220, 225, 215));
    // The sea's gradient starts at y 55, 5 pixels above the sky's end, so it covers the sky's
    // lower edge and forms the horizon.
    sky(p, QRectF(0, 55, 160, 65), QColor(60, 110, 140), QColor(30, 60, 90));
    p.setPen(QPen(QColor(200, 225, 235), 1.2));
    for (int row = 0; row < 6; ++row) {
        for (int k = 0; k < 7; ++k) {
            // Draws six rows of seven crests 26 apart, with odd rows shifted by 13 so the crests
            // stagger. drawArc takes angles in sixteenths of a degree, so 0 to 180·16 is the upper
            // half of each small ellipse.
            const double x = k * 26 + (row % 2) * 13;
            const double y = 64 + row * 10;
            p.drawArc(QRectF(x, y, 12, 6), 0, 180 * 16);
        }
    }
    // A cog with a square sail.
    QPainterPath hull;
    hull.moveTo(50, 70);
    hull.lineTo(112, 70);
    hull.quadTo(108, 84, 98, 86);
    hull.lineTo(62, 86);
    hull.quadTo(52, 84, 50, 70);
    p.fillPath(hull, QColor(110, 70, 35));
    p.setPen(QPen(colours::kInk, 1.2));
    p.drawPath(hull);
    // The mast at x 81 is the centre of the hull's 50–112 span. The sail's edges are quadratic
    // curves, so its sides bulge.
    p.drawLine(QPointF(81, 70), QPointF(81, 22));
    QPainterPath sail;
    sail.moveTo(64, 28);
    sail.quadTo(81, 24, 98, 28);
    sail.quadTo(102, 46, 98, 62);
    sail.quadTo(81, 58, 64, 62);
    sail.quadTo(60, 46, 64, 28);
    p.fillPath(sail, QColor(235, 225, 200));
    p.drawPath(sail);
    p.fillRect(QRectF(76, 38, 10, 14), QColor(180, 30, 30));
    p.end();
    addGrain(img, 0.06, 41);
    return img;
}

// Draws family's shield at 40×48: a diagonal gradient of the family colour inside the shield
// outline, then that family's emblem clipped to the outline, then a gold rim with a thin ink line
// over it. Families 1–7 have their own emblem; 8 and any other value get the tower.
QImage drawShield(int family) {
    const int w = 40;
    const int h = 48;
    QImage img = newImage(w, h, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    drawShieldOutline(shield, QRectF(3, 3, w - 6, h - 6));
    const QColor c = familyColour(family);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(150));
    p.fillPath(shield, g);
    p.setClipPath(shield);
    // Each family's own emblem, in gold or black for contrast.
    const bool light = c.lightness() > 140;
    const QColor mark = light ? QColor(40, 30, 20) : colours::kGold;
    p.setPen(QPen(mark, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(mark);
    // Emblems are drawn round m, which is 2 pixels above the image centre.
    const QPointF m(w / 2.0, h / 2.0 - 2);
    switch (family) {
        case 1: {  // crown
            QPainterPath crown;
            crown.moveTo(m.x() - 10, m.y() + 8);
            crown.lineTo(m.x() - 11, m.y() - 6);
            crown.lineTo(m.x() - 5, m.y() + 1);
            crown.lineTo(m.x(), m.y() - 9);
            crown.lineTo(m.x() + 5, m.y() + 1);
            crown.lineTo(m.x() + 11, m.y() - 6);
            crown.lineTo(m.x() + 10, m.y() + 8);
            crown.closeSubpath();
            p.drawPath(crown);
            break;
        }
        case 2: {  // tree
            p.drawLine(QPointF(m.x(), m.y() + 12), QPointF(m.x(), m.y() - 2));
            p.drawEllipse(QPointF(m.x(), m.y() - 4), 8, 7);
            break;
        }
        case 3: {  // spiral shell
            p.setBrush(Qt::NoBrush);
            QPainterPath spiral;
            // Uses 61 points with angle t from 0 to 12.6 radians, about two turns. The radius
            // 1.2·e^(0.19t) grows from 1.2 to about 13 pixels at the last point.
            for (int i = 0; i <= 60; ++i) {
                const double t = i * 0.21;
                const double r = 1.2 * std::exp(0.19 * t);
                const QPointF q(m.x() + r * std::cos(t), m.y() + r * std::sin(t));
                i == 0 ? spiral.moveTo(q) : spiral.lineTo(q);
            }
            p.drawPath(spiral);
            break;
        }
        case 4: {  // sun
            p.drawEllipse(m, 5, 5);
            for (int k = 0; k < 12; ++k) {
                // Twelve rays at 30° steps, each from radius 7 to 11, leave a gap around the
                // 5-pixel disc.
                const double a = k * 3.14159265 / 6;
                p.drawLine(QPointF(m.x() + 7 * std::cos(a), m.y() + 7 * std::sin(a)),
                           QPointF(m.x() + 11 * std::cos(a), m.y() + 11 * std::sin(a)));
            }
            break;
        }
        case 5: {  // star
            QPainterPath star;
            for (int k = 0; k < 10; ++k) {
                // Ten vertices alternate between radius 11 and 4.5 in 36° steps, starting straight
                // up, giving a five-pointed star with a point at the top.
                const double a = -3.14159265 / 2 + k * 3.14159265 / 5;
                const double r = k % 2 ? 4.5 : 11;
                const QPointF q(m.x() + r * std::cos(a), m.y() + r * std::sin(a));
                k == 0 ? star.moveTo(q) : star.lineTo(q);
            }
            star.closeSubpath();
            p.drawPath(star);
            break;
        }
        case 6: {  // key
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(m.x(), m.y() - 6), 4.5, 4.5);
            p.drawLine(QPointF(m.x(), m.y() - 1.5), QPointF(m.x(), m.y() + 12));
            p.drawLine(QPointF(m.x(), m.y() + 8), QPointF(m.x() + 5, m.y() + 8));
            p.drawLine(QPointF(m.x(), m.y() + 11), QPointF(m.x() + 4, m.y() + 11));
            break;
        }
        case 7: {  // crossed swords
            for (int k = -1; k <= 1; k += 2) {
                // k = −1 and k = 1 mirror each blade and its crossguard about the vertical centre
                // line.
                p.drawLine(QPointF(m.x() - 9 * k, m.y() - 10), QPointF(m.x() + 8 * k, m.y() + 10));
                p.drawLine(QPointF(m.x() + 3 * k, m.y() + 1), QPointF(m.x() + 8 * k, m.y() - 3));
            }
            break;
        }
        default: {  // tower
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(m.x() - 7, m.y() - 5, 14, 17));
            // Three merlons 3.5 wide on a 5.5 step span the 14-pixel body.
            for (int k = 0; k < 3; ++k) {
                p.drawRect(QRectF(m.x() - 7 + k * 5.5, m.y() - 10, 3.5, 6));
            }
            p.setBrush(c.darker(150));
            p.drawRoundedRect(QRectF(m.x() - 2.5, m.y() + 4, 5, 8), 2, 2);
            break;
        }
    }
    // Clipping is turned off before the border so the strokes, which straddle the outline, aren't
    // cut in half. The 0.8 ink line is drawn over the 2-wide gold one.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours::kGold, 2));
    p.drawPath(shield);
    p.setPen(QPen(colours::kInk, 0.8));
    p.drawPath(shield);
    return img;
}

// Paints a w×h leather backdrop: translucent blotches, one per 4000 pixels of area, then two
// nested rectangles inset 6 and 10 pixels as a tooled border, then grain. At 640×480 that is
// 307200 / 4000 → 76 blotches.
QImage drawBackground(int w, int h) {
    QImage img = newImage(w, h, colours::kScreen);
    QPainter p(&img);
    // Worn leather: soft blotches and a faint tooled border.
    for (int k = 0; k < w * h / 4000; ++k) {
        // Each blotch's position, radius and shade come from grain calls that differ only in their
        // second argument. The radius is 20 plus 70 times a grain value.
        const double x = grain(k, 1, 5) * w;
        const double y = grain(k, 2, 5) * h;
        const double r = 20 + grain(k, 3, 5) * 70;
        // The gradient fades to full transparency at radius r, so filling its bounding square
        // leaves a soft round blotch.
        QRadialGradient g(QPointF(x, y), r);
        const bool darker = grain(k, 4, 5) < 0.5;
        g.setColorAt(0, darker ? QColor(60, 45, 10, 40) : QColor(130, 105, 40, 34));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(x - r, y - r, 2 * r, 2 * r), g);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(130, 104, 34, 120), 2));
    p.drawRect(QRectF(6, 6, w - 12, h - 12));
    p.setPen(QPen(QColor(60, 46, 10, 150), 1));
    p.drawRect(QRectF(10, 10, w - 20, h - 20));
    p.end();
    addGrain(img, 0.1, 51);
    return img;
}

// Paints a 120×32 button face. State 3 draws a flat grey-brown disabled face, state 2 a pressed
// face whose gradient runs dark to light, and any other value the raised face with a bright top.
// When pressed, the bevel colours swap, light on the bottom and right and dark on the top and
// left, so the face looks sunken. Each state passes its own value, 60 + state, to addGrain.
QImage drawButton(int state) {
    const int w = 120;
    const int h = 32;
    QImage img = newImage(w, h, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    if (state == 3) {
        g.setColorAt(0, QColor(150, 140, 112));
        g.setColorAt(1, QColor(118, 108, 84));
    } else if (state == 2) {
        g.setColorAt(0, QColor(170, 140, 40));
        g.setColorAt(1, QColor(226, 200, 80));
    } else {
        g.setColorAt(0, QColor(246, 230, 120));
        g.setColorAt(0.5, QColor(226, 206, 27));
        g.setColorAt(1, QColor(170, 140, 30));
    }
    p.fillRect(QRect(0, 0, w, h), g);
    const QColor hi = state == 2 ? QColor(90, 70, 10) : QColor(255, 245, 200);
    const QColor lo = state == 2 ? QColor(255, 240, 180) : QColor(90, 70, 10);
    p.setPen(QPen(hi, 2));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(QPen(lo, 2));
    // The bottom and right bevel lines use the lower colour and run to w − 1 and h − 1, so they
    // meet the outline drawn next.
    p.drawLine(1, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 1, w - 1, h - 1);
    p.setPen(QPen(colours::kInk, 1));
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    p.end();
    addGrain(img, 0.05, 60 + state);
    return img;
}

// Draws a 24×24 sheet with its top-right corner cut off. With a note, it is parchment with four
// lines at y 8, 11, 14 and 17 and a quill; without one, it is a blank greyed sheet.
QImage drawNotesIcon(bool hasNote) {
    QImage img = newImage(24, 24, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(5, 2);
    sheet.lineTo(16, 2);
    sheet.lineTo(20, 6);
    sheet.lineTo(20, 22);
    sheet.lineTo(5, 22);
    sheet.closeSubpath();
    p.fillPath(sheet, hasNote ? colours::kParchment : QColor(170, 160, 130));
    p.setPen(QPen(colours::kInk, 1));
    p.drawPath(sheet);
    if (hasNote) {
        p.setPen(QPen(QColor(60, 40, 120), 1));
        for (int y = 8; y <= 18; y += 3) {
            p.drawLine(8, y, 17, y);
        }
        // A quill across the sheet.
        p.setPen(QPen(QColor(250, 250, 250), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The white feather runs up to the top right, and a short ink nib continues it at its
        // lower end.
        p.drawLine(QPointF(12, 18), QPointF(22, 3));
        p.setPen(QPen(colours::kInk, 1));
        p.drawLine(QPointF(11, 20), QPointF(13, 17));
    }
    return img;
}

// Draws an arrow pointing up, or down when up is false, and offsets it for the pressed look.
QImage drawArmyArrow(bool up, bool pressed) {
    QImage img = newImage(24, 24, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(12, 3);
    arrow.lineTo(21, 13);
    arrow.lineTo(15, 13);
    arrow.lineTo(15, 21);
    arrow.lineTo(9, 21);
    arrow.lineTo(9, 13);
    arrow.lineTo(3, 13);
    arrow.closeSubpath();
    if (!up) {
        QTransform flip;
        // The flip maps y to 24 − y, so the tip at (12, 3) moves to (12, 21) and the arrow points
        // down within the same 24-pixel square.
        flip.translate(0, 24);
        flip.scale(1, -1);
        arrow = flip.map(arrow);
    }
    // When pressed, the arrow moves 1 pixel right and down and its shadow is drawn with no offset,
    // hidden under it, so the arrow looks pushed onto its shadow. Unpressed, the shadow shows 1.5
    // pixels down and to the right.
    if (pressed) {
        arrow.translate(1, 1);
    }
    p.fillPath(arrow.translated(pressed ? 0 : 1.5, pressed ? 0 : 1.5), QColor(30, 20, 5));
    p.fillPath(arrow, pressed ? QColor(180, 150, 20) : colours::kGold);
    p.setPen(QPen(colours::kInk, 1));
    p.drawPath(arrow);
    return img;
}

// Draws the close button: a 16-pixel red disc with a gold rim and a light cross.
QImage drawCloseIcon() {
    QImage img = newImage(16, 16, colours::kScreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(150, 40, 25));
    p.setPen(QPen(colours::kGold, 1.2));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(QColor(255, 240, 200), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return img;
}

// Unlike the other pictures, this one starts from a transparent ARGB image rather than newImage,
// so the shield's surroundings stay clear.
QImage drawProgramIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn as paths, so every size is sharp rather than a scaled bitmap.
    p.scale(size / 64.0, size / 64.0);
    QPainterPath shield;
    drawShieldOutline(shield, QRectF(6, 4, 52, 56));
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, QColor(140, 110, 40));
    g.setColorAt(1, QColor(70, 50, 12));
    p.fillPath(shield, g);
    p.setPen(QPen(colours::kGold, 3));
    p.drawPath(shield);
    QFont font("URW Bookman");
    font.setPixelSize(36);
    font.setBold(true);
    QPainterPath k;
    k.addText(0, 0, font, "K");
    const QRectF b = k.boundingRect();
    // The letter's bounding box is centred on (32, 30) of the 64-unit grid, slightly above the
    // middle.
    k.translate(32 - b.center().x(), 30 - b.center().y());
    p.fillPath(k, colours::kGold);
    return img;
}

}  // namespace artgen
