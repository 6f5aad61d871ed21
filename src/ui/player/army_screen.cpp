/*
 * Runs the Manage Armies dialog for the player's family in the session's current area. fillList
 * builds rows_ (armies plus the castle) from the game state, and selectListRow snapshots state and
 * buffer for undo before showRow refreshes every label and button for the chosen holder. The
 * arrows, All buttons, Buy and Create New Army each call a rules function with place(), holder(),
 * the chosen table row and the quantity, then redraw through showRow. buffer_, listRow_,
 * tableRow_, quantity_ and hoverRow_ are shared by all handlers. Quit and window close refuse
 * while buffer_ still holds units.
 */
#include "ui/player/army_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTransform>
#include <algorithm>

#include "gamedata/notes_file.h"
#include "gamedata/order_codes.h"
#include "gamedata/turn_files.h"
#include "gamedata/world_tables.h"
#include "turns/administration_rules.h"
#include "turns/order_rules.h"
#include "ui/common/accessibility.h"
#include "ui/common/old_turn_mark.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"
#include "ui/common/widget_lookup.h"

namespace kv::ui {

namespace {

// Captions of the five quantity choices; index i here is the index chooseQuantity uses into
// kQuantities, and they are shown as written, untranslated.
const char* const kQuantityTexts[5] = {"x 1", "x 10", "x 100", "x 1.000", "x 10.000"};
// English, as the keys of the values; shown translated.
const char* const kCastleCaptions[6] = {QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Gold:"),
                                        QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Iron:"),
                                        QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Wood:"),
                                        QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Horses:"),
                                        QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Textiles:"),
                                        QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Damage %:")};

// The rows' captions, shown in a narrow column.
[[maybe_unused]] constexpr const char* kRowCaptions[] = {
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Soldiers:"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Archers:"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Knights:"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Rams:"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Towers:"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Catapults:"),
    QT_TRANSLATE_NOOP("kv::ui::ArmyScreen", "Gold:")};

// The rows and castle levels the screen names.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Soldiers"), QT_TRANSLATE_NOOP("RuleText", "Archers"),
    QT_TRANSLATE_NOOP("RuleText", "Knights"),  QT_TRANSLATE_NOOP("RuleText", "Rams"),
    QT_TRANSLATE_NOOP("RuleText", "Towers"),   QT_TRANSLATE_NOOP("RuleText", "Catapults"),
    QT_TRANSLATE_NOOP("RuleText", "Gold"),     QT_TRANSLATE_NOOP("RuleText", "Donjon"),
    QT_TRANSLATE_NOOP("RuleText", "Defenced"), QT_TRANSLATE_NOOP("RuleText", "Double Defenced")};
// Indexed by castle level clamped to 1..4 minus one in fillList, so a level outside that range
// shows the nearest end picture.
const char* const kCastlePictures[4] = {"TERRA.BMP", "MASCHIO.BMP", "CASTELA.BMP", "CASTELB.BMP"};

QString familyName(int family) {
    // Anything that isn't a family is replaced by kNoFamily before the world table is asked for a
    // name.
    const int f = isFamily(family) ? family : kNoFamily;
    return QString::fromStdString(world().familyName(f));
}

// An arrow button: its picture turned to point across the table, with a
// pressed face while held; plain text when the picture is missing.
class ArrowButton : public QPushButton {
  public:
    // towardBuffer chooses the picture pair, the text fallback and the tooltip.
    ArrowButton(Pictures& pictures, bool towardBuffer, QWidget* parent) : QPushButton(parent) {
        // The pictures point up (toward the buffer once turned right) and
        // down (toward the unit once turned left).
        const QString base = towardBuffer ? "ARRUP" : "ARRDN";
        // The same transform is applied to both faces so the pressed face points the same way as
        // the normal one.
        const QTransform turn = QTransform().rotate(90);
        const QPixmap normal = pictures.pixmap(base + ".BMP");
        const QPixmap pressed = pictures.pixmap(base + "P.BMP");
        // Without the normal picture the button shows a text arrow and no press/release swapping
        // is connected.
        if (normal.isNull()) {
            setText(towardBuffer ? "->" : "<-");
        } else {
            normal_ = QIcon(normal.transformed(turn));
            // A missing pressed picture reuses the normal face, so holding the button shows no
            // change rather than an empty icon.
            pressed_ = pressed.isNull() ? normal_ : QIcon(pressed.transformed(turn));
            setIcon(normal_);
            setIconSize(QSize(24, 24));
            connect(this, &QPushButton::pressed, this, [this] { setIcon(pressed_); });
            connect(this, &QPushButton::released, this, [this] { setIcon(normal_); });
        }
        setToolTip(towardBuffer ? ArmyScreen::tr("To the buffer")
                                : ArmyScreen::tr("From the buffer"));
        // Tab-only focus means a click leaves keyboard focus where it was, for example on the
        // list, whose key presses go through handleKey.
        setFocusPolicy(Qt::TabFocus);
        // Not auto-default, so Enter never fires an arrow.
        setAutoDefault(false);
    }

  private:
    // Both icons stay empty when the normal picture is missing.
    QIcon normal_;
    QIcon pressed_;
};

}  // namespace

// area_ is read once here, so the screen keeps working on that area even if the session's
// currentArea changes while it is open.
ArmyScreen::ArmyScreen(AppContext& ctx, UnitScreenOpeners openers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ctx_(ctx),
      openers_(std::move(openers)),
      area_(ctx.session.currentArea) {
    setObjectName("ArmyScreen");
    setWindowTitle(tr("Manage Armies"));
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    // Widgets must exist before the look is applied and before chooseQuantity and fillList touch
    // them.
    buildControls();
    ScreenLook::apply(*this, ctx, "ArmyScreen");
    new OldTurnMark(*this, ctx.session, QRect(220, 108, 230, 22));
    // Set once: the family total label names the player's family and is only shown or hidden
    // later.
    familyTotal_->setText(tr("Overall %1").arg(familyName(ctx.session.playerFamily)));
    // The buffer must be zero before fillList, because selectListRow copies it into
    // snapshotBuffer_ and showRow displays it.
    buffer_.fill(0);
    // Sets quantity_ and marks the first choice before any move can ask for a quantity.
    chooseQuantity(0);
    fillList(0);
    applyButtonTips(*this);
}

// Every editing path checks this and does nothing while an old turn is viewed.
bool ArmyScreen::oldTurn() const {
    return ctx_.session.viewingOldTurn;
}

ArmyScreenPlace ArmyScreen::place() const {
    return ArmyScreenPlace{ctx_.session.playerFamily, area_};
}

// With no valid selection (kNoRow on an empty list) this yields army 0 of family 0; castle rows
// map to the garrison of area_.
UnitHolder ArmyScreen::holder() const {
    if (listRow_ < 0 || listRow_ >= static_cast<int>(rows_.size())) {
        return UnitHolder::ofArmy(0, 0);
    }
    const ArmyListRow& r = rows_[listRow_];
    return r.castle ? UnitHolder::castle(area_) : UnitHolder::ofArmy(r.family, r.number);
}

// False for no selection; otherwise playerHolds decides whether the player may change this holder.
bool ArmyScreen::ownRow() const {
    if (listRow_ < 0 || listRow_ >= static_cast<int>(rows_.size())) {
        return false;
    }
    return playerHolds(ctx_.session.state, place(), holder());
}

// text is the English key; it is translated here, and button() finds the button by translating the
// same key, so both must use the identical English string.
QPushButton* ArmyScreen::addButton(const QString& text, QRect where) {
    auto* b = new QPushButton(tr(text.toUtf8().constData()), this);
    b->setGeometry(where);
    b->setAutoDefault(false);
    // A click leaves the focus where it was; Tab still reaches the button.
    b->setFocusPolicy(Qt::TabFocus);
    buttons_.append(b);
    return b;
}

// Only buttons made by addButton are in buttons_, so only those can be found.
QPushButton* ArmyScreen::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

QLabel* ArmyScreen::castleValue(const QString& caption) const {
    for (const auto& [name, label] : castleValues_) {
        if (name == caption) {
            return label;
        }
    }
    return nullptr;
}

// Widgets are placed at fixed pixel positions for the fixed kWidth by kHeight window.
void ArmyScreen::buildControls() {
    auto* title = new QLabel(tr("Manage Armies"), this);
    title->setFont(ScreenLook::titleFont(20));
    title->setGeometry(14, 6, 400, 38);

    list_ = new QListWidget(this);
    list_->setGeometry(14, 50, 190, 176);
    list_->setAccessibleName(tr("Army list"));
    list_->setFocusPolicy(Qt::StrongFocus);
    // The filter sends the list's key presses to handleKey, so the letter shortcuts work while the
    // list has focus and the list's own type-to-search never sees letters.
    list_->installEventFilter(this);
    // filling_ keeps the programmatic clear, addItem and setCurrentRow calls from re-entering
    // selectListRow and retaking the undo snapshot; the -1 row sent while clearing is also
    // ignored.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            selectListRow(row);
        }
    });

    familyTotal_ = new QLabel(this);
    familyTotal_->setGeometry(14, 232, 190, 20);
    armiesCaption_ = new QLabel(tr("Armies:"), this);
    armiesCaption_->setGeometry(14, 254, 70, 20);
    armies_ = new QLabel(this);
    armies_->setGeometry(90, 254, 60, 20);
    ScreenLook::markValueLabel(*armies_);

    castlePicture_ = new QLabel(this);
    castlePicture_->setGeometry(14, 280, 120, 90);
    castlePicture_->setScaledContents(true);
    shield_ = new QLabel(this);
    shield_->setGeometry(146, 290, 50, 60);
    shield_->setScaledContents(true);

    auto* castleTitle = new QLabel(tr("Castle"), this);
    castleTitle->setGeometry(14, 376, 190, 20);
    castleSection_.append(castleTitle);
    // Six captions in two columns of three: i 0..2 at x 14, i 3..5 at x 112, top = 398 + 22 * (i %
    // 3); for example i = 4 lands at top 420 in the right column.
    for (int i = 0; i < 6; ++i) {
        const bool first = i < 3;
        const int top = 398 + 22 * (i % 3);
        auto* c = new QLabel(tr(kCastleCaptions[i]), this);
        c->setGeometry(first ? 14 : 112, top, first ? 40 : 64, 20);
        auto* v = new QLabel(this);
        v->setGeometry(first ? 54 : 176, top, first ? 54 : 28, 20);
        // Small enough for 16,000,000 gold and "Damage %:" side by side.
        QFont small = c->font();
        // Both caption and value use the reduced size so they line up on the same baseline.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        c->setFont(small);
        v->setFont(small);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ScreenLook::markValueLabel(*v);
        castleSection_.append(c);
        castleSection_.append(v);
        // Keyed by the untranslated English caption, which is what castleValue and
        // showCastleSection look up, in any language.
        castleValues_.append({kCastleCaptions[i], v});
    }

    auto* familyCaption = new QLabel(tr("Family:"), this);
    familyCaption->setGeometry(220, 50, 70, 20);
    family_ = new QLabel(this);
    family_->setGeometry(292, 50, 200, 20);
    ScreenLook::markValueLabel(*family_);
    auto* armyCaption = new QLabel(tr("Army #:"), this);
    armyCaption->setGeometry(220, 72, 70, 20);
    armyNumber_ = new QLabel(this);
    armyNumber_->setGeometry(292, 72, 200, 20);
    ScreenLook::markValueLabel(*armyNumber_);
    actionCaption_ = new QLabel(tr("Action:"), this);
    actionCaption_->setGeometry(220, 94, 70, 20);
    action_ = new QLabel(this);
    action_->setGeometry(292, 94, 328, 36);
    action_->setWordWrap(true);
    action_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScreenLook::markValueLabel(*action_);

    notes_ = new QLabel(this);
    notes_->setGeometry(596, 50, 24, 24);
    notes_->setScaledContents(true);
    notes_->setCursor(Qt::PointingHandCursor);
    notes_->setToolTip(tr("Notes"));
    notes_->installEventFilter(this);
    // The notes label can be pressed through accessibility as well as by mouse (eventFilter); both
    // paths redraw the icon afterwards because the notes screen may have added or removed the
    // note.
    a11y::makePressable(*notes_, QAccessible::PushButton, [this] {
        if (openers_.notes && isNotesKey(notesKey_)) {
            openers_.notes(this, notesKey_);
            showNotesIcon();
        }
    });

    bufferTitle_ = new QLabel(tr("Buffer"), this);
    bufferTitle_->setGeometry(456, 136, 72, 20);
    bufferTitle_->setAlignment(Qt::AlignCenter);
    // Each unit row has caption, count and buffer labels 26 px apart: row r sits at top 160 + 26 *
    // r, so row 2 is at 212.
    for (int r = 0; r < kUnitRowCount; ++r) {
        const int top = 160 + 26 * r;
        UnitLine& line = units_[r];
        // The caption key is the row name plus a colon, translated as one string.
        line.caption = new QLabel(tr((std::string(unitRowName(r)) + ':').c_str()), this);
        line.caption->setGeometry(220, top, 80, 22);
        line.value = new QLabel(this);
        line.value->setGeometry(300, top, 72, 22);
        line.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ScreenLook::markValueLabel(*line.value);
        line.buffer = new QLabel(this);
        line.buffer->setGeometry(456, top, 72, 22);
        line.buffer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ScreenLook::markValueLabel(*line.buffer);
        // Hover attribute, mouse tracking and the event filter let eventFilter select a row on a
        // left click and highlight it on Enter.
        for (QLabel* l : {line.caption, line.value, line.buffer}) {
            l->setAttribute(Qt::WA_Hover);
            l->setMouseTracking(true);
            l->installEventFilter(this);
        }
        // Only the first kRecruitRowCount rows get a Buy button; the others keep a null buy, which
        // showRow checks.
        if (r < kRecruitRowCount) {
            line.buy = addButton(QT_TR_NOOP("Buy"), QRect(540, top - 1, 70, 24));
            line.buy->setToolTip(
                tr("Recruit %1 into the selected army or garrison; each costs %2, paid by "
                   "the castle")
                    .arg(ruleText(unitRowName(r)))
                    .arg(QString::fromStdString(costText(recruitCost(r)))));
            line.buy->setAccessibleName(tr("Buy %1").arg(ruleText(unitRowName(r))));
            connect(line.buy, &QPushButton::clicked, this, [this, r] { buy(r); });
        }
    }
    // The arrows move quantity units of the chosen table row; their enabled state follows
    // tableRow_ in showTableSelection.
    toBuffer_ = new ArrowButton(ctx_.pictures, true, this);
    toBuffer_->setGeometry(394, 208, 48, 32);
    toUnit_ = new ArrowButton(ctx_.pictures, false, this);
    toUnit_->setGeometry(394, 250, 48, 32);
    connect(toBuffer_, &QPushButton::clicked, this, [this] { toBuffer(); });
    connect(toUnit_, &QPushButton::clicked, this, [this] { toUnit(); });

    // "All" moves a whole row in one go: a 160-man army is two clicks.
    allToBuffer_ = new QPushButton(tr("All \u00bb"), this);
    // Object names let these two buttons be found although they are not in buttons_.
    allToBuffer_->setObjectName("allToBuffer");
    allToBuffer_->setGeometry(394, 180, 48, 24);
    allToBuffer_->setToolTip(
        tr("Move all of the selected row to the buffer (as far as the "
           "minimum an army keeps allows)"));
    allToUnit_ = new QPushButton(tr("\u00ab All"), this);
    allToUnit_->setObjectName("allToUnit");
    allToUnit_->setGeometry(394, 288, 48, 24);
    allToUnit_->setToolTip(
        tr("Move all of the selected row from the buffer (as far as the "
           "army's or garrison's maximum allows)"));
    connect(allToBuffer_, &QPushButton::clicked, this, [this] { allToBuffer(); });
    connect(allToUnit_, &QPushButton::clicked, this, [this] { allToUnit(); });

    // Five choice labels 66 px apart; clicking one calls chooseQuantity with its index.
    for (int i = 0; i < 5; ++i) {
        options_[i] = new ChoiceLabel(kQuantityTexts[i], this);
        options_[i]->setGeometry(220 + 66 * i, 348, 62, 22);
        options_[i]->clicked = [this, i] { chooseQuantity(i); };
    }
    // The spin box shares its upper bound with typeQuantity's clamp and with the "everything"
    // value allToBuffer and allToUnit use.
    quantityBox_ = new QSpinBox(this);
    quantityBox_->setObjectName("quantityBox");
    quantityBox_->setRange(1, static_cast<int>(kMaxCastleGold));
    quantityBox_->setValue(1);
    quantityBox_->setGeometry(552, 347, 68, 24);
    quantityBox_->setToolTip(
        tr("Type how many the arrows and Buy move (or choose x 1 ... x 10.000)"));
    quantityBox_->setAccessibleName(tr("Quantity"));
    // chooseQuantity writes the box with signals blocked, so only user edits arrive here.
    connect(quantityBox_, &QSpinBox::valueChanged, this, [this](int v) { typeQuantity(v); });

    addButton(QT_TR_NOOP("Give Orders"), QRect(220, 382, 124, 28));
    addButton(QT_TR_NOOP("Create New Army"), QRect(350, 382, 134, 28));
    addButton(QT_TR_NOOP("Undo Buy/Buffer"), QRect(490, 382, 130, 28));
    addButton(QT_TR_NOOP("Prices"), QRect(220, 424, 92, 28));
    addButton(QT_TR_NOOP("Keys"), QRect(318, 424, 92, 28));
    addButton(QT_TR_NOOP("Help"), QRect(416, 424, 92, 28));
    addButton(QT_TR_NOOP("Quit"), QRect(514, 424, 106, 28));
    // Beside the title, where nothing else is: room for an explanation of
    // a few lines, such as the way to a first army.
    status_ = new StatusLine(this, QRect(262, 4, 358, 44));
    // Connected only after every addButton call, because button() searches buttons_ and would not
    // find a later one.
    connect(button("Give Orders"), &QPushButton::clicked, this, [this] { giveOrders(); });
    connect(button("Create New Army"), &QPushButton::clicked, this, [this] { createNewArmy(); });
    connect(button("Undo Buy/Buffer"), &QPushButton::clicked, this, [this] { undo(); });
    connect(button("Prices"), &QPushButton::clicked, this, [this] {
        if (openers_.prices) {
            openers_.prices(this);
        }
    });
    connect(button("Keys"), &QPushButton::clicked, this, [this] { showKeys(); });
    connect(button("Help"), &QPushButton::clicked, this, [this] { ScreenLook::pressF1(*this); });
    connect(button("Quit"), &QPushButton::clicked, this, [this] { quit(); });
}

// ---- the list --------------------------------------------------------------------

void ArmyScreen::fillList(int select) {
    // rows_ is rebuilt from the game state on every fill, so the list always matches the current
    // armies.
    const Session& s = ctx_.session;
    rows_ = armyScreenRows(s.state, s.playerFamily, area_);
    // Suppresses currentRowChanged while the list is cleared and refilled.
    filling_ = true;
    list_->clear();
    for (const ArmyListRow& r : rows_) {
        list_->addItem(
            r.castle ? tr("%1 Castle").arg(familyName(r.family))
                     : tr("%1 Army #%2")
                           .arg(familyName(r.family), QString::fromStdString(numText(r.number))));
    }
    filling_ = false;

    // Create New Army is disabled while viewing an old turn or once the family has kUnitsPerFamily
    // armies.
    const int count = armyCount(s.state, s.playerFamily);
    armies_->setText(QString::number(count));
    button("Create New Army")->setEnabled(!oldTurn() && count < kUnitsPerFamily);
    // Non-land areas are treated as having no castle.
    const int level = isLandArea(area_) ? int{s.state.territory(area_).castleLevel} : int{NoCastle};
    const QPixmap picture = ctx_.pictures.pixmap(kCastlePictures[std::clamp(level, 1, 4) - 1]);
    castlePicture_->setPixmap(picture);
    // An empty level name gives the picture the accessible name "No castle".
    const QString castle = ruleText(castleLevelName(level));
    castlePicture_->setAccessibleName(castle.isEmpty() ? tr("No castle")
                                                       : tr("Castle: %1").arg(castle));
    showCastleSection();

    // An empty list leaves both selections at kNoRow and takes no undo snapshot; showRow then
    // clears the right side.
    if (rows_.empty()) {
        listRow_ = kNoRow;
        tableRow_ = kNoRow;
        showRow();
        return;
    }
    // The wanted row is clamped to the list: with 5 rows, fillList(7) selects row 4.
    selectListRow(std::clamp(select, 0, static_cast<int>(rows_.size()) - 1));
}

// Out-of-range indexes are ignored, leaving the current selection and snapshot untouched.
void ArmyScreen::selectListRow(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) {
        return;
    }
    listRow_ = index;
    if (status_ != nullptr) {
        status_->clearStatus();
    }
    // setCurrentRow only when the list differs, guarded by filling_ so the signal does not call
    // back here.
    if (list_->currentRow() != index) {
        filling_ = true;
        list_->setCurrentRow(index);
        filling_ = false;
    }
    // Undo restores state and buffer to this snapshot, so it reaches back only to the latest
    // selection; every selection, including the one fillList makes after undo or a new army,
    // retakes it and disables Undo.
    snapshot_ = takeUndoSnapshot(ctx_.session.state, ctx_.session.playerFamily);
    snapshotBuffer_ = buffer_;
    setUndoEnabled(false);
    // A new holder starts with no table row, so the arrows stay disabled until a unit row is
    // picked.
    tableRow_ = kNoRow;
    showRow();
}

void ArmyScreen::showRow() {
    const Session& s = ctx_.session;
    const bool any = listRow_ >= 0 && listRow_ < static_cast<int>(rows_.size());
    const ArmyListRow row = any ? rows_[listRow_] : ArmyListRow{};
    const UnitHolder h = holder();
    const bool own = any && ownRow();
    // Army counts are always shown; castle counts only when castleValuesKnown, otherwise "?".
    const bool known = any && (!row.castle || castleValuesKnown(s.state, s.playerFamily, area_));
    // Buy buttons appear only for a holder the player owns where recruiting is offered, and are
    // disabled in an old turn.
    const bool recruits = own && recruitingOffered(s.state, place(), h);

    for (int r = 0; r < kUnitRowCount; ++r) {
        units_[r].value->setText(!any    ? QString()
                                 : known ? QString::number(holderCount(s.state, h, r))
                                         : QString("?"));
        if (units_[r].buy != nullptr) {
            units_[r].buy->setVisible(recruits);
            units_[r].buy->setEnabled(!oldTurn());
        }
    }
    toBuffer_->setVisible(own);
    toUnit_->setVisible(own);
    // Quantity choices show for a known row that is either the castle or the player's own.
    for (ChoiceLabel* o : options_) {
        o->setVisible(any && known && (row.castle || own));
    }
    // isHidden rather than isVisible, because isVisible is false for every child before the dialog
    // itself is shown.
    quantityBox_->setVisible(!options_[0]->isHidden());
    allToBuffer_->setVisible(own);
    allToUnit_->setVisible(own);

    if (!any) {
        family_->clear();
        armyNumber_->clear();
    } else if (row.castle) {
        armyNumber_->setText(tr("Castle"));
        family_->setText(familyName(row.family));
    } else {
        armyNumber_->setText(QString::number(row.number));
        family_->setText(familyName(row.family));
    }
    showShield(any ? row.family : kNoFamily);

    // The Action line and Give Orders exist only for the player's own armies, not for the castle
    // or foreign armies.
    const bool ownArmy = own && !row.castle;
    actionCaption_->setVisible(ownArmy);
    action_->setVisible(ownArmy);
    if (ownArmy) {
        action_->setText(ruleText(describeArmyOrderNamed(s.state, row.family, row.number)));
    }
    button("Give Orders")->setVisible(ownArmy);
    // Castle rows use the area's notes key and own armies the army's key; other rows get 0, and
    // showNotesIcon asks isNotesKey whether to show the icon at all.
    notesKey_ = !any         ? 0
                : row.castle ? notesKeyOfArea(area_)
                : ownArmy    ? notesKeyOfArmy(row.number)
                             : 0;
    showNotesIcon();

    // Where bufferOffered is false, the buffer column, Create New Army and the family totals are
    // hidden together.
    const bool buffered = bufferOffered(s.state, s.playerFamily, area_);
    bufferTitle_->setVisible(buffered);
    button("Create New Army")->setVisible(buffered);
    familyTotal_->setVisible(buffered);
    armiesCaption_->setVisible(buffered);
    armies_->setVisible(buffered);
    for (const UnitLine& line : units_) {
        line.buffer->setVisible(buffered);
    }
    showBuffer();
    showCastleSection();
    // Redrawn last so the arrows' enabled state matches the tableRow_ that selectListRow may have
    // just reset.
    showTableSelection();
}

void ArmyScreen::showBuffer() {
    for (int r = 0; r < kUnitRowCount; ++r) {
        units_[r].buffer->setText(QString::number(buffer_[r]));
    }
}

void ArmyScreen::showCastleSection() {
    const Session& s = ctx_.session;
    // The castle block appears only in a land area that has a castle.
    const bool castle = isLandArea(area_) && hasCastle(s.state.territory(area_));
    for (QLabel* l : castleSection_) {
        l->setVisible(castle);
    }
    if (!castle) {
        return;
    }
    const Territory& t = s.state.territory(area_);
    const bool known = castleValuesKnown(s.state, s.playerFamily, area_);
    // Order must match kCastleCaptions: gold, iron, wood, horses, textiles, damage.
    const long long values[6] = {
        t.castleGold,          t.castleGoods[Iron],     t.castleGoods[Wood],
        t.castleGoods[Horses], t.castleGoods[Textiles], t.castleDamage};
    for (int i = 0; i < 6; ++i) {
        // Looked up by the same English caption stored in castleValues_; unknown values show "?".
        castleValue(kCastleCaptions[i])->setText(known ? QString::number(values[i]) : "?");
    }
}

void ArmyScreen::showShield(int family) {
    // Non-family values, such as kNoFamily for an empty selection, hide the shield.
    if (!isFamily(family)) {
        shield_->clear();
        shield_->hide();
        return;
    }
    // The picture file name carries the family number, e.g. family 3 gives SCUDO3.BMP.
    shield_->setPixmap(ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(family)));
    shield_->setAccessibleName(
        tr("Arms of %1").arg(QString::fromStdString(world().familyName(family))));
    shield_->show();
}

void ArmyScreen::showNotesIcon() {
    const Session& s = ctx_.session;
    if (!isNotesKey(notesKey_)) {
        notes_->hide();
        return;
    }
    bool exists = false;
    // A note counts as present only when the game directory is known, the player's family is valid
    // and the stored text is non-empty.
    if (!s.gameDirectory.empty() && isFamily(s.playerFamily)) {
        exists = !ReadNote(notesFile(s.gameDirectory, s.playerFamily), notesKey_).empty();
    }
    const QPixmap pix = ctx_.pictures.pixmap(exists ? "NOTES1.BMP" : "NOTES0.BMP");
    // A missing picture falls back to a letter: capital N for an existing note, small n otherwise.
    if (pix.isNull()) {
        notes_->setText(exists ? "N" : "n");
    } else {
        notes_->setPixmap(pix);
    }
    // Records whether a note exists, as a property readable from outside the label.
    notes_->setProperty("kvNoteExists", exists);
    notes_->show();
}

void ArmyScreen::setUndoEnabled(bool enabled) {
    // Undo stays disabled in an old turn whatever the caller asks; undo() and the U key both check
    // this enabled state.
    button("Undo Buy/Buffer")->setEnabled(enabled && !oldTurn());
}

// ---- the unit table --------------------------------------------------------------

void ArmyScreen::selectTableRow(int row) {
    // Rows outside 0..kUnitRowCount-1 are ignored, keeping the previous table row.
    if (row < 0 || row >= kUnitRowCount) {
        return;
    }
    tableRow_ = row;
    showTableSelection();
}

void ArmyScreen::showTableSelection() {
    const QColor selected = ScreenLook::text();
    const QColor hover = ScreenLook::navNormal();
    // Palettes rather than style sheets: a style sheet set and cleared again
    // leaves a label without the screen's colours.
    for (int r = 0; r < kUnitRowCount; ++r) {
        // Each label's palette is reset and, for count and buffer labels, the value look reapplied
        // before highlighting, so a row losing its highlight returns to the plain colours.
        const UnitLine& line = units_[r];
        for (QLabel* l : {line.caption, line.value, line.buffer}) {
            l->setPalette(QPalette());
            if (l != line.caption) {
                ScreenLook::markValueLabel(*l);
            }
            QPalette pal = l->palette();
            // The chosen row wins over the hover row when both are the same; it gets inverted
            // colours, the hover row only a background.
            if (r == tableRow_) {
                pal.setColor(QPalette::Window, selected);
                pal.setColor(QPalette::WindowText, ScreenLook::background());
            } else if (r == hoverRow_) {
                pal.setColor(QPalette::Window, hover);
            }
            l->setPalette(pal);
            // Only highlighted rows fill their background; others stay transparent over the
            // window.
            l->setAutoFillBackground(r == tableRow_ || r == hoverRow_);
        }
    }
    // Visibility of the arrows is set in showRow; here they are only enabled when a table row is
    // chosen outside an old turn.
    const bool armed = tableRow_ != kNoRow && !oldTurn();
    toBuffer_->setEnabled(armed);
    toUnit_->setEnabled(armed);
    allToBuffer_->setEnabled(armed);
    allToUnit_->setEnabled(armed);
}

void ArmyScreen::chooseQuantity(int index) {
    // Indexes outside the five choices are ignored.
    if (index < 0 || index >= static_cast<int>(options_.size())) {
        return;
    }
    quantityIndex_ = index;
    quantity_ = kQuantities[static_cast<size_t>(index)];
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        options_[i]->setChosen(i == index);
    }
    // Blocking the box's signal keeps typeQuantity from running and clearing quantityIndex_ just
    // set.
    const QSignalBlocker quiet(quantityBox_);
    quantityBox_->setValue(quantity_);
}

void ArmyScreen::typeQuantity(int quantity) {
    // Clamped to the box's own range, 1..kMaxCastleGold.
    quantity_ = std::clamp(quantity, 1, static_cast<int>(kMaxCastleGold));
    quantityIndex_ = -1;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        // quantityIndex_ ends at -1 unless the value equals one of kQuantities; typing the value
        // kQuantities[2] holds marks the third choice as chosen.
        const bool same = kQuantities[static_cast<size_t>(i)] == quantity_;
        options_[i]->setChosen(same);
        quantityIndex_ = same ? i : quantityIndex_;
    }
    // Written back only when clamping changed the value, with signals blocked so this does not
    // recurse.
    if (quantityBox_->value() != quantity_) {
        const QSignalBlocker quiet(quantityBox_);
        quantityBox_->setValue(quantity_);
    }
}

void ArmyScreen::allToBuffer() {
    // quantity_ is raised to the cap for one toBuffer call, so the rules move as many as they
    // allow, then restored whether or not anything moved.
    const int kept = quantity_;
    quantity_ = static_cast<int>(kMaxCastleGold);
    toBuffer();
    quantity_ = kept;
}

void ArmyScreen::allToUnit() {
    // Same as allToBuffer, in the other direction through toUnit.
    const int kept = quantity_;
    quantity_ = static_cast<int>(kMaxCastleGold);
    toUnit();
    quantity_ = kept;
}

void ArmyScreen::toBuffer() {
    // Refuses silently in an old turn, with no table row, or for a holder the player does not own.
    if (oldTurn() || tableRow_ == kNoRow || !ownRow()) {
        return;
    }
    // The reason is checked before the move, since takeIntoBuffer changes the state and buffer the
    // refusal text is built from.
    const ArmyScreenRefusal why =
        checkTakeIntoBuffer(ctx_.session.state, place(), holder(), tableRow_, quantity());
    const long long moved =
        takeIntoBuffer(ctx_.session.state, place(), holder(), tableRow_, quantity(), buffer_);
    // Zero moved means refused: beep and explain, leaving Undo and the display as they were.
    if (moved == 0) {
        ctx_.dialogs.beep();
        status_->showRefusal(
            armyScreenRefusalText(ctx_.session.state, place(), holder(), tableRow_, buffer_, why));
        return;
    }
    status_->showDone(tr("Moved %1 from %2 to the buffer")
                          .arg(QString::fromStdString(unitCountText(tableRow_, moved)))
                          .arg(holderName()));
    // A successful move enables Undo back to the snapshot taken at the last list selection.
    setUndoEnabled(true);
    showRow();
}

void ArmyScreen::toUnit() {
    if (oldTurn() || tableRow_ == kNoRow || !ownRow()) {
        return;
    }
    // The put check takes no quantity, only whether the buffer row can go to this holder.
    const ArmyScreenRefusal why =
        checkPutFromBuffer(ctx_.session.state, place(), holder(), tableRow_, buffer_);
    const long long moved =
        putFromBuffer(ctx_.session.state, place(), holder(), tableRow_, quantity(), buffer_);
    if (moved == 0) {
        ctx_.dialogs.beep();
        status_->showRefusal(
            armyScreenRefusalText(ctx_.session.state, place(), holder(), tableRow_, buffer_, why));
        return;
    }
    status_->showDone(tr("Moved %1 from the buffer to %2")
                          .arg(QString::fromStdString(unitCountText(tableRow_, moved)))
                          .arg(holderName()));
    setUndoEnabled(true);
    showRow();
}

QString ArmyScreen::holderName() const {
    const UnitHolder h = holder();
    // Garrison for the castle, otherwise the army number.
    return h.isCastle() ? tr("the garrison") : tr("Army # %1").arg(h.army.number);
}

void ArmyScreen::buy(int row) {
    if (oldTurn() || row < 0 || row >= kRecruitRowCount) {
        return;
    }
    // Selecting the table row first highlights the bought row.
    selectTableRow(row);
    const ArmyScreenRefusal why =
        checkBuyUnits(ctx_.session.state, place(), holder(), row, buffer_);
    const BuyResult r = buyUnits(ctx_.session.state, place(), holder(), row, quantity(), buffer_);
    // Captures by reference, so the refusal text sees buffer_ as it is after buyUnits.
    const auto refuse = [&] {
        status_->showRefusal(
            armyScreenRefusalText(ctx_.session.state, place(), holder(), row, buffer_, why));
    };
    // A buffer in use refuses the purchase with both a status line and an error dialog.
    if (r.bufferInUse) {
        refuse();
        ctx_.dialogs.error(tr("Use Units in the Buffer first"));
        return;
    }
    // Nothing bought: beep and show the refusal reason.
    if (r.bought == 0) {
        ctx_.dialogs.beep();
        refuse();
        return;
    }
    status_->showDone(boughtText(row, r.bought));
    setUndoEnabled(true);
    showRow();
}

void ArmyScreen::createNewArmy() {
    if (oldTurn()) {
        return;
    }
    const ArmyScreenRefusal why = checkCreateArmy(ctx_.session.state, place(), buffer_);
    // The buffer before creation is kept for the refusal text, because createArmy may change
    // buffer_.
    const UnitBuffer before = buffer_;
    const CreatedArmy made = createArmy(ctx_.session.state, place(), buffer_);
    // Every failed result shows a refusal; TooFewInBuffer also beeps and warns below.
    if (made.result != CreateArmyResult::Created) {
        status_->showRefusal(
            armyScreenRefusalText(ctx_.session.state, place(), holder(), RowSoldiers, before, why));
    }
    if (made.result == CreateArmyResult::TooFewInBuffer) {
        ctx_.dialogs.beep();
        ctx_.dialogs.warning(
            tr("There must be at least 40 Soldiers and 5 Knights into the buffer in order to "
               "create a new Army"));
        return;
    }
    if (made.result != CreateArmyResult::Created) {
        return;
    }
    // Refilling lists the new army and selects the first row, which retakes the undo snapshot, so
    // Undo cannot take back the new army.
    fillList(0);
    status_->showDone(tr("Created Army # %1 with %2 Soldiers and %3 Knights")
                          .arg(made.army)
                          .arg(kNewArmySoldiers)
                          .arg(kNewArmyKnights));
}

void ArmyScreen::undo() {
    // The enabled check keeps the U key and a stray call from undoing when nothing was changed
    // since the last selection.
    if (oldTurn() || !button("Undo Buy/Buffer")->isEnabled()) {
        return;
    }
    // State and buffer go back together to the snapshot from the last selection.
    restoreUndoSnapshot(ctx_.session.state, snapshot_);
    buffer_ = snapshotBuffer_;
    const int row = listRow_;
    const int chosen = quantity_;
    // Refilling at the same list row re-snapshots the restored state and disables Undo again.
    fillList(row);
    // Reapplies the chosen quantity and marks its choice label.
    typeQuantity(chosen);
    status_->showDone(tr("Purchases and moves since the last selection undone"));
}

void ArmyScreen::giveOrders() {
    const bool any = listRow_ >= 0 && listRow_ < static_cast<int>(rows_.size());
    // Only the player's own armies take orders; castle rows and foreign armies do nothing.
    if (!any || rows_[listRow_].castle || !ownRow()) {
        return;
    }
    if (!openers_.armyOrders) {
        return;
    }
    const int kept = tableRow_;
    const ArmyListRow row = rows_[listRow_];
    // The orders screen receives action_ to update while it is open.
    openers_.armyOrders(this, row.number, action_);
    // The order as stored, whatever the other screen showed.
    action_->setText(ruleText(describeArmyOrderNamed(ctx_.session.state, row.family, row.number)));
    // The table row chosen before the orders screen opened is kept and redrawn.
    tableRow_ = kept;
    showTableSelection();
}

QString ArmyScreen::keysText() {
    const char* const lines[] = {
        QT_TR_NOOP("Use the 'Manage Armies' window to manage and create new Armies"),
        "",
        QT_TR_NOOP("You can use the mouse to select and deselect"),
        QT_TR_NOOP("items or you can use these Keys:"),
        "",
        QT_TR_NOOP("A: set the focus on the Armies' list"),
        QT_TR_NOOP("    (Cursor Keys move among Armies)"),
        QT_TR_NOOP("G: give orders to an Army"),
        QT_TR_NOOP("P: show prices for units"),
        QT_TR_NOOP("U: undo buffer/buy"),
        QT_TR_NOOP("Q: quit window"),
        "",
        QT_TR_NOOP("ESC: activate Buffer, then use:"),
        QT_TR_NOOP("          CTRL + Cursor 'Up' & 'Down' to scroll among Units"),
        "",
        "",
        QT_TR_NOOP("Use 'F1' key to recall the on line Help"),
    };
    QString text;
    for (const char* line : lines) {
        // Empty entries become blank lines without a translation lookup; every line ends in CR LF.
        text += (*line != '\0' ? tr(line) : QString()) + "\r\n";
    }
    return text;
}

void ArmyScreen::showKeys() {
    ctx_.dialogs.information(keysText());
}

void ArmyScreen::closeEvent(QCloseEvent* event) {
    // Closing the window goes through quit, so the empty-buffer rule holds; if the dialog is
    // already hidden, quit is not run.
    if (isVisible()) {
        quit();
    }
    // Still visible means quit refused because of the buffer, so the close is ignored.
    if (isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ArmyScreen::quit() {
    // Leaving with units in the buffer is refused with a status line and a warning dialog.
    if (!bufferEmpty(buffer_)) {
        status_->showRefusal(
            tr("Put the units in the buffer into an army or the garrison, "
               "or Create New Army, before leaving."));
        ctx_.dialogs.warning(tr("You must empty the buffer first"));
        return;
    }
    accept();
}

// ---- keys and mouse --------------------------------------------------------------

bool ArmyScreen::handleKey(QKeyEvent* key) {
    // The keypad modifier is dropped so keypad arrows behave like the main ones.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        // Ctrl+Up/Down moves the table row only for an own holder with a row chosen, clamped to
        // the first and last row, and is consumed either way.
        if (!toBuffer_->isHidden() && tableRow_ != kNoRow) {
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            selectTableRow(std::clamp(tableRow_ + step, 0, kUnitRowCount - 1));
        }
        return true;
    }
    // Escape chooses the first table row and is consumed, so it never reaches QDialog's Escape
    // handling.
    if (key->key() == Qt::Key_Escape) {
        selectTableRow(0);
        return true;
    }
    // Ctrl or Alt combinations are left to the widget or dialog.
    if ((mods & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return false;
    }
    switch (key->key()) {
        case Qt::Key_Q:
            quit();
            return true;
        case Qt::Key_A:
            list_->setFocus();
            return true;
        case Qt::Key_G:
            if (!button("Give Orders")->isHidden()) {
                giveOrders();
            }
            return true;
        case Qt::Key_P:
            button("Prices")->click();
            return true;
        case Qt::Key_U:
            if (button("Undo Buy/Buffer")->isEnabled() && !oldTurn()) {
                undo();
            }
            return true;
        // Unknown letters return true and are swallowed; keys that are not letters return false
        // and go on.
        default:
            // Other letters do nothing (and do not search the list).
            return key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    }
}

bool ArmyScreen::eventFilter(QObject* watched, QEvent* event) {
    // Key presses on the list go through handleKey; what it declines the list handles itself, such
    // as cursor keys.
    if (event->type() == QEvent::KeyPress && watched == list_) {
        return handleKey(static_cast<QKeyEvent*>(event));
    }
    // Any mouse press on the notes icon is consumed, whether or not the notes screen opens.
    if (watched == notes_ && event->type() == QEvent::MouseButtonPress) {
        if (openers_.notes && isNotesKey(notesKey_)) {
            openers_.notes(this, notesKey_);
            showNotesIcon();
        }
        return true;
    }
    for (int r = 0; r < kUnitRowCount; ++r) {
        const UnitLine& line = units_[r];
        if (watched != line.caption && watched != line.value && watched != line.buffer) {
            continue;
        }
        // A left press on any of a row's three labels selects that row.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            selectTableRow(r);
            return true;
        }
        // Enter sets the hover row; leaving is handled by the dialog's mouseMoveEvent.
        if (event->type() == QEvent::Enter) {
            hoverRow_ = r;
            showTableSelection();
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ArmyScreen::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event)) {
        QDialog::keyPressEvent(event);
    }
}

void ArmyScreen::mouseMoveEvent(QMouseEvent* event) {
    // The window's background takes the hover highlight off the rows.
    if (hoverRow_ != kNoRow) {
        hoverRow_ = kNoRow;
        showTableSelection();
    }
    QDialog::mouseMoveEvent(event);
}

void openArmyScreen(AppContext& ctx, QWidget* parent, const UnitScreenOpeners& openers) {
    // Delegates the whole modal run to runUnitScreen with this screen type.
    runUnitScreen<ArmyScreen>(ctx, parent, openers);
}

}  // namespace kv::ui
