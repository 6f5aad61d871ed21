// The Map screen driven as a player would: its opening, the area panel, the
// unit list and its pages, selecting units, orders by click and arrow keys,
// the letters, zoom and scroll, and what the viewport draws.
// Geography: York (4) borders Edinburg 3, Gloucester 5, Lundene 6 and the
// sea areas 116, 117, 120, 121; Edinburg borders York and sea area 116.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstdlib>
#include <set>

#include "gamedata/game_file.h"
#include "gamedata/notes_file.h"
#include "gamedata/turn_files.h"
#include "ui/common/map_picture.h"
#include "ui/common/recording_services.h"
#include "ui/common/screen_scale.h"
#include "ui/player/army_orders_screen.h"
#include "ui/player/map_area_list.h"
#include "ui/player/map_screen.h"
#include "ui/player/map_view.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// York's number serves both as a map area, as in areaCentre and clickAreaCentre, and as a
// territory index, as in state.territory, so land areas and territories share numbers here.
constexpr int kMapYork = 4;
constexpr int kEdinburg = 3;
// The area number of sea zone 8: the area panel shows this area as "#8", and ships whose location
// is 8 are listed when it is clicked.
constexpr int kZone8 = 116;

// Fills army n of a family at a location with fixed counts that the tests read back. Soldiers 100
// appear as unit value 0, archers 7 as value 1 and gold 1234 as value 6. The reference is returned
// so callers can chain an order such as .action = Pillage.
Army& putArmy(GameState& s, int family, int n, int location) {
    Army& a = s.army(family, n);
    a.location = static_cast<uint8_t>(location);
    a.soldiers = 100;
    a.knights = 5;
    a.archers = 7;
    a.gold = 1234;
    // A fresh army has no order, so tests can compare against StayStill to see that a refused,
    // dropped or old-turn order left the army untouched.
    a.action = StayStill;
    return a;
}

// A Cartan game: York owned with a Donjon, armies in York, a ship in zone 8.
void cartanGame(test::Rig& rig) {
    // Family 1 is the player and shows as "Cartan"; family 2 owns Edinburg and shows as "Leibner"
    // on the area panel and in the area list.
    Session& s = rig.session;
    // This decides which units count as the player's own: only family 1's units get Give Orders, a
    // notes icon and destination marks in the tests below.
    s.playerFamily = 1;
    Territory& york = s.state.territory(kMapYork);
    york.owner = 1;
    // The Donjon gives York the black castle dot checked in the composed picture, the
    // "MASCHIO.BMP" panel picture and the "Donjon" cell in the area list.
    york.castleLevel = Donjon;
    // The population is expected on the panel only for the player's own territory; other land
    // shows "?".
    york.population = 12000;
    s.state.territory(kEdinburg).owner = 2;
}

}  // namespace

// Each slot builds its own Rig and MapScreen, so no game state, zoom or dialog count carries from
// one case to the next.
class MapScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnThePlayersFirstCastleAndKeepsTheAreaInView() {
        test::Rig rig;
        cartanGame(rig);
        MapScreen map(rig.ctx);
        // The screen keeps a fixed design size; scaling is applied separately, as the scaled-view
        // case does through ScreenScaler::apply.
        QCOMPARE(map.size(), QSize(634, 474));
        QCOMPARE(map.title()->text(), QString("Map"));
        for (const char* link : {"Game Slots", "Messages", "Battle Simulator", "Options", "Help"}) {
            QVERIFY(map.navLabel(link) != nullptr);
        }
        // The nine entries follow the MapShow order, so a combo index and the enum value are
        // interchangeable, which lettersChooseWhatIsShown checks.
        QCOMPARE(map.showList()->count(), 9);
        const QStringList shows = {"(nothing)", "Armies", "Spies", "Ships",   "Iron",
                                   "Wood",      "Horses", "Food",  "Textiles"};
        for (int i = 0; i < shows.size(); ++i) {
            QCOMPARE(map.showList()->itemText(i), shows[i]);
        }
        QCOMPARE(map.show(), MapShow::Nothing);
        QCOMPARE(map.currentArea(), kMapYork);
        QCOMPARE(map.view()->zoom(), 1.0);
        // The view rectangle is in viewport coordinates, a kViewportSize square, while area
        // centres are in map pixels and must go through mapToViewport first.
        const QRectF view(0, 0, MapView::kViewportSize, MapView::kViewportSize);
        auto inView = [&](int area) {
            const MapPoint c = world().areaCentre(area);
            return view.contains(map.view()->mapToViewport(c.x, c.y));
        };
        QVERIFY(inView(kMapYork));
        // An area chosen far away, then zoomed in on: the view follows it.
        const int barca = 105;
        // Clicking an area with nothing selected makes it current and scrolls the view to it, even
        // when it starts far outside the view.
        map.clickAreaCentre(barca);
        QVERIFY(inView(barca));
        // Zooming in keeps the current area inside the view rather than keeping the same scroll
        // values.
        map.view()->zoomIn();
        QVERIFY(inView(barca));
        map.view()->zoomOut();
        // Returning to York restores the starting state, so the remaining checks see the defaults
        // with York current.
        map.clickAreaCentre(kMapYork);
        // The switch label carries the player's family name, taken from playerFamily.
        QCOMPARE(map.movementSwitch()->text(), QString("Cartan Movements"));
        QVERIFY(map.movementsOn());
        QVERIFY(!map.button("Search")->isEnabled());
        // With the show choice at Nothing, no unit slot is visible.
        for (int s = 0; s < MapScreen::kSlotCount; ++s) {
            QVERIFY(!map.slotLabel(s)->isVisibleTo(&map));
        }
        // The composed picture has York in Cartan red with the castle mark.
        if (!loadMapPicture().isNull()) {
            const MapPoint c = world().areaCentre(kMapYork);
            // Masking with 0xffffff drops the alpha byte so only RGB is compared. The centre pixel
            // is the black castle dot and a point four pixels to the right carries the owner's
            // colour.
            QCOMPARE(map.view()->composedPicture().pixel(c.x, c.y) & 0xffffff, 0x000000u);
            QCOMPARE(map.view()->composedPicture().pixel(c.x + 4, c.y) & 0xffffff, 0xff0000u);
            const MapPoint e = world().areaCentre(kEdinburg);
            // Edinburg, owned by family 2, is expected in pure green.
            QCOMPARE(map.view()->composedPicture().pixel(e.x, e.y) & 0xffffff, 0x00ff00u);
        }
    }

    void areaPanelShowsLandAndSea() {
        test::Rig rig;
        cartanGame(rig);
        // With this enemy army, Manage Armies is expected in Edinburg. York also expects it while
        // holding no army, and unowned area 5 with no army does not.
        putArmy(rig.session.state, 2, 1, kEdinburg);
        // An enemy ship in zone 8 is what makes Manage Ships appear when area 116 is clicked.
        rig.session.state.ship(2, 3).location = 8;
        MapScreen map(rig.ctx);
        // A null family marks a sea case: the family and population rows and the shield are then
        // expected hidden.
        struct Case {
            int area;
            const char* caption;
            QString value;
            const char* family;
            const char* population;
            bool administration, armies, ships;
            const char* picture;
        };
        const Case cases[] = {
            {kMapYork, "Territory:", "#4 : " + QString::fromStdString(world().territoryName(4)),
             "Cartan", "12000", true, true, false, "MASCHIO.BMP"},
            {kEdinburg, "Territory:", "#3 : " + QString::fromStdString(world().territoryName(3)),
             "Leibner", "?", false, true, false, "TERRA.BMP"},
            {5, "Territory:", "#5 : " + QString::fromStdString(world().territoryName(5)), "(none)",
             "?", false, false, false, "TERRA.BMP"},
            {kZone8, "Sea Zone:", "#8", nullptr, nullptr, false, false, true, "MARE.BMP"},
        };
        for (const Case& c : cases) {
            map.clickAreaCentre(c.area);
            QCOMPARE(map.currentArea(), c.area);
            QCOMPARE(map.areaCaption()->text(), QString(c.caption));
            QCOMPARE(map.areaValue()->text(), c.value);
            // The family row hides for sea zones; for land it shows "(none)" when nobody owns the
            // area.
            QCOMPARE(map.familyValue()->isVisibleTo(&map), c.family != nullptr);
            if (c.family != nullptr) {
                QCOMPARE(map.familyValue()->text(), QString(c.family));
                QCOMPARE(map.populationValue()->text(), QString(c.population));
            }
            // The shield shows only for owned land: not for sea and not for "(none)".
            QCOMPARE(map.shield()->isVisibleTo(&map),
                     c.family != nullptr && QString(c.family) != "(none)");
            QCOMPARE(map.button("Administration")->isVisibleTo(&map), c.administration);
            QCOMPARE(map.button("Manage Armies")->isVisibleTo(&map), c.armies);
            QCOMPARE(map.button("Manage Ships")->isVisibleTo(&map), c.ships);
            // rig.pictures keeps every request made so far, so the check is for containment, not
            // for the last picture asked.
            QVERIFY(rig.pictures.requested().contains(c.picture));
        }
    }

    // With 25 armies and ten slots a page, the pages hold 10, 10 and 5. Page 3 therefore shows
    // armies 21 to 25 in slots 0 to 4, which puts # 25 in slot 4 and leaves slots 5 to 9 hidden.
    void listPagesThroughTwentyFiveArmies() {
        test::Rig rig;
        cartanGame(rig);
        for (int n = 1; n <= 25; ++n) {
            putArmy(rig.session.state, 3, n, kMapYork);
        }
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        QTest::keyClick(&map, Qt::Key_A);
        QCOMPARE(map.show(), MapShow::Armies);
        // All 25 armies belong to one family, so the label carries no family name; compare
        // unitsListedAlikeCarryTheirFamilyAndFamiliesHaveMarks.
        QCOMPARE(map.slotLabel(0)->text(), QString("# 1"));
        // Ctrl+Right moves one page forward; two presses go from page 1 to page 3.
        QTest::keyClick(&map, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&map, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(map.page(), 3);
        QCOMPARE(map.slotLabel(4)->text(), QString("# 25"));
        QVERIFY(map.slotLabel(4)->isVisibleTo(&map));
        for (int s = 5; s < 10; ++s) {
            QVERIFY(!map.slotLabel(s)->isVisibleTo(&map));
        }
        // Past the last page the list comes back to it.
        QTest::keyClick(&map, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(map.page(), 3);
        // Clicking the area already shown keeps the page.
        map.clickAreaCentre(kMapYork);
        QCOMPARE(map.page(), 3);
        // Another area starts at page 1.
        map.clickAreaCentre(kEdinburg);
        // Edinburg holds no army, so the new area opens on page 1 with slot 0 hidden.
        QCOMPARE(map.page(), 1);
        QVERIFY(!map.slotLabel(0)->isVisibleTo(&map));
    }

    void selectingShowsTheUnitAndSlotKeysStopAtTheEdges() {
        test::Rig rig;
        cartanGame(rig);
        // Family 1's army # 2 comes before family 4's # 9 in the list, so slot 0 is the player's
        // army and slot 1 the enemy's.
        putArmy(rig.session.state, 1, 2, kMapYork).action = Pillage;
        putArmy(rig.session.state, 4, 9, kMapYork);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Armies);
        QTest::mouseClick(map.slotLabel(0), Qt::LeftButton);
        QCOMPARE(map.selectedSlot(), 0);
        QCOMPARE(map.unitValue(0)->text(), QString("100"));
        QCOMPARE(map.unitValue(1)->text(), QString("7"));
        QCOMPARE(map.unitValue(6)->text(), QString("1234"));
        QVERIFY(map.armyActionValue()->isVisibleTo(&map));
        QCOMPARE(map.armyActionValue()->text(), QString("Pillage Territory"));
        QVERIFY(map.button("Give Orders")->isVisibleTo(&map));
        // For the player's army # 2 the notes key is 2.
        QCOMPARE(map.unitNotesKey(), 2);

        // Up at slot 0 has nowhere to go: it beeps through rig.dialogs and keeps the selection.
        QTest::keyClick(&map, Qt::Key_Up);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(map.selectedSlot(), 0);
        QTest::keyClick(&map, Qt::Key_Down);
        QCOMPARE(map.selectedSlot(), 1);
        // An enemy army: counts, but no order, no notes, no Give Orders.
        QCOMPARE(map.orderUnit().family, 4);
        QVERIFY(map.unitValue(0)->isVisibleTo(&map));
        QVERIFY(!map.armyActionValue()->isVisibleTo(&map));
        QVERIFY(!map.button("Give Orders")->isVisibleTo(&map));
        QVERIFY(!map.unitNotesIcon()->isVisibleTo(&map));
        QTest::keyClick(&map, Qt::Key_Down);  // slot 2 is empty
        QCOMPARE(rig.dialogs.beeps, 2);
        QCOMPARE(map.selectedSlot(), 1);
        // Clicking the selected slot drops it; Esc selects the first one.
        QTest::mouseClick(map.slotLabel(1), Qt::LeftButton);
        // Clicking the slot that is already selected clears the selection to kNoSlot and hides the
        // unit values.
        QCOMPARE(map.selectedSlot(), int(MapScreen::kNoSlot));
        QVERIFY(!map.unitValue(0)->isVisibleTo(&map));
        // Esc toggles: with nothing selected it selects slot 0, and with a selection it drops it.
        QTest::keyClick(&map, Qt::Key_Escape);
        QCOMPARE(map.selectedSlot(), 0);
        QTest::keyClick(&map, Qt::Key_Escape);
        QCOMPARE(map.selectedSlot(), int(MapScreen::kNoSlot));
        // The page scroll bar taking the focus drops the selection.
        QTest::keyClick(&map, Qt::Key_Escape);
        // The FocusIn event is sent straight to the page scroll bar, standing for the user tabbing
        // or clicking onto it.
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(map.pageScroll(), &focus);
        QCOMPARE(map.selectedSlot(), int(MapScreen::kNoSlot));
    }

    void clicksAndArrowsGiveMovementOrders() {
        test::Rig rig;
        cartanGame(rig);
        Army& a = putArmy(rig.session.state, 1, 2, kMapYork);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Armies);
        map.clickSlot(0);
        // The destination list holds York's neighbours in ascending area order, then York itself
        // last. Index 7 is therefore "stay", matching the army's StayStill.
        QCOMPARE(map.destinations(), (std::vector<int>{3, 5, 6, 116, 117, 120, 121, kMapYork}));
        QCOMPARE(map.destinationIndex(), 7);
        // A click elsewhere orders the army and does not move the map.
        map.clickAreaCentre(kEdinburg);
        QCOMPARE(map.currentArea(), kMapYork);
        QCOMPARE(a.action, uint8_t(MoveToTerritory));
        QCOMPARE(a.target, uint8_t(kEdinburg));
        // The order on screen names where it leads; the status line says
        // what was done, and then why a click was refused.
        QCOMPARE(map.armyActionValue()->text(), QString("Move in Territory # 3 (Edinburg)"));
        QCOMPARE(map.statusLine()->text(), QString("Army # 2 will move to Edinburg"));
        QCOMPARE(map.statusLine()->kind(), StatusLine::Kind::Done);
        // Not adjacent: a beep and the order stays.
        map.clickAreaCentre(50);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(a.target, uint8_t(kEdinburg));
        QCOMPARE(map.statusLine()->kind(), StatusLine::Kind::Refused);
        QVERIFY2(map.statusLine()->text().contains("is not next to York"),
                 qPrintable(map.statusLine()->text()));
        // The arrows step from the present destination.
        QTest::keyClick(&map, Qt::Key_Right);
        QCOMPARE(a.target, uint8_t(5));
        // From index 1, Left reaches 0 (Edinburg), and Left again wraps to index 7, York itself.
        // Choosing the army's own area resets it to StayStill with target 0.
        QTest::keyClick(&map, Qt::Key_Left);
        QTest::keyClick(&map, Qt::Key_Left);
        QCOMPARE(map.destinationIndex(), 7);
        QCOMPARE(a.action, uint8_t(StayStill));
        QCOMPARE(a.target, uint8_t(0));
        // T is a click on Iceland: no neighbour of York.
        QTest::keyClick(&map, Qt::Key_T);
        // The refused T adds a beep and, with a unit selected, leaves the map on York.
        QCOMPARE(rig.dialogs.beeps, 2);
        QCOMPARE(map.currentArea(), kMapYork);
        // Esc, then a click moves the map again.
        QTest::keyClick(&map, Qt::Key_Escape);
        map.clickAreaCentre(kEdinburg);
        QCOMPARE(map.currentArea(), kEdinburg);
    }

    // While an old turn is viewed, clicks and arrows change no order, beep nothing and open no
    // dialog.
    void noOrdersWhileAnOldTurnIsViewed() {
        test::Rig rig;
        cartanGame(rig);
        rig.session.viewingOldTurn = true;
        Army& a = putArmy(rig.session.state, 1, 2, kMapYork);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Armies);
        map.clickSlot(0);
        map.clickAreaCentre(kEdinburg);
        QTest::keyClick(&map, Qt::Key_Right);
        QCOMPARE(a.action, uint8_t(StayStill));
        QCOMPARE(rig.dialogs.beeps, 0);
        QVERIFY(rig.dialogs.shown.empty());
    }

    // With nothing selected, the arrows move the current area. Where no area lies that way,
    // nothing changes: 1 Up, 108 Right, 109 Left and 146 Down all stay, while 109 Right reaches
    // 110.
    void arrowsWithoutSelectionWalkTheAreasWithinLandOrSea() {
        test::Rig rig;
        cartanGame(rig);
        MapScreen map(rig.ctx);
        struct Case {
            int from;
            Qt::Key key;
            int to;
        };
        const Case cases[] = {{kMapYork, Qt::Key_Down, 5}, {kMapYork, Qt::Key_Left, 3},
                              {1, Qt::Key_Up, 1},          {108, Qt::Key_Right, 108},
                              {109, Qt::Key_Left, 109},    {109, Qt::Key_Right, 110},
                              {146, Qt::Key_Down, 146}};
        for (const Case& c : cases) {
            map.clickAreaCentre(c.from);
            QCOMPARE(map.currentArea(), c.from);
            QTest::keyClick(&map, c.key);
            QCOMPARE(map.currentArea(), c.to);
        }
        // T and S jump straight to fixed areas, 1 and 109, whatever area was current.
        QTest::keyClick(&map, Qt::Key_T);
        QCOMPARE(map.currentArea(), 1);
        QTest::keyClick(&map, Qt::Key_S);
        QCOMPARE(map.currentArea(), 109);
    }

    void lettersChooseWhatIsShown() {
        test::Rig rig;
        cartanGame(rig);
        MapScreen map(rig.ctx);
        const std::pair<Qt::Key, MapShow> keys[] = {
            {Qt::Key_A, MapShow::Armies}, {Qt::Key_P, MapShow::Spies},
            {Qt::Key_H, MapShow::Ships},  {Qt::Key_I, MapShow::Iron},
            {Qt::Key_W, MapShow::Wood},   {Qt::Key_O, MapShow::Horses},
            {Qt::Key_F, MapShow::Food},   {Qt::Key_X, MapShow::Textiles},
            {Qt::Key_N, MapShow::Nothing}};
        for (auto [key, show] : keys) {
            QTest::keyClick(&map, key);
            QCOMPARE(map.show(), show);
            // The combo box follows the letter, its index equal to the enum value, so MapShow and
            // the list at the top must keep the same order.
            QCOMPARE(map.showList()->currentIndex(), int(show));
        }
        // M toggles movement drawing, the same state as movementSwitch.
        QTest::keyClick(&map, Qt::Key_M);
        QVERIFY(!map.movementsOn());
        QTest::keyClick(&map, Qt::Key_M);
        QVERIFY(map.movementsOn());
        // The combo box works too; F1 still reaches the help.
        map.showList()->setCurrentIndex(3);
        QCOMPARE(map.show(), MapShow::Ships);
        QTest::keyClick(&map, Qt::Key_F1);
        // rig.help records each topic asked for; F1 asks for "MapScreen" even with letter keys
        // being handled by the screen.
        QCOMPARE(rig.help.topics, QStringList({"MapScreen"}));
    }

    void spiesAndShipsWithTheirPassenger() {
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        s.spy(1, 4) = Spy{kMapYork, kMapYork};
        // An enemy spy in York is not listed: slot 1 stays hidden, so only the player's spies
        // appear.
        s.spy(2, 1) = Spy{kMapYork, kMapYork};
        // The player's ship with damage 25 and an order to sea zone 12, read back as "25" and
        // "Move in Sea Zone # 12".
        s.ship(1, 6) = Ship{8, 25, MoveToSeaZone, 12, 0};
        // Unlike spies, an enemy ship is listed, after the player's: slot 1 reads "# 2".
        s.ship(3, 2) = Ship{8, 10, ShipStayStill, 0, 0};
        // Army 11 at location 206 is expected as ship 6's passenger and in zone 8's army list.
        putArmy(s, 1, 11, 206);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Spies);
        QCOMPARE(map.slotLabel(0)->text(), QString("# 4"));
        QVERIFY(!map.slotLabel(1)->isVisibleTo(&map));
        map.clickSlot(0);
        QCOMPARE(map.unitNotesKey(), 64);
        // Clicking the selected slot again drops the spy, so the click on zone 8 navigates rather
        // than gives the spy an order.
        map.clickSlot(0);

        map.clickAreaCentre(kZone8);
        map.setShow(MapShow::Ships);
        QCOMPARE(map.slotLabel(0)->text(), QString("# 6"));
        QCOMPARE(map.slotLabel(1)->text(), QString("# 2"));
        map.clickSlot(0);
        QCOMPARE(map.shipDamageValue()->text(), QString("25"));
        // "Ship Damage %:" reads whole; its value (up to 100) stands beside it,
        // clear of the notes icon.
        for (QLabel* caption : map.findChildren<QLabel*>()) {
            if (caption->text() == "Ship Damage %:") {
                QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <=
                        caption->width());
                QVERIFY(caption->geometry().right() < map.shipDamageValue()->x());
            }
        }
        QVERIFY(map.shipDamageValue()->fontMetrics().horizontalAdvance("100") <=
                map.shipDamageValue()->width());
        QVERIFY(map.shipDamageValue()->geometry().right() < map.unitNotesIcon()->x());
        QCOMPARE(map.shipActionValue()->text(), QString("Move in Sea Zone # 12"));
        QCOMPARE(map.passengerLabel()->text(), QString("Shipped Army: # 11"));
        QCOMPARE(map.unitNotesKey(), 36);
        QCOMPARE(map.passengerNotesKey(), 11);
        QVERIFY(map.unitValue(0)->isVisibleTo(&map));
        // Ships get no Give Orders button; their order changes by the arrows, as below.
        QVERIFY(!map.button("Give Orders")->isVisibleTo(&map));
        // Right from zone 12 (the present destination) to the next zone.
        const auto& list = map.destinations();
        // The modulo wraps from the last destination back to the first, as the arrow does.
        const int next = list[(map.destinationIndex() + 1) % list.size()];
        QTest::keyClick(&map, Qt::Key_Right);
        // Destinations hold area numbers while the ship's target holds a sea zone number, so the
        // expected value goes through seaZoneOfArea.
        QCOMPARE(int(s.ship(1, 6).target), seaZoneOfArea(next));
        // Slot 1 is the enemy ship: its order and passenger are hidden.
        map.clickSlot(1);
        QVERIFY(!map.shipActionValue()->isVisibleTo(&map));
        QVERIFY(!map.passengerLabel()->isVisibleTo(&map));
        // The army aboard shows in the sea zone's army list.
        map.setShow(MapShow::Armies);
        // An army aboard is listed under the sea zone's armies by its own number.
        QCOMPARE(map.slotLabel(0)->text(), QString("# 11"));
        map.clickSlot(0);
        // Even the player's own army gets no Give Orders while it is aboard.
        QVERIFY(!map.button("Give Orders")->isVisibleTo(&map));
    }

    void zoomSteppingAndTheViewTransform() {
        test::Rig rig;
        MapScreen map(rig.ctx);
        QTest::mouseClick(map.button("Zoom In"), Qt::LeftButton);
        // Zoom In halves the scale to 0.5, the lowest step, so Zoom In disables and Zoom Out
        // enables.
        QCOMPARE(map.view()->zoom(), 0.5);
        QVERIFY(!map.button("Zoom In")->isEnabled());
        QVERIFY(map.button("Zoom Out")->isEnabled());
        // Both scroll bars count from 0 to 100 across the room beside the view.
        map.view()->horizontalScroll()->setValue(100);
        map.view()->verticalScroll()->setValue(50);
        QCOMPARE(map.view()->offsetX(), 771);  // floor(924 - 152.5)
        QCOMPARE(map.view()->offsetY(), 333);  // floor(50 * 667.5 / 100)
        // At zoom 0.5 a viewport point maps to offset plus half of it, floored: 10 becomes 5 and
        // 11 (5.5) also becomes 5.
        QCOMPARE(map.view()->viewportToMap({10, 11}), QPoint(771 + 5, 333 + 5));
        // The inverse divides by the zoom: (776 - 771) / 0.5 = 10 and (339 - 333) / 0.5 = 12.
        QCOMPARE(map.view()->mapToViewport(776, 339), QPointF(10, 12));
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(map.button("Zoom Out"), Qt::LeftButton);
        }
        // Three Zoom Out clicks go 0.5, 1, 1.5 and then 820/305, the widest step, where Zoom Out
        // disables.
        QCOMPARE(map.view()->zoom(), 820.0 / 305);
        QVERIFY(!map.button("Zoom Out")->isEnabled());
        QVERIFY(map.button("Zoom In")->isEnabled());
        // The whole height is in view: the vertical scroll has no effect.
        QCOMPARE(map.view()->offsetY(), 0);
        // The zoom is also stored in rig.ctx.mapZoom, where the wheel case checks it after each
        // step.
        QCOMPARE(rig.ctx.mapZoom, 820.0 / 305);
        // And by keys.
        QTest::keyClick(&map, Qt::Key_Plus);
        QCOMPARE(map.view()->zoom(), 1.5);
        QTest::keyClick(&map, Qt::Key_Minus);
        QCOMPARE(map.view()->zoom(), 820.0 / 305);
    }

    void frameDrawsMarkersOnlyForWhatIsShown() {
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        // The player's army in Edinburg is ordered to York, so a movement wedge runs from its
        // symbol towards York's marker.
        putArmy(s, 1, 1, kEdinburg).action = MoveToTerritory;
        s.army(1, 1).target = kMapYork;
        // Family 3's army in Edinburg gives the enemy symbol next to the player's.
        putArmy(s, 3, 1, kEdinburg);
        MapScreen map(rig.ctx);
        // Zoomed in on Edinburg and York so that the markers are large.
        map.view()->zoomIn();
        map.view()->horizontalScroll()->setValue(23);
        map.view()->verticalScroll()->setValue(33);
        map.clickAreaCentre(kMapYork);
        const MapPoint e = world().areaCentre(kEdinburg);
        const MapPoint y = world().areaCentre(kMapYork);
        const QPoint own = map.view()->symbolCentre(kEdinburg, true).toPoint();
        const QPoint enemy = map.view()->symbolCentre(kEdinburg, false).toPoint();
        const QPoint marker = map.view()->mapToViewport(y.x, y.y).toPoint();
        const QRect view(0, 0, MapView::kViewportSize, MapView::kViewportSize);
        QVERIFY(view.contains(own) && view.contains(enemy) && view.contains(marker));

        // "(nothing)": the map and the current-area marker only.
        map.drawMapFrame();
        const QImage& frame = map.view()->frame();
        // With Nothing shown, the frame at both symbol spots equals the composed picture at the
        // same map point, so no marker was drawn over them.
        for (QPoint p : {own, enemy}) {
            const QPoint m = map.view()->viewportToMap(p);
            QCOMPARE(frame.pixel(p) & 0xffffff, map.view()->composedPicture().pixel(m) & 0xffffff);
        }
        // York's marker: white around the black castle dot.
        QCOMPARE(frame.pixel(marker) & 0xffffff, 0x000000u);
        QCOMPARE(frame.pixel(marker + QPoint(0, -6)) & 0xffffff, 0xffffffu);

        map.setShow(MapShow::Armies);
        map.drawMapFrame();
        // Unit symbols blink: red 255, green equal to blinkPhase. Each drawMapFrame flips the
        // phase to 255 minus it.
        const int phase = map.view()->blinkPhase();
        QCOMPARE(map.view()->frame().pixel(own) & 0xffffff, qRgb(255, phase, 0) & 0xffffffu);
        QCOMPARE(map.view()->frame().pixel(enemy) & 0xffffff, qRgb(255, phase, 0) & 0xffffffu);
        map.drawMapFrame();
        QCOMPARE(map.view()->blinkPhase(), 255 - phase);
        QCOMPARE(map.view()->frame().pixel(own) & 0xffffff, qRgb(255, 255 - phase, 0) & 0xffffffu);
        // Without movements the wedge towards York is gone; with them a
        // point on the way is drawn.
        const QPoint way = ((QPointF(own) + QPointF(marker)) / 2).toPoint();
        const QRgb wedge = map.view()->frame().pixel(way) & 0xffffff;
        // After the second draw the phase is 255 - phase, yet the wedge shows the old phase. The
        // wedge uses 255 minus the current phase, so symbol and wedge blink opposite each other.
        QCOMPARE(wedge, qRgb(255, phase, 0) & 0xffffffu);
        map.movementSwitch()->setChecked(false);
        map.drawMapFrame();
        // After the third draw the phase is back to its first value, so a wedge would be 255 minus
        // it; with movements off that colour must be absent.
        QVERIFY((map.view()->frame().pixel(way) & 0xffffff) !=
                (qRgb(255, 255 - map.view()->blinkPhase(), 0) & 0xffffffu));

        // A good shows production circles and no unit markers.
        map.setShow(MapShow::Food);
        map.drawMapFrame();
        // The production circle at Edinburg's centre may be either of these two colours.
        const QRgb circles[] = {0xff7f3fu, 0x7f7f00u};
        // Edinburg must produce food, or no circle would be drawn at its centre.
        QVERIFY(world().productionBase(Food + 1, kEdinburg) > 0);
        const QRgb atEdinburg =
            map.view()->frame().pixel(map.view()->mapToViewport(e.x, e.y).toPoint()) & 0xffffff;
        QVERIFY(atEdinburg == circles[0] || atEdinburg == circles[1]);
        // With a good shown, the enemy symbol is not drawn in the blink colour.
        QVERIFY((map.view()->frame().pixel(enemy) & 0xffffff) !=
                (qRgb(255, map.view()->blinkPhase(), 0) & 0xffffffu));
    }

    void tooltipsNameTheAreaWhenTheOptionIsOn() {
        // Land tooltips read " # n : name " with padding spaces; sea areas read " Sea Zone # n ".
        QCOMPARE(MapView::areaTooltip(23),
                 " # 23 : " + QString::fromStdString(world().territoryName(23)) + " ");
        QCOMPARE(MapView::areaTooltip(121), QString(" Sea Zone # 13 "));
        test::Rig rig;
        MapScreen map(rig.ctx);
        const QPoint p(20, 20);
        const QPoint m = map.view()->viewportToMap(p);
        auto moveTo = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, map.view()->viewport()->mapToGlobal(at),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(map.view()->viewport(), &move);
        };
        moveTo(p);
        // With the territoryTooltip setting off, a mouse move leaves the tooltip empty.
        QCOMPARE(map.view()->viewport()->toolTip(), QString());
        // The setting is read on each move, so turning it on needs no rebuild of the screen.
        rig.session.settings.territoryTooltip = 1;
        moveTo(p);
        QCOMPARE(map.view()->viewport()->toolTip(),
                 MapView::areaTooltip(hitTestArea(m.x(), m.y())));
    }

    void keysBoxAndLinks() {
        test::Rig rig;
        MapScreen map(rig.ctx);
        QTest::mouseClick(map.button("Keys"), Qt::LeftButton);
        // The Keys button shows one Information box through rig.dialogs, whose last text is
        // checked below.
        QCOMPARE(rig.dialogs.count(ScriptedDialogs::Kind::Information), 1);
        const QString keys = rig.dialogs.lastText();
        QVERIFY(keys.startsWith("Use the Map window to move among Territories and\r\nSea Zones"));
        QVERIFY(keys.contains("\r\n          Cursor 'Up' & 'Down' to scroll among Units\r\n"));
        QVERIFY(
            keys.endsWith("M: show/hide Movements\r\n\r\n\r\nUse 'F1' key to recall the on "
                          "line Help\r\n"));
        // The keys text uses CRLF line breaks, 30 of them in all.
        QCOMPARE(keys.count("\r\n"), 30);

        map.openScreen();
        for (const char* link : {"Game Slots", "Messages", "Battle Simulator"}) {
            QTest::mouseClick(map.navLabel(link), Qt::LeftButton);
        }
        // While an old turn is viewed, Game Slots opens "OldTurns" instead of "GameSlots".
        rig.session.viewingOldTurn = true;
        QTest::mouseClick(map.navLabel("Game Slots"), Qt::LeftButton);
        QCOMPARE(rig.openedScreens,
                 QStringList({"GameSlots", "Messages", "BattleSimulator", "OldTurns"}));
        QVERIFY(map.isVisible());
        // The close icon hides the screen.
        QTest::mouseClick(map.closeIcon(), Qt::LeftButton);
        QVERIFY(!map.isVisible());
    }

    void giveOrdersAndUnitScreensRebuildTheList() {
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        putArmy(s, 1, 1, kMapYork);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Armies);
        map.clickSlot(0);
        int opened = 0;
        // runModal replaces the modal loop, so the test drives the orders dialog synchronously and
        // returns when Quit is clicked.
        map.runModal = [&](QDialog& dialog) {
            ++opened;
            auto& orders = dynamic_cast<ArmyOrdersScreen&>(dialog);
            // The second opening shows Pillage, proving the first dialog's choice was stored on
            // the army.
            QCOMPARE(orders.actionLabel()->text(),
                     QString(opened == 1 ? "Stay Still" : "Pillage Territory"));
            QTest::mouseClick(orders.button("Pillage Territory"), Qt::LeftButton);
            // The map's action label updates while the dialog is still open, not only after Quit.
            QCOMPARE(map.armyActionValue()->text(), QString("Pillage Territory"));
            QTest::mouseClick(orders.button("Quit"), Qt::LeftButton);
        };
        QTest::mouseClick(map.button("Give Orders"), Qt::LeftButton);
        QCOMPARE(opened, 1);
        // Enter does the same for the keyboard.
        map.openScreen();
        QTest::keyClick(&map, Qt::Key_Return);
        QCOMPARE(opened, 2);
        QCOMPARE(s.army(1, 1).action, uint8_t(Pillage));
        // Giving orders keeps the selected slot.
        QCOMPARE(map.selectedSlot(), 0);

        // The screens that exist are opened by default; the Army screen is
        // the program's to give.
        QVERIFY(map.openers.administration && map.openers.shipsScreen && map.openers.notes &&
                map.openers.armyTactics);
        QVERIFY(!map.openers.armyScreen);
        // Resetting to an empty Openers leaves only armyScreen set below, so Administration then
        // has no opener.
        map.openers = MapScreen::Openers{};
        // The Army screen adds an army; the list shows it afterwards.
        int armyScreens = 0;
        map.openers.armyScreen = [&](QWidget*) {
            ++armyScreens;
            putArmy(s, 1, 2, kMapYork);
        };
        QTest::mouseClick(map.button("Manage Armies"), Qt::LeftButton);
        QCOMPARE(armyScreens, 1);
        // After the Army screen returns, the list is rebuilt: the selection drops to kNoSlot, the
        // new army # 2 fills slot 1 and the page is 1.
        QCOMPARE(map.selectedSlot(), int(MapScreen::kNoSlot));
        QCOMPARE(map.slotLabel(1)->text(), QString("# 2"));
        QCOMPARE(map.page(), 1);
        // Screens not there yet do nothing but the same refresh.
        QTest::mouseClick(map.button("Administration"), Qt::LeftButton);
        QCOMPARE(map.slotLabel(1)->text(), QString("# 2"));
    }

    void notesIconsShowWhetherANoteExists() {
        test::Rig rig;
        cartanGame(rig);
        // Notes are written under the rig's temporary directory, so each run starts without notes.
        rig.session.gameDirectory = QFile::encodeName(rig.dir.path()).toStdString();
        // The file holds family 1's notes, the player's.
        const auto file = notesFile(rig.session.gameDirectory, 1);
        QVERIFY(WriteNote(file, notesKeyOfArea(kMapYork), "Hold the north").ok);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        // The area's notes key is 94, the key notesKeyOfArea gave for York when the note was
        // written.
        QCOMPARE(map.areaNotesKey(), 94);
        QCOMPARE(map.areaNotesIcon()->property("kvNoteExists").toBool(), true);
        int asked = 0;
        // This opener stands for a notes screen that erases the note by writing empty text.
        map.openers.notes = [&](QWidget*, int key) {
            asked = key;
            WriteNote(file, key, "");
        };
        QTest::mouseClick(map.areaNotesIcon(), Qt::LeftButton);
        QCOMPARE(asked, 94);
        // After the opener returns, the icon state is read again: an empty note counts as none.
        QCOMPARE(map.areaNotesIcon()->property("kvNoteExists").toBool(), false);
        map.clickAreaCentre(kEdinburg);
        // Edinburg has no note, so its icon starts without one.
        QCOMPARE(map.areaNotesIcon()->property("kvNoteExists").toBool(), false);
    }

    // Every area a click would give the selected unit an order in is marked,
    // and no other: clicked one by one, the marks and the orders agree.
    void destinationMarksAgreeWithTheOrders() {
        // Each case selects one unit, compares its marks with the expected set, then clicks every
        // area to prove a click stores an order exactly where a mark is.
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        putArmy(s, 1, 2, kMapYork);
        putArmy(s, 2, 1, kMapYork);
        s.spy(1, 4) = Spy{kMapYork, kMapYork};
        s.ship(1, 1) = Ship{8, 0, ShipStayStill, 0, 0};  // area 116: may board
        s.ship(1, 3) = Ship{9, 0, ShipStayStill, 0, 0};  // area 117: already carries
        putArmy(s, 1, 7, 203);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        struct Case {
            MapShow show;
            int slot;
            std::set<int> marked;
        };
        const Case cases[] = {
            {MapShow::Armies, 0, {3, kMapYork, 5, 6, 116}},  // Cartan # 2
            {MapShow::Armies, 1, {}},                        // Leibner # 1
            {MapShow::Spies, 0, {3, kMapYork, 5, 6}},
        };
        for (const Case& c : cases) {
            map.setShow(c.show);
            map.clickSlot(c.slot);
            const auto& marks = map.view()->destinationMarks();
            QCOMPARE(std::set<int>(marks.begin(), marks.end()), c.marked);
            const UnitRef u = map.slotUnit(c.slot);
            // Each click with a unit selected is either stored as an order or refused. Neither
            // moves the map off York, and neither drops the selection.
            for (int area = 1; area <= kAreaCount; ++area) {
                // A sentinel order that any stored click replaces.
                s.army(1, 2).action = Pillage;
                s.spy(1, 4).destination = 0;
                map.clickAreaCentre(area);
                // An army order is stored when the Pillage sentinel changed; a spy order is stored
                // when the destination left 0.
                const bool stored = c.show == MapShow::Spies ? s.spy(1, 4).destination != 0
                                                             : s.army(1, 2).action != Pillage;
                QVERIFY2(stored == (c.marked.count(area) == 1), qPrintable(QString::number(area)));
                QCOMPARE(map.currentArea(), kMapYork);
                QCOMPARE(map.slotUnit(map.selectedSlot()).family, u.family);
            }
            // Esc drops the selection, and the marks go with it.
            QTest::keyClick(&map, Qt::Key_Escape);
            QVERIFY(map.view()->destinationMarks().empty());
        }
    }

    // The hint names own units in the area that the show choice hides. When none are hidden, or
    // only other families' units are present, it is empty, and the status line always mirrors it.
    void hintNamesTheOwnUnitsTheShowChoiceHides() {
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        putArmy(s, 1, 2, kMapYork);
        s.spy(1, 4) = Spy{kMapYork, kMapYork};
        putArmy(s, 2, 1, kEdinburg);
        s.ship(1, 6) = Ship{8, 0, ShipStayStill, 0, 0};
        MapScreen map(rig.ctx);
        struct Case {
            int area;
            MapShow show;
            QString hint;
        };
        const Case cases[] = {
            {kMapYork, MapShow::Nothing,
             "Choose Show: Armies to list your armies here, or Show: Spies for your spies"},
            {kMapYork, MapShow::Armies, "Choose Show: Spies to list your spies here"},
            {kMapYork, MapShow::Spies, "Choose Show: Armies to list your armies here"},
            {kMapYork, MapShow::Wood,
             "Choose Show: Armies to list your armies here, or Show: Spies for your spies"},
            {kEdinburg, MapShow::Nothing, ""},  // another family's army only
            {kZone8, MapShow::Armies, "Choose Show: Ships to list your ships here"},
            {kZone8, MapShow::Ships, ""},
        };
        // setShow comes before the click, so each hint is built from the area just chosen under
        // the new show choice.
        for (const Case& c : cases) {
            map.setShow(c.show);
            map.clickAreaCentre(c.area);
            QCOMPARE(map.hiddenUnitsHint(), c.hint);
            QCOMPARE(map.statusLine()->text(), c.hint);
        }
        // A refusal stays until the next action; the hint does not cover it.
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Armies);
        map.clickSlot(0);
        map.clickAreaCentre(50);
        QCOMPARE(map.statusLine()->kind(), StatusLine::Kind::Refused);
        QTest::keyClick(&map, Qt::Key_Escape);
        map.setShow(MapShow::Nothing);
        QCOMPARE(map.statusLine()->kind(), StatusLine::Kind::Refused);
    }

    void wheelZoomsAboutThePointer() {
        test::Rig rig;
        MapScreen map(rig.ctx);
        MapView& view = *map.view();
        view.horizontalScroll()->setValue(40);
        view.verticalScroll()->setValue(40);
        // Each event carries its delta in the vertical angle component; 120 is one wheel notch.
        auto wheel = [&](QPoint at, int delta) {
            QWheelEvent e(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &e);
        };
        const QPoint at(220, 90);
        struct Step {
            int delta;
            double zoom;
        };
        // Two half notches of a touch pad make one step; past the ends nothing.
        const Step steps[] = {{120, 0.5},         {120, 0.5},          {-240, 1.5}, {-60, 1.5},
                              {-60, 820.0 / 305}, {-120, 820.0 / 305}, {360, 0.5}};
        for (const Step& st : steps) {
            const QPoint before = view.viewportToMap(at);
            const double z = view.zoom();
            wheel(at, st.delta);
            // Both the view and the stored rig.ctx.mapZoom follow each wheel step.
            QCOMPARE(view.zoom(), st.zoom);
            QCOMPARE(rig.ctx.mapZoom, st.zoom);
            // The buttons track canZoomIn and canZoomOut after a wheel step as after a click.
            QCOMPARE(map.button("Zoom In")->isEnabled(), view.canZoomIn());
            QCOMPARE(map.button("Zoom Out")->isEnabled(), view.canZoomOut());
            if (view.zoom() != z) {
                // The scroll bars count hundredths of the room beside the
                // view: the point under the pointer stays within one.
                const QPoint after = view.viewportToMap(at);
                // The room is counted in map pixels for one scroll unit, the least the scroll bars
                // can move the map.
                const double roomX = (kMapWidth - view.zoom() * MapView::kViewportSize) / 100;
                const double roomY = (kMapHeight - view.zoom() * MapView::kViewportSize) / 100;
                // At the widest zoom the whole height is in view and the
                // vertical scroll has no effect.
                const QString where = QString("%1,%2 -> %3,%4 at zoom %5")
                                          .arg(before.x())
                                          .arg(before.y())
                                          .arg(after.x())
                                          .arg(after.y())
                                          .arg(view.zoom());
                // Where the point cannot stay the map is at its edge.
                auto atEdge = [](const QScrollBar* bar) {
                    return bar->value() == bar->minimum() || bar->value() == bar->maximum();
                };
                // Two pixels on top of one scroll unit allow for the flooring in viewportToMap; a
                // scroll bar at either end excuses a larger shift.
                QVERIFY2(std::abs(after.x() - before.x()) <= roomX + 2 ||
                             atEdge(view.horizontalScroll()),
                         qPrintable(where));
                // When the room is zero or less the vertical scroll has no effect, so any vertical
                // shift is allowed.
                QVERIFY2(roomY <= 0 || std::abs(after.y() - before.y()) <= roomY + 2 ||
                             atEdge(view.verticalScroll()),
                         qPrintable(where));
            }
        }
    }

    void aScaledViewIsDrawnLargerAndTheMouseLandsWhereItPoints() {
        // Two factors are tried, each with a fresh rig and screen.
        for (double factor : {1.5, 2.25}) {
            test::Rig rig;
            cartanGame(rig);
            rig.session.settings.territoryTooltip = 1;
            MapScreen map(rig.ctx);
            // Scaling resizes the widgets, including the viewport, by the factor.
            ScreenScaler::apply(map, factor);
            MapView& view = *map.view();
            QWidget* viewport = view.viewport();
            QCOMPARE(viewport->width(), qRound(MapView::kViewportSize * factor));
            // Drawn at the shown size, not the design size stretched.
            view.drawFrame();
            // The frame is drawn at the scaled viewport size, not at the design size stretched.
            QCOMPARE(view.frame().size(), viewport->size());
            const MapPoint c = world().areaCentre(kEdinburg);
            // Half a pixel moves to the centre of the design pixel before scaling, so the rounded
            // screen point stays inside Edinburg.
            const QPointF design = view.mapToViewport(c.x, c.y) + QPointF(0.5, 0.5);
            const QPoint shown = (design * factor).toPoint();
            QVERIFY(viewport->rect().contains(shown));
            QMouseEvent move(QEvent::MouseMove, shown, viewport->mapToGlobal(shown), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QCOMPARE(viewport->toolTip(), MapView::areaTooltip(kEdinburg));
            // A click at the scaled point selects Edinburg, so the mouse is mapped back through
            // the factor.
            QTest::mouseClick(viewport, Qt::LeftButton, {}, shown);
            QCOMPARE(map.currentArea(), kEdinburg);
            // The wheel zooms about the same place.
            QWheelEvent wheel(shown, viewport->mapToGlobal(shown), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            QCOMPARE(view.zoom(), 0.5);
            // After one wheel notch to 0.5 about that point, the same design point still lies in
            // Edinburg.
            QCOMPARE(view.areaAt(design), kEdinburg);
        }
    }

    void areaListNamesOwnerCastleAndUnits() {
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        putArmy(s, 1, 2, kMapYork);
        putArmy(s, 2, 1, kMapYork);
        s.spy(1, 4) = Spy{kMapYork, kMapYork};
        s.ship(1, 6) = Ship{8, 0, ShipStayStill, 0, 0};
        s.ship(2, 3) = Ship{8, 0, ShipStayStill, 0, 0};
        putArmy(s, 1, 11, 206);
        const QString york = QString::fromStdString(world().territoryName(kMapYork));
        const QString five = QString::fromStdString(world().territoryName(5));
        struct Row {
            int area;
            QStringList cells;
        };
        // Rows list unit cells with armies before spies, and at sea the aboard army before the
        // ships; a bare area reads "none".
        const Row rows[] = {
            {kMapYork,
             {"#4 : " + york, "Cartan", "Donjon",
              "Cartan Army # 2, Leibner Army # 1, Cartan Spy # 4"}},
            {5, {"#5 : " + five, "(none)", "No castle", "none"}},
            {kZone8,
             {"Sea Zone # 8", "", "",
              "Cartan Army # 11 aboard Ship # 6, Cartan Ship # 6, Leibner Ship # 3"}},
        };
        MapScreen map(rig.ctx);
        // V opens the area list, a table with one row per area.
        QTest::keyClick(&map, Qt::Key_V);
        QVERIFY(map.areaList() != nullptr);
        QTreeWidget* table = map.areaList()->table();
        QCOMPARE(table->topLevelItemCount(), kAreaCount);
        QCOMPARE(table->currentItem()->text(0), "#4 : " + york);
        QVERIFY(!table->accessibleName().isEmpty());
        for (const Row& r : rows) {
            // Row r.area - 1 holds area r.area, since rows are in area order starting from 1.
            const QTreeWidgetItem* item = table->topLevelItem(r.area - 1);
            for (int c = 0; c < 4; ++c) {
                QCOMPARE(item->text(c), r.cells[c]);
            }
        }
        // The map says the same of its current area to a screen reader.
        QCOMPARE(map.view()->viewport()->accessibleName(), QString("Map"));
        // The viewport's description starts like York's row, so the map and the table agree for a
        // screen reader.
        QVERIFY2(map.view()->viewport()->accessibleDescription().startsWith(
                     "#4 : " + york + ", owner Cartan, Donjon, units seen: Cartan Army # 2"),
                 qPrintable(map.view()->viewport()->accessibleDescription()));
        // Choosing a row makes it the current area, also with a unit selected.
        map.setShow(MapShow::Armies);
        map.clickSlot(0);
        // Activating a row with a unit selected navigates instead of giving an order: Edinburg
        // becomes current, the selection drops and the army keeps StayStill.
        emit table->itemActivated(table->topLevelItem(kEdinburg - 1), 0);
        QCOMPARE(map.currentArea(), kEdinburg);
        QCOMPARE(map.selectedSlot(), int(MapScreen::kNoSlot));
        QCOMPARE(s.army(1, 2).action, uint8_t(StayStill));
    }

    void unitsListedAlikeCarryTheirFamilyAndFamiliesHaveMarks() {
        test::Rig rig;
        cartanGame(rig);
        GameState& s = rig.session.state;
        putArmy(s, 1, 1, kMapYork);
        putArmy(s, 1, 2, kMapYork);
        putArmy(s, 2, 1, kMapYork);
        MapScreen map(rig.ctx);
        map.clickAreaCentre(kMapYork);
        map.setShow(MapShow::Armies);
        // A number shared by two families gets the family name; # 2 is unique, so it stays bare.
        QCOMPARE(map.slotLabel(0)->text(), QString("# 1 Cartan"));
        QCOMPARE(map.slotLabel(1)->text(), QString("# 2"));
        QCOMPARE(map.slotLabel(2)->text(), QString("# 1 Leibner"));
        // Each family's mark is its own.
        QSet<QString> marks;
        for (int f = 1; f <= kFamilyCount; ++f) {
            const QString mark = MapView::familyMark(f);
            // Each mark is one or two characters starting with the first letter of the family's
            // name, and the set size below shows all marks differ.
            QVERIFY(!mark.isEmpty() && mark.size() <= 2);
            QVERIFY(mark.startsWith(QString::fromStdString(world().familyName(f)).left(1)));
            marks.insert(mark);
        }
        QCOMPARE(marks.size(), kFamilyCount);
        // Marks and names change the picture; L switches the names.
        MapView& view = *map.view();
        map.setShow(MapShow::Nothing);
        map.drawMapFrame();
        // frame() returns a reference that later draws overwrite, so the plain frame is copied
        // before comparing.
        const QImage plain = view.frame().copy();
        // setFamilyMarks redraws at once: the frame differs with no drawMapFrame call.
        view.setFamilyMarks(true);
        QVERIFY(view.frame() != plain);
        view.setFamilyMarks(false);
        // L toggles territory names, checking namesSwitch and changing the drawn frame.
        QTest::keyClick(&map, Qt::Key_L);
        QVERIFY(map.namesSwitch()->isChecked() && view.territoryNames());
        QVERIFY(view.frame() != plain);
        QTest::keyClick(&map, Qt::Key_L);
        QVERIFY(!view.territoryNames());
    }
};

KV_UI_TEST_MAIN(MapScreenTest)
#include "map_screen_test.moc"
