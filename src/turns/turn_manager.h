#pragma once
// Make New Turn: reads the previous game and every family's closed turn,
// resolves the whole turn through the phases in their fixed order, and writes
// the new game file, one turn file per family still in the game, and the
// Turn Manager's own file. No screen: the caller gives a log sink and a
// keep-alive callback, a clock and the generator.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/clock.h"
#include "gamedata/game_state.h"
#include "gamedata/random.h"
#include "turns/turn_context.h"

namespace kv {

class TurnFileOps;

// One phase of a turn: a function of phases.h that works on the context.
using TurnPhase = void (*)(TurnContext&);
// The phases of a turn, from the armies' pay to the players' list, in the
// order they run.
const std::vector<TurnPhase>& turnPhases();

// What the Turn Manager makes of one family's closed turn.
struct ClosedTurn {
    enum class Status { Missing, Corrupted, HeaderDiffers, Refused, Accepted };
    Status status = Status::Missing;
    std::string reason;  // why it was corrupted or refused
    GameState state;     // the file as read (when it could be read)
    uint8_t saveFiller = 0;
    // Something that is not a plain file stands under the closed turn's name
    // (a folder, a pipe, a device), or a file the Turn Manager may not read:
    // it is refused but left where it is, since it is not ours to move and a
    // failed move would hold up every turn.
    bool keepFile = false;
    bool unreadable = false;  // kept because this user may not read it
};

// One line for the text file kept beside a refused closed turn: what was
// wrong with it, in a form that stands without the log around it.
std::string closedTurnRefusalText(const ClosedTurn& closedTurn, int gameTurn);

// Reads KVCLSf.DAT of `directory` and judges it against the old game file's
// header and the master tables.
ClosedTurn loadClosedTurn(const std::filesystem::path& directory, int family,
                          const GameHeader& gameHeader, const GameState& master);
using ClosedTurnLoader = std::function<ClosedTurn(int family)>;

// A computer level's closed turn for `family` from its turn file.
using ComputerTurn = std::function<GameState(const GameState& turnFile, int family)>;

// The families' settings kept in KVMANG.DAT.
struct TurnSettings {
    std::array<bool, kFamilyCount> computerPlayer{};
    std::array<std::string, kFamilyCount> playerNames{};
    // Human families the computer plays for this turn only, because their
    // players have missed too many turns: their closed turns are not read,
    // KVMANG.DAT keeps them human, and the log and the players' list say so.
    std::array<bool, kFamilyCount> standIn{};
    // A computer family played by a level above the classic player: it is
    // handed the turn file the family was sent and gives back the family's
    // closed turn, which is judged and merged like a player's. Empty: the
    // classic player, working on the master tables.
    std::array<ComputerTurn, kFamilyCount> computerTurn{};
    // The level's name for the log and the players' list; empty for the
    // classic player.
    std::array<std::string, kFamilyCount> computerLevel{};
};

// A family that owns nothing and has no army and no ship.
std::array<bool, kFamilyCount> findEliminated(const GameState& state);

// Everything a run produces before anything is written.
struct ResolvedTurn {
    int newTurn = 0;
    GameState gameFile;  // the new KVGAME.DAT
    // The new KVPLAf.DAT of every family that was not eliminated at the start.
    std::array<std::optional<GameState>, kFamilyCount> turnFiles;
    // Families whose closed turn was read (and must now be deleted).
    std::vector<int> consumedClosedTurns;
    // Of those, the ones not used, with the reason: they are kept aside.
    std::array<std::string, kFamilyCount> refusedWhy{};
};

// The whole turn after the old game file was read, up to the new game and
// turn files, without touching the disk: `old` is the game file as read,
// `now` the date and time of the run. Logs exactly what the log window
// shows for these steps, except the writing lines.
ResolvedTurn resolveTurn(const GameState& old, const TurnSettings& settings, const DateTime& now,
                         Random& random, TurnLog& log, const ClosedTurnLoader& loadClosed,
                         const std::function<void()>& keepAlive = {});

struct MakeNewTurnRequest {
    std::filesystem::path gameDirectory;
    std::string gameName;
    TurnSettings settings;
    Random* random = nullptr;      // required
    const Clock* clock = nullptr;  // the system clock when empty
    TurnLog* log = nullptr;        // required
    std::function<void()> keepAlive;
    TurnFileOps* fileOps = nullptr;  // the real file system when empty
};

struct MakeNewTurnResult {
    bool ok = false;
    std::string message;
    int newTurn = 0;
    // Another run holds the game: nothing was written, not even the log.
    bool busy = false;
    // The run found a turn that an earlier run had saved but not put in
    // place, completed it (its log included) and stopped there: `newTurn`
    // is that turn, and the next run makes the one after it.
    bool completedInterrupted = false;
    // The run has put its log into KVGAME.LOG itself (or saved it with the
    // new turn, for the next run to add): the caller adds nothing.
    bool logKept = false;
};

// The whole of Make New Turn. Nothing in the directory is deleted or renamed
// until every new file is complete on disk; a run that stops before that
// leaves the old turn exactly as it was, one that stops after is completed
// by the next call of recoverInterruptedTurn (which every run makes first).
MakeNewTurnResult MakeNewTurn(const MakeNewTurnRequest& request);

// Completes a committed turn whose files were not all put in place, or drops
// an uncommitted one. Safe to call at any time; false with `message` when the
// directory could not be brought to a whole turn.
bool recoverInterruptedTurn(const std::filesystem::path& directory, std::string* message = nullptr,
                            TurnFileOps* fileOps = nullptr);

struct Recovery {
    bool ok = true;
    bool busy = false;      // another run holds the game right now
    int completedTurn = 0;  // a saved turn put in place by this call, else 0
    std::string message;    // why not ok, or what was completed
};
Recovery recoverInterruptedTurnReport(const std::filesystem::path& directory,
                                      TurnFileOps* fileOps = nullptr);

// "the interrupted turn 5 was completed; run again to make turn 6"
std::string completedInterruptedText(int turn);

// A run left its in-between folder behind: it was cut short, or is going on
// right now in another program.
bool turnRunPending(const std::filesystem::path& directory);

// Appends the log of a run to KVGAME.LOG, as closing the log window does.
// Only a plain file (or none) is written: a pipe or a device under the name
// would hold the program, so it is refused.
bool appendGameLog(const std::filesystem::path& directory, const std::string& logText);

// The in-between folders of a run (a run's new files before and after they
// are committed).
inline constexpr const char* kStagingFolder = "KVTURN.NEW";
inline constexpr const char* kCommittedFolder = "KVTURN.CMT";

std::string familyFileName(const char* prefix, int family);  // "KVCLS3.DAT"

}  // namespace kv
