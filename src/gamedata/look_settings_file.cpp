/*
 * Reads and writes the program directory's look settings as plain "key = value" text.
 * ReadLookSettings reads the file up to a size limit and hands the text to decodeLookSettings.
 * Decoding starts from the defaults and lets each recognised line overwrite one field.
 * WriteLookSettings turns the settings back into text with encodeLookSettings and replaces the
 * file in one atomic write. Decoding never fails: a missing, unreadable or garbled file gives the
 * defaults for whatever it does not state.
 */
#include "gamedata/look_settings_file.h"

#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/file_io.h"

namespace kv {

namespace {

// Strips blanks, tabs and carriage returns from both ends, so a line saved with CRLF endings, or
// padded around the "=", still matches a key exactly.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Only the two spellings a choice is written with count; anything else
// leaves the choice as it was.
void readChoice(std::string_view value, std::string_view on, std::string_view off, bool& field) {
    if (value == on) {
        field = true;
    } else if (value == off) {
        field = false;
    }
}

// Two or three small letters, or "desktop" for none.
void readLanguage(std::string_view value, std::string& field) {
    // "desktop" empties the field, which encodeLookSettings writes back as "desktop". A code must
    // be 2 or 3 letters a..z, so "DE", "d" or "deu1" leave the language as it was.
    if (value == "desktop") {
        field.clear();
        return;
    }
    if (value.size() < 2 || value.size() > 3) {
        return;
    }
    for (const char c : value) {
        if (c < 'a' || c > 'z') {
            return;
        }
    }
    field = std::string(value);
}

}  // namespace

LookSettings decodeLookSettings(std::string_view text) {
    LookSettings s;
    // Splits on '\n'. The last line need not end with one: npos takes the rest of the text and
    // empties it, which ends the loop.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = trimmed(line);
        const size_t eq = line.find('=');
        // Comments, blank lines and lines without "=" are skipped, and an unknown key falls
        // through every branch below. Later lines win: "scale = fit" after "scale = 1:1" leaves
        // oneToOne false.
        if (line.empty() || line.front() == '#' || eq == std::string_view::npos) {
            continue;
        }
        // The key is split at the first "=", so "family marks" keeps its inner blank and only the
        // value's ends are trimmed.
        const std::string_view key = trimmed(line.substr(0, eq));
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (key == "scale") {
            readChoice(value, "1:1", "fit", s.oneToOne);
        } else if (key == "contrast") {
            readChoice(value, "high", "normal", s.highContrast);
        } else if (key == "family marks") {
            readChoice(value, "on", "off", s.familyMarks);
        } else if (key == "language") {
            readLanguage(value, s.language);
        }
    }
    return s;
}

std::string encodeLookSettings(const LookSettings& s) {
    // Each setting is written in a spelling that readChoice or readLanguage accepts, and the "#"
    // lines are skipped when read. So decoding this text gives back the same choices, and the same
    // language when it is empty or 2-3 small letters.
    std::string text = "# How KORVANTH shows its screens (Options).\n";
    text += "# scale: fit (grow with the window) or 1:1\n";
    text += std::string("scale = ") + (s.oneToOne ? "1:1" : "fit") + "\n";
    text += "# contrast: normal or high\n";
    text += std::string("contrast = ") + (s.highContrast ? "high" : "normal") + "\n";
    text += "# family marks: on or off\n";
    text += std::string("family marks = ") + (s.familyMarks ? "on" : "off") + "\n";
    text += "# language: desktop (the desktop's), en, de, fr or es\n";
    text += "language = " + (s.language.empty() ? std::string("desktop") : s.language) + "\n";
    return text;
}

LookSettings ReadLookSettings(const std::filesystem::path& programDir) {
    std::vector<uint8_t> bytes;
    const std::filesystem::path file = programDir / kLookSettingsFileName;
    // Any failure to find or read the file gives the defaults rather than an error.
    if (!fileExists(file) || !readFileBounded(file, kLookSettingsMaxBytes, bytes)) {
        return LookSettings{};
    }
    return decodeLookSettings(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool WriteLookSettings(const std::filesystem::path& programDir, const LookSettings& s) {
    // Only the ok flag of writeFileAtomically's result is returned; its reason is not passed on.
    const std::string text = encodeLookSettings(s);
    return writeFileAtomically(
               programDir / kLookSettingsFileName,
               std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        .ok;
}

}  // namespace kv
