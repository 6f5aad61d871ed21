/*
 * Works out which areas a family can see, then blanks everything else in a copy of the game state
 * before it goes into that family's turn file. visibleAreas builds the mask and applyFogOfWar
 * reads it, both storing area t at index t - 1. Territory owners and castle levels are never
 * touched; only the internals of unseen territories and other families' units are cleared.
 */
#include "turns/fog_of_war.h"

namespace kv {

std::array<bool, kAreaCount> visibleAreas(const GameState& state, int family) {
    std::array<bool, kAreaCount> visible{};
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (state.territory(t).owner == family) {
            visible[t - 1] = true;
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const int spyAt = state.spy(family, n).location;
        if (isLandArea(spyAt)) {
            visible[spyAt - 1] = true;
        }
        const int zone = state.ship(family, n).location;
        // Only ship locations 1..kSeaZoneCount count, and the zone is turned into its area number
        // before marking.
        if (zone >= 1 && zone <= kSeaZoneCount) {
            visible[areaOfSeaZone(zone) - 1] = true;
        }
    }
    return visible;
}

void applyFogOfWar(GameState& state, int family) {
    const auto visible = visibleAreas(state, family);
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (visible[t - 1]) {
            continue;
        }
        Territory& x = state.territory(t);
        x.castleDamage = 0;
        x.castleGold = 0;
        x.taxRate = 0;
        x.population = 0;
        x.guardSoldiers = 0;
        x.guardKnights = 0;
        x.guardRams = 0;
        x.guardTowers = 0;
        x.guardCatapults = 0;
        x.guardArchers = 0;
    }
    for (int g = 1; g <= kFamilyCount; ++g) {
        if (g == family) {
            continue;
        }
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            Army& a = state.army(g, n);
            if (a.aboard() || (isLandArea(a.location) && !visible[a.location - 1])) {
                a = Army{};
            }
            // Tactics are zeroed and spies reset for every other family, even for armies left in
            // view.
            state.tactics(g, n).fill(0);
            state.spy(g, n) = Spy{};
            Ship& s = state.ship(g, n);
            if (s.exists() &&
                (s.location > kSeaZoneCount || !visible[areaOfSeaZone(s.location) - 1])) {
                s = Ship{};
            }
        }
    }
}

}  // namespace kv
