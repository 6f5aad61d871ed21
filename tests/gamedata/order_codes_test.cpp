/*
 * Checks encodeUnitRef and decodeUnitRef at the ends of their ranges, the texts given for each
 * army and ship action, and numText's sign column.
 */
#include <gtest/gtest.h>

#include "gamedata/order_codes.h"

namespace kv {
namespace {

TEST(UnitRef, EncodesAndDecodesAtTheEdges) {
    struct Case {
        int ref, family, number;
    };
    // A ref counts 30 units per family: ref = (family - 1) * 30 + number. So 31 is family 2 unit
    // 1, 121 is family 5 unit 1, and 240 is family 8 unit 30.
    const Case cases[] = {{1, 1, 1}, {30, 1, 30}, {31, 2, 1}, {240, 8, 30}, {121, 5, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(encodeUnitRef(c.family, c.number), c.ref);
        const UnitRef u = decodeUnitRef(c.ref);
        EXPECT_EQ(u.family, c.family) << c.ref;
        EXPECT_EQ(u.number, c.number) << c.ref;
    }
    // Zero is no unit at all, not a unit of family 1.
    EXPECT_EQ(decodeUnitRef(0).family, 0);
}

TEST(OrderTexts, DescribeEveryArmyAndShipOrder) {
    struct Case {
        int action, target;
        std::string text;
    };
    // Unknown actions such as 0 and 200 give an empty text, and so does action 3 with a target.
    // Action 9 names the castle guard when the target is 0 and an army otherwise.
    const Case army[] = {
        {1, 0, "Stay Still"},
        {2, 0, "Attack Castle"},
        {3, 7, ""},
        {4, 0, "Build/Upgrade Castle"},
        {5, 31, "Attack Leibner Army # 1"},
        {6, 23, "Move in Territory # 23"},
        {7, 4, "Move onto Ship # 4"},
        {8, 12, "Build Ship and launch it in Sea Zone # 12"},
        {9, 0, "Combine to Castle Guard"},
        {9, 3, "Combine to Army # 3"},
        {10, 0, "Pillage Territory"},
        {0, 0, ""},
        {200, 1, ""},
    };
    for (const auto& c : army) {
        EXPECT_EQ(describeArmyAction(c.action, c.target), c.text) << c.action;
    }
    const Case ship[] = {
        {1, 0, "Stay Still"},
        {2, 240, "Attack Peaner Ship # 30"},
        {3, 12, "Move in Sea Zone # 12"},
        {4, 0, ""},
    };
    for (const auto& c : ship) {
        EXPECT_EQ(describeShipAction(c.action, c.target), c.text) << c.action;
    }
    GameState s;
    s.army(3, 2) = Army{.location = 5, .action = MoveToTerritory, .target = 6};
    EXPECT_EQ(describeArmyOrder(s, 3, 2), "Move in Territory # 6");
}

TEST(OrderTexts, ClassicNumberForm) {
    // A number that is not negative gets a leading space where a minus sign would stand, so single
    // digits are always two characters wide.
    EXPECT_EQ(numText(5), " 5");
    EXPECT_EQ(numText(0), " 0");
    EXPECT_EQ(numText(-3), "-3");
}

}  // namespace
}  // namespace kv
