/*
 * Gathers closed turn files from files, saved messages, mailboxes or folders, places the valid
 * ones in the game directory and answers their senders with receipts. After the argument checks it
 * builds the collect options from the manager file, the mail settings and the command's options.
 * It hands everything to collectClosedTurns and prints one line per outcome. It then passes the
 * receipts to sendReceipts with a deliver callback that either writes each receipt as a file or
 * pipes it to the mail program. The exit status depends only on failed outcomes not reported
 * before.
 */
#include <filesystem>
#include <ostream>

#include "gamedata/file_io.h"
#include "gamedata/manager_file.h"
#include "mail/receipts.h"
#include "mail/sendmail.h"
#include "mail/turn_mail.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/mail_args.h"
#include "master/turn_cli.h"

namespace kv::master {

namespace {

constexpr const char* kHelp =
    "Usage: korvanth-master collect DIR SOURCE... [--game NAME] [--from ADDRESS]\n"
    "                               [--sendmail COMMAND] [--no-receipts | --receipts-to FOLDER]\n"
    "Takes the closed turns KVCLSn.DAT out of each SOURCE (a KVCLSn.DAT file, a saved\n"
    "mail message such as a .eml file, an mbox file, a Maildir folder or a folder of\n"
    "messages; forwarded messages are searched too), checks each as the next turn would\n"
    "(right game and turn, right family, orders the player's screens can give) and\n"
    "places the good ones in DIR. Names that mail programs give saved files\n"
    "(kvcls2.dat, KVCLS2(1).DAT, KVCLS2 (1).DAT) are taken. Sources are only read.\n"
    "Each line names the sender, with a warning when it is not the family's address\n"
    "(its Turn Manager name or familyN = ADDRESS of KVMAIL.TXT). A message whose\n"
    "subject names a KORVANTH turn but that carries no usable closed turn gets a line\n"
    "saying why.\n"
    "Of the valid closed turns of the current turn for one family, the one received\n"
    "last counts, until the turn is made: it replaces one placed before that was\n"
    "received earlier, which is kept in DIR/refused/turn-N with the reason. Received\n"
    "means: a Maildir message's delivery time, an mbox message's From line, a saved\n"
    "message's Date, a turn file's modification time; a placed file keeps that time.\n"
    "Closed turns of earlier turns are reported as already used.\n"
    "collect waits (up to 3 minutes) while a turn is being made in DIR, and places\n"
    "nothing while an interrupted turn waits to be completed by the turn command.\n"
    "Every message that brought a closed turn, or names a turn without one, is answered\n"
    "once with a receipt to its sender (placed or refused and why, and what the orders\n"
    "were); messages already judged are recorded in DIR/KVRCPT.TXT and never answered\n"
    "again. No receipt goes to an invalid address, to the game master's own address or\n"
    "to a message written by a program.\n"
    "  --game        the game's name in the receipts (default: the folder's name)\n"
    "  --from        the receipts' sender (default: master = ADDRESS of KVMAIL.TXT)\n"
    "  --sendmail    the program and its arguments, run without a shell (default:\n"
    "                $KORVANTH_SENDMAIL, else /usr/sbin/sendmail -t -i)\n"
    "  --no-receipts send no receipts (the messages are still recorded as judged)\n"
    "  --receipts-to write the receipts as .eml files into FOLDER instead of sending\n"
    "                them, and record nothing\n"
    "Exit status: 0 nothing new was refused, 1 something new was refused or failed\n"
    "(a message judged by an earlier run is reported again but not counted; a receipt\n"
    "not sent is named, tried again next time and not counted), 2 bad arguments.\n";

// Mixes each byte into a 64-bit value, xor then multiply, and prints it as 16 lowercase hex
// digits, most significant first. The same key always gives the same name, and any key gives a
// name of only letters, digits, a hyphen and the extension.
std::string hexName(const std::string& key) {
    // A file name for a receipt: the message key may hold anything.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : key) {
        h = (h ^ c) * 1099511628211ull;
    }
    static const char* const kDigits = "0123456789abcdef";
    std::string out = "receipt-";
    // i runs from 15 down, shifting out each 4-bit group, top group first.
    for (int i = 15; i >= 0; --i) {
        out += kDigits[(h >> (i * 4)) & 15];
    }
    return out + ".eml";
}

}  // namespace

int cmdCollect(const Args& args, Streams io) {
    CommandArgs cmd("collect", io);
    if (auto done = cmd.parse(args, {"--game", "--from", "--sendmail", "--receipts-to"},
                              {"--no-receipts"}, kHelp)) {
        return *done;
    }
    const ParsedArgs& p = cmd.parsed();
    // The directory comes first, then at least one source.
    if (p.positional.size() < 2) {
        return cmd.bad("give a game directory and at least one source (see --help)");
    }
    if (p.has("--no-receipts") && p.has("--receipts-to")) {
        return cmd.bad("--no-receipts and --receipts-to cannot be given together");
    }
    const std::filesystem::path dir = p.positional[0];
    const std::vector<std::filesystem::path> sources(p.positional.begin() + 1, p.positional.end());
    const mail::MailSettings settings = mail::readMailSettings(dir);
    MailArgs mailArgs;
    // readMailArgs fills in the sender and the mail program from the options and the mail
    // settings; it returns an exit code only on misuse.
    if (auto misuse = readMailArgs(cmd, p, settings, mailArgs)) {
        return *misuse;
    }
    const std::string& from = mailArgs.from;
    const std::vector<std::string>& sendmail = mailArgs.sendmail;
    const auto receiptsTo = p.value("--receipts-to");
    if (receiptsTo) {
        std::error_code ec;
        // Created before anything is collected, so a folder that cannot be made stops the run
        // before any turn is placed.
        std::filesystem::create_directories(*receiptsTo, ec);
        if (ec) {
            return cmd.fail("cannot create " + *receiptsTo + ": " + ec.message());
        }
    }
    // The default name is the directory's last component. A path ending in a separator gives an
    // empty component, so the parent's name is used instead.
    std::string game =
        p.value("--game").value_or(std::filesystem::absolute(dir).filename().string());
    if (game.empty()) {
        game = std::filesystem::absolute(dir).parent_path().filename().string();
    }

    const ManagerFile manager = readManagerFile(dir);
    mail::CollectOptions options;
    for (int f = 0; f < kFamilyCount; ++f) {
        // Only the value 1 in the manager file marks a computer family.
        options.computerPlayer[f] = manager.computerPlayer[f] == 1;
    }
    options.playerNames = manager.playerNames;
    // std::endl flushes, so the notice is visible while collect waits.
    options.onWait = [&] {
        io.out << "A turn is being made in " << dir.string()
               << "; waiting for it to finish (at most 3 minutes)..." << std::endl;
    };
    // The first two modes cannot both be chosen, as checked above: no receipts, receipts written
    // as files, or receipts sent.
    options.receipts = p.has("--no-receipts") ? mail::ReceiptMode::Off
                       : receiptsTo           ? mail::ReceiptMode::Preview
                                              : mail::ReceiptMode::Send;
    options.gameName = game;
    options.from = from;
    const mail::CollectResult result = mail::collectClosedTurns(dir, sources, options);

    bool clean = true;
    int placed = 0;
    for (const mail::Outcome& o : result.outcomes) {
        io.out << o.origin << ": " << o.text;
        // The sender part is printed only when there is a sender or a message key, so a plain file
        // source gets none.
        if (!o.sender.empty() || !o.messageKey.empty()) {
            io.out << " (from " << (o.sender.empty() ? "no sender" : o.sender)
                   << (o.warning.empty() ? "" : "; WARNING: " + o.warning) << ")";
        }
        io.out << (o.reportedBefore ? " [reported before]" : "") << "\n";
        placed += o.placed ? 1 : 0;
        // A failure counts against the exit status only if it is new; outcomes reported before are
        // left out.
        clean = clean && (!o.failure || o.reportedBefore);
    }
    io.out << placed << " closed turn(s) placed.\n";
    if (!result.receiptProblem.empty()) {
        io.out << result.receiptProblem << "\n";
    }
    // Called by sendReceipts for each receipt. It returns an empty result on success and sets done
    // to the words printed for that receipt.
    const auto deliver = [&](const mail::Receipt& r, const std::vector<uint8_t>& bytes,
                             std::string& done) -> FileResult {
        if (receiptsTo) {
            const auto file = std::filesystem::path(*receiptsTo) / hexName(r.key);
            if (FileResult w = writeFileAtomically(file, bytes); !w) {
                return w;
            }
            done = "written to " + file.string();
            return {};
        }
        if (FileResult s = mail::pipeToProgram(sendmail, bytes); !s) {
            return s;
        }
        done = "sent";
        return {};
    };
    for (const std::string& line :
         mail::sendReceipts(dir, result.receipts, deliver, !receiptsTo.has_value())) {
        io.out << line << "\n";
    }
    // Receipt problems are printed but do not change the exit status; only the outcomes do.
    return clean ? 0 : 1;
}

}  // namespace kv::master
