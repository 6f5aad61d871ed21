#pragma once
// "Prices": the fixed table of what men, weapons, ships and castles cost.
// It reads nothing from the game; every number is asked of the rules' own
// costs, so the table shows what the orders and the turn charge.
#include <QDialog>
#include <QHash>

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
