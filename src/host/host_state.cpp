/*
 * Parses and writes the host's per-game record as "key = value" lines, and converts between UTC
 * seconds and the minute-precision "YYYY-MM-DD HH:MM" text stored in it. readHostState fills a
 * HostState key by key. It hands the per-family lists to parseList and each history line to
 * parseHistory. writeHostState emits the same keys in the exact form the reader splits on.
 * parseUtc and formatUtc are inverses at minute precision.
 */
#include "host/host_state.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace kv::host {

namespace {

// Accepts exactly kFamilyCount comma-separated integers in 0..1000000. Fewer or more items, empty
// items, negative values or stray characters all fail. For bool arrays any non-zero value reads as
// true. Entries are stored as they parse, so a failing list may leave `out` partly filled;
// readHostState parses into a local record for that reason.
template <typename T>
bool parseList(const std::string& text, std::array<T, kFamilyCount>& out) {
    std::stringstream in(text);
    std::string item;
    size_t i = 0;
    while (std::getline(in, item, ',')) {
        long long v = 0;
        const char* end = item.data() + item.size();
        auto [p, ec] = std::from_chars(item.data(), end, v);
        if (i >= out.size() || ec != std::errc() || p != end || v < 0 || v > 1000000) {
            return false;
        }
        out[i++] = static_cast<T>(v);
    }
    return i == out.size();
}

// Writes the list the way parseList reads it, with bools as 0 and 1, e.g. "0,1,0,0,0,0,0,0".
template <typename T>
std::string listText(const std::array<T, kFamilyCount>& a) {
    std::string s;
    for (size_t i = 0; i < a.size(); ++i) {
        s += (i ? "," : "") + std::to_string(static_cast<long long>(a[i]));
    }
    return s;
}

// Parses the whole string as a signed number. Negatives pass, so each caller applies its own
// range, and history scores of -1 read back.
bool parseNumber(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

// "history = TURN YYYY-MM-DD HH:MM s1,...,s8"
bool parseHistory(const std::string& text, TurnRecord& r) {
    // The fields are split on whitespace, so date and time arrive as separate tokens and are
    // rejoined for parseUtc; anything after the score list is ignored.
    std::stringstream in(text);
    std::string turn, day, time, scores;
    if (!(in >> turn >> day >> time >> scores)) {
        return false;
    }
    long long t = 0;
    long long when = 0;
    std::array<long long, kFamilyCount> s{};
    std::stringstream list(scores);
    std::string item;
    size_t i = 0;
    while (std::getline(list, item, ',')) {
        if (i >= s.size() || !parseNumber(item, s[i])) {
            return false;
        }
        ++i;
    }
    // The turn must fit 0..65535, the date must be a real one, and exactly kFamilyCount scores are
    // required.
    if (!parseNumber(turn, t) || t < 0 || t > 65535 || !parseUtc(day + " " + time, when) ||
        i != s.size()) {
        return false;
    }
    r.turn = static_cast<int>(t);
    // The text as read is kept rather than reformatted from seconds, so writeHostState puts back
    // exactly what was read.
    r.madeUtc = day + " " + time;
    r.scores = s;
    return true;
}

}  // namespace

// Requires exactly 16 characters. The trailing %c converts only if something follows the minutes,
// so requiring a count of 5 also rejects extra text. Years run 1970..9999, and each field is
// range-checked before timegm, which works in UTC whatever the local zone.
bool parseUtc(const std::string& text, long long& seconds) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    char tail = 0;
    if (text.size() != 16 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5 ||
        y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 ||
        h < 0 || mi < 0) {
        return false;
    }
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    const time_t t = timegm(&tm);
    // timegm normalises 31 February into March: such a date is refused.
    std::tm back{};
    gmtime_r(&t, &back);
    // Only day and month need comparing, since hours and minutes out of range were refused above.
    if (back.tm_mday != d || back.tm_mon != mo - 1) {
        return false;
    }
    seconds = static_cast<long long>(t);
    return true;
}

// Seconds are dropped, so formatting and parsing back rounds a value down to its minute; made = 0
// formats as the epoch, which parseUtc accepts.
std::string formatUtc(long long seconds) {
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min);
    return buf;
}

// A missing file yields a default record, which Tick::run treats as newly hosted. Otherwise the
// file is read with a 4 MiB cap into a local record, which is copied to `out` only when every line
// is valid.
FileResult readHostState(const std::filesystem::path& gameDir, HostState& out) {
    const auto file = gameDir / kHostStateFile;
    if (!fileExists(file)) {
        out = HostState{};
        return {};
    }
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(file, 4 * 1024 * 1024, bytes); !r) {
        return r;
    }
    HostState s;
    std::stringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Unlike the settings file, lines are not trimmed, so a CR left by a CRLF line end makes a
        // numeric, date or list value fail.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The separator is exactly " = ", as writeHostState writes it; a line without it counts as
        // damaged.
        const auto eq = line.find(" = ");
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 3);
        long long v = 0;
        bool ok = true;
        // A key matching none of the branches leaves ok true and is ignored.
        if (eq == std::string::npos) {
            ok = false;
        } else if (key == "turn" || key == "mailed" || key == "pending") {
            ok = parseNumber(value, v) && v >= 0 && v <= 65535;
            (key == "turn" ? s.turn : key == "mailed" ? s.mailed : s.pending) = static_cast<int>(v);
        } else if (key == "made") {
            ok = parseUtc(value, s.made);
        } else if (key == "sent") {
            ok = parseList(value, s.sent);
        } else if (key == "missed") {
            ok = parseList(value, s.missed);
        } else if (key == "stand_in") {
            ok = parseList(value, s.standIn);
        } else if (key == "reminded") {
            ok = parseList(value, s.reminded);
        } else if (key == "history") {
            // History lines are appended in file order, keeping the order writeHostState wrote
            // them in.
            TurnRecord r;
            ok = parseHistory(value, r);
            s.history.push_back(r);
        }
        if (!ok) {
            return FileResult::failure(file.string() + " line " + std::to_string(n) +
                                       " is damaged");
        }
    }
    out = s;
    return {};
}

// Rewrites the whole record, history included, on every call. Every HostState field is written, so
// reading after writing gives back the same values, except that `made` is cut to whole minutes.
FileResult writeHostState(const std::filesystem::path& gameDir, const HostState& s) {
    std::string text = "# What korvanth-master host remembers of this game.\n";
    text += "turn = " + std::to_string(s.turn) + "\n";
    text += "made = " + formatUtc(s.made) + "\n";
    text += "mailed = " + std::to_string(s.mailed) + "\n";
    text += "sent = " + listText(s.sent) + "\n";
    text += "pending = " + std::to_string(s.pending) + "\n";
    text += "missed = " + listText(s.missed) + "\n";
    text += "stand_in = " + listText(s.standIn) + "\n";
    text += "reminded = " + listText(s.reminded) + "\n";
    for (const TurnRecord& r : s.history) {
        text += "history = " + std::to_string(r.turn) + " " + r.madeUtc + " " + listText(r.scores) +
                "\n";
    }
    return writeFileAtomically(gameDir / kHostStateFile,
                               std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace kv::host
