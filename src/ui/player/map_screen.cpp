/*
 * Runs the map screen: a MapView, an area panel, a paged list of units in the current area, a
 * panel for the selected unit and a status line. Clicks and keys go through clickMapPoint and
 * handleKey: with no unit selected they move the session's current area and refresh panel and
 * list; with one selected they give that unit an order instead. show_ decides which units the list
 * holds and what the view draws, and a frame timer, running only while visible, redraws the view.
 * afterUnitsScreen rebuilds everything after another screen closes.
 */
#include "ui/player/map_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "gamedata/notes_file.h"
#include "gamedata/world_tables.h"
#include "turns/recruiting.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/game_text.h"
#include "ui/common/map_picture.h"
#include "ui/common/old_turn_mark.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"
#include "ui/common/widget_lookup.h"
#include "ui/player/administration_screen.h"
#include "ui/player/map_area_list.h"
#include "ui/player/map_view.h"
#include "ui/player/notes_window.h"
#include "ui/player/prices_screen.h"
#include "ui/player/ships_screen.h"

namespace kv::ui {

namespace {

// showArmyCounts fills kUnitRows values into unitRows_, which is sized by the same count the Army
// screen uses.
static_assert(MapScreen::kUnitRows == kUnitRowCount, "the map lists the Army screen's rows");

// Indexed by MapShow's value: the combo box row number is cast straight to MapShow in
// buildControls, so this order must follow the enum.
const char* const kShowTexts[kMapShowCount] = {QT_TRANSLATE_NOOP("kv::ui::MapScreen", "(nothing)"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Armies"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Spies"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Ships"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Iron"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Wood"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Horses"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Food"),
                                               QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Textiles")};

// The rows of a selected army: the rules' names with a colon, shown in
// captions narrow enough to want their own (shorter) translations.
[[maybe_unused]] constexpr const char* kRowCaptions[] = {
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Soldiers:"),
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Archers:"),
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Knights:"),
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Rams:"),
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Towers:"),
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Catapults:"),
    QT_TRANSLATE_NOOP("kv::ui::MapScreen", "Gold:")};

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QColor familyQColor(int family) {
    const Rgb c = world().familyColour(family);
    return {c.r, c.g, c.b};
}

// Value labels get the screen look's value styling; captions stay plain.
QLabel* makeLabel(QWidget* parent, const QString& text, QRect where, bool value = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    if (value) {
        ScreenLook::markValueLabel(*label);
    }
    return label;
}

// The legend's symbols; the player's is filled with the family's colour,
// the colour of its territories on the map.
QPixmap legendSymbol(bool own, QColor fill) {
    // A 12 x 12 transparent picture with a yellow outline: a circle for the player, a triangle for
    // the enemy.
    QPixmap pix(12, 12);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(255, 255, 0));
    p.setBrush(fill);
    if (own) {
        p.drawEllipse(QRectF(1, 1, 10, 10));
    } else {
        const QPointF corners[3] = {{1, 10}, {11, 10}, {6, 1}};
        p.drawPolygon(corners, 3);
    }
    return pix;
}

}  // namespace

// The home check must run after buildControls, since zoomChanged and clickMapPoint use the
// buttons, the status line and the view. The fixed first click leaves the panel and list on some
// area even when homeArea returns 0.
MapScreen::MapScreen(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "Map", {"Game Slots", "Messages", "Battle Simulator", "Options", "Help"},
                 "MapScreen", parent) {
    buildControls();
    new OldTurnMark(*this, ctx.session, QRect(110, 36, 230, 24));
    connect(this, &MainScreen::navigationClicked, this, &MapScreen::navigate);
    openers = defaultOpeners(ctx);

    zoomChanged();
    clickMapPoint(31, 54);
    // The map opens on the player's own realm rather than on Iceland.
    if (const int home = homeArea(context().session.state, context().session.playerFamily)) {
        clickAreaCentre(home);
    }

    // The timer is only started in showEvent and stopped in hideEvent.
    frameTimer_.setInterval(kFrameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, &MapScreen::drawMapFrame);

    // The screen sees every key before its controls.
    installEventFilter(this);
    // Only the children that exist at this point get the filter; widgets added later do not pass
    // their keys through handleKey.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    // Drawn once now, so the view is not blank before the timer's first tick.
    drawMapFrame();
    applyButtonTips(*this);
}

MapScreen::~MapScreen() = default;

// Every lambda holds ctx by reference, so the context must outlive the screen; the administration
// opener carries its own copy of unitOpeners so prices and notes can open from inside it.
MapScreen::Openers MapScreen::defaultOpeners(AppContext& ctx) {
    Openers o;
    UnitScreenOpeners unitOpeners;
    unitOpeners.prices = [&ctx](QWidget* parent) { openPricesScreen(ctx, parent); };
    unitOpeners.notes = [&ctx](QWidget* parent, int key) { openNotesWindow(ctx, parent, key); };
    o.administration = [&ctx, unitOpeners](QWidget* parent) {
        openAdministrationScreen(ctx, parent, unitOpeners);
    };
    o.shipsScreen = [&ctx](QWidget* parent) { openShipsScreen(ctx, parent); };
    o.notes = unitOpeners.notes;
    o.armyTactics = [&ctx](QWidget* parent, TacticsRequest& r) {
        openTacticsScreen(ctx, parent, r.tactics, r.soldiers, r.knights, r.archers, r.readOnly);
    };
    return o;
}

void MapScreen::buildControls() {
    view_ = new MapView(context().session, this);
    view_->move(12, 68);
    connect(view_, &MapView::mapClicked, this, [this](QPoint m) { clickMapPoint(m.x(), m.y()); });
    connect(view_, &MapView::zoomChanged, this, &MapScreen::zoomChanged);

    // Each button goes into buttons_ so that button(text) can find it later.
    auto addButton = [this](const QString& text, QRect where) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(where);
        // Tab reaches the buttons when no unit is selected; a click leaves
        // the keys with the map.
        b->setFocusPolicy(Qt::TabFocus);
        buttons_.append(b);
        return b;
    };
    connect(addButton(tr("Zoom In"), {12, 396, 74, 24}), &QPushButton::clicked, view_,
            &MapView::zoomIn);
    connect(addButton(tr("Zoom Out"), {89, 396, 74, 24}), &QPushButton::clicked, view_,
            &MapView::zoomOut);
    connect(addButton(tr("Keys"), {166, 396, 74, 24}), &QPushButton::clicked, this,
            [this] { context().dialogs.information(keySummary()); });
    addButton(tr("Search"), {243, 396, 74, 24})->setEnabled(false);

    const int player = context().session.playerFamily;
    const QString family = qs(world().familyName(player));
    auto* ownSymbol = new QLabel(this);
    // A player number isFamily rejects gives a red own symbol.
    ownSymbol->setPixmap(legendSymbol(true, isFamily(player) ? familyQColor(player) : Qt::red));
    ownSymbol->setGeometry(14, 430, 12, 12);
    makeLabel(this, family, {30, 426, 110, 20});
    auto* enemySymbol = new QLabel(this);
    enemySymbol->setPixmap(legendSymbol(false, QColor(255, 0, 0)));
    enemySymbol->setGeometry(150, 430, 12, 12);
    makeLabel(this, tr("Enemy"), {166, 426, 80, 20});
    // The map as a list, for screen readers and keyboard players (key V).
    auto* list = addButton(tr("Area List"), {250, 423, 67, 22});
    list->setToolTip(
        tr("Every area with its owner, its castle and the units seen there, as a table (V)"));
    connect(list, &QPushButton::clicked, this, &MapScreen::openAreaList);
    movements_ = new QCheckBox(tr("%1 Movements").arg(family), this);
    movements_->setGeometry(12, 448, 170, 20);
    movements_->setChecked(true);
    movements_->setFocusPolicy(Qt::TabFocus);
    connect(movements_, &QCheckBox::toggled, view_, &MapView::setMovements);
    names_ = new QCheckBox(tr("Territory Names"), this);
    names_->setGeometry(186, 448, 140, 20);
    names_->setFocusPolicy(Qt::TabFocus);
    names_->setToolTip(tr("Write the territories' names on the map (L)"));
    connect(names_, &QCheckBox::toggled, view_, &MapView::setTerritoryNames);

    buildAreaPanel();

    makeLabel(this, tr("Show"), {345, 180, 40, 20});
    showList_ = new QComboBox(this);
    showList_->setGeometry(386, 178, 130, 22);
    showList_->setAccessibleName(tr("Show"));
    for (const char* text : kShowTexts) {
        showList_->addItem(tr(text));
    }
    showList_->setCurrentIndex(0);
    // setShow blocks this box's signals while it sets the row, so choosing by key does not come
    // back here.
    connect(showList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setShow(static_cast<MapShow>(index)); });

    buildItemList();
    buildUnitPanel();
}

void MapScreen::buildAreaPanel() {
    areaPicture_ = new QLabel(this);
    areaPicture_->setGeometry(345, 68, 96, 72);
    areaPicture_->setScaledContents(true);
    areaPicture_->setFrameShape(QFrame::Box);
    areaCaption_ = makeLabel(this, tr("Territory:"), {450, 66, 100, 18});
    areaValue_ = makeLabel(this, QString(), {450, 84, 146, 18}, true);
    familyCaption_ = makeLabel(this, tr("Family:"), {450, 104, 74, 18});
    familyValue_ = makeLabel(this, QString(), {526, 104, 70, 18}, true);
    populationCaption_ = makeLabel(this, tr("Population:"), {450, 122, 74, 18});
    populationValue_ = makeLabel(this, QString(), {526, 122, 70, 18}, true);
    shield_ = new QLabel(this);
    shield_->setGeometry(598, 94, 24, 30);
    shield_->setScaledContents(true);
    areaNotes_ = new QLabel(this);
    areaNotes_->setGeometry(600, 66, 22, 22);
    areaNotes_->setScaledContents(true);
    areaNotes_->setCursor(Qt::PointingHandCursor);

    auto addButton = [this](const QString& text, QRect where) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(where);
        b->setFocusPolicy(Qt::TabFocus);
        buttons_.append(b);
        return b;
    };
    // The two Manage buttons share one place; showAreaInfo shows at most one of them, since one
    // needs land and the other sea.
    connect(addButton(tr("Administration"), {345, 148, 100, 24}), &QPushButton::clicked, this,
            [this] { runUnitsScreen(openers.administration); });
    // Never shown together: armies on land, ships at sea.
    connect(addButton(tr("Manage Armies"), {449, 148, 110, 24}), &QPushButton::clicked, this,
            [this] { runUnitsScreen(openers.armyScreen); });
    connect(addButton(tr("Manage Ships"), {449, 148, 110, 24}), &QPushButton::clicked, this,
            [this] { runUnitsScreen(openers.shipsScreen); });
}

void MapScreen::buildItemList() {
    auto* frame = new QFrame(this);
    frame->setGeometry(345, 208, 96, 174);
    frame->setFrameShape(QFrame::Box);
    for (int s = 0; s < kSlotCount; ++s) {
        // Slots are 17 pixels apart from y = 210 inside the frame; each starts hidden until
        // refreshItemList fills it.
        const int top = 210 + s * 17;
        slots_[s].square = new QLabel(this);
        slots_[s].square->setGeometry(349, top + 4, 9, 9);
        slots_[s].text = new QLabel(this);
        slots_[s].text->setGeometry(362, top, 76, 17);
        slots_[s].text->setCursor(Qt::PointingHandCursor);
        slots_[s].square->hide();
        slots_[s].text->hide();
    }
    pageScroll_ = new QScrollBar(Qt::Vertical, this);
    pageScroll_->setGeometry(443, 208, 16, 174);
    // The range is always 1..kPageCount whatever the unit count; refreshItemList pulls page_ back
    // when it points past the last page holding units.
    pageScroll_->setRange(1, kPageCount);
    pageScroll_->setAccessibleName(tr("Page of the unit list"));
    pageScroll_->setFocusPolicy(Qt::StrongFocus);
    // Moving the bar refreshes the list, which drops any selection, then clears the unit panel.
    connect(pageScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        page_ = value;
        refreshItemList();
        showSelectedItem();
    });
}

void MapScreen::buildUnitPanel() {
    for (int r = 0; r < kUnitRows; ++r) {
        // Captions are translated at run time from the rule's row name plus a colon.
        unitRows_[r].caption =
            makeLabel(this, tr((std::string(unitRowName(r)) + ":").c_str()), {466, 0, 74, 17});
        unitRows_[r].value = makeLabel(this, QString(), {542, 0, 56, 17}, true);
    }
    // 208 is the army position; a ship's passenger army moves the same rows down to 296.
    placeUnitRows(208);
    armyActionCaption_ = makeLabel(this, tr("Action:"), {466, 330, 80, 17});
    armyAction_ = makeLabel(this, QString(), {466, 347, 156, 34}, true);
    armyAction_->setWordWrap(true);
    armyAction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption is as wide as its text in the font in use; the value
    // follows it and ends before the notes icon.
    shipDamageCaption_ = makeLabel(this, tr("Ship Damage %:"), {466, 208, 96, 17});
    // Example: a caption hint of 90 pixels gives a right edge at 555, the value starts at 560 and
    // is 38 wide, ending at 598; a wider caption still leaves the value at least 24 pixels.
    shipDamageCaption_->resize(shipDamageCaption_->sizeHint().width(), 17);
    const int damageLeft = shipDamageCaption_->geometry().right() + 5;
    shipDamage_ =
        makeLabel(this, QString(), {damageLeft, 208, std::max(598 - damageLeft, 24), 17}, true);
    shipActionCaption_ = makeLabel(this, tr("Ship Action:"), {466, 225, 96, 17});
    shipAction_ = makeLabel(this, QString(), {466, 242, 156, 32}, true);
    shipAction_->setWordWrap(true);
    shipAction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    passenger_ = makeLabel(this, QString(), {466, 276, 130, 17});
    unitNotes_ = new QLabel(this);
    unitNotes_->setGeometry(600, 206, 22, 22);
    passengerNotes_ = new QLabel(this);
    passengerNotes_->setGeometry(600, 274, 22, 22);
    areaNotes_->setAccessibleName(tr("Notes on this area"));
    unitNotes_->setAccessibleName(tr("Notes on this unit"));
    passengerNotes_->setAccessibleName(tr("Notes on the shipped army"));
    for (QLabel* icon : {unitNotes_, passengerNotes_}) {
        icon->setScaledContents(true);
        icon->setCursor(Qt::PointingHandCursor);
    }
    auto* give = new QPushButton(tr("Give Orders"), this);
    give->setGeometry(466, 386, 110, 24);
    give->setFocusPolicy(Qt::TabFocus);
    buttons_.append(give);
    connect(give, &QPushButton::clicked, this, &MapScreen::giveOrders);
    status_ = new StatusLine(this, QRect(345, 414, 277, 54));
    // The panel starts hidden; showSelectedItem shows only the parts the selected unit needs.
    hideUnitPanel();
}

void MapScreen::placeUnitRows(int top) {
    for (int r = 0; r < kUnitRows; ++r) {
        unitRows_[r].caption->move(466, top + r * 17);
        unitRows_[r].value->move(542, top + r * 17);
    }
}

QPushButton* MapScreen::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

int MapScreen::currentArea() const {
    // context() is not const, hence the cast; the session itself is only read.
    return const_cast<MapScreen*>(this)->context().session.currentArea;
}

bool MapScreen::movementsOn() const {
    return movements_->isChecked();
}

OrderContext MapScreen::orderContext() const {
    const Session& s = const_cast<MapScreen*>(this)->context().session;
    return OrderContext{s.playerFamily, s.currentArea, s.viewingOldTurn};
}

int MapScreen::areaNotesKey() const {
    return notesKeyOfArea(currentArea());
}

// ---- zoom -------------------------------------------------------------------

void MapScreen::zoomChanged() {
    // The zoom is kept in the context; each button is disabled at its limit, and the status is
    // cleared so updateHint can put back any hint.
    context().mapZoom = view_->zoom();
    button("Zoom In")->setEnabled(view_->canZoomIn());
    button("Zoom Out")->setEnabled(view_->canZoomOut());
    status_->clearStatus();
    updateHint();
}

// ---- the area panel ----------------------------------------------------------

void MapScreen::showAreaInfo() {
    Session& s = context().session;
    const int area = s.currentArea;
    // panelArea_ lets clickMapPoint skip refreshing the panel and list when the click stays in the
    // same area.
    panelArea_ = area;
    const bool land = isLandArea(area);
    QString picture = "MARE.BMP";
    if (land) {
        switch (s.state.territory(area).castleLevel) {
            case Donjon:
                picture = "MASCHIO.BMP";
                break;
            case Defenced:
                picture = "CASTELA.BMP";
                break;
            case DoubleDefenced:
                picture = "CASTELB.BMP";
                break;
            default:
                picture = "TERRA.BMP";
                break;
        }
    }
    // Pictures and shields are cached by name and owner, so a click in a similar area does not
    // reload them.
    if (picture != panelPicture_) {
        areaPicture_->setPixmap(context().pictures.pixmap(picture));
        panelPicture_ = picture;
    }
    familyCaption_->setVisible(land);
    familyValue_->setVisible(land);
    populationCaption_->setVisible(land);
    populationValue_->setVisible(land);
    if (land) {
        const Territory& t = s.state.territory(area);
        areaCaption_->setText(tr("Territory:"));
        areaValue_->setText("#" + QString::number(area) + " : " + qs(world().territoryName(area)));
        familyValue_->setText(qs(world().familyName(t.owner)));
        // A population of 0 is shown as "?".
        populationValue_->setText(t.population == 0 ? QString("?") : QString::number(t.population));
        if (isFamily(t.owner)) {
            if (t.owner != panelOwner_) {
                shield_->setPixmap(
                    context().pictures.pixmap("SCUDO" + QString::number(t.owner) + ".BMP"));
                panelOwner_ = t.owner;
            }
            shield_->show();
        } else {
            shield_->hide();
        }
    } else {
        areaCaption_->setText(tr("Sea Zone:"));
        areaValue_->setText("#" + QString::number(seaZoneOfArea(area)));
        shield_->hide();
    }
    showNotesIcon(areaNotes_, notesKeyOfArea(area));
    // The view's accessible description repeats the area's row sentence so a screen reader hears
    // the area on every move.
    view_->viewport()->setAccessibleDescription(
        tr("%1. The arrow keys move among the areas; V lists every area, L writes the names.")
            .arg(describeMapArea(mapAreaRow(s, area))));

    const int player = s.playerFamily;
    bool castle = false;
    bool own = false;
    if (land) {
        castle = s.state.territory(area).castleLevel != NoCastle;
        own = s.state.territory(area).owner == player;
    }
    // Administration needs an own land area with a castle; Manage Armies needs land with a castle
    // or any army the player sees; Manage Ships needs a sea zone with ships.
    button("Administration")->setVisible(land && own && castle);
    button("Manage Armies")
        ->setVisible(land && (castle || !armiesPresent(s.state, player, area).empty()));
    button("Manage Ships")->setVisible(!land && !shipsPresent(s.state, area).empty());
}

void MapScreen::showNotesIcon(QLabel* icon, int key) {
    // Without the picture the icon falls back to "N" or "n"; the kvNoteExists property records on
    // the label whether a note exists.
    const bool exists = noteExists(context().session, key);
    const QPixmap pix = context().pictures.pixmap(exists ? "NOTES1.BMP" : "NOTES0.BMP");
    if (pix.isNull()) {
        icon->setText(exists ? "N" : "n");
    } else {
        icon->setPixmap(pix);
    }
    icon->setProperty("kvNoteExists", exists);
    icon->show();
}

// ---- the item list -----------------------------------------------------------

std::vector<UnitRef> MapScreen::listedUnits() const {
    const Session& s = const_cast<MapScreen*>(this)->context().session;
    // The resource shows list no units, so their list stays empty.
    switch (show_) {
        case MapShow::Armies:
            return armiesPresent(s.state, s.playerFamily, s.currentArea);
        case MapShow::Spies:
            return ownSpiesPresent(s.state, s.playerFamily, s.currentArea);
        case MapShow::Ships:
            return shipsPresent(s.state, s.currentArea);
        default:
            return {};
    }
}

void MapScreen::refreshItemList() {
    // Every refresh empties all slots and drops the selection and its destination marks, so
    // callers need not drop them first.
    for (int s = 0; s < kSlotCount; ++s) {
        slotUnits_[s] = UnitRef{};
        slots_[s].square->hide();
        slots_[s].text->hide();
    }
    selected_ = kNoSlot;
    destinations_.clear();
    destinationCursor_ = 0;
    view_->setDestinationMarks({});
    const std::vector<UnitRef> units = listedUnits();
    const int n = static_cast<int>(units.size());
    // Two families' units of one number would read alike: those carry
    // their family's name.
    auto numberShared = [&units](UnitRef u) {
        return std::any_of(units.begin(), units.end(), [u](UnitRef other) {
            return other.number == u.number && other.family != u.family;
        });
    };
    // Example with 8 slots a page: 0 units give 1 page, 8 give 1, 9 give 2. The blocker stops the
    // clamp from firing valueChanged and refreshing again.
    const int pages = n == 0 ? 1 : 1 + (n - 1) / kSlotCount;
    if (page_ > pages) {
        page_ = pages;
        const QSignalBlocker quiet(pageScroll_);
        pageScroll_->setValue(page_);
    }
    for (int s = 0; s < kSlotCount; ++s) {
        // Example with 8 slots: page 2, slot 0 shows units[8]; slots past the last unit stay
        // hidden with an empty UnitRef.
        const int index = (page_ - 1) * kSlotCount + s;
        if (index >= n) {
            continue;
        }
        const UnitRef u = units[index];
        slotUnits_[s] = u;
        QPixmap square(9, 9);
        square.fill(familyQColor(u.family));
        slots_[s].square->setPixmap(square);
        const QString owner = qs(world().familyName(u.family));
        slots_[s].text->setText("#" + classic(u.number) + (numberShared(u) ? " " + owner : ""));
        const QString number = classic(u.number);
        slots_[s].text->setAccessibleName(
            show_ == MapShow::Ships   ? tr("Ship #%1 of %2").arg(number, owner)
            : show_ == MapShow::Spies ? tr("Spy #%1 of %2").arg(number, owner)
                                      : tr("Army #%1 of %2").arg(number, owner));
        slots_[s].text->setToolTip(owner);
        slots_[s].square->setToolTip(owner);
        slots_[s].square->show();
        slots_[s].text->show();
        paintSlot(s);
    }
}

void MapScreen::paintSlot(int slot) {
    // The selected slot is drawn black on yellow, every other slot yellow on transparent.
    slots_[slot].text->setStyleSheet(slot == selected_
                                         ? "QLabel { color: black; background: rgb(255, 255, 0); }"
                                         : "QLabel { color: rgb(255, 255, 0); background: "
                                           "transparent; }");
}

void MapScreen::setPage(int page) {
    // Clamped only to the bar's range here; refreshItemList then limits it to the pages that hold
    // units.
    page_ = std::clamp(page, 1, kPageCount);
    {
        const QSignalBlocker quiet(pageScroll_);
        pageScroll_->setValue(page_);
    }
    refreshItemList();
}

void MapScreen::selectSlot(int slot) {
    selected_ = slot;
    // Only slots visible now are repainted; hidden ones are repainted when refreshItemList fills
    // them.
    for (int s = 0; s < kSlotCount; ++s) {
        if (slots_[s].text->isVisibleTo(this)) {
            paintSlot(s);
        }
    }
    buildDestinations();
}

void MapScreen::dropSelection() {
    selected_ = kNoSlot;
    for (int s = 0; s < kSlotCount; ++s) {
        paintSlot(s);
    }
    destinations_.clear();
    destinationCursor_ = 0;
    view_->setDestinationMarks({});
}

void MapScreen::clickSlot(int slot) {
    // A slot whose family is 0 holds no unit, so clicks there are ignored.
    if (slot < 0 || slot >= kSlotCount || slotUnits_[slot].family == 0) {
        return;
    }
    // Clicking the selected slot again deselects it.
    if (selected_ == slot) {
        dropSelection();
        status_->clearStatus();
    } else {
        selectSlot(slot);
        const UnitRef u = slotUnits_[slot];
        const QString number = QString::number(u.number);
        const QString owner = qs(world().familyName(u.family));
        QString text = show_ == MapShow::Ships   ? tr("Ship # %1 of %2").arg(number, owner)
                       : show_ == MapShow::Spies ? tr("Spy # %1 of %2").arg(number, owner)
                                                 : tr("Army # %1 of %2").arg(number, owner);
        // Only the player's own units get the move instruction in the status line.
        if (u.family == context().session.playerFamily && show_ != MapShow::Nothing) {
            text = tr("%1: click a marked area (or use the arrow keys) to move it").arg(text);
        }
        status_->showDone(text);
    }
    showSelectedItem();
}

void MapScreen::buildDestinations() {
    destinations_.clear();
    destinationCursor_ = 0;
    if (selected_ == kNoSlot) {
        return;
    }
    const Session& s = context().session;
    const UnitRef unit = slotUnits_[selected_];
    destinations_ = destinationList(show_, s.currentArea);
    // destinations_ and its cursor serve the Left and Right keys; the marks drawn on the view come
    // from mapOrderAreas, the rule a click is checked against.
    destinationCursor_ = destinationCursor(s.state, show_, unit, s.currentArea, destinations_);
    // Marked by the rule a click goes through; none for another family's
    // unit or an old turn, which take no orders.
    view_->setDestinationMarks(mapOrderAreas(s.state, orderContext(), show_, unit));
}

// ---- the selected unit -------------------------------------------------------

void MapScreen::hideUnitPanel() {
    for (const UnitRow& row : unitRows_) {
        row.caption->hide();
        row.value->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             armyActionCaption_, armyAction_, shipDamageCaption_, shipDamage_, shipActionCaption_,
             shipAction_, passenger_, unitNotes_, passengerNotes_, button("Give Orders")}) {
        w->hide();
    }
}

void MapScreen::showArmyCounts(const Army& a, bool visible) {
    // This order must match the row order of unitRowName: soldiers, archers, knights, rams,
    // towers, catapults, gold.
    const int values[kUnitRows] = {a.soldiers, a.archers,   a.knights, a.rams,
                                   a.towers,   a.catapults, a.gold};
    for (int r = 0; r < kUnitRows; ++r) {
        unitRows_[r].value->setText(QString::number(values[r]));
        unitRows_[r].caption->setVisible(visible);
        unitRows_[r].value->setVisible(visible);
    }
}

void MapScreen::showSelectedItem() {
    // The view learns the selection first; then the panel is hidden and rebuilt, and both notes
    // keys go back to 0 so a click on a hidden icon opens nothing.
    syncView();
    hideUnitPanel();
    unitNotesKey_ = 0;
    passengerNotesKey_ = 0;
    if (selected_ == kNoSlot || slotUnits_[selected_].family == 0) {
        return;
    }
    const Session& s = context().session;
    const UnitRef u = slotUnits_[selected_];
    // orderUnit_ is what giveOrders later opens the orders for.
    orderUnit_ = u;
    const bool own = u.family == s.playerFamily;
    switch (show_) {
        case MapShow::Armies: {
            const Army& a = s.state.army(u.family, u.number);
            placeUnitRows(208);
            showArmyCounts(a, true);
            // Give Orders shows only for an own army standing on land.
            button("Give Orders")->setVisible(own && isLandArea(a.location));
            if (own) {
                armyActionCaption_->show();
                armyAction_->setText(ruleText(describeArmyOrderNamed(s.state, u.family, u.number)));
                armyAction_->show();
                unitNotesKey_ = notesKeyOfArmy(u.number);
                showNotesIcon(unitNotes_, unitNotesKey_);
            }
            break;
        }
        case MapShow::Spies:
            if (own) {
                unitNotesKey_ = notesKeyOfSpy(u.number);
                showNotesIcon(unitNotes_, unitNotesKey_);
            }
            break;
        case MapShow::Ships: {
            const Ship& ship = s.state.ship(u.family, u.number);
            shipDamageCaption_->show();
            shipDamage_->setText(QString::number(ship.damage));
            shipDamage_->show();
            if (!own) {
                break;
            }
            shipActionCaption_->show();
            shipAction_->setText(ruleText(describeShipOrder(s.state, u.family, u.number)));
            shipAction_->show();
            unitNotesKey_ = notesKeyOfShip(u.number);
            showNotesIcon(unitNotes_, unitNotesKey_);
            // The first own army whose carrier is this ship is shown below the passenger line, and
            // the rows move down to 296 to make room.
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                const Army& a = s.state.army(u.family, n);
                if (a.carrierShip() == u.number) {
                    passenger_->setText(tr("Shipped Army: #%1").arg(classic(n)));
                    passenger_->show();
                    placeUnitRows(296);
                    showArmyCounts(a, true);
                    passengerNotesKey_ = notesKeyOfArmy(n);
                    showNotesIcon(passengerNotes_, passengerNotesKey_);
                    break;
                }
            }
            break;
        }
        default:
            break;
    }
}

// ---- mouse, keys and orders --------------------------------------------------

void MapScreen::clickMapPoint(int x, int y) {
    const int area = hitTestArea(x, y);
    // With a unit selected the click is an order target and the current area does not change.
    if (selected_ != kNoSlot) {
        applyMapOrder(area);
        // The arrow keys carry on from the order just given.
        if (selected_ != kNoSlot) {
            buildDestinations();
        }
    } else {
        context().session.currentArea = area;
        status_->clearStatus();
        // A new area refreshes the panel and goes back to page 1, which also rebuilds the list.
        if (area != panelArea_) {
            showAreaInfo();
            setPage(1);
        }
        updateHint();
    }
    // Runs in both cases so the unit panel shows what the order or the new area left.
    showSelectedItem();
}

void MapScreen::clickAreaCentre(int area) {
    const MapPoint c = world().areaCentre(area);
    clickMapPoint(c.x, c.y);
    // Chosen by keys or by the program: the view follows it.
    view_->keepInView(area);
}

void MapScreen::applyMapOrder(int area) {
    if (selected_ == kNoSlot) {
        return;
    }
    DialogPrompts prompts(context().dialogs, status_);
    const UnitRef unit = slotUnits_[selected_];
    // A foreign unit's click that gives no order gets a refusal here; other results are answered
    // through the prompts.
    const MapOrderResult result =
        orderByMapClick(context().session.state, orderContext(), show_, unit, area, prompts);
    if (result == MapOrderResult::Stored) {
        status_->showDone(mapOrderDoneText(context().session.state, show_, unit));
    } else if (result == MapOrderResult::NoOrder && unit.family != context().session.playerFamily) {
        status_->showRefusal(tr("Only your own units take orders; this one is %1's.")
                                 .arg(qs(world().familyName(unit.family))));
    }
}

void MapScreen::cycleDestination(int step) {
    if (destinations_.empty()) {
        return;
    }
    // The cursor steps through the destinations, then the area's centre is clicked as the mouse
    // would, so keys and clicks share one order path.
    destinationCursor_ =
        stepDestinationCursor(destinationCursor_, step, static_cast<int>(destinations_.size()));
    const MapPoint c = world().areaCentre(destinations_[destinationCursor_]);
    applyMapOrder(hitTestArea(c.x, c.y));
}

void MapScreen::setShow(MapShow show) {
    // lastFrameShow_ is set here so drawMapFrame does not rebuild the list a second time.
    show_ = show;
    {
        const QSignalBlocker quiet(showList_);
        showList_->setCurrentIndex(static_cast<int>(show));
    }
    lastFrameShow_ = show;
    refreshItemList();
    updateHint();
    showSelectedItem();
}

QString MapScreen::hiddenUnitsHint() const {
    const Session& s = const_cast<MapScreen*>(this)->context().session;
    const int player = s.playerFamily;
    auto anyOwn = [player](const std::vector<UnitRef>& units) {
        return std::any_of(units.begin(), units.end(),
                           [player](UnitRef u) { return u.family == player; });
    };
    struct Kind {
        MapShow show;
        QString first;  // the hint's start
        QString more;   // a further kind after it
        bool present;
    };
    // Example: showing Armies with own ships and spies present gives "Choose Show: Ships to list
    // your ships here, or Show: Spies for your spies"; the kind shown now is always skipped.
    const Kind kinds[] = {
        {MapShow::Armies, tr("Choose Show: Armies to list your armies here"),
         tr(", or Show: Armies for your armies"),
         anyOwn(armiesPresent(s.state, player, s.currentArea))},
        {MapShow::Ships, tr("Choose Show: Ships to list your ships here"),
         tr(", or Show: Ships for your ships"), anyOwn(shipsPresent(s.state, s.currentArea))},
        {MapShow::Spies, tr("Choose Show: Spies to list your spies here"),
         tr(", or Show: Spies for your spies"),
         anyOwn(ownSpiesPresent(s.state, player, s.currentArea))},
    };
    QString hint;
    for (const Kind& k : kinds) {
        if (!k.present || k.show == show_) {
            continue;
        }
        hint += hint.isEmpty() ? k.first : k.more;
    }
    return hint;
}

void MapScreen::updateHint() {
    // No hint while a unit is selected, so the selection's own status text stays.
    const QString hint = selected_ == kNoSlot ? hiddenUnitsHint() : QString();
    // A hint takes an empty line or replaces the last hint, never what the
    // player's last action was answered with.
    const bool free =
        status_->kind() == StatusLine::Kind::None || (!hint_.isEmpty() && status_->text() == hint_);
    if (free) {
        if (hint.isEmpty()) {
            status_->clearStatus();
        } else {
            status_->showDone(hint);
        }
    }
    // Kept so the next update knows the line still holds this hint and may replace it.
    hint_ = hint;
}

bool MapScreen::handleKey(QKeyEvent* e) {
    const int key = e->key();
    // F1 is left unhandled so it reaches the help.
    if (key == Qt::Key_F1) {
        return false;
    }
    const Session& s = context().session;
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
    bool consumed = true;
    // Any letter is consumed, even one with no action here, so letters never reach the controls. T
    // jumps to area 1, S to kTerritoryCount + 1, the first sea area.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        switch (key) {
            case Qt::Key_N:
                setShow(MapShow::Nothing);
                break;
            case Qt::Key_A:
                setShow(MapShow::Armies);
                break;
            case Qt::Key_P:
                setShow(MapShow::Spies);
                break;
            case Qt::Key_H:
                setShow(MapShow::Ships);
                break;
            case Qt::Key_I:
                setShow(MapShow::Iron);
                break;
            case Qt::Key_W:
                setShow(MapShow::Wood);
                break;
            case Qt::Key_O:
                setShow(MapShow::Horses);
                break;
            case Qt::Key_F:
                setShow(MapShow::Food);
                break;
            case Qt::Key_X:
                setShow(MapShow::Textiles);
                break;
            case Qt::Key_M:
                movements_->toggle();
                break;
            case Qt::Key_L:
                names_->toggle();
                break;
            case Qt::Key_V:
                openAreaList();
                break;
            case Qt::Key_T:
                clickAreaCentre(1);
                break;
            case Qt::Key_S:
                clickAreaCentre(kTerritoryCount + 1);
                break;
            default:
                break;
        }
    } else if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
        view_->zoomIn();
    } else if (key == Qt::Key_Minus) {
        view_->zoomOut();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selected_ != kNoSlot) {
        // What "Give Orders" does, for the keyboard; nothing where it is hidden.
        if (button("Give Orders")->isVisible()) {
            giveOrders();
        }
    } else if (ctrl && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // Ctrl with Left or Right pages even with a unit selected; the refresh drops the
        // selection.
        setPage(page_ + (key == Qt::Key_Left ? -1 : 1));
    } else if (selected_ != kNoSlot) {
        const bool own = slotUnits_[selected_].family == s.playerFamily;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int next = selected_ + (key == Qt::Key_Up ? -1 : 1);
            // Moving past either end of the page, or onto an empty slot, beeps and refuses instead
            // of paging.
            if (next < 0 || next >= kSlotCount || slotUnits_[next].family == 0) {
                context().dialogs.beep();
                status_->showRefusal(key == Qt::Key_Up ? tr("This is the first unit on this page.")
                                                       : tr("No more units on this page."));
            } else {
                selectSlot(next);
            }
        } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && own) {
            cycleDestination(key == Qt::Key_Left ? -1 : 1);
        } else if (key == Qt::Key_Escape) {
            dropSelection();
        }
        // While a unit is selected every key but F1 belongs to the map.
    } else if (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Down ||
               key == Qt::Key_Right) {
        const int area = s.currentArea;
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        // Arrows walk area numbers within land or within sea and stop at the ends. Example: on
        // area kTerritoryCount, Down does nothing, since the next number is a sea zone.
        const int first = isLandArea(area) ? 1 : kTerritoryCount + 1;
        const int last = isLandArea(area) ? kTerritoryCount : kAreaCount;
        const int next = area + (back ? -1 : 1);
        if (next >= first && next <= last) {
            clickAreaCentre(next);
        }
    } else if (key == Qt::Key_Escape) {
        // Escape with nothing selected selects the first slot, when that slot holds a unit.
        if (slotUnits_[0].family != 0) {
            selectSlot(0);
        }
    } else {
        consumed = false;
    }
    // Each consumed key ends with the unit panel rebuilt from the current selection.
    if (consumed) {
        showSelectedItem();
    }
    return consumed;
}

bool MapScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Keys from the screen and every filtered child come here first; returning true stops
            // them from reaching the child.
            if (handleKey(static_cast<QKeyEvent*>(event))) {
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            // A left press on a slot's text acts as a click on that slot.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                for (int s = 0; s < kSlotCount; ++s) {
                    if (watched == slots_[s].text) {
                        clickSlot(s);
                        return true;
                    }
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // The notes icons open on release; each keeps the key set for the unit or area
                // shown when it was last drawn.
                if (watched == areaNotes_) {
                    openNotes(areaNotes_, areaNotesKey());
                    return true;
                }
                if (watched == unitNotes_) {
                    openNotes(unitNotes_, unitNotesKey_);
                    return true;
                }
                if (watched == passengerNotes_) {
                    openNotes(passengerNotes_, passengerNotesKey_);
                    return true;
                }
            }
            break;
        case QEvent::FocusIn:
            // Focus moving to the page bar drops the unit selection.
            if (watched == pageScroll_ && selected_ != kNoSlot) {
                dropSelection();
                showSelectedItem();
            }
            break;
        default:
            break;
    }
    return MainScreen::eventFilter(watched, event);
}

QString MapScreen::keySummary() {
    const QStringList lines = {
        tr("Use the Map window to move among Territories and"),
        tr("Sea Zones and to move your Units among Territories"),
        "",
        tr("You can use the mouse to select and deselect"),
        tr("items or you can use these Keys:"),
        "",
        tr("T: select Territories"),
        tr("S: select Sea Zones"),
        tr("Cursor Keys: move among Territories and Sea Zones"),
        "",
        tr("ESC: select/deselect Units, then use:"),
        tr("          Cursor 'Up' & 'Down' to scroll among Units"),
        tr("          Cursor 'Left' & 'Right' to move your Units"),
        "",
        tr("CTRL + Cursor 'Left' & 'Right' to scroll among all Units"),
        "",
        tr("A: show Armies"),
        tr("P: show Spies"),
        tr("H: show Ships"),
        tr("I: show Iron"),
        tr("W: show Wood"),
        tr("O: show Horses"),
        tr("F: show Food"),
        tr("X: show Textiles"),
        tr("N: show nothing"),
        "",
        tr("M: show/hide Movements"),
        "",
        "",
        tr("Use 'F1' key to recall the on line Help"),
    };
    // Lines are joined with CR LF and the text ends with one more line end.
    return lines.join("\r\n") + "\r\n";
}

// ---- other screens -----------------------------------------------------------

void MapScreen::navigate(const QString& link) {
    openLinkedScreen(link);
}

void MapScreen::giveOrders() {
    const Session& s = context().session;
    // Orders open only for the player's own army while armies are shown.
    if (selected_ == kNoSlot || show_ != MapShow::Armies || orderUnit_.family != s.playerFamily) {
        return;
    }
    // openArmyOrders can rewrite armyAction_; the view's frame is cleared and the panel rebuilt
    // from the orders then stored.
    openArmyOrders(context(), orderUnit_.number, armyAction_, this, openers.armyTactics, runModal);
    view_->clearFrame();
    showSelectedItem();
}

void MapScreen::runUnitsScreen(const std::function<void(QWidget*)>& opener) {
    if (opener) {
        opener(this);
    }
    afterUnitsScreen();
}

void MapScreen::afterUnitsScreen() {
    // Another screen may have changed units, castle and owner, so the panel, the list, the hint
    // and the unit panel are all rebuilt from the game state.
    showAreaInfo();
    setPage(kPageCount);
    setPage(1);
    updateHint();
    showSelectedItem();
    // The area list is refreshed only while it is open; it refreshes itself again on its next
    // opening.
    if (areaList_ && areaList_->isVisible()) {
        areaList_->refresh(currentArea());
    }
}

MapAreaList* MapScreen::areaList() const {
    return areaList_;
}

void MapScreen::openAreaList() {
    if (!areaList_) {
        // Created once, as a child of the screen, and reused; later openings only refresh and
        // raise it.
        areaList_ = new MapAreaList(context().session, this);
        connect(areaList_, &MapAreaList::areaChosen, this, [this](int area) {
            // The list chooses where to look, never where a unit goes.
            if (selected_ != kNoSlot) {
                dropSelection();
            }
            clickAreaCentre(area);
        });
    }
    areaList_->refresh(currentArea());
    areaList_->show();
    areaList_->raise();
    areaList_->activateWindow();
}

void MapScreen::openNotes(QLabel* icon, int key) {
    // A key that isNotesKey rejects, such as the 0 showSelectedItem leaves for hidden icons, opens
    // nothing.
    if (!isNotesKey(key)) {
        return;
    }
    if (openers.notes) {
        openers.notes(this, key);
    }
    // Redrawn after the opener returns, so a note written or removed there shows on the icon.
    showNotesIcon(icon, key);
}

void MapScreen::showEvent(QShowEvent* event) {
    MainScreen::showEvent(event);
    // The timer runs only while the screen is visible, so a hidden map does no drawing.
    frameTimer_.start();
}

void MapScreen::hideEvent(QHideEvent* event) {
    frameTimer_.stop();
    MainScreen::hideEvent(event);
}

// ---- drawing -----------------------------------------------------------------

void MapScreen::syncView() {
    view_->setShow(show_);
    // An empty UnitRef tells the view that no unit is selected.
    view_->setSelectedUnit(selected_ == kNoSlot ? UnitRef{} : slotUnits_[selected_]);
}

void MapScreen::drawMapFrame() {
    // The list follows the Show choice even when it was changed by other
    // means than setShow.
    if (show_ != lastFrameShow_) {
        lastFrameShow_ = show_;
        refreshItemList();
        showSelectedItem();
    }
    syncView();
    view_->drawFrame();
}

}  // namespace kv::ui
