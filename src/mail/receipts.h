#pragma once
// Receipts for closed turns that came by mail, and the game's own record of
// the messages collect has judged, so that no message is answered twice.
//
// KVRCPT.TXT beside the game, one line per message:
//   KEY <tab> STATE <tab> SECONDS-SINCE-1970 <tab> ADDRESS
// KEY is the message's Message-ID, or "sha256:" and a digest of its sender,
// Date, subject and attachments when it has none. STATE is
//   none     judged, no receipt (turned off, no usable address, ourselves)
//   sending  a receipt was about to be handed to the mail system
//   sent     the mail system took it
//   failed   the mail system refused it: tried again on the next run
// "sending" is written before the receipt goes out and "sent" after: a crash
// in between loses that one receipt rather than sending it twice.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gamedata/file_io.h"
#include "gamedata/game_state.h"
#include "mail/mime.h"

namespace kv::mail {

constexpr const char* kReceiptRecordFile = "KVRCPT.TXT";

enum class ReceiptState { None, Sending, Sent, Failed };

struct ReceiptEntry {
    ReceiptState state = ReceiptState::None;
    int64_t time = 0;
    std::string address;
    bool operator==(const ReceiptEntry&) const = default;
};
using ReceiptBook = std::map<std::string, ReceiptEntry>;

// A damaged or missing record reads as empty; unreadable lines are skipped.
ReceiptBook readReceiptBook(const std::filesystem::path& dir);
FileResult writeReceiptBook(const std::filesystem::path& dir, const ReceiptBook& book);

// What identifies a message across runs and mailboxes.
std::string messageKey(const ReceivedMessage& message);

// Orders given (armies, ships, spies), gold spent (castles and armies of the
// family together, before and after) and messages written, in one sentence.
std::string ordersDigest(const GameState& master, const GameState& closed, int family);

// Whether a receipt may go to `address`: a plain address that is not ours.
bool receiptAddressUsable(const std::string& address, const std::vector<std::string>& ourselves);

struct Receipt {
    std::string key;  // the message it answers
    OutgoingMessage message;
};

// Hands each receipt to `deliver` (which says in `done` what it did) and
// records "sent" or "failed" for it under the game directory's lock; one line
// per receipt for the report.
// With `record` false (receipts written out for a look) nothing is recorded.
std::vector<std::string> sendReceipts(
    const std::filesystem::path& dir, const std::vector<Receipt>& receipts,
    const std::function<FileResult(const Receipt&, const std::vector<uint8_t>&, std::string& done)>&
        deliver,
    bool record);

}  // namespace kv::mail
