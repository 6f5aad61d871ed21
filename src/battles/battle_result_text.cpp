/*
 * Turns a battle's starting values and an engine's outcome into one line of text. Each public
 * entry builds a Words filler from the optional wording and passes it to helpers that word each
 * part. Land and castle results word each side through armyLosses, and sea results word each ship
 * through shipPart. The parts are joined by a final "%1 %2; %3." pattern. battleResultLine reads
 * the descriptor, then uses either the ship table or the land engine depending on its kind.
 */
#include "battles/battle_result_text.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "gamedata/order_codes.h"
#include "gamedata/world_tables.h"

namespace kv {

namespace {

// The patterns worded, then filled: "%1".."%9" take the arguments in one
// pass, so a name or number is never read as a pattern; any other '%' stays.
class Words {
  public:
    // Holds only a reference, so a Words must not outlive the wording it was built from; each use
    // here is local to one call.
    explicit Words(const ResultWording& wording) : wording_(wording) {}

    std::string operator()(const char* pattern,
                           std::initializer_list<std::string> args = {}) const {
        const std::string worded = wording_ ? wording_(pattern) : std::string(pattern);
        const std::vector<std::string> values(args);
        std::string out;
        for (size_t i = 0; i < worded.size(); ++i) {
            const char next = i + 1 < worded.size() ? worded[i + 1] : '\0';
            // A digit after '%' picks an argument and both characters are consumed; a missing
            // argument fills nothing. With {"Ship", "30"}, "%1 took %2% damage" gives "Ship took
            // 30% damage": the second '%' is followed by a space and is copied. A '%' at the very
            // end sees '\0' and is copied too.
            if (worded[i] == '%' && next >= '1' && next <= '9') {
                const size_t n = size_t(next - '1');
                if (n < values.size()) {
                    out += values[n];
                }
                ++i;
            } else {
                out += worded[i];
            }
        }
        return out;
    }

  private:
    const ResultWording& wording_;
};

std::string men(const Words& say, int n) {
    // Only exactly 1 takes the singular, so 0 gives "0 men".
    return say(n == 1 ? "%1 man" : "%1 men", {std::to_string(n)});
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
std::string armyLosses(const Words& say, const std::string& who, int before, int left,
                       const char* retreat, int escaped) {
    // Clamping keeps the loss between 0 and `before`: 320 left of 300 reads as no loss, and a
    // negative count reads as destroyed.
    left = std::clamp(left, 0, before);
    if (left == 0) {
        return before > 0 ? say("%1 was destroyed (%2 lost)", {who, men(say, before)})
                          : say("%1 had no men", {who});
    }
    std::string text =
        say("%1 lost %2 of %3", {who, std::to_string(before - left), men(say, before)});
    if (retreat != nullptr) {
        // The retreat pattern wraps the loss text, and the escape note wraps that in turn. For
        // example, 300 men with 180 left, retreating, with 40 escaped gives "... lost 120 of 300
        // men and retreated (40 fled the field)".
        text = say(retreat, {text});
    }
    if (escaped > 0) {
        text = say("%1 (%2 fled the field)", {text, std::to_string(escaped)});
    }
    return text;
}

std::string armyName(const Words& say, const BattleSideValues& s) {
    return say("%1 Army #%2", {family(s), numText(s.unit)});
}

std::string armyBattleLine(const Words& say, const BattleValues& v, const BattleResult& r) {
    const BattleSideValues* sides[2] = {&v.attacker, &v.defender};
    bool beaten[2] = {};
    bool destroyed[2] = {};
    std::string parts[2];
    for (int i = 0; i < 2; ++i) {
        const BattleSideResult& s = r.side[i];
        const int before = startingMen(*sides[i]);
        const int left = s.survivors.total();
        // Destroyed is judged on survivors alone, so a side that started with no men counts as
        // destroyed and beaten, and the other side is named the winner unless it too gave way.
        destroyed[i] = left == 0;
        const bool retreated = s.retreating && !destroyed[i];
        beaten[i] = destroyed[i] || retreated;
        parts[i] = armyLosses(say, armyName(say, *sides[i]), before, left,
                              retreated ? "%1 and retreated" : nullptr, s.escaped.total());
    }
    // The simulator lets a player set both armies to nobody; nothing was
    // destroyed then, and nobody won.
    if (startingMen(v.attacker) == 0 && startingMen(v.defender) == 0) {
        return say("No battle was fought: neither %1 nor %2 had any men.",
                   {armyName(say, v.attacker), armyName(say, v.defender)});
    }
    std::string head;
    // A single beaten side names the other's family. Neither side beaten, or both beaten with at
    // least one only retreating, falls through to the last line.
    if (destroyed[0] && destroyed[1]) {
        head = say("Both armies were destroyed.");
    } else if (beaten[0] != beaten[1]) {
        head = say("%1 won.", {family(beaten[0] ? v.defender : v.attacker)});
    } else {
        head = say("No side gave way.");
    }
    return say("%1 %2; %3.", {head, parts[0], parts[1]});
}

std::string castleBattleLine(const Words& say, const BattleValues& v, const BattleResult& r) {
    // Men who walked off the field do not come back to a siege: only the
    // men on the field count, as the Turn Manager counts them.
    const auto field = [&r](int i) {
        // Escaped men are taken from the survivors. With 50 survivors and 20 escaped, the side
        // counts 30, so a 100-man army reads as having lost 70. A negative result is clamped by
        // armyLosses and reads as destroyed.
        const MenCount& s = r.side[i].survivors;
        const MenCount& e = r.side[i].escaped;
        return s.total() - e.total();
    };
    const int attackerLeft = field(0);
    const int guardLeft = field(1);
    const int d = r.castleDamage;
    const std::string damage = std::to_string(d);
    const std::string& owner = family(v.defender);
    const std::string& attacker = family(v.attacker);
    std::string head;
    bool attackerWon = false;
    // Damage of 100 or more takes the place. A Defenced wall also needs no garrison on the field,
    // and a broken gate with men still inside is shown as 99% rather than the real figure.
    if (r.kind == DonjonAssault) {
        attackerWon = d >= 100;
        head = attackerWon ? say("the %1 Donjon was taken", {owner})
                           : say("the %1 Donjon held (damage %2%)", {owner, damage});
    } else if (r.kind == DefencedAssault) {
        if (d >= 100 && guardLeft <= 0) {
            attackerWon = true;
            head = say("the walls of the %1 castle were taken; it is now a Donjon", {owner});
        } else if (d >= 100) {
            head = say("the %1 castle held with its gate broken (damage 99%)", {owner});
        } else {
            head = say("the %1 castle held (damage %2%)", {owner, damage});
        }
    } else {
        attackerWon = d >= 100;
        head = attackerWon
                   ? say("the outer walls of the %1 castle fell; it is now Defenced", {owner})
                   : say("the %1 castle held (damage %2%)", {owner, damage});
    }
    // A siege has no falling back: the men who left the field are lost to
    // the army, which stays where it stood.
    const bool gaveUp = r.side[0].retreating && attackerLeft > 0;
    // Escaped is passed as 0, so a siege line never carries a fled clause.
    const std::string a =
        armyLosses(say, armyName(say, v.attacker), startingMen(v.attacker), attackerLeft,
                   gaveUp ? "%1 and gave up the assault" : nullptr, 0);
    const std::string g = armyLosses(say, say("the %1 garrison", {owner}), startingMen(v.defender),
                                     guardLeft, nullptr, 0);
    // The attacker's family is named only when the head says the place fell; a held castle,
    // including a broken Defenced gate, names the owner.
    return say("%1 won: %2. %3; %4.", {attackerWon ? attacker : owner, head, a, g});
}

std::string shipPart(const Words& say, const BattleSideValues& s, int before, int after,
                     bool lost) {
    const std::string ship = say("%1 Ship #%2", {family(s), numText(s.unit)});
    if (lost) {
        return say("%1 was sunk (1 ship lost)", {ship});
    }
    // Damage that stayed the same or fell reads as no damage; from 20 to 55 reads "took 35% damage
    // (now 55%)".
    const int taken = std::max(0, after - before);
    if (taken == 0) {
        return say("%1 took no damage", {ship});
    }
    return say("%1 took %2% damage (now %3%)",
               {ship, std::to_string(taken), std::to_string(after)});
}

}  // namespace

std::string landBattleResultLine(const BattleValues& before, const BattleResult& after,
                                 const ResultWording& wording) {
    const Words say(wording);
    // Every kind numbered from DonjonAssault to DoubleDefencedAssault is worded as a castle
    // assault; any other kind is worded as an army battle.
    if (after.kind >= DonjonAssault && after.kind <= DoubleDefencedAssault) {
        return castleBattleLine(say, before, after);
    }
    return armyBattleLine(say, before, after);
}

ShipBattleResult resolveShipDescriptor(const BattleValues& v) {
    // Damage values are clamped to 0..100 before the table sees them, and each ship's archers go
    // with it.
    const auto damage = [](int d) { return std::clamp(d, 0, 100); };
    return ResolveShipBattle(v.attacker.shipTactic, damage(v.attacker.shipDamage),
                             v.attacker.archers, v.defender.shipTactic,
                             damage(v.defender.shipDamage), v.defender.archers);
}

std::string shipBattleResultLine(const BattleValues& before, const ShipBattleResult& after,
                                 const ResultWording& wording) {
    const Words say(wording);
    std::string head;
    // With exactly one ship lost, the other side's family wins; otherwise lostA alone tells both
    // lost from none lost.
    if (after.lostA != after.lostB) {
        head = say("%1 won.", {family(after.lostA ? before.defender : before.attacker)});
    } else if (after.lostA) {
        head = say("Both ships were lost.");
    } else {
        head = say("No ship was lost.");
    }
    return say(
        "%1 %2; %3.",
        {head,
         shipPart(say, before.attacker, before.attacker.shipDamage, after.damageA, after.lostA),
         shipPart(say, before.defender, before.defender.shipDamage, after.damageB, after.lostB)});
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
