#pragma once
// The files of a game directory and the steps of a player's turn: open a new
// turn, play an opened one, suspend it, close all opened turns, list the
// archived ones. Each step is a plain function of the game directory and the
// family; the screens call them and show the results.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"
#include "gamedata/random.h"

namespace kv {

using Path = std::filesystem::path;

constexpr int kMaxArchivedTurn = 2000;

Path gameFile(const Path& dir);                            // KVGAME.DAT
Path oldGameFile(const Path& dir);                         // KVGAME.OLD
Path gameLogFile(const Path& dir);                         // KVGAME.LOG
Path playerTurnFile(const Path& dir, int family);          // KVPLAd.DAT
Path openedTurnFile(const Path& dir, int family);          // KVOPNd.DAT
Path closedTurnFile(const Path& dir, int family);          // KVCLSd.DAT
Path notesFile(const Path& dir, int family);               // KVNOTd.DAT
Path oldTurnDirectory(const Path& dir, int family);        // OLDTURNd
Path oldTurnFile(const Path& dir, int family, int turn);   // OLDTURNd/KVnnnnn.OLD
Path oldNotesFile(const Path& dir, int family, int turn);  // OLDTURNd/KVnnnnnN.OLD

// A fresh saveFiller: the generator reseeded from the clock, then one byte.
uint8_t drawSaveFiller(Random& random);

// Creates the notes file with every note empty when it is missing, then
// empties the notes of every army, ship and spy slot of the family that is
// free in `state`. Area notes are kept.
FileResult prepareNotes(const Path& dir, int family, const GameState& state);

// Open Turn: reads KVPLAd.DAT; only after a good read it becomes KVOPNd.DAT
// (replacing an old one) and `state` and `saveFiller` take what was read.
// A failed read or rename leaves every file, `state` and `saveFiller` as they
// were. The notes are then prepared; a failure there does not undo the open
// and is reported through `notesResult` when given.
FileResult OpenTurn(const Path& dir, int family, GameState& state, uint8_t& saveFiller,
                    const std::function<void()>& progress = {}, FileResult* notesResult = nullptr);

// Play Turn: reads KVOPNd.DAT into `state` (untouched on failure) and
// prepares the notes; nothing is renamed.
FileResult PlayTurn(const Path& dir, int family, GameState& state, uint8_t& saveFiller,
                    const std::function<void()>& progress = {}, FileResult* notesResult = nullptr);

// Suspend Playing Turn: draws a new saveFiller and writes the state to
// KVOPNd.DAT, replacing it whole.
FileResult SuspendTurn(const Path& dir, int family, const GameState& state, uint8_t& saveFiller,
                       Random& random, const std::function<void()>& progress = {});

struct CloseReport {
    std::vector<int> closed;  // families whose KVCLSd.DAT was written
    struct Failure {
        int family;
        Path file;  // the file that failed
        FileResult result;
    };
    std::vector<Failure> failed;
    // Opened turns that were deliberately not closed, with the reason.
    struct Left {
        int family;
        std::string why;
    };
    std::vector<Left> left;
};

// Close All Turns: draws one new saveFiller, then for every family 1..8 with
// a KVOPNd.DAT: reads it (a family that fails is reported and skipped),
// archives it as OLDTURNd/KVnnnnn.OLD, writes it without incoming messages as
// KVCLSd.DAT and copies KVNOTd.DAT to OLDTURNd/KVnnnnnN.OLD. KVOPNd.DAT stays.
// The caller's game state is not used.
//
// A closed turn may have arrived by mail while an opened turn of the same
// family lies in the directory, so closing never destroys one: an opened turn
// whose header differs from KVGAME.DAT's (when there is a readable one) is
// stale and left alone, and an existing KVCLSd.DAT is replaced only when it
// is older than the opened turn, damaged, or the very file an earlier close
// of this directory wrote (closing twice still works). Each family left
// alone is reported in `left`.
CloseReport CloseAllTurns(const Path& dir, uint8_t& saveFiller, Random& random,
                          const std::function<void(int family)>& progress = {});

// When the turn in `turnHeader` (of family's KVPLAd.DAT or KVOPNd.DAT) can no
// longer be played for orders, a sentence saying so: its header differs from
// KVGAME.DAT's, or (in a player's directory without KVGAME.DAT) a newer
// KVPLAd.DAT is waiting.
std::optional<std::string> staleTurnNote(const Path& dir, int family, const GameHeader& turnHeader);

// The header of a readable game or turn file.
std::optional<GameHeader> readHeader(const Path& file);

// Creates OLDTURNd when it is missing.
FileResult ensureOldTurnDirectory(const Path& dir, int family);

// Turn numbers 0..2000, ascending, whose OLDTURNd/KVnnnnn.OLD exists.
std::vector<int> listArchivedTurns(const Path& dir, int family);

}  // namespace kv
