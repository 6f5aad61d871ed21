/*
 * Builds a family's turn digest from the game state. It contains alerts about messages, foreign
 * armies, threatened castles and untaxed castles, plus battle outcomes replayed from the Turn
 * Manager's events. When an earlier turn's state is given, it also reports what was gained, lost,
 * built or changed since then. computeTurnDigest runs these builders in a fixed order and then
 * moves every alert line ahead of the others. readPreviousTurn finds that earlier state among the
 * archived turn files. readScoreHistory parses the score tables kept in archived and current
 * in-messages into one point per turn.
 */
#include "turns/turn_digest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <sstream>
#include <string_view>

#include "battles/battle_engine.h"
#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "battles/ship_battle.h"
#include "gamedata/game_file.h"
#include "gamedata/turn_files.h"
#include "gamedata/world_tables.h"
#include "turns/costs.h"

namespace kv {

namespace {

std::string familyOf(int family) {
    return isFamily(family) ? world().familyName(family) : std::string("(none)");
}

// Levels with no name are shown as "no castle", so a text never contains an empty castle name.
std::string castleName(int level) {
    const std::string name = castleLevelName(level);
    return name.empty() ? std::string("no castle") : name;
}

// "+12", "-3"; empty for no change.
std::string change(long long now, long long before) {
    // Example: now 15 and before 12 give "+3". Now 9 and before 12 give "-3", with the minus sign
    // supplied by to_string itself.
    const long long d = now - before;
    if (d == 0) {
        return {};
    }
    return d > 0 ? "+" + std::to_string(d) : std::to_string(d);
}

std::string withChange(long long now, long long before) {
    const std::string c = change(now, before);
    // withChange(15, 12) yields "15 (+3)". Equal values yield just the number.
    return c.empty() ? std::to_string(now) : std::to_string(now) + " (" + c + ")";
}

int areaOfPlace(int kind, int place) {
    // A ship battle's place is a sea zone and is translated to its area; other battles name a land
    // area directly. Anything out of range becomes 0, which placeName shows as an unknown place.
    if (kind == ShipBattle) {
        return place >= 1 && place <= kSeaZoneCount ? areaOfSeaZone(place) : 0;
    }
    return isLandArea(place) ? place : 0;
}

std::string placeName(int area) {
    return area != 0 ? world().areaName(area) : std::string("an unknown place");
}

// Men are soldiers, knights and archers together, the same sum used by menOf and addForces.
int men(const BattleSideValues& s) {
    return s.soldiers + s.knights + s.archers;
}

// Where a unit stood: an army aboard a ship stands where the ship lies.
int armyArea(const GameState& s, int family, const Army& a) {
    // A carrier number outside 1..kUnitsPerFamily, or a ship outside the sea zones, gives area 0
    // instead of an out-of-range lookup.
    if (a.aboard()) {
        const int ship = a.carrierShip();
        if (ship < 1 || ship > kUnitsPerFamily) {
            return 0;
        }
        const int zone = s.ship(family, ship).location;
        return zone >= 1 && zone <= kSeaZoneCount ? areaOfSeaZone(zone) : 0;
    }
    return isLandArea(a.location) ? a.location : 0;
}

int shipArea(const Ship& sh) {
    return sh.location >= 1 && sh.location <= kSeaZoneCount ? areaOfSeaZone(sh.location) : 0;
}

// ownUnit is the family's army or ship number in this battle. The caller picks it from the side
// the family fought on.
std::string battleText(const BattleOutcome& o, int ownUnit) {
    const std::string where = placeName(o.place);
    const std::string enemy = familyOf(o.enemy);
    const bool won = o.result == DigestKind::BattleWon;
    const bool lost = o.result == DigestKind::BattleLost;
    const std::string verdict = won ? "won" : lost ? "lost" : "undecided";
    std::string text;
    std::string tail;
    if (o.kind == ShipBattle) {
        text = "Sea battle " + verdict + " in " + where + " (Ship #" + std::to_string(ownUnit) +
               " against " + enemy + ")";
        const auto damage = [](int d) {
            // Damage of 100 or more is written as "sunk". battleOutcome sets exactly 100 for a
            // lost ship.
            return d >= 100 ? std::string("sunk") : "damage " + std::to_string(d) + "%";
        };
        tail = "yours " + damage(o.ownAfter) + ", theirs " + damage(o.enemyAfter);
    } else {
        if (o.kind == ArmyBattle) {
            text = "Battle " + verdict + " at " + where + " (Army #" + std::to_string(ownUnit) +
                   " against " + enemy + ")";
        } else if (o.attacked) {
            text = "Castle assault " + verdict + " at " + where + " (Army #" +
                   std::to_string(ownUnit) + " against " + enemy + ")";
        } else {
            // A castle battle the family did not attack is its own defence, so the text carries no
            // army number.
            text = std::string(won    ? "Castle held"
                               : lost ? "Castle defence lost"
                                      : "Castle assault undecided") +
                   " at " + where + " (against " + enemy + ")";
        }
        tail = std::to_string(o.ownAfter) + " of your " + std::to_string(o.ownBefore) +
               " men left, " + std::to_string(o.enemyAfter) + " of their " +
               std::to_string(o.enemyBefore);
        if (o.castleFell) {
            tail +=
                o.kind == DonjonAssault ? "; the castle was taken" : "; the castle fell a level";
        }
    }
    return text + ": " + tail;
}

void addBattles(const GameState& current, int family, std::vector<DigestLine>& lines) {
    for (size_t i = 0; i < current.inMessages.size(); ++i) {
        const Message& m = current.inMessages[i];
        // Only Turn Manager events (sender 0) carry battles. battleOutcome drops any battle in
        // which the family fought on neither side.
        if (m.sender != 0) {
            continue;
        }
        const auto o = battleOutcome(m, family);
        if (!o) {
            continue;
        }
        const BattleValues v = readDescriptor(m.event);
        const int ownUnit = o->attacked ? v.attacker.unit : v.defender.unit;
        // The fourth field holds the message's 1-based index in inMessages. Lines not drawn from a
        // message pass 0 there.
        lines.push_back({o->result, battleText(*o, ownUnit), o->place, static_cast<int>(i) + 1});
    }
}

void addTerritoryChanges(const GameState& before, const GameState& now, int family,
                         std::vector<DigestLine>& lines) {
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const Territory& a = before.territory(t);
        const Territory& b = now.territory(t);
        const std::string& name = world().territoryName(t);
        const bool was = a.owner == family;
        const bool is = b.owner == family;
        // Gains and losses are judged by owner alone. A territory held in both turns can only
        // report a change of castle level.
        if (!was && is) {
            // The " from …" part is left out when the former owner was not a family.
            const std::string from = isFamily(a.owner) ? " from " + familyOf(a.owner) : "";
            if (hasCastle(b)) {
                lines.push_back(
                    {DigestKind::CastleGained,
                     "Castle gained: " + name + " (" + castleName(b.castleLevel) + ")" + from, t,
                     0});
            } else {
                lines.push_back(
                    {DigestKind::TerritoryGained, "Territory gained: " + name + from, t, 0});
            }
        } else if (was && !is) {
            const std::string to = isFamily(b.owner) ? " to " + familyOf(b.owner) : "";
            if (hasCastle(a)) {
                lines.push_back(
                    {DigestKind::CastleLost,
                     "Castle lost: " + name + " (" + castleName(a.castleLevel) + ")" + to, t, 0});
            } else {
                lines.push_back({DigestKind::TerritoryLost, "Territory lost: " + name + to, t, 0});
            }
        } else if (was && is && a.castleLevel != b.castleLevel) {
            std::string text;
            // The old state's hasCastle decides between built and raised. Going from no castle to
            // any level counts as built, whatever the level numbers.
            if (!hasCastle(a)) {
                text = "Castle built at " + name + ": " + castleName(b.castleLevel);
            } else if (b.castleLevel > a.castleLevel) {
                text = "Castle raised at " + name + ": " + castleName(b.castleLevel) + " (was " +
                       castleName(a.castleLevel) + ")";
            } else {
                text = "Castle knocked down at " + name + ": " + castleName(b.castleLevel) +
                       " (was " + castleName(a.castleLevel) + ")";
            }
            lines.push_back({DigestKind::CastleChanged, text, t, 0});
        }
    }
}

void addUnitChanges(const GameState& before, const GameState& now, int family,
                    std::vector<DigestLine>& lines) {
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        // Armies report only losses here. Ships report both losses and launches.
        const Army& a = before.army(family, n);
        if (a.exists() && !now.army(family, n).exists()) {
            // The army's last area is read from the earlier state, because the army no longer
            // exists in the current one.
            const int area = armyArea(before, family, a);
            lines.push_back(
                {DigestKind::ArmyLost,
                 "Army #" + std::to_string(n) + " lost (last in " + placeName(area) + ")", area,
                 0});
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Ship& a = before.ship(family, n);
        const Ship& b = now.ship(family, n);
        if (a.exists() && !b.exists()) {
            lines.push_back(
                {DigestKind::ShipLost,
                 "Ship #" + std::to_string(n) + " lost (last in " + placeName(shipArea(a)) + ")",
                 shipArea(a), 0});
        } else if (!a.exists() && b.exists()) {
            lines.push_back(
                {DigestKind::ShipLaunched,
                 "Ship #" + std::to_string(n) + " launched in " + placeName(shipArea(b)),
                 shipArea(b), 0});
        }
    }
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Spy& a = before.spy(family, n);
        if (a.exists() && !now.spy(family, n).exists()) {
            // A spy that was outside every land area gives area 0, shown as an unknown place.
            const int area = isLandArea(a.location) ? a.location : 0;
            lines.push_back(
                {DigestKind::SpyLost,
                 "Spy #" + std::to_string(n) + " lost (last in " + placeName(area) + ")", area, 0});
        }
    }
}

struct Totals {
    long long money = 0;  // hundredths
    long long population = 0;
    int territories = 0;
};

// Sums over the territories the family owns. castleMoney is in hundredths, so callers divide by
// 100 before showing gold.
Totals totalsOf(const GameState& s, int family) {
    Totals t;
    for (const Territory& ter : s.territories) {
        if (ter.owner == family) {
            t.money += castleMoney(ter);
            t.population += ter.population;
            ++t.territories;
        }
    }
    return t;
}

void addTreasury(const GameState* before, const GameState& now, int family,
                 std::vector<DigestLine>& lines) {
    // With no earlier state, the totals are compared with themselves, so the treasury line shows
    // no changes.
    const Totals b = before != nullptr ? totalsOf(*before, family) : totalsOf(now, family);
    const Totals a = totalsOf(now, family);
    lines.push_back({DigestKind::Treasury,
                     "Treasury: " + withChange(a.money / 100, b.money / 100) +
                         " gold, population " + withChange(a.population, b.population) + " in " +
                         std::to_string(a.territories) +
                         (a.territories == 1 ? " territory" : " territories"),
                     0, 0});
}

void addForces(const GameState& now, int family, std::vector<DigestLine>& lines) {
    int armies = 0;
    int soldiers = 0;
    int ships = 0;
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Army& a = now.army(family, n);
        if (a.exists()) {
            ++armies;
            soldiers += a.soldiers + a.knights + a.archers;
        }
        ships += now.ship(family, n).exists() ? 1 : 0;
    }
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    lines.push_back({DigestKind::Forces,
                     "Forces: " + count(armies, "army", "armies") + " (" +
                         count(soldiers, "man", "men") + "), " + count(ships, "ship", "ships") +
                         ", " + count(now.spyCount(family), "spy", "spies"),
                     0, 0});
}

// One line per own territory: gold, population and goods, with their changes
// when the territory was already the family's.
void addCastles(const GameState* before, const GameState& now, int family,
                std::vector<DigestLine>& lines) {
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const Territory& b = now.territory(t);
        if (b.owner != family) {
            continue;
        }
        // Values are compared only when the territory was the family's in both states. A newly
        // gained territory is compared with itself, so its values appear without changes.
        const bool compare = before != nullptr && before->territory(t).owner == family;
        const Territory& a = compare ? before->territory(t) : b;
        // A territory whose whole gold, population and every good are unchanged is skipped, so
        // quiet territories add no line.
        if (compare && castleMoney(a) / 100 == castleMoney(b) / 100 &&
            a.population == b.population && a.castleGoods == b.castleGoods) {
            continue;  // nothing moved here
        }
        std::string text = world().territoryName(t);
        if (hasCastle(b)) {
            text += " (" + castleName(b.castleLevel) + ")";
        }
        text += ": gold " + withChange(castleMoney(b) / 100, castleMoney(a) / 100) +
                ", population " + withChange(b.population, a.population);
        for (int k = 0; k < kGoodCount; ++k) {
            const int q = b.castleGoods[static_cast<size_t>(k)];
            const int p = a.castleGoods[static_cast<size_t>(k)];
            // In a compared territory only the changed goods are listed. Without a comparison,
            // every nonzero good is listed.
            if (q != p || (!compare && q != 0)) {
                text += std::string(", ") + kGoodNames[k] + " " + withChange(q, p);
            }
        }
        lines.push_back({DigestKind::Castle, text, t, 0});
    }
}

// A whole number with blanks around it, as the event texts write numbers.
std::optional<int> parseNumber(std::string_view text) {
    // Blanks are trimmed from both ends, and from_chars must then consume everything left: " 42 "
    // gives 42, while "4 2" fails because parsing stops at the inner blank.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The first line of a message, cut to fit one digest line.
std::string firstLineOf(const std::string& text, size_t most) {
    // Keeps only the text before the first CR or LF, trimmed of blanks on both sides. Above `most`
    // characters it is cut and "..." is added, so a limit of 60 gives at most 63 characters.
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    const size_t start = line.find_first_not_of(' ');
    line = start == std::string::npos ? std::string() : line.substr(start);
    if (line.size() > most) {
        line = line.substr(0, most) + "...";
    }
    return line;
}

int menOf(const Army& a) {
    return a.soldiers + a.knights + a.archers;
}

std::string menText(int n) {
    return std::to_string(n) + (n == 1 ? " man" : " men");
}

}  // namespace

// Alerts are built from the current state alone, so they appear even when no earlier turn is
// available.
std::vector<DigestLine> turnAlerts(const GameState& s, int family) {
    std::vector<DigestLine> out;
    if (!isFamily(family)) {
        return out;
    }
    for (size_t i = 0; i < s.inMessages.size(); ++i) {
        const Message& m = s.inMessages[i];
        // Only messages from other families become alerts. Turn Manager events have sender 0,
        // which is not a family.
        if (!isFamily(m.sender) || m.sender == family) {
            continue;
        }
        const std::string first = firstLineOf(m.text, 60);
        out.push_back({DigestKind::PlayerMessage,
                       "Message from " + familyOf(m.sender) +
                           (first.empty() ? std::string() : ": \"" + first + "\""),
                       0, static_cast<int>(i) + 1});
    }

    // Foreign armies standing on land; those aboard ships are not seen here.
    std::array<int, kTerritoryCount + 1> foreignMen{};
    // Both arrays have kTerritoryCount + 1 entries, so a land area number indexes them directly.
    std::array<std::vector<std::string>, kTerritoryCount + 1> foreign{};
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (f == family) {
            continue;
        }
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            const Army& a = s.army(f, n);
            if (!a.exists() || a.aboard() || !isLandArea(a.location)) {
                continue;
            }
            foreignMen[a.location] += menOf(a);
            foreign[a.location].push_back(familyOf(f) + " Army #" + std::to_string(n) + " (" +
                                          menText(menOf(a)) + ")");
        }
    }
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string text;
        for (size_t i = 0; i < parts.size(); ++i) {
            // Joins with commas and a final "and": three parts A, B, C give "A, B and C"; a single
            // part stands alone.
            text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
        }
        return text;
    };
    const auto ownNeighbours = [&](int area) {
        std::vector<std::string> names;
        for (int n : world().neighbours(area)) {
            if (isLandArea(n) && s.territory(n).owner == family) {
                names.push_back(world().territoryName(n));
            }
        }
        return names;
    };
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (foreign[t].empty()) {
            continue;
        }
        // An enemy inside an own territory is always reported. An enemy elsewhere is reported only
        // when that territory borders at least one own territory, and every such neighbour is
        // named.
        if (s.territory(t).owner == family) {
            out.push_back({DigestKind::EnemyNear,
                           "Enemy in your " + world().territoryName(t) + ": " + joined(foreign[t]),
                           t, 0});
        } else if (const auto near = ownNeighbours(t); !near.empty()) {
            out.push_back({DigestKind::EnemyNear,
                           "Enemy next to your " + joined(near) + ": " + joined(foreign[t]) +
                               " in " + world().territoryName(t),
                           t, 0});
        }
    }
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const Territory& ter = s.territory(t);
        if (ter.owner != family || !hasCastle(ter)) {
            continue;
        }
        // The threat sums the foreign men in the castle's own territory and in every neighbouring
        // land area. Armies aboard ships were never counted in foreignMen.
        int men = foreignMen[t];
        for (int n : world().neighbours(t)) {
            men += isLandArea(n) ? foreignMen[n] : 0;
        }
        if (men > 0) {
            // The garrison's men are given beside the threat so the two can be compared.
            const int guard = ter.guardSoldiers + ter.guardKnights + ter.guardArchers;
            out.push_back({DigestKind::CastleThreatened,
                           "Castle under threat: " + world().territoryName(t) + " (" +
                               castleName(ter.castleLevel) + "), " + menText(men) +
                               " of other families in or next to it, " + menText(guard) +
                               " on guard",
                           t, 0});
        }
    }
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const Territory& ter = s.territory(t);
        // Only own castles with a tax rate of exactly 0 get the hint.
        if (ter.owner == family && hasCastle(ter) && ter.taxRate == 0) {
            out.push_back({DigestKind::TaxHint,
                           "No tax collected at " + world().territoryName(t) +
                               " (0 %): set a tax on Territory Administration to earn gold",
                           t, 0});
        }
    }
    return out;
}

std::optional<BattleOutcome> battleOutcome(const Message& event, int family) {
    if (!event.hasEvent() || !isFamily(family)) {
        return std::nullopt;
    }
    // event[1] holds the battle kind. Values outside ArmyBattle..ShipBattle are not battles and
    // give no outcome.
    const int kind = event.event[1];
    if (kind < ArmyBattle || kind > ShipBattle) {
        return std::nullopt;
    }
    const BattleValues v = readDescriptor(event.event);
    BattleOutcome o;
    o.kind = kind;
    // The family is the attacker when it is side 1. Otherwise it must be the defender; a battle
    // between two other families gives no outcome.
    if (v.attacker.family == family) {
        o.attacked = true;
    } else if (v.defender.family != family) {
        return std::nullopt;
    }
    // An opponent whose family value is not a valid family is stored as kNoFamily.
    o.enemy = isFamily(o.attacked ? v.defender.family : v.attacker.family)
                  ? (o.attacked ? v.defender.family : v.attacker.family)
                  : kNoFamily;
    o.place = areaOfPlace(kind, v.place);

    // Side 1 attacks. Filled from the attacker's view, turned round below.
    bool attackerWon = false;
    bool defenderWon = false;
    int before1 = 0, after1 = 0, before2 = 0, after2 = 0;
    // Ship battles are recomputed from the descriptor. A side wins only when the other ship is
    // lost and its own is not, so two sunk ships, or none, leave the battle undecided.
    if (kind == ShipBattle) {
        const ShipBattleResult r = resolveShipDescriptor(v);
        attackerWon = r.lostB && !r.lostA;
        defenderWon = r.lostA && !r.lostB;
        before1 = v.attacker.shipDamage;
        before2 = v.defender.shipDamage;
        after1 = r.lostA ? 100 : r.damageA;
        after2 = r.lostB ? 100 : r.damageB;
    } else {
        // Land battles are replayed in full on a fresh engine, and survivors and retreats are read
        // back from it afterwards.
        auto engine = std::make_unique<BattleEngine>();
        fightBattle(*engine, event.event);
        before1 = men(v.attacker);
        before2 = men(v.defender);
        if (kind == ArmyBattle) {
            after1 = engine->CountSurvivors(1).total();
            after2 = engine->CountSurvivors(2).total();
            const bool r1 = engine->retreating(1);
            const bool r2 = engine->retreating(2);
            // A side with survivors wins when the other has none, or when only the other side
            // retreats. Example: 12 attackers left against 5 defenders, with only the defender
            // retreating, is an attacker win.
            attackerWon = after1 > 0 && (after2 == 0 || (r2 && !r1));
            defenderWon = after2 > 0 && (after1 == 0 || (r1 && !r2));
        } else {
            after1 = engine->fieldMen(1).total();
            after2 = engine->fieldMen(2).total();
            const int damage = engine->castleDamage();
            // The castle falls at 100 damage or more. A DefencedAssault additionally needs no
            // defending men left in the field.
            o.castleFell = damage >= 100 && (kind != DefencedAssault || after2 == 0);
            attackerWon = o.castleFell;
            // The defender wins only if the castle still stands and the attackers are gone or
            // retreating. If neither side wins, the result is undecided.
            defenderWon = !o.castleFell && (after1 == 0 || engine->retreating(1));
        }
    }
    // From here on the numbers are seen from the family's side: own and enemy values are swapped
    // when the family defended.
    const bool won = o.attacked ? attackerWon : defenderWon;
    const bool lost = o.attacked ? defenderWon : attackerWon;
    o.result = won    ? DigestKind::BattleWon
               : lost ? DigestKind::BattleLost
                      : DigestKind::BattleUndecided;
    o.ownBefore = o.attacked ? before1 : before2;
    o.ownAfter = o.attacked ? after1 : after2;
    o.enemyBefore = o.attacked ? before2 : before1;
    o.enemyAfter = o.attacked ? after2 : after1;
    return o;
}

TurnDigest computeTurnDigest(const GameState* previous, const GameState& current, int family) {
    TurnDigest d;
    d.turn = current.header.turnNumber();
    if (!isFamily(family)) {
        // For a number that is not a family, only the turn number is filled in and no lines are
        // produced.
        return d;
    }
    if (previous != nullptr) {
        d.previousTurn = previous->header.turnNumber();
    } else {
        // This note is the first line, and the partition below starts after it, so it stays on
        // top.
        d.lines.push_back({DigestKind::Note,
                           "No earlier turn of this family is kept here: this is the position as "
                           "it stands.",
                           0, 0});
    }
    // Lines are added as alerts, battles, changes, treasury, forces and castles. The stable
    // partition below keeps this order within the alerts and within the rest.
    const std::vector<DigestLine> alerts = turnAlerts(current, family);
    d.lines.insert(d.lines.end(), alerts.begin(), alerts.end());
    addBattles(current, family, d.lines);
    if (previous != nullptr) {
        addTerritoryChanges(*previous, current, family, d.lines);
        addUnitChanges(*previous, current, family, d.lines);
    }
    addTreasury(previous, current, family, d.lines);
    addForces(current, family, d.lines);
    addCastles(previous, current, family, d.lines);
    // stable_partition moves every alert-kind line ahead of the others without changing their
    // relative order. The offset of 1 leaves the note at index 0 when there is no earlier turn.
    std::stable_partition(d.lines.begin() + (previous == nullptr ? 1 : 0), d.lines.end(),
                          [](const DigestLine& l) { return isAlert(l.kind); });
    return d;
}

std::optional<GameState> readPreviousTurn(const std::filesystem::path& dir, int family, int turn,
                                          std::string* why) {
    const auto say = [why](std::string text) {
        if (why != nullptr) {
            *why = std::move(text);
        }
    };
    if (!isFamily(family)) {
        say("No family is playing.");
        return std::nullopt;
    }
    const std::vector<int> turns = listArchivedTurns(dir, family);
    // Takes the highest archived turn below `turn`, not necessarily turn - 1, so gaps in the
    // archive are bridged.
    int newest = -1;
    for (int t : turns) {
        if (t < turn) {
            newest = std::max(newest, t);
        }
    }
    if (newest < 0) {
        say("No earlier turn of this family is kept in the game directory.");
        return std::nullopt;
    }
    GameState previous;
    const FileResult read = ReadGameFile(oldTurnFile(dir, family, newest), previous);
    // A failed read is reported with its reason; no older archived copy is tried instead.
    if (!read.ok) {
        say("The kept copy of turn " + std::to_string(newest) + " cannot be read: " + read.reason);
        return std::nullopt;
    }
    return previous;
}

std::optional<ScoreTurn> scoreTableOf(const GameState& state) {
    // kHead is exactly the column header that scoreTableText writes.
    static const std::string kHead = "Family   Cas Ter Shi Arm    Score";
    static const std::string kTurn = "KORVANTH Game - Turn #";
    for (const Message& m : state.inMessages) {
        // Only the first Turn Manager message that contains the score header is parsed; later ones
        // are ignored.
        if (m.sender != 0 || m.text.find(kHead) == std::string::npos) {
            continue;
        }
        ScoreTurn st;
        std::istringstream in(m.text);
        std::string line;
        bool inTable = false;
        bool turnSeen = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // Only the first line with the turn prefix is read for the turn number. If that number
            // does not parse, the whole table is rejected.
            if (!turnSeen && line.compare(0, kTurn.size(), kTurn) == 0) {
                const auto turn = parseNumber(line.substr(kTurn.size()));
                if (!turn) {
                    return std::nullopt;
                }
                st.turn = *turn;
                turnSeen = true;
                continue;
            }
            if (line == kHead) {
                inTable = true;
                continue;
            }
            // A row must be long enough to hold the 8-character name, the four 4-wide columns and
            // at least one more character. The dash rule and any shorter lines are skipped.
            if (!inTable || line.size() < 8 + 4 * 4 + 1 || line[0] == '-') {
                continue;
            }
            std::string name = line.substr(0, 8);
            while (!name.empty() && name.back() == ' ') {
                name.pop_back();
            }
            int family = 0;
            // Names are compared on their first 8 characters, the width of the name column. The
            // loop does not stop at a match, so if two names share that prefix, the higher family
            // number wins.
            for (int f = 1; f <= kFamilyCount; ++f) {
                if (world().familyName(f).substr(0, 8) == name) {
                    family = f;
                }
            }
            if (family == 0) {
                continue;
            }
            // A damaged row leaves that family without a score this turn.
            st.score[static_cast<size_t>(family - 1)] = parseNumber(line.substr(8 + 4 * 4));
        }
        // Without a turn line, the table is dated by the turn number in the state's own header.
        if (!turnSeen) {
            st.turn = state.header.turnNumber();
        }
        return st;
    }
    return std::nullopt;
}

std::vector<ScoreTurn> readScoreHistory(const std::filesystem::path& dir, int family,
                                        const GameState& current, int maxTurns) {
    std::vector<ScoreTurn> history;
    const int now = current.header.turnNumber();
    if (isFamily(family) && maxTurns > 0) {
        std::vector<int> turns = listArchivedTurns(dir, family);
        // Archived copies of the current turn or later ones are dropped, because the current state
        // adds its own table below.
        std::erase_if(turns, [now](int t) { return t >= now; });
        std::sort(turns.begin(), turns.end());
        if (static_cast<int>(turns.size()) > maxTurns) {
            // Keeps only the newest maxTurns turns: with turns 1..10 and maxTurns 4, turns 7 to 10
            // remain.
            turns.erase(turns.begin(), turns.end() - maxTurns);
        }
        for (int t : turns) {
            GameState old;
            // Files that cannot be read, and files without a score table, are skipped silently.
            if (!ReadGameFile(oldTurnFile(dir, family, t), old).ok) {
                continue;
            }
            if (auto st = scoreTableOf(old)) {
                history.push_back(*st);
            }
        }
    }
    if (auto st = scoreTableOf(current)) {
        history.push_back(*st);
    }
    // One point per turn, in turn order: the newest copy of a turn wins.
    std::stable_sort(history.begin(), history.end(),
                     [](const ScoreTurn& a, const ScoreTurn& b) { return a.turn < b.turn; });
    // After sorting, duplicates are adjacent, and the later one replaces the earlier. stable_sort
    // keeps the current state's table after any archived copy of the same turn, so the current one
    // wins.
    std::vector<ScoreTurn> unique;
    for (const ScoreTurn& st : history) {
        if (!unique.empty() && unique.back().turn == st.turn) {
            unique.back() = st;
        } else {
            unique.push_back(st);
        }
    }
    return unique;
}

}  // namespace kv
