#pragma once
// The one-line answer a screen gives to the player's last action: why a
// click was refused (said beside the beep, which stays) or what was done.
// Each screen places it in a free strip of its fixed layout; the next
// action replaces or clears it. Also the short tool tips of the screens'
// buttons, kept in one table so every screen says the same thing for the
// same button.
#include <QLabel>
#include <QRect>
#include <QString>
#include <string>

namespace kv::ui {

class StatusLine : public QLabel {
    Q_OBJECT
  public:
    enum class Kind { None, Done, Refused };

    StatusLine(QWidget* parent, const QRect& where);

    void showDone(const QString& text);
    void showRefusal(const QString& text);
    void showDone(const std::string& text) { showDone(QString::fromStdString(text)); }
    void showRefusal(const std::string& text) { showRefusal(QString::fromStdString(text)); }
    void clearStatus();
    Kind kind() const { return kind_; }

  private:
    void showText(const QString& text, Kind kind);
    Kind kind_ = Kind::None;
};

// The tool tip of a button by its caption, empty for an unknown caption.
QString buttonTip(const QString& caption);
// Gives every button, radio button and navigation link of `window` that has
// no tool tip yet the one for its caption.
void applyButtonTips(QWidget& window);

}  // namespace kv::ui
