// The INI reader and writer under Z_INI: streaming single-entry reads and atomic single-entry
// writes of a settings file, with bounded memory whatever the file holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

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
std::optional<std::string> ReadIniValue(const std::string& file, const std::string& section,
                                        const std::string& key);

// The names of the keys of the first section `section`, each followed by a NUL character (each
// name once, in file order), cut at MaxValueLength characters; nothing when the file or the
// section is missing.
std::optional<std::string> ReadIniKeyNames(const std::string& file, const std::string& section);

// Store key=value in the section, creating the file, the section and the entry as needed; every
// other line of the file is kept byte for byte. CR and LF are removed from the names and the
// value. False when the file could not be updated; the old file is then left as it was.
bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace tumbix
