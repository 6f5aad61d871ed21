/*
 * Order rules behind the Army Orders screen and the map. Each army order first passes orderedArmy,
 * then gathers its choices at ctx.currentArea, asks through OrderPrompts and stores an action and
 * a target byte in the army. Map clicks go through orderByMapClick, which checks the step with
 * checkMapMove and stores a move, a stay, a boarding, a spy destination or a sailing.
 * mapOrderAreas replays that click on a copy of the state for every area to find the valid ones.
 * The lookups unitArea, unitDestination, destinationList and the cursor helpers turn units into
 * map area numbers, converting sea zones with seaZoneOfArea and areaOfSeaZone.
 */
#include "turns/order_rules.h"

#include <algorithm>

#include "gamedata/world_tables.h"

namespace kv {

namespace {

// Checks only the numbering, not whether the unit exists.
bool validUnit(UnitRef u) {
    return isFamily(u.family) && u.number >= 1 && u.number <= kUnitsPerFamily;
}

// The army the Army Orders screen works on: the player's, existing, and no
// order may change while an old turn is viewed.
Army* orderedArmy(GameState& state, const OrderContext& ctx, int army) {
    // A null result means no order may be stored, and every caller then returns false without
    // prompting.
    if (ctx.viewingOldTurn || !isFamily(ctx.playerFamily) || army < 1 || army > kUnitsPerFamily) {
        return nullptr;
    }
    Army& a = state.army(ctx.playerFamily, army);
    return a.exists() ? &a : nullptr;
}

// Both values are narrowed to bytes. An area number, a ship number, a sea zone or an encoded unit
// reference all end up in target.
void store(Army& a, int action, int target) {
    a.action = static_cast<uint8_t>(action);
    a.target = static_cast<uint8_t>(target);
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Copies every area that world() lists as neighbouring into a vector. As orderBuildShip's
// isSeaArea filter shows, the list includes sea areas.
std::vector<int> landNeighbours(int area) {
    const auto n = world().neighbours(area);
    return {n.begin(), n.end()};
}

// Boards army `army` onto one of the player's ships in sea area `area`.
MapOrderResult boardShip(GameState& state, const OrderContext& ctx, int army, int area,
                         OrderPrompts& prompts) {
    const int family = ctx.playerFamily;
    const std::string& name = world().familyName(family);
    const int zone = seaZoneOfArea(area);
    std::vector<int> ships;
    std::vector<std::string> items;
    for (int s = 1; s <= kUnitsPerFamily; ++s) {
        // Ships are matched by location only, so the choice lists every slot of the player's
        // family lying in this zone.
        if (state.ship(family, s).location == zone) {
            ships.push_back(s);
            items.push_back(name + " Ship #" + numText(s));
        }
    }
    if (ships.empty()) {
        prompts.show(PromptIcon::Warning, "No " + name + " Ship in Sea Zone #" + numText(zone));
        return MapOrderResult::Refused;
    }
    int chosen = 1;
    // With a single ship nothing is asked. Otherwise the answer is clamped to 1..count, so an
    // out-of-range reply picks the first or last ship.
    if (ships.size() > 1) {
        chosen =
            std::clamp(prompts.select("Selected Ship:", items), 1, static_cast<int>(ships.size()));
    }
    const int s = ships[chosen - 1];
    // A ship carries one army: those already aboard and those ordered aboard.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Army& other = state.army(family, n);
        if (n != army && other.exists() && other.action == BoardShip && other.target == s) {
            prompts.show(PromptIcon::Warning, name + " Army #" + numText(n) +
                                                  " is yet due to sail with Ship #" + numText(s));
            return MapOrderResult::Refused;
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (n != army && state.army(family, n).aboardShip(s)) {
            prompts.show(PromptIcon::Warning,
                         name + " Army #" + numText(n) + " is yet on board of Ship #" + numText(s));
            return MapOrderResult::Refused;
        }
    }
    store(state.army(family, army), BoardShip, s);
    return MapOrderResult::Stored;
}

}  // namespace

// On land, every family's army located in the area is listed. At sea, only the player's own armies
// whose carrier ship lies in the zone are listed, so armies of other families afloat are never
// returned.
std::vector<UnitRef> armiesPresent(const GameState& state, int playerFamily, int area) {
    std::vector<UnitRef> present;
    if (isLandArea(area)) {
        for (int f = 1; f <= kFamilyCount; ++f) {
            for (int n = 1; n <= kUnitsPerFamily; ++n) {
                if (state.army(f, n).location == area) {
                    present.push_back({f, n});
                }
            }
        }
    } else if (isSeaArea(area) && isFamily(playerFamily)) {
        const int zone = seaZoneOfArea(area);
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const int s = state.army(playerFamily, n).carrierShip();
            if (s >= 1 && s <= kUnitsPerFamily && state.ship(playerFamily, s).location == zone) {
                present.push_back({playerFamily, n});
            }
        }
    }
    return present;
}

std::vector<UnitRef> shipsPresent(const GameState& state, int area) {
    std::vector<UnitRef> present;
    if (!isSeaArea(area)) {
        return present;
    }
    const int zone = seaZoneOfArea(area);
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (state.ship(f, n).location == zone) {
                present.push_back({f, n});
            }
        }
    }
    return present;
}

std::vector<UnitRef> ownSpiesPresent(const GameState& state, int playerFamily, int area) {
    std::vector<UnitRef> present;
    if (!isLandArea(area) || !isFamily(playerFamily)) {
        return present;
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (state.spy(playerFamily, n).location == area) {
            present.push_back({playerFamily, n});
        }
    }
    return present;
}

// Returns a map area, or 0 when the unit has none. An army at sea is traced through carrierShip to
// its ship's zone. For example, an army aboard ship 3 lying in zone 4 gives areaOfSeaZone(4).
int unitArea(const GameState& state, MapShow kind, UnitRef unit) {
    if (!validUnit(unit)) {
        return 0;
    }
    switch (kind) {
        case MapShow::Armies: {
            const Army& a = state.army(unit.family, unit.number);
            if (isLandArea(a.location)) {
                return a.location;
            }
            const int s = a.carrierShip();
            if (s >= 1 && s <= kUnitsPerFamily) {
                const int zone = state.ship(unit.family, s).location;
                return zone >= 1 && zone <= kSeaZoneCount ? areaOfSeaZone(zone) : 0;
            }
            return 0;
        }
        case MapShow::Spies: {
            const int t = state.spy(unit.family, unit.number).location;
            return isLandArea(t) ? t : 0;
        }
        case MapShow::Ships: {
            const int zone = state.ship(unit.family, unit.number).location;
            return zone >= 1 && zone <= kSeaZoneCount ? areaOfSeaZone(zone) : 0;
        }
        default:
            return 0;
    }
}

// Gives 0 only when the unit has no area. Without a move order of its kind, the unit's current
// area is returned.
int unitDestination(const GameState& state, MapShow kind, UnitRef unit) {
    const int here = unitArea(state, kind, unit);
    if (here == 0) {
        return 0;
    }
    switch (kind) {
        case MapShow::Armies: {
            const Army& a = state.army(unit.family, unit.number);
            if (a.action == MoveToTerritory && isLandArea(a.target)) {
                return a.target;
            }
            // For a boarding, this shows where the chosen ship lies now, not where that ship may
            // sail.
            if (a.action == BoardShip && a.target >= 1 && a.target <= kUnitsPerFamily) {
                const int zone = state.ship(unit.family, a.target).location;
                if (zone >= 1 && zone <= kSeaZoneCount) {
                    return areaOfSeaZone(zone);
                }
            }
            return here;
        }
        case MapShow::Spies: {
            const int d = state.spy(unit.family, unit.number).destination;
            return isLandArea(d) ? d : here;
        }
        case MapShow::Ships: {
            const Ship& s = state.ship(unit.family, unit.number);
            if (s.action == MoveToSeaZone && s.target >= 1 && s.target <= kSeaZoneCount) {
                return areaOfSeaZone(s.target);
            }
            return here;
        }
        default:
            return here;
    }
}

std::string shipBuildRefusal(const Army& army, bool coast) {
    std::string why;
    // Joins every unmet condition with "; ". The result is empty when all of them hold.
    const auto add = [&why](const std::string& part) { why += (why.empty() ? "" : "; ") + part; };
    if (!coast) {
        add("the territory has no coast");
    }
    if (army.soldiers < kShipBuildSoldiers) {
        add("the Army has" + numText(army.soldiers) + " Soldiers, at least" +
            numText(kShipBuildSoldiers) + " are needed");
    }
    if (army.gold < kShipBuildGold) {
        add("the Army carries" + numText(army.gold) + " Gold, at least" + numText(kShipBuildGold) +
            " are needed");
    }
    return why;
}

bool orderAttackArmy(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts) {
    Army* a = orderedArmy(state, ctx, army);
    if (a == nullptr) {
        return false;
    }
    std::vector<UnitRef> enemies;
    std::vector<std::string> items;
    // At sea, armiesPresent lists only the player's own armies, so there this always ends in the
    // refusal below.
    for (const UnitRef& u : armiesPresent(state, ctx.playerFamily, ctx.currentArea)) {
        if (u.family != ctx.playerFamily) {
            enemies.push_back(u);
            items.push_back(world().familyName(u.family) + " Army #" + numText(u.number));
        }
    }
    if (enemies.empty()) {
        prompts.show(PromptIcon::Error, "No Visible Army to Attack in this Territory");
        prompts.status(StatusKind::Refused, kSpyVisibilityNote);
        return false;
    }
    const int chosen =
        std::clamp(prompts.select("Selected Army:", items), 1, static_cast<int>(enemies.size()));
    const UnitRef& enemy = enemies[chosen - 1];
    // The target holds the enemy as encodeUnitRef(family, number), not as an area.
    store(*a, AttackArmy, encodeUnitRef(enemy.family, enemy.number));
    prompts.status(StatusKind::Done,
                   "Army #" + numText(army) + " will attack " + items[chosen - 1]);
    return true;
}

bool orderAttackCastle(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts) {
    Army* a = orderedArmy(state, ctx, army);
    if (a == nullptr) {
        return false;
    }
    // A family-less territory's castle may be attacked too.
    const bool enemyCastle = isLandArea(ctx.currentArea) &&
                             state.territory(ctx.currentArea).castleLevel > NoCastle &&
                             state.territory(ctx.currentArea).owner != ctx.playerFamily;
    if (!enemyCastle) {
        prompts.show(PromptIcon::Warning, "No enemy castle to attack on this territory");
        prompts.status(StatusKind::Refused,
                       "Only a castle of another family (or of none) can be attacked.");
        return false;
    }
    store(*a, AttackCastle, 0);
    prompts.status(StatusKind::Done, "Army #" + numText(army) + " will attack the castle of " +
                                         world().territoryName(ctx.currentArea));
    return true;
}

bool orderPillage(GameState& state, const OrderContext& ctx, int army) {
    Army* a = orderedArmy(state, ctx, army);
    if (a == nullptr) {
        return false;
    }
    // Nothing beyond orderedArmy is checked, and no prompt is shown.
    store(*a, Pillage, 0);
    return true;
}

bool orderCombine(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts) {
    Army* a = orderedArmy(state, ctx, army);
    if (a == nullptr) {
        return false;
    }
    std::vector<int> values;
    std::vector<std::string> items;
    if (isLandArea(ctx.currentArea)) {
        const Territory& t = state.territory(ctx.currentArea);
        // Value 0 stands for the castle guard. The castle option needs the player's own castle of
        // at least Donjon level.
        if (t.owner == ctx.playerFamily && t.castleLevel >= Donjon) {
            values.push_back(0);
            items.emplace_back("Castle Guard");
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        // Other armies are matched by location alone against the shown area.
        if (n != army && state.army(ctx.playerFamily, n).location == ctx.currentArea) {
            values.push_back(n);
            items.push_back("Army #" + numText(n));
        }
    }
    if (values.empty()) {
        prompts.show(PromptIcon::Error, "No Friend Army or Castle to combine to");
        prompts.status(StatusKind::Refused,
                       "Combining needs another army of yours here, or your own castle.");
        return false;
    }
    const int chosen = std::clamp(prompts.select("Selected Friend Army:", items), 1,
                                  static_cast<int>(values.size()));
    store(*a, Combine, values[chosen - 1]);
    prompts.status(StatusKind::Done,
                   "Army #" + numText(army) + " will combine to " + items[chosen - 1]);
    return true;
}

// Picks a starting area for the map by preference. First the lowest-numbered owned territory with
// a castle, then the area of the first army or ship that has one (army before ship for each
// number), then any owned territory, and 0 when none fits.
int homeArea(const GameState& state, int family) {
    if (!isFamily(family)) {
        return 0;
    }
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (state.territory(t).owner == family && hasCastle(state.territory(t))) {
            return t;
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        for (MapShow kind : {MapShow::Armies, MapShow::Ships}) {
            if (const int area = unitArea(state, kind, UnitRef{family, n})) {
                return area;
            }
        }
    }
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (state.territory(t).owner == family) {
            return t;
        }
    }
    return 0;
}

std::string castleBuildRefusal(const Territory& t, int family, const Army& army) {
    const Cost cost = castleBuildCost(t.castleLevel);
    std::string why;
    for (CastleBuildCheck failed :
         castleBuildFailures(t, family, army, CastleDamageRule::MustBeSound)) {
        std::string part;
        switch (failed) {
            case CastleBuildCheck::Allowed:
                break;
            case CastleBuildCheck::NotOwner:
                part = "the territory is not yours";
                break;
            case CastleBuildCheck::NoHigherLevel:
                part = "the Castle is Double Defenced already";
                break;
            case CastleBuildCheck::TooFewSoldiers:
                part = "the Army has" + numText(army.soldiers) + " Soldiers, at least" +
                       numText(kCastleBuildSoldiers) + " are needed";
                break;
            case CastleBuildCheck::Damaged:
                part = "the Castle is" + numText(t.castleDamage) + "% damaged: repair it first";
                break;
            case CastleBuildCheck::TooLittleGold:
                part = "the Army carries" + numText(army.gold) + " Gold," + numText(cost.gold) +
                       " are needed";
                break;
            case CastleBuildCheck::TooLittleIron:
                part = "the Castle holds" + numText(t.castleGoods[Iron]) + " Iron," +
                       numText(cost.iron) + " are needed";
                break;
            case CastleBuildCheck::TooLittleWood:
                part = "the Castle holds" + numText(t.castleGoods[Wood]) + " Wood," +
                       numText(cost.wood) + " are needed";
                break;
        }
        why += (why.empty() ? "" : "; ") + part;
    }
    return why;
}

bool orderBuildCastle(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts) {
    Army* a = orderedArmy(state, ctx, army);
    if (a == nullptr) {
        return false;
    }
    bool allowed = false;
    if (isLandArea(ctx.currentArea)) {
        allowed = canBuildCastle(state.territory(ctx.currentArea), ctx.playerFamily, *a,
                                 CastleDamageRule::MustBeSound);
    }
    if (!allowed) {
        const std::string why =
            isLandArea(ctx.currentArea)
                ? castleBuildRefusal(state.territory(ctx.currentArea), ctx.playerFamily, *a)
                : std::string("The Army is not on land");
        // Every cost of every castle level stands on the Prices screen.
        const std::string prices =
            isLandArea(ctx.currentArea) ? " (the Prices screen lists every cost)" : "";
        prompts.show(PromptIcon::Information,
                     kBuildCastleRules + "\r\n\r\nNot met here: " + why + prices);
        prompts.status(StatusKind::Refused, "Cannot build a castle: " + why + prices);
        return false;
    }
    store(*a, BuildCastle, 0);
    prompts.status(StatusKind::Done,
                   "Army #" + numText(army) + " will build or upgrade the castle");
    return true;
}

bool orderBuildShip(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts) {
    Army* a = orderedArmy(state, ctx, army);
    if (a == nullptr) {
        return false;
    }
    std::vector<int> zones;
    std::vector<std::string> items;
    // The coast is every sea area next to the territory. The choice is stored as a sea zone
    // number, not an area.
    if (isLandArea(ctx.currentArea)) {
        for (int area : world().neighbours(ctx.currentArea)) {
            if (isSeaArea(area)) {
                zones.push_back(seaZoneOfArea(area));
                items.push_back("Sea Zone #" + numText(seaZoneOfArea(area)));
            }
        }
    }
    // canBuildShip decides, while shipBuildRefusal only words the reasons. The coast test is
    // passed as !zones.empty().
    if (!canBuildShip(*a) || zones.empty()) {
        prompts.show(PromptIcon::Information, kBuildShipRules);
        prompts.status(StatusKind::Refused,
                       "Cannot build a ship: " + shipBuildRefusal(*a, !zones.empty()));
        return false;
    }
    const int chosen =
        std::clamp(prompts.select("Select Sea Zone", items), 1, static_cast<int>(zones.size()));
    store(*a, BuildShip, zones[chosen - 1]);
    prompts.status(StatusKind::Done,
                   "Army #" + numText(army) + " will build a ship in " + items[chosen - 1]);
    return true;
}

MapOrderResult orderByMapClick(GameState& state, const OrderContext& ctx, MapShow show,
                               UnitRef unit, int area, OrderPrompts& prompts) {
    // NoOrder is a silent no: the unit is not the player's, is invalid, has no area, the area is
    // outside 1..kAreaCount, or an old turn is viewed.
    if (ctx.viewingOldTurn || unit.family != ctx.playerFamily || !validUnit(unit) || area < 1 ||
        area > kAreaCount) {
        return MapOrderResult::NoOrder;
    }
    if (show != MapShow::Armies && show != MapShow::Spies && show != MapShow::Ships) {
        return MapOrderResult::NoOrder;
    }
    if (unitArea(state, show, unit) == 0) {
        return MapOrderResult::NoOrder;
    }
    const int here = ctx.currentArea;
    // The step is measured from ctx.currentArea, the area the screen shows, rather than read again
    // from the unit.
    const MapMoveCheck check = checkMapMove(show, here, area);
    if (check != MapMoveCheck::Allowed) {
        // A step that checkMapMove rejects beeps and shows a reason, returning NotAllowed without
        // touching the state.
        prompts.beep();
        prompts.status(StatusKind::Refused, mapMoveRefusalText(show, here, area, check));
        return MapOrderResult::NotAllowed;
    }
    switch (show) {
        case MapShow::Armies: {
            Army& a = state.army(unit.family, unit.number);
            // Staying needs no ship, so an army at sea is not asked to
            // choose one first.
            if (area == here) {
                store(a, StayStill, 0);
                return MapOrderResult::Stored;
            }
            if (isLandArea(area)) {
                store(a, MoveToTerritory, area);
                return MapOrderResult::Stored;
            }
            return boardShip(state, ctx, unit.number, area, prompts);
        }
        case MapShow::Spies:
            // The spy stores the clicked area itself. When this equals its location, the spy
            // stays.
            state.spy(unit.family, unit.number).destination = static_cast<uint8_t>(area);
            return MapOrderResult::Stored;
        case MapShow::Ships: {
            Ship& s = state.ship(unit.family, unit.number);
            if (area == here) {
                s.action = ShipStayStill;
                s.target = 0;
            } else {
                s.action = MoveToSeaZone;
                // A ship's target is stored as a sea zone number, while army targets are area
                // numbers.
                s.target = static_cast<uint8_t>(seaZoneOfArea(area));
            }
            return MapOrderResult::Stored;
        }
        default:
            return MapOrderResult::NoOrder;
    }
}

namespace {

// Answers the Select Window with a set choice and keeps every message to
// itself: the prompts of a click that is only tried.
class TrialPrompts : public OrderPrompts {
  public:
    // choice is the 1-based answer that select gives back. offered records how many items were
    // listed, so mapOrderAreas knows how many ships it can try.
    int choice = 1;
    int offered = 0;
    int select(const std::string& /*prompt*/, const std::vector<std::string>& items) override {
        offered = static_cast<int>(items.size());
        return choice;
    }
    void show(PromptIcon /*icon*/, const std::string& /*text*/) override {}
    void beep() override {}
};

}  // namespace

// Lists every area a click would turn into a stored order for this unit. Each area is tried on a
// scratch copy of the state with silent prompts.
std::vector<int> mapOrderAreas(const GameState& state, const OrderContext& ctx, MapShow show,
                               UnitRef unit) {
    std::vector<int> areas;
    // A refused click leaves the state as it was, so one copy serves until
    // a click stores an order.
    GameState trial = state;
    for (int area = 1; area <= kAreaCount; ++area) {
        TrialPrompts prompts;
        MapOrderResult result = orderByMapClick(trial, ctx, show, unit, area, prompts);
        // Boarding asks which ship: the area counts when any of them takes
        // the army.
        while (result == MapOrderResult::Refused && prompts.choice < prompts.offered) {
            ++prompts.choice;
            result = orderByMapClick(trial, ctx, show, unit, area, prompts);
        }
        if (result == MapOrderResult::Stored) {
            areas.push_back(area);
            // After a stored order the copy is reset, so the next area is tried against the
            // unchanged state.
            trial = state;
        }
    }
    return areas;
}

// Ships get the areas of their neighbouring sea zones. Armies and spies get every neighbouring
// area. The current area is always appended last as the stay choice. An out-of-range area or
// another map kind gives an empty list.
std::vector<int> destinationList(MapShow show, int currentArea) {
    std::vector<int> list;
    if (currentArea < 1 || currentArea > kAreaCount) {
        return list;
    }
    if (show == MapShow::Ships) {
        if (isSeaArea(currentArea)) {
            for (int zone : world().seaNeighbours(seaZoneOfArea(currentArea))) {
                list.push_back(areaOfSeaZone(zone));
            }
        }
    } else if (show == MapShow::Armies || show == MapShow::Spies) {
        list = landNeighbours(currentArea);
    } else {
        return list;
    }
    list.push_back(currentArea);
    return list;
}

// Returns the index of the unit's planned destination in the list. When that is missing, it
// returns the last index, which destinationList fills with the current area.
int destinationCursor(const GameState& state, MapShow show, UnitRef unit, int currentArea,
                      const std::vector<int>& list) {
    if (list.empty()) {
        return 0;
    }
    int wanted = unitDestination(state, show, unit);
    if (wanted == 0) {
        wanted = currentArea;
    }
    const auto found = std::find(list.begin(), list.end(), wanted);
    return found != list.end() ? static_cast<int>(found - list.begin())
                               : static_cast<int>(list.size()) - 1;
}

int stepDestinationCursor(int cursor, int step, int size) {
    if (size <= 0) {
        return 0;
    }
    // Wraps both ways. For example, cursor 0, step -1, size 5 gives ((-1 % 5) + 5) % 5 = 4.
    return ((cursor + step) % size + size) % size;
}

std::string describeArmyOrderNamed(const GameState& state, int family, int number) {
    std::string text = describeArmyOrder(state, family, number);
    const Army& a = state.army(family, number);
    if (a.action == MoveToTerritory && isLandArea(a.target)) {
        text += " (" + world().territoryName(a.target) + ")";
    }
    return text;
}

// Staying is always allowed. A ship needs a sea area next to its own zone, and it gets
// NotNeighbour when it is not on sea. Armies and spies need a neighbouring area, and a spy is
// refused any area that is not land.
MapMoveCheck checkMapMove(MapShow show, int here, int area) {
    if (area == here) {
        return MapMoveCheck::Allowed;
    }
    if (show == MapShow::Ships) {
        if (!isSeaArea(area)) {
            return MapMoveCheck::ShipToLand;
        }
        if (!isSeaArea(here)) {
            return MapMoveCheck::NotNeighbour;
        }
        const auto zones = world().seaNeighbours(seaZoneOfArea(here));
        return std::find(zones.begin(), zones.end(), seaZoneOfArea(area)) != zones.end()
                   ? MapMoveCheck::Allowed
                   : MapMoveCheck::NotNeighbour;
    }
    if (!contains(landNeighbours(here), area)) {
        return MapMoveCheck::NotNeighbour;
    }
    return show == MapShow::Spies && !isLandArea(area) ? MapMoveCheck::SpyToSea
                                                       : MapMoveCheck::Allowed;
}

std::string mapMoveRefusalText(MapShow show, int here, int area, MapMoveCheck check) {
    // Land areas are named by their territory name, and all other areas by their area name.
    const auto name = [](int a) {
        return isLandArea(a) ? world().territoryName(a) : world().areaName(a);
    };
    switch (check) {
        case MapMoveCheck::Allowed:
            return {};
        case MapMoveCheck::NotNeighbour:
            return name(area) + " is not next to " + name(here) + ": " +
                   (show == MapShow::Ships ? "a ship sails one sea zone a turn."
                                           : "a unit moves one area a turn.");
        case MapMoveCheck::ShipToLand:
            return "A ship sails only into a neighbouring sea zone.";
        case MapMoveCheck::SpyToSea:
            return "A spy travels only on land.";
    }
    return {};
}

std::string mapOrderDoneText(const GameState& state, MapShow show, UnitRef unit) {
    if (!validUnit(unit)) {
        return {};
    }
    const std::string who = [&] {
        switch (show) {
            case MapShow::Spies:
                return "Spy #";
            case MapShow::Ships:
                return "Ship #";
            default:
                return "Army #";
        }
    }() + numText(unit.number);
    switch (show) {
        case MapShow::Armies: {
            const Army& a = state.army(unit.family, unit.number);
            if (a.action == MoveToTerritory && isLandArea(a.target)) {
                return who + " will move to " + world().territoryName(a.target);
            }
            if (a.action == BoardShip) {
                return who + " will board Ship #" + numText(a.target);
            }
            return who + " will stay still";
        }
        case MapShow::Spies: {
            const Spy& s = state.spy(unit.family, unit.number);
            // A spy whose destination equals its location, or is not land, reads as staying.
            if (s.destination != s.location && isLandArea(s.destination)) {
                return who + " will go to " + world().territoryName(s.destination);
            }
            return who + " will stay";
        }
        case MapShow::Ships: {
            const Ship& s = state.ship(unit.family, unit.number);
            if (s.action == MoveToSeaZone) {
                return who + " will sail to Sea Zone #" + numText(s.target);
            }
            return who + " will stay still";
        }
        default:
            return {};
    }
}

}  // namespace kv
