/*
 * Fills MailArgs from --from and --sendmail, falling back to the settings' master address and the
 * default sendmail command. It reports the first misuse through cmd.bad, whose return value
 * becomes the command's exit code.
 */
#include "master/mail_args.h"

#include "mail/sendmail.h"

namespace kv::master {

std::optional<int> readMailArgs(const CommandArgs& cmd, const ParsedArgs& p,
                                const mail::MailSettings& settings, MailArgs& out) {
    out.from = p.value("--from").value_or(settings.master);
    // An empty sender skips the address check.
    if (!out.from.empty() && !mail::isValidAddress(out.from)) {
        return cmd.bad("--from is not an e-mail address: '" + out.from + "'");
    }
    out.sendmail = mail::defaultSendmailCommand();
    if (auto command = p.value("--sendmail")) {
        out.sendmail = mail::splitCommand(*command);
        if (out.sendmail.empty()) {
            return cmd.bad("--sendmail names no program");
        }
    }
    return std::nullopt;
}

}  // namespace kv::master
