/*
 * Builds the Prices dialog once, with headings, column heads and one right-aligned label for each
 * price. Every number comes from the rules' cost functions and price constants. Each price label
 * is stored in cells_ under "section|row|column", using the English names, so cell() finds it in
 * any language. Goods with nothing to pay are stored as kNoCost, which priceText shows as "-".
 * Quit accepts the dialog; reject is overridden to do nothing, so Escape leaves it open.
 */
#include "ui/player/prices_screen.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "turns/costs.h"
#include "ui/common/screen_look.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"
#include "ui/common/widget_lookup.h"

namespace kv::ui {

namespace {

constexpr int N = PricesScreen::kNoCost;
// The goods, named as the rules name them.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("RuleText", "Gold"), QT_TRANSLATE_NOOP("RuleText", "Iron"),
    QT_TRANSLATE_NOOP("RuleText", "Wood"), QT_TRANSLATE_NOOP("RuleText", "Horses"),
    QT_TRANSLATE_NOOP("RuleText", "Textiles")};
const QColor kOrange(255, 128, 0);
const QColor kYellow(255, 255, 0);

// For example, ("Men", "Soldier:", "Gold") gives "Men|Soldier:|Gold".
QString key(const QString& section, const QString& row, const QString& column) {
    return section + '|' + row + '|' + column;
}

// A cost in the columns Gold, Iron, Wood, Horses, Textiles; nothing to pay
// is shown as "-".
std::array<int, 5> columnsOf(const Cost& c) {
    // Only a zero becomes kNoCost. For example, a cost of gold 50 and iron 0 gives {50, -1, ...},
    // shown as "50" and "-".
    const auto cell = [](int v) { return v == 0 ? PricesScreen::kNoCost : v; };
    return {cell(c.gold), cell(c.iron), cell(c.wood), cell(c.horses), cell(c.textiles)};
}

// Only gold is set; the other goods keep Cost's own starting values.
Cost goldOnly(int gold) {
    Cost c;
    c.gold = gold;
    return c;
}

struct Row {
    const char* label;
    Cost cost;
};

struct CastleRow {
    const char* label;
    // A row's level is used as it stands for repairs, and its level minus one for building.
    int level;  // the level the row is about
};

}  // namespace

// A negative value gives "-". The dots are put in from the right, every three digits. For 1234567
// the first dot goes at 4 ("1234.567") and the next at 1 ("1.234.567"). A number of three digits
// or fewer gets no dot, since the first position is not above 0.
QString PricesScreen::priceText(int value) {
    if (value < 0) {
        return "-";
    }
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, '.');
    }
    return digits;
}

PricesScreen::PricesScreen(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("PricesScreen");
    setWindowTitle(tr("Prices"));
    setFixedSize(kWidth, kHeight);
    ScreenLook::apply(*this, ctx, "PricesScreen");

    auto* title = new QLabel(tr("Prices"), this);
    title->setFont(ScreenLook::titleFont(20));
    title->setGeometry(20, 8, 300, 38);

    QFont bold = font();
    bold.setBold(true);
    // Every label is centred vertically, whatever the horizontal alignment asked for.
    auto label = [this](const QString& text, QRect r, Qt::Alignment align = Qt::AlignLeft) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto heading = [&](const QString& text, QRect r) { label(text, r)->setFont(bold); };
    // The colour is chosen from the English column name, and the key uses the untranslated
    // section, row and column, so translating the shown text does not break cell().
    auto value = [&](const QString& section, const QString& row, const QString& column, int v,
                     QRect r) {
        QLabel* l = label(priceText(v), r, Qt::AlignRight);
        QPalette pal = l->palette();
        const bool orange = column == "Iron" || column == "Horses";
        pal.setColor(QPalette::WindowText, orange ? kOrange : kYellow);
        l->setPalette(pal);
        cells_.insert(key(section, row, column), l);
    };
    // The heads follow kColumns in order, so index 1 (Iron) and index 3 (Horses) are orange,
    // matching the colours in value().
    auto columnHeads = [&](int left, int top, int columns, int width) {
        for (int c = 0; c < columns; ++c) {
            QLabel* l =
                label(ruleText(kColumns[c]), {left + width * c, top, width, 18}, Qt::AlignRight);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, c == 1 || c == 3 ? kOrange : kYellow);
            l->setPalette(pal);
        }
    };

    // Men and Weapons, one above the other, on the left.
    constexpr int kLabelWidth = 110;
    constexpr int kColumnWidth = 62;
    // The row labels start at x 30, and the five price columns start after a 110-pixel label
    // column, 62 pixels apart. Only the heading and row labels are translated; the keys get the
    // English section and row.
    auto table = [&](const char* section, const auto& rows, int top) {
        heading(tr(section), {20, top, 150, 20});
        columnHeads(20 + kLabelWidth, top, 5, kColumnWidth);
        int y = top + 22;
        for (const Row& row : rows) {
            label(tr(row.label), {30, y, kLabelWidth - 10, 18});
            const std::array<int, 5> cells = columnsOf(row.cost);
            for (int c = 0; c < 5; ++c) {
                value(section, row.label, kColumns[c], cells[size_t(c)],
                      {20 + kLabelWidth + kColumnWidth * c, y, kColumnWidth, 18});
            }
            y += 20;
        }
    };
    // The rows keep their English names as the cells' keys.
    const Row men[] = {{QT_TR_NOOP("Soldier:"), recruitCost(RowSoldiers)},
                       {QT_TR_NOOP("Archer:"), recruitCost(RowArchers)},
                       {QT_TR_NOOP("Knight:"), recruitCost(RowKnights)},
                       {QT_TR_NOOP("Spy:"), goldOnly(kSpyPrice)}};
    const Row weapons[] = {{QT_TR_NOOP("Ram:"), recruitCost(RowRams)},
                           {QT_TR_NOOP("Tower:"), recruitCost(RowTowers)},
                           {QT_TR_NOOP("Catapult:"), recruitCost(RowCatapults)}};
    // Men has four rows, from y 78 to 138, so Weapons starts at 168 below it.
    table(QT_TR_NOOP("Men"), men, 56);
    table(QT_TR_NOOP("Weapons"), weapons, 168);

    // Ships on the right.
    heading(tr("Ships"), {480, 56, 140, 20});
    // Ships have only a Gold column. It is set 50 pixels in, so it lines up with the ship prices
    // below.
    columnHeads(480 + 50, 56, 1, kColumnWidth);
    int y = 78;
    const Row ships[] = {{QT_TR_NOOP("Building:"), goldOnly(kShipBuildGold)},
                         {QT_TR_NOOP("1% Repairing:"), goldOnly(kShipRepairGoldPerPercent)}};
    for (const Row& row : ships) {
        label(tr(row.label), {480, y, 110, 18});
        // Element 0 of columnsOf is Gold.
        value("Ships", row.label, "Gold", columnsOf(row.cost)[0], {480 + 50, y, kColumnWidth, 18});
        y += 20;
    }

    // Castles along the bottom: building and repairing side by side.
    const int castleTop = 268;
    heading(tr("Castles Building"), {20, castleTop, 250, 20});
    heading(tr("Castles 1% Repairing"), {390, castleTop, 230, 20});
    // The castle tables show only the first three goods: Gold, Iron and Wood.
    columnHeads(150, castleTop + 22, 3, 70);
    columnHeads(390, castleTop + 22, 3, 70);
    y = castleTop + 44;
    const CastleRow castles[] = {{QT_TR_NOOP("Donjon:"), Donjon},
                                 {QT_TR_NOOP("Defenced:"), Defenced},
                                 {QT_TR_NOOP("Double Defenced:"), DoubleDefenced}};
    for (const CastleRow& row : castles) {
        label(tr(row.label), {30, y, 120, 18});
        // The building row is the cost of reaching its level.
        const std::array<int, 5> building = columnsOf(castleBuildCost(row.level - 1));
        const std::array<int, 5> repairing = columnsOf(castleRepairCost(row.level));
        for (int c = 0; c < 3; ++c) {
            value("Castles Building", row.label, kColumns[c], building[size_t(c)],
                  {150 + 70 * c, y, 70, 18});
            value("Castles 1% Repairing", row.label, kColumns[c], repairing[size_t(c)],
                  {390 + 70 * c, y, 70, 18});
        }
        y += 20;
    }

    // Quit is placed at x 180 and Help at x 340.
    int left = 180;
    for (const QString& text : {tr("Quit"), tr("Help")}) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(left, 420, 120, 30);
        b->setAutoDefault(false);
        buttons_.append(b);
        left += 160;
    }
    // Quit is the only way out, because reject does nothing.
    connect(button("Quit"), &QPushButton::clicked, this, [this] { accept(); });
    connect(button("Help"), &QPushButton::clicked, this, [this] { ScreenLook::pressF1(*this); });
    applyButtonTips(*this);
}

QLabel* PricesScreen::cell(const QString& section, const QString& row,
                           const QString& column) const {
    // Returns null when no such cell exists.
    return cells_.value(key(section, row, column), nullptr);
}

QPushButton* PricesScreen::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

// The dialog is created on the stack and runs modally until Quit.
void openPricesScreen(AppContext& ctx, QWidget* parent) {
    PricesScreen screen(ctx, parent);
    ScreenLook::place(screen);
    screen.exec();
}

}  // namespace kv::ui
