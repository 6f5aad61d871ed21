#pragma once
// A family's notes: 237 records of 500 bytes, a flag byte (1 = holds text)
// and 499 characters padded with blanks. Record n is the note of notesKey n:
// armies 1..30, ships 31..60, spies 61..90, map areas 91..236.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gamedata/file_io.h"

namespace kv {

constexpr int kNotesRecordCount = 237;
constexpr int kNotesRecordSize = 500;
constexpr int kNotesTextWidth = 499;
constexpr size_t kNotesFileSize = size_t{kNotesRecordCount} * kNotesRecordSize;

constexpr int notesKeyOfArmy(int n) {
    return n;
}
constexpr int notesKeyOfShip(int n) {
    return 30 + n;
}
constexpr int notesKeyOfSpy(int n) {
    return 60 + n;
}
constexpr int notesKeyOfArea(int area) {
    return 90 + area;
}
constexpr bool isNotesKey(int key) {
    return key >= 1 && key <= kNotesRecordCount;
}

// An empty text stores flag 0 and blanks; any other text flag 1 and the text
// cut or padded to 499 characters. Only that record changes; a missing file
// is created with every note empty, a short one completed with empty notes.
FileResult WriteNote(const std::filesystem::path& notesFile, int notesKey, const std::string& text);
// The 499 stored characters when the flag is 1, else (or when the file or the
// record is missing) the empty text.
std::string ReadNote(const std::filesystem::path& notesFile, int notesKey);

// Empties several notes with one write (creating the file when missing).
FileResult clearNotes(const std::filesystem::path& notesFile, const std::vector<int>& notesKeys);

std::vector<uint8_t> emptyNotesFile();
std::string decodeNote(std::span<const uint8_t> file, int notesKey);
// Puts the note into an in-memory file of at least kNotesFileSize bytes.
void encodeNote(std::vector<uint8_t>& file, int notesKey, const std::string& text);

}  // namespace kv
