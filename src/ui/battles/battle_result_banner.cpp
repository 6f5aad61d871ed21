/*
 * Shows a battle's result as a half-transparent band over its parent, in the screen's colours,
 * that lets the mouse and the focus pass through. The constructor styles and hides the label;
 * showResult sets the text, sizes the band to the parent's width less a margin, places it at the
 * requested top or at the foot, then shows it above its siblings.
 */
#include "ui/battles/battle_result_banner.h"

#include <algorithm>
#include <cmath>

#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

BattleResultBanner::BattleResultBanner(QWidget* area) : QLabel(area) {
    setObjectName("BattleResult");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QColor back = ScreenLook::background();
    const QColor text = ScreenLook::valueText();
    const QColor edge = ScreenLook::text();
    // An alpha of 225 out of 255 lets the field show faintly through the band.
    setStyleSheet(QString("QLabel#BattleResult { background: rgba(%1, %2, %3, 225); color: %4; "
                          "border: 2px solid %5; padding: 4px; font-weight: bold; }")
                      .arg(back.red())
                      .arg(back.green())
                      .arg(back.blue())
                      .arg(text.name(), edge.name()));
    hide();
}

void BattleResultBanner::showResult(const QString& line, int top) {
    setText(line);
    // Measured as shown, placed in design pixels (the screen may be scaled).
    const double f = ScreenScaler::factorOf(*this);
    // Shown pixels are turned into design pixels by dividing by the scale factor: 1200 shown
    // pixels at a factor of 1.5 are 800 design pixels.
    auto design = [f](int shown) { return static_cast<int>(std::lround(shown / f)); };
    const int margin = 6;
    const int width = design(parentWidget()->width()) - 2 * margin;
    setFixedWidth(width);
    // heightForWidth works on shown pixels, so the design width is scaled back up to ask how tall
    // the wrapped text is, and the answer is scaled back down.
    const int height = design(heightForWidth(static_cast<int>(std::lround(width * f))));
    const int bottom = design(parentWidget()->height()) - height - margin;
    // A top that would push the band past the foot is raised to the foot position: in a parent 400
    // high with a band 50 high, bottom is 344, so a top of 380 becomes 344.
    setGeometry(margin, top < 0 ? bottom : std::min(top, bottom), width, height);
    show();
    raise();
}

}  // namespace kv::ui
