#pragma once
// What changed for a family between the turn it last held and the turn it
// has just opened, as short lines a player reads before giving orders, and
// every family's score across the turns the player keeps. Both are built
// from the family's own turn files only: what fog of war hides stays hidden.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_state.h"

namespace kv {

enum class DigestKind {
    Note,  // a line that only explains (no earlier turn, ...)
    BattleWon,
    BattleLost,
    BattleUndecided,
    TerritoryGained,
    TerritoryLost,
    CastleGained,
    CastleLost,
    CastleChanged,  // raised, or knocked down a level
    ArmyLost,
    ShipLost,
    ShipLaunched,
    SpyLost,
    Treasury,  // the sum over every castle of the family
    Castle,    // gold, population and goods of one territory
    Forces,    // the family's armies, ships and spies (no earlier turn)
    // Alerts: listed first, each leads to its place or message.
    PlayerMessage,     // a message another family sent
    EnemyNear,         // a foreign army in or next to an own territory
    CastleThreatened,  // an own castle with foreign armies in or next to it
    TaxHint,           // an own castle that collects no tax
};

// Alerts, and lost lands, go to the top of the digest.
inline bool isAlert(DigestKind k) {
    return k == DigestKind::TerritoryLost || k == DigestKind::CastleLost ||
           k == DigestKind::PlayerMessage || k == DigestKind::EnemyNear ||
           k == DigestKind::CastleThreatened || k == DigestKind::TaxHint;
}

struct DigestLine {
    DigestKind kind = DigestKind::Note;
    std::string text;
    int area = 0;     // map area 1..146 the line is about, 0 none
    int message = 0;  // 1-based IN message the line comes from, 0 none
};

struct TurnDigest {
    int turn = 0;           // the turn just opened
    int previousTurn = -1;  // the turn compared with, -1 when there was none
    std::vector<DigestLine> lines;
};

// `previous` is the family's view of an earlier turn (its archived turn file)
// or null when there is none; `current` the turn just opened. Battles come
// from the current turn's events, so they are listed with or without an
// earlier turn; without one the rest describes the position as it stands.
TurnDigest computeTurnDigest(const GameState* previous, const GameState& current, int family);

// What asks for the player's attention in the turn just opened, from that
// turn alone: messages of other families, foreign armies seen in or next to
// own land, own castles those armies stand by, castles taxing nothing. Lost
// territories need the earlier turn and come from computeTurnDigest.
std::vector<DigestLine> turnAlerts(const GameState& current, int family);

// How a battle carried in an event ended for `family`, fought again from its
// descriptor (the engines draw no random numbers). Nothing when the event is
// not a battle or the family took no part in it.
struct BattleOutcome {
    DigestKind result = DigestKind::BattleUndecided;
    int kind = 0;                     // battle kind 1..5
    int place = 0;                    // map area
    int enemy = 0;                    // the other family, 9 when unknown
    bool attacked = false;            // the family's side attacked
    int ownBefore = 0, ownAfter = 0;  // men, or ship damage for a sea battle
    int enemyBefore = 0, enemyAfter = 0;
    bool castleFell = false;  // taken or knocked down a level
};
std::optional<BattleOutcome> battleOutcome(const Message& event, int family);

// The family's newest archived turn below `turn` (OLDTURNd/KVnnnnn.OLD),
// read whole; nothing when there is none or it cannot be read, with the
// reason in `why` when given.
std::optional<GameState> readPreviousTurn(const std::filesystem::path& dir, int family, int turn,
                                          std::string* why = nullptr);

// One score table: the turn it was made for and every family's score; a
// family the table leaves out (eliminated) has no score.
struct ScoreTurn {
    int turn = 0;
    std::array<std::optional<int>, kFamilyCount> score{};
};

// The score table event among the state's IN messages, read back from its
// text; nothing when the turn carries none or it cannot be read.
std::optional<ScoreTurn> scoreTableOf(const GameState& state);

// Score tables of the family's archived turns below `current`'s turn (at
// most `maxTurns` of the newest) and of `current`, oldest first, one per
// turn. Missing or damaged archives are skipped.
std::vector<ScoreTurn> readScoreHistory(const std::filesystem::path& dir, int family,
                                        const GameState& current, int maxTurns = 30);

}  // namespace kv
