#include "mail/turn_mail.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/turn_files.h"
#include "turns/merge.h"
#include "turns/turn_manager.h"

namespace kv::mail {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxSettingsSize = 64 * 1024;

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

std::string familyWords(int family) {
    return world().familyName(family) + " family";
}

std::string turnWords(int turn) {
    return "turn " + std::to_string(turn);
}

std::optional<GameState> decode(const std::vector<uint8_t>& bytes) {
    GameState s;
    if (!decodeGameFile(bytes, s)) {
        return std::nullopt;
    }
    return s;
}

std::optional<GameState> readGame(const Path& file) {
    GameState s;
    if (!fileExists(file) || !ReadGameFile(file, s)) {
        return std::nullopt;
    }
    return s;
}

std::vector<Path> sortedFiles(const Path& folder) {
    std::vector<Path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            out.push_back(it->path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void readOne(const Path& file, const std::string& prefix, bool quietWithoutTurn, Gathered& g) {
    const std::string origin = file.string();
    const std::string name = file.filename().string();
    if (const int family = turnFileFamily(name, prefix)) {
        std::vector<uint8_t> bytes;
        if (FileResult r = readFileBounded(file, kMaxGameFileSize, bytes); !r) {
            g.problems.push_back(origin + ": " + r.reason);
            return;
        }
        g.files.push_back({origin, family, std::move(bytes), {}});
        return;
    }
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(file, kMaxMessageSize + 1, bytes); !r) {
        g.problems.push_back(origin + ": " + r.reason);
        return;
    }
    const auto message = parseMessage(bytes);
    if (!message) {
        if (!quietWithoutTurn) {
            g.problems.push_back(origin + ": neither a turn file nor a mail message");
        }
        return;
    }
    bool any = false;
    for (const Attachment& a : message->attachments) {
        if (const int family = turnFileFamily(a.name, prefix)) {
            g.files.push_back({origin + " (" + a.name + ")", family, a.bytes, message->from});
            any = true;
        } else if (upper(a.name).find(prefix) != std::string::npos) {
            g.problems.push_back(origin + ": attachment '" + a.name +
                                 "' refused: not a turn file name");
        }
    }
    if (!any && !quietWithoutTurn) {
        g.problems.push_back(origin + ": no " + prefix + "n.DAT attached");
    }
}

}  // namespace

MailSettings readMailSettings(const Path& dir) {
    MailSettings s;
    std::vector<uint8_t> bytes;
    if (!fileExists(dir / kMailSettingsFile) ||
        !readFileBounded(dir / kMailSettingsFile, kMaxSettingsSize, bytes)) {
        return s;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || trim(line).rfind('#', 0) == 0) {
            continue;
        }
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (!value.empty() && !isValidAddress(value)) {
            continue;
        }
        if (key == "master") {
            s.master = value;
        } else if (key.size() == 7 && key.rfind("family", 0) == 0 && key[6] >= '1' &&
                   key[6] <= '8') {
            s.families[key[6] - '1'] = value;
        }
    }
    return s;
}

FileResult writeMailSettings(const Path& dir, const MailSettings& s) {
    std::string text =
        "# E-mail addresses of this game (KORVANTH). One per line: master = the game\n"
        "# master, familyN = the player of family N (when the Turn Manager's name box\n"
        "# holds a name rather than an address).\n";
    text += "master = " + s.master + "\n";
    for (int f = 1; f <= kFamilyCount; ++f) {
        text += "family" + std::to_string(f) + " = " + s.families[f - 1] + "\n";
    }
    return writeFileAtomically(
        dir / kMailSettingsFile,
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string familyAddress(const std::string& playerName, const MailSettings& s, int family) {
    const std::string name = trim(playerName);
    if (isValidAddress(name)) {
        return name;
    }
    return isFamily(family) ? s.families[family - 1] : std::string();
}

int turnFileFamily(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 5 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(prefix.size() + 1, 4, ".DAT") != 0) {
        return 0;
    }
    const char d = name[prefix.size()];
    return d >= '1' && d <= '8' ? d - '0' : 0;
}

std::string turnSubject(const std::string& gameName, int family, int turn, bool closed) {
    // One header line: a name typed anywhere must not bring its own line breaks.
    std::string game;
    for (char c : gameName) {
        game += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    }
    game = trim(game);
    if (game.empty()) {
        game = "game";
    }
    return "KORVANTH - " + game + " - " + familyWords(family) + " - " + (closed ? "closed " : "") +
           turnWords(turn);
}

MailPlan planTurnFiles(const Path& dir, const std::string& gameName, const std::string& from,
                       const std::array<std::string, kFamilyCount>& playerNames,
                       const std::array<bool, kFamilyCount>& computerPlayer) {
    MailPlan plan;
    const auto game = readGame(gameFile(dir));
    if (!game) {
        plan.error = gameFile(dir).string() + " is missing or damaged";
        return plan;
    }
    const int turn = game->header.turnNumber();
    const MailSettings settings = readMailSettings(dir);
    for (int f = 1; f <= kFamilyCount; ++f) {
        const std::string who = std::to_string(f) + " - " + world().familyName(f) + ": ";
        if (computerPlayer[f - 1]) {
            continue;
        }
        const Path file = playerTurnFile(dir, f);
        if (!fileExists(file)) {
            continue;  // out of the game, or nothing made yet
        }
        std::vector<uint8_t> bytes;
        const auto turnFile = readGame(file);
        if (!turnFile || turnFile->header != game->header ||
            !readFileBounded(file, kMaxGameFileSize, bytes)) {
            plan.skipped.push_back(who + file.filename().string() + " is not " + turnWords(turn) +
                                   " of this game; not sent");
            continue;
        }
        const std::string to = familyAddress(playerNames[f - 1], settings, f);
        if (to.empty()) {
            plan.skipped.push_back(who +
                                   "no e-mail address (type one into the Turn Manager or "
                                   "add family" +
                                   std::to_string(f) + " = ADDRESS to " + kMailSettingsFile + ")");
            continue;
        }
        TurnMail mail;
        mail.family = f;
        mail.file = file;
        mail.message.from = from;
        mail.message.to = to;
        mail.message.subject = turnSubject(gameName, f, turn, false);
        mail.message.body = "Your new turn of " + (gameName.empty() ? "the game" : gameName) +
                            ", " + familyWords(f) + ", " + turnWords(turn) +
                            ".\n\nIn KORVANTH choose \"Import Turn File...\" on Game Slots (or "
                            "drop this message or the attached " +
                            file.filename().string() +
                            " onto it), open the turn, give your orders, close it and send the "
                            "closed turn back with \"Send Closed Turn...\".\n";
        mail.message.attachments.push_back({file.filename().string(), std::move(bytes)});
        plan.mails.push_back(std::move(mail));
    }
    return plan;
}

bool closedTurnMessage(const Path& dir, int family, const std::string& gameName,
                       const std::string& to, OutgoingMessage& out, std::string* error) {
    const Path file = closedTurnFile(dir, family);
    const auto closed = readGame(file);
    std::vector<uint8_t> bytes;
    if (!closed || !readFileBounded(file, kMaxGameFileSize, bytes)) {
        if (error) {
            *error = file.string() + " is missing or damaged";
        }
        return false;
    }
    const int turn = closed->header.turnNumber();
    out = {};
    out.to = to;
    out.subject = turnSubject(gameName, family, turn, true);
    out.body = "The closed " + turnWords(turn) + " of the " + familyWords(family) + ".\n";
    out.attachments.push_back({file.filename().string(), std::move(bytes)});
    // Without an address the player types one into their own mail program.
    return to.empty() || buildMessage(out, bytes, error);  // validates the address
}

Gathered gatherTurnFiles(const std::vector<Path>& sources, const std::string& prefix) {
    Gathered g;
    for (const Path& source : sources) {
        std::error_code ec;
        if (fs::is_directory(source, ec)) {
            const bool maildir =
                fs::is_directory(source / "cur", ec) || fs::is_directory(source / "new", ec);
            std::vector<Path> files;
            if (maildir) {
                for (const char* sub : {"cur", "new"}) {
                    auto more = sortedFiles(source / sub);
                    files.insert(files.end(), more.begin(), more.end());
                }
            } else {
                files = sortedFiles(source);
            }
            // A mailbox holds other mail too: only what carries a turn file counts.
            for (const Path& f : files) {
                readOne(f, prefix, true, g);
            }
        } else if (fs::is_regular_file(source, ec)) {
            readOne(source, prefix, false, g);
        } else {
            g.problems.push_back(source.string() + ": no such file or folder");
        }
    }
    return g;
}

std::vector<Outcome> collectClosedTurns(const Path& dir, const std::vector<Path>& sources,
                                        const std::array<bool, kFamilyCount>& computerPlayer) {
    std::vector<Outcome> out;
    const auto game = readGame(gameFile(dir));
    if (!game) {
        out.push_back({gameFile(dir).string(), 0, false, "the game file is missing or damaged"});
        return out;
    }
    const int turn = game->header.turnNumber();
    Gathered g = gatherTurnFiles(sources, "KVCLS");
    for (const std::string& p : g.problems) {
        out.push_back({p, 0, false, "not used"});
    }
    for (FoundFile& found : g.files) {
        const int f = found.family;
        const std::string name = closedTurnFile(dir, f).filename().string();
        Outcome o{found.origin, f, false, {}};
        const auto state = decode(found.bytes);
        if (!state) {
            o.text = "refused: " + name + " is damaged";
        } else if (state->header != game->header) {
            o.text = "refused: closed turn of " + turnWords(state->header.turnNumber()) +
                     (state->header.turnNumber() == turn ? " of another game" : "") +
                     ", the game is at " + turnWords(turn);
        } else if (auto fault = findClosedTurnFault(*game, *state, f)) {
            o.text = "refused: " + *fault;
        } else if (computerPlayer[f - 1]) {
            o.text = "not placed: the computer plays the " + familyWords(f);
        } else {
            const ClosedTurn there = loadClosedTurn(dir, f, game->header, *game);
            std::vector<uint8_t> existing;
            if (there.status == ClosedTurn::Status::Accepted) {
                readFileBounded(closedTurnFile(dir, f), kMaxGameFileSize, existing);
                o.text = existing == found.bytes
                             ? "already in place as " + name
                             : "not placed: a closed turn of " + turnWords(turn) +
                                   " is already in place as " + name + " and is kept";
            } else if (FileResult r = writeFileAtomically(closedTurnFile(dir, f), found.bytes);
                       !r) {
                o.text = "not placed: " + r.reason;
            } else {
                o.placed = true;
                o.text = "closed turn of " + turnWords(turn) + " placed as " + name;
            }
        }
        out.push_back(std::move(o));
    }
    return out;
}

std::vector<Outcome> importPlayerTurns(const Path& dir, const std::vector<Path>& sources) {
    std::vector<Outcome> out;
    const auto game = readGame(gameFile(dir));
    Gathered g = gatherTurnFiles(sources, "KVPLA");
    for (const std::string& p : g.problems) {
        out.push_back({p, 0, false, "not used"});
    }
    MailSettings settings = readMailSettings(dir);
    const std::string masterBefore = settings.master;
    for (FoundFile& found : g.files) {
        const int f = found.family;
        const std::string name = playerTurnFile(dir, f).filename().string();
        Outcome o{found.origin, f, false, {}};
        const auto state = decode(found.bytes);
        if (!state) {
            o.text = "refused: " + name + " is damaged";
            out.push_back(std::move(o));
            continue;
        }
        const int turn = state->header.turnNumber();
        // The newest turn of this family already here, and whether it is this very turn.
        int newest = -1;
        bool sameOpened = false;
        std::vector<uint8_t> existing;
        for (const Path& p :
             {playerTurnFile(dir, f), openedTurnFile(dir, f), closedTurnFile(dir, f)}) {
            if (const auto h = readHeader(p)) {
                newest = std::max(newest, h->turnNumber());
                sameOpened = sameOpened || (p != playerTurnFile(dir, f) && *h == state->header);
            }
        }
        for (int archived : listArchivedTurns(dir, f)) {
            newest = std::max(newest, archived);
        }
        if (findEliminated(*state)[f - 1]) {
            o.text = "refused: the " + familyWords(f) + " has nothing in this turn file";
        } else if (game && state->header != game->header) {
            o.text = "refused: " + turnWords(turn) + ", but this game is at " +
                     turnWords(game->header.turnNumber());
        } else if (turn < newest) {
            o.text = "refused: " + turnWords(turn) + " is older than " + turnWords(newest) +
                     " of the " + familyWords(f) + " already here";
        } else if (sameOpened) {
            o.text = "not placed: " + turnWords(turn) + " of the " + familyWords(f) +
                     " is already opened here";
        } else if (readFileBounded(playerTurnFile(dir, f), kMaxGameFileSize, existing).ok &&
                   existing == found.bytes) {
            o.text = "already in place as " + name;
        } else if (FileResult r = writeFileAtomically(playerTurnFile(dir, f), found.bytes); !r) {
            o.text = "not placed: " + r.reason;
        } else {
            o.placed = true;
            o.text = "new " + turnWords(turn) + " of the " + familyWords(f) + " placed as " + name;
            if (settings.master.empty() && isValidAddress(found.sender)) {
                settings.master = found.sender;
            }
        }
        out.push_back(std::move(o));
    }
    if (settings.master != masterBefore) {
        writeMailSettings(dir, settings);
    }
    return out;
}

}  // namespace kv::mail
