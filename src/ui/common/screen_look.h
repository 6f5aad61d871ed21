#pragma once
// The look and behaviour every screen shares: placement on the screen
// (centred, or maximised on a display as narrow as the window), the colours,
// the Enhanced Graphics skin, and F1 opening the screen's help page.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

#include "gamedata/session.h"

class QLabel;
class QPalette;
class QPixmap;
class QWidget;

namespace kv::ui {

class HelpService;
class Pictures;
struct AppContext;

// The colours of one look: the game's own, or the high-contrast one.
struct LookColours {
    QColor background;
    QColor text;
    QColor valueText;
    QColor buttonText;
    QColor navNormal;
    QColor navHover;
    QColor navPressed;
    // Lists and text boxes, and the disabled texts on windows and buttons.
    QColor base;
    QColor disabledText;
    QColor disabledButtonText;
};

class ScreenLook {
  public:
    static QColor background() { return colours().background; }
    static QColor text() { return colours().text; }
    static QColor valueText() { return colours().valueText; }
    static QColor buttonText() { return colours().buttonText; }
    static QColor navNormal() { return colours().navNormal; }
    static QColor navHover() { return colours().navHover; }
    static QColor navPressed() { return colours().navPressed; }
    static QColor frameGrey() { return {128, 128, 128}; }
    static QColor plainDisabledFace() { return {165, 156, 120}; }

    // The look in use (the game's own unless the player chose high
    // contrast), and both looks.
    static const LookColours& colours();
    static const LookColours& gameColours();
    static const LookColours& highContrastColours();
    static bool highContrast();
    // Switches the look of every window at once: colours the screens set
    // from the look change to the other look's, and the skin's pictures
    // give way to plain colours while high contrast is on.
    static void setHighContrast(bool on);
    // In high contrast, the roles the look sets (applyColours does it).
    static void applyContrast(QPalette& palette);

    static constexpr int kMaximiseTolerance = 7;
    static constexpr int kDesignWidth = 640;
    static constexpr const char* kHelpProperty = "kvHelpTopic";
    static constexpr const char* kDragTip =
        QT_TRANSLATE_NOOP("ScreenLook", "Click and Drag here to move this window");

    // True when a window this wide is maximised on a screen this wide.
    static bool shouldMaximise(int screenWidth, int windowWidth) {
        const int diff = screenWidth - windowWidth;
        return diff < kMaximiseTolerance && diff > -kMaximiseTolerance;
    }
    // Where a window is placed: the frame's stage for a screen inside the
    // frame, the opener's window for a window opened by a screen, else the
    // display.
    static QRect hostArea(const QWidget& window);
    // For a screen on the frame's stage: `placeIn` runs with the stage's
    // area again whenever the stage changes size.
    static void keepPlaced(QWidget& screen, std::function<void(const QRect&)> placeIn);
    // Centres the window on `screen` (its own screen when null), or fills it
    // when the screen is within 7 pixels as wide; true when maximised.
    static bool place(QWidget& window);
    static bool place(QWidget& window, const QRect& screen);
    // For fixed-size top-level windows: as place(), but a maximised window
    // takes the screen's size as its fixed size.
    static void placeFixed(QWidget& window);

    // The big bold serif of a window's title, in the size the window gives.
    static QFont titleFont(int pointSize);
    // Background, label, check box and button colours.
    static void applyColours(QWidget& window);
    // Value labels are a brighter yellow than captions.
    static void markValueLabel(QLabel& label);
    // The Enhanced Graphics skin: SFONDO2.BMP behind windows wider than 640
    // pixels, else SFONDO.BMP, scaled to the window and fitted again when it
    // changes size; BOTTONE1/2/3.BMP for buttons normal, pressed
    // and disabled. Nothing is loaded while the option is off.
    static void applySkin(QWidget& window, const Settings& settings, Pictures& pictures);
    // Enhanced Graphics switched: every open screen takes the new look at once.
    static void applySkinEverywhere(const Settings& settings, Pictures& pictures);
    // The mean colour of a picture (the background colour for none).
    static QColor averageColour(const QPixmap& picture);
    // The contrast ratio of two colours, 1 (same) to 21 (black on white).
    static double contrast(const QColor& a, const QColor& b);
    // The text colour of a disabled button drawn on a face of this colour.
    static QColor disabledTextOn(const QColor& face);
    // F1 on the window (or any of its children) shows `topic`.
    static void installHelp(QWidget& window, HelpService& help, const QString& topic);
    // What every "Help" does: an F1 key press on the window.
    static void pressF1(QWidget& anyWidgetOfWindow);
    // Colours, skin and help in one call: what a screen does when it is built.
    static void apply(QWidget& window, AppContext& ctx, const QString& helpTopic);
};

}  // namespace kv::ui
