#pragma once
// Turn files by mail: who gets which file, the messages that carry them, and
// taking turn files out of received messages, checked before they are put
// into a game directory. Shared by the game master's command line and the
// screens.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"
#include "mail/mime.h"

namespace kv::mail {

using Path = std::filesystem::path;

// Our own small settings file beside the game (KVMANG.DAT keeps its fixed
// layout): "master = ADDRESS" and "family1 = ADDRESS" .. "family8 = ADDRESS".
constexpr const char* kMailSettingsFile = "KVMAIL.TXT";
struct MailSettings {
    std::string master;
    std::array<std::string, kFamilyCount> families{};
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
    std::vector<std::string> skipped;  // one sentence per family left out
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

// A turn file found in a source: a file given by name, or an attachment of a
// saved message or of a message in a Maildir folder.
struct FoundFile {
    std::string origin;  // where it came from, for the report
    int family = 0;
    std::vector<uint8_t> bytes;
    std::string sender;  // the message's sender, when it came by mail
};
struct Gathered {
    std::vector<FoundFile> files;
    std::vector<std::string> problems;
};
// Reads every source (a turn file, a saved message, a Maildir folder or a
// folder of messages) and keeps the attachments named prefix + digit +
// ".DAT" exactly; other names are reported, never used as paths. Sources are
// only read.
Gathered gatherTurnFiles(const std::vector<Path>& sources, const std::string& prefix);

struct Outcome {
    std::string origin;
    int family = 0;
    bool placed = false;
    std::string text;
};

// The game master's side: each KVCLSn.DAT found is judged as Make New Turn
// judges it (right game and turn, orders the player's screens can give) and
// placed; a closed turn of the current turn already in place is never
// replaced. Computer families' files are not placed.
std::vector<Outcome> collectClosedTurns(const Path& dir, const std::vector<Path>& sources,
                                        const std::array<bool, kFamilyCount>& computerPlayer = {});

// The player's side: each KVPLAn.DAT found must be a readable turn in which
// the family still plays, of the game's turn when the directory has a
// KVGAME.DAT, and never older than a turn of that family already here. The
// first sender of a placed file becomes the settings' game master address
// when it has none.
std::vector<Outcome> importPlayerTurns(const Path& dir, const std::vector<Path>& sources);

}  // namespace kv::mail
