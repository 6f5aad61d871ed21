/*
 * Retells a battle in words by fighting it again and reading the engine after each phase.
 * battleReportLines reads the descriptor's values, then runs fightBattle with a callback. After
 * set-up the callback writes the deployment line and records each side's men on the field and
 * fled. In the Move phase it only counts each side's moved groups. After any other phase it
 * compares the new counts with the recorded ones, words the losses, flights and retreats, and
 * records the new counts. The closing line comes from landBattleResultLine, worded through
 * resultWordingOnScreen, which translates the shared English patterns in the BattleResult context.
 */
#include "ui/battles/battle_report.h"

#include <QCoreApplication>
#include <array>

#include "battles/descriptors.h"
#include "gamedata/world_tables.h"

namespace kv::ui {

// The report is read on the screen, so it speaks the player's language.
namespace {

// The patterns of the result lines, for the translators.
[[maybe_unused]] constexpr const char* kResultPatterns[] = {
    QT_TRANSLATE_NOOP("BattleResult", "%1 man"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 men"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 was destroyed (%2 lost)"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 had no men"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 lost %2 of %3"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 and retreated"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 (%2 fled the field)"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 Army #%2"),
    QT_TRANSLATE_NOOP("BattleResult", "No battle was fought: neither %1 nor %2 had any men."),
    QT_TRANSLATE_NOOP("BattleResult", "Both armies were destroyed."),
    QT_TRANSLATE_NOOP("BattleResult", "%1 won."),
    QT_TRANSLATE_NOOP("BattleResult", "No side gave way."),
    QT_TRANSLATE_NOOP("BattleResult", "%1 %2; %3."),
    QT_TRANSLATE_NOOP("BattleResult", "the %1 Donjon was taken"),
    QT_TRANSLATE_NOOP("BattleResult", "the %1 Donjon held (damage %2%)"),
    QT_TRANSLATE_NOOP("BattleResult", "the walls of the %1 castle were taken; it is now a Donjon"),
    QT_TRANSLATE_NOOP("BattleResult", "the %1 castle held with its gate broken (damage 99%)"),
    QT_TRANSLATE_NOOP("BattleResult", "the %1 castle held (damage %2%)"),
    QT_TRANSLATE_NOOP("BattleResult", "the outer walls of the %1 castle fell; it is now Defenced"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 and gave up the assault"),
    QT_TRANSLATE_NOOP("BattleResult", "the %1 garrison"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 won: %2. %3; %4."),
    QT_TRANSLATE_NOOP("BattleResult", "%1 Ship #%2"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 was sunk (1 ship lost)"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 took no damage"),
    QT_TRANSLATE_NOOP("BattleResult", "%1 took %2% damage (now %3%)"),
    QT_TRANSLATE_NOOP("BattleResult", "Both ships were lost."),
    QT_TRANSLATE_NOOP("BattleResult", "No ship was lost."),
};

// Side 1 is the attacker and any other value the defender. In a castle battle the defender is the
// castle itself, so it is named by its family, or as "The castle" when its family number is no
// family, instead of by an army number.
QString sideName(const BattleValues& v, int side) {
    const BattleSideValues& s = side == 1 ? v.attacker : v.defender;
    const bool named = isFamily(s.family);
    const QString family = named ? QString::fromStdString(world().familyName(s.family)) : QString();
    if (side == 2 && v.kind != ArmyBattle) {
        return named ? QCoreApplication::translate("BattleReport", "%1's castle").arg(family)
                     : QCoreApplication::translate("BattleReport", "The castle");
    }
    const QString unit = QString::number(s.unit);
    return named ? QCoreApplication::translate("BattleReport", "%1 Army #%2").arg(family, unit)
                 : QCoreApplication::translate("BattleReport", "Army #%1").arg(unit);
}

// Lists only the kinds with a positive count, in the order soldiers, archers, knights, and says
// "no men" when there are none: 12 soldiers and 3 knights give "12 Soldiers, 3 Knights".
QString menText(const MenCount& m) {
    QStringList parts;
    const std::array<std::pair<int, const char*>, 3> kinds = {
        {{m.soldiers, QT_TRANSLATE_NOOP("BattleReport", "%1 Soldiers")},
         {m.archers, QT_TRANSLATE_NOOP("BattleReport", "%1 Archers")},
         {m.knights, QT_TRANSLATE_NOOP("BattleReport", "%1 Knights")}}};
    for (const auto& [count, pattern] : kinds) {
        if (count > 0) {
            // The patterns above are only marked for extraction; translating them here in the same
            // BattleReport context is what looks them up.
            parts << QCoreApplication::translate("BattleReport", pattern).arg(count);
        }
    }
    return parts.isEmpty() ? QCoreApplication::translate("BattleReport", "no men")
                           : parts.join(", ");
}

// Subtracts kind by kind with no floor at zero; the callers take a later count from an earlier
// one.
MenCount minus(const MenCount& a, const MenCount& b) {
    return {a.soldiers - b.soldiers, a.knights - b.knights, a.archers - b.archers};
}

}  // namespace

// Each pattern handed in is one of the English patterns marked in kResultPatterns, so the lookup
// in the BattleResult context finds its translation; a pattern without one comes back as given.
ResultWording resultWordingOnScreen() {
    return [](const char* pattern) {
        return QCoreApplication::translate("BattleResult", pattern).toStdString();
    };
}

QStringList battleReportLines(const BattleDescriptor& descriptor) {
    const BattleValues v = readDescriptor(descriptor);
    QStringList lines;
    // The men on the field and fled as of the last line written, index 0 for side 1, so that each
    // period line tells only what changed since then.
    std::array<MenCount, 2> field{};
    std::array<MenCount, 2> fled{};
    // Groups each side moved in the latest Move phase, used by the next period line.
    std::array<int, 2> moved{};
    // The castle damage last reported, so a period line mentions damage only when it changed.
    int damage = 0;
    const bool castle = v.kind != ArmyBattle;
    // Called by fightBattle after each phase. SetUp writes the deployment line, Move only counts
    // moves, and any other phase writes a line headed by its period number.
    const auto afterPhase = [&](const BattleEngine& e, int period, BattlePhase phase) {
        // Besides the deployment line, this seeds field, fled and damage, against which the first
        // period's changes are measured.
        if (phase == BattlePhase::SetUp) {
            QStringList sides;
            for (int s = 1; s <= 2; ++s) {
                field[s - 1] = e.fieldMen(s);
                fled[s - 1] = e.escaped(s);
                sides << QCoreApplication::translate("BattleReport", "%1: %2")
                             .arg(sideName(v, s), menText(field[s - 1]));
            }
            damage = e.castleDamage();
            if (castle) {
                sides
                    << QCoreApplication::translate("BattleReport", "castle damage %1%").arg(damage);
            }
            lines << QCoreApplication::translate("BattleReport", "Deployment. %1.")
                         .arg(sides.join("; "));
            return;
        }
        if (phase == BattlePhase::Move) {
            // Cleared on each Move phase, so a side that did not move this period does not carry
            // the last period's count; records of a side other than 1 or 2 are not counted.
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
            // Men fled now less those fled before: 5 fled earlier and 8 now make 3 newly fled.
            const MenCount newlyFled = minus(nowFled, fled[s - 1]);
            // What left the field less what fled, so flight is not counted as loss: 40 on the
            // field before, 30 now and 3 newly fled give 7 lost.
            const MenCount lost = minus(minus(field[s - 1], nowField), newlyFled);
            QStringList what;
            if (moved[s - 1] > 0) {
                what << (moved[s - 1] == 1
                             ? QCoreApplication::translate("BattleReport", "moved 1 group")
                             : QCoreApplication::translate("BattleReport", "moved %1 groups")
                                   .arg(moved[s - 1]));
            }
            if (lost.total() > 0) {
                what << QCoreApplication::translate("BattleReport", "lost %1").arg(menText(lost));
            }
            if (newlyFled.total() > 0) {
                what << QCoreApplication::translate("BattleReport", "%1 fled")
                            .arg(menText(newlyFled));
            }
            if (e.retreating(s)) {
                what << QCoreApplication::translate("BattleReport", "retreating");
            }
            // Every side's part ends with the men on the field, so no side's part is empty.
            what << QCoreApplication::translate("BattleReport", "%1 on the field")
                        .arg(menText(nowField));
            sides << QCoreApplication::translate("BattleReport", "%1 %2",
                                                 "a side's name, then what it did this period")
                         .arg(sideName(v, s), what.join(", "));
            // Stored only after the side's line is worded, since that line measures against the
            // earlier values.
            field[s - 1] = nowField;
            fled[s - 1] = nowFled;
        }
        // Damage is added after both sides, and only when it differs from the last value reported.
        if (castle && e.castleDamage() != damage) {
            damage = e.castleDamage();
            sides << QCoreApplication::translate("BattleReport", "castle damage %1%").arg(damage);
        }
        lines << QCoreApplication::translate("BattleReport", "Period %1: %2.")
                     .arg(QString::number(period), sides.join("; "));
    };
    BattleEngine engine;
    const BattleResult result = fightBattle(engine, descriptor, afterPhase);
    // The final outcome line, worded from the descriptor's values and the engine's result in the
    // player's language.
    lines << QString::fromStdString(landBattleResultLine(v, result, resultWordingOnScreen()));
    return lines;
}

}  // namespace kv::ui
