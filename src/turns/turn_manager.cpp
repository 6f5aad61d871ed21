#include "turns/turn_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "gamedata/directory_lock.h"
#include "gamedata/file_io.h"
#include "gamedata/game_file.h"
#include "gamedata/kept_aside.h"
#include "gamedata/manager_file.h"
#include "gamedata/order_codes.h"
#include "turns/fog_of_war.h"
#include "turns/merge.h"
#include "turns/phases.h"
#include "turns/score.h"
#include "turns/turn_file_ops.h"

namespace kv {

namespace fs = std::filesystem;

const std::vector<TurnPhase>& turnPhases() {
    static const std::vector<TurnPhase> phases = {
        updateArmiesGold,
        armyBattles,
        shipBattles,
        spiesToKill,
        castleBattles,
        buildCastles,
        buildShips,
        combineArmies,
        pillageTerritories,
        moveArmies,
        conquerTerritories,
        moveShips,
        moveSpies,
        updateCastlesGold,
        populationsEatFood,
        updatePopulations,
        moveUnsoldGoods,
        moveUnsoldGoodsOnFamilyTerritories,
        updateProductionAndPrices,
        updateScore,
        sendPlayersNames,
    };
    return phases;
}

std::string familyFileName(const char* prefix, int family) {
    return std::string(prefix) + std::to_string(family) + ".DAT";
}

namespace {

const std::string kDashes(70, '-');

// A state with the five world tables of `s`, its header blank and no messages.
GameState tablesOf(const GameState& s) {
    GameState t;
    copyToMaster(s, t);
    return t;
}

void appendLimited(std::vector<Message>& box, const Message& m) {
    if (box.size() >= static_cast<size_t>(kInboxLimit)) {
        box.erase(box.begin(), box.begin() + (box.size() - kInboxLimit + 1));
    }
    box.push_back(m);
}

void logClosedTurn(TurnContext& ctx, const ClosedTurn& ct, int family, int oldTurn,
                   const GameHeader& oldHeader) {
    TurnLog& log = ctx.log;
    switch (ct.status) {
        case ClosedTurn::Status::Missing:
            log.line("Player's Game File not found");
            log.line("");
            return;
        case ClosedTurn::Status::Corrupted:
            log.line("GAME FILE OF PLAYER #" + numText(family) + " SEEMS TO BE CORRUPTED");
            log.line("Player's Game File not processed");
            break;
        case ClosedTurn::Status::HeaderDiffers:
            log.line("Header on Player's Game File is: " + numText(ct.state.header.turnNumber()) +
                     " " + ct.state.header.paddedDate() + " " + ct.state.header.paddedTime());
            log.line("Header on KVGAME.DAT File is   : " + numText(oldTurn) + " " +
                     oldHeader.paddedDate() + " " + oldHeader.paddedTime());
            log.line("The Headers don't match:");
            log.line("Player's Game File not processed");
            break;
        case ClosedTurn::Status::Refused:
            log.line("Player's Game File refused: " + ct.reason);
            log.line("Player's Game File not processed");
            break;
        case ClosedTurn::Status::Accepted:
            break;
    }
    if (ct.keepFile) {
        log.line(ct.unreadable ? "Player's Game File has been left where it is: let the Turn "
                                 "Manager read it, or move it away"
                               : "Player's Game File has been left where it is: remove it by hand");
        log.line("");
        return;
    }
    log.line("Player's Game File has been removed");
    if (ct.status != ClosedTurn::Status::Accepted) {
        log.line("A copy is kept in " + std::string(kKeptAsideFolder) + "/turn-" +
                 std::to_string(oldTurn) + " with the reason");
    }
    log.line("");
}

// A computer level plays from the turn file its family was sent, as a
// player would; its closed turn is judged against the old game file like
// a player's and merged the same way. A refused one gives no orders.
void playComputerLevel(TurnContext& ctx, const GameState& old, const ComputerTurn& play, int family,
                       std::vector<Message>& collected) {
    GameState turnFile = tablesOf(old);
    turnFile.header = old.header;
    applyFogOfWar(turnFile, family);
    turnFile.inMessages = ctx.inboxes[family - 1];
    const GameState closed = play(turnFile, family);
    if (auto fault = findClosedTurnFault(old, closed, family)) {
        ctx.log.line("Computer's orders refused: " + *fault);
        ctx.pulse();
        return;
    }
    mergeClosedTurn(ctx, closed, family, collected);
}

}  // namespace

std::array<bool, kFamilyCount> findEliminated(const GameState& s) {
    std::array<bool, kFamilyCount> present{};
    for (const Territory& t : s.territories) {
        if (isFamily(t.owner)) {
            present[t.owner - 1] = true;
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            if (s.army(f, n).exists() || s.ship(f, n).exists()) {
                present[f - 1] = true;
            }
        }
    }
    std::array<bool, kFamilyCount> eliminated{};
    for (int f = 0; f < kFamilyCount; ++f) {
        eliminated[f] = !present[f];
    }
    return eliminated;
}

ClosedTurn loadClosedTurn(const fs::path& directory, int family, const GameHeader& gameHeader,
                          const GameState& master) {
    ClosedTurn ct;
    const fs::path file = directory / familyFileName("KVCLS", family);
    if (!fileExists(file)) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(file, ec);
        if (!ec && fs::exists(st)) {
            ct.status = ClosedTurn::Status::Refused;
            ct.reason = file.filename().string() + " is not a plain file";
            ct.keepFile = true;
            return ct;
        }
        ct.status = ClosedTurn::Status::Missing;
        return ct;
    }
    // A sound file that this user may not read is no damaged file: it stays
    // for someone who can read it, and the turn is made without it.
    if (const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd < 0) {
        std::string why = std::strerror(errno);
        if (!why.empty()) {
            why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        }
        ct.status = ClosedTurn::Status::Refused;
        ct.reason = file.filename().string() + " cannot be read: " + why;
        ct.keepFile = true;
        ct.unreadable = true;
        return ct;
    } else {
        ::close(fd);
    }
    if (FileResult r = ReadGameFile(file, ct.state, &ct.saveFiller); !r) {
        ct.status = ClosedTurn::Status::Corrupted;
        ct.reason = r.reason;
        return ct;
    }
    if (ct.state.header != gameHeader) {
        ct.status = ClosedTurn::Status::HeaderDiffers;
        return ct;
    }
    if (auto fault = findClosedTurnFault(master, ct.state, family)) {
        ct.status = ClosedTurn::Status::Refused;
        ct.reason = *fault;
        return ct;
    }
    ct.status = ClosedTurn::Status::Accepted;
    return ct;
}

std::string closedTurnRefusalText(const ClosedTurn& ct, int gameTurn) {
    switch (ct.status) {
        case ClosedTurn::Status::Corrupted:
            return "damaged: " + ct.reason;
        case ClosedTurn::Status::HeaderDiffers:
            return "not of this turn: it is a closed turn of turn" +
                   numText(ct.state.header.turnNumber()) + " made " + ct.state.header.paddedDate() +
                   " " + ct.state.header.paddedTime() + ", the game was at turn" +
                   numText(gameTurn);
        case ClosedTurn::Status::Refused:
            return "refused: " + ct.reason;
        default:
            return {};
    }
}

ResolvedTurn resolveTurn(const GameState& old, const TurnSettings& settings, const DateTime& now,
                         Random& random, TurnLog& log, const ClosedTurnLoader& loadClosed,
                         const std::function<void()>& keepAlive) {
    ResolvedTurn out;
    // The tables only: the old messages are read from `old` itself, so the
    // copies below never carry a whole message store along (up to 2,040
    // messages of up to 5,000 characters).
    GameState master = tablesOf(old);
    TurnContext ctx(master, random, log);
    ctx.keepAlive = keepAlive;
    ctx.computerPlayer = settings.computerPlayer;
    ctx.playerNames = settings.playerNames;
    for (int f = 0; f < kFamilyCount; ++f) {
        if (settings.computerPlayer[f] && settings.computerTurn[f]) {
            ctx.computerLevel[f] = settings.computerLevel[f];
        }
    }
    for (int f = 0; f < kFamilyCount; ++f) {
        if (settings.standIn[f] && !settings.computerPlayer[f]) {
            ctx.playerNames[f] += " [Computer Player standing in]";
        }
    }

    // The old game file (read by the caller) gives the new turn number;
    // its tables become the master tables.
    const int oldTurn = old.header.turnNumber();
    ctx.newTurn = oldTurn + 1;
    out.newTurn = ctx.newTurn;
    log.line("Turn: #" + numText(ctx.newTurn));
    log.line("Date: " + now.date());
    log.line("Time: " + now.time());
    log.line("");
    ctx.pulse();
    copyToMaster(old, master);

    // The messages already in the old file's in-boxes stay with their
    // recipients.
    for (const Message& m : old.inMessages) {
        for (int f = 1; f <= kFamilyCount; ++f) {
            if (m.addressedTo(f)) {
                appendLimited(ctx.inboxes[f - 1], m);
            }
        }
    }
    // Families with nothing left are out of the game for this turn.
    ctx.eliminated = findEliminated(master);

    // Each family still in the game: the computer plays it, or its closed
    // turn is read and merged into the master tables.
    std::vector<Message> collected;
    if (oldTurn > 0) {
        for (int f = 1; f <= kFamilyCount; ++f) {
            if (ctx.isEliminated(f)) {
                continue;
            }
            const bool standIn = settings.standIn[f - 1] && !ctx.computerPlayer[f - 1];
            if (ctx.computerPlayer[f - 1] || standIn) {
                log.line("Computer is making moves for Player #" + numText(f));
                if (standIn) {
                    log.line("(standing in for a player who has missed too many turns)");
                }
                const bool level = ctx.computerPlayer[f - 1] && settings.computerTurn[f - 1];
                if (level) {
                    log.line("(level " + ctx.computerLevel[f - 1] + ")");
                }
                log.line("");
                ctx.pulse();
                if (level) {
                    playComputerLevel(ctx, old, settings.computerTurn[f - 1], f, collected);
                } else {
                    runComputerPlayer(ctx, f);
                }
                // The player who comes back finds the news the computer
                // did not need to read for him.
                if (!standIn) {
                    ctx.inboxes[f - 1].clear();
                }
                continue;
            }
            log.line("Trying to open Game File of Player #" + numText(f));
            ctx.pulse();
            const ClosedTurn ct = loadClosed ? loadClosed(f) : ClosedTurn{};
            if (ct.status == ClosedTurn::Status::Accepted) {
                mergeClosedTurn(ctx, ct.state, f, collected);
            }
            if (ct.status != ClosedTurn::Status::Missing && !ct.keepFile) {
                out.consumedClosedTurns.push_back(f);
                out.refusedWhy[f - 1] = closedTurnRefusalText(ct, oldTurn);
            }
            logClosedTurn(ctx, ct, f, oldTurn, old.header);
            ctx.pulse();
        }
    } else {
        log.line("First Turn: Players' Files Opening Skipped");
        log.line("");
        ctx.pulse();
    }

    // The players' messages of the accepted turns reach their recipients.
    for (const Message& m : collected) {
        for (int r = 1; r <= kFamilyCount; ++r) {
            if (m.addressedTo(r)) {
                ctx.deliverMessage(m.sender, r, m.event, m.text);
            }
        }
    }

    // The phases, from the armies' pay to the players' list, in their order.
    for (const TurnPhase phase : turnPhases()) {
        phase(ctx);
    }

    // The new game file: master tables, new header, every in-box.
    GameState game = tablesOf(master);
    game.header = old.header;
    game.header.set(ctx.newTurn, now.date(), now.time());
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (!ctx.isEliminated(f)) {
            game.inMessages.insert(game.inMessages.end(), ctx.inboxes[f - 1].begin(),
                                   ctx.inboxes[f - 1].end());
        }
    }

    // One turn file per family still in the game, seen through its fog of
    // war, with its own in-box.
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (ctx.isEliminated(f)) {
            continue;
        }
        GameState turn = tablesOf(game);
        turn.header = game.header;
        applyFogOfWar(turn, f);
        turn.inMessages = std::move(ctx.inboxes[f - 1]);
        out.turnFiles[f - 1] = std::move(turn);
    }
    out.gameFile = std::move(game);
    return out;
}

namespace {

const fs::path kConsumedList = "KVTURN.LST";
// Beside the new files in the run's folder: the run's log, to be added to
// KVGAME.LOG when the turn is put in place; the new turn's number; and per
// refused closed turn its reason (first line the game's turn it was judged
// at), so that it is kept aside rather than deleted.
const fs::path kStagedLog = "KVTURN.LOG";
const fs::path kStagedTurn = "KVTURN.NUM";
std::string refusalFileName(int family) {
    return "KVCLS" + std::to_string(family) + ".WHY";
}

FileResult exists(const fs::path& p, bool& yes) {
    std::error_code ec;
    yes = fs::exists(p, ec);
    if (ec) {
        return FileResult::failure("cannot look at " + p.string() + ": " + ec.message());
    }
    return {};
}

std::string textOf(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
std::vector<uint8_t> bytesOf(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A file the run will replace or write into must be a plain file when it is
// there at all: renaming over a folder fails, and a pipe or a device would
// hold the run (or take what it writes) instead of keeping it.
std::optional<std::string> notPlainFile(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        return "cannot look at " + p.filename().string() + ": " + ec.message();
    }
    if (!fs::exists(st)) {
        return std::nullopt;
    }
    if (fs::is_symlink(st)) {
        const fs::file_status target = fs::status(p, ec);
        if (!ec && fs::is_regular_file(target)) {
            return std::nullopt;
        }
    } else if (fs::is_regular_file(st)) {
        return std::nullopt;
    }
    return p.filename().string() + " is not a plain file: move it out of the game directory";
}

std::optional<std::string> gameDirectoryProblem(const fs::path& dir) {
    std::vector<std::string> names = {"KVGAME.LOG", "KVGAME.OLD", kManagerFileName};
    for (int f = 1; f <= kFamilyCount; ++f) {
        names.push_back(familyFileName("KVPLA", f));
    }
    for (const std::string& name : names) {
        if (auto problem = notPlainFile(dir / name)) {
            return problem;
        }
    }
    std::error_code ec;
    const fs::path kept = dir / kKeptAsideFolder;
    if (fs::exists(fs::symlink_status(kept, ec)) && !fs::is_directory(kept, ec)) {
        return std::string(kKeptAsideFolder) +
               " is not a folder: move it out of the game directory";
    }
    return std::nullopt;
}

// Whether KVGAME.LOG already ends with `entry`: a run cut short after adding
// its log must not add it twice when it is completed.
bool logEndsWith(const fs::path& file, const std::string& entry) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool same = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<size_t>(st.st_size) >= entry.size()) {
        std::string tail(entry.size(), '\0');
        const off_t at = st.st_size - static_cast<off_t>(entry.size());
        size_t done = 0;
        while (done < tail.size()) {
            const ssize_t n =
                ::pread(fd, tail.data() + done, tail.size() - done, at + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        same = done == tail.size() && tail == entry;
    }
    ::close(fd);
    return same;
}

std::string logEntry(const std::string& logText) {
    return logText + "\r\n\r\n";
}

FileResult appendLogEntry(const fs::path& dir, const std::string& logText, TurnFileOps& ops) {
    const std::string entry = logEntry(logText);
    if (logEndsWith(dir / "KVGAME.LOG", entry)) {
        return {};
    }
    return ops.append(dir / "KVGAME.LOG", bytesOf(entry));
}

// The refused closed turn of `family` goes into the kept-aside folder with
// its reason; repeated after a crash, it finds the move done or redoes it.
FileResult keepRefusedClosedTurn(const fs::path& dir, const fs::path& why, int family,
                                 TurnFileOps& ops) {
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(why, 64 * 1024, bytes); !r) {
        return r;
    }
    const std::string text = textOf(bytes);
    const size_t eol = text.find('\n');
    int turn = 0;
    std::from_chars(text.data(), text.data() + (eol == std::string::npos ? 0 : eol), turn);
    const std::string reason = eol == std::string::npos ? std::string() : text.substr(eol + 1);
    const fs::path file = dir / familyFileName("KVCLS", family);
    if (fileExists(file)) {
        const fs::path folder = keptAsideFolder(dir, turn);
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            return FileResult::failure("cannot create " + folder.string() + ": " + ec.message());
        }
        fs::path data;
        fs::path note;
        if (FileResult r = keptAsidePaths(folder, file.filename(), data, note); !r) {
            return r;
        }
        if (FileResult r = ops.writeFile(note, bytesOf(reason)); !r) {
            return r;
        }
        if (FileResult r = ops.rename(file, data); !r) {
            return r;
        }
    }
    return ops.remove(why);
}

// Puts every file of a committed run in place. Each step looks first whether
// it is still to do, so that it can be repeated after any interruption.
FileResult finishCommitted(const fs::path& dir, TurnFileOps& ops) {
    const fs::path cmt = dir / kCommittedFolder;
    bool yes = false;
    if (FileResult r = exists(cmt / "KVGAME.DAT", yes); !r) {
        return r;
    }
    if (yes) {
        bool oldThere = false;
        if (FileResult r = exists(dir / "KVGAME.DAT", oldThere); !r) {
            return r;
        }
        if (oldThere) {
            if (FileResult r = ops.rename(dir / "KVGAME.DAT", dir / "KVGAME.OLD"); !r) {
                return r;
            }
        }
        if (FileResult r = ops.rename(cmt / "KVGAME.DAT", dir / "KVGAME.DAT"); !r) {
            return r;
        }
    }
    // The closed turns go before the new turn files appear, so that a closed
    // turn of the new turn can never be taken for one already read. Those
    // that were not used are kept aside, the others deleted.
    for (int f = 1; f <= kFamilyCount; ++f) {
        const fs::path why = cmt / refusalFileName(f);
        if (FileResult r = exists(why, yes); !r) {
            return r;
        }
        if (yes) {
            if (FileResult r = keepRefusedClosedTurn(dir, why, f, ops); !r) {
                return r;
            }
        }
    }
    if (FileResult r = exists(cmt / kConsumedList, yes); !r) {
        return r;
    }
    if (yes) {
        std::vector<uint8_t> families;
        if (FileResult r = readFileBounded(cmt / kConsumedList, kFamilyCount, families); !r) {
            return r;
        }
        for (uint8_t f : families) {
            if (isFamily(f - '0')) {
                if (FileResult r = ops.remove(dir / familyFileName("KVCLS", f - '0')); !r) {
                    return r;
                }
            }
        }
        if (FileResult r = ops.remove(cmt / kConsumedList); !r) {
            return r;
        }
    }
    for (int f = 1; f <= kFamilyCount; ++f) {
        const std::string name = familyFileName("KVPLA", f);
        if (FileResult r = exists(cmt / name, yes); !r) {
            return r;
        }
        if (yes) {
            if (FileResult r = ops.rename(cmt / name, dir / name); !r) {
                return r;
            }
        }
    }
    if (FileResult r = exists(cmt / kManagerFileName, yes); !r) {
        return r;
    }
    if (yes) {
        if (FileResult r = ops.rename(cmt / kManagerFileName, dir / kManagerFileName); !r) {
            return r;
        }
    }
    // Last, the run's log: the turn is whole on disk before its log says so.
    if (FileResult r = exists(cmt / kStagedLog, yes); !r) {
        return r;
    }
    if (yes) {
        std::vector<uint8_t> logBytes;
        if (FileResult r = readFileBounded(cmt / kStagedLog, 256u * 1024 * 1024, logBytes); !r) {
            return r;
        }
        if (FileResult r = appendLogEntry(dir, textOf(logBytes), ops); !r) {
            return r;
        }
    }
    if (FileResult r = ops.flushAll(dir); !r) {
        return r;
    }
    return ops.removeDirectory(cmt);
}

// The bytes of a file to write, refused when the state could not be read back.
FileResult encodeChecked(const GameState& state, uint8_t saveFiller, Random& random,
                         const std::function<void()>& progress, std::vector<uint8_t>& bytes) {
    const std::vector<std::string> broken = checkInvariants(state);
    if (!broken.empty()) {
        return FileResult::failure("the new state is not sound: " + broken.front());
    }
    bytes = encodeGameFile(state, saveFiller, random, progress);
    return {};
}

// Recovery proper; the caller holds the directory's lock, so a staging folder
// found here belongs to a run that has ended and may be dropped. `completed`
// receives the number of a saved turn that this call put in place.
FileResult recoverLocked(const fs::path& directory, TurnFileOps& ops, int* completed = nullptr) {
    bool committed = false;
    bool staged = false;
    FileResult r = exists(directory / kCommittedFolder, committed);
    if (r) {
        r = exists(directory / kStagingFolder, staged);
    }
    if (r && committed) {
        int turn = 0;
        std::vector<uint8_t> number;
        if (readFileBounded(directory / kCommittedFolder / kStagedTurn, 16, number)) {
            const std::string text = textOf(number);
            std::from_chars(text.data(), text.data() + text.size(), turn);
        }
        r = finishCommitted(directory, ops);
        if (r && completed) {
            *completed = turn > 0 ? turn : -1;
        }
    }
    if (r && staged) {
        r = ops.removeDirectory(directory / kStagingFolder);
    }
    return r;
}

// Forwards every line to the caller's log and keeps the whole text, which
// the run puts into KVGAME.LOG itself.
class RecordingLog : public TurnLog {
  public:
    explicit RecordingLog(TurnLog& inner) : inner_(inner) {}
    void write(const std::string& text) override {
        text_ += text;
        inner_.write(text);
    }
    const std::string& text() const { return text_; }

  private:
    TurnLog& inner_;
    std::string text_;
};

}  // namespace

std::string completedInterruptedText(int turn) {
    if (turn <= 0) {
        return "the interrupted turn was completed; run again to make the next turn";
    }
    return "the interrupted turn " + std::to_string(turn) +
           " was completed; run again to make turn " + std::to_string(turn + 1);
}

Recovery recoverInterruptedTurnReport(const fs::path& directory, TurnFileOps* fileOps) {
    Recovery out;
    std::string why;
    const DirectoryLock lock = DirectoryLock::tryAcquire(directory, &why);
    if (!lock) {
        out.ok = false;
        out.busy = why == kDirectoryBusyText;
        out.message = why;
        return out;
    }
    int completed = 0;
    const FileResult r =
        recoverLocked(directory, fileOps ? *fileOps : realTurnFileOps(), &completed);
    out.ok = r.ok;
    if (!r) {
        out.message = r.reason;
    } else if (completed != 0) {
        out.completedTurn = completed > 0 ? completed : 0;
        out.message = completedInterruptedText(out.completedTurn);
        if (out.completedTurn == 0) {
            out.completedTurn = -1;
        }
    }
    return out;
}

bool recoverInterruptedTurn(const fs::path& directory, std::string* message, TurnFileOps* fileOps) {
    const Recovery r = recoverInterruptedTurnReport(directory, fileOps);
    if (!r.ok && message) {
        *message = r.message;
    }
    return r.ok;
}

bool turnRunPending(const fs::path& directory) {
    std::error_code ec;
    return fs::exists(directory / kCommittedFolder, ec) ||
           fs::exists(directory / kStagingFolder, ec);
}

bool appendGameLog(const fs::path& directory, const std::string& logText) {
    if (notPlainFile(directory / "KVGAME.LOG")) {
        return false;
    }
    return realTurnFileOps().append(directory / "KVGAME.LOG", bytesOf(logEntry(logText))).ok;
}

MakeNewTurnResult MakeNewTurn(const MakeNewTurnRequest& req) {
    MakeNewTurnResult result;
    RecordingLog log(*req.log);
    Random& random = *req.random;
    TurnFileOps& ops = req.fileOps ? *req.fileOps : realTurnFileOps();
    const Clock systemClock;
    const Clock& clock = req.clock ? *req.clock : systemClock;
    const fs::path& dir = req.gameDirectory;
    auto pulse = [&] {
        if (req.keepAlive) {
            req.keepAlive();
        }
    };
    // A run that fails before its new turn is saved adds its log by itself,
    // so that the reason is in the game's history whoever started it.
    auto fail = [&](const std::string& why) {
        log.line(why);
        log.line(kDashes);
        pulse();
        result.ok = false;
        result.message = why;
        // A directory without a game gets no log of one.
        result.logKept = !fileExists(dir / "KVGAME.DAT") || appendGameLog(dir, log.text());
        return result;
    };

    // The log's head: game name, and the old game file about to be opened.
    std::string name = req.gameName.substr(0, 50);
    name.resize(50, ' ');
    log.line("Game Name: " + name);
    log.line(kDashes);
    const DateTime now = clock.now();
    log.line("Opening old KVGAME.DAT");
    log.line("");
    pulse();

    // Held until the run returns: another run on this directory stops here
    // instead of renaming and deleting this one's files. A run refused here
    // writes nothing into the game, not even its log.
    std::string why;
    const DirectoryLock lock = DirectoryLock::tryAcquire(dir, &why);
    if (!lock) {
        log.line("THE NEW TURN CANNOT BE MADE NOW: " + why);
        log.line(kDashes);
        pulse();
        result.message = "THE NEW TURN CANNOT BE MADE NOW: " + why;
        result.busy = why == kDirectoryBusyText;
        result.logKept = result.busy;
        return result;
    }
    // A run that was cut short is finished (or dropped) before anything else.
    // One that had saved its turn is completed, log and all, and this run
    // stops there: the game master asked for one turn, not two.
    int completed = 0;
    if (FileResult r = recoverLocked(dir, ops, &completed); !r) {
        return fail("AN EARLIER TURN COULD NOT BE COMPLETED: " + r.reason);
    }
    if (completed != 0) {
        const std::string text = completedInterruptedText(completed > 0 ? completed : 0);
        log.line(text);
        log.line(kDashes);
        pulse();
        result.ok = true;
        result.completedInterrupted = true;
        result.newTurn = completed > 0 ? completed : 0;
        result.message = text;
        result.logKept = true;
        return result;
    }
    if (auto problem = gameDirectoryProblem(dir)) {
        return fail("THE NEW TURN CANNOT BE MADE NOW: " + *problem);
    }

    // The old game file is read where it stands; it becomes
    // KVGAME.OLD only once the new turn is safely on disk.
    GameState old;
    uint8_t saveFiller = 0;
    if (FileResult r = ReadGameFile(dir / "KVGAME.DAT", old, &saveFiller, pulse); !r) {
        return fail("KVGAME.DAT CANNOT BE READ: " + r.reason);
    }
    if (old.header.turnNumber() >= 65535) {
        return fail("THE GAME HAS REACHED ITS LAST TURN NUMBER");
    }

    ResolvedTurn turn = resolveTurn(
        old, req.settings, now, random, log,
        [&](int f) {
            ClosedTurn ct = loadClosedTurn(dir, f, old.header, old);
            if (ct.status != ClosedTurn::Status::Missing &&
                ct.status != ClosedTurn::Status::Corrupted) {
                saveFiller = ct.saveFiller;
            }
            return ct;
        },
        req.keepAlive);
    result.newTurn = turn.newTurn;

    // The new game file, the turn files and KVMANG.DAT, first under the
    // staging folder.
    const fs::path staging = dir / kStagingFolder;
    auto abandon = [&](const FileResult& r) {
        ops.removeDirectory(staging);
        log.line("");
        return fail("THE NEW TURN COULD NOT BE WRITTEN: " + r.reason +
                    " - the old turn is kept as it was");
    };
    if (FileResult r = ops.makeDirectory(staging); !r) {
        return abandon(r);
    }
    log.line("Writing new KVGAME.DAT");
    log.line("");
    pulse();
    std::vector<uint8_t> bytes;
    if (FileResult r = encodeChecked(turn.gameFile, saveFiller, random, req.keepAlive, bytes); !r) {
        return abandon(r);
    }
    if (FileResult r = ops.writeFile(staging / "KVGAME.DAT", bytes); !r) {
        return abandon(r);
    }
    log.write("Writing new Players' Game Files\r\n");
    pulse();
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (!turn.turnFiles[f - 1]) {
            continue;
        }
        log.dot();
        pulse();
        if (FileResult r =
                encodeChecked(*turn.turnFiles[f - 1], saveFiller, random, req.keepAlive, bytes);
            !r) {
            return abandon(r);
        }
        if (FileResult r = ops.writeFile(staging / familyFileName("KVPLA", f), bytes); !r) {
            return abandon(r);
        }
    }
    log.write("\r\n\r\n");
    log.line(std::string("Writing new ") + kManagerFileName);
    log.line("");
    pulse();
    ManagerFile mf;
    for (int f = 0; f < kFamilyCount; ++f) {
        mf.computerPlayer[f] = req.settings.computerPlayer[f] ? 1 : 0;
        mf.playerNames[f] = req.settings.playerNames[f];
    }
    if (FileResult r = ops.writeFile(staging / kManagerFileName, encodeManagerFile(mf)); !r) {
        return abandon(r);
    }
    std::vector<uint8_t> consumed;
    for (int f : turn.consumedClosedTurns) {
        consumed.push_back(static_cast<uint8_t>('0' + f));
        const std::string& refused = turn.refusedWhy[f - 1];
        if (!refused.empty()) {
            const std::string note = std::to_string(turn.newTurn - 1) + "\n" + refused +
                                     "\nJudged when turn " + std::to_string(turn.newTurn) +
                                     " was made, " + longDate(now.date()) + " " + now.time() +
                                     ".\n";
            if (FileResult r = ops.writeFile(staging / refusalFileName(f), bytesOf(note)); !r) {
                return abandon(r);
            }
        }
    }
    if (FileResult r = ops.writeFile(staging / kConsumedList, consumed); !r) {
        return abandon(r);
    }
    // The log goes with the new turn, so that whatever happens from here on
    // the turn and its log reach the game together.
    log.line(kDashes);
    pulse();
    if (FileResult r = ops.writeFile(staging / kStagedLog, bytesOf(log.text())); !r) {
        return abandon(r);
    }
    if (FileResult r = ops.writeFile(staging / kStagedTurn, bytesOf(std::to_string(turn.newTurn)));
        !r) {
        return abandon(r);
    }
    // The commit: once the folder has its new name on disk, the new turn is
    // the game, and what is left is only putting its files in place.
    if (FileResult r = ops.flushAll(dir); !r) {
        return abandon(r);
    }
    if (FileResult r = ops.rename(staging, dir / kCommittedFolder); !r) {
        return abandon(r);
    }
    result.logKept = true;
    auto notInPlace = [&](const FileResult& r) {
        const std::string text = "THE NEW TURN IS SAVED BUT NOT YET IN PLACE: " + r.reason +
                                 " - it will be completed by the next run";
        req.log->write(text + "\r\n");
        pulse();
        result.ok = false;
        result.message = text;
        return result;
    };
    if (FileResult r = ops.flushAll(dir); !r) {
        return notInPlace(r);
    }
    if (FileResult r = finishCommitted(dir, ops); !r) {
        return notInPlace(r);
    }
    result.ok = true;
    result.message = "Turn" + numText(turn.newTurn) + " has been made";
    return result;
}

}  // namespace kv
