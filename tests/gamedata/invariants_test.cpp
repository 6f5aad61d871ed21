/*
 * Builds one game state that passes checkInvariants, then plants one fault at a time into a fresh
 * copy of it and checks that the first finding names the broken field. Because each case starts
 * from a new copy, no fault carries into the next case. The same state is also used to check slot
 * search, the header's turn bytes and clearUnits, and a last test checks how an empty message text
 * is stored.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gamedata/game_state.h"

namespace kv {
namespace {

// Values sit just inside the limits the fault cases cross: army gold 5000 against the planted
// 5001, ship damage 100 against 101, population 1000 far below 16777216. Army(1,2) at location 202
// passes, while army(1,1) moved to 205 is reported as an aboard-ship fault.
GameState soundState() {
    GameState s;
    for (auto& t : s.territories) {
        t.population = 1000;
    }
    s.territory(6).owner = 1;
    s.territory(6).castleLevel = Defenced;
    s.army(1, 1) = Army{.location = 6, .soldiers = 100, .gold = 5000, .action = 1};
    s.ship(1, 2) = Ship{.location = 13, .damage = 100, .action = 1};
    s.army(1, 2) = Army{.location = 202, .soldiers = 10, .action = 1};
    s.spy(1, 1) = Spy{.location = 50, .destination = 51};
    // A free slot's other fields are ignored.
    s.army(2, 5) = Army{.location = 0, .soldiers = 200, .gold = 60000};
    // The message sets family 1 in its first recipient flag. Planting 2 in another flag is the
    // flag fault, and clearing its text is the text-length fault.
    Message m;
    m.toFamily[0] = 1;
    s.inMessages.push_back(m);
    return s;
}

TEST(Invariants, SoundStateHasNoFindings) {
    EXPECT_TRUE(checkInvariants(soundState()).empty());
    // A default-built state must pass too, so defaults alone never raise a finding.
    EXPECT_TRUE(checkInvariants(GameState{}).empty());
}

TEST(Invariants, FindsEachPlantedFault) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> plant;
    };
    const Case cases[] = {
        {"owner", [](GameState& s) { s.territory(3).owner = 0; }},
        {"owner", [](GameState& s) { s.territory(3).owner = 10; }},
        {"castleLevel", [](GameState& s) { s.territory(3).castleLevel = 5; }},
        {"castleDamage", [](GameState& s) { s.territory(3).castleDamage = 101; }},
        {"castleGold", [](GameState& s) { s.territory(3).castleGold = 16000001; }},
        {"taxRate", [](GameState& s) { s.territory(3).taxRate = 150; }},
        {"population", [](GameState& s) { s.territory(3).population = 16777216; }},
        {"castleGoldCents", [](GameState& s) { s.territory(3).castleGoldCents = 100; }},
        {"location", [](GameState& s) { s.army(1, 1).location = 150; }},
        {"aboard ship", [](GameState& s) { s.army(1, 1).location = 205; }},
        {"gold", [](GameState& s) { s.army(1, 1).gold = 5001; }},
        {"location", [](GameState& s) { s.ship(1, 2).location = 39; }},
        {"damage", [](GameState& s) { s.ship(1, 2).damage = 101; }},
        {"location", [](GameState& s) { s.spy(1, 1).location = 109; }},
        {"destination", [](GameState& s) { s.spy(1, 1).destination = 0; }},
        {"sender", [](GameState& s) { s.inMessages[0].sender = 9; }},
        {"flag", [](GameState& s) { s.inMessages[0].toFamily[3] = 2; }},
        {"text length", [](GameState& s) { s.inMessages[0].text.clear(); }},
        {"inMessageCount", [](GameState& s) { s.inMessages.resize(kMaxInMessages + 1); }},
        {"outMessageCount", [](GameState& s) { s.outMessages.resize(kMaxOutMessages + 1); }},
    };
    for (const auto& c : cases) {
        GameState s = soundState();
        c.plant(s);
        const auto findings = checkInvariants(s);
        // ASSERT stops at a case with no findings, since front() would be invalid on an empty
        // list. Only front() is searched for the field name, so the planted fault must also be the
        // first finding.
        ASSERT_FALSE(findings.empty()) << c.what;
        EXPECT_NE(findings.front().find(c.what), std::string::npos)
            << c.what << " -> " << findings.front();
    }
}

TEST(GameState, FreeSlotsAndHeader) {
    GameState s = soundState();
    // Armies 1 and 2 of family 1 are taken, so the first free army slot is 3. Only ship 2 is used,
    // so ship slot 1 is free.
    EXPECT_EQ(s.freeArmySlot(1), 3);
    EXPECT_EQ(s.freeShipSlot(1), 1);
    EXPECT_EQ(s.spyCount(1), 1);
    s.header.set(258, "12-12-2026", "21:05:00");
    EXPECT_EQ(s.header.turnNumber(), 258);
    // The turn is stored low byte first: 258 = 2 + 1 * 256, so byte 0 holds 2 and byte 1 holds 1.
    EXPECT_EQ(s.header.bytes[0], 2);
    EXPECT_EQ(s.header.bytes[1], 1);
    EXPECT_EQ(s.header.date(), "12-12-2026");
    EXPECT_EQ(s.header.time(), "21:05:00");
    // clearUnits removes armies and incoming messages but leaves territory ownership as it was
    // set.
    s.clearUnits();
    EXPECT_FALSE(s.army(1, 1).exists());
    EXPECT_TRUE(s.inMessages.empty());
    EXPECT_EQ(s.territory(6).owner, 1);  // territories are the caller's
}

TEST(Message, EmptyTextIsOneBlank) {
    Message m;
    m.setText("");
    // setText turns an empty string into a single space, so the text is never empty. Such a
    // message carries no event, and its event byte 1 is a blank.
    EXPECT_EQ(m.text, " ");
    EXPECT_FALSE(m.hasEvent());
    EXPECT_EQ(m.event[1], ' ');
}

}  // namespace
}  // namespace kv
