#pragma once
// The options every mailing command reads the same way: who the mail comes
// from and which sendmail takes it.
#include <optional>
#include <string>
#include <vector>

#include "mail/turn_mail.h"
#include "master/command_args.h"

namespace kv::master {

struct MailArgs {
    std::string from;  // --from, else KVMAIL.TXT's master address; may be empty
    std::vector<std::string> sendmail;
};

// Reads --from and --sendmail; nullopt when they are usable, else the exit
// code after the misuse was reported.
std::optional<int> readMailArgs(const CommandArgs& cmd, const ParsedArgs& p,
                                const mail::MailSettings& settings, MailArgs& out);

}  // namespace kv::master
