// "Suggest Tactics" on the Battle Simulator: which enemy tactics the search
// plays against, what taking, editing or closing the suggestion does to the
// army's tactics, and the window that shows it.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "battles/tactics_adviser.h"
#include "ui/battles/battle_simulator_screen.h"
#include "ui/battles/tactics_suggestion_window.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
using SuggestSim = BattleSimulatorScreen;
using Choice = TacticsSuggestionWindow::Choice;

// Two test slots: the first drives the simulator with its suggestion and tactics-editor openers
// replaced by recording lambdas, and the second builds the suggestion window from a real search
// and checks its texts and the choice it reports.
class TacticsSuggestionTest : public QObject {
    Q_OBJECT
    // What the simulator showed.
    struct SuggestionSeen {
        // Copied out of the opener's arguments, so each later click adds a new record and leaves
        // the earlier ones as they were.
        TacticsSuggestion suggestion;
        BattleDescriptor setup{};
        QString sideName, enemyName;
    };

  private slots:
    void searchesEitherSideAndTakesTheAnswer() {
        test::Rig rig;
        SuggestSim sim(rig.ctx);
        std::vector<SuggestionSeen> seen;
        // Replies to the suggestion opener in click order: Apply for the first click, Edit for the
        // second and Close for the third, so the test clicks exactly three times.
        std::vector<Choice> answers = {Choice::Apply, Choice::Edit, Choice::Close};
        sim.openers.suggestion = [&](QWidget*, const BattleDescriptor& setup,
                                     const TacticsSuggestion& s, const QString& side,
                                     const QString& enemy) {
            seen.push_back({s, setup, side, enemy});
            // After the push_back, size() - 1 is the index of this call: 0 on the first click,
            // which returns Apply.
            return answers[seen.size() - 1];
        };
        std::vector<ArmyTactics> edited;
        // Records the tactics the editor was opened on; the three int arguments are ignored.
        sim.openers.armyTactics = [&](QWidget*, ArmyTactics& t, int, int, int) {
            edited.push_back(t);
        };
        sim.openScreen();
        // Attacker: 40 Soldiers and 30 Archers; defender: 90 Soldiers and 10 Knights. The battle
        // type stays as the screen starts it, and on that type the suggest buttons show.
        sim.setNumber(SuggestSim::kAttacker, SuggestSim::Soldiers, 40);
        sim.setNumber(SuggestSim::kAttacker, SuggestSim::Archers, 30);
        sim.setNumber(SuggestSim::kDefender, SuggestSim::Soldiers, 90);
        sim.setNumber(SuggestSim::kDefender, SuggestSim::Knights, 10);
        QVERIFY(sim.suggestButton(SuggestSim::kAttacker)->isVisible());
        QCOMPARE(sim.suggestButton(SuggestSim::kDefender)->accessibleName(),
                 QString("Suggest Tactics for the Defender"));
        QVERIFY(sim.suggestButton(SuggestSim::kAttacker)->focusPolicy() & Qt::TabFocus);

        // The defender's tactics were never set: the standard ones stand in.
        const ArmyTactics before = sim.tactics(SuggestSim::kAttacker);
        // The opener runs inside click(), so its record and the applied tactics are in place as
        // soon as click() returns.
        sim.suggestButton(SuggestSim::kAttacker)->click();
        QCOMPARE(seen.size(), size_t(1));
        QVERIFY(seen[0].suggestion.againstStandard);
        // With no known enemy tactics, the search plays against four opponent sets and flags
        // againstStandard.
        QCOMPARE(seen[0].suggestion.opponents.size(), size_t(4));
        QCOMPARE(seen[0].sideName, QString("Attacker"));
        QCOMPARE(seen[0].enemyName, QString("Defender"));
        QCOMPARE(seen[0].suggestion.start.tactics, before);
        // Sides are numbered 1 for the attacker and 2 for the defender, the same numbers that
        // descriptorTactics takes.
        QCOMPARE(seen[0].suggestion.side, 1);
        // Applied: the simulated battle uses it from now on.
        QCOMPARE(sim.tactics(SuggestSim::kAttacker), seen[0].suggestion.suggestion.tactics);
        QVERIFY(sim.tacticsKnown(SuggestSim::kAttacker));
        QCOMPARE(descriptorTactics(sim.BuildDescriptor(), 1),
                 seen[0].suggestion.suggestion.tactics);

        // The attacker's tactics are now the player's: the defender's search
        // plays against exactly them, and "Take into Tactics Editor" opens
        // the editor on the suggestion.
        sim.suggestButton(SuggestSim::kDefender)->click();
        QCOMPARE(seen.size(), size_t(2));
        QVERIFY(!seen[1].suggestion.againstStandard);
        QCOMPARE(seen[1].suggestion.side, 2);
        QCOMPARE(seen[1].suggestion.opponents.size(), size_t(1));
        // The single opponent is the attacker's current set, which after the Apply above is the
        // first suggestion.
        QCOMPARE(seen[1].suggestion.opponents[0], sim.tactics(SuggestSim::kAttacker));
        QCOMPARE(edited.size(), size_t(1));
        // The Edit answer opens the tactics editor on the suggested set.
        QCOMPARE(edited[0], seen[1].suggestion.suggestion.tactics);

        // Closing keeps the tactics as they were.
        const ArmyTactics kept = sim.tactics(SuggestSim::kDefender);
        sim.suggestButton(SuggestSim::kDefender)->click();
        QCOMPARE(seen.size(), size_t(3));
        // The third answer is Close, so the defender's tactics after the click equal those read
        // before it.
        QCOMPARE(sim.tactics(SuggestSim::kDefender), kept);

        // Castles and ships have no army tactics to suggest.
        sim.setBattleType(SuggestSim::BattleType::ArmyVsCastle);
        QVERIFY(!sim.suggestButton(SuggestSim::kAttacker)->isVisible());
        sim.setBattleType(SuggestSim::BattleType::ShipVsShip);
        QVERIFY(!sim.suggestButton(SuggestSim::kDefender)->isVisible());
    }

    void windowShowsBothSidesAndTheChoice() {
        test::Rig rig;
        ArmyTactics fleeing = LoadStandardTactics(LinearFront);
        fleeing[29] = 0x11;  // retreats at once
        // A Wedge attacker against the fleeing defender set built above; the search below runs for
        // side 2.
        const BattleDescriptor setup = armyBattleDescriptor(
            {1, 1, 40, 0, 0, LoadStandardTactics(Wedge)}, {2, 1, 120, 10, 0, fleeing}, 1);
        // Runs the same search twice, once with the enemy's tactics taken as known and once as
        // unknown, and checks the window built from each.
        for (bool known : {true, false}) {
            AdviserOptions options;
            options.enemyTacticsKnown = known;
            const TacticsSuggestion s = suggestTactics(setup, 2, options);
            // Both searches must find an improvement, so that the window has a start and a better
            // suggestion to compare.
            QVERIFY(s.improved());
            TacticsSuggestionWindow w(rig.ctx, setup, s, "Defender", "Attacker");
            // The "standard tactics sets" wording appears only when the enemy's tactics were not
            // known.
            QCOMPARE(w.againstLabel()->text().contains("standard tactics sets"), !known);
            QVERIFY(w.againstLabel()->text().startsWith("Tactics for the Defender"));
            // Label 0 summarises the starting outcome and label 1 the suggested one, both in
            // outcomeText's wording.
            QCOMPARE(w.summaryLabel(0)->text(),
                     TacticsSuggestionWindow::outcomeText(s.start.outcome));
            QCOMPARE(w.summaryLabel(1)->text(),
                     TacticsSuggestionWindow::outcomeText(s.suggestion.outcome));
            QCOMPARE(w.optionsLabel(0)->text(),
                     QString("Final Melee: Attack Soldiers first\nRetreat: Always"));
            // One result per battle fought, named by the enemy's tactics
            // when they were the standard ones.
            const QString results = w.resultsBox(1)->toPlainText();
            // Four "Against " headings, one per standard enemy set, when the enemy was unknown;
            // none when its set was known.
            QCOMPARE(results.count("Against "), known ? 0 : 4);
            QVERIFY(results.contains("Leibner Army # 1"));
            QVERIFY(!w.resultsBox(0)->accessibleName().isEmpty());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (known) {
                w.applyButton()->click();
                QCOMPARE(w.choice(), Choice::Apply);
            } else {
                QTest::keyClick(&w, Qt::Key_Escape);
                QCOMPARE(w.choice(), Choice::Close);
            }
        }
        // optionsText is static, so these two byte values are checked without a window.
        QCOMPARE(TacticsSuggestionWindow::optionsText(0x32),
                 QString("Final Melee: Attack Knights first\n"
                         "Retreat: When Enemy has at least double strenght"));
        QCOMPARE(TacticsSuggestionWindow::optionsText(0x47),
                 QString("No Final Melee\nNever retreats"));
    }
};

KV_UI_TEST_MAIN(TacticsSuggestionTest)
#include "tactics_suggestion_test.moc"
