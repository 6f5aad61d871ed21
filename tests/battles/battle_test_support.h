#pragma once
// Small builders and a state hash shared by the battle tests.
#include <cstdint>

#include "battles/battle_engine.h"
#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "reference_searches.h"

namespace kv::test {

// FNV-1a over everything a caller or the Battlefield screen can read.
class StateHash {
  public:
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xFF;
            h_ *= 0x100000001b3ULL;
        }
    }
    void add(const BattleEngine& e) {
        for (int r = 0; r < kGridSize; ++r) {
            for (int c = 0; c < kGridSize; ++c) {
                const BattleCell& x = e.cell(r, c);
                add(x.unitType);
                add(x.count);
                add(static_cast<uint16_t>(x.targetCell));
                add(x.groupId);
                add(x.side);
            }
        }
        for (int s = 1; s <= 2; ++s) {
            add(e.escaped(s).soldiers);
            add(e.escaped(s).knights);
            add(e.escaped(s).archers);
            add(e.retreating(s));
            add(e.meleeOption(s));
        }
        add(e.periodCounter());
        for (const auto& a : e.arrowShots()) {
            add(a.shooterColumn | a.shooterRow << 8 | a.targetColumn << 16 | a.targetRow << 24);
        }
        for (const auto& a : e.catapultAims()) {
            add(a.originColumn | a.originRow << 8 | a.targetColumn << 16 | a.targetRow << 24);
        }
        for (const auto& m : e.moveRecords()) {
            add(m.side | m.group << 8 | m.fromColumn << 16 | m.fromRow << 24 |
                uint64_t(m.toColumn) << 32 | uint64_t(m.toRow) << 40 | uint64_t(m.stepsLeft) << 48);
        }
        for (const auto& h : e.hitRecords()) {
            add(h.side | h.group << 8 | h.unitType << 16 | h.column << 24 | uint64_t(h.row) << 32);
        }
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

// The hash of every state of a whole battle (after set-up and every phase),
// fought with the fast searches or with the plain scans of every cell.
inline uint64_t battleHash(const BattleDescriptor& d, bool literal = false) {
    BattleEngine e;
    if (literal) {
        e.useReferenceSearches(&scanSearches());
    }
    StateHash h;
    fightBattle(e, d, [&h](const BattleEngine& engine, int, BattlePhase) { h.add(engine); });
    return h.value();
}

// Kind 1 with the same tactics record for both sides.
inline BattleDescriptor armies(int s1, int k1, int a1, int s2, int k2, int a2,
                               const ArmyTactics& t1 = LoadStandardTactics(ResetTactics),
                               const ArmyTactics& t2 = LoadStandardTactics(ResetTactics)) {
    return armyBattleDescriptor({1, 1, s1, k1, a1, t1}, {2, 1, s2, k2, a2, t2}, 1);
}

inline ArmyTactics withOption(ArmyTactics t, int option) {
    t[29] = static_cast<uint8_t>(option);
    return t;
}

inline BattleCell piece(int type, int count, int row, int column, int side, int group = 1) {
    BattleCell c;
    c.unitType = static_cast<uint8_t>(type);
    c.count = static_cast<uint8_t>(count);
    c.targetCell = static_cast<int16_t>(cellNumber(row, column));
    c.groupId = static_cast<uint8_t>(group);
    c.side = static_cast<uint8_t>(side);
    return c;
}

// An empty army battle with no final melee and no retreat, to stage positions on.
inline BattleEngine emptyField() {
    BattleEngine e;
    e.SetUpBattle(armies(0, 0, 0, 0, 0, 0));
    return e;
}

}  // namespace kv::test
