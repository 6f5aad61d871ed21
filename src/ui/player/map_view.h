#pragma once
// The world map of the Map screen: the composed picture seen through a
// square viewport at one of four zooms, with its two scroll bars, the marker
// of the current area, the blinking unit symbols and movement wedges of the
// Show choice, the selected unit's order arrow and the places it may go.
// It turns viewport points into map areas and says which area was clicked;
// what a click means is the screen's business.
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "gamedata/order_codes.h"
#include "gamedata/session.h"
#include "turns/order_rules.h"

class QScrollBar;

namespace kv::ui {

class MapView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kViewportSize = 305;
    static constexpr int kScrollBarWidth = 16;
    // The zoom steps, widest first: the whole height of the map, then 1.5,
    // 1 and 0.5 map pixels per viewport pixel.
    static constexpr int kZoomSteps = 4;
    static constexpr int kStartZoomIndex = 2;

    // Composes the picture from the session's state once: ownership and
    // castles changed later in the turn do not recolour it.
    explicit MapView(const Session& session, QWidget* parent = nullptr);

    // What the next frame draws.
    void setShow(MapShow show) { show_ = show; }
    // The unit whose order arrow is drawn; an empty UnitRef for none. Only
    // the player's own units have an arrow.
    void setSelectedUnit(UnitRef unit) { selected_ = unit; }
    // The areas a click would send the selected unit to (mapOrderAreas).
    void setDestinationMarks(std::vector<int> areas) { destinationMarks_ = std::move(areas); }
    const std::vector<int>& destinationMarks() const { return destinationMarks_; }
    void setMovements(bool on) { movements_ = on; }
    bool movements() const { return movements_; }
    // Each family's mark (familyMark) on its unit symbols and owned
    // territories, so that families differ by more than colour. Off at first.
    void setFamilyMarks(bool on);
    bool familyMarks() const { return familyMarks_; }
    // Territory names written on the map. Off at first.
    void setTerritoryNames(bool on);
    bool territoryNames() const { return territoryNames_; }

    // One frame from the composed picture; the blink phase flips.
    void drawFrame();

    // Zoom: the buttons step it and keep the current area in view; the
    // mouse wheel steps it about the point under the pointer.
    double zoom() const;
    int zoomIndex() const { return zoomIndex_; }
    bool canZoomIn() const { return zoomIndex_ < kZoomSteps - 1; }
    bool canZoomOut() const { return zoomIndex_ > 0; }
    void zoomIn();
    void zoomOut();
    void zoomAbout(QPointF viewportPoint, int steps);
    // Scrolls so that the area's centre is in view; nothing when it is.
    void keepInView(int area);

    // The viewport transform at the present zoom and scroll. Viewport points
    // are in design pixels (kViewportSize square) at any screen scale.
    int offsetX() const;
    int offsetY() const;
    QPoint viewportToMap(QPointF p) const;
    QPointF mapToViewport(double x, double y) const;
    int areaAt(QPointF viewportPoint) const;
    // A point where the viewport is shown (a mouse position) in design
    // pixels; fractions kept, so that a click at a large scale lands on
    // the map pixel under the pointer.
    QPointF viewportToDesign(QPointF shown) const;
    // Where an area's own-unit or enemy symbol is drawn, in viewport pixels.
    QPointF symbolCentre(int area, bool own) const;
    // The size of symbols and markers against the smallest the map draws.
    double markerScale() const;
    // The pixel height of names and family marks.
    double labelHeight() const;

    // " # 23 : Name " for land, " Sea Zone # 13 " for sea: the viewport's
    // tool tip when the option is on.
    static QString areaTooltip(int area);
    // A family's mark: its initial, with a second letter where two
    // families share one ("C" Cartan, "Cu" Caucher).
    static QString familyMark(int family);

    const QImage& composedPicture() const { return composed_; }
    // The last frame, at the size the viewport is shown at.
    const QImage& frame() const { return frame_; }
    int blinkPhase() const { return blinkPhase_; }
    // Shows nothing but the background until the next frame.
    void clearFrame();

    QWidget* viewport() const { return viewport_; }
    QScrollBar* horizontalScroll() const { return hScroll_; }
    QScrollBar* verticalScroll() const { return vScroll_; }

  signals:
    // A left click on the viewport, as a map point.
    void mapClicked(QPoint mapPoint);
    void zoomChanged();

  private:
    friend class MapCanvas;

    // Per area: own units, and the other families present (bit f - 1).
    struct AreaMarks {
        bool own = false;
        unsigned enemies = 0;
    };
    struct Movement {
        int from = 0;
        int to = 0;
    };

    void setZoomIndex(int index);
    void collectMarks(std::vector<AreaMarks>& marks, std::vector<Movement>& moves) const;
    void drawAreaMarker(QPainter& p) const;
    void drawSelectedArrow(QPainter& p, QColor colour) const;
    void drawDestinationMarks(QPainter& p) const;
    void drawTerritoryLabels(QPainter& p) const;
    // Draws `text` unless it would overlap one of `taken`; the box it took,
    // null when it was left out.
    QRectF drawMarkText(QPainter& p, QPointF at, const QString& text, double height,
                        Qt::Alignment align, const std::vector<QRectF>* taken = nullptr) const;
    void updateTooltip(QPointF viewportPoint);
    // Draws the frame again for the viewport's present size, same phase.
    void renderFrame();
    QSize shownViewportSize() const;

    const Session& session_;
    QImage composed_;
    QImage frame_;
    QWidget* viewport_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    int wheelAngle_ = 0;

    MapShow show_ = MapShow::Nothing;
    UnitRef selected_{};
    std::vector<int> destinationMarks_;
    bool movements_ = true;
    bool familyMarks_ = false;
    bool territoryNames_ = false;
    int zoomIndex_ = kStartZoomIndex;
    int blinkPhase_ = 0;
    bool cleared_ = false;
};

}  // namespace kv::ui
