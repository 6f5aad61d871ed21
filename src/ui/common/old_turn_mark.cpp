#include "ui/common/old_turn_mark.h"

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
    setToolTip("This is an archived turn, shown as it was: nothing can be changed on it.");
    if (placed_) {
        setGeometry(where);
    }
    hide();
    screen.installEventFilter(this);
}

QString OldTurnMark::markText(int turnNumber) {
    return QString("Old turn %1 - read-only").arg(turnNumber);
}

void OldTurnMark::refresh() {
    const bool old = session_.viewingOldTurn;
    QString title = screen_.windowTitle();
    if (title.endsWith(kTitleSuffix)) {
        title.chop(int(qstrlen(kTitleSuffix)));
    }
    screen_.setWindowTitle(old ? title + kTitleSuffix : title);
    setText(markText(session_.oldTurnNumber));
    setVisible(old && placed_);
    if (old && placed_) {
        raise();
    }
}

bool OldTurnMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_ && event->type() == QEvent::Show) {
        refresh();
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace kv::ui
