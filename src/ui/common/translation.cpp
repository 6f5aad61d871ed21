/*
 * Keeps at most two translators installed, the game's own file and Qt's base one, in a
 * function-local record together with the active language code. useLanguage always removes the
 * previous pair first, so switching languages never stacks translators, and on any failure the
 * record says "en". languageFor and desktopLanguage pick a code from the player's saved choice or
 * the desktop's preferred languages, limited to kScreenLanguages.
 */
#include "ui/common/translation.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ui/common/media_paths.h"

namespace kv::ui {

namespace {

struct InstalledLanguage {
    QString code = "en";
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

InstalledLanguage& installed() {
    static InstalledLanguage language;
    return language;
}

void removeTranslators(InstalledLanguage& l) {
    for (auto* t : {&l.ours, &l.qt}) {
        if (*t) {
            // The translator is removed from the application before its object is destroyed by
            // reset.
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
}

}  // namespace

bool isScreenLanguage(const QString& code) {
    for (const auto& l : kScreenLanguages) {
        if (code == QLatin1String(l.code)) {
            return true;
        }
    }
    return false;
}

QString desktopLanguage() {
    // "de-AT" or "de_DE" speaks "de"; the desktop's order is the player's.
    for (const QString& wanted : QLocale::system().uiLanguages()) {
        // Example: "de-AT" and "de_DE" both become "de", then are lower-cased before the check.
        const QString code = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (isScreenLanguage(code.toLower())) {
            return code.toLower();
        }
    }
    return "en";
}

QString languageFor(const std::string& choice) {
    const QString code = QString::fromStdString(choice);
    // A saved choice is compared exactly as stored, while desktop codes are lower-cased first.
    return isScreenLanguage(code) ? code : desktopLanguage();
}

bool useLanguage(const QString& code) {
    InstalledLanguage& l = installed();
    removeTranslators(l);
    l.code = "en";
    // "en" succeeds with no translators; an unknown code fails and also leaves English.
    if (code == "en" || !isScreenLanguage(code)) {
        return code == "en";
    }
    auto ours = std::make_unique<QTranslator>();
    // Without the game's own file the language fails and English stays; Qt's file below is
    // optional.
    if (!ours->load("korvanth_" + code, mediaDirectory() + "/translations")) {
        return false;
    }
    QCoreApplication::installTranslator(ours.get());
    l.ours = std::move(ours);
    // Qt's standard buttons and dialogs, where the desktop has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        l.qt = std::move(qt);
    }
    // The code is recorded only once the game's own translator is installed.
    l.code = code;
    return true;
}

QString currentLanguage() {
    return installed().code;
}

}  // namespace kv::ui
