/*
 * Classifies a game or turn file handed in from outside. The kind and family come from the file
 * name alone, then the whole file is read with ReadGameFile to fill in turn, date, time and the
 * family's territory count. describeTurnFile turns that result into sentences for the player. A
 * file that is missing, damaged or throws while being read still yields a result, with `readable`
 * false and `problem` set.
 */
#include "gamedata/turn_file_info.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "gamedata/clock.h"
#include "gamedata/game_file.h"
#include "gamedata/world_tables.h"

namespace kv {

namespace {

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// KVPLAn.DAT and its kin; mail programs and file managers may change the
// case, so the name is compared in capitals.
void kindFromName(const std::string& name, TurnFileInfo& info) {
    // Comparing in capitals makes "kvpla3.dat" and "KVPLA3.DAT" the same name.
    const std::string n = upper(name);
    if (n == "KVGAME.DAT") {
        info.kind = TurnFileInfo::Kind::Game;
        return;
    }
    if (n == "KVGAME.OLD") {
        info.kind = TurnFileInfo::Kind::OldGame;
        return;
    }
    // Only the exact shape KV + three letters + digit 1..8 + .DAT passes, for example
    // "KVCLS4.DAT"; any other name leaves kind Unknown and family 0.
    if (n.size() != 10 || n.compare(0, 2, "KV") != 0 || n.compare(6, 4, ".DAT") != 0 ||
        n[5] < '1' || n[5] > '8') {
        return;
    }
    const std::string stem = n.substr(2, 3);
    const struct {
        const char* stem;
        TurnFileInfo::Kind kind;
    } kinds[] = {{"PLA", TurnFileInfo::Kind::NewTurn},
                 {"OPN", TurnFileInfo::Kind::OpenedTurn},
                 {"CLS", TurnFileInfo::Kind::ClosedTurn}};
    // A stem outside the table, such as "KVXYZ3.DAT", matches no entry, so kind stays Unknown and
    // family stays 0 even though the digit was valid.
    for (const auto& k : kinds) {
        if (stem == k.stem) {
            info.kind = k.kind;
            info.family = n[5] - '0';
        }
    }
}

}  // namespace

TurnFileInfo inspectTurnFile(const std::filesystem::path& file) {
    TurnFileInfo info;
    // The name is classified before the file is checked, so a missing or unreadable file can still
    // be described by what its name claims.
    kindFromName(file.filename().string(), info);
    std::error_code ec;
    // The problem text is the message of the error reported by the check when there is one, and a
    // plain reason otherwise.
    if (!std::filesystem::is_regular_file(file, ec)) {
        info.problem = ec ? ec.message() : "it is not a file";
        return info;
    }
    try {
        GameState state;
        const FileResult read = ReadGameFile(file, state);
        if (!read) {
            info.problem = read.reason;
            return info;
        }
        info.readable = true;
        info.turn = state.header.turnNumber();
        info.date = state.header.date();
        info.time = state.header.time();
        // Territories are counted only for the turn kinds, because only they carry a family; for
        // KVGAME.DAT the count stays 0.
        if (info.family != 0) {
            info.territoriesHeld = static_cast<int>(
                std::count_if(state.territories.begin(), state.territories.end(),
                              [&](const Territory& t) { return t.owner == info.family; }));
        }
    } catch (const std::exception& e) {
        // Out of memory or a file system failure: still only a report.
        info.readable = false;
        info.problem = e.what();
    }
    return info;
}

std::string describeTurnFile(const std::filesystem::path& file, const TurnFileInfo& info) {
    const std::string name = file.filename().string();
    std::string what;
    // For family 2 this gives " of the Leibner family", which the turn kinds below append.
    const std::string family =
        info.family != 0 ? " of the " + world().familyName(info.family) + " family" : "";
    switch (info.kind) {
        case TurnFileInfo::Kind::Game:
            what = "the game master's game file";
            break;
        case TurnFileInfo::Kind::OldGame:
            what = "the game master's previous game file";
            break;
        case TurnFileInfo::Kind::NewTurn:
            what = "a new turn" + family;
            break;
        case TurnFileInfo::Kind::OpenedTurn:
            what = "a turn in play" + family;
            break;
        case TurnFileInfo::Kind::ClosedTurn:
            what = "a closed turn" + family;
            break;
        case TurnFileInfo::Kind::Unknown:
            what = "a KORVANTH game or turn file";
            break;
    }
    // An unreadable file gets a different sentence depending on whether its name told anything
    // about it.
    if (!info.readable) {
        if (info.kind == TurnFileInfo::Kind::Unknown) {
            return name + " is not a KORVANTH game or turn file, or it is damaged (" +
                   info.problem + ").";
        }
        return name + " is named as " + what + ", but it cannot be read (" + info.problem + ").";
    }
    // For KVOPN2.DAT at turn 14 the text starts "KVOPN2.DAT is a turn in play of the Leibner
    // family: turn 14".
    std::string text = name + " is " + what + ": turn " + std::to_string(info.turn);
    // The time is added only together with a date; a time without a date is dropped.
    if (!info.date.empty()) {
        text += ", made on " + longDate(info.date);
        if (!info.time.empty()) {
            text += " at " + info.time;
        }
    }
    text += ".";
    if (info.family != 0) {
        text += " The family holds " + std::to_string(info.territoriesHeld) +
                (info.territoriesHeld == 1 ? " territory." : " territories.");
    }
    return text;
}

}  // namespace kv
