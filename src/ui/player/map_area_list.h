#pragma once
// The map as a table a screen reader can walk, and a keyboard player can
// use to jump: every territory and sea zone with its owner, its castle and
// the units the player sees there. Enter or a double click makes the area
// the Map's current area.
#include <QDialog>
#include <QString>
#include <vector>

#include "gamedata/session.h"

class QTreeWidget;

namespace kv::ui {

struct MapAreaRow {
    int area = 0;
    QString name;    // "#4 : York", "Sea Zone # 13"
    QString owner;   // the family's name, "(none)"; empty at sea
    QString castle;  // "Donjon" .. "Double Defenced", "No castle"; empty at sea
    QString units;   // "Cartan Army # 2, Leibner Army # 1"; "none"
};

// An area's row from what the player's turn holds: every family's armies
// on land, the player's armies aboard at sea, every family's ships at sea,
// the player's own spies.
MapAreaRow mapAreaRow(const Session& session, int area);
// One row per area 1..146.
std::vector<MapAreaRow> mapAreaRows(const Session& session);
// The row in one sentence, as the map's accessible description says it.
QString describeMapArea(const MapAreaRow& row);

class MapAreaList : public QDialog {
    Q_OBJECT
  public:
    explicit MapAreaList(const Session& session, QWidget* parent = nullptr);

    // Fills the table again and puts the cursor on `area`.
    void refresh(int area);
    QTreeWidget* table() const { return table_; }

  signals:
    void areaChosen(int area);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const Session& session_;
    QTreeWidget* table_ = nullptr;
};

}  // namespace kv::ui
