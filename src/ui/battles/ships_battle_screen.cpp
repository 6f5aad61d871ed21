/*
 * Replays a ships' battle whose result is settled before anything moves. The constructor resolves
 * the outcome with ResolveShipBattle and turns each ship's tactic into a course of headings and
 * firing marks through shipCourse. Go() resets the ships and starts two timers. courseTick moves
 * the ships along their headings and launches stones and the volley where a course is marked.
 * shotTick flies those shots and applies their damage through hit(), which clamps the shown damage
 * so the replay ends at the table's figures. finish() runs when a ship reaches 100, or when the
 * ships reach the edge with no shots left. SeaView reads positions, headings, shots and sheets
 * back from the screen to paint the sea.
 */
#include "ui/battles/ships_battle_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "ui/battles/battle_report.h"
#include "ui/battles/battle_result_banner.h"
#include "ui/common/app_context.h"
#include "ui/common/media_paths.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

namespace {

// One stretch of a course: a heading in degrees, held for count entries.
struct Leg {
    int heading;
    int count;
};

// The manoeuvre of each tactics: 40 headings in all. Tactics 0 sails
// straight on; the others swing round to come alongside the enemy.
const std::vector<Leg>& manoeuvre(int tactic) {
    static const std::vector<Leg> straight = {{0, 40}};
    static const std::vector<Leg> first = {{0, 2},   {15, 2},  {30, 2},  {45, 2},  {60, 2},
                                           {75, 2},  {90, 11}, {105, 3}, {120, 1}, {135, 1},
                                           {150, 1}, {165, 1}, {180, 10}};
    static const std::vector<Leg> second = {{0, 3},   {15, 2},  {30, 2},  {45, 3},  {60, 2},
                                            {75, 2},  {90, 11}, {105, 1}, {120, 1}, {135, 1},
                                            {150, 1}, {165, 1}, {180, 10}};
    static const std::vector<Leg> third = {{15, 2},  {30, 3},  {45, 2},  {60, 3},
                                           {75, 2},  {90, 10}, {105, 2}, {120, 2},
                                           {135, 1}, {150, 1}, {165, 1}, {180, 11}};
    // Any value outside 1..3 gets the straight course, matching knownTactic's fallback to 0.
    switch (tactic) {
        case 1:
            return first;
        case 2:
            return second;
        case 3:
            return third;
        default:
            return straight;
    }
}

// A tactic outside 0..3 is treated as 0, the straight course.
int knownTactic(int t) {
    return t >= 0 && t <= 3 ? t : 0;
}

// The entries (1-based) at which a ship throws its one, two or three stones,
// and where ship A's course brings the archers alongside.
constexpr int kOneStone[] = {8};
constexpr int kTwoStones[] = {6, 11};
constexpr int kThreeStones[] = {5, 9, 13};
// Entry 18 lies inside the 90-degree leg of tactics 1, 2 and 3, which covers entries 13–23, 15–25
// and 13–22 respectively.
constexpr int kVolleyEntry = 18;

// One arrow, and one damage point, per started 15 archers: 1 → 1, 15 → 1, 16 → 2, 30 → 2. Zero or
// fewer archers give none.
int volley(int archers) {
    return archers > 0 ? (archers + 14) / 15 : 0;
}

// Heading 0 points up the screen and angles grow clockwise, because screen y grows downward: 90
// gives (1, 0) and 180 gives (0, 1).
QPointF unitStep(int heading) {
    const double a = heading * M_PI / 180.0;
    return QPointF(std::sin(a), -std::cos(a));
}

// Sheet row for a damage figure: below 50 is row 0, 50–74 is row 1, 75 and above is row 2.
int damageState(int damage) {
    return damage < 50 ? 0 : damage < 75 ? 1 : 2;
}

// Paints in the design's coordinates: water and crests first, then both ships, then the shots on
// top.
class SeaView : public QWidget {
  public:
    SeaView(ShipsBattleScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
        setFixedSize(ShipsBattleScreen::kSea, ShipsBattleScreen::kSea);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect area = ScreenScaler::paintInDesign(p, *this);
        p.setClipRect(area);
        const QPixmap water = screen_.pictures().get("ACQUE.BMP");
        // A flat blue fills the area when the water picture is missing.
        if (water.isNull()) {
            p.fillRect(area, QColor(28, 78, 140));
        } else {
            p.drawPixmap(area, water);
        }
        // Rows of little crests that drift with the wave frames.
        p.setPen(QPen(QColor(150, 190, 225, 150), 1));
        // Each wave frame moves the crests 3 pixels to the right. Rows are 24 pixels apart and
        // every other row is offset by 20, so the crests stagger. Qt arc angles are in sixteenths
        // of a degree, hence the factors of 16.
        const int drift = screen_.waveFrame() * 3;
        for (int y = 12; y < area.height(); y += 24) {
            for (int x = (y / 24) % 2 == 0 ? 0 : 20; x < area.width(); x += 40) {
                p.drawArc(QRect(x + drift, y, 14, 6), 20 * 16, 140 * 16);
            }
        }
        for (int ship = 0; ship < 2; ++ship) {
            paintShip(p, ship);
        }
        p.setRenderHint(QPainter::Antialiasing);
        for (const ShipsBattleScreen::Shot& s : screen_.shots()) {
            if (s.kind == ShipsBattleScreen::Shot::Stone) {
                if (s.landed) {
                    // The burst grows by 2 pixels per tick as exploding counts down from
                    // kExplosionTicks: radius 6 on landing, 8 one tick later.
                    const double r = 6 + 2 * (ShipsBattleScreen::kExplosionTicks - s.exploding);
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(250, 150, 30, 220));
                    p.drawEllipse(s.pos, r, r);
                    p.setBrush(QColor(255, 235, 120));
                    p.drawEllipse(s.pos, r / 2, r / 2);
                } else {
                    p.setPen(QPen(QColor(40, 40, 40), 1));
                    p.setBrush(QColor(130, 126, 118));
                    p.drawEllipse(s.pos, 5, 5);
                }
            } else {
                p.setPen(QPen(QColor(60, 40, 20), 2));
                // Each arrow is a 16-pixel stroke centred on its position and pointed at its
                // target ship's current centre; an arrow sitting exactly on that centre is drawn
                // upright.
                for (const auto& [at, target] : s.arrows) {
                    const QPointF aim =
                        screen_.shipPosition(target) +
                        QPointF(ShipsBattleScreen::kShip / 2.0, ShipsBattleScreen::kShip / 2.0);
                    QPointF d = aim - at;
                    const double len = std::hypot(d.x(), d.y());
                    d = len > 0 ? d * (8.0 / len) : QPointF(0, 8);
                    p.drawLine(at - d, at + d);
                }
            }
        }
    }

  private:
    void paintShip(QPainter& p, int ship) {
        const QPointF at = screen_.shipPosition(ship);
        // Brings negative or large headings into 0..359; for example, -90 becomes 270.
        const int h = ((screen_.heading(ship) % 360) + 360) % 360;
        int column = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        // The sheet holds one quarter circle; the others are its mirrors.
        if (h <= 90) {
            // Columns are 15 degrees apart. Headings 0..90 are read directly, so 60 is column 4.
            // 135 is column 3 flipped vertically, 225 is column 3 flipped both ways, and 300 is
            // column 4 flipped horizontally.
            column = h / 15;
        } else if (h <= 180) {
            column = (180 - h) / 15;
            mirrorY = true;
        } else if (h <= 270) {
            column = (h - 180) / 15;
            mirrorX = mirrorY = true;
        } else {
            column = (360 - h) / 15;
            mirrorX = true;
        }
        const QPixmap sheet = screen_.shipSheet(ship);
        const int cell = ShipsBattleScreen::kShip;
        // The wave frame picks the row, so the ship rocks in step with the crests.
        const QRect source(column * cell, screen_.waveFrame() * cell, cell, cell);
        // A missing sheet, or a cell that falls outside it, gives a plain brown hull rotated to
        // the heading instead.
        if (sheet.isNull() || !sheet.rect().contains(source)) {
            p.setPen(QPen(QColor(50, 30, 14), 2));
            p.setBrush(QColor(120, 76, 38));
            p.save();
            p.translate(at + QPointF(cell / 2.0, cell / 2.0));
            p.rotate(h);
            p.drawEllipse(QRectF(-10, -34, 20, 68));
            p.restore();
            return;
        }
        QImage img = sheet.copy(source).toImage();
        if (mirrorX || mirrorY) {
            img = img.mirrored(mirrorX, mirrorY);
        }
        // The cell is drawn with its top-left corner at the ship's position; centre() adds half a
        // cell for aiming.
        p.drawImage(at, img);
    }

    ShipsBattleScreen& screen_;
};

// A bold label; value labels also get ScreenLook's value styling.
QLabel* label(QWidget* parent, const QString& text, const QRect& where, bool value = false) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(where);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    if (value) {
        ScreenLook::markValueLabel(*l);
    }
    return l;
}

}  // namespace

// Builds one ship's course as text, four characters per entry: a three-digit heading, then a mark.
// The mark is ' ' for nothing, '*' for a stone or '!' for the volley. For example, tactic 0 with
// two stones gives '000 ' throughout, except '000*' at entries 6 and 11. The constructor parses
// this text back.
QString shipCourse(int tacticA, int tacticB, bool shipA) {
    const int ta = knownTactic(tacticA);
    const int tb = knownTactic(tacticB);
    std::array<int, ShipsBattleScreen::kHeadings> headings{};
    std::array<char, ShipsBattleScreen::kHeadings> marks{};
    marks.fill(' ');
    size_t at = 0;
    for (const Leg& leg : manoeuvre(shipA ? ta : tb)) {
        // The at guard keeps a leg list that is longer than the array from writing past its end.
        for (int k = 0; k < leg.count && at < headings.size(); ++k) {
            headings[at++] = leg.heading;
        }
    }
    // Each stone this ship throws costs the enemy 5 points of the table.
    const ShipDamage table = shipBattleTable(ta, 0, tb, 0);
    // The table is read with zero starting damage on both ships, so the stone count depends on the
    // two tactics alone. For example, a toB of 10 gives ship A 2 stones.
    const int stones = (shipA ? table.toB : table.toA) / 5;
    // Any count other than 1, 2 or 3, including 0, marks no stones.
    const int* entries = stones == 1   ? kOneStone
                         : stones == 2 ? kTwoStones
                         : stones == 3 ? kThreeStones
                                       : nullptr;
    for (int k = 0; entries != nullptr && k < stones; ++k) {
        // Entries are 1-based, hence the -1.
        marks[size_t(entries[k] - 1)] = '*';
    }
    // The volley is marked on A's course only, because launchVolley fires both ships' arrows at
    // once; marking both courses would fire it twice. It happens only when both ships chose the
    // same swinging tactic.
    if (shipA && ta == tb && ta != 0) {
        marks[kVolleyEntry - 1] = '!';
    }
    QString text;
    for (size_t k = 0; k < headings.size(); ++k) {
        text += QString("%1").arg(headings[k], 3, 10, QChar('0')) + QChar(marks[k]);
    }
    return text;
}

// Everything the replay will show is fixed here, before any timer runs.
ShipsBattleScreen::ShipsBattleScreen(AppContext& ctx, const BattleDescriptor& descriptor,
                                     QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      ctx_(ctx),
      descriptor_(descriptor),
      pictures_(ctx),
      music_(ctx, this) {
    setObjectName("ShipsBattleScreen");
    setWindowTitle(tr("Ships' Battle"));
    setFixedSize(634, 474);
    ScreenLook::apply(*this, ctx, "ShipsBattleScreen");

    ships_ = readDescriptorAs(descriptor_, ShipBattle);
    const BattleSideValues& a = ships_.attacker;
    const BattleSideValues& b = ships_.defender;
    tactic_[0] = knownTactic(a.shipTactic);
    tactic_[1] = knownTactic(b.shipTactic);
    archers_[0] = a.archers;
    archers_[1] = b.archers;
    // A starting damage above 100 is shown as 100.
    startDamage_[0] = std::min(a.shipDamage, 100);
    startDamage_[1] = std::min(b.shipDamage, 100);
    outcome_ = ResolveShipBattle(tactic_[0], startDamage_[0], archers_[0], tactic_[1],
                                 startDamage_[1], archers_[1]);
    // No ship is shown worse off than the table leaves it, whatever order
    // the stones land in: when both would sink, A stays afloat at 99.
    cap_[0] = outcome_.lostA ? 100 : outcome_.damageA;
    cap_[1] = outcome_.lostB ? 100 : outcome_.damageB;
    for (int ship = 0; ship < 2; ++ship) {
        const QString course = shipCourse(tactic_[0], tactic_[1], ship == 0);
        for (int k = 0; k < kHeadings; ++k) {
            // Characters 4k to 4k+2 of a course are entry k's heading, and 4k+3 is its mark.
            headings_[size_t(ship)][size_t(k)] = course.mid(4 * k, 3).toInt();
            marks_[size_t(ship)][size_t(k)] = course.at(4 * k + 3).toLatin1();
        }
    }

    auto* title = new QLabel(tr("Ships' Battle"), this);
    title->setFont(ScreenLook::titleFont(20));
    title->setGeometry(12, 4, 401, 36);

    sea_ = new SeaView(*this, this);
    sea_->move(12, 44);
    // The surrender message sits over the middle of the sea and stays hidden until finish().
    message_ = new QLabel(sea_);
    message_->setGeometry(20, 150, kSea - 40, 100);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setAutoFillBackground(true);
    QPalette pal = message_->palette();
    pal.setColor(QPalette::Window, ScreenLook::background());
    pal.setColor(QPalette::WindowText, ScreenLook::valueText());
    message_->setPalette(pal);
    message_->hide();
    result_ = new BattleResultBanner(sea_);

    // The defender's panel is at the top and the attacker's lower down, matching ships that start
    // at top-right and bottom-left.
    buildPanel(panels_[1], 44, b.family, b.unit);
    buildPanel(panels_[0], 300, a.family, a.unit);
    go_ = new QPushButton(tr("GO!"), this);
    go_->setGeometry(430, 230, 80, 30);
    quit_ = new QPushButton(tr("Quit"), this);
    quit_->setGeometry(530, 230, 80, 30);
    for (QPushButton* b : {go_, quit_}) {
        b->setFocusPolicy(Qt::TabFocus);
        // Both buttons start disabled; openScreen() enables them.
        b->setEnabled(false);
    }
    go_->setShortcut(QKeySequence(Qt::Key_G));
    quit_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(go_, &QPushButton::clicked, this, &ShipsBattleScreen::Go);
    connect(quit_, &QPushButton::clicked, this, &ShipsBattleScreen::Quit);

    courseTimer_.setInterval(kCourseMs);
    shotTimer_.setInterval(kShotMs);
    connect(&courseTimer_, &QTimer::timeout, this, &ShipsBattleScreen::courseTick);
    connect(&shotTimer_, &QTimer::timeout, this, &ShipsBattleScreen::shotTick);

    // A starts at the bottom-left heading up, and B at the top-right heading down, since heading()
    // adds 180 to B's course.
    pos_[0] = QPointF(0, 300);
    pos_[1] = QPointF(300, 0);
    damage_[0] = startDamage_[0];
    damage_[1] = startDamage_[1];
    showDamage(0);
    showDamage(1);
}

void ShipsBattleScreen::buildPanel(Panel& p, int top, int family, int number) {
    p.shield = new QLabel(this);
    p.shield->setGeometry(425, top, 40, 48);
    QString name;
    if (isFamily(family)) {
        p.shield->setPixmap(ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(family)));
        name = QString::fromStdString(world().familyName(family));
        p.shield->setAccessibleName(tr("Arms of %1").arg(name));
    }
    p.name = label(this, tr("%1 Ship # %2").arg(name, QString::number(number)),
                   QRect(472, top, 160, 20), true);
    label(this, tr("Damage %"), QRect(472, top + 26, 80, 20));
    p.damage = label(this, "", QRect(556, top + 26, 60, 20), true);
    p.picture = new QLabel(this);
    p.picture->setGeometry(472, top + 50, kShip, kShip);
}

void ShipsBattleScreen::openScreen() {
    setWindowModality(Qt::ApplicationModal);
    ScreenLook::placeFixed(*this);
    show();
    raise();
    activateWindow();
    // The buttons wake once the opening picture is on the screen.
    QTimer::singleShot(0, this, [this] {
        // This runs from the event loop after the show. GO stays disabled if a replay is already
        // sailing.
        go_->setEnabled(state_ != State::Sailing);
        quit_->setEnabled(true);
    });
}

void ShipsBattleScreen::setIntervals(int courseMs, int shotMs) {
    courseTimer_.setInterval(courseMs);
    shotTimer_.setInterval(shotMs);
}

int ShipsBattleScreen::heading(int ship) const {
    // The entry comes from the tick count and is held at the last entry once the course has run
    // out, so a ship still sailing keeps its final heading. Ship B's course is turned round by 180
    // degrees.
    const int entry = std::min(tick_ / kTicksPerHeading, kHeadings - 1);
    return headings_[size_t(ship)][size_t(entry)] + (ship == 1 ? 180 : 0);
}

QPixmap ShipsBattleScreen::shipSheet(int ship) {
    // Sheets are tinted with the side colours from battleSideColours; a ship of no family uses the
    // untinted sheet.
    const int family = ship == 0 ? ships_.attacker.family : ships_.defender.family;
    const std::array<QColor, 2> colours =
        battleSideColours(ships_.attacker.family, ships_.defender.family);
    if (!isFamily(family)) {
        return pictures_.get("NAVI.BMP");
    }
    return pictures_.get("NAVI.BMP", QString::number(ship), shipSwaps(colours[size_t(ship)]));
}

QPointF ShipsBattleScreen::centre(int ship) const {
    return pos_[ship] + QPointF(kShip / 2.0, kShip / 2.0);
}

void ShipsBattleScreen::showDamage(int ship) {
    panels_[size_t(ship)].damage->setText(QString::number(damage_[ship]));
    const QPixmap sheet = shipSheet(ship);
    // Column 7 of the sheet holds the damage pictures, with the row chosen by damageState; damage
    // 60 shows row 1. The picture is left unchanged if the sheet lacks that cell.
    const QRect source(7 * kShip, damageState(damage_[ship]) * kShip, kShip, kShip);
    if (!sheet.isNull() && sheet.rect().contains(source)) {
        panels_[size_t(ship)].picture->setPixmap(sheet.copy(source));
    }
}

void ShipsBattleScreen::Go() {
    // Ignored while sailing. Otherwise everything a previous replay changed, raw_ included, is
    // reset, so GO after finish() replays from the start.
    if (state_ == State::Sailing) {
        return;
    }
    damage_[0] = raw_[0] = startDamage_[0];
    damage_[1] = raw_[1] = startDamage_[1];
    showDamage(0);
    showDamage(1);
    message_->hide();
    result_->hide();
    go_->setEnabled(false);
    shots_.clear();
    pos_[0] = QPointF(0, 300);
    pos_[1] = QPointF(300, 0);
    tick_ = 0;
    edgeReached_ = false;
    state_ = State::Sailing;
    sea_->update();
    // The music loops until finish() or closing changes it.
    music_.play("NAVAL.MID", true);
    courseTimer_.start();
    shotTimer_.start();
}

void ShipsBattleScreen::launchStone(int from) {
    Shot s;
    s.kind = Shot::Stone;
    s.from = from;
    s.pos = centre(from);
    // The stone waits kWindUpTicks shot ticks at the thrower before it starts flying.
    s.windUp = kWindUpTicks;
    shots_.push_back(s);
    ctx_.sound.play(mediaFile("CATAP1.WAV"));
}

void ShipsBattleScreen::launchVolley() {
    Shot s;
    s.kind = Shot::Volley;
    for (int ship = 0; ship < 2; ++ship) {
        const int arrows = volley(archers_[ship]);
        for (int k = 0; k < arrows; ++k) {
            // Spread along the ship so that the arrows do not sit on each other.
            const QPointF offset(0, (k - (arrows - 1) / 2.0) * 5);
            // Each arrow targets the other ship.
            s.arrows.emplace_back(centre(ship) + offset, 1 - ship);
        }
    }
    shots_.push_back(s);
    ctx_.sound.play(mediaFile("FRECCIA.WAV"));
}

void ShipsBattleScreen::courseTick() {
    // Once a ship has reached the edge the ships stop moving, while shotTick keeps running for any
    // shots still in the air.
    if (state_ != State::Sailing || edgeReached_) {
        return;
    }
    const int entry = tick_ / kTicksPerHeading;
    // Marks fire only on the first tick of an entry, so each fires once; both ships' marks are
    // checked.
    if (tick_ % kTicksPerHeading == 0 && entry < kHeadings) {
        for (int ship = 0; ship < 2; ++ship) {
            const char mark = marks_[size_t(ship)][size_t(entry)];
            if (mark == '*') {
                launchStone(ship);
            } else if (mark == '!') {
                launchVolley();
            }
        }
    }
    for (int ship = 0; ship < 2; ++ship) {
        // Each tick moves a ship 2 pixels along its heading.
        pos_[ship] += 2 * unitStep(heading(ship));
    }
    // Water sounds play on the second tick of each entry. bounded(6) returns 0 one time in six,
    // which picks the rougher sound.
    if (tick_ % kTicksPerHeading == 1) {
        const bool calm = QRandomGenerator::global()->bounded(6) != 0;
        ctx_.sound.play(mediaFile(calm ? "ACQUA.WAV" : "ACQUA2.WAV"));
    }
    ++tick_;
    for (QPointF& p : pos_) {
        // Ships are held inside -50..350 on both axes, and the first ship held there ends the
        // sailing.
        const QPointF held(std::clamp(p.x(), -50.0, 350.0), std::clamp(p.y(), -50.0, 350.0));
        if (held != p) {
            p = held;
            edgeReached_ = true;
        }
    }
    if (edgeReached_) {
        courseTimer_.stop();
        // Stones in the air still land, so the replay adds up to the table.
        if (shots_.empty()) {
            finish();
        }
    }
    sea_->update();
}

void ShipsBattleScreen::hit(int ship, int points) {
    // raw_ is the damage the shots have dealt so far; damage_ is what the panels show.
    raw_[ship] += points;
    // A surviving ship's shown damage never goes past its final table damage.
    for (int s : {0, 1}) {
        if (cap_[s] != 100) {
            damage_[s] = std::min(raw_[s], cap_[s]);
        }
    }
    // The lost ship sinks only once the winner has taken all the damage the
    // table gives it, so that the replay ends where the table does.
    for (int s : {0, 1}) {
        if (cap_[s] == 100) {
            const int other = 1 - s;
            const bool otherDone = cap_[other] == 100 || damage_[other] >= cap_[other];
            // Example: A is lost with cap 100 and B's cap is 70. While B shows less than 70, A is
            // held at 99, or at its starting damage if that is higher. Once B reaches 70, A may
            // reach 100, and shotTick then ends the battle.
            damage_[s] = std::min(raw_[s], std::max(otherDone ? 100 : 99, startDamage_[s]));
        }
    }
    showDamage(0);
    showDamage(1);
}

void ShipsBattleScreen::shotTick() {
    if (state_ != State::Sailing) {
        return;
    }
    for (Shot& s : shots_) {
        if (s.kind == Shot::Stone) {
            const int target = 1 - s.from;
            if (s.windUp > 0) {
                --s.windUp;
                // During wind-up the stone follows the thrower's moving centre.
                s.pos = centre(s.from);
            } else if (!s.landed) {
                // In flight the stone homes on the target's current centre at kShotSpeed per tick,
                // and lands once it is within one step.
                const QPointF d = centre(target) - s.pos;
                const double len = std::hypot(d.x(), d.y());
                if (len <= kShotSpeed) {
                    s.pos = centre(target);
                    s.landed = true;
                    s.exploding = kExplosionTicks;
                    // Five points per stone, matching the five table points per stone that
                    // shipCourse counts.
                    hit(target, 5);
                    ctx_.sound.play(mediaFile("CATAP2.WAV"));
                } else {
                    s.pos += d * (kShotSpeed / len);
                }
            } else {
                --s.exploding;
            }
        } else {
            bool arrived = true;
            for (auto& [at, target] : s.arrows) {
                const QPointF d = centre(target) - at;
                const double len = std::hypot(d.x(), d.y());
                if (len <= kShotSpeed) {
                    at = centre(target);
                } else {
                    at += d * (kShotSpeed / len);
                    arrived = false;
                }
            }
            if (arrived) {
                // Once every arrow has arrived, each ship takes the other side's volley count; for
                // example, 30 archers on B give A 2 points.
                hit(0, volley(archers_[1]));
                hit(1, volley(archers_[0]));
                s.landed = true;
            }
        }
    }
    // A volley is removed as soon as it lands, a stone once its explosion has run down.
    std::erase_if(shots_, [](const Shot& s) {
        return s.landed && (s.kind == Shot::Volley || s.exploding <= 0);
    });
    // The battle ends when a ship reaches 100, or at the edge once the last shot has landed.
    if (damage_[0] >= 100 || damage_[1] >= 100 || (edgeReached_ && shots_.empty())) {
        finish();
    }
    sea_->update();
}

// Ends the replay: both timers stop and any shots still in the air are dropped without applying
// damage.
void ShipsBattleScreen::finish() {
    courseTimer_.stop();
    shotTimer_.stop();
    shots_.clear();
    state_ = State::Finished;
    // Ship 1 is checked first, so if both reach 100, B counts as the loser.
    const int loser = damage_[1] >= 100 ? 1 : damage_[0] >= 100 ? 0 : -1;
    if (loser >= 0) {
        const auto family = [this](int ship) {
            const int f = (ship == 0 ? ships_.attacker : ships_.defender).family;
            return isFamily(f) ? QString::fromStdString(world().familyName(f)) : QString();
        };
        const QString lost = family(loser);
        const QString won = family(1 - loser);
        message_->setText(tr("%1 Ship is too much damaged and must surrender to %2 Ship.\n"
                             "%2 Ship takes possession of %1's cargo.")
                              .arg(lost, won));
        message_->show();
        // Victory music plays when ship 1 sank, defeat music when ship 0 did; with no loser,
        // neither plays and no message is shown.
        music_.play(loser == 1 ? "VICTORY.MID" : "DEFEAT.MID", false);
    }
    // Below the surrender message, where the ships, which end at the edges
    // of the sea, are not.
    result_->showResult(
        QString::fromStdString(shipBattleResultLine(ships_, outcome_, resultWordingOnScreen())),
        message_->geometry().bottom() + 8);
    // GO is enabled again so that the battle can be replayed.
    go_->setEnabled(true);
    sea_->update();
}

void ShipsBattleScreen::Quit() {
    close();
}

// Closing stops the timers, releases the music and schedules the screen's deletion, so nothing may
// use the screen once it has closed.
void ShipsBattleScreen::closeEvent(QCloseEvent* event) {
    courseTimer_.stop();
    shotTimer_.stop();
    music_.release();
    event->accept();
    deleteLater();
}

}  // namespace kv::ui
