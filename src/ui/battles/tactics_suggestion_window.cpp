/*
 * Builds the "Suggest Tactics" dialog: a line saying what the suggestion was played against, then
 * two columns (the current trial on the left, the suggested one on the right), each with a small
 * field picture, the text of its options value, a win and loss summary and one result line per
 * opponent battle. Each result line rebuilds the descriptor of the battle fought by putting the
 * opponent's tactics on the other side and the trial's tactics on this side. The three buttons
 * store a Choice before accept() or reject(), so the caller reads choice() once exec() returns.
 * Close stays the answer whenever the dialog ends without Edit or Apply.
 */
#include "ui/battles/tactics_suggestion_window.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "battles/descriptors.h"
#include "battles/standard_tactics.h"
#include "ui/battles/battle_report.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"
#include "ui/common/translation.h"

namespace kv::ui {

namespace {

// Ten pixels a cell, so the 15 × 15 preview is 150 pixels square.
constexpr int kPreviewCell = 10;
constexpr int kPreviewSize = 15 * kPreviewCell;

// The tactics as the editor draws them, smaller: a line from each group's
// starting cell to its target, the group's marker on top.
class TacticsPreview : public QWidget {
  public:
    // The grid is built once here, so the picture does not follow any later change to the tactics
    // it was given.
    TacticsPreview(const ArmyTactics& tactics, int soldiers, int knights, int archers,
                   QWidget* parent)
        : QWidget(parent), grid_(buildTacticsGrid(tactics, soldiers, knights, archers)) {
        setFixedSize(kPreviewSize, kPreviewSize);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 127, 0));
        p.setRenderHint(QPainter::Antialiasing);
        // Row 1 is drawn at the bottom. Row 1, column 1 gives (5, 145); row 15, column 15 gives
        // (145, 5).
        const auto centre = [](int row, int column) {
            return QPoint((column - 1) * kPreviewCell + kPreviewCell / 2,
                          kPreviewSize - (row - 1) * kPreviewCell - kPreviewCell / 2);
        };
        // First pass: lines from start to target, so that the markers of the second pass lie on
        // top of them.
        p.setPen(QPen(QColor(0, 255, 0), 1));
        for (int r = 1; r <= 15; ++r) {
            for (int c = 1; c <= 15; ++c) {
                const TacticsCell& cell = grid_[size_t(r - 1)][size_t(c - 1)];
                // Empty cells and targets outside 1..225 get no line; a group with men still gets
                // its marker in the second pass.
                if (cell.count > 0 && cell.target >= 1 && cell.target <= 225) {
                    // Decodes target = 15 × (row − 1) + column. Target 47 gives row 1 + 46 / 15 =
                    // 4 and column 47 − 45 = 2.
                    const int tr = 1 + (cell.target - 1) / 15;
                    const int tc = cell.target - 15 * (tr - 1);
                    p.drawLine(centre(r, c), centre(tr, tc));
                    p.setBrush(QColor(0, 255, 0));
                    // A small dot marks the target end of the line.
                    p.drawEllipse(centre(tr, tc), 2, 2);
                }
            }
        }
        p.setPen(Qt::NoPen);
        for (int r = 1; r <= 15; ++r) {
            for (int c = 1; c <= 15; ++c) {
                const TacticsCell& cell = grid_[size_t(r - 1)][size_t(c - 1)];
                if (cell.count <= 0) {
                    continue;
                }
                // Kind 1 is dark green; every other kind, knights and archers alike, is yellow.
                p.setBrush(cell.kind == 1 ? QColor(0, 191, 0) : QColor(255, 255, 0));
                p.drawEllipse(centre(r, c), 4, 4);
                // Archers become a ring by painting a dot of the field colour into the middle of
                // the yellow marker.
                if (cell.kind == 22) {
                    p.setBrush(QColor(0, 127, 0));
                    p.drawEllipse(centre(r, c), 2, 2);
                }
            }
        }
    }

  private:
    TacticsGrid grid_;
};

// Indexed by the low four bits of the options value, 0..3.
const char* const kMeleeTexts[] = {
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow", "No Final Melee"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow", "Final Melee: Attack Soldiers first"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow", "Final Melee: Attack Knights first"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow", "Final Melee: Attack Archers first")};
// Indexed by the high four bits of the options value, 0..3.
const char* const kRetreatTexts[] = {
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow", "Never retreats"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow", "Retreat: Always"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow",
                      "Retreat: When Enemy has at least double forces"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsSuggestionWindow",
                      "Retreat: When Enemy has at least double strenght")};
// The standard tactics are named by the rules.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Linear Front"), QT_TRANSLATE_NOOP("RuleText", "Wedge"),
    QT_TRANSLATE_NOOP("RuleText", "Enticement"), QT_TRANSLATE_NOOP("RuleText", "Reset")};

// standardTacticsName gives the rule key of standard tactics n, and ruleText turns it into the
// shown text.
QString tacticsName(int n) {
    return ruleText(standardTacticsName(n));
}

}  // namespace

QString TacticsSuggestionWindow::optionsText(int optionByte) {
    // Values beyond 3 act as 0 in the engine, and are shown so.
    const int melee = optionByte & 15;
    const int retreat = (optionByte >> 4) & 15;
    return QString("%1\n%2").arg(tr(kMeleeTexts[melee <= 3 ? melee : 0]),
                                 tr(kRetreatTexts[retreat <= 3 ? retreat : 0]));
}

QString TacticsSuggestionWindow::outcomeText(const TacticsOutcome& o) {
    // The singular wording is used only when exactly one battle was played; zero battles take the
    // plural.
    const QString pattern = o.battles == 1
                                ? tr("Won %1 of %2 battle; men lost: %3 of ours, %4 of theirs.")
                                : tr("Won %1 of %2 battles; men lost: %3 of ours, %4 of theirs.");
    // The arguments fill %1..%4 in order: wins, battles, our losses, their losses.
    return pattern.arg(o.wins).arg(o.battles).arg(o.ownLosses).arg(o.enemyLosses);
}

TacticsSuggestionWindow::TacticsSuggestionWindow(AppContext& ctx, const BattleDescriptor& setup,
                                                 const TacticsSuggestion& suggestion,
                                                 const QString& sideName, const QString& enemyName,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("TacticsSuggestionWindow");
    setWindowTitle(tr("Suggest Tactics"));
    setFixedSize(620, 466);
    ScreenLook::apply(*this, ctx, "BattleSimulatorScreen");

    auto* title = new QLabel(tr("Suggest Tactics"), this);
    title->setFont(ScreenLook::titleFont(14));
    // The title is at least 28 pixels tall, or taller if its font asks for more.
    title->setGeometry(14, 6, 590, std::max(28, title->sizeHint().height()));

    QString against;
    // Against standard tactics, the opponent names are listed in the order of
    // kAdviserStandardOpponents, the same order used for the result lines below.
    if (suggestion.againstStandard) {
        QStringList names;
        for (int n : kAdviserStandardOpponents) {
            names << tacticsName(n);
        }
        against = tr("Tactics for the %1. The %2's tactics are not known: every candidate "
                     "was played against the standard tactics sets (%3).")
                      .arg(sideName, enemyName, names.join(", "));
    } else {
        against = tr("Tactics for the %1, played against the %2's tactics as set.")
                      .arg(sideName, enemyName);
    }
    // When the search found nothing better, the note is appended to either wording.
    if (!suggestion.improved()) {
        against = tr("%1 No better tactics were found: the suggestion is the current tactics.")
                      .arg(against);
    }
    against_ = new QLabel(against, this);
    against_->setWordWrap(true);
    against_->setGeometry(14, 38, 592, 52);

    // Side 2 reads the defender's men and any other value reads the attacker's. Both pictures use
    // the same men, since only the tactics differ between them.
    const int side = suggestion.side;
    const BattleValues values = readDescriptor(setup);
    const BattleSideValues& own = side == 2 ? values.defender : values.attacker;
    // Column 0 is the starting trial and column 1 the suggested one.
    const TacticsTrial* trials[2] = {&suggestion.start, &suggestion.suggestion};
    const QString captions[2] = {tr("Current Tactics"), tr("Suggested Tactics")};
    for (int column = 0; column < 2; ++column) {
        const TacticsTrial& trial = *trials[column];
        // The columns start at x 14 and x 318.
        const int left = 14 + column * 304;
        auto* caption = new QLabel(captions[column], this);
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        caption->setGeometry(left, 94, 288, 22);

        auto* picture =
            new TacticsPreview(trial.tactics, own.soldiers, own.knights, own.archers, this);
        picture->move(left, 120);
        picture->setAccessibleName(column == 0 ? tr("Current Tactics picture")
                                               : tr("Suggested Tactics picture"));

        // Element 29, the last of the 30 tactic values, holds the melee and retreat options.
        options_[size_t(column)] = new QLabel(optionsText(trial.tactics[29]), this);
        options_[size_t(column)]->setWordWrap(true);
        options_[size_t(column)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The options text sits to the right of the 150-pixel picture, at the picture's height.
        options_[size_t(column)]->setGeometry(left + kPreviewSize + 8, 120, 130, kPreviewSize);

        summaries_[size_t(column)] = new QLabel(outcomeText(trial.outcome), this);
        summaries_[size_t(column)]->setWordWrap(true);
        summaries_[size_t(column)]->setGeometry(left, 276, 288, 36);
        // The picture's description repeats the summary, so a screen reader hears the outcome with
        // the picture.
        picture->setAccessibleDescription(summaries_[size_t(column)]->text());

        QStringList lines;
        // The loop is bounded by both lists, so neither is read past its end when their sizes
        // differ.
        for (size_t k = 0; k < trial.results.size() && k < suggestion.opponents.size(); ++k) {
            // 3 − side is the other side (1 ↔ 2). The opponent's tactics are set first, then this
            // trial's tactics on its own side.
            const BattleDescriptor fought = withTactics(
                withTactics(setup, 3 - side, suggestion.opponents[k]), side, trial.tactics);
            QString line = QString::fromStdString(landBattleResultLine(
                readDescriptor(fought), trial.results[k], resultWordingOnScreen()));
            // The "Against …" prefix is added only when the opponents are the standard sets and k
            // falls within that list.
            if (suggestion.againstStandard && k < kAdviserStandardOpponents.size()) {
                line = tr("Against %1: %2").arg(tacticsName(kAdviserStandardOpponents[k]), line);
            }
            lines << line;
        }
        // A blank line separates the battles.
        auto* box = new QPlainTextEdit(lines.join("\n\n"), this);
        box->setReadOnly(true);
        box->setGeometry(left, 314, 288, 96);
        box->setAccessibleName(column == 0 ? tr("results of the current tactics")
                                           : tr("results of the suggested tactics"));
        results_[size_t(column)] = box;
    }

    edit_ = new QPushButton(tr("Take into Tactics Editor"), this);
    edit_->setGeometry(14, 424, 220, 30);
    apply_ = new QPushButton(tr("Apply"), this);
    apply_->setGeometry(330, 424, 130, 30);
    close_ = new QPushButton(tr("Close"), this);
    close_->setGeometry(476, 424, 130, 30);
    edit_->setAccessibleDescription(
        tr("Applies the suggested tactics and opens them in the editor"));
    apply_->setAccessibleDescription(tr("Gives the army the suggested tactics"));
    // Edit and Apply both accept; the caller tells them apart by choice().
    connect(edit_, &QPushButton::clicked, this, [this] {
        choice_ = Choice::Edit;
        accept();
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        choice_ = Choice::Apply;
        accept();
    });
    // Close rejects, leaving the answer at Close.
    connect(close_, &QPushButton::clicked, this, [this] {
        choice_ = Choice::Close;
        reject();
    });
    // Apply is the default button, so Enter applies the suggestion.
    apply_->setDefault(true);
    apply_->setFocus();
}

}  // namespace kv::ui
