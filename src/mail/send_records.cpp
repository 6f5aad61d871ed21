/*
 * Reads and writes two "key = value" text files: the player's send settings, and a per-game record
 * for each family of the last closed turn sent. It also words a record for display. Both readers
 * go through readKeyValues, and unknown keys or values are ignored while bad numbers fall back, so
 * a damaged file degrades to defaults. Both writers build the whole text and replace the file
 * atomically, passing free text through oneLine. writeSentRecord rereads the record file first and
 * rewrites every family.
 */
#include "mail/send_records.h"

#include <sstream>
#include <utility>
#include <vector>

#include "mail/mail_programs.h"

namespace kv::mail {

namespace fs = std::filesystem;

namespace {

// A settings or record file larger than this reads as if empty.
constexpr size_t kMaxRecordFileSize = 64 * 1024;

std::string trimmed(const std::string& s) {
    // CR is trimmed too, so CRLF files read like LF ones; an all-blank string gives an empty
    // result.
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A value stays on its line whatever it holds.
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Every control byte and DEL becomes a space before trimming, so a value holding a line
        // break cannot start a second key line.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    }
    return trimmed(out);
}

std::vector<std::pair<std::string, std::string>> readKeyValues(const fs::path& file) {
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<uint8_t> bytes;
    if (!fileExists(file) || !readFileBounded(file, kMaxRecordFileSize, bytes)) {
        return out;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
        // Split at the first '=', so a value may itself contain '='. Pairs keep file order, so for
        // a repeated key the readers keep the last one.
        const size_t eq = line.find('=');
        if (eq == std::string::npos || trimmed(line).rfind('#', 0) == 0) {
            continue;
        }
        out.emplace_back(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
    }
    return out;
}

FileResult writeText(const fs::path& file, const std::string& text) {
    return writeFileAtomically(
        file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<int> number(const std::string& s, int low, int high) {
    // At most six digits, so stoi cannot overflow an int. Signs, blanks and empty strings are
    // rejected before conversion, and a number outside low..high gives nothing.
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int n = std::stoi(s);
    return n >= low && n <= high ? std::optional<int>(n) : std::nullopt;
}

const char* stateKey(SentState s) {
    switch (s) {
        case SentState::Sent:
            return "sent";
        case SentState::Handed:
            return "handed";
        case SentState::ByHand:
            return "by-hand";
        case SentState::Failed:
            return "failed";
    }
    return "sent";
}

std::string monthDayTime(const std::string& when) {
    // "YYYY-MM-DD HH:MM" -> "13 Dec 17:02"; anything else as it stands.
    static const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Only a 16-character string is taken apart, and only month and day are checked. The day loses
    // its leading zero ("05" prints 5), and the last five characters are copied as the time.
    const auto month = when.size() == 16 ? number(when.substr(5, 2), 1, 12) : std::nullopt;
    const auto day = when.size() == 16 ? number(when.substr(8, 2), 1, 31) : std::nullopt;
    if (!month || !day) {
        return when;
    }
    return std::to_string(*day) + " " + months[*month - 1] + " " + when.substr(11);
}

}  // namespace

// Unset is written as an empty value, which readSendSettings matches against none of its four
// ways, so it reads back as Unset.
const char* sendWayKey(SendWay way) {
    switch (way) {
        case SendWay::ByHand:
            return "by-hand";
        case SendWay::Program:
            return "program";
        case SendWay::Sendmail:
            return "sendmail";
        case SendWay::Smtp:
            return "smtp";
        case SendWay::Unset:
            break;
    }
    return "";
}

const char* securityKey(SmtpSecurity s) {
    switch (s) {
        case SmtpSecurity::StartTls:
            return "starttls";
        case SmtpSecurity::Tls:
            return "tls";
        case SmtpSecurity::None:
            return "none";
    }
    return "starttls";
}

// Later lines override earlier ones. A program id unknown to knownMailProgram is dropped, and a
// bad or out-of-range port becomes 587. An unknown way or security word leaves the field as it
// was, and any value except "no" keeps the password remembered.
SendSettings readSendSettings(const fs::path& dataDir) {
    SendSettings s;
    for (const auto& [key, value] : readKeyValues(dataDir / kSendSettingsFile)) {
        if (key == "way") {
            for (SendWay w :
                 {SendWay::ByHand, SendWay::Program, SendWay::Sendmail, SendWay::Smtp}) {
                if (value == sendWayKey(w)) {
                    s.way = w;
                }
            }
        } else if (key == "program") {
            s.program = knownMailProgram(value) != nullptr ? value : std::string();
        } else if (key == "sendmail") {
            s.sendmail = value;
        } else if (key == "smtp.host") {
            s.smtp.host = value;
        } else if (key == "smtp.port") {
            s.smtp.port = number(value, 1, 65535).value_or(587);
        } else if (key == "smtp.security") {
            for (SmtpSecurity x : {SmtpSecurity::StartTls, SmtpSecurity::Tls, SmtpSecurity::None}) {
                if (value == securityKey(x)) {
                    s.smtp.security = x;
                }
            }
        } else if (key == "smtp.user") {
            s.smtp.user = value;
        } else if (key == "from") {
            s.smtp.from = value;
        } else if (key == "smtp.remember-password") {
            s.rememberPassword = value != "no";
        }
    }
    return s;
}

// Every field is written, defaults included: enum values as their keys, free text through oneLine,
// and no password field.
FileResult writeSendSettings(const fs::path& dataDir, const SendSettings& s) {
    std::string text =
        "# How KORVANTH sends your closed turns (\"Mail Settings...\" in Options).\n"
        "# The SMTP password is kept in the desktop's password store, never here.\n";
    text += "way = " + std::string(sendWayKey(s.way)) + "\n";
    text += "program = " + oneLine(s.program) + "\n";
    text += "sendmail = " + oneLine(s.sendmail) + "\n";
    text += "from = " + oneLine(s.smtp.from) + "\n";
    text += "smtp.host = " + oneLine(s.smtp.host) + "\n";
    text += "smtp.port = " + std::to_string(s.smtp.port) + "\n";
    text += "smtp.security = " + std::string(securityKey(s.smtp.security)) + "\n";
    text += "smtp.user = " + oneLine(s.smtp.user) + "\n";
    text += "smtp.remember-password = " + std::string(s.rememberPassword ? "yes" : "no") + "\n";
    return writeText(dataDir / kSendSettingsFile, text);
}

SentRecords readSentRecords(const fs::path& gameDir) {
    SentRecords records;
    for (const auto& [key, value] : readKeyValues(gameDir / kSentRecordFile)) {
        // Only keys shaped familyN.field with N from 1 to 8 are taken, and the length check
        // ensures a field name of at least one character. The first such key creates the record:
        // "family3.turn = 12" sets records[2]->turn to 12.
        if (key.size() < 9 || key.rfind("family", 0) != 0 || key[6] < '1' || key[6] > '8' ||
            key[7] != '.') {
            continue;
        }
        auto& r = records[key[6] - '1'];
        if (!r) {
            r.emplace();
        }
        const std::string field = key.substr(8);
        if (field == "turn") {
            // An invalid turn becomes -1, so the final pass drops the record.
            r->turn = number(value, 0, 99999).value_or(-1);
        } else if (field == "digest") {
            r->digest = value;
        } else if (field == "when") {
            r->when = value;
        } else if (field == "to") {
            r->to = value;
        } else if (field == "way") {
            r->way = value;
        } else if (field == "state") {
            // An unknown state word leaves the default Sent.
            for (SentState x :
                 {SentState::Sent, SentState::Handed, SentState::ByHand, SentState::Failed}) {
                if (value == stateKey(x)) {
                    r->state = x;
                }
            }
        }
    }
    // A record without the file it belongs to says nothing.
    for (auto& r : records) {
        if (r && (r->turn < 0 || r->digest.empty())) {
            r.reset();
        }
    }
    return records;
}

// Replaces family's record only when isFamily accepts it; otherwise the file is rewritten as read.
// Records the reader dropped as incomplete are not written back.
FileResult writeSentRecord(const fs::path& gameDir, int family, const SentRecord& record) {
    SentRecords records = readSentRecords(gameDir);
    if (isFamily(family)) {
        records[family - 1] = record;
    }
    std::string text = "# Closed turns sent from this game directory (KORVANTH).\n";
    for (int f = 1; f <= kFamilyCount; ++f) {
        const auto& r = records[f - 1];
        if (!r) {
            continue;
        }
        const std::string k = "family" + std::to_string(f) + ".";
        text += k + "turn = " + std::to_string(r->turn) + "\n";
        text += k + "digest = " + oneLine(r->digest) + "\n";
        text += k + "when = " + oneLine(r->when) + "\n";
        text += k + "to = " + oneLine(r->to) + "\n";
        text += k + "way = " + oneLine(r->way) + "\n";
        text += k + "state = " + stateKey(r->state) + "\n";
    }
    return writeText(gameDir / kSentRecordFile, text);
}

std::string fileDigest(std::span<const uint8_t> bytes) {
    // 64-bit FNV-1a with its standard offset basis and prime.
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (uint8_t b : bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    static const char* hex = "0123456789abcdef";
    std::string out(16, '0');
    // Fills 16 hex digits from the right, four bits at a time, keeping leading zeros. The byte
    // count follows, so empty input gives the offset basis in hex and "-0".
    for (int i = 15; i >= 0; --i, h >>= 4) {
        out[i] = hex[h & 15];
    }
    return out + "-" + std::to_string(bytes.size());
}

std::string sentShortText(const SentRecord& r) {
    const std::string turn = "turn " + std::to_string(r.turn) + " ";
    switch (r.state) {
        case SentState::Sent:
        case SentState::ByHand:
            return turn + "sent " + monthDayTime(r.when);
        case SentState::Handed: {
            // The time is in the full sentence: the line is narrow.
            const std::string day = monthDayTime(r.when);
            // Cuts at the last space, dropping the time from "13 Dec 17:02". A when left as it
            // stood is cut the same way, or kept whole when it has no space.
            return turn + "handed " + day.substr(0, day.rfind(' '));
        }
        case SentState::Failed:
            return turn + "NOT sent";
    }
    return {};
}

// way is the sending way in words: for Handed it names the mail program that was started, and for
// Failed the one that ended with an error. ByHand leaves it out.
std::string sentText(const SentRecord& r) {
    const std::string what = "closed turn of turn " + std::to_string(r.turn);
    const std::string when = " on " + monthDayTime(r.when);
    switch (r.state) {
        case SentState::Sent:
            return what + " sent" + when + " to " + r.to + " by " + r.way;
        case SentState::ByHand:
            return what + " sent by hand" + when + " to " + r.to;
        case SentState::Handed:
            return what + " handed to " + r.way + when + " for " + r.to +
                   " (sent once you pressed Send there)";
        case SentState::Failed:
            return what + " NOT sent: " + r.way + " ended with an error" + when;
    }
    return {};
}

}  // namespace kv::mail
