/*
 * A label that a screen places in its layout and fills through showDone, showRefusal or
 * clearStatus, all of which go through showText to set colour, type size, tool tip and the screen
 * reader announcement. The rest is a fixed table of button tool tips keyed by English caption.
 * applyButtonTips walks a window's buttons and navigation labels and gives each one without a tip
 * its entry, finding translated captions by trying the screen's translation contexts. Numbers in a
 * tip are filled in after it is translated.
 */
#include "ui/common/status_line.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>

#include "turns/costs.h"
#include "ui/common/accessibility.h"
#include "ui/common/nav_labels.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

StatusLine::StatusLine(QWidget* parent, const QRect& where) : QLabel(parent) {
    setObjectName("StatusLine");
    setGeometry(where);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Never in the way of the controls around it: clicks pass through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = font();
    // 8 points is only the starting size; showText may shrink it for a long text.
    f.setPointSize(8);
    setFont(f);
    a11y::makeLive(*this);
    // Starts empty with kind None, in the captions' colour.
    clearStatus();
}

void StatusLine::showText(const QString& text, Kind kind) {
    // Empty text always counts as None, but the colour below still follows the kind passed.
    kind_ = text.isEmpty() ? Kind::None : kind;
    QPalette pal = palette();
    // Refusals in a warm orange that stays legible on the brown background
    // and on the skin; results in the captions' yellow.
    pal.setColor(QPalette::WindowText,
                 kind == Kind::Refused ? QColor(255, 180, 120) : ScreenLook::text());
    setPalette(pal);
    // A long explanation takes a smaller type rather than being cut off.
    QFont f = font();
    // Tries 8 down to 6.5 points in half steps and keeps the first size whose wrapped text fits
    // the label's height; when none fits, the loop ends with 6.5.
    for (double size : {8.0, 7.5, 7.0, 6.5}) {
        f.setPointSizeF(size);
        const QRect need =
            QFontMetrics(f).boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, text);
        // Example: in a 24 pixel label, a text needing 30 at 8, 26 at 7.5 and 22 at 7 is shown at
        // 7 points.
        if (need.height() <= height()) {
            break;
        }
    }
    setFont(f);
    setText(text);
    setToolTip(text);
    // Raised so controls a screen creates after it in the same strip do not cover it.
    raise();
    // An empty text is not announced; refusals are announced with the flag set.
    if (!text.isEmpty()) {
        a11y::announce(*this, kind == Kind::Refused);
    }
}

void StatusLine::showDone(const QString& text) {
    showText(text, Kind::Done);
}

void StatusLine::showRefusal(const QString& text) {
    showText(text, Kind::Refused);
}

void StatusLine::clearStatus() {
    showText({}, Kind::None);
}

namespace {

// A button's tip, known by the button's English caption; `first` and
// `second` fill the tip's %1 and %2.
struct ButtonTip {
    // The English caption, compared exactly and with case.
    const char* caption;
    const char* tip;
    // -1 means the tip has no such placeholder, and tipText then skips that arg call.
    int first = -1;
    int second = -1;
};

// QT_TRANSLATE_NOOP only marks the tips for extraction under the "ButtonTip" context; they are
// translated when tipText builds them. The captions are not marked: they are matched against the
// screens' own translations.
const ButtonTip kTips[] = {
    // Navigation and common buttons.
    {"Help", QT_TRANSLATE_NOOP("ButtonTip", "Open the help page of this screen (F1)")},
    {"Quit", QT_TRANSLATE_NOOP("ButtonTip", "Close this screen and go back")},
    {"Game Slots", QT_TRANSLATE_NOOP("ButtonTip", "Back to the Game Slots: open or close turns")},
    {"Messages", QT_TRANSLATE_NOOP(
                     "ButtonTip", "Read this turn's events and messages, write to other families")},
    {"Map",
     QT_TRANSLATE_NOOP("ButtonTip", "The map with your territories, armies, spies and ships")},
    {"Battle Simulator", QT_TRANSLATE_NOOP("ButtonTip", "Try out a battle between two armies")},
    {"Options", QT_TRANSLATE_NOOP("ButtonTip", "Sound, music, graphics and map settings")},
    {"Prices",
     QT_TRANSLATE_NOOP("ButtonTip", "The prices of recruits, castles, repairs and spies")},
    {"Keys", QT_TRANSLATE_NOOP("ButtonTip", "List the keys this screen answers to")},
    // Map.
    {"Zoom In", QT_TRANSLATE_NOOP("ButtonTip", "Show the map larger")},
    {"Zoom Out", QT_TRANSLATE_NOOP("ButtonTip", "Show more of the map")},
    {"Search", QT_TRANSLATE_NOOP("ButtonTip", "Find a territory by name")},
    {"Administration",
     QT_TRANSLATE_NOOP("ButtonTip", "Taxes, trade, castle repair and spies of this territory")},
    {"Manage Armies",
     QT_TRANSLATE_NOOP("ButtonTip", "Garrison, recruiting and armies in this territory")},
    {"Manage Ships", QT_TRANSLATE_NOOP("ButtonTip", "The ships in this sea zone")},
    {"Give Orders",
     QT_TRANSLATE_NOOP("ButtonTip", "Give the selected army its order for this turn")},
    // Army screen.
    {"Buy", QT_TRANSLATE_NOOP("ButtonTip",
                              "Recruit units of this row, paid from the castle's gold and goods")},
    {"Create New Army",
     QT_TRANSLATE_NOOP("ButtonTip",
                       "Make a new army from the buffer (at least %1 Soldiers, %2 Knights)"),
     kNewArmySoldiers, kNewArmyKnights},
    {"Undo Buy/Buffer",
     QT_TRANSLATE_NOOP("ButtonTip", "Put back every purchase and move since you selected the row")},
    // Army orders.
    {"Attack Enemy Army",
     QT_TRANSLATE_NOOP("ButtonTip", "Attack an enemy army you can see here (a spy must be here)")},
    {"Attack Enemy Castle",
     QT_TRANSLATE_NOOP("ButtonTip", "Assault the castle of another family in this territory")},
    {"Pillage Territory", QT_TRANSLATE_NOOP("ButtonTip", "Plunder this territory for gold")},
    {"Combine to Friend Army",
     QT_TRANSLATE_NOOP("ButtonTip", "Join another army of yours or your castle's garrison")},
    {"Build Ship",
     QT_TRANSLATE_NOOP("ButtonTip", "Build a ship and launch it into a neighbouring sea zone")},
    {"Build/Upgrade Castle",
     QT_TRANSLATE_NOOP("ButtonTip", "Build a castle here or raise it one level")},
    {"Army's Tactics", QT_TRANSLATE_NOOP("ButtonTip", "Set how this army fights in battle")},
    // Administration.
    {"Sell", QT_TRANSLATE_NOOP("ButtonTip", "Sell goods from the castle's stores to the market")},
    {"Repair", QT_TRANSLATE_NOOP("ButtonTip", "Repair 1% of the castle's damage")},
    {"Buy 1", QT_TRANSLATE_NOOP("ButtonTip", "Recruit one spy here for %1 Gold"), kSpyPrice},
    {"Buy 10", QT_TRANSLATE_NOOP("ButtonTip", "Recruit ten spies here for %1 Gold"),
     10 * kSpyPrice},
    {"Undo All", QT_TRANSLATE_NOOP("ButtonTip", "Put back everything changed on this screen")},
    // Ships.
    {"Repair Ship", QT_TRANSLATE_NOOP("ButtonTip", "Repair 1% of damage, paid by the army aboard")},
    {"Attack Enemy Ship",
     QT_TRANSLATE_NOOP("ButtonTip", "Attack another family's ship in this sea zone")},
    {"Ship's Tactics", QT_TRANSLATE_NOOP("ButtonTip", "Set how this ship fights at sea")},
    // Messages.
    {"Show Event", QT_TRANSLATE_NOOP("ButtonTip", "Replay the battle of this event")},
    {"Write New Message", QT_TRANSLATE_NOOP("ButtonTip", "Write a message to other families")},
    {"Delete Message", QT_TRANSLATE_NOOP("ButtonTip", "Delete the selected message")},
    {"Send Message", QT_TRANSLATE_NOOP("ButtonTip", "Send the message you wrote")},
    {"Cancel", QT_TRANSLATE_NOOP("ButtonTip", "Drop the message you are writing")},
    {"IN Messages", QT_TRANSLATE_NOOP("ButtonTip", "Events and messages you received")},
    {"OUT Messages", QT_TRANSLATE_NOOP("ButtonTip", "Messages you sent this turn")},
    // Tactics.
    {"Save as Custom",
     QT_TRANSLATE_NOOP("ButtonTip", "Keep these tactics under a name of your own")},
    {"Linear Front", QT_TRANSLATE_NOOP("ButtonTip", "Load the standard Linear Front tactics")},
    {"Wedge", QT_TRANSLATE_NOOP("ButtonTip", "Load the standard Wedge tactics")},
    {"Enticement", QT_TRANSLATE_NOOP("ButtonTip", "Load the standard Enticement tactics")},
    {"Reset", QT_TRANSLATE_NOOP("ButtonTip", "Send every group back to its starting cell")},
    {"To:", QT_TRANSLATE_NOOP("ButtonTip", "Choose the families who receive the message")},
    {"SAVE", QT_TRANSLATE_NOOP("ButtonTip", "Store the tactics under this name")},
    {"ABORT", QT_TRANSLATE_NOOP("ButtonTip", "Close without saving")},
    {"OK", QT_TRANSLATE_NOOP("ButtonTip", "Accept and close")},
    {"All", QT_TRANSLATE_NOOP("ButtonTip", "Select every family")},
    {"None", QT_TRANSLATE_NOOP("ButtonTip", "Select no family")},
};

// Linear search of the table; the first entry with this exact caption wins.
const ButtonTip* tipFor(const QString& englishCaption) {
    for (const ButtonTip& t : kTips) {
        if (englishCaption == QLatin1String(t.caption)) {
            return &t;
        }
    }
    return nullptr;
}

// The contexts a screen translates a caption in: the classes of the widget
// and of the widgets around it, with and without their namespace, and the
// names of those that are screens.
QStringList captionContexts(const QWidget& w) {
    QStringList contexts;
    // Walks from the widget through every ancestor up to its top object.
    for (const QObject* o = &w; o != nullptr; o = o->parent()) {
        // The class chain stops before QWidget and QObject, so a push button still adds
        // QPushButton and QAbstractButton. Example: kv::ui::ArmyScreen adds "kv::ui::ArmyScreen"
        // and "ArmyScreen".
        for (const QMetaObject* m = o->metaObject();
             m != nullptr && m != &QWidget::staticMetaObject && m != &QObject::staticMetaObject;
             m = m->superClass()) {
            const QString name = QString::fromLatin1(m->className());
            contexts << name << name.section(QStringLiteral("::"), -1);
        }
        if (!o->objectName().isEmpty()) {
            contexts << o->objectName();
        }
    }
    // Duplicates are removed keeping the first, so the widget's own classes are still tried before
    // those of its ancestors.
    contexts.removeDuplicates();
    return contexts;
}

// The table's tip for a button whose screen may show its caption translated:
// the English caption whose translation, in one of the screen's contexts,
// is the caption shown.
const ButtonTip* tipForShown(const QWidget& w, const QString& shown) {
    // The caption shown is already English, or has no translation, so no contexts need to be
    // tried.
    if (const ButtonTip* t = tipFor(shown)) {
        return t;
    }
    const QStringList contexts = captionContexts(w);
    for (const QString& context : contexts) {
        const QByteArray c = context.toUtf8();
        for (const ButtonTip& t : kTips) {
            // Each context is tried against every caption in turn; the first context with a match
            // wins.
            if (QCoreApplication::translate(c.constData(), t.caption) == shown) {
                return &t;
            }
        }
    }
    return nullptr;
}

QString tipText(const ButtonTip& t) {
    // Translated on each call, so a tip follows the language installed at that moment.
    QString text = QCoreApplication::translate("ButtonTip", t.tip);
    if (t.first >= 0) {
        // QString::arg fills the lowest-numbered placeholder left, so `first` goes to %1 and
        // `second` to %2; "Buy 10" shows 10 * kSpyPrice.
        text = text.arg(t.first);
    }
    if (t.second >= 0) {
        text = text.arg(t.second);
    }
    return text;
}

}  // namespace

// Only an exact English caption is found here; translated captions are not searched.
QString buttonTip(const QString& caption) {
    const ButtonTip* t = tipFor(caption);
    return t != nullptr ? tipText(*t) : QString();
}

void applyButtonTips(QWidget& window) {
    // An existing tool tip is never overwritten.
    const auto give = [](QWidget* w, const ButtonTip* t) {
        if (t != nullptr && w->toolTip().isEmpty()) {
            w->setToolTip(tipText(*t));
        }
    };
    // findChildren searches at every depth; buttons that already have a tip are skipped before the
    // costlier context search.
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (b->toolTip().isEmpty()) {
            give(b, tipForShown(*b, b->text()));
        }
    }
    for (NavLabel* l : window.findChildren<NavLabel*>()) {
        // Navigation labels are matched by name() through the English lookup only.
        give(l, tipFor(l->name()));
    }
}

}  // namespace kv::ui
