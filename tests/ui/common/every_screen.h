// The screens a player meets, each made afresh on family 1's first turn of a
// new game: for the tests that walk every screen (names for screen readers,
// texts in every language).
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "turns/turn_digest.h"
#include "ui/battles/battle_simulator_screen.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ship_tactics_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/first_turn_game.h"
#include "ui/common/password_store.h"
#include "ui/common/recording_services.h"
#include "ui/player/administration_screen.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/map_screen.h"
#include "ui/player/notes_window.h"
#include "ui/player/options_screen.h"
#include "ui/player/prices_screen.h"
#include "ui/player/ships_screen.h"
#include "ui/setup/converter_screen.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/mail_settings_dialog.h"
#include "ui/setup/new_game_screen.h"
#include "ui/setup/old_turns_screen.h"
#include "ui/turns/hosting_dialog.h"
#include "ui/turns/log_window.h"
#include "ui/turns/messages_screen.h"
#include "ui/turns/recipients_screen.h"
#include "ui/turns/turn_digest_screen.h"
#include "ui/turns/turn_manager_screen.h"

namespace kv::ui::test {

// The name the game is made under and the name the Turn Manager screen is opened on, so the two
// agree.
inline constexpr const char* kEveryScreenGameName = "Named game";

// Family 1's turn of a new game in `dir`, in the session, on the territory
// of its first castle.
inline bool openFirstTurnOfFamilyOne(Rig& rig, const std::filesystem::path& dir) {
    // Fails early if the game cannot be made; the seed 7 is passed on as the game's random seed.
    if (!makeFirstTurnGame(dir, kEveryScreenGameName, 7)) {
        return false;
    }
    Session& s = rig.session;
    // Loads family 1's player turn file into the session's state; a failed read returns false.
    if (!ReadGameFile(playerTurnFile(dir, 1), s.state).ok) {
        return false;
    }
    s.playerFamily = 1;
    s.gameDirectory = dir;
    // The loop ends once currentArea is set, so it picks the lowest-numbered territory that family
    // 1 owns with a castle of at least Donjon. It runs only if currentArea starts at 0, and when
    // no territory qualifies, currentArea stays 0 while the function still returns true.
    for (int t = 1; t <= kTerritoryCount && s.currentArea == 0; ++t) {
        if (s.state.territory(t).owner == 1 && s.state.territory(t).castleLevel >= Donjon) {
            s.currentArea = t;
        }
    }
    return true;
}

// An army of 30 men in one block, for the battle screens.
inline ArmySide everyScreenSide(int family, int number) {
    ArmySide s{family, number, 30, 5, 10, {}};
    // Entries 0 to 28 all hold the same cell, cellNumber(7, 8), which puts the whole army in one
    // block; entry 29 is set apart.
    for (int g = 0; g < 29; ++g) {
        s.tactics[size_t(g)] = uint8_t(cellNumber(7, 8));
    }
    s.tactics[29] = 1;
    return s;
}

// A password store that has nothing and keeps nothing.
class NoPasswordStore : public PasswordStore {
  public:
    // read reports that there is no store, write reports failure and forget does nothing, so the
    // mail settings screen finds no saved password.
    Status read(const QString&, QString&) override { return Status::NoStore; }
    bool write(const QString&, const QString&) override { return false; }
    void forget(const QString&) override {}
};

// A screen's name, used in failure messages, and a factory that makes the screen anew on each
// call.
struct ScreenMaker {
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// Every screen, for the game that openFirstTurnOfFamilyOne put in `gameDir`;
// `rig` and `gameDir` must outlive the makers.
inline std::vector<ScreenMaker> everyScreen(Rig& rig, const QString& gameDir) {
    // Counting down and overwriting leaves the lowest-numbered army of family 1 that has a
    // location; army 1 is used if none has one.
    int army = 1;
    for (int n = kUnitsPerFamily; n >= 1; --n) {
        if (rig.session.state.army(1, n).location != 0) {
            army = n;
        }
    }
    // dir is captured by copy and rig by reference, which is why rig must outlive the makers.
    const std::filesystem::path dir = gameDir.toStdString();
    return {
        {"Game Slots", [&rig] { return std::make_unique<GameSlotsScreen>(rig.ctx); }},
        {"Messages", [&rig] { return std::make_unique<MessagesScreen>(rig.ctx); }},
        {"Map", [&rig] { return std::make_unique<MapScreen>(rig.ctx); }},
        {"Battle Simulator", [&rig] { return std::make_unique<BattleSimulatorScreen>(rig.ctx); }},
        {"Options", [&rig] { return std::make_unique<OptionsScreen>(rig.ctx); }},
        {"Army", [&rig] { return std::make_unique<ArmyScreen>(rig.ctx); }},
        {"Administration", [&rig] { return std::make_unique<AdministrationScreen>(rig.ctx); }},
        {"Ships", [&rig] { return std::make_unique<ShipsScreen>(rig.ctx); }},
        {"Prices", [&rig] { return std::make_unique<PricesScreen>(rig.ctx); }},
        {"Army Orders",
         [&rig, army] { return std::make_unique<ArmyOrdersScreen>(rig.ctx, army, "Stay Still"); }},
        {"Notes", [&rig] { return std::make_unique<NotesWindow>(rig.ctx, 90 + 1); }},
        {"Turn Manager",
         [&rig] { return std::make_unique<TurnManagerScreen>(rig.ctx, kEveryScreenGameName); }},
        {"New Game", [&rig, dir] { return std::make_unique<NewGameScreen>(rig.ctx, dir); }},
        {"Old Turns", [&rig] { return std::make_unique<OldTurnsScreen>(rig.ctx); }},
        {"Converter", [&rig] { return std::make_unique<ConverterScreen>(rig.ctx); }},
        {"Recipients",
         [&rig] {
             // Static, so the flags outlive every screen made from them and are shared by all
             // calls.
             static RecipientFlags flags{};
             return std::make_unique<RecipientsScreen>(rig.ctx, flags);
         }},
        {"Log", [&rig, dir] { return std::make_unique<LogWindow>(dir, rig.dialogs); }},
        {"Turn Digest",
         [&rig] {
             // A digest for family 1 of the session's state, with nullptr as the first argument
             // and no score history.
             return std::make_unique<TurnDigestScreen>(
                 rig.ctx, computeTurnDigest(nullptr, rig.session.state, 1),
                 std::vector<ScoreTurn>{});
         }},
        {"Hosting", [&rig, dir] { return std::make_unique<HostingDialog>(rig.ctx, dir); }},
        {"Mail Settings",
         [&rig] {
             // Static like the flags above, and shared by every Mail Settings screen.
             static NoPasswordStore passwords;
             return std::make_unique<MailSettingsDialog>(rig.ctx, passwords, nullptr,
                                                         std::vector<mail::MailProgram>{});
         }},
        {"Tactics",
         [&rig] {
             return std::make_unique<TacticsScreen>(rig.ctx, LoadStandardTactics(LinearFront), 100,
                                                    40, 90, false);
         }},
        {"Ship Tactics", [&rig] { return std::make_unique<ShipTacticsScreen>(rig.ctx, 1, false); }},
        {"Battlefield",
         [&rig] {
             // The same army battle that the battlefield report test uses: family 1's army 4
             // against family 2's army 7.
             return std::make_unique<BattlefieldScreen>(
                 rig.ctx, armyBattleDescriptor(everyScreenSide(1, 4), everyScreenSide(2, 7), 12));
         }},
        {"Ships Battle",
         [&rig] {
             return std::make_unique<ShipsBattleScreen>(
                 rig.ctx, shipBattleDescriptor({4, 2, 2, 40, 30}, {8, 5, 1, 70, 0}, 7));
         }},
    };
}

}  // namespace kv::ui::test
