/*
 * Reads, checks and writes the host settings file as "key = value" text. readHostSettings splits
 * each line at its first '=' and hands key and value to setHostSetting, which checks the value for
 * that key and stores it in a HostSettings. hostSettingsText renders every field back in the
 * syntax the reader accepts, and writeHostSettings stores that text in the game directory.
 */
#include "host/host_settings.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

namespace kv::host {

namespace {

// Strips blanks, tabs and carriage returns at both ends, so files with CRLF line ends parse like
// LF ones; an all-blank string gives an empty one.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Parses the whole of `text` as a decimal int within lo..hi. Empty text, a value too large for
// int, trailing characters such as "12h" and out-of-range values all fail, and `out` is written
// only on success, so a rejected value leaves the setting as it was.
bool number(const std::string& text, int lo, int hi, int& out) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || v < lo || v > hi) {
        return false;
    }
    out = v;
    return true;
}

constexpr int kMaxHours = 8760;  // a year: anything longer is a typing slip

}  // namespace

bool setHostSetting(HostSettings& s, const std::string& rawKey, const std::string& rawValue,
                    std::string& error) {
    std::string key = rawKey;
    // Hyphens count as underscores, so "every-hours" and "every_hours" name the same setting; keys
    // stay case-sensitive.
    std::replace(key.begin(), key.end(), '-', '_');
    const std::string value = trim(rawValue);
    // Both lambdas report failure through `error` and name the key in its normalised form.
    auto hours = [&](int& field) {
        if (!number(value, 0, kMaxHours, field)) {
            error = key + " wants a number of hours 0.." + std::to_string(kMaxHours);
            return false;
        }
        return true;
    };
    auto text = [&](std::string& field) {
        // Any byte below 0x20, an inner tab included, is refused, so a stored value cannot break
        // the one-setting-per-line format when hostSettingsText writes it back.
        if (std::any_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            error = key + " holds a control character";
            return false;
        }
        field = value;
        return true;
    };
    if (key == "maildir") {
        return text(s.maildir);
    }
    if (key == "www") {
        return text(s.www);
    }
    if (key == "from") {
        return text(s.from);
    }
    if (key == "every_hours") {
        return hours(s.everyHours);
    }
    if (key == "grace_hours") {
        return hours(s.graceHours);
    }
    if (key == "early") {
        // Only the exact lowercase words are accepted.
        if (value == "yes" || value == "no") {
            s.early = value == "yes";
            return true;
        }
        error = "early wants yes or no";
        return false;
    }
    if (key == "stand_in_after") {
        if (!number(value, 0, 100, s.standInAfter)) {
            error = "stand_in_after wants a number of turns 0..100";
            return false;
        }
        return true;
    }
    if (key == "remind_hours") {
        // Items are parsed into a local list first, so a bad item leaves the old remindHours
        // untouched; an empty value yields no items and clears the list.
        std::vector<int> list;
        std::stringstream in(value);
        std::string item;
        while (std::getline(in, item, ',')) {
            int h = 0;
            // Each item is trimmed, so "24, 2" is accepted, but an empty item as in "24,,2" fails
            // the number check.
            if (!number(trim(item), 1, kMaxHours, h)) {
                error = "remind_hours wants hours 1.." + std::to_string(kMaxHours) +
                        " separated by commas, e.g. 24,2";
                return false;
            }
            list.push_back(h);
        }
        // For example "2, 24,24" ends up as 24,2, the order Tick::remind relies on to find the
        // smallest threshold passed.
        std::sort(list.begin(), list.end(), std::greater<>());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        s.remindHours = list;
        return true;
    }
    // The message quotes the key as given, before hyphens were replaced.
    error = "unknown setting " + rawKey;
    return false;
}

// Fills a local HostSettings from its defaults and copies it to `out` only after every line
// parsed, so any failure leaves `out` unchanged and keys absent from the file keep their defaults;
// the file is read with a 64 KiB cap.
FileResult readHostSettings(const std::filesystem::path& gameDir, HostSettings& out) {
    const auto file = gameDir / kHostSettingsFile;
    if (!fileExists(file)) {
        return FileResult::failure(file.string() +
                                   " is missing: the game is not hosted (see host --init)");
    }
    std::vector<uint8_t> bytes;
    if (FileResult r = readFileBounded(file, 64 * 1024, bytes); !r) {
        return r;
    }
    HostSettings s;
    std::stringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        line = trim(line);
        // Blank lines and lines whose first non-blank character is '#' are skipped; a '#' later in
        // a line stays part of the value.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto eq = line.find('=');
        std::string error;
        if (eq == std::string::npos) {
            return FileResult::failure(file.string() + " line " + std::to_string(n) +
                                       ": not \"key = value\"");
        }
        // The split is at the first '=', so a value may itself contain '='; the value is trimmed
        // inside setHostSetting.
        if (!setHostSetting(s, trim(line.substr(0, eq)), line.substr(eq + 1), error)) {
            return FileResult::failure(file.string() + " line " + std::to_string(n) + ": " + error);
        }
    }
    out = s;
    return {};
}

std::string hostSettingsText(const HostSettings& s) {
    // remind_hours is joined with commas and no spaces; an empty list writes an empty value, which
    // reads back as an empty list.
    std::string remind;
    for (int h : s.remindHours) {
        remind += (remind.empty() ? "" : ",") + std::to_string(h);
    }
    return "# How korvanth-master host runs this game (see its manual page).\n"
           "maildir = " +
           s.maildir + "\nevery_hours = " + std::to_string(s.everyHours) +
           "\nearly = " + (s.early ? "yes" : "no") +
           "\ngrace_hours = " + std::to_string(s.graceHours) + "\nremind_hours = " + remind +
           "\nstand_in_after = " + std::to_string(s.standInAfter) + "\nwww = " + s.www +
           "\nfrom = " + s.from + "\n";
}

FileResult writeHostSettings(const std::filesystem::path& gameDir, const HostSettings& s) {
    const std::string text = hostSettingsText(s);
    return writeFileAtomically(gameDir / kHostSettingsFile,
                               std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace kv::host
