/*
 * Keeps the receipt book, a tab-separated text file mapping message keys to receipt states, and
 * sends receipts for closed turns. readReceiptBook and writeReceiptBook turn the file into a map
 * and back, and messageKey supplies the keys. sendReceipts builds each receipt, hands it to the
 * caller's deliver function and then updates that receipt's entry under the game directory's lock.
 */
#include "mail/receipts.h"

#include <glib.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "gamedata/directory_lock.h"
#include "gamedata/order_codes.h"

namespace kv::mail {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxBookSize = 16u * 1024 * 1024;
// clean cuts longer keys and addresses to this length, so a long Message-ID is stored truncated
// and messageKey returns the same truncation.
constexpr size_t kMaxKeySize = 250;

// The word stored in the STATE column; an enum value outside the four falls back to "none".
const char* stateWord(ReceiptState s) {
    switch (s) {
        case ReceiptState::None:
            return "none";
        case ReceiptState::Sending:
            return "sending";
        case ReceiptState::Sent:
            return "sent";
        case ReceiptState::Failed:
            return "failed";
    }
    return "none";
}

// Inverse of stateWord: any other word, "Sent" with a capital included, is rejected and its line
// skipped.
std::optional<ReceiptState> parseState(const std::string& word) {
    for (ReceiptState s :
         {ReceiptState::None, ReceiptState::Sending, ReceiptState::Sent, ReceiptState::Failed}) {
        if (word == stateWord(s)) {
            return s;
        }
    }
    return std::nullopt;
}

// Keys and addresses stand in a line of their own file: no tab, no line break.
std::string clean(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Drops blanks, tabs, line breaks, other control bytes and DEL but keeps bytes from 0x80
        // up, so "a b" becomes "ab"; the cut to kMaxKeySize comes after removal.
        if (static_cast<unsigned char>(c) > 0x20 && c != 0x7f) {
            out += c;
        }
    }
    return out.substr(0, kMaxKeySize);
}

// ASCII-only and independent of the locale; used to compare addresses.
std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Gold of the family's castles and armies, in hundredths.
int64_t familyGold(const GameState& s, int family) {
    // family is 1-based. Castles add whole gold and hundredths, existing armies whole gold only: a
    // castle with 12 gold and 5 cents plus an army with 3 gold gives 1200 + 5 + 300 = 1505.
    int64_t cents = 0;
    for (const Territory& t : s.territories) {
        if (t.owner == family) {
            cents += int64_t{t.castleGold} * 100 + t.castleGoldCents;
        }
    }
    for (const Army& a : s.armies[family - 1]) {
        if (a.exists()) {
            cents += int64_t{a.gold} * 100;
        }
    }
    return cents;
}

// Two decimals only when they are not zero: 1505 gives "15.05", 1550 gives "15.50", 1500 gives
// "15".
std::string goldWords(int64_t cents) {
    std::string out = std::to_string(cents / 100);
    if (cents % 100 != 0) {
        const int c = static_cast<int>(cents % 100);
        out += (c < 10 ? ".0" : ".") + std::to_string(c);
    }
    return out;
}

}  // namespace

// A file over kMaxBookSize reads as an empty book. Lines with fewer than two tab fields, an empty
// key or an unknown state are skipped. A non-numeric time reads as 0, and a later line with the
// same key replaces an earlier one.
ReceiptBook readReceiptBook(const fs::path& dir) {
    ReceiptBook book;
    std::vector<uint8_t> bytes;
    if (!fileExists(dir / kReceiptRecordFile) ||
        !readFileBounded(dir / kReceiptRecordFile, kMaxBookSize, bytes)) {
        return book;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string f; std::getline(parts, f, '\t');) {
            fields.push_back(f);
        }
        if (fields.size() < 2 || fields[0].empty()) {
            continue;
        }
        const auto state = parseState(fields[1]);
        if (!state) {
            continue;
        }
        ReceiptEntry e;
        e.state = *state;
        if (fields.size() > 2) {
            e.time = std::strtoll(fields[2].c_str(), nullptr, 10);
        }
        if (fields.size() > 3) {
            e.address = fields[3];
        }
        book[fields[0]] = e;
    }
    return book;
}

// The whole book is replaced in one atomic write, entries in key order, after '#' lines that the
// reader skips; clean keeps any key or address from splitting a line.
FileResult writeReceiptBook(const fs::path& dir, const ReceiptBook& book) {
    std::string text =
        "# Messages judged by korvanth-master collect (KORVANTH), so that none is\n"
        "# answered twice: message key, receipt (none, sending, sent, failed), time,\n"
        "# address.\n";
    for (const auto& [key, e] : book) {
        text += clean(key) + "\t" + stateWord(e.state) + "\t" + std::to_string(e.time) + "\t" +
                clean(e.address) + "\n";
    }
    return writeFileAtomically(
        dir / kReceiptRecordFile,
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A non-empty cleaned Message-ID is the key. Otherwise it is a SHA-256 over sender, Date seconds,
// subject and each attachment's name and bytes. Each text field is followed by a zero byte, so
// "ab","c" and "a","bc" hash differently.
std::string messageKey(const ReceivedMessage& m) {
    const std::string id = clean(m.messageId);
    if (!id.empty()) {
        return id;
    }
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    auto add = [sum](const std::string& s) {
        g_checksum_update(sum, reinterpret_cast<const guchar*>(s.data()),
                          static_cast<gssize>(s.size()));
        g_checksum_update(sum, reinterpret_cast<const guchar*>("\0"), 1);
    };
    add(m.from);
    add(std::to_string(m.date));
    add(m.subject);
    for (const Attachment& a : m.attachments) {
        add(a.name);
        g_checksum_update(sum, a.bytes.data(), static_cast<gssize>(a.bytes.size()));
    }
    // The hex string belongs to the checksum, so it is copied into out before g_checksum_free.
    std::string out = std::string("sha256:") + g_checksum_get_string(sum);
    g_checksum_free(sum);
    return out;
}

// Orders are counted from the closed state only: armies and ships whose action is beyond standing
// still, and spies bound somewhere other than where they are. Spending is master gold minus closed
// gold, shown as 0 when the closed state holds more.
std::string ordersDigest(const GameState& master, const GameState& closed, int family) {
    int armies = 0, ships = 0, spies = 0;
    for (const Army& a : closed.armies[family - 1]) {
        armies += a.exists() && a.action > StayStill ? 1 : 0;
    }
    for (const Ship& s : closed.ships[family - 1]) {
        ships += s.exists() && s.action > ShipStayStill ? 1 : 0;
    }
    for (const Spy& s : closed.spies[family - 1]) {
        spies += s.exists() && s.destination != 0 && s.destination != s.location ? 1 : 0;
    }
    const int64_t spent = familyGold(master, family) - familyGold(closed, family);
    const size_t messages = closed.outMessages.size();
    return std::to_string(armies + ships + spies) + " order(s) given (" + std::to_string(armies) +
           " to armies, " + std::to_string(ships) + " to ships, " + std::to_string(spies) +
           " to spies), gold spent " + goldWords(spent > 0 ? spent : 0) + ", " +
           std::to_string(messages) + " message(s) written.";
}

// Refused when the address matches any non-empty own address ignoring ASCII case, so a receipt
// never goes back to ourselves.
bool receiptAddressUsable(const std::string& address, const std::vector<std::string>& ourselves) {
    if (!isValidAddress(address)) {
        return false;
    }
    for (const std::string& own : ourselves) {
        if (!own.empty() && lower(own) == lower(address)) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> sendReceipts(
    const fs::path& dir, const std::vector<Receipt>& receipts,
    const std::function<FileResult(const Receipt&, const std::vector<uint8_t>&, std::string& done)>&
        deliver,
    bool record) {
    std::vector<std::string> lines;
    for (const Receipt& r : receipts) {
        std::vector<uint8_t> bytes;
        std::string error;
        FileResult result;
        std::string done;
        // A build failure is reported like a refused delivery, and the loop goes on with the next
        // receipt.
        if (!buildMessage(r.message, bytes, &error)) {
            result = FileResult::failure(error);
        } else {
            result = deliver(r, bytes, done);
        }
        lines.push_back("Receipt to " + r.message.to + ": " +
                        (result ? done : "not sent (tried again next time): " + result.reason));
        if (!record) {
            continue;
        }
        // A wait as long as a turn may take: the record must say what happened.
        std::string why;
        // The lock is taken per receipt and after delivery, so deliver never runs under it.
        const DirectoryLock lock = DirectoryLock::acquire(dir, std::chrono::minutes(3), {}, &why);
        // Reread under the lock, so entries that other runs wrote meanwhile survive the write.
        ReceiptBook book = readReceiptBook(dir);
        ReceiptEntry& e = book[r.key];
        e.state = result ? ReceiptState::Sent : ReceiptState::Failed;
        e.time = now();
        e.address = r.message.to;
        // Without the lock the book is not written, and acquire's reason is added to the report
        // line in the same way as a failed write.
        if (FileResult w = lock ? writeReceiptBook(dir, book) : FileResult::failure(why); !w) {
            lines.back() +=
                std::string("; not recorded in ") + kReceiptRecordFile + ": " + w.reason;
        }
    }
    return lines;
}

}  // namespace kv::mail
