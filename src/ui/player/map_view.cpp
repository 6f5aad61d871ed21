/*
 * Draws the scrollable, zoomable map for the Map screen. A composed picture of the whole map is
 * cropped and scaled into a square viewport, and the current-area marker, territory labels,
 * blinking unit symbols, movement wedges, the selected unit's arrow, destination rings and
 * production discs are painted over it. Two scroll bars with values 0..100 and a zoom index decide
 * which part of the map shows, and each change to them or to a display switch redraws through
 * drawFrame, which also flips the blink colours. A MapCanvas child shows the last frame and turns
 * clicks, wheel turns and pointer moves into design and then map coordinates.
 */
#include "ui/player/map_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gamedata/world_tables.h"
#include "ui/common/game_text.h"
#include "ui/common/map_picture.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Map pixels per design pixel of the viewport, from the widest view to the closest: index 0 fits
// the whole map height into the viewport, and each higher index shows less of the map, larger, so
// zooming in raises the index.
constexpr double kZooms[MapView::kZoomSteps] = {double(kMapHeight) / MapView::kViewportSize, 1.5,
                                                1.0, 0.5};

}  // namespace

// The picture area itself: it shows the last frame drawn and passes the
// mouse to the view.
class MapCanvas : public QWidget {
  public:
    // Mouse tracking delivers moves without a pressed button, so the area tooltip follows the
    // pointer; the opaque attribute matches paintEvent, which fills the whole rect itself.
    explicit MapCanvas(MapView* view) : QWidget(view), view_(view) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The screen was scaled since the last frame: drawn again at the new
        // size rather than stretched, so markers and names stay sharp.
        if (view_->frame_.size() != view_->shownViewportSize()) {
            view_->renderFrame();
        }
        QPainter p(this);
        p.fillRect(rect(), ScreenLook::background());
        p.drawImage(0, 0, view_->frame_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Shown pixels become design pixels first, since the viewport may be scaled, and then map
        // pixels, so the signal carries a point on the composed picture.
        if (event->button() == Qt::LeftButton) {
            emit view_->mapClicked(
                view_->viewportToMap(view_->viewportToDesign(event->position())));
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        view_->updateTooltip(view_->viewportToDesign(event->position()));
    }
    void wheelEvent(QWheelEvent* event) override {
        // A mouse wheel gives 120 a notch; a touch pad gives less, often.
        constexpr int kNotch = 120;
        // Deltas add up until a whole notch is reached; the division truncates toward zero and the
        // rest is kept, so 40+40+50 gives one step with 10 left, and -130 gives -1 with -10 left.
        // A positive step raises the zoom index and zooms in.
        view_->wheelAngle_ += event->angleDelta().y();
        const int steps = view_->wheelAngle_ / kNotch;
        if (steps != 0) {
            view_->wheelAngle_ -= steps * kNotch;
            view_->zoomAbout(view_->viewportToDesign(event->position()), steps);
        }
        event->accept();
    }

  private:
    MapView* view_;
};

MapView::MapView(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    // One pixel of gap separates the viewport from each scroll bar.
    resize(kViewportSize + 1 + kScrollBarWidth, kViewportSize + 1 + kScrollBarWidth);
    viewport_ = new MapCanvas(this);
    viewport_->setGeometry(0, 0, kViewportSize, kViewportSize);
    viewport_->setAccessibleName(tr("Map"));
    // Reachable with Tab, so that a screen reader says the current area;
    // the screen takes the keys before it.
    viewport_->setFocusPolicy(Qt::StrongFocus);

    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setGeometry(kViewportSize + 1, 0, kScrollBarWidth, kViewportSize);
    vScroll_->setAccessibleName(tr("Scroll the map up or down"));
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    hScroll_->setGeometry(0, kViewportSize + 1, kViewportSize, kScrollBarWidth);
    hScroll_->setAccessibleName(tr("Scroll the map left or right"));
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        // The bars count hundredths of the room left to scroll, the unit offsetX and offsetY
        // divide by; moving either redraws at once.
        bar->setRange(0, 100);
        bar->setSingleStep(5);
        bar->setPageStep(20);
        connect(bar, &QScrollBar::valueChanged, this, [this] { drawFrame(); });
    }

    // A null picture is replaced by a plain dark image of the map's size, so the crop in
    // renderFrame and the offsets still work.
    composed_ = composeMapPicture(session.state, PaintMode::Normale);
    if (composed_.isNull()) {
        composed_ = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
        composed_.fill(ScreenLook::background().darker(150));
    }
    frame_ = QImage(kViewportSize, kViewportSize, QImage::Format_RGB32);
    frame_.fill(ScreenLook::background());
}

void MapView::setFamilyMarks(bool on) {
    // Each switch redraws at once rather than waiting for the next frame.
    familyMarks_ = on;
    drawFrame();
}

void MapView::setTerritoryNames(bool on) {
    territoryNames_ = on;
    drawFrame();
}

// ---- zoom, scroll and the view transform ---------------------------------------

double MapView::zoom() const {
    return kZooms[zoomIndex_];
}

void MapView::setZoomIndex(int index) {
    // Indexes past either end are clamped, and zoomChanged is emitted only when the step really
    // changes.
    index = std::clamp(index, 0, kZoomSteps - 1);
    if (index != zoomIndex_) {
        zoomIndex_ = index;
        emit zoomChanged();
    }
}

void MapView::zoomIn() {
    // The scroll values stay as they were while the room behind them changes with the zoom, so the
    // offsets move; keepInView brings the current area back into sight before the redraw.
    if (canZoomIn()) {
        setZoomIndex(zoomIndex_ + 1);
        keepInView(session_.currentArea);
        drawFrame();
    }
}

void MapView::zoomOut() {
    if (canZoomOut()) {
        setZoomIndex(zoomIndex_ - 1);
        keepInView(session_.currentArea);
        drawFrame();
    }
}

void MapView::zoomAbout(QPointF p, int steps) {
    // Holds the map point under p, in design pixels, in place while zooming: mx and my are that
    // point in map pixels before the change.
    const double before = zoom();
    const double mx = offsetX() + before * p.x();
    const double my = offsetY() + before * p.y();
    setZoomIndex(zoomIndex_ + steps);
    const double z = zoom();
    // At either end the index was clamped and the zoom is unchanged, so nothing is scrolled or
    // redrawn.
    if (z == before) {
        return;
    }
    // The scroll bars count hundredths of the room left, so the point under
    // the pointer stays within one hundredth of it.
    auto follow = [&](QScrollBar* bar, double mapPoint, double at, int mapSize) {
        const double room = mapSize - z * kViewportSize;
        // When the whole map side fits in the view there is no room to scroll, and the bar is left
        // as it is.
        if (room > 0) {
            // Blocked so setValue does not redraw on its own; the single drawFrame below draws the
            // final state.
            const QSignalBlocker quiet(bar);
            // For example, with 1000 map pixels of room, holding map x 300 at design x 100 at zoom
            // 0.5 asks for an offset of 250, a value of 25.
            bar->setValue(
                std::clamp(static_cast<int>(std::lround((mapPoint - z * at) * 100 / room)),
                           bar->minimum(), bar->maximum()));
        }
    };
    follow(hScroll_, mx, p.x(), kMapWidth);
    follow(vScroll_, my, p.y(), kMapHeight);
    drawFrame();
}

void MapView::keepInView(int area) {
    // Only areas 1..kAreaCount have centres; any other value leaves the view alone.
    if (area < 1 || area > kAreaCount) {
        return;
    }
    const MapPoint c = world().areaCentre(area);
    const double span = zoom() * kViewportSize;
    // Scrolls only when the centre is outside the view or hard at its edge,
    // so a click inside the view never moves the map under the mouse.
    const double margin = span / 10;
    auto follow = [&](QScrollBar* bar, double centre, int offset, int mapSize) {
        const double room = mapSize - span;
        if (room <= 0 || (centre >= offset + margin && centre <= offset + span - margin)) {
            return;
        }
        // Centres the area: the offset wanted is the centre less half the span, turned into
        // hundredths of the room. These calls are not blocked, so each change redraws through
        // valueChanged.
        bar->setValue(std::clamp(static_cast<int>(std::lround((centre - span / 2) * 100.0 / room)),
                                 bar->minimum(), bar->maximum()));
    };
    follow(hScroll_, c.x, offsetX(), kMapWidth);
    follow(vScroll_, c.y, offsetY(), kMapHeight);
}

int MapView::offsetX() const {
    // The left edge in map pixels: the scroll value as a share of the room, map width less the
    // span shown, floored to a whole pixel.
    return static_cast<int>(
        std::floor(hScroll_->value() * (kMapWidth - zoom() * kViewportSize) / 100.0));
}

int MapView::offsetY() const {
    return static_cast<int>(
        std::floor(vScroll_->value() * (kMapHeight - zoom() * kViewportSize) / 100.0));
}

QSize MapView::shownViewportSize() const {
    const QSize shown = viewport_->size();
    // An empty viewport counts as the design size, so the scale factors computed from it never
    // divide by zero.
    return shown.isEmpty() ? QSize(kViewportSize, kViewportSize) : shown;
}

QPointF MapView::viewportToDesign(QPointF shown) const {
    // When the screen is scaled the viewport is shown at another size; this maps shown pixels back
    // to the design square every other coordinate uses.
    const QSize size = shownViewportSize();
    return {shown.x() * kViewportSize / size.width(), shown.y() * kViewportSize / size.height()};
}

QPoint MapView::viewportToMap(QPointF p) const {
    const double z = zoom();
    return {offsetX() + static_cast<int>(std::floor(z * p.x())),
            offsetY() + static_cast<int>(std::floor(z * p.y()))};
}

QPointF MapView::mapToViewport(double x, double y) const {
    const double z = zoom();
    return {std::floor((x - offsetX()) / z), std::floor((y - offsetY()) / z)};
}

int MapView::areaAt(QPointF viewportPoint) const {
    const QPoint m = viewportToMap(viewportPoint);
    return hitTestArea(m.x(), m.y());
}

double MapView::markerScale() const {
    // Half as large again as the map's own scale, and never below a size
    // that can be seen and clicked at the widest zoom.
    constexpr double kGrowth = 1.5;
    constexpr double kSmallest = 1.2;
    // At zoom 1.0 this is 1.5, at 0.5 it is 3.0, and at 1.5 the raw 1.0 is raised to 1.2.
    return std::max(kGrowth / zoom(), kSmallest);
}

double MapView::labelHeight() const {
    // Labels grow as the view zooms in but stay within 8..12 pixels: 9 at zoom 1.0, 12 rather than
    // 18 at 0.5, 8 rather than 6 at 1.5.
    return std::clamp(9 / zoom(), 8.0, 12.0);
}

QPointF MapView::symbolCentre(int area, bool own) const {
    const double k = markerScale();
    const MapPoint c = world().areaCentre(area);
    // Own-unit symbols sit left of the area centre and other families' to the right, both below
    // it, so the two kinds in one area do not cover each other.
    return mapToViewport(c.x, c.y) + QPointF((own ? -5 : 5) * k, 7 * k);
}

void MapView::updateTooltip(QPointF viewportPoint) {
    // Only the setting value 1 turns tooltips on; any other value sets an empty tooltip, which
    // shows none.
    viewport_->setToolTip(
        session_.settings.territoryTooltip == 1 ? areaTooltip(areaAt(viewportPoint)) : QString());
}

QString MapView::areaTooltip(int area) {
    // Land areas are named by territory; any other area is reported by its sea zone number.
    if (isLandArea(area)) {
        return " #" + classic(area) + " : " + qs(world().territoryName(area)) + " ";
    }
    return tr(" Sea Zone #%1 ").arg(classic(seaZoneOfArea(area)));
}

QString MapView::familyMark(int family) {
    if (!isFamily(family)) {
        return {};
    }
    // The first family with an initial keeps it alone; a later one adds its
    // first letter that tells the two apart.
    const QString name = qs(world().familyName(family));
    for (int earlier = 1; earlier < family; ++earlier) {
        const QString other = qs(world().familyName(earlier));
        // Only earlier families with the same first letter matter, and the first one that differs
        // at a later position decides: after Berg, Bane gets Ba; after Mar, Mark gets Mk, its
        // letter past the end of the shorter name. A name equal to an earlier one, or a prefix of
        // it, finds no difference there and goes on.
        if (!other.isEmpty() && !name.isEmpty() && other[0] == name[0]) {
            for (int i = 1; i < name.size(); ++i) {
                if (i >= other.size() || name[i] != other[i]) {
                    return name.left(1) + name[i];
                }
            }
        }
    }
    return name.left(1);
}

// ---- drawing -----------------------------------------------------------------

void MapView::clearFrame() {
    // The flag keeps renderFrame blank, also when a rescale repaints, until the next drawFrame
    // resets it.
    cleared_ = true;
    frame_.fill(ScreenLook::background());
    viewport_->update();
}

void MapView::collectMarks(std::vector<AreaMarks>& marks, std::vector<Movement>& moves) const {
    // Only unit kinds have symbols; goods and Nothing leave marks and moves empty.
    if (show_ != MapShow::Armies && show_ != MapShow::Spies && show_ != MapShow::Ships) {
        return;
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const UnitRef u{f, n};
            const int area = unitArea(session_.state, show_, u);
            if (area == 0) {
                continue;
            }
            if (f == session_.playerFamily) {
                marks[area].own = true;
                const int to = unitDestination(session_.state, show_, u);
                // A unit staying put, or with a destination of 0, draws no wedge.
                if (to != area && to != 0) {
                    moves.push_back({area, to});
                }
            } else {
                // One bit per other family, bit f-1, so its mark is listed once however many units
                // it has in the area.
                marks[area].enemies |= 1u << (f - 1);
            }
        }
    }
}

void MapView::drawAreaMarker(QPainter& p) const {
    const int area = session_.currentArea;
    if (area < 1 || area > kAreaCount) {
        return;
    }
    const double k = markerScale();
    const MapPoint c = world().areaCentre(area);
    const QPointF at = mapToViewport(c.x, c.y);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 5 * k, 5 * k);
    if (isLandArea(area)) {
        // A castle level from Donjon to DoubleDefenced adds a black dot inside the ring; only land
        // areas have a territory to ask.
        const int level = session_.state.territory(area).castleLevel;
        if (level >= Donjon && level <= DoubleDefenced) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(at, 1.5 * k, 1.5 * k);
        }
    }
}

void MapView::drawSelectedArrow(QPainter& p, QColor colour) const {
    // The destination comes from the selected unit of the kind shown; 0 draws nothing.
    const int to = unitDestination(session_.state, show_, selected_);
    if (to == 0) {
        return;
    }
    const double z = zoom();
    // Pen and sizes are divided by the zoom so the arrow keeps its size on the map: a 5-pixel pen
    // at zoom 1.0 is 10 at 0.5.
    QPen pen(colour, std::round(5 / z));
    p.setPen(pen);
    p.setBrush(colour);
    const MapPoint from = world().areaCentre(session_.currentArea);
    const QPointF a = mapToViewport(from.x, from.y);
    // A unit ordered to stay gets a disc on the current area instead of an arrow.
    if (to == session_.currentArea) {
        p.drawEllipse(a, 7 / z, 7 / z);
        return;
    }
    const MapPoint dest = world().areaCentre(to);
    const QPointF b = mapToViewport(dest.x, dest.y);
    const double theta = std::atan2(b.y() - a.y(), b.x() - a.x());
    // Directions 135 degrees either side of the heading point back from b along the line, giving
    // the two barbs of the head.
    const double left = theta + 0.75 * std::numbers::pi;
    const double right = theta - 0.75 * std::numbers::pi;
    auto end = [](QPointF from, double angle, double length) {
        return from + QPointF(length * std::cos(angle), length * std::sin(angle));
    };
    const QPointF middle = (a + b) / 2;
    p.drawLine(a, b);
    p.drawLine(b, end(b, left, 15 / z));
    p.drawLine(b, end(b, right, 15 / z));
    for (double angle : {left, right}) {
        // The same angles from a give two points behind the start; lines from each to a, b and the
        // middle fill out the arrow's tail.
        const QPointF tail = end(a, angle, 10 / z);
        p.drawLine(a, tail);
        p.drawLine(tail, b);
        p.drawLine(tail, middle);
    }
}

void MapView::drawDestinationMarks(QPainter& p) const {
    // A ring, dark under light, reads on every family's colour and at sea.
    const double r = 7 * markerScale();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int area : destinationMarks_) {
        // The current area carries its own marker, so it gets no ring.
        if (area == session_.currentArea) {
            continue;
        }
        const MapPoint c = world().areaCentre(area);
        const QPointF at = mapToViewport(c.x, c.y);
        p.setPen(QPen(Qt::black, 4));
        p.drawEllipse(at, r, r);
        // The dashed white ring over a wider black one leaves black between the dashes and on both
        // sides.
        p.setPen(QPen(Qt::white, 2, Qt::DashLine));
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

QRectF MapView::drawMarkText(QPainter& p, QPointF at, const QString& text, double height,
                             Qt::Alignment align, const std::vector<QRectF>* taken) const {
    // White letters in a dark outline, beside or centred on `at`.
    QFont font = p.font();
    // Never below 7 pixels, whatever height is asked.
    font.setPixelSize(std::max(7, static_cast<int>(std::lround(height))));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Centred on at by default; AlignLeft starts the text at at, AlignRight ends it there.
    double left = at.x() - width / 2;
    if (align & Qt::AlignLeft) {
        left = at.x();
    } else if (align & Qt::AlignRight) {
        left = at.x() - width;
    }
    // A baseline half of ascent less descent below at.y centres the letters' height on the point.
    const double baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
    const QRectF box(left, baseline - metrics.ascent(), width, metrics.height());
    // A box meeting any box already taken leaves the text undrawn and returns a null rectangle,
    // which drawTerritoryLabels checks with isNull.
    if (taken != nullptr && std::any_of(taken->begin(), taken->end(),
                                        [&box](const QRectF& r) { return r.intersects(box); })) {
        return {};
    }
    QPainterPath path;
    path.addText(left, baseline, font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The path is stroked with a wide dark pen and then filled white over it, so only the outer
    // half of the stroke shows as an outline.
    p.setPen(QPen(QColor(0, 0, 0, 220), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.restore();
    return box;
}

void MapView::drawTerritoryLabels(QPainter& p) const {
    const double k = markerScale();
    const double height = labelHeight();
    // The view is widened by 40 pixels left and right and 10 above and below, so labels of areas
    // just off the edge still draw their visible part.
    const QRectF view(-40, -10, kViewportSize + 80, kViewportSize + 20);
    // Where labels would overlap, the first one drawn stays: the current
    // area's, then the territories in number order.
    std::vector<int> order;
    if (isLandArea(session_.currentArea)) {
        order.push_back(session_.currentArea);
    }
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (t != session_.currentArea) {
            order.push_back(t);
        }
    }
    std::vector<QRectF> taken;
    for (int t : order) {
        const MapPoint c = world().areaCentre(t);
        // The anchor is lifted above the centre by the marker's radius and most of a label's
        // height, so the text clears the area marker.
        const QPointF at = mapToViewport(c.x, c.y) - QPointF(0, 5 * k + height * 0.7);
        if (!view.contains(at)) {
            continue;
        }
        QString text;
        if (territoryNames_) {
            text = qs(world().territoryName(t));
        }
        const int owner = session_.state.territory(t).owner;
        if (familyMarks_ && isFamily(owner)) {
            // With names off the family mark stands alone; with both on it follows the name in
            // brackets, as Name (Ba).
            text = text.isEmpty() ? familyMark(owner) : text + " (" + familyMark(owner) + ")";
        }
        if (!text.isEmpty()) {
            const QRectF box = drawMarkText(p, at, text, height, Qt::AlignHCenter, &taken);
            if (!box.isNull()) {
                taken.push_back(box);
            }
        }
    }
}

void MapView::drawFrame() {
    cleared_ = false;
    // Each call flips the phase between its value and 255 less it, so the blink and antiBlink
    // colours built from it swap on every frame.
    blinkPhase_ = 255 - blinkPhase_;
    renderFrame();
    viewport_->update();
}

void MapView::renderFrame() {
    const QSize shown = shownViewportSize();
    if (frame_.size() != shown) {
        frame_ = QImage(shown, QImage::Format_RGB32);
        frame_.fill(ScreenLook::background());
    }
    if (cleared_) {
        frame_.fill(ScreenLook::background());
        return;
    }
    // z is map pixels per design pixel, so the crop below takes a square of z times kViewportSize
    // map pixels: at zoom 0.5 half the viewport's side, each shown twice as large.
    const double z = zoom();
    QPainter p(&frame_);
    // Drawn in design pixels on a frame as large as the viewport is shown:
    // the picture is scaled smoothly, the markers and names are drawn at
    // their shown size.
    if (shown.width() != kViewportSize || shown.height() != kViewportSize) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(double(shown.width()) / kViewportSize, double(shown.height()) / kViewportSize);
    }
    // The visible part of the composed picture fills the viewport.
    p.drawImage(QRectF(0, 0, kViewportSize, kViewportSize), composed_,
                QRectF(offsetX(), offsetY(), z * kViewportSize, z * kViewportSize));
    // Drawn now so it shows even when Show is Nothing and the method returns early; drawn again at
    // the end to stay on top.
    drawAreaMarker(p);
    const QColor blink(255, blinkPhase_, 0);
    const QColor antiBlink(255, 255 - blinkPhase_, 0);
    // Per area, who has units there of the kind shown, and where the
    // player's units are heading.
    std::vector<AreaMarks> marks(kAreaCount + 1);
    std::vector<Movement> moves;
    collectMarks(marks, moves);
    if (territoryNames_ || familyMarks_) {
        drawTerritoryLabels(p);
    }
    if (show_ == MapShow::Nothing) {
        return;
    }
    const double k = markerScale();
    auto centreOf = [this](int area) {
        const MapPoint c = world().areaCentre(area);
        return mapToViewport(c.x, c.y);
    };
    // Wedges from each moving unit's symbol to where it goes.
    if (movements_) {
        p.setPen(QPen(antiBlink, 1));
        for (const Movement& m : moves) {
            const QPointF from = symbolCentre(m.from, true);
            const QPointF to = centreOf(m.to);
            // 24 lines, 15 degrees apart, start on a circle of radius 2k around the own symbol and
            // meet at the destination centre, making a wedge that the symbols drawn next cover at
            // its base.
            for (int i = 0; i < 24; ++i) {
                const double angle = i * std::numbers::pi / 12;
                p.drawLine(from + QPointF(2 * k * std::cos(angle), 2 * k * std::sin(angle)), to);
            }
        }
    }
    // Own units a blinking disc, other families' a blinking triangle.
    for (int area = 1; area <= kAreaCount; ++area) {
        if (marks[area].own) {
            p.setPen(QPen(antiBlink, 1));
            p.setBrush(blink);
            const QPointF at = symbolCentre(area, true);
            p.drawEllipse(at, 3 * k, 3 * k);
            if (familyMarks_) {
                drawMarkText(p, at - QPointF(3 * k + 2, 0), familyMark(session_.playerFamily),
                             labelHeight(), Qt::AlignRight);
            }
        }
        if (marks[area].enemies != 0) {
            const QPointF at = symbolCentre(area, false);
            const QPointF corners[3] = {at + QPointF(-3 * k, 2 * k), at + QPointF(3 * k, 2 * k),
                                        at + QPointF(0, -4 * k)};
            p.setPen(QPen(antiBlink, 1));
            p.setBrush(blink);
            p.drawPolygon(corners, 3);
            if (familyMarks_) {
                // Every other family present is listed, joined by slashes, to the right of the
                // triangle; unit labels skip the overlap check that territory labels use.
                QStringList who;
                for (int f = 1; f <= kFamilyCount; ++f) {
                    if (marks[area].enemies & (1u << (f - 1))) {
                        who << familyMark(f);
                    }
                }
                drawMarkText(p, at + QPointF(3 * k + 2, 0), who.join('/'), labelHeight(),
                             Qt::AlignLeft);
            }
        }
    }
    // Arrow and rings appear only for a selected unit of the player's own family.
    if (isFamily(selected_.family) && selected_.family == session_.playerFamily) {
        drawDestinationMarks(p);
        drawSelectedArrow(p, blink);
    }
    // The production of the good shown, as discs.
    if (show_ >= MapShow::Iron) {
        // Show values from Iron on pick a good: Iron is good 1 and each later value the next.
        const int good = static_cast<int>(show_) - static_cast<int>(MapShow::Iron) + 1;
        p.setPen(QPen(QColor(127, 127, 0), 1));
        p.setBrush(QColor(255, 127, 63));
        for (int t = 1; t <= kTerritoryCount; ++t) {
            // Dividing by the zoom keeps the disc at 3 map pixels per unit of production base:
            // base 2 at zoom 0.5 gives a radius of 12.
            const double r = 3.0 * world().productionBase(good, t) / z;
            p.drawEllipse(centreOf(t), r, r);
        }
    }
    // The current area stays on top of everything.
    drawAreaMarker(p);
}

}  // namespace kv::ui
