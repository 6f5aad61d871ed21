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

struct ScreenLanguage {
    const char* code;  // as KVLOOK.TXT stores it
    const char* name;  // in its own language, for the choice in Options
};
inline constexpr ScreenLanguage kScreenLanguages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}};

bool isScreenLanguage(const QString& code);
// The first of the desktop's languages the screens speak, else English.
QString desktopLanguage();
// What a stored choice means: a language the screens speak, or the
// desktop's when the choice is empty or unknown.
QString languageFor(const std::string& choice);
// Makes `code` the screens' language from the next text on: our translation
// and Qt's own (for its standard buttons). False, with English in place,
// when the translation cannot be read.
bool useLanguage(const QString& code);
// The language in use ("en" until useLanguage says otherwise).
QString currentLanguage();

}  // namespace kv::ui
