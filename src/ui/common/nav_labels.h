#pragma once
// The navigation links along the top of the main screens and the big title
// that drags its window.
#include <QLabel>
#include <QPoint>
#include <QStringList>
#include <optional>
#include <vector>

#include "ui/common/navigator.h"

namespace kv::ui {

// The words shown for a navigation link or a main screen's title, in the
// player's language; `name` is the English name the screens know it by.
QString navText(const QString& name);

// A link shows its name in the player's language but answers to its English
// name, which the screens pass around as the link's identity.
class NavLabel : public QLabel {
    Q_OBJECT
  public:
    enum class Look { Normal, Hover, Pressed };
    explicit NavLabel(const QString& name, QWidget* parent = nullptr);
    const QString& name() const { return name_; }
    void setLook(Look look);
    Look look() const { return look_; }

  signals:
    void clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString name_;
    Look look_ = Look::Normal;
};

// A row of links laid out from the right edge of `parent`: the last link's
// right edge 13 pixels from it, 27 pixels between links.
class NavLabels {
  public:
    static constexpr int kRightMargin = 13;
    static constexpr int kGap = 27;

    NavLabels() = default;
    NavLabels(QWidget* parent, const QStringList& names, int top);
    // Lays the visible links out again (after showing or hiding one).
    void layout();
    void resetLooks();
    // The link of that English name.
    NavLabel* find(const QString& name) const;
    const std::vector<NavLabel*>& labels() const { return labels_; }

  private:
    QWidget* parent_ = nullptr;
    int top_ = 0;
    std::vector<NavLabel*> labels_;
};

// The screen a navigation link opens, known by the link's English name;
// nullopt for a link that opens no screen ("Help").
std::optional<ScreenId> linkedScreen(const QString& name);

// The big title of a main screen: pressing and moving the left button moves
// the window, unless the window fills the screen.
class DragTitle : public QLabel {
    Q_OBJECT
  public:
    explicit DragTitle(const QString& text, QWidget* parent = nullptr);
    void setDragEnabled(bool enabled);
    bool dragEnabled() const { return dragEnabled_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    bool dragEnabled_ = true;
    bool dragging_ = false;
    QPoint pressedAt_;
};

}  // namespace kv::ui
