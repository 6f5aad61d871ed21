/*
 * Sets up a new game: which families take part and at what computer level, the starting gold and
 * average population, and each family's starting territory. Territory owners live in state_. The
 * three ways of placing them (default, random, picking one family at a time) all end in
 * repaintMap, which paints the owners onto a fresh copy of blankMap_ to make painted_. refreshMap
 * then cuts the part chosen by zoom_ and the two map bars out of painted_ and shows it in the
 * label. While picking, the screen holds the game master until every ticked family has a
 * territory. createNewGame validates and writes turn 0 and the levels file, then accepts the
 * dialog.
 */
#include "ui/setup/new_game_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "ai/computer_level.h"
#include "ai/levels_file.h"
#include "gamedata/turn_files.h"
#include "ui/common/map_picture.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"
#include "ui/common/translation.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

// kWidth and kHeight are the fixed dialog size; kMapLeft and kMapTop are the top-left corner of
// the map view in design pixels.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kMapLeft = 226;
constexpr int kMapTop = 74;

// Gives a family's number and name as one caption, e.g. "3 - " followed by the name, used on the
// check boxes, level boxes and picking prompt.
QString familyCaption(int f) {
    return QString::number(f) + " - " + QString::fromStdString(world().familyName(f));
}

}  // namespace

NewGameScreen::NewGameScreen(AppContext& ctx, fs::path directory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      directory_(std::move(directory)) {
    setObjectName("NewGameScreen");
    setWindowTitle(tr("New Game Creation"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // build must run before apply and place so there are widgets to style, and before
    // updateZoomButtons, which looks the zoom buttons up by name.
    build();
    ScreenLook::apply(*this, ctx_, "NewGameScreen");
    ScreenLook::place(*this);

    // blankMap_ must be ready before distributeDefault, because its repaint copies blankMap_.
    blankMap_ = loadMapPicture();
    if (blankMap_.isNull()) {
        // Without the picture the map is a white sheet: territories can still
        // be picked by the hit test.
        blankMap_ = QImage(kv::kMapWidth, kv::kMapHeight, QImage::Format_RGB32);
        blankMap_.fill(Qt::white);
    }
    // Each scale's label is only updated on valueChanged, and its start value was set before the
    // connection existed, so the first text is written here.
    goldValue_->setText(QString::number(gold_->value()));
    populationValue_->setText(QString::number(population_->value()));
    zoom_ = 1.0;
    pickingMode_ = 0;
    pickingFamily_ = 1;
    updateZoomButtons();
    distributeDefault();

    // refreshMap also runs every 300 ms. This reapplies its width-dependent scaling check even
    // when no bar or zoom change triggered it.
    mapTimer_ = new QTimer(this);
    mapTimer_->setInterval(300);
    connect(mapTimer_, &QTimer::timeout, this, &NewGameScreen::refreshMap);
    mapTimer_->start();
}

void NewGameScreen::build() {
    auto* title = new QLabel(tr("New Game Creation"), this);
    title->setFont(ScreenLook::titleFont(20));
    title->setGeometry(12, 4, 400, 38);

    // Each family takes a row 27 pixels below the previous one: family 1 at y 52, family 2 at 79.
    for (int f = 1; f <= kFamilyCount; ++f) {
        const int y = 52 + (f - 1) * 27;
        auto* shield = new QLabel(this);
        shield->setGeometry(12, y, 22, 25);
        shield->setScaledContents(true);
        shield->setPixmap(ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(f)));
        shield->setAccessibleName(
            tr("Arms of %1").arg(QString::fromStdString(world().familyName(f))));
        auto* box = new QCheckBox(familyCaption(f), this);
        box->setObjectName(QString("family%1").arg(f));
        box->setChecked(true);
        box->setGeometry(40, y, 98, 25);
        // Any change of the families starts again from the default places.
        connect(box, &QCheckBox::clicked, this, [this] { distributeDefault(); });
        families_[f - 1] = box;
        auto* level = new QComboBox(this);
        level->setObjectName(QString("level%1").arg(f));
        level->setAccessibleName(tr("Computer Level: %1").arg(familyCaption(f)));
        // The levels file keeps the English name the item carries.
        for (const ComputerLevel* l : computerLevels()) {
            level->addItem(ruleText(l->name()), QString::fromStdString(l->name()));
            // The tooltip joins the translated name, the strength and the translated summary.
            level->setItemData(level->count() - 1,
                               tr("%1: %2; %3")
                                   .arg(ruleText(l->name()), QString::fromStdString(l->strength()),
                                        ruleText(l->summary())),
                               Qt::ToolTipRole);
        }
        level->setToolTip(
            tr("The computer level of the family when the Turn Manager marks it a "
               "Computer Player"));
        level->setGeometry(140, y, 82, 25);
        levels_[f - 1] = level;
    }

    // Builds a caption, a horizontal bar and a value label that follows the bar, and fills the
    // caller's label pointer through the reference.
    auto scale = [this](const QString& caption, int y, int lo, int hi, int page, int start,
                        QLabel*& value) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(12, y, 200, 20);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(lo, hi);
        bar->setPageStep(page);
        // The arrow step is a tenth of the page step, never below 1: page 100 gives 10 and page
        // 1000 gives 100.
        bar->setSingleStep(std::max(1, page / 10));
        bar->setValue(start);
        bar->setGeometry(12, y + 22, 140, 18);
        value = new QLabel(this);
        value->setGeometry(158, y + 20, 60, 22);
        ScreenLook::markValueLabel(*value);
        connect(bar, &QScrollBar::valueChanged, value,
                [value](int v) { value->setText(QString::number(v)); });
        return bar;
    };
    gold_ = scale(tr("Starting Gold"), 274, kMinStartingGold, kMaxStartingGold, 100,
                  kDefaultStartingGold, goldValue_);
    population_ = scale(tr("Starting average Population"), 322, kMinStartingPopulation,
                        kMaxStartingPopulation, 1000, kDefaultStartingPopulation, populationValue_);

    territoriesLabel_ = new QLabel(tr("Starting Territories"), this);
    territoriesLabel_->setGeometry(kMapLeft, 48, kMapWidth, 22);
    QFont bold = territoriesLabel_->font();
    bold.setBold(true);
    territoriesLabel_->setFont(bold);

    map_ = new QLabel(this);
    map_->setObjectName("map");
    map_->setGeometry(kMapLeft, kMapTop, kMapWidth, kMapHeight);
    map_->setFrameShape(QFrame::Box);
    map_->setCursor(Qt::CrossCursor);
    map_->setAccessibleName(tr("Starting territories map"));
    map_->installEventFilter(this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    vBar_->setGeometry(kMapLeft + kMapWidth, kMapTop, 16, kMapHeight);
    vBar_->setAccessibleName(tr("Map scroll"));
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    hBar_->setAccessibleName(tr("Map side scroll"));
    hBar_->setGeometry(kMapLeft, kMapTop + kMapHeight, kMapWidth, 16);
    // Both map bars run from 0 to 100, a percentage of the part of the map hidden at the current
    // zoom (see mapPoint).
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->setRange(0, 100);
        bar->setSingleStep(5);
        bar->setPageStep(20);
        // Opens over the middle of the map, where the families start.
        bar->setValue(50);
        connect(bar, &QScrollBar::valueChanged, this, &NewGameScreen::refreshMap);
    }

    // Each button is kept in buttons_ under its English id, which is how button() finds it.
    auto addButton = [this](const char* id, const QString& text, QRect where,
                            void (NewGameScreen::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(id));
        b->setGeometry(where);
        // Turning off auto-default keeps any of these buttons from becoming the default button
        // when it takes focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons_.append(b);
        return b;
    };
    const int row = kMapTop + kMapHeight + 24;
    addButton("Default", tr("Default"), {kMapLeft, row, 78, 28}, &NewGameScreen::distributeDefault);
    addButton("Random", tr("Random"), {kMapLeft + 82, row, 78, 28},
              &NewGameScreen::distributeRandom);
    addButton("You Pick", tr("You Pick"), {kMapLeft + 164, row, 78, 28},
              &NewGameScreen::startPicking);
    addButton("Zoom In", tr("Zoom In"), {kMapLeft + 250, row, 72, 28}, &NewGameScreen::zoomIn);
    addButton("Zoom Out", tr("Zoom Out"), {kMapLeft + 326, row, 72, 28}, &NewGameScreen::zoomOut);
    addButton("Create New Game", tr("Create New Game"), {12, 372, 200, 30},
              &NewGameScreen::createNewGame);
    addButton("Abort Creation", tr("Abort Creation"), {12, 408, 200, 28}, &NewGameScreen::reject);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName("Help");
    help->setGeometry(12, 442, 200, 28);
    help->setAutoDefault(false);
    // Help is wired to a lambda rather than a member slot, so it is built by hand, but it is still
    // listed for button().
    connect(help, &QPushButton::clicked, this, [this] { ScreenLook::pressF1(*this); });
    buttons_.append(help);
}

// A linear search by object name that gives nullptr when no button matches. Callers here
// dereference the result unchecked, so the names they pass must match the ids given in build.
QPushButton* NewGameScreen::button(const QString& name) const {
    for (QPushButton* b : buttons_) {
        if (b->objectName() == name) {
            return b;
        }
    }
    return nullptr;
}

FamilySet NewGameScreen::ticked() const {
    FamilySet set{};
    for (int f = 1; f <= kFamilyCount; ++f) {
        set[f - 1] = families_[f - 1]->isChecked();
    }
    return set;
}

void NewGameScreen::distributeDefault() {
    kv::distributeDefault(state_, ticked());
    repaintMap();
}

void NewGameScreen::distributeRandom() {
    kv::distributeRandom(state_, ticked(), ctx_.session.random);
    repaintMap();
}

// Picking always starts from an empty map. With no family ticked, the owners stay cleared,
// pickingFamily_ goes back to 1 and picking never starts.
void NewGameScreen::startPicking() {
    clearOwners(state_);
    repaintMap();
    const FamilySet set = ticked();
    pickingFamily_ = 0;
    // The loop stops at the first ticked family: with 2 and 4 ticked, picking starts with family
    // 2.
    for (int f = 1; f <= kFamilyCount && pickingFamily_ == 0; ++f) {
        pickingFamily_ = set[f - 1] ? f : 0;
    }
    if (pickingFamily_ == 0) {
        pickingFamily_ = 1;
        return;
    }
    pickingMode_ = 1;
    setPickingControlsEnabled(false);
    showPickingFamily();
}

void NewGameScreen::setPickingControlsEnabled(bool enabled) {
    for (QCheckBox* box : families_) {
        box->setEnabled(enabled);
    }
    // The zoom buttons, map bars, level boxes and scales stay usable while picking; only these
    // buttons and the family boxes are locked.
    for (const char* name :
         {"Abort Creation", "Default", "Random", "You Pick", "Create New Game"}) {
        button(name)->setEnabled(enabled);
    }
}

void NewGameScreen::showPickingFamily() {
    territoriesLabel_->setText(tr("Select territory for: %1").arg(familyCaption(pickingFamily_)));
}

// zoom_ is map pixels per view pixel. The left edge sx is the hidden width times the bar's
// percentage, rounded down. At zoom 0.5, view point (100, 60) lands on map pixel (sx + 50, sy +
// 30).
QPoint NewGameScreen::mapPoint(QPoint at) const {
    const double sx = std::floor((kv::kMapWidth - zoom_ * kMapWidth) * hBar_->value() / 100.0);
    const double sy = std::floor((kv::kMapHeight - zoom_ * kMapHeight) * vBar_->value() / 100.0);
    return QPoint(static_cast<int>(std::floor(sx + at.x() * zoom_)),
                  static_cast<int>(std::floor(sy + at.y() * zoom_)));
}

void NewGameScreen::pressOnMap(QPoint at) {
    if (pickingMode_ == 0) {
        return;
    }
    const QPoint p = mapPoint(at);
    const int area = hitTestArea(p.x(), p.y());
    // A point that hits no territory (a number above kTerritoryCount) or one that is already owned
    // beeps, and the same family must pick again.
    if (area > kTerritoryCount || state_.territory(area).owner != kNoFamily) {
        ctx_.dialogs.beep();
        return;
    }
    state_.territory(area).owner = static_cast<uint8_t>(pickingFamily_);
    repaintMap();
    const FamilySet set = ticked();
    int next = 0;
    // Moves on to the next ticked family after the current one. With 2 and 4 ticked, family 2's
    // pick passes the turn to 4, and 4's pick finds none, which ends picking.
    for (int f = pickingFamily_ + 1; f <= kFamilyCount && next == 0; ++f) {
        next = set[f - 1] ? f : 0;
    }
    if (next != 0) {
        pickingFamily_ = next;
        showPickingFamily();
        return;
    }
    // Picking ends only here, once the last ticked family has picked.
    pickingMode_ = 0;
    territoriesLabel_->setText(tr("Starting Territories"));
    setPickingControlsEnabled(true);
}

// Starting from a fresh copy of blankMap_ means owners that were cleared since the last paint
// disappear.
void NewGameScreen::repaintMap() {
    painted_ = blankMap_.copy();
    for (int t = 1; t <= kTerritoryCount; ++t) {
        paintTerritory(painted_, state_, t, PaintMode::NuovoGioco);
    }
    refreshMap();
}

// Draws a source rectangle of zoom_ times the view size into the 384×300 view. At zoom 0.5 a
// 192×150 patch is enlarged; at 1.5 a 576×450 patch is shrunk.
void NewGameScreen::refreshMap() {
    QImage view(kMapWidth, kMapHeight, QImage::Format_RGB32);
    view.fill(ScreenLook::background());
    const double w = zoom_ * kMapWidth;
    const double h = zoom_ * kMapHeight;
    const double sx = std::floor((kv::kMapWidth - w) * hBar_->value() / 100.0);
    const double sy = std::floor((kv::kMapHeight - h) * vBar_->value() / 100.0);
    {
        QPainter p(&view);
        // Smoothing is switched on only when the picture is being shrunk.
        p.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ > 1.0);
        p.drawImage(QRectF(0, 0, kMapWidth, kMapHeight), painted_, QRectF(sx, sy, w, h));
    }
    map_->setPixmap(QPixmap::fromImage(view));
    // The map is painted after the screen was first scaled, so the scaler
    // never saw a picture filling this label: it grows with the label here.
    map_->setScaledContents(map_->width() > kMapWidth + 2);
}

// full is the zoom at which the whole map height fits the view. Zoom In stays usable down to 0.5,
// and Zoom Out up to full.
void NewGameScreen::updateZoomButtons() {
    const double full = static_cast<double>(kv::kMapHeight) / kMapHeight;
    button("Zoom In")->setEnabled(zoom_ > 0.5);
    button("Zoom Out")->setEnabled(zoom_ < full);
}

// Each press steps one rung closer: full or above goes to 1.5, from 1.5 up to full goes to 1.0,
// and anything lower goes to 0.5.
void NewGameScreen::zoomIn() {
    const double full = static_cast<double>(kv::kMapHeight) / kMapHeight;
    if (zoom_ >= full) {
        zoom_ = 1.5;
    } else if (zoom_ >= 1.5) {
        zoom_ = 1.0;
    } else {
        zoom_ = 0.5;
    }
    updateZoomButtons();
    refreshMap();
}

// Each press steps one rung back out: 0.5 or less goes to 1.0, up to 1.0 goes to 1.5, and anything
// above goes to full.
void NewGameScreen::zoomOut() {
    const double full = static_cast<double>(kv::kMapHeight) / kMapHeight;
    if (zoom_ <= 0.5) {
        zoom_ = 1.0;
    } else if (zoom_ <= 1.0) {
        zoom_ = 1.5;
    } else {
        zoom_ = full;
    }
    updateZoomButtons();
    refreshMap();
}

void NewGameScreen::createNewGame() {
    const Clock systemClock;
    // A clock given through setClock takes the place of the system clock for the game's date.
    const DateTime now = (clock_ != nullptr ? *clock_ : systemClock).now();
    std::string error;
    if (!buildNewGame(state_, gold_->value(), population_->value(), now, ctx_.session.random,
                      &error)) {
        ctx_.dialogs.error(QString::fromStdString(error));
        return;
    }
    std::error_code ec;
    // With the error_code overload, a failed check does not throw: it counts as no existing game.
    const bool exists = fs::exists(gameFile(directory_), ec);
    // The overwrite question defaults to No, and refusing leaves the screen open with the set-up
    // untouched.
    if (exists && !ctx_.dialogs.question(tr("There is yet a game in this directory, overwrite?"),
                                         DefaultAnswer::No)) {
        return;
    }
    // The screen stays up (locked) while the game is written: hiding a modal
    // screen ends it, and a failure must find the set-up still there.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileResult written = writeNewGame(directory_, state_, now, ctx_.session.random, exists);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!written) {
        // Nothing was created: say why and let the game master try again.
        ctx_.dialogs.error(QString::fromStdString(written.reason));
        return;
    }
    // The English level names kept as item data are what reach the levels file.
    std::array<std::string, kFamilyCount> levels;
    for (int f = 0; f < kFamilyCount; ++f) {
        levels[f] = levels_[f]->currentData().toString().toStdString();
    }
    // A failure here is reported, but the game was already written, so the screen still reports
    // success and accepts.
    if (const FileResult kept = writeLevelsFile(directory_, levels); !kept) {
        ctx_.dialogs.error(QString::fromStdString(kept.reason));
    }
    ctx_.dialogs.information(
        tr("The configuration file of the New Game has been succesfully saved"));
    accept();
}

bool NewGameScreen::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button pressed on the map counts, and its position is converted back to design
    // pixels before mapPoint uses it.
    if (watched == map_ && event->type() == QEvent::MouseButtonPress) {
        // The picture grows with a scaled window; the map is hit in its own
        // pixels.
        pressOnMap(ScreenScaler::toDesign(*map_, static_cast<QMouseEvent*>(event)->position()));
        // Returning true consumes the press so the label never handles it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NewGameScreen::closeEvent(QCloseEvent* event) {
    // While picking, the only way out is to finish picking.
    if (pickingMode_ == 1) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void NewGameScreen::keyPressEvent(QKeyEvent* event) {
    // Escape would otherwise make QDialog reject, abandoning a half-finished pick; at other times
    // it behaves as usual.
    if (event->key() == Qt::Key_Escape && pickingMode_ == 1) {
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::ui
