#pragma once
// What screen readers and the keyboard need from the screens that the
// widgets do not give by themselves: labels and plain widgets that are
// clicked made into controls, names for the controls that have none, and
// messages spoken as they appear.
#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace kv::ui::a11y {

// A pressable widget's keys, as a screen reader tells them ("Alt+G").
constexpr const char* kShortcutProperty = "kvShortcut";

// A widget that answers only the mouse (a link, a picture, a row) made a
// control: Tab reaches it, Enter and Space press it, and a screen reader sees
// it as `role` with a press action. `checked`, when given, says whether it is
// the chosen one of its group (for options). The name is the widget's
// accessible name, else its text.
void makePressable(QWidget& widget, QAccessible::Role role, std::function<void()> press,
                   std::function<bool()> checked = {});
// Presses a widget made pressable (what Enter does); false for any other.
bool press(QWidget& widget);

// Calls `changed` with true when `widget` takes the focus and false when it
// loses it (for a look that shows where the keyboard is).
void onFocusChange(QWidget& widget, std::function<void(bool)> changed);

// Gives every control of `window` that a screen reader would find without a
// name the caption of the label beside it (on its left, or just above it),
// else its tool tip; scroll bars are named after what they scroll. A name
// given by the screen is left alone.
void nameControls(QWidget& window);
// Runs nameControls each time `window` is shown, for the controls built or
// relabelled after the screen was made.
void keepNamed(QWidget& window);

// Makes `line` a line a screen reader listens to: its text is its name.
void makeLive(QWidget& line);
// Says the new text of a live line to a screen reader wherever the focus is:
// as an alert when `urgent` (a refusal), else as a status.
void announce(QWidget& source, bool urgent);

// True for the widgets a player acts on (buttons, boxes, lists, scroll bars,
// pressable labels) as a screen reader counts them.
bool isInteractiveRole(QAccessible::Role role);

}  // namespace kv::ui::a11y
