/*
 * Shows the game's message boxes, question box, input boxes and Select Window as modal Qt dialogs.
 * Each box is titled with kBoxTitle, gets its button words from the "Dialogs" translation context,
 * is parented by owner() to whatever window is in front, and is given the look callback just
 * before it runs. Each call blocks in exec() and turns the result into the Dialogs answer: true
 * only for Yes, an empty optional for a cancelled input, and a 1-based index for a choice.
 */
#include "ui/common/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "ui/common/accessibility.h"

namespace kv::ui {

namespace {

const QString kBoxTitle = QStringLiteral("KORVANTH");

// The boxes' own words; the texts they show come translated from the screens.
[[maybe_unused]] constexpr const char* kDialogTexts[] = {
    QT_TRANSLATE_NOOP("Dialogs", "OK"),
    QT_TRANSLATE_NOOP("Dialogs", "Cancel"),
    QT_TRANSLATE_NOOP("Dialogs", "&Yes"),
    QT_TRANSLATE_NOOP("Dialogs", "&No"),
    QT_TRANSLATE_NOOP("Dialogs", "Select Window"),
};

// The texts passed here must be the same strings listed in kDialogTexts, or no translation is
// found and the English text is shown.
QString dialogText(const char* text) {
    return QCoreApplication::translate("Dialogs", text);
}

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
             const std::function<void(QWidget&)>& look) {
    QMessageBox box(icon, kBoxTitle, text, QMessageBox::Ok, owner);
    // Qt's own button words would follow Qt's translations, not the game's, so the OK text is
    // replaced.
    box.button(QMessageBox::Ok)->setText(dialogText("OK"));
    // The look is applied after the box is fully built and before exec(), so the colours and skin
    // are in place when it first appears.
    if (look) {
        look(box);
    }
    box.exec();
}

// The Select Window: a prompt, the items, the highlighted item's text and an
// OK button. There is no way out but OK, so a caller always gets a choice.
class SelectWindow : public QDialog {
  public:
    // Every child is placed by hand inside the fixed 225 x 325 window; nothing is laid out, so
    // resizing the window would not move them.
    SelectWindow(QWidget* owner, const QString& prompt, const QStringList& items)
        : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setWindowTitle(dialogText("Select Window"));
        a11y::keepNamed(*this);
        setFixedSize(225, 325);
        auto* promptLabel = new QLabel(prompt, this);
        promptLabel->setGeometry(8, 8, 209, 20);
        list_ = new QListWidget(this);
        list_->setGeometry(8, 32, 209, 220);
        list_->addItems(items);
        chosen_ = new QLabel(this);
        chosen_->setGeometry(8, 258, 209, 20);
        chosen_->setWordWrap(true);
        auto* ok = new QPushButton(dialogText("OK"), this);
        ok->setGeometry(72, 288, 81, 28);
        ok->setDefault(true);
        // A row of -1 (no current item, as when the list is cleared) empties the label instead of
        // reading a missing item.
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            chosen_->setText(row >= 0 ? list_->item(row)->text() : QString());
        });
        // Double-clicking an item or pressing Enter on it chooses it, just as OK does.
        connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        // Set after the connections, so the label already shows the first item's text and
        // chosenIndex starts at 1.
        list_->setCurrentRow(0);
    }
    // The 1-based index: a current row of 2 gives 3, and with no current row the first item (1) is
    // reported.
    int chosenIndex() const { return list_->currentRow() < 0 ? 1 : list_->currentRow() + 1; }

    // Escape and the window manager's close do not cancel the choice; the
    // beep says so.
    void reject() override { QApplication::beep(); }

  private:
    QListWidget* list_ = nullptr;
    QLabel* chosen_ = nullptr;
};

}  // namespace

// A modal screen is preferred over the active window because the modal one is the one that blocks
// input and must stay under the new box.
QWidget* QtDialogs::owner() const {
    // A box parented to the window in front stays above it, whatever the
    // window manager does with the frame.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return parent_;
}

void QtDialogs::error(const QString& text) {
    showBox(owner(), QMessageBox::Critical, text, look_);
}
void QtDialogs::warning(const QString& text) {
    showBox(owner(), QMessageBox::Warning, text, look_);
}
void QtDialogs::information(const QString& text) {
    showBox(owner(), QMessageBox::Information, text, look_);
}
void QtDialogs::message(const QString& text) {
    showBox(owner(), QMessageBox::NoIcon, text, look_);
}

// Escape and closing the box act as No, so the only way to get true is to press Yes.
bool QtDialogs::question(const QString& text, DefaultAnswer preselected) {
    QMessageBox box(QMessageBox::Question, kBoxTitle, text, QMessageBox::Yes | QMessageBox::No,
                    owner());
    box.button(QMessageBox::Yes)->setText(dialogText("&Yes"));
    box.button(QMessageBox::No)->setText(dialogText("&No"));
    // DefaultAnswer::No makes Enter press No; any other value makes it press Yes.
    box.setDefaultButton(preselected == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    if (look_) {
        look_(box);
    }
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::beep() {
    QApplication::beep();
}

// Cancel or closing the box gives an empty optional; accepting an empty field gives an empty
// string, not an empty optional.
std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& defaultText) {
    QInputDialog box(owner());
    box.setWindowTitle(kBoxTitle);
    box.setLabelText(prompt);
    box.setOkButtonText(dialogText("OK"));
    box.setCancelButtonText(dialogText("Cancel"));
    box.setTextValue(defaultText);
    if (look_) {
        look_(box);
    }
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

// No default text is offered, and the text is echoed as password characters.
std::optional<QString> QtDialogs::passwordBox(const QString& prompt) {
    QInputDialog box(owner());
    box.setWindowTitle(kBoxTitle);
    box.setLabelText(prompt);
    box.setOkButtonText(dialogText("OK"));
    box.setCancelButtonText(dialogText("Cancel"));
    box.setTextEchoMode(QLineEdit::Password);
    if (look_) {
        look_(box);
    }
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

std::optional<int> QtDialogs::selectFromList(const QString& prompt, const QStringList& items) {
    // Checked before the window is built, because an empty list would leave the window with
    // nothing to choose.
    if (items.isEmpty()) {
        return std::nullopt;
    }
    SelectWindow window(owner(), prompt, items);
    if (look_) {
        look_(window);
    }
    // The result of exec() is not read: reject() only beeps, so the window can end only through
    // accept().
    window.exec();
    return window.chosenIndex();
}

}  // namespace kv::ui
