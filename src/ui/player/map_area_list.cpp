/*
 * Turns what the player's turn shows into one text row per area and puts those rows in a non-modal
 * table. mapAreaRow lists the armies seen, then ships, then the player's spies, and adds owner and
 * castle on land; mapAreaRows walks areas 1 to kAreaCount, and describeMapArea folds a row into
 * one sentence. The dialog keeps a reference to the session, rebuilds the whole table on each
 * refresh and reports the activated row's area number through areaChosen.
 */
#include "ui/player/map_area_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gamedata/world_tables.h"
#include "turns/order_rules.h"
#include "ui/common/game_text.h"
#include "ui/common/translation.h"

namespace kv::ui {

namespace {

QString familyText(int family) {
    return QString::fromStdString(world().familyName(family));
}

// The castle levels the list names.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Donjon"),
    QT_TRANSLATE_NOOP("RuleText", "Defenced"),
    QT_TRANSLATE_NOOP("RuleText", "Double Defenced"),
};

}  // namespace

MapAreaRow mapAreaRow(const Session& session, int area) {
    const GameState& state = session.state;
    const int player = session.playerFamily;
    MapAreaRow row;
    // An area outside 1..kAreaCount yields a default row: area 0 and every text empty.
    if (area < 1 || area > kAreaCount) {
        return row;
    }
    row.area = area;
    QStringList units;
    for (const UnitRef& u : armiesPresent(state, player, area)) {
        const Army& a = state.army(u.family, u.number);
        // An army aboard also names its carrier ship's number.
        const QString text =
            a.aboard()
                ? MapAreaList::tr("%1 Army #%2 aboard Ship #%3")
                      .arg(familyText(u.family), classic(u.number), classic(a.carrierShip()))
                : MapAreaList::tr("%1 Army #%2").arg(familyText(u.family), classic(u.number));
        units << text;
    }
    for (const UnitRef& u : shipsPresent(state, area)) {
        units << MapAreaList::tr("%1 Ship #%2").arg(familyText(u.family), classic(u.number));
    }
    for (const UnitRef& u : ownSpiesPresent(state, player, area)) {
        units << MapAreaList::tr("%1 Spy #%2").arg(familyText(u.family), classic(u.number));
    }
    // With nothing seen the units column reads "none" rather than staying empty.
    row.units = units.isEmpty() ? MapAreaList::tr("none") : units.join(", ");
    if (isLandArea(area)) {
        const Territory& t = state.territory(area);
        row.name = "#" + QString::number(area) + " : " +
                   QString::fromStdString(world().territoryName(area));
        // Any owner value isFamily rejects is named as kNoFamily.
        row.owner = familyText(isFamily(t.owner) ? t.owner : kNoFamily);
        const char* castle = castleLevelName(t.castleLevel);
        // A level whose name comes back empty reads "No castle"; any other name goes through
        // ruleText.
        row.castle = *castle != '\0' ? ruleText(castle) : MapAreaList::tr("No castle");
    } else {
        // Sea rows leave owner and castle empty, which describeMapArea relies on.
        row.name = MapAreaList::tr("Sea Zone #%1").arg(classic(seaZoneOfArea(area)));
    }
    return row;
}

std::vector<MapAreaRow> mapAreaRows(const Session& session) {
    std::vector<MapAreaRow> rows;
    rows.reserve(kAreaCount);
    for (int area = 1; area <= kAreaCount; ++area) {
        rows.push_back(mapAreaRow(session, area));
    }
    return rows;
}

QString describeMapArea(const MapAreaRow& row) {
    QString text = row.name;
    // Only land rows have an owner, so a sea row becomes just its name plus ", units seen: ..."; a
    // land row reads "name, owner X, castle, units seen: ...".
    if (!row.owner.isEmpty()) {
        text = MapAreaList::tr("%1, owner %2, %3").arg(text, row.owner, row.castle);
    }
    return MapAreaList::tr("%1, units seen: %2").arg(text, row.units);
}

MapAreaList::MapAreaList(const Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(tr("Map as a list"));
    setModal(false);
    resize(560, 420);
    table_ = new QTreeWidget(this);
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setHeaderLabels({tr("Area"), tr("Owner"), tr("Castle"), tr("Units seen")});
    table_->setAccessibleName(tr("Map as a list"));
    table_->setAccessibleDescription(
        tr("Every territory and sea zone with its owner, its castle and the units you see there. "
           "Enter makes the area the current area of the map."));
    table_->header()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);
    // itemActivated comes on Enter or a double click; the area is read back from the UserRole data
    // refresh stores in column 0.
    connect(table_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr) {
            emit areaChosen(item->data(0, Qt::UserRole).toInt());
        }
    });
}

void MapAreaList::refresh(int area) {
    // clear() deletes every old item, so no item pointer survives a refresh.
    table_->clear();
    QTreeWidgetItem* current = nullptr;
    for (const MapAreaRow& row : mapAreaRows(session_)) {
        auto* item = new QTreeWidgetItem(table_, {row.name, row.owner, row.castle, row.units});
        item->setData(0, Qt::UserRole, row.area);
        item->setToolTip(3, row.units);
        if (row.area == area) {
            current = item;
        }
    }
    // Only the first three columns are fitted; the units column stretches over the rest and shows
    // its full text as a tooltip.
    for (int c = 0; c < 3; ++c) {
        table_->resizeColumnToContents(c);
    }
    if (current != nullptr) {
        table_->setCurrentItem(current);
        table_->scrollToItem(current);
    }
    table_->setFocus();
}

void MapAreaList::keyPressEvent(QKeyEvent* event) {
    // Enter has chosen the table's row; the window stays open.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting here keeps Enter from QDialog's own handling; every other key, Escape
        // included, goes on to it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::ui
