// Army and ship movements, conquest of castle-less land and spy movements.
// Nothing here checks adjacency: the order screens only offer neighbours.
#include <array>

#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

// Walks every family's armies. An army ordered to move is placed on its target, and an army
// ordered aboard is placed on its ship. Either order is then reset, so the move happens once.
// Other orders are left to later phases. ctx.step runs once per family.
void moveArmies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Armies' movements");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = s.army(f, n);
            if (!a.exists()) {
                continue;
            }
            if (a.action == MoveToTerritory) {
                // A target outside the land would free the slot or put the army
                // nowhere; such an order only ends.
                if (isLandArea(a.target)) {
                    a.location = a.target;
                }
                phase::resetOrder(a);
            } else if (a.action == BoardShip) {
                const int ship = a.target;
                // The ship must be a slot 1..kUnitsPerFamily of the same family and must exist.
                // Otherwise the army stays put, but its order is still cleared.
                if (ship >= 1 && ship <= kUnitsPerFamily && s.ship(f, ship).exists()) {
                    a.location = aboardLocation(ship);
                }
                phase::resetOrder(a);
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

// Only castle-less territories change hands here. present counts the families with at least one
// army standing in the territory, and it only changes owner when exactly one family is there. For
// example, armies of families 2 and 5 give 2 and nothing happens, while two armies of family 3
// alone give 1 and owner 3.
void conquerTerritories(TurnContext& ctx) {
    ctx.beginPhase("Looking for new conquered Territories");
    GameState& s = ctx.master;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        Territory& ter = s.territory(t);
        if (ter.castleLevel == NoCastle) {
            int present = 0;
            int family = 0;
            for (int f = 1; f <= kFamilyCount; ++f) {
                for (int n = 1; n <= kUnitsPerFamily; ++n) {
                    if (phase::armyStandsIn(s.army(f, n), t)) {
                        ++present;
                        family = f;
                        // The break counts a family once, however many of its armies stand there.
                        // family keeps the last family found, which is the only one when present
                        // ends at 1.
                        break;
                    }
                }
            }
            if (present == 1) {
                // The reset also runs when the family already owned the land, zeroing its tax
                // rate, gold and guards.
                ter.owner = static_cast<uint8_t>(family);
                ter.castleLevel = NoCastle;
                ter.castleDamage = 0;
                ter.castleGold = 0;
                ter.taxRate = 0;
                ter.guardSoldiers = 0;
                ter.guardKnights = 0;
                ter.guardRams = 0;
                ter.guardTowers = 0;
                ter.guardCatapults = 0;
                ter.guardArchers = 0;
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

// Only existing ships ordered to sail move. A target outside 1..kSeaZoneCount leaves the ship in
// place, but the order is still reset.
void moveShips(TurnContext& ctx) {
    ctx.beginPhase("Looking for Ships' movements");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Ship& ship = s.ship(f, n);
            if (!ship.exists() || ship.action != MoveToSeaZone) {
                continue;
            }
            if (ship.target >= 1 && ship.target <= kSeaZoneCount) {
                ship.location = ship.target;
            }
            phase::resetOrder(ship);
        }
        ctx.step();
    }
    ctx.endPhase();
}

// The destination is not cleared. A spy whose destination is its own location stays where it is.
void moveSpies(TurnContext& ctx) {
    ctx.beginPhase("Looking for Spies to move");
    GameState& s = ctx.master;
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Spy& spy = s.spy(f, n);
            // A destination outside the land would lose the spy.
            if (spy.exists() && isLandArea(spy.destination)) {
                spy.location = spy.destination;
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

}  // namespace kv
