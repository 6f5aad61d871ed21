#include "mail/mime.h"

#include <gmime/gmime.h>

#include <mutex>

namespace kv::mail {

namespace {

void initGMime() {
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <typename T>
struct Ref {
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
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    if (array == nullptr || array->len == 0) {
        return {};
    }
    return {array->data, array->data + array->len};
}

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
    auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    if (!isValidAddress(m.to)) {
        return fail("not an e-mail address: '" + m.to + "'");
    }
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
    const std::string domain = m.to.substr(m.to.find('@') + 1);
    char* id = g_mime_utils_generate_message_id(domain.c_str());
    g_mime_message_set_message_id(message.get(), id);
    g_free(id);

    Ref<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
    Ref<GMimeTextPart> text(g_mime_text_part_new_with_subtype("plain"));
    g_mime_text_part_set_text(text.get(), m.body.c_str());
    g_mime_multipart_add(mixed.get(), GMIME_OBJECT(text.get()));
    for (const Attachment& a : m.attachments) {
        Ref<GMimePart> part(g_mime_part_new_with_type("application", "octet-stream"));
        g_mime_object_set_disposition(GMIME_OBJECT(part.get()), "attachment");
        g_mime_part_set_filename(part.get(), a.name.c_str());
        Ref<GMimeStream> data(g_mime_stream_mem_new());
        if (!a.bytes.empty()) {
            g_mime_stream_write(data.get(), reinterpret_cast<const char*>(a.bytes.data()),
                                a.bytes.size());
            g_mime_stream_reset(data.get());
        }
        Ref<GMimeDataWrapper> wrapper(
            g_mime_data_wrapper_new_with_stream(data.get(), GMIME_CONTENT_ENCODING_DEFAULT));
        g_mime_part_set_content(part.get(), wrapper.get());
        g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_BASE64);
        g_mime_multipart_add(mixed.get(), GMIME_OBJECT(part.get()));
    }
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixed.get()));

    Ref<GMimeStream> stream(g_mime_stream_mem_new());
    if (g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), nullptr, stream.get()) < 0) {
        return fail("the message could not be written");
    }
    out = streamBytes(stream.get());
    return true;
}

std::optional<ReceivedMessage> parseMessage(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxMessageSize) {
        return std::nullopt;
    }
    initGMime();
    Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(
        reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GMimeMessage* raw = g_mime_parser_construct_message(parser.get(), nullptr);
    if (raw == nullptr) {
        return std::nullopt;
    }
    Ref<GMimeMessage> message(raw);
    ReceivedMessage out;
    if (const char* subject = g_mime_message_get_subject(raw)) {
        out.subject = subject;
    }
    if (InternetAddressList* from = g_mime_message_get_from(raw);
        from != nullptr && internet_address_list_length(from) > 0) {
        InternetAddress* first = internet_address_list_get_address(from, 0);
        if (INTERNET_ADDRESS_IS_MAILBOX(first)) {
            if (const char* addr =
                    internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(first))) {
                out.from = addr;
            }
        }
    }
    g_mime_message_foreach(
        raw,
        [](GMimeObject*, GMimeObject* object, gpointer user) {
            if (!GMIME_IS_PART(object)) {
                return;
            }
            GMimePart* part = GMIME_PART(object);
            const char* name = g_mime_part_get_filename(part);
            GMimeDataWrapper* content = g_mime_part_get_content(part);
            if (name == nullptr || content == nullptr) {
                return;
            }
            Ref<GMimeStream> decoded(g_mime_stream_mem_new());
            if (g_mime_data_wrapper_write_to_stream(content, decoded.get()) < 0) {
                return;
            }
            auto* received = static_cast<ReceivedMessage*>(user);
            received->attachments.push_back({name, streamBytes(decoded.get())});
        },
        &out);
    return out;
}

}  // namespace kv::mail
