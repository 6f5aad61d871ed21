/*
 * Shows the archived turns of the player's family in the current game slot and loads the one
 * picked, read-only, into the session's state. buildList fills the list from the turn files found
 * on disk, and clicking an item goes through chooseTurn. chooseTurn reads the file, records
 * oldTurnNumber, reveals the turn links and opens the Messages and Map screens. Leaving, by the
 * back button or by closing the window, closes those screens, clears viewingOldTurn and opens the
 * game slots screen. The leaving_ flag keeps this from running twice.
 */
#include "ui/setup/old_turns_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "gamedata/world_tables.h"
#include "ui/common/app_context.h"
#include "ui/common/game_text.h"
#include "ui/common/progress_window.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

namespace {

namespace fs = std::filesystem;

// These links are hidden until a turn has been loaded, since they show that turn's data.
const QStringList kTurnLinks{"Messages", "Map", "Battle Simulator", "Options", "Help"};

}  // namespace

OldTurnsScreen::OldTurnsScreen(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "View Old Turns", kTurnLinks, "OldTurnsScreen", parent) {
    setObjectName("OldTurnsScreen");
    // The screen is deleted by Qt once closed.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* caption = new QLabel(tr("Game Name"), this);
    caption->setGeometry(40, 80, 120, 22);
    gameName_ = new QLabel(this);
    gameName_->setObjectName("gameName");
    gameName_->setGeometry(160, 80, 430, 22);
    ScreenLook::markValueLabel(*gameName_);

    shield_ = new QLabel(this);
    shield_->setGeometry(40, 116, 24, 26);
    shield_->setScaledContents(true);
    familyName_ = new QLabel(this);
    familyName_->setObjectName("familyName");
    familyName_->setGeometry(76, 118, 300, 22);
    ScreenLook::markValueLabel(*familyName_);

    auto* prompt = new QLabel(tr("Select one of the available old turns"), this);
    prompt->setGeometry(40, 156, 400, 22);

    list_ = new QListWidget(this);
    list_->setGeometry(40, 184, 200, 240);
    QFont big = list_->font();
    big.setPointSize(16);
    big.setBold(true);
    list_->setFont(big);

    wait_ = new QLabel(tr("WAIT"), this);
    wait_->setGeometry(270, 290, 120, 30);
    QFont waitFont = wait_->font();
    waitFont.setPointSize(16);
    waitFont.setBold(true);
    wait_->setFont(waitFont);
    wait_->hide();

    back_ = new QPushButton(tr("Back to Game Slots"), this);
    back_->setGeometry(430, 400, 170, 30);
    // Going back stays locked until buildList has finished.
    back_->setEnabled(false);

    ScreenLook::apply(*this, ctx, "OldTurnsScreen");
    setTurnLinksVisible(false);

    // WAIT only blinks because buildList calls processEvents inside its scan.
    blink_.setInterval(500);
    connect(&blink_, &QTimer::timeout, this, [this] { wait_->setVisible(!wait_->isVisible()); });
    connect(list_, &QListWidget::itemClicked, this, &OldTurnsScreen::itemChosen);
    connect(back_, &QPushButton::clicked, this, &OldTurnsScreen::backToGameSlots);
    connect(this, &MainScreen::navigationClicked, this, &OldTurnsScreen::navigate);
}

// The whole screen is locked while the list is built and released at the end.
void OldTurnsScreen::buildList() {
    Session& s = context().session;
    setEnabled(false);
    list_->setEnabled(false);
    back_->setEnabled(false);
    // An out-of-range slot leaves gameDirectory and the game name as they were.
    if (s.currentSlot >= 1 && s.currentSlot <= kSlotCount) {
        const GameSlot& slot = s.slotTable[s.currentSlot - 1];
        s.gameDirectory = fs::path(slot.directory);
        gameName_->setText(QString::fromLatin1(slot.name));
    }
    const int d = s.playerFamily;
    if (isFamily(d)) {
        familyName_->setText(QString::fromStdString(world().familyName(d)));
        shield_->setPixmap(context().pictures.pixmap(QString("SCUDO%1.BMP").arg(d)));
        shield_->setAccessibleName(tr("Arms of %1").arg(familyName_->text()));
    }

    list_->clear();
    openScreen();
    wait_->show();
    blink_.start();
    if (isFamily(d)) {
        // Counting down lists the newest turn first: files for turns 0, 1 and 2 give 2, 1, 0. A
        // player with no valid family gets an empty list.
        for (int t = kMaxArchivedTurn; t >= 0; --t) {
            // Keeps the blink and repaints running during a long scan.
            QCoreApplication::processEvents();
            if (fileExists(oldTurnFile(s.gameDirectory, d, t))) {
                auto* item = new QListWidgetItem(QString::number(t), list_);
                item->setData(Qt::UserRole, t);
            }
        }
    }
    setEnabled(true);
    list_->setEnabled(true);
    back_->setEnabled(true);
    blink_.stop();
    wait_->hide();
}

// Gives the turn numbers in list order, read from each item's user data.
QList<int> OldTurnsScreen::listedTurns() const {
    QList<int> turns;
    for (int i = 0; i < list_->count(); ++i) {
        turns << list_->item(i)->data(Qt::UserRole).toInt();
    }
    return turns;
}

void OldTurnsScreen::itemChosen(QListWidgetItem* item) {
    if (item != nullptr) {
        chooseTurn(item->data(Qt::UserRole).toInt());
    }
}

bool OldTurnsScreen::chooseTurn(int turn) {
    Session& s = context().session;
    const int d = s.playerFamily;
    // An invalid family or turn returns before anything is closed or changed.
    if (!isFamily(d) || turn < 0 || turn > kMaxArchivedTurn) {
        return false;
    }
    // Screens showing the previous turn are closed before the session state is replaced underneath
    // them.
    closeScreensOfTurn();
    setEnabled(false);
    context().progressValue = 100;
    // One progress window is created on first use and reused for each later load.
    if (progress_ == nullptr) {
        progress_ = new ProgressWindow(context(), this);
    }
    progress_->start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const fs::path file = oldTurnFile(s.gameDirectory, d, turn);
    // The callback lets the interface keep responding while the file is read.
    const FileResult read =
        ReadGameFile(file, s.state, &s.saveFiller, [] { QCoreApplication::processEvents(); });
    QApplication::restoreOverrideCursor();
    progress_->close();
    setEnabled(true);
    if (!read.ok) {
        context().dialogs.warning(tr("%1\nseems to be Corrupted\n\nGame file Opening Aborted")
                                      .arg(QString::fromStdString(file.string())));
        // The working tables still hold the turn shown before, if any, and
        // oldTurnNumber still names it, so its links and notes keep matching.
        return false;
    }
    // The notes window finds the archived notes of this turn by it.
    s.oldTurnNumber = turn;
    turnShown_ = true;
    setTurnLinksVisible(true);
    const GameHeader& h = s.state.header;
    // This hook is optional; when set, it receives a line of family, turn, date and time for the
    // turn.
    if (showTurnInformation) {
        showTurnInformation(tr("%1 family - Turn #%2 - %3 - %4")
                                .arg(QString::fromStdString(world().familyName(d)),
                                     classic(h.turnNumber()), longDate(h.date()),
                                     QString::fromStdString(h.time())));
    }
    // Messages and Map are opened before turnShown is emitted.
    context().navigator.open(ScreenId::Messages);
    context().navigator.open(ScreenId::Map);
    emit turnShown(turn);
    return true;
}

void OldTurnsScreen::closeEvent(QCloseEvent* event) {
    // After backToGameSlots, leaving_ is already set, so its close does not repeat the leaving
    // steps.
    if (!leaving_) {
        leaveForGameSlots();
    }
    MainScreen::closeEvent(event);
}

void OldTurnsScreen::backToGameSlots() {
    leaveForGameSlots();
    close();
}

void OldTurnsScreen::leaveForGameSlots() {
    // leaving_ is set first so the close that follows skips a second call.
    leaving_ = true;
    closeScreensOfTurn();
    context().session.viewingOldTurn = false;
    context().navigator.open(ScreenId::GameSlots);
    if (showTurnInformation) {
        showTurnInformation(QString());
    }
}

void OldTurnsScreen::navigate(const QString& link) {
    openLinkedScreen(link);
}

void OldTurnsScreen::setTurnLinksVisible(bool visible) {
    for (const QString& link : kTurnLinks) {
        setNavVisible(link, visible);
    }
}

// An installed hook takes over completely; otherwise every top-level Map or Messages screen is
// closed by its object name.
void OldTurnsScreen::closeScreensOfTurn() {
    if (closeTurnScreens) {
        closeTurnScreens();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "MapScreen" || w->objectName() == "MessagesScreen") {
            w->close();
        }
    }
}

}  // namespace kv::ui
