#pragma once
// The Enhanced Graphics button faces: every push button of a skinned
// window is drawn with BOTTONE1 (normal), BOTTONE2 (pressed) or BOTTONE3
// (disabled); everything else is left to the base style.
#include <QPixmap>
#include <QProxyStyle>

namespace kv::ui {

class SkinStyle : public QProxyStyle {
    Q_OBJECT
  public:
    static constexpr const char* kSkinnedProperty = "kvSkinned";

    SkinStyle();
    void setFaces(const QPixmap& normal, const QPixmap& pressed, const QPixmap& disabled);
    // Whether `widget` belongs to a window that wears the skin.
    static bool isSkinned(const QWidget* widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // Check boxes, option buttons and scroll bars grow with a scaled screen,
    // as its text does.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    QPixmap normal_;
    QPixmap pressed_;
    QPixmap disabled_;
};

}  // namespace kv::ui
