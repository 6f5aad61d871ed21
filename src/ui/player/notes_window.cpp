/*
 * Shows, edits and saves one note of the player's notes file in a fixed-size frameless dialog. The
 * constructor works out the file once through sessionNotesFile and loads the key's note into a
 * plain text box. It also starts a timer that calls trim every kTrimMs. The note is written only
 * by quit, reached from the Quit button or from the window's own close, and only when the window
 * is not read-only, the file is known and the key is a notes key. openNotesWindow runs the dialog
 * modally, then reads the file again to say whether the key now has a note.
 */
#include "ui/player/notes_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gamedata/notes_file.h"
#include "gamedata/turn_files.h"
#include "ui/common/screen_look.h"
#include "ui/common/widget_lookup.h"

namespace kv::ui {

namespace {

// Cuts only space characters from the end; tabs and line breaks stay. For example, "ab  " becomes
// "ab", and a text of spaces alone becomes empty.
QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    text.truncate(end);
    return text;
}

// The stored bytes are read as Latin-1, the same encoding quit writes with toLatin1. Windows line
// ends become "\n" before the trailing spaces are cut.
QString noteText(const std::string& stored) {
    QString text = QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
    text.replace("\r\n", "\n");
    return withoutTrailingBlanks(text);
}

}  // namespace

// An empty path means "no file": there is no game directory, or the player's family is not a
// family. Every caller here tests for it before reading or writing.
std::filesystem::path sessionNotesFile(const Session& session) {
    if (session.gameDirectory.empty() || !isFamily(session.playerFamily)) {
        return {};
    }
    if (session.viewingOldTurn) {
        return oldNotesFile(session.gameDirectory, session.playerFamily, session.oldTurnNumber);
    }
    return notesFile(session.gameDirectory, session.playerFamily);
}

// An empty note counts as no note, so erasing the text and quitting leaves the key without a note.
bool noteExists(const Session& session, int notesKey) {
    const std::filesystem::path file = sessionNotesFile(session);
    return !file.empty() && isNotesKey(notesKey) && !ReadNote(file, notesKey).empty();
}

// readOnly_ and file_ are fixed here. If the session later switches between the current and an old
// turn, this open window does not follow.
NotesWindow::NotesWindow(AppContext& ctx, int notesKey, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ctx_(ctx),
      key_(notesKey),
      readOnly_(ctx.session.viewingOldTurn),
      file_(sessionNotesFile(ctx.session)) {
    setObjectName("NotesWindow");
    setWindowTitle(tr("Notes"));
    setFixedSize(kWidth, kHeight);
    ScreenLook::apply(*this, ctx, "NotesWindow");

    auto* title = new QLabel(tr("Notes"), this);
    title->setFont(ScreenLook::titleFont(16));
    title->setGeometry(14, 6, 300, 30);

    text_ = new QPlainTextEdit(this);
    text_->setGeometry(14, 40, kWidth - 28, 220);
    QFont fixed("Courier New", 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setBold(true);
    text_->setFont(fixed);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = text_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    text_->setPalette(pal);
    // With no file or no valid key, the box starts empty and quit writes nothing.
    if (!file_.empty() && isNotesKey(key_)) {
        text_->setPlainText(noteText(ReadNote(file_, key_)));
    }
    text_->setReadOnly(readOnly_);

    int left = 14;
    // The three buttons sit 146 pixels apart, at 14, 160 and 306. With auto-default off, Return
    // never presses one of them on its own.
    for (const QString& label : {tr("Erase"), tr("Help"), tr("Quit")}) {
        auto* b = new QPushButton(label, this);
        b->setGeometry(left, 272, 120, 28);
        b->setAutoDefault(false);
        buttons_.append(b);
        left += 146;
    }
    button("Erase")->setEnabled(!readOnly_);
    connect(button("Erase"), &QPushButton::clicked, this, [this] { erase(); });
    connect(button("Help"), &QPushButton::clicked, this, [this] { ScreenLook::pressF1(*this); });
    connect(button("Quit"), &QPushButton::clicked, this, [this] { quit(); });

    // The trim runs the whole time the window is open, not only on each edit.
    trimTimer_.setInterval(kTrimMs);
    connect(&trimTimer_, &QTimer::timeout, this, [this] { trim(); });
    trimTimer_.start();
}

QPushButton* NotesWindow::button(const QString& text) const {
    // Asked by its English name or by what it shows.
    return findButtonByText(buttons_, tr(text.toUtf8().constData()));
}

// The text is replaced only when it is too long, so typing under the limit keeps the cursor where
// it is. setPlainText moves the cursor to the start, so it is put back at the end. Trailing spaces
// are ignored for the length test but are left in the box.
void NotesWindow::trim() {
    const QString text = withoutTrailingBlanks(text_->toPlainText());
    if (text.size() > kNotesTextWidth) {
        text_->setPlainText(text.left(kNotesTextWidth));
        text_->moveCursor(QTextCursor::End);
    }
}

void NotesWindow::erase() {
    if (readOnly_) {
        return;
    }
    text_->clear();
    text_->setFocus();
}

// The timer is stopped first so that no trim runs while the text is being saved. The text saved is
// trimmed and cut exactly as trim does; characters outside Latin-1 do not survive toLatin1. A
// failed write is shown as a warning, and the window closes all the same.
void NotesWindow::quit() {
    trimTimer_.stop();
    if (!readOnly_ && !file_.empty() && isNotesKey(key_)) {
        const QString text = withoutTrailingBlanks(text_->toPlainText()).left(kNotesTextWidth);
        const FileResult written = WriteNote(file_, key_, text.toLatin1().toStdString());
        if (!written) {
            ctx_.dialogs.warning(
                tr("The note could not be saved:\n%1").arg(QString::fromStdString(written.reason)));
        }
    }
    accept();
}

// The title bar's close button goes through quit, so the note is saved just as with Quit. If the
// dialog is still visible afterwards, the close is ignored; once accept has hidden it, QDialog
// handles the event.
void NotesWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        quit();
    }
    if (isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The wait cursor covers only building the window, which reads the file. It is restored before
// exec so that the modal window shows the normal cursor. The result is read from the file again
// after the window closes.
bool openNotesWindow(AppContext& ctx, QWidget* parent, int notesKey) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NotesWindow window(ctx, notesKey, parent);
    ScreenLook::place(window);
    QApplication::restoreOverrideCursor();
    window.exec();
    return noteExists(ctx.session, notesKey);
}

// The picture is chosen by name from `exists` alone. A caller must handle a null pixmap if the
// picture is not there.
QPixmap notesIconPicture(AppContext& ctx, bool exists) {
    return ctx.pictures.pixmap(exists ? "NOTES1.BMP" : "NOTES0.BMP");
}

}  // namespace kv::ui
