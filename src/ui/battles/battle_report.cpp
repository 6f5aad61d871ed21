#include "ui/battles/battle_report.h"

#include <array>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "gamedata/world_tables.h"

namespace kv::ui {

namespace {

QString sideName(const BattleValues& v, int side) {
    const BattleSideValues& s = side == 1 ? v.attacker : v.defender;
    if (side == 2 && v.kind != ArmyBattle) {
        return isFamily(s.family)
                   ? QString::fromStdString(world().familyName(s.family)) + "'s castle"
                   : QString("The castle");
    }
    const QString army = QString("Army #%1").arg(s.unit);
    return isFamily(s.family) ? QString::fromStdString(world().familyName(s.family)) + " " + army
                              : army;
}

QString menText(const MenCount& m) {
    QStringList parts;
    const std::array<std::pair<int, const char*>, 3> kinds = {
        {{m.soldiers, "Soldiers"}, {m.archers, "Archers"}, {m.knights, "Knights"}}};
    for (const auto& [count, name] : kinds) {
        if (count > 0) {
            parts << QString("%1 %2").arg(count).arg(name);
        }
    }
    return parts.isEmpty() ? QString("no men") : parts.join(", ");
}

MenCount minus(const MenCount& a, const MenCount& b) {
    return {a.soldiers - b.soldiers, a.knights - b.knights, a.archers - b.archers};
}

}  // namespace

QStringList battleReportLines(const BattleDescriptor& descriptor) {
    const BattleValues v = readDescriptor(descriptor);
    QStringList lines;
    std::array<MenCount, 2> field{};
    std::array<MenCount, 2> fled{};
    std::array<int, 2> moved{};
    int damage = 0;
    const bool castle = v.kind != ArmyBattle;
    const auto afterPhase = [&](const BattleEngine& e, int period, BattlePhase phase) {
        if (phase == BattlePhase::SetUp) {
            QStringList sides;
            for (int s = 1; s <= 2; ++s) {
                field[s - 1] = e.fieldMen(s);
                fled[s - 1] = e.escaped(s);
                sides << sideName(v, s) + ": " + menText(field[s - 1]);
            }
            damage = e.castleDamage();
            lines << "Deployment. " + sides.join("; ") +
                         (castle ? QString("; castle damage %1%").arg(damage) : QString()) + ".";
            return;
        }
        if (phase == BattlePhase::Move) {
            moved = {0, 0};
            for (const MoveRecord& m : e.moveRecords()) {
                if (m.side == 1 || m.side == 2) {
                    ++moved[m.side - 1];
                }
            }
            return;
        }
        QStringList sides;
        for (int s = 1; s <= 2; ++s) {
            const MenCount nowField = e.fieldMen(s);
            const MenCount nowFled = e.escaped(s);
            const MenCount newlyFled = minus(nowFled, fled[s - 1]);
            const MenCount lost = minus(minus(field[s - 1], nowField), newlyFled);
            QStringList what;
            if (moved[s - 1] > 0) {
                what << QString("moved %1 %2")
                            .arg(moved[s - 1])
                            .arg(moved[s - 1] == 1 ? "group" : "groups");
            }
            if (lost.total() > 0) {
                what << "lost " + menText(lost);
            }
            if (newlyFled.total() > 0) {
                what << menText(newlyFled) + " fled";
            }
            if (e.retreating(s)) {
                what << "retreating";
            }
            what << menText(nowField) + " on the field";
            sides << sideName(v, s) + " " + what.join(", ");
            field[s - 1] = nowField;
            fled[s - 1] = nowFled;
        }
        QString line = QString("Period %1: ").arg(period) + sides.join("; ");
        if (castle && e.castleDamage() != damage) {
            damage = e.castleDamage();
            line += QString("; castle damage %1%").arg(damage);
        }
        lines << line + ".";
    };
    BattleEngine engine;
    const BattleResult result = fightBattle(engine, descriptor, afterPhase);
    lines << QString::fromStdString(landBattleResultLine(v, result));
    return lines;
}

}  // namespace kv::ui
