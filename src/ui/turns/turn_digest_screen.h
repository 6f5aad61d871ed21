#pragma once
// The turn digest: shown over the Map when a new turn is opened, it lists
// what changed for the family since the last turn it kept (battles, lands,
// castles, units, gold, people and goods) and charts every family's score
// across the kept turns. A line leads to its place on the Map or to its
// event on the Messages screen. It never holds the player up: it is not
// modal, and OK, Escape or the window's close button put it away.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "gamedata/session.h"
#include "turns/turn_digest.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kv::ui {

struct AppContext;

// Families with the same score in a turn are drawn this many pixels apart,
// around the true height, in family order: equal lines stay visible.
constexpr double kEqualScoreGap = 4.0;
double equalScoreOffset(const ScoreTurn& turn, int family);

// Every family's score per turn, one line per family in its colour and
// marker shape, with a legend of the family names and labelled axes.
class ScoreChart : public QWidget {
    Q_OBJECT
  public:
    explicit ScoreChart(std::vector<ScoreTurn> history, QWidget* parent = nullptr);
    const std::vector<ScoreTurn>& history() const { return history_; }
    // Families that have a score in at least one turn, in family order.
    std::vector<int> charted() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ScoreTurn> history_;
};

class TurnDigestScreen : public QDialog {
    Q_OBJECT
  public:
    // `note`: why no earlier turn could be compared, shown under the heading.
    TurnDigestScreen(AppContext& ctx, TurnDigest digest, std::vector<ScoreTurn> history,
                     const QString& note = QString(), QWidget* parent = nullptr);

    const TurnDigest& digest() const { return digest_; }
    QListWidget* lineList() const { return list_; }
    QLabel* heading() const { return heading_; }
    QPushButton* okButton() const { return ok_; }
    ScoreChart* chart() const { return chart_; }

    // What a click on line `row` (0-based) does: the Map on its area, or the
    // Messages screen on its event, through the navigator; the digest steps
    // aside (hides) so that the place can be seen.
    void followLine(int row);
    // True while the session still plays the turn this digest was made for.
    bool belongsTo(const Session& session) const;

  private:
    AppContext& ctx_;
    TurnDigest digest_;
    int family_ = 0;
    GameHeader header_;
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    ScoreChart* chart_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Builds the digest of the session's turn (compared with the family's newest
// kept turn before it) with the score history and shows it without waiting.
// Put away, it is only hidden; a new one replaces it.
TurnDigestScreen* showTurnDigest(AppContext& ctx, QWidget* parent);
// Shows again the digest made when the session's turn was opened; false when
// there is none (the turn was resumed, or is an old one).
bool reopenTurnDigest(AppContext& ctx, QWidget* parent);

}  // namespace kv::ui
