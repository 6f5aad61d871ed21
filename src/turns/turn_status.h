#pragma once
// What a game directory holds for each family, in words a player or game
// master reads beside the status squares and the turn-file marks: whether a
// closed turn is ready or would be refused, and whether an opened turn is
// stale. The closed turn is judged exactly as the next Make New Turn and
// `korvanth-master check` judge it.
#include <array>
#include <filesystem>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/world_tables.h"

namespace kv {

struct FamilyTurnStatus {
    enum class Closed { None, Ready, Refused };
    Closed closed = Closed::None;
    bool staleOpen = false;  // an opened turn that can no longer give orders
    std::string text;        // e.g. "closed turn of turn 12 ready"
    // The same without "no closed turn" when more is said, for a narrow place.
    std::string shortText;
};

// `game` is the game file of the directory (null when there is none, as in a
// player's own directory: then closed turns are only read, not judged).
// `computerPlayer` families are described as such.
FamilyTurnStatus describeFamilyTurn(const std::filesystem::path& dir, int family,
                                    const GameState* game, bool computerPlayer = false);

// Every family at once; reads KVGAME.DAT of `dir` once.
std::array<FamilyTurnStatus, kFamilyCount> describeFamilyTurns(
    const std::filesystem::path& dir, const std::array<bool, kFamilyCount>& computerPlayer = {});

}  // namespace kv
