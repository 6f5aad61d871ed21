#pragma once
// "Suggest Tactics": the tactics adviser's answer for one army of the Battle
// Simulator, the current tactics and the suggested ones side by side, each
// with its picture, its options and the results of its battles. The player
// applies the suggestion, takes it into the Tactics editor, or closes.
#include <QDialog>
#include <QString>
#include <array>

#include "battles/tactics_adviser.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kv::ui {

struct AppContext;

class TacticsSuggestionWindow : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { Close, Apply, Edit };

    // `setup` is the descriptor the suggestion was searched for; `sideName`
    // says whose tactics they are ("Attacker"), `enemyName` the other side.
    TacticsSuggestionWindow(AppContext& ctx, const BattleDescriptor& setup,
                            const TacticsSuggestion& suggestion, const QString& sideName,
                            const QString& enemyName, QWidget* parent = nullptr);

    Choice choice() const { return choice_; }

    // For tests: the texts shown and the buttons.
    QLabel* againstLabel() const { return against_; }
    QLabel* summaryLabel(int column) const { return summaries_[size_t(column)]; }
    QLabel* optionsLabel(int column) const { return options_[size_t(column)]; }
    QPlainTextEdit* resultsBox(int column) const { return results_[size_t(column)]; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* closeButton() const { return close_; }

    // The text of a tactics' melee and retreat options.
    static QString optionsText(int optionByte);
    // "Won 1 of 1 battle; men lost: 40 of ours, 120 of theirs."
    static QString outcomeText(const TacticsOutcome& o);

  private:
    Choice choice_ = Choice::Close;
    QLabel* against_ = nullptr;
    std::array<QLabel*, 2> summaries_{};
    std::array<QLabel*, 2> options_{};
    std::array<QPlainTextEdit*, 2> results_{};
    QPushButton* edit_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kv::ui
