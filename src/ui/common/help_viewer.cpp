#include "ui/common/help_viewer.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/common/media_paths.h"
#include "ui/common/screen_look.h"
#include "ui/common/translation.h"

namespace kv::ui {

HelpViewer::HelpViewer(QString directory, QWidget* parent)
    : QWidget(parent, Qt::Window), directory_(std::move(directory)) {
    if (directory_.isEmpty()) {
        directory_ = helpDirectory();
    }
    setWindowTitle("KORVANTH Help");
    resize(620, 520);
    browser_ = new QTextBrowser(this);
    browser_->setSearchPaths({directory_});
    browser_->setOpenExternalLinks(false);
    auto* contents = new QPushButton("Contents", this);
    auto* back = new QPushButton("Back", this);
    auto* close = new QPushButton("Close", this);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic("index"); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

QString HelpViewer::pageFor(const QString& topic) const {
    // Topics are our own class names; anything else falls back to contents.
    static const QRegularExpression plainName("^[A-Za-z0-9_]+$");
    const QString name = plainName.match(topic).hasMatch() ? topic : QString("index");
    // The page in the screens' language where it has been translated; its
    // links stay among the translated pages.
    for (const QString& folder : {directory_ + "/" + currentLanguage(), directory_}) {
        const QString page = folder + "/" + name + ".html";
        if (QFileInfo::exists(page)) {
            return page;
        }
    }
    return directory_ + "/index.html";
}

void HelpViewer::followModalScreen() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this || (modal != nullptr && isAncestorOf(modal))) {
        modal = nullptr;
    }
    if (modal == borrower_) {
        return;
    }
    if (borrower_ != nullptr) {
        borrower_->removeEventFilter(this);
    } else {
        home_ = parentWidget();
    }
    borrower_ = modal;
    // A window of its own, but a child of the modal screen: Qt lets input
    // through to it and the window manager keeps it above its parent.
    setParent(modal != nullptr ? modal : home_.data(), Qt::Window);
    if (modal != nullptr) {
        modal->installEventFilter(this);
    }
}

void HelpViewer::returnHome() {
    if (borrower_ != nullptr) {
        borrower_->removeEventFilter(this);
    }
    borrower_ = nullptr;
    setParent(home_.data(), Qt::Window);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // Leave before the screen is gone: a closed screen may be deleted, and
    // it would take this window with it.
    if (watched == borrower_ && event->type() == QEvent::Hide) {
        returnHome();
    }
    return false;
}

void HelpViewer::showTopic(const QString& topic) {
    followModalScreen();
    browser_->setSource(QUrl::fromLocalFile(pageFor(topic)));
    if (!isVisible()) {
        ScreenLook::place(*this);
    }
    show();
    raise();
    activateWindow();
}

}  // namespace kv::ui
