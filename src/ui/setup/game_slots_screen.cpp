/*
 * Runs the game-slots home screen: a scrolled list of named slots read from the slot table, one
 * row per family with N/O/C marks for the turn files found in the selected slot's directory, and
 * the buttons that open, play, suspend and close turns or hand over to the Turn Manager. Selecting
 * a row (RefreshSlotRow) sets ctx_.session.currentSlot, checks the directory, completes or drops
 * an interrupted Make New Turn, and shows the marks; choosing a family then enables Open Turn and
 * Play Turn. Session state (currentSlot, playerFamily, gameDirectory, turnInPlay) is shared with
 * the turn code and the other screens through ctx_. shownState_ holds a snapshot of the
 * directory's files, so a second click on the selected row re-reads it only when something
 * changed. A watchdog timer shows this screen again whenever no other screen is visible.
 */
#include "ui/setup/game_slots_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "turns/turn_manager.h"
#include "ui/common/accessibility.h"
#include "ui/common/game_text.h"
#include "ui/common/media_paths.h"
#include "ui/common/progress_window.h"
#include "ui/common/screen_look.h"
#include "ui/setup/directory_picker.h"
#include "ui/setup/game_slots_mail.h"
#include "ui/setup/hot_seat.h"
#include "ui/setup/new_game_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_digest_screen.h"
#include "ui/turns/turn_manager_screen.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

// Fixed pixel layout: slot rows and family rows both start 92 pixels down, with slot rows 26
// pixels apart and family rows 30.
constexpr int kWidth = 634;
constexpr int kHeight = 474;
constexpr int kRowTop = 92;
constexpr int kRowHeight = 26;
constexpr int kFamilyTop = 92;
constexpr int kFamilyHeight = 30;
// The three turn-file mark columns, ending 4 pixels inside the right edge.
constexpr int kMarkColumn = 40;
// With a width of 634 this is 634 - 4 - 120 = 510, so the columns start at 510, 550 and 590 and
// the last one ends at 630.
constexpr int kMarkLeft = kWidth - 4 - 3 * kMarkColumn;

// QT_TRANSLATE_NOOP only marks these strings; tr() translates them when they are used, so the
// context has to match this class's tr() context. The index m means new, opened and closed turn
// file throughout.
const char* const kMarkNames[3] = {QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "New turn"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "Opened turn"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "Closed turn")};
// The marks' letters are the first letters of their headings.
const char* const kMarkTexts[3] = {QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "N"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "O"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "C")};
// Short column headings; the full names from kMarkNames become their tooltips.
const char* const kMarkHeads[3] = {QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "New"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "Open"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "Closed")};
// Mark background colours, in the same new/opened/closed order as the arrays above.
const QColor kMarkColours[3] = {QColor(0, 160, 0), QColor(230, 180, 0), QColor(200, 40, 30)};

// Used both as the placeholder of the selected row and as the tooltip of every row.
QString namePrompt() {
    return GameSlotsScreen::tr("Write here the Game Name");
}

// The selected row takes the game's name as it is typed; an empty one says
// so in faded letters, since nothing else on the screen tells a newcomer
// that the row can be written in. A row whose game has no name shows its
// directory the same way, so that it does not look like a free slot.
// A key drawn in the screen's colours: the family's password button.
QIcon keyIcon() {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 30, 5), 2.5));
    // A ring on the left, a shaft from x 10 to 18, and two teeth at x 15 and 18 that hang 4 pixels
    // below it.
    p.drawEllipse(QPointF(6, 10), 4, 4);
    p.drawLine(QPointF(10, 10), QPointF(18, 10));
    p.drawLine(QPointF(15, 10), QPointF(15, 14));
    p.drawLine(QPointF(18, 10), QPointF(18, 14));
    return QIcon(pm);
}

// The selected row swaps text and background colours and is the only row that can be edited,
// because read-only is cleared just for it. Its placeholder is the name prompt, while the other
// rows show their slot's directory in text at alpha 150 of 255.
void paintRow(QLineEdit& edit, bool selected, const QString& directory) {
    QPalette pal = edit.palette();
    pal.setColor(QPalette::Base, selected ? ScreenLook::text() : ScreenLook::background());
    pal.setColor(QPalette::Text, selected ? ScreenLook::background() : ScreenLook::text());
    QColor faded = selected ? ScreenLook::background() : ScreenLook::text();
    faded.setAlpha(150);
    pal.setColor(QPalette::PlaceholderText, faded);
    edit.setPalette(pal);
    edit.setReadOnly(!selected);
    edit.setPlaceholderText(selected ? namePrompt() : directory);
}

// Shared message for a turn or game file that cannot be read, used by open/play, close-all and the
// Turn Manager.
QString corruptedText(const QString& file) {
    return GameSlotsScreen::tr("%1\nseems to be Corrupted\n\nGame file Opening Aborted").arg(file);
}

// A highlighted family row gets inverted colours; background fill is on only while highlighted, so
// other rows show the screen behind them.
void paintOption(QWidget& option, bool highlighted) {
    QPalette pal = option.palette();
    pal.setColor(QPalette::Window, highlighted ? ScreenLook::text() : ScreenLook::background());
    pal.setColor(QPalette::WindowText, highlighted ? ScreenLook::background() : ScreenLook::text());
    option.setPalette(pal);
    option.setAutoFillBackground(highlighted);
}

}  // namespace

// Order matters here: the controls exist before the mail part and before the slot table is loaded,
// and the table is loaded before the scroll bar is moved, because scrolled() reads row names from
// it.
GameSlotsScreen::GameSlotsScreen(AppContext& ctx, QWidget* parent)
    : MainScreen(ctx, "KORVANTH ver 0.25",
                 {"Messages", "Map", "Battle Simulator", "Options", "Help"}, "GameSlotsScreen",
                 parent),
      ctx_(ctx) {
    // Default modal runner; it is a replaceable member, so the dialogs opened by createNewGame and
    // selectGameDirectory do not have to block.
    runModal = [](QDialog& d) { d.exec(); };
    buildControls();
    mail_ = new GameSlotsMail(ctx_, *this);
    connect(this, &MainScreen::navigationClicked, this, &GameSlotsScreen::navigate);

    // currentSlot 0 means no slot is selected; slotDirectory() then returns an empty path.
    ctx_.session.slotTable = loadSlotTable(ctx_.session.programDirectory);
    ctx_.session.currentSlot = 0;
    // Moving the bar away and back fills the five names.
    scroll_->setValue(6);
    // QScrollBar emits valueChanged only when the value really changes, and setRange already left
    // the bar at 1, so setting 1 directly would never call scrolled().
    scroll_->setValue(1);
    showTurnLinks();
    turnInfo_->clear();
    // Only a turn in play can be suspended: anything else would write the
    // working tables over a family's opened turn.
    button("Suspend Playing Turn")->setEnabled(ctx_.session.turnInPlay);

    music_ = new MusicLoop(ctx_.music, ctx_.session.settings, mediaFile("MAPPA.MID"), 100, this);
    music_->start();

    // Every 5 seconds watchdogTick() checks whether the player is left with no visible screen, and
    // shows one again if so.
    watchdog_ = new QTimer(this);
    watchdog_->setInterval(5000);
    connect(watchdog_, &QTimer::timeout, this, [this] { watchdogTick(); });
    watchdog_->start();
}

GameSlotsScreen::~GameSlotsScreen() = default;

void GameSlotsScreen::navigate(const QString& link) {
    // Links whose screens are not built yet open nothing.
    openLinkedScreen(link);
}

// Builds every widget at fixed pixel positions. Slot rows and family options get this object as
// event filter, which is how clicks and keys on them reach eventFilter().
void GameSlotsScreen::buildControls() {
    QFont heading = font();
    heading.setPointSize(14);
    heading.setBold(true);
    auto* slotsHeading = new QLabel(tr("Game Slots"), this);
    slotsHeading->setFont(heading);
    slotsHeading->setGeometry(12, 62, 280, 26);

    for (int r = 0; r < kRows; ++r) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("slotRow%1").arg(r));
        // Caps a name at kSlotNameWidth characters, which bounds what nameEdited hands to
        // WriteSlot.
        edit->setMaxLength(kSlotNameWidth);
        edit->setToolTip(namePrompt());
        edit->setGeometry(12, kRowTop + r * kRowHeight, 280, kRowHeight - 2);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &GameSlotsScreen::nameEdited);
        rows_[r] = edit;
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setAccessibleName(tr("Game slots scroll"));
    // The value is the slot number in the top row, counted from 1; the largest value puts the last
    // slot in the bottom row. For example, 20 slots and 5 rows give values 1 to 16.
    scroll_->setRange(1, kSlotCount - kRows + 1);
    scroll_->setPageStep(kRows);
    scroll_->setSingleStep(1);
    scroll_->setGeometry(294, kRowTop, 18, kRows * kRowHeight - 2);
    connect(scroll_, &QScrollBar::valueChanged, this, &GameSlotsScreen::scrolled);

    // A button is found by its English name, whatever language it shows.
    auto addButton = [this](QWidget* parent, const char* id, const QString& text,
                            const QString& tip, void (GameSlotsScreen::*slot)()) {
        // Each button goes into buttons_, the list button() searches by object name, which is the
        // English id rather than the translated text.
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QString::fromLatin1(id));
        b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, slot);
        buttons_.append(b);
        return b;
    };

    // The frame and its slot buttons stay hidden until a row is selected.
    slotsFrame_ = new QGroupBox(tr("Slots"), this);
    slotsFrame_->setGeometry(12, 232, 300, 124);
    addButton(slotsFrame_, "Select Game Directory", tr("Select Game Directory"),
              tr("Select the Disk-Directory for your Game"), &GameSlotsScreen::selectGameDirectory)
        ->setGeometry(10, 22, 280, 28);
    addButton(slotsFrame_, "Erase Slot", tr("Erase Slot"),
              tr("Erase the Slot Data (not the Game Directory)"), &GameSlotsScreen::eraseSlot)
        ->setGeometry(10, 56, 280, 28);
    addButton(slotsFrame_, "Create New Game", tr("Create New Game"),
              tr("Start a New Exciting KORVANTH Game"), &GameSlotsScreen::createNewGame)
        ->setGeometry(10, 90, 280, 28);
    addButton(this, "Quit Korvanth", tr("Quit Korvanth"), tr("Stop Playing this Wonderful Game"),
              &GameSlotsScreen::quit)
        ->setGeometry(22, 380, 280, 30);

    auto* familiesHeading = new QLabel(tr("Families"), this);
    familiesHeading->setFont(heading);
    familiesHeading->setGeometry(340, 62, 180, 26);
    familyHeadings_.append(familiesHeading);
    // The mark columns are wide enough for "Open" and "Closed" to read as
    // two headings, not one.
    QFont small = font();
    small.setPointSize(7);
    for (int m = 0; m < 3; ++m) {
        auto* head = new QLabel(tr(kMarkHeads[m]), this);
        head->setFont(small);
        head->setAlignment(Qt::AlignCenter);
        head->setGeometry(kMarkLeft + m * kMarkColumn, 70, kMarkColumn, 18);
        head->setToolTip(tr(kMarkNames[m]));
        familyHeadings_.append(head);
    }
    // Families are numbered from 1; their widgets sit at index f - 1.
    for (int f = 1; f <= kFamilyCount; ++f) {
        FamilyRow& fr = familyRows_[f - 1];
        const int y = kFamilyTop + (f - 1) * kFamilyHeight;
        fr.shield = new QLabel(this);
        fr.shield->setGeometry(340, y, 24, 26);
        fr.shield->setScaledContents(true);
        fr.shield->setPixmap(ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(f)));
        fr.option = new QWidget(this);
        fr.option->setObjectName(QString("family%1").arg(f));
        // The option spans from x 370 to 2 pixels before the marks: 510 - 2 - 370 = 138 pixels
        // wide.
        fr.option->setGeometry(370, y, kMarkLeft - 2 - 370, 26);
        fr.option->setCursor(Qt::PointingHandCursor);
        fr.option->installEventFilter(this);
        fr.label = new QLabel(
            QString::number(f) + " - " + QString::fromStdString(world().familyName(f)), fr.option);
        fr.label->setGeometry(6, 0, kMarkLeft - 2 - 370 - 6, 26);
        // The label lets mouse presses through, so they reach the option widget, where
        // eventFilter() turns them into chooseFamily().
        fr.label->setAttribute(Qt::WA_TransparentForMouseEvents);
        fr.shield->setAccessibleName(
            tr("Arms of %1").arg(QString::fromStdString(world().familyName(f))));
        // Gives the option a radio-button role for assistive tools; it reads as checked while
        // chosenFamily_ is f.
        a11y::makePressable(
            *fr.option, QAccessible::RadioButton, [this, f] { chooseFamily(f); },
            [this, f] { return chosenFamily_ == f; });
        for (int m = 0; m < 3; ++m) {
            auto* mark = new QLabel(tr(kMarkTexts[m]), this);
            mark->setAlignment(Qt::AlignCenter);
            mark->setToolTip(tr(kMarkNames[m]));
            // Centres each 24-pixel mark in its 40-pixel column: (40 - 24) / 2 = 8 pixels in.
            mark->setGeometry(kMarkLeft + (kMarkColumn - 24) / 2 + m * kMarkColumn, y + 3, 24, 20);
            mark->setStyleSheet(QString("background-color: %1; color: white; font-weight: bold;"
                                        "border: 1px solid black;")
                                    .arg(kMarkColours[m].name()));
            fr.marks[m] = mark;
        }
        fr.key = new QPushButton(this);
        fr.key->setObjectName(QString("password%1").arg(f));
        fr.key->setIcon(keyIcon());
        fr.key->setGeometry(314, y + 1, 24, 24);
        const QString familyName = QString::fromStdString(world().familyName(f));
        fr.key->setToolTip(
            tr("Hot-seat password of the %1 family: asked before its turn is opened here")
                .arg(familyName));
        fr.key->setAccessibleName(tr("Password of %1").arg(familyName));
        // The key stays hidden until showMarks() finds turn files for a family that is not played
        // by the computer.
        fr.key->hide();
        connect(fr.key, &QPushButton::clicked, this,
                [this, f] { editSeatPassword(ctx_, slotDirectory(), f); });
    }

    addButton(this, "Open Turn", tr("Open Turn"), tr("Open a New Game Turn"),
              &GameSlotsScreen::openTurn)
        ->setGeometry(336, 346, 140, 28);
    addButton(this, "Play Turn", tr("Play Turn"), tr("Resume Playing an Opened Game Turn"),
              &GameSlotsScreen::playTurn)
        ->setGeometry(336, 378, 140, 28);
    addButton(this, "Suspend Playing Turn", tr("Suspend Playing Turn"),
              tr("Suspend Playing an Opened Game Turn"), &GameSlotsScreen::suspendPlayingTurn)
        ->setGeometry(336, 410, 140, 28);
    addButton(this, "Close All Turns", tr("Close All Turns"), tr("Close All Opened Game Turns"),
              &GameSlotsScreen::closeAllTurns)
        ->setGeometry(484, 346, 140, 28);
    addButton(this, "View Old Turns", tr("View Old Turns"), tr("View Old Game Turns"),
              &GameSlotsScreen::viewOldTurns)
        ->setGeometry(484, 378, 140, 28);
    addButton(this, "Turn Manager", tr("Turn Manager"),
              tr("Check incoming Turns and Create a New Game Turn"),
              &GameSlotsScreen::openTurnManager)
        ->setGeometry(484, 410, 140, 28);

    // The turn line and the first-time hint share one place on screen; showFirstTimeHint() shows
    // the hint only while no turn is in play.
    turnInfo_ = new QLabel(this);
    turnInfo_->setObjectName("turnInformation");
    turnInfo_->setGeometry(12, 446, 610, 22);
    ScreenLook::markValueLabel(*turnInfo_);

    // Under the turn line, which stays empty until a turn is open.
    firstTime_ = new QLabel(this);
    firstTime_->setObjectName("firstTimeHint");
    firstTime_->setGeometry(12, 446, 610, 22);
    ScreenLook::markValueLabel(*firstTime_);
    firstTime_->hide();
}

LogWindow* GameSlotsScreen::logWindow() const {
    // Casts the stored log pointer to LogWindow; the result is null while none is stored.
    return static_cast<LogWindow*>(logWindow_.data());
}

// Linear search on the English object name. An unknown name gives nullptr, and callers dereference
// the result directly, so they have to use ids created in buildControls.
QPushButton* GameSlotsScreen::button(const QString& name) const {
    for (QPushButton* b : buttons_) {
        if (b->objectName() == name) {
            return b;
        }
    }
    return nullptr;
}

// currentSlot counts from 1. Anything outside 1..kSlotCount, including 0 for no selection, gives
// an empty path, which the callers treat as an invalid directory.
fs::path GameSlotsScreen::slotDirectory() const {
    const int slot = ctx_.session.currentSlot;
    if (slot < 1 || slot > kSlotCount) {
        return {};
    }
    return fs::path(ctx_.session.slotTable[slot - 1].directory);
}

// The directory of the slot shown in row r, taken from the scroll value rather than from the
// selection; decodeName turns the stored 8-bit path into a QString.
QString GameSlotsScreen::rowDirectory(int r) const {
    const int slot = scroll_->value() + r;
    if (slot < 1 || slot > kSlotCount) {
        return {};
    }
    return QFile::decodeName(ctx_.session.slotTable[slot - 1].directory.c_str());
}

// Covers the family headings and all six turn buttons, including Suspend Playing Turn.
void GameSlotsScreen::setTurnButtonsVisible(bool visible) {
    for (QLabel* head : familyHeadings_) {
        head->setVisible(visible);
    }
    for (const char* name : {"Open Turn", "Play Turn", "Suspend Playing Turn", "Turn Manager",
                             "Close All Turns", "View Old Turns"}) {
        button(name)->setVisible(visible);
    }
}

// Any scroll drops the selection completely: no slot, no row, no family, and every family and slot
// control hidden. The player has to click a row again.
void GameSlotsScreen::scrolled(int value) {
    ctx_.session.currentSlot = 0;
    selectedRow_ = -1;
    keepOneRowInTabChain();
    chosenFamily_ = 0;
    for (FamilyRow& fr : familyRows_) {
        fr.option->hide();
        fr.shield->hide();
        fr.key->hide();
        for (QLabel* m : fr.marks) {
            m->hide();
        }
    }
    setTurnButtonsVisible(false);
    button("Erase Slot")->hide();
    button("Select Game Directory")->hide();
    button("Create New Game")->hide();
    slotsFrame_->hide();
    // While set, nameEdited() ignores changes, so writing the rows' names never writes the slot
    // file.
    refreshing_ = true;
    for (int r = 0; r < kRows; ++r) {
        paintRow(*rows_[r], false, rowDirectory(r));
        const int slot = value + r;
        // A row past the last slot shows nothing; slot numbers stay counted from 1, hence the slot
        // - 1 index.
        rows_[r]->setText(slot <= kSlotCount ? QString::fromLatin1(stripTrailingBlanks(
                                                   ctx_.session.slotTable[slot - 1].name))
                                             : QString());
        rows_[r]->setAccessibleName(tr("Game slot %1").arg(slot));
    }
    refreshing_ = false;
    if (mail_ != nullptr) {
        mail_->refresh();
    }
    showFirstTimeHint();
}

// Selects row r and rebuilds everything that depends on it. A value outside 0..kRows-1, such as
// the -1 of selectedRow_ when nothing is selected, returns without changing anything.
void GameSlotsScreen::RefreshSlotRow(int r) {
    if (r < 0 || r >= kRows) {
        return;
    }
    selectedRow_ = r;
    keepOneRowInTabChain();
    for (int i = 0; i < kRows; ++i) {
        paintRow(*rows_[i], i == r, rowDirectory(i));
    }
    ctx_.session.currentSlot = scroll_->value() + r;

    slotsFrame_->show();
    button("Erase Slot")->show();
    button("Select Game Directory")->show();
    chosenFamily_ = 0;
    for (FamilyRow& fr : familyRows_) {
        fr.option->hide();
        fr.shield->hide();
        fr.key->hide();
        paintOption(*fr.option, false);
        for (QLabel* m : fr.marks) {
            m->hide();
        }
    }
    // These stay disabled until a family is chosen; Turn Manager is enabled further down only when
    // the game file exists.
    for (const char* name : {"Turn Manager", "Open Turn", "Play Turn", "View Old Turns"}) {
        button(name)->setEnabled(false);
    }

    const fs::path dir = slotDirectory();
    std::error_code ec;
    // Taken before the early return too, so a click on an invalid row that is still invalid does
    // not refresh it again.
    shownState_ = directoryState();
    if (dir.empty() || !fs::is_directory(dir, ec)) {
        setTurnButtonsVisible(false);
        button("Create New Game")->hide();
        mail_->refresh();
        showFirstTimeHint();
        ctx_.dialogs.error(tr("Game Directory Not Valid\nPlease Select New Directory"));
        rows_[r]->setFocus();
        return;
    }
    // A Make New Turn that was cut short after saving its new turn is put in
    // place before anyone opens, closes or remakes a turn of this game; one
    // cut short before that is dropped, and the old turn stands.
    if (turnRunPending(dir)) {
        // Recovery has three outcomes: a failure (busy means another run is making the turn now),
        // a completed turn, which is reported, and nothing to report when completedTurn is 0.
        if (const Recovery rec = recoverInterruptedTurnReport(dir); !rec.ok) {
            const QString why = QString::fromStdString(rec.message);
            ctx_.dialogs.warning(rec.busy ? tr("A new turn of this game is being made right "
                                               "now:\n%1")
                                                .arg(why)
                                          : tr("The last turn of this game was interrupted and "
                                               "cannot be completed now:\n%1")
                                                .arg(why));
        } else if (rec.completedTurn != 0) {
            ctx_.dialogs.information(tr("The last Make New Turn of this game was interrupted "
                                        "after the new turn was saved; %1.")
                                         .arg(QString::fromStdString(rec.message)));
        }
    }
    setTurnButtonsVisible(true);
    button("Create New Game")->show();
    for (int d = 1; d <= kFamilyCount; ++d) {
        showMarks(d);
    }
    button("Turn Manager")->setEnabled(fs::exists(gameFile(dir), ec));
    mail_->refresh();
    // Taken again after recovery, which may have moved turn files, so the snapshot matches what is
    // displayed.
    shownState_ = directoryState();
    showFirstTimeHint();
}

// The hint is hidden for good once any slot's directory holds a game file. Otherwise it names the
// next step: pick a slot, then choose a directory, then create the game.
void GameSlotsScreen::showFirstTimeHint() {
    std::error_code ec;
    for (const GameSlot& slot : ctx_.session.slotTable) {
        if (!slot.directory.empty() && fs::exists(gameFile(fs::path(slot.directory)), ec)) {
            firstTime_->hide();
            return;
        }
    }
    const fs::path dir = slotDirectory();
    QString text;
    if (selectedRow_ < 0) {
        text =
            tr("New game: click an empty slot, type a name for it, then Select Game "
               "Directory.");
    } else if (dir.empty() || !fs::is_directory(dir, ec)) {
        text = tr("Next: Select Game Directory, and choose or create a folder for this game.");
    } else {
        text = tr("Next: Create New Game, then Turn Manager makes turn 1 (F1 tells more).");
    }
    firstTime_->setText(text);
    // A turn in play uses the same place for the turn line, so the hint gives way to it.
    firstTime_->setVisible(!ctx_.session.turnInPlay);
}

// The snapshot compared with shownState_: element 0 says whether the directory is valid; if it is,
// the next says whether the game file exists, followed by new/opened/closed flags for each family.
// That is 1 element for an invalid directory and 2 + 3 * kFamilyCount otherwise.
std::vector<bool> GameSlotsScreen::directoryState() const {
    const fs::path dir = slotDirectory();
    std::error_code ec;
    std::vector<bool> state{!dir.empty() && fs::is_directory(dir, ec)};
    if (!state[0]) {
        return state;
    }
    state.push_back(fs::exists(gameFile(dir), ec));
    for (int d = 1; d <= kFamilyCount; ++d) {
        for (const fs::path& file :
             {playerTurnFile(dir, d), openedTurnFile(dir, d), closedTurnFile(dir, d)}) {
            state.push_back(fs::exists(file, ec));
        }
    }
    return state;
}

// A family appears only when at least one of its three turn files exists. Its key appears unless
// the manager file marks it as a computer player (value 1).
void GameSlotsScreen::showMarks(int d) {
    const fs::path dir = slotDirectory();
    std::error_code ec;
    FamilyRow& fr = familyRows_[d - 1];
    const bool files[3] = {fs::exists(playerTurnFile(dir, d), ec),
                           fs::exists(openedTurnFile(dir, d), ec),
                           fs::exists(closedTurnFile(dir, d), ec)};
    bool any = false;
    for (int m = 0; m < 3; ++m) {
        fr.marks[m]->setVisible(files[m]);
        any = any || files[m];
    }
    fr.option->setVisible(any);
    fr.shield->setVisible(any);
    // The computer's families are played by the Turn Manager, not from here:
    // a password would keep nobody out of anything.
    fr.key->setVisible(any && readManagerFile(dir).computerPlayer[size_t(d - 1)] != 1);
    // The accessible description lists the files held, for example "New turn, Closed turn".
    QStringList held;
    for (int m = 0; m < 3; ++m) {
        if (files[m]) {
            held << tr(kMarkNames[m]);
        }
    }
    fr.option->setAccessibleDescription(held.join(", "));
}

// Disabled rows and options, as set by lockForTurn(), are skipped, so their events go on as usual.
bool GameSlotsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress) {
        for (int r = 0; r < kRows; ++r) {
            if (watched == rows_[r] && rows_[r]->isEnabled() && rowKey(r, event)) {
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int r = 0; r < kRows; ++r) {
            if (watched != rows_[r] || !rows_[r]->isEnabled()) {
                continue;
            }
            // The selected row clicked again looks at its directory again
            // when that changed meanwhile (mended, or a turn file arrived);
            // otherwise the click only edits the name and keeps the family.
            if (r != selectedRow_ || directoryState() != shownState_) {
                RefreshSlotRow(r);
            }
            // Returning false lets the line edit still take the click, so it can place the cursor
            // for typing the name.
            return false;
        }
        for (int f = 1; f <= kFamilyCount; ++f) {
            if (watched == familyRows_[f - 1].option && familyRows_[f - 1].option->isEnabled()) {
                chooseFamily(f);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The five rows are one stop of Tab, as a list is: the selected row (the
// first while none is); Up and Down move among them.
void GameSlotsScreen::keepOneRowInTabChain() {
    // With no row selected, the first row is the Tab stop.
    const int stop = selectedRow_ >= 0 ? selectedRow_ : 0;
    for (int r = 0; r < kRows; ++r) {
        rows_[r]->setFocusPolicy(r == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The keyboard's way through the slots: Tab onto a row selects it as a click
// does; Up and Down go to the row above or below, scrolling the list at its
// ends. True when the event was used up.
bool GameSlotsScreen::rowKey(int r, QEvent* event) {
    // Only keyboard focus reasons select a row. Mouse focus is handled on MouseButtonPress, and
    // the OtherFocusReason used in the Up/Down branch does not select a second time.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason) &&
            (r != selectedRow_ || directoryState() != shownState_)) {
            RefreshSlotRow(r);
        }
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        return false;
    }
    const int step = key == Qt::Key_Up ? -1 : 1;
    int next = r + step;
    // At an edge the list scrolls one slot, and the same row index now shows the next slot. For
    // example, row 0 with Up and value 5 goes to value 4, and row 0 then selects slot 4. When the
    // value cannot move (first or last slot), the key is used up and nothing changes.
    if (next < 0 || next >= kRows) {
        const int before = scroll_->value();
        scroll_->setValue(before + step);
        if (scroll_->value() == before) {
            return true;
        }
        next = r;
    }
    RefreshSlotRow(next);
    rows_[next]->setFocus(Qt::OtherFocusReason);
    return true;
}

// Only a typed change in the selected row is stored. The slot is written to the file on every
// keystroke, and it counts as used while it has either a name or a directory.
void GameSlotsScreen::nameEdited(const QString& text) {
    if (refreshing_ || selectedRow_ < 0 || sender() != rows_[selectedRow_]) {
        return;
    }
    const int slot = ctx_.session.currentSlot;
    if (slot < 1 || slot > kSlotCount) {
        return;
    }
    GameSlot& s = ctx_.session.slotTable[slot - 1];
    // The file holds one byte per character.
    s.name = text.toLatin1().toStdString();
    s.used = !s.name.empty() || !s.directory.empty();
    WriteSlot(ctx_.session.programDirectory, slot, s.name, s.directory);
}

void GameSlotsScreen::highlightFamily(int family) {
    for (int f = 1; f <= kFamilyCount; ++f) {
        paintOption(*familyRows_[f - 1].option, f == family);
    }
}

// Family numbers outside the game, or no selected slot, are ignored. Open Turn needs the family's
// new-turn file and Play Turn its opened-turn file; the old-turn directory is made sure of before
// it is listed.
void GameSlotsScreen::chooseFamily(int d) {
    if (!isFamily(d) || ctx_.session.currentSlot == 0) {
        return;
    }
    chosenFamily_ = d;
    highlightFamily(d);
    ctx_.session.playerFamily = d;
    const fs::path dir = slotDirectory();
    std::error_code ec;
    button("Open Turn")->setEnabled(fs::exists(playerTurnFile(dir, d), ec));
    button("Play Turn")->setEnabled(fs::exists(openedTurnFile(dir, d), ec));
    ensureOldTurnDirectory(dir, d);
    button("View Old Turns")->setEnabled(!listArchivedTurns(dir, d).empty());
    mail_->refresh();
}

// The progress window is created once and reused; the value is stored in ctx_.progressValue before
// it starts.
void GameSlotsScreen::showProgress(int value) {
    ctx_.progressValue = value;
    if (progress_ == nullptr) {
        progress_ = new ProgressWindow(ctx_, this);
    }
    progress_->start();
}

void GameSlotsScreen::closeProgress() {
    if (progress_ != nullptr) {
        progress_->close();
    }
}

// Unlocking enables every listed button, including ones the selected slot may not allow. The
// callers that unlock therefore call RefreshSlotRow() right after, which disables them again where
// needed.
void GameSlotsScreen::lockForTurn(bool locked) {
    scroll_->setEnabled(!locked);
    for (QLineEdit* r : rows_) {
        r->setEnabled(!locked);
    }
    for (FamilyRow& fr : familyRows_) {
        fr.option->setEnabled(!locked);
        fr.key->setEnabled(!locked);
    }
    for (const char* name :
         {"Quit Korvanth", "Open Turn", "Play Turn", "Turn Manager", "Close All Turns",
          "Create New Game", "Erase Slot", "Select Game Directory", "View Old Turns"}) {
        button(name)->setEnabled(!locked);
    }
    mail_->refresh();
}

void GameSlotsScreen::showTurnLinks() {
    const bool inPlay = ctx_.session.turnInPlay;
    setNavVisible("Messages", inPlay);
    setNavVisible("Map", inPlay);
}

// Reads the chosen family's new turn (Open) or opened turn (Play) into the session. View mode
// returns false before any lock is taken. keepAlive() keeps the screen responsive during the read.
bool GameSlotsScreen::LoadTurn(TurnMode mode) {
    Session& s = ctx_.session;
    if (mode != TurnMode::View) {
        lockForTurn(true);
    }
    s.playerFamily = chosenFamily_;
    s.gameDirectory = slotDirectory();
    const int d = s.playerFamily;
    fs::path file;
    FileResult read;
    if (mode == TurnMode::Open) {
        file = playerTurnFile(s.gameDirectory, d);
        read = OpenTurn(s.gameDirectory, d, s.state, s.saveFiller, [this] { keepAlive(); });
    } else if (mode == TurnMode::Play) {
        file = openedTurnFile(s.gameDirectory, d);
        read = PlayTurn(s.gameDirectory, d, s.state, s.saveFiller, [this] { keepAlive(); });
    } else {
        return false;  // Old turns are loaded by their own viewer.
    }
    // On a failed read the screen is unlocked and the row re-read, so the buttons match the files
    // that are still there.
    if (!read.ok) {
        closeProgress();
        ctx_.dialogs.warning(corruptedText(QString::fromStdString(file.string())));
        lockForTurn(false);
        RefreshSlotRow(selectedRow_);
        return false;
    }
    const GameHeader& h = s.state.header;
    turnInfo_->setText(tr("%1 family - Turn #%2 - %3 - %4")
                           .arg(QString::fromStdString(world().familyName(d)),
                                classic(h.turnNumber()), longDate(h.date()),
                                QString::fromStdString(h.time())));
    button("Suspend Playing Turn")->setEnabled(true);
    // staleTurnNote may return a warning about this turn; it is shown when it does.
    if (const auto stale = staleTurnNote(s.gameDirectory, d, h)) {
        ctx_.dialogs.warning(QString::fromStdString(*stale));
    }
    // The opened turn's file has changed its name: the marks and the
    // family's status say so.
    showMarks(d);
    mail_->refresh();
    ctx_.navigator.open(ScreenId::Messages);
    ctx_.navigator.open(ScreenId::Map);
    return true;
}

void GameSlotsScreen::openTurn() {
    startTurn(TurnMode::Open);
}

void GameSlotsScreen::playTurn() {
    startTurn(TurnMode::Play);
}

// Does nothing without a chosen family. The computer-family question is asked before the password,
// and refusing either one ends here with nothing loaded.
void GameSlotsScreen::startTurn(TurnMode mode) {
    if (chosenFamily_ == 0) {
        return;
    }
    // A hand-over still up is answered by the player who goes on.
    for (HandOverScreen* h : findChildren<HandOverScreen*>()) {
        h->hide();
        h->deleteLater();
    }
    // Players sharing the computer: a computer family is opened only on a
    // clear Yes, a family's password keeps the others out.
    if (!confirmComputerFamily(ctx_, slotDirectory(), chosenFamily_) ||
        !askSeatPassword(ctx_, slotDirectory(), chosenFamily_)) {
        return;
    }
    // The screen stays disabled while the turn loads. The wait cursor is restored whether or not
    // the load succeeded, and turnInPlay becomes true only on success.
    setEnabled(false);
    showProgress(100);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = LoadTurn(mode);
    QApplication::restoreOverrideCursor();
    closeProgress();
    if (loaded) {
        ctx_.session.turnInPlay = true;
        showTurnLinks();
        emit turnLoaded();
    }
    setEnabled(true);
    // A new turn starts with what happened since the last one.
    if (loaded && mode == TurnMode::Open) {
        showTurnDigest(ctx_, window());
    }
}

// The Map and Messages screens are closed and turnSuspended is emitted before the files are
// written, so nothing shows the turn while it is put away.
void GameSlotsScreen::suspendPlayingTurn() {
    Session& s = ctx_.session;
    setEnabled(false);
    button("Suspend Playing Turn")->setEnabled(false);
    showProgress(100);
    // The player's screens show the turn that is being put away.
    for (QWidget* w : otherScreens()) {
        if (w->objectName() == "MapScreen" || w->objectName() == "MessagesScreen") {
            w->close();
        }
    }
    emit turnSuspended();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileResult written = SuspendTurn(s.gameDirectory, s.playerFamily, s.state, s.saveFiller,
                                           s.random, [this] { keepAlive(); });
    QApplication::restoreOverrideCursor();
    closeProgress();
    if (!written.ok) {
        // The turn stays in play: nothing of the player's work is lost, and
        // suspending can be tried again.
        ctx_.dialogs.error(QString::fromStdString(written.reason));
        button("Suspend Playing Turn")->setEnabled(true);
        setEnabled(true);
        return;
    }
    // Unlock comes before RefreshSlotRow, which narrows the buttons to what the files allow, and
    // turnInPlay is cleared only after the save has succeeded.
    lockForTurn(false);
    RefreshSlotRow(selectedRow_);
    s.turnInPlay = false;
    showTurnLinks();
    turnInfo_->clear();
    setEnabled(true);
    // Hot seat: the next player takes over behind a screen that hides
    // nothing of the last turn but its owner's name.
    if (const int next = nextHotSeatFamily(slotDirectory(), s.playerFamily);
        next != 0 && next != s.playerFamily) {
        auto* handOver = new HandOverScreen(ctx_, next, *this);
        connect(handOver, &HandOverScreen::ready, this, &GameSlotsScreen::chooseFamily);
    }
}

// Closes every family's opened turn in the slot's directory. Progress is 13 per family, so family
// 3 shows 39.
void GameSlotsScreen::closeAllTurns() {
    Session& s = ctx_.session;
    setEnabled(false);
    for (QPushButton* b : buttons_) {
        b->setEnabled(false);
    }
    showProgress(0);
    s.gameDirectory = slotDirectory();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CloseReport report =
        CloseAllTurns(s.gameDirectory, s.saveFiller, s.random, [this](int d) {
            ctx_.progressValue = 13 * d;
            keepAlive();
        });
    QApplication::restoreOverrideCursor();
    // Afterwards every button is enabled except Suspend Playing Turn; the final RefreshSlotRow
    // narrows them to what the slot allows.
    for (QPushButton* b : buttons_) {
        b->setEnabled(b->objectName() != "Suspend Playing Turn");
    }
    closeProgress();
    for (const CloseReport::Failure& failure : report.failed) {
        const QString path = QString::fromStdString(failure.file.string());
        // A failure on a family's opened-turn file is reported as a corrupted file; any other file
        // gets its path and the reason.
        if (failure.file == openedTurnFile(s.gameDirectory, failure.family)) {
            ctx_.dialogs.warning(corruptedText(path));
        } else {
            ctx_.dialogs.error(path + "\n" + QString::fromStdString(failure.result.reason));
        }
    }
    for (const CloseReport::Left& left : report.left) {
        ctx_.dialogs.information(QString::fromStdString(left.why));
    }
    setEnabled(true);
    RefreshSlotRow(selectedRow_);
}

// The flag is set before asking the navigator and cleared again when the screen cannot open.
// watchdogTick() also reads it to decide which screen to bring back.
void GameSlotsScreen::viewOldTurns() {
    ctx_.session.viewingOldTurn = true;
    if (!ctx_.navigator.canOpen(ScreenId::OldTurns)) {
        ctx_.session.viewingOldTurn = false;
        return;
    }
    hide();
    ctx_.navigator.open(ScreenId::OldTurns);
}

// Reads the game file first, and does not open the Turn Manager when that fails. The slot name is
// read at currentSlot - 1, which relies on a slot being selected; Turn Manager is enabled only in
// that case.
void GameSlotsScreen::openTurnManager() {
    Session& s = ctx_.session;
    setEnabled(false);
    showProgress(0);
    s.gameDirectory = slotDirectory();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileResult read =
        ReadGameFile(gameFile(s.gameDirectory), s.state, &s.saveFiller, [this] { keepAlive(); });
    QApplication::restoreOverrideCursor();
    ctx_.progressValue = 6;
    closeProgress();
    if (!read.ok) {
        ctx_.dialogs.warning(
            corruptedText(QString::fromStdString(gameFile(s.gameDirectory).string())));
        setEnabled(true);
        return;
    }
    const QString name = QString::fromLatin1(s.slotTable[s.currentSlot - 1].name);
    // Only one Turn Manager exists at a time: the one from an earlier visit is deleted before a
    // new one is made.
    delete turnManager_;
    // On the frame's stage the Turn Manager takes the home screen's place.
    turnManager_ = new TurnManagerScreen(ctx_, name, isWindow() ? nullptr : parentWidget());
    connect(turnManager_, &TurnManagerScreen::exited, this, &GameSlotsScreen::comeBack);
    // The Turn Manager's exit and the log window's close both return here through comeBack().
    connect(turnManager_, &TurnManagerScreen::logOpened, this, [this](LogWindow* log) {
        logWindow_ = log;
        connect(log, &LogWindow::closedLog, this, &GameSlotsScreen::comeBack);
    });
    turnManager_->openScreen();
    hide();
}

// The Turn Manager is deleted only once it is hidden. The screen is then re-enabled, because
// openTurnManager left it disabled, and the selected row is re-read for the files the run made.
void GameSlotsScreen::comeBack() {
    if (turnManager_ != nullptr && !turnManager_->isVisible()) {
        turnManager_->deleteLater();
        turnManager_ = nullptr;
    }
    logWindow_ = nullptr;
    setEnabled(true);
    openScreen();
    if (selectedRow_ >= 0) {
        RefreshSlotRow(selectedRow_);
    }
}

// The wait cursor covers only the building of NewGameScreen; the dialog itself runs with the
// normal cursor.
void GameSlotsScreen::createNewGame() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NewGameScreen screen(ctx_, slotDirectory(), this);
    QApplication::restoreOverrideCursor();
    runModal(screen);
    if (selectedRow_ >= 0) {
        RefreshSlotRow(selectedRow_);
    }
}

// The question defaults to No. After it, both the in-memory slot and the slot file are blanked,
// and scrolled() repaints the list and drops the selection.
void GameSlotsScreen::eraseSlot() {
    const int slot = ctx_.session.currentSlot;
    if (slot < 1 || slot > kSlotCount ||
        !ctx_.dialogs.question(tr("ERASE SLOT\nAre You Sure?"), DefaultAnswer::No)) {
        return;
    }
    ctx_.session.slotTable[slot - 1] = GameSlot{};
    WriteSlot(ctx_.session.programDirectory, slot, "", "");
    scrolled(scroll_->value());
}

// The row is kept in a local and re-read after the picker closes, so a newly chosen directory
// shows at once.
void GameSlotsScreen::selectGameDirectory() {
    const int row = selectedRow_;
    if (row < 0) {
        return;
    }
    DirectoryPicker picker(ctx_.session, ctx_.dialogs, ctx_.session.currentSlot, this);
    ScreenLook::applySkin(picker, ctx_.session.settings, ctx_.pictures);
    runModal(picker);
    RefreshSlotRow(row);
}

// The timer and music are stopped before quitKorvanth ends the program.
void GameSlotsScreen::quit() {
    watchdog_->stop();
    music_->stop();
    quitKorvanth(ctx_);
}

// Top-level windows other than this one, plus, when this screen is embedded in a frame, the
// sibling widgets that share the frame.
QList<QWidget*> GameSlotsScreen::otherScreens() const {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this) {
            found.append(w);
        }
    }
    // The screens that share the frame's stage with this one.
    if (!isWindow() && parentWidget() != nullptr) {
        for (QObject* child : parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w != nullptr && w != this && !w->isWindow()) {
                found.append(w);
            }
        }
    }
    return found;
}

// Returns true when it showed a screen. Visible main windows, the frame background, tooltips,
// popups and the desktop do not count; any other visible widget means a screen is up, and nothing
// is done.
bool GameSlotsScreen::watchdogTick() {
    if (isVisible()) {
        return false;
    }
    for (QWidget* w : otherScreens()) {
        if (!w->isVisible() || qobject_cast<QMainWindow*>(w) != nullptr ||
            w->objectName() == "frameBackground") {
            continue;
        }
        const Qt::WindowType type = w->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop) {
            continue;
        }
        return false;
    }
    if (ctx_.session.viewingOldTurn && ctx_.navigator.canOpen(ScreenId::OldTurns)) {
        ctx_.navigator.open(ScreenId::OldTurns);
    } else {
        openScreen();
    }
    return true;
}

// The home screen is not closed: the way out is "Quit Korvanth" (or the
// frame's close button), the way aside the small picture that hides it.
void GameSlotsScreen::closeEvent(QCloseEvent* event) {
    // The close is refused and the system beeps instead.
    event->ignore();
    ctx_.dialogs.beep();
}

// Finishes what is open, in order: the log (only through its own close button), then the Turn
// Manager, then a turn in play, before quitting.
void GameSlotsScreen::requestQuit() {
    // What is open over the home screen is finished the way its own buttons
    // finish it; a turn being made is never cut short.
    if (LogWindow* log = logWindow(); log != nullptr && log->isVisible()) {
        if (!log->closeButton()->isEnabled()) {
            ctx_.dialogs.beep();
            return;
        }
        log->closeButton()->click();
        // Clicking close may leave the log open; quitting stops there.
        if (logWindow_ != nullptr && logWindow_->isVisible()) {
            return;  // the log could not be kept; the window says why
        }
    }
    if (turnManager_ != nullptr && turnManager_->isVisible()) {
        turnManager_->exitTurnManager();
    }
    // A screen that is still disabled here is in the middle of a load, a close or a Turn Manager
    // run, so quitting is refused with a beep.
    if (!isEnabled()) {
        ctx_.dialogs.beep();
        return;
    }
    if (ctx_.session.turnInPlay == 1) {
        // Quitting is locked while a turn is in play; the orders given so
        // far are kept by suspending it first.
        if (!ctx_.dialogs.question(tr("A turn is in play.\nSuspend it and quit KORVANTH?"))) {
            return;
        }
        suspendPlayingTurn();
        if (ctx_.session.turnInPlay == 1) {
            return;  // not saved: the error has been shown, the turn stays
        }
    }
    quit();
}

// Processes pending events so the window repaints and the progress advances during long file work.
// The callers disable the screen first, so clicks in the meantime do nothing.
void GameSlotsScreen::keepAlive() {
    QCoreApplication::processEvents();
}

}  // namespace kv::ui
