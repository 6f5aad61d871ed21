/*
 * Reads and updates a family's notes file record by record. Reading takes at most the file's
 * nominal size and decodes one record. The write paths load the whole file through loadForUpdate,
 * change records in memory with encodeNote, and write everything back atomically. emptyNotesFile
 * supplies both a fresh file and the tail that completes a short one.
 */
#include "gamedata/notes_file.h"

#include <algorithm>

namespace kv {

namespace {

// A notes file is never meant to be larger; anything a damaged or foreign
// file holds beyond this is kept as it is but never read.
constexpr size_t kMaxNotesRead = 16 * 1024 * 1024;

// A missing file starts as all empty notes. A short one gets the matching tail of an empty file,
// so every record exists before encodeNote runs; encodeNote ignores a buffer under kNotesFileSize.
// Bytes read past the nominal size are written back unchanged.
FileResult loadForUpdate(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    if (!fileExists(file)) {
        bytes = emptyNotesFile();
        return {};
    }
    if (FileResult r = readFileBounded(file, kMaxNotesRead, bytes); !r) {
        return r;
    }
    if (bytes.size() < kNotesFileSize) {
        const std::vector<uint8_t> empty = emptyNotesFile();
        bytes.insert(bytes.end(), empty.begin() + static_cast<long>(bytes.size()), empty.end());
    }
    return {};
}

}  // namespace

std::vector<uint8_t> emptyNotesFile() {
    std::vector<uint8_t> bytes(kNotesFileSize, ' ');
    for (size_t r = 0; r < kNotesRecordCount; ++r) {
        // Only the flag byte of each record is set to 0; the 499 text bytes stay blank.
        bytes[r * kNotesRecordSize] = 0;
    }
    return bytes;
}

std::string decodeNote(std::span<const uint8_t> file, int notesKey) {
    if (!isNotesKey(notesKey)) {
        return {};
    }
    // Key n starts at (n-1)*500. Key 31, the first ship, starts at byte 15000.
    const size_t at = static_cast<size_t>(notesKey - 1) * kNotesRecordSize;
    // The text comes back with its padding blanks, which are not stripped.
    if (file.size() < at + kNotesRecordSize || file[at] != 1) {
        return {};
    }
    return std::string(file.begin() + static_cast<long>(at + 1),
                       file.begin() + static_cast<long>(at + kNotesRecordSize));
}

void encodeNote(std::vector<uint8_t>& file, int notesKey, const std::string& text) {
    if (!isNotesKey(notesKey) || file.size() < kNotesFileSize) {
        return;
    }
    const size_t at = static_cast<size_t>(notesKey - 1) * kNotesRecordSize;
    // An empty text clears the flag, and putPaddedText blanks the whole text area.
    file[at] = text.empty() ? 0 : 1;
    putPaddedText(std::span(file).subspan(at + 1, kNotesTextWidth), text);
}

FileResult WriteNote(const std::filesystem::path& notesFile, int notesKey,
                     const std::string& text) {
    if (!isNotesKey(notesKey)) {
        return FileResult::failure("no note has the key " + std::to_string(notesKey));
    }
    std::vector<uint8_t> bytes;
    if (FileResult r = loadForUpdate(notesFile, bytes); !r) {
        return r;
    }
    encodeNote(bytes, notesKey, text);
    return writeFileAtomically(notesFile, bytes);
}

std::string ReadNote(const std::filesystem::path& notesFile, int notesKey) {
    if (!isNotesKey(notesKey)) {
        return {};
    }
    std::vector<uint8_t> bytes;
    if (!readFileBounded(notesFile, kNotesFileSize, bytes)) {
        return {};
    }
    return decodeNote(bytes, notesKey);
}

FileResult clearNotes(const std::filesystem::path& notesFile, const std::vector<int>& notesKeys) {
    std::vector<uint8_t> bytes;
    const bool existed = fileExists(notesFile);
    if (FileResult r = loadForUpdate(notesFile, bytes); !r) {
        return r;
    }
    // The copy is taken only for an existing file, because a new file must be written even when
    // nothing changes. For example, clearing key 5 of a missing file still creates the file.
    std::vector<uint8_t> before = existed ? bytes : std::vector<uint8_t>{};
    for (int key : notesKeys) {
        // Keys outside 1..237 are ignored here by encodeNote rather than refused, as WriteNote
        // does.
        encodeNote(bytes, key, {});
    }
    if (existed && bytes == before) {
        return {};  // nothing to change: no write
    }
    return writeFileAtomically(notesFile, bytes);
}

}  // namespace kv
