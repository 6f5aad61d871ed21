#pragma once
// Turn files by mail: who gets which file, the messages that carry them, and
// taking turn files out of received messages, checked before they are put
// into a game directory. Shared by the game master's command line and the
// screens.
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"
#include "mail/mime.h"
#include "mail/receipts.h"

namespace kv::mail {

using Path = std::filesystem::path;

// Our own small settings file beside the game (KVMANG.DAT keeps its fixed
// layout): "master = ADDRESS" and "family1 = ADDRESS" .. "family8 = ADDRESS".
constexpr const char* kMailSettingsFile = "KVMAIL.TXT";
struct MailSettings {
    std::string master;
    std::array<std::string, kFamilyCount> families{};
    // Lines whose value is not an address, named with their line number;
    // `invalid` holds a family's own such line.
    std::vector<std::string> problems;
    std::array<std::string, kFamilyCount> invalid{};
};
MailSettings readMailSettings(const Path& dir);
FileResult writeMailSettings(const Path& dir, const MailSettings& settings);

// The family's address: the Turn Manager's name box when it holds an
// address, else the settings file's; empty when neither has one.
std::string familyAddress(const std::string& playerName, const MailSettings& settings, int family);

// "KVCLS" or "KVPLA" + one digit 1..8 + ".DAT", exactly; the family or 0.
int turnFileFamily(const std::string& name, const std::string& prefix);

// "KORVANTH - <game> - Leibner family - turn 12" (closed: "closed turn 12").
std::string turnSubject(const std::string& gameName, int family, int turn, bool closed);

struct TurnMail {
    int family = 0;
    Path file;  // the turn file it carries
    OutgoingMessage message;
};
struct MailPlan {
    std::vector<TurnMail> mails;
    std::vector<std::string> skipped;  // one sentence per human family left out
    std::string error;                 // the game could not be read: nothing to send
};
// One message per human family that has a new turn file of the game's turn:
// KVPLAn.DAT to the family's address. `playerNames` as in KVMANG.DAT.
MailPlan planTurnFiles(const Path& dir, const std::string& gameName, const std::string& from,
                       const std::array<std::string, kFamilyCount>& playerNames,
                       const std::array<bool, kFamilyCount>& computerPlayer);

// The player's closed turn for the game master; `to` may be empty, else it
// must be an address.
bool closedTurnMessage(const Path& dir, int family, const std::string& gameName,
                       const std::string& to, OutgoingMessage& out, std::string* error);

// A received file name that is a turn file of `prefix`, as mail programs and
// browsers save them: "KVCLS2.DAT", "kvcls2.dat", "KVCLS2(1).DAT",
// "KVCLS2 (1).DAT", "KVCLS2-1.DAT", "KVCLS2_1.DAT". The family or 0; never
// a name with a folder in it.
int receivedTurnFileFamily(const std::string& name, const std::string& prefix);

// Whether a subject names a turn of ours ("KORVANTH ... turn").
bool subjectNamesTurn(const std::string& subject);

// A turn file found in a source: a file given by name, or an attachment of a
// saved message, of a message in an mbox file or in a Maildir folder.
struct FoundFile {
    std::string origin;  // where it came from, for the report
    int family = 0;
    std::vector<uint8_t> bytes;
    std::string sender;  // the message's sender, when it came by mail
    // When it reached us, in seconds since 1970: a Maildir message's delivery
    // time (its file name, else its file's time), an mbox message's "From "
    // line (else its Date), a saved message's Date (else its file's time), a
    // turn file's own file time. 0 when unknown.
    int64_t received = 0;
    std::string messageKey;  // the message it came in (see receipts.h); empty for a file
    std::string messageId;
    std::string subject;
    bool automatic = false;  // the message was written by a program
};
// A source or message that gives no usable file, with its reason.
struct Problem {
    std::string origin;
    std::string text;
    std::string sender;
    std::string messageKey;
    std::string messageId;
    std::string subject;
    bool automatic = false;
};
struct Gathered {
    std::vector<FoundFile> files;
    std::vector<Problem> problems;
};
// Reads every source (a turn file, a saved message, an mbox file, a Maildir
// folder or a folder of messages) and keeps the attachments with a turn
// file name of `prefix`; other names are reported, never used as paths. In a
// folder only messages that look like a turn (subject or attachment) are
// reported; a source given by name always is. Sources are only read.
Gathered gatherTurnFiles(const std::vector<Path>& sources, const std::string& prefix);

struct Outcome {
    std::string origin;
    int family = 0;
    bool placed = false;
    std::string text;
    std::string sender;   // empty when it did not come by mail
    std::string warning;  // e.g. the sender is not the family's address
    int turn = 0;         // the closed turn's turn, when it could be read
    std::string digest;   // the orders of a valid closed turn (receipts.h)
    std::string messageKey;
    // Counts against collect's exit status: something new was refused or failed.
    bool failure = false;
    // The message was judged by an earlier run (KVRCPT.TXT): said again, not
    // counted, not answered again.
    bool reportedBefore = false;
    // The judgement stands (not "try again later"): answered by a receipt.
    bool final = true;
};

enum class ReceiptMode {
    Off,      // none sent; the messages are still recorded as judged
    Send,     // recorded "sending" here, to be sent by sendReceipts
    Preview,  // built but nothing recorded (written to a folder for a look)
};

struct CollectOptions {
    std::array<bool, kFamilyCount> computerPlayer{};
    std::array<std::string, kFamilyCount> playerNames{};  // as in KVMANG.DAT
    // How long to wait for a turn being made in the directory.
    std::chrono::milliseconds lockWait = std::chrono::minutes(3);
    std::function<void()> onWait;  // called once when the wait begins
    ReceiptMode receipts = ReceiptMode::Off;
    std::string gameName;  // for the receipts' subject and text
    std::string from;      // the receipts' sender; also never a receipt's addressee
    // One mailbox serving several games: when given, a closed turn whose
    // header is not the current turn's and that this says belongs to no turn
    // of this game is passed over without a word or a receipt (it is another
    // game's, which its own collect takes).
    std::function<bool(const GameHeader&)> isOwnGame;
};

struct CollectResult {
    std::vector<Outcome> outcomes;
    std::vector<Receipt> receipts;  // one per message newly judged that may be answered
    std::string receiptProblem;     // why no receipt can be sent this time
};

// The game master's side, under the directory's lock (waiting for a turn
// being made): each KVCLSn.DAT found is judged as Make New Turn judges it
// (right game and turn, orders the player's screens can give) against the
// game as it stands once the lock is held, and placed. Of the valid closed
// turns of the current turn for one family, the one received last counts: it
// replaces one placed earlier that was received before it (the replaced file
// is kept aside in refused/turn-N). A placed file's time is set to when its
// message was received. Closed turns of earlier turns are "already used".
// Nothing is placed while an interrupted turn waits to be completed, nor for
// computer families.
CollectResult collectClosedTurns(const Path& dir, const std::vector<Path>& sources,
                                 const CollectOptions& options);

// The player's side: each KVPLAn.DAT found must be a readable turn in which
// the family still plays, of the game's turn when the directory has a
// KVGAME.DAT, and never older than a turn of that family already here. The
// first sender of a placed file becomes the settings' game master address
// when it has none. Written under the directory's lock, waiting up to
// `lockWait` for a turn being made there.
std::vector<Outcome> importPlayerTurns(
    const Path& dir, const std::vector<Path>& sources,
    std::chrono::milliseconds lockWait = std::chrono::seconds(10));

}  // namespace kv::mail
