/*
 * Builds the fixtures for phase tests. emptyWorld makes the base state, and Harness owns that
 * state along with a generator and a log, binding all three into a TurnContext whose newTurn is 7.
 * The helpers overwrite one territory or unit slot at a time, narrowing each int to the byte or
 * 16-bit field it fills, so a test spells out only what it needs.
 */
#pragma once
// A small world for phase tests: every territory unowned, without castle,
// with a population of 1000 and empty stocks; units are placed by hand.
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/order_codes.h"
#include "gamedata/random.h"
#include "turns/phases.h"
#include "turns/turn_context.h"

namespace kv::test {

inline GameState emptyWorld() {
    GameState s;
    for (Territory& t : s.territories) {
        t = Territory{};
        t.owner = kNoFamily;
        t.castleLevel = NoCastle;
        t.population = 1000;
    }
    return s;
}

struct ArmySpec {
    int location = 0;
    int soldiers = 0;
    int archers = 0;
    int knights = 0;
    int gold = 0;
    int action = StayStill;
    int target = 0;
};

struct Seed {
    uint64_t value;
};

// A state, a generator, a log and the context that binds them: scripted
// draws by default, or a seeded generator.
class Harness {
  public:
    // ctx holds references to state, *random and log. Those fields are declared before ctx, so
    // they are built before it. Moving ctx above them would hand it unconstructed objects.
    explicit Harness(std::vector<double> draws = {0.99})
        : random(std::make_unique<ScriptedRandom>(std::move(draws))), ctx(state, *random, log) {
        ctx.newTurn = 7;
    }
    explicit Harness(Seed seed)
        : random(std::make_unique<Random>(seed.value)), ctx(state, *random, log) {
        ctx.newTurn = 7;
    }

    // Valid only on a Harness built from a list of draws. The static_cast does not check the type,
    // so calling it after the Seed constructor gives a reference of the wrong type.
    ScriptedRandom& scripted() { return static_cast<ScriptedRandom&>(*random); }

    Territory& own(int t, int family, int level = NoCastle) {
        Territory& ter = state.territory(t);
        ter.owner = static_cast<uint8_t>(family);
        ter.castleLevel = static_cast<uint8_t>(level);
        return ter;
    }

    // The slot is reset to Army{} first, so any field the spec lacks, such as rams, starts from
    // its default. Values are narrowed without a check: 300 soldiers is stored as 44.
    Army& army(int family, int n, const ArmySpec& a) {
        Army& x = state.army(family, n);
        x = Army{};
        x.location = static_cast<uint8_t>(a.location);
        x.soldiers = static_cast<uint8_t>(a.soldiers);
        x.archers = static_cast<uint8_t>(a.archers);
        x.knights = static_cast<uint8_t>(a.knights);
        x.gold = static_cast<uint16_t>(a.gold);
        x.action = static_cast<uint8_t>(a.action);
        x.target = static_cast<uint8_t>(a.target);
        return x;
    }

    Ship& ship(int family, int n, int zone) {
        Ship& x = state.ship(family, n);
        x = Ship{};
        x.location = static_cast<uint8_t>(zone);
        x.action = ShipStayStill;
        return x;
    }

    // Unlike army and ship, this helper does not reset the spy slot. It only writes location and
    // destination, both set to t.
    Spy& spy(int family, int n, int t) {
        Spy& x = state.spy(family, n);
        x.location = static_cast<uint8_t>(t);
        x.destination = static_cast<uint8_t>(t);
        return x;
    }

    // family counts from 1 and selects inboxes[family - 1], with no range check.
    const std::vector<Message>& inbox(int family) const { return ctx.inboxes[family - 1]; }

    GameState state = emptyWorld();
    std::unique_ptr<Random> random;
    StringTurnLog log;
    TurnContext ctx;
};

}  // namespace kv::test
