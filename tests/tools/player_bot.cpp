// The player's side of a game by mail without the screens, for
// scripts/mail-e2e.sh: what Game Slots' import, the Map screen's tax bar and
// spy purchase, "Close All Turns" and "Send Closed Turn..." through the
// sendmail interface do, one command each. Never installed.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "gamedata/random.h"
#include "gamedata/turn_files.h"
#include "mail/sendmail.h"
#include "mail/turn_mail.h"
#include "turns/administration_rules.h"

namespace {

constexpr const char* kUsage =
    "Usage: kv-player-bot import DIR SOURCE...\n"
    "       kv-player-bot play DIR FAMILY TAX\n"
    "       kv-player-bot send DIR FAMILY GAME FROM [TO]\n"
    "import: takes KVPLAn.DAT out of saved messages or a Maildir into DIR.\n"
    "play:   opens the family's turn, sets TAX % in every own castle territory,\n"
    "        buys one spy at the first castle that can pay, closes the turn.\n"
    "send:   mails KVCLSn.DAT from FROM to TO (default: KVMAIL.TXT's master)\n"
    "        through $KORVANTH_SENDMAIL, else /usr/sbin/sendmail -t -i.\n";

// Only a single digit from 1 to 8 names a family. Anything else gives 0, which main treats as a
// rejected argument.
int familyArg(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '8' ? text[0] - '0' : 0;
}

// Prints each import outcome and exits 0 only if at least one turn file was placed.
int importTurns(const kv::Path& dir, const std::vector<kv::Path>& sources) {
    int placed = 0;
    for (const kv::mail::Outcome& o : kv::mail::importPlayerTurns(dir, sources)) {
        std::cout << o.origin << ": " << o.text << "\n";
        placed += o.placed ? 1 : 0;
    }
    std::cout << placed << " turn file(s) placed.\n";
    return placed > 0 ? 0 : 1;
}

// The filler byte read by OpenTurn is carried through SuspendTurn and CloseAllTurns unchanged.
// Success needs at least one taxed castle territory and a close that closed exactly this family.
int playTurn(const kv::Path& dir, int family, int tax) {
    kv::GameState state;
    uint8_t filler = 0;
    if (kv::FileResult r = kv::OpenTurn(dir, family, state, filler); !r) {
        std::cerr << "open turn: " << r.reason << "\n";
        return 1;
    }
    int taxed = 0;
    bool spyBought = false;
    // Territories are numbered from 1 to kTerritoryCount inclusive, and only the family's own
    // territories with a castle are taxed.
    for (int t = 1; t <= kv::kTerritoryCount; ++t) {
        kv::Territory& ter = state.territory(t);
        if (ter.owner != family || ter.castleLevel == kv::NoCastle) {
            continue;
        }
        kv::setTaxRate(ter, tax);
        ++taxed;
        // A false result from buySpies means this castle could not pay, so the next owned castle
        // is tried. At most one spy is bought.
        if (!spyBought && kv::buySpies(state, family, t, 1)) {
            spyBought = true;
            std::cout << "bought a spy at territory " << t << "\n";
        }
    }
    std::cout << "tax " << tax << "% in " << taxed << " territories\n";
    kv::Random random;
    // CloseAllTurns takes only the directory, so the edited state must be saved through
    // SuspendTurn first.
    if (kv::FileResult r = kv::SuspendTurn(dir, family, state, filler, random); !r) {
        std::cerr << "suspend turn: " << r.reason << "\n";
        return 1;
    }
    const kv::CloseReport report = kv::CloseAllTurns(dir, filler, random);
    for (const auto& f : report.failed) {
        std::cerr << "close: " << f.file.string() << ": " << f.result.reason << "\n";
    }
    for (const auto& l : report.left) {
        std::cerr << "close: family " << l.family << " left: " << l.why << "\n";
    }
    // Any other set counts as failure, whether it is empty or holds extra families.
    if (report.closed != std::vector<int>{family}) {
        std::cerr << "close: the family's turn was not closed\n";
        return 1;
    }
    std::cout << kv::closedTurnFile(dir, family).string() << " written\n";
    // The closed file is already written here, yet the exit code is still 1 when no territory was
    // taxed.
    return taxed > 0 ? 0 : 1;
}

// TO falls back to the master address in the directory's mail settings. The message's sender is
// replaced by FROM before the bytes are built and piped to the sendmail command.
int sendTurn(const kv::Path& dir, int family, const std::string& game, const std::string& from,
             std::string to) {
    if (to.empty()) {
        to = kv::mail::readMailSettings(dir).master;
    }
    if (to.empty()) {
        std::cerr << "send: no game master address\n";
        return 1;
    }
    kv::mail::OutgoingMessage message;
    std::string error;
    if (!kv::mail::closedTurnMessage(dir, family, game, to, message, &error)) {
        std::cerr << "send: " << error << "\n";
        return 1;
    }
    message.from = from;
    std::vector<uint8_t> bytes;
    if (!kv::mail::buildMessage(message, bytes, &error)) {
        std::cerr << "send: " << error << "\n";
        return 1;
    }
    if (kv::FileResult r = kv::mail::pipeToProgram(kv::mail::defaultSendmailCommand(), bytes); !r) {
        std::cerr << "send: " << r.reason << "\n";
        return 1;
    }
    std::cout << message.subject << " sent to " << to << "\n";
    return 0;
}

}  // namespace

// Any command with the wrong number of operands or a bad FAMILY falls through to the usage text
// and exit 2. TAX goes through atoi, so a non-number becomes 0.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    if (command == "import" && args.size() >= 3) {
        return importTurns(args[1], std::vector<kv::Path>(args.begin() + 2, args.end()));
    }
    if (command == "play" && args.size() == 4 && familyArg(args[2])) {
        return playTurn(args[1], familyArg(args[2]), std::atoi(args[3].c_str()));
    }
    if (command == "send" && (args.size() == 5 || args.size() == 6) && familyArg(args[2])) {
        return sendTurn(args[1], familyArg(args[2]), args[3], args[4],
                        args.size() == 6 ? args[5] : "");
    }
    std::cerr << kUsage;
    return 2;
}
