/*
 * Adds three bold check boxes for how the screens are shown, each seeded from the matching flag of
 * the shared look settings and stacked 24 pixels apart from `top`. Toggling any box sets its flag
 * through a pointer-to-member, writes the whole look to the program directory and calls the
 * look-changed hook, so every change is saved and announced on its own.
 */
#include "ui/player/look_options.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QtDebug>

#include "ui/common/app_context.h"

namespace kv::ui {

namespace {

// Each box spans the screen's width less 40 pixels on either side, so the screen needs its final
// width before this runs.
QCheckBox* lookBox(QWidget& screen, const QString& text, const QString& name, const QString& tip,
                   bool value, int top) {
    auto* box = new QCheckBox(text, &screen);
    box->setObjectName(name);
    box->setToolTip(tip);
    QFont f = box->font();
    f.setPointSize(10);
    f.setBold(true);
    box->setFont(f);
    box->setGeometry(40, top, screen.width() - 80, 24);
    // Set before the toggled connections are made in addLookChoices, so seeding the start value
    // neither writes the settings nor calls the hook.
    box->setChecked(value);
    return box;
}

}  // namespace

LookChoices addLookChoices(QWidget& screen, AppContext& ctx, int top) {
    LookChoices c;
    c.oneToOne = lookBox(screen,
                         QCoreApplication::translate("kv::ui::OptionsScreen",
                                                     "Keep the screens at their own size (1:1)"),
                         "lookOneToOne",
                         QCoreApplication::translate(
                             "kv::ui::OptionsScreen",
                             "Off: the screens grow with the window to the largest size that fits"),
                         ctx.look.oneToOne, top);
    c.highContrast = lookBox(
        screen,
        QCoreApplication::translate("kv::ui::OptionsScreen",
                                    "High contrast (bright text on black, plain buttons)"),
        "lookHighContrast",
        QCoreApplication::translate(
            "kv::ui::OptionsScreen",
            "Every text at least 4.5:1 against its background; the skin's pictures are not shown"),
        ctx.look.highContrast, top + 24);
    c.familyMarks = lookBox(
        screen,
        QCoreApplication::translate("kv::ui::OptionsScreen",
                                    "Family marks (each family's number on battle pieces and map)"),
        "lookFamilyMarks",
        QCoreApplication::translate("kv::ui::OptionsScreen",
                                    "Tells the families apart by more than their colours"),
        ctx.look.familyMarks, top + 48);
    // One factory serves all three boxes: `field` picks which LookSettings flag the returned slot
    // writes, for example &LookSettings::highContrast for the second box.
    auto choose = [&ctx](bool LookSettings::*field) {
        return [&ctx, field](bool on) {
            ctx.look.*field = on;
            // A failed write is only logged; the flag stays changed in memory and the hook still
            // runs, so the screens follow the change even when it was not saved.
            if (!WriteLookSettings(ctx.session.programDirectory, ctx.look)) {
                qWarning("The look could not be written to %s",
                         ctx.session.programDirectory.string().c_str());
            }
            if (ctx.lookChanged) {
                ctx.lookChanged();
            }
        };
    };
    QObject::connect(c.oneToOne, &QCheckBox::toggled, &screen, choose(&LookSettings::oneToOne));
    QObject::connect(c.highContrast, &QCheckBox::toggled, &screen,
                     choose(&LookSettings::highContrast));
    QObject::connect(c.familyMarks, &QCheckBox::toggled, &screen,
                     choose(&LookSettings::familyMarks));
    return c;
}

}  // namespace kv::ui
