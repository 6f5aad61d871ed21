#pragma once
// The plain mark of an archived turn: while a turn is viewed from the old
// turns viewer, the screens that show it say so in words ("Old turn 3 -
// read-only") and in their window title, so that nobody takes it for the
// turn in play. It follows the session each time its screen is shown.
#include <QLabel>
#include <QRect>
#include <QString>

namespace kv {
struct Session;
}

namespace kv::ui {

class OldTurnMark : public QLabel {
    Q_OBJECT
  public:
    // A mark at `where` on `screen` (an empty rectangle: the window title
    // only).
    OldTurnMark(QWidget& screen, const Session& session, const QRect& where);

    static QString markText(int turnNumber);
    // A window title marked, and how a marked title ends in English.
    static QString markedTitle(const QString& title);
    static constexpr const char* kTitleSuffix = " - old turn, read-only";

    // Shows or hides the mark as the session stands now.
    void refresh();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& screen_;
    const Session& session_;
    QString baseTitle_;
    QString markedTitle_;  // the title last given, while marked
    bool placed_ = false;
};

}  // namespace kv::ui
