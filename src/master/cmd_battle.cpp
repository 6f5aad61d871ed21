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
#include "master/command_args.h"
#include "master/commands.h"

namespace kv::master {

namespace {

// Hexadecimal digits by character, -1 for anything else.
constexpr std::array<int8_t, 256> makeHexDigits() {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 10; ++i) {
        t['0' + i] = static_cast<int8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        t['a' + i] = t['A' + i] = static_cast<int8_t>(10 + i);
    }
    return t;
}
constexpr auto kHexDigits = makeHexDigits();

// Shorter input is padded with blanks, longer input cut; anything that is
// not an even number of hexadecimal digits (blanks and tabs around them and
// a carriage return at the end aside) is refused.
std::optional<BattleDescriptor> parseHex(std::string_view text) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    size_t begin = 0;
    size_t end = text.size();
    while (end > begin && (blank(text[end - 1]) || text[end - 1] == '\r')) {
        --end;
    }
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    if ((end - begin) % 2 != 0) {
        return std::nullopt;
    }
    BattleDescriptor d;
    d.fill(' ');
    const size_t digits = end - begin;
    for (size_t i = 0; i < digits; i += 2) {
        const int hi = kHexDigits[static_cast<uint8_t>(text[begin + i])];
        const int lo = kHexDigits[static_cast<uint8_t>(text[begin + i + 1])];
        if ((hi | lo) < 0) {
            return std::nullopt;
        }
        if (i / 2 < d.size()) {
            d[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
    }
    return d;
}

// Appends the literal text, then the number: the whole answer is built with
// these into one string, without the streams' or to_string's temporaries.
void put(std::string& out, std::string_view text, int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(text).append(digits, end);
}

void appendCount(std::string& out, const MenCount& m) {
    put(out, "{\"archers\":", m.archers);
    put(out, ",\"knights\":", m.knights);
    put(out, ",\"soldiers\":", m.soldiers);
    out += '}';
}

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
    for (int s = 1; s <= 2; ++s) {
        const MenCount& m = e.escaped(s);
        put(out, s == 1 ? "[[" : ",[", m.soldiers);
        put(out, ",", m.knights);
        put(out, ",", m.archers);
        out += ']';
    }
    put(out, "],\"period\":", period);
    out += ",\"phase\":\"";
    out += phase == BattlePhase::SetUp ? "setup" : phase == BattlePhase::Move ? "move" : "combat";
    put(out, "\",\"retreating\":[", e.retreating(1) ? 1 : 0);
    put(out, ",", e.retreating(2) ? 1 : 0);
    out += "]}\n";
}

std::string answer(const BattleDescriptor& d, bool trace) {
    std::string out;
    out.reserve(trace ? 1 << 16 : 512);  // a result line fits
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
    BattlePhaseCallback traceLine;
    if (trace) {
        traceLine = [&out](const BattleEngine& e, int period, BattlePhase phase) {
            appendTrace(out, e, period, phase);
        };
    }
    const BattleResult r = fightBattle(d, traceLine);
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
    for (int s = 0; s < 2; ++s) {
        const BattleSideResult& side = r.side[s];
        out += s == 0 ? ",\"side1\":" : ",\"side2\":";
        put(out, "{\"archers\":", side.survivors.archers);
        out += ",\"escaped\":";
        appendCount(out, side.escaped);
        put(out, ",\"knights\":", side.survivors.knights);
        put(out, ",\"retreating\":", side.retreating ? 1 : 0);
        put(out, ",\"soldiers\":", side.survivors.soldiers);
        out += '}';
    }
    out += "}\n";
    return out;
}

void usage(std::ostream& out) {
    out << "Usage: korvanth-master battle [--trace] HEX\n"
           "       korvanth-master battle [--trace] -\n"
           "Fights the battle of a descriptor given as hexadecimal (padded with blanks to\n"
           "251 bytes, longer input cut) and prints the result as one JSON line; '-' reads\n"
           "one descriptor per line from standard input. --trace prints the battlefield\n"
           "after set-up and after every phase before the result.\n";
}

}  // namespace

int cmdBattle(const Args& args, Streams io) {
    // "-h" and "-" (standard input) are not options the common parser knows,
    // and anything else is taken as the descriptor: the arguments are read here.
    CommandArgs cmd("battle", io);
    bool trace = false;
    std::optional<std::string> input;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            usage(io.out);
            return 0;
        }
        if (a == "--trace") {
            trace = true;
        } else if (!input) {
            input = a;
        } else {
            return cmd.bad("one descriptor only");
        }
    }
    if (!input) {
        usage(io.err);
        return 2;
    }
    if (*input != "-") {
        const auto d = parseHex(*input);
        if (!d) {
            return cmd.bad("not a hexadecimal descriptor");
        }
        io.out << answer(*d, trace);
        return 0;
    }
    int status = 0;
    std::string line;
    line.reserve(1024);  // a descriptor line, with room to spare
    int lineNumber = 0;
    // The newline given, not widened through the stream's locale.
    while (std::getline(io.in, line, '\n')) {
        ++lineNumber;
        const auto d = parseHex(line);
        if (!d) {
            io.err << "korvanth-master battle: line " << lineNumber
                   << ": not a hexadecimal descriptor\n";
            io.out << "{\"error\":\"not a hexadecimal descriptor\"}\n";
            status = 1;
            continue;
        }
        io.out << answer(*d, trace);
    }
    return status;
}

}  // namespace kv::master
