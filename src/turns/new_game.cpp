/*
 * Builds turn 0 of a new game and writes it to disk. A caller first sets the starting owners with
 * distributeDefault, distributeRandom or distributeGiven, each of which clears every owner first.
 * buildNewGame then rebuilds every territory around those owners and prices the goods.
 * writeNewGame locks the directory, removes what is left of an earlier game, starts a fresh log
 * and writes the game file. distributeRandom and buildNewGame both reseed the shared Random from
 * the clock.
 */
#include "turns/new_game.h"

#include <set>

#include "gamedata/directory_lock.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "turns/costs.h"
#include "turns/turn_manager.h"

namespace kv {

namespace fs = std::filesystem;

void clearOwners(GameState& state) {
    for (Territory& t : state.territories) {
        t.owner = kNoFamily;
    }
}

// Index f - 1 maps family numbers 1..kFamilyCount onto the set and the default table. A family
// that does not take part leaves its default territory unowned.
void distributeDefault(GameState& state, const FamilySet& families) {
    clearOwners(state);
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (families[f - 1]) {
            state.territory(kDefaultStartingTerritories[f - 1]).owner = static_cast<uint8_t>(f);
        }
    }
}

void distributeRandom(GameState& state, const FamilySet& families, Random& random) {
    clearOwners(state);
    random.reseedFromClock();
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (!families[f - 1]) {
            continue;
        }
        int t = 0;
        // random.below(kTerritoryCount) + 1 yields a territory number from 1 up, and the draw
        // repeats until it hits an unowned one. The loop ends only while an unowned territory
        // remains.
        do {
            t = random.below(kTerritoryCount) + 1;
        } while (state.territory(t).owner != kNoFamily);
        state.territory(t).owner = static_cast<uint8_t>(f);
    }
}

bool distributeGiven(GameState& state, const FamilySet& families,
                     const std::vector<int>& territories, std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    // The list must hold exactly one territory per selected family. For example, families 1, 3 and
    // 4 need three territories.
    size_t taking = 0;
    for (bool b : families) {
        taking += b ? 1 : 0;
    }
    if (territories.size() != taking) {
        return refuse("give one starting territory for each of the " + std::to_string(taking) +
                      " families");
    }
    // Every check runs before clearOwners, so a refused list leaves the current owners untouched.
    std::set<int> seen;
    for (int t : territories) {
        if (!isLandArea(t)) {
            return refuse("territory " + std::to_string(t) + " is not a land territory 1..108");
        }
        if (!seen.insert(t).second) {
            return refuse("territory " + std::to_string(t) + " is given twice");
        }
    }
    clearOwners(state);
    size_t k = 0;
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (families[f - 1]) {
            // k advances only for taking families, so the list is consumed in family order. For
            // example, families 2 and 5 with {40, 70} give territory 40 to family 2 and territory
            // 70 to family 5.
            state.territory(territories[k++]).owner = static_cast<uint8_t>(f);
        }
    }
    return true;
}

namespace {

// Base stock and the width of its random part, per good.
constexpr std::array<int, kGoodCount> kBaseStock = {2050, 270, 400, 2500, 2900};
// Each good's stock is its base plus random.below of its spread. For example, the first good gets
// 2050 + below(205).
constexpr std::array<int, kGoodCount> kStockSpread = {205, 27, 40, 250, 290};

}  // namespace

bool buildNewGame(GameState& state, int startingGold, int startingPopulation, const DateTime& now,
                  Random& random, std::string* error) {
    random.reseedFromClock();
    state.header.set(0, now.date(), now.time());
    // The header is already set when this check runs, so a refusal leaves a changed header behind.
    bool anyOwner = false;
    for (const Territory& t : state.territories) {
        anyOwner = anyOwner || isFamily(t.owner);
    }
    if (!anyOwner) {
        if (error) {
            *error = kNoFamilyError;
        }
        return false;
    }
    for (Territory& t : state.territories) {
        // An owner value that is not a family is normalised to kNoFamily before the territory is
        // reset to its defaults. Only family-owned land gets a Donjon.
        const uint8_t owner = isFamily(t.owner) ? t.owner : kNoFamily;
        t = Territory{};
        t.owner = owner;
        t.castleLevel = isFamily(owner) ? Donjon : NoCastle;
        t.castleGold = static_cast<uint32_t>(startingGold);
        // Population is startingPopulation - 1000 + below(2000). For example, 25000 starts from
        // 24000 plus the draw. Every territory, owned or not, receives startingGold as castle
        // gold.
        t.population = static_cast<uint32_t>(startingPopulation - 1000 + random.below(2000));
        for (int k = 0; k < kGoodCount; ++k) {
            t.territoryGoods[k] =
                static_cast<uint16_t>(kBaseStock[k] + random.below(kStockSpread[k]));
        }
        // Every production entry gets the same rate, derived from the territory's own population.
        t.production.fill(static_cast<uint8_t>(productionRate(t.population)));
    }
    // Prices are computed only after all stocks are filled, because each price depends on the
    // map-wide total of that good.
    for (int k = 0; k < kGoodCount; ++k) {
        long long sum = 0;
        for (const Territory& t : state.territories) {
            sum += t.territoryGoods[k];
        }
        for (Territory& t : state.territories) {
            t.prices[k] = static_cast<uint16_t>(goodPrice(k, t.territoryGoods[k], sum));
        }
    }
    state.clearUnits();
    return true;
}

std::string newGameLogText(const DateTime& now) {
    // Lines end in CRLF, as the rest of the log text expects.
    const std::string crlf = "\r\n";
    std::string text;
    text += crlf;
    text += std::string(29, ' ') + "KORVANTH GAME LOG" + crlf;
    text += crlf;
    text += std::string(16, ' ') + "A war game of eight noble families, played by e-mail" + crlf;
    text += crlf;
    text += std::string(75, '=') + crlf;
    text += crlf;
    text += "New Game started on : " + now.date() + " " + now.time() + crlf;
    text += crlf;
    text += std::string(75, '-') + crlf;
    text += crlf;
    return text;
}

FileResult writeNewGame(const fs::path& directory, const GameState& state, const DateTime& now,
                        Random& random, bool overwrite) {
    std::error_code isDirError;
    if (!fs::is_directory(directory, isDirError)) {
        return FileResult::failure(directory.string() + " is not a directory");
    }
    // A turn being made here must not see its game replaced under it.
    std::string why;
    const DirectoryLock lock = DirectoryLock::tryAcquire(directory, &why);
    if (!lock) {
        return FileResult::failure(why);
    }
    // The check runs under the lock, so no other holder can create a game between the check and
    // the write.
    if (fileExists(directory / "KVGAME.DAT") && !overwrite) {
        return FileResult::failure("There is yet a game in this directory");
    }
    std::error_code ec;
    // A half-made turn of the earlier game must never be completed onto this one.
    for (const char* folder : {kCommittedFolder, kStagingFolder}) {
        fs::remove_all(directory / folder, ec);
        if (ec) {
            return FileResult::failure("cannot delete " + (directory / folder).string() + ": " +
                                       ec.message());
        }
    }
    // Only a file that is there is deleted: on a read-only disk removing a
    // missing one fails too, and would blame a file that does not exist.
    const fs::path manager = directory / kManagerFileName;
    // symlink_status makes a dangling link count as present, so it gets removed rather than
    // followed. A false return from remove is an error only when ec is set.
    if (fs::exists(fs::symlink_status(manager, ec)) && !fs::remove(manager, ec) && ec) {
        return FileResult::failure("cannot delete " + manager.string() + ": " + ec.message());
    }
    const std::string log = newGameLogText(now);
    // The log is written before KVGAME.DAT. If the log fails, no game file is written.
    if (FileResult r = writeFileAtomically(directory / "KVGAME.LOG",
                                           std::vector<uint8_t>(log.begin(), log.end()));
        !r) {
        return r;
    }
    return WriteGameFile(directory / "KVGAME.DAT", state, 0, random);
}

}  // namespace kv
