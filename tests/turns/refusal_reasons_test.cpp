// Why a player's action was refused, as the screens say it: each refusal
// maps to its reason, and every check agrees with the operation it explains
// (a check that says "allowed" while the operation refuses, or the other way
// round, would show the player a wrong reason).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "turns/administration_rules.h"
#include "turns/order_rules.h"
#include "turns/recruiting.h"
#include "turns/ship_orders.h"
#include "york_area.h"

namespace kv {
namespace {

// A plain substring test. An empty part is found in any text, so cases with an empty reason rely
// on the separate emptiness checks.
bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Family 1 owns York with a Defenced castle, 1000 gold and no goods; its
// army 1 stands there with 45 Soldiers, 5 Archers and 5 Knights.
GameState york() {
    GameState s;
    Territory& t = s.territory(kYork);
    t.owner = 1;
    t.castleLevel = Defenced;
    // 1000 Gold and no goods, so buying Soldiers is refused for lack of Iron, which several cases
    // rely on.
    t.castleGold = 1000;
    Army& a = s.army(1, 1);
    a.location = kYork;
    a.soldiers = 45;
    a.archers = 5;
    a.knights = 5;
    a.action = StayStill;
    return s;
}

TEST(RefusalReasons, ArmyScreenRefusalsNameTheirCauseAndMatchTheOperation) {
    // The four Army-screen operations, each paired below with its check function.
    enum class Op { Take, Put, Buy, Create };
    const UnitHolder army = UnitHolder::ofArmy(1, 1);
    const UnitHolder castle = UnitHolder::castle(kYork);
    struct Case {
        const char* what;
        Op op;
        UnitHolder holder;
        int row;
        // Run on a fresh York state and an empty buffer, before both the check and the operation,
        // to build the case's situation.
        std::function<void(GameState&, UnitBuffer&)> setup;
        ArmyScreenRefusal expected;
        const char* reason;  // a part of the text
    };
    const auto none = [](GameState&, UnitBuffer&) {};
    // Each case names the refusal the check must return and a piece of its text. Army 1 sits at
    // the Knights minimum of 5 but 5 above the Soldiers minimum, the garrison is empty, and the
    // stores hold only Gold. A Soldier purchase therefore names Iron, and names Gold once Gold is
    // 0 as well.
    const Case cases[] = {
        {"take soldiers above the minimum", Op::Take, army, RowSoldiers, none,
         ArmyScreenRefusal::None, ""},
        {"army keeps its knights", Op::Take, army, RowKnights, none, ArmyScreenRefusal::ArmyMinimum,
         "keeps at least 5 Knights"},
        {"empty garrison", Op::Take, castle, RowSoldiers, none, ArmyScreenRefusal::NothingToTake,
         "no Soldiers to move"},
        {"another family's army", Op::Take, UnitHolder::ofArmy(2, 1), RowSoldiers,
         [](GameState& s, UnitBuffer&) {
             s.army(2, 1).location = kYork;
             s.army(2, 1).soldiers = 90;
         },
         ArmyScreenRefusal::NotYours, "Only your own"},
        {"put with an empty buffer", Op::Put, army, RowSoldiers, none,
         ArmyScreenRefusal::BufferEmpty, "buffer holds no Soldiers"},
        {"put into a full army", Op::Put, army, RowSoldiers,
         [](GameState& s, UnitBuffer& b) {
             // Filling the row to armyMaximum makes any put refused as HolderFull, even with 3
             // waiting in the buffer.
             s.army(1, 1).soldiers = static_cast<uint8_t>(armyMaximum(RowSoldiers));
             b[RowSoldiers] = 3;
         },
         ArmyScreenRefusal::HolderFull, "The army is full"},
        {"buy with gold and goods in the castle", Op::Buy, castle, RowSoldiers,
         [](GameState& s, UnitBuffer&) {
             s.territory(kYork).castleGoods = {9, 9, 9, 9, 9};
         },
         ArmyScreenRefusal::None, ""},
        {"buy with gold but no Iron", Op::Buy, castle, RowSoldiers, none,
         ArmyScreenRefusal::StoresShort, "the castle holds 0 Iron, 1 needed"},
        {"buy with empty stores", Op::Buy, castle, RowSoldiers,
         [](GameState& s, UnitBuffer&) { s.territory(kYork).castleGold = 0; },
         ArmyScreenRefusal::StoresShort, "the castle holds 0 Gold"},
        {"buy while the row waits in the buffer", Op::Buy, army, RowSoldiers,
         [](GameState&, UnitBuffer& b) { b[RowSoldiers] = 2; }, ArmyScreenRefusal::BufferInUse,
         "buffer holds 2 Soldiers"},
        {"gold is not bought", Op::Buy, castle, RowGold, none, ArmyScreenRefusal::NotRecruitable,
         "Gold cannot be bought"},
        {"no castle of one's own", Op::Buy, army, RowSoldiers,
         [](GameState& s, UnitBuffer&) { s.territory(kYork).castleLevel = NoCastle; },
         ArmyScreenRefusal::NoOwnCastle, "own territory with a castle"},
        {"new army from too few", Op::Create, army, RowSoldiers,
         [](GameState&, UnitBuffer& b) { b[RowSoldiers] = kNewArmySoldiers; },
         ArmyScreenRefusal::TooFewForArmy, "0 Knights"},
        {"new army", Op::Create, army, RowSoldiers,
         [](GameState&, UnitBuffer& b) {
             // Exactly the minimum for a new army, which goes through. The case above gives only
             // the Soldiers and is refused, naming 0 Knights.
             b[RowSoldiers] = kNewArmySoldiers;
             b[RowKnights] = kNewArmyKnights;
         },
         ArmyScreenRefusal::None, ""},
        {"no free army number", Op::Create, army, RowSoldiers,
         [](GameState& s, UnitBuffer& b) {
             b[RowSoldiers] = kNewArmySoldiers;
             b[RowKnights] = kNewArmyKnights;
             // Placing every army number away from York leaves no number free.
             for (int n = 1; n <= kUnitsPerFamily; ++n) {
                 s.army(1, n).location = kAugila;
             }
         },
         ArmyScreenRefusal::NoFreeArmySlot, "the most it may have"},
    };
    const ArmyScreenPlace place{1, kYork};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = york();
        UnitBuffer buffer{};
        c.setup(s, buffer);
        // got holds the check's verdict on the untouched s. The operations run on the copies after
        // and afterBuffer, so the text below is built from the same state the check saw.
        ArmyScreenRefusal got{};
        bool done = false;
        GameState after = s;
        UnitBuffer afterBuffer = buffer;
        switch (c.op) {
            case Op::Take:
                got = checkTakeIntoBuffer(s, place, c.holder, c.row, 1);
                // Each operation is asked for one unit. done is true when anything was moved,
                // bought or created.
                done = takeIntoBuffer(after, place, c.holder, c.row, 1, afterBuffer) > 0;
                break;
            case Op::Put:
                got = checkPutFromBuffer(s, place, c.holder, c.row, buffer);
                done = putFromBuffer(after, place, c.holder, c.row, 1, afterBuffer) > 0;
                break;
            case Op::Buy:
                got = checkBuyUnits(s, place, c.holder, c.row, buffer);
                done = buyUnits(after, place, c.holder, c.row, 1, buffer).bought > 0;
                break;
            case Op::Create:
                got = checkCreateArmy(s, place, buffer);
                done = createArmy(after, place, afterBuffer).result == CreateArmyResult::Created;
                break;
        }
        EXPECT_EQ(got, c.expected);
        // The check and the operation must agree: done exactly when the check found no refusal.
        EXPECT_EQ(done, got == ArmyScreenRefusal::None);
        const std::string text = armyScreenRefusalText(s, place, c.holder, c.row, buffer, got);
        // The text is empty exactly for None, and otherwise must contain the case's reason.
        EXPECT_EQ(text.empty(), got == ArmyScreenRefusal::None);
        EXPECT_TRUE(mentions(text, c.reason)) << text;
    }
}

// The way to a first army is told with the numbers the rules use.
TEST(RefusalReasons, EmptyStoresWithoutAnArmyTellTheWayToAFirstArmy) {
    GameState s = york();
    // A default Army removes family 1's only army, and with no Gold the castle cannot recruit.
    s.army(1, 1) = Army{};
    s.territory(kYork).castleGold = 0;
    const ArmyScreenPlace place{1, kYork};
    const UnitHolder castle = UnitHolder::castle(kYork);
    const UnitBuffer buffer{};
    const std::string text = armyScreenRefusalText(
        s, place, castle, RowKnights, buffer, checkBuyUnits(s, place, castle, RowKnights, buffer));
    EXPECT_TRUE(mentions(text, firstArmyPath())) << text;
    const std::string path = firstArmyPath();
    // The path must name the screen, the garrison and buffer steps, the button, and the numbers
    // kNewArmySoldiers and kNewArmyKnights, so it follows the rules if those numbers change.
    for (const std::string& part :
         {std::string("Territory Administration"), std::string("garrison"), std::string("buffer"),
          std::string("Create New Army"), std::to_string(kNewArmySoldiers) + " Soldiers",
          std::to_string(kNewArmyKnights) + " Knights"}) {
        EXPECT_TRUE(mentions(path, part)) << part;
    }
    // The bought text gives the count, the row name and the cost multiplied by the count. One
    // Knight takes the singular.
    EXPECT_EQ(boughtText(RowSoldiers, 10),
              "Bought 10 Soldiers for " + costText(recruitCost(RowSoldiers) * 10));
    EXPECT_EQ(boughtText(RowKnights, 1),
              "Bought 1 Knight for " + costText(recruitCost(RowKnights)));
    EXPECT_EQ(unitCountText(RowGold, 1), "1 Gold");
    // Zero takes the plural: 0 Catapults.
    EXPECT_EQ(unitCountText(RowCatapults, 0), "0 Catapults");
}

TEST(RefusalReasons, TradeRepairAndSpiesSayWhyAndAgreeWithTheOperation) {
    enum class Op { Buy, Sell, Repair, Spies };
    struct Case {
        const char* what;
        Op op;
        std::function<void(GameState&)> setup;
        const char* reason;  // empty: the operation goes through
    };
    const auto none = [](GameState&) {};
    // Iron is priced at 350 before each setup, and the texts show it as 3.50, so money texts use
    // hundredths. Market cases work on territoryGoods and the castle stores on castleGoods, with
    // kMaxGoodsStock as full. Spy cases fill every slot up to kMaxSpies, and when gold is also
    // short both reasons appear in one text.
    const Case cases[] = {
        {"buy from a stocked market", Op::Buy,
         [](GameState& s) { s.territory(kYork).territoryGoods[Iron] = 50; }, ""},
        {"buy from an empty market", Op::Buy, none, "The market has no Iron"},
        {"buy without money", Op::Buy,
         [](GameState& s) {
             s.territory(kYork).territoryGoods[Iron] = 50;
             s.territory(kYork).castleGold = 0;
         },
         "The castle has 0.00 Gold; one Iron costs 3.50"},
        {"buy into full stores", Op::Buy,
         [](GameState& s) {
             s.territory(kYork).territoryGoods[Iron] = 50;
             s.territory(kYork).castleGoods[Iron] = kMaxGoodsStock;
         },
         "the most they can"},
        {"sell from empty stores", Op::Sell, none, "hold no Iron to sell"},
        {"sell into a full market", Op::Sell,
         [](GameState& s) {
             s.territory(kYork).castleGoods[Iron] = 5;
             s.territory(kYork).territoryGoods[Iron] = kMaxGoodsStock;
         },
         "takes no more"},
        {"repair a sound castle", Op::Repair, none, "not damaged"},
        {"repair without goods", Op::Repair,
         [](GameState& s) { s.territory(kYork).castleDamage = 10; },
         "Cannot repair 1%: the castle"},
        {"spies paid", Op::Spies, none, ""},
        {"spies unpaid", Op::Spies, [](GameState& s) { s.territory(kYork).castleGold = 20; },
         "The castle has 20 Gold; 1 spy costs 25"},
        {"thirty spies already", Op::Spies,
         [](GameState& s) {
             for (int n = 1; n <= kMaxSpies; ++n) {
                 s.spy(1, n).location = kAugila;
             }
         },
         "at most 30"},
        {"thirty spies and no gold: both are said", Op::Spies,
         [](GameState& s) {
             for (int n = 1; n <= kMaxSpies; ++n) {
                 s.spy(1, n).location = kAugila;
             }
             s.territory(kYork).castleGold = 20;
         },
         "are allowed. The castle has 20 Gold; 1 spy costs 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = york();
        s.territory(kYork).prices[Iron] = 350;
        c.setup(s);
        // Taken after setup because the trade and repair calls work on the territory alone, while
        // the spy calls need the whole state.
        Territory& t = s.territory(kYork);
        std::string why;
        bool done = false;
        switch (c.op) {
            case Op::Buy:
                why = buyGoodsRefusal(t, Iron, 1);
                done = buyGoods(t, Iron, 1) > 0;
                break;
            case Op::Sell:
                why = sellGoodsRefusal(t, Iron, 1);
                done = sellGoods(t, Iron, 1) > 0;
                break;
            case Op::Repair:
                why = repairRefusal(t);
                done = repairCastle(t);
                break;
            case Op::Spies:
                why = buySpiesRefusal(s, 1, kYork, 1);
                done = buySpies(s, 1, kYork, 1);
                break;
        }
        // The refusal text is empty exactly when the operation did something.
        EXPECT_EQ(done, why.empty()) << why;
        EXPECT_TRUE(mentions(why, c.reason)) << why;
    }
    // The last two arguments are the amounts before and after, in hundredths, and the shown sum is
    // the gap between them: 1000 to 650 gives 3.50, and 650 to 2655 gives 20.05.
    EXPECT_EQ(tradeDoneText(true, Wood, 7, 1000, 650), "Bought 7 Wood for 3.50 Gold");
    EXPECT_EQ(tradeDoneText(false, Food, 10, 650, 2655), "Sold 10 Food for 20.05 Gold");
}

// Prompts that answer every selection with 1, show nothing, count beeps and keep the last status.
// This lets map orders run without a player and lets refusals be read back.
struct QuietPrompts : OrderPrompts {
    int select(const std::string&, const std::vector<std::string>&) override { return 1; }
    void show(PromptIcon, const std::string&) override {}
    void beep() override { ++beeps; }
    void status(StatusKind kind, const std::string& text) override {
        lastKind = kind;
        last = text;
    }
    int beeps = 0;
    StatusKind lastKind = StatusKind::Done;
    std::string last;
};

TEST(RefusalReasons, MapMovesSayWhyAClickIsRefusedAndWhatWasOrdered) {
    struct Case {
        MapShow show;
        int here;
        int area;
        MapMoveCheck expected;
        const char* text;  // refusal, or what the stored order does
    };
    // Army and spy cases start in York and the ship case in kZone8. An allowed click must store an
    // order whose description is the text. A refused click must beep once and report Refused with
    // text containing it.
    const Case cases[] = {
        {MapShow::Armies, kYork, kEdinburg, MapMoveCheck::Allowed,
         "Army # 1 will move to Edinburg"},
        {MapShow::Armies, kYork, kYork, MapMoveCheck::Allowed, "Army # 1 will stay still"},
        {MapShow::Armies, kYork, kAugila, MapMoveCheck::NotNeighbour,
         "Augila is not next to York: a unit moves one area a turn."},
        {MapShow::Spies, kYork, kEdinburg, MapMoveCheck::Allowed, "Spy # 1 will go to Edinburg"},
        {MapShow::Spies, kYork, kZone8, MapMoveCheck::SpyToSea, "A spy travels only on land."},
        {MapShow::Ships, kZone8, kYork, MapMoveCheck::ShipToLand, "neighbouring sea zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameState s = york();
        // Spy 1 and ship 1 are placed so spy and ship clicks find a unit 1; army 1 already stands
        // in York.
        s.spy(1, 1).location = kYork;
        s.spy(1, 1).destination = kYork;
        s.ship(1, 1).location = static_cast<uint8_t>(seaZoneOfArea(kZone8));
        // checkMapMove sees only the display mode and the two areas, and orderByMapClick must
        // reach the same verdict with the full state.
        EXPECT_EQ(checkMapMove(c.show, c.here, c.area), c.expected);
        QuietPrompts prompts;
        const MapOrderResult r = orderByMapClick(s, OrderContext{1, c.here, false}, c.show,
                                                 UnitRef{1, 1}, c.area, prompts);
        if (c.expected == MapMoveCheck::Allowed) {
            EXPECT_EQ(r, MapOrderResult::Stored);
            EXPECT_EQ(mapOrderDoneText(s, c.show, UnitRef{1, 1}), c.text);
        } else {
            EXPECT_EQ(r, MapOrderResult::NotAllowed);
            EXPECT_EQ(prompts.beeps, 1);
            EXPECT_EQ(prompts.lastKind, StatusKind::Refused);
            EXPECT_TRUE(mentions(prompts.last, c.text)) << prompts.last;
        }
    }
}

TEST(RefusalReasons, OrdersOnScreenNameTheTerritory) {
    GameState s = york();
    s.army(1, 1).action = MoveToTerritory;
    s.army(1, 1).target = kEdinburg;
    // The named form adds the territory's name in brackets after its number.
    EXPECT_EQ(describeArmyOrderNamed(s, 1, 1), "Move in Territory # 3 (Edinburg)");
    s.army(1, 1).action = BuildShip;
    s.army(1, 1).target = 8;
    // A BuildShip target is not named, so the named and plain descriptions agree.
    EXPECT_EQ(describeArmyOrderNamed(s, 1, 1), describeArmyOrder(s, 1, 1));
}

TEST(RefusalReasons, ShipsSayWhyTheyCannotBeRepairedOrBuilt) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> setup;
        const char* reason;
    };
    // Ship 1 sits in kZone8's sea zone. The cases go from no ship, through a sound ship and a
    // damaged ship with no army aboard, to an army aboard with 4 Gold (refused) and 5 Gold
    // (allowed), so a repair needs 5 Gold carried.
    const Case cases[] = {
        {"no ship", [](GameState& s) { s.ship(1, 1).location = 0; }, "Select one of your ships"},
        {"sound ship", [](GameState&) {}, "not damaged"},
        {"nobody aboard", [](GameState& s) { s.ship(1, 1).damage = 10; }, "carries none"},
        {"poor army aboard",
         [](GameState& s) {
             s.ship(1, 1).damage = 10;
             s.army(1, 1).location = 201;
             s.army(1, 1).gold = 4;
         },
         "carries 4 Gold"},
        {"repairable",
         [](GameState& s) {
             s.ship(1, 1).damage = 10;
             s.army(1, 1).location = 201;
             s.army(1, 1).gold = 5;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s = york();
        s.ship(1, 1).location = static_cast<uint8_t>(seaZoneOfArea(kZone8));
        c.setup(s);
        const std::string why = shipRepairRefusal(s, 1, 1);
        // The refusal text is empty exactly when canRepairShip allows the repair.
        EXPECT_EQ(why.empty(), canRepairShip(s, 1, 1));
        EXPECT_TRUE(mentions(why, c.reason)) << why;
    }
    Army a;
    a.soldiers = 120;
    a.gold = 100;
    // Reasons are joined with "; " in the order coast, Soldiers, Gold. Here 120 Soldiers pass and
    // 100 Gold falls short of 500.
    EXPECT_EQ(shipBuildRefusal(a, false),
              "the territory has no coast; the Army carries 100 Gold, at least 500 are needed");
    EXPECT_EQ(shipBuildRefusal(a, true), "the Army carries 100 Gold, at least 500 are needed");
    a.soldiers = 20;
    EXPECT_EQ(shipBuildRefusal(a, true),
              "the Army has 20 Soldiers, at least 100 are needed; the "
              "Army carries 100 Gold, at least 500 are needed");
    // Exactly 100 Soldiers and 500 Gold pass, so both limits are inclusive and only the coast
    // reason remains.
    a.soldiers = 100;
    a.gold = 500;
    EXPECT_EQ(shipBuildRefusal(a, false), "the territory has no coast");
    // A castle short of several goods names each.
    Territory poor;
    poor.castleGold = 2;
    // Iron and Horses need 0 and are not named. Each short good gets its own clause, in cost field
    // order.
    EXPECT_EQ(castleShortfall(poor, Cost{5, 0, 3, 0, 1}),
              "the castle holds 2 Gold, 5 needed; the castle holds 0 Wood, 3 needed; the castle "
              "holds 0 Textiles, 1 needed");
}

}  // namespace
}  // namespace kv
