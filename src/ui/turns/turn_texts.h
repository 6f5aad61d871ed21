#pragma once
// Lines the rules build in English with names and numbers inside (the turn
// digest, the state of each family's turn, "in 5 h"), put in the player's
// language for the screen. Each known shape of line is one translatable
// pattern; the names and numbers in it are carried over. A line of an
// unknown shape is shown as the rules wrote it.
#include <QString>
#include <string>

namespace kv::ui {

// A line of the turn digest, or the note of why it compares with no turn.
QString digestText(const std::string& english);
// The words describeFamilyTurn() gives a family's turn: parts joined by "; ".
QString familyTurnText(const std::string& english);
// The host's "in 5 h", "2 d 3 h ago", "now".
QString relativeTimeText(const std::string& english);

}  // namespace kv::ui
