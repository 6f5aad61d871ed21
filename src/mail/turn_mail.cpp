/*
 * Moves turn files between a game directory and e-mail. For sending, planTurnFiles and
 * closedTurnMessage check a turn file against the game, resolve the recipient from the player-name
 * box or the mail settings file, and build the message with the file attached. For receiving,
 * gatherTurnFiles walks named files, mboxes and Maildir or plain folders, and turns each message's
 * attachments into FoundFile entries or Problem lines. collectClosedTurns then takes the directory
 * lock, judges closed turns against the current game, places the newest valid one per family with
 * any replaced file kept aside, and records in the receipt book which messages are answered.
 * importPlayerTurns does the player's side with new turn files.
 */
#include "mail/turn_mail.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include "gamedata/directory_lock.h"
#include "gamedata/game_file.h"
#include "gamedata/kept_aside.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "turns/merge.h"
#include "turns/turn_manager.h"

namespace kv::mail {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxSettingsSize = 64 * 1024;

// Strips spaces, tabs, CR and LF at both ends, e.g. " a b\r" gives "a b"; all-blank input gives an
// empty string.
std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// ASCII-only upper-casing, independent of locale, for matching file names and subjects.
std::string upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

std::string familyWords(int family) {
    return world().familyName(family) + " family";
}

std::string turnWords(int turn) {
    return "turn " + std::to_string(turn);
}

std::optional<GameState> decode(const std::vector<uint8_t>& bytes) {
    GameState s;
    if (!decodeGameFile(bytes, s)) {
        return std::nullopt;
    }
    return s;
}

// A missing file and an unreadable one both give nullopt, so callers cannot tell them apart.
std::optional<GameState> readGame(const Path& file) {
    GameState s;
    if (!fileExists(file) || !ReadGameFile(file, s)) {
        return std::nullopt;
    }
    return s;
}

// Regular files only, sorted by path so a folder is read in a stable order; an error while listing
// stops the listing and keeps what was found so far.
std::vector<Path> sortedFiles(const Path& folder) {
    std::vector<Path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            out.push_back(it->path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Modification time in whole seconds, or 0 when stat fails; 0 is later shown as an unknown time.
int64_t fileTime(const Path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtim.tv_sec) : 0;
}

// A Maildir file name starts with its delivery time: "1700000000.M1P2.host".
int64_t maildirTime(const Path& file) {
    const std::string name = file.filename().string();
    int64_t t = 0;
    size_t i = 0;
    // Reads at most 12 leading digits: "123.x" gives 123, while "abc" or "1234" (no dot after the
    // digits) fall back to the file's modification time.
    for (; i < name.size() && i < 12 && name[i] >= '0' && name[i] <= '9'; ++i) {
        t = t * 10 + (name[i] - '0');
    }
    return i > 0 && i < name.size() && name[i] == '.' ? t : fileTime(file);
}

// Swaps the two turn-file prefixes; any prefix other than KVCLS is answered with KVCLS.
std::string otherPrefix(const std::string& prefix) {
    return prefix == "KVCLS" ? "KVPLA" : "KVCLS";
}

// One message's turn files, or one line saying why it has none. `quiet`:
// a message that does not look like a turn is passed over in silence.
void readMessage(const std::string& origin, const ReceivedMessage& m, int64_t received,
                 const std::string& prefix, bool quiet, Gathered& g) {
    // The key ties every problem and file from this message together, so that receipts can later
    // be grouped per message.
    const std::string key = messageKey(m);
    auto problem = [&](const std::string& text) {
        g.problems.push_back({origin, text, m.from, key, m.messageId, m.subject, m.automatic});
    };
    // A message counts as turn mail when an attachment name contains either prefix anywhere, when
    // a uuencoded name parses as a turn file of either kind, or when the subject carries both
    // keywords.
    bool namesTurnFile = false;
    for (const Attachment& a : m.attachments) {
        const std::string u = upper(a.name);
        namesTurnFile = namesTurnFile || u.find("KVCLS") != std::string::npos ||
                        u.find("KVPLA") != std::string::npos;
    }
    for (const std::string& name : m.uuencoded) {
        namesTurnFile = namesTurnFile || receivedTurnFileFamily(name, prefix) != 0 ||
                        receivedTurnFileFamily(name, otherPrefix(prefix)) != 0;
    }
    // In folders (quiet), unrelated mail is skipped silently, and an automatic message counts only
    // when it really names a turn file, so an auto-reply that merely echoes a turn subject adds no
    // problem line.
    const bool looksLikeTurn = namesTurnFile || subjectNamesTurn(m.subject);
    // A robot's answer (an auto-reply quoting our subject) is no turn.
    if (quiet && (!looksLikeTurn || (m.automatic && !namesTurnFile))) {
        return;
    }
    // An oversized message was parsed only as far as its header, so it has no attachments here; it
    // still gets one problem line so the sender can be told.
    if (m.tooLarge) {
        // Shifting by 20 divides the byte limit by 1 MiB for display.
        problem("the message is larger than " + std::to_string(kMaxMessageSize >> 20) +
                " MiB and was not read");
        return;
    }
    bool any = false;
    for (const Attachment& a : m.attachments) {
        // Attachments of the wanted kind become FoundFiles that carry the message's sender, time
        // and identity for judging and for receipts.
        if (const int family = receivedTurnFileFamily(a.name, prefix)) {
            FoundFile f;
            f.origin = origin + " (" + a.name + ")";
            f.family = family;
            f.bytes = a.bytes;
            f.sender = m.from;
            f.received = received;
            f.messageKey = key;
            f.messageId = m.messageId;
            f.subject = m.subject;
            f.automatic = m.automatic;
            g.files.push_back(std::move(f));
            any = true;
        } else if (const int other = receivedTurnFileFamily(a.name, otherPrefix(prefix))) {
            // The other kind of turn file is a recognised mistake, e.g. a player sending the new
            // turn KVPLA3.DAT instead of the closed KVCLS3.DAT.
            problem("carries " + otherPrefix(prefix) + std::to_string(other) + ".DAT, not the " +
                    (prefix == "KVCLS" ? "closed turn " : "new turn file ") + prefix +
                    std::to_string(other) + ".DAT");
            any = true;
        } else if (upper(a.name).find(prefix) != std::string::npos) {
            // An attachment whose name only contains the prefix somewhere, such as a renamed copy,
            // is refused by name rather than ignored.
            problem("attachment '" + a.name + "' refused: not a turn file name");
            any = true;
        }
    }
    // Once any attachment was taken or complained about, no further explanation is added for this
    // message.
    if (any) {
        return;
    }
    // Only a uuencoded file of the wanted kind gets its own explanation; anything else ends in the
    // generic missing-attachment line.
    for (const std::string& name : m.uuencoded) {
        if (receivedTurnFileFamily(name, prefix) != 0) {
            problem("'" + name +
                    "' is written into the text (uuencoded), not attached: not read; the file "
                    "must come as an attachment");
            return;
        }
    }
    problem("no " + prefix + "n.DAT attached");
}

// A file given by name or found in a folder: a turn file, an mbox or one
// message.
void readOne(const Path& file, const std::string& prefix, bool quiet, bool inMaildir, Gathered& g) {
    const std::string origin = file.string();
    const std::string name = file.filename().string();
    // A file named like a turn file of the wanted kind is taken whatever its content, with its
    // modification time as the received time.
    if (const int family = receivedTurnFileFamily(name, prefix)) {
        std::vector<uint8_t> bytes;
        if (FileResult r = readFileBounded(file, kMaxGameFileSize, bytes); !r) {
            g.problems.push_back({origin, r.reason, {}, {}, {}, {}, false});
            return;
        }
        FoundFile f;
        f.origin = origin;
        f.family = family;
        f.bytes = std::move(bytes);
        f.received = fileTime(file);
        g.files.push_back(std::move(f));
        return;
    }
    std::error_code ec;
    // When the size cannot be read, ec is set and the full message limit applies; a file above
    // kMaxMessageSize is read only up to 256 KiB, enough for parseMessageHead below.
    const uintmax_t size = fs::file_size(file, ec);
    std::vector<uint8_t> bytes;
    // Only the header of a message too large to read.
    const size_t limit = !ec && size > kMaxMessageSize ? 256 * 1024 : kMaxMessageSize;
    if (FileResult r = readFileBounded(file, limit, bytes); !r) {
        g.problems.push_back({origin, r.reason, {}, {}, {}, {}, false});
        return;
    }
    // The mbox check looks at the bytes already read, then readMbox reads the file again; every
    // message inside is quiet, since a mailbox holds other mail too.
    if (looksLikeMbox(bytes)) {
        const Mbox box = readMbox(file);
        if (!box.error.empty()) {
            g.problems.push_back({origin, box.error, {}, {}, {}, {}, false});
        }
        const int64_t fallback = fileTime(file);
        for (size_t i = 0; i < box.messages.size(); ++i) {
            const ReceivedMessage& m = box.messages[i];
            // Received time is the envelope date if present, else the Date header, else the file's
            // modification time.
            const int64_t received = m.envelopeDate ? m.envelopeDate : (m.date ? m.date : fallback);
            readMessage(origin + " #" + std::to_string(i + 1), m, received, prefix, true, g);
        }
        // An empty mailbox is reported only for a file named directly.
        if (box.messages.empty() && !quiet) {
            g.problems.push_back({origin, "an empty mailbox", {}, {}, {}, {}, false});
        }
        return;
    }
    // A truncated read is parsed for its header only, since its body is incomplete.
    const auto message = limit < kMaxMessageSize ? parseMessageHead(bytes) : parseMessage(bytes);
    if (!message) {
        if (!quiet) {
            g.problems.push_back(
                {origin, "neither a turn file nor a mail message", {}, {}, {}, {}, false});
        }
        return;
    }
    // In a Maildir the delivery time in the file name wins over the Date header, which is whatever
    // the sender wrote.
    const int64_t received =
        inMaildir ? maildirTime(file) : (message->date ? message->date : fileTime(file));
    readMessage(origin, *message, received, prefix, quiet, g);
}

}  // namespace

// Reads key = value lines; a missing or unreadable file gives empty settings, and bad lines are
// collected as problems without stopping the read.
MailSettings readMailSettings(const Path& dir) {
    MailSettings s;
    std::vector<uint8_t> bytes;
    if (!fileExists(dir / kMailSettingsFile) ||
        !readFileBounded(dir / kMailSettingsFile, kMaxSettingsSize, bytes)) {
        return s;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const size_t eq = line.find('=');
        // Lines with no '=' and lines whose first non-blank is '#' are skipped, but number still
        // counts them so messages name the true line.
        if (eq == std::string::npos || trim(line).rfind('#', 0) == 0) {
            continue;
        }
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        // Only "family1" to "family8" match; key[6] - '1' is the array index, e.g. "family3" goes
        // to index 2.
        const bool family =
            key.size() == 7 && key.rfind("family", 0) == 0 && key[6] >= '1' && key[6] <= '8';
        // An empty value is accepted and leaves the entry empty; a non-empty invalid value is
        // reported and not stored.
        if (!value.empty() && !isValidAddress(value)) {
            // Shown, not taken for a missing address: the game master must see
            // which line to mend.
            std::string shown;
            // At most 120 characters, with control characters shown as spaces so the problem stays
            // on one line.
            for (char c : trim(line).substr(0, 120)) {
                shown += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
            }
            const std::string problem = std::string(kMailSettingsFile) + " line " +
                                        std::to_string(number) + " '" + shown +
                                        "': not an e-mail address";
            s.problems.push_back(problem);
            if (family) {
                s.invalid[key[6] - '1'] = problem;
            }
            continue;
        }
        // Unknown keys are ignored, and a later line with the same key overwrites the earlier one.
        if (key == "master") {
            s.master = value;
        } else if (family) {
            s.families[key[6] - '1'] = value;
        }
    }
    return s;
}

// Rebuilds the whole file from the settings, so only the master and familyN lines and the fixed
// header comment are written; readMailSettings parses this layout back.
FileResult writeMailSettings(const Path& dir, const MailSettings& s) {
    std::string text =
        "# E-mail addresses of this game (KORVANTH). One per line: master = the game\n"
        "# master, familyN = the player of family N (when the Turn Manager's name box\n"
        "# holds a name rather than an address).\n";
    text += "master = " + s.master + "\n";
    for (int f = 1; f <= kFamilyCount; ++f) {
        text += "family" + std::to_string(f) + " = " + s.families[f - 1] + "\n";
    }
    return writeFileAtomically(
        dir / kMailSettingsFile,
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A valid address typed as the player's name wins over the settings file; otherwise the family's
// entry is used, or empty when the family number is out of range.
std::string familyAddress(const std::string& playerName, const MailSettings& s, int family) {
    const std::string name = trim(playerName);
    if (isValidAddress(name)) {
        return name;
    }
    return isFamily(family) ? s.families[family - 1] : std::string();
}

// Strict, case-sensitive match of prefix, one digit and ".DAT"; with "KVCLS", "KVCLS4.DAT" gives
// 4, while "KVCLS9.DAT" and "kvcls4.dat" give 0.
int turnFileFamily(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 5 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(prefix.size() + 1, 4, ".DAT") != 0) {
        return 0;
    }
    const char d = name[prefix.size()];
    return d >= '1' && d <= '8' ? d - '0' : 0;
}

// A looser, case-insensitive match for names as mail programs and downloads deliver them,
// returning 0 for no match; names with a path separator or over 40 characters are refused
// outright.
int receivedTurnFileFamily(const std::string& name, const std::string& prefix) {
    if (name.find_first_of("/\\") != std::string::npos || name.size() > 40) {
        return 0;
    }
    const std::string u = upper(name);
    if (u.size() < prefix.size() + 5 || u.compare(0, prefix.size(), prefix) != 0 ||
        u.compare(u.size() - 4, 4, ".DAT") != 0) {
        return 0;
    }
    const char d = u[prefix.size()];
    if (d < '1' || d > '8') {
        return 0;
    }
    // What lies between the digit and ".DAT": nothing, "(1)", " (1)", "-1", "_1".
    std::string rest = u.substr(prefix.size() + 1, u.size() - 4 - prefix.size() - 1);
    // e.g. "kvcls3 (2).dat" upper-cases to "KVCLS3 (2).DAT", rest is " (2)", the space is dropped,
    // digits is "2" and 3 is returned; "KVCLS3x.DAT" leaves rest "x", no digits, and 0.
    if (rest.empty()) {
        return d - '0';
    }
    if (rest.front() == ' ') {
        rest.erase(0, 1);
    }
    std::string digits;
    if (rest.size() >= 3 && rest.front() == '(' && rest.back() == ')') {
        digits = rest.substr(1, rest.size() - 2);
    } else if (rest.size() >= 2 && (rest.front() == '-' || rest.front() == '_')) {
        digits = rest.substr(1);
    }
    // At most three digits, so a suffix such as "(1234)" is rejected.
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return d - '0';
}

// Both words may appear anywhere and in any case, so every subject turnSubject builds matches.
bool subjectNamesTurn(const std::string& subject) {
    const std::string u = upper(subject);
    return u.find("KORVANTH") != std::string::npos && u.find("TURN") != std::string::npos;
}

// e.g. game name "Spring\nCup", turn 5, closed gives "KORVANTH - Spring Cup - <family name> family
// - closed turn 5".
std::string turnSubject(const std::string& gameName, int family, int turn, bool closed) {
    // One header line: a name typed anywhere must not bring its own line breaks.
    std::string game;
    for (char c : gameName) {
        game += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    }
    game = trim(game);
    if (game.empty()) {
        game = "game";
    }
    return "KORVANTH - " + game + " - " + familyWords(family) + " - " + (closed ? "closed " : "") +
           turnWords(turn);
}

// Builds one message per human family whose new turn file matches the current game header.
// Computer families and missing files are passed over silently; every other family without a
// message is listed in skipped with the reason. Nothing is sent here.
MailPlan planTurnFiles(const Path& dir, const std::string& gameName, const std::string& from,
                       const std::array<std::string, kFamilyCount>& playerNames,
                       const std::array<bool, kFamilyCount>& computerPlayer) {
    MailPlan plan;
    const auto game = readGame(gameFile(dir));
    if (!game) {
        plan.error = gameFile(dir).string() + " is missing or damaged";
        return plan;
    }
    const int turn = game->header.turnNumber();
    const MailSettings settings = readMailSettings(dir);
    for (int f = 1; f <= kFamilyCount; ++f) {
        const std::string who = std::to_string(f) + " - " + world().familyName(f) + ": ";
        if (computerPlayer[f - 1]) {
            continue;
        }
        const Path file = playerTurnFile(dir, f);
        if (!fileExists(file)) {
            continue;  // out of the game, or nothing made yet
        }
        std::vector<uint8_t> bytes;
        const auto turnFile = readGame(file);
        // The header comparison ties the player's file to this game and turn; the bytes for the
        // attachment are read only after the decode succeeded.
        if (!turnFile || turnFile->header != game->header ||
            !readFileBounded(file, kMaxGameFileSize, bytes)) {
            plan.skipped.push_back(who + file.filename().string() + " is not " + turnWords(turn) +
                                   " of this game; not sent");
            continue;
        }
        const std::string to = familyAddress(playerNames[f - 1], settings, f);
        // A bad settings line is reported in its own words, so the game master sees which line to
        // mend rather than a generic missing address.
        if (to.empty() && !settings.invalid[f - 1].empty()) {
            plan.skipped.push_back(who + settings.invalid[f - 1] + "; not sent");
            continue;
        }
        if (to.empty()) {
            plan.skipped.push_back(who +
                                   "no e-mail address (type one into the Turn Manager or "
                                   "add family" +
                                   std::to_string(f) + " = ADDRESS to " + kMailSettingsFile + ")");
            continue;
        }
        TurnMail mail;
        mail.family = f;
        mail.file = file;
        mail.message.from = from;
        mail.message.to = to;
        mail.message.subject = turnSubject(gameName, f, turn, false);
        mail.message.body = "Your new turn of " + (gameName.empty() ? "the game" : gameName) +
                            ", " + familyWords(f) + ", " + turnWords(turn) +
                            ".\n\nIn KORVANTH choose \"Import Turn File...\" on Game Slots (or "
                            "drop this message or the attached " +
                            file.filename().string() +
                            " onto it), open the turn, give your orders, close it and send the "
                            "closed turn back with \"Send Closed Turn...\".\n";
        mail.message.attachments.push_back({file.filename().string(), std::move(bytes)});
        plan.mails.push_back(std::move(mail));
    }
    return plan;
}

// Fills out from the family's closed turn file, with its turn number in the subject and the file
// attached; error may be null.
bool closedTurnMessage(const Path& dir, int family, const std::string& gameName,
                       const std::string& to, OutgoingMessage& out, std::string* error) {
    const Path file = closedTurnFile(dir, family);
    const auto closed = readGame(file);
    std::vector<uint8_t> bytes;
    if (!closed || !readFileBounded(file, kMaxGameFileSize, bytes)) {
        if (error) {
            *error = file.string() + " is missing or damaged";
        }
        return false;
    }
    const int turn = closed->header.turnNumber();
    // out is reset first so that no field of an earlier message carries over.
    out = {};
    out.to = to;
    out.subject = turnSubject(gameName, family, turn, true);
    out.body = "The closed " + turnWords(turn) + " of the " + familyWords(family) + ".\n";
    out.attachments.push_back({file.filename().string(), std::move(bytes)});
    // Without an address the player types one into their own mail program.
    return to.empty() || buildMessage(out, bytes, error);  // validates the address
}

// Each source is a folder (a Maildir when it has cur or new, else a flat folder), a file read
// loudly, or an entry that is reported; everything accumulates in one Gathered, in the order
// given.
Gathered gatherTurnFiles(const std::vector<Path>& sources, const std::string& prefix) {
    Gathered g;
    for (const Path& source : sources) {
        std::error_code ec;
        if (fs::is_directory(source, ec)) {
            const bool maildir =
                fs::is_directory(source / "cur", ec) || fs::is_directory(source / "new", ec);
            std::vector<Path> files;
            if (maildir) {
                // cur is read before new, each sorted, so files come in a stable order.
                for (const char* sub : {"cur", "new"}) {
                    auto more = sortedFiles(source / sub);
                    files.insert(files.end(), more.begin(), more.end());
                }
            } else {
                files = sortedFiles(source);
            }
            // A mailbox holds other mail too: only what looks like a turn counts.
            for (const Path& f : files) {
                readOne(f, prefix, true, maildir, g);
            }
        } else if (fs::is_regular_file(source, ec)) {
            // A file named directly is not quiet: anything in it that is not recognised is
            // reported.
            readOne(source, prefix, false, false, g);
        } else if (fs::exists(fs::symlink_status(source, ec)) && !ec) {
            // A pipe or a device would never end or never hold a message.
            g.problems.push_back(
                {source.string(), "not a plain file or folder: not read", {}, {}, {}, {}, false});
        } else {
            g.problems.push_back(
                {source.string(), "no such file or folder", {}, {}, {}, {}, false});
        }
    }
    return g;
}

namespace {

// ASCII lower-casing, used to compare a sender with the expected address regardless of case.
std::string lowerCase(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// Seconds since the epoch in UTC; 0 or less gives the unknown-time text, and 86400 gives
// "1970-01-02 00:00:00 UTC".
std::string timeWords(int64_t t) {
    if (t <= 0) {
        return "at an unknown time";
    }
    const time_t tt = static_cast<time_t>(t);
    struct tm parts {};
    gmtime_r(&tt, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

// The placed file's time is when its message was received, so that a later
// run can tell which of two closed turns the player sent last.
void setFileTime(const Path& file, int64_t t) {
    // An unknown time leaves the time the write set.
    if (t <= 0) {
        return;
    }
    // Access and modification time both become the receipt time; collectClosedTurns later reads
    // the modification time as when the placed file was received.
    struct timespec times[2] = {{static_cast<time_t>(t), 0}, {static_cast<time_t>(t), 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// Outcome for a problem or a blocked file, with no message identity.
Outcome outcomeOf(const std::string& origin, int family, bool placed, const std::string& text) {
    Outcome o;
    o.origin = origin;
    o.family = family;
    o.placed = placed;
    o.text = text;
    return o;
}

// Copies a found file's identity into an Outcome; the caller fills in text, turn and verdict.
Outcome outcomeOf(const FoundFile& f) {
    Outcome o;
    o.origin = f.origin;
    o.family = f.family;
    o.sender = f.sender;
    o.messageKey = f.messageKey;
    return o;
}

// A valid closed turn waiting for the choice per family, with its outcome so far and the orders
// digest for the receipt.
struct Judged {
    FoundFile file;
    Outcome outcome;
    std::string digest;
};

// One line per outcome of the message, headed by family and closed turn when known, with the
// digest indented below it.
std::string receiptBody(const std::vector<const Outcome*>& outcomes, const std::string& game,
                        const std::string& subject) {
    std::string body = "Your message" + (subject.empty() ? "" : " \"" + subject + "\"") +
                       " reached the game master of " + game + ".\n\n";
    for (const Outcome* o : outcomes) {
        if (o->family != 0) {
            body += world().familyName(o->family) + " family";
            body += o->turn > 0 ? ", closed turn " + std::to_string(o->turn) : "";
            body += ": ";
        } else {
            body += "No closed turn could be taken from it: ";
        }
        body += o->text + "\n";
        if (!o->digest.empty()) {
            body += "  " + o->digest + "\n";
        }
    }
    body +=
        "\nThis receipt was written by the game master's program; there is no need to answer "
        "it.\n";
    return body;
}

// Short word for a receipt subject: "placed", the first known text prefix that matches, or a
// fallback by whether a family is known; e.g. "refused: X is damaged" gives "refused".
std::string verdict(const Outcome& o) {
    if (o.placed) {
        return "placed";
    }
    for (const char* start : {"already in place", "already used", "not used", "refused"}) {
        if (o.text.rfind(start, 0) == 0) {
            return start;
        }
    }
    return o.family != 0 ? "not placed" : "no closed turn found";
}

}  // namespace

// Gathers closed turns from the sources, judges and places them under the directory lock, then
// decides which messages get a receipt. Past the early return, out and sourcesOf grow in step,
// index for index, so every outcome can find the message behind it.
CollectResult collectClosedTurns(const Path& dir, const std::vector<Path>& sources,
                                 const CollectOptions& opt) {
    CollectResult result;
    std::vector<Outcome>& out = result.outcomes;
    Gathered g = gatherTurnFiles(sources, "KVCLS");
    std::vector<FoundFile> sourcesOf;  // the message behind each outcome, for the receipts
    // Each problem becomes a failed outcome, paired with a FoundFile that carries only the message
    // identity a receipt needs.
    auto addProblems = [&] {
        for (const Problem& p : g.problems) {
            Outcome o;
            o.origin = p.origin;
            o.text = p.text;
            o.sender = p.sender;
            o.messageKey = p.messageKey;
            o.failure = true;
            out.push_back(std::move(o));
            FoundFile f;
            f.sender = p.sender;
            f.messageKey = p.messageKey;
            f.messageId = p.messageId;
            f.subject = p.subject;
            f.automatic = p.automatic;
            sourcesOf.push_back(std::move(f));
        }
    };

    // Held while the game is judged and files are placed: a turn being made
    // now is waited for, and what is placed is read by the next turn.
    std::string why;
    // The lock stays held until return, so placing and the receipt record happen together.
    const DirectoryLock lock = DirectoryLock::acquire(dir, opt.lockWait, opt.onWait, &why);
    std::string cannotPlace;
    // The lock's busy text is replaced by advice; any other lock failure is shown as given.
    if (!lock) {
        cannotPlace = why == kDirectoryBusyText
                          ? "a turn is being made in this game directory and did not finish in "
                            "time; run collect again when it has"
                          : why;
    } else if (turnRunPending(dir)) {
        cannotPlace =
            "a turn was interrupted in this game directory (KVTURN.NEW or KVTURN.CMT is there); "
            "run the turn again to complete it, then collect";
    }
    // The game file is read only when placing is still possible.
    const auto game = cannotPlace.empty() ? readGame(gameFile(dir)) : std::nullopt;
    if (cannotPlace.empty() && !game) {
        cannotPlace = gameFile(dir).string() + " is missing or damaged";
    }
    // Nothing can be placed: every problem and file is reported, all marked not final so the
    // messages are judged again and answered on a later run; no receipt or record is written.
    if (!cannotPlace.empty()) {
        addProblems();
        for (const FoundFile& f : g.files) {
            Outcome o = outcomeOf(f);
            o.text = "not placed: " + cannotPlace;
            o.failure = true;
            o.final = false;
            out.push_back(std::move(o));
        }
        // With no files at all, one outcome for the directory still says why.
        if (g.files.empty()) {
            out.push_back(outcomeOf(dir.string(), 0, false, "nothing placed: " + cannotPlace));
            out.back().failure = true;
            out.back().final = false;
        }
        for (Outcome& o : out) {
            o.final = false;
        }
        return result;
    }
    const int turn = game->header.turnNumber();
    const MailSettings settings = readMailSettings(dir);
    addProblems();

    // Judge every file; the valid closed turns of this turn wait per family.
    std::array<std::vector<Judged>, kFamilyCount> valid;
    for (FoundFile& found : g.files) {
        const int f = found.family;
        const std::string name = closedTurnFile(dir, f).filename().string();
        Outcome o = outcomeOf(found);
        // Only files that came with a sender or a message are checked against the family's
        // expected address; a mismatch is a warning and does not stop placing.
        if (!found.sender.empty() || !found.messageKey.empty()) {
            const std::string expected = familyAddress(opt.playerNames[f - 1], settings, f);
            if (!found.sender.empty() && !expected.empty() &&
                lowerCase(expected) != lowerCase(found.sender)) {
                o.warning = "not the " + familyWords(f) + "'s address " + expected;
            }
        }
        const auto state = decode(found.bytes);
        // A file of another game that isOwnGame does not recognise is dropped with no outcome and
        // no receipt; this applies only when isOwnGame is set.
        if (state && opt.isOwnGame && state->header != game->header &&
            !opt.isOwnGame(state->header)) {
            continue;
        }
        if (state) {
            o.turn = state->header.turnNumber();
        }
        if (!state) {
            o.text = "refused: " + name + " is damaged";
            o.failure = true;
        } else if (state->header != game->header && o.turn < turn) {
            // A different header with a lower turn was already played past and is not a failure;
            // e.g. game at turn 7, file of turn 6. The same or a higher turn under another header
            // is refused.
            o.text = "already used: closed turn of " + turnWords(o.turn) + ", the game is at " +
                     turnWords(turn);
        } else if (state->header != game->header) {
            o.text = "refused: closed turn of " + turnWords(o.turn) +
                     (o.turn == turn ? " of another game" : "") + ", the game is at " +
                     turnWords(turn);
            o.failure = true;
        } else if (auto fault = findClosedTurnFault(*game, *state, f)) {
            o.text = "refused: " + *fault;
            o.failure = true;
        } else if (opt.computerPlayer[f - 1]) {
            o.text = "not placed: the computer plays the " + familyWords(f);
            o.failure = true;
        } else {
            // Valid files wait here with their digest; the choice among them per family comes
            // next.
            valid[f - 1].push_back({found, o, ordersDigest(*game, *state, f)});
            continue;
        }
        out.push_back(std::move(o));
        sourcesOf.push_back(found);
    }

    for (int f = 1; f <= kFamilyCount; ++f) {
        std::vector<Judged>& list = valid[f - 1];
        if (list.empty()) {
            continue;
        }
        // The one received last counts; equal times keep the order given.
        std::stable_sort(list.begin(), list.end(), [](const Judged& a, const Judged& b) {
            return a.file.received < b.file.received;
        });
        // After the sort the last entry is the newest, e.g. of files received at 100 and 200, the
        // one at 200 is placed and the other is reported as not used.
        const Judged& newest = list.back();
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            Outcome o = list[i].outcome;
            o.text = "not used: " + newest.file.origin + ", received later, replaces it";
            o.digest = list[i].digest;
            out.push_back(std::move(o));
            sourcesOf.push_back(list[i].file);
        }
        Outcome o = newest.outcome;
        o.digest = newest.digest;
        const Path target = closedTurnFile(dir, f);
        const std::string name = target.filename().string();
        // Tells whether the file already in place is accepted or refused; keepFile marks one that
        // is not a plain file.
        const ClosedTurn there = loadClosedTurn(dir, f, game->header, *game);
        std::vector<uint8_t> existing;
        const bool readable = there.status != ClosedTurn::Status::Missing && !there.keepFile &&
                              readFileBounded(target, kMaxGameFileSize, existing).ok;
        // placedAt is the modification time, which setFileTime set to the receipt time when this
        // code placed the file.
        const int64_t placedAt = readable ? fileTime(target) : 0;
        std::string keptNote;
        bool place = true;
        if (there.keepFile) {
            o.text = "not placed: " + name +
                     " in the game directory is not a plain file; move it away first";
            o.failure = true;
            o.final = false;
            place = false;
        } else if (readable && existing == newest.file.bytes) {
            // Identical bytes: nothing is written, and it is not a failure.
            o.text = "already in place as " + name;
            place = false;
        } else if (there.status == ClosedTurn::Status::Accepted &&
                   newest.file.received <= placedAt) {
            // An accepted file already in place that was received no earlier than the newcomer is
            // kept; equal times favour the file in place.
            o.text = "not used: the closed turn of " + turnWords(turn) + " in place as " + name +
                     " was received later (" + timeWords(placedAt) + ") and is kept";
            place = false;
        } else if (readable) {
            // Never lost: the file it replaces is kept aside with the reason.
            const std::string reason =
                there.status == ClosedTurn::Status::Accepted
                    ? "replaced by the closed turn received " + timeWords(newest.file.received) +
                          " (" + newest.file.origin + "); this one was received " +
                          timeWords(placedAt)
                    : "replaced by a closed turn from " + newest.file.origin +
                          "; this one was refused: " + there.reason;
            Path kept;
            // When keeping aside fails, the new file is not written, so the old one is never
            // overwritten without its copy.
            if (FileResult r = keepBytesAside(name, existing, dir, turn, reason, &kept); !r) {
                o.text = "not placed: the file in place could not be kept aside: " + r.reason;
                o.failure = true;
                o.final = false;
                place = false;
            } else {
                std::error_code ec;
                // The kept path is shown relative to the game directory when that can be computed,
                // else in full.
                const Path shown = fs::relative(kept, dir, ec);
                keptNote = (there.status == ClosedTurn::Status::Accepted
                                ? ", replacing the one received " + timeWords(placedAt)
                                : ", replacing a refused one") +
                           " (kept as " + (ec ? kept : shown).string() + ")";
            }
        }
        if (place) {
            if (FileResult r = writeFileAtomically(target, newest.file.bytes); !r) {
                o.text = "not placed: " + r.reason;
                o.failure = true;
                o.final = false;
            } else {
                // Set after the write so the next run compares against the receipt time, not the
                // write time.
                setFileTime(target, newest.file.received);
                o.placed = true;
                o.text = "closed turn of " + turnWords(turn) + " placed as " + name + keptNote;
            }
        }
        out.push_back(std::move(o));
        sourcesOf.push_back(newest.file);
    }

    // Which messages were judged before, and which are answered now: recorded
    // while the lock is held, before any receipt leaves.
    ReceiptBook book = readReceiptBook(dir);
    // The copy taken before any change decides what was judged before and whether the book needs
    // writing.
    const ReceiptBook before = book;
    std::vector<std::string> newKeys;
    for (size_t i = 0; i < out.size(); ++i) {
        Outcome& o = out[i];
        if (o.messageKey.empty()) {
            continue;
        }
        // A key already in the book in any state but Failed was handled before: its outcomes are
        // marked and get no new receipt, while Failed keys are tried again.
        if (before.count(o.messageKey) != 0 &&
            before.at(o.messageKey).state != ReceiptState::Failed) {
            o.reportedBefore = true;
            continue;
        }
        // Keys are listed once, in first-seen order, from their first final outcome; allFinal
        // below still holds back a key that also has outcomes that are not final.
        if (!o.final || std::find(newKeys.begin(), newKeys.end(), o.messageKey) != newKeys.end()) {
            continue;
        }
        newKeys.push_back(o.messageKey);
    }
    const std::string game_ = opt.gameName.empty() ? "the game" : opt.gameName;
    for (const std::string& key : newKeys) {
        std::vector<const Outcome*> mine;
        const FoundFile* source = nullptr;
        bool allFinal = true;
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i].messageKey == key) {
                mine.push_back(&out[i]);
                // The message behind the key's first outcome stands for the whole key.
                source = source ? source : &sourcesOf[i];
                allFinal = allFinal && out[i].final;
            }
        }
        if (!allFinal) {
            continue;  // judged again next time, answered then
        }
        // No receipt when receipts are off, when the message itself was automatic, or when
        // receiptAddressUsable rejects the sender given the own and master addresses.
        const bool answer = opt.receipts != ReceiptMode::Off && !source->automatic &&
                            receiptAddressUsable(source->sender, {opt.from, settings.master});
        if (answer) {
            Receipt r;
            r.key = key;
            r.message.from = isValidAddress(opt.from) ? opt.from : std::string();
            r.message.to = source->sender;
            std::string what = "your message";
            // A single outcome gives family, turn and verdict, e.g. "<family name> family - closed
            // turn 5: placed", or the verdict alone without a family; several outcomes keep "your
            // message".
            if (mine.size() == 1 && mine[0]->family != 0) {
                what = familyWords(mine[0]->family) +
                       (mine[0]->turn > 0 ? " - closed turn " + std::to_string(mine[0]->turn)
                                          : std::string()) +
                       ": " + verdict(*mine[0]);
            } else if (mine.size() == 1) {
                what = verdict(*mine[0]);
            }
            r.message.subject = "KORVANTH - " + game_ + " - receipt - " + what;
            r.message.body = receiptBody(mine, game_, source->subject);
            // Auto-Submitted marks the receipt as automatic; In-Reply-To and References thread it
            // under the player's message.
            r.message.headers.push_back({"Auto-Submitted", "auto-replied"});
            if (!source->messageId.empty()) {
                r.message.headers.push_back({"In-Reply-To", "<" + source->messageId + ">"});
                r.message.headers.push_back({"References", "<" + source->messageId + ">"});
            }
            result.receipts.push_back(std::move(r));
        }
        // In preview nothing is recorded, so the same messages are judged and answered afresh next
        // time; otherwise the key is marked Sending or None with the current time and the sender.
        if (opt.receipts != ReceiptMode::Preview) {
            ReceiptEntry& e = book[key];
            e.state = answer ? ReceiptState::Sending : ReceiptState::None;
            e.time = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
            e.address = source->sender;
        }
    }
    // The book is written only when it changed.
    if (opt.receipts != ReceiptMode::Preview && book != before) {
        if (FileResult r = writeReceiptBook(dir, book); !r) {
            // Without the record a rerun could answer again: better none now.
            result.receipts.clear();
            result.receiptProblem =
                std::string("no receipt sent: ") + kReceiptRecordFile + " not written: " + r.reason;
        }
    }
    return result;
}

// Places new turn files (KVPLA) from the sources into a player's directory under the lock, one
// outcome per file; the sender of the first placed file with a valid address becomes the master
// address when none was set.
std::vector<Outcome> importPlayerTurns(const Path& dir, const std::vector<Path>& sources,
                                       std::chrono::milliseconds lockWait) {
    std::vector<Outcome> out;
    Gathered g = gatherTurnFiles(sources, "KVPLA");
    for (const Problem& p : g.problems) {
        out.push_back(outcomeOf(p.origin, 0, false, p.text));
    }
    // The directory may be a game master's too: nothing is written into it
    // while a turn is being made there.
    std::string why;
    const DirectoryLock lock = DirectoryLock::acquire(dir, lockWait, {}, &why);
    // When blocked, only the gathered files are reported as not placed; problems were added above.
    if (!lock || turnRunPending(dir)) {
        const std::string reason =
            !lock ? (why == kDirectoryBusyText ? "a turn is being made in this game directory; "
                                                 "import again when it has finished"
                                               : why)
                  : "a turn was interrupted in this game directory and must be completed first";
        for (const FoundFile& found : g.files) {
            out.push_back(outcomeOf(found.origin, found.family, false, "not placed: " + reason));
        }
        return out;
    }
    // A missing game file is allowed here; the header check against the game is then skipped.
    const auto game = readGame(gameFile(dir));
    MailSettings settings = readMailSettings(dir);
    const std::string masterBefore = settings.master;
    for (FoundFile& found : g.files) {
        const int f = found.family;
        const std::string name = playerTurnFile(dir, f).filename().string();
        Outcome o = outcomeOf(found.origin, f, false, {});
        const auto state = decode(found.bytes);
        if (!state) {
            o.text = "refused: " + name + " is damaged";
            out.push_back(std::move(o));
            continue;
        }
        const int turn = state->header.turnNumber();
        // The newest turn of this family already here, and whether it is this very turn.
        int newest = -1;
        bool sameOpened = false;
        std::vector<uint8_t> existing;
        // Looks at the new, opened and closed turn files and the archived turns; sameOpened holds
        // only when the opened or the closed file has this very header.
        for (const Path& p :
             {playerTurnFile(dir, f), openedTurnFile(dir, f), closedTurnFile(dir, f)}) {
            if (const auto h = readHeader(p)) {
                newest = std::max(newest, h->turnNumber());
                sameOpened = sameOpened || (p != playerTurnFile(dir, f) && *h == state->header);
            }
        }
        for (int archived : listArchivedTurns(dir, f)) {
            newest = std::max(newest, archived);
        }
        // The checks run in order, e.g. with the game at turn 7 a file of turn 6 is refused by its
        // header before its age is looked at.
        if (findEliminated(*state)[f - 1]) {
            o.text = "refused: the " + familyWords(f) + " has nothing in this turn file";
        } else if (game && state->header != game->header) {
            o.text = "refused: " + turnWords(turn) + ", but this game is at " +
                     turnWords(game->header.turnNumber());
        } else if (turn < newest) {
            // Equal turn numbers pass, so a re-sent file of the newest turn can replace the new
            // turn file or be found identical.
            o.text = "refused: " + turnWords(turn) + " is older than " + turnWords(newest) +
                     " of the " + familyWords(f) + " already here";
        } else if (sameOpened) {
            o.text = "not placed: " + turnWords(turn) + " of the " + familyWords(f) +
                     " is already opened here";
        } else if (readFileBounded(playerTurnFile(dir, f), kMaxGameFileSize, existing).ok &&
                   existing == found.bytes) {
            o.text = "already in place as " + name;
        } else if (FileResult r = writeFileAtomically(playerTurnFile(dir, f), found.bytes); !r) {
            o.text = "not placed: " + r.reason;
        } else {
            o.placed = true;
            o.text = "new " + turnWords(turn) + " of the " + familyWords(f) + " placed as " + name;
            // Only an empty master is filled, so a later import never changes an address already
            // set.
            if (settings.master.empty() && isValidAddress(found.sender)) {
                settings.master = found.sender;
            }
        }
        out.push_back(std::move(o));
    }
    // The settings file is rewritten only when the master address was filled in.
    if (settings.master != masterBefore) {
        writeMailSettings(dir, settings);
    }
    return out;
}

}  // namespace kv::mail
