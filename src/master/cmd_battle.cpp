/*
 * Runs the battle command, which turns a hexadecimal battle descriptor into one JSON line. The
 * descriptor comes from the command line, or one per line of standard input. cmdBattle reads its
 * own arguments, parseHex turns text into a descriptor, and answer or suggestion builds the whole
 * reply in one string through put, which appends a label and a number. answer settles a ship
 * battle directly and a land battle through fightBattle; with --trace it first appends one
 * battlefield line per phase from the engine's callback. suggestion runs the tactics search and
 * writes the starting and suggested tactics with their battle results.
 */
#include <array>
#include <charconv>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "battles/battle_engine.h"
#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "battles/ship_battle.h"
#include "battles/standard_tactics.h"
#include "battles/tactics_adviser.h"
#include "master/command_args.h"
#include "master/commands.h"

namespace kv::master {

namespace {

// Hexadecimal digits by character, -1 for anything else.
constexpr std::array<int8_t, 256> makeHexDigits() {
    // The array starts zeroed, then every entry is set to -1, so only the digit entries filled
    // below are non-negative.
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 10; ++i) {
        // Indexed by character code, so the entry for '3' holds 3.
        t['0' + i] = static_cast<int8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        // Both cases map to one value: 'c' and 'C' both give 12.
        t['a' + i] = t['A' + i] = static_cast<int8_t>(10 + i);
    }
    return t;
}
// Built at compile time, so parseHex needs one table read per character.
constexpr auto kHexDigits = makeHexDigits();

// Shorter input is padded with blanks, longer input cut; anything that is
// not an even number of hexadecimal digits (blanks and tabs around them and
// a carriage return at the end aside) is refused.
std::optional<BattleDescriptor> parseHex(std::string_view text) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    size_t begin = 0;
    size_t end = text.size();
    // Trailing blanks, tabs and carriage returns are dropped, but only blanks and tabs are dropped
    // at the front.
    while (end > begin && (blank(text[end - 1]) || text[end - 1] == '\r')) {
        --end;
    }
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    // Counted after trimming: " 4a1 " leaves three digits and is refused. A line that is empty
    // after trimming has zero digits and yields an all-blank descriptor.
    if ((end - begin) % 2 != 0) {
        return std::nullopt;
    }
    BattleDescriptor d;
    // Bytes past the given digits stay blank: "4142" sets the first two bytes to 0x41 and 0x42 and
    // leaves the rest blank.
    d.fill(' ');
    const size_t digits = end - begin;
    for (size_t i = 0; i < digits; i += 2) {
        // The cast to uint8_t keeps characters above 127 from indexing the table with a negative
        // number.
        const int hi = kHexDigits[static_cast<uint8_t>(text[begin + i])];
        const int lo = kHexDigits[static_cast<uint8_t>(text[begin + i + 1])];
        // A -1 in either place makes the OR negative, so one test catches a bad digit in either
        // position.
        if ((hi | lo) < 0) {
            return std::nullopt;
        }
        // Digits beyond the descriptor's size are still checked but not stored, so long input is
        // cut, not refused.
        if (i / 2 < d.size()) {
            // The high digit comes first: "7f" gives 7*16+15 = 127.
            d[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
    }
    return d;
}

// Appends the literal text, then the number: the whole answer is built with
// these into one string, without the streams' or to_string's temporaries.
void put(std::string& out, std::string_view text, int value) {
    // Twelve characters hold any 32-bit int with its sign. to_chars writes no terminator, so only
    // the range up to end is appended.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(text).append(digits, end);
}

// Writes one count as a JSON object with its keys in alphabetical order; it is used for each
// side's escaped men.
void appendCount(std::string& out, const MenCount& m) {
    put(out, "{\"archers\":", m.archers);
    put(out, ",\"knights\":", m.knights);
    put(out, ",\"soldiers\":", m.soldiers);
    out += '}';
}

// Writes the battlefield as one JSON line. Each cell of the kGridSize by kGridSize grid is five
// numbers: unit type, count, target cell, group id and side. The line then gives each side's
// escaped men, the period, the phase name and each side's retreat flag.
void appendTrace(std::string& out, const BattleEngine& e, int period, BattlePhase phase) {
    out += "{\"cells\":[";
    for (int r = 0; r < kGridSize; ++r) {
        out += r ? ",[" : "[";
        for (int c = 0; c < kGridSize; ++c) {
            const BattleCell& x = e.cell(r, c);
            put(out, c ? ",[" : "[", x.unitType);
            put(out, ",", x.count);
            put(out, ",", x.targetCell);
            put(out, ",", x.groupId);
            put(out, ",", x.side);
            out += ']';
        }
        out += ']';
    }
    out += "],\"escaped\":";
    // Sides are numbered 1 and 2 here. Each escaped entry is soldiers, knights, archers, not the
    // alphabetical order appendCount uses.
    for (int s = 1; s <= 2; ++s) {
        const MenCount& m = e.escaped(s);
        put(out, s == 1 ? "[[" : ",[", m.soldiers);
        put(out, ",", m.knights);
        put(out, ",", m.archers);
        out += ']';
    }
    put(out, "],\"period\":", period);
    out += ",\"phase\":\"";
    // Any phase other than SetUp or Move is written as combat.
    out += phase == BattlePhase::SetUp ? "setup" : phase == BattlePhase::Move ? "move" : "combat";
    put(out, "\",\"retreating\":[", e.retreating(1) ? 1 : 0);
    put(out, ",", e.retreating(2) ? 1 : 0);
    // Each trace object ends its own line, so with --trace the reply is several lines with the
    // result last.
    out += "]}\n";
}

// The result of a land battle or castle assault as one JSON object.
void appendLandResult(std::string& out, const BattleResult& r);

// Fights one descriptor and returns the complete reply, ending in a newline.
std::string answer(const BattleDescriptor& d, bool trace) {
    std::string out;
    // A trace adds a line per phase, so far more room is reserved for it.
    out.reserve(trace ? 1 << 16 : 512);  // a result line fits
    // Ship battles go to their own resolver and never reach the engine's phase callback, so
    // --trace adds no lines for them.
    if (battleKind(d) == ShipBattle) {
        const ShipBattleResult r = resolveShipDescriptor(readDescriptorAs(d, ShipBattle));
        put(out, "{\"damageA\":", r.damageA);
        put(out, ",\"damageB\":", r.damageB);
        out += ",\"kind\":5,\"lostA\":";
        out += r.lostA ? "true" : "false";
        out += ",\"lostB\":";
        out += r.lostB ? "true}\n" : "false}\n";
        return out;
    }
    // The callback stays empty without --trace. The lambda captures out by reference, so trace
    // lines go into the same string ahead of the result.
    BattlePhaseCallback traceLine;
    if (trace) {
        traceLine = [&out](const BattleEngine& e, int period, BattlePhase phase) {
            appendTrace(out, e, period, phase);
        };
    }
    appendLandResult(out, fightBattle(d, traceLine));
    out += '\n';
    return out;
}

// Writes one trial: its losses, the option byte at index 29, each battle's result in order, the
// target bytes at indices 0 to 28, and its win count.
void appendOutcome(std::string& out, const TacticsTrial& t) {
    put(out, "{\"losses\":{\"enemy\":", t.outcome.enemyLosses);
    put(out, ",\"own\":", t.outcome.ownLosses);
    put(out, "},\"option\":", t.tactics[29]);
    out += ",\"results\":[";
    for (size_t i = 0; i < t.results.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendLandResult(out, t.results[i]);
    }
    out += "],\"targets\":[";
    for (int g = 0; g < 29; ++g) {
        // The first target gets no separating comma.
        put(out, g ? "," : "", t.tactics[size_t(g)]);
    }
    put(out, "],\"wins\":", t.outcome.wins);
    out += '}';
}

// Castle assaults follow the castle's scripts and ships their manoeuvres:
// only the byte 2 values the engine fights as an army battle have tactics.
bool suggestable(const BattleDescriptor& d) {
    return d[1] != DonjonAssault && d[1] != DefencedAssault && d[1] != DoubleDefencedAssault &&
           d[1] != ShipBattle;
}

// The search's answer: whom it played against, then the start's and the
// suggestion's tactics, each with what it won and lost and the results of
// its battles in that order.
std::string suggestion(const BattleDescriptor& d, int side, bool enemyKnown) {
    // The enemyKnown flag comes from --unknown-enemy, which sets it to false.
    AdviserOptions options;
    options.enemyTacticsKnown = enemyKnown;
    const TacticsSuggestion t = suggestTactics(d, side, options);
    std::string out;
    out.reserve(4096);
    out += "{\"against\":[";
    // The adviser reports whether it played the standard opponents; if it did not, the list holds
    // the single entry "given".
    if (t.againstStandard) {
        for (size_t i = 0; i < kAdviserStandardOpponents.size(); ++i) {
            out += i ? ",\"" : "\"";
            out += standardTacticsName(kAdviserStandardOpponents[i]);
            out += '"';
        }
    } else {
        out += "\"given\"";
    }
    put(out, "],\"battles\":", t.battlesFought);
    out += ",\"improved\":";
    out += t.improved() ? "true" : "false";
    put(out, ",\"side\":", t.side);
    out += ",\"start\":";
    appendOutcome(out, t.start);
    out += ",\"suggestion\":";
    appendOutcome(out, t.suggestion);
    out += "}\n";
    return out;
}

// Keys come out in alphabetical order. The castle fields appear only for the three assault kinds
// and come before kind, then side1 and side2.
void appendLandResult(std::string& out, const BattleResult& r) {
    const bool castle =
        r.kind == DonjonAssault || r.kind == DefencedAssault || r.kind == DoubleDefencedAssault;
    out += '{';
    if (castle) {
        put(out, "\"attackerCatapults\":", r.attackerCatapults);
        put(out, ",\"attackerRams\":", r.attackerRams);
        put(out, ",\"attackerTowers\":", r.attackerTowers);
        put(out, ",\"castleDamage\":", r.castleDamage);
        put(out, ",\"defenderCatapults\":", r.defenderCatapults);
        out += ',';
    }
    put(out, "\"kind\":", r.kind);
    // r.side is indexed from 0 while the keys are side1 and side2.
    for (int s = 0; s < 2; ++s) {
        const BattleSideResult& side = r.side[s];
        out += s == 0 ? ",\"side1\":" : ",\"side2\":";
        put(out, "{\"archers\":", side.survivors.archers);
        out += ",\"escaped\":";
        appendCount(out, side.escaped);
        put(out, ",\"knights\":", side.survivors.knights);
        // The retreat flag is written as 1 or 0, not as a JSON boolean.
        put(out, ",\"retreating\":", side.retreating ? 1 : 0);
        put(out, ",\"soldiers\":", side.survivors.soldiers);
        out += '}';
    }
    out += '}';
}

// Goes to standard output for --help and to standard error when no descriptor is given.
void usage(std::ostream& out) {
    out << "Usage: korvanth-master battle [--trace] HEX\n"
           "       korvanth-master battle [--trace] -\n"
           "       korvanth-master battle --suggest [--side 1|2] [--unknown-enemy] HEX|-\n"
           "Fights the battle of a descriptor given as hexadecimal (padded with blanks to\n"
           "251 bytes, longer input cut) and prints the result as one JSON line; '-' reads\n"
           "one descriptor per line from standard input. --trace prints the battlefield\n"
           "after set-up and after every phase before the result.\n"
           "--suggest searches the tactics of one army of an army battle (--side 1, the\n"
           "attacker, by default; 2 the army attacked) by fighting candidates against the\n"
           "other army's tactics in the descriptor: more battles won first, then fewer own\n"
           "men lost, then more enemy men lost. It prints one JSON line: \"against\", the\n"
           "enemy tactics played against; \"start\", the descriptor's own tactics, and\n"
           "\"suggestion\", each with its 29 \"targets\" and \"option\" byte, its \"wins\",\n"
           "its \"losses\" and the \"results\" of its battles. The suggestion is never\n"
           "worse than the start. --unknown-enemy plays every candidate against the four\n"
           "standard tactics instead of the other army's.\n";
}

}  // namespace

int cmdBattle(const Args& args, Streams io) {
    // "-h" and "-" (standard input) are not options the common parser knows,
    // and anything else is taken as the descriptor: the arguments are read here.
    CommandArgs cmd("battle", io);
    bool trace = false;
    bool suggest = false;
    bool enemyKnown = true;
    int side = 1;
    // Holds the first argument that is not a known option; a second such argument is refused.
    std::optional<std::string> input;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help is answered as soon as it is reached, so arguments after it are not looked at, but
        // an error met earlier returns first.
        if (a == "--help" || a == "-h") {
            usage(io.out);
            return 0;
        }
        if (a == "--trace") {
            trace = true;
        } else if (a == "--suggest") {
            suggest = true;
        } else if (a == "--unknown-enemy") {
            enemyKnown = false;
        } else if (a == "--side") {
            if (i + 1 >= args.size() || (args[i + 1] != "1" && args[i + 1] != "2")) {
                return cmd.bad("--side takes 1 or 2");
            }
            // Only "1" or "2" get here, so the first character minus '0' is 1 or 2.
            side = args[++i][0] - '0';
        } else if (!input) {
            input = a;
        } else {
            return cmd.bad("one descriptor only");
        }
    }
    // A missing descriptor prints the usage to standard error and exits 2.
    if (!input) {
        usage(io.err);
        return 2;
    }
    if (suggest && trace) {
        return cmd.bad("--trace and --suggest do not go together");
    }
    // These checks use the final values, so the order of the options does not matter.
    if (!suggest && (side != 1 || !enemyKnown)) {
        return cmd.bad("--side and --unknown-enemy go with --suggest");
    }
    // Both modes share the parsing and error paths below; only the reply differs.
    const auto respond = [&](const BattleDescriptor& d) {
        return suggest ? suggestion(d, side, enemyKnown) : answer(d, trace);
    };
    if (*input != "-") {
        const auto d = parseHex(*input);
        if (!d) {
            return cmd.bad("not a hexadecimal descriptor");
        }
        // Refused before the search starts, and reported as a failure rather than as bad usage,
        // because the descriptor itself parsed.
        if (suggest && !suggestable(*d)) {
            return cmd.fail("not an army battle: only armies have tactics");
        }
        io.out << respond(*d);
        return 0;
    }
    // Stays 0 unless some line is refused; the lines after it are still answered.
    int status = 0;
    std::string line;
    line.reserve(1024);  // a descriptor line, with room to spare
    int lineNumber = 0;
    // The newline given, not widened through the stream's locale.
    while (std::getline(io.in, line, '\n')) {
        ++lineNumber;
        // A carriage return left by CRLF input is trimmed by parseHex.
        const auto d = parseHex(line);
        if (!d) {
            io.err << "korvanth-master battle: line " << lineNumber
                   << ": not a hexadecimal descriptor\n";
            // The error object keeps one output line per input line, so replies stay matched to
            // their input lines.
            io.out << "{\"error\":\"not a hexadecimal descriptor\"}\n";
            status = 1;
            continue;
        }
        if (suggest && !suggestable(*d)) {
            io.err << "korvanth-master battle: line " << lineNumber
                   << ": not an army battle: only armies have tactics\n";
            io.out << "{\"error\":\"not an army battle\"}\n";
            status = 1;
            continue;
        }
        io.out << respond(*d);
    }
    return status;
}

}  // namespace kv::master
