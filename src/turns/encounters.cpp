// The encounters of a turn: army against army, ship against ship, spies
// unmasking each other and armies against castles. Land battles are fought
// by the battle engine from a descriptor built from the master tables; the
// same descriptor travels with the event so that the battle can be replayed.
#include <memory>
#include <vector>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/ship_battle.h"
#include "turns/phase_helpers.h"
#include "turns/phases.h"

namespace kv {

namespace {

// A unit named by an order, or nothing when the reference is out of range.
bool decodeTarget(int ref, UnitRef& out) {
    // References run from 1 to families × units per family, so a zero target names no unit and no
    // battle follows.
    if (ref < 1 || ref > kFamilyCount * kUnitsPerFamily) {
        return false;
    }
    out = decodeUnitRef(ref);
    return true;
}

// Runs a whole battle, keeping the window alive after every move and combat.
void fight(TurnContext& ctx, BattleEngine& engine, const BattleDescriptor& descriptor) {
    // The engine and move arguments are ignored; only SetUp is kept from pulsing.
    fightBattle(engine, descriptor, [&ctx](const BattleEngine&, int, BattlePhase phase) {
        if (phase != BattlePhase::SetUp) {
            ctx.pulse();
        }
    });
}

// Where a beaten army standing in `from` falls back to: the last neighbour
// its family owns, else the first neighbour if that is land, else nowhere.
int retreatTerritory(const GameState& s, int from, int family) {
    // A sea area is its own fallback, so the army stays where it is.
    if (!isLandArea(from)) {
        return from;
    }
    const auto list = world().neighbours(from);
    int choice = from;
    // The first neighbour is the default only if it is land; the loop then overrides it with each
    // owned land neighbour, so the last one listed wins. Example: neighbours 3, 7 and 9 with 3 and
    // 9 owned give 9.
    if (!list.empty() && isLandArea(list[0])) {
        choice = list[0];
    }
    for (int a : list) {
        if (isLandArea(a) && s.territory(a).owner == family) {
            choice = a;
        }
    }
    return choice;
}

// Only soldiers, archers and knights decide defeat, so an army left with nothing but siege engines
// or gold counts as beaten.
bool allZero(const MenCount& m) {
    return m.soldiers == 0 && m.archers == 0 && m.knights == 0;
}

// Survivor counts go back through phase::byteCount to fit the army's byte fields.
void setMen(Army& a, const MenCount& m) {
    a.soldiers = phase::byteCount(m.soldiers);
    a.archers = phase::byteCount(m.archers);
    a.knights = phase::byteCount(m.knights);
}

}  // namespace

// Families act in a random order and, within one, armies go by number. One engine serves every
// battle of the phase.
void armyBattles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Army vs Army battles");
    GameState& s = ctx.master;
    auto engine = std::make_unique<BattleEngine>();
    for (int f : ctx.randomFamilyOrder()) {
        for (int a = 1; a <= kUnitsPerFamily; ++a) {
            Army& attacker = s.army(f, a);
            if (!attacker.exists() || attacker.action != AttackArmy) {
                continue;
            }
            UnitRef ref;
            const bool named = decodeTarget(attacker.target, ref);
            // The attacker's order is consumed as soon as it is read, whether or not a battle
            // follows.
            phase::resetOrder(attacker);
            // A battle is fought where the attacker stands, so it must stand on
            // land; and an army does not fight itself.
            if (!named || !isLandArea(attacker.location) || (ref.family == f && ref.number == a)) {
                continue;
            }
            const int g = ref.family;
            const int b = ref.number;
            Army& defender = s.army(g, b);
            if (!defender.exists()) {
                continue;
            }
            // If the defender was attacking this very army, its order is cleared too, so the pair
            // fights once instead of again when the defender's family comes up.
            if (defender.action == AttackArmy && defender.target == encodeUnitRef(f, a)) {
                phase::resetOrder(defender);
            }
            const int t = attacker.location;
            const BattleDescriptor descriptor = armyBattleDescriptor(s, f, a, g, b, t);
            fight(ctx, *engine, descriptor);
            // Side 1 is read as the attacker and side 2 as the defender.
            const MenCount menA = engine->CountSurvivors(1);
            const MenCount menB = engine->CountSurvivors(2);
            const bool aLost = allZero(menA);
            const bool bLost = allZero(menB);
            // A wiped-out army's gold passes to the other only if that one survived; when both
            // fall, both are cleared and the gold goes with them.
            if (aLost) {
                if (!bLost) {
                    defender.gold = phase::addArmyGold(defender.gold, attacker.gold);
                }
                phase::clearArmy(attacker);
            } else {
                setMen(attacker, menA);
            }
            if (bLost) {
                if (!aLost) {
                    attacker.gold = phase::addArmyGold(attacker.gold, defender.gold);
                }
                phase::clearArmy(defender);
            } else {
                setMen(defender, menB);
            }
            // Retreats come after the losses and only for armies that still exist, so
            // retreatTerritory sees ownership as it stands then.
            if (engine->retreating(1) && attacker.exists()) {
                attacker.location = static_cast<uint8_t>(retreatTerritory(s, attacker.location, f));
            }
            if (engine->retreating(2) && defender.exists()) {
                defender.location = static_cast<uint8_t>(retreatTerritory(s, defender.location, g));
            }
            // Both families get the same text and descriptor, so either can replay the battle.
            phase::EventText text(ctx.newTurn);
            text.territory(t);
            text.lines({phase::familyName(f) + " Army #" + numText(a) + " and",
                        phase::familyName(g) + " Army #" + numText(b), "",
                        "met on the battle-field"});
            ctx.deliverBattleEvent(f, descriptor, text.text());
            ctx.deliverBattleEvent(g, descriptor, text.text());
        }
        ctx.step();
    }
    ctx.endPhase();
}

// Runs like armyBattles, in the same order, consuming orders on reading and clearing a mutual
// attack on the target. Instead of an engine, ResolveShipBattle returns both ships' new damage
// from their tactics, current damage and archers aboard.
void shipBattles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Ship vs Ship battles");
    GameState& s = ctx.master;
    for (int f : ctx.randomFamilyOrder()) {
        for (int sn = 1; sn <= kUnitsPerFamily; ++sn) {
            Ship& shipS = s.ship(f, sn);
            if (!shipS.exists() || shipS.action != AttackShip) {
                continue;
            }
            UnitRef ref;
            const bool named = decodeTarget(shipS.target, ref);
            phase::resetOrder(shipS);
            if (!named || (ref.family == f && ref.number == sn)) {
                continue;
            }
            const int g = ref.family;
            const int tn = ref.number;
            Ship& shipT = s.ship(g, tn);
            if (!shipT.exists()) {
                continue;
            }
            if (shipT.action == AttackShip && shipT.target == encodeUnitRef(f, sn)) {
                phase::resetOrder(shipT);
            }
            const BattleDescriptor descriptor = shipBattleDescriptor(s, f, sn, g, tn);
            // The zone is read before sinking can clear the attacking ship, since the event text
            // needs it.
            const int zone = shipS.location;
            const ShipBattleResult r =
                ResolveShipBattle(shipS.tactic, shipS.damage, archersAboard(s, f, sn), shipT.tactic,
                                  shipT.damage, archersAboard(s, g, tn));
            shipS.damage = static_cast<uint8_t>(r.damageA);
            shipT.damage = static_cast<uint8_t>(r.damageB);
            // Losses, the attacker first; a sunken ship takes its army down,
            // and the other ship's army takes that army's gold.
            const auto sink = [&s](int family, int n, Ship& ship, int otherFamily, int otherN) {
                // Damage of 100 or more sinks the ship.
                if (ship.damage < 100) {
                    return;
                }
                Army* lostArmy = nullptr;
                Army* otherArmy = nullptr;
                // One loop finds both armies, each being the first existing army of its family
                // whose carrierShip matches that ship's number.
                for (int k = 1; k <= kUnitsPerFamily; ++k) {
                    Army& x = s.army(family, k);
                    if (lostArmy == nullptr && x.exists() && x.carrierShip() == n) {
                        lostArmy = &x;
                    }
                    Army& y = s.army(otherFamily, k);
                    if (otherArmy == nullptr && y.exists() && y.carrierShip() == otherN) {
                        otherArmy = &y;
                    }
                }
                if (lostArmy != nullptr) {
                    if (otherArmy != nullptr) {
                        // Without an army aboard the other ship, the sunk army's gold is cleared
                        // with it.
                        otherArmy->gold = phase::addArmyGold(otherArmy->gold, lostArmy->gold);
                    }
                    phase::clearArmy(*lostArmy);
                }
                phase::clearShip(ship);
            };
            // The attacker's losses are settled before the target's, and both ships can sink in
            // the same battle.
            sink(f, sn, shipS, g, tn);
            sink(g, tn, shipT, f, sn);
            phase::EventText text(ctx.newTurn);
            text.line("In Sea Zone #" + std::to_string(zone));
            text.lines({"", phase::familyName(f) + " Ship #" + numText(sn) + " and",
                        phase::familyName(g) + " Ship #" + numText(tn), "", "came to battle"});
            ctx.deliverBattleEvent(f, descriptor, text.text());
            ctx.deliverBattleEvent(g, descriptor, text.text());
        }
        ctx.step();
    }
    ctx.endPhase();
}

void spiesToKill(TurnContext& ctx) {
    ctx.beginPhase("Looking for Spies to kill");
    GameState& s = ctx.master;
    const auto spiesIn = [&s](int family, int t) {
        int count = 0;
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Spy& spy = s.spy(family, n);
            count += spy.exists() && spy.location == t ? 1 : 0;
        }
        return count;
    };
    for (int t = 1; t <= kTerritoryCount; ++t) {
        // Only owned territories hold contests, and only between the owner's spies there and each
        // other family's.
        const int o = s.territory(t).owner;
        if (isFamily(o)) {
            const int n = spiesIn(o, t);
            for (int e = 1; e <= kFamilyCount; ++e) {
                if (e == o) {
                    continue;
                }
                const int m = spiesIn(e, t);
                // Spies are needed on both sides; an enemy spy in a territory where the owner has
                // none is never caught.
                if (n == 0 || m == 0) {
                    continue;
                }
                ctx.random.reseedFromClock();
                // The kill chance grows with the owner's share, threshold = 1 + Int(100 × n/(n +
                // m)). With 1 owner spy against 3 enemy spies the share is 0.25 and the threshold
                // 26, so a roll of 1 to 26 kills. The generator is reseeded from the clock before
                // each draw.
                const int roll = ctx.random.below(100) + 1;
                const double share = static_cast<double>(n) / static_cast<double>(n + m);
                const int threshold = 1 + static_cast<int>(100.0 * share);
                if (roll > threshold) {
                    continue;
                }
                ctx.random.reseedFromClock();
                // The search starts at a random slot and wraps round, so at most one spy of this
                // family dies here this turn, chosen from those in the territory.
                const int start = ctx.random.below(kUnitsPerFamily) + 1;
                int killed = 0;
                for (int k = 0; k < kUnitsPerFamily && killed == 0; ++k) {
                    // Turns the zero-based offset from start back into a slot from 1 to
                    // kUnitsPerFamily.
                    const int slot = (start - 1 + k) % kUnitsPerFamily + 1;
                    Spy& spy = s.spy(e, slot);
                    if (spy.exists() && spy.location == t) {
                        spy = Spy{};
                        killed = slot;
                    }
                }
                // The owner learns only the spy's family, while the spy's family also learns the
                // slot that was killed.
                phase::EventText toOwner(ctx.newTurn);
                toOwner.territory(t);
                toOwner.lines(
                    {"A " + phase::familyName(e) + " Spy", "has been unmasked and killed"});
                ctx.deliverEvent(o, toOwner.text());
                phase::EventText toSpy(ctx.newTurn);
                toSpy.line("On " + phase::familyName(o) + " Territory #" + std::to_string(t) +
                           " : " + world().territoryName(t));
                toSpy.lines({"", phase::familyName(e) + " Spy #" + numText(killed),
                             "has been unmasked and killed"});
                ctx.deliverEvent(e, toSpy.text());
            }
        }
        ctx.step();
    }
    ctx.endPhase();
}

// Runs each AttackCastle order in random family order with one shared engine. The result of a
// siege depends on the castle's level when the attack began.
void castleBattles(TurnContext& ctx) {
    ctx.beginPhase("Looking for Army vs Castle battles");
    GameState& s = ctx.master;
    auto engine = std::make_unique<BattleEngine>();
    for (int f : ctx.randomFamilyOrder()) {
        for (int a = 1; a <= kUnitsPerFamily; ++a) {
            Army& attacker = s.army(f, a);
            if (!attacker.exists() || attacker.action != AttackCastle) {
                continue;
            }
            // The order is consumed before any other test, as in armyBattles.
            phase::resetOrder(attacker);
            const int t = attacker.location;
            if (!isLandArea(t)) {
                continue;
            }
            Territory& castle = s.territory(t);
            const int o = castle.owner;
            const int kind = castle.castleLevel;
            // The attacker's own territory and territories without a castle level are skipped; a
            // castle whose owner is no family is still fought.
            if (o == f || kind < Donjon || kind > DoubleDefenced) {
                continue;
            }
            // A siege stops the defenders' building.
            if (isFamily(o)) {
                for (int n = 1; n <= kUnitsPerFamily; ++n) {
                    Army& d = s.army(o, n);
                    if (phase::armyStandsIn(d, t) && d.action == BuildCastle) {
                        phase::resetOrder(d);
                    }
                }
            }
            const BattleDescriptor descriptor = castleBattleDescriptor(s, f, a, t);
            fight(ctx, *engine, descriptor);
            // The men come from fieldMen: side 1 for the attacker and side 2 for the garrison.
            const MenCount men = engine->fieldMen(1);
            const MenCount guard = engine->fieldMen(2);
            const int damage = engine->castleDamage();
            const bool survived = !allZero(men);
            if (!survived) {
                // A destroyed attacker's gold goes into the castle's treasury.
                castle.castleGold = phase::addCastleGold(castle.castleGold, attacker.gold);
                phase::clearArmy(attacker);
            } else {
                setMen(attacker, men);
                // Only some engines are read back from the battle: rams for a Donjon; rams, towers
                // and catapults for Defenced; catapults alone for Double Defenced.
                if (kind == Donjon) {
                    attacker.rams = phase::byteCount(engine->attackerRams());
                } else if (kind == Defenced) {
                    attacker.rams = phase::byteCount(engine->attackerRams());
                    attacker.towers = phase::byteCount(engine->attackerTowers());
                    attacker.catapults = phase::byteCount(engine->catapults(1));
                } else {
                    attacker.catapults = phase::byteCount(engine->catapults(1));
                }
            }
            const auto setGuard = [&castle, &guard]() {
                castle.guardSoldiers = phase::byteCount(guard.soldiers);
                castle.guardArchers = phase::byteCount(guard.archers);
                castle.guardKnights = phase::byteCount(guard.knights);
            };
            if (kind == Donjon) {
                // At 100 damage the Donjon changes hands and is left at 99 damage, with its guard
                // unchanged. A surviving attacker adds the treasury to its gold.
                if (damage >= 100) {
                    if (survived) {
                        attacker.gold = phase::addArmyGold(attacker.gold, castle.castleGold);
                    }
                    castle.owner = static_cast<uint8_t>(f);
                    castle.castleDamage = 99;
                } else {
                    setGuard();
                    castle.castleDamage = phase::byteCount(damage);
                }
            } else {
                // Walled castles lose a level instead of changing hands. Defenced drops to Donjon
                // with no damage only when damage reached 100 and no guard survived; otherwise its
                // damage is capped at 99. Double Defenced drops to Defenced on any damage of 100
                // or more.
                int d = damage;
                if (kind == Defenced) {
                    if (d >= 100 && allZero(guard)) {
                        castle.castleLevel = Donjon;
                        d = 0;
                    }
                    if (d >= 100) {
                        d = 99;
                    }
                } else if (d >= 100) {
                    castle.castleLevel = Defenced;
                    d = 0;
                }
                // For both walled levels the guard and its catapults are rewritten from the engine
                // after any level drop.
                setGuard();
                castle.guardCatapults = phase::byteCount(engine->catapults(2));
                castle.castleDamage = static_cast<uint8_t>(d);
            }
            phase::EventText text(ctx.newTurn);
            text.territory(t);
            text.lines({phase::familyName(f) + " Army #" + numText(a),
                        "attacked " + phase::familyName(o) + " Castle"});
            // The castle's owner gets the same text and descriptor, so it can replay the siege
            // too.
            ctx.deliverBattleEvent(f, descriptor, text.text());
            ctx.deliverBattleEvent(o, descriptor, text.text());
        }
        ctx.step();
    }
    ctx.endPhase();
}

}  // namespace kv
