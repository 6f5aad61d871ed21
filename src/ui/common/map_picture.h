#pragma once
// The world map picture shared by the Map and New Game screens: which area a
// map point belongs to, and the colouring of a territory in its owner's colour.
#include <QImage>
#include <QRgb>

#include "gamedata/game_state.h"

namespace kv::ui {

enum class PaintMode {
    Normale,     // "NORMALE": the Map screen; castles get their mark
    NuovoGioco,  // "NUOVO_GIOCO": the New Game screen; no castle marks
};

// MAPPA.BMP as a 32-bit picture; a null image when the file is missing or
// is not a 924 x 820 picture.
QImage loadMapPicture();

// The area 1..146 whose reference corners lie nearest to the map point, each
// area's distances weighed by the size of its corner figure; every point of
// the map, also on borders and at sea, gives some area.
int hitTestArea(int x, int y);

// Repaints the 4-connected region of pure-white pixels around (x, y) with
// `colour`; returns the number of pixels repainted (0 when the start is off
// the picture or not white).
int floodFillWhite(QImage& picture, int x, int y, QRgb colour);

// Colours one territory in its owner's colour from its centre; an unowned
// territory (owner 9, or any value that is no family) stays as it is. In
// Normale mode a territory with a castle gets the castle mark at its centre.
void paintTerritory(QImage& picture, int territory, int owner, int castleLevel, PaintMode mode);
void paintTerritory(QImage& picture, const GameState& state, int territory, PaintMode mode);

// The map picture with every owned territory painted; null when MAPPA.BMP is
// missing.
QImage composeMapPicture(const GameState& state, PaintMode mode);

}  // namespace kv::ui
