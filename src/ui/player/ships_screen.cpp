/*
 * The "Ships in Sea Zone" dialog. It lists the ships present in the current area and shows the
 * selected one's family, number and damage. For the player's own ships it also shows the ship's
 * order, a notes icon, the Repair, Attack and Tactics buttons, and the army aboard. Picking a row
 * runs selectRow, then showShip, then showArmy. The actions change the session's game state
 * directly through the rule functions and then refresh the labels they touch. openShipTactics,
 * openPrices and openNotes are function members set here to the real screens; each is tested
 * before it is called. Value labels are found in values_ by their English captions.
 */
#include "ui/player/ships_screen.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "gamedata/notes_file.h"
#include "turns/order_rules.h"
#include "turns/recruiting.h"
#include "turns/ship_orders.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/common/accessibility.h"
#include "ui/common/old_turn_mark.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"
#include "ui/common/widget_lookup.h"
#include "ui/player/notes_window.h"
#include "ui/player/prices_screen.h"

namespace kv::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Gives the family's name followed by the ship number as numText writes it. The same text is used
// in the list and in the attack choice.
QString shipText(UnitRef u) {
    return ShipsScreen::tr("%1 Ship #%2")
        .arg(qs(world().familyName(u.family)), qs(numText(u.number)));
}

// The shipped army's rows as shown; the captions stay English as keys.
[[maybe_unused]] constexpr const char* kRowCaptions[] = {
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Soldiers:"),
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Archers:"),
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Knights:"),
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Rams:"),
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Towers:"),
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Catapults:"),
    QT_TRANSLATE_NOOP("kv::ui::ShipsScreen", "Gold:")};

// Used both when the army labels are made and when showArmy fills them, so both build the same key
// in values_.
QString rowCaption(int row) {
    return QString(unitRowName(row)) + ':';
}

}  // namespace

ShipsScreen::ShipsScreen(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx) {
    setObjectName("ShipsScreen");
    setWindowTitle(tr("Ships in Sea Zone"));
    setFixedSize(kWidth, kHeight);
    ScreenLook::apply(*this, ctx, "ShipsScreen");
    new OldTurnMark(*this, ctx.session, QRect());

    // Each callback captures the context by reference. The tactics callback returns the chosen
    // value; shipTactics keeps it only on the current turn.
    openShipTactics = [&ctx](QWidget* p, int value, bool readOnly) {
        return openShipTacticsScreen(ctx, p, value, readOnly);
    };
    openPrices = [&ctx](QWidget* p) { openPricesScreen(ctx, p); };
    openNotes = [&ctx](QWidget* p, int key) { openNotesWindow(ctx, p, key); };

    const Session& s = ctx.session;
    auto label = [this](const QString& text, QRect r, QWidget* parent = nullptr) {
        auto* l = new QLabel(text, parent != nullptr ? parent : this);
        l->setGeometry(r);
        return l;
    };
    // The untranslated caption is the key in values_; only the label the player sees is
    // translated.
    auto valueLabel = [&](const QString& caption, QRect captionRect, int valueLeft, int width,
                          QWidget* parent = nullptr) {
        // Shown in the player's language, found by its English caption.
        label(tr(caption.toUtf8().constData()), captionRect, parent);
        QLabel* v =
            label(QString(), {valueLeft, captionRect.y(), width, captionRect.height()}, parent);
        ScreenLook::markValueLabel(*v);
        values_.insert(caption, v);
        return v;
    };
    // The dialog filters the icon's mouse events, so eventFilter turns a left-button release into
    // a notes click.
    auto notesIcon = [this](QRect r, QWidget* parent) {
        auto* icon = new QLabel(parent);
        icon->setGeometry(r);
        icon->setScaledContents(true);
        icon->setCursor(Qt::PointingHandCursor);
        icon->setAlignment(Qt::AlignCenter);
        icon->installEventFilter(this);
        return icon;
    };

    auto* title = label(tr("Ships in Sea Zone"), {10, 4, 230, 30});
    const QFont big = ScreenLook::titleFont(15);
    title->setFont(big);
    // The zone shows 0 when the current area is not at sea.
    const int zone = isSeaArea(s.currentArea) ? seaZoneOfArea(s.currentArea) : 0;
    QLabel* zoneValue = label(QString::number(zone), {240, 4, 50, 30});
    zoneValue->setFont(big);
    ScreenLook::markValueLabel(*zoneValue);

    overall_ = label(isFamily(s.playerFamily)
                         ? tr("Overall %1").arg(qs(world().familyName(s.playerFamily)))
                         : tr("Overall"),
                     {340, 6, 180, 18});
    // This is the player's total number of ships, not only those in this zone.
    valueLabel(QT_TR_NOOP("Ships:"), {340, 24, 60, 18}, 400, 60)
        ->setText(QString::number(shipCount(s.state, s.playerFamily)));

    list_ = new QListWidget(this);
    list_->setGeometry(10, 48, 150, 212);
    list_->setAccessibleName(tr("Ships in this sea zone"));
    // ships_ is read once. List rows are indexes into it in the same order, so row_ and
    // selectedShip stay in step with the list.
    ships_ = shipsPresent(s.state, s.currentArea);
    for (const UnitRef& u : ships_) {
        list_->addItem(shipText(u));
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { selectRow(row); });

    shield_ = label(QString(), {170, 48, 40, 46});
    shield_->setScaledContents(true);
    valueLabel(QT_TR_NOOP("Family:"), {216, 48, 74, 18}, 292, 90);
    valueLabel(QT_TR_NOOP("Ship #:"), {216, 66, 74, 18}, 292, 30);
    valueLabel(QT_TR_NOOP("Damage %:"), {216, 84, 74, 18}, 292, 30);
    shipNotes_ = notesIcon({322, 62, 22, 22}, this);
    shipNotes_->setAccessibleName(tr("Ship's notes"));
    a11y::makePressable(*shipNotes_, QAccessible::PushButton, [this] { clickNotes(false); });
    actionCaption_ = label(tr("Action:"), {170, 102, 60, 18});
    action_ = label(QString(), {170, 120, 180, 30});
    action_->setWordWrap(true);
    action_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScreenLook::markValueLabel(*action_);

    auto addButton = [this](const char* text, QRect r) {
        auto* b = new QPushButton(tr(text), this);
        b->setGeometry(r);
        b->setAutoDefault(false);
        buttons_.append(b);
        return b;
    };
    connect(addButton(QT_TR_NOOP("Repair Ship"), {170, 154, 176, 26}), &QPushButton::clicked, this,
            [this] { repairShip(); });
    connect(addButton(QT_TR_NOOP("Attack Enemy Ship"), {170, 184, 176, 26}), &QPushButton::clicked,
            this, [this] { attackEnemyShip(); });
    connect(addButton(QT_TR_NOOP("Ship's Tactics"), {170, 214, 176, 26}), &QPushButton::clicked,
            this, [this] { shipTactics(); });
    connect(addButton(QT_TR_NOOP("Prices"), {170, 268, 108, 28}), &QPushButton::clicked, this,
            [this] {
                if (openPrices) {
                    openPrices(this);
                }
            });
    connect(addButton(QT_TR_NOOP("Help"), {290, 268, 108, 28}), &QPushButton::clicked, this,
            [this] { ScreenLook::pressF1(*this); });
    connect(addButton(QT_TR_NOOP("Quit"), {410, 268, 108, 28}), &QPushButton::clicked, this,
            [this] { accept(); });
    // The status line sits between the Ship's Tactics button and the bottom row of buttons.
    status_ = new StatusLine(this, QRect(170, 241, 184, 27));

    armyFrame_ = new QFrame(this);
    armyFrame_->setFrameShape(QFrame::Box);
    armyFrame_->setGeometry(360, 48, 160, 212);
    label(tr("Shipped Army"), {8, 4, 120, 18}, armyFrame_);
    armyNumber_ = label(QString(), {8, 24, 110, 18}, armyFrame_);
    ScreenLook::markValueLabel(*armyNumber_);
    armyNotes_ = notesIcon({130, 22, 22, 22}, armyFrame_);
    armyNotes_->setAccessibleName(tr("Army's notes"));
    a11y::makePressable(*armyNotes_, QAccessible::PushButton, [this] { clickNotes(true); });
    int y = 50;
    // One caption and one value per unit row, 22 pixels apart, starting at y 50 inside the army
    // frame.
    for (int r = 0; r < kUnitRowCount; ++r) {
        valueLabel(rowCaption(r), {8, y, 76, 18}, 84, 70, armyFrame_);
        y += 22;
    }

    if (ships_.empty()) {
        // Nothing to show (the map offers the screen only where ships are).
        for (QWidget* w : std::initializer_list<QWidget*>{
                 shipNotes_, actionCaption_, action_, armyFrame_, button("Repair Ship"),
                 button("Attack Enemy Ship"), button("Ship's Tactics")}) {
            w->hide();
        }
    } else {
        // Setting row 0 emits currentRowChanged, which goes through selectRow and fills in the
        // details.
        list_->setCurrentRow(0);
    }
    applyButtonTips(*this);
}

QPushButton* ShipsScreen::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

QLabel* ShipsScreen::value(const QString& caption) const {
    return values_.value(caption, nullptr);
}

// Returns an empty UnitRef when no valid row is chosen; the other methods test its family against
// 0 to mean "none".
UnitRef ShipsScreen::selectedShip() const {
    return row_ >= 0 && row_ < int(ships_.size()) ? ships_[size_t(row_)] : UnitRef{};
}

bool ShipsScreen::viewingOldTurn() const {
    return ctx_.session.viewingOldTurn;
}

bool ShipsScreen::ownShipSelected() const {
    const UnitRef u = selectedShip();
    // Family 0 never counts as the player's own ship.
    return u.family != 0 && u.family == ctx_.session.playerFamily;
}

// Rows out of range, including -1, are ignored, so row_ keeps the last valid ship.
void ShipsScreen::selectRow(int row) {
    if (row < 0 || row >= int(ships_.size())) {
        return;
    }
    row_ = row;
    if (list_->currentRow() != row) {
        list_->setCurrentRow(row);  // comes back here once more, harmlessly
    }
    showShip();
}

void ShipsScreen::showShip() {
    const UnitRef u = selectedShip();
    if (u.family == 0) {
        return;
    }
    const GameState& state = ctx_.session.state;
    const Ship& ship = state.ship(u.family, u.number);
    // The shield picture is loaded only when the family changes, and shieldLoads_ counts those
    // loads. Moving between ships of one family keeps the picture.
    if (u.family != shieldFamily_) {
        shieldFamily_ = u.family;
        ++shieldLoads_;
        const QPixmap pix = ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(u.family));
        shield_->setPixmap(pix);
        shield_->setAccessibleName(tr("Arms of %1").arg(qs(world().familyName(u.family))));
    }
    value("Family:")->setText(qs(world().familyName(u.family)));
    value("Ship #:")->setText(QString::number(u.number));
    value("Damage %:")->setText(QString::number(ship.damage));

    // For another family's ship, the order controls are hidden, army_ is reset to 0 and the army
    // frame is hidden. clickNotes and repairShip rely on army_ being 0 in that case.
    const bool own = ownShipSelected();
    for (QWidget* w :
         std::initializer_list<QWidget*>{actionCaption_, action_, shipNotes_, button("Repair Ship"),
                                         button("Attack Enemy Ship"), button("Ship's Tactics")}) {
        w->setVisible(own);
    }
    if (!own) {
        army_ = 0;
        armyFrame_->hide();
        return;
    }
    action_->setText(ruleText(describeShipOrder(state, u.family, u.number)));
    showNotesIcon(shipNotes_, notesKeyOfShip(u.number));
    // Repair is enabled only on the current turn and when the rules allow a repair now. Attack is
    // enabled on the current turn whatever the rules say, and refuses later if there is no target.
    button("Repair Ship")
        ->setEnabled(!viewingOldTurn() && canRepairShip(state, u.family, u.number));
    showRepairTip();
    button("Attack Enemy Ship")->setEnabled(!viewingOldTurn());
    showArmy();
}

void ShipsScreen::showArmy() {
    const UnitRef u = selectedShip();
    const GameState& state = ctx_.session.state;
    // An army_ of 0 means no army is aboard; the frame stays hidden and the army's notes click is
    // ignored.
    army_ = armyAboard(state, u.family, u.number);
    if (army_ == 0) {
        armyFrame_->hide();
        return;
    }
    const Army& a = state.army(u.family, army_);
    armyNumber_->setText(tr("Army #%1").arg(qs(numText(army_))));
    // The counts are in the same order as the unit rows: soldiers, archers, knights, rams, towers,
    // catapults, then gold.
    const int counts[kUnitRowCount] = {a.soldiers, a.archers,   a.knights, a.rams,
                                       a.towers,   a.catapults, a.gold};
    for (int r = 0; r < kUnitRowCount; ++r) {
        value(rowCaption(r))->setText(QString::number(counts[r]));
    }
    showNotesIcon(armyNotes_, notesKeyOfArmy(army_));
    armyFrame_->show();
}

// Without a picture, the icon shows "N" or "n" as text. Either way, the icon stores whether a note
// exists and its key as dynamic properties.
void ShipsScreen::showNotesIcon(QLabel* icon, int key) {
    const bool exists = noteExists(ctx_.session, key);
    const QPixmap pix = notesIconPicture(ctx_, exists);
    if (pix.isNull()) {
        icon->setText(exists ? "N" : "n");
    } else {
        icon->setPixmap(pix);
    }
    icon->setProperty("kvNoteExists", exists);
    icon->setProperty("kvNotesKey", key);
}

void ShipsScreen::repairShip() {
    const UnitRef u = selectedShip();
    if (!ownShipSelected() || viewingOldTurn()) {
        return;
    }
    GameState& state = ctx_.session.state;
    // The reason is asked for before the repair, because a repair changes the state. It is shown
    // only when the repair fails.
    const std::string why = shipRepairRefusal(state, u.family, u.number);
    if (kv::repairShip(state, u.family, u.number)) {
        status_->showDone(tr("Ship # %1 repaired by 1% for %2 Gold: %3% damage left")
                              .arg(u.number)
                              .arg(kShipRepairGoldPerPercent)
                              .arg(state.ship(u.family, u.number).damage));
    } else {
        status_->showRefusal(why);
    }
    value("Damage %:")->setText(QString::number(state.ship(u.family, u.number).damage));
    // The army's gold is shown again as well, since it may have changed.
    if (army_ != 0) {
        value("Gold:")->setText(QString::number(state.army(u.family, army_).gold));
    }
    // No old-turn test is needed here, because the early return has already ruled out an old turn.
    button("Repair Ship")->setEnabled(canRepairShip(state, u.family, u.number));
    showRepairTip();
}

void ShipsScreen::showRepairTip() {
    // A disabled Repair Ship says on hover why it cannot be used.
    const UnitRef u = selectedShip();
    // An empty reason gives the plain button tip. Otherwise the tip gives the reason the repair
    // cannot be done now.
    const std::string why =
        ownShipSelected() ? shipRepairRefusal(ctx_.session.state, u.family, u.number) : "";
    button("Repair Ship")
        ->setToolTip(why.empty() ? buttonTip("Repair Ship")
                                 : tr("%1 - not now: %2").arg(buttonTip("Repair Ship"), qs(why)));
}

void ShipsScreen::attackEnemyShip() {
    const UnitRef u = selectedShip();
    if (!ownShipSelected() || viewingOldTurn()) {
        return;
    }
    GameState& state = ctx_.session.state;
    const std::vector<UnitRef> enemies = attackableShips(state, u.family, u.number);
    // With no target, both the status line and an error dialog say so.
    if (enemies.empty()) {
        status_->showRefusal(tr("Only ships of other families in this sea zone can be attacked."));
        ctx_.dialogs.error(tr(kNoShipToAttack));
        return;
    }
    QStringList items;
    for (const UnitRef& e : enemies) {
        items.append(shipText(e));
    }
    // The choice is 1-based. No answer, or a number outside 1 to enemies.size(), cancels. For
    // example, choosing 2 picks enemies[1] and items[1].
    const std::optional<int> chosen = ctx_.dialogs.selectFromList(tr("Selected Ship:"), items);
    if (!chosen || *chosen < 1 || *chosen > int(enemies.size())) {
        return;
    }
    // The order text and the status line change only when the rules accept the order.
    if (orderShipAttack(state, u.family, u.number, enemies[size_t(*chosen - 1)])) {
        action_->setText(ruleText(describeShipOrder(state, u.family, u.number)));
        status_->showDone(tr("Ship # %1 will attack %2").arg(u.number).arg(items[*chosen - 1]));
    }
}

// The tactics screen opens on an old turn too, in read-only mode, and its answer is then thrown
// away.
void ShipsScreen::shipTactics() {
    const UnitRef u = selectedShip();
    if (!ownShipSelected() || !openShipTactics) {
        return;
    }
    GameState& state = ctx_.session.state;
    const int chosen =
        openShipTactics(this, state.ship(u.family, u.number).tactic, viewingOldTurn());
    if (!viewingOldTurn()) {
        setShipTactic(state, u.family, u.number, chosen);
    }
}

// A click on the army icon with no army aboard, or any click while the ship is not the player's,
// does nothing.
void ShipsScreen::clickNotes(bool shippedArmy) {
    const UnitRef u = selectedShip();
    if (!ownShipSelected() || (shippedArmy && army_ == 0)) {
        return;
    }
    const int key = shippedArmy ? notesKeyOfArmy(army_) : notesKeyOfShip(u.number);
    if (openNotes) {
        openNotes(this, key);
    }
    // The icon is drawn again after the Notes window closes, since the note may have been added or
    // erased there.
    showNotesIcon(shippedArmy ? armyNotes_ : shipNotes_, key);
}

// A left-button release on either notes icon opens that note and stops the event there; every
// other event goes on to QDialog.
bool ShipsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == shipNotes_) {
            clickNotes(false);
            return true;
        }
        if (watched == armyNotes_) {
            clickNotes(true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The wait cursor covers building the screen, which reads the state and the pictures. It is
// restored before the modal run.
void openShipsScreen(AppContext& ctx, QWidget* parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShipsScreen screen(ctx, parent);
    ScreenLook::place(screen);
    QApplication::restoreOverrideCursor();
    screen.exec();
}

}  // namespace kv::ui
