#pragma once
// Battle pictures in the families' colours. The generated pieces are drawn
// in one fixed colour per side (and ships with one pennant colour); the
// screens repaint exactly those pixels in the colour the map gives the
// family, so a battle looks like the families that fight it.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class QPainter;

namespace kv::ui {

using ColourSwaps = std::vector<std::pair<QRgb, QRgb>>;

// The tunic colour the pieces of side 1 and 2 are drawn in.
QColor drawnSideColour(int side);

// The colours each side wears: the families' map colours; the drawn ones
// when a family is not 1..8 or both would look alike (a simulated battle
// of a family against itself).
std::array<QColor, 2> battleSideColours(int family1, int family2);

// Swaps for a piece of `side` worn in `colour`: the tunic, its shade, and
// both as the hit picture flashes them.
ColourSwaps pieceSwaps(int side, const QColor& colour);
// Swaps for the ship sheet: the pennant in the colour, the sail tinted.
ColourSwaps shipSwaps(const QColor& colour);

// Every pixel that is exactly a `first` takes its `second`; others stay.
QImage recolour(QImage image, const ColourSwaps& swaps);

// The mark that tells a family apart without its colour: its number, as
// two families share an initial (Cartan and Caucher, Leibner and Lebesan).
// Empty for no family.
QString familyMark(int family);
// The mark in a small round badge at the top-left of `box`, ringed in the
// family's colour; nothing for no family.
void drawFamilyMark(QPainter& painter, const QRectF& box, int family);

}  // namespace kv::ui
