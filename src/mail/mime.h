#pragma once
// Mail messages as bytes: built and parsed by GMime, so that what we send is
// standard MIME that every mail program reads, and what we receive may be
// anything a mail program or a stranger wrote.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv::mail {

struct Attachment {
    std::string name;  // as the message names it: outside input, never a path to follow
    std::vector<uint8_t> bytes;
};

struct OutgoingMessage {
    std::string from;  // empty: left to the mail system
    std::string to;
    std::string subject;
    std::string body;
    std::vector<Attachment> attachments;
    // More header lines (name, value), e.g. In-Reply-To; line breaks in a
    // value become blanks.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct ReceivedMessage {
    std::string from;  // the first sender's address, empty when none
    std::string subject;
    std::string messageId;  // without angle brackets, empty when none
    int64_t date = 0;       // the Date header in seconds since 1970, 0 when none
    // The envelope date of an mbox message (its "From " line), 0 when none.
    int64_t envelopeDate = 0;
    // Written by a program, not a person (Auto-Submitted, Precedence bulk):
    // never answered automatically, so that two robots cannot mail each other
    // for ever.
    bool automatic = false;
    // Larger than kMaxMessageSize: only the header was read, no attachment.
    bool tooLarge = false;
    // Every part that carries a file name, those of forwarded messages
    // (message/rfc822) included.
    std::vector<Attachment> attachments;
    // File names of uuencoded files in the text ("begin 644 NAME"): never
    // decoded, only named.
    std::vector<std::string> uuencoded;
};

// The largest message we read; larger input is refused unread.
constexpr size_t kMaxMessageSize = 64u * 1024 * 1024;

// A whole RFC 5322 message with a text part and base64 attachments. The
// addresses must satisfy isValidAddress (empty `from` allowed); false
// otherwise.
bool buildMessage(const OutgoingMessage& message, std::vector<uint8_t>& out, std::string* error);

// Every part of the message that carries a file name, decoded. Nothing when
// the bytes are no message at all. Bytes beyond kMaxMessageSize: only the
// header is read, and the message is marked tooLarge.
std::optional<ReceivedMessage> parseMessage(std::span<const uint8_t> bytes);

// The header of a message too large to read, from its first bytes `head`:
// marked tooLarge, no attachment.
std::optional<ReceivedMessage> parseMessageHead(std::span<const uint8_t> head);

// A file of messages each after a "From " line.
bool looksLikeMbox(std::span<const uint8_t> head);

// Every message of an mbox file, through the MIME library's own mbox reader:
// the file is streamed, so a large mailbox is never held in memory, and a
// message larger than kMaxMessageSize is only named (tooLarge).
struct Mbox {
    std::vector<ReceivedMessage> messages;
    std::string error;  // the file could not be opened
};
Mbox readMbox(const std::filesystem::path& file);

// A plain mailbox address: local@domain, no blanks, quotes, brackets, commas
// or control characters, not starting with '-', at most 254 characters.
bool isValidAddress(const std::string& address);

}  // namespace kv::mail
