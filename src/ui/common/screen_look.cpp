#include "ui/common/screen_look.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ui/common/accessibility.h"
#include "ui/common/app_context.h"
#include "ui/common/help_viewer.h"
#include "ui/common/pictures.h"
#include "ui/common/screen_scale.h"
#include "ui/common/skin_style.h"

namespace kv::ui {

namespace {

// Keeps the skin's background fitted to its window whenever the window
// changes size (a screen is built at its design size and maximised later):
// the wide picture once the window is wider than the design, always scaled
// to the window, so that the picture's border runs along the window's edges
// and the picture never repeats with seams inside it.
class SkinBackground : public QObject {
  public:
    SkinBackground(QWidget& window, Pictures& pictures)
        : QObject(&window), window_(window), pictures_(pictures) {
        setObjectName("kvSkinBackground");
        window.installEventFilter(this);
    }

    // False when the picture is missing.
    bool fit() {
        if (ScreenLook::highContrast()) {
            // Text on a picture cannot promise its contrast.
            QPalette pal = window_.palette();
            pal.setColor(QPalette::Window, ScreenLook::background());
            window_.setPalette(pal);
            name_.clear();
            return true;
        }
        const QString name =
            window_.width() > ScreenLook::kDesignWidth ? "SFONDO2.BMP" : "SFONDO.BMP";
        if (name == name_ && window_.size() == size_) {
            return true;
        }
        QPixmap back = pictures_.pixmap(name);
        if (back.isNull()) {
            return false;
        }
        name_ = name;
        size_ = window_.size();
        if (back.size() != size_ && !size_.isEmpty()) {
            back = back.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPalette pal = window_.palette();
        pal.setBrush(QPalette::Window, QBrush(back));
        window_.setPalette(pal);
        window_.setAutoFillBackground(true);
        return true;
    }

    // The look changed: the picture, or a plain colour, again.
    void refit() {
        name_.clear();
        fit();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize) {
            fit();
        }
        return false;
    }

  private:
    QWidget& window_;
    Pictures& pictures_;
    QString name_;
    QSize size_;
};

class HelpKeyFilter : public QObject {
  public:
    HelpKeyFilter(QObject* owner, HelpService& help, QString topic)
        : QObject(owner), help_(help), topic_(std::move(topic)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            help_.showTopic(topic_);
            return true;
        }
        return false;
    }

  private:
    HelpService& help_;
    QString topic_;
};

// Places a screen again whenever the frame's stage under it changes size.
class HostFollower : public QObject {
  public:
    HostFollower(QWidget& screen, std::function<void(const QRect&)> placeIn)
        : QObject(&screen), screen_(screen), placeIn_(std::move(placeIn)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool rescaled = event->type() == QEvent::DynamicPropertyChange &&
                              static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                                  ScreenScaler::kFrameScaleProperty;
        if ((event->type() == QEvent::Resize || rescaled) && watched == screen_.parentWidget() &&
            !screen_.isWindow()) {
            placeIn_(screen_.parentWidget()->rect());
        }
        return false;
    }

  private:
    QWidget& screen_;
    std::function<void(const QRect&)> placeIn_;
};

}  // namespace

QRect ScreenLook::hostArea(const QWidget& window) {
    QWidget* parent = window.parentWidget();
    if (!window.isWindow() && parent != nullptr) {
        return parent->rect();
    }
    // A window opened by a screen is centred over the game, not the desktop.
    if (parent != nullptr && parent->window()->isVisible()) {
        return parent->window()->geometry();
    }
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->geometry() : QRect();
}

void ScreenLook::keepPlaced(QWidget& screen, std::function<void(const QRect&)> placeIn) {
    if (QWidget* host = screen.parentWidget(); host != nullptr && !screen.isWindow()) {
        host->installEventFilter(new HostFollower(screen, std::move(placeIn)));
    }
}

bool ScreenLook::place(QWidget& window) {
    const QRect area = hostArea(window);
    if (area.isEmpty()) {
        return false;
    }
    return place(window, area);
}

bool ScreenLook::place(QWidget& window, const QRect& screen) {
    // Inside a frame that shows the game larger, every window grows alike.
    const double factor = ScreenScaler::factorFor(window, screen);
    ScreenScaler::apply(window, factor);
    if (factor == 1.0 && shouldMaximise(screen.width(), window.width())) {
        window.setGeometry(screen);
        window.setProperty("kvMaximised", true);
        return true;
    }
    window.setProperty("kvMaximised", false);
    const QRect frame = window.frameGeometry();
    const int dx = frame.width() - window.width();
    const int dy = frame.height() - window.height();
    // Never above or left of the area: the title and the top-left controls
    // stay within reach when the area is smaller than the window.
    window.move(screen.x() + std::max(0, (screen.width() - window.width() - dx) / 2),
                screen.y() + std::max(0, (screen.height() - window.height() - dy) / 2));
    return false;
}

void ScreenLook::placeFixed(QWidget& window) {
    const QRect area = hostArea(window);
    if (area.isEmpty()) {
        return;
    }
    if (ScreenScaler::factorFor(window, area) == 1.0 &&
        shouldMaximise(area.width(), ScreenScaler::designSize(window).width())) {
        ScreenScaler::apply(window, 1.0);
        window.setFixedSize(area.size());
        window.move(area.topLeft());
    } else {
        place(window, area);
    }
}

QFont ScreenLook::titleFont(int pointSize) {
    QFont big("serif");
    big.setPointSize(pointSize);
    big.setBold(true);
    return big;
}

void ScreenLook::applyColours(QWidget& window) {
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, background());
    pal.setColor(QPalette::WindowText, text());
    pal.setColor(QPalette::Text, text());
    pal.setColor(QPalette::Base, background().darker(130));
    pal.setColor(QPalette::Button, text());
    pal.setColor(QPalette::ButtonText, buttonText());
    pal.setColor(QPalette::Highlight, text());
    pal.setColor(QPalette::HighlightedText, background());
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    // The shades of disabled controls are ours: a greyed face with dark
    // text tells a disabled button from the yellow enabled ones at a glance
    // and still reads (over 4.5:1), as do disabled labels.
    pal.setColor(QPalette::Disabled, QPalette::Button, plainDisabledFace());
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, disabledTextOn(plainDisabledFace()));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 192, 160));
    applyContrast(pal);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

void ScreenLook::applySkinEverywhere(const Settings& settings, Pictures& pictures) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->property(kHelpProperty).isValid()) {
            continue;  // not a screen
        }
        if (settings.enhancedGraphics == 1) {
            applySkin(*w, settings, pictures);
        } else {
            delete w->findChild<QObject*>("kvSkinBackground", Qt::FindDirectChildrenOnly);
            w->setProperty(SkinStyle::kSkinnedProperty, false);
            QPalette pal = w->palette();
            pal.setColor(QPalette::Disabled, QPalette::ButtonText,
                         disabledTextOn(plainDisabledFace()));
            applyContrast(pal);
            w->setPalette(pal);
        }
        w->update();
        for (QWidget* child : w->findChildren<QWidget*>()) {
            child->update();
        }
    }
}

void ScreenLook::markValueLabel(QLabel& label) {
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, valueText());
    label.setPalette(pal);
}

void ScreenLook::applySkin(QWidget& window, const Settings& settings, Pictures& pictures) {
    if (settings.enhancedGraphics != 1) {
        return;
    }
    // By name and dynamic_cast: the helper has no meta-object of its own, so
    // findChild<SkinBackground*> would take any child for it.
    auto* background = dynamic_cast<SkinBackground*>(
        window.findChild<QObject*>("kvSkinBackground", Qt::FindDirectChildrenOnly));
    if (background == nullptr) {
        background = new SkinBackground(window, pictures);
    }
    if (!background->fit()) {
        delete background;
    }
    const QPixmap normal = pictures.pixmap("BOTTONE1.BMP");
    const QPixmap pressed = pictures.pixmap("BOTTONE2.BMP");
    const QPixmap disabled = pictures.pixmap("BOTTONE3.BMP");
    if (normal.isNull()) {
        return;  // Plain buttons rather than half a skin.
    }
    // Button faces are drawn by a style rather than a style sheet: a style
    // sheet would cut the window's colours off from its labels.
    auto* style = qobject_cast<SkinStyle*>(QApplication::style());
    if (style == nullptr) {
        style = new SkinStyle();
        QApplication::setStyle(style);
    }
    style->setFaces(normal, pressed.isNull() ? normal : pressed,
                    disabled.isNull() ? normal : disabled);
    window.setProperty(SkinStyle::kSkinnedProperty, true);
    // The plain look's disabled text is drawn for a brown button; on the
    // disabled face it has to be read against that face instead.
    QPalette pal = window.palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText,
                 disabledTextOn(averageColour(disabled.isNull() ? normal : disabled)));
    window.setPalette(pal);
}

QColor ScreenLook::averageColour(const QPixmap& picture) {
    if (picture.isNull()) {
        return background();
    }
    return QColor(picture.toImage()
                      .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .pixel(0, 0));
}

double ScreenLook::contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ScreenLook::disabledTextOn(const QColor& face) {
    // Dark on a light face, light on a dark one: whichever reads better.
    const QColor dark(45, 38, 24);
    const QColor light(235, 228, 205);
    return contrast(dark, face) >= contrast(light, face) ? dark : light;
}

void ScreenLook::installHelp(QWidget& window, HelpService& help, const QString& topic) {
    window.installEventFilter(new HelpKeyFilter(&window, help, topic));
    window.setProperty(kHelpProperty, topic);
}

void ScreenLook::pressF1(QWidget& anyWidgetOfWindow) {
    // The screen with a help page: a window, or a screen on the frame's
    // stage, whose window is the frame.
    QWidget* target = anyWidgetOfWindow.window();
    for (QWidget* w = &anyWidgetOfWindow; w != nullptr; w = w->parentWidget()) {
        if (w->property(kHelpProperty).isValid()) {
            target = w;
            break;
        }
        if (w->isWindow()) {
            break;
        }
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

void ScreenLook::apply(QWidget& window, AppContext& ctx, const QString& helpTopic) {
    applyColours(window);
    applySkin(window, ctx.session.settings, ctx.pictures);
    installHelp(window, ctx.help, helpTopic);
    a11y::keepNamed(window);
}

// ---------------------------------------------------------------- looks

namespace {

bool highContrastOn = false;

// Each colour of one look against the same colour of the other.
std::vector<std::pair<QRgb, QColor>> lookSwaps(const LookColours& from, const LookColours& to) {
    const auto fields = {&LookColours::background,   &LookColours::text,
                         &LookColours::valueText,    &LookColours::buttonText,
                         &LookColours::navNormal,    &LookColours::navHover,
                         &LookColours::navPressed,   &LookColours::base,
                         &LookColours::disabledText, &LookColours::disabledButtonText};
    std::vector<std::pair<QRgb, QColor>> swaps;
    for (auto field : fields) {
        const QRgb key = (from.*field).rgb();
        const bool known = std::any_of(swaps.begin(), swaps.end(),
                                       [key](const auto& s) { return s.first == key; });
        if (!known) {
            swaps.emplace_back(key, to.*field);
        }
    }
    return swaps;
}

void swapColours(QWidget& w, const std::vector<std::pair<QRgb, QColor>>& swaps) {
    QPalette pal = w.palette();
    bool changed = false;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            const QBrush& brush = pal.brush(group, role);
            if (brush.style() != Qt::SolidPattern) {
                continue;
            }
            for (const auto& [from, to] : swaps) {
                if (brush.color().rgb() == from && brush.color().alpha() == 255) {
                    pal.setColor(group, role, to);
                    changed = true;
                    break;
                }
            }
        }
    }
    if (changed) {
        w.setPalette(pal);
    }
}

}  // namespace

const LookColours& ScreenLook::gameColours() {
    static const LookColours colours = [] {
        LookColours c;
        c.background = QColor(92, 72, 18);
        c.text = QColor(226, 206, 27);
        c.valueText = QColor(255, 255, 0);
        c.buttonText = QColor(40, 30, 5);
        c.navNormal = QColor(143, 112, 29);
        c.navHover = QColor(226, 206, 27);
        c.navPressed = QColor(255, 0, 0);
        c.base = c.background.darker(130);
        c.disabledText = c.text.darker(160);
        c.disabledButtonText = c.background.lighter(160);
        return c;
    }();
    return colours;
}

const LookColours& ScreenLook::highContrastColours() {
    // Every text at least 4.5:1 against what it is drawn on (the tests
    // measure it): bright on black, black on the bright button faces.
    static const LookColours colours{
        .background = QColor(0, 0, 0),
        .text = QColor(255, 255, 0),
        .valueText = QColor(255, 255, 255),
        .buttonText = QColor(0, 0, 0),
        .navNormal = QColor(0, 255, 255),
        .navHover = QColor(255, 255, 0),
        .navPressed = QColor(255, 128, 128),
        .base = QColor(24, 24, 24),
        .disabledText = QColor(170, 170, 170),
        .disabledButtonText = QColor(80, 80, 80),
    };
    return colours;
}

const LookColours& ScreenLook::colours() {
    return highContrastOn ? highContrastColours() : gameColours();
}

bool ScreenLook::highContrast() {
    return highContrastOn;
}

void ScreenLook::applyContrast(QPalette& pal) {
    if (!highContrastOn) {
        return;
    }
    const LookColours& c = highContrastColours();
    pal.setColor(QPalette::Base, c.base);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c.disabledText);
    pal.setColor(QPalette::Disabled, QPalette::Text, c.disabledText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, c.disabledButtonText);
    pal.setColor(QPalette::Disabled, QPalette::Button, c.text);
}

void ScreenLook::setHighContrast(bool on) {
    if (on == highContrastOn) {
        return;
    }
    const auto swaps = lookSwaps(colours(), on ? highContrastColours() : gameColours());
    highContrastOn = on;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->testAttribute(Qt::WA_SetPalette)) {
            swapColours(*w, swaps);
        }
        if (w->property(SkinStyle::kSkinnedProperty).toBool()) {
            QPalette pal = w->palette();
            applyContrast(pal);
            w->setPalette(pal);
        }
        if (auto* back = dynamic_cast<SkinBackground*>(
                w->findChild<QObject*>("kvSkinBackground", Qt::FindDirectChildrenOnly))) {
            back->refit();
        }
        w->update();
    }
}

}  // namespace kv::ui
