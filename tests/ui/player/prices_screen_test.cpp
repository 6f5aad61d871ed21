// The Prices screen shows the costs the rules charge, in the screen's own
// number form.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "gamedata/game_state.h"
#include "turns/administration_rules.h"
#include "turns/order_rules.h"
#include "turns/recruiting.h"
#include "turns/ship_orders.h"
#include "ui/common/recording_services.h"
#include "ui/player/prices_screen.h"

using namespace kv;
using namespace kv::ui;

class PricesScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void numbersAreWrittenWithDotsAndDashes() {
        const std::pair<int, const char*> cases[] = {{-1, "-"},
                                                     {0, "0"},
                                                     {5, "5"},
                                                     {500, "500"},
                                                     {1000, "1.000"},
                                                     {3000, "3.000"},
                                                     {1234567, "1.234.567"}};
        for (auto [value, text] : cases) {
            QCOMPARE(PricesScreen::priceText(value), QString(text));
        }
    }

    void tableShowsTheSpecifiedCosts() {
        test::Rig rig;
        PricesScreen screen(rig.ctx);
        struct Case {
            const char* section;
            const char* row;
            const char* column;
            const char* text;
        };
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
            QVERIFY2(cell != nullptr, c.row);
            QCOMPARE(cell->text(), QString(c.text));
        }
        QVERIFY(screen.cell("Ships", "Building:", "Iron") == nullptr);
        // Iron and Horses in orange, the rest in yellow.
        QCOMPARE(screen.cell("Men", "Soldier:", "Iron")->palette().color(QPalette::WindowText),
                 QColor(255, 128, 0));
        QCOMPARE(screen.cell("Men", "Soldier:", "Gold")->palette().color(QPalette::WindowText),
                 QColor(255, 255, 0));
    }

    void costsEqualWhatTheRulesCharge() {
        test::Rig rig;
        PricesScreen screen(rig.ctx);
        auto shown = [&screen](const char* section, const char* row, const char* column) {
            const QString t = screen.cell(section, row, column)->text();
            return t == "-" ? 0 : QString(t).remove('.').toInt();
        };
        const std::pair<int, const char*> levels[] = {
            {NoCastle, "Donjon:"}, {Donjon, "Defenced:"}, {Defenced, "Double Defenced:"}};
        for (auto [from, row] : levels) {
            const CastleCost cost = castleBuildCost(from);
            QCOMPARE(shown("Castles Building", row, "Gold"), cost.gold);
            QCOMPARE(shown("Castles Building", row, "Iron"), cost.iron);
            QCOMPARE(shown("Castles Building", row, "Wood"), cost.wood);
        }
        const std::pair<int, const char*> repairs[] = {
            {Donjon, "Donjon:"}, {Defenced, "Defenced:"}, {DoubleDefenced, "Double Defenced:"}};
        for (auto [level, row] : repairs) {
            const RepairCost cost = castleRepairCost(level);
            QCOMPARE(shown("Castles 1% Repairing", row, "Gold"), cost.gold);
            QCOMPARE(shown("Castles 1% Repairing", row, "Iron"), cost.iron);
            QCOMPARE(shown("Castles 1% Repairing", row, "Wood"), cost.wood);
        }
        struct Recruit {
            int row;
            const char* section;
            const char* label;
        };
        const Recruit recruits[] = {
            {RowSoldiers, "Men", "Soldier:"}, {RowArchers, "Men", "Archer:"},
            {RowKnights, "Men", "Knight:"},   {RowRams, "Weapons", "Ram:"},
            {RowTowers, "Weapons", "Tower:"}, {RowCatapults, "Weapons", "Catapult:"}};
        for (const Recruit& r : recruits) {
            const RecruitCost cost = recruitCost(r.row);
            QCOMPARE(shown(r.section, r.label, "Gold"), cost.gold);
            QCOMPARE(shown(r.section, r.label, "Iron"), cost.iron);
            QCOMPARE(shown(r.section, r.label, "Wood"), cost.wood);
            QCOMPARE(shown(r.section, r.label, "Horses"), cost.horses);
            QCOMPARE(shown(r.section, r.label, "Textiles"), cost.textiles);
        }
        QCOMPARE(shown("Men", "Spy:", "Gold"), kSpyPrice);
        QCOMPARE(shown("Ships", "1% Repairing:", "Gold"), kShipRepairGoldPerPercent);

        // A ship is built with exactly the gold the table asks: army 1 of
        // Cartan on a coast, 100 soldiers.
        struct Prompts : OrderPrompts {
            int select(const std::string&, const std::vector<std::string>&) override { return 1; }
            void show(PromptIcon, const std::string&) override { ++refusals; }
            void beep() override {}
            int refusals = 0;
        } prompts;
        int coast = 0;
        for (int t = 1; t <= kTerritoryCount && coast == 0; ++t) {
            for (int n : world().neighbours(t)) {
                coast = isSeaArea(n) ? t : coast;
            }
        }
        QVERIFY(coast != 0);
        for (int gold :
             {shown("Ships", "Building:", "Gold") - 1, shown("Ships", "Building:", "Gold")}) {
            GameState state;
            state.army(1, 1) = Army{uint8_t(coast), 100};
            state.army(1, 1).gold = uint16_t(gold);
            state.army(1, 1).action = StayStill;
            const bool built = orderBuildShip(state, OrderContext{1, coast, false}, 1, prompts);
            QCOMPARE(built, gold == shown("Ships", "Building:", "Gold"));
        }
    }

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
        QCOMPARE(rig.help.topics, QStringList{"PricesScreen"});
        QTest::mouseClick(first.button("Quit"), Qt::LeftButton);
        QCOMPARE(first.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(PricesScreenTest)
#include "prices_screen_test.moc"
