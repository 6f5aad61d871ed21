/*
 * Sends each human family the turn file of the game's current turn, or with --dry-run writes the
 * messages as .eml files instead. KVMAIL.TXT and the options decide the sender and the sendmail
 * command, and the manager file tells which families the computer plays. planTurnFiles then
 * returns the messages to go, the families skipped and any fatal error. Each message is built and
 * sent on its own, so one failure does not stop the rest, and the exit code counts both failures
 * and skipped families.
 */
#include <algorithm>
#include <filesystem>
#include <ostream>

#include "gamedata/file_io.h"
#include "gamedata/manager_file.h"
#include "mail/sendmail.h"
#include "mail/turn_mail.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/mail_args.h"
#include "master/turn_cli.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master mail DIR [--from ADDRESS] [--game NAME] [--sendmail COMMAND]\n"
    "                            [--dry-run [--out FOLDER]]\n"
    "Mails each human family its new turn file KVPLAn.DAT of the game's current turn,\n"
    "one standard MIME message per family, through the system's sendmail interface.\n"
    "A family's address is its Turn Manager name when that is an e-mail address,\n"
    "else the line familyN = ADDRESS of KVMAIL.TXT in DIR.\n"
    "  --from       the sender (default: master = ADDRESS of KVMAIL.TXT, else left\n"
    "               to the mail system)\n"
    "  --game       the game's name in the subject (default: the folder's name)\n"
    "  --sendmail   the program and its arguments, run without a shell (default:\n"
    "               $KORVANTH_SENDMAIL, else /usr/sbin/sendmail -t -i)\n"
    "  --dry-run    write the messages as .eml files instead of sending them\n"
    "  --out        where --dry-run writes (default: DIR/MAILOUT)\n"
    "A line of KVMAIL.TXT whose value is not an address is named, with its number.\n"
    "Exit status: 0 every human family with a new turn file was sent it, 1 a message\n"
    "failed or a human family was left out (no address, a bad KVMAIL.TXT line, a turn\n"
    "file of another turn), 2 bad arguments.\n";

}  // namespace

int cmdMail(const Args& args, Streams io) {
    CommandArgs cmd("mail", io);
    if (auto done =
            cmd.parse(args, {"--from", "--game", "--sendmail", "--out"}, {"--dry-run"}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    std::string error;
    if (auto misuse = cmd.needOneDirectory()) {
        return *misuse;
    }
    const std::filesystem::path dir = p.positional[0];
    const mail::MailSettings settings = mail::readMailSettings(dir);
    MailArgs mailArgs;
    if (auto misuse = readMailArgs(cmd, p, settings, mailArgs)) {
        return *misuse;
    }
    const std::string& from = mailArgs.from;
    const std::vector<std::string>& sendmail = mailArgs.sendmail;
    const bool dryRun = p.has("--dry-run");
    // --out has no use when sending, so it is refused rather than ignored.
    if (p.has("--out") && !dryRun) {
        return cmd.bad("--out goes with --dry-run");
    }
    // The subject's game name defaults to the folder's name. A path ending in a separator, such as
    // games/west/, has an empty filename, so the parent's name west is used. An empty --game value
    // falls back the same way.
    std::string game =
        p.value("--game").value_or(std::filesystem::absolute(dir).filename().string());
    if (game.empty()) {
        game = std::filesystem::absolute(dir).parent_path().filename().string();
    }

    const ManagerFile manager = readManagerFile(dir);
    // Only a computerPlayer value of exactly 1 is passed to the planner as computer-played.
    std::array<bool, kFamilyCount> computer{};
    for (int f = 0; f < kFamilyCount; ++f) {
        computer[f] = manager.computerPlayer[f] == 1;
    }
    const mail::MailPlan plan = mail::planTurnFiles(dir, game, from, manager.playerNames, computer);
    // A plan error stops the command before anything is written or sent.
    if (!plan.error.empty()) {
        return cmd.fail(plan.error);
    }
    const std::filesystem::path outDir = p.value("--out").value_or((dir / "MAILOUT").string());
    // The output folder is created only for a dry run; sending never touches it.
    if (dryRun) {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) {
            return cmd.fail("cannot create " + outDir.string() + ": " + ec.message());
        }
    }
    bool failed = false;
    // Each line starts with the family's number and name before the outcome is known, and every
    // branch below finishes it.
    for (const mail::TurnMail& m : plan.mails) {
        io.out << m.family << " - " << world().familyName(m.family) << ": ";
        std::vector<uint8_t> bytes;
        if (!mail::buildMessage(m.message, bytes, &error)) {
            io.out << "not sent: " << error << "\n";
            failed = true;
            continue;
        }
        if (dryRun) {
            // The file is named by family number, so a repeated dry run overwrites each family's
            // earlier .eml.
            const auto file = outDir / ("KVPLA" + std::to_string(m.family) + ".eml");
            if (FileResult r = writeFileAtomically(file, bytes); !r) {
                io.out << "not written: " << r.reason << "\n";
                failed = true;
            } else {
                io.out << m.file.filename().string() << " for " << m.message.to << " written to "
                       << file.string() << "\n";
            }
            continue;
        }
        if (FileResult r = mail::pipeToProgram(sendmail, bytes); !r) {
            io.out << "not sent: " << r.reason << "\n";
            failed = true;
        } else {
            io.out << m.file.filename().string() << " sent to " << m.message.to << "\n";
        }
    }
    for (const std::string& s : plan.skipped) {
        io.out << s << "\n";
    }
    for (const std::string& s : settings.problems) {
        // A family's own bad line was named with the family above.
        if (std::find(settings.invalid.begin(), settings.invalid.end(), s) ==
            settings.invalid.end()) {
            io.out << "WARNING: " << s << "\n";
        }
    }
    // Printed only when the plan held nothing at all. A run where every family was skipped prints
    // the skip lines instead.
    if (plan.mails.empty() && plan.skipped.empty()) {
        io.out << "No new turn file to send.\n";
    }
    // A human family left without its turn file is a failure, whatever went.
    return failed || !plan.skipped.empty() ? 1 : 0;
}

}  // namespace kv::master
