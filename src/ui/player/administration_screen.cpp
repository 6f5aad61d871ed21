/*
 * Builds and runs the Territory Administration dialog for the session's current area, along with
 * the ChoiceLabel quantity options it uses. The constructor lays out every control at fixed
 * positions, fills them from the game state and takes an undo snapshot. Each action (trade,
 * repair, spies, tax) first checks editable(), then changes the live state through the rules
 * functions, reports on the status line and calls fillValues() to redraw everything. Buttons and
 * value labels are kept in lists and found again by their English text or caption, so the captions
 * given to addValue and addButton double as lookup keys.
 */
#include "ui/player/administration_screen.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gamedata/notes_file.h"
#include "gamedata/turn_files.h"
#include "gamedata/world_tables.h"
#include "ui/common/accessibility.h"
#include "ui/common/old_turn_mark.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"
#include "ui/common/widget_lookup.h"

namespace kv::ui {

namespace {

// Formats a colour for the style sheets built below; alpha is dropped.
QString rgb(const QColor& c) {
    return QString("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The goods and castle levels the screen names.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Iron"),     QT_TRANSLATE_NOOP("RuleText", "Wood"),
    QT_TRANSLATE_NOOP("RuleText", "Horses"),   QT_TRANSLATE_NOOP("RuleText", "Food"),
    QT_TRANSLATE_NOOP("RuleText", "Textiles"), QT_TRANSLATE_NOOP("RuleText", "Donjon"),
    QT_TRANSLATE_NOOP("RuleText", "Defenced"), QT_TRANSLATE_NOOP("RuleText", "Double Defenced")};

}  // namespace

// ---- ChoiceLabel ---------------------------------------------------------------

ChoiceLabel::ChoiceLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    paintColours();
    // Exposes the label to accessibility as a radio button. Pressing it runs the same `clicked`
    // callback as a mouse press, and its checked state reads chosen_.
    a11y::makePressable(
        *this, QAccessible::RadioButton,
        [this] {
            // `clicked` is a std::function that may be unset, and calling an empty one throws,
            // hence the test.
            if (clicked) {
                clicked();
            }
        },
        [this] { return chosen_; });
}

void ChoiceLabel::setChosen(bool chosen) {
    chosen_ = chosen;
    paintColours();
}

// Only a left press on an enabled label that has a callback counts. The event is not passed on to
// QLabel.
void ChoiceLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled() && clicked) {
        clicked();
    }
}

// hover_ is set before paintColours so the lighter background shows at once; the base handler
// still runs afterwards.
void ChoiceLabel::enterEvent(QEnterEvent* event) {
    hover_ = true;
    paintColours();
    QLabel::enterEvent(event);
}

void ChoiceLabel::leaveEvent(QEvent* event) {
    hover_ = false;
    paintColours();
    QLabel::leaveEvent(event);
}

void ChoiceLabel::paintColours() {
    const QColor dark = ScreenLook::background();
    const QColor light = ScreenLook::text();
    QColor back = chosen_ ? light : dark;
    const QColor fore = chosen_ ? dark : light;
    // The hover colour applies to unchosen labels only, so a chosen option keeps its reversed
    // colours under the mouse.
    if (hover_ && !chosen_) {
        back = ScreenLook::navNormal();
    }
    // The border always takes the text colour, whether the label is chosen or not.
    setStyleSheet(QString("QLabel { background: %1; color: %2; border: 1px solid %3; }")
                      .arg(rgb(back), rgb(fore), rgb(light)));
}

// ---- AdministrationScreen --------------------------------------------------------

AdministrationScreen::AdministrationScreen(AppContext& ctx, UnitScreenOpeners openers,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ctx_(ctx),
      openers_(std::move(openers)),
      area_(ctx.session.currentArea) {
    setObjectName("AdministrationScreen");
    setWindowTitle(tr("Territory Administration"));
    setFixedSize(kWidth, kHeight);
    // The controls are built before the look is applied and before chooseQuantity and fillValues
    // run, since both reach into the labels and options created here.
    buildControls();
    ScreenLook::apply(*this, ctx, "AdministrationScreen");
    new OldTurnMark(*this, ctx.session, QRect(395, 14, 200, 22));
    // Starts on the first quantity, 1, so quantity() is valid before any click.
    chooseQuantity(0);
    fillValues();
    // Taken after the first fill and before any action, so Undo All returns to the state the
    // screen opened on.
    snapshot_ = takeUndoSnapshot(ctx.session.state, ctx.session.playerFamily);
    applyButtonTips(*this);
}

Territory& AdministrationScreen::territory() {
    // Only called while editable(): the area is a land territory.
    return ctx_.session.state.territory(area_);
}

// Returns a copy for display. A non-land area shows a default-constructed Territory, so fillValues
// can run on any area.
Territory AdministrationScreen::shown() const {
    return isLandArea(area_) ? ctx_.session.state.territory(area_) : Territory{};
}

// Editing needs the current turn, a land area, and a territory that the player owns and that has a
// castle. Every action tests this, and so does the enabled state of the controls.
bool AdministrationScreen::editable() const {
    const Session& s = ctx_.session;
    if (s.viewingOldTurn || !isLandArea(area_)) {
        return false;
    }
    // The screen manages the player's own castles only.
    const Territory& t = s.state.territory(area_);
    return t.owner == s.playerFamily && hasCastle(t);
}

// The English caption is the key stored in values_, while the label shows its translation. The
// value label sits to the right at x 150 with the given width (120 by default).
QLabel* AdministrationScreen::addValue(const QString& caption, int top, int width) {
    // Shown in the player's language, found by its English caption.
    auto* c = new QLabel(tr(caption.toUtf8().constData()), this);
    c->setGeometry(14, top, 132, 22);
    auto* v = new QLabel(this);
    v->setGeometry(150, top, width, 22);
    ScreenLook::markValueLabel(*v);
    values_.append({caption, v});
    return v;
}

// The button shows the translated text. button() translates its English argument the same way to
// find it again. Auto-default is off, so a focused button does not become the dialog's default.
QPushButton* AdministrationScreen::addButton(const QString& text, QRect where) {
    auto* b = new QPushButton(tr(text.toUtf8().constData()), this);
    b->setGeometry(where);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    buttons_.append(b);
    return b;
}

void AdministrationScreen::buildControls() {
    auto* title = new QLabel(tr("Territory Administration"), this);
    title->setFont(ScreenLook::titleFont(20));
    title->setGeometry(14, 6, 440, 38);

    notes_ = new QLabel(this);
    notes_->setGeometry(596, 12, 24, 24);
    notes_->setScaledContents(true);
    notes_->setCursor(Qt::PointingHandCursor);
    notes_->setToolTip(tr("Notes"));
    // The filter sends a left click on the icon to openNotes; see eventFilter.
    notes_->installEventFilter(this);
    a11y::makePressable(*notes_, QAccessible::PushButton, [this] { openNotes(); });

    addValue(QT_TR_NOOP("Territory:"), 50, 290);
    addValue(QT_TR_NOOP("Population:"), 74);
    addValue(QT_TR_NOOP("Castle Gold:"), 98);
    // Food Supply and Tax Approval have no value label; their rows show three lamps instead, made
    // further down.
    auto* foodCaption = new QLabel(tr("Food Supply:"), this);
    foodCaption->setGeometry(14, 122, 132, 22);
    addValue(QT_TR_NOOP("Castle Type:"), 146);
    addValue(QT_TR_NOOP("Castle Damage %:"), 170, 50);
    addButton(QT_TR_NOOP("Repair"), QRect(210, 168, 80, 26));
    // The tax row is built by hand because the scroll bar sits between the caption and the value.
    // Its value label is still listed under the English caption, so value("Territory Tax %:")
    // finds it.
    auto* taxCaption = new QLabel(tr("Territory Tax %:"), this);
    taxCaption->setGeometry(14, 198, 132, 22);
    tax_ = new QScrollBar(Qt::Horizontal, this);
    tax_->setGeometry(150, 200, 200, 18);
    // Rates run from 0 to 100, and a page step moves 10.
    tax_->setRange(0, 100);
    tax_->setSingleStep(1);
    tax_->setPageStep(10);
    auto* taxValue = new QLabel(this);
    taxValue->setGeometry(360, 198, 40, 22);
    ScreenLook::markValueLabel(*taxValue);
    values_.append({"Territory Tax %:", taxValue});
    addValue(QT_TR_NOOP("Next Gold Income:"), 222);
    auto* approval = new QLabel(tr("Tax Approval:"), this);
    approval->setGeometry(14, 246, 132, 22);
    addValue(QT_TR_NOOP("Overall Spies:"), 270, 50);
    addButton(QT_TR_NOOP("Buy 1"), QRect(210, 268, 70, 26));
    addButton(QT_TR_NOOP("Buy 10"), QRect(286, 268, 70, 26));

    // Makes three 16-pixel lamps 26 pixels apart, starting at x 150 on row `top`. Index i is the
    // lamp lit when the rule's Lamp value converts to i.
    const auto makeLamps = [this](std::array<QLabel*, 3>& lamps, int top) {
        for (int i = 0; i < 3; ++i) {
            lamps[i] = new QLabel(this);
            lamps[i]->setGeometry(150 + 26 * i, top + 3, 16, 16);
        }
    };
    makeLamps(foodLamps_, 122);
    makeLamps(taxLamps_, 246);

    // Quantity options and the screen's buttons on the right.
    auto* head = new QLabel(tr("Buy/Sell"), this);
    head->setGeometry(452, 50, 76, 22);
    head->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 5; ++i) {
        // Option i stands for kQuantities[i], so the five options read 1, 10, 100, 1000 and 10000.
        options_[i] = new ChoiceLabel(QString::number(kQuantities[i]), this);
        options_[i]->setGeometry(452, 74 + 26 * i, 76, 22);
        options_[i]->clicked = [this, i] { chooseQuantity(i); };
    }
    addButton(QT_TR_NOOP("Prices"), QRect(540, 74, 82, 28));
    addButton(QT_TR_NOOP("Undo All"), QRect(540, 110, 82, 28));
    addButton(QT_TR_NOOP("Quit"), QRect(540, 146, 82, 28));
    status_ = new StatusLine(this, QRect(412, 208, 210, 88));

    // The goods table.
    const int heads[] = {100, 186, 262, 352};
    // QT_TR_NOOP only marks the heads for translation; tr() in the loop below translates them.
    const char* const headTexts[] = {QT_TR_NOOP("Castle\nQuantity"), QT_TR_NOOP("Price"),
                                     QT_TR_NOOP("Territory\nQuantity"),
                                     QT_TR_NOOP("Territory\nProduction")};
    for (int i = 0; i < 4; ++i) {
        auto* h = new QLabel(tr(headTexts[i]), this);
        h->setGeometry(heads[i], 302, 86, 34);
        h->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    }
    // Makes one row per good, 26 pixels apart from y 340. Each Buy and Sell lambda captures k, the
    // same index used for castleGoods, territoryGoods and prices.
    for (int k = 0; k < kGoodCount; ++k) {
        const int top = 340 + 26 * k;
        auto* name = new QLabel(tr("%1:").arg(ruleText(kGoodNames[k])), this);
        name->setGeometry(14, top, 80, 22);
        GoodRow& row = goods_[k];
        const auto cell = [this, top](int left, int width) {
            auto* v = new QLabel(this);
            v->setGeometry(left, top, width, 22);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ScreenLook::markValueLabel(*v);
            return v;
        };
        row.castle = cell(100, 86);
        row.price = cell(186, 86);
        row.market = cell(262, 86);
        row.production = cell(352, 86);
        // Every row's Buy and Sell buttons also go into buttons_, but with the same text, so
        // button("Buy") finds only the first row's. buyButton and sellButton reach a given row.
        row.buy = addButton(QT_TR_NOOP("Buy"), QRect(462, top - 2, 70, 24));
        row.sell = addButton(QT_TR_NOOP("Sell"), QRect(540, top - 2, 70, 24));
        row.buy->setToolTip(
            tr("Buy %1 from the market into the castle's stores").arg(ruleText(kGoodNames[k])));
        row.sell->setToolTip(
            tr("Sell %1 from the castle's stores to the market").arg(ruleText(kGoodNames[k])));
        connect(row.buy, &QPushButton::clicked, this, [this, k] { buy(k); });
        connect(row.sell, &QPushButton::clicked, this, [this, k] { sell(k); });
    }

    // These lookups depend on the same English texts given to addButton above; any other text
    // would find no button.
    connect(button("Repair"), &QPushButton::clicked, this, [this] { repair(); });
    connect(button("Buy 1"), &QPushButton::clicked, this, [this] { buySpies(1); });
    connect(button("Buy 10"), &QPushButton::clicked, this, [this] { buySpies(10); });
    connect(button("Prices"), &QPushButton::clicked, this, [this] {
        if (openers_.prices) {
            openers_.prices(this);
        }
    });
    connect(button("Undo All"), &QPushButton::clicked, this, [this] { undoAll(); });
    connect(button("Quit"), &QPushButton::clicked, this, [this] { quit(); });
    // Moving the bar sets the rate at once. fillValues sets the bar with signals blocked, so
    // redrawing does not call back here.
    connect(tax_, &QScrollBar::valueChanged, this, [this](int v) { setTax(v); });

    // Decided once, at build time: the tax bar, Undo All and the trade buttons keep this state.
    // Repair and the spy buttons are decided again on every fillValues.
    const bool canEdit = editable();
    tax_->setEnabled(canEdit);
    button("Undo All")->setEnabled(canEdit);
    for (GoodRow& row : goods_) {
        row.buy->setEnabled(canEdit);
        row.sell->setEnabled(canEdit);
    }
}

QPushButton* AdministrationScreen::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

// Searches linearly for the English caption given when the label was made; returns null when none
// matches.
QLabel* AdministrationScreen::value(const QString& caption) const {
    for (const auto& [name, label] : values_) {
        if (name == caption) {
            return label;
        }
    }
    return nullptr;
}

// The Lamp's integer value indexes the row of three, matching the order in which showLamps lights
// them.
QLabel* AdministrationScreen::lamp(bool tax, Lamp which) const {
    return (tax ? taxLamps_ : foodLamps_)[static_cast<int>(which)];
}

// Any lamp other than Green or Yellow is drawn red.
QColor AdministrationScreen::lampColour(Lamp lamp) {
    switch (lamp) {
        case Lamp::Green:
            return {0, 255, 0};
        case Lamp::Yellow:
            return {255, 255, 0};
        default:
            return {255, 0, 0};
    }
}

QString AdministrationScreen::hundredths(long long value) {
    return QString::fromStdString(moneyText(value));
}

// Rereads everything from one shown() copy, so it serves both the first fill and the redraw after
// each action.
void AdministrationScreen::fillValues() {
    const Territory t = shown();
    const Session& s = ctx_.session;
    // For example, area 12 shows "#12 : " followed by its name, and a non-land area shows nothing.
    value("Territory:")
        ->setText(isLandArea(area_) ? QString("#%1 : %2")
                                          .arg(area_)
                                          .arg(QString::fromStdString(world().territoryName(area_)))
                                    : QString());
    value("Population:")->setText(QString::number(t.population));
    value("Castle Gold:")->setText(hundredths(castleMoney(t)));
    value("Castle Type:")->setText(ruleText(castleLevelName(t.castleLevel)));
    value("Castle Damage %:")->setText(QString::number(t.castleDamage));
    {
        // Blocking signals keeps valueChanged from reaching setTax while the bar is only following
        // the state.
        const QSignalBlocker block(tax_);
        tax_->setValue(t.taxRate);
    }
    value("Territory Tax %:")->setText(QString::number(t.taxRate));
    value("Next Gold Income:")->setText(QString::number(castleTaxIncome(t)));
    // Without a valid player family, the spy count shows 0.
    value("Overall Spies:")
        ->setText(QString::number(isFamily(s.playerFamily) ? s.state.spyCount(s.playerFamily) : 0));
    for (int k = 0; k < kGoodCount; ++k) {
        GoodRow& row = goods_[k];
        row.castle->setText(QString::number(t.castleGoods[k]));
        row.market->setText(QString::number(t.territoryGoods[k]));
        row.price->setText(hundredths(t.prices[k]));
        row.production->setText(QString::number(territoryProduction(t, area_, k)));
    }
    // Repair is offered only when there is damage to mend.
    button("Repair")->setEnabled(editable() && t.castleDamage != 0);
    showLamps();
    showSpyButtons();
    showNotesIcon();
}

// Each row lights the one lamp whose index equals the rule's Lamp value and gives the others the
// unlit colour. The kvLit property records which lamp is lit, however it is styled.
void AdministrationScreen::showLamps() {
    const Territory t = shown();
    taxLamp_ = taxApproval(t.taxRate);
    foodLamp_ = foodSupply(t);
    for (int i = 0; i < 3; ++i) {
        const auto paint = [i](QLabel* lamp, Lamp lit) {
            const bool on = static_cast<int>(lit) == i;
            const QColor c = on ? lampColour(lit) : unlitLamp();
            lamp->setStyleSheet(
                QString("QLabel { background: %1; border: 1px solid black; border-radius: 8px; }")
                    .arg(rgb(c)));
            lamp->setProperty("kvLit", on);
        };
        paint(taxLamps_[i], taxLamp_);
        paint(foodLamps_[i], foodLamp_);
    }
}

// Without a family, the count is taken as kMaxSpies and passed to spyPurchaseOffered. Both buttons
// also need editable().
void AdministrationScreen::showSpyButtons() {
    const Session& s = ctx_.session;
    const int spies = isFamily(s.playerFamily) ? s.state.spyCount(s.playerFamily) : kMaxSpies;
    button("Buy 1")->setEnabled(editable() && spyPurchaseOffered(spies, 1));
    button("Buy 10")->setEnabled(editable() && spyPurchaseOffered(spies, 10));
}

// A note exists when the player's notes file holds non-empty text under this area's key. With no
// game directory, no family or no valid key, it counts as absent.
void AdministrationScreen::showNotesIcon() {
    const Session& s = ctx_.session;
    const int key = notesKeyOfArea(area_);
    bool exists = false;
    if (!s.gameDirectory.empty() && isFamily(s.playerFamily) && isNotesKey(key)) {
        exists = !ReadNote(notesFile(s.gameDirectory, s.playerFamily), key).empty();
    }
    const QPixmap pix = ctx_.pictures.pixmap(exists ? "NOTES1.BMP" : "NOTES0.BMP");
    // If the picture is missing, the icon falls back to the letter N when a note exists and n when
    // none does.
    if (pix.isNull()) {
        notes_->setText(exists ? "N" : "n");
    } else {
        notes_->setPixmap(pix);
    }
    // Records whether a note exists, whether the icon is drawn as a picture or as a letter.
    notes_->setProperty("kvNoteExists", exists);
}

// Areas without a notes key, or a screen without a notes opener, do nothing. After the notes
// screen returns, the icon is redrawn, since a note may have been written or cleared.
void AdministrationScreen::openNotes() {
    const int key = notesKeyOfArea(area_);
    if (!isNotesKey(key) || !openers_.notes) {
        return;
    }
    openers_.notes(this, key);
    showNotesIcon();
}

// Consumes a left press on the notes icon so that it acts as a button; everything else goes on to
// QDialog.
bool AdministrationScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == notes_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openNotes();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Indices out of range are ignored; otherwise only the chosen option is drawn as chosen.
void AdministrationScreen::chooseQuantity(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) {
        return;
    }
    quantityIndex_ = index;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        options_[i]->setChosen(i == index);
    }
}

// Beeps and shows `why`. When the screen is not editable, the fixed old-turn sentence replaces it,
// so callers pass an empty reason in that case.
void AdministrationScreen::refuse(const std::string& why) {
    ctx_.dialogs.beep();
    status_->showRefusal(editable() ? QString::fromStdString(why)
                                    : tr("An old turn is only shown: nothing can be changed."));
}

// The refusal text is computed from the state before the attempt. buyGoods and sellGoods return
// the units moved, and 0 counts as refused.
void AdministrationScreen::trade(int good, bool buying) {
    if (!editable()) {
        refuse({});
        return;
    }
    Territory& t = territory();
    // The castle money before and after the trade both go into the done text.
    const long long before = castleMoney(t);
    const std::string why =
        buying ? buyGoodsRefusal(t, good, quantity()) : sellGoodsRefusal(t, good, quantity());
    const int traded = buying ? buyGoods(t, good, quantity()) : sellGoods(t, good, quantity());
    if (traded == 0) {
        refuse(why);
        return;
    }
    status_->showDone(tradeDoneText(buying, good, traded, before, castleMoney(t)));
    fillValues();
}

void AdministrationScreen::buy(int good) {
    trade(good, true);
}

void AdministrationScreen::sell(int good) {
    trade(good, false);
}

// As with trade, the refusal is read before repairCastle changes anything. On success, the damage
// left is read back from the territory.
void AdministrationScreen::repair() {
    if (!editable()) {
        refuse({});
        return;
    }
    const std::string why = repairRefusal(territory());
    if (!repairCastle(territory())) {
        refuse(why);
        return;
    }
    status_->showDone(tr("Castle repaired by 1%: %1% damage left").arg(territory().castleDamage));
    fillValues();
}

// The counts 1 and 10 come from the two buttons. The cost shown is count times kSpyPrice.
void AdministrationScreen::buySpies(int count) {
    const Session& s = ctx_.session;
    if (!editable()) {
        refuse({});
        return;
    }
    const std::string why = buySpiesRefusal(s.state, s.playerFamily, area_, count);
    // The kv:: qualifier names the rules function, which this member of the same name would
    // otherwise hide.
    if (!kv::buySpies(ctx_.session.state, s.playerFamily, area_, count)) {
        refuse(why);
        return;
    }
    status_->showDone(
        (count == 1 ? tr("Recruited %1 spy for %2 Gold; it stays here until you move it on the Map")
                    : tr("Recruited %1 spies for %2 Gold; they stay here until you move them on "
                         "the Map"))
            .arg(count)
            .arg(count * kSpyPrice));
    fillValues();
}

// Ignored on a screen that cannot be edited. Otherwise each step of the bar writes the rate at
// once and redraws, including the lamps and next income.
void AdministrationScreen::setTax(int rate) {
    if (!editable()) {
        return;
    }
    setTaxRate(territory(), rate);
    fillValues();
}

// Restores what the snapshot taken at opening holds, then redraws and reports.
void AdministrationScreen::undoAll() {
    if (!editable()) {
        return;
    }
    restoreUndoSnapshot(ctx_.session.state, snapshot_);
    fillValues();
    status_->showDone(tr("Every change on this screen undone"));
}

void AdministrationScreen::quit() {
    // The presence counts are derived from the tables whenever they are
    // shown, so there is nothing to recount here.
    accept();
}

void openAdministrationScreen(AppContext& ctx, QWidget* parent, const UnitScreenOpeners& openers) {
    runUnitScreen<AdministrationScreen>(ctx, parent, openers);
}

}  // namespace kv::ui
