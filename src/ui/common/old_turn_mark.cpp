/*
 * Keeps a screen's window title, and an optional red label on it, in step with whether the session
 * is showing an archived turn. The label watches its screen through an event filter and refreshes
 * each time the screen is shown, not when the session changes. It remembers the title it set, so a
 * later refresh can recover the unmarked title instead of marking it twice.
 */
#include "ui/common/old_turn_mark.h"

#include <QCoreApplication>
#include <QEvent>

#include "gamedata/session.h"

namespace kv::ui {

OldTurnMark::OldTurnMark(QWidget& screen, const Session& session, const QRect& where)
    : QLabel(&screen), screen_(screen), session_(session), placed_(!where.isEmpty()) {
    setObjectName("OldTurnMark");
    setAlignment(Qt::AlignCenter);
    setStyleSheet(
        "QLabel#OldTurnMark { background: rgb(150, 20, 20); color: white; font-weight: bold; "
        "border: 2px solid rgb(255, 255, 0); padding: 1px 6px; }");
    setToolTip(QCoreApplication::translate(
        "OldTurnMark", "This is an archived turn, shown as it was: nothing can be changed on it."));
    if (placed_) {
        setGeometry(where);
    }
    // Starts hidden; the screen's first Show decides whether it is visible.
    hide();
    screen.installEventFilter(this);
}

QString OldTurnMark::markText(int turnNumber) {
    return QCoreApplication::translate("OldTurnMark", "Old turn %1 - read-only").arg(turnNumber);
}

QString OldTurnMark::markedTitle(const QString& title) {
    return QCoreApplication::translate("OldTurnMark", "%1 - old turn, read-only").arg(title);
}

void OldTurnMark::refresh() {
    const bool old = session_.viewingOldTurn;
    // The mark's words differ by language: the title is known by what was
    // given, not by how it ends.
    QString title = screen_.windowTitle();
    // If the title is still the one set here, the stored base is used; a title set by the screen
    // since then becomes the new base. Example: an unchanged "Map - old turn, read-only" gives
    // back "Map".
    if (!markedTitle_.isEmpty() && title == markedTitle_) {
        title = baseTitle_;
    }
    baseTitle_ = title;
    markedTitle_ = old ? markedTitle(title) : QString();
    screen_.setWindowTitle(old ? markedTitle_ : title);
    setText(markText(session_.oldTurnNumber));
    setVisible(old && placed_);
    if (old && placed_) {
        // Raised so that sibling widgets created after it do not cover it.
        raise();
    }
}

bool OldTurnMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_ && event->type() == QEvent::Show) {
        refresh();
    }
    // The Show event is passed on to the base filter, not consumed here.
    return QLabel::eventFilter(watched, event);
}

}  // namespace kv::ui
