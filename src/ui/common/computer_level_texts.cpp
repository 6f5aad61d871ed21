// The computer levels' names and summaries as the rules give them, listed
// once for the translators; the New Game and Turn Manager screens show them
// through ruleText.
#include <QtGlobal>

namespace kv::ui {

namespace {

[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Classic"),
    QT_TRANSLATE_NOOP("RuleText", "Squire"),
    QT_TRANSLATE_NOOP("RuleText", "Knight"),
    QT_TRANSLATE_NOOP("RuleText", "Warlord"),
    QT_TRANSLATE_NOOP("RuleText", "the original computer player: simple rules and coin tosses"),
    QT_TRANSLATE_NOOP("RuleText",
                      "raises armies, takes the nearest free land, keeps an army on its borders, "
                      "fills its castle guards and fights only the battles it has won in a "
                      "forecast"),
    QT_TRANSLATE_NOOP("RuleText",
                      "also raises armies faster and larger, taxes harder and sends spies to look "
                      "at enemy castles"),
    QT_TRANSLATE_NOOP("RuleText",
                      "also raises new castles, storms the castles its spies and forecasts say "
                      "will fall, tries every standard tactics set in its forecasts and lets the "
                      "tactics adviser choose the tactics of its attacks"),
};

}  // namespace

}  // namespace kv::ui
