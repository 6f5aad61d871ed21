/*
 * Paints the push buttons of skinned windows with one of three pictures and enlarges a few
 * indicator and scroll bar metrics by the widget's screen factor, on top of the Fusion style.
 * drawControl sends the button bevel to drawPrimitive, which picks the face from the option's
 * state; every other element goes to the base style. Whether a widget is skinned is checked on
 * each paint by walking up to its window. Until setFaces gives a normal face, normal_ is null and
 * buttons keep the base look.
 */
#include "ui/common/skin_style.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cmath>

#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void SkinStyle::setFaces(const QPixmap& normal, const QPixmap& pressed, const QPixmap& disabled) {
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
}

// The walk stops at the first window, so a property on the window of a dialog's parent does not
// reach into the dialog.
bool SkinStyle::isSkinned(const QWidget* widget) {
    if (ScreenLook::highContrast()) {
        return false;  // Plain faces, whose text keeps its contrast.
    }
    // The screen that carries the skin may be a window of its own or a
    // screen on the frame's stage.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->property(kSkinnedProperty).toBool()) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    // The QPushButton check keeps the base panel for other widgets that draw this primitive.
    if (element == PE_PanelButtonCommand && !normal_.isNull() &&
        qobject_cast<const QPushButton*>(widget) != nullptr && isSkinned(widget)) {
        // Disabled wins over pressed, and State_On makes a checked toggle button show the pressed
        // face.
        const QPixmap& face = !(option->state & State_Enabled)              ? disabled_
                              : (option->state & (State_Sunken | State_On)) ? pressed_
                                                                            : normal_;
        // The face is stretched to the button's whole rectangle, whatever the picture's own size.
        painter->drawPixmap(option->rect, face);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_PushButtonBevel && !normal_.isNull() && isSkinned(widget)) {
        drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    // Example: a base of 13 at factor 1.5 gives lround(19.5) = 20.
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            // Without a widget there is no screen to take a factor from, so the base value stays.
            if (widget != nullptr) {
                return static_cast<int>(std::lround(base * ScreenScaler::factorOf(*widget)));
            }
            return base;
        default:
            return base;
    }
}

}  // namespace kv::ui
