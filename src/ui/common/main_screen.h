#pragma once
// The frame of the main screens (Game Slots, Map, Messages, Battle
// Simulator, Options): a fixed 634 x 474 window without title-bar buttons,
// a big title that drags it, navigation links along the top and a close
// icon in the top-right corner.
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "ui/common/nav_labels.h"

namespace kv::ui {

struct AppContext;

// The keys that follow a navigation link from anywhere on its screen
// (Alt and the link's letter); none for "Help", which is F1.
QKeySequence navShortcut(const QString& link);

class MainScreen : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 634;
    static constexpr int kHeight = 474;
    static constexpr int kNavTop = 14;

    // `title` and `navTexts`: the English names of the screen and of its
    // navigation links in order, "Help" among them when the screen has it
    // (it acts as F1); they are shown in the player's language and the
    // English names stay the links' identities. `helpTopic`: the screen's
    // help page.
    MainScreen(AppContext& ctx, const QString& title, const QStringList& navTexts,
               const QString& helpTopic, QWidget* parent = nullptr);

    AppContext& context() { return ctx_; }
    DragTitle* title() const { return title_; }
    NavLabels& navLabels() { return nav_; }
    NavLabel* navLabel(const QString& name) const { return nav_.find(name); }
    QLabel* closeIcon() const { return closeIcon_; }

    // Places the window (centred, or maximised on a narrow display) and
    // shows it in front.
    void openScreen();
    // Placement on a given screen area; the maximised look drops the drag,
    // its tool tip and the close icon.
    void placeOn(const QRect& screenGeometry);
    bool isMaximisedLook() const { return maximised_; }
    // Opens the screen a navigation link names ("Game Slots" is the old-turn
    // viewer while one is shown); false when there is none to open.
    bool openLinkedScreen(const QString& link);
    // Shows or hides a link (by its English name) and lays the row out again.
    void setNavVisible(const QString& name, bool visible);

  signals:
    // A link other than "Help" was clicked; `name` is its English name.
    void navigationClicked(const QString& name);

  protected:
    // The close icon hides the window unless a screen says otherwise.
    virtual void closeIconClicked();
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab goes round this screen's own controls, never into the screens
    // hidden behind it on the frame's stage.
    bool focusNextPrevChild(bool next) override;

  private:
    void applyMaximisedLook(bool maximised);

    AppContext& ctx_;
    DragTitle* title_ = nullptr;
    NavLabels nav_;
    QLabel* closeIcon_ = nullptr;
    bool maximised_ = false;
};

}  // namespace kv::ui
