#pragma once
// Mail submission to the player's own provider (the port a mail program
// uses, 587 or 465), so that a closed turn leaves with its attachment intact
// whatever mail program the player has or lacks.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "gamedata/file_io.h"

namespace kv::mail {

enum class SmtpSecurity {
    StartTls,  // plain connection upgraded before anything is said (port 587)
    Tls,       // encrypted from the first byte (port 465)
    None,      // no encryption: a server on this machine only when a password is sent
};

struct SmtpAccount {
    std::string host;
    int port = 587;
    SmtpSecurity security = SmtpSecurity::StartTls;
    std::string user;      // empty: no login
    std::string password;  // only ever held in memory
    std::string from;      // the envelope sender; the message's From header too
};

// A host name or an address literal that can stand in a URL as it is.
bool isValidHostName(const std::string& host);

// Why the account cannot be used as it stands, or empty.
std::string accountProblem(const SmtpAccount& account);

enum class SmtpFailure { None, Login, Refused, Connection, Other };

struct SmtpResult {
    bool ok = true;
    SmtpFailure failure = SmtpFailure::None;
    std::string reason;  // for the player; never holds the password
};

// Sends the whole message to `to`. `keepAlive` is called while the
// transfer waits (the screens let their events run there); returning false
// cancels. Gives up after `timeoutSeconds`.
SmtpResult sendBySmtp(const SmtpAccount& account, const std::string& to,
                      std::span<const uint8_t> message, const std::function<bool()>& keepAlive = {},
                      int timeoutSeconds = 60);

}  // namespace kv::mail
