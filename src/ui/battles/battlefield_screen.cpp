/*
 * Replays a land battle from a battle descriptor on a fixed-size dialog, period by period, with
 * side panels, a hidden spoken report and music. BattleMusic stops every other running MusicLoop,
 * plays one tune and, when looping, polls the player on a timer to restart the tune once it ends;
 * release restores the paused loops. SpritePictures loads pictures once, turns magenta pixels
 * transparent and recolours them by name prefix, so the attacker's "B1" pieces and the defender's
 * "B2" pieces wear their families' colours. Go drives the engine through move and combat phases,
 * animating each with short event-pumping waits that end the run as soon as the window closes.
 * FieldView paints the ground, grid and visible sprites in the order spritesToPaint gives.
 */
#include "ui/battles/battlefield_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "ui/battles/battle_report.h"
#include "ui/battles/battle_result_banner.h"
#include "ui/common/accessibility.h"
#include "ui/common/app_context.h"
#include "ui/common/media_paths.h"
#include "ui/common/music_player.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

// ---------------------------------------------------------------- music

BattleMusic::BattleMusic(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {
    // The timer drives loopStep, which only polls the player; it runs only while a looping tune is
    // set.
    timer_.setInterval(MusicLoop::kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &BattleMusic::loopStep);
}

BattleMusic::~BattleMusic() {
    // Stops the loop timer, stops this object's tune and restarts any loops it paused.
    release();
}

// Searches every top-level window for running MusicLoop children; each one found is stopped and
// kept by QPointer, so a loop deleted in the meantime is skipped on release. Loops already stopped
// by an earlier play are not active, so they are not listed twice.
void BattleMusic::pauseLoops() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (MusicLoop* loop : top->findChildren<MusicLoop*>()) {
            if (loop->isActive()) {
                loop->stop();
                paused_.emplace_back(loop);
            }
        }
    }
}

void BattleMusic::play(const QString& tuneName, bool loop) {
    // With music off nothing happens: no loop is paused and the timer stays as it was.
    if (ctx_.session.settings.musicOn != 1) {
        return;
    }
    pauseLoops();
    MusicPlayer& player = ctx_.music;
    // The current tune is stopped and closed before the new one is opened, so only one tune plays
    // at a time.
    player.StopMusic();
    player.CloseMusic();
    // The name is kept even when opening fails; for a looping tune, loopStep then tries to open it
    // again on each tick while the player reports NotOpen.
    tune_ = tuneName;
    loop_ = loop;
    if (player.OpenMusic(mediaFile(tuneName))) {
        player.PlayMusic();
    }
    // A non-looping tune, such as the victory or defeat tune, stops the timer so it is played only
    // once.
    if (loop_) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void BattleMusic::loopStep() {
    // After release the name is empty, so a tick that is still pending does nothing.
    if (ctx_.session.settings.musicOn != 1 || tune_.isEmpty()) {
        return;
    }
    MusicPlayer& player = ctx_.music;
    // A finished tune is closed first, so the next check sees NotOpen and starts it again from the
    // beginning.
    if (player.MusicMode() == MusicState::Stopped) {
        player.CloseMusic();
    }
    if (player.MusicMode() == MusicState::NotOpen && player.OpenMusic(mediaFile(tune_))) {
        player.PlayMusic();
    }
}

void BattleMusic::release() {
    timer_.stop();
    // The player is stopped only when this object set a tune while music was on, so music that
    // this screen never started is left alone.
    if (!tune_.isEmpty() && ctx_.session.settings.musicOn == 1) {
        ctx_.music.StopMusic();
        ctx_.music.CloseMusic();
    }
    tune_.clear();
    // Loops whose widgets were deleted while paused are null here and skipped.
    for (const QPointer<MusicLoop>& loop : paused_) {
        if (loop) {
            loop->start();
        }
    }
    paused_.clear();
}

// ---------------------------------------------------------------- pictures

QPixmap SpritePictures::get(const QString& name) {
    // Names are cached on first use, including a null pixmap for a missing picture, so a missing
    // file is not looked up again.
    auto found = cache_.constFind(name);
    if (found != cache_.constEnd()) {
        return *found;
    }
    // When several registered prefixes match, the one registered last wins, since each match
    // overwrites the one before; for example "B1SOLD.BMP" takes the swaps registered for "B1".
    ColourSwaps swaps;
    for (const auto& [prefix, s] : prefixSwaps_) {
        if (name.startsWith(prefix)) {
            swaps = s;
        }
    }
    const QPixmap pix = load(name, swaps);
    cache_.insert(name, pix);
    return pix;
}

// The cache key is "name/variant", so a caller must pass a different variant for each set of swaps
// it uses with the same picture.
QPixmap SpritePictures::get(const QString& name, const QString& variant, const ColourSwaps& swaps) {
    const QString key = name + "/" + variant;
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) {
        return *found;
    }
    const QPixmap pix = load(name, swaps);
    cache_.insert(key, pix);
    return pix;
}

void SpritePictures::recolourAll(const QString& prefix, const ColourSwaps& swaps) {
    // Only registers the swaps: pictures already cached keep their old colours, so this must run
    // before the pictures are first requested.
    prefixSwaps_.emplace_back(prefix, swaps);
}

QPixmap SpritePictures::load(const QString& name, const ColourSwaps& swaps) {
    QImage img = ctx_.pictures.image(name);
    if (img.isNull()) {
        return QPixmap();
    }
    // Converting to ARGB32 makes each pixel one 32-bit QRgb, which the scan-line cast below relies
    // on.
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(255, 0, 255);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Only the colour bits are compared, so a magenta pixel of any alpha becomes fully
            // transparent.
            if ((line[x] & 0x00ffffff) == (key & 0x00ffffff)) {
                line[x] = 0;
            }
        }
    }
    // Recolouring runs after the key colour is cleared, so transparent pixels are handed over as
    // 0.
    return QPixmap::fromImage(recolour(img, swaps));
}

// Side 2 gets the "B2" prefix and any other side "B1"; rams, towers and castle parts carry no side
// prefix, so they are neither recoloured by side nor given a family mark. Donjon parts other than
// the door, the moat and the outworks ignore `hit`. For example, side 2 knights that are hit give
// "B2KNIGH"; an unknown type gives an empty name, which showHits skips.
QString piecePicture(int side, int unitType, bool hit) {
    const QString h = hit ? "H" : "";
    const QString s = side == 2 ? "B2" : "B1";
    switch (unitType) {
        case Soldiers:
            return s + "SOLD" + h;
        case Archers:
            return s + "ARCH" + h;
        case Knights:
            return s + "KNIG" + h;
        case Catapult:
            return s + "CATA" + h;
        case Ram:
            return "RAM" + h;
        case Tower:
            return "TOWER" + h;
        case MannedTower:
            return "TOWERM" + h;
        case DonjonCorner:
            return "DONJON1";
        case DonjonWall:
            return "DONJON2";
        case DonjonDoorSide:
            return "DONJON3";
        case DonjonDoor:
            return "DONJON4" + h;
        case DonjonBackLeft:
            return "DONJON5";
        case DonjonBackRight:
            return "DONJON6";
        case DonjonBack:
            return "DONJON7";
        case WallSolid:
            return "WALL" + h;
        case WallOpen:
            return "WALLOPEN" + h;
        case Gate:
            return "GATE" + h;
        case MannedWall:
            return "WALLMAN" + h;
        case Moat:
            return "MOAT";
        case OutworkCorner:
            return "OUTWORK1";
        case OutworkEnd:
            return "OUTWORK2";
        case OutworkSide:
            return "OUTWORK3";
        default:
            return QString();
    }
}

namespace {

QString bmp(const QString& name) {
    // An empty name stays empty, so a sprite without a picture asks for "" and gets the fallback
    // mark.
    return name.isEmpty() ? name : name + ".BMP";
}

bool isMan(int type) {
    return type == Soldiers || type == Archers || type == Knights;
}

// What each side may put on the field as a piece of its own.
bool isPieceOf(int side, int type) {
    // Men and catapults belong to either side; rams and both kinds of tower only to side 1. Side 0
    // or any other side gives false.
    if (isMan(type) || type == Catapult) {
        return side == 1 || side == 2;
    }
    return side == 1 && (type == Ram || type == Tower || type == MannedTower);
}

// A manned tower carries its soldiers' group, so towers go by their column.
int towerGroup(int column, int groupId) {
    // The column's tower group takes precedence; otherwise the cell's own group is used only when
    // it lies in the tower range, and 0 means there is no tower sprite.
    const int byColumn = towerGroupOfColumn(column);
    if (byColumn != 0) {
        return byColumn;
    }
    return groupId >= kFirstTowerGroup && groupId <= kLastTowerGroup ? groupId : 0;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& where, bool value = false,
                  bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    // Value labels take ScreenLook's value style, which sets them apart from captions.
    if (value) {
        ScreenLook::markValueLabel(*label);
    }
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

class FieldView : public QWidget {
  public:
    FieldView(BattlefieldScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
        // Painting is done in design coordinates through ScreenScaler, so sprite positions stay in
        // the field's own pixel units at any scale.
        setFixedSize(BattlefieldScreen::kField, BattlefieldScreen::kField);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect area = ScreenScaler::paintInDesign(p, *this);
        const QPixmap ground = screen_.pictures().get("CAMPO.BMP");
        if (ground.isNull()) {
            // Without the meadow picture the field is filled with plain green.
            p.fillRect(area, QColor(0, 255, 0));
        } else {
            p.drawPixmap(area, ground);
        }
        // Faint furrows mark the cells on the meadow.
        p.setPen(QColor(0, 0, 0, 34));
        // Fourteen inner lines each way at multiples of kCell; the outer border is not drawn.
        for (int k = 1; k < 15; ++k) {
            const int at = k * BattlefieldScreen::kCell;
            p.drawLine(at, 0, at, area.height());
            p.drawLine(0, at, area.width(), at);
        }
        // Castle parts come first, then pieces, then arrows, so the later ones are painted on top.
        for (const FieldSprite* s : screen_.spritesToPaint()) {
            paintSprite(p, *s);
        }
    }

  private:
    void paintSprite(QPainter& p, const FieldSprite& s) {
        const QPointF at = screen_.shownPosition(s);
        const QRectF box(at, QSizeF(BattlefieldScreen::kCell, BattlefieldScreen::kCell));
        QPixmap pix = screen_.pictures().get(bmp(s.picture));
        if (pix.isNull()) {
            // A missing picture: a plain mark in the side's colour.
            const QColor colour = s.picture.startsWith("B2")   ? screen_.sideColour(2)
                                  : s.picture.startsWith("B1") ? screen_.sideColour(1)
                                                               : QColor(150, 140, 120);
            // The box is inset by 3 pixels on each edge so neighbouring marks do not touch.
            p.fillRect(box.adjusted(3, 3, -3, -3), colour);
            markPiece(p, s, box);
            return;
        }
        if (s.picture.startsWith("ARROW")) {
            // The pictures point right and down; turn them the way the arrow flies.
            QPointF v = s.velocity;
            // The velocity is in unturned field coordinates; when the view is turned the arrow
            // moves the other way on screen, so its direction is reversed before the flip is
            // chosen.
            if (screen_.swapped()) {
                v = -v;
            }
            // A horizontal arrow flying left is mirrored left to right; a vertical one flying up
            // (negative y) is mirrored top to bottom. The mirrored copy is made on each paint and
            // is not cached.
            const bool flipX = s.picture == "ARROWH" && v.x() < 0;
            const bool flipY = s.picture == "ARROWV" && v.y() < 0;
            if (flipX || flipY) {
                pix = QPixmap::fromImage(pix.toImage().mirrored(flipX, flipY));
            }
        }
        p.drawPixmap(box.topLeft(), pix);
        markPiece(p, s, box);
    }

    void markPiece(QPainter& p, const FieldSprite& s, const QRectF& box) {
        // Only side-prefixed pictures get the family mark, and markedFamily gives 0 while marks
        // are turned off.
        const int side = s.picture.startsWith("B1") ? 1 : s.picture.startsWith("B2") ? 2 : 0;
        if (side != 0) {
            drawFamilyMark(p, box, screen_.markedFamily(side));
        }
    }

    BattlefieldScreen& screen_;
};

}  // namespace

// ---------------------------------------------------------------- screen

BattlefieldScreen::BattlefieldScreen(AppContext& ctx, const BattleDescriptor& descriptor,
                                     QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      ctx_(ctx),
      descriptor_(descriptor),
      pictures_(ctx),
      music_(ctx, this) {
    setObjectName("BattlefieldScreen");
    setWindowTitle(tr("Battlefield"));
    setFixedSize(634, 474);
    ScreenLook::apply(*this, ctx, "BattlefieldScreen");
    {
        // Each side wears its family's colour, as on the map.
        const BattleValues v = readDescriptor(descriptor_);
        // Colours are registered under "B1" and "B2" here, before any picture is loaded, because
        // recolourAll affects only later loads.
        sideColours_ = battleSideColours(v.attacker.family, v.defender.family);
        sideFamilies_ = {v.attacker.family, v.defender.family};
        for (int side = 1; side <= 2; ++side) {
            pictures_.recolourAll(QString("B%1").arg(side),
                                  pieceSwaps(side, sideColours_[size_t(side - 1)]));
        }
    }

    auto* title = new QLabel(tr("Battlefield"), this);
    title->setFont(ScreenLook::titleFont(20));
    title->setGeometry(12, 6, 375, 36);

    field_ = new FieldView(*this, this);
    field_->move(12, 46);
    // The banner and the report are children of the field, so they lie over it; the report is
    // built after the field exists for that reason.
    result_ = new BattleResultBanner(field_);
    buildReport();

    // The defender's panel (index 1) starts at the top and the attacker's at the bottom;
    // placePanels swaps the two when the view is turned.
    buildPanel(panels_[1], 46);
    buildPanel(panels_[0], 298);
    makeLabel(this, tr("Territory #"), QRect(400, 176, 222, 18), false, true);
    territory_ = makeLabel(this, "", QRect(400, 194, 222, 18), true);
    damageCaption_ = makeLabel(this, tr("Castle Damage %:"), QRect(400, 220, 130, 18), false, true);
    damage_ = makeLabel(this, "", QRect(535, 220, 80, 18), true);
    makeLabel(this, tr("Period #"), QRect(400, 246, 130, 18), false, true);
    periodValue_ = makeLabel(this, "0", QRect(535, 246, 80, 18), true);

    makeLabel(this, tr("Speed"), QRect(12, 434, 50, 24), false, true);
    slow_ = new QRadioButton(tr("Slow"), this);
    slow_->setGeometry(66, 434, 64, 24);
    fast_ = new QRadioButton(tr("Fast"), this);
    fast_->setGeometry(132, 434, 64, 24);
    fast_->setChecked(true);

    go_ = new QPushButton(tr("GO!"), this);
    go_->setGeometry(400, 432, 60, 30);
    swap_ = new QPushButton(tr("Swap Armies"), this);
    swap_->setGeometry(466, 432, 96, 30);
    quit_ = new QPushButton(tr("Quit"), this);
    quit_->setGeometry(568, 432, 56, 30);
    // A click leaves the focus where it was; Tab still reaches them.
    for (QPushButton* b : {go_, swap_, quit_}) {
        b->setFocusPolicy(Qt::TabFocus);
    }
    go_->setShortcut(QKeySequence(Qt::Key_G));
    swap_->setShortcut(QKeySequence(Qt::Key_S));
    quit_->setShortcut(QKeySequence(Qt::Key_Escape));
    field_->setAccessibleName(tr("Battlefield"));
    connect(go_, &QPushButton::clicked, this, &BattlefieldScreen::Go);
    connect(swap_, &QPushButton::clicked, this, &BattlefieldScreen::SwapArmies);
    connect(quit_, &QPushButton::clicked, this, &BattlefieldScreen::Quit);

    // The engine is set up before the first draw, so the screen opens on the deployment at period
    // 0.
    fillLabels();
    engine_.SetUpBattle(descriptor_);
    setPeriod(0);
    draw();
    // The screen itself has the keys when it opens, so the report stays
    // unseen until Tab brings it up.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void BattlefieldScreen::buildPanel(SidePanel& p, int top) {
    // Every label is a child of the box, so moving the box in placePanels moves the whole panel.
    p.box = new QWidget(this);
    p.box->setGeometry(400, top, 222, 124);
    p.shield = new QLabel(p.box);
    p.shield->setGeometry(0, 0, 40, 48);
    p.family = makeLabel(p.box, "", QRect(48, 0, 174, 20), true, true);
    p.armyCaption = makeLabel(p.box, tr("Army #"), QRect(48, 24, 60, 20), false, true);
    p.army = makeLabel(p.box, "", QRect(110, 24, 60, 20), true);
    makeLabel(p.box, tr("Soldiers:"), QRect(0, 56, 90, 20), false, true);
    p.soldiers = makeLabel(p.box, "", QRect(95, 56, 60, 20), true);
    makeLabel(p.box, tr("Archers:"), QRect(0, 78, 90, 20), false, true);
    p.archers = makeLabel(p.box, "", QRect(95, 78, 60, 20), true);
    makeLabel(p.box, tr("Knights:"), QRect(0, 100, 90, 20), false, true);
    p.knights = makeLabel(p.box, "", QRect(95, 100, 60, 20), true);
}

void BattlefieldScreen::fillLabels() {
    const int kind = battleKind(descriptor_);
    // Kinds are checked as a range from ArmyBattle to DoubleDefencedAssault; any other kind leaves
    // the panels empty and hides the damage labels.
    const bool known = kind >= ArmyBattle && kind <= DoubleDefencedAssault;
    swap_->setVisible(kind == ArmyBattle);
    if (!known) {
        damageCaption_->hide();
        damage_->hide();
        return;
    }
    const BattleValues battle = readDescriptor(descriptor_);
    const BattleSideValues* sides[2] = {&battle.attacker, &battle.defender};
    // A castle's garrison has no army number to show; an army battle has no
    // castle damage.
    const bool castle = kind != ArmyBattle;
    for (int side = 0; side < 2; ++side) {
        const BattleSideValues& b = *sides[side];
        SidePanel& p = panels_[side];
        // Name and shield are set only for a real family; otherwise the panel keeps whatever it
        // shows.
        if (isFamily(b.family)) {
            p.family->setText(QString::fromStdString(world().familyName(b.family)));
            const QPixmap shield = ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(b.family));
            p.shield->setPixmap(shield);
            p.shield->setAccessibleName(tr("Arms of %1").arg(p.family->text()));
        }
        // The attacker's army number is always shown; the defender's only in an army battle.
        const bool showArmy = side == 0 || !castle;
        p.armyCaption->setVisible(showArmy);
        p.army->setVisible(showArmy);
        if (showArmy) {
            p.army->setText(QString::number(b.unit));
        }
        p.soldiers->setText(QString::number(b.soldiers));
        p.archers->setText(QString::number(b.archers));
        p.knights->setText(QString::number(b.knights));
    }
    damageCaption_->setVisible(castle);
    damage_->setVisible(castle);
    if (castle) {
        damage_->setText(QString::number(battle.castleDamage));
    }
    const int t = battle.place;
    // A simulated battle keeps "(simulated)"; a land area shows "name - number"; any other place
    // shows only its number.
    territory_->setText(simulated_      ? tr("(simulated)")
                        : isLandArea(t) ? QString::fromStdString(world().territoryName(t)) + " - " +
                                              QString::number(t)
                                        : QString::number(t));
}

void BattlefieldScreen::showAsSimulated() {
    // The flag is kept so that a later fillLabels does not overwrite the label with a territory.
    simulated_ = true;
    territory_->setText(tr("(simulated)"));
}

void BattlefieldScreen::openScreen() {
    setWindowModality(Qt::ApplicationModal);
    ScreenLook::placeFixed(*this);
    show();
    raise();
    activateWindow();
}

int BattlefieldScreen::markedFamily(int side) const {
    // Gives 0, meaning no mark, while marks are off or for any side other than 1 or 2.
    return ctx_.familyMarks() && (side == 1 || side == 2) ? sideFamilies_[size_t(side - 1)] : 0;
}

bool BattlefieldScreen::fast() const {
    return !slow_->isChecked();
}

QPointF BattlefieldScreen::cellPosition(int row, int column) {
    // Row 1 is at the bottom and column 1 at the left: row kFieldSize gives y 0, and row 1 gives y
    // (kFieldSize - 1) * kCell.
    return QPointF((column - 1) * kCell, (kFieldSize - row) * kCell);
}

QPointF BattlefieldScreen::shownPosition(const FieldSprite& s) const {
    if (!swapped_) {
        return s.pos;
    }
    // Turned upside down: side 1 at the top, as its enemy drew its tactics.
    const double far = kField - kCell;
    return QPointF(far - s.pos.x(), far - s.pos.y());
}

std::vector<const FieldSprite*> BattlefieldScreen::spritesToPaint() const {
    std::vector<const FieldSprite*> out;
    for (const FieldSprite& s : castle_) {
        if (s.visible) {
            out.push_back(&s);
        }
    }
    for (const auto& side : pieces_) {
        for (const FieldSprite& s : side) {
            if (s.visible) {
                out.push_back(&s);
            }
        }
    }
    for (const FieldSprite& s : arrows_) {
        if (s.visible) {
            out.push_back(&s);
        }
    }
    return out;
}

void BattlefieldScreen::setPeriod(int p) {
    period_ = p;
    periodValue_->setText(QString::number(p));
    if (p < report_->count()) {
        report_->setCurrentRow(p);
        field_->setAccessibleDescription(report_->item(p)->text());
    }
}

// The replay in words lies over the field: unseen until it takes the focus
// (Tab, or a screen reader walking the screen), then shown over the picture.
void BattlefieldScreen::buildReport() {
    report_ = new QListWidget(field_);
    report_->setObjectName("battleReport");
    report_->setGeometry(field_->rect());
    report_->setWordWrap(true);
    // The report lets mouse clicks through to the field and is lowered beneath the result banner.
    report_->setAttribute(Qt::WA_TransparentForMouseEvents);
    report_->setFocusPolicy(Qt::TabFocus);
    report_->setAccessibleName(tr("Battle report"));
    report_->setAccessibleDescription(
        tr("What happened in each period of this battle, the deployment first and the outcome "
           "last"));
    report_->addItems(battleReportLines(descriptor_));
    report_->lower();
    report_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden, the report is fully transparent yet stays in the focus chain; shown, it becomes a
    // dark overlay with yellow text. The lambda is handed to a11y::onFocusChange so that the look
    // follows the report's focus.
    const auto look = [this](bool shown) {
        report_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        report_->setStyleSheet(
            shown ? "QListWidget { background: rgba(0, 0, 0, 200); color: rgb(255, 255, 0);"
                    " border: 1px solid rgb(226, 206, 27); }"
                  : "QListWidget, QListWidget::item, QListWidget::item:selected"
                    " { background: transparent; color: transparent; border: none; }");
    };
    look(false);
    a11y::onFocusChange(*report_, look);
}

void BattlefieldScreen::draw() {
    // Visibility is rebuilt from the engine grid on every call; slots left unmarked here are
    // hidden below.
    std::array<std::array<bool, kPieceSprites>, 2> placed{};
    std::array<bool, kCastleSprites> castlePlaced{};
    const int kind = engine_.kind();
    const int wallRow = kind == DefencedAssault ? 9 : 10;
    int donjon = 0;
    int outwork = 30;
    for (int r = 1; r <= kFieldSize; ++r) {
        for (int c = 1; c <= kFieldSize; ++c) {
            const BattleCell& cell = engine_.cell(r, c);
            if (cell.unitType == EmptyCell) {
                continue;
            }
            int castleIndex = -1;
            if (kind == DonjonAssault && cell.unitType >= DonjonCorner &&
                cell.unitType <= DonjonBack) {
                // Donjon parts take castle slots 0 to 13 in scan order, and any beyond 14 get no
                // sprite.
                castleIndex = donjon < 14 ? donjon++ : -1;
            } else if ((kind == DefencedAssault || kind == DoubleDefencedAssault) && r == wallRow &&
                       cell.unitType >= WallSolid && cell.unitType <= MannedWall) {
                // Only walls on the wall row (9, or 10 for a double defence) become castle
                // sprites, in slot column - 1, so column 4 gives slot 3. Walls elsewhere are not
                // pieces and are skipped below.
                castleIndex = c - 1;
            } else if (kind == DoubleDefencedAssault && cell.unitType == Moat) {
                // A moat at column 4 takes slot 18; outworks fill the slots from 30 upward until
                // kCastleSprites.
                castleIndex = 14 + c;
            } else if (kind == DoubleDefencedAssault && cell.unitType >= OutworkCorner &&
                       cell.unitType <= OutworkSide) {
                castleIndex = outwork < kCastleSprites ? outwork++ : -1;
            }
            if (castleIndex >= 0) {
                FieldSprite& s = castle_[size_t(castleIndex)];
                s.visible = true;
                s.pos = cellPosition(r, c);
                s.picture = piecePicture(cell.side, cell.unitType, false);
                castleCell_[size_t(castleIndex)] = QPoint(c, r);
                castlePlaced[size_t(castleIndex)] = true;
                continue;
            }
            // Empty cells and cells that are not the side's own pieces get no sprite.
            if (cell.count == 0 || !isPieceOf(cell.side, cell.unitType)) {
                continue;
            }
            // Towers take their group from the column, so a manned tower keeps the same sprite as
            // its soldiers' group changes.
            const int group = (cell.unitType == Tower || cell.unitType == MannedTower)
                                  ? towerGroup(c, cell.groupId)
                                  : cell.groupId;
            if (group < 1 || group > kLastTowerGroup) {
                continue;
            }
            FieldSprite& s = pieces_[cell.side - 1][size_t(group)];
            s.visible = true;
            s.pos = cellPosition(r, c);
            s.picture = piecePicture(cell.side, cell.unitType, false);
            placed[cell.side - 1][size_t(group)] = true;
        }
    }
    const auto& aims = engine_.catapultAims();
    for (int i = 0; i < kCatapultSlots; ++i) {
        const CatapultAim& aim = aims[size_t(i)];
        if (!aim.active()) {
            continue;
        }
        // Slots 0 to 4 hold side 1's catapult stones and the rest side 2's; each lands in sprite
        // 44 + i % 5, so slot 7 uses side 2's sprite 46.
        const int side = i < 5 ? 1 : 2;
        FieldSprite& s = pieces_[side - 1][size_t(44 + i % 5)];
        s.visible = true;
        s.pos = cellPosition(aim.originRow, aim.originColumn);
        s.picture = "STONE";
        placed[side - 1][size_t(44 + i % 5)] = true;
    }
    for (int side = 0; side < 2; ++side) {
        for (int g = 0; g < kPieceSprites; ++g) {
            if (!placed[side][size_t(g)]) {
                pieces_[side][size_t(g)].visible = false;
            }
        }
    }
    for (int i = 0; i < kCastleSprites; ++i) {
        if (!castlePlaced[size_t(i)]) {
            castle_[size_t(i)].visible = false;
        }
    }
    // Arrows are shown only while animateArrows runs, so every redraw hides them.
    for (FieldSprite& a : arrows_) {
        a.visible = false;
    }

    for (int side = 1; side <= 2; ++side) {
        const MenCount men = engine_.CountSurvivors(side);
        SidePanel& p = panels_[side - 1];
        p.soldiers->setText(QString::number(men.soldiers));
        p.archers->setText(QString::number(men.archers));
        p.knights->setText(QString::number(men.knights));
    }
    // Castle damage is refreshed only for the castle kinds.
    if (kind >= DonjonAssault && kind <= DoubleDefencedAssault) {
        damage_->setText(QString::number(engine_.castleDamage()));
    }
    // The check runs from the draw at the start of the last period and again from the one after
    // the loop; endTunePlayed_ keeps the tune from playing twice. With men left on both sides no
    // end tune plays, and the looping battle tune goes on.
    if (period_ == kBattlePeriods && ctx_.session.settings.musicOn == 1 && !endTunePlayed_) {
        // The men still on the field, not those who escaped, decide the tune.
        if (engine_.fieldMen(2).total() == 0) {
            music_.play("VICTORY.MID", false);
            endTunePlayed_ = true;
        } else if (engine_.fieldMen(1).total() == 0) {
            music_.play("DEFEAT.MID", false);
            endTunePlayed_ = true;
        }
    }
    field_->update();
}

bool BattlefieldScreen::letEventsRun(int ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Each pass processes events for up to ms milliseconds, or 1 when ms is 0, then sleeps at
        // most 4 ms. A wait of 0 makes one pass and returns true. It returns false as soon as the
        // window has been closed during processing.
        QCoreApplication::processEvents(QEventLoop::AllEvents, std::max(ms, 1));
        if (closed_) {
            return false;
        }
        const qint64 left = ms - clock.elapsed();
        if (left <= 0) {
            return true;
        }
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 4)));
    }
}

bool BattlefieldScreen::animateMoves() {
    struct Moving {
        FieldSprite* sprite;
        QPointF step;
    };
    // Sprites move 5 pixels per tick at fast speed and 1 at slow, across kCell / speed ticks.
    const int speed = fast() ? 5 : 1;
    std::vector<Moving> moving;
    for (const MoveRecord& m : engine_.moveRecords()) {
        // Group numbers of 44 and above are accepted here, since catapult stones use those slots.
        if ((m.side != 1 && m.side != 2) || m.group < 1 || m.group >= kPieceSprites) {
            continue;
        }
        FieldSprite& s = pieces_[m.side - 1][m.group];
        s.visible = true;
        s.pos = cellPosition(m.fromRow, m.fromColumn);
        if (m.group >= 44) {
            s.picture = "STONE";
        } else if (m.toRow >= 1 && m.toRow <= kFieldSize && m.toColumn >= 1 &&
                   m.toColumn <= kFieldSize) {
            // A piece that was shown as part of a wall or tower gets its own picture.
            const BattleCell& there = engine_.cell(m.toRow, m.toColumn);
            if (there.side == m.side && isPieceOf(there.side, there.unitType)) {
                s.picture = piecePicture(there.side, there.unitType, false);
            }
        }
        // A higher row is further up the screen, so the y step is negated: a move from row 3 to
        // row 4 at fast speed moves the sprite by (0, -5) on each tick.
        moving.push_back(
            {&s, QPointF(speed * (m.toColumn - m.fromColumn), -speed * (m.toRow - m.fromRow))});
    }
    // With no moves there is no waiting; the sprites left in place are snapped back to their cells
    // by the next draw.
    if (moving.empty()) {
        return true;
    }
    for (int step = 0; step < kCell / speed; ++step) {
        for (Moving& m : moving) {
            m.sprite->pos += m.step;
        }
        field_->update();
        if (!letEventsRun(stepMs_)) {
            return false;
        }
    }
    return true;
}

bool BattlefieldScreen::animateArrows() {
    const int steps = kCell / (fast() ? 5 : 1);
    bool any = false;
    const auto& shots = engine_.arrowShots();
    for (int i = 0; i < kArrowSlots; ++i) {
        const ArrowShot& a = shots[size_t(i)];
        FieldSprite& s = arrows_[size_t(i)];
        s.visible = false;
        // A shooter column of 0 marks an empty slot.
        if (a.shooterColumn == 0) {
            continue;
        }
        const QPointF from = cellPosition(a.shooterRow, a.shooterColumn);
        const QPointF to = cellPosition(a.targetRow, a.targetColumn);
        s.visible = true;
        s.pos = from;
        // A shot along a row uses the horizontal arrow; any other shot, even a diagonal one, uses
        // the vertical arrow.
        s.picture = a.shooterRow == a.targetRow ? "ARROWH" : "ARROWV";
        // Divided by the step count, so after the last tick the arrow sits on its target.
        s.velocity = (to - from) / steps;
        any = true;
    }
    if (!any) {
        return true;
    }
    for (int step = 0; step < steps; ++step) {
        for (FieldSprite& s : arrows_) {
            if (s.visible) {
                s.pos += s.velocity;
            }
        }
        field_->update();
        if (!letEventsRun(stepMs_)) {
            return false;
        }
    }
    for (FieldSprite& s : arrows_) {
        s.visible = false;
    }
    field_->update();
    return true;
}

FieldSprite* BattlefieldScreen::hitSprite(const HitRecord& hit) {
    const QPoint cell(hit.column, hit.row);
    // Castle parts are found by their cell among the visible castle sprites; towers by their
    // column group among side 1's pieces, since only side 1 has towers.
    switch (hit.unitType) {
        case DonjonDoor:
        case WallSolid:
        case WallOpen:
        case Gate:
        case MannedWall:
            for (int i = 0; i < kCastleSprites; ++i) {
                if (castle_[size_t(i)].visible && castleCell_[size_t(i)] == cell) {
                    return &castle_[size_t(i)];
                }
            }
            return nullptr;
        case Tower:
        case MannedTower: {
            const int group = towerGroup(hit.column, hit.group);
            return group != 0 ? &pieces_[0][size_t(group)] : nullptr;
        }
        default:
            // Groups 44 and above, the stones, are never hit targets.
            if ((hit.side == 1 || hit.side == 2) && hit.group >= 1 && hit.group <= 43) {
                return &pieces_[hit.side - 1][hit.group];
            }
            return nullptr;
    }
}

bool BattlefieldScreen::showHits() {
    // Each hit changes the sprite to its hit picture and pauses for hitMs_; the next draw puts the
    // normal picture back.
    for (const HitRecord& hit : engine_.hitRecords()) {
        if (hit.side == 0) {
            continue;
        }
        FieldSprite* s = hitSprite(hit);
        const QString picture = piecePicture(hit.side, hit.unitType, true);
        if (s == nullptr || picture.isEmpty()) {
            continue;
        }
        s->picture = picture;
        field_->update();
        if (!letEventsRun(hitMs_)) {
            return false;
        }
    }
    return true;
}

void BattlefieldScreen::Go() {
    // A second press during a run, or a press after closing, does nothing.
    if (running_ || closed_) {
        return;
    }
    running_ = true;
    go_->setEnabled(false);
    swap_->setEnabled(false);
    // The engine is set up again, so each press replays the battle from the start.
    engine_.SetUpBattle(descriptor_);
    result_->hide();
    endTunePlayed_ = false;
    const int kind = engine_.kind();
    music_.play(kind == ArmyBattle ? "ARMYARMY.MID" : "ARMYCAST.MID", true);
    bool alive = true;
    // Each period draws, yields, moves, animates, redraws, yields, fights, then shows arrows and
    // hits; a false result from any wait means the window closed and ends the loop at once.
    for (int p = 1; p <= kBattlePeriods && alive; ++p) {
        setPeriod(p);
        draw();
        alive = letEventsRun(0);
        if (!alive) {
            break;
        }
        engine_.MovePhase();
        alive = animateMoves() && letEventsRun(0);
        if (!alive) {
            break;
        }
        draw();
        alive = letEventsRun(0);
        if (!alive) {
            break;
        }
        engine_.CombatPhase();
        alive = animateArrows() && showHits() && letEventsRun(0);
    }
    running_ = false;
    // closeEvent does not delete the screen while a run is under way, so it is deleted here.
    if (closed_) {
        // The window went while the battle ran: it goes now that nothing
        // of it is in use any more.
        deleteLater();
        return;
    }
    draw();
    result_->showResult(QString::fromStdString(landBattleResultLine(
        readDescriptor(descriptor_), readBattleResult(engine_), resultWordingOnScreen())));
    go_->setEnabled(true);
    swap_->setEnabled(true);
}

QLabel* BattlefieldScreen::resultLabel() const {
    return result_;
}

void BattlefieldScreen::placePanels() {
    // When turned, the attacker's panel goes to the top to match the field, which now shows side 1
    // at the top.
    const int topY = 46;
    const int bottomY = 298;
    panels_[1].box->move(400, swapped_ ? bottomY : topY);
    panels_[0].box->move(400, swapped_ ? topY : bottomY);
}

void BattlefieldScreen::SwapArmies() {
    // Only army battles can be turned, and not while a battle runs, because the sprites are
    // moving.
    if (engine_.kind() != ArmyBattle || running_) {
        return;
    }
    swapped_ = !swapped_;
    placePanels();
    draw();
}

void BattlefieldScreen::Quit() {
    // Closing goes through closeEvent, which releases the music and schedules deletion.
    close();
}

// closed_ stops a running Go at its next wait; deletion is deferred to Go while it runs, since its
// stack still uses the screen.
void BattlefieldScreen::closeEvent(QCloseEvent* event) {
    music_.release();
    closed_ = true;
    event->accept();
    if (!running_) {
        deleteLater();
    }
}

}  // namespace kv::ui
