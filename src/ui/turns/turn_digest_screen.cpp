/*
 * Builds the non-modal dialog that lists what changed for the player's family since its last kept
 * turn, and draws a chart of every family's score across the kept turns. showTurnDigest reads the
 * previous turn and the score history, computes the digest, deletes any earlier digest under the
 * same parent and shows a new TurnDigestScreen. Each list row carries a message id or an area, and
 * followLine hands it to the navigator and then hides the dialog. reopenTurnDigest later finds
 * that hidden dialog again by comparing the family and header it saved with the session.
 * ScoreChart paints from its own copy of the history and uses equalScoreOffset to pull tied scores
 * apart.
 */
#include "ui/turns/turn_digest_screen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <algorithm>

#include "gamedata/world_tables.h"
#include "ui/common/app_context.h"
#include "ui/common/screen_look.h"
#include "ui/turns/turn_texts.h"

namespace kv::ui {

namespace {

// The dialog has a fixed size, and every child below is placed in absolute pixels against these
// two values.
constexpr int kWidth = 480;
constexpr int kHeight = 460;
// The legend runs under the plot, four families to a row.
constexpr int kLegendColumns = 4;

// The chart line and its legend swatch both take their colour from here, so they always match for
// a family.
QColor colourOf(int family) {
    const Rgb c = world().familyColour(family);
    return {c.r, c.g, c.b};
}

// Won in green, lost in red, the rest in the screen's own yellow.
QColor lineColour(DigestKind kind) {
    // Threats are drawn orange and player messages blue. Any kind not listed falls to the default,
    // which is the plain text colour.
    switch (kind) {
        case DigestKind::BattleWon:
        case DigestKind::TerritoryGained:
        case DigestKind::CastleGained:
        case DigestKind::ShipLaunched:
            return {150, 235, 120};
        case DigestKind::BattleLost:
        case DigestKind::TerritoryLost:
        case DigestKind::CastleLost:
        case DigestKind::ArmyLost:
        case DigestKind::ShipLost:
        case DigestKind::SpyLost:
            return {255, 140, 110};
        case DigestKind::EnemyNear:
        case DigestKind::CastleThreatened:
            return {255, 185, 90};
        case DigestKind::PlayerMessage:
            return {160, 215, 255};
        case DigestKind::Note:
            return ScreenLook::text().lighter(120);
        default:
            return ScreenLook::text();
    }
}

// One marker shape per family, so that lines that meet stay apart.
void drawMarker(QPainter& p, const QPointF& at, int family, const QColor& colour) {
    // r is the radius in pixels. The triangle and the diamond reach r + 1 so that they look about
    // as large as the circle and the square.
    const double r = 3.5;
    p.save();
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    // Families are 1-based. Family 1 maps to case 0 and family 6 to case 1 ((6 - 1) % 4), so
    // families four apart share a shape.
    switch ((family - 1) % 4) {
        case 0:
            p.drawEllipse(at, r, r);
            break;
        case 1:
            p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
            break;
        case 2:
            p.drawPolygon(QPolygonF(
                {at + QPointF(0, -r - 1), at + QPointF(r + 1, r), at + QPointF(-r - 1, r)}));
            break;
        default:
            p.drawPolygon(QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, 0),
                                     at + QPointF(0, r + 1), at + QPointF(-r - 1, 0)}));
            break;
    }
    // The hollow look is a 1.3-pixel dot in the chart's background colour over the filled shape,
    // so families 1 and 5 differ only by that dot.
    if (family > 4) {  // families 5..8 repeat the shapes hollow
        p.setBrush(ScreenLook::background().darker(140));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at, 1.3, 1.3);
    }
    // Restoring matters because paintEvent strokes the family's path right after the markers, and
    // it relies on the 2-pixel family pen it set before calling.
    p.restore();
}

}  // namespace

// Returns the vertical pixel shift for this family's point so that tied families sit symmetrically
// around the true height. It returns 0 when the family is invalid or has no score that turn. For
// example, if families 2, 5 and 7 tie, same is 3 and they get (0 - 1) * 4 = -4, (1 - 1) * 4 = 0
// and (2 - 1) * 4 = +4. A negative shift draws the point higher on screen.
double equalScoreOffset(const ScoreTurn& turn, int family) {
    if (!isFamily(family) || !turn.score[static_cast<size_t>(family - 1)]) {
        return 0;
    }
    const int mine = *turn.score[static_cast<size_t>(family - 1)];
    int same = 0;
    int before = 0;
    // An empty optional never equals mine, so families with no score are not counted. The family
    // itself matches, so same is at least 1.
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (turn.score[static_cast<size_t>(f - 1)] == mine) {
            ++same;
            before += f < family ? 1 : 0;
        }
    }
    // When two families tie, same is 2, which gives shifts of -2 and +2. When a family is untied,
    // same is 1 and before is 0, which gives 0.
    return (before - (same - 1) / 2.0) * kEqualScoreGap;
}

// ---- the chart ---------------------------------------------------------------

ScoreChart::ScoreChart(std::vector<ScoreTurn> history, QWidget* parent)
    : QWidget(parent), history_(std::move(history)) {
    setObjectName("ScoreChart");
    setToolTip(tr("Score of every family in the turns you keep (from the score tables)"));
    // The chart in words for a screen reader: each family's score from the
    // first kept turn to the last.
    setAccessibleName(tr("Score chart"));
    // The description is built once, here, from the history. It holds one sentence per charted
    // family, and each sentence lists only the turns in which that family has a score.
    QStringList lines;
    for (int f : charted()) {
        QStringList scores;
        for (const ScoreTurn& t : history_) {
            if (const auto& score = t.score[size_t(f - 1)]) {
                scores << tr("turn %1: %2").arg(t.turn).arg(*score);
            }
        }
        lines << QString::fromStdString(world().familyName(f)) + ", " + scores.join(", ");
    }
    // When no family has any score, lines is empty and the tooltip text is used instead.
    setAccessibleDescription(lines.isEmpty() ? toolTip() : lines.join(". ") + ".");
}

// A family is charted if at least one kept turn has a score for it. A family with no score in any
// turn gets neither a line nor a legend entry.
std::vector<int> ScoreChart::charted() const {
    std::vector<int> families;
    for (int f = 1; f <= kFamilyCount; ++f) {
        const bool any = std::any_of(history_.begin(), history_.end(), [f](const ScoreTurn& t) {
            return t.score[static_cast<size_t>(f - 1)].has_value();
        });
        if (any) {
            families.push_back(f);
        }
    }
    return families;
}

void ScoreChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ScreenLook::background().darker(140));
    p.setPen(ScreenLook::frameGrey());
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics fm(font());
    const std::vector<int> families = charted();
    // Both an empty history and a history without any scores end here, after the background and
    // frame have been painted.
    if (history_.empty() || families.empty()) {
        p.setPen(ScreenLook::text());
        p.drawText(rect(), Qt::AlignCenter, tr("No score table kept yet"));
        return;
    }
    // top becomes the highest score over all turns and families, with missing scores counting as
    // 0. The floor of 10 keeps yOf's division by top away from zero and stops a flat all-zero
    // chart from stretching.
    int top = 0;
    for (const ScoreTurn& t : history_) {
        for (const auto& s : t.score) {
            top = std::max(top, s.value_or(0));
        }
    }
    top = std::max(10, top);

    // Plot area: room for the score labels on the left, the turn labels
    // and the legend below.
    const int legendRows =
        (static_cast<int>(families.size()) + kLegendColumns - 1) / kLegendColumns;
    // The left column is wide enough for both the top score and the word "Score", plus 6 pixels.
    // For example, five charted families give (5 + 3) / 4 = 2 legend rows, and the plot leaves 3
    // text lines free below it.
    const int labelWidth =
        std::max(fm.horizontalAdvance(QString::number(top)), fm.horizontalAdvance(tr("Score"))) + 6;
    const QRect plot(labelWidth + 4, 8, width() - labelWidth - 16,
                     height() - fm.height() * (1 + legendRows) - 16);
    p.setPen(ScreenLook::text());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // Room above the top score for families drawn apart there.
    const int headroom = static_cast<int>(kEqualScoreGap * kFamilyCount / 2);
    // yOf(top) works out to plot.top() + headroom, so this label sits level with the highest
    // score. The strip above it holds the tied families that are shifted upwards.
    p.drawText(QRect(0, plot.top() + headroom - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(top));
    p.drawText(QRect(0, plot.bottom() - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, "0");
    // The axes say what they count.
    p.drawText(QRect(0, plot.center().y() - fm.height() / 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, tr("Score"));
    // "Turn" shares the label column and sits on the same row as the turn numbers.
    p.drawText(QRect(0, plot.bottom() + 2, labelWidth, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, tr("Turn"));

    // A single turn is centred. Otherwise the turns spread across the plot with a 6-pixel inset.
    // For example, with a plot 412 wide and n = 3, x is left + 6, left + 206 and left + 406.
    const int n = static_cast<int>(history_.size());
    const auto xOf = [&](int i) {
        return n == 1 ? plot.center().x()
                      : plot.left() + 6 + (plot.width() - 12) * i / std::max(1, n - 1);
    };
    // A score of 0 maps to plot.bottom(), and top maps to plot.top() + headroom. The result is a
    // double so that the small tie offsets survive.
    const auto yOf = [&](int score) {
        return plot.bottom() - static_cast<double>(plot.height() - headroom) * score / top;
    };
    // Turn numbers under the axis, thinned out so that they never overlap.
    const int labelEvery =
        std::max(1, (fm.horizontalAdvance("0000") * n) / std::max(1, plot.width()) + 1);
    // labelEvery is roughly how many turns one four-digit label spans, plus one. For example,
    // labels 28 wide with n = 40 on a 412-pixel plot give 1120 / 412 = 2, plus 1, so every third
    // turn is labelled.
    for (int i = 0; i < n; i += labelEvery) {
        const QString t = QString::number(history_[static_cast<size_t>(i)].turn);
        p.drawText(QRect(xOf(i) - 20, plot.bottom() + 2, 40, fm.height()), Qt::AlignCenter, t);
    }

    // Each family gets one path. A turn with no score ends the current run, so the next scored
    // turn starts a new piece with moveTo.
    for (int f : families) {
        const QColor c = colourOf(f);
        p.setPen(QPen(c, 2));
        QPainterPath path;
        bool drawing = false;
        for (int i = 0; i < n; ++i) {
            const ScoreTurn& turn = history_[static_cast<size_t>(i)];
            const auto& s = turn.score[static_cast<size_t>(f - 1)];
            if (!s) {
                drawing = false;  // out of the game that turn: a gap
                continue;
            }
            // The tie offset is added to the true height, so tied families stay visible next to
            // each other.
            const QPointF point(xOf(i), yOf(*s) + equalScoreOffset(turn, f));
            if (drawing) {
                path.lineTo(point);
            } else {
                path.moveTo(point);
                drawing = true;
            }
            // Markers are painted as each point is reached. The path is stroked once, after the
            // loop.
            drawMarker(p, point, f, c);
        }
        // drawMarker restored the earlier brush. Clearing it here keeps the closed areas of a path
        // from being filled.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // Legend: a swatch and the name of every family charted.
    const int columnWidth = (width() - 16) / kLegendColumns;
    // The legend starts under the row of turn labels.
    const int legendTop = plot.bottom() + fm.height() + 6;
    for (size_t i = 0; i < families.size(); ++i) {
        const int f = families[i];
        // i % kLegendColumns picks the column and i / kLegendColumns picks the row. For example,
        // the sixth charted family (i = 5) lands in column 1 of row 1.
        const int lx = 8 + columnWidth * static_cast<int>(i % kLegendColumns);
        const int ly = legendTop + fm.height() * static_cast<int>(i / kLegendColumns);
        p.setPen(QPen(colourOf(f), 2));
        p.drawLine(lx, ly + fm.height() / 2, lx + 12, ly + fm.height() / 2);
        drawMarker(p, QPointF(lx + 6, ly + fm.height() / 2.0), f, colourOf(f));
        p.setPen(ScreenLook::text());
        p.drawText(QRect(lx + 16, ly, columnWidth - 16, fm.height()), Qt::AlignVCenter,
                   QString::fromStdString(world().familyName(f)));
    }
}

// ---- the screen ----------------------------------------------------------------

TurnDigestScreen::TurnDigestScreen(AppContext& ctx, TurnDigest digest,
                                   std::vector<ScoreTurn> history, const QString& note,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      ctx_(ctx),
      digest_(std::move(digest)),
      family_(ctx.session.playerFamily),
      header_(ctx.session.state.header) {
    setObjectName("TurnDigestScreen");
    setWindowTitle(tr("Since Your Last Turn"));
    setModal(false);
    setFixedSize(kWidth, kHeight);
    // The look is applied before any child exists, and ScreenLook::place runs last, once the
    // children are built.
    ScreenLook::apply(*this, ctx, "TurnDigestScreen");

    heading_ = new QLabel(this);
    QFont big = heading_->font();
    big.setPointSize(14);
    big.setBold(true);
    heading_->setFont(big);
    // This is the same family the constructor stored in family_, which belongsTo compares later.
    const int family = ctx.session.playerFamily;
    QString head = tr("%1 family - Turn #%2")
                       .arg(QString::fromStdString(world().familyName(family)))
                       .arg(digest_.turn);
    heading_->setText(head);
    heading_->setGeometry(14, 8, kWidth - 28, 26);

    auto* sub = new QLabel(this);
    sub->setObjectName("digestSince");
    sub->setWordWrap(true);
    // A negative previousTurn means there was nothing to compare with. The note then explains why,
    // or a generic text is used when the note is empty.
    sub->setText(digest_.previousTurn >= 0
                     ? tr("What changed since Turn #%1. Click a line to see it on the Map or "
                          "read its event; D on the Map shows this again.")
                           .arg(digest_.previousTurn)
                     : (note.isEmpty() ? tr("No earlier turn to compare with.")
                                       : digestText(note.toStdString())));
    sub->setGeometry(14, 34, kWidth - 28, 32);
    ScreenLook::markValueLabel(*sub);

    list_ = new QListWidget(this);
    list_->setObjectName("digestLines");
    list_->setGeometry(14, 70, kWidth - 28, 190);
    list_->setWordWrap(true);
    list_->setMouseTracking(true);
    // There is one item per digest line, in order. followLine relies on the list row being the
    // index into digest_.lines.
    for (const DigestLine& line : digest_.lines) {
        auto* item = new QListWidgetItem(digestText(line.text), list_);
        item->setForeground(lineColour(line.kind));
        // When a line has both a message and an area, the message wins, in the same order that
        // followLine checks.
        if (line.message != 0) {
            item->setToolTip(line.kind == DigestKind::PlayerMessage
                                 ? tr("Click to read this message on the Messages screen")
                                 : tr("Click to read this event on the Messages screen"));
        } else if (line.area != 0) {
            item->setToolTip(tr("Click to show %1 on the Map")
                                 .arg(QString::fromStdString(world().areaName(line.area))));
        }
    }
    // Both a click and activation by keyboard lead to followLine with the clicked row.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { followLine(list_->row(item)); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { followLine(list_->row(item)); });

    auto* chartCaption = new QLabel(tr("Score of the families, turn by turn"), this);
    chartCaption->setGeometry(14, 264, kWidth - 28, 18);
    // The chart takes the history by move and keeps its own copy for painting.
    chart_ = new ScoreChart(std::move(history), this);
    chart_->setGeometry(14, 284, kWidth - 28, 134);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setGeometry(kWidth - 104, kHeight - 36, 90, 28);
    ok_->setToolTip(tr("Put the digest away and play the turn"));
    // Enter belongs to the list (it follows a line), not to OK.
    ok_->setAutoDefault(false);
    // accept only hides the dialog and does not delete it, so reopenTurnDigest can find it again
    // among the parent's children.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ScreenLook::place(*this);
}

// A row out of range does nothing. This covers the -1 that list_->row returns for an item not in
// the list.
void TurnDigestScreen::followLine(int row) {
    if (row < 0 || row >= static_cast<int>(digest_.lines.size())) {
        return;
    }
    const DigestLine& line = digest_.lines[static_cast<size_t>(row)];
    Navigator& nav = ctx_.navigator;
    // If the navigator cannot open the message itself, the Messages screen is opened instead. For
    // an area, currentArea is set first so that the Map opens on that area.
    if (line.message != 0) {
        if (!nav.openMessage(line.message)) {
            nav.open(ScreenId::Messages);
        }
    } else if (line.area != 0) {
        if (!nav.openArea(line.area)) {
            ctx_.session.currentArea = line.area;
            nav.open(ScreenId::Map);
        }
    } else {
        // A line with neither a message nor an area leaves the dialog where it is.
        return;
    }
    // The place is what the player wants to see now; "D" on the Map brings
    // the digest back.
    hide();
}

// The family and header were copied when the dialog was built. Any change of family or turn, or
// viewing an old turn, makes this dialog stale.
bool TurnDigestScreen::belongsTo(const Session& session) const {
    return family_ == session.playerFamily && header_ == session.state.header &&
           !session.viewingOldTurn;
}

// The reason readPreviousTurn gives in why becomes the note under the heading. Without a previous
// turn, computeTurnDigest is given nullptr.
TurnDigestScreen* showTurnDigest(AppContext& ctx, QWidget* parent) {
    const Session& s = ctx.session;
    std::string why;
    const auto previous =
        readPreviousTurn(s.gameDirectory, s.playerFamily, s.state.header.turnNumber(), &why);
    TurnDigest digest = computeTurnDigest(previous ? &*previous : nullptr, s.state, s.playerFamily);
    auto history = readScoreHistory(s.gameDirectory, s.playerFamily, s.state);
    // One digest at a time: the one of an earlier opening is stale.
    if (parent != nullptr) {
        // With a null parent, no earlier dialog is searched for or deleted.
        for (TurnDigestScreen* old : parent->findChildren<TurnDigestScreen*>()) {
            delete old;
        }
    }
    auto* screen = new TurnDigestScreen(ctx, std::move(digest), std::move(history),
                                        QString::fromStdString(why), parent);
    // The dialog is raised and activated so that it appears above the screen that opened it.
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

// With no parent there is nowhere to search, so the result is false.
bool reopenTurnDigest(AppContext& ctx, QWidget* parent) {
    if (parent == nullptr) {
        return false;
    }
    // The first child whose saved family and header match the session is shown again.
    for (TurnDigestScreen* screen : parent->findChildren<TurnDigestScreen*>()) {
        if (screen->belongsTo(ctx.session)) {
            screen->show();
            screen->raise();
            screen->activateWindow();
            return true;
        }
    }
    return false;
}

}  // namespace kv::ui
