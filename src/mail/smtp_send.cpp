/*
 * Submits one message over SMTP or SMTPS with libcurl. accountProblem first checks the host syntax
 * and the port range, checks the sender address, and refuses a login over an unencrypted link to a
 * host that is not loopback. sendBySmtp builds the URL and feeds the message to libcurl through a
 * read callback over a byte span. It polls the caller's keepAlive from the progress callback so
 * the send can be cancelled, and it maps libcurl's result code and the last server reply to an
 * SmtpFailure kind with a readable reason.
 */
#include "mail/smtp_send.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "mail/mime.h"

namespace kv::mail {

namespace {

// Cursor over the message for readMessage; done counts the bytes already handed to libcurl.
struct Reader {
    std::span<const uint8_t> bytes;
    size_t done = 0;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* r = static_cast<Reader*>(user);
    // size*count is the room in libcurl's buffer; returning 0 once done reaches the end tells
    // libcurl the upload is over.
    const size_t n = std::min(size * count, r->bytes.size() - r->done);
    std::memcpy(buffer, r->bytes.data() + r->done, n);
    r->done += n;
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* keepAlive = static_cast<const std::function<bool()>*>(user);
    // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which sendBySmtp
    // reports as cancelled.
    return (*keepAlive)() ? 0 : 1;
}

bool isLoopback(const std::string& host) {
    // Matches only localhost, ::1 or any name beginning with "127.", the hosts treated as this
    // machine.
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

void initialiseOnce() {
    static std::once_flag once;
    // curl_global_init must not run alongside other libcurl calls, so it runs once per process, on
    // the first send.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool isValidHostName(const std::string& host) {
    // 253 characters is the longest full DNS name.
    if (host.empty() || host.size() > 253) {
        return false;
    }
    // Any colon marks an IPv6 literal, and only hex digits, colons and dots are allowed, so a zone
    // suffix such as "%eth0" is rejected.
    if (host.find(':') != std::string::npos) {  // an IPv6 literal
        return std::all_of(host.begin(), host.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
    }
    // Besides a leading hyphen or dot, only letters, digits, hyphens and dots are admitted, so
    // nothing can change the meaning of the URL built later.
    if (host.front() == '-' || host.front() == '.') {
        return false;
    }
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    });
}

std::string accountProblem(const SmtpAccount& a) {
    if (!isValidHostName(a.host)) {
        return "the mail server's name \"" + a.host + "\" is not a host name";
    }
    if (a.port < 1 || a.port > 65535) {
        return "the port must be a number from 1 to 65535";
    }
    if (!isValidAddress(a.from)) {
        return "your own e-mail address \"" + a.from + "\" is not an address";
    }
    // Loopback hosts are exempt because the password does not leave the machine; an empty user
    // means no login and no password sent.
    if (a.security == SmtpSecurity::None && !a.user.empty() && !isLoopback(a.host)) {
        return "without encryption the password would cross the network readable; choose "
               "STARTTLS or TLS";
    }
    // Control characters in the login would end the line the server reads.
    if (std::any_of(a.user.begin(), a.user.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return "the user name holds a control character";
    }
    return {};
}

SmtpResult sendBySmtp(const SmtpAccount& a, const std::string& to, std::span<const uint8_t> message,
                      const std::function<bool()>& keepAlive, int timeoutSeconds) {
    // Account and address errors return before libcurl is touched, all as SmtpFailure::Other.
    if (const std::string problem = accountProblem(a); !problem.empty()) {
        return {false, SmtpFailure::Other, problem};
    }
    if (!isValidAddress(to)) {
        return {false, SmtpFailure::Other, "\"" + to + "\" is not an e-mail address"};
    }
    initialiseOnce();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return {false, SmtpFailure::Other, "the mail library could not start"};
    }
    const std::string host = a.host.find(':') != std::string::npos ? "[" + a.host + "]" : a.host;
    const std::string url = std::string(a.security == SmtpSecurity::Tls ? "smtps://" : "smtp://") +
                            host + ":" + std::to_string(a.port);
    const std::string fromPath = "<" + a.from + ">";
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + to + ">").c_str());
    Reader reader{message, 0};
    char errors[CURL_ERROR_SIZE] = {};
    // Substitutes a keepAlive that always continues, so the progress callback never calls an empty
    // std::function.
    const std::function<bool()> alive = keepAlive ? keepAlive : [] { return true; };

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Limits the transfer to the two SMTP schemes, whatever else libcurl supports.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes the transfer fail rather than go on unencrypted when the server does
    // not offer STARTTLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     a.security == SmtpSecurity::None ? static_cast<long>(CURLUSESSL_NONE)
                                                      : static_cast<long>(CURLUSESSL_ALL));
    if (!a.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, a.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, a.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, fromPath.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    // Stops libcurl from using signals for its timeouts, as libcurl requires when it runs outside
    // the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    // Progress callbacks fire only with NOPROGRESS off; this is what lets keepAlive run while the
    // transfer waits.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &alive);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);

    const CURLcode code = curl_easy_perform(curl);
    long response = 0;
    // Read before cleanup, since the handle is gone afterwards; it stays 0 when the server never
    // answered.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) {
        return {};
    }
    // libcurl's error buffer is more specific than the generic text for the code, so it is used
    // when it was filled.
    std::string why = errors[0] != '\0' ? errors : curl_easy_strerror(code);
    if (response != 0) {
        why += " (server answer " + std::to_string(response) + ")";
    }
    SmtpFailure kind = SmtpFailure::Other;
    switch (code) {
        case CURLE_LOGIN_DENIED:
            kind = SmtpFailure::Login;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_USE_SSL_FAILED:
            kind = SmtpFailure::Connection;
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_WEIRD_SERVER_REPLY:
            // For these transport codes a reply of 400 or more means the server said no; e.g. a
            // 550 after RCPT gives Refused, and no reply at all counts as a broken connection.
            kind = response >= 400 ? SmtpFailure::Refused : SmtpFailure::Connection;
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            // Cancelling keeps the kind Other and replaces libcurl's text with a plain word.
            why = "cancelled";
            break;
        default:
            kind = response >= 400 ? SmtpFailure::Refused : SmtpFailure::Other;
    }
    return {false, kind, why};
}

}  // namespace kv::mail
