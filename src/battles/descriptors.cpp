/*
 * Each battle kind's byte layout is stated once as a table of slots and walked byte by byte, so
 * reading and writing a descriptor cannot disagree. forEachByte expands the shared two-byte head
 * and the kind's slots, widening a Targets slot to 29 bytes, and hands each byte index and slot to
 * a callback. valueOf maps a slot to the matching field of BattleValues. The builders below only
 * fill BattleValues, from plain sides or from GameState, and leave the bytes to writeDescriptor.
 */
#include "battles/descriptors.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// What one byte of a layout holds. Targets stands for the 29 bytes of a
// side's tactics.
enum class Item : uint8_t {
    EventFlag,
    Kind,
    Family,
    Unit,
    Soldiers,
    Knights,
    Archers,
    Rams,
    Towers,
    Catapults,
    ShipTactic,
    ShipDamage,
    Targets,
    TacticsOption,
    CastleDamage,
    Place,
};
// Battle tags a value of the whole battle, such as the kind, the place or the castle damage,
// rather than one side's.
enum Whose : uint8_t { Battle, Attacker, Defender };
struct Slot {
    Item item;
    Whose whose = Battle;
};
using Layout = std::initializer_list<Slot>;

// A and D tag an item with its side, which keeps the layout tables below short.
constexpr Slot A(Item i) {
    return {i, Attacker};
}
constexpr Slot D(Item i) {
    return {i, Defender};
}
constexpr Slot kHead[] = {{Item::EventFlag}, {Item::Kind}};
// Ties the head to the header's byte indices, so battleKind and replayableEvent read the same
// bytes that forEachByte walks first.
static_assert(kHead[kEventFlagByte].item == Item::EventFlag && kHead[kKindByte].item == Item::Kind);

// Each kind's bytes from byte 3 on, in order.
constexpr Slot kArmyBattle[] = {A(Item::Family),        A(Item::Unit),     A(Item::Soldiers),
                                A(Item::Knights),       A(Item::Targets),  D(Item::Family),
                                D(Item::Unit),          D(Item::Soldiers), D(Item::Knights),
                                D(Item::Targets),       {Item::Place},     A(Item::TacticsOption),
                                D(Item::TacticsOption), A(Item::Archers),  D(Item::Archers)};
// Kind 2 has rams but no towers or catapults, so such values handed to a donjon assault never
// reach the bytes.
constexpr Slot kDonjonAssault[] = {
    A(Item::Family), A(Item::Unit),    A(Item::Soldiers), A(Item::Knights), A(Item::Rams),
    D(Item::Family), D(Item::Unit),    D(Item::Soldiers), D(Item::Knights), {Item::CastleDamage},
    {Item::Place},   A(Item::Archers), D(Item::Archers)};
constexpr Slot kDefencedAssault[] = {
    A(Item::Family),      A(Item::Unit),     A(Item::Soldiers),  A(Item::Knights),
    A(Item::Rams),        A(Item::Towers),   A(Item::Catapults), D(Item::Family),
    D(Item::Unit),        D(Item::Soldiers), D(Item::Knights),   D(Item::Catapults),
    {Item::CastleDamage}, {Item::Place},     A(Item::Archers),   D(Item::Archers)};
// Kind 4 has catapults on both sides but neither rams nor towers.
constexpr Slot kDoubleDefencedAssault[] = {
    A(Item::Family),      A(Item::Unit), A(Item::Soldiers), A(Item::Knights), A(Item::Catapults),
    D(Item::Family),      D(Item::Unit), D(Item::Soldiers), D(Item::Knights), D(Item::Catapults),
    {Item::CastleDamage}, {Item::Place}, A(Item::Archers),  D(Item::Archers)};
// A ship battle carries no soldiers or knights; its men are the archers aboard.
constexpr Slot kShipBattle[] = {A(Item::Family),     A(Item::Unit),       A(Item::ShipTactic),
                                A(Item::ShipDamage), A(Item::Archers),    D(Item::Family),
                                D(Item::Unit),       D(Item::ShipTactic), D(Item::ShipDamage),
                                D(Item::Archers),    {Item::Place}};

template <size_t N>
std::pair<const Slot*, size_t> slots(const Slot (&layout)[N]) {
    return {layout, N};
}

// Kind 1 and every value outside 2..5 share the army-battle layout.
std::pair<const Slot*, size_t> layoutOf(int kind) {
    switch (kind) {
        case DonjonAssault:
            return slots(kDonjonAssault);
        case DefencedAssault:
            return slots(kDefencedAssault);
        case DoubleDefencedAssault:
            return slots(kDoubleDefencedAssault);
        case ShipBattle:
            return slots(kShipBattle);
        default:
            return slots(kArmyBattle);
    }
}

// The value a slot stands for; null for the event flag, the kind and the
// tactics' targets, which are handled apart.
template <typename Values>
auto* valueOf(Values& v, const Slot& slot) {
    auto& side = slot.whose == Defender ? v.defender : v.attacker;
    // A null of the same pointer type as the other returns lets auto deduce one type: int* for
    // mutable values, const int* when writeDescriptor passes const values.
    decltype(&v.place) none = nullptr;
    switch (slot.item) {
        case Item::Family:
            return &side.family;
        case Item::Unit:
            return &side.unit;
        case Item::Soldiers:
            return &side.soldiers;
        case Item::Knights:
            return &side.knights;
        case Item::Archers:
            return &side.archers;
        case Item::Rams:
            return &side.rams;
        case Item::Towers:
            return &side.towers;
        case Item::Catapults:
            return &side.catapults;
        case Item::ShipTactic:
            return &side.shipTactic;
        case Item::ShipDamage:
            return &side.shipDamage;
        case Item::TacticsOption:
            return &side.tacticsOption;
        case Item::CastleDamage:
            return &v.castleDamage;
        case Item::Place:
            return &v.place;
        default:
            return none;
    }
}

// Calls fn(byteIndex0, slot) for every byte of the kind's layout.
template <typename Fn>
void forEachByte(int kind, Fn fn) {
    int at = 0;
    for (const Slot& slot : kHead) {
        fn(at++, slot);
    }
    const auto [layout, count] = layoutOf(kind);
    for (size_t i = 0; i < count; ++i) {
        // Worked example: an army battle is 2 head bytes + 13 one-byte slots + 2 × 29 target bytes
        // = 73 bytes, with the attacker's targets at indices 6..34, the defender's family at 35
        // and the defender's archers last at 72.
        const int width = layout[i].item == Item::Targets ? 29 : 1;
        for (int k = 0; k < width; ++k) {
            fn(at++, layout[i]);
        }
    }
}

uint8_t clampByte(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

BattleValues readDescriptor(const BattleDescriptor& d) {
    return readDescriptorAs(d, battleKind(d));
}

BattleValues readDescriptorAs(const BattleDescriptor& d, int kind) {
    BattleValues v;
    // One counter runs through both sides' target bytes; taken modulo 29 it restarts at 0 for the
    // defender, whose 29 bytes land in targets[0..28] of its own side.
    int target = 0;
    forEachByte(kind, [&](int at, const Slot& slot) {
        if (slot.item == Item::Targets) {
            auto& side = slot.whose == Defender ? v.defender : v.attacker;
            side.targets[static_cast<size_t>(target++ % 29)] = d[static_cast<size_t>(at)];
        } else if (slot.item == Item::Kind) {
            // The kind keeps the raw byte, even a value the layout reads as an army battle; the
            // event flag has no field, and valueOf returning null skips it.
            v.kind = d[static_cast<size_t>(at)];
        } else if (int* value = valueOf(v, slot)) {
            *value = d[static_cast<size_t>(at)];
        }
    });
    return v;
}

BattleDescriptor writeDescriptor(const BattleValues& v) {
    BattleDescriptor d;
    // Bytes past the end of the layout stay blanks; the walk overwrites every byte within it.
    d.fill(' ');
    int target = 0;
    forEachByte(v.kind, [&](int at, const Slot& slot) {
        uint8_t& out = d[static_cast<size_t>(at)];
        if (slot.item == Item::EventFlag) {
            // writeDescriptor marks every descriptor it writes as a replayable event, whatever the
            // values say.
            out = 1;
        } else if (slot.item == Item::Kind) {
            out = clampByte(v.kind);
        } else if (slot.item == Item::Targets) {
            const auto& side = slot.whose == Defender ? v.defender : v.attacker;
            out = side.targets[static_cast<size_t>(target++ % 29)];
        } else if (const int* value = valueOf(v, slot)) {
            // Out-of-range values are clamped, not wrapped: 300 soldiers become 255, and -3 become
            // 0.
            out = clampByte(*value);
        }
    });
    return d;
}

BattleDescriptor makeDescriptor(std::initializer_list<int> values) {
    BattleDescriptor d;
    d.fill(' ');
    size_t at = 0;
    for (int v : values) {
        // Values past the descriptor's size are dropped silently; the first value goes to index 0,
        // the event flag.
        if (at < d.size()) {
            d[at++] = clampByte(v);
        }
    }
    return d;
}

namespace {

BattleSideValues armySide(const ArmySide& a) {
    BattleSideValues s;
    s.family = a.family;
    s.unit = a.armyNumber;
    s.soldiers = a.soldiers;
    s.knights = a.knights;
    s.archers = a.archers;
    // The tactics' first 29 bytes are the target cells, and byte 29 is the option byte.
    std::copy_n(a.tactics.begin(), 29, s.targets.begin());
    s.tacticsOption = a.tactics[29];
    return s;
}

}  // namespace

BattleDescriptor armyBattleDescriptor(const ArmySide& a, const ArmySide& b, int territory) {
    BattleValues v;
    v.kind = ArmyBattle;
    v.attacker = armySide(a);
    v.defender = armySide(b);
    v.place = territory;
    return writeDescriptor(v);
}

BattleDescriptor castleBattleDescriptor(int kind, const CastleAssaultValues& c) {
    BattleValues v;
    // Any kind but 3 or 4 becomes a donjon assault; all values are then filled in, and the layout
    // decides which of them reach the bytes.
    v.kind = kind == DefencedAssault || kind == DoubleDefencedAssault ? kind : DonjonAssault;
    v.attacker.family = c.attackerFamily;
    v.attacker.unit = c.armyNumber;
    v.attacker.soldiers = c.soldiers;
    v.attacker.knights = c.knights;
    v.attacker.archers = c.archers;
    v.attacker.rams = c.rams;
    v.attacker.towers = c.towers;
    v.attacker.catapults = c.catapults;
    v.defender.family = c.defenderFamily;
    // A garrison is written as unit 1 whatever the castle.
    v.defender.unit = 1;
    v.defender.soldiers = c.garrisonSoldiers;
    v.defender.knights = c.garrisonKnights;
    v.defender.archers = c.garrisonArchers;
    v.defender.catapults = c.garrisonCatapults;
    v.castleDamage = c.castleDamage;
    v.place = c.territory;
    return writeDescriptor(v);
}

BattleDescriptor shipBattleDescriptor(const ShipSide& a, const ShipSide& b, int seaZone) {
    BattleValues v;
    v.kind = ShipBattle;
    const auto side = [](const ShipSide& s) {
        BattleSideValues out;
        out.family = s.family;
        out.unit = s.shipNumber;
        out.shipTactic = s.tactic;
        out.shipDamage = s.damage;
        out.archers = s.archers;
        return out;
    };
    v.attacker = side(a);
    v.defender = side(b);
    v.place = seaZone;
    return writeDescriptor(v);
}

BattleDescriptor armyBattleDescriptor(const GameState& s, int f, int a, int g, int b, int t) {
    const Army& x = s.army(f, a);
    const Army& y = s.army(g, b);
    // The braces follow ArmySide's member order: family, number, soldiers, knights, archers,
    // tactics.
    return armyBattleDescriptor({f, a, x.soldiers, x.knights, x.archers, s.tactics(f, a)},
                                {g, b, y.soldiers, y.knights, y.archers, s.tactics(g, b)}, t);
}

BattleDescriptor castleBattleDescriptor(const GameState& s, int f, int a, int t) {
    const Army& x = s.army(f, a);
    const Territory& c = s.territory(t);
    CastleAssaultValues v;
    v.attackerFamily = f;
    v.armyNumber = a;
    v.soldiers = x.soldiers;
    v.knights = x.knights;
    v.archers = x.archers;
    v.rams = x.rams;
    v.towers = x.towers;
    v.catapults = x.catapults;
    v.defenderFamily = c.owner;
    v.garrisonSoldiers = c.guardSoldiers;
    v.garrisonKnights = c.guardKnights;
    v.garrisonArchers = c.guardArchers;
    v.garrisonCatapults = c.guardCatapults;
    v.castleDamage = c.castleDamage;
    v.territory = t;
    // The castle's level picks the layout; a level other than 3 or 4 gives kind 2.
    return castleBattleDescriptor(c.castleLevel, v);
}

int archersAboard(const GameState& s, int family, int ship) {
    // The first existing army carried by the ship gives the count; any later army aboard is not
    // looked at.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        const Army& army = s.army(family, n);
        if (army.exists() && army.carrierShip() == ship) {
            return army.archers;
        }
    }
    return 0;
}

BattleDescriptor shipBattleDescriptor(const GameState& s, int f, int sn, int g, int un) {
    const Ship& x = s.ship(f, sn);
    const Ship& y = s.ship(g, un);
    return shipBattleDescriptor({f, sn, x.tactic, x.damage, archersAboard(s, f, sn)},
                                {g, un, y.tactic, y.damage, archersAboard(s, g, un)}, x.location);
}

}  // namespace kv
