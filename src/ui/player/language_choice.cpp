/*
 * Builds the Options screen's language picker: a bold caption and a combo box whose entries carry
 * a language code as item data. Activating an entry stores that code in the shared look settings,
 * writes them to the program directory and calls the context's look-changed hook.
 */
#include "ui/player/language_choice.h"

#include <QComboBox>
#include <QLabel>
#include <QtDebug>

#include "ui/common/app_context.h"
#include "ui/common/translation.h"

namespace kv::ui {

QComboBox* addLanguageChoice(QWidget& screen, AppContext& ctx, int left, int top) {
    auto* label = new QLabel(QCoreApplication::translate("LanguageChoice", "Language:"), &screen);
    QFont f = label->font();
    f.setPointSize(10);
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(left, top, 100, 26);
    auto* list = new QComboBox(&screen);
    list->setObjectName("language");
    list->setGeometry(left + 100, top, 200, 26);
    // Each language is named in its own words, so a player finds theirs
    // whatever the screens speak now.
    const QString desktop = desktopLanguage();
    // Only a desktop language that matches one of the listed codes gets this extra first entry;
    // its item data is an empty QString, so choosing it stores an empty language.
    for (const ScreenLanguage& l : kScreenLanguages) {
        if (QLatin1String(l.code) == desktop) {
            list->addItem(QCoreApplication::translate("LanguageChoice", "Desktop's (%1)")
                              .arg(QString::fromUtf8(l.name)),
                          QString());
        }
    }
    for (const ScreenLanguage& l : kScreenLanguages) {
        list->addItem(QString::fromUtf8(l.name), QString::fromLatin1(l.code));
    }
    // findData gives -1 for a code not in the list, so an empty or unknown stored language selects
    // row 0: the desktop entry when one was added, otherwise the first listed language.
    const int chosen = list->findData(QString::fromStdString(ctx.look.language));
    list->setCurrentIndex(ctx.look.language.empty() || chosen < 0 ? 0 : chosen);
    label->setBuddy(list);
    list->setAccessibleName(QCoreApplication::translate("LanguageChoice", "Language"));
    list->setToolTip(QCoreApplication::translate(
        "LanguageChoice",
        "The screens' language; game files, turns, messages and logs stay in English, so that "
        "players of every language share one game"));
    // The lambda holds ctx by reference, so the context must outlive the screen. A failed write is
    // only logged; the choice stays in memory and the hook still runs.
    QObject::connect(list, &QComboBox::activated, &screen, [&ctx, list](int index) {
        ctx.look.language = list->itemData(index).toString().toStdString();
        if (!WriteLookSettings(ctx.session.programDirectory, ctx.look)) {
            qWarning("The look could not be written to %s",
                     ctx.session.programDirectory.string().c_str());
        }
        if (ctx.lookChanged) {
            ctx.lookChanged();
        }
    });
    return list;
}

}  // namespace kv::ui
