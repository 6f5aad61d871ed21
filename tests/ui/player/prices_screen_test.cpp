// The Prices screen shows the costs the rules charge, in the screen's own
// number form.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gamedata/game_state.h"
#include "turns/administration_rules.h"
#include "turns/order_rules.h"
#include "turns/phases.h"
#include "turns/recruiting.h"
#include "turns/ship_orders.h"
#include "ui/common/recording_services.h"
#include "ui/player/prices_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

// Checks four things about PricesScreen: how priceText writes numbers, what the cells show and in
// which colour, that the shown costs are the ones the order checks and turn phases charge, and
// that the table does not change with the game.
class PricesScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // priceText writes -1 as a bare dash and puts a dot before each group of three digits counted
    // from the right, so 1234567 becomes "1.234.567" while 500 has no dot.
    void numbersAreWrittenWithDotsAndDashes() {
        const std::pair<int, const char*> cases[] = {{-1, "-"},
                                                     {0, "0"},
                                                     {5, "5"},
                                                     {500, "500"},
                                                     {1000, "1.000"},
                                                     {3000, "3.000"},
                                                     {1234567, "1.234.567"}};
        // The C string is wrapped in a QString so both sides of QCOMPARE have the same type.
        for (auto [value, text] : cases) {
            QCOMPARE(PricesScreen::priceText(value), QString(text));
        }
    }

    // A cell is found by its section caption, its row caption (with the trailing colon) and its
    // column name. The text must match exactly, including the dash for a cost of nothing and the
    // dot in "3.000".
    void eachCellShowsItsCostWithDashesDotsAndColumnColours() {
        test::Rig rig;
        PricesScreen screen(rig.ctx);
        struct Case {
            const char* section;
            const char* row;
            const char* column;
            const char* text;
        };
        // The sample covers every section of the table, including the thousands that need a dot
        // and the dashes of columns that cost nothing.
        const Case cases[] = {
            {"Men", "Soldier:", "Gold", "1"},
            {"Men", "Soldier:", "Wood", "-"},
            {"Men", "Knight:", "Horses", "1"},
            {"Men", "Spy:", "Gold", "25"},
            {"Men", "Archer:", "Textiles", "1"},
            {"Weapons", "Catapult:", "Gold", "16"},
            {"Weapons", "Tower:", "Wood", "3"},
            {"Weapons", "Ram:", "Iron", "-"},
            {"Ships", "Building:", "Gold", "500"},
            {"Ships", "1% Repairing:", "Gold", "5"},
            {"Castles Building", "Donjon:", "Gold", "3.000"},
            {"Castles Building", "Donjon:", "Iron", "-"},
            {"Castles Building", "Double Defenced:", "Gold", "1.000"},
            {"Castles 1% Repairing", "Double Defenced:", "Gold", "10"},
            {"Castles 1% Repairing", "Defenced:", "Wood", "2"},
        };
        for (const Case& c : cases) {
            QLabel* cell = screen.cell(c.section, c.row, c.column);
            // The row caption is the failure message, so a missing cell names its row instead of
            // crashing on the next line.
            QVERIFY2(cell != nullptr, c.row);
            QCOMPARE(cell->text(), QString(c.text));
        }
        // A section can lack a column altogether: Ships has no Iron cell, so cell gives nullptr.
        // Soldier's Wood does exist and shows "-".
        QVERIFY(screen.cell("Ships", "Building:", "Iron") == nullptr);
        // Iron and Horses in orange, the rest in yellow.
        QCOMPARE(screen.cell("Men", "Soldier:", "Iron")->palette().color(QPalette::WindowText),
                 QColor(255, 128, 0));
        // Gold is one of the columns drawn in yellow.
        QCOMPARE(screen.cell("Men", "Soldier:", "Gold")->palette().color(QPalette::WindowText),
                 QColor(255, 255, 0));
    }

    // Every number of the table is taken as the screen shows it and charged
    // through the order checks and the phases of the turn: exactly that much
    // is accepted, one less of any single item refused. The screen, the
    // checks and the turn can only agree like this because they ask the
    // same costs, not because three tables were typed alike.
    void pricesOrdersAndTurnChargeTheSameCosts() {
        // Each cost below is read back from the screen's own text, so any mismatch between that
        // text and the rules' costs makes an exact payment fail.
        test::Rig rig;
        PricesScreen screen(rig.ctx);
        // A missing cell and a dash both read as 0. Otherwise the dots are dropped before
        // converting, so "3.000" reads as 3000.
        auto shown = [&screen](const char* section, const char* row, const char* column) {
            QLabel* cell = screen.cell(section, row, column);
            const QString t = cell != nullptr ? cell->text() : QString("-");
            return t == "-" ? 0 : QString(t).remove('.').toInt();
        };
        // This column order fixes the indexes 0 to 4 used by shownCost, variants and ownCastle: 0
        // is gold, then iron, wood, horses and textiles.
        const char* const columns[] = {"Gold", "Iron", "Wood", "Horses", "Textiles"};
        // Returns the five shown costs of one row, with zeros for columns the row does not charge.
        auto shownCost = [&](const char* section, const char* row) {
            std::array<int, 5> c{};
            for (int i = 0; i < 5; ++i) {
                c[size_t(i)] = shown(section, row, columns[i]);
            }
            return c;
        };
        // The exact cost, then the cost with one item one short (items that
        // cost nothing are skipped).
        auto variants = [](const std::array<int, 5>& cost) {
            // The first entry, marked true, is the full cost. For a cost {16, 0, 3, 0, 0} there
            // are two more entries, both marked false: {15, 0, 3, 0, 0} and {16, 0, 2, 0, 0}. Zero
            // items are skipped, since lowering them would give -1.
            std::vector<std::pair<bool, std::array<int, 5>>> out{{true, cost}};
            for (size_t i = 0; i < cost.size(); ++i) {
                if (cost[i] > 0) {
                    std::array<int, 5> shortOne = cost;
                    --shortOne[i];
                    out.push_back({false, shortOne});
                }
            }
            return out;
        };
        // Every setup uses territory 4 as the home owned by family 1.
        constexpr int kHome = 4;
        // Makes family 1 own the home castle at the given level, with gold from index 0 and goods
        // from indexes 1 to 4. The fourth slot of castleGoods is set to 0, so textiles go into the
        // fifth.
        auto ownCastle = [](GameState& s, int level, const std::array<int, 5>& stores) {
            Territory& t = s.territory(kHome);
            t.owner = 1;
            t.castleLevel = uint8_t(level);
            t.castleGold = uint32_t(stores[0]);
            // Each value is cast to the width of its field; the table's costs fit these widths.
            t.castleGoods = {uint16_t(stores[1]), uint16_t(stores[2]), uint16_t(stores[3]), 0,
                             uint16_t(stores[4])};
            return &t;
        };
        // Answers every selection with 1 and ignores messages and beeps, so the order functions
        // run without a dialog.
        struct Prompts : OrderPrompts {
            int select(const std::string&, const std::vector<std::string>&) override { return 1; }
            void show(PromptIcon, const std::string&) override {}
            void beep() override {}
        } prompts;

        // Castles: the order and the turn's building phase.
        const std::pair<int, const char*> castles[] = {
            {Donjon, "Donjon:"}, {Defenced, "Defenced:"}, {DoubleDefenced, "Double Defenced:"}};
        // Builds from level - 1 up to level. The gold is carried by the army and only iron and
        // wood go into the castle's stores, so horses and textiles are not available here.
        for (auto [level, row] : castles) {
            for (const auto& [enough, c] : variants(shownCost("Castles Building", row))) {
                GameState s;
                ownCastle(s, level - 1, {0, c[1], c[2], 0, 0});
                // The army has exactly kCastleBuildSoldiers men and stands on the home territory.
                s.army(1, 1) = Army{kHome, kCastleBuildSoldiers};
                s.army(1, 1).gold = uint16_t(c[0]);
                s.army(1, 1).action = StayStill;
                // The order check must accept exactly when the full cost is available.
                const bool ordered = orderBuildCastle(s, OrderContext{1, kHome, false}, 1, prompts);
                QVERIFY2(ordered == enough, row);
                // The action is set directly, so the building phase is tested on its own charge
                // even when the order was refused.
                s.army(1, 1).action = BuildCastle;
                // A fixed seed keeps the turn the same on every run.
                Random random(1);
                StringTurnLog log;
                TurnContext turn(s, random, log);
                buildCastles(turn);
                // The castle may reach the new level only when the whole cost was there.
                QVERIFY2((s.territory(kHome).castleLevel == level) == enough, row);
            }
        }

        // Castle repairs, one percent.
        for (auto [level, row] : castles) {
            // The castle is already at its level and holds the whole variant in its stores. Damage
            // 1 is a single percent, so repairCastle must succeed and clear the damage exactly
            // when enough.
            for (const auto& [enough, c] : variants(shownCost("Castles 1% Repairing", row))) {
                GameState s;
                Territory* t = ownCastle(s, level, c);
                t->castleDamage = 1;
                QVERIFY2(repairCastle(*t) == enough, row);
                QVERIFY2((t->castleDamage == 0) == enough, row);
            }
        }

        // Recruits, bought from the castle into its garrison.
        struct Recruit {
            int row;
            const char* section;
            const char* label;
        };
        const Recruit recruits[] = {
            {RowSoldiers, "Men", "Soldier:"}, {RowArchers, "Men", "Archer:"},
            {RowKnights, "Men", "Knight:"},   {RowRams, "Weapons", "Ram:"},
            {RowTowers, "Weapons", "Tower:"}, {RowCatapults, "Weapons", "Catapult:"}};
        // Every unit is bought into the garrison of a DoubleDefenced castle whose stores hold the
        // variant. Exactly one unit must be bought when the cost is covered, and none when it is
        // not.
        for (const Recruit& r : recruits) {
            for (const auto& [enough, c] : variants(shownCost(r.section, r.label))) {
                GameState s;
                ownCastle(s, DoubleDefenced, c);
                const BuyResult bought =
                    buyUnits(s, ArmyScreenPlace{1, kHome}, UnitHolder::castle(kHome), r.row, 1,
                             UnitBuffer{});
                QVERIFY2((bought.bought == 1) == enough, r.label);
            }
        }

        // Spies, from Territory Administration.
        for (const auto& [enough, c] : variants(shownCost("Men", "Spy:"))) {
            GameState s;
            ownCastle(s, Donjon, c);
            QCOMPARE(buySpies(s, 1, kHome, 1), enough);
        }

        // Ships: the order, the turn's building phase, and repairs paid by the
        // army aboard.
        int coast = 0;
        int zone = 0;
        // Looks for the first territory with a sea-area neighbour. The coast == 0 test in both
        // loops keeps that first find and ends the search.
        for (int t = 1; t <= kTerritoryCount && coast == 0; ++t) {
            for (int n : world().neighbours(t)) {
                if (coast == 0 && isSeaArea(n)) {
                    coast = t;
                    zone = seaZoneOfArea(n);
                }
            }
        }
        // Both ship sections below need the coast and its zone.
        QVERIFY(coast != 0);
        // The ship-building army stands on the coast with kShipBuildSoldiers men. Both the order
        // and the building phase must agree with enough, and ship 1 of family 1 may exist only
        // when they do.
        for (const auto& [enough, c] : variants(shownCost("Ships", "Building:"))) {
            GameState s;
            s.army(1, 1) = Army{uint8_t(coast), kShipBuildSoldiers};
            s.army(1, 1).gold = uint16_t(c[0]);
            s.army(1, 1).action = StayStill;
            QCOMPARE(orderBuildShip(s, OrderContext{1, coast, false}, 1, prompts), enough);
            s.army(1, 1).action = BuildShip;
            s.army(1, 1).target = uint8_t(zone);
            Random random(1);
            StringTurnLog log;
            TurnContext turn(s, random, log);
            buildShips(turn);
            QCOMPARE(s.ship(1, 1).exists(), enough);
        }
        // A ship with damage 1 sits in the zone. The army's gold is the only money given, so
        // repairShip must succeed exactly when that gold covers one percent.
        for (const auto& [enough, c] : variants(shownCost("Ships", "1% Repairing:"))) {
            GameState s;
            s.ship(1, 1).location = uint8_t(zone);
            s.ship(1, 1).damage = 1;
            s.army(1, 1) = Army{uint8_t(200 + 1), 50};
            s.army(1, 1).gold = uint16_t(c[0]);
            QCOMPARE(repairShip(s, 1, 1), enough);
        }
    }

    // A second screen is built after changing the castle level, the family and the area. The
    // labels of both screens are compared pairwise by index, so the same order from findChildren
    // is assumed.
    void sameNumbersWhateverTheGameAndQuitCloses() {
        test::Rig rig;
        PricesScreen first(rig.ctx);
        rig.session.state.territory(3).castleLevel = DoubleDefenced;
        rig.session.playerFamily = 6;
        rig.session.currentArea = 130;
        PricesScreen second(rig.ctx);
        const QList<QLabel*> a = first.findChildren<QLabel*>();
        const QList<QLabel*> b = second.findChildren<QLabel*>();
        QCOMPARE(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i]->text(), b[i]->text());
        }
        QTest::mouseClick(first.button("Help"), Qt::LeftButton);
        // Help records the topic "PricesScreen".
        QCOMPARE(rig.help.topics, QStringList{"PricesScreen"});
        QTest::mouseClick(first.button("Quit"), Qt::LeftButton);
        // Quit closes the dialog as accepted.
        QCOMPARE(first.result(), int(QDialog::Accepted));
    }
};

KV_UI_TEST_MAIN(PricesScreenTest)
#include "prices_screen_test.moc"
