/*
 * Reads one game or turn file and prints it as a single JSON object. JsonFields opens an object
 * when constructed and closes it when destroyed, so the JSON nesting follows C++ scopes. Its key
 * method writes the separating comma and the name, then hands back the stream for the value. dump
 * writes the header, the filler byte reported by the reader, every territory, four per-family unit
 * lists through the units template, and both message lists.
 */
#include <ostream>
#include <string>

#include "gamedata/game_file.h"
#include "gamedata/world_tables.h"
#include "master/command_args.h"
#include "master/commands.h"
#include "master/json.h"

namespace kv::master {

namespace {

// Every field must go through key or num, since writing straight to the stream skips the comma
// bookkeeping.
class JsonFields {
  public:
    explicit JsonFields(std::ostream& out) : out_(out) { out_ << '{'; }
    // The closing brace is written when the object leaves its scope, so its values must be
    // complete by then.
    ~JsonFields() { out_ << '}'; }
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;
    std::ostream& key(const std::string& name) {
        // The first key gets no comma, every later one a leading comma.
        out_ << (first_ ? "" : ",") << jsonString(name) << ':';
        first_ = false;
        return out_;
    }
    void num(const std::string& name, long long v) { key(name) << v; }

  private:
    std::ostream& out_;
    bool first_ = true;
};

// Each element is converted to int before printing, so byte values come out as numbers rather than
// characters.
template <typename Bytes>
void byteList(std::ostream& out, const Bytes& bytes) {
    out << '[';
    bool first = true;
    for (int b : bytes) {
        out << (first ? "" : ",") << b;
        first = false;
    }
    out << ']';
}

void territory(std::ostream& out, int t, const Territory& x) {
    JsonFields o(out);
    o.num("territory", t);
    o.key("name") << jsonString(world().territoryName(t));
    o.num("owner", x.owner);
    o.num("castleLevel", x.castleLevel);
    o.num("castleDamage", x.castleDamage);
    o.num("castleGold", x.castleGold);
    o.num("taxRate", x.taxRate);
    o.num("population", x.population);
    o.num("guardSoldiers", x.guardSoldiers);
    o.num("guardKnights", x.guardKnights);
    o.num("guardRams", x.guardRams);
    o.num("guardTowers", x.guardTowers);
    o.num("guardCatapults", x.guardCatapults);
    o.num("guardArchers", x.guardArchers);
    o.num("castleGoldCents", x.castleGoldCents);
    for (int k = 0; k < kGoodCount; ++k) {
        // Each good adds four keys, its name prefixed by castle, territory, price or production.
        const std::string good = kGoodNames[k];
        o.num("castle" + good, x.castleGoods[k]);
        o.num("territory" + good, x.territoryGoods[k]);
        o.num("price" + good, x.prices[k]);
        o.num("production" + good, x.production[k]);
    }
}

// One object per family ("1".."8"), each a list of its 30 slots.
template <typename Slot>
void units(std::ostream& out, const GameState& s, Slot&& slot) {
    // The key is the family number as a string. Its value is an array of slot objects numbered
    // from 1, and the slot callback adds each slot's other fields.
    JsonFields families(out);
    for (int f = 1; f <= kFamilyCount; ++f) {
        std::ostream& o = families.key(std::to_string(f));
        o << '[';
        for (int n = 1; n <= kUnitsPerFamily; ++n) {
            o << (n > 1 ? "," : "");
            // Constructed inside the loop, so each slot's object closes before the next comma is
            // written.
            JsonFields u(o);
            u.num("number", n);
            slot(u, s, f, n);
        }
        o << ']';
    }
}

void messages(std::ostream& out, const std::vector<Message>& list) {
    out << '[';
    for (size_t i = 0; i < list.size(); ++i) {
        const Message& m = list[i];
        out << (i ? "," : "");
        JsonFields o(out);
        o.num("sender", m.sender);
        o.num("toTurnManager", m.toTurnManager);
        std::ostream& to = o.key("toFamilies");
        to << '[';
        bool first = true;
        for (int f = 1; f <= kFamilyCount; ++f) {
            // Only entries equal to 1 are listed, as family numbers counted from 1.
            if (m.toFamily[f - 1] == 1) {
                to << (first ? "" : ",") << f;
                first = false;
            }
        }
        to << ']';
        o.num("toGameManager", m.toGameManager);
        // The first event byte is always written, the whole event list only when hasEvent holds.
        o.num("eventFlag", m.event[0]);
        if (m.hasEvent()) {
            byteList(o.key("event"), m.event);
        }
        o.key("text") << jsonString(m.text);
    }
    out << ']';
}

void dump(std::ostream& out, const GameState& s, uint8_t filler) {
    JsonFields root(out);
    {
        // The inner scope closes the header object before the next root key is written.
        JsonFields h(root.key("header"));
        h.num("turn", s.header.turnNumber());
        h.key("date") << jsonString(s.header.date());
        h.key("time") << jsonString(s.header.time());
    }
    root.num("saveFiller", filler);
    std::ostream& ts = root.key("territories");
    ts << '[';
    for (int t = 1; t <= kTerritoryCount; ++t) {
        ts << (t > 1 ? "," : "");
        territory(ts, t, s.territory(t));
    }
    ts << ']';
    units(root.key("armies"), s, [](JsonFields& u, const GameState& st, int f, int n) {
        const Army& a = st.army(f, n);
        // free is written as the opposite of exists.
        u.key("free") << (a.exists() ? "false" : "true");
        u.num("location", a.location);
        u.num("soldiers", a.soldiers);
        u.num("knights", a.knights);
        u.num("rams", a.rams);
        u.num("towers", a.towers);
        u.num("catapults", a.catapults);
        u.num("gold", a.gold);
        u.num("action", a.action);
        u.num("target", a.target);
        u.num("archers", a.archers);
    });
    units(root.key("armyTactics"), s, [](JsonFields& u, const GameState& st, int f, int n) {
        u.key("free") << (st.army(f, n).exists() ? "false" : "true");
        // Tactics slots repeat the army's free flag, so a slot can be matched with its army.
        byteList(u.key("values"), st.tactics(f, n));
    });
    units(root.key("ships"), s, [](JsonFields& u, const GameState& st, int f, int n) {
        const Ship& x = st.ship(f, n);
        u.key("free") << (x.exists() ? "false" : "true");
        u.num("location", x.location);
        u.num("damage", x.damage);
        u.num("action", x.action);
        u.num("target", x.target);
        u.num("tactic", x.tactic);
    });
    units(root.key("spies"), s, [](JsonFields& u, const GameState& st, int f, int n) {
        const Spy& x = st.spy(f, n);
        u.key("free") << (x.exists() ? "false" : "true");
        u.num("location", x.location);
        u.num("destination", x.destination);
    });
    // Each list is preceded by its count.
    root.num("inMessageCount", static_cast<long long>(s.inMessages.size()));
    messages(root.key("inMessages"), s.inMessages);
    root.num("outMessageCount", static_cast<long long>(s.outMessages.size()));
    messages(root.key("outMessages"), s.outMessages);
}

constexpr const char* kHelp =
    "Usage: korvanth-master dump FILE\n"
    "Prints a game or turn file (KVGAME.DAT, KVPLAn.DAT, KVOPNn.DAT, KVCLSn.DAT,\n"
    "an archived turn) as one JSON object. Exit 1 when the file cannot be read.\n";

}  // namespace

int cmdDump(const Args& args, Streams io) {
    CommandArgs cmd("dump", io);
    if (auto done = cmd.helpOnly(args, kHelp)) {
        return *done;
    }
    // Exactly one argument is taken; help was answered first.
    if (args.size() != 1) {
        return cmd.bad("takes exactly one FILE");
    }
    GameState state;
    uint8_t filler = 0;
    // The reader also hands back the filler byte, which dump prints as saveFiller.
    const FileResult r = ReadGameFile(args[0], state, &filler);
    if (!r) {
        io.err << args[0] << ": " << r.reason << "\n";
        return 1;
    }
    // The root object's closing brace is written when dump returns, so the newline comes after it.
    dump(io.out, state, filler);
    io.out << "\n";
    return 0;
}

}  // namespace kv::master
