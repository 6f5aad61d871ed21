/*
 * Adds mailing to the Game Slots screen: Send Closed Turn and Import Turn File buttons, a small
 * status line under each family, and drag-and-drop import. refresh reads the turn status and the
 * sending records of the current slot's directory. It adds a sending record only while its digest
 * still matches the closed turn file, translates the English phrases, and sets labels, tooltips
 * and button states. Sending goes to ClosedTurnSender, whose recordsChanged signal runs refresh
 * again. Importing passes the chosen files to importPlayerTurns and reports each one.
 */
#include "ui/setup/game_slots_mail.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "mail/send_records.h"
#include "mail/turn_mail.h"
#include "turns/turn_status.h"
#include "ui/common/translation.h"
#include "ui/setup/closed_turn_sender.h"
#include "ui/setup/game_slots_screen.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

// The fixed words the turn status has for a family.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "computer player"),
    QT_TRANSLATE_NOOP("RuleText", "no closed turn"),
    QT_TRANSLATE_NOOP("RuleText", "opened turn damaged"),
    QT_TRANSLATE_NOOP("RuleText", "out of the game: no territory, army or ship"),
};

// The rest of what the turn status and the sending records say carries
// turn numbers, dates and addresses: each phrase is known by its shape and
// said again in the player's language with the same values. The first
// shape that fits wins, so the narrower ones come first.
struct StatusPhrase {
    // shape is matched against a whole phrase; text is the translatable form, whose %1, %2... take
    // the captures in order.
    const char* shape;
    const char* text;
};
// Order matters: "refused: KVGAME.DAT is damaged" fits the damaged shape with %1 "KVGAME.DAT"
// before the catch-all "refused: (.+)". Likewise "sent by hand on" is tried before "sent on".
constexpr StatusPhrase kStatusPhrases[] = {
    {R"(closed turn of turn (\d+) ready)",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "closed turn of turn %1 ready")},
    {R"(refused: closed turn of turn (\d+) of another game, the game is at turn (\d+))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail",
                       "refused: closed turn of turn %1 of another game, the game is at turn %2")},
    {R"(refused: closed turn of turn (\d+), the game is at turn (\d+))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail",
                       "refused: closed turn of turn %1, the game is at turn %2")},
    {R"(refused: (\S+) is damaged)",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "refused: %1 is damaged")},
    {R"(refused: (.+))", QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "refused: %1")},
    {R"(orders of turn (\d+) used)",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "orders of turn %1 used")},
    {R"(turn (\d+) closed)", QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 closed")},
    {R"(turn (\d+) still open \(stale\))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 still open (stale)")},
    {R"(turn (\d+) open, not closed yet)",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 open, not closed yet")},
    {R"(turn (\d+) played on after closing: close it again)",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 played on after closing: close it again")},
    {R"(new turn (\d+) to open)",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "new turn %1 to open")},
    {R"(turn (\d+) NOT sent)", QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 NOT sent")},
    {R"(turn (\d+) sent (.+))", QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 sent %2")},
    {R"(turn (\d+) handed (.+))", QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "turn %1 handed %2")},
    {R"(closed turn of turn (\d+) sent by hand on (.+) to (\S+))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "closed turn of turn %1 sent by hand on %2 to %3")},
    {R"(closed turn of turn (\d+) sent on (.+) to (\S+) by (.+))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "closed turn of turn %1 sent on %2 to %3 by %4")},
    {R"(closed turn of turn (\d+) handed to (.+) on (.+) for (\S+) \(sent once you pressed Send there\))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail",
                       "closed turn of turn %1 handed to %2 on %3 for %4 (sent once you pressed "
                       "Send there)")},
    {R"(closed turn of turn (\d+) NOT sent: (.+) ended with an error on (.+))",
     QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail",
                       "closed turn of turn %1 NOT sent: %2 ended with an error on %3")},
};

// The English abbreviations are compared literally in shownDate; tr() only looks them up by the
// same text.
constexpr const char* kMonths[] = {QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Jan"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Feb"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Mar"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Apr"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "May"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Jun"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Jul"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Aug"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Sep"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Oct"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Nov"),
                                   QT_TRANSLATE_NOOP("kv::ui::GameSlotsMail", "Dec")};

// "13 Dec 17:02" or "13 Dec" with the month in the player's language.
QString shownDate(const QString& english) {
    // Example: "13 Dec 17:02" captures "13", "Dec" and " 17:02", giving "13 " + the translated
    // "Dec" + " 17:02". Turn numbers and names do not fit the pattern, and an unknown month
    // returns the text unchanged.
    static const QRegularExpression date(R"(^(\d+) ([A-Z][a-z][a-z])( .*)?$)");
    const QRegularExpressionMatch m = date.match(english);
    if (!m.hasMatch()) {
        return english;
    }
    for (const char* month : kMonths) {
        if (m.captured(2) == QLatin1String(month)) {
            return m.captured(1) + " " + GameSlotsMail::tr(month) + m.captured(3);
        }
    }
    return english;
}

QString shownPhrase(const QString& english) {
    // When ruleText returns something other than its input, the part was one of the fixed texts
    // and is already translated.
    const QString fixed = ruleText(english.toStdString());
    if (fixed != english) {
        return fixed;
    }
    // The anchored expressions are built once, on the first call, so each must fit the whole part,
    // not a piece of it.
    static const std::vector<QRegularExpression> shapes = [] {
        std::vector<QRegularExpression> out;
        for (const StatusPhrase& phrase : kStatusPhrases) {
            out.emplace_back(QRegularExpression::anchoredPattern(phrase.shape));
        }
        return out;
    }();
    for (size_t p = 0; p < shapes.size(); ++p) {
        const QRegularExpressionMatch m = shapes[p].match(english);
        if (!m.hasMatch()) {
            continue;
        }
        QString text = GameSlotsMail::tr(kStatusPhrases[p].text);
        // One pass, so that a value holding "%2" stays as it is.
        QStringList values;
        // Every capture goes through shownDate, so a date inside a phrase gets its month
        // translated while other values pass through unchanged.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            values << shownDate(m.captured(i));
        }
        // The multi-argument arg() fills all placeholders at once. No shape in the table has more
        // than four captures.
        switch (values.size()) {
            case 1:
                return text.arg(values[0]);
            case 2:
                return text.arg(values[0], values[1]);
            case 3:
                return text.arg(values[0], values[1], values[2]);
            case 4:
                return text.arg(values[0], values[1], values[2], values[3]);
            default:
                return text;
        }
    }
    // A part that fits no shape is shown in English as it came.
    return english;
}

}  // namespace

QString GameSlotsMail::statusInWords(const QString& english) {
    // Status texts join phrases with "; ", and each one is translated separately. "turn 4 closed;
    // turn 4 sent 13 Dec" becomes two translated phrases joined by the translated separator.
    QStringList parts = english.split("; ");
    for (QString& part : parts) {
        part = shownPhrase(part);
    }
    return parts.join(tr("; "));
}

GameSlotsMail::GameSlotsMail(AppContext& ctx, GameSlotsScreen& screen)
    : QObject(&screen), ctx_(ctx), screen_(screen) {
    // The sender is a child of the screen, and each record change it reports redraws the status
    // lines.
    sender_ = new ClosedTurnSender(ctx_, &screen_);
    connect(sender_, &ClosedTurnSender::recordsChanged, this, &GameSlotsMail::refresh);
    // The file chooser is a replaceable function; by default it opens in the user's download
    // folder.
    chooseImportFiles = [this] {
        return QFileDialog::getOpenFileNames(
            &screen_, tr("Import Turn File"),
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
            tr("Turn files and saved messages (KVPLA*.DAT *.eml);;All files (*)"));
    };

    send_ = new QPushButton(tr("Send Closed Turn..."), &screen_);
    send_->setToolTip(tr("Mail the chosen family's closed turn to the game master"));
    send_->setGeometry(22, 414, 136, 28);
    connect(send_, &QPushButton::clicked, this, &GameSlotsMail::sendClosedTurn);
    import_ = new QPushButton(tr("Import Turn File..."), &screen_);
    import_->setToolTip(
        tr("Put a received new turn (KVPLAn.DAT, or the mail message carrying it) into this "
           "game"));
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
        // The status label lets mouse clicks through, so clicking it still chooses the family.
        status->setAttribute(Qt::WA_TransparentForMouseEvents);
        status_[f - 1] = status;
    }
    screen_.setAcceptDrops(true);
    // Drops arrive through eventFilter, which imports only while the Import button is visible and
    // enabled.
    screen_.installEventFilter(this);
    refresh();
}

// An empty path means no slot is current, and every caller treats it as "no game".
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
    // Slot names are stored padded, so trailing blanks are cut before the name goes into a mail
    // subject.
    return QString::fromLatin1(stripTrailingBlanks(ctx_.session.slotTable[slot - 1].name));
}

void GameSlotsMail::refresh() {
    const fs::path dir = slotDirectory();
    std::error_code ec;
    // Without a current directory or a selected row both buttons hide and the status lines are
    // cleared.
    const bool valid = !dir.empty() && fs::is_directory(dir, ec) && screen_.selectedRow() >= 0;
    // Game Slots locks "Close All Turns" while a turn is in play or being worked on.
    const bool idle = screen_.button("Close All Turns")->isEnabled();
    send_->setVisible(valid);
    import_->setVisible(valid);
    import_->setEnabled(valid && idle);
    const int family = screen_.chosenFamily();
    // Sending also needs a chosen family whose closed turn file exists in the directory.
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
        // The record is kept only if the closed turn file still has the digest it had when sent.
        // Closing the turn again changes the file, and the old "sent" text is dropped.
        if (sent[f - 1] && words[f - 1].closed != FamilyTurnStatus::Closed::None &&
            readFileBounded(closedTurnFile(dir, f), kMaxGameFileSize, closed) &&
            mail::fileDigest(closed) == sent[f - 1]->digest) {
            text += "; " + fromStd(mail::sentText(*sent[f - 1]));
            shortText = fromStd(mail::sentShortText(*sent[f - 1]));
        }
        // Translation comes after the record text has been appended, so both parts go through
        // statusInWords.
        text = statusInWords(text);
        shortText = statusInWords(shortText);
        QLabel* status = status_[f - 1];
        // The short text is cut to the label's width with an ellipsis; the full text is in the
        // option's tooltip.
        status->setText(
            status->fontMetrics().elidedText(shortText, Qt::ElideRight, status->width()));
        // A refused closed turn or a stale open turn turns the line red; any other state clears
        // the style.
        status_[f - 1]->setStyleSheet(words[f - 1].closed == FamilyTurnStatus::Closed::Refused ||
                                              words[f - 1].staleOpen
                                          ? "color: rgb(255, 96, 64);"
                                          : "");
        screen_.familyOption(f)->setToolTip(text);
        // Each of the three marks gets the family's full status in its tooltip, after the mark's
        // own name.
        for (int m = 0; m < 3; ++m) {
            static const char* const kMarkNames[3] = {
                QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "New turn"),
                QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "Opened turn"),
                QT_TRANSLATE_NOOP("kv::ui::GameSlotsScreen", "Closed turn")};
            screen_.familyMark(f, m)->setToolTip(GameSlotsScreen::tr(kMarkNames[m]) + " - " + text);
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
    // refresh runs after send returns to recompute the buttons and status lines from the files as
    // they now stand.
    sender_->send(dir, family, gameName());
    refresh();
}

void GameSlotsMail::importTurnFiles() {
    // An empty list (cancelled chooser) imports nothing and shows no box.
    const QStringList files = chooseImportFiles();
    if (!files.isEmpty()) {
        importFiles(files);
    }
}

void GameSlotsMail::importFiles(const QStringList& files) {
    const fs::path dir = slotDirectory();
    std::error_code ec;
    // Importing is refused with only a beep while no directory is set or a turn is in play.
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
    // With no outcomes, allPlaced starts false, so "Nothing to import." appears as a warning. Two
    // files with one placed also give a warning listing both.
    bool allPlaced = !outcomes.empty();
    int placedFamily = 0;
    for (const mail::Outcome& o : outcomes) {
        report += fromStd(o.origin) + ":\n  " + fromStd(o.text) + "\n";
        allPlaced = allPlaced && o.placed;
        if (o.placed) {
            // When several files are placed, the last placed family becomes the chosen one below.
            placedFamily = o.family;
        }
    }
    if (outcomes.empty()) {
        report = tr("Nothing to import.");
    }
    const int row = screen_.selectedRow();
    // The slot row is redrawn before choosing the family, so the family marks reflect the imported
    // files.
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
        // A drag is accepted only when it carries URLs and importing is currently possible;
        // otherwise it goes on to the screen's own handling.
        if (drag->mimeData()->hasUrls() && import_->isVisible() && import_->isEnabled()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == &screen_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList files;
        // Only local files are taken from a drop; if none remain, the drop is not accepted.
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
