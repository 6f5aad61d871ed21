/*
 * Builds a turn's per-family computer flags, names and levels in layers. The base values come from
 * the new-game defaults on turn 0, or from the manager file otherwise. --computer and --player
 * then override them, and the levels from levelsForGame are applied last. levelsForGame can also
 * be called alone to learn the levels and whether the command line chose any.
 */
#include "master/turn_settings_cli.h"

#include "ai/computer_level.h"
#include "ai/levels_file.h"
#include "gamedata/manager_file.h"

namespace kv::master {

bool settingsForTurn(const std::filesystem::path& dir, int oldTurn, const ParsedArgs& p,
                     TurnSettings& settings, std::string& error) {
    if (oldTurn == 0) {
        // A new game: the Turn Manager starts from its defaults.
        for (int f = 1; f <= kFamilyCount; ++f) {
            settings.computerPlayer[f - 1] = false;
            settings.playerNames[f - 1] = "Player " + std::to_string(f);
        }
    } else {
        const ManagerFile mf = readManagerFile(dir);
        for (int f = 0; f < kFamilyCount; ++f) {
            settings.computerPlayer[f] = mf.computerPlayer[f] == 1;
            settings.playerNames[f] = mf.playerNames[f];
        }
    }
    if (auto v = p.value("--computer")) {
        // --computer replaces the whole set rather than adding to it: "--computer 2,5" makes only
        // families 2 and 5 computer players, and "none" makes none.
        settings.computerPlayer.fill(false);
        if (*v != "none") {
            std::vector<int> list;
            if (!parseNumberList(*v, 1, kFamilyCount, list)) {
                error = "--computer wants family numbers 1..8 separated by commas, or none";
                return false;
            }
            for (int f : list) {
                settings.computerPlayer[f - 1] = true;
            }
        }
    }
    auto range = p.options.equal_range("--player");
    for (auto it = range.first; it != range.second; ++it) {
        const std::string& v = it->second;
        long long f = 0;
        const auto eq = v.find('=');
        // Only the first '=' splits the value, so "--player 3=A=B" names family 3 "A=B". An empty
        // name after '=' is accepted.
        if (eq == std::string::npos || !parseNumber(v.substr(0, eq), 1, kFamilyCount, f)) {
            error = "--player wants F=NAME with a family number 1..8";
            return false;
        }
        const std::string name = v.substr(eq + 1);
        if (name.size() > 50) {
            error = "--player: a name has at most 50 characters";
            return false;
        }
        settings.playerNames[f - 1] = name;
    }
    std::array<std::string, kFamilyCount> levels{};
    bool chosen = false;
    // A failure here returns false after the flags and names above have already been written into
    // settings.
    if (!levelsForGame(dir, p, levels, chosen, error)) {
        return false;
    }
    applyComputerLevels(settings, levels);
    return true;
}

bool levelsForGame(const std::filesystem::path& dir, const ParsedArgs& p,
                   std::array<std::string, kFamilyCount>& levels, bool& chosen,
                   std::string& error) {
    levels = readLevelsFile(dir);
    chosen = false;
    auto range = p.options.equal_range("--level");
    for (auto it = range.first; it != range.second; ++it) {
        // Each --level is handed to parseLevelChoice in command-line order, over the levels read
        // so far. The first bad one stops the loop with its error.
        if (!parseLevelChoice(it->second, levels, error)) {
            return false;
        }
        chosen = true;
    }
    return true;
}

}  // namespace kv::master
