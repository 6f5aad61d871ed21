/*
 * Turns English lines built by the game rules into the user's language. Each line is matched
 * against a table of known English patterns, the text at each %k is pulled out, and the translated
 * pattern is filled with those pieces. Pieces that may themselves be known text are translated
 * again through the same table, up to three levels down. Lists, castles and goods have only their
 * army wording, castle levels and goods names translated in place, while numbers and players' own
 * words stay as they are. Each public function keeps its own table, built on its first call; the
 * digest table is also reached from army lists, and only it falls back to single known words when
 * no pattern fits.
 */
#include "ui/turns/turn_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "ui/common/translation.h"

namespace kv::ui {

namespace {

// One shape of line: the English pattern (the translators' text) and what
// each of its %1, %2... holds, in order:
//   n  a number, kept;
//   v  a number with its change, "120 (+5)", kept;
//   r  text kept as it is (a reason, a player's own words);
//   t  text that may itself be a known shape or word (a place, a count);
//   l  names and armies joined with ", " and " and ";
//   c  a territory, perhaps with its castle level in brackets;
//   g  the goods of a castle, ", Iron 5 (+1)" each.
struct Shape {
    // One letter per placeholder, the k-th for %k; a %k past the end of this string is read as
    // 't', both when the expression is built and when the values are read.
    const char* holds;
    // Also the source text for translation. Its placeholders must appear in the order %1, %2, ...,
    // since capture group k is taken as %k.
    const char* english;
};

// Compared by pointer in translated, so only a table built with this very constant gets the
// single-word fallback.
constexpr const char* kDigest = "kv::ui::TurnDigestScreen";
constexpr const char* kTurns = "kv::ui::TurnManagerScreen";

// Longer shapes before the shorter ones they begin with.
constexpr Shape kDigestShapes[] = {
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                           "No earlier turn of this family is kept here: this is the position as "
                           "it stands.")},
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "No family is playing.")},
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                           "No earlier turn of this family is kept in the game directory.")},
    {"nr",
     QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "The kept copy of turn %1 cannot be read: %2")},
    {"tr", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Message from %1: \"%2\"")},
    {"t", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Message from %1")},
    {"llt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Enemy next to your %1: %2 in %3")},
    {"tl", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Enemy in your %1: %2")},
    {"tttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Castle under threat: %1 (%2), %3 of other families in or next to "
                               "it, %4 on guard")},
    {"t", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                            "No tax collected at %1 (0 %): set a tax on Territory Administration "
                            "to earn gold")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Sea battle won in %1 (Ship #%2 against %3): %4")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Sea battle lost in %1 (Ship #%2 against %3): %4")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Sea battle undecided in %1 (Ship #%2 against %3): %4")},
    {"tntt",
     QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Battle won at %1 (Army #%2 against %3): %4")},
    {"tntt",
     QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Battle lost at %1 (Army #%2 against %3): %4")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Battle undecided at %1 (Army #%2 against %3): %4")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Castle assault won at %1 (Army #%2 against %3): %4")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Castle assault lost at %1 (Army #%2 against %3): %4")},
    {"tntt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "Castle assault undecided at %1 (Army #%2 against %3): %4")},
    {"ttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle held at %1 (against %2): %3")},
    {"ttt",
     QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle defence lost at %1 (against %2): %3")},
    {"ttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                              "Castle assault undecided at %1 (against %2): %3")},
    {"nnnn", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "%1 of your %2 men left, %3 of their %4; the castle was taken")},
    {"nnnn", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                               "%1 of your %2 men left, %3 of their %4; the castle fell a level")},
    {"nnnn",
     QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 of your %2 men left, %3 of their %4")},
    {"tt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "yours %1, theirs %2")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "damage %1%")},
    {"ttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle gained: %1 (%2) from %3")},
    {"tt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle gained: %1 (%2)")},
    {"tt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Territory gained: %1 from %2")},
    {"t", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Territory gained: %1")},
    {"ttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle lost: %1 (%2) to %3")},
    {"tt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle lost: %1 (%2)")},
    {"tt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Territory lost: %1 to %2")},
    {"t", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Territory lost: %1")},
    {"tt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle built at %1: %2")},
    {"ttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle raised at %1: %2 (was %3)")},
    {"ttt",
     QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Castle knocked down at %1: %2 (was %3)")},
    {"nt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Army #%1 lost (last in %2)")},
    {"nt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Ship #%1 lost (last in %2)")},
    {"nt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Ship #%1 launched in %2")},
    {"nt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Spy #%1 lost (last in %2)")},
    {"vvn", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                              "Treasury: %1 gold, population %2 in %3 territory")},
    {"vvn", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen",
                              "Treasury: %1 gold, population %2 in %3 territories")},
    {"tttt", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "Forces: %1 (%2), %3, %4")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 army")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 armies")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 man")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 men")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 ship")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 ships")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 spy")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1 spies")},
    {"cvvg", QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "%1: gold %2, population %3%4")},
};

// Single words the rules put into those lines.
constexpr const char* kDigestWords[] = {
    QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "sunk"),
    QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "no castle"),
    QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "(none)"),
    QT_TRANSLATE_NOOP("kv::ui::TurnDigestScreen", "an unknown place"),
};

// Marks the castle levels and goods that kGood and kCastleLevel match for translation in the
// RuleText context; the array itself is never read, and those words are passed to ruleText
// instead.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Donjon"),
    QT_TRANSLATE_NOOP("RuleText", "Defenced"),
    QT_TRANSLATE_NOOP("RuleText", "Double Defenced"),
    QT_TRANSLATE_NOOP("RuleText", "Iron"),
    QT_TRANSLATE_NOOP("RuleText", "Wood"),
    QT_TRANSLATE_NOOP("RuleText", "Horses"),
    QT_TRANSLATE_NOOP("RuleText", "Food"),
    QT_TRANSLATE_NOOP("RuleText", "Textiles"),
};

// The first pattern that fits wins, so "refused: %1 is damaged" stands before "refused: %1", which
// would also fit the same line.
constexpr Shape kTurnShapes[] = {
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "computer player")},
    {"nn", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen",
                             "refused: closed turn of turn %1 of another game, the game is at "
                             "turn %2")},
    {"nn", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen",
                             "refused: closed turn of turn %1, the game is at turn %2")},
    {"r", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "refused: %1 is damaged")},
    {"r", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "refused: %1")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "closed turn of turn %1 ready")},
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "no closed turn")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "orders of turn %1 used")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "turn %1 closed")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "turn %1 still open (stale)")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "turn %1 open, not closed yet")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen",
                            "turn %1 played on after closing: close it again")},
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "opened turn damaged")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "new turn %1 to open")},
    {"",
     QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "out of the game: no territory, army or ship")},
};

// Read recursively: "in 1 d 5 h" fits "in %1", and its 't' piece "1 d 5 h" is matched again
// against this same table, where it fits "%1 d %2 h".
constexpr Shape kTimeShapes[] = {
    {"", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "now")},
    {"t", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "in %1")},
    {"t", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "%1 ago")},
    {"nn", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "%1 d %2 h")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "%1 d")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "%1 h")},
    {"n", QT_TRANSLATE_NOOP("kv::ui::TurnManagerScreen", "%1 min")},
};

// Put into expressions without escaping, so these words must hold no expression characters; any
// castle level or good matched through them is passed to ruleText.
const char* kGood = "Iron|Wood|Horses|Food|Textiles";
const char* kCastleLevel = "Donjon|Defenced|Double Defenced";

// The capture group for one kind of placeholder: 'n' allows a sign, 'v' an optional bracketed
// change such as " (+5)", 'g' any number of ", Iron 5 (+1)" entries, none included, and every
// other kind a lazy run of at least one character, which the ^...$ anchors stretch as needed.
QString holding(char kind) {
    switch (kind) {
        case 'n':
            return R"(([+-]?\d+))";
        case 'v':
            return R"((-?\d+(?: \([+-]\d+\))?))";
        case 'g':
            return QString(R"(((?:, (?:%1) -?\d+(?: \([+-]\d+\))?)*))").arg(kGood);
        default:
            return "(.+?)";
    }
}

// The English pattern as an anchored expression, its %k the k-th group.
QRegularExpression expressionOf(const Shape& shape) {
    // Only %1 to %9 are placeholders; any other %, as in "damage %1%" or "(0 %)", is copied as
    // escaped literal text.
    static const QRegularExpression placeholder("%([1-9])");
    const QString english = QString::fromLatin1(shape.english);
    QString pattern = "^";
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(english); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(english.mid(at, m.capturedStart() - at));
        const int k = m.captured(1).toInt();
        // For "Enemy in your %1: %2" with holds "tl", both groups are lazy text runs between the
        // escaped words.
        pattern += holding(k <= int(qstrlen(shape.holds)) ? shape.holds[k - 1] : 't');
        at = m.capturedEnd();
    }
    // The ^ and $ make a shape fit only a whole line, never a part of one.
    pattern += QRegularExpression::escape(english.mid(at)) + "$";
    return QRegularExpression(pattern);
}

// Puts every %k of `pattern` in one pass, so that a name holding "%1" stays.
QString fill(const QString& pattern, const QStringList& values) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const int k = pattern[i + 1].digitValue();
            // A %k past the last value, and a % not followed by 1 to 9, are copied unchanged; "in
            // %1" with the values ["5 h"] gives "in 5 h".
            if (k <= values.size()) {
                out += values[k - 1];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// expressions[i] is the expression of shapes[i]; context is the translation context for every
// shape in the table.
struct Table {
    const char* context;
    const Shape* shapes;
    size_t count;
    std::vector<QRegularExpression> expressions;
};

template <size_t N>
Table tableOf(const char* context, const Shape (&shapes)[N]) {
    // N is the length of the array, so every shape gets its expression.
    Table t{context, shapes, N, {}};
    for (const Shape& shape : shapes) {
        t.expressions.push_back(expressionOf(shape));
    }
    return t;
}

// Built once on first use and shared by digestText and the army counts in joinedList.
Table& digestTable() {
    static Table table = tableOf(kDigest, kDigestShapes);
    return table;
}

// Declared ahead because joinedList calls it for the men counts, and translated calls joinedList.
QString translated(Table& table, const QString& text, int depth);

// The fallback for digest text that fits no shape: one of kDigestWords is translated, a castle
// level goes to ruleText, and anything else, such as a name, is returned as it is.
QString digestWord(const QString& text) {
    for (const char* word : kDigestWords) {
        if (text == QLatin1String(word)) {
            return QCoreApplication::translate(kDigest, word);
        }
    }
    static const QRegularExpression level(QString("^(?:%1)$").arg(kCastleLevel));
    if (level.match(text).hasMatch()) {
        return ruleText(text.toStdString());
    }
    return text;
}

// "Cartan Army #2 (40 men) and Borg Army #1 (1 man)", or territories
// joined the same way.
QString joinedList(const QString& text) {
    // Each " Army #2 (40 men)" is rebuilt from a translated template, with its count translated
    // through the digest table at depth 1, where "40 men" fits "%1 men"; the names and ", "
    // between armies are copied unchanged.
    static const QRegularExpression army(R"( Army #(\d+) \((\d+ m[ae]n)\))");
    static const QRegularExpression and_(" and ");
    QString out;
    qsizetype at = 0;
    for (auto it = army.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += QCoreApplication::translate("kv::ui::TurnDigestScreen", " Army #%1 (%2)")
                   .arg(m.captured(1), translated(digestTable(), m.captured(2), 1));
        at = m.capturedEnd();
    }
    out += text.mid(at);
    // Every " and " left in the rebuilt text is translated, which also joins territory lists that
    // hold no army.
    return out.replace(and_, QCoreApplication::translate("kv::ui::TurnDigestScreen", " and "));
}

// The first group is greedy, so only the last brackets count: "Hollow (Donjon)" keeps "Hollow" and
// translates the level, and text without a known level in final brackets comes back unchanged.
QString castleOf(const QString& text) {
    static const QRegularExpression level(QString(R"(^(.*) \((%1)\)$)").arg(kCastleLevel));
    const auto m = level.match(text);
    if (!m.hasMatch()) {
        return text;
    }
    return QString("%1 (%2)").arg(m.captured(1), ruleText(m.captured(2).toStdString()));
}

// Only the good's name after each ", " is swapped, so ", Iron 5 (+1), Wood 3" keeps its numbers;
// an empty goods part stays empty.
QString goodsOf(const QString& text) {
    static const QRegularExpression good(QString("(, )(%1) ").arg(kGood));
    QString out;
    qsizetype at = 0;
    for (auto it = good.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += ", " + ruleText(m.captured(2).toStdString()) + " ";
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString translated(Table& table, const QString& text, int depth) {
    // Shapes are tried in table order and the first fit wins, so "Territory gained: A from B" is
    // read by "Territory gained: %1 from %2" before "Territory gained: %1" could take it whole.
    for (size_t i = 0; i < table.count; ++i) {
        const auto m = table.expressions[i].match(text);
        if (!m.hasMatch()) {
            continue;
        }
        const Shape& shape = table.shapes[i];
        QStringList values;
        // Groups follow the English order, so group k is %k; every piece is gathered before the
        // pattern is filled.
        for (int k = 1; k <= m.lastCapturedIndex(); ++k) {
            const QString part = m.captured(k);
            const char kind = k <= int(qstrlen(shape.holds)) ? shape.holds[k - 1] : 't';
            switch (kind) {
                case 't':
                    // Recursion stops past depth 3, and the piece is then kept in English.
                    // Example: "Castle gained: Hollow (Donjon)" gives the t pieces "Hollow" and
                    // "Donjon"; neither fits a shape, so digestWord returns the name as it is and
                    // sends the level to ruleText.
                    values << (depth < 3 ? translated(table, part, depth + 1) : part);
                    break;
                case 'l':
                    values << joinedList(part);
                    break;
                case 'c':
                    values << castleOf(part);
                    break;
                case 'g':
                    values << goodsOf(part);
                    break;
                // 'n', 'v' and 'r' pieces are kept as they are.
                default:
                    values << part;
                    break;
            }
        }
        // The translated pattern is looked up by its English source text in the table's context,
        // then filled in one pass.
        return fill(QCoreApplication::translate(table.context, shape.english), values);
    }
    // When no shape fits, only the digest table tries single words; lines for the other tables
    // come back in English.
    return table.context == kDigest ? digestWord(text) : text;
}

}  // namespace

// Each call starts at depth 0 with the shared digest table.
QString digestText(const std::string& english) {
    return translated(digestTable(), QString::fromStdString(english), 0);
}

// A family's status is several parts joined with "; ", such as "computer player; turn 5 closed",
// each translated on its own; the separator itself stays untranslated.
QString familyTurnText(const std::string& english) {
    static Table table = tableOf(kTurns, kTurnShapes);
    QStringList parts = QString::fromStdString(english).split("; ");
    for (QString& part : parts) {
        part = translated(table, part, 0);
    }
    return parts.join("; ");
}

QString relativeTimeText(const std::string& english) {
    // Uses the same context as familyTurnText but a table of its own, so time shapes and turn
    // shapes never compete.
    static Table table = tableOf(kTurns, kTimeShapes);
    return translated(table, QString::fromStdString(english), 0);
}

}  // namespace kv::ui
