// SPDX-License-Identifier: MIT
// The INI reader and writer under Z_INI: streaming single-entry reads, atomic single-entry
// writes, and several writes applied in one atomic rewrite, with bounded memory whatever the file
// holds.
#pragma once

#include <cstddef>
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

// Store key=value in the section, creating the file, the section and the entry as needed; every
// other line of the file is kept byte for byte. CR and LF are removed from the names and the
// value. False when the file could not be updated; the old file is then left as it was.
bool WriteIniValue(IniStorage& storage, const std::string& file, const IniEdit& edit);

// The edits in order, giving exactly the bytes that WriteIniValue with each in turn would give,
// in one rewrite: the file is read once, written to one temporary file, synced and renamed once.
// False when the file could not be updated (it is then left as it was), or when an edit has an
// empty section or key (that edit alone is left out, as its own write would fail).
bool WriteIniValues(IniStorage& storage, const std::string& file, const std::vector<IniEdit>& edits);

}  // namespace tumbix
