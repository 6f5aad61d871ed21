/*
 * Shared command-line helpers for the turn commands. parseArgs splits arguments into positional
 * values and a multimap of options, and value and has read that map. The number parsers and the
 * --seed and --gold readers build on those parsed options. StreamTurnLog keeps the whole log text
 * while echoing each piece, with carriage returns removed, to a stream when one is given.
 */
#include "master/turn_cli.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "turns/new_game.h"

namespace kv::master {

std::optional<std::string> ParsedArgs::value(const std::string& name) const {
    auto range = options.equal_range(name);
    if (range.first == range.second) {
        return std::nullopt;
    }
    // A repeated option keeps all its values in the multimap. value() returns the last one given,
    // so "--seed 1 --seed 2" yields "2", while --player and --level are walked in full with
    // equal_range.
    return std::prev(range.second)->second;
}

bool parseArgs(const Args& args, const std::vector<std::string>& withValue,
               const std::vector<std::string>& flags, ParsedArgs& out, std::string& error) {
    auto listed = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only arguments starting with "--" are options; "-x" or a lone "-" is positional.
        if (a.rfind("--", 0) != 0) {
            out.positional.push_back(a);
            continue;
        }
        std::string name = a;
        std::optional<std::string> inlineValue;
        if (const auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
        }
        // A flag written with "=value" is not taken as a flag: it is an error unless the same name
        // is also listed as taking a value.
        if (listed(flags, name) && !inlineValue) {
            out.options.emplace(name, "");
        } else if (listed(withValue, name)) {
            if (inlineValue) {
                out.options.emplace(name, *inlineValue);
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even if it starts with "--", so "--from
                // --seed" sets --from to "--seed".
                out.options.emplace(name, args[++i]);
            } else {
                error = "option " + name + " needs a value";
                return false;
            }
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    return true;
}

bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // from_chars accepts a leading minus but no plus sign or spaces. p != end rejects trailing
    // text such as "12x", and an empty text is refused explicitly.
    if (text.empty() || ec != std::errc() || p != end || v < lo || v > hi) {
        return false;
    }
    out = v;
    return true;
}

bool parseNumberList(const std::string& text, long long lo, long long hi, std::vector<int>& out) {
    out.clear();
    std::set<int> seen;
    size_t start = 0;
    // The <= lets the empty item after a trailing comma be parsed, so "1,2," fails instead of
    // passing as "1,2". An empty text fails the same way.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long long v = 0;
        // A repeated entry fails the whole list: "1,3,1" is refused at the second 1.
        if (!parseNumber(item, lo, hi, v) || !seen.insert(static_cast<int>(v)).second) {
            return false;
        }
        out.push_back(static_cast<int>(v));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return !out.empty();
}

void StreamTurnLog::write(const std::string& text) {
    text_ += text;
    if (out_) {
        *out_ << plainLines(text);
        // Flushed at each write so the log appears as the turn runs, not only when the stream is
        // later flushed.
        out_->flush();
    }
}

std::string plainLines(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != '\r') {
            s += c;
        }
    }
    return s;
}

std::unique_ptr<Random> randomFromArgs(const ParsedArgs& p, std::string& error) {
    auto v = p.value("--seed");
    if (!v) {
        return std::make_unique<Random>();
    }
    long long seed = 0;
    // The seed is read as a signed number, so only 0..INT64_MAX is accepted even though it is
    // passed on as uint64_t.
    if (!parseNumber(*v, 0, INT64_MAX, seed)) {
        error = "--seed wants a non-negative number";
        return nullptr;
    }
    return std::make_unique<Random>(static_cast<uint64_t>(seed));
}

bool startingGoldFromArgs(const ParsedArgs& p, long long& gold, std::string& error) {
    // The default is set first so gold holds it when --gold is absent. parseNumber writes gold
    // only on success.
    gold = kDefaultStartingGold;
    if (auto v = p.value("--gold");
        v && !parseNumber(*v, kMinStartingGold, kMaxStartingGold, gold)) {
        error = "--gold wants a number 0..10000";
        return false;
    }
    return true;
}

}  // namespace kv::master
