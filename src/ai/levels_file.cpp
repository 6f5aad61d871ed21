/*
 * Reads and writes each family's level name as plain text lines of the form "family = level".
 * Parsing keeps only lines whose key is one digit from 1 to 8. Each value is normalised through
 * levelName, so the array holds either a level's own spelling or an empty string for Classic and
 * unknown names. Writing emits the same header and lines, and removes the file when no family has
 * a non-classic level.
 */
#include "ai/levels_file.h"

#include <string_view>

#include "ai/computer_level.h"

namespace kv {

namespace {

std::string trimmed(std::string_view s) {
    // Only spaces, tabs and carriage returns are trimmed, so CRLF lines parse like LF lines.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// The level's own spelling, "" for Classic or an unknown name.
std::string levelName(const std::string& name) {
    const ComputerLevel* level = findComputerLevel(name);
    return level == nullptr || level->classic() ? std::string() : level->name();
}

}  // namespace

std::array<std::string, kFamilyCount> parseLevelsText(std::string_view text) {
    std::array<std::string, kFamilyCount> levels{};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string line = trimmed(text.substr(start, end - start));
        // start moves past the newline before any skip; a last line without a newline ends the
        // loop at text.size() + 1.
        start = end + 1;
        const size_t eq = line.find('=');
        // Blank lines, lines starting with '#' and lines without '=' are skipped. A later line for
        // the same family overwrites an earlier one.
        if (line.empty() || line[0] == '#' || eq == std::string::npos) {
            continue;
        }
        const std::string family = trimmed(std::string_view(line).substr(0, eq));
        // Only a single digit is accepted: "9", "0" or "12" are ignored.
        if (family.size() == 1 && family[0] >= '1' && family[0] <= '8') {
            levels[static_cast<size_t>(family[0] - '1')] = levelName(trimmed(line.substr(eq + 1)));
        }
    }
    return levels;
}

std::array<std::string, kFamilyCount> readLevelsFile(const std::filesystem::path& directory) {
    std::vector<uint8_t> bytes;
    // When the bounded read fails, every family reads as Classic.
    if (!readFileBounded(directory / kLevelsFileName, 16 * 1024, bytes)) {
        return {};
    }
    return parseLevelsText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string levelsText(const std::array<std::string, kFamilyCount>& levels) {
    std::string text =
        "# Computer level of each family the computer plays; Classic when not named\n";
    for (int f = 1; f <= kFamilyCount; ++f) {
        const std::string name = levelName(levels[f - 1]);
        if (!name.empty()) {
            text += std::to_string(f) + " = " + name + "\n";
        }
    }
    return text;
}

FileResult writeLevelsFile(const std::filesystem::path& directory,
                           const std::array<std::string, kFamilyCount>& levels) {
    std::string text =
        "# Computer level of each family the computer plays; Classic when not named\n";
    bool any = false;
    for (int f = 1; f <= kFamilyCount; ++f) {
        const std::string name = levelName(levels[f - 1]);
        if (!name.empty()) {
            text += std::to_string(f) + " = " + name + "\n";
            any = true;
        }
    }
    const std::filesystem::path file = directory / kLevelsFileName;
    // With no family to write, the file is removed. Removing a file that does not exist sets no
    // error code, so that case also succeeds.
    if (!any) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (ec) {
            return FileResult::failure("cannot remove " + file.string() + ": " + ec.message());
        }
        return {};
    }
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return writeFileAtomically(file, bytes);
}

bool parseLevelChoice(const std::string& text, std::array<std::string, kFamilyCount>& levels,
                      std::string& error) {
    const size_t eq = text.find('=');
    // The text must start with one digit and have its first '=' at index 1: "3=Warlord" passes,
    // but "3 = Warlord" and "10=Squire" do not. Empty text fails before text[0] is read.
    if (eq != 1 || text[0] < '1' || text[0] > '8') {
        error = "--level wants F=NAME with a family number 1..8";
        return false;
    }
    const std::string name = text.substr(2);
    if (findComputerLevel(name) == nullptr) {
        std::string known;
        for (const ComputerLevel* level : computerLevels()) {
            // The error lists every known level name, Classic included.
            known += (known.empty() ? "" : ", ") + level->name();
        }
        error = "--level: no level called '" + name + "' (levels: " + known + ")";
        return false;
    }
    // Classic is accepted here but stored as an empty name.
    levels[static_cast<size_t>(text[0] - '1')] = levelName(name);
    return true;
}

}  // namespace kv
