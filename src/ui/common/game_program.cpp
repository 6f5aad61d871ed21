#include "ui/common/game_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <memory>

#include "gamedata/look_settings_file.h"
#include "gamedata/settings_file.h"
#include "gamedata/world_tables.h"
#include "ui/common/screen_look.h"
#include "ui/common/translation.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/map_view.h"
#include "ui/player/notes_window.h"
#include "ui/player/options_screen.h"
#include "ui/player/prices_screen.h"
#include "ui/setup/converter_screen.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/old_turns_screen.h"
#include "ui/setup/title_screen.h"
#include "ui/turns/turn_digest_screen.h"

namespace kv::ui {

GameProgram::GameProgram(Session& session, Dialogs& dialogs, MusicPlayer& music, SoundPlayer& sound,
                         HelpService& help, Pictures& pictures)
    : ctx_{session, dialogs, music, sound, help, navigator_, pictures} {
    registerScreens();
    // The program really ends: nothing may cancel it by refusing to close.
    navigator_.setQuit([this] {
        frame_.allowClose();
        frame_.hide();
        QCoreApplication::exit(0);
    });
    QObject::connect(&frame_, &FrameWindow::closeRequested, &frame_, [this] { requestQuit(); });
    // A screen closed or hidden with nothing left in front brings the home
    // screen back at once rather than at the watchdog's next look.
    // The home screen hidden by its own picture waits for the watchdog.
    QObject::connect(&frame_, &FrameWindow::stageEmptied, &frame_, [this](QWidget* last) {
        auto* home = qobject_cast<GameSlotsScreen*>(gameSlots_.data());
        if (home != nullptr && last != home) {
            home->watchdogTick();
        }
    });
}

void GameProgram::requestQuit() {
    if (auto* home = qobject_cast<GameSlotsScreen*>(gameSlots_.data())) {
        home->requestQuit();
    } else {
        // Still on the title: nothing is open but the options.
        quitKorvanth(ctx_);
    }
}

GameProgram::~GameProgram() {
    // Screens are children of the frame; the title and Options may have
    // deleted themselves already, which the guarded pointers know.
    delete title_.data();
    delete options_.data();
    delete map_.data();
    delete messages_.data();
    delete simulator_.data();
    delete gameSlots_.data();
}

void GameProgram::registerScreens() {
    navigator_.setOpener(ScreenId::GameSlots, [this] {
        if (gameSlots_.isNull()) {
            auto* home = new GameSlotsScreen(ctx_, frame_.stage());
            gameSlots_ = home;
            // A suspended turn's map must not be shown over the next turn.
            QObject::connect(home, &GameSlotsScreen::turnSuspended, &frame_,
                             [this] { delete map_.data(); });
        }
        gameSlots_->openScreen();
    });
    navigator_.setOpener(ScreenId::Messages, [this] {
        if (messages_.isNull()) {
            messages_ = new MessagesScreen(ctx_, frame_.stage());
            messages_->LoadMessages();
        } else {
            // A new turn in the session is noticed and loaded when shown.
            messages_->openScreen();
        }
    });
    navigator_.setOpener(ScreenId::Map, [this] {
        if (map_.isNull()) {
            map_ = new MapScreen(ctx_, frame_.stage());
            map_->view()->setFamilyMarks(ctx_.familyMarks());
            const auto tactics = MapScreen::defaultOpeners(ctx_).armyTactics;
            UnitScreenOpeners unitOpeners;
            unitOpeners.prices = [this](QWidget* parent) { openPricesScreen(ctx_, parent); };
            unitOpeners.notes = [this](QWidget* parent, int key) {
                openNotesWindow(ctx_, parent, key);
            };
            unitOpeners.armyOrders = [this, tactics](QWidget* parent, int army, QLabel* label) {
                openArmyOrders(ctx_, army, label, parent, tactics);
            };
            map_->openers.armyScreen = [this, unitOpeners](QWidget* parent) {
                openArmyScreen(ctx_, parent, unitOpeners);
            };
            // "D" (a letter the Map leaves free) shows the turn's digest again.
            auto* digestAgain = new QShortcut(QKeySequence(Qt::Key_D), map_);
            digestAgain->setContext(Qt::WidgetWithChildrenShortcut);
            QObject::connect(digestAgain, &QShortcut::activated, map_,
                             [this] { reopenTurnDigest(ctx_, &frame_); });
        }
        map_->openScreen();
    });
    // The turn digest's lines lead to a place on the Map or to an event.
    navigator_.setAreaOpener([this](int area) {
        navigator_.open(ScreenId::Map);
        // With a unit selected a click on the map is an order: only look.
        if (!map_.isNull() && map_->selectedSlot() == MapScreen::kNoSlot) {
            map_->clickAreaCentre(area);
        }
    });
    navigator_.setMessageOpener([this](int message) {
        navigator_.open(ScreenId::Messages);
        if (!messages_.isNull() && messages_->mode() != MessagesScreen::Mode::Writing) {
            messages_->showInList();
            messages_->scrollBar()->setValue(message);
            messages_->displayMessage(message);
        }
    });
    navigator_.setOpener(ScreenId::BattleSimulator, [this] {
        if (simulator_.isNull()) {
            simulator_ = new BattleSimulatorScreen(ctx_, frame_.stage());
        }
        simulator_->openScreen();
    });
    // The viewer lives until "Back to Game Slots"; while it is only hidden,
    // opening it again (the watchdog does) shows it as it was.
    auto oldTurns = std::make_shared<QPointer<OldTurnsScreen>>();
    navigator_.setOpener(ScreenId::OldTurns, [this, oldTurns] {
        if (!oldTurns->isNull()) {
            (*oldTurns)->openScreen();
            return;
        }
        auto* viewer = new OldTurnsScreen(ctx_, frame_.stage());
        *oldTurns = viewer;
        viewer->showTurnInformation = [this](const QString& text) {
            if (auto* home = qobject_cast<GameSlotsScreen*>(gameSlots_.data())) {
                home->turnInformation()->setText(text);
            }
        };
        // Every viewed turn gets fresh screens: the map paints its turn once.
        viewer->closeTurnScreens = [this] {
            delete map_.data();
            delete messages_.data();
        };
        viewer->buildList();
    });
    auto converter = std::make_shared<QPointer<ConverterScreen>>();
    navigator_.setOpener(ScreenId::Converter, [this, converter] {
        if (converter->isNull()) {
            *converter = new ConverterScreen(ctx_, &frame_);
        }
        (*converter)->show();
        (*converter)->raise();
    });
    navigator_.setOpener(ScreenId::Options, [this] {
        if (options_.isNull()) {
            options_ = new OptionsScreen(ctx_, frame_.stage());
        }
        options_->openScreen();
    });
}

void GameProgram::start() {
    Session& s = ctx_.session;
    // Without a window manager "maximised" means nothing; fill the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        frame_.setGeometry(screen->availableGeometry());
    }
    frame_.showMaximized();
    frame_.showBackground();
    steps_ << "background";
    // The help window finds its pages itself (helpDirectory()).
    steps_ << "help";
    s.saveFiller = 0;
    steps_ << "saveFiller";
    s.settings = ReadSettings(s.programDirectory);
    steps_ << "settings";
    ctx_.look = ReadLookSettings(s.programDirectory);
    // Before the first screen, so that every screen speaks it.
    useLanguage(languageFor(ctx_.look.language));
    ctx_.lookChanged = [this] { applyLook(); };
    applyLook();
    frame_.converterAction()->setEnabled(navigator_.canOpen(ScreenId::Converter));
    QObject::connect(frame_.converterAction(), &QAction::triggered, &frame_,
                     [this] { navigator_.open(ScreenId::Converter); });
    steps_ << "converter";
    InitWorldTables();
    steps_ << "world";
    s.turnInPlay = false;
    steps_ << "turnInPlay";
    title_ = new TitleScreen(ctx_, frame_.stage());
    title_->openScreen();
    steps_ << "title";
}

void GameProgram::applyLook() {
    frame_.setOneToOne(ctx_.look.oneToOne);
    ScreenLook::setHighContrast(ctx_.look.highContrast);
    // The battle screens read family marks as they draw; the map keeps its
    // own switch, so it is told at once.
    if (!map_.isNull()) {
        map_->view()->setFamilyMarks(ctx_.familyMarks());
    }
    const QString language = languageFor(ctx_.look.language);
    if (language != currentLanguage()) {
        useLanguage(language);
        // The choice is made on Options, which is built anew in the new
        // language once the choice's own handler has returned.
        QTimer::singleShot(0, &frame_, [this] { reopenOptionsInNewLanguage(); });
    }
}

void GameProgram::reopenOptionsInNewLanguage() {
    if (options_.isNull() || !options_->isVisible()) {
        return;
    }
    options_->close();
    options_ = nullptr;
    navigator_.open(ScreenId::Options);
    ctx_.dialogs.message(QCoreApplication::translate(
        "GameProgram",
        "The screens you open from now on speak the new language; those open already follow when "
        "KORVANTH starts again."));
}

}  // namespace kv::ui
