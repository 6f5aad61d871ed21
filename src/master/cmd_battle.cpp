#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "battles/battle_engine.h"
#include "battles/ship_battle.h"
#include "master/command_args.h"
#include "master/commands.h"

namespace kv::master {

namespace {

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

// Shorter input is padded with blanks, longer input cut; anything that is
// not an even number of hexadecimal digits is refused.
std::optional<BattleDescriptor> parseHex(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    size_t start = text.find_first_not_of(" \t");
    text = start == std::string::npos ? std::string() : text.substr(start);
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    BattleDescriptor d;
    d.fill(' ');
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        if (i / 2 < d.size()) {
            d[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
    }
    return d;
}

void appendCount(std::string& out, const MenCount& m) {
    out += "{\"archers\":" + std::to_string(m.archers) +
           ",\"knights\":" + std::to_string(m.knights) +
           ",\"soldiers\":" + std::to_string(m.soldiers) + "}";
}

void appendTrace(std::string& out, const BattleEngine& e, int period, BattlePhase phase) {
    out += "{\"cells\":[";
    for (int r = 0; r < kGridSize; ++r) {
        out += r ? ",[" : "[";
        for (int c = 0; c < kGridSize; ++c) {
            const BattleCell& x = e.cell(r, c);
            out += c ? ",[" : "[";
            out += std::to_string(x.unitType) + ',' + std::to_string(x.count) + ',' +
                   std::to_string(x.targetCell) + ',' + std::to_string(x.groupId) + ',' +
                   std::to_string(x.side) + ']';
        }
        out += ']';
    }
    out += "],\"escaped\":[";
    for (int s = 1; s <= 2; ++s) {
        const MenCount& m = e.escaped(s);
        out += (s == 1 ? "[" : ",[") + std::to_string(m.soldiers) + ',' +
               std::to_string(m.knights) + ',' + std::to_string(m.archers) + ']';
    }
    out += "],\"period\":" + std::to_string(period) + ",\"phase\":\"";
    out += phase == BattlePhase::SetUp ? "setup" : phase == BattlePhase::Move ? "move" : "combat";
    out += "\",\"retreating\":[" + std::to_string(e.retreating(1) ? 1 : 0) + ',' +
           std::to_string(e.retreating(2) ? 1 : 0) + "]}\n";
}

std::string answer(const BattleDescriptor& d, bool trace) {
    std::string out;
    if (d[1] == ShipBattle) {
        const ShipBattleResult r = ResolveShipBattle(d[4], d[5], d[6], d[9], d[10], d[11]);
        out += "{\"damageA\":" + std::to_string(r.damageA) +
               ",\"damageB\":" + std::to_string(r.damageB) +
               ",\"kind\":5,\"lostA\":" + (r.lostA ? "true" : "false") +
               ",\"lostB\":" + (r.lostB ? "true" : "false") + "}\n";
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
        out += "\"attackerCatapults\":" + std::to_string(r.attackerCatapults) +
               ",\"attackerRams\":" + std::to_string(r.attackerRams) +
               ",\"attackerTowers\":" + std::to_string(r.attackerTowers) +
               ",\"castleDamage\":" + std::to_string(r.castleDamage) +
               ",\"defenderCatapults\":" + std::to_string(r.defenderCatapults) + ',';
    }
    out += "\"kind\":" + std::to_string(r.kind);
    for (int s = 0; s < 2; ++s) {
        const BattleSideResult& side = r.side[s];
        out += s == 0 ? ",\"side1\":" : ",\"side2\":";
        out += "{\"archers\":" + std::to_string(side.survivors.archers) + ",\"escaped\":";
        appendCount(out, side.escaped);
        out += ",\"knights\":" + std::to_string(side.survivors.knights) +
               ",\"retreating\":" + (side.retreating ? "1" : "0") +
               ",\"soldiers\":" + std::to_string(side.survivors.soldiers) + '}';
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
    int lineNumber = 0;
    while (std::getline(io.in, line)) {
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
