#pragma once
// Which orders a player may give, where and when: the Army Orders buttons,
// movement by clicking the map, and the destinations the arrow keys step
// through. The rules ask their questions and show their refusals through
// OrderPrompts, so the screens supply real boxes and the tests a script.
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/order_codes.h"
#include "turns/costs.h"

namespace kv {

// What the Map screen lists and marks: its "Show" choice, in list order.
enum class MapShow {
    Nothing = 0,
    Armies,
    Spies,
    Ships,
    Iron,
    Wood,
    Horses,
    Food,
    Textiles,
};
constexpr int kMapShowCount = 9;

enum class PromptIcon { Error, Warning, Information };
// A status line says what was done or why something was refused.
enum class StatusKind { Done, Refused };

class OrderPrompts {
  public:
    virtual ~OrderPrompts() = default;
    // The Select Window: the 1-based index of the chosen item. Only called
    // with at least one item; it cannot be cancelled.
    virtual int select(const std::string& prompt, const std::vector<std::string>& items) = 0;
    virtual void show(PromptIcon icon, const std::string& text) = 0;
    virtual void beep() = 0;
    // A line for the screen's status line: why an order was refused, or
    // what was stored. Screens without one ignore it.
    virtual void status(StatusKind /*kind*/, const std::string& /*text*/) {}
};

// Who gives orders and where: the values the player's screens run with.
struct OrderContext {
    int playerFamily = 1;
    int currentArea = 1;
    bool viewingOldTurn = false;
};

// The armies present in an area, ordered by family and number: on land
// every family's armies standing there; at sea only the player's armies
// aboard the player's ships in that zone.
std::vector<UnitRef> armiesPresent(const GameState& state, int playerFamily, int area);
// Every family's ships in a sea area; none on land.
std::vector<UnitRef> shipsPresent(const GameState& state, int area);
// The player's own spies in a land territory, by number; none at sea.
std::vector<UnitRef> ownSpiesPresent(const GameState& state, int playerFamily, int area);

// Where a unit stands as an area (an army aboard ship s: the sea area of
// that ship), and where its order takes it (its own area when it stays).
// 0 for a unit that does not exist or whose carrier does not.
int unitArea(const GameState& state, MapShow kind, UnitRef unit);

// Where the Map opens for a family: its first castle, else where its first
// army or ship stands, else its first territory; 0 when it has nothing.
int homeArea(const GameState& state, int family);
int unitDestination(const GameState& state, MapShow kind, UnitRef unit);

// The Army Orders buttons for army `army` of the player, standing in
// `currentArea`. Each returns true when it stored a new order; a refusal
// leaves the army as it was.
bool orderAttackArmy(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts);
bool orderAttackCastle(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts);
bool orderPillage(GameState& state, const OrderContext& ctx, int army);
bool orderCombine(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts);
bool orderBuildCastle(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts);
bool orderBuildShip(GameState& state, const OrderContext& ctx, int army, OrderPrompts& prompts);

// The rules a refused order shows; the numbers are the ones the checks use.
inline const std::string kBuildCastleRules =
    "In order to Build/Upgrade a Castle:\r\n"
    "\r\n"
    "  - You must own the territory\r\n"
    "  - There must be no Double Defenced Castle on the territory\r\n"
    "  - You must have at least " +
    std::to_string(kCastleBuildSoldiers) +
    " Soldiers in the Army\r\n"
    "  - You must have a sufficient number of Gold pieces in the Army\r\n"
    "  - A Castle to upgrade must be not damaged\r\n"
    "  - A Castle to upgrade must have a sufficient quantity of Iron\r\n"
    "  - A Castle to upgrade must have a sufficient quantity of Wood";
// Which of those rules a refused castle order broke, with the numbers: "The
// Army has 120 Soldiers, at least 150 are needed". Empty when none was.
std::string castleBuildRefusal(const Territory& t, int family, const Army& army);

inline const std::string kBuildShipRules =
    "In order to Build a Ship:\r\n"
    "\r\n"
    "  - The Army must be in a Territory contiguous to a Sea Zone\r\n"
    "  - You must have at least " +
    std::to_string(kShipBuildSoldiers) +
    " Soldiers in the Army\r\n"
    "  - You must have at least " +
    std::to_string(kShipBuildGold) + " pieces of Gold in the Army";

// The order as the screens show it: the text of the order with the name of
// the territory it leads to, "Move in Territory # 32 (York)".
std::string describeArmyOrderNamed(const GameState& state, int family, int number);

// Said beside "No Visible Army to Attack": what makes an enemy army visible.
inline const std::string kSpyVisibilityNote =
    "An enemy army is visible only where you have a Spy: send a Spy here first.";

// Whether a unit of the kind `show` lists, standing in `here`, may be sent
// to `area` by a click on the map, and why not.
enum class MapMoveCheck { Allowed, NotNeighbour, ShipToLand, SpyToSea };
MapMoveCheck checkMapMove(MapShow show, int here, int area);
std::string mapMoveRefusalText(MapShow show, int here, int area, MapMoveCheck check);
// What a stored map order will do: "Army # 3 will move to York".
std::string mapOrderDoneText(const GameState& state, MapShow show, UnitRef unit);

// Which of the ship-building rules an army breaks, with the numbers; empty
// when it may build. `coast`: its territory touches a sea zone.
std::string shipBuildRefusal(const Army& army, bool coast);

enum class MapOrderResult {
    NoOrder,     // nothing selected of the player's, another Show, an old turn
    NotAllowed,  // the area is out of reach: a beep
    Refused,     // a message box said why
    Stored,
};

// A click on `area` while `unit` (of the kind `show` lists) is selected on
// the map: a movement order when the unit is the player's and the area is
// within reach, a beep when it is not.
MapOrderResult orderByMapClick(GameState& state, const OrderContext& ctx, MapShow show,
                               UnitRef unit, int area, OrderPrompts& prompts);
// The areas where a click would store an order for `unit`, in area order:
// what the map marks while the unit is selected. Each click is tried on a
// copy of the state, so a mark and the order a click gives never disagree.
std::vector<int> mapOrderAreas(const GameState& state, const OrderContext& ctx, MapShow show,
                               UnitRef unit);

// The areas the arrow keys step through for a selected own unit: the
// neighbours of `currentArea` (sea zones' neighbours for a ship), then
// `currentArea` itself. Empty for another Show choice.
std::vector<int> destinationList(MapShow show, int currentArea);
// Index into `list` of the unit's present destination (the last entry,
// `currentArea`, when it stays or its destination is not in the list).
int destinationCursor(const GameState& state, MapShow show, UnitRef unit, int currentArea,
                      const std::vector<int>& list);
// One step of the cursor, wrapping at both ends.
int stepDestinationCursor(int cursor, int step, int size);

}  // namespace kv
