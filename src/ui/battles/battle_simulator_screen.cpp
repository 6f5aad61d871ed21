/*
 * Lets a player set up two sides by hand and fight a simulated battle of one of three types, with
 * nothing of the game changed. Each side has a family list, a shield and a column of scroll bars
 * whose ranges follow the game's army and garrison limits. The battle type labels and the castle
 * list go through setBattleType and setCastleType, which set the bars' maxima and then call
 * showControls to choose what is visible. Tactics editors, the suggestion window and the replay
 * are reached through the openers callbacks set in the constructor, and BuildDescriptor turns the
 * families, bars and tactics into the descriptor both the suggestion and the replay use.
 */
#include "ui/battles/battle_simulator_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "gamedata/world_tables.h"
#include "turns/costs.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

namespace {

// Field row r is drawn at 204 + 28 * r: row 3, for example, is at 288.
constexpr int kRowTop = 204;
constexpr int kRowStep = 28;

// Army and castle numbers are written as 1: the simulated battle belongs to
// no army, ship, territory or sea zone of the game.
constexpr int kSimulated = 1;

// The order is the castle type index 0 to 2 of the castle list, which is also added to Donjon and
// DonjonAssault to pick the castle kind.
const char* const kCastleTypes[] = {
    QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Donjon"),
    QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Defenced"),
    QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Double Defenc.")};
// The order is that of BattleType, since a clicked label's index is cast to a BattleType.
const char* const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Army vs Army"),
    QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Army vs Castle"),
    QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Ship vs Ship")};

// Where a field is drawn and which army or garrison row gives its limit.
struct FieldLook {
    const char* caption;
    int row;      // on the screen
    int unitRow;  // in an army or garrison; -1 for damage
};

// Rams and towers are the attacker's only; the defender's castle list takes
// their rows. Ship damage shares the row under the archers with the castle
// list, since the two are never shown together.
constexpr FieldLook kFieldLooks[BattleSimulatorScreen::kFields] = {
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Soldiers:"), 0, RowSoldiers},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Knights:"), 1, RowKnights},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Archers:"), 2, RowArchers},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Rams:"), 3, RowRams},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Towers:"), 4, RowTowers},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Catapults:"), 5, RowCatapults},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Damage %"), 3, -1},
    {QT_TRANSLATE_NOOP("kv::ui::BattleSimulatorScreen", "Damage %"), 4, -1},
};

// Damage is set in whole percent short of a destroyed ship or castle.
constexpr int kMaxSimulatedDamage = 99;

// A field's limits are the game's: an army's, or a garrison's for castle
// type 0 "Donjon" to 2 "Double Defenc.".
int armyLimit(BattleSimulatorScreen::Field field) {
    // The damage fields have no unit row and are capped at 99 instead.
    const int row = kFieldLooks[size_t(field)].unitRow;
    return row < 0 ? kMaxSimulatedDamage : armyMaximum(row);
}

int garrisonLimit(int castleType, BattleSimulatorScreen::Field field) {
    const int row = kFieldLooks[size_t(field)].unitRow;
    if (row < 0) {
        return kMaxSimulatedDamage;
    }
    // Clamping keeps an index outside 0 to 2 on the nearest castle kind.
    return int(garrisonMaximum(Donjon + std::clamp(castleType, 0, 2), row));
}

// A side gets no caption, bar or value label for a field it lacks; those entries stay empty, so
// setShown and setMaximum pass over them and number reads 0.
bool sideHas(int side, BattleSimulatorScreen::Field field) {
    using F = BattleSimulatorScreen::Field;
    if (side == BattleSimulatorScreen::kAttacker) {
        return field != F::CastleDamage;
    }
    return field != F::Rams && field != F::Towers;
}

// The selected option is drawn with text and background colours swapped.
void colourOption(QLabel& label, bool selected) {
    const QColor bright = ScreenLook::text();
    const QColor dark = ScreenLook::background();
    const QColor back = selected ? bright : dark;
    const QColor fore = selected ? dark : bright;
    label.setStyleSheet(QString("QLabel { background: %1; color: %2; border: 1px solid %3; }")
                            .arg(back.name(), fore.name(), bright.name()));
}

}  // namespace

BattleSimulatorScreen::BattleSimulatorScreen(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "Battle Simulator", {"Game Slots", "Messages", "Map", "Options", "Help"},
                 "BattleSimulatorScreen", parent) {
    // Closing the screen also destroys it.
    setAttribute(Qt::WA_DeleteOnClose);

    // The actions that open other windows are kept as callbacks; each method that uses one returns
    // early when it is empty.
    openers.armyTactics = [this](QWidget* owner, ArmyTactics& tactics, int soldiers, int knights,
                                 int archers) {
        openTacticsScreen(context(), owner, tactics, soldiers, knights, archers, false);
    };
    openers.shipTactics = [this](QWidget* owner, int value) {
        return openShipTacticsScreen(context(), owner, value, false);
    };
    openers.suggestion = [this](QWidget* owner, const BattleDescriptor& setup,
                                const TacticsSuggestion& suggestion, const QString& sideName,
                                const QString& enemyName) {
        // The suggestion window runs modally and its choice is handed back to SuggestTactics.
        TacticsSuggestionWindow window(context(), setup, suggestion, sideName, enemyName, owner);
        ScreenLook::place(window);
        window.exec();
        return window.choice();
    };
    openers.replay = [this](const BattleDescriptor& d) {
        // Ship battles are replayed on the ships screen; army and castle battles on the
        // battlefield, marked as simulated. Both are children of this screen.
        if (battleKind(d) == ShipBattle) {
            (new ShipsBattleScreen(context(), d, this))->openScreen();
        } else {
            auto* field = new BattlefieldScreen(context(), d, this);
            field->showAsSimulated();
            field->openScreen();
        }
    };

    auto* typeCaption = new QLabel(tr("Battle Type"), this);
    typeCaption->setGeometry(20, 76, 100, 24);
    // The options are plain labels; their clicks arrive through eventFilter.
    for (int t = 0; t < 3; ++t) {
        auto* option = new QLabel(tr(kTypeTexts[t]), this);
        option->setAlignment(Qt::AlignCenter);
        option->setGeometry(130 + t * 160, 76, 150, 24);
        option->setCursor(Qt::PointingHandCursor);
        option->installEventFilter(this);
        options_[size_t(t)] = option;
    }

    // The attacker's column starts at x 20, the defender's at 330, next to the castle list's x of
    // 330.
    buildSide(kAttacker, 20);
    buildSide(kDefender, 330);

    castleCaption_ = new QLabel(tr("Castle"), this);
    // The castle list sits on the defender's row 3, which ship damage also uses; the two are never
    // shown together.
    castleCaption_->setGeometry(330, kRowTop + 3 * kRowStep, 90, 22);
    castleList_ = new QComboBox(this);
    castleList_->setGeometry(420, kRowTop + 3 * kRowStep, 150, 22);
    for (const char* text : kCastleTypes) {
        castleList_->addItem(tr(text));
    }
    // setCastleType blocks the list's signals whenever it sets the list itself, so this connection
    // does not call it back.
    connect(castleList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setCastleType(index); });

    simulate_ = new QPushButton(tr("Simulate Battle"), this);
    simulate_->setGeometry(kWidth / 2 - 80, 432, 160, 30);
    connect(simulate_, &QPushButton::clicked, this, [this] { SimulateBattle(); });

    // The attacker is the player's own family; the defender someone else.
    const Session& s = ctx.session;
    // The player's family when a turn is in play and it is 1 to 8, else family 1; the defender is
    // 2 when the attacker is 1, otherwise 1.
    const int own = s.turnInPlay && s.playerFamily >= 1 && s.playerFamily <= 8 ? s.playerFamily : 1;
    setFamily(kAttacker, own);
    setFamily(kDefender, own == 1 ? 2 : 1);
    // Both sides start with the standard linear-front tactics, which count as untouched defaults
    // until a side's tactics are opened or a suggestion is accepted.
    tactics_[0] = LoadStandardTactics(LinearFront);
    tactics_[1] = LoadStandardTactics(LinearFront);
    shipTactics_ = {0, 0};
    // Needs the bars made by buildSide, since it sets their maxima and visibility.
    setBattleType(BattleType::ArmyVsArmy);

    connect(this, &MainScreen::navigationClicked, this, &BattleSimulatorScreen::navigate);
}

void BattleSimulatorScreen::buildSide(int side, int left) {
    const size_t i = size_t(side);
    auto* heading = new QLabel(side == kAttacker ? tr("Attacker") : tr("Defender"), this);
    QFont f = heading->font();
    f.setPointSize(12);
    f.setBold(true);
    heading->setFont(f);
    heading->setGeometry(left, 108, 120, 24);

    shields_[i] = new QLabel(this);
    shields_[i]->setGeometry(left + 150, 104, 34, 40);
    shields_[i]->setScaledContents(true);

    families_[i] = new QComboBox(this);
    families_[i]->setGeometry(left + 70, 150, 150, 24);
    families_[i]->setAccessibleName(side == kAttacker ? tr("Attacker's family")
                                                      : tr("Defender's family"));
    // List index i holds family i + 1, which setFamily and family rely on.
    for (int family = 1; family <= 8; ++family) {
        families_[i]->addItem(QString::fromStdString(world().familyName(family)));
    }
    connect(families_[i], &QComboBox::currentIndexChanged, this,
            [this, side](int index) { setFamily(side, index + 1); });

    // Controls are made for every field the side has; which of them show is decided later by
    // showControls.
    for (int fi = 0; fi < kFields; ++fi) {
        const auto field = Field(fi);
        if (!sideHas(side, field)) {
            continue;
        }
        const FieldLook& look = kFieldLooks[fi];
        const int top = kRowTop + look.row * kRowStep;
        auto* caption = new QLabel(tr(look.caption), this);
        caption->setGeometry(left, top, 90, 22);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(left + 90, top + 2, 150, 18);
        bar->setAccessibleName(
            (side == kAttacker ? tr("Attacker's %1") : tr("Defender's %1")).arg(tr(look.caption)));
        // Every bar starts with an army's limit; the castle type later gives the defender's bars
        // garrison limits.
        bar->setRange(0, armyLimit(field));
        bar->setSingleStep(1);
        bar->setPageStep(10);
        auto* value = new QLabel("0", this);
        value->setGeometry(left + 248, top, 40, 22);
        ScreenLook::markValueLabel(*value);
        connect(bar, &QScrollBar::valueChanged, value,
                [value](int v) { value->setText(QString::number(v)); });
        captions_[i][size_t(fi)] = caption;
        bars_[i][size_t(fi)] = bar;
        values_[i][size_t(fi)] = value;
    }

    // The army, suggestion and ship buttons share one row; showControls shows only the ones for
    // the current battle type.
    armyButtons_[i] = new QPushButton(tr("Army's Tactics"), this);
    armyButtons_[i]->setGeometry(left + 4, 396, 140, 28);
    connect(armyButtons_[i], &QPushButton::clicked, this, [this, side] { openArmyTactics(side); });
    suggestButtons_[i] = new QPushButton(tr("Suggest Tactics"), this);
    suggestButtons_[i]->setGeometry(left + 150, 396, 140, 28);
    suggestButtons_[i]->setAccessibleName(side == kAttacker
                                              ? tr("Suggest Tactics for the Attacker")
                                              : tr("Suggest Tactics for the Defender"));
    suggestButtons_[i]->setToolTip(
        side == kAttacker
            ? tr("Searches the Attacker's tactics for the best result against the other army")
            : tr("Searches the Defender's tactics for the best result against the other army"));
    connect(suggestButtons_[i], &QPushButton::clicked, this,
            [this, side] { SuggestTactics(side); });
    shipButtons_[i] = new QPushButton(tr("Ship's Tactics"), this);
    shipButtons_[i]->setGeometry(left + 60, 396, 150, 28);
    connect(shipButtons_[i], &QPushButton::clicked, this, [this, side] { openShipTactics(side); });
}

void BattleSimulatorScreen::setShown(int side, Field field, bool shown) {
    const size_t i = size_t(side);
    const size_t f = size_t(field);
    if (bars_[i][f] == nullptr) {
        return;
    }
    captions_[i][f]->setVisible(shown);
    bars_[i][f]->setVisible(shown);
    values_[i][f]->setVisible(shown);
}

// With reset the value goes to 0 first; without it a lower maximum clamps the current value.
void BattleSimulatorScreen::setMaximum(int side, Field field, int maximum, bool reset) {
    QScrollBar* b = bar(side, field);
    if (b == nullptr) {
        return;
    }
    if (reset) {
        b->setValue(0);
    }
    b->setMaximum(maximum);
    // A bar clamped by its new maximum does not always say so.
    values_[size_t(side)][size_t(field)]->setText(QString::number(b->value()));
}

void BattleSimulatorScreen::setBattleType(BattleType type) {
    type_ = type;
    for (int t = 0; t < 3; ++t) {
        colourOption(*options_[size_t(t)], BattleType(t) == type);
    }
    switch (type) {
        case BattleType::ArmyVsArmy:
            // Back from a castle battle, the defender's bars return to an army's limits, keeping
            // their values as far as the limits allow.
            for (Field f : {Soldiers, Knights, Archers}) {
                setMaximum(kDefender, f, armyLimit(f), false);
            }
            break;
        case BattleType::ArmyVsCastle: {
            // "Donjon" even when it was chosen before: its limits apply anew.
            const QSignalBlocker block(castleList_);
            // Signals are blocked so the index change does not run setCastleType a second time.
            castleList_->setCurrentIndex(0);
            setCastleType(0);
            break;
        }
        case BattleType::ShipVsShip:
            // Only the archers fight at sea, and both sides' archers start again from 0.
            setMaximum(kAttacker, Archers, armyLimit(Archers), true);
            setMaximum(kDefender, Archers, armyLimit(Archers), true);
            break;
    }
    showControls();
}

void BattleSimulatorScreen::setCastleType(int castleType) {
    castleType = std::clamp(castleType, 0, 2);
    if (castleList_->currentIndex() != castleType) {
        const QSignalBlocker block(castleList_);
        castleList_->setCurrentIndex(castleType);
    }
    // A new castle type sets the defender's garrison limits and clears those bars to 0.
    for (Field f : {Soldiers, Knights, Archers, Catapults}) {
        setMaximum(kDefender, f, garrisonLimit(castleType, f), true);
    }
    showControls();
}

int BattleSimulatorScreen::castleType() const {
    return std::clamp(castleList_->currentIndex(), 0, 2);
}

void BattleSimulatorScreen::showControls() {
    const bool army = type_ == BattleType::ArmyVsArmy;
    const bool castle = type_ == BattleType::ArmyVsCastle;
    const bool ship = type_ == BattleType::ShipVsShip;
    const int ct = castleType();
    for (int side : {kAttacker, kDefender}) {
        setShown(side, Soldiers, !ship);
        setShown(side, Knights, !ship);
        setShown(side, Archers, true);
        setShown(side, ShipDamage, ship);
        armyButtons_[size_t(side)]->setVisible(army);
        suggestButtons_[size_t(side)]->setVisible(army);
        shipButtons_[size_t(side)]->setVisible(ship);
    }
    // Rams show for castle types 0 and 1, towers only for type 1, and catapults on both sides for
    // types 1 and 2: a Double Defenc. castle shows catapults but no rams or towers.
    setShown(kAttacker, Rams, castle && ct != 2);
    setShown(kAttacker, Towers, castle && ct == 1);
    setShown(kAttacker, Catapults, castle && ct != 0);
    setShown(kDefender, Catapults, castle && ct != 0);
    setShown(kDefender, CastleDamage, castle);
    castleCaption_->setVisible(castle);
    castleList_->setVisible(castle);
}

void BattleSimulatorScreen::setFamily(int side, int family) {
    family = std::clamp(family, 1, 8);
    QComboBox* list = families_[size_t(side)];
    if (list->currentIndex() != family - 1) {
        const QSignalBlocker block(list);
        list->setCurrentIndex(family - 1);
    }
    // The shield picture is named after the family number: family 3 gives SCUDO3.BMP.
    shields_[size_t(side)]->setPixmap(
        context().pictures.pixmap(QString("SCUDO%1.BMP").arg(family)));
    shields_[size_t(side)]->setAccessibleName(
        tr("Arms of %1").arg(QString::fromStdString(world().familyName(family))));
}

int BattleSimulatorScreen::family(int side) const {
    return std::clamp(families_[size_t(side)]->currentIndex() + 1, 1, 8);
}

void BattleSimulatorScreen::setNumber(int side, Field field, int value) {
    if (QScrollBar* b = bar(side, field)) {
        b->setValue(value);
    }
}

int BattleSimulatorScreen::number(int side, Field field) const {
    const QScrollBar* b = bar(side, field);
    return b != nullptr ? b->value() : 0;
}

void BattleSimulatorScreen::openArmyTactics(int side) {
    if (!openers.armyTactics) {
        return;
    }
    ArmyTactics& record = tactics_[size_t(side)];
    // The screen is disabled with a wait cursor while the editor is open, and tacticsSet_ is
    // marked once it returns, whatever was done in it.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A disabled window disables the windows it owns, so the editor is
    // given the simulator's own parent.
    openers.armyTactics(parentWidget(), record, number(side, Soldiers), number(side, Knights),
                        number(side, Archers));
    tacticsSet_[size_t(side)] = true;
    QApplication::restoreOverrideCursor();
    setEnabled(true);
}

void BattleSimulatorScreen::SuggestTactics(int side) {
    if (type_ != BattleType::ArmyVsArmy || (side != kAttacker && side != kDefender)) {
        return;
    }
    const int enemy = side == kAttacker ? kDefender : kAttacker;
    // The suggestion is searched against the battle as it now stands on the screen; the engine
    // numbers the attacker 1 and the defender 2.
    const BattleDescriptor setup = BuildDescriptor();
    AdviserOptions options;
    // Tactics left as the simulator opened them are a default, not the
    // enemy's choice: a suggestion tuned to them would mislead.
    options.enemyTacticsKnown = tacticsSet_[size_t(enemy)];
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TacticsSuggestion found = suggestTactics(setup, side == kAttacker ? 1 : 2, options);
    QApplication::restoreOverrideCursor();
    if (!openers.suggestion) {
        return;
    }
    // Named inside the suggestion window's sentences.
    const QString names[2] = {tr("Attacker", "the side named in a sentence"),
                              tr("Defender", "the side named in a sentence")};
    const auto choice =
        openers.suggestion(this, setup, found, names[size_t(side)], names[size_t(enemy)]);
    // Close leaves the side's tactics as they were; any other choice adopts the suggested tactics,
    // and Edit then opens the editor on them.
    if (choice == TacticsSuggestionWindow::Choice::Close) {
        return;
    }
    tactics_[size_t(side)] = found.suggestion.tactics;
    tacticsSet_[size_t(side)] = true;
    if (choice == TacticsSuggestionWindow::Choice::Edit) {
        openArmyTactics(side);
    }
}

void BattleSimulatorScreen::openShipTactics(int side) {
    if (!openers.shipTactics) {
        return;
    }
    const int chosen = openers.shipTactics(this, shipTactics_[size_t(side)]);
    // The chosen ship tactic is kept within 0 to 3.
    shipTactics_[size_t(side)] = std::clamp(chosen, 0, 3);
}

BattleDescriptor BattleSimulatorScreen::BuildDescriptor() const {
    const int a = kAttacker;
    const int d = kDefender;
    switch (type_) {
        case BattleType::ArmyVsArmy: {
            // Army and castle numbers are the simulated 1, so the battle belongs to no army or
            // territory of the game.
            const ArmySide attacker{family(a),          kSimulated,         number(a, Soldiers),
                                    number(a, Knights), number(a, Archers), tactics_[0]};
            const ArmySide defender{family(d),          kSimulated,         number(d, Soldiers),
                                    number(d, Knights), number(d, Archers), tactics_[1]};
            return armyBattleDescriptor(attacker, defender, kSimulated);
        }
        case BattleType::ArmyVsCastle: {
            CastleAssaultValues v;
            v.attackerFamily = family(a);
            v.armyNumber = kSimulated;
            v.soldiers = number(a, Soldiers);
            v.knights = number(a, Knights);
            v.archers = number(a, Archers);
            v.rams = number(a, Rams);
            v.towers = number(a, Towers);
            v.catapults = number(a, Catapults);
            v.defenderFamily = family(d);
            v.garrisonSoldiers = number(d, Soldiers);
            v.garrisonKnights = number(d, Knights);
            v.garrisonArchers = number(d, Archers);
            v.garrisonCatapults = number(d, Catapults);
            v.castleDamage = number(d, CastleDamage);
            v.territory = kSimulated;
            // The castle list's index picks the assault kind, in the same order as the castle
            // types.
            return castleBattleDescriptor(DonjonAssault + castleType(), v);
        }
        case BattleType::ShipVsShip: {
            const ShipSide attacker{family(a), kSimulated, shipTactics_[0], number(a, ShipDamage),
                                    number(a, Archers)};
            const ShipSide defender{family(d), kSimulated, shipTactics_[1], number(d, ShipDamage),
                                    number(d, Archers)};
            return shipBattleDescriptor(attacker, defender, kSimulated);
        }
    }
    // Reached only for a type outside the three handled above: a descriptor made from empty
    // values.
    return makeDescriptor({});
}

void BattleSimulatorScreen::SimulateBattle() {
    if (openers.replay) {
        openers.replay(BuildDescriptor());
    }
}

void BattleSimulatorScreen::showEvent(QShowEvent* event) {
    const bool inPlay = context().session.turnInPlay;
    // Messages and Map are offered only while a turn is in play.
    setNavVisible("Messages", inPlay);
    setNavVisible("Map", inPlay);
    MainScreen::showEvent(event);
}

bool BattleSimulatorScreen::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on one of the type labels selects that type and takes the event;
    // everything else goes to MainScreen.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int t = 0; t < 3; ++t) {
            if (watched == options_[size_t(t)]) {
                setBattleType(BattleType(t));
                return true;
            }
        }
    }
    return MainScreen::eventFilter(watched, event);
}

void BattleSimulatorScreen::navigate(const QString& text) {
    // Opening another screen closes this one, which also destroys it.
    openLinkedScreen(text);
    close();
}

void BattleSimulatorScreen::closeIconClicked() {
    close();
}

}  // namespace kv::ui
