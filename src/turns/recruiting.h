#pragma once
// The Army screen's rules: recruiting with the stocks of an own castle,
// moving units and gold between armies, the castle garrison and the
// screen's buffer, and new armies made out of the buffer. Every operation
// changes the game state at once or refuses and changes nothing.
#include <array>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/order_codes.h"
#include "turns/costs.h"

namespace kv {

// Where units are taken from or put into: the castle of a territory, or an
// army of a family.
struct UnitHolder {
    int territory = 0;  // the castle's territory
    UnitRef army{};     // number 0: the castle itself

    bool isCastle() const { return army.number == 0; }
    static UnitHolder castle(int territory) { return UnitHolder{territory, {}}; }
    static UnitHolder ofArmy(int family, int number) { return UnitHolder{0, {family, number}}; }
};

// The holder's count of a row (the castle's gold for the castle's Gold row);
// 0 for a holder that does not exist.
long long holderCount(const GameState& state, const UnitHolder& holder, int row);

// The units and gold taken out and not yet put anywhere.
using UnitBuffer = std::array<long long, kUnitRowCount>;
bool bufferEmpty(const UnitBuffer& buffer);

// Who works the screen and where: a land territory.
struct ArmyScreenPlace {
    int playerFamily = 1;
    int area = 1;
};

// The player's units in the place: an own army standing there, or the
// castle of an own territory.
bool playerHolds(const GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder);

// Arrow toward the buffer: up to `quantity` of a row out of the holder,
// keeping an army's minimum. Returns how many moved; 0 is a refusal.
long long takeIntoBuffer(GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder,
                         int row, long long quantity, UnitBuffer& buffer);
// Arrow toward the unit: up to `quantity` of a row from the buffer into the
// holder, within the army's or the garrison's maximum.
long long putFromBuffer(GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder,
                        int row, long long quantity, UnitBuffer& buffer);

// Whether the Buy buttons serve this holder: an own army or the castle, in
// an own territory with a castle.
bool recruitingOffered(const GameState& state, const ArmyScreenPlace& place,
                       const UnitHolder& holder);

struct BuyResult {
    long long bought = 0;      // 0: refused
    bool bufferInUse = false;  // refused because the row's buffer holds units
};
// Recruits up to `quantity` of a row straight into the holder, paid from the
// castle of the place, cut to the gold, the stocks and the holder's room.
BuyResult buyUnits(GameState& state, const ArmyScreenPlace& place, const UnitHolder& holder,
                   int row, long long quantity, const UnitBuffer& buffer);

enum class CreateArmyResult { Created, TooFewInBuffer, NoFreeSlot, NotAllowed };
struct CreatedArmy {
    CreateArmyResult result = CreateArmyResult::NotAllowed;
    int army = 0;
};
// A new army of 40 Soldiers and 5 Knights from the buffer in the place's
// territory, with the "Linear Front" tactics, standing still.
CreatedArmy createArmy(GameState& state, const ArmyScreenPlace& place, UnitBuffer& buffer);

// Why an Army screen operation above did nothing, so the screen can say it
// in words; each check mirrors the operation it explains.
enum class ArmyScreenRefusal {
    None,
    NotYours,        // not an army of the player standing here, nor its castle
    NothingToTake,   // the holder has none of the row
    ArmyMinimum,     // an army keeps its minimum of Soldiers, Archers, Knights
    BufferEmpty,     // the buffer holds none of the row
    HolderFull,      // the army's or the garrison's maximum is reached
    NotRecruitable,  // Gold is not bought
    BufferInUse,     // the row's buffer must be used first
    NoOwnCastle,     // recruits come only from an own territory with a castle
    StoresShort,     // the castle cannot pay a single recruit
    TooFewForArmy,   // the buffer lacks the men a new army starts with
    NoFreeArmySlot,  // every army number is taken
};
ArmyScreenRefusal checkTakeIntoBuffer(const GameState& state, const ArmyScreenPlace& place,
                                      const UnitHolder& holder, int row, long long quantity);
ArmyScreenRefusal checkPutFromBuffer(const GameState& state, const ArmyScreenPlace& place,
                                     const UnitHolder& holder, int row, const UnitBuffer& buffer);
ArmyScreenRefusal checkBuyUnits(const GameState& state, const ArmyScreenPlace& place,
                                const UnitHolder& holder, int row, const UnitBuffer& buffer);
ArmyScreenRefusal checkCreateArmy(const GameState& state, const ArmyScreenPlace& place,
                                  const UnitBuffer& buffer);
// The refusal in words, with the numbers of the place: "The castle holds 0
// Horses, 1 needed for one Knight".
std::string armyScreenRefusalText(const GameState& state, const ArmyScreenPlace& place,
                                  const UnitHolder& holder, int row, const UnitBuffer& buffer,
                                  ArmyScreenRefusal refusal);
// How a family without an army raises its first one, with the real numbers.
std::string firstArmyPath();
// "Bought 10 Soldiers for 50 Gold".
std::string boughtText(int row, long long bought);
// "1 Knight", "12 Knights", "30 Gold".
std::string unitCountText(int row, long long count);
// "Soldiers", "Gold": the row's name.
const char* unitRowName(int row);

// A row of the screen's list: the castle, then every army present.
struct ArmyListRow {
    bool castle = false;
    int family = 0;
    int number = 0;
};
std::vector<ArmyListRow> armyScreenRows(const GameState& state, int playerFamily, int area);

// Spies of every family standing in the territory.
int spiesPresent(const GameState& state, int area);
// The castle's stocks and garrison are known in an own territory or where
// a spy stands.
bool castleValuesKnown(const GameState& state, int playerFamily, int area);
// The buffer is offered in an own territory with a castle, or where one of
// the player's armies stands.
bool bufferOffered(const GameState& state, int playerFamily, int area);
// The family's armies anywhere.
int armyCount(const GameState& state, int family);

}  // namespace kv
