#include "ui/turns/log_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "gamedata/turn_files.h"
#include "turns/turn_manager.h"
#include "ui/common/accessibility.h"

namespace kv::ui {

namespace {
const char* kWaitStyleOn = "color: rgb(0, 0, 0);";
}

LogWindow::LogWindow(std::filesystem::path gameDirectory, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), gameDirectory_(std::move(gameDirectory)) {
    setWindowTitle(tr("KORVANTH    Turn Manager Log Window"));
    a11y::keepNamed(*this);
    setFixedSize(640, 480);

    textBox_ = new QPlainTextEdit(this);
    textBox_->setReadOnly(true);
    textBox_->setAccessibleName(tr("Turn Manager log"));
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Fixed pitch keeps the log's columns and rules straight.
    QFont fixed("Monospace", 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    textBox_->setFont(fixed);
    // While the turn is made the text box only shows; it becomes usable at
    // the end.
    textBox_->setEnabled(false);

    closeButton_ = new QPushButton(tr("Close LOG Window"), this);
    closeButton_->setEnabled(false);
    connect(closeButton_, &QPushButton::clicked, this, &LogWindow::closeLog);

    QFont big = font();
    big.setPointSize(20);
    big.setBold(true);
    for (auto*& w : wait_) {
        w = new QLabel(tr("WAIT"), this);
        w->setObjectName("waitLabel");
        w->setFont(big);
        w->setAlignment(Qt::AlignCenter);
        w->setStyleSheet(kWaitStyleOn);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(wait_[0], 1);
    bottom->addWidget(closeButton_, 1);
    bottom->addWidget(wait_[1], 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox_, 1);
    layout->addLayout(bottom);

    drawTimer_ = new QTimer(this);
    drawTimer_->setSingleShot(true);
    drawTimer_->setInterval(kDrawIntervalMs);
    connect(drawTimer_, &QTimer::timeout, this, &LogWindow::flush);

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(500);
    connect(blinkTimer_, &QTimer::timeout, this, &LogWindow::blink);
    blinkTimer_->start();
}

bool LogWindow::waitShown() const {
    return !wait_[0]->isHidden();
}

void LogWindow::append(const std::string& text) {
    text_ += text;
    // The log keeps its CR LF line ends for the file; the text box wants
    // plain line feeds.
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    shown.remove(QChar('\r'));
    unshown_ += shown;
    // What is not drawn now is drawn by the next look or the timer, never
    // later than kDrawIntervalMs after the events next run.
    if (!drawTimer_->isActive()) {
        drawTimer_->start();
    }
    keepAlive();
}

void LogWindow::keepAlive() {
    // Drawing every fragment (a dot per territory) and running the event
    // loop each time cost a turn seconds; a glance 20 times a second keeps
    // the log as live to the eye.
    if (sinceDrawn_.isValid() && sinceDrawn_.elapsed() < kDrawIntervalMs) {
        return;
    }
    flush();
    QCoreApplication::processEvents();
    sinceDrawn_.start();
}

void LogWindow::flush() {
    if (unshown_.isEmpty()) {
        return;
    }
    QTextCursor cursor(textBox_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(unshown_);
    unshown_.clear();
    textBox_->verticalScrollBar()->setValue(textBox_->verticalScrollBar()->maximum());
}

void LogWindow::blink() {
    blinkOn_ = !blinkOn_;
    // Black, then the colour of the background behind the label.
    const QString off =
        QString("color: %1;").arg(wait_[0]->palette().color(QPalette::Window).name());
    for (auto* w : wait_) {
        w->setStyleSheet(blinkOn_ ? off : QString(kWaitStyleOn));
    }
}

void LogWindow::finish(bool logKept) {
    logKept_ = logKept;
    flush();
    finished_ = true;
    blinkTimer_->stop();
    for (auto* w : wait_) {
        w->hide();
    }
    textBox_->setEnabled(true);
    closeButton_->setEnabled(true);
    textBox_->verticalScrollBar()->setValue(textBox_->verticalScrollBar()->maximum());
    // The text box could not hold the focus while it was disabled; the log
    // is read with the keys (arrows, Page Up/Down, Home, End) from here on.
    textBox_->setFocus();
}

void LogWindow::closeLog() {
    if (keepLog()) {
        close();
    }
}

bool LogWindow::keepLog() {
    // Appended, never overwritten: the file keeps the game's whole history.
    // When it cannot be written the window stays, so the log is not lost.
    if (!logKept_ && !appendGameLog(gameDirectory_, text_)) {
        dialogs_.error(tr("Cannot write %1")
                           .arg(QString::fromStdString(gameLogFile(gameDirectory_).string())));
        return false;
    }
    closing_ = true;
    emit closedLog();
    return true;
}

void LogWindow::closeEvent(QCloseEvent* event) {
    if (!closing_ && !finished_) {
        event->ignore();
        dialogs_.beep();
        return;
    }
    event->setAccepted(closing_ || keepLog());
}

}  // namespace kv::ui
