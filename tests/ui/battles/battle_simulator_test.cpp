// The Battle Simulator: the families it opens with, the descriptor each battle
// type builds from the controls (written out byte by byte here, independent of
// the descriptor builders), the castle limits, the tactics editors' buffers,
// the replay screen it opens and the game it leaves alone.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "turns/costs.h"
#include "ui/battles/battle_simulator_screen.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
using Sim = BattleSimulatorScreen;

namespace {

// Side indices used throughout the tests, for the attacker and the defender panels.
constexpr int A = Sim::kAttacker;
constexpr int D = Sim::kDefender;

// Replays are caught instead of shown.
struct Caught {
    // Each descriptor the simulator asks to replay, in order. attach() replaces the replay opener
    // so no battle window appears; it must run before Simulate is clicked.
    std::vector<BattleDescriptor> replays;
    void attach(Sim& sim) {
        sim.openers.replay = [this](const BattleDescriptor& d) { replays.push_back(d); };
    }
};

// An army's 30 bytes: groups aim at 1..29 in turn, the option byte last.
ArmyTactics countingTactics(int option) {
    // Group g aims at cell g+1, so every group byte differs and a byte written to the wrong place
    // shows up in the compare. Byte 29 is the option byte.
    ArmyTactics t{};
    for (int g = 0; g < 29; ++g) {
        t[size_t(g)] = uint8_t(g + 1);
    }
    t[29] = uint8_t(option);
    return t;
}

// An army's part of a descriptor: family, a constant 1, soldiers, knights, then the 29 group
// bytes, 33 values in all. The option byte and the archers are not here; they go in the trailer
// after both armies.
std::vector<int> armyBytes(int family, int soldiers, int knights, const ArmyTactics& t) {
    std::vector<int> v{family, 1, soldiers, knights};
    for (int g = 0; g < 29; ++g) {
        v.push_back(t[size_t(g)]);
    }
    return v;
}

// Bytes past the given values stay spaces. A builder that writes more bytes than expected, or
// leaves other filler, therefore fails the compare.
BattleDescriptor descriptorOf(const std::vector<int>& values) {
    BattleDescriptor d{};
    d.fill(' ');
    for (size_t i = 0; i < values.size(); ++i) {
        d[i] = uint8_t(values[i]);
    }
    return d;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

}  // namespace

class BattleSimulatorTest : public QObject {
    Q_OBJECT
  private slots:
    // The cases show the attacker taken from the player's family when a turn is in play, against
    // family 2 if the player is 1 and family 1 otherwise. With no turn in play it is 1 against 2.
    // The Map and Messages links show only during a turn.
    void opensWithTheFamiliesAndLinearFront() {
        struct Case {
            bool turnInPlay;
            int playerFamily, attacker, defender;
        };
        const Case cases[] = {{false, 5, 1, 2}, {true, 1, 1, 2}, {true, 5, 5, 1}, {true, 8, 8, 1}};
        for (const Case& c : cases) {
            test::Rig rig;
            rig.session.turnInPlay = c.turnInPlay;
            rig.session.playerFamily = c.playerFamily;
            Sim sim(rig.ctx);
            sim.openScreen();
            QCOMPARE(sim.family(A), c.attacker);
            QCOMPARE(sim.family(D), c.defender);
            QCOMPARE(sim.familyList(A)->count(), 8);
            QCOMPARE(sim.navLabel("Map")->isVisible(), c.turnInPlay);
            QCOMPARE(sim.navLabel("Messages")->isVisible(), c.turnInPlay);
        }

        // Everything 0: an army battle of two empty armies in Linear Front.
        test::Rig rig;
        Sim sim(rig.ctx);
        sim.openScreen();
        QCOMPARE(sim.battleType(), Sim::BattleType::ArmyVsArmy);
        QVERIFY(sim.armyTacticsButton(A)->isVisible());
        QVERIFY(!sim.shipTacticsButton(A)->isVisible());
        QVERIFY(!sim.castleList()->isVisible());
        QVERIFY(!sim.bar(A, Sim::Rams)->isVisible());
        QCOMPARE(sim.valueLabel(D, Sim::Soldiers)->text(), QString("0"));
        const ArmyTactics lf = LoadStandardTactics(LinearFront);
        // Layout of an army battle: 1, kind 1, two 33-byte armies, then a trailer of 1, attacker
        // option, defender option, attacker archers and defender archers. Two empty Linear Front
        // armies repeat Linear Front's option byte twice.
        QCOMPARE(sim.BuildDescriptor(), descriptorOf(concat({{1, 1},
                                                             armyBytes(1, 0, 0, lf),
                                                             armyBytes(2, 0, 0, lf),
                                                             {1, lf[29], lf[29], 0, 0}})));
    }

    void armyBattleCarriesNumbersAndEditedTactics() {
        test::Rig rig;
        Sim sim(rig.ctx);
        Caught caught;
        caught.attach(sim);
        std::vector<std::array<int, 3>> editorSaw;
        // The editor must see the simulator disabled while it runs. It receives that side's
        // soldiers, knights and archers, and hands back tactics with option 0x21 on the first call
        // and 0x13 on the second.
        sim.openers.armyTactics = [&](QWidget*, ArmyTactics& t, int s, int k, int a) {
            QVERIFY(!sim.isEnabled());
            editorSaw.push_back({s, k, a});
            t = countingTactics(editorSaw.size() == 1 ? 0x21 : 0x13);
        };
        sim.openScreen();
        sim.setFamily(A, 3);
        // Index 6 in the list is family 7 in the descriptor below.
        sim.familyList(D)->setCurrentIndex(6);  // Lebesan, as the player picks it
        sim.setNumber(A, Sim::Soldiers, 150);
        sim.setNumber(A, Sim::Knights, 12);
        sim.setNumber(A, Sim::Archers, 70);
        sim.setNumber(D, Sim::Soldiers, 160);
        sim.setNumber(D, Sim::Knights, 40);
        sim.setNumber(D, Sim::Archers, 90);
        QCOMPARE(sim.valueLabel(A, Sim::Knights)->text(), QString("12"));
        sim.armyTacticsButton(A)->click();
        sim.armyTacticsButton(D)->click();
        QVERIFY(sim.isEnabled());
        QCOMPARE(editorSaw.size(), size_t(2));
        QCOMPARE(editorSaw[0], (std::array<int, 3>{150, 12, 70}));
        QCOMPARE(editorSaw[1], (std::array<int, 3>{160, 40, 90}));
        sim.simulateButton()->click();
        QCOMPARE(caught.replays.size(), size_t(1));
        const ArmyTactics ta = countingTactics(0x21);
        const ArmyTactics td = countingTactics(0x13);
        // The edited tactics reach the descriptor, their option bytes sit in the trailer, and the
        // archers 70 and 90 appear only there.
        QCOMPARE(caught.replays[0], descriptorOf(concat({{1, 1},
                                                         armyBytes(3, 150, 12, ta),
                                                         armyBytes(7, 160, 40, td),
                                                         {1, 0x21, 0x13, 70, 90}})));
    }

    // Castle types 0..2 become descriptor kinds 2..4. Each kind carries only its engines: rams
    // only for type 0; rams, towers and catapults for 1; catapults only for 2. Garrison numbers
    // are clamped to the type's limits, so the 200 soldiers asked for become 40, 120 and 160.
    void castleTypesSetLimitsEnginesAndDescriptor() {
        struct Case {
            int castleType;
            bool rams, towers, catapults;
            std::vector<int> bytes;  // with the numbers set below, clamped to the limits
        };
        // Asked for: attacker 100/20/50 rams 4 towers 3 catapults 5; garrison
        // 200/50/95 catapults 4; damage 37.
        const std::vector<Case> cases = {
            {0, true, false, false, {1, 2, 4, 1, 100, 20, 4, 6, 1, 40, 5, 37, 1, 50, 10}},
            {1, true, true, true, {1, 3, 4, 1, 100, 20, 4, 3, 5, 6, 1, 120, 15, 4, 37, 1, 50, 40}},
            {2, false, false, true, {1, 4, 4, 1, 100, 20, 5, 6, 1, 160, 40, 4, 37, 1, 50, 90}},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            Sim sim(rig.ctx);
            Caught caught;
            caught.attach(sim);
            sim.openScreen();
            sim.setFamily(A, 4);
            sim.setFamily(D, 6);
            QTest::mouseClick(sim.typeOption(Sim::BattleType::ArmyVsCastle), Qt::LeftButton);
            QCOMPARE(sim.battleType(), Sim::BattleType::ArmyVsCastle);
            QCOMPARE(sim.castleList()->currentText(), QString("Donjon"));
            sim.castleList()->setCurrentIndex(c.castleType);
            // The garrison bars take their maxima from the castle's row limits, with Donjon as the
            // first castle type.
            for (auto [field, row] : {std::pair{Sim::Soldiers, RowSoldiers},
                                      {Sim::Knights, RowKnights},
                                      {Sim::Archers, RowArchers},
                                      {Sim::Catapults, RowCatapults}}) {
                QCOMPARE(sim.bar(D, field)->maximum(),
                         int(garrisonMaximum(Donjon + c.castleType, row)));
            }
            QCOMPARE(sim.bar(A, Sim::Rams)->isVisible(), c.rams);
            QCOMPARE(sim.bar(A, Sim::Towers)->isVisible(), c.towers);
            QCOMPARE(sim.bar(A, Sim::Catapults)->isVisible(), c.catapults);
            QCOMPARE(sim.bar(D, Sim::Catapults)->isVisible(), c.catapults);
            QVERIFY(sim.bar(D, Sim::CastleDamage)->isVisible());
            QVERIFY(!sim.armyTacticsButton(A)->isVisible());
            for (auto [side, field, value] : {std::tuple{A, Sim::Soldiers, 100},
                                              {A, Sim::Knights, 20},
                                              {A, Sim::Archers, 50},
                                              {A, Sim::Rams, 4},
                                              {A, Sim::Towers, 3},
                                              {A, Sim::Catapults, 5},
                                              {D, Sim::Soldiers, 200},
                                              {D, Sim::Knights, 50},
                                              {D, Sim::Archers, 95},
                                              {D, Sim::Catapults, 4},
                                              {D, Sim::CastleDamage, 37}}) {
                sim.setNumber(side, field, value);
            }
            // Called directly rather than through the button; the caught descriptor is the same
            // either way.
            sim.SimulateBattle();
            QCOMPARE(caught.replays.size(), size_t(1));
            QCOMPARE(caught.replays[0], descriptorOf(c.bytes));
        }
    }

    // Switching castle type after numbers were set resets the garrison to 0 and hides rams and
    // towers. Kind 4 has no ram byte, so the 3 rams vanish while the attacker's 2 catapults stay.
    void changingCastleTypeResetsGarrisonAndDropsRams() {
        test::Rig rig;
        Sim sim(rig.ctx);
        Caught caught;
        caught.attach(sim);
        sim.openScreen();
        sim.setBattleType(Sim::BattleType::ArmyVsCastle);
        sim.setCastleType(1);
        sim.setNumber(A, Sim::Rams, 3);
        sim.setNumber(A, Sim::Catapults, 2);
        sim.setNumber(D, Sim::Soldiers, 100);
        sim.setNumber(D, Sim::Catapults, 5);
        sim.castleList()->setCurrentIndex(2);
        QCOMPARE(sim.number(D, Sim::Soldiers), 0);
        QCOMPARE(sim.number(D, Sim::Catapults), 0);
        QCOMPARE(sim.valueLabel(D, Sim::Soldiers)->text(), QString("0"));
        QVERIFY(!sim.bar(A, Sim::Rams)->isVisible());
        QVERIFY(!sim.bar(A, Sim::Towers)->isVisible());
        sim.SimulateBattle();
        QCOMPARE(caught.replays.at(0),
                 descriptorOf({1, 4, 1, 1, 0, 0, 2, 2, 1, 0, 0, 0, 0, 1, 0, 0}));

        // Back to an army battle: both sides may have a full army again.
        sim.setBattleType(Sim::BattleType::ArmyVsArmy);
        // In an army battle the attacker's bars show army limits for all six rows. Only the
        // defender's troop rows are checked, because the defender has no engine bars here.
        for (auto [field, row] : {std::pair{Sim::Soldiers, RowSoldiers},
                                  {Sim::Knights, RowKnights},
                                  {Sim::Archers, RowArchers},
                                  {Sim::Rams, RowRams},
                                  {Sim::Towers, RowTowers},
                                  {Sim::Catapults, RowCatapults}}) {
            QCOMPARE(sim.bar(A, field)->maximum(), armyMaximum(row));
            if (field == Sim::Soldiers || field == Sim::Knights || field == Sim::Archers) {
                QCOMPARE(sim.bar(D, field)->maximum(), armyMaximum(row));
            }
        }
        QVERIFY(!sim.castleList()->isVisible());
    }

    // Switching to ships sets archers back to 0 and swaps the troop bars for ship damage. The
    // editor receives the side's current tactic, 0 for both, and returns 2, then 9, which is kept
    // as 3.
    void shipBattleResetsArchersAndCarriesShipTactics() {
        test::Rig rig;
        Sim sim(rig.ctx);
        Caught caught;
        caught.attach(sim);
        std::vector<int> editorSaw;
        sim.openers.shipTactics = [&](QWidget*, int value) {
            editorSaw.push_back(value);
            return editorSaw.size() == 1 ? 2 : 9;  // a stray value is kept to 0..3
        };
        sim.openScreen();
        sim.setFamily(A, 2);
        sim.setFamily(D, 8);
        sim.setNumber(A, Sim::Archers, 60);
        sim.setNumber(A, Sim::Soldiers, 80);
        QTest::mouseClick(sim.typeOption(Sim::BattleType::ShipVsShip), Qt::LeftButton);
        QCOMPARE(sim.number(A, Sim::Archers), 0);
        QVERIFY(!sim.bar(A, Sim::Soldiers)->isVisible());
        QVERIFY(sim.bar(A, Sim::ShipDamage)->isVisible());
        QVERIFY(sim.shipTacticsButton(D)->isVisible());
        QVERIFY(!sim.armyTacticsButton(D)->isVisible());
        sim.setNumber(A, Sim::Archers, 90);
        sim.setNumber(A, Sim::ShipDamage, 99);
        sim.setNumber(D, Sim::Archers, 30);
        sim.setNumber(D, Sim::ShipDamage, 15);
        sim.shipTacticsButton(A)->click();
        sim.shipTacticsButton(D)->click();
        QCOMPARE(editorSaw, (std::vector<int>{0, 0}));
        QCOMPARE(sim.shipTactic(D), 3);
        sim.simulateButton()->click();
        // Ship layout: kind 5, then per side family, 1, tactic, damage and archers, and a final 1.
        QCOMPARE(caught.replays.at(0), descriptorOf({1, 5, 2, 1, 2, 99, 90, 8, 1, 3, 15, 30, 1}));
    }

    // The real replay opener is used here. The new top-level battle window is found and, for an
    // army battle, must hold exactly the descriptor built before the click. Afterwards armies,
    // territories and ships must equal the copy taken first.
    void simulatingOpensTheReplayAndLeavesTheGameAlone() {
        test::Rig rig;
        rig.session.turnInPlay = true;
        rig.session.playerFamily = 2;
        rig.session.state.army(2, 1).location = 5;
        rig.session.state.army(2, 1).soldiers = 40;
        const GameState before = rig.session.state;
        for (auto type : {Sim::BattleType::ArmyVsArmy, Sim::BattleType::ShipVsShip}) {
            Sim sim(rig.ctx);
            sim.openScreen();
            sim.setBattleType(type);
            sim.setNumber(A, Sim::Archers, 20);
            const BattleDescriptor expected = sim.BuildDescriptor();
            sim.simulateButton()->click();
            QWidget* replay = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<BattlefieldScreen*>(w) || qobject_cast<ShipsBattleScreen*>(w)) {
                    replay = w;
                }
            }
            QVERIFY(replay != nullptr);
            if (auto* field = qobject_cast<BattlefieldScreen*>(replay)) {
                QVERIFY(type == Sim::BattleType::ArmyVsArmy);
                QCOMPARE(field->descriptor(), expected);
            } else {
                QVERIFY(type == Sim::BattleType::ShipVsShip);
            }
            // Deleting the window makes the next run's search find only the new one; the search
            // keeps the last match.
            delete replay;
        }
        QVERIFY(rig.session.state.armies == before.armies);
        QVERIFY(rig.session.state.territories == before.territories);
        QVERIFY(rig.session.state.ships == before.ships);
    }

    // Created with new because the screen schedules its own deletion on leaving. While an old turn
    // is viewed, Game Slots opens the old-turns screen, and the guard going null after deferred
    // deletes run shows the simulator closed.
    void navigationOpensTheScreenAndCloses() {
        test::Rig rig;
        rig.session.viewingOldTurn = true;
        auto* sim = new Sim(rig.ctx);
        QPointer<Sim> guard(sim);
        sim->openScreen();
        QTest::mouseClick(sim->navLabel("Game Slots"), Qt::LeftButton);
        QCOMPARE(rig.openedScreens, QStringList{"OldTurns"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }
};

KV_UI_TEST_MAIN(BattleSimulatorTest)
#include "battle_simulator_test.moc"
