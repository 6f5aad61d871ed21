#pragma once
// For webmail and any mail program we cannot hand a file to: the closed
// turn's full path, its folder opened with the file selected, the path on
// the clipboard, and in words which file goes to whom.
#include <QDialog>
#include <functional>

#include "ui/setup/closed_turn_sender.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::ui {

class AttachByHandWindow : public QDialog {
    Q_OBJECT
  public:
    AttachByHandWindow(const AttachByHand& what, QWidget* parent = nullptr);

    // "attach KVCLS2.DAT to a message to gm@example.org"
    static QString instruction(const QString& fileName, const QString& to);

    // Seam: shows the file in its folder; false with the reason when no
    // file manager could be asked.
    std::function<bool(const QString& file, QString* why)> showInFolder;

    bool markedAsSent() const { return sent_; }
    QLabel* instructionLabel() const { return instruction_; }
    QLineEdit* pathBox() const { return path_; }
    QLabel* statusLabel() const { return status_; }
    // A button by its English name, whatever language the window speaks.
    QPushButton* button(const QString& name) const;

  private:
    AttachByHand what_;
    QLabel* instruction_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLabel* status_ = nullptr;
    bool sent_ = false;
};

// The file manager's "show this item" through the desktop bus, else the
// folder opened by the desktop.
bool showFileInFolder(const QString& file, QString* why);

}  // namespace kv::ui
