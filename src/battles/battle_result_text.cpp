#include "battles/battle_result_text.h"

#include <algorithm>

#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"

namespace kv {

namespace {

std::string men(int n) {
    return std::to_string(n) + (n == 1 ? " man" : " men");
}

int startingMen(const BattleSideValues& s) {
    return s.soldiers + s.knights + s.archers;
}

const std::string& family(const BattleSideValues& s) {
    return world().familyName(s.family);
}

// "Cartan Army # 3 lost 120 of 300 men" and `retreat`, when not null; a
// side with no men left was destroyed whatever its tactics said about
// retreating.
std::string armyLosses(const std::string& who, int before, int left, const char* retreat,
                       int escaped) {
    left = std::clamp(left, 0, before);
    std::string text = who;
    if (left == 0) {
        text += before > 0 ? " was destroyed (" + men(before) + " lost)" : " had no men";
        return text;
    }
    text += " lost " + std::to_string(before - left) + " of " + men(before);
    if (retreat != nullptr) {
        text += retreat;
    }
    if (escaped > 0) {
        text += " (" + std::to_string(escaped) + " fled the field)";
    }
    return text;
}

std::string armyName(const BattleSideValues& s) {
    return family(s) + " Army #" + numText(s.unit);
}

std::string armyBattleLine(const BattleValues& v, const BattleResult& r) {
    const BattleSideValues* sides[2] = {&v.attacker, &v.defender};
    bool beaten[2] = {};
    bool destroyed[2] = {};
    std::string parts[2];
    for (int i = 0; i < 2; ++i) {
        const BattleSideResult& s = r.side[i];
        const int before = startingMen(*sides[i]);
        const int left = s.survivors.total();
        destroyed[i] = left == 0;
        const bool retreated = s.retreating && !destroyed[i];
        beaten[i] = destroyed[i] || retreated;
        parts[i] = armyLosses(armyName(*sides[i]), before, left,
                              retreated ? " and retreated" : nullptr, s.escaped.total());
    }
    // The simulator lets a player set both armies to nobody; nothing was
    // destroyed then, and nobody won.
    if (startingMen(v.attacker) == 0 && startingMen(v.defender) == 0) {
        return "No battle was fought: neither " + armyName(v.attacker) + " nor " +
               armyName(v.defender) + " had any men.";
    }
    std::string head;
    if (destroyed[0] && destroyed[1]) {
        head = "Both armies were destroyed.";
    } else if (beaten[0] != beaten[1]) {
        head = family(beaten[0] ? v.defender : v.attacker) + " won.";
    } else {
        head = "No side gave way.";
    }
    return head + " " + parts[0] + "; " + parts[1] + ".";
}

std::string castleBattleLine(const BattleValues& v, const BattleResult& r) {
    // Men who walked off the field do not come back to a siege: only the
    // men on the field count, as the Turn Manager counts them.
    const auto field = [&r](int i) {
        const MenCount& s = r.side[i].survivors;
        const MenCount& e = r.side[i].escaped;
        return s.total() - e.total();
    };
    const int attackerLeft = field(0);
    const int guardLeft = field(1);
    const int d = r.castleDamage;
    const std::string& owner = family(v.defender);
    const std::string& attacker = family(v.attacker);
    std::string head;
    bool attackerWon = false;
    if (r.kind == DonjonAssault) {
        attackerWon = d >= 100;
        head = attackerWon ? "the " + owner + " Donjon was taken"
                           : "the " + owner + " Donjon held (damage " + std::to_string(d) + "%)";
    } else if (r.kind == DefencedAssault) {
        if (d >= 100 && guardLeft <= 0) {
            attackerWon = true;
            head = "the walls of the " + owner + " castle were taken; it is now a Donjon";
        } else if (d >= 100) {
            head = "the " + owner + " castle held with its gate broken (damage 99%)";
        } else {
            head = "the " + owner + " castle held (damage " + std::to_string(d) + "%)";
        }
    } else {
        attackerWon = d >= 100;
        head = attackerWon ? "the outer walls of the " + owner + " castle fell; it is now Defenced"
                           : "the " + owner + " castle held (damage " + std::to_string(d) + "%)";
    }
    // A siege has no falling back: the men who left the field are lost to
    // the army, which stays where it stood.
    const bool gaveUp = r.side[0].retreating && attackerLeft > 0;
    const std::string a = armyLosses(armyName(v.attacker), startingMen(v.attacker), attackerLeft,
                                     gaveUp ? " and gave up the assault" : nullptr, 0);
    const std::string g =
        armyLosses("the " + owner + " garrison", startingMen(v.defender), guardLeft, nullptr, 0);
    return (attackerWon ? attacker : owner) + " won: " + head + ". " + a + "; " + g + ".";
}

std::string shipPart(const BattleSideValues& s, int before, int after, bool lost) {
    std::string text = family(s) + " Ship #" + numText(s.unit);
    if (lost) {
        return text + " was sunk (1 ship lost)";
    }
    const int taken = std::max(0, after - before);
    if (taken == 0) {
        return text + " took no damage";
    }
    return text + " took " + std::to_string(taken) + "% damage (now " + std::to_string(after) +
           "%)";
}

}  // namespace

std::string landBattleResultLine(const BattleValues& before, const BattleResult& after) {
    if (after.kind >= DonjonAssault && after.kind <= DoubleDefencedAssault) {
        return castleBattleLine(before, after);
    }
    return armyBattleLine(before, after);
}

ShipBattleResult resolveShipDescriptor(const BattleValues& v) {
    const auto damage = [](int d) { return std::clamp(d, 0, 100); };
    return ResolveShipBattle(v.attacker.shipTactic, damage(v.attacker.shipDamage),
                             v.attacker.archers, v.defender.shipTactic,
                             damage(v.defender.shipDamage), v.defender.archers);
}

std::string shipBattleResultLine(const BattleValues& before, const ShipBattleResult& after) {
    std::string head;
    if (after.lostA != after.lostB) {
        head = family(after.lostA ? before.defender : before.attacker) + " won.";
    } else if (after.lostA) {
        head = "Both ships were lost.";
    } else {
        head = "No ship was lost.";
    }
    return head + " " +
           shipPart(before.attacker, before.attacker.shipDamage, after.damageA, after.lostA) +
           "; " +
           shipPart(before.defender, before.defender.shipDamage, after.damageB, after.lostB) + ".";
}

std::string battleResultLine(const BattleDescriptor& descriptor) {
    const BattleValues v = readDescriptor(descriptor);
    if (v.kind == ShipBattle) {
        return shipBattleResultLine(v, resolveShipDescriptor(v));
    }
    const BattleResult r = fightBattle(descriptor);
    // The engine fights an unknown kind as an army battle; read the values
    // the same way so the names match the sides that fought.
    return landBattleResultLine(v, r);
}

}  // namespace kv
