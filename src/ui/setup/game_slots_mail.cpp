#include "ui/setup/game_slots_mail.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "mail/send_records.h"
#include "mail/turn_mail.h"
#include "turns/turn_status.h"
#include "ui/setup/closed_turn_sender.h"
#include "ui/setup/game_slots_screen.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

GameSlotsMail::GameSlotsMail(AppContext& ctx, GameSlotsScreen& screen)
    : QObject(&screen), ctx_(ctx), screen_(screen) {
    sender_ = new ClosedTurnSender(ctx_, &screen_);
    connect(sender_, &ClosedTurnSender::recordsChanged, this, &GameSlotsMail::refresh);
    chooseImportFiles = [this] {
        return QFileDialog::getOpenFileNames(
            &screen_, "Import Turn File",
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
            "Turn files and saved messages (KVPLA*.DAT *.eml);;All files (*)");
    };

    send_ = new QPushButton("Send Closed Turn...", &screen_);
    send_->setToolTip("Mail the chosen family's closed turn to the game master");
    send_->setGeometry(22, 414, 136, 28);
    connect(send_, &QPushButton::clicked, this, &GameSlotsMail::sendClosedTurn);
    import_ = new QPushButton("Import Turn File...", &screen_);
    import_->setToolTip(
        "Put a received new turn (KVPLAn.DAT, or the mail message carrying it) into this game");
    import_->setGeometry(166, 414, 136, 28);
    connect(import_, &QPushButton::clicked, this, &GameSlotsMail::importTurnFiles);

    // Each family's option gets a second, small line saying what its files are.
    QFont small = screen_.font();
    small.setPointSize(7);
    for (int f = 1; f <= kFamilyCount; ++f) {
        QWidget* option = screen_.familyOption(f);
        if (auto* name = option->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            name->setGeometry(6, 0, option->width() - 12, 15);
        }
        auto* status = new QLabel(option);
        status->setObjectName(QString("familyStatus%1").arg(f));
        status->setFont(small);
        status->setGeometry(6, 14, option->width() - 12, 12);
        status->setAttribute(Qt::WA_TransparentForMouseEvents);
        status_[f - 1] = status;
    }
    screen_.setAcceptDrops(true);
    screen_.installEventFilter(this);
    refresh();
}

fs::path GameSlotsMail::slotDirectory() const {
    const int slot = ctx_.session.currentSlot;
    if (slot < 1 || slot > kSlotCount) {
        return {};
    }
    return fs::path(ctx_.session.slotTable[slot - 1].directory);
}

QString GameSlotsMail::gameName() const {
    const int slot = ctx_.session.currentSlot;
    if (slot < 1 || slot > kSlotCount) {
        return {};
    }
    return QString::fromLatin1(stripTrailingBlanks(ctx_.session.slotTable[slot - 1].name));
}

void GameSlotsMail::refresh() {
    const fs::path dir = slotDirectory();
    std::error_code ec;
    const bool valid = !dir.empty() && fs::is_directory(dir, ec) && screen_.selectedRow() >= 0;
    // Game Slots locks "Close All Turns" while a turn is in play or being worked on.
    const bool idle = screen_.button("Close All Turns")->isEnabled();
    send_->setVisible(valid);
    import_->setVisible(valid);
    import_->setEnabled(valid && idle);
    const int family = screen_.chosenFamily();
    send_->setEnabled(valid && idle && isFamily(family) && fileExists(closedTurnFile(dir, family)));
    if (!valid) {
        for (QLabel* l : status_) {
            l->clear();
        }
        return;
    }
    const auto words = describeFamilyTurns(dir);
    const mail::SentRecords sent = mail::readSentRecords(dir);
    for (int f = 1; f <= kFamilyCount; ++f) {
        QString text = fromStd(words[f - 1].text);
        QString shortText = fromStd(words[f - 1].shortText);
        // Said only of the closed turn that went, not of a later one.
        std::vector<uint8_t> closed;
        if (sent[f - 1] && words[f - 1].closed != FamilyTurnStatus::Closed::None &&
            readFileBounded(closedTurnFile(dir, f), kMaxGameFileSize, closed) &&
            mail::fileDigest(closed) == sent[f - 1]->digest) {
            text += "; " + fromStd(mail::sentText(*sent[f - 1]));
            shortText = fromStd(mail::sentShortText(*sent[f - 1]));
        }
        QLabel* status = status_[f - 1];
        status->setText(
            status->fontMetrics().elidedText(shortText, Qt::ElideRight, status->width()));
        status_[f - 1]->setStyleSheet(words[f - 1].closed == FamilyTurnStatus::Closed::Refused ||
                                              words[f - 1].staleOpen
                                          ? "color: rgb(255, 96, 64);"
                                          : "");
        screen_.familyOption(f)->setToolTip(text);
        for (int m = 0; m < 3; ++m) {
            static const char* kMarkNames[3] = {"New turn", "Opened turn", "Closed turn"};
            screen_.familyMark(f, m)->setToolTip(QString(kMarkNames[m]) + " - " + text);
        }
    }
}

void GameSlotsMail::sendClosedTurn() {
    const fs::path dir = slotDirectory();
    const int family = screen_.chosenFamily();
    if (dir.empty() || !isFamily(family)) {
        return;
    }
    // One sending at a time: the button stays off until this one is done.
    send_->setEnabled(false);
    sender_->send(dir, family, gameName());
    refresh();
}

void GameSlotsMail::importTurnFiles() {
    const QStringList files = chooseImportFiles();
    if (!files.isEmpty()) {
        importFiles(files);
    }
}

void GameSlotsMail::importFiles(const QStringList& files) {
    const fs::path dir = slotDirectory();
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec) || ctx_.session.turnInPlay != 0) {
        ctx_.dialogs.beep();
        return;
    }
    std::vector<fs::path> sources;
    for (const QString& f : files) {
        sources.emplace_back(f.toStdString());
    }
    const auto outcomes = mail::importPlayerTurns(dir, sources);
    QString report;
    bool allPlaced = !outcomes.empty();
    int placedFamily = 0;
    for (const mail::Outcome& o : outcomes) {
        report += fromStd(o.origin) + ":\n  " + fromStd(o.text) + "\n";
        allPlaced = allPlaced && o.placed;
        if (o.placed) {
            placedFamily = o.family;
        }
    }
    if (outcomes.empty()) {
        report = "Nothing to import.";
    }
    const int row = screen_.selectedRow();
    screen_.RefreshSlotRow(row);
    if (placedFamily != 0) {
        screen_.chooseFamily(placedFamily);
    }
    if (allPlaced) {
        ctx_.dialogs.information(report.trimmed());
    } else {
        ctx_.dialogs.warning(report.trimmed());
    }
}

bool GameSlotsMail::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_ && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (drag->mimeData()->hasUrls() && import_->isVisible() && import_->isEnabled()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == &screen_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList files;
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (url.isLocalFile()) {
                files << url.toLocalFile();
            }
        }
        if (!files.isEmpty() && import_->isVisible() && import_->isEnabled()) {
            drop->acceptProposedAction();
            importFiles(files);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::ui
