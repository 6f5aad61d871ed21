#pragma once
// The Options screen's choices of how the screens are shown: kept apart
// from the four options of KORVANTH.INI, in KVLOOK.TXT, written as soon as
// a box changes and in effect at once.
class QCheckBox;
class QWidget;

namespace kv::ui {

struct AppContext;

struct LookChoices {
    QCheckBox* oneToOne = nullptr;
    QCheckBox* highContrast = nullptr;
    QCheckBox* familyMarks = nullptr;
};

// Adds the three boxes to `screen` with their top edge at `top` (design
// pixels), 72 pixels in all: on a 640 x 480 display the frame's title and
// menu leave a screen about 440 pixels.
LookChoices addLookChoices(QWidget& screen, AppContext& ctx, int top);

}  // namespace kv::ui
