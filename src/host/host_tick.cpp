/*
 * Runs one pass of the host over a game directory. It reads the settings and the record, finishes
 * an interrupted turn, and notes a turn the record has not seen. It then collects closed turns
 * from the mailbox and makes the next turn when every awaited closed turn is in or the deadline
 * plus grace has passed. Last it mails the turn files, sends reminders and builds the status
 * pages. Tick holds the settings, host record and game read for this pass, and turn making,
 * mailing and reminding save the record around each action so that a later tick resumes without
 * repeating it; step() lets tests stop the pass at a chosen point, and dryRun reports without
 * writing or sending.
 */
#include "host/host_tick.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "ai/computer_level.h"
#include "ai/levels_file.h"
#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/order_codes.h"
#include "host/host_state.h"
#include "mail/receipts.h"
#include "mail/sendmail.h"
#include "mail/turn_mail.h"
#include "turns/score.h"
#include "turns/turn_manager.h"

namespace kv::host {

namespace fs = std::filesystem;

namespace {

// Ticks of one game never overlap (a slow tick and the next one from the
// timer): the settings file carries the lock, since the game directory's
// own lock is taken by the turn and the collection inside the tick.
class TickLock {
  public:
    // Opens the file read-only and tries a non-blocking exclusive flock; if either the open or the
    // lock fails, the descriptor ends at -1 and held() is false. The lock lasts until the
    // destructor closes the descriptor.
    explicit TickLock(const fs::path& file) {
        fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~TickLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TickLock(const TickLock&) = delete;
    TickLock& operator=(const TickLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// One pass over one game. run() fills the members the other methods read, so it comes first. `o_`
// is a reference, so the options must outlive the Tick, as they do in tickGame.
class Tick {
  public:
    Tick(fs::path dir, const TickOptions& o) : dir_(std::move(dir)), o_(o) {}
    TickResult run();

  private:
    void say(const std::string& line) {
        if (o_.out) {
            *o_.out << dir_.filename().string() << ": " << line << "\n";
        }
    }
    // False when a test's simulated kill comes at this step.
    bool step() { return o_.stopAfterSteps < 0 || steps_++ < o_.stopAfterSteps; }
    // In a dry run nothing is written. A failed write goes through fail and returns false, so the
    // caller stops before its next step.
    bool save() {
        if (o_.dryRun) {
            return true;
        }
        if (FileResult r = writeHostState(dir_, state_); !r) {
            fail(r.reason);
            return false;
        }
        return true;
    }
    // Only the first error is kept in the result, but every one is printed.
    void fail(const std::string& why) {
        result_.ok = false;
        if (result_.error.empty()) {
            result_.error = why;
        }
        say("error: " + why);
    }
    bool readGame();
    void recordTurn(int turn, const std::string& logText);
    void archive(int turn, const std::string& logText);
    void collect();
    bool ownHeader(const GameHeader& h) const;
    void judgeClosedTurns();
    bool makeTurnIfDue();
    void mailTurnFiles();
    void remind();
    void statusPages();
    // Zero when there is no deadline. Otherwise, e.g., a turn made at second M with every_hours 48
    // is due at M + 172800.
    long long deadline() const {
        return settings_.everyHours > 0 ? state_.made + settings_.everyHours * 3600LL : 0;
    }
    bool send(const mail::OutgoingMessage& message, const std::string& what);
    std::string gameName() const { return dir_.filename().string(); }
    // As `mail` sends: the host's own setting, else KVMAIL.TXT's game master,
    // so that players can answer every message the host sends.
    std::string sender() const {
        return settings_.from.empty() ? mail::readMailSettings(dir_).master : settings_.from;
    }

    fs::path dir_;
    const TickOptions& o_;
    TickResult result_;
    HostSettings settings_;
    HostState state_;
    GameState game_;
    ManagerFile manager_;
    // The per-family arrays use index f-1 for family f.
    std::array<bool, kFamilyCount> eliminated_{};
    std::array<bool, kFamilyCount> human_{};
    // Set for a human family whose closed turn is accepted against the current header.
    std::array<bool, kFamilyCount> in_{};
    // Counts step() calls, compared against o_.stopAfterSteps.
    int steps_ = 0;
};

// Called again after a turn is made, so the header and the eliminated and human flags follow the
// game on disk. A family is human when it is not eliminated and its manager entry is not 1, the
// computer-player mark used throughout this file.
bool Tick::readGame() {
    if (FileResult r = ReadGameFile(dir_ / "KVGAME.DAT", game_); !r) {
        fail("KVGAME.DAT cannot be read: " + r.reason);
        return false;
    }
    if (FileResult r = readManagerFileChecked(dir_, manager_); !r) {
        fail(r.reason);
        return false;
    }
    eliminated_ = findEliminated(game_);
    for (int f = 0; f < kFamilyCount; ++f) {
        human_[f] = !eliminated_[f] && manager_.computerPlayer[f] != 1;
    }
    return true;
}

// Returns one turn's part of a turn log: from the "Game Name: " line before the last "Turn: #N"
// line up to the next "Game Name: " line or the end. With blocks for turns 3 and 4, asking for 4
// gives the last block; a turn absent from the log gives an empty string.
std::string logPartOf(const std::string& log, int turn) {
    const size_t at = log.rfind("Turn: #" + numText(turn) + "\r\n");
    if (at == std::string::npos) {
        return {};
    }
    const size_t begin = log.rfind("Game Name: ", at);
    const size_t end = log.find("Game Name: ", at);
    return log.substr(begin == std::string::npos ? at : begin,
                      end == std::string::npos ? std::string::npos : end - begin);
}

// Copies the game file, each family's KVPLA file that exists and the turn's log into a hidden
// temporary folder, then renames it into place. A turn folder thus exists only once complete, and
// an existing one makes the call return at once. A kill midway leaves only the temporary folder,
// which the next call removes first.
void Tick::archive(int turn, const std::string& logText) {
    const fs::path folder = archiveFolder(dir_, turn);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return;
    }
    if (o_.dryRun) {
        say("would keep turn " + std::to_string(turn) + " in " + folder.string());
        return;
    }
    const fs::path temp = dir_ / "archive" / (".turn-" + std::to_string(turn) + ".new");
    fs::remove_all(temp, ec);
    fs::create_directories(temp, ec);
    if (ec) {
        fail("cannot create " + temp.string() + ": " + ec.message());
        return;
    }
    std::vector<std::string> names = {"KVGAME.DAT"};
    for (int f = 1; f <= kFamilyCount; ++f) {
        names.push_back(familyFileName("KVPLA", f));
    }
    for (const std::string& name : names) {
        if (fileExists(dir_ / name)) {
            if (FileResult r = copyFileAtomically(dir_ / name, temp / name, 512u * 1024 * 1024);
                !r) {
                fail(r.reason);
                return;
            }
        }
    }
    // The log of a turn made in this tick is passed in; otherwise the turn's part is cut out of
    // KVGAME.LOG, and an unreadable log leaves an empty log in the archive.
    std::string part = logText;
    if (part.empty()) {
        std::vector<uint8_t> bytes;
        if (readFileBounded(dir_ / "KVGAME.LOG", 256u * 1024 * 1024, bytes)) {
            part = logPartOf(std::string(bytes.begin(), bytes.end()), turn);
        }
    }
    if (FileResult r = writeFileAtomically(temp / "KVGAME.LOG",
                                           std::vector<uint8_t>(part.begin(), part.end()));
        !r) {
        fail(r.reason);
        return;
    }
    if (FileResult r = renameFileDurably(temp, folder); !r) {
        fail(r.reason);
        return;
    }
    say("turn " + std::to_string(turn) + " kept in " + folder.string());
}

// The game is at a turn the record does not know yet: made by this host
// (the record says it was pending) or by the game master's own hands.
void Tick::recordTurn(int turn, const std::string& logText) {
    // Resets the per-turn progress (pending, reminders, sent files) and starts the deadline clock
    // at now.
    state_.turn = turn;
    state_.made = o_.now;
    state_.pending = 0;
    state_.reminded = {};
    state_.sent = {};
    TurnRecord r;
    r.turn = turn;
    r.madeUtc = formatUtc(o_.now);
    // -1 marks a family with no score, as eliminated families are left.
    r.scores.fill(-1);
    for (const ScoreRow& row : rankFamilies(game_)) {
        if (!eliminated_[row.family - 1]) {
            r.scores[row.family - 1] = row.score;
        }
    }
    // Entries for this turn or later are dropped first, so a turn made again replaces its earlier
    // entry rather than adding a second.
    state_.history.erase(std::remove_if(state_.history.begin(), state_.history.end(),
                                        [&](const TurnRecord& h) { return h.turn >= turn; }),
                         state_.history.end());
    state_.history.push_back(r);
    // The record is saved before archiving, and archive is skipped when the save fails.
    if (save()) {
        archive(turn, logText);
    }
}

// The headers of every turn of this game the host has seen: a closed turn
// with another header comes from another game sharing the mailbox.
bool Tick::ownHeader(const GameHeader& h) const {
    // Besides the current header, a header matching the archived game of its turn or KVGAME.OLD is
    // accepted, so a closed turn carrying an earlier header of this game is still recognised.
    if (h == game_.header) {
        return true;
    }
    const int turn = h.turnNumber();
    for (const fs::path& file :
         {archiveFolder(dir_, turn) / "KVGAME.DAT", dir_ / fs::path("KVGAME.OLD")}) {
        GameState s;
        if (fileExists(file) && ReadGameFile(file, s) && s.header == h) {
            return true;
        }
    }
    return false;
}

void Tick::collect() {
    if (settings_.maildir.empty()) {
        return;
    }
    if (o_.dryRun) {
        say("would collect closed turns from " + settings_.maildir);
        return;
    }
    mail::CollectOptions options;
    for (int f = 0; f < kFamilyCount; ++f) {
        // Collection is told which families the computer plays, and it recognises this game's
        // headers through ownHeader.
        options.computerPlayer[f] = manager_.computerPlayer[f] == 1;
    }
    options.playerNames = manager_.playerNames;
    options.receipts = mail::ReceiptMode::Send;
    options.gameName = gameName();
    options.from = sender();
    options.isOwnGame = [this](const GameHeader& h) { return ownHeader(h); };
    const mail::CollectResult result = mail::collectClosedTurns(dir_, {settings_.maildir}, options);
    for (const mail::Outcome& o : result.outcomes) {
        // Outcomes an earlier tick already reported are not printed again.
        if (!o.reportedBefore) {
            say(o.origin + ": " + o.text + (o.sender.empty() ? "" : " (from " + o.sender + ")"));
        }
    }
    // Each receipt is piped to the configured sendmail program, and `done` records that it went
    // out.
    const auto deliver = [&](const mail::Receipt&, const std::vector<uint8_t>& bytes,
                             std::string& done) -> FileResult {
        if (FileResult r = mail::pipeToProgram(o_.sendmail, bytes); !r) {
            return r;
        }
        done = "sent";
        return {};
    };
    for (const std::string& line : mail::sendReceipts(dir_, result.receipts, deliver, true)) {
        say(line);
    }
}

void Tick::judgeClosedTurns() {
    // Computer and eliminated families are never counted as in; a human one counts only when its
    // closed turn loads as Accepted against the current header.
    for (int f = 1; f <= kFamilyCount; ++f) {
        in_[f - 1] = human_[f - 1] && loadClosedTurn(dir_, f, game_.header, game_).status ==
                                          ClosedTurn::Status::Accepted;
    }
}

// Returns false when the tick must stop, on a failure or a simulated kill, and true otherwise,
// whether or not a turn was made.
bool Tick::makeTurnIfDue() {
    const int turn = game_.header.turnNumber();
    bool waited = false;
    bool allIn = true;
    // A family is awaited when it is human and either not stood in or already in, so a stood-in
    // family that sent nothing is not waited for. If no family is awaited, early never fires and
    // only the deadline can make the turn.
    for (int f = 0; f < kFamilyCount; ++f) {
        if (human_[f] && (!state_.standIn[f] || in_[f])) {
            waited = true;
            allIn = allIn && in_[f];
        }
    }
    const bool early = settings_.early && waited && allIn;
    // Late needs a deadline: with every_hours 48 and grace_hours 2 the turn is made once 50 hours
    // have passed since the current turn was made.
    const bool late =
        settings_.everyHours > 0 && o_.now >= deadline() + settings_.graceHours * 3600LL;
    if (!early && !late) {
        return true;
    }
    const int next = turn + 1;
    if (o_.dryRun) {
        say("would make turn " + std::to_string(next) +
            (early ? " (every closed turn is in)" : " (the deadline has passed)"));
        return true;
    }
    // Who misses this turn is settled once, before the turn is made, so
    // that a tick killed during the turn does not count it twice.
    if (state_.pending != next) {
        for (int f = 0; f < kFamilyCount; ++f) {
            if (!human_[f] || in_[f]) {
                state_.missed[f] = 0;
                state_.standIn[f] = false;
            } else {
                ++state_.missed[f];
                state_.standIn[f] =
                    settings_.standInAfter > 0 && state_.missed[f] >= settings_.standInAfter;
            }
        }
        // pending is saved before the turn is made, so after a kill the next tick finds pending ==
        // next and does not count misses again.
        state_.pending = next;
        if (!save() || !step()) {
            return false;
        }
    }
    MakeNewTurnRequest req;
    Random random;
    const Clock clock;
    StringTurnLog log;
    req.gameDirectory = dir_;
    req.gameName = gameName();
    for (int f = 0; f < kFamilyCount; ++f) {
        req.settings.computerPlayer[f] = manager_.computerPlayer[f] == 1;
        req.settings.playerNames[f] = manager_.playerNames[f];
        req.settings.standIn[f] = state_.standIn[f] && human_[f];
    }
    applyComputerLevels(req.settings, readLevelsFile(dir_));
    req.random = &random;
    req.clock = &clock;
    req.log = &log;
    const MakeNewTurnResult made = MakeNewTurn(req);
    if (!made.ok) {
        fail("turn " + std::to_string(next) + " was not made: " + made.message);
        return false;
    }
    result_.turnMade = true;
    say(made.completedInterrupted ? made.message : "made turn " + std::to_string(made.newTurn));
    for (int f = 0; f < kFamilyCount; ++f) {
        if (req.settings.standIn[f]) {
            say("the computer stood in for the " + world().familyName(f + 1) + " family");
        }
    }
    // The game is read again so the new header and families are in place before the turn is
    // recorded and archived with this run's log.
    if (!step() || !readGame()) {
        return false;
    }
    recordTurn(game_.header.turnNumber(), log.text());
    // recordTurn reports its failures through fail, so result_.ok is checked here.
    return result_.ok && step();
}

// Builds the message and pipes it to the sendmail program; any failure goes through fail and
// returns false.
bool Tick::send(const mail::OutgoingMessage& message, const std::string& what) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!mail::buildMessage(message, bytes, &error)) {
        fail(what + ": " + error);
        return false;
    }
    if (FileResult r = mail::pipeToProgram(o_.sendmail, bytes); !r) {
        fail(what + ": " + r.reason);
        return false;
    }
    say("mailed " + what + " to " + message.to);
    return true;
}

void Tick::mailTurnFiles() {
    const int turn = game_.header.turnNumber();
    // A turn whose files all went out is not mailed again.
    if (state_.mailed >= turn) {
        return;
    }
    std::array<bool, kFamilyCount> computer{};
    for (int f = 0; f < kFamilyCount; ++f) {
        computer[f] = manager_.computerPlayer[f] == 1;
    }
    const mail::MailPlan plan =
        mail::planTurnFiles(dir_, gameName(), sender(), manager_.playerNames, computer);
    if (!plan.error.empty()) {
        fail(plan.error);
        return;
    }
    for (const std::string& skipped : plan.skipped) {
        say(skipped);
    }
    for (const mail::TurnMail& m : plan.mails) {
        // sent marks families whose file already went out for this turn, each saved right after
        // its message, so a tick killed halfway resumes with the rest.
        if (state_.sent[m.family - 1]) {
            continue;
        }
        if (o_.dryRun) {
            say("would mail " + m.file.filename().string() + " to " + m.message.to);
            continue;
        }
        if (!send(m.message, m.file.filename().string())) {
            // A failed send stops here with mailed unchanged, so the next tick retries the
            // families not yet marked.
            return;
        }
        state_.sent[m.family - 1] = true;
        if (!save() || !step()) {
            return;
        }
    }
    // Only after every planned mail went out is the turn marked mailed and the per-family marks
    // cleared; a dry run changes nothing.
    if (!o_.dryRun) {
        state_.mailed = turn;
        state_.sent = {};
        save();
    }
}

void Tick::remind() {
    // Reminders need a deadline, at least one threshold and a deadline still ahead.
    if (settings_.everyHours == 0 || settings_.remindHours.empty() || o_.now >= deadline()) {
        return;
    }
    int threshold = 0;  // the smallest one passed
    // remindHours is sorted largest first, so the last threshold passed is the smallest. With 24,2
    // and the deadline 10 hours away, 24 has passed and 2 has not, giving 24.
    for (int h : settings_.remindHours) {
        if (o_.now >= deadline() - h * 3600LL) {
            threshold = h;
        }
    }
    if (threshold == 0) {
        return;
    }
    const mail::MailSettings addresses = mail::readMailSettings(dir_);
    const int turn = game_.header.turnNumber();
    for (int f = 1; f <= kFamilyCount; ++f) {
        const int done = state_.reminded[f - 1];
        // A family is reminded when it has no reminder yet or its last one was for a larger
        // threshold. Reminded at 24 with 10 hours left, it is reminded again once the 2-hour mark
        // passes, but never twice for the same mark.
        if (!human_[f - 1] || in_[f - 1] || (done != 0 && done <= threshold)) {
            continue;
        }
        const std::string to = mail::familyAddress(manager_.playerNames[f - 1], addresses, f);
        if (to.empty()) {
            say("no address to remind the " + world().familyName(f) + " family");
            continue;
        }
        mail::OutgoingMessage m;
        m.from = sender();
        m.to = to;
        m.subject = "KORVANTH - " + gameName() + " - " + world().familyName(f) + " family - turn " +
                    std::to_string(turn) + " is due " + relativeTime(deadline() - o_.now);
        m.body = "Your closed turn of turn " + std::to_string(turn) + " of the game " + gameName() +
                 " has not arrived yet.\n\nThe turn will be made at " + formatUtc(deadline()) +
                 " UTC (" + relativeTime(deadline() - o_.now) + ")" +
                 (settings_.early ? ", or as soon as every closed turn is in" : "") +
                 ".\nSend KVCLS" + std::to_string(f) + ".DAT back before then.\n";
        if (o_.dryRun) {
            say("would remind the " + world().familyName(f) + " family at " + to);
            continue;
        }
        if (!send(m, "a reminder of turn " + std::to_string(turn))) {
            return;
        }
        // The threshold is saved right after sending, so a kill from here on does not send the
        // same reminder again.
        state_.reminded[f - 1] = threshold;
        if (!save() || !step()) {
            return;
        }
    }
}

// Fills result_.status and result_.www even when no www folder is set, so the caller gets the
// status either way. Pages are written only when www is set and this is not a dry run.
void Tick::statusPages() {
    GameStatus s;
    s.id = gameName();
    s.gameName = gameName();
    s.turn = game_.header.turnNumber();
    s.nowUtc = formatUtc(o_.now);
    if (settings_.everyHours > 0) {
        s.deadlineUtc = formatUtc(deadline());
        s.secondsToDeadline = deadline() - o_.now;
    }
    const auto ranked = rankFamilies(game_);
    for (int f = 1; f <= kFamilyCount; ++f) {
        if (eliminated_[f - 1]) {
            continue;
        }
        FamilyStatus fs;
        fs.family = f;
        // Precedence: played by the computer, then in, then stood in, else missing.
        fs.state = !human_[f - 1]          ? FamilyStatus::State::Computer
                   : in_[f - 1]            ? FamilyStatus::State::In
                   : state_.standIn[f - 1] ? FamilyStatus::State::StandIn
                                           : FamilyStatus::State::Missing;
        for (const ScoreRow& row : ranked) {
            if (row.family == f) {
                fs.score = row.score;
            }
        }
        s.families.push_back(fs);
    }
    s.history = state_.history;
    result_.status = s;
    result_.www = settings_.www;
    if (settings_.www.empty()) {
        return;
    }
    if (o_.dryRun) {
        say("would write the status pages to " + settings_.www);
        return;
    }
    if (FileResult r = writeGamePages(settings_.www, s); !r) {
        fail(r.reason);
    }
}

TickResult Tick::run() {
    // The settings are read before locking because the lock is taken on the settings file itself;
    // a missing settings file means the game is not hosted, and the tick fails.
    if (FileResult r = readHostSettings(dir_, settings_); !r) {
        fail(r.reason);
        return result_;
    }
    // The lock is held until run returns, covering every step below.
    const TickLock lock(dir_ / kHostSettingsFile);
    if (!lock.held()) {
        say("another tick is working on this game; skipped");
        return result_;
    }
    if (FileResult r = readHostState(dir_, state_); !r) {
        fail(r.reason);
        return result_;
    }
    // A turn cut short is completed first, as `turn` would.
    if (!o_.dryRun && turnRunPending(dir_)) {
        const Recovery rec = recoverInterruptedTurnReport(dir_);
        if (!rec.ok) {
            fail(rec.message);
            return result_;
        }
        // A completedTurn of 0 means there was nothing to finish, and nothing is printed.
        if (rec.completedTurn != 0) {
            say(rec.message);
        }
    }
    if (!readGame()) {
        return result_;
    }
    const int turn = game_.header.turnNumber();
    if (state_.turn == 0) {
        // Newly hosted: the current turn counts from now, and its files are
        // taken to have gone out already (the game master sent them).
        state_.mailed = turn;
        recordTurn(turn, {});
        say("hosting starts at turn " + std::to_string(turn));
    } else if (state_.turn != turn) {
        // A turn this host began (and a kill cut short) is mailed; one the
        // game master made by hand is taken to be in the players' hands.
        if (state_.pending != turn) {
            say("turn " + std::to_string(turn) + " was made outside the host");
            state_.mailed = turn;
        }
        recordTurn(turn, {});
    }
    // recordTurn may have failed to save or archive, and then the pass stops.
    if (!result_.ok || !step()) {
        return result_;
    }
    collect();
    if (!step()) {
        return result_;
    }
    judgeClosedTurns();
    if (!makeTurnIfDue()) {
        return result_;
    }
    // After a new turn, in_ still describes the turn just made, so it is judged again against the
    // new header before reminders and status pages use it.
    if (result_.turnMade) {
        judgeClosedTurns();
    }
    mailTurnFiles();
    if (!result_.ok || !step()) {
        return result_;
    }
    remind();
    if (!result_.ok || !step()) {
        return result_;
    }
    statusPages();
    return result_;
}

}  // namespace

// Tick::archive first builds this folder as archive/.turn-N.new and then renames it to
// archive/turn-N.
fs::path archiveFolder(const fs::path& gameDir, int turn) {
    return gameDir / "archive" / ("turn-" + std::to_string(turn));
}

// A fresh Tick is built for each call, so nothing carries over between ticks except what is on
// disk.
TickResult tickGame(const fs::path& gameDir, const TickOptions& options) {
    Tick tick(gameDir, options);
    return tick.run();
}

}  // namespace kv::host
