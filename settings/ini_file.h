// SPDX-License-Identifier: MIT
// The INI reader and writer under Z_INI: streaming single-entry reads, atomic single-entry
// writes, and several writes applied in one atomic rewrite, with bounded memory whatever the file
// holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/ini_storage.h"

namespace tumbix {

// A text read takes at most this many characters of a value (or of the list of key names).
inline constexpr std::size_t MaxValueLength = 4095;

// Only this many characters of each line are looked at; the rest of a longer line is skipped
// while streaming (and copied unchanged by a write). An entry is found only when its name and
// "=" lie within this part.
inline constexpr std::size_t MaxKeptLineLength = 64 * 1024;

// The value of the first entry `key` in the first section `section` (names matched without
// regard to ASCII letter case, blanks around names and values trimmed), cut at MaxValueLength
// characters; nothing when the file, the section or the entry is missing or cannot be read.
std::optional<std::string> ReadIniValue(IniStorage& storage, const std::string& file,
                                        const std::string& section, const std::string& key);
std::optional<std::string> ReadIniValue(const std::string& file, const std::string& section,
                                        const std::string& key);

// The names of the keys of the first section `section`, each followed by a NUL character (each
// name once, in file order), cut at MaxValueLength characters; nothing when the file or the
// section is missing.
std::optional<std::string> ReadIniKeyNames(IniStorage& storage, const std::string& file,
                                           const std::string& section);

// One entry to store: key=value in the section.
struct IniEdit {
    std::string section;
    std::string key;
    std::string value;
    // When set, the value stored is what this gives for the entry's value as a read would find
    // it at that moment (nothing when missing), instead of `value`. It runs under the write's
    // lock, so another copy of the game cannot write in between.
    std::function<std::string(const std::optional<std::string>& current)> valueFrom;
    // When set, the entry a write would replace is removed instead (and nothing is added when
    // there is none). Made only by WriteIniValues.
    bool remove = false;
};

// Whether an entry of these names is written as a line that reads back as that very entry: names
// not empty once trimmed and without line breaks, a key with no "=" that does not open like a
// comment or a section header, a section with no "]", both short enough to be looked at. Writes of
// other names are refused.
bool IsWritableEntryName(const std::string& section, const std::string& key);

// How a write ended.
enum class IniWriteResult : std::uint8_t {
    Written,
    Failed,   // the file could not be updated and is left as it was
    Refused,  // the storage leaves this file alone on purpose (IniStorage::Refusal says why)
};

// The edits in order, in one rewrite: the file is read, written to one temporary file, synced
// and renamed once; each edit replaces the first entry of its key in the first section of its
// name, or adds one after that section's last entry, or adds the section at the end of the file,
// as the file stands after the edits before it. CR and LF are removed from the names and the
// values; every other line is kept byte for byte. An edit whose names are not writable is left
// out and makes the result Failed; the others are still written.
IniWriteResult WriteIniValues(IniStorage& storage, const std::string& file,
                              const std::vector<IniEdit>& edits);

}  // namespace tumbix
