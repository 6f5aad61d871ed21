#pragma once
// Mail messages as bytes: built and parsed by GMime, so that what we send is
// standard MIME that every mail program reads, and what we receive may be
// anything a mail program or a stranger wrote.
#include <cstdint>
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
};

struct ReceivedMessage {
    std::string from;  // the first sender's address, empty when none
    std::string subject;
    std::vector<Attachment> attachments;
};

// The largest message we read; larger input is refused unread.
constexpr size_t kMaxMessageSize = 64u * 1024 * 1024;

// A whole RFC 5322 message with a text part and base64 attachments. The
// addresses must satisfy isValidAddress (empty `from` allowed); false
// otherwise.
bool buildMessage(const OutgoingMessage& message, std::vector<uint8_t>& out, std::string* error);

// Every part of the message that carries a file name, decoded. Nothing when
// the bytes are no message at all.
std::optional<ReceivedMessage> parseMessage(std::span<const uint8_t> bytes);

// A plain mailbox address: local@domain, no blanks, quotes, brackets, commas
// or control characters, not starting with '-', at most 254 characters.
bool isValidAddress(const std::string& address);

}  // namespace kv::mail
