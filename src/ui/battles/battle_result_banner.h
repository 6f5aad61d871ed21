#pragma once
// The closing line of a battle replay: a band across the foot of the field
// or the sea, in the screen's own colours, that stays until the battle is
// run again. It never takes the focus or blocks the screen.
#include <QLabel>
#include <QString>

namespace kv::ui {

class BattleResultBanner : public QLabel {
    Q_OBJECT
  public:
    // A hidden band over the lower part of `area`.
    explicit BattleResultBanner(QWidget* area);

    // The band with `line`, its top at `top` (at the foot of the area when
    // negative).
    void showResult(const QString& line, int top = -1);
};

}  // namespace kv::ui
