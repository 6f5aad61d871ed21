/*
 * Builds the two summary events of each turn. rankFamilies counts each family's territories,
 * castles, armies and ships in the game state and weighs them into a score. scoreTableText lays
 * that ranking out in fixed-width columns, and playersListText lists who plays each family still
 * in the game. updateScore and sendPlayersNames each open a logged phase, write one progress dot
 * per item, and then pass their text to the shared helper, which delivers it to every family's
 * in-box and appends it to the log.
 */
#include "turns/score.h"

#include <algorithm>

#include "gamedata/world_tables.h"
#include "turns/events.h"

namespace kv {

// Row f-1 holds family f until the final sort reorders the rows. Every family gets a row, even one
// that owns nothing, so skipping eliminated families is left to the callers.
std::array<ScoreRow, kFamilyCount> rankFamilies(const GameState& state) {
    std::array<ScoreRow, kFamilyCount> rows{};
    for (int f = 1; f <= kFamilyCount; ++f) {
        rows[f - 1].family = f;
    }
    for (const Territory& t : state.territories) {
        if (isFamily(t.owner)) {
            ScoreRow& r = rows[t.owner - 1];
            ++r.territories;
            // Only levels from Donjon through DoubleDefenced count as castles. A territory at any
            // other level, such as one without a castle, adds to territories but not to castles.
            if (t.castleLevel >= Donjon && t.castleLevel <= DoubleDefenced) {
                ++r.castles;
            }
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        ScoreRow& r = rows[f - 1];
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            r.armies += state.army(f, n).exists() ? 1 : 0;
            r.ships += state.ship(f, n).exists() ? 1 : 0;
        }
        // Example: 3 territories, 1 castle, 2 armies and 1 ship give 30 + 50 + 2 + 5 = 87.
        r.score = 10 * r.territories + 50 * r.castles + r.armies + 5 * r.ships;
    }
    // stable_sort keeps the families' numeric order among equal scores, so on a tie the lower
    // family number is listed first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ScoreRow& a, const ScoreRow& b) { return a.score > b.score; });
    return rows;
}

std::string scoreTableText(const GameState& state, const std::array<bool, kFamilyCount>& eliminated,
                           int newTurn) {
    std::string text = eventHeader(newTurn);
    // The name column is 8 wide, followed by four columns of 4 and a score column of 9.
    // scoreTableOf in the digest finds this exact header and reads rows back by these widths, so
    // both places must change together.
    text += "Family   Cas Ter Shi Arm    Score";
    text += kCrLf;
    text += std::string(33, '-') + kCrLf;
    for (const ScoreRow& r : rankFamilies(state)) {
        if (eliminated[r.family - 1]) {
            continue;
        }
        text += padRight(world().familyName(r.family), 8) + numRight(r.castles, 4) +
                numRight(r.territories, 4) + numRight(r.ships, 4) + numRight(r.armies, 4) +
                numRight(r.score, 9) + kCrLf;
    }
    return text;
}

std::string playersListText(const std::array<bool, kFamilyCount>& eliminated,
                            const std::array<bool, kFamilyCount>& computerPlayer,
                            const std::array<std::string, kFamilyCount>& playerNames, int newTurn,
                            const std::array<std::string, kFamilyCount>& computerLevel) {
    std::string text = eventHeader(newTurn);
    text += std::string("Players' infos") + kCrLf;
    text += std::string("================") + kCrLf + kCrLf;
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (eliminated[f - 1]) {
            continue;
        }
        text += world().familyName(f) + kCrLf;
        text += std::string("--------") + kCrLf;
        // A computer family shows its level in brackets instead of a player name. An empty level
        // gives the bare "[Computer Player]" tag.
        std::string who = playerNames[f - 1];
        if (computerPlayer[f - 1]) {
            who = computerLevel[f - 1].empty() ? std::string("[Computer Player]")
                                               : "[Computer Player: " + computerLevel[f - 1] + "]";
        }
        text += who + kCrLf + kCrLf;
    }
    // Lines are separated by CR LF, unlike the score table's: the empty line
    // after the last family ends the text.
    text.resize(text.size() - 2);
    return text;
}

namespace {

void sendToAllAndLog(TurnContext& ctx, const std::string& text) {
    for (int f = 1; f <= kFamilyCount; ++f) {
        ctx.deliverEvent(f, text);
    }
    // The log gets an empty line before the text and a line break after it, so consecutive events
    // stay apart.
    ctx.log.write(std::string(kCrLf) + kCrLf);
    ctx.log.write(text);
    ctx.log.write(kCrLf);
    ctx.pulse();
}

}  // namespace

void updateScore(TurnContext& ctx) {
    ctx.beginPhase("Updating Score");
    // This loop only writes one progress dot per territory. The score itself is computed in one
    // pass inside scoreTableText.
    for (int t = 1; t <= kTerritoryCount; ++t) {
        ctx.step();
    }
    sendToAllAndLog(ctx, scoreTableText(ctx.master, ctx.eliminated, ctx.newTurn));
}

void sendPlayersNames(TurnContext& ctx) {
    ctx.beginPhase("Sending messages with Players' Names");
    for (int f = 1; f <= kFamilyCount; ++f) {
        ctx.step();
    }
    sendToAllAndLog(ctx, playersListText(ctx.eliminated, ctx.computerPlayer, ctx.playerNames,
                                         ctx.newTurn, ctx.computerLevel));
}

}  // namespace kv
