#pragma once
// Turn 0 of a new game: who takes part, where each family starts, the
// starting gold and population; shared by the New Game Creation screen and
// the command line.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/clock.h"
#include "gamedata/file_io.h"
#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

constexpr std::array<int, kFamilyCount> kDefaultStartingTerritories = {98, 105, 83, 53,
                                                                       16, 12,  22, 55};
constexpr int kDefaultStartingGold = 1000;
constexpr int kMinStartingGold = 0;
constexpr int kMaxStartingGold = 10000;
constexpr int kDefaultStartingPopulation = 25000;
constexpr int kMinStartingPopulation = 10000;
constexpr int kMaxStartingPopulation = 32000;

using FamilySet = std::array<bool, kFamilyCount>;

// Each distribution first makes every territory unowned (owner 9).
void clearOwners(GameState& state);
void distributeDefault(GameState& state, const FamilySet& families);
// Reseeds the generator, then draws an unowned territory for each family.
void distributeRandom(GameState& state, const FamilySet& families, Random& random);
// `territories` names one territory per taking family, in family order.
// False with `error` when the list does not fit.
bool distributeGiven(GameState& state, const FamilySet& families,
                     const std::vector<int>& territories, std::string* error);

inline constexpr const char* kNoFamilyError =
    "You must select at least one family and assign territories in order to create a new game!";

// Fills every territory, the prices and the header of turn 0 around the
// owners already set, and clears all units and messages. False with
// kNoFamilyError when no territory has an owner.
bool buildNewGame(GameState& state, int startingGold, int startingPopulation, const DateTime& now,
                  Random& random, std::string* error);

// The opening lines of KVGAME.LOG.
std::string newGameLogText(const DateTime& now);

// Writes the game into `directory`: drops the Turn Manager's file and any
// half-made turn of an earlier game there, starts KVGAME.LOG afresh and
// writes KVGAME.DAT. An existing KVGAME.DAT is replaced only with
// `overwrite` (the screen asks first).
FileResult writeNewGame(const std::filesystem::path& directory, const GameState& state,
                        const DateTime& now, Random& random, bool overwrite);

}  // namespace kv
