/*
 * Defines the fixed list of computer levels and the lookups over it. Classic hands back the turn
 * file unchanged, while each planned level holds a LevelStyle and passes its closed turn to
 * planClosedTurn. computerLevels builds the four levels once as function statics and returns
 * pointers to them, weakest first. findComputerLevel matches names in any letter case.
 * applyComputerLevels installs a per-family closure for every named non-classic level.
 */
#include "ai/computer_level.h"

#include <algorithm>
#include <cctype>

#include "ai/planner.h"

namespace kv {

namespace {

// Measured by `korvanth-master arena` (see the README): the levels share
// the seats of every game, Classic held at 1000.
const std::string kMeasuredStrength[] = {
    "1000 Elo (the reference)",
    "1129 Elo (95 % 1065..1187)",
    "1291 Elo (95 % 1248..1339)",
    "1444 Elo (95 % 1409..1489)",
};

class ClassicLevel : public ComputerLevel {
  public:
    const std::string& name() const override { return name_; }
    const std::string& summary() const override { return summary_; }
    const std::string& strength() const override { return strength_; }
    bool classic() const override { return true; }
    // The classic player has no closed turn: it gives its orders on the
    // master tables inside the Turn Manager. Its file comes back unchanged.
    GameState closedTurn(const GameState& turnFile, int) const override { return turnFile; }

  private:
    std::string name_ = "Classic";
    std::string summary_ = "the original computer player: simple rules and coin tosses";
    std::string strength_ = kMeasuredStrength[0];
};

class PlannedLevel : public ComputerLevel {
  public:
    explicit PlannedLevel(LevelStyle style) : style_(std::move(style)) {}
    const std::string& name() const override { return style_.name; }
    const std::string& summary() const override { return style_.summary; }
    const std::string& strength() const override { return style_.strength; }
    GameState closedTurn(const GameState& turnFile, int family) const override {
        return planClosedTurn(style_, turnFile, family);
    }
    const LevelStyle& style() const { return style_; }

  private:
    LevelStyle style_;
};

// Each style sets only the fields listed; every other field keeps the LevelStyle default.
LevelStyle squire() {
    LevelStyle s;
    s.strength = kMeasuredStrength[1];
    s.name = "Squire";
    s.summary =
        "raises armies, takes the nearest free land, keeps an army on its borders, fills its "
        "castle guards and fights only the battles it has won in a forecast";
    s.taxRate = 45;
    s.fillGuards = true;
    s.forecast = true;
    s.holdFrontier = true;
    s.newArmiesPerCastle = 1;
    s.armyCap = 20;
    s.soldiersAtCastle = 40;
    return s;
}

LevelStyle knight() {
    LevelStyle s;
    s.strength = kMeasuredStrength[2];
    s.name = "Knight";
    s.summary =
        "also raises armies faster and larger, taxes harder and sends spies to look at enemy "
        "castles";
    s.taxRate = 50;
    s.newArmiesPerCastle = 2;
    s.armyCap = 24;
    s.soldiersAtCastle = 60;
    s.fillGuards = true;
    s.forecast = true;
    // Knight forecasts with one standard set of its own against each enemy set; Warlord tries all
    // three.
    s.tacticsTried = 1;
    s.holdFrontier = true;
    s.spies = 2;
    return s;
}

LevelStyle warlord() {
    LevelStyle s;
    s.strength = kMeasuredStrength[3];
    s.name = "Warlord";
    s.summary =
        "also raises new castles, storms the castles its spies and forecasts say will fall, "
        "tries every standard tactics set in its forecasts and lets the tactics adviser choose "
        "the tactics of its attacks";
    s.taxRate = 60;
    s.newArmiesPerCastle = 3;
    s.armyCap = 30;
    s.soldiersAtCastle = 80;
    s.fillGuards = true;
    s.forecast = true;
    s.tacticsTried = 3;
    // Warlord lets the adviser search up to 200 battles, for at most two attacks per turn.
    s.adviserBattles = 200;
    s.adviserAttacks = 2;
    s.holdFrontier = true;
    s.buildDonjons = true;
    // From 30 armies on, its castles keep the price of a new castle in hand before raising more
    // armies.
    s.armiesBeforeDonjons = 30;
    s.raiseWalls = false;
    s.assaultCastles = true;
    s.spies = 4;
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    // Equal lengths first, then a byte-wise compare through tolower, so "warlord" finds "Warlord".
    // The unsigned char cast keeps bytes above 127 in tolower's range.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<const ComputerLevel*>& computerLevels() {
    // The function statics are built on the first call, and the pointers in `all` stay valid for
    // the rest of the program.
    static const ClassicLevel classic;
    static const PlannedLevel levels[] = {PlannedLevel(squire()), PlannedLevel(knight()),
                                          PlannedLevel(warlord())};
    static const std::vector<const ComputerLevel*> all = {&classic, &levels[0], &levels[1],
                                                          &levels[2]};
    return all;
}

const ComputerLevel& classicLevel() {
    // Classic is first in the list built above.
    return *computerLevels().front();
}

const ComputerLevel* findComputerLevel(std::string_view name) {
    for (const ComputerLevel* level : computerLevels()) {
        if (sameName(level->name(), name)) {
            return level;
        }
    }
    return nullptr;
}

void applyComputerLevels(TurnSettings& settings,
                         const std::array<std::string, kFamilyCount>& levels) {
    for (int f = 0; f < kFamilyCount; ++f) {
        const ComputerLevel* level = findComputerLevel(levels[f]);
        // An unknown name, an empty one or Classic clears both the closure and the stored name,
        // leaving the family to the Turn Manager's own script.
        if (level == nullptr || level->classic()) {
            settings.computerTurn[f] = {};
            settings.computerLevel[f].clear();
            continue;
        }
        // The closure captures the level pointer, which stays valid because every level is a
        // static.
        settings.computerTurn[f] = [level](const GameState& file, int family) {
            return level->closedTurn(file, family);
        };
        settings.computerLevel[f] = level->name();
    }
}

}  // namespace kv
