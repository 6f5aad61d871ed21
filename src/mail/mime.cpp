/*
 * Builds outgoing MIME messages and reads incoming ones with GMime. buildMessage checks the
 * addresses, then assembles a multipart/mixed message with a plain-text body and base64
 * attachments and serialises it to bytes. On reading, parseMessage, parseMessageHead and readMbox
 * all end in describe, which collects header fields and the automatic-mail flag and, unless the
 * message is too large, lets walkParts gather named attachments and the names of uuencoded files
 * in text parts. Each entry point that touches GMime calls initGMime first, and Ref releases each
 * GObject reference when its scope ends.
 */
#include "mail/mime.h"

#include <gmime/gmime.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace kv::mail {

namespace {

void initGMime() {
    static std::once_flag once;
    // call_once runs the library setup exactly once, even when several threads build or parse
    // messages at the same time.
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <typename T>
struct Ref {
    // Must hold a reference the caller owns, such as a newly created object; nullptr is allowed
    // and releases nothing. Copying is deleted so a single reference is never released twice.
    T* p = nullptr;
    explicit Ref(T* ptr) : p(ptr) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (p) {
            g_object_unref(p);
        }
    }
    T* get() const { return p; }
};

std::vector<uint8_t> streamBytes(GMimeStream* stream) {
    // Copies the memory stream's whole buffer; a missing or empty buffer gives an empty vector.
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    if (array == nullptr || array->len == 0) {
        return {};
    }
    return {array->data, array->data + array->len};
}

// The characters allowed in a dot-atom local part: ASCII letters, digits and the listed symbols,
// '.' included, so a quoted local part is refused.
bool isAtext(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    const std::string allowed = "!#$%&'*+/=?^_`{|}~.-";
    return allowed.find(c) != std::string::npos;
}

}  // namespace

bool isValidAddress(const std::string& a) {
    if (a.empty() || a.size() > 254 || a.front() == '-') {
        return false;
    }
    const size_t at = a.find('@');
    // Exactly one '@', with at least one byte on each side of it.
    if (at == std::string::npos || at == 0 || at + 1 >= a.size() ||
        a.find('@', at + 1) != std::string::npos) {
        return false;
    }
    for (size_t i = 0; i < at; ++i) {
        if (!isAtext(a[i])) {
            return false;
        }
    }
    const std::string local = a.substr(0, at);
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos) {
        return false;
    }
    const std::string domain = a.substr(at + 1);
    if (domain.front() == '.' || domain.back() == '.' || domain.front() == '-' ||
        domain.find("..") != std::string::npos) {
        return false;
    }
    // Only ASCII letters, digits, '-' and '.', so a non-ASCII domain is refused, as is a bracketed
    // address literal.
    for (char c : domain) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool buildMessage(const OutgoingMessage& m, std::vector<uint8_t>& out, std::string* error) {
    // On failure only *error is set, when given, and out is left as it was.
    auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    if (!isValidAddress(m.to)) {
        return fail("not an e-mail address: '" + m.to + "'");
    }
    // The recipient is required; the sender is optional and, when empty, no From field is added.
    if (!m.from.empty() && !isValidAddress(m.from)) {
        return fail("not an e-mail address: '" + m.from + "'");
    }
    initGMime();
    Ref<GMimeMessage> message(g_mime_message_new(TRUE));
    if (!m.from.empty()) {
        g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, nullptr, m.from.c_str());
    }
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, nullptr, m.to.c_str());
    g_mime_message_set_subject(message.get(), m.subject.c_str(), "utf-8");
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(message.get(), now);
    g_date_time_unref(now);
    // Safe to cut here: isValidAddress has already shown the recipient holds exactly one '@'. The
    // domain seeds the generated Message-ID.
    const std::string domain = m.to.substr(m.to.find('@') + 1);
    char* id = g_mime_utils_generate_message_id(domain.c_str());
    g_mime_message_set_message_id(message.get(), id);
    g_free(id);
    for (const auto& [name, value] : m.headers) {
        std::string clean;
        // Control bytes and DEL in a header value become spaces, so a value cannot carry a line
        // break that would begin another header field.
        for (char c : value) {
            clean += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
        }
        g_mime_object_set_header(GMIME_OBJECT(message.get()), name.c_str(), clean.c_str(), "utf-8");
    }

    // The text part goes first in the multipart, then the attachments in list order. Each Ref
    // drops only this function's reference; the parent takes its own when a part is added, so the
    // tree lives until message is released.
    Ref<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
    Ref<GMimeTextPart> text(g_mime_text_part_new_with_subtype("plain"));
    g_mime_text_part_set_text(text.get(), m.body.c_str());
    g_mime_multipart_add(mixed.get(), GMIME_OBJECT(text.get()));
    for (const Attachment& a : m.attachments) {
        Ref<GMimePart> part(g_mime_part_new_with_type("application", "octet-stream"));
        g_mime_object_set_disposition(GMIME_OBJECT(part.get()), "attachment");
        g_mime_part_set_filename(part.get(), a.name.c_str());
        Ref<GMimeStream> data(g_mime_stream_mem_new());
        // An empty attachment writes nothing; the reset rewinds the stream so the wrapper reads
        // the data from its start.
        if (!a.bytes.empty()) {
            g_mime_stream_write(data.get(), reinterpret_cast<const char*>(a.bytes.data()),
                                a.bytes.size());
            g_mime_stream_reset(data.get());
        }
        Ref<GMimeDataWrapper> wrapper(
            g_mime_data_wrapper_new_with_stream(data.get(), GMIME_CONTENT_ENCODING_DEFAULT));
        g_mime_part_set_content(part.get(), wrapper.get());
        // The transfer encoding is forced to base64 whatever the content, so binary bytes survive
        // transport unchanged.
        g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_BASE64);
        g_mime_multipart_add(mixed.get(), GMIME_OBJECT(part.get()));
    }
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixed.get()));

    Ref<GMimeStream> stream(g_mime_stream_mem_new());
    // A negative result from the write is the only failure reported after the addresses.
    if (g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), nullptr, stream.get()) < 0) {
        return fail("the message could not be written");
    }
    out = streamBytes(stream.get());
    return true;
}

namespace {

// Depth at which walkParts stops, counting each multipart and each enclosed message as one level.
constexpr int kMaxNesting = 8;             // forwarded inside forwarded ...
// Only the first 1 MiB of a text part is searched for begin lines.
constexpr size_t kMaxTextScan = 1u << 20;  // text searched for uuencoded files

bool startsWithNoCase(const char* text, const char* prefix) {
    // Case-insensitive prefix test; a null text never matches, which lets absent headers be passed
    // straight in.
    return text != nullptr && g_ascii_strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

void findUuencoded(GMimePart* part, ReceivedMessage& out) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (content == nullptr) {
        return;
    }
    // The part's transfer encoding is decoded into memory first, then scanned line by line. Only
    // the file names on begin lines are collected; the encoded data itself is not decoded.
    Ref<GMimeStream> decoded(g_mime_stream_mem_new());
    if (g_mime_data_wrapper_write_to_stream(content, decoded.get()) < 0) {
        return;
    }
    const std::vector<uint8_t> bytes = streamBytes(decoded.get());
    const std::string text(bytes.begin(),
                           bytes.begin() + static_cast<long>(std::min(bytes.size(), kMaxTextScan)));
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // "begin 644 NAME": three or four octal digits, then the name.
        if (line.rfind("begin ", 0) == 0) {
            // Index 6 is just past "begin ", and i stops after the mode digits, so 9 or 10 means
            // three or four digits. "begin 644 turn.x" stops at 9, a space follows, and "turn.x"
            // is taken; "begin 12 x" stops at 8 and is ignored.
            size_t i = 6;
            while (i < line.size() && line[i] >= '0' && line[i] <= '7') {
                ++i;
            }
            if (i >= 9 && i <= 10 && i + 1 < line.size() && line[i] == ' ') {
                out.uuencoded.push_back(line.substr(i + 1));
            }
        }
        at = end + 1;
    }
}

void walkParts(GMimeObject* object, ReceivedMessage& out, int depth) {
    // Depth-first over the MIME tree, adding attachments in document order: an enclosed message is
    // entered through its body, a multipart visits every child, and other leaves are handled
    // below.
    if (object == nullptr || depth > kMaxNesting) {
        return;
    }
    if (GMIME_IS_MESSAGE_PART(object)) {
        GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (inner != nullptr) {
            walkParts(g_mime_message_get_mime_part(inner), out, depth + 1);
        }
        return;
    }
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multi = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multi);
        for (int i = 0; i < count; ++i) {
            walkParts(g_mime_multipart_get_part(multi, i), out, depth + 1);
        }
        return;
    }
    if (!GMIME_IS_PART(object)) {
        return;
    }
    GMimePart* part = GMIME_PART(object);
    const char* name = g_mime_part_get_filename(part);
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    // A part without a file name is not an attachment, but a text part is still searched for
    // uuencoded files; other unnamed parts are ignored.
    if (name == nullptr) {
        GMimeContentType* type = g_mime_object_get_content_type(object);
        if (type != nullptr && g_mime_content_type_is_type(type, "text", "*")) {
            findUuencoded(part, out);
        }
        return;
    }
    if (content == nullptr) {
        return;
    }
    // Named parts are stored decoded, so the bytes are the file itself and not its base64 or
    // quoted-printable form. Two parts with the same name are both kept.
    Ref<GMimeStream> decoded(g_mime_stream_mem_new());
    if (g_mime_data_wrapper_write_to_stream(content, decoded.get()) < 0) {
        return;
    }
    out.attachments.push_back({name, streamBytes(decoded.get())});
}

// The header fields of a message, and its parts unless `headerOnly`.
ReceivedMessage describe(GMimeMessage* raw, bool headerOnly) {
    // Every field is copied into std types, so the result outlives the GMime message it came from.
    ReceivedMessage out;
    if (const char* subject = g_mime_message_get_subject(raw)) {
        out.subject = subject;
    }
    if (InternetAddressList* from = g_mime_message_get_from(raw);
        from != nullptr && internet_address_list_length(from) > 0) {
        // Only the first From entry is used, and only when it is a single mailbox and not a group.
        InternetAddress* first = internet_address_list_get_address(from, 0);
        if (INTERNET_ADDRESS_IS_MAILBOX(first)) {
            if (const char* addr =
                    internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(first))) {
                out.from = addr;
            }
        }
    }
    if (const char* id = g_mime_message_get_message_id(raw)) {
        out.messageId = id;
    }
    if (GDateTime* date = g_mime_message_get_date(raw)) {
        out.date = g_date_time_to_unix(date);
    }
    GMimeObject* object = GMIME_OBJECT(raw);
    const char* autoSubmitted = g_mime_object_get_header(object, "Auto-Submitted");
    const char* precedence = g_mime_object_get_header(object, "Precedence");
    // Automatic when Auto-Submitted is present with any value not starting with "no", or
    // Precedence starts with bulk, junk or list, case ignored. "Auto-Submitted: auto-replied"
    // counts; "Auto-Submitted: no" does not.
    out.automatic = (autoSubmitted != nullptr && !startsWithNoCase(autoSubmitted, "no")) ||
                    startsWithNoCase(precedence, "bulk") || startsWithNoCase(precedence, "junk") ||
                    startsWithNoCase(precedence, "list");
    // tooLarge records that the parts were skipped, so attachments and uuencoded stay empty for
    // such a message.
    out.tooLarge = headerOnly;
    if (!headerOnly) {
        walkParts(g_mime_message_get_mime_part(raw), out, 0);
    }
    return out;
}

std::optional<ReceivedMessage> parseBytes(std::span<const uint8_t> bytes, bool headerOnly) {
    initGMime();
    Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(
        reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    // A null result means GMime found no message in the bytes; otherwise the Ref below releases it
    // after describe has copied what it needs.
    GMimeMessage* raw = g_mime_parser_construct_message(parser.get(), nullptr);
    if (raw == nullptr) {
        return std::nullopt;
    }
    Ref<GMimeMessage> message(raw);
    return describe(raw, headerOnly);
}

// "From sender Thu Dec 10 12:00:00 2026": the date after the address.
int64_t envelopeDate(const char* marker) {
    if (marker == nullptr) {
        return 0;
    }
    std::string line(marker);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    // The date begins after the second space, so a sender holding a space throws the parse off; a
    // line with fewer than two spaces gives 0.
    const size_t first = line.find(' ');
    const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) {
        return 0;
    }
    // asctime form: weekday month day hh:mm:ss year
    char weekday[4] = {}, month[4] = {};
    int day = 0, hour = 0, minute = 0, sec = 0, year = 0;
    // All seven fields must parse, or the date is 0; the weekday is read but not compared with
    // anything.
    if (std::sscanf(line.c_str() + second + 1, "%3s %3s %d %d:%d:%d %d", weekday, month, &day,
                    &hour, &minute, &sec, &year) != 7) {
        return 0;
    }
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The month must match one abbreviation exactly, case included. An unknown month, or a date
    // GLib refuses such as 31 February, gives 0; the time is taken as UTC.
    for (int m = 0; m < 12; ++m) {
        if (std::strcmp(month, kMonths[m]) == 0) {
            GDateTime* t = g_date_time_new_utc(year, m + 1, day, hour, minute, sec);
            if (t == nullptr) {
                return 0;
            }
            const int64_t out = g_date_time_to_unix(t);
            g_date_time_unref(t);
            return out;
        }
    }
    return 0;
}

}  // namespace

std::optional<ReceivedMessage> parseMessage(std::span<const uint8_t> bytes) {
    // Empty input is no message. Input over kMaxMessageSize is cut to its first kMaxMessageSize
    // bytes and only its header is read, so a huge message still gives its sender and subject.
    if (bytes.empty()) {
        return std::nullopt;
    }
    if (bytes.size() > kMaxMessageSize) {
        return parseMessageHead(bytes.first(kMaxMessageSize));
    }
    return parseBytes(bytes, false);
}

std::optional<ReceivedMessage> parseMessageHead(std::span<const uint8_t> head) {
    // The header ends at the first empty line; what follows is never parsed.
    const std::string_view text(reinterpret_cast<const char*>(head.data()), head.size());
    size_t end = text.find("\n\n");
    const size_t crlf = text.find("\r\n\r\n");
    // Whichever blank line comes first, LF or CRLF, ends the header, and end lands just past the
    // first line break of the pair; with no blank line all input is kept. For "A: b\n\nbody" end
    // is 5 and the header is "A: b\n".
    end = std::min(end == std::string_view::npos ? text.size() : end + 1,
                   crlf == std::string_view::npos ? text.size() : crlf + 2);
    std::vector<uint8_t> header(head.begin(), head.begin() + static_cast<long>(end));
    // The added newline ends the header with an empty line, giving the parser an empty body; when
    // end is 0, nothing remains and there is no message.
    header.push_back('\n');
    if (header.size() <= 1) {
        return std::nullopt;
    }
    return parseBytes(header, true);
}

bool looksLikeMbox(std::span<const uint8_t> head) {
    // Checks only for the five bytes of the envelope line that begins an mbox file.
    return head.size() >= 5 && std::memcmp(head.data(), "From ", 5) == 0;
}

Mbox readMbox(const std::filesystem::path& file) {
    Mbox out;
    initGMime();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // An open failure returns an Mbox holding only the error text.
    if (fd < 0) {
        out.error = std::strerror(errno);
        return out;
    }
    Ref<GMimeStream> stream(g_mime_stream_fs_new(fd));  // owns fd from here on
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MBOX);
    // A mailbox of any size: each message is a window onto the file.
    g_mime_parser_set_persist_stream(parser.get(), TRUE);
    // Reads one message after another until the end of the file; a parser failure stops the loop,
    // keeps the messages already read and leaves error empty.
    while (!g_mime_parser_eos(parser.get())) {
        GMimeMessage* raw = g_mime_parser_construct_message(parser.get(), nullptr);
        if (raw == nullptr) {
            break;
        }
        Ref<GMimeMessage> message(raw);
        // The size runs from the message's From marker to the parser's position after it; a
        // message over kMaxMessageSize is described from its header alone.
        const gint64 begin = g_mime_parser_get_mbox_marker_offset(parser.get());
        const gint64 end = g_mime_parser_tell(parser.get());
        const bool tooLarge = end - begin > static_cast<gint64>(kMaxMessageSize);
        ReceivedMessage m = describe(raw, tooLarge);
        char* marker = g_mime_parser_get_mbox_marker(parser.get());
        m.envelopeDate = envelopeDate(marker);
        // The marker is freed with g_free once envelopeDate has read it.
        g_free(marker);
        out.messages.push_back(std::move(m));
    }
    return out;
}

}  // namespace kv::mail
