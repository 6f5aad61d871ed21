#pragma once
// The game's pictures: title, area panels, family shields, window skin,
// button faces and small icons. Each function returns the finished image.
#include <QImage>
#include <QRect>
#include <vector>

namespace artgen {

// The 18 rectangles of the title picture that light up in its sweep.
std::vector<QRect> titleHighlights();
QImage drawTitle();
QImage drawLandPanel();               // TERRA.BMP
QImage drawCastlePanel(int level);    // 2 MASCHIO, 3 CASTELA, 4 CASTELB
QImage drawSeaPanel();                // MARE.BMP
QImage drawShield(int family);        // SCUDO1..8.BMP
QImage drawBackground(int w, int h);  // SFONDO.BMP, SFONDO2.BMP
QImage drawButton(int state);         // 1 up, 2 pressed, 3 disabled
QImage drawNotesIcon(bool hasNote);
QImage drawArmyArrow(bool up, bool pressed);
QImage drawCloseIcon();
QImage drawProgramIcon(int size = 64);  // square, drawn for 64 and scaled

}  // namespace artgen
