/*
 * Runs the game master's Turn Manager: a fixed 640 x 480 panel, centred in a maximised window or
 * on the frame's stage, with one row per family for its name, status square, computer checkbox and
 * level. The constructor builds the widgets, and load fills them from the game header, the manager
 * file and the levels file. Each openScreen recolours the squares from the closed turn files,
 * lists the kept-aside files, describes the hosting and warns once about a damaged manager file.
 * computerPlayer_, the name boxes and the level choosers are written back by writeManager on
 * leaving, or passed to MakeNewTurn. leaving_ makes the leaving path run only once.
 */
#include "ui/turns/turn_manager_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "ai/computer_level.h"
#include "ai/levels_file.h"
#include "gamedata/game_file.h"
#include "gamedata/kept_aside.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "host/host_settings.h"
#include "host/host_state.h"
#include "host/status_pages.h"
#include "turns/turn_manager.h"
#include "ui/common/progress_window.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"
#include "ui/common/translation.h"
#include "ui/turns/hosting_dialog.h"
#include "ui/turns/log_window.h"
#include "ui/turns/turn_manager_mail.h"
#include "ui/turns/turn_texts.h"

namespace kv::ui {

namespace {

constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 480;
// These values match TurnManagerMail's row constants, so its status labels sit beside these rows.
constexpr int kRowTop = 196;
constexpr int kRowHeight = 34;

// The square's colour is set through a style sheet with a black border. Its colour name is also
// used as the legend's colour.
QString squareStyle(const QColor& c) {
    return QString("background-color: %1; border: 1px solid black;").arg(c.name());
}

// Value labels are 14-point bold and 26 pixels high, and markValueLabel marks them.
QLabel* valueLabel(QWidget* parent, int x, int y, int w) {
    auto* l = new QLabel(parent);
    QFont f = l->font();
    f.setPointSize(14);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(x, y, w, 26);
    ScreenLook::markValueLabel(*l);
    return l;
}

}  // namespace

TurnManagerScreen::TurnManagerScreen(AppContext& ctx, const QString& gameName, QWidget* parent)
    // On the frame's stage it fills the stage; alone it is a maximised
    // window without a control box.
    : QWidget(parent, parent != nullptr
                          ? Qt::Widget
                          : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      gameNameText_(gameName),
      directory_(ctx.session.gameDirectory) {
    // Both members can be replaced: one runs the hosting dialog, and the other supplies the clock
    // that showHosting measures the deadline against.
    runHostingDialog = [](HostingDialog& dialog) { dialog.exec(); };
    utcNow = [] { return static_cast<long long>(QDateTime::currentSecsSinceEpoch()); };
    setObjectName("TurnManagerScreen");
    setWindowTitle(tr("Turn Manager"));
    // build comes before ScreenLook::apply so the look reaches every child. load comes before
    // mail_ exists, so setComputerPlayer skips its mail refresh while loading.
    build();
    ScreenLook::apply(*this, ctx_, "TurnManagerScreen");
    load();
    mail_ = new TurnManagerMail(ctx_, *this, *panel_, directory_, gameNameText_);
    // Every 500 ms, blink switches the "Computer Player" labels between red and black.
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(500);
    connect(blinkTimer_, &QTimer::timeout, this, &TurnManagerScreen::blink);
    blinkTimer_->start();
    ScreenLook::keepPlaced(*this, [this](const QRect& area) { setGeometry(area); });
}

TurnManagerScreen::~TurnManagerScreen() = default;

void TurnManagerScreen::build() {
    // The screen opens maximised; its controls keep their 640 x 480 design
    // in the middle.
    panel_ = new QWidget(this);
    // The stretching rows 0 and 2 and columns 0 and 2 keep the fixed panel centred in cell (1, 1).
    panel_->setFixedSize(kPanelWidth, kPanelHeight);
    auto* grid = new QGridLayout(this);
    grid->addWidget(panel_, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    auto* title = new QLabel(tr("Turn Manager"), panel_);
    title->setFont(ScreenLook::titleFont(22));
    // The title's measured width decides where the hosting line may start.
    const int titleWidth = title->fontMetrics().horizontalAdvance(title->text()) + 8;
    title->setGeometry(12, 4, titleWidth, 40);

    // Hosting lives in the free end of the title row, clear of the buttons
    // below it.
    hostingLine_ = new QLabel(panel_);
    hostingLine_->setObjectName("hostingLine");
    hostingLine_->setWordWrap(true);
    const int hostingLeft = 12 + titleWidth + 12;
    // The hosting line ends at x = 492, just left of the Hosting button at 500, and is at least
    // 120 wide. For example, a title 200 pixels wide gives titleWidth 208, hostingLeft 232 and a
    // width of 260.
    hostingLine_->setGeometry(hostingLeft, 8, std::max(120, 492 - hostingLeft), 38);
    hosting_ = new QPushButton(tr("Hosting..."), panel_);
    hosting_->setObjectName("hosting");
    hosting_->setToolTip(
        tr("Let korvanth-master host run this game: deadline, reminders, stand-ins"));
    hosting_->setGeometry(500, 14, 128, 28);
    connect(hosting_, &QPushButton::clicked, this, &TurnManagerScreen::openHosting);

    auto* nameCaption = new QLabel(tr("Game Name:"), panel_);
    nameCaption->setGeometry(12, 54, 110, 24);
    gameName_ = new QLineEdit(panel_);
    gameName_->setObjectName("gameName");
    // The name cannot be edited here. The event filter installed below moves focus away from the
    // box.
    gameName_->setReadOnly(true);
    gameName_->setAccessibleName(tr("Game Name"));
    gameName_->setMaxLength(50);
    gameName_->setGeometry(124, 54, 340, 24);
    gameName_->installEventFilter(this);

    auto caption = [this](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, panel_);
        l->setGeometry(x, y, w, 26);
        return l;
    };
    caption(tr("Last Turn Number:"), 12, 88, 130);
    turnNumber_ = valueLabel(panel_, 142, 88, 60);
    caption(tr("Last Turn Date:"), 210, 88, 110);
    turnDate_ = valueLabel(panel_, 318, 88, 130);
    caption(tr("Last Turn Time:"), 12, 116, 130);
    turnTime_ = valueLabel(panel_, 142, 116, 120);

    // What the squares beside the families mean, in the free space above
    // the rows.
    legend_ = new QLabel(panel_);
    legend_->setObjectName("statusLegend");
    legend_->setGeometry(12, 144, 276, 22);
    const auto mark = [](const QColor& c, const QString& text) {
        return QString("<span style=\"color:%1\">&#9632;</span>&nbsp;%2").arg(c.name(), text);
    };
    // The legend takes its colours from the same functions that paintSquare is given, so each mark
    // matches a square.
    legend_->setText(mark(acceptedColour(), tr("closed")) + "&nbsp; " +
                     mark(differentColour(), tr("other turn")) + "&nbsp; " +
                     mark(corruptedColour(), tr("damaged")) + "&nbsp; " +
                     mark(missingColour(), tr("not closed")));
    QFont small = legend_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    legend_->setFont(small);
    hostingLine_->setFont(small);
    legend_->setToolTip(
        tr("The square beside each family tells about its closed turn KVCLSn.DAT:\n"
           "green: closed for this turn, it will be used by Make New Turn;\n"
           "yellow: closed, but for another turn of the game (it will not be used);\n"
           "red: the file is damaged (it will not be used);\n"
           "grey: the player has not closed the turn yet;\n"
           "black: no turn has been made yet, so there is nothing to close.\n"
           "A family played by the computer shows \"Computer Player\" instead."));
    caption(tr("Player Name / e-mail"), 196, kRowTop - 24, 200);
    caption(tr("Computer Player"), 436, kRowTop - 24, 120);

    // Row f starts at y = 196 + 34 * (f - 1). For example, family 3 starts at 264.
    for (int f = 1; f <= kFamilyCount; ++f) {
        Row& r = rows_[f - 1];
        const int y = kRowTop + (f - 1) * kRowHeight;
        r.shield = new QLabel(panel_);
        r.shield->setGeometry(12, y, 24, 28);
        r.shield->setScaledContents(true);
        r.shield->setPixmap(ctx_.pictures.pixmap(QString("SCUDO%1.BMP").arg(f)));
        r.shield->setAccessibleName(
            tr("Arms of %1").arg(QString::fromStdString(world().familyName(f))));
        r.label = new QLabel(
            QString::number(f) + " - " + QString::fromStdString(world().familyName(f)), panel_);
        r.label->setGeometry(44, y, 110, 28);
        r.square = new QLabel(panel_);
        r.square->setObjectName(QString("status%1").arg(f));
        r.square->setGeometry(164, y + 7, 16, 16);
        // The square stays black until colourStatusSquares paints it, which it does only when the
        // turn number is not 0.
        r.square->setStyleSheet(squareStyle(Qt::black));
        r.name = new QLineEdit(panel_);
        r.name->setObjectName(QString("playerName%1").arg(f));
        r.name->setMaxLength(static_cast<int>(kPlayerNameWidth));
        r.name->setGeometry(196, y + 2, 230, 24);
        // The computer label takes the name box's place. setComputerPlayer shows one or the other,
        // never both.
        r.computer = new QLabel(tr("Computer Player"), panel_);
        r.computer->setGeometry(196, y + 2, 134, 24);
        QFont bold = r.computer->font();
        bold.setBold(true);
        r.computer->setFont(bold);
        r.computer->hide();
        r.check = new QCheckBox(panel_);
        r.check->setObjectName(QString("computer%1").arg(f));
        // Screen readers hear whose box it is, not just "check box".
        r.check->setAccessibleName(tr("Computer Player: %1").arg(r.label->text()));
        r.name->setAccessibleName(tr("Player Name / e-mail: %1").arg(r.label->text()));
        r.check->setGeometry(486, y + 4, 22, 22);
        // The level beside the label, where the name box stands for a player.
        r.level = new QComboBox(panel_);
        r.level->setObjectName(QString("level%1").arg(f));
        r.level->setAccessibleName(tr("Computer Level: %1").arg(r.label->text()));
        for (const ComputerLevel* level : computerLevels()) {
            // The file keeps the English name; the player reads their own.
            const QString name = QString::fromStdString(level->name());
            // The visible text is translated, while the item data keeps the English name. load's
            // findData and levels() both work on that data.
            r.level->addItem(ruleText(level->name()), name);
            r.level->setItemData(
                r.level->count() - 1,
                QString("%1: %2; %3")
                    .arg(ruleText(level->name()), QString::fromStdString(level->strength()),
                         ruleText(level->summary())),
                Qt::ToolTipRole);
        }
        r.level->setGeometry(332, y + 2, 96, 24);
        r.level->hide();
        connect(r.check, &QCheckBox::toggled, this,
                [this, f](bool on) { setComputerPlayer(f, on); });
    }

    // The link stays hidden until showKeptAside finds at least one kept file.
    keptAside_ = new QLabel(panel_);
    keptAside_->setObjectName("keptAside");
    keptAside_->setGeometry(562, 173, 76, 22);
    keptAside_->setTextFormat(Qt::RichText);
    // Reachable with Tab and opened with Enter, as a link should be.
    keptAside_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    keptAside_->setFocusPolicy(Qt::StrongFocus);
    keptAside_->setAccessibleDescription(
        tr("Opens the folder of closed turns that were not used, each kept with its reason"));
    keptAside_->setFont(small);
    keptAside_->hide();
    // Activating the link opens the kept-aside folder of the game directory through the desktop.
    connect(keptAside_, &QLabel::linkActivated, this, [this] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString((directory_ / kKeptAsideFolder).string())));
    });

    makeTurn_ = new QPushButton(tr("Make New Turn"), panel_);
    makeTurn_->setGeometry(500, 54, 128, 32);
    connect(makeTurn_, &QPushButton::clicked, this, &TurnManagerScreen::makeNewTurn);
    help_ = new QPushButton(tr("Help"), panel_);
    help_->setGeometry(500, 94, 128, 32);
    connect(help_, &QPushButton::clicked, this, [this] { ScreenLook::pressF1(*this); });
    exit_ = new QPushButton(tr("Exit Turn Manager"), panel_);
    exit_->setGeometry(500, 134, 128, 32);
    connect(exit_, &QPushButton::clicked, this, &TurnManagerScreen::exitTurnManager);
}

void TurnManagerScreen::load() {
    // The name is cut to 50 characters, matching the line edit's maximum length.
    gameName_->setText(gameNameText_.left(50));
    const GameHeader& h = ctx_.session.state.header;
    const int turn = h.turnNumber();
    turnNumber_->setText(QString::number(turn));
    turnDate_->setText(QString::fromStdString(h.date()));
    turnTime_->setText(QString::fromStdString(h.time()));
    // A new game starts with its own names: a KVMANG.DAT lying there belongs
    // to no turn of it.
    const ManagerFile m = turn != 0 ? readManagerFile(directory_) : ManagerFile{};
    // A damaged file could hand a family to the computer, or take it away,
    // without a word: the game master is told, and sees what was read.
    if (ManagerFile checked; turn != 0) {
        // The checked read is only used to get a reason to report. The values shown come from the
        // plain read into m above.
        if (FileResult r = readManagerFileChecked(directory_, checked); !r) {
            damagedManagerFile_ = QString::fromStdString(r.reason);
        }
    }
    const std::array<std::string, kFamilyCount> levels = readLevelsFile(directory_);
    for (int f = 1; f <= kFamilyCount; ++f) {
        Row& r = rows_[f - 1];
        // An empty or unknown level gives -1 from findData, so the first level is selected.
        const int index = r.level->findData(QString::fromStdString(levels[f - 1]));
        r.level->setCurrentIndex(std::max(index, 0));
        if (turn != 0) {
            r.name->setText(QString::fromLatin1(m.playerNames[f - 1]));
        } else {
            // On turn 0 every row gets a default name, and no family is handed to the computer.
            r.name->setText("Player " + QString::number(f));
        }
        // A family is a computer player only when its byte in the manager file is exactly 1.
        const bool computer = turn != 0 && m.computerPlayer[f - 1] == 1;
        r.check->setChecked(computer);
        // setChecked emits toggled only on a change, so the row is switched here directly to cover
        // boxes that stay unchecked.
        setComputerPlayer(f, computer);
    }
}

void TurnManagerScreen::openScreen() {
    if (isWindow()) {
        showMaximized();
    } else {
        setGeometry(ScreenLook::hostArea(*this));
        show();
    }
    // The panel keeps its design and grows with the frame as the other
    // screens do; the layout centres it.
    ScreenScaler::apply(*panel_, ScreenScaler::factorFor(*panel_, rect()));
    raise();
    activateWindow();
    setFocus();
    // Opening recomputes everything below from the files, so changes made while the screen was
    // away are shown.
    colourStatusSquares();
    showKeptAside();
    showHosting();
    mail_->refresh();
    if (!damagedManagerFile_.isEmpty()) {
        ctx_.dialogs.warning(
            tr("%1\n\nCheck the Computer Player boxes and the names before making the turn: "
               "they are shown as far as they could be read, and Exit Turn Manager or Make New "
               "Turn writes them back whole.")
                .arg(damagedManagerFile_));
        // Clearing the text means the warning appears only at the first opening after load.
        damagedManagerFile_.clear();
    }
}

void TurnManagerScreen::showKeptAside() {
    const std::vector<KeptFile> kept = listKeptAside(directory_);
    if (kept.empty()) {
        keptAside_->hide();
        return;
    }
    // In the screen's own text colour: the link is underlined, which is enough.
    const QString colour = keptAside_->palette().color(QPalette::WindowText).name();
    // The link shows how many files are kept, in the label's own text colour.
    keptAside_->setText(QString("<a href=\"open\" style=\"color:%1\">%2</a>")
                            .arg(colour, tr("%1 kept aside").arg(kept.size())));
    QString tip = tr("Closed turns that were not used are kept, never deleted, in the folder\n"
                     "%1\n(each with a text file that says why). Click to open it.\n")
                      .arg(QString::fromStdString((directory_ / kKeptAsideFolder).string()));
    // The tooltip lists at most 12 files, with each reason cut to 120 characters. For example, 15
    // kept files show 12 lines and "... and 3 more".
    constexpr size_t kShown = 12;
    for (size_t i = 0; i < kept.size() && i < kShown; ++i) {
        tip += tr("\nturn %1: %2 - %3")
                   .arg(kept[i].turn)
                   .arg(QString::fromStdString(kept[i].path.filename().string()),
                        QString::fromLatin1(kept[i].reason.substr(0, 120)));
    }
    if (kept.size() > kShown) {
        tip += tr("\n... and %1 more").arg(kept.size() - kShown);
    }
    keptAside_->setToolTip(tip);
    keptAside_->show();
}

void TurnManagerScreen::showHosting() {
    host::HostSettings settings;
    const FileResult read = host::readHostSettings(directory_, settings);
    QString text;
    QString tip;
    // The cases are checked in this order: no settings file, settings unreadable, no deadline,
    // state unreadable, state from another turn or without a time, and finally a computed
    // deadline.
    if (!fileExists(directory_ / host::kHostSettingsFile)) {
        text = tr("not hosted");
        tip = tr("korvanth-master host does not run this game: the game master makes every turn.");
    } else if (!read) {
        text = tr("hosted, but KVHOST.INI is damaged");
        tip = QString::fromStdString(read.reason);
    } else if (settings.everyHours == 0) {
        text = tr("hosted: no deadline");
        tip = tr("The turn is made once every human family's closed turn is in.");
    } else {
        host::HostState state;
        const FileResult record = host::readHostState(directory_, state);
        // Until the host has seen this turn, it has no time it was made: the
        // deadline starts at its next run.
        if (!record) {
            text = tr("hosted, but its record KVHOST.STA is damaged");
            tip = QString::fromStdString(record.reason);
        } else if (state.turn != ctx_.session.state.header.turnNumber() || state.made <= 0) {
            text = tr("hosted: deadline %1 h after the host's next run").arg(settings.everyHours);
        } else {
            // For example, everyHours = 24 puts the deadline 86400 seconds after the time the host
            // made the turn.
            const long long deadline = state.made + settings.everyHours * 3600LL;
            // The host writes "YYYY-MM-DD HH:MM"; the screens write dates as
            // the turn line does ("05 Mar 2025").
            const std::string utc = host::formatUtc(deadline);
            // Characters 5-6, 8-9 and 0-3 are reordered as month-day-year for longDate, and the
            // time from index 10 on is appended. Any other length is shown as the host wrote it.
            const std::string shown = utc.size() == 16
                                          ? kv::longDate(utc.substr(5, 2) + "-" + utc.substr(8, 2) +
                                                         "-" + utc.substr(0, 4)) +
                                                utc.substr(10)
                                          : utc;
            text = tr("hosted: deadline %1 UTC, %2")
                       .arg(QString::fromStdString(shown),
                            relativeTimeText(host::relativeTime(deadline - utcNow())));
        }
    }
    hostingLine_->setText(text);
    hostingLine_->setToolTip(tip);
}

void TurnManagerScreen::openHosting() {
    HostingDialog dialog(ctx_, directory_, this);
    ScreenLook::applyColours(dialog);
    runHostingDialog(dialog);
    // The line is read again after the dialog closes, so changes made in it show at once.
    showHosting();
}

void TurnManagerScreen::colourStatusSquares() {
    // On turn 0 there is nothing to close, and the squares keep their black.
    if (ctx_.session.state.header.turnNumber() == 0) {
        return;
    }
    // The progress window is created on the first call and reused afterwards.
    if (progress_ == nullptr) {
        progress_ = new ProgressWindow(ctx_, this);
    }
    progress_->start();
    const GameHeader& gameHeader = ctx_.session.state.header;
    for (int f = 1; f <= kFamilyCount; ++f) {
        // Progress rises 13 per family. processEvents lets the progress window repaint between the
        // file reads.
        ctx_.progressValue = 13 * f;
        QCoreApplication::processEvents();
        const auto file = closedTurnFile(directory_, f);
        std::error_code ec;
        // A file that cannot be checked because of an error counts as missing, the same as one
        // that does not exist.
        if (!std::filesystem::exists(file, ec)) {
            paintSquare(f, missingColour());
            continue;
        }
        // Read aside: the game's own state stays as the game file gave it.
        GameState closed;
        if (!ReadGameFile(file, closed, nullptr, [] { QCoreApplication::processEvents(); })) {
            paintSquare(f, corruptedColour());
        } else {
            // The square is green when the closed turn's header matches the game's current header,
            // and yellow when it belongs to another turn.
            paintSquare(f, closed.header == gameHeader ? acceptedColour() : differentColour());
        }
    }
    progress_->close();
}

void TurnManagerScreen::paintSquare(int family, const QColor& colour) {
    QLabel* square = rows_[family - 1].square;
    square->setStyleSheet(squareStyle(colour));
    // The colour is also kept as a property, so statusColour can read it back without parsing the
    // style sheet.
    square->setProperty("statusColour", colour);
}

QColor TurnManagerScreen::statusColour(int family) const {
    return rows_[family - 1].square->property("statusColour").value<QColor>();
}

void TurnManagerScreen::setComputerPlayer(int family, bool on) {
    Row& r = rows_[family - 1];
    r.name->setVisible(!on);
    r.square->setVisible(!on);
    r.computer->setVisible(on);
    r.level->setVisible(on);
    // It stores 1 or 0, the values that writeManager copies into the manager file.
    computerPlayer_[family - 1] = on ? 1 : 0;
    // While load runs during construction, mail_ is still null, so no refresh happens.
    if (mail_ != nullptr && isVisible()) {
        mail_->refresh();
    }
}

void TurnManagerScreen::blink() {
    blinkRed_ = !blinkRed_;
    for (Row& r : rows_) {
        QPalette pal = r.computer->palette();
        pal.setColor(QPalette::WindowText, blinkRed_ ? QColor(255, 0, 0) : QColor(0, 0, 0));
        r.computer->setPalette(pal);
    }
}

// The levels file is written only if the manager file was written. The first failure is shown as
// an error.
bool TurnManagerScreen::writeManager() {
    ManagerFile m;
    for (int f = 1; f <= kFamilyCount; ++f) {
        m.computerPlayer[f - 1] = computerPlayer_[f - 1];
        m.playerNames[f - 1] = rows_[f - 1].name->text().toLatin1().toStdString();
    }
    FileResult written = writeManagerFile(directory_, m);
    if (written) {
        written = writeLevelsFile(directory_, levels());
    }
    if (!written) {
        ctx_.dialogs.error(QString::fromStdString(written.reason));
    }
    return written.ok;
}

std::array<std::string, kFamilyCount> TurnManagerScreen::levels() const {
    std::array<std::string, kFamilyCount> out;
    for (int f = 0; f < kFamilyCount; ++f) {
        // The stored English level name is used, not the translated text shown to the player.
        out[f] = rows_[f].level->currentData().toString().toStdString();
    }
    return out;
}

void TurnManagerScreen::exitTurnManager() {
    // Setting leaving_ before close() keeps closeEvent from writing again or emitting exited a
    // second time.
    if (leaving_) {
        return;
    }
    writeManager();
    leaving_ = true;
    close();
    emit exited();
}

void TurnManagerScreen::makeNewTurn() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    // The log window belongs to the frame, so it stays in front of it.
    log_ = new LogWindow(directory_, ctx_.dialogs, isWindow() ? nullptr : window());
    log_->setAttribute(Qt::WA_DeleteOnClose);
    ScreenLook::applyColours(*log_);
    ScreenLook::place(*log_);
    log_->show();
    log_->raise();
    emit logOpened(log_);

    MakeNewTurnRequest request;
    request.gameDirectory = directory_;
    request.gameName = gameNameText_.toLatin1().toStdString();
    for (int f = 1; f <= kFamilyCount; ++f) {
        // The request uses the rows as they stand now, even when they differ from what was saved.
        request.settings.computerPlayer[f - 1] = computerPlayer_[f - 1] == 1;
        request.settings.playerNames[f - 1] = rows_[f - 1].name->text().toLatin1().toStdString();
    }
    applyComputerLevels(request.settings, levels());
    // Kept for the next turn as KVMANG.DAT keeps the boxes; a failure here
    // leaves the turn as chosen and the file as it was.
    writeLevelsFile(directory_, levels());
    request.random = &ctx_.session.random;
    request.clock = clock_;
    request.log = &log_->log();
    // The turn asks often; the window needs a look at its events only about
    // as often as its log is drawn.
    QPointer<LogWindow> log = log_;
    // The QPointer turns keepAlive into a no-op if the log window, which deletes itself on close,
    // is gone.
    request.keepAlive = [log] {
        if (log != nullptr) {
            log->keepAlive();
        }
    };
    // MakeNewTurn runs to completion before the cursor is restored and the log is finished.
    const MakeNewTurnResult result = MakeNewTurn(request);

    QApplication::restoreOverrideCursor();
    log_->finish(result.logKept);
    // With leaving_ set, closeEvent neither writes the manager file nor emits exited for this
    // path.
    leaving_ = true;
    close();
}

void TurnManagerScreen::closeEvent(QCloseEvent* event) {
    // Closed from outside, the screen leaves as "Exit Turn Manager" does:
    // the game master's choices are kept and Game Slots comes back.
    if (!leaving_) {
        writeManager();
        leaving_ = true;
        // Game Slots comes back once this screen is gone.
        QTimer::singleShot(0, this, [this] { emit exited(); });
    }
    QWidget::closeEvent(event);
}

bool TurnManagerScreen::eventFilter(QObject* watched, QEvent* event) {
    // Focus arriving on the read-only name box is passed to the exit button. Returning false still
    // lets the event through.
    if (watched == gameName_ && event->type() == QEvent::FocusIn) {
        exit_->setFocus();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::ui
