#pragma once
// The player's two small files about sending closed turns, both plain
// "key = value" text written in one piece: how this player sends (in the
// per-user data directory, never a password), and which closed turn of each
// family went out, when, to whom and how (beside the game).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "gamedata/file_io.h"
#include "gamedata/world_tables.h"
#include "mail/smtp_send.h"

namespace kv::mail {

enum class SendWay {
    Unset,     // never chosen: the player is asked
    ByHand,    // the player attaches the file in any mail program or webmail
    Program,   // a mail program that takes the attachment on its command line
    Sendmail,  // this computer's sendmail interface
    Smtp,      // the player's own mail provider's submission server
};

constexpr const char* kSendSettingsFile = "KVSEND.TXT";
struct SendSettings {
    SendWay way = SendWay::Unset;
    std::string program;   // a known mail program's id
    std::string sendmail;  // the command; empty: the usual one
    SmtpAccount smtp;      // its password is never written
    bool rememberPassword = true;
};
SendSettings readSendSettings(const std::filesystem::path& dataDir);
FileResult writeSendSettings(const std::filesystem::path& dataDir, const SendSettings& settings);

const char* sendWayKey(SendWay way);
const char* securityKey(SmtpSecurity security);

constexpr const char* kSentRecordFile = "KVSENT.TXT";
enum class SentState {
    Sent,    // a mail server or sendmail took the message
    Handed,  // a mail program was started with the file attached
    ByHand,  // the player said they sent it themselves
    Failed,  // the mail program ended with an error after the hand-off
};
struct SentRecord {
    int turn = 0;
    std::string digest;  // of the closed turn file that went
    std::string when;    // "YYYY-MM-DD HH:MM", local time
    std::string to;
    std::string way;  // in words: "SMTP via smtp.example.org", "Thunderbird"
    SentState state = SentState::Sent;
};
using SentRecords = std::array<std::optional<SentRecord>, kFamilyCount>;
SentRecords readSentRecords(const std::filesystem::path& gameDir);
// Replaces the family's record, keeping the others.
FileResult writeSentRecord(const std::filesystem::path& gameDir, int family,
                           const SentRecord& record);

// A short fingerprint of a file's bytes: the record belongs to the closed
// turn that went, not to a later one of the same name.
std::string fileDigest(std::span<const uint8_t> bytes);

// What Game Slots says of a record in its narrow line, "turn 3 sent 13 Dec
// 17:02", and the whole sentence with the address and the way.
std::string sentShortText(const SentRecord& record);
std::string sentText(const SentRecord& record);

}  // namespace kv::mail
