#pragma once
// The battle told in words, one line per period: who moved, who lost what,
// who fled and what is left, as the engine fought it. A player who cannot
// see the field reads the replay from these lines.
#include <QStringList>

#include "battles/battle_engine.h"
#include "battles/battle_result_text.h"

namespace kv::ui {

// Line 0 is the deployment; line p (1..50) is period p; the last line is
// the outcome.
QStringList battleReportLines(const BattleDescriptor& descriptor);

// The battle result lines worded in the player's language, for the screens;
// the messages keep the game's English.
ResultWording resultWordingOnScreen();

}  // namespace kv::ui
