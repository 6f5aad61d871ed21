#include "ui/common/status_line.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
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
    f.setPointSize(8);
    setFont(f);
    a11y::makeLive(*this);
    clearStatus();
}

void StatusLine::showText(const QString& text, Kind kind) {
    kind_ = text.isEmpty() ? Kind::None : kind;
    QPalette pal = palette();
    // Refusals in a warm orange that stays legible on the brown background
    // and on the skin; results in the captions' yellow.
    pal.setColor(QPalette::WindowText,
                 kind == Kind::Refused ? QColor(255, 180, 120) : ScreenLook::text());
    setPalette(pal);
    // A long explanation takes a smaller type rather than being cut off.
    QFont f = font();
    for (double size : {8.0, 7.5, 7.0, 6.5}) {
        f.setPointSizeF(size);
        const QRect need =
            QFontMetrics(f).boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, text);
        if (need.height() <= height()) {
            break;
        }
    }
    setFont(f);
    setText(text);
    setToolTip(text);
    raise();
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

QString buttonTip(const QString& caption) {
    static const QHash<QString, QString> kTips = {
        // Navigation and common buttons.
        {"Help", "Open the help page of this screen (F1)"},
        {"Quit", "Close this screen and go back"},
        {"Game Slots", "Back to the Game Slots: open or close turns"},
        {"Messages", "Read this turn's events and messages, write to other families"},
        {"Map", "The map with your territories, armies, spies and ships"},
        {"Battle Simulator", "Try out a battle between two armies"},
        {"Options", "Sound, music, graphics and map settings"},
        {"Prices", "The prices of recruits, castles, repairs and spies"},
        {"Keys", "List the keys this screen answers to"},
        // Map.
        {"Zoom In", "Show the map larger"},
        {"Zoom Out", "Show more of the map"},
        {"Search", "Find a territory by name"},
        {"Administration", "Taxes, trade, castle repair and spies of this territory"},
        {"Manage Armies", "Garrison, recruiting and armies in this territory"},
        {"Manage Ships", "The ships in this sea zone"},
        {"Give Orders", "Give the selected army its order for this turn"},
        // Army screen.
        {"Buy", "Recruit units of this row, paid from the castle's gold and goods"},
        {"Create New Army", QString("Make a new army from the buffer (at least %1 Soldiers, %2 "
                                    "Knights)")
                                .arg(kNewArmySoldiers)
                                .arg(kNewArmyKnights)},
        {"Undo Buy/Buffer", "Put back every purchase and move since you selected the row"},
        // Army orders.
        {"Attack Enemy Army", "Attack an enemy army you can see here (a spy must be here)"},
        {"Attack Enemy Castle", "Assault the castle of another family in this territory"},
        {"Pillage Territory", "Plunder this territory for gold"},
        {"Combine to Friend Army", "Join another army of yours or your castle's garrison"},
        {"Build Ship", "Build a ship and launch it into a neighbouring sea zone"},
        {"Build/Upgrade Castle", "Build a castle here or raise it one level"},
        {"Army's Tactics", "Set how this army fights in battle"},
        // Administration.
        {"Sell", "Sell goods from the castle's stores to the market"},
        {"Repair", "Repair 1% of the castle's damage"},
        {"Buy 1", QString("Recruit one spy here for %1 Gold").arg(kSpyPrice)},
        {"Buy 10", QString("Recruit ten spies here for %1 Gold").arg(10 * kSpyPrice)},
        {"Undo All", "Put back everything changed on this screen"},
        // Ships.
        {"Repair Ship", "Repair 1% of damage, paid by the army aboard"},
        {"Attack Enemy Ship", "Attack another family's ship in this sea zone"},
        {"Ship's Tactics", "Set how this ship fights at sea"},
        // Messages.
        {"Show Event", "Replay the battle of this event"},
        {"Write New Message", "Write a message to other families"},
        {"Delete Message", "Delete the selected message"},
        {"Send Message", "Send the message you wrote"},
        {"Cancel", "Drop the message you are writing"},
        {"IN Messages", "Events and messages you received"},
        {"OUT Messages", "Messages you sent this turn"},
        // Tactics.
        {"Save as Custom", "Keep these tactics under a name of your own"},
        {"Linear Front", "Load the standard Linear Front tactics"},
        {"Wedge", "Load the standard Wedge tactics"},
        {"Enticement", "Load the standard Enticement tactics"},
        {"Reset", "Send every group back to its starting cell"},
        {"To:", "Choose the families who receive the message"},
        {"SAVE", "Store the tactics under this name"},
        {"ABORT", "Close without saving"},
        {"OK", "Accept and close"},
        {"All", "Select every family"},
        {"None", "Select no family"},
    };
    return kTips.value(caption);
}

void applyButtonTips(QWidget& window) {
    const auto give = [](QWidget* w, const QString& caption) {
        if (w->toolTip().isEmpty()) {
            const QString tip = buttonTip(caption);
            if (!tip.isEmpty()) {
                w->setToolTip(tip);
            }
        }
    };
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        give(b, b->text());
    }
    for (NavLabel* l : window.findChildren<NavLabel*>()) {
        give(l, l->text());
    }
}

}  // namespace kv::ui
