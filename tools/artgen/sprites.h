#pragma once
// Sprites: the ship sheet of the Ships' Battle screen and the 25-pixel pieces
// of the Battlefield screen. Sprite backgrounds are the key colour
// colours::kKey (RGB 255, 0, 255), which the screens make transparent.
#include <QImage>
#include <QString>
#include <vector>

namespace artgen {

// NAVI.BMP: cells of 101 pixels; column c (0..6) holds the ship heading 15 * c
// degrees clockwise from north (up), row r (0..5) its wave frame r; column 7
// rows 0..2 hold the ship's picture for damage 0..49, 50..74 and 75..100.
QImage drawShipSheet();

struct NamedSprite {
    QString file;
    QImage image;
};
// Every 25 x 25 battlefield piece, normal and hit pictures, under its file name.
std::vector<NamedSprite> drawBattleSprites();

}  // namespace artgen
