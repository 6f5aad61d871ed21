#pragma once
// "Notes": the player's private text for one unit or area, kept in the
// family's notes file (the archived one of the turn being viewed, read-only).
#include <QDialog>
#include <QTimer>
#include <filesystem>

#include "ui/common/app_context.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kv::ui {

// The notes file the player's screens use: KVNOTd.DAT of the player's family,
// or the archived notes of the turn being viewed. Empty without a game.
std::filesystem::path sessionNotesFile(const Session& session);
// Whether `notesKey` has a note in that file.
bool noteExists(const Session& session, int notesKey);

class NotesWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 441;
    static constexpr int kHeight = 313;
    static constexpr int kTrimMs = 100;

    NotesWindow(AppContext& ctx, int notesKey, QWidget* parent = nullptr);

    // The text without trailing blanks, cut to 499 characters.
    void trim();
    void erase();
    // Writes the note (unless read-only) and closes; a failed write is told
    // to the player rather than passed over.
    void quit();

    int notesKey() const { return key_; }
    bool isReadOnly() const { return readOnly_; }
    QPlainTextEdit* textBox() const { return text_; }
    QPushButton* button(const QString& text) const;
    QTimer& trimTimer() { return trimTimer_; }

  protected:
    void reject() override {}
    // The window manager's close button acts as "Quit" (which may refuse).
    void closeEvent(QCloseEvent* event) override;

  private:
    AppContext& ctx_;
    int key_;
    bool readOnly_;
    std::filesystem::path file_;
    QPlainTextEdit* text_ = nullptr;
    QList<QPushButton*> buttons_;
    QTimer trimTimer_;
};

// Opens the Notes window for `notesKey` modally over `parent` (the hourglass
// while it opens) and returns whether the key has a note afterwards.
bool openNotesWindow(AppContext& ctx, QWidget* parent, int notesKey);
// The notes icon's picture for a key with or without a note.
QPixmap notesIconPicture(AppContext& ctx, bool noteExists);

}  // namespace kv::ui
