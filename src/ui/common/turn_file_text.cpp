/*
 * Turns a TurnFileInfo and a file path into one sentence in the player's language that says what
 * the file is. turnFileText picks a whole sentence pattern from what the info holds. The patterns
 * are: unreadable and unknown, unreadable but of a named kind, or readable with no date, a date,
 * or a date and time. It fills the pattern with the file name, the kind phrase from kindText and
 * the turn number. A family's file gets a second sentence with its territory count.
 */
#include "ui/common/turn_file_text.h"

#include <QCoreApplication>

#include "gamedata/world_tables.h"
#include "ui/common/game_text.h"

namespace kv::ui {

namespace {

// Looks `english` up under the TurnFileText context. Translators only see a text if it is also
// marked with QT_TRANSLATE_NOOP under that same context, as each caller here does.
QString text(const char* english) {
    return QCoreApplication::translate("TurnFileText", english);
}

// The file's kind as the sentences name it.
QString kindText(const TurnFileInfo& info) {
    // Family 0 means no family: the name stays empty and each turn kind falls back to its pattern
    // without a family.
    const QString family =
        info.family != 0 ? QString::fromStdString(world().familyName(info.family)) : QString();
    switch (info.kind) {
        case TurnFileInfo::Kind::Game:
            return text(QT_TRANSLATE_NOOP("TurnFileText", "the game master's game file"));
        case TurnFileInfo::Kind::OldGame:
            return text(QT_TRANSLATE_NOOP("TurnFileText", "the game master's previous game file"));
        case TurnFileInfo::Kind::NewTurn:
            return family.isEmpty()
                       ? text(QT_TRANSLATE_NOOP("TurnFileText", "a new turn"))
                       : text(QT_TRANSLATE_NOOP("TurnFileText", "a new turn of the %1 family"))
                             .arg(family);
        case TurnFileInfo::Kind::OpenedTurn:
            return family.isEmpty()
                       ? text(QT_TRANSLATE_NOOP("TurnFileText", "a turn in play"))
                       : text(QT_TRANSLATE_NOOP("TurnFileText", "a turn in play of the %1 family"))
                             .arg(family);
        case TurnFileInfo::Kind::ClosedTurn:
            return family.isEmpty()
                       ? text(QT_TRANSLATE_NOOP("TurnFileText", "a closed turn"))
                       : text(QT_TRANSLATE_NOOP("TurnFileText", "a closed turn of the %1 family"))
                             .arg(family);
        // Unknown breaks out to the generic phrase below, as does any kind value not matched by a
        // case.
        case TurnFileInfo::Kind::Unknown:
            break;
    }
    return text(QT_TRANSLATE_NOOP("TurnFileText", "a KORVANTH game or turn file"));
}

}  // namespace

QString turnFileText(const std::filesystem::path& file, const TurnFileInfo& info) {
    const QString name = QString::fromStdString(file.filename().string());
    // Why a file could not be read comes from the system and stays as it says.
    const QString problem = QString::fromStdString(info.problem);
    // An unreadable file gets no turn or date. An unknown kind says it may not be a game file at
    // all, while any other kind names what the file claims to be.
    if (!info.readable) {
        if (info.kind == TurnFileInfo::Kind::Unknown) {
            return text(QT_TRANSLATE_NOOP("TurnFileText",
                                          "%1 is not a KORVANTH game or turn file, or it is "
                                          "damaged (%2)."))
                .arg(name, problem);
        }
        return text(QT_TRANSLATE_NOOP("TurnFileText",
                                      "%1 is named as %2, but it cannot be read (%3)."))
            .arg(name, kindText(info), problem);
    }
    const QString turn = QString::number(info.turn);
    QString said;
    // There are three patterns, chosen by how much of the date is known: none, the day only, or
    // day and time. For example, a date with an empty time gives "X is a new turn: turn 3, made on
    // <long date>."
    if (info.date.empty()) {
        said = text(QT_TRANSLATE_NOOP("TurnFileText", "%1 is %2: turn %3."))
                   .arg(name, kindText(info), turn);
    } else if (info.time.empty()) {
        said = text(QT_TRANSLATE_NOOP("TurnFileText", "%1 is %2: turn %3, made on %4."))
                   .arg(name, kindText(info), turn, longDate(info.date));
    } else {
        said = text(QT_TRANSLATE_NOOP("TurnFileText", "%1 is %2: turn %3, made on %4 at %5."))
                   .arg(name, kindText(info), turn, longDate(info.date),
                        QString::fromStdString(info.time));
    }
    // The count sentence is added only for a family's file. Exactly 1 takes the singular pattern;
    // any other count, 0 included, takes the plural.
    if (info.family != 0) {
        said += ' ';
        said += info.territoriesHeld == 1
                    ? text(QT_TRANSLATE_NOOP("TurnFileText", "The family holds %1 territory."))
                          .arg(info.territoriesHeld)
                    : text(QT_TRANSLATE_NOOP("TurnFileText", "The family holds %1 territories."))
                          .arg(info.territoriesHeld);
    }
    return said;
}

}  // namespace kv::ui
