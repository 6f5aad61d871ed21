#include "turns/turn_status.h"

#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/kept_aside.h"
#include "gamedata/turn_files.h"
#include "turns/turn_manager.h"

namespace kv {

namespace {

std::string turnWords(int turn) {
    return "turn " + std::to_string(turn);
}

void append(std::string& text, const std::string& part) {
    text += text.empty() ? part : "; " + part;
}

// Whether the opened turn is still exactly what Close All Turns archived of
// it: its orders then went out in the closed turn. Missing or unreadable
// files answer no.
bool openedAsClosed(const std::filesystem::path& dir, int family, const GameHeader& opened) {
    GameState openedState;
    GameState archived;
    return ReadGameFile(oldTurnFile(dir, family, opened.turnNumber()), archived) &&
           archived.header == opened && ReadGameFile(openedTurnFile(dir, family), openedState) &&
           openedState == archived;
}

// Whether a closed turn of this very turn was refused and kept aside.
bool closedTurnKeptAside(const std::filesystem::path& dir, int family, const GameHeader& opened) {
    const std::string prefix = closedTurnFile(dir, family).stem().string();
    for (const KeptFile& k : listKeptAside(dir)) {
        if (k.path.filename().string().rfind(prefix, 0) == 0 && k.path.extension() == ".DAT") {
            if (const auto h = readHeader(k.path); h && *h == opened) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

FamilyTurnStatus describeFamilyTurn(const std::filesystem::path& dir, int family,
                                    const GameState* game, bool computerPlayer) {
    FamilyTurnStatus s;
    if (!isFamily(family)) {
        return s;
    }
    if (computerPlayer) {
        s.text = s.shortText = "computer player";
        return s;
    }
    const std::string closedName = closedTurnFile(dir, family).filename().string();
    int closedTurn = -1;
    if (game) {
        const ClosedTurn ct = loadClosedTurn(dir, family, game->header, *game);
        switch (ct.status) {
            case ClosedTurn::Status::Missing:
                break;
            case ClosedTurn::Status::Corrupted:
                s.closed = FamilyTurnStatus::Closed::Refused;
                s.text = "refused: " + closedName + " is damaged";
                break;
            case ClosedTurn::Status::HeaderDiffers:
                s.closed = FamilyTurnStatus::Closed::Refused;
                s.text =
                    "refused: closed turn of " + turnWords(ct.state.header.turnNumber()) +
                    (ct.state.header.turnNumber() == game->header.turnNumber() ? " of another game"
                                                                               : "") +
                    ", the game is at " + turnWords(game->header.turnNumber());
                break;
            case ClosedTurn::Status::Refused:
                s.closed = FamilyTurnStatus::Closed::Refused;
                s.text = "refused: " + ct.reason;
                break;
            case ClosedTurn::Status::Accepted:
                s.closed = FamilyTurnStatus::Closed::Ready;
                closedTurn = ct.state.header.turnNumber();
                s.text = "closed turn of " + turnWords(closedTurn) + " ready";
                break;
        }
    } else if (fileExists(closedTurnFile(dir, family))) {
        if (const auto h = readHeader(closedTurnFile(dir, family))) {
            s.closed = FamilyTurnStatus::Closed::Ready;
            closedTurn = h->turnNumber();
            s.text = "closed turn of " + turnWords(closedTurn) + " ready";
        } else {
            s.closed = FamilyTurnStatus::Closed::Refused;
            s.text = "refused: " + closedName + " is damaged";
        }
    }
    bool noClosedTurn = s.closed == FamilyTurnStatus::Closed::None;
    if (noClosedTurn) {
        s.text = "no closed turn";
    }

    if (const auto opened = readHeader(openedTurnFile(dir, family))) {
        const int turn = opened->turnNumber();
        const bool stale =
            game ? *opened != game->header : staleTurnNote(dir, family, *opened).has_value();
        // The hot-seat round leaves the opened turn behind once it is closed
        // and a new turn made: that is no stale turn, its orders were taken
        // (or, in a player's directory, sent), unless its closed turn was
        // refused or the turn was played on after closing.
        const bool closedBefore =
            stale && noClosedTurn && (!game || turn < game->header.turnNumber()) &&
            openedAsClosed(dir, family, *opened) && !closedTurnKeptAside(dir, family, *opened);
        if (closedBefore) {
            noClosedTurn = false;
            s.text = game ? "orders of " + turnWords(turn) + " used" : turnWords(turn) + " closed";
        } else if (stale) {
            s.staleOpen = true;
            append(s.text, turnWords(turn) + " still open (stale)");
        } else if (closedTurn != turn) {
            append(s.text, turnWords(turn) + " open, not closed yet");
        } else if (fileExists(oldTurnFile(dir, family, turn)) &&
                   !openedAsClosed(dir, family, *opened)) {
            append(s.text, turnWords(turn) + " played on after closing: close it again");
        }
    } else if (fileExists(openedTurnFile(dir, family))) {
        append(s.text, "opened turn damaged");
    }
    if (const auto fresh = readHeader(playerTurnFile(dir, family))) {
        // Beside a ready closed turn of the same turn the new one is only a copy.
        if ((!game || *fresh == game->header) && closedTurn != fresh->turnNumber()) {
            append(s.text, "new " + turnWords(fresh->turnNumber()) + " to open");
        }
    }
    // A family that was never dealt a territory, or has lost everything, gets
    // no turn files: say so, rather than wait for a turn that cannot come.
    if (game && s.text == "no closed turn" && findEliminated(*game)[family - 1]) {
        s.text = s.shortText = "out of the game: no territory, army or ship";
        return s;
    }
    const std::string none = "no closed turn; ";
    s.shortText = noClosedTurn && s.text.rfind(none, 0) == 0 ? s.text.substr(none.size()) : s.text;
    return s;
}

std::array<FamilyTurnStatus, kFamilyCount> describeFamilyTurns(
    const std::filesystem::path& dir, const std::array<bool, kFamilyCount>& computerPlayer) {
    GameState game;
    const bool haveGame = fileExists(gameFile(dir)) && ReadGameFile(gameFile(dir), game).ok;
    std::array<FamilyTurnStatus, kFamilyCount> out;
    for (int f = 1; f <= kFamilyCount; ++f) {
        out[f - 1] = describeFamilyTurn(dir, f, haveGame ? &game : nullptr, computerPlayer[f - 1]);
    }
    return out;
}

}  // namespace kv
