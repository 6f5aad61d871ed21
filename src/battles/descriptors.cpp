#include "battles/descriptors.h"

#include <algorithm>

namespace kv {

namespace {

class DescriptorWriter {
  public:
    DescriptorWriter() { d_.fill(' '); }
    DescriptorWriter& operator<<(int v) {
        if (next_ < kDescriptorSize) {
            d_[next_++] = static_cast<uint8_t>(std::clamp(v, 0, 255));
        }
        return *this;
    }
    DescriptorWriter& tactics(const ArmyTactics& t, int from, int to) {
        for (int b = from; b <= to; ++b) {
            *this << t[b - 1];
        }
        return *this;
    }
    const BattleDescriptor& result() const { return d_; }

  private:
    BattleDescriptor d_{};
    int next_ = 0;
};

}  // namespace

BattleDescriptor makeDescriptor(std::initializer_list<int> values) {
    DescriptorWriter w;
    for (int v : values) {
        w << v;
    }
    return w.result();
}

BattleDescriptor armyBattleDescriptor(const ArmySide& a, const ArmySide& b, int territory) {
    DescriptorWriter w;
    w << 1 << 1 << a.family << a.armyNumber << a.soldiers << a.knights;
    w.tactics(a.tactics, 1, 29);
    w << b.family << b.armyNumber << b.soldiers << b.knights;
    w.tactics(b.tactics, 1, 29);
    w << territory << a.tactics[29] << b.tactics[29] << a.archers << b.archers;
    return w.result();
}

BattleDescriptor castleBattleDescriptor(int kind, const CastleAssaultValues& v) {
    DescriptorWriter w;
    switch (kind) {
        case 3:
            w << 1 << 3 << v.attackerFamily << v.armyNumber << v.soldiers << v.knights << v.rams
              << v.towers << v.catapults << v.defenderFamily << 1 << v.garrisonSoldiers
              << v.garrisonKnights << v.garrisonCatapults << v.castleDamage << v.territory
              << v.archers << v.garrisonArchers;
            break;
        case 4:
            w << 1 << 4 << v.attackerFamily << v.armyNumber << v.soldiers << v.knights
              << v.catapults << v.defenderFamily << 1 << v.garrisonSoldiers << v.garrisonKnights
              << v.garrisonCatapults << v.castleDamage << v.territory << v.archers
              << v.garrisonArchers;
            break;
        default:
            w << 1 << 2 << v.attackerFamily << v.armyNumber << v.soldiers << v.knights << v.rams
              << v.defenderFamily << 1 << v.garrisonSoldiers << v.garrisonKnights << v.castleDamage
              << v.territory << v.archers << v.garrisonArchers;
            break;
    }
    return w.result();
}

BattleDescriptor shipBattleDescriptor(const ShipSide& a, const ShipSide& b, int seaZone) {
    DescriptorWriter w;
    w << 1 << 5 << a.family << a.shipNumber << a.tactic << a.damage << a.archers << b.family
      << b.shipNumber << b.tactic << b.damage << b.archers << seaZone;
    return w.result();
}

BattleDescriptor armyBattleDescriptor(const GameState& s, int f, int a, int g, int b, int t) {
    const Army& x = s.army(f, a);
    const Army& y = s.army(g, b);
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
    return castleBattleDescriptor(c.castleLevel, v);
}

int archersAboard(const GameState& s, int family, int ship) {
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
