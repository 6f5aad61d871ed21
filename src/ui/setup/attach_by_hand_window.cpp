/*
 * Shows which closed-turn file to attach and to whom, with read-only boxes for its path, the
 * address and the subject, and buttons to open its folder, copy the path or address, mark it sent,
 * or close. The constructor sets showInFolder to showFileInFolder, and the Open Folder button
 * calls that member only when clicked, so a replacement assigned after construction is what runs.
 * markedAsSent turns true only through "I Have Sent It", which also accepts the dialog.
 */
#include "ui/setup/attach_by_hand_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/common/accessibility.h"

namespace kv::ui {

QString AttachByHandWindow::instruction(const QString& fileName, const QString& to) {
    return tr("attach %1 to a message to %2").arg(fileName, to);
}

// Success means either the file manager answered ShowItems with a normal reply within 5000 ms, or
// the desktop opened the folder. An error reply, a timeout or no session bus falls through to the
// folder. `why` is written only on failure, and only when it is not null.
bool showFileInFolder(const QString& file, QString* why) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
            "org.freedesktop.FileManager1", "ShowItems");
        // ShowItems takes a list of file URIs and a startup id, which is left empty here.
        call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
        const QDBusMessage answer = bus.call(call, QDBus::Block, 5000);
        if (answer.type() == QDBusMessage::ReplyMessage) {
            return true;
        }
    }
    // absolutePath is the file's directory, so this fallback opens the folder without selecting
    // the file.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()))) {
        return true;
    }
    if (why != nullptr) {
        *why = AttachByHandWindow::tr("No file manager could be asked to open the folder.");
    }
    return false;
}

AttachByHandWindow::AttachByHandWindow(const AttachByHand& what, QWidget* parent)
    : QDialog(parent), what_(what) {
    setWindowTitle(tr("Send Closed Turn"));
    a11y::keepNamed(*this);
    setObjectName("AttachByHandWindow");
    showInFolder = showFileInFolder;
    const QString fileName = QFileInfo(what.file).fileName();
    auto* layout = new QVBoxLayout(this);

    QString sentence = instruction(fileName, what.to);
    // The translated sentence starts in lower case so that it can also be used mid-sentence; for
    // display, its first character is raised and a period is appended.
    sentence[0] = sentence[0].toUpper();
    instruction_ = new QLabel(sentence + ".", this);
    QFont big = instruction_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    instruction_->setFont(big);
    instruction_->setWordWrap(true);
    instruction_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(instruction_);

    auto* how = new QLabel(
        tr("In webmail or any mail program: write a new message to the game master, press its "
           "attach button (often a paper clip) and choose the file below, or drag the file from "
           "its folder onto the message. Then send it."),
        this);
    how->setWordWrap(true);
    layout->addWidget(how);

    auto* grid = new QGridLayout;
    // Each line puts a caption in column 0 and a read-only box in column 1. Cursor position 0
    // makes a long path show its start rather than its end.
    auto addLine = [this, grid](int row, const QString& label, const QString& text) {
        grid->addWidget(new QLabel(label, this), row, 0);
        auto* box = new QLineEdit(text, this);
        box->setReadOnly(true);
        box->setCursorPosition(0);
        box->setMinimumWidth(420);
        grid->addWidget(box, row, 1);
        return box;
    };
    path_ = addLine(0, tr("File:"), what.file);
    path_->setObjectName("attachPath");
    addLine(1, tr("To:"), what.to)->setObjectName("attachTo");
    // The subject is the game master's, in English whatever the screens say.
    addLine(2, tr("Subject:"), what.subject)->setObjectName("attachSubject");
    layout->addLayout(grid);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    // A button is found by its English name, whatever language it shows.
    auto add = [this, buttons](const char* id, const QString& text, auto action) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(id));
        // With autoDefault off, Enter does not trigger whichever button has focus; only the
        // explicit default at Close does.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
        return b;
    };
    add("Open Folder", tr("Open Folder"), [this] {
        QString why;
        // On success the status names the file; on failure it shows the reason from showInFolder
        // and points to the path box.
        status_->setText(showInFolder(what_.file, &why)
                             ? tr("The folder is opening; %1 is the file to attach.")
                                   .arg(QFileInfo(what_.file).fileName())
                             : tr("%1 The file's path is above.").arg(why));
    });
    add("Copy Path", tr("Copy Path"), [this] {
        QApplication::clipboard()->setText(what_.file);
        status_->setText(
            tr("The path is on the clipboard: paste it into the file chooser of "
               "your mail's attach button."));
    });
    add("Copy Address", tr("Copy Address"), [this] {
        QApplication::clipboard()->setText(what_.to);
        status_->setText(tr("The game master's address is on the clipboard."));
    });
    add("I Have Sent It", tr("I Have Sent It"), [this] {
        // sent_ is set before accept(), so a caller that reads markedAsSent after exec() sees
        // true.
        sent_ = true;
        accept();
    });
    // Close is the default button, so pressing Enter dismisses the window without marking the turn
    // as sent.
    add("Close", tr("Close"), [this] { reject(); })->setDefault(true);
    layout->addLayout(buttons);
}

// Searches every child push button for one whose object name matches the untranslated id; returns
// the first match or nullptr.
QPushButton* AttachByHandWindow::button(const QString& name) const {
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->objectName() == name) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace kv::ui
