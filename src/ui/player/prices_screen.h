#pragma once
// "Prices": the fixed table of what men, weapons, ships and castles cost.
// It reads nothing from the game; its numbers are those the rules charge.
#include <QDialog>
#include <QHash>
#include <array>

#include "ui/common/app_context.h"

class QLabel;
class QPushButton;

namespace kv::ui {

class PricesScreen : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 634;
    static constexpr int kHeight = 474;
    static constexpr int kNoCost = -1;

    // One row of a table: its label and its cells (kNoCost shows "-").
    struct Row {
        const char* label;
        std::array<int, 5> cells;
    };
    // Men and Weapons: Gold, Iron, Wood, Horses, Textiles.
    static const std::array<Row, 4> kMen;
    static const std::array<Row, 3> kWeapons;
    // Ships: Gold.
    static const std::array<Row, 2> kShips;
    // Castles: building Gold, Iron, Wood, then 1% repairing Gold, Iron, Wood.
    struct CastleRow {
        const char* label;
        std::array<int, 3> building;
        std::array<int, 3> repairing;
    };
    static const std::array<CastleRow, 3> kCastles;

    // "-" for no cost; a dot between thousands ("3.000").
    static QString priceText(int value);

    explicit PricesScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The label of a cell: section ("Men", "Weapons", "Ships", "Castles
    // Building", "Castles 1% Repairing"), row label ("Soldier:") and column
    // head ("Gold"); null when there is no such cell.
    QLabel* cell(const QString& section, const QString& row, const QString& column) const;
    QPushButton* button(const QString& text) const;

  protected:
    void reject() override {}

  private:
    QHash<QString, QLabel*> cells_;
    QList<QPushButton*> buttons_;
};

// Opens the Prices screen modally over `parent`.
void openPricesScreen(AppContext& ctx, QWidget* parent);

}  // namespace kv::ui
