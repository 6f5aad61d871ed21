#include "ui/common/screen_look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "ui/common/app_context.h"
#include "ui/common/help_viewer.h"
#include "ui/common/pictures.h"
#include "ui/common/skin_style.h"

namespace kv::ui {

namespace {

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

}  // namespace

bool ScreenLook::place(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return false;
    }
    return place(window, screen->geometry());
}

bool ScreenLook::place(QWidget& window, const QRect& screen) {
    if (shouldMaximise(screen.width(), window.width())) {
        window.setGeometry(screen);
        window.setProperty("kvMaximised", true);
        return true;
    }
    window.setProperty("kvMaximised", false);
    const QRect frame = window.frameGeometry();
    const int dx = frame.width() - window.width();
    const int dy = frame.height() - window.height();
    window.move(screen.x() + (screen.width() - window.width() - dx) / 2,
                screen.y() + (screen.height() - window.height() - dy) / 2);
    return false;
}

void ScreenLook::placeFixed(QWidget& window) {
    QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    if (shouldMaximise(area.width(), window.width())) {
        window.setFixedSize(area.size());
        window.move(area.topLeft());
    } else {
        place(window, area);
    }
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
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, background().lighter(160));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, text().darker(160));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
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
    const QPixmap back =
        pictures.pixmap(window.width() > kDesignWidth ? "SFONDO2.BMP" : "SFONDO.BMP");
    if (!back.isNull()) {
        QPalette pal = window.palette();
        pal.setBrush(QPalette::Window, QBrush(back));
        window.setPalette(pal);
        window.setAutoFillBackground(true);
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
}

void ScreenLook::installHelp(QWidget& window, HelpService& help, const QString& topic) {
    window.installEventFilter(new HelpKeyFilter(&window, help, topic));
}

void ScreenLook::pressF1(QWidget& anyWidgetOfWindow) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(anyWidgetOfWindow.window(), &press);
}

void ScreenLook::apply(QWidget& window, AppContext& ctx, const QString& helpTopic) {
    applyColours(window);
    applySkin(window, ctx.session.settings, ctx.pictures);
    installHelp(window, ctx.help, helpTopic);
}

}  // namespace kv::ui
