/*
 * Checks a family's closed turn file against the master tables, then folds the family's part of it
 * into the master. findClosedTurnFault rebuilds what the family was sent by applying the fog of
 * war to a copy of the master. It then runs its checks in a fixed order (foreign view, free slots,
 * ships, armies with tactics and passengers, spies, messages) and ends with the ledger audit,
 * returning the first fault as a sentence or nothing. mergeClosedTurn checks nothing itself: it
 * copies the family's own territories, the units present in the file and its OUT messages.
 */
#include "turns/merge.h"

#include <algorithm>

#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"
#include "turns/closed_turn_audit.h"
#include "turns/costs.h"
#include "turns/fog_of_war.h"

namespace kv {

// Copies only the territory, army, tactics, ship and spy tables; everything else in the target,
// such as its OUT messages, is left as it was.
void copyToMaster(const GameState& working, GameState& master) {
    master.territories = working.territories;
    master.armies = working.armies;
    master.armyTactics = working.armyTactics;
    master.ships = working.ships;
    master.spies = working.spies;
}

// The same five tables, with the arguments swapped so that `working` receives the master's.
void copyFromMaster(const GameState& master, GameState& working) {
    copyToMaster(master, working);
}

namespace {

// An area outside 1..kAreaCount is never a neighbour, so an unchecked location such as 0 never
// reaches the world tables; `other` needs no range check, as it only has to appear in the list.
bool isNeighbour(int area, int other) {
    if (area < 1 || area > kAreaCount) {
        return false;
    }
    const auto list = world().neighbours(area);
    return std::find(list.begin(), list.end(), other) != list.end();
}

// The same test over the sea-zone neighbour lists, refusing zones outside 1..kSeaZoneCount.
bool isSeaNeighbour(int zone, int other) {
    if (zone < 1 || zone > kSeaZoneCount) {
        return false;
    }
    const auto list = world().seaNeighbours(zone);
    return std::find(list.begin(), list.end(), other) != list.end();
}

std::string armyText(int n) {
    return "Army #" + numText(n);
}
std::string shipText(int n) {
    return "Ship #" + numText(n);
}
std::string spyText(int n) {
    return "Spy #" + numText(n);
}

// A territory counts as an own castle only when it is land, the master shows the family as owner
// and its castle level is not below Donjon.
bool ownCastle(const GameState& master, int family, int t) {
    return isLandArea(t) && master.territory(t).owner == family &&
           master.territory(t).castleLevel >= Donjon;
}

bool hasArmyIn(const GameState& master, int family, int t) {
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (master.army(family, n).location == t) {
            return true;
        }
    }
    return false;
}

// Where a new army may appear: beside an own castle or an army of the family,
// which is where the Army screen can form one.
std::optional<std::string> armyPlacementFault(const GameState& master, const GameState& closed,
                                              int family, int n) {
    // An army the master already holds must stand where the master has it; only a slot free in the
    // master may hold a new army.
    const Army& mine = closed.army(family, n);
    const Army& before = master.army(family, n);
    if (before.exists()) {
        if (mine.location != before.location) {
            return armyText(n) + " has changed its location without an order";
        }
        return std::nullopt;
    }
    // Both tests read the master, so a new army cannot rest on another army that is new in the
    // same file: two new armies in a territory where the family has no castle and no older army
    // are both refused.
    if (!isLandArea(mine.location) ||
        !(ownCastle(master, family, mine.location) || hasArmyIn(master, family, mine.location))) {
        return "New " + armyText(n) + " stands where the family has no castle and no army";
    }
    return std::nullopt;
}

std::string territoryText(int t) {
    return "Territory #" + numText(t) + " " + world().territoryName(t);
}

// Another family's unit named by an order: `ref` decoded when it is a real
// unit of a family other than `family`.
bool foreignUnit(int ref, int family, UnitRef& unit) {
    // `unit` is filled even when the answer is false; callers read it only after the range and
    // family test succeeded.
    unit = decodeUnitRef(ref);
    return ref >= 1 && ref <= kFamilyCount * kUnitsPerFamily && unit.family != family;
}

// An order is judged by what the family was sent (`seen`, the master tables
// under its fog of war), as the order screens list it: an enemy army it
// could not see is not there for it. An order the master copy already
// holds is taken back as it is.
std::optional<std::string> armyOrderFault(const GameState& master, const GameState& seen,
                                          const GameState& closed, int family, int n) {
    const Army& a = closed.army(family, n);
    // This runs before the unchanged-order shortcut, so even a kept order fails when its carrier
    // number is above kUnitsPerFamily or the master holds no such ship.
    if (a.aboard() &&
        (a.carrierShip() > kUnitsPerFamily || !master.ship(family, a.carrierShip()).exists())) {
        return armyText(n) + " is aboard a ship that does not exist";
    }
    const Army& before = master.army(family, n);
    // The shortcut needs an army in the master, so a new army's order is always judged.
    if (before.exists() && a.action == before.action && a.target == before.target) {
        return std::nullopt;
    }
    const std::string bad = armyText(n) + " has an order it cannot be given: ";
    // Staying, pillaging and the castle orders name nothing.
    const auto noTarget = [&]() -> std::optional<std::string> {
        if (a.target == 0) {
            return std::nullopt;
        }
        return bad + "action" + numText(a.action) + " with the target" + numText(a.target) +
               ", which that order never has";
    };
    if (a.aboard()) {
        // At sea an army can only stay or land on a coast of its sea zone.
        const int seaArea = areaOfSeaZone(master.ship(family, a.carrierShip()).location);
        if (a.action == 0 || a.action == StayStill) {
            return noTarget();
        }
        // Landing needs a land area that borders the sea area of the carrier's zone.
        if (a.action == MoveToTerritory && isLandArea(a.target) && isNeighbour(seaArea, a.target)) {
            return std::nullopt;
        }
        return bad + "action" + numText(a.action) + " target" + numText(a.target) + " at sea";
    }
    const int here = a.location;
    switch (a.action) {
        case 0:
        case StayStill:
        case Pillage:
            return noTarget();
        case AttackCastle: {
            // Judged by the fogged view; the fog clears castle internals but keeps owner and
            // castle level, so every territory's castle shows here, and an own castle is refused
            // as a target.
            const Territory& x = seen.territory(here);
            if (x.castleLevel <= NoCastle || x.owner == family) {
                return bad + "no enemy castle to attack in " + territoryText(here);
            }
            return noTarget();
        }
        case BuildCastle: {
            // What the building rules check besides men, gold and stocks,
            // which may change after the order was given.
            const Territory& x = master.territory(here);
            if (x.owner != family) {
                return bad + "it cannot build a castle in " + territoryText(here) +
                       ", which is not the family's";
            }
            // Levels below NoCastle or at DoubleDefenced and beyond are refused; every level in
            // between may still be raised.
            if (x.castleLevel < NoCastle || x.castleLevel >= DoubleDefenced) {
                return bad + "the castle of " + territoryText(here) + " cannot be raised";
            }
            return noTarget();
        }
        case AttackArmy: {
            UnitRef u;
            const bool foreign = foreignUnit(a.target, family, u);
            // A target passes only when the fogged view places it here. Example: an enemy army in
            // a territory the family neither owns nor watches with a spy is cleared by the fog, so
            // it falls to the second fault.
            if (foreign && seen.army(u.family, u.number).location == here) {
                return std::nullopt;
            }
            if (foreign && master.army(u.family, u.number).location == here) {
                return bad + world().familyName(u.family) + " Army #" + numText(u.number) +
                       " stands in " + territoryText(here) +
                       ", but the family cannot see it there (no Spy of its own, not its land)";
            }
            return bad + "no enemy army" + numText(a.target) + " in its territory";
        }
        case MoveToTerritory:
            if (isLandArea(a.target) && (a.target == here || isNeighbour(here, a.target))) {
                return std::nullopt;
            }
            return bad + "Territory #" + numText(a.target) + " is not next to it";
        case BoardShip: {
            // The target is an own ship number, range-checked before the master is read; the area
            // of that ship's sea zone must border the army's territory.
            if (a.target >= 1 && a.target <= kUnitsPerFamily) {
                const Ship& s = master.ship(family, a.target);
                if (s.exists() && isNeighbour(here, areaOfSeaZone(s.location))) {
                    return std::nullopt;
                }
            }
            return bad + "no own " + shipText(a.target) + " next to it";
        }
        case BuildShip:
            // Here the target is a sea zone number, not a ship.
            if (a.target >= 1 && a.target <= kSeaZoneCount &&
                isNeighbour(here, areaOfSeaZone(a.target))) {
                return std::nullopt;
            }
            return bad + "Sea Zone #" + numText(a.target) + " is not next to it";
        case Combine:
            // Target 0 joins the castle guard and needs an own castle here; any other target must
            // be a different army slot standing here in the closed file, so armies new in this
            // file count.
            if (a.target == 0 && ownCastle(master, family, here)) {
                return std::nullopt;
            }
            if (a.target >= 1 && a.target <= kUnitsPerFamily && a.target != n &&
                closed.army(family, a.target).location == here) {
                return std::nullopt;
            }
            return bad + "it cannot combine to" +
                   (a.target == 0 ? std::string(" a castle guard, with no own castle there")
                                  : numText(a.target) + ", no other army of the family there");
        default:
            return bad + "unknown action" + numText(a.action) + " with the target" +
                   numText(a.target);
    }
}

std::optional<std::string> shipFault(const GameState& master, const GameState& seen,
                                     const GameState& closed, int family, int n) {
    // Only called for ships present in the file. A ship cannot be created by the file and cannot
    // move by itself; an order the master already holds passes unchecked.
    const Ship& s = closed.ship(family, n);
    const Ship& before = master.ship(family, n);
    if (!before.exists()) {
        return "New " + shipText(n) + " appeared without being built";
    }
    if (s.location != before.location) {
        return shipText(n) + " has changed its location without an order";
    }
    if (s.action == before.action && s.target == before.target) {
        return std::nullopt;
    }
    const std::string bad = shipText(n) + " has an order it cannot be given: ";
    switch (s.action) {
        case 0:
        case ShipStayStill:
            if (s.target == 0) {
                return std::nullopt;
            }
            return bad + "action" + numText(s.action) + " with the target" + numText(s.target) +
                   ", which that order never has";
        case AttackShip: {
            UnitRef u;
            const bool foreign = foreignUnit(s.target, family, u);
            // Same pattern as attacking an army: the fog keeps another family's ship only in a sea
            // zone whose area the family sees, so a ship out of sight gives the second fault.
            if (foreign && seen.ship(u.family, u.number).location == s.location) {
                return std::nullopt;
            }
            if (foreign && master.ship(u.family, u.number).location == s.location) {
                return bad + world().familyName(u.family) + " Ship #" + numText(u.number) +
                       " lies in its sea zone, but the family cannot see it there";
            }
            return bad + "no enemy ship" + numText(s.target) + " in its sea zone";
        }
        case MoveToSeaZone:
            if (s.target >= 1 && s.target <= kSeaZoneCount &&
                (s.target == s.location || isSeaNeighbour(s.location, s.target))) {
                return std::nullopt;
            }
            return bad + "Sea Zone #" + numText(s.target) + " is not next to it";
        default:
            return bad + "unknown action" + numText(s.action) + " with the target" +
                   numText(s.target);
    }
}

std::optional<std::string> spyFault(const GameState& master, const GameState& closed, int family,
                                    int n) {
    // A new spy must stand at an own castle; an existing one must keep its master location.
    const Spy& s = closed.spy(family, n);
    const Spy& before = master.spy(family, n);
    if (before.exists()) {
        if (s.location != before.location) {
            return spyText(n) + " has changed its location without an order";
        }
    } else if (!ownCastle(master, family, s.location)) {
        return "New " + spyText(n) + " stands where the family has no castle";
    }
    // There is no unchanged-order shortcut here: every spy in the file, old or new, needs a land
    // destination that is its own location or borders it.
    if (!isLandArea(s.destination) ||
        !(s.destination == s.location || isNeighbour(s.location, s.destination))) {
        return spyText(n) + " is sent to Territory #" + numText(s.destination) +
               ", which is not next to it";
    }
    return std::nullopt;
}

// The file must hold exactly what `family` was shown of the others: a turn
// file of another family saved under this family's name shows its own
// realm in full and this family's fogged, and would hand this family's
// castles the other's zeros.
std::optional<std::string> foreignViewFault(const GameState& master, const GameState& seen,
                                            const GameState& closed, int family) {
    // Territories the family owns in the master and its own units are skipped here; the other
    // checks judge them.
    const std::string notOurs =
        "the file is not a closed turn of the " + world().familyName(family) + " family: ";
    for (int t = 1; t <= kTerritoryCount; ++t) {
        // Comparing with the fogged copy means even the zeroed internals of unseen territories
        // must match exactly.
        if (master.territory(t).owner != family && closed.territory(t) != seen.territory(t)) {
            return notOurs + territoryText(t) + " is not as the family was shown it";
        }
    }
    for (int g = 1; g <= kFamilyCount; ++g) {
        if (g == family) {
            continue;
        }
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (closed.army(g, n) != seen.army(g, n) ||
                closed.tactics(g, n) != seen.tactics(g, n) ||
                closed.ship(g, n) != seen.ship(g, n) || closed.spy(g, n) != seen.spy(g, n)) {
                return notOurs + "units of the " + world().familyName(g) +
                       " family are not as the family was shown them";
            }
        }
    }
    return std::nullopt;
}

// What the tactics editor can write: every group's target on the field and
// an option byte of retreat × 16 + melee, each 0..3. The editor keeps the
// targets of groups without men as it found them, so a value the master copy
// already holds is always taken back.
std::optional<std::string> tacticsFault(const GameState& master, const GameState& closed,
                                        int family, int n) {
    // Entries before the last are group targets, the last is the option byte. Example: 33 gives
    // retreat 2 and melee 1 and passes; 52 gives 3 and 4 and fails.
    const ArmyTactics& mine = closed.tactics(family, n);
    const bool existed = master.army(family, n).exists();
    // `kept` grants leeway only to an army the master already holds, so a new army's tactics must
    // all be valid.
    auto kept = [&](int k) { return existed && mine[k] == master.tactics(family, n)[k]; };
    for (int g = 0; g < kTacticsPerArmy - 1; ++g) {
        if ((mine[g] < 1 || mine[g] > 225) && !kept(g)) {
            return armyText(n) + "'s tactics send group" + numText(g + 1) + " to cell" +
                   numText(mine[g]) + ", which is not on the battlefield";
        }
    }
    const int last = kTacticsPerArmy - 1;
    const int option = mine[last];
    if ((option / 16 > 3 || option % 16 > 3) && !kept(last)) {
        return armyText(n) + "'s tactics have the option value" + numText(option) +
               ", which the tactics screen cannot set";
    }
    return std::nullopt;
}

// What the Messages and Recipients screens can send: text only (battle
// replays come from the Turn Manager alone) to at least one family, within
// the limits of the rules.
std::optional<std::string> messageFault(const GameState& closed) {
    // Checked in order: the count, then for each message its event data, its addressing, its
    // length and each byte; the first failure is reported.
    const int count = static_cast<int>(closed.outMessages.size());
    if (count > kMaxOutMessagesPerTurn) {
        return "the family sends" + numText(count) + " OUT messages, at most" +
               numText(kMaxOutMessagesPerTurn) + " a turn";
    }
    for (int i = 1; i <= count; ++i) {
        const Message& m = closed.outMessages[static_cast<size_t>(i - 1)];
        const std::string which = "OUT message #" + numText(i);
        // Anything other than the blank event counts as battle data.
        if (m.event != Message::blankEvent()) {
            return which + " carries battle data, which players cannot send";
        }
        if (m.toTurnManager != 0 || m.toGameManager != 0) {
            return which +
                   " is addressed to the Turn Manager or the Game Manager, which the "
                   "Recipients screen cannot choose";
        }
        bool anyone = false;
        for (int f = 1; f <= kFamilyCount; ++f) {
            const int flag = m.toFamily[static_cast<size_t>(f - 1)];
            // Flags above 1 are refused, and at least one flag must be 1.
            if (flag > 1) {
                return which + " has the recipient flag" + numText(flag) + " for the " +
                       world().familyName(f) + " family";
            }
            anyone = anyone || flag == 1;
        }
        if (!anyone) {
            return which + " is addressed to no family";
        }
        if (static_cast<long long>(m.text.size()) > kMaxMessageLength) {
            return which + " has" + numText(static_cast<long long>(m.text.size())) +
                   " characters, at most" + numText(kMaxMessageLength);
        }
        for (const char c : m.text) {
            const auto byte = static_cast<unsigned char>(c);
            if (!messageCharacterAllowed(byte)) {
                return which + " holds the control character" + numText(byte) +
                       ", which the Messages screen cannot write";
            }
        }
    }
    return std::nullopt;
}

// A free slot is never written by the screens: whatever it holds must be
// what the master copy holds there.
std::optional<std::string> freeSlotFault(const GameState& master, const GameState& closed,
                                         int family, int n) {
    // Only slots free in both copies are compared, an army slot together with its tactics.
    const std::string slot = " slot #" + numText(n) + " is free but holds ";
    if (!master.army(family, n).exists() && !closed.army(family, n).exists() &&
        (closed.army(family, n) != master.army(family, n) ||
         closed.tactics(family, n) != master.tactics(family, n))) {
        return "Army" + slot + "counts, orders or tactics of an army that does not exist";
    }
    if (!master.ship(family, n).exists() && !closed.ship(family, n).exists() &&
        closed.ship(family, n) != master.ship(family, n)) {
        return "Ship" + slot + "the damage, orders or manoeuvre of a ship that does not exist";
    }
    if (!master.spy(family, n).exists() && !closed.spy(family, n).exists() &&
        closed.spy(family, n) != master.spy(family, n)) {
        return "Spy" + slot + "the destination" + numText(closed.spy(family, n).destination) +
               " of a spy that does not exist";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findClosedTurnFault(const GameState& master, const GameState& closed,
                                               int family) {
    // What the family was sent at the start of the turn; every order is
    // judged by it.
    GameState seen;
    // A default state receives only the master's five tables, which is all that the fog and the
    // checks read of it.
    copyToMaster(master, seen);
    applyFogOfWar(seen, family);
    // The foreign view goes first, so a file of another family is named as such before any of its
    // units are judged.
    if (auto fault = foreignViewFault(master, seen, closed, family)) {
        return fault;
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (auto fault = freeSlotFault(master, closed, family, n)) {
            return fault;
        }
    }
    // Ships first: the armies aboard are judged by where their ship stands.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (closed.ship(family, n).exists()) {
            if (auto fault = shipFault(master, seen, closed, family, n)) {
                return fault;
            }
        }
    }
    // Counts one army per ship, whether already aboard or ordered to board. Example: army 2 aboard
    // ship 4 and army 7 ordered to board ship 4 raise passengers[3] to 2, a fault. The range test
    // guards the index.
    std::array<int, kUnitsPerFamily> passengers{};
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Army& a = closed.army(family, n);
        if (!a.exists()) {
            continue;
        }
        if (auto fault = armyPlacementFault(master, closed, family, n)) {
            return fault;
        }
        if (auto fault = armyOrderFault(master, seen, closed, family, n)) {
            return fault;
        }
        if (auto fault = tacticsFault(master, closed, family, n)) {
            return fault;
        }
        const int ship = a.aboard() ? a.carrierShip() : (a.action == BoardShip ? a.target : 0);
        if (ship >= 1 && ship <= kUnitsPerFamily && ++passengers[ship - 1] > 1) {
            return shipText(ship) + " would carry more than one army";
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (closed.spy(family, n).exists()) {
            if (auto fault = spyFault(master, closed, family, n)) {
                return fault;
            }
        }
    }
    if (auto fault = messageFault(closed)) {
        return fault;
    }
    // The ledger audit runs only when every other check has passed, and its answer is returned
    // unchanged.
    return auditClosedTurnLedger(master, closed, family);
}

void mergeClosedTurn(TurnContext& ctx, const GameState& closed, int family,
                     std::vector<Message>& collected) {
    GameState& m = ctx.master;
    ctx.inboxes[family - 1].clear();
    for (int t = 1; t <= kTerritoryCount; ++t) {
        // Only territories the master gives to the family are replaced, and the owner is restored
        // afterwards, so the file can change neither who owns a territory nor any territory of
        // another family.
        if (m.territory(t).owner == family) {
            const uint8_t owner = m.territory(t).owner;
            m.territory(t) = closed.territory(t);
            m.territory(t).owner = owner;
        }
    }
    ctx.log.line(" - Territories");
    ctx.pulse();
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        // Only slots that exist in the file are written; a unit free in the file keeps its master
        // entry, and an army's tactics travel with it.
        if (closed.army(family, n).exists()) {
            m.army(family, n) = closed.army(family, n);
            m.tactics(family, n) = closed.tactics(family, n);
        }
    }
    ctx.log.line(" - Armies");
    ctx.pulse();
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (closed.ship(family, n).exists()) {
            m.ship(family, n) = closed.ship(family, n);
        }
    }
    ctx.log.line(" - Ships");
    ctx.pulse();
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (closed.spy(family, n).exists()) {
            m.spy(family, n) = closed.spy(family, n);
        }
    }
    ctx.log.line(" - Spies");
    ctx.pulse();
    for (const Message& msg : closed.outMessages) {
        collected.push_back(msg);
        // Whoever wrote the file speaks for its own family only.
        collected.back().sender = static_cast<uint8_t>(family);
    }
    ctx.log.line(" - Messages");
    ctx.pulse();
}

}  // namespace kv
