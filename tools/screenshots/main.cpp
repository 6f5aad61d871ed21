// korvanth-screenshots: pictures of the real screens for people to look at
// and for the help pages. It drives the screens as a player would, with the
// silent music and sound and scripted dialogs the tests use.
//
//   korvanth-screenshots life OUTDIR
//       every screen of a game's life: slots, directory picker, new game,
//       Turn Manager, log window.
//   korvanth-screenshots turn GAMEDIR OUTDIR [FAMILY] [SKIN]
//       the family's turn file KVPLAn.DAT of GAMEDIR on the Map, with a
//       first army's orders (SKIN 1: the Enhanced Graphics skin).
//   korvanth-screenshots first-turns OUTDIR [WIDTH]
//       the pictures of the "First turns" help page, each scaled to WIDTH
//       pixels (default 400) to keep the pages small.
//   korvanth-screenshots archived OUTDIR
//       the Map and the Army screen of a turn seen from the old turns
//       viewer, with their read-only mark.
//   korvanth-screenshots battles OUTDIR
//       the end of a castle assault and of a ship battle.
//
// Run it offscreen (QT_QPA_PLATFORM=offscreen) or on a display; the media
// come from KV_MEDIA_DIR or the build's media directory.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "gamedata/game_file.h"
#include "gamedata/order_codes.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/common/app_context.h"
#include "ui/common/dialogs_scripted.h"
#include "ui/common/help_viewer.h"
#include "ui/common/music_player.h"
#include "ui/common/navigator.h"
#include "ui/common/pictures.h"
#include "ui/common/sound_player.h"
#include "ui/player/administration_screen.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/army_screen.h"
#include "ui/player/map_screen.h"
#include "ui/player/map_view.h"
#include "ui/setup/directory_picker.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/new_game_screen.h"
#include "ui/turns/log_window.h"
#include "ui/turns/messages_screen.h"
#include "ui/turns/turn_manager_screen.h"

namespace fs = std::filesystem;
using namespace kv;
using namespace kv::ui;

namespace {

struct App {
    QTemporaryDir programDir;
    Session session;
    ScriptedDialogs dialogs;
    SilentMusicPlayer music;
    SilentSoundPlayer sound{session.settings};
    RecordingHelp help;
    Navigator navigator;
    Pictures pictures;
    AppContext ctx{session, dialogs, music, sound, help, navigator, pictures};
    QWidget mapScreen;

    App() {
        session.programDirectory = programDir.path().toStdString();
        navigator.setOpener(ScreenId::Messages, [] {});
        navigator.setOpener(ScreenId::Map, [] {});
    }
};

bool save(QWidget& w, const QString& path, int width = 0) {
    QTest::qWait(400);
    QPixmap pix = w.grab();
    if (width > 0 && pix.width() > width) {
        pix = pix.scaledToWidth(width, Qt::SmoothTransformation);
    }
    const bool ok = pix.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// A new game in `dir` made through Game Slots as a game master would, with
// turn 1 made; `shoot` sees each screen on the way (empty: no pictures).
void makeGame(App& app, const fs::path& dir,
              const std::function<void(QWidget&, const QString&)>& shoot) {
    WriteSlot(app.session.programDirectory, 1, "Conquest of Europe", dir.string());
    WriteSlot(app.session.programDirectory, 2, "Mediterranean league", "/nowhere");
    GameSlotsScreen gs(app.ctx);
    gs.openScreen();
    gs.runModal = [&](QDialog& d) {
        d.show();
        if (auto* picker = qobject_cast<DirectoryPicker*>(&d)) {
            picker->openDirectory(dir);
            shoot(d, "directory_picker");
            picker->reject();
        } else if (auto* game = qobject_cast<NewGameScreen*>(&d)) {
            if (fs::exists(gameFile(dir))) {
                game->familyBox(3)->click();
                game->button("You Pick")->click();
                shoot(d, "new_game_picking");
                return;
            }
            shoot(d, "new_game_default");
            game->button("Zoom Out")->click();
            game->button("Zoom Out")->click();
            shoot(d, "new_game_full_map");
            game->button("Create New Game")->click();
        }
    };
    QTest::mouseClick(gs.row(0), Qt::LeftButton);
    gs.button("Select Game Directory")->click();
    gs.button("Create New Game")->click();
    gs.button("Turn Manager")->click();
    gs.turnManager()->computerBox(6)->click();
    shoot(*gs.turnManager(), "turn_manager_turn0");
    gs.turnManager()->makeNewTurnButton()->click();
    shoot(*gs.logWindow(), "log_window");
    gs.logWindow()->closeButton()->click();
    QTest::mouseClick(gs.familyOption(1), Qt::LeftButton);
    gs.button("Open Turn")->click();
    shoot(gs, "game_slots_turn_in_play");
    gs.button("Suspend Playing Turn")->click();
    gs.button("Close All Turns")->click();
    QTest::mouseClick(gs.familyOption(2), Qt::LeftButton);
    shoot(gs, "game_slots_family_chosen");
    gs.button("Turn Manager")->click();
    shoot(*gs.turnManager(), "turn_manager_turn1");
    gs.turnManager()->exitButton()->click();
    QTest::mouseClick(gs.row(1), Qt::LeftButton);
    shoot(gs, "game_slots_invalid_directory");
    QTest::mouseClick(gs.row(0), Qt::LeftButton);
}

int life(const QString& out) {
    App app;
    QTemporaryDir gameDir;
    makeGame(app, gameDir.path().toStdString(),
             [&](QWidget& w, const QString& name) { save(w, out + "/" + name + ".png"); });
    return 0;
}

int turn(const QString& dir, const QString& shots, int family, int skin) {
    App app;
    const fs::path path = dir.toStdString();
    if (!ReadGameFile(playerTurnFile(path, family), app.session.state).ok) {
        std::fprintf(stderr, "cannot read the turn file of family %d in %s\n", family,
                     qPrintable(dir));
        return 1;
    }
    app.session.playerFamily = family;
    app.session.gameDirectory = path;
    app.session.settings.enhancedGraphics = uint8_t(skin);
    MapScreen map(app.ctx);
    map.openScreen();
    save(map, shots + "/map_open.png");
    int home = 0;
    for (int t = 1; t <= kTerritoryCount && home == 0; ++t) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (app.session.state.army(family, n).location == t) {
                home = t;
                break;
            }
        }
    }
    if (home == 0) {
        return 0;  // a new game: no army yet
    }
    // Scrolled so that the army's territory is in the middle.
    map.view()->zoomOut();
    const MapPoint c = world().areaCentre(home);
    const double span = map.view()->zoom() * MapView::kViewportSize;
    map.view()->horizontalScroll()->setValue(
        std::clamp(int((c.x - span / 2) * 100 / (kMapWidth - span)), 0, 100));
    map.view()->verticalScroll()->setValue(
        std::clamp(int((c.y - span / 2) * 100 / (kMapHeight - span)), 0, 100));
    map.clickAreaCentre(home);
    QTest::keyClick(&map, Qt::Key_A);
    map.clickSlot(0);
    QTest::keyClick(&map, Qt::Key_Right);
    map.drawMapFrame();
    save(map, shots + "/map_orders.png");
    map.view()->zoomIn();
    map.view()->zoomIn();
    map.view()->horizontalScroll()->setValue(30);
    map.view()->verticalScroll()->setValue(40);
    map.setShow(MapShow::Food);
    map.drawMapFrame();
    save(map, shots + "/map_food.png");
    ArmyOrdersScreen orders(app.ctx, map.orderUnit().number, map.armyActionValue()->text());
    orders.show();
    save(orders, shots + "/army_orders.png");
    return 0;
}

// A real new game with family 1's first turn in the session; the territory
// of its first castle, or 0 when that fails.
int openFirstTurn(App& app, const fs::path& dir) {
    makeGame(app, dir, [](QWidget&, const QString&) {});
    Session& s = app.session;
    const int family = 1;
    // Game Slots opened family 1's turn and closed it again on the way.
    if (!ReadGameFile(playerTurnFile(dir, family), s.state).ok &&
        !ReadGameFile(closedTurnFile(dir, family), s.state).ok) {
        std::fprintf(stderr, "the new game has no turn for family 1\n");
        return 0;
    }
    s.playerFamily = family;
    s.gameDirectory = dir;
    s.viewingOldTurn = false;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (s.state.territory(t).owner == family && s.state.territory(t).castleLevel >= Donjon) {
            s.currentArea = t;
            return t;
        }
    }
    std::fprintf(stderr, "family 1 has no castle\n");
    return 0;
}

// The screens of a turn seen from the old turns viewer, with their mark.
int archived(const QString& out) {
    App app;
    QTemporaryDir gameDir;
    if (openFirstTurn(app, gameDir.path().toStdString()) == 0) {
        return 1;
    }
    app.session.viewingOldTurn = true;
    app.session.oldTurnNumber = app.session.state.header.turnNumber();
    MapScreen map(app.ctx);
    map.openScreen();
    save(map, out + "/old_turn_map.png");
    map.hide();
    ArmyScreen army(app.ctx);
    army.show();
    save(army, out + "/old_turn_army.png");
    return 0;
}

// The end of a castle assault and of a ship battle, with their result lines.
int battles(const QString& out) {
    App app;
    CastleAssaultValues v;
    v.attackerFamily = 3;
    v.armyNumber = 2;
    v.soldiers = 120;
    v.knights = 20;
    v.archers = 40;
    v.rams = 3;
    v.towers = 2;
    v.catapults = 2;
    v.defenderFamily = 6;
    v.garrisonSoldiers = 40;
    v.garrisonArchers = 20;
    v.garrisonCatapults = 1;
    v.territory = 20;
    {
        BattlefieldScreen field(app.ctx, castleBattleDescriptor(3, v));
        field.setAnimationPauses(0, 0);
        field.show();
        field.Go();
        save(field, out + "/castle_assault_end.png");
    }
    ShipsBattleScreen ships(app.ctx, shipBattleDescriptor({4, 2, 2, 40, 30}, {8, 5, 1, 70, 0}, 7));
    ships.show();
    QTest::qWait(300);
    ships.setIntervals(3600000, 3600000);
    ships.Go();
    for (int tick = 0; tick < 5000 && ships.state() == ShipsBattleScreen::State::Sailing; ++tick) {
        for (int k = 0; k < 14; ++k) {
            ships.shotTick();
        }
        ships.courseTick();
    }
    save(ships, out + "/ship_battle_end.png");
    return 0;
}

// The walk-through of the help: a real new game, family 1's first turn.
int firstTurns(const QString& out, int width) {
    App app;
    QTemporaryDir gameDir;
    const fs::path dir = gameDir.path().toStdString();
    const int home = openFirstTurn(app, dir);
    if (home == 0) {
        return 1;
    }
    Session& s = app.session;
    const int family = 1;
    const QString at = out + "/";

    MapScreen map(app.ctx);
    map.openScreen();
    save(map, at + "map.png", width);
    map.hide();

    // Economy: goods bought into the castle (as "Buy" in Territory
    // Administration does), then shown.
    Territory& castle = s.state.territory(home);
    for (const auto& [good, wanted] : {std::pair{Iron, 60}, {Textiles, 60}, {Horses, 10}}) {
        uint16_t& stock = castle.castleGoods[size_t(good)];
        stock = uint16_t(std::max<int>(stock, wanted));
    }
    {
        AdministrationScreen admin(app.ctx);
        admin.show();
        save(admin, at + "administration.png", width);
    }
    // Garrison: 40 Soldiers and 5 Knights recruited into it.
    castle.guardSoldiers = 40;
    castle.guardKnights = 5;
    {
        ArmyScreen army(app.ctx);
        army.show();
        save(army, at + "army.png", width);
    }
    // The first army, standing in its castle's territory.
    Army& first = s.state.army(family, 1);
    first = Army{};
    first.location = uint8_t(home);
    first.soldiers = 40;
    first.knights = 5;
    first.action = StayStill;
    s.state.tactics(family, 1) = LoadStandardTactics(LinearFront);
    {
        ArmyOrdersScreen orders(app.ctx, 1, QString::fromStdString(describeArmyAction(1, 0)));
        orders.show();
        save(orders, at + "army_orders.png", width);
    }
    // Reading a battle: the replay and the event on the Messages screen.
    const BattleDescriptor battle =
        armyBattleDescriptor({family, 1, 40, 5, 0, LoadStandardTactics(LinearFront)},
                             {2, 3, 15, 5, 0, LoadStandardTactics(Wedge)}, home);
    {
        BattlefieldScreen field(app.ctx, battle);
        field.setAnimationPauses(0, 0);
        field.show();
        field.Go();
        save(field, at + "battle.png", width);
    }
    Message event;
    event.sender = 0;
    event.toFamily[size_t(family - 1)] = 1;
    event.setText("KORVANTH Game - Turn # 2\r\n\r\nOn Territory #" + std::to_string(home) + " : " +
                  world().territoryName(home) + "\r\n\r\n" + world().familyName(family) +
                  " Army # 1 and\r\n" + world().familyName(2) +
                  " Army # 3\r\n\r\nmet on the battle-field");
    event.event = battle;
    s.state.inMessages = {event};
    MessagesScreen messages(app.ctx);
    messages.LoadMessages();
    save(messages, at + "messages.png", width);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: korvanth-screenshots life OUTDIR\n"
                 "       korvanth-screenshots turn GAMEDIR OUTDIR [FAMILY] [SKIN]\n"
                 "       korvanth-screenshots first-turns OUTDIR [WIDTH]\n"
                 "       korvanth-screenshots archived OUTDIR\n"
                 "       korvanth-screenshots battles OUTDIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("KV_MEDIA_DIR")) {
        qputenv("KV_MEDIA_DIR", KV_MEDIA_DIR);
    }
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        return usage();
    }
    const QString command = args[1];
    if (command == "life" && args.size() == 3) {
        return life(args[2]);
    }
    if (command == "turn" && args.size() >= 4 && args.size() <= 6) {
        const int family = args.size() > 4 ? std::clamp(args[4].toInt(), 1, kFamilyCount) : 1;
        const int skin = args.size() > 5 ? args[5].toInt() : 0;
        return turn(args[2], args[3], family, skin);
    }
    if (command == "battles" && args.size() == 3) {
        return battles(args[2]);
    }
    if (command == "archived" && args.size() == 3) {
        return archived(args[2]);
    }
    if (command == "first-turns" && args.size() <= 4) {
        const int width = args.size() > 3 ? args[3].toInt() : 400;
        return firstTurns(args[2], width);
    }
    return usage();
}
