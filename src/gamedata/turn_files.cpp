/*
 * Names the files of a game directory and carries out a player's turn steps on them: opening a new
 * turn, playing or suspending an opened one, closing every opened turn and listing the archived
 * turns. Every path is derived from the directory and a family digit, so each step and the
 * stale-turn checks agree on which file is which. Turns are read into a fresh GameState and only
 * then handed over, so a failed read changes nothing. Closing takes a directory lock, writes an
 * archive copy of each opened turn before its closed copy, and reads that archive back later to
 * recognise a closed turn it wrote itself.
 */
#include "gamedata/turn_files.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/directory_lock.h"
#include "gamedata/game_file.h"
#include "gamedata/notes_file.h"

namespace kv {

namespace {

// Only the last digit is kept, so family 3 gives "3" in names such as KVPLA3.DAT.
std::string digit(int family) {
    return std::to_string(family % 10);
}

std::string fiveDigits(int turn) {
    char buf[8];
    // Adding 100000 before the second modulo keeps the result non-negative: turn 123 gives
    // "00123", turn 100123 gives "00123" and turn -1 gives "99999".
    std::snprintf(buf, sizeof buf, "%05d", (turn % 100000 + 100000) % 100000);
    return buf;
}

FileResult loadTurn(const Path& file, const Path& dir, int family, GameState& state,
                    uint8_t& saveFiller, const std::function<void()>& progress,
                    FileResult* notesResult, const Path* renameTo) {
    // Reading into a separate state keeps the caller's state and filler untouched when the read
    // fails.
    GameState fresh;
    uint8_t filler = 0;
    if (FileResult r = ReadGameFile(file, fresh, &filler, progress); !r) {
        return r;
    }
    // The rename comes after the good read and before `state` is replaced, so a failed rename also
    // leaves the caller's data as it was.
    if (renameTo) {
        if (FileResult r = renameFileDurably(file, *renameTo); !r) {
            return r;
        }
    }
    state = std::move(fresh);
    saveFiller = filler;
    // Notes are prepared only after the state is taken over; their result goes to `notesResult`
    // when given and never fails the load itself.
    FileResult notes = prepareNotes(dir, family, state);
    if (notesResult) {
        *notesResult = notes;
    }
    return {};
}

// True when `closed` is exactly what closing this directory's opened turn of
// its turn wrote: the archive of that turn without its incoming messages.
bool writtenByOwnClose(const Path& dir, int family, const GameState& closed) {
    // The archive of the closed turn's number is the copy this directory's close wrote first; with
    // its incoming messages removed it must equal the closed file exactly.
    GameState archived;
    if (!ReadGameFile(oldTurnFile(dir, family, closed.header.turnNumber()), archived)) {
        return false;
    }
    archived.inMessages.clear();
    return archived == closed;
}

std::string turnWords(int turn) {
    return "turn " + std::to_string(turn);
}

// Why the opened turn `opened` of the family must not be closed, if it must not.
std::optional<std::string> reasonToLeave(const Path& dir, int family, const GameState& opened,
                                         const std::optional<GameHeader>& game) {
    const std::string openName = openedTurnFile(dir, family).filename().string();
    const std::string closedName = closedTurnFile(dir, family).filename().string();
    const int turn = opened.header.turnNumber();
    // A stale opened turn is left alone before any closed file is looked at.
    if (game && opened.header != *game) {
        return openName + " holds " + turnWords(turn) + " but the game is at " +
               turnWords(game->turnNumber()) + ": the turn is stale and was not closed";
    }
    GameState closed;
    // A missing or unreadable closed file poses no conflict, so the opened turn may be closed over
    // it.
    if (!fileExists(closedTurnFile(dir, family)) ||
        !ReadGameFile(closedTurnFile(dir, family), closed)) {
        return std::nullopt;
    }
    const int closedTurn = closed.header.turnNumber();
    // A closed file of a later turn, for example turn 15 against an opened turn 14, is kept.
    if (closedTurn > turn) {
        return closedName + " of " + turnWords(closedTurn) + " is newer than " + openName + " of " +
               turnWords(turn) + ": it was kept and the opened turn was not closed";
    }
    // A closed file of the same header is replaced only when it matches this directory's own
    // archive; closed files of an older turn fall through and are replaced.
    if (closed.header == opened.header && !writtenByOwnClose(dir, family, closed)) {
        return closedName + " of " + turnWords(closedTurn) +
               " came from elsewhere (mailed or imported): it was kept and the opened turn was "
               "not closed";
    }
    return std::nullopt;
}

}  // namespace

std::optional<GameHeader> readHeader(const Path& file) {
    GameState state;
    if (!fileExists(file) || !ReadGameFile(file, state)) {
        return std::nullopt;
    }
    return state.header;
}

std::optional<std::string> staleTurnNote(const Path& dir, int family, const GameHeader& h) {
    // Where the game file is readable, its header alone decides; the waiting player turn is
    // checked only in a directory without one.
    if (const auto game = readHeader(gameFile(dir))) {
        if (*game != h) {
            return "This is " + turnWords(h.turnNumber()) + " but the game is at " +
                   turnWords(game->turnNumber()) +
                   ": the turn is stale, and orders given in it will not be used.";
        }
        return std::nullopt;
    }
    if (!isFamily(family)) {
        return std::nullopt;
    }
    // A waiting KVPLAd.DAT makes the turn stale only when its turn number is greater, for example
    // turn 15 waiting while turn 14 is shown.
    if (const auto waiting = readHeader(playerTurnFile(dir, family));
        waiting && waiting->turnNumber() > h.turnNumber()) {
        return "This is " + turnWords(h.turnNumber()) + " but the new " +
               turnWords(waiting->turnNumber()) +
               " is waiting: the turn is stale, and orders given in it will not be used.";
    }
    return std::nullopt;
}

Path gameFile(const Path& dir) {
    return dir / "KVGAME.DAT";
}
Path oldGameFile(const Path& dir) {
    return dir / "KVGAME.OLD";
}
Path gameLogFile(const Path& dir) {
    return dir / "KVGAME.LOG";
}
Path playerTurnFile(const Path& dir, int f) {
    return dir / ("KVPLA" + digit(f) + ".DAT");
}
Path openedTurnFile(const Path& dir, int f) {
    return dir / ("KVOPN" + digit(f) + ".DAT");
}
Path closedTurnFile(const Path& dir, int f) {
    return dir / ("KVCLS" + digit(f) + ".DAT");
}
Path notesFile(const Path& dir, int f) {
    return dir / ("KVNOT" + digit(f) + ".DAT");
}
Path oldTurnDirectory(const Path& dir, int f) {
    return dir / ("OLDTURN" + digit(f));
}
Path oldTurnFile(const Path& dir, int f, int turn) {
    return oldTurnDirectory(dir, f) / ("KV" + fiveDigits(turn) + ".OLD");
}
Path oldNotesFile(const Path& dir, int f, int turn) {
    return oldTurnDirectory(dir, f) / ("KV" + fiveDigits(turn) + "N.OLD");
}

// The generator is reseeded from the clock before the draw, and the one value drawn is below 256,
// so it fits the byte.
uint8_t drawSaveFiller(Random& random) {
    random.reseedFromClock();
    return static_cast<uint8_t>(random.below(256));
}

FileResult prepareNotes(const Path& dir, int family, const GameState& state) {
    if (!isFamily(family)) {
        return FileResult::failure("no family " + std::to_string(family));
    }
    std::vector<int> keys;
    // Unit numbers run from 1 to kUnitsPerFamily; each free army, ship or spy slot adds its own
    // note key, so notes of units that exist are kept.
    for (int n = 1; n <= kUnitsPerFamily; ++n) {
        if (!state.army(family, n).exists()) {
            keys.push_back(notesKeyOfArmy(n));
        }
        if (!state.ship(family, n).exists()) {
            keys.push_back(notesKeyOfShip(n));
        }
        if (!state.spy(family, n).exists()) {
            keys.push_back(notesKeyOfSpy(n));
        }
    }
    return clearNotes(notesFile(dir, family), keys);
}

FileResult OpenTurn(const Path& dir, int family, GameState& state, uint8_t& saveFiller,
                    const std::function<void()>& progress, FileResult* notesResult) {
    if (!isFamily(family)) {
        return FileResult::failure("no family " + std::to_string(family));
    }
    const Path opened = openedTurnFile(dir, family);
    // Passing the opened path makes loadTurn rename KVPLAd.DAT to KVOPNd.DAT after a good read.
    return loadTurn(playerTurnFile(dir, family), dir, family, state, saveFiller, progress,
                    notesResult, &opened);
}

FileResult PlayTurn(const Path& dir, int family, GameState& state, uint8_t& saveFiller,
                    const std::function<void()>& progress, FileResult* notesResult) {
    if (!isFamily(family)) {
        return FileResult::failure("no family " + std::to_string(family));
    }
    // No rename target is passed, so KVOPNd.DAT stays where it is.
    return loadTurn(openedTurnFile(dir, family), dir, family, state, saveFiller, progress,
                    notesResult, nullptr);
}

FileResult SuspendTurn(const Path& dir, int family, const GameState& state, uint8_t& saveFiller,
                       Random& random, const std::function<void()>& progress) {
    if (!isFamily(family)) {
        return FileResult::failure("no family " + std::to_string(family));
    }
    // The new filler is stored in the caller's variable before writing, even when the write then
    // fails.
    saveFiller = drawSaveFiller(random);
    return WriteGameFile(openedTurnFile(dir, family), state, saveFiller, random, progress);
}

FileResult ensureOldTurnDirectory(const Path& dir, int family) {
    const Path sub = oldTurnDirectory(dir, family);
    std::error_code ec;
    if (std::filesystem::is_directory(sub, ec)) {
        return {};
    }
    std::filesystem::create_directory(sub, ec);
    if (ec) {
        return FileResult::failure("cannot create " + sub.string() + ": " + ec.message());
    }
    return {};
}

CloseReport CloseAllTurns(const Path& dir, uint8_t& saveFiller, Random& random,
                          const std::function<void(int)>& progress) {
    CloseReport report;
    // A closed turn written while a turn is being made could be taken for
    // one the run has read, and deleted with it.
    std::string busy;
    // Without the lock nothing is read or written; the report holds one failure with family 0 and
    // the directory itself.
    const DirectoryLock lock = DirectoryLock::tryAcquire(dir, &busy);
    if (!lock) {
        report.failed.push_back({0, dir, FileResult::failure(busy)});
        return report;
    }
    // One filler is drawn for the whole run and is used for every archive and closed file it
    // writes.
    saveFiller = drawSaveFiller(random);
    // The game header is read once; when KVGAME.DAT is missing or unreadable, `game` is empty and
    // no opened turn counts as stale.
    const std::optional<GameHeader> game = readHeader(gameFile(dir));
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (progress) {
            progress(f);
        }
        const Path opened = openedTurnFile(dir, f);
        if (!fileExists(opened)) {
            continue;
        }
        auto fail = [&](const Path& file, FileResult r) {
            report.failed.push_back({f, file, std::move(r)});
        };
        GameState state;
        if (FileResult r = ReadGameFile(opened, state); !r) {
            fail(opened, r);
            continue;
        }
        if (auto why = reasonToLeave(dir, f, state, game)) {
            report.left.push_back({f, std::move(*why)});
            continue;
        }
        if (FileResult r = ensureOldTurnDirectory(dir, f); !r) {
            fail(oldTurnDirectory(dir, f), r);
            continue;
        }
        const int turn = state.header.turnNumber();
        const Path archive = oldTurnFile(dir, f, turn);
        // The archive is written before the closed file, so writtenByOwnClose can later find it
        // and recognise the closed file as this directory's own.
        if (FileResult r = WriteGameFile(archive, state, saveFiller, random); !r) {
            fail(archive, r);
            continue;
        }
        // Incoming messages are removed only after archiving, so the archive keeps them and the
        // closed file does not.
        state.inMessages.clear();
        const Path closed = closedTurnFile(dir, f);
        if (FileResult r = WriteGameFile(closed, state, saveFiller, random); !r) {
            fail(closed, r);
            continue;
        }
        const Path notes = notesFile(dir, f);
        if (fileExists(notes)) {
            const Path archivedNotes = oldNotesFile(dir, f, turn);
            // The notes copy is the last step; if it fails, the closed file is already written but
            // the family is reported as failed, not closed.
            if (FileResult r = copyFileAtomically(notes, archivedNotes, 16 * 1024 * 1024); !r) {
                fail(archivedNotes, r);
                continue;
            }
        }
        report.closed.push_back(f);
    }
    return report;
}

std::vector<int> listArchivedTurns(const Path& dir, int family) {
    std::vector<int> turns;
    std::error_code ec;
    // A missing or unreadable OLDTURNd gives an empty list.
    std::filesystem::directory_iterator it(oldTurnDirectory(dir, family), ec);
    if (ec) {
        return turns;
    }
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        // KVnnnnn.OLD exactly: the archived notes (KVnnnnnN.OLD) do not count.
        if (name.size() != 11 || name.compare(0, 2, "KV") != 0 || name.compare(7, 4, ".OLD") != 0) {
            continue;
        }
        int turn = 0;
        bool digits = true;
        // Characters 2..6 are read as a decimal number, so "KV00042.OLD" gives turn 42.
        for (size_t i = 2; i < 7; ++i) {
            if (name[i] < '0' || name[i] > '9') {
                digits = false;
                break;
            }
            turn = turn * 10 + (name[i] - '0');
        }
        // Names past kMaxArchivedTurn, such as "KV02001.OLD", and entries that are not regular
        // files are skipped.
        if (digits && turn <= kMaxArchivedTurn && entry.is_regular_file(ec)) {
            turns.push_back(turn);
        }
    }
    // Directory order is not fixed, so the turns are sorted in ascending order.
    std::sort(turns.begin(), turns.end());
    return turns;
}

}  // namespace kv
