/*
 * Decorates the built world map and writes every game media file into one directory. decorateMap
 * adds waves, a compass rose and the world's name, each placed only after a pixel scan finds plain
 * sea or unknown land around the spot. writeAllMedia collects the pictures as name and image pairs
 * and saves them as BMP. It then writes the icon, the title highlight rectangles, the tunes and
 * the sounds. Last it writes proof images into an artgen-proofs directory beside the output. Its
 * result reports failures in the game files only; the proofs never change it.
 */
#include "media.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTextStream>
#include <cmath>

#include "audio.h"
#include "draw_kit.h"
#include "pictures.h"
#include "sprites.h"
#include "terrain.h"
#include "world_map.h"

namespace artgen {

namespace {

bool isSea(QRgb c) {
    // Ripple counts as sea so that wave marks already drawn do not block later placements.
    return c == palette::kSea || c == palette::kRipple;
}
bool isUnknown(QRgb c) {
    return c == palette::kUnknown || c == palette::kUnknownHatch;
}

// True when every pixel within `r` of the centre satisfies `ok`.
template <typename Ok>
bool clearDisc(const QImage& img, int cx, int cy, int r, Ok&& ok) {
    // Scans the whole (2r+1)-pixel square around the centre, corners included. Any pixel off the
    // picture fails the test, so nothing is placed against an edge.
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || !ok(img.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

void compassRose(QPainter& p, QPointF c, double r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    for (int k = 0; k < 8; ++k) {
        // Point 0 faces up, because y grows downward; the rest follow every 45 degrees. Even
        // points have length r and odd ones 0.6r. Each point is two triangles from the centre, one
        // in a light shade and one in a dark shade; the north point is red.
        const double a = k * 3.14159265 / 4 - 3.14159265 / 2;
        const double len = k % 2 ? r * 0.6 : r;
        const QPointF tip(c.x() + len * std::cos(a), c.y() + len * std::sin(a));
        const QPointF l(c.x() + r * 0.14 * std::cos(a - 1.57),
                        c.y() + r * 0.14 * std::sin(a - 1.57));
        const QPointF rr(c.x() + r * 0.14 * std::cos(a + 1.57),
                         c.y() + r * 0.14 * std::sin(a + 1.57));
        QPainterPath left, right;
        left.moveTo(c);
        left.lineTo(l);
        left.lineTo(tip);
        left.closeSubpath();
        right.moveTo(c);
        right.lineTo(rr);
        right.lineTo(tip);
        right.closeSubpath();
        p.fillPath(left, k == 0 ? QColor(170, 40, 30) : QColor(236, 220, 170));
        p.fillPath(right, k == 0 ? QColor(110, 20, 15) : QColor(150, 120, 60));
        p.drawPath(left);
        p.drawPath(right);
    }
    QFont f("URW Bookman");
    f.setPixelSize(static_cast<int>(r * 0.4));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(60, 40, 20));
    // The N box starts 1.45r above the centre and is 0.42r tall; for r = 30 it spans y - 43.5 to y
    // - 30.9, outside the rose.
    p.drawText(QRectF(c.x() - 10, c.y() - r - r * 0.45, 20, r * 0.42), Qt::AlignCenter, "N");
}

// The map in family colours, as a player sees it at the start of a game.
QImage colouredPreview(const QImage& map,
                       const std::array<kv::AreaCorners, kv::kAreaCount>& corners) {
    // Converting first makes pixel() return plain QRgb values that can be compared with
    // palette::kWhite.
    QImage img = map.convertToFormat(QImage::Format_RGB32);
    for (int t = 1; t <= kv::kTerritoryCount; ++t) {
        // Territories 5, 10, 15 and the like stay white.
        if (t % 5 == 0) {
            continue;  // some territories stay unowned
        }
        // The family is 1 + t % 8: territory 1 gets family 2, territory 7 gets 8, and territory 8
        // wraps to 1.
        const kv::Rgb c = kv::world().familyColour(1 + t % 8);
        const QRgb fill = qRgb(c.r, c.g, c.b);
        const int cx = (corners[t - 1][0].x + corners[t - 1][2].x) / 2;
        const int cy = (corners[t - 1][0].y + corners[t - 1][2].y) / 2;
        // Stack-based flood fill over four neighbours, passing only through pixels that are
        // exactly white. Filled pixels stop being white, so none is filled twice. A centre that is
        // not white fills nothing.
        std::vector<QPoint> stack{{cx, cy}};
        while (!stack.empty()) {
            const QPoint q = stack.back();
            stack.pop_back();
            if (q.x() < 0 || q.y() < 0 || q.x() >= img.width() || q.y() >= img.height() ||
                img.pixel(q) != palette::kWhite) {
                continue;
            }
            img.setPixel(q, fill);
            stack.push_back({q.x() + 1, q.y()});
            stack.push_back({q.x() - 1, q.y()});
            stack.push_back({q.x(), q.y() + 1});
            stack.push_back({q.x(), q.y() - 1});
        }
        // Multiples of 3 that escaped the skip get a 5×5 white square with a 3×3 black core at the
        // centre.
        if (t % 3 == 0) {
            QPainter p(&img);
            p.fillRect(QRect(cx - 2, cy - 2, 5, 5), Qt::white);
            p.fillRect(QRect(cx - 1, cy - 1, 3, 3), Qt::black);
        }
    }
    return img;
}

QImage contactSheet(const std::vector<std::pair<QString, QImage>>& items) {
    const int cell = 120;
    const int cols = 10;
    // Rows round up, so 23 items make 3 rows; each row is cell + 16 pixels tall to leave room for
    // the caption.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    QImage sheet(cols * cell, rows * (cell + 16), QImage::Format_RGB32);
    sheet.fill(colours::kScreen);
    QPainter p(&sheet);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    p.setFont(f);
    for (size_t i = 0; i < items.size(); ++i) {
        const int x = static_cast<int>(i % cols) * cell;
        const int y = static_cast<int>(i / cols) * (cell + 16);
        const QImage& img = items[i].second;
        // Pictures over 112 pixels shrink to fit 112 × 112, keeping their shape. Smaller ones grow
        // by the whole factor 112 / longest side / 2, never below 1. A 20×10 picture gives 112/20
        // = 5, then 5/2 = 2, so it is drawn at 40×20. A 64-pixel picture stays at factor 1.
        const QImage scaled =
            (img.width() > cell - 8 || img.height() > cell - 8)
                ? img.scaled(cell - 8, cell - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : img.scaled(img.width() *
                                 std::max(1, (cell - 8) / std::max(img.width(), img.height()) / 2),
                             img.height() *
                                 std::max(1, (cell - 8) / std::max(img.width(), img.height()) / 2));
        p.drawImage(x + (cell - scaled.width()) / 2, y + (cell - scaled.height()) / 2, scaled);
        p.setPen(colours::kGold);
        p.drawText(QRect(x, y + cell, cell, 16), Qt::AlignCenter, items[i].first);
    }
    return sheet;
}

}  // namespace

QImage decorateMap(const QImage& map, const std::array<kv::AreaCorners, kv::kAreaCount>& corners) {
    QImage img = map.convertToFormat(QImage::Format_RGB32);
    // Wave marks in open water, in the ripple colour so that they belong to the sea.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor::fromRgb(palette::kRipple), 1));
        // Marks sit on a grid with rows 23 pixels apart and marks 34 apart, and every other row is
        // shifted by 17. Each mark moves by -5..4 in x and -4..3 in y, taken from grain with salts
        // 3 and 4, so every run places them identically.
        for (int y = 14; y < img.height() - 14; y += 23) {
            for (int x = 14 + (y / 23 % 2) * 17; x < img.width() - 14; x += 34) {
                const int jx = x + static_cast<int>(grain(x, y, 3) * 10) - 5;
                const int jy = y + static_cast<int>(grain(x, y, 4) * 8) - 4;
                // The wave reaches 6 pixels sideways and 3 up or down, so a 9-pixel clear square
                // keeps it inside the sea.
                if (!clearDisc(img, jx, jy, 9, isSea)) {
                    continue;
                }
                QPainterPath wave;
                wave.moveTo(jx - 6, jy);
                wave.quadTo(jx - 3, jy - 3, jx, jy);
                wave.quadTo(jx + 3, jy + 3, jx + 6, jy);
                p.drawPath(wave);
            }
        }
    }
    // A compass rose in the open Atlantic, clear of every border and centre.
    bool rosePlaced = false;
    // Searches from y 700 upward and, in each row, from x 40 rightward in steps of 8. The first
    // spot that qualifies wins; if none does, no rose is drawn.
    for (int y = 700; y >= 300 && !rosePlaced; y -= 8) {
        for (int x = 40; x <= 320 && !rosePlaced; x += 8) {
            bool nearCentre = false;
            for (const kv::AreaCorners& c : corners) {
                // A spot within 50 pixels of any area's centre is rejected, so the rose covers no
                // area label.
                nearCentre = nearCentre ||
                             std::hypot((c[0].x + c[2].x) / 2 - x, (c[0].y + c[2].y) / 2 - y) < 50;
            }
            // Needs 36 pixels of sea for a rose of radius 30.
            if (!nearCentre && clearDisc(img, x, y, 36, isSea)) {
                QPainter p(&img);
                compassRose(p, QPointF(x, y), 30);
                rosePlaced = true;
            }
        }
    }
    // The name of the world on the unknown lands of the north-east.
    for (int y = 4; y <= 80; y += 4) {
        bool placed = false;
        // For each row from the top, x moves leftward from 856. The 124×30 box is centred on x and
        // needs a further 3-pixel margin of unknown land. The first box that fits is drawn; if
        // none fits, no name is drawn.
        for (int x = 856; x >= 700; x -= 4) {
            const QRect box(x - 62, y, 124, 30);
            // A box whose right edge leaves the picture is rejected. The margin on the right is
            // clipped to the last column, and a margin above row 0 makes the box fail.
            bool clear = box.right() < img.width();
            for (int yy = box.top() - 3; clear && yy <= box.bottom() + 3; ++yy) {
                for (int xx = box.left() - 3;
                     clear && xx <= std::min(box.right() + 3, img.width() - 1); ++xx) {
                    clear = yy >= 0 && isUnknown(img.pixel(xx, yy));
                }
            }
            if (!clear) {
                continue;
            }
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(236, 220, 170));
            p.setPen(QPen(QColor(90, 60, 30), 1.5));
            p.drawRoundedRect(box, 6, 6);
            QFont f("URW Bookman");
            f.setPixelSize(18);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(110, 40, 25));
            p.drawText(box, Qt::AlignCenter, "KORVANTH");
            placed = true;
            break;
        }
        if (placed) {
            break;
        }
    }
    return img;
}

bool writeAllMedia(const QString& dir, const QImage& map,
                   const std::array<kv::AreaCorners, kv::kAreaCount>& corners) {
    std::vector<std::pair<QString, QImage>> pictures;
    pictures.emplace_back("MAPPA.BMP", map);
    pictures.emplace_back("TITOLO.BMP", drawTitle());
    pictures.emplace_back("TERRA.BMP", drawLandPanel());
    pictures.emplace_back("MASCHIO.BMP", drawCastlePanel(2));
    pictures.emplace_back("CASTELA.BMP", drawCastlePanel(3));
    pictures.emplace_back("CASTELB.BMP", drawCastlePanel(4));
    pictures.emplace_back("MARE.BMP", drawSeaPanel());
    // One shield per family, 1 to 8.
    for (int f = 1; f <= 8; ++f) {
        pictures.emplace_back(QString("SCUDO%1.BMP").arg(f), drawShield(f));
    }
    pictures.emplace_back("SFONDO.BMP", drawBackground(640, 480));
    pictures.emplace_back("SFONDO2.BMP", drawBackground(1024, 768));
    for (int s = 1; s <= 3; ++s) {
        pictures.emplace_back(QString("BOTTONE%1.BMP").arg(s), drawButton(s));
    }
    pictures.emplace_back("NAVI.BMP", drawShipSheet());
    pictures.emplace_back("CAMPO.BMP", drawBattleGround());
    pictures.emplace_back("ACQUE.BMP", drawBattleSea());
    for (const NamedSprite& s : drawBattleSprites()) {
        pictures.emplace_back(s.file, s.image);
    }
    pictures.emplace_back("NOTES0.BMP", drawNotesIcon(false));
    pictures.emplace_back("NOTES1.BMP", drawNotesIcon(true));
    pictures.emplace_back("ARRUP.BMP", drawArmyArrow(true, false));
    pictures.emplace_back("ARRUPP.BMP", drawArmyArrow(true, true));
    pictures.emplace_back("ARRDN.BMP", drawArmyArrow(false, false));
    pictures.emplace_back("ARRDNP.BMP", drawArmyArrow(false, true));
    pictures.emplace_back("CLOSE.BMP", drawCloseIcon());

    bool ok = true;
    for (const auto& [name, img] : pictures) {
        // The save comes before && ok so that every file is still attempted after a failure.
        ok = saveBmp(img, dir + "/" + name) && ok;
    }
    const QImage icon = drawProgramIcon();
    ok = icon.save(dir + "/KORVANTH.PNG", "PNG") && ok;

    QFile rects(dir + "/TITOLO.TXT");
    if (rects.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream out(&rects);
        out << "# The 18 rectangles of TITOLO.BMP that light up in the title sweep: x y width "
               "height\n";
        for (const QRect& r : titleHighlights()) {
            out << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
        }
    } else {
        ok = false;
    }
    // A failed open or a short write clears ok; later files are still written.
    auto writeFile = [&](const NamedFile& f) {
        QFile out(dir + "/" + f.file);
        ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
             out.write(f.bytes) == f.bytes.size() && ok;
    };
    for (const NamedFile& f : composeTunes()) {
        writeFile(f);
    }
    for (const NamedFile& f : synthesiseSounds()) {
        writeFile(f);
    }

    // For people, not for the game: everything on one sheet, and the map in colour.
    pictures.emplace_back("KORVANTH.PNG", icon);
    pictures.erase(pictures.begin());
    // The proofs go beside the output directory, not inside it. Their save results are not
    // checked.
    const QString proofs = dir + "/../artgen-proofs";
    QDir().mkpath(proofs);
    contactSheet(pictures).save(proofs + "/contact_sheet.png", "PNG");
    colouredPreview(map, corners).save(proofs + "/map_coloured.png", "PNG");
    map.save(proofs + "/map.png", "PNG");
    {
        // Every area's number at its centre, to see that each name sits where it belongs.
        QImage numbered = map.convertToFormat(QImage::Format_RGB32);
        QPainter p(&numbered);
        QFont f("DejaVu Sans");
        f.setPixelSize(9);
        p.setFont(f);
        for (int a = 1; a <= kv::kAreaCount; ++a) {
            const auto& c = corners[a - 1];
            const QPoint centre((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
            // Territories are labelled with the first five letters of their name. The other areas
            // get "z" and their number counted past the territories: the first such area is z1.
            const QString label = a <= kv::kTerritoryCount
                                      ? QString::fromStdString(kv::world().territoryName(a)).left(5)
                                      : QString("z%1").arg(a - kv::kTerritoryCount);
            p.setPen(a <= kv::kTerritoryCount ? QColor(120, 0, 0) : QColor(0, 0, 90));
            p.drawText(QRect(centre.x() - 20, centre.y() - 6, 40, 12), Qt::AlignCenter, label);
        }
        numbered.save(proofs + "/map_numbers.png", "PNG");
    }
    return ok;
}

}  // namespace artgen
