/*
 * Turns one game's GameStatus into three files under www/<id>: status.json, an Atom feed and an
 * index.html page that holds a table of families and an inline SVG chart of scores over the turns.
 * indexHtml builds one further page that links every game. Names read from the game's files first
 * pass through displayText, which decodes them as UTF-8 or as Latin-1, caps their length and trims
 * them. They are then escaped for the format they land in: escapeMarkup for HTML and XML,
 * escapeJson for JSON, urlComponent for links. Times arrive as "YYYY-MM-DD HH:MM" UTC strings, and
 * rfc3339 checks each one before it is used, so a malformed time becomes "?", null or a fallback
 * value.
 */
#include "host/status_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <utility>

namespace kv::host {

namespace {

// Names come from the game master's files, written in Latin-1 by older tools
// and in UTF-8 by newer ones; valid UTF-8 is taken as it is.
bool isValidUtf8(std::string_view s) {
    // Walks the string one sequence at a time. The lead byte fixes how many continuation bytes
    // follow, and those bytes are folded into a code point. The code point is then checked for
    // overlong forms, surrogates and values above U+10FFFF. Any bad byte rejects the whole string.
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The whole sequence must fit in the string. A three-byte lead at index size-2 gives i+2
        // >= size, so the string is rejected.
        if (i + static_cast<size_t>(extra) >= s.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // For example, E0 80 80 decodes to 0, which is below 0x800, so it is rejected as overlong.
        // ED A0 80 decodes to 0xD800, a surrogate, so it is rejected too.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Writes one code point as one to four UTF-8 bytes. The callers here pass at most U+10FFFF: either
// a code point decoded from valid UTF-8 or a single byte value.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Counted in code points, not bytes. A name of 200 two-byte letters keeps 120 of them, which is
// 240 bytes.
constexpr size_t kMaxNameCodePoints = 120;

}  // namespace

// Decodes raw into code points, turns each control character into a space, re-encodes the result
// as UTF-8, stops after kMaxNameCodePoints and trims spaces from both ends. An empty result means
// there was no name to show.
std::string displayText(std::string_view raw) {
    std::string out;
    // The choice is made once for the whole string. A single invalid byte sends every byte down
    // the Latin-1 path. A lone 0xE9 becomes U+00E9 and is written as C3 A9, while a valid C3 A9
    // already in the input is kept as one character.
    const bool utf8 = isValidUtf8(raw);
    size_t count = 0;
    size_t i = 0;
    while (i < raw.size() && count < kMaxNameCodePoints) {
        const auto c = static_cast<unsigned char>(raw[i]);
        uint32_t cp = c;
        size_t len = 1;
        // The lengths are taken from the lead byte without further checks. This is only sound
        // because isValidUtf8 has already accepted the string, which keeps raw[i+k] in range.
        if (utf8 && c >= 0x80) {
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            for (size_t k = 1; k < len; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(raw[i + k]) & 0x3F);
            }
        }
        i += len;
        // Control characters are not allowed in XML and mean nothing on a page.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFE || cp == 0xFFFF) {
            // A replaced character becomes a space rather than being dropped, so words around a
            // tab or newline stay apart. In Latin-1 mode this also catches the bytes 0x80 to 0x9F.
            cp = ' ';
        }
        appendUtf8(out, cp);
        // Replaced characters count toward the cap, and so do leading blanks, because trimming
        // happens only afterwards.
        ++count;
    }
    // A name of blanks only is no name.
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = out.find_last_not_of(' ');
    // For example, "\t Ab \n" becomes "  Ab  " after replacement, and this returns "Ab".
    return out.substr(first, last - first + 1);
}

// Escapes the five characters that matter in element content and in attributes with either kind of
// quote. All other bytes, including non-ASCII ones, are copied unchanged.
std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Returns the inside of a JSON string literal; callers add the surrounding quotes. Bytes at or
// above 0x80 pass through unchanged, so the output is valid JSON text only when the input is
// UTF-8.
std::string escapeJson(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // '<' too, so the text stays harmless if someone pastes it into a page.
                if (u < 0x20 || c == '<' || c == '>' || c == '&') {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// A positive value counts toward a future moment ("in ..."), a negative one counts from a past
// moment ("... ago"), and anything under a minute reads "now". Each unit is truncated, not
// rounded. For example, 90061 gives "in 1 d 1 h", -150 gives "2 min ago" and 59 gives "now".
std::string relativeTime(long long seconds) {
    const bool past = seconds < 0;
    // Negating the most negative value would overflow.
    const unsigned long long span = past ? 0ULL - static_cast<unsigned long long>(seconds)
                                         : static_cast<unsigned long long>(seconds);
    if (span < 60) {
        return "now";
    }
    std::string text;
    const unsigned long long minutes = span / 60;
    const unsigned long long hours = span / 3600;
    const unsigned long long days = span / 86400;
    if (hours == 0) {
        text = std::to_string(minutes) + " min";
    } else if (days == 0) {
        text = std::to_string(hours) + " h";
    } else {
        text = std::to_string(days) + " d";
        // Once the span reaches a day, only the leftover whole hours are shown and the minutes are
        // dropped. 172800 seconds gives just "2 d".
        if (hours % 24 != 0) {
            text += " " + std::to_string(hours % 24) + " h";
        }
    }
    return past ? text + " ago" : "in " + text;
}

namespace {

namespace fs = std::filesystem;

// True only for a non-empty run of ASCII digits. This keeps std::stoi in rfc3339 from seeing signs
// or blanks.
bool isDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY-MM-DD HH:MM" as RFC 3339 ("YYYY-MM-DDTHH:MM:00Z"), empty when malformed.
std::string rfc3339(std::string_view utc) {
    // Both the layout and the length must match exactly, so one-digit fields or trailing seconds
    // make the time count as malformed.
    if (utc.size() != 16 || utc[4] != '-' || utc[7] != '-' || utc[10] != ' ' || utc[13] != ':' ||
        !isDigits(utc.substr(0, 4)) || !isDigits(utc.substr(5, 2)) || !isDigits(utc.substr(8, 2)) ||
        !isDigits(utc.substr(11, 2)) || !isDigits(utc.substr(14, 2))) {
        return {};
    }
    const int month = std::stoi(std::string(utc.substr(5, 2)));
    const int day = std::stoi(std::string(utc.substr(8, 2)));
    const int hour = std::stoi(std::string(utc.substr(11, 2)));
    const int minute = std::stoi(std::string(utc.substr(14, 2)));
    // This is a range check per field only. Month 13 or hour 24 gives an empty result.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) {
        return {};
    }
    // The input has no seconds, so ":00" is appended. "Z" follows because the text is UTC.
    return std::string(utc.substr(0, 10)) + "T" + std::string(utc.substr(11, 5)) + ":00Z";
}

// The same time for people to read; what was not a time is shown as nothing.
std::string shownUtc(std::string_view utc) {
    // Returns "?" when the time is malformed; otherwise the original text with " UTC" appended.
    return rfc3339(utc).empty() ? std::string("?") : std::string(utc) + " UTC";
}

// Formats the colour that world() gives for a family as "#rrggbb". This string is used for table
// swatches, chart lines and the JSON colour field.
std::string hexColour(int family) {
    const Rgb c = world().familyColour(family);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// This word is meant for machines: it goes into the rows' data-state attribute and the JSON state
// field. A value outside the enum reads as "missing".
const char* stateWord(FamilyStatus::State s) {
    switch (s) {
        case FamilyStatus::State::In:
            return "in";
        case FamilyStatus::State::Missing:
            return "missing";
        case FamilyStatus::State::StandIn:
            return "stand-in";
        case FamilyStatus::State::Computer:
            return "computer";
    }
    return "missing";
}

// This wording is for readers of the family table, and it has the same "missing" fallback as
// stateWord.
const char* stateText(FamilyStatus::State s) {
    switch (s) {
        case FamilyStatus::State::In:
            return "turn in";
        case FamilyStatus::State::Missing:
            return "turn missing";
        case FamilyStatus::State::StandIn:
            return "stand-in: the computer plays until its player returns";
        case FamilyStatus::State::Computer:
            return "played by the computer";
    }
    return "turn missing";
}

// A directory name used in paths and links: one plain path component.
bool isSafeId(std::string_view id) {
    // The id becomes both a directory under www and a link, so it must be one path component. That
    // means no slash or backslash, neither "." nor "..", no control byte or DEL, and 1 to 200
    // bytes. Non-ASCII bytes are allowed here; urlComponent encodes them.
    if (id.empty() || id.size() > 200 || id == "." || id == "..") {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u != 0x7F && c != '/' && c != '\\';
    });
}

// For an href: everything but the unreserved characters percent-encoded.
std::string urlComponent(std::string_view s) {
    // Keeps only the RFC 3986 unreserved characters. For example, "my game" becomes "my%20game",
    // and the byte 0xC3 becomes "%C3".
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", u);
            out += buf;
        }
    }
    return out;
}

// Uses the game name from the file, falling back to the directory id when the cleaned name is
// empty.
std::string shownName(const GameStatus& status) {
    std::string name = displayText(status.gameName);
    return name.empty() ? displayText(status.id) : name;
}

// A stable identifier for the feed and its entries that needs no web address:
// a name-based UUID drawn from the game's directory and name.
std::string feedUuid(const GameStatus& status, int turn) {
    // This is 64-bit FNV-1a: each byte is XORed into the hash, which is then multiplied by the FNV
    // prime. The caller supplies the starting value.
    auto fnv = [](std::string_view s, uint64_t h) {
        for (const char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
        return h;
    };
    // Turn 0 names the feed itself, and each made turn names one entry. Renaming the game or its
    // directory therefore gives every id a new value, and feed readers will then see all the
    // entries as new.
    const std::string key = status.id + '\n' + status.gameName + '\n' + std::to_string(turn);
    const uint64_t a = fnv(key, 0xcbf29ce484222325ULL);
    // The second hash is seeded from the first, which yields 128 bits from one key.
    const uint64_t b = fnv(key, a ^ 0x9e3779b97f4a7c15ULL);
    char buf[40];
    // Version 8 (vendor-specific), RFC 4122 variant.
    std::snprintf(buf, sizeof buf, "%08x-%04x-8%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFF),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return std::string("urn:uuid:") + buf;
}

// Passes the string's bytes unchanged to writeFileAtomically and returns its result.
FileResult writeText(const fs::path& file, const std::string& text) {
    return writeFileAtomically(
        file, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The classes missing, standin and num and the swatch span are the ones gameHtml puts on its table
// cells.
const char* kStyle =
    "body{font-family:sans-serif;margin:1.5em auto;max-width:60em;padding:0 1em;color:#222;"
    "background:#fff}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "th,td{border:1px solid #bbb;padding:.25em .6em;text-align:left}"
    "td.num{text-align:right}"
    ".swatch{display:inline-block;width:.9em;height:.9em;border:1px solid #333;"
    "vertical-align:middle;margin-right:.4em}"
    ".missing{color:#a00}.standin{color:#a60}"
    "svg{max-width:100%;height:auto}"
    "footer{margin-top:2em;font-size:.85em;color:#555}";

// The title and extra are inserted as they are, so callers must escape them first. gameHtml passes
// an already escaped name.
std::string pageHead(const std::string& title, const std::string& extra) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           // No favicon request: the pages are often opened straight from disk.
           "<link rel=\"icon\" href=\"data:,\">\n<title>" +
           title + "</title>\n" + extra + "<style>" + kStyle + "</style>\n</head>\n<body>\n";
}

// How many of the families that players play have their turn in, of how many.
std::pair<int, int> turnsIn(const GameStatus& s) {
    // Families marked Computer are left out of both counts, while Missing and StandIn count as
    // players whose turn is not in. With 3 In, 1 Missing and 1 Computer, the result is {3, 4}.
    int in = 0, humans = 0;
    for (const FamilyStatus& f : s.families) {
        if (isFamily(f.family) && f.state != FamilyStatus::State::Computer) {
            ++humans;
            in += f.state == FamilyStatus::State::In ? 1 : 0;
        }
    }
    return {in, humans};
}

// Shows the deadline as a machine-readable <time> element plus a relative hint. A malformed
// deadline is treated as no deadline at all.
std::string deadlineHtml(const GameStatus& s) {
    if (rfc3339(s.deadlineUtc).empty()) {
        return "no deadline";
    }
    return "<time datetime=\"" + rfc3339(s.deadlineUtc) + "\">" + escapeMarkup(s.deadlineUtc) +
           " UTC</time> (" + escapeMarkup(relativeTime(s.secondsToDeadline)) + ")";
}

// One marker shape per family, so that lines of equal scores stay apart.
std::string markerPath(int family, double x, double y) {
    // Returns the path data for one marker centred at (x, y). The shapes are drawn about r = 3.5
    // wide around the centre, so the legend can reuse them at any point.
    char buf[160];
    const double r = 3.5;
    // The shapes repeat every eight families, so family 9 gets family 1's circle. In order they
    // are: circle, square, upward triangle, diamond, downward triangle, plus, cross, and a thin
    // upright bar for the eighth.
    switch ((family - 1) % 8) {
        case 0:
            std::snprintf(buf, sizeof buf,
                          "M%.1f %.1fm-%.1f 0a%.1f %.1f 0 1 0 %.1f 0a%.1f %.1f 0 1 0 -%.1f 0z", x,
                          y, r, r, r, 2 * r, r, r, 2 * r);
            break;
        case 1:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fh%.1fv%.1fh-%.1fz", x - r, y - r, 2 * r,
                          2 * r, 2 * r);
            break;
        case 2:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fl%.1f %.1fh-%.1fz", x, y - r - 1, r + 1,
                          2 * r + 1, 2 * r + 2);
            break;
        case 3:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fl%.1f %.1fl-%.1f %.1fl-%.1f -%.1fz", x,
                          y - r - 1, r + 1, r + 1, r + 1, r + 1, r + 1, r + 1);
            break;
        case 4:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fl%.1f -%.1fh-%.1fz", x, y + r + 1, r + 1,
                          2 * r + 1, 2 * r + 2);
            break;
        case 5:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fh%.1fM%.1f %.1fv%.1f", x - r - 1, y,
                          2 * r + 2, x, y - r - 1, 2 * r + 2);
            break;
        case 6:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fl%.1f %.1fM%.1f %.1fl-%.1f %.1f", x - r,
                          y - r, 2 * r, 2 * r, x + r, y - r, 2 * r, 2 * r);
            break;
        default:
            std::snprintf(buf, sizeof buf, "M%.1f %.1fh%.1fv%.1fh-%.1fz", x - 1.5, y - r - 1, 3.0,
                          2 * r + 2, 3.0);
            break;
    }
    return buf;
}

// The plus and the cross (shapes 5 and 6) are made of strokes only and have no area. They are
// drawn with a coloured stroke and no fill, whereas the other shapes are filled.
bool openMarker(int family) {
    const int shape = (family - 1) % 8;
    return shape == 5 || shape == 6;
}

// One decimal is enough for SVG coordinates and keeps the markup short.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Step between axis labels: 1, 2 or 5 times a power of ten, about five of them.
long long niceStep(long long range, int wanted) {
    // Returns the smallest step of the form 1, 2 or 5 times a power of ten for which wanted steps
    // cover range. For range 137 and wanted 5: step 1 fails; 10 fails (50 < 137); 20 fails and 50
    // fails; at step 10, 2*10*5 = 100 fails and 5*10*5 = 250 passes, so the result is 50.
    long long step = 1;
    while (step * wanted < range) {
        if (step * 2 * wanted >= range) {
            return step * 2;
        }
        if (step * 5 * wanted >= range) {
            return step * 5;
        }
        step *= 10;
    }
    return step;
}

// Builds the SVG in layers: the plot area spans x 70 to 560 and y 20 to 290, with a legend to its
// right. First come the grid and axes, then a dark under-stroke for every line, then each family's
// coloured lines, markers and legend row.
std::string scoreChart(const GameStatus& s) {
    constexpr double kWidth = 720, kHeight = 340;
    constexpr double kLeft = 70, kRight = 560, kTop = 20, kBottom = 290;
    std::vector<int> families;
    long long hi = 0;
    // A family whose score is negative in every recorded turn gets no line and no legend row.
    for (int f = 1; f <= kFamilyCount; ++f) {
        bool any = false;
        for (const TurnRecord& t : s.history) {
            const long long v = t.scores[static_cast<size_t>(f - 1)];
            if (v >= 0) {
                any = true;
                hi = std::max(hi, v);
            }
        }
        if (any) {
            families.push_back(f);
        }
    }
    // Continuing the niceStep example, hi = 137 gives step 50 and top = 150. Grid lines then fall
    // at 0, 50, 100 and 150. With no scores at all, step and top are both 1.
    const long long step = niceStep(std::max(hi, 1LL), 5);
    const long long top = std::max(step, ((hi + step - 1) / step) * step);
    const int firstTurn = s.history.empty() ? 0 : s.history.front().turn;
    const int lastTurn = s.history.empty() ? 0 : s.history.back().turn;
    // The span is at least 1 so the division in xOf never divides by zero. A history with a single
    // turn puts its points at the centre of the plot.
    const double turnSpan = std::max(1, lastTurn - firstTurn);
    auto xOf = [&](int turn) {
        if (lastTurn == firstTurn) {
            return (kLeft + kRight) / 2;
        }
        return kLeft + (kRight - kLeft) * (turn - firstTurn) / turnSpan;
    };
    auto yOf = [&](long long v) {
        // This maps scores linearly so that 0 sits on the bottom axis (y 290) and top sits at y
        // 20. With top 150, a score of 75 lands at y 155.
        return kBottom - (kBottom - kTop) * static_cast<double>(v) / static_cast<double>(top);
    };

    std::string svg =
        "<svg id=\"score-chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + fmt(kWidth) +
        "\" height=\"" + fmt(kHeight) + "\" viewBox=\"0 0 " + fmt(kWidth) + " " + fmt(kHeight) +
        "\" role=\"img\" aria-labelledby=\"score-chart-title\" font-family=\"sans-serif\" "
        "font-size=\"12\">\n<title id=\"score-chart-title\">Score of each family after every "
        "turn</title>\n<rect x=\"0\" y=\"0\" width=\"" +
        fmt(kWidth) + "\" height=\"" + fmt(kHeight) + "\" fill=\"#f6f6f6\"/>\n";
    // Grid and the score axis.
    for (long long v = 0; v <= top; v += step) {
        const std::string y = fmt(yOf(v));
        svg += "<line x1=\"" + fmt(kLeft) + "\" y1=\"" + y + "\" x2=\"" + fmt(kRight) + "\" y2=\"" +
               y + "\" stroke=\"#ddd\"/>\n<text x=\"" + fmt(kLeft - 6) + "\" y=\"" + y +
               "\" text-anchor=\"end\" dominant-baseline=\"middle\">" + std::to_string(v) +
               "</text>\n";
    }
    // The turn axis: at most about ten labels.
    if (!s.history.empty()) {
        // For turns 1 to 40 this gives every = 5, so the labels read 1, 5, 10, ..., 35, 40.
        const int every = static_cast<int>(niceStep(std::max(1, lastTurn - firstTurn), 10));
        for (int t = firstTurn; t <= lastTurn; ++t) {
            if (t != firstTurn && t != lastTurn && t % every != 0) {
                continue;
            }
            // A middle label closer than 20 px to either end label would overlap it, so it is
            // skipped.
            if (t != firstTurn && t != lastTurn &&
                (xOf(t) - xOf(firstTurn) < 20 || xOf(lastTurn) - xOf(t) < 20)) {
                continue;
            }
            svg += "<text x=\"" + fmt(xOf(t)) + "\" y=\"" + fmt(kBottom + 16) +
                   "\" text-anchor=\"middle\">" + std::to_string(t) + "</text>\n";
        }
    }
    svg += "<line x1=\"" + fmt(kLeft) + "\" y1=\"" + fmt(kBottom) + "\" x2=\"" + fmt(kRight) +
           "\" y2=\"" + fmt(kBottom) + "\" stroke=\"#333\"/>\n<line x1=\"" + fmt(kLeft) +
           "\" y1=\"" + fmt(kTop) + "\" x2=\"" + fmt(kLeft) + "\" y2=\"" + fmt(kBottom) +
           "\" stroke=\"#333\"/>\n";
    svg += "<text x=\"" + fmt((kLeft + kRight) / 2) + "\" y=\"" + fmt(kBottom + 36) +
           "\" text-anchor=\"middle\">Turn</text>\n<text x=\"16\" y=\"" +
           fmt((kTop + kBottom) / 2) + "\" text-anchor=\"middle\" transform=\"rotate(-90 16 " +
           fmt((kTop + kBottom) / 2) + ")\">Score</text>\n";

    // Families of equal score at a turn would hide one another's line: each
    // of them sits a few pixels apart from the others there, in family order.
    auto offsetOf = [&](size_t k, int f) {
        // Spreads the families that share a score 3 px apart, centred on the true value. Three
        // tied families 2, 4 and 7 get offsets -3, 0 and +3. Two tied families get -1.5 and +1.5.
        const auto& scores = s.history[k].scores;
        const long long v = scores[static_cast<size_t>(f - 1)];
        int tied = 0, before = 0;
        for (int g = 1; g <= kFamilyCount; ++g) {
            if (scores[static_cast<size_t>(g - 1)] == v) {
                ++tied;
                before += g < f ? 1 : 0;
            }
        }
        return (before - (tied - 1) / 2.0) * 3.0;
    };
    // Markers thin out on long games so the lines stay readable.
    const size_t markEvery = std::max<size_t>(1, s.history.size() / 30);
    std::vector<std::vector<std::string>> runs(families.size());
    std::vector<std::string> markers(families.size());
    for (size_t i = 0; i < families.size(); ++i) {
        const int f = families[i];
        std::string points;
        for (size_t k = 0; k < s.history.size(); ++k) {
            const long long v = s.history[k].scores[static_cast<size_t>(f - 1)];
            // A negative score breaks the line, so a family's line may consist of several separate
            // polylines.
            if (v < 0) {
                if (!points.empty()) {
                    runs[i].push_back(std::move(points));
                    points.clear();
                }
                continue;
            }
            const double x = xOf(s.history[k].turn), y = yOf(v) + offsetOf(k, f);
            points += (points.empty() ? "" : " ") + fmt(x) + "," + fmt(y);
            if (k % markEvery == 0 || k + 1 == s.history.size()) {
                markers[i] += markerPath(f, x, y);
            }
        }
        if (!points.empty()) {
            runs[i].push_back(std::move(points));
        }
    }
    // A dark edge under every line first (yellow and cyan on a light ground),
    // so that no family's edge covers another's colour.
    svg += "<g fill=\"none\" stroke=\"#333\" stroke-width=\"4\" stroke-linejoin=\"round\">\n";
    // Every dark edge is drawn before any coloured line. A later family's edge therefore never
    // paints over an earlier family's colour.
    for (const auto& familyRuns : runs) {
        for (const std::string& points : familyRuns) {
            svg += "<polyline points=\"" + points + "\"/>\n";
        }
    }
    svg += "</g>\n";
    for (size_t i = 0; i < families.size(); ++i) {
        const int f = families[i];
        const std::string colour = hexColour(f);
        const bool open = openMarker(f);
        // The <title> names the group after its family, and data-family carries the family's
        // number.
        svg += "<g class=\"family\" data-family=\"" + std::to_string(f) + "\">\n<title>" +
               escapeMarkup(world().familyName(f)) + "</title>\n";
        for (const std::string& points : runs[i]) {
            svg += "<polyline fill=\"none\" stroke=\"" + colour +
                   "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"" + points + "\"/>\n";
        }
        // Open markers get no fill and a 2 px coloured stroke. Filled markers get the family
        // colour with a thin dark outline. The same style is used for the chart markers and for
        // the legend marker.
        const std::string markStyle = std::string("\" fill=\"") + (open ? "none" : colour) +
                                      "\" stroke=\"" + (open ? colour : "#333") +
                                      "\" stroke-width=\"" + (open ? "2" : "1") + "\"/>\n";
        if (!markers[i].empty()) {
            svg += "<path d=\"" + markers[i] + markStyle;
        }
        // Legend rows sit 22 px apart from y 30 onward, to the right of the plot, each with a line
        // sample, a marker and the family name.
        const double ly = kTop + 10 + 22.0 * static_cast<double>(i);
        svg += "<line x1=\"580\" y1=\"" + fmt(ly) + "\" x2=\"610\" y2=\"" + fmt(ly) +
               "\" stroke=\"" + colour + "\" stroke-width=\"3\"/>\n<path d=\"" +
               markerPath(f, 595, ly) + markStyle + "<text x=\"618\" y=\"" + fmt(ly) +
               "\" dominant-baseline=\"middle\">" + escapeMarkup(world().familyName(f)) +
               "</text>\n</g>\n";
    }
    // With no history, the grid and an empty axis are still drawn, and this note goes in the
    // middle of the plot.
    if (s.history.empty()) {
        svg += "<text x=\"" + fmt((kLeft + kRight) / 2) + "\" y=\"" + fmt((kTop + kBottom) / 2) +
               "\" text-anchor=\"middle\">No turn made yet</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// Builds the game's page: a heading, the turn number and deadline, a count of turns in, a ranked
// family table, the score chart, up to ten recent turns, and links to status.json and feed.atom.
std::string gameHtml(const GameStatus& s) {
    const std::string name = escapeMarkup(shownName(s));
    std::string html = pageHead(name + " – turn " + std::to_string(s.turn),
                                "<link rel=\"alternate\" type=\"application/atom+xml\" "
                                "title=\"Turns\" href=\"feed.atom\">\n");
    html += "<p><a href=\"../index.html\">All games</a></p>\n<h1>" + name + "</h1>\n";
    html += "<p>Turn <strong id=\"turn\">" + std::to_string(s.turn) +
            "</strong>. Next deadline: <span id=\"deadline\">" + deadlineHtml(s) + "</span>.</p>\n";

    const auto [in, humans] = turnsIn(s);
    html += "<p>" + std::to_string(in) + " of " + std::to_string(humans) +
            " players' turns are in.</p>\n";

    // The public score table: highest first, families of equal score by number.
    std::vector<FamilyStatus> ranked;
    for (const FamilyStatus& f : s.families) {
        if (isFamily(f.family)) {
            ranked.push_back(f);
        }
    }
    // The comparison alone already orders the families completely: higher score first, then lower
    // family number.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const FamilyStatus& a, const FamilyStatus& b) {
                         return a.score != b.score ? a.score > b.score : a.family < b.family;
                     });
    html +=
        "<h2>Families</h2>\n<table id=\"families\">\n<thead><tr><th>Rank</th><th>Family</th>"
        "<th>This turn</th><th>Score</th></tr></thead>\n<tbody>\n";
    int rank = 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        // This is competition ranking. Scores 90, 90 and 70 get ranks 1, 1 and 3.
        if (i == 0 || ranked[i].score != ranked[i - 1].score) {
            rank = static_cast<int>(i) + 1;
        }
        const FamilyStatus& f = ranked[i];
        const char* cls = f.state == FamilyStatus::State::Missing   ? " class=\"missing\""
                          : f.state == FamilyStatus::State::StandIn ? " class=\"standin\""
                                                                    : "";
        html += "<tr data-state=\"" + std::string(stateWord(f.state)) + "\"><td class=\"num\">" +
                std::to_string(rank) +
                "</td><td><span class=\"swatch\" style=\"background:" + hexColour(f.family) +
                "\"></span>" + escapeMarkup(world().familyName(f.family)) + "</td><td" + cls + ">" +
                stateText(f.state) + "</td><td class=\"num\">" + std::to_string(f.score) +
                "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n";

    html += "<h2>Scores</h2>\n<figure>\n" + scoreChart(s) +
            "<figcaption>Lines of equal scores are drawn a little apart; each family has its "
            "own mark.</figcaption>\n</figure>\n";

    html += "<h2>Last turns</h2>\n";
    if (s.history.empty()) {
        html += "<p>No turn made yet.</p>\n";
    } else {
        html +=
            "<table id=\"turns\">\n<thead><tr><th>Turn</th><th>Made</th></tr></thead>\n<tbody>\n";
        // Shows at most the ten newest turns, newest first, by reading history from its end.
        const size_t shown = std::min<size_t>(s.history.size(), 10);
        for (size_t k = 0; k < shown; ++k) {
            const TurnRecord& t = s.history[s.history.size() - 1 - k];
            html += "<tr><td class=\"num\">" + std::to_string(t.turn) + "</td><td>" +
                    escapeMarkup(shownUtc(t.madeUtc)) + "</td></tr>\n";
        }
        html += "</tbody>\n</table>\n";
    }
    // The footer links are relative, so the page works from disk as well as from a server.
    html += "<footer>Written " + escapeMarkup(shownUtc(s.nowUtc)) +
            ". <a href=\"status.json\">status.json</a> · <a href=\"feed.atom\">Atom feed</a>"
            "</footer>\n</body>\n</html>\n";
    return html;
}

// Writes the JSON by hand with two-space indentation. A malformed time becomes null rather than an
// invalid string. History entries keep one score slot per family.
std::string gameJson(const GameStatus& s) {
    std::string j = "{\n";
    j += "  \"id\": \"" + escapeJson(displayText(s.id)) + "\",\n";
    j += "  \"name\": \"" + escapeJson(shownName(s)) + "\",\n";
    j += "  \"turn\": " + std::to_string(s.turn) + ",\n";
    const std::string now = rfc3339(s.nowUtc);
    j += "  \"written\": " + (now.empty() ? std::string("null") : "\"" + now + "\"") + ",\n";
    const std::string deadline = rfc3339(s.deadlineUtc);
    // The three deadline fields are either all null or all set, so readers need only test one of
    // them.
    if (deadline.empty()) {
        j += "  \"deadline\": null,\n  \"secondsToDeadline\": null,\n  \"deadlineText\": null,\n";
    } else {
        j += "  \"deadline\": \"" + deadline +
             "\",\n  \"secondsToDeadline\": " + std::to_string(s.secondsToDeadline) +
             ",\n  \"deadlineText\": \"" + escapeJson(relativeTime(s.secondsToDeadline)) + "\",\n";
    }
    j += "  \"families\": [";
    bool first = true;
    for (const FamilyStatus& f : s.families) {
        if (!isFamily(f.family)) {
            continue;
        }
        j += std::string(first ? "\n" : ",\n") + "    {\"family\": " + std::to_string(f.family) +
             ", \"name\": \"" + escapeJson(world().familyName(f.family)) + "\", \"colour\": \"" +
             hexColour(f.family) + "\", \"state\": \"" + stateWord(f.state) +
             "\", \"score\": " + std::to_string(f.score) + "}";
        first = false;
    }
    // An empty array is written as "[]" on one line; otherwise the closing bracket goes on its own
    // indented line.
    j += first ? "],\n" : "\n  ],\n";
    j += "  \"history\": [";
    first = true;
    for (const TurnRecord& t : s.history) {
        const std::string made = rfc3339(t.madeUtc);
        j += std::string(first ? "\n" : ",\n") + "    {\"turn\": " + std::to_string(t.turn) +
             ", \"made\": " + (made.empty() ? std::string("null") : "\"" + made + "\"") +
             ", \"scores\": [";
        for (size_t f = 0; f < t.scores.size(); ++f) {
            // A negative score becomes null, matching the gap it leaves in the chart.
            j += (f ? ", " : "") +
                 (t.scores[f] < 0 ? std::string("null") : std::to_string(t.scores[f]));
        }
        j += "]}";
        first = false;
    }
    j += first ? "]\n" : "\n  ]\n";
    j += "}\n";
    return j;
}

// Builds an Atom feed with one entry per made turn. All links are relative, and every timestamp
// falls back to a valid value, because Atom requires one on the feed and on each entry.
std::string gameAtom(const GameStatus& s) {
    const std::string name = escapeMarkup(shownName(s));
    std::string fallback = rfc3339(s.nowUtc);
    // When the current time is malformed as well, the Unix epoch is used as the fallback.
    if (fallback.empty()) {
        fallback = "1970-01-01T00:00:00Z";
    }
    std::string updated = fallback;
    // The feed's updated time is the newest turn's made time when that time is valid, and
    // otherwise now.
    if (!s.history.empty() && !rfc3339(s.history.back().madeUtc).empty()) {
        updated = rfc3339(s.history.back().madeUtc);
    }
    std::string a =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n";
    // Turn 0 never names an entry, so it serves as the feed's own id.
    a += "  <id>" + feedUuid(s, 0) + "</id>\n";
    a += "  <title>" + name + "</title>\n";
    a += "  <updated>" + updated + "</updated>\n";
    a += "  <author><name>" + name + " game master</name></author>\n";
    a += "  <link rel=\"alternate\" type=\"text/html\" href=\"index.html\"/>\n";
    a += "  <link rel=\"self\" type=\"application/atom+xml\" href=\"feed.atom\"/>\n";
    // Newest first, as feed readers show them.
    for (auto it = s.history.rbegin(); it != s.history.rend(); ++it) {
        std::string made = rfc3339(it->madeUtc);
        if (made.empty()) {
            made = fallback;
        }
        a += "  <entry>\n";
        a += "    <id>" + feedUuid(s, it->turn) + "</id>\n";
        a += "    <title>" + name + ": turn " + std::to_string(it->turn) + "</title>\n";
        a += "    <updated>" + made + "</updated>\n";
        a += "    <link rel=\"alternate\" type=\"text/html\" href=\"index.html\"/>\n";
        std::string summary =
            "Turn " + std::to_string(it->turn) + " made " + shownUtc(it->madeUtc) + ".";
        for (int f = 1; f <= kFamilyCount; ++f) {
            const long long v = it->scores[static_cast<size_t>(f - 1)];
            if (v >= 0) {
                summary += " " + world().familyName(f) + " " + std::to_string(v) + ".";
            }
        }
        // The summary is assembled as plain text, family names included, and escaped once here.
        a += "    <summary>" + escapeMarkup(summary) + "</summary>\n";
        a += "  </entry>\n";
    }
    a += "</feed>\n";
    return a;
}

// Takes the vector by value, so sorting it by id (bytewise) leaves the caller's order untouched.
std::string indexHtml(std::vector<const GameStatus*> games) {
    std::sort(games.begin(), games.end(),
              [](const GameStatus* a, const GameStatus* b) { return a->id < b->id; });
    std::string html = pageHead("Hosted games", "");
    html += "<h1>Hosted games</h1>\n";
    if (games.empty()) {
        html += "<p>No game is hosted here.</p>\n";
    } else {
        html +=
            "<table id=\"games\">\n<thead><tr><th>Game</th><th>Turn</th><th>Turns in</th>"
            "<th>Next deadline</th></tr></thead>\n<tbody>\n";
        for (const GameStatus* g : games) {
            const auto [in, humans] = turnsIn(*g);
            html += "<tr><td><a href=\"" + urlComponent(g->id) + "/index.html\">" +
                    escapeMarkup(shownName(*g)) + "</a></td><td class=\"num\">" +
                    std::to_string(g->turn) + "</td><td class=\"num\">" + std::to_string(in) +
                    " / " + std::to_string(humans) + "</td><td>" + deadlineHtml(*g) +
                    "</td></tr>\n";
        }
        html += "</tbody>\n</table>\n";
    }
    std::string written = "?";
    if (!games.empty()) {
        // The footer time comes from the first game in sorted order. With no games it stays "?".
        written = shownUtc(games.front()->nowUtc);
    }
    html += "<footer>Written " + escapeMarkup(written) + ".</footer>\n</body>\n</html>\n";
    return html;
}

}  // namespace

// Writes status.json, feed.atom and index.html into www/<id>, creating the directory if needed. It
// stops at the first failure, so files written before that point stay on disk.
FileResult writeGamePages(const fs::path& www, const GameStatus& status) {
    if (!isSafeId(status.id)) {
        return FileResult::failure("not a usable game directory name for the pages");
    }
    const fs::path dir = www / fs::path(status.id);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        return FileResult::failure("cannot create " + dir.string() + ": " + ec.message());
    }
    // The feed and JSON first: a reader that follows the page's links finds them.
    if (FileResult r = writeText(dir / "status.json", gameJson(status)); !r) {
        return r;
    }
    if (FileResult r = writeText(dir / "feed.atom", gameAtom(status)); !r) {
        return r;
    }
    // The page is written last, after the files it links to.
    return writeText(dir / "index.html", gameHtml(status));
}

// Writes www/index.html listing every game whose id could also get its own pages.
FileResult writeIndexPage(const fs::path& www, const std::vector<GameStatus>& games) {
    std::vector<const GameStatus*> shown;
    for (const GameStatus& g : games) {
        // Games that writeGamePages would refuse are left off the index, so no link points to a
        // directory that was never written.
        if (isSafeId(g.id)) {
            shown.push_back(&g);
        }
    }
    std::error_code ec;
    fs::create_directories(www, ec);
    if (ec) {
        return FileResult::failure("cannot create " + www.string() + ": " + ec.message());
    }
    return writeText(www / "index.html", indexHtml(std::move(shown)));
}

}  // namespace kv::host
