#pragma once
// The grounds the battles are fought on: a meadow with worn earth for the
// Battlefield screen and open water for the Ships' Battle screen. Both are
// smooth value noise over the deterministic grain, so every build draws the
// same pictures.
#include <QImage>

namespace artgen {

// CAMPO.BMP: 375 x 375, the 15 x 15 field of 25-pixel cells.
QImage drawBattleGround();
// ACQUE.BMP: 401 x 401, the sea of a ship battle.
QImage drawBattleSea();

}  // namespace artgen
