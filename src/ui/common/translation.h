#pragma once
// The screens speak the player's language; the game files, turn files,
// messages and logs keep the game's own English, so players with different
// languages share one game. English is the texts as written in the code and
// needs no translation file.
#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace kv::ui {

// A fixed text the rules hand to a screen (a kind of men, a good), in the
// player's language. Each such text is listed once for the translators with
// QT_TRANSLATE_NOOP("RuleText", "...") in the screen file that shows it;
// texts built with numbers in them are not looked up and stay English.
inline QString ruleText(std::string_view english) {
    const std::string key(english);
    return QCoreApplication::translate("RuleText", key.c_str());
}

}  // namespace kv::ui
