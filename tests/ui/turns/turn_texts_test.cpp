// The lines the rules build in English reach the screen in the player's
// language: each known shape is translated as one pattern with its names and
// numbers carried over, the words inside it too; without a translation the
// line stays exactly as the rules wrote it.
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "gamedata/clock.h"
#include "turns/new_game.h"
#include "turns/turn_digest.h"
#include "ui/turns/turn_texts.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Marks what it translates: patterns in [ ], rule texts in < >.
class MarkingTranslator : public QTranslator {
  public:
    // Returns "<source>" for the RuleText context and "[source]" for the two screen contexts. For
    // any other context it returns an empty string, so Qt falls back to the untranslated text
    // there.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QByteArray c(context);
        if (c == "RuleText") {
            return QString("<%1>").arg(QString::fromUtf8(source));
        }
        if (c == "kv::ui::TurnDigestScreen" || c == "kv::ui::TurnManagerScreen") {
            return "[" + QString::fromUtf8(source) + "]";
        }
        return {};
    }
    // Reports itself as not empty even though no translation file is loaded, since it answers
    // every call itself.
    bool isEmpty() const override { return false; }
};

// Holds a text function, the English line passed to it, and what that function must return under
// MarkingTranslator.
struct TextCase {
    QString (*shown)(const std::string&);
    const char* english;
    const char* marked;
};

// In each marked form the outer brackets show the whole line matched as one pattern. Inner
// brackets show pieces translated on their own, such as "[2 armies]" and "[310 men]", and angle
// brackets show rule names such as <Donjon> and <Iron>. A line of no known shape comes back
// unmarked.
const TextCase kTextCases[] = {
    {digestText,
     "Battle won at Arcadia (Army #3 against Cartan): 120 of your 300 men left, 0 of their 200; "
     "the castle was taken",
     "[Battle won at Arcadia (Army #3 against Cartan): [120 of your 300 men left, 0 of their 200; "
     "the castle was taken]]"},
    {digestText, "Sea battle lost in Sea 3 (Ship #2 against (none)): yours sunk, theirs damage 40%",
     "[Sea battle lost in Sea 3 (Ship #2 against [(none)]): [yours [sunk], theirs [damage 40%]]]"},
    {digestText, "Forces: 2 armies (310 men), 1 ship, 0 spies",
     "[Forces: [2 armies] ([310 men]), [1 ship], [0 spies]]"},
    {digestText, "Treasury: 1200 (+50) gold, population 5000 (-20) in 1 territory",
     "[Treasury: 1200 (+50) gold, population 5000 (-20) in 1 territory]"},
    {digestText, "Arcadia (Double Defenced): gold 300 (+20), population 900, Iron 5 (+1), Horses 2",
     "[Arcadia (<Double Defenced>): gold 300 (+20), population 900, <Iron> 5 (+1), <Horses> 2]"},
    {digestText,
     "Enemy next to your Arcadia and Borea: Cartan Army #2 (40 men) and Leibner Army #1 (1 man) "
     "in Cimmeria",
     "[Enemy next to your Arcadia[ and ]Borea: Cartan[ Army #2 ([40 men])][ and ]Leibner[ Army "
     "#1 ([1 man])] in Cimmeria]"},
    {digestText,
     "Castle under threat: Arcadia (Donjon), 41 men of other families in or next to it, 1 man on "
     "guard",
     "[Castle under threat: Arcadia (<Donjon>), [41 men] of other families in or next to it, [1 "
     "man] on guard]"},
    // A player's own words are never touched, whatever they look like.
    {digestText, "Message from Cartan: \"Peace? (yes): 3 men\"",
     "[Message from Cartan: \"Peace? (yes): 3 men\"]"},
    {digestText, "Castle raised at Arcadia: Defenced (was Donjon)",
     "[Castle raised at Arcadia: <Defenced> (was <Donjon>)]"},
    {digestText, "Army #3 lost (last in an unknown place)",
     "[Army #3 lost (last in [an unknown place])]"},
    {digestText, "A line of a shape nobody knows", "A line of a shape nobody knows"},
    {familyTurnText, "no closed turn; turn 5 open, not closed yet",
     "[no closed turn]; [turn 5 open, not closed yet]"},
    {familyTurnText, "refused: KVCLS3.DAT is damaged", "[refused: KVCLS3.DAT is damaged]"},
    {familyTurnText, "refused: closed turn of turn 3 of another game, the game is at turn 3",
     "[refused: closed turn of turn 3 of another game, the game is at turn 3]"},
    {relativeTimeText, "in 2 d 5 h", "[in [2 d 5 h]]"},
    {relativeTimeText, "3 min ago", "[[3 min] ago]"},
};

}  // namespace

class TurnTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void englishStaysAsTheRulesWroteIt() {
        for (const TextCase& c : kTextCases) {
            // With no translator installed, each function must return the English exactly, not
            // merely something similar.
            QCOMPARE(c.shown(c.english), QString::fromUtf8(c.english));
        }
    }

    void eachShapeIsTranslatedWithItsNamesAndWords() {
        MarkingTranslator marking;
        // The translator is installed only for this loop and removed after it, so the other test
        // functions see plain English.
        QCoreApplication::installTranslator(&marking);
        for (const TextCase& c : kTextCases) {
            QCOMPARE(c.shown(c.english), QString::fromUtf8(c.marked));
        }
        QCoreApplication::removeTranslator(&marking);
    }

    // The rules' own lines, not copies of them: a change of wording there
    // that the screen no longer knows shows here.
    void everyLineOfARealDigestHasItsShape() {
        // Family 2 is the family whose digest is built and checked.
        constexpr int family = 2;
        GameState before;
        FamilySet all{};
        all.fill(true);
        distributeDefault(before, all);
        Random random(5);
        // The error pointer is null and the result is not checked here; the QVERIFY on own below
        // catches a game with no land for the family.
        buildNewGame(before, 1000, 25000, DateTime{2025, 1, 2, 8, 9, 10}, random, nullptr);
        before.header.set(3, "02-03-2025", "09:10:11");
        int own = 0;
        // Stops at the first territory owned by family 2, because own becomes non-zero.
        for (int t = 1; t <= kTerritoryCount && own == 0; ++t) {
            own = before.territory(t).owner == family ? t : 0;
        }
        QVERIFY(own != 0);
        // An army of the family that is gone by now, and another family's
        // army standing in its land.
        before.army(family, 1).location = uint8_t(own);
        before.army(family, 1).soldiers = 10;
        GameState now = before;
        now.header.set(4, "09-03-2025", "09:10:11");
        now.army(family, 1) = Army{};
        // family % kFamilyCount + 1 is the next family, 3 here, wrapping the last family round to
        // 1; its army entering family 2's land is meant to give an enemy line.
        now.army(family % kFamilyCount + 1, 1).location = uint8_t(own);
        now.army(family % kFamilyCount + 1, 1).soldiers = 5;
        // A change in population and castle goods makes the territory line carry signed
        // differences.
        now.territory(own).population += 7;
        now.territory(own).castleGoods[0] += 3;
        // The first territory owned by another family is handed to family 2, and the loop stops
        // after that one.
        for (int t = 1; t <= kTerritoryCount; ++t) {
            if (isFamily(now.territory(t).owner) && now.territory(t).owner != family) {
                now.territory(t).owner = family;  // one taken from another family
                break;
            }
        }
        const TurnDigest digest = computeTurnDigest(&before, now, family);
        // At least six lines prove that the changes above really produced lines to check.
        QVERIFY(digest.lines.size() >= 6);
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        for (const DigestLine& line : digest.lines) {
            const QString shown = digestText(line.text);
            // A leading '[' means the whole line matched a pattern of the screen's context; a line
            // left as the rules wrote it would begin with a letter.
            QVERIFY2(shown.startsWith('['), qPrintable(shown));
        }
        QCoreApplication::removeTranslator(&marking);
    }
};

KV_UI_TEST_MAIN(TurnTextsTest)
#include "turn_texts_test.moc"
