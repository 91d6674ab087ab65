// SPDX-License-Identifier: MIT
// Z_INI: the game's reads and writes of single settings entries, and the window placement texts.
#include "settings/z_ini.h"

#include <algorithm>
#include <cmath>
#include <limits>
#ifndef __EMSCRIPTEN__
#include <locale>
#include <sstream>
#endif

#include "settings/ini_file.h"
#include "settings/z_always.h"
#include "text/words.h"

namespace tumbix {

namespace {

// The "name" a caller passes to GetIniStr to list the keys of a section.
constexpr const char* KeyListName = "(NULL)";

// A name of blanks and line breaks only can never match or be written, so it is refused like an
// empty one.
bool IsEmptyName(const std::string& name) {
    for (char c : name) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

std::string UpdateFailedText(const std::string& file) {
    return Fill(Tr("Settings", "Error updating file %1"), {file});
}

std::string NameText(const std::string& section, const std::string& key) {
    return "<" + section + "><" + key + ">";
}

// Numbers beyond the 16-bit range come only from hand-edited files; they are clamped to the
// nearest end of the range (-32768 or 32767) rather than wrapped or refused.
int16_t ClampToInt16(double x) {
    if (std::isnan(x)) return 0;
    if (x <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (x >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(x);
}

// The integer a stored value begins with: an optional "-" and decimal digits, up to the first
// other character; 0 when it does not begin that way. Clamped to the 16-bit range.
int16_t LeadingInt16(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Saturate well past the range, so a long run of digits cannot overflow.
        if (magnitude < 1000000) magnitude = magnitude * 10 + (text[i] - '0');
    }
    return ClampToInt16(static_cast<double>(negative ? -magnitude : magnitude));
}
}  // namespace

std::string Z_INI::GetIniStr(const std::string& section, const std::string& key,
                             const std::string& def, const std::string& file, bool writeBack) {
    if (IsEmptyName(section) || IsEmptyName(key)) {
        ReportTrappedError(notifier_, "UINI-GIS", NameText(section, key), false);
        return "";
    }
    if (RefusedForReading(file)) return def;
    const bool keyList = key == KeyListName;
    std::string text = (keyList ? ReadIniKeyNames(storage_, file, section)
                                : ReadIniValue(storage_, file, section, key))
                           .value_or(MissingTextMarker);
    if (text != MissingTextMarker) return text;
    // Storing a default under the listing name would create a bogus "(NULL)" entry.
    if (writeBack && !keyList) PutIniStr(section, key, def, file);
    return def;
}

int16_t Z_INI::GetIniInt(const std::string& section, const std::string& key, int16_t def,
                         const std::string& file, bool writeBack) {
    if (RefusedForReading(file)) return def;
    std::optional<std::string> text = ReadIniValue(storage_, file, section, key);
    int16_t value = text ? LeadingInt16(*text) : MissingIntMarker;
    if (value != MissingIntMarker) return value;
    if (writeBack) PutIniInt(section, key, def, file);
    return def;
}

bool Z_INI::GetIniFlag(const std::string& section, const std::string& key, bool def,
                       const std::string& file, bool writeBack) {
    std::string s = GetIniStr(section, key, def ? "Y" : "N", file, writeBack);
    return !s.empty() && (s[0] == 'Y' || s[0] == 'y');
}

bool Z_INI::PutIniStr(const std::string& section, const std::string& key, const std::string& value,
                      const std::string& file) {
    return Write(IniEdit{section, key, value, nullptr}, file);
}

bool Z_INI::RaiseIniInt(const std::string& section, const std::string& key, int16_t value,
                        const std::string& file) {
    IniEdit edit{section, key, std::to_string(value), nullptr};
    edit.valueFrom = [value](const std::optional<std::string>& current) {
        // Read as GetIniInt reads it: a missing entry or the marker holds no value.
        const int16_t stored = current ? LeadingInt16(*current) : MissingIntMarker;
        return std::to_string(stored != MissingIntMarker && stored > value ? stored : value);
    };
    return Write(std::move(edit), file);
}

bool Z_INI::RefusedForReading(const std::string& file) {
    const IniRefusal refusal = storage_.Refusal(file);
    // A link that is not the player's is still read: only a write through it is refused.
    if (refusal != IniRefusal::TooLarge) return false;
    Announce(file, refusal);
    return true;
}

void Z_INI::Announce(const std::string& file, IniRefusal refusal) {
    if (refusal == IniRefusal::None) return;
    for (const auto& told : announced_) {
        if (told.first == file && told.second == refusal) return;
    }
    announced_.emplace_back(file, refusal);
    notifier_.ShowMessage(refusal == IniRefusal::TooLarge ? TooLargeText(file) : ForeignLinkText(file));
}

void Z_INI::DeleteIniEntry(const std::string& section, const std::string& key,
                           const std::string& file) {
    IniEdit edit{section, key, "", nullptr};
    edit.remove = true;
    Write(std::move(edit), file);
}

bool Z_INI::Write(IniEdit edit, const std::string& file) {
    if (IsEmptyName(edit.section) || IsEmptyName(edit.key) ||
        !IsWritableEntryName(edit.section, edit.key)) {
        ReportTrappedError(notifier_, "UINI-PISTR", NameText(edit.section, edit.key), false);
        return false;
    }
    pending_.push_back(PendingWrite{file, std::move(edit)});
    if (sequenceDepth_ > 0) return true;
    return ApplyPending();
}

bool Z_INI::ApplyPending() {
    std::vector<PendingWrite> pending = std::move(pending_);
    pending_.clear();
    if (pending.empty()) return true;
    if (!folderToCreate_.empty()) storage_.MakeFolders(folderToCreate_);
    // One rewrite per file, in the order the files were first written; the game has only one.
    std::vector<std::string> files;
    for (const PendingWrite& w : pending) {
        if (std::find(files.begin(), files.end(), w.file) == files.end()) files.push_back(w.file);
    }
    std::optional<std::string> failed;
    bool written = true;
    for (const std::string& file : files) {
        std::vector<IniEdit> edits;
        for (PendingWrite& w : pending) {
            if (w.file == file) edits.push_back(std::move(w.edit));
        }
        switch (WriteIniValues(storage_, file, edits)) {
            case IniWriteResult::Written:
                notifier_.SettingsSaved(file);
                break;
            case IniWriteResult::Refused:
                written = false;
                Announce(file, storage_.Refusal(file));
                break;
            case IniWriteResult::Failed:
                written = false;
                if (!failed) failed = file;
                break;
        }
    }
    // A file that stays unwritable is told once, not at every save, until a save gets through.
    if (failed && !failing_) notifier_.ShowMessage(UpdateFailedText(*failed));
    if (failed) {
        failing_ = true;
    } else if (written) {
        failing_ = false;
    }
    lastSaveWritten_ = written;
    return written;
}

bool Z_INI::PutIniInt(const std::string& section, const std::string& key, int16_t value,
                      const std::string& file) {
    return PutIniStr(section, key, std::to_string(value), file);
}

bool Z_INI::PutIniFlag(const std::string& section, const std::string& key, bool value,
                       const std::string& file) {
    return PutIniStr(section, key, value ? "Y" : "N", file);
}

std::string TooLargeText(const std::string& file) {
    return Fill(Tr("Settings", "The settings file %1 is larger than 64 MB."), {file}) + LineBreak +
           Tr("Settings", "The game leaves it as it is and plays with its default settings.");
}

std::string ForeignLinkText(const std::string& file) {
    return Fill(Tr("Settings", "The settings file %1 is a link that is not yours, or leads to a "
                               "file that is not yours."),
                {file}) +
           LineBreak + Tr("Settings", "The game will not write there; this run's changes are not kept.");
}

std::string NextToken(const std::string& separator, std::string& text) {
    std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        std::string all = std::move(text);
        text.clear();
        return all;
    }
    std::string token = text.substr(0, at);
    text.erase(0, at + separator.size());
    return token;
}

#ifndef __EMSCRIPTEN__
// Window placements: the page has no windows to place, and its module need not carry the C++
// streams and locales LeadingDecimal reads with.
namespace {

// Placements beyond the 32-bit range come only from hand-edited files; clamped as ClampToInt16
// clamps.
int32_t ClampToInt32(double x) {
    if (std::isnan(x)) return 0;
    if (x <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (x >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(x);
}

// Halfway values go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14.
double RoundHalfEven(double x) {
    double r = std::floor(x);
    double d = x - r;
    if (d > 0.5 || (d == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r;
}

// The decimal number a token begins with ("12", "-120", "12.5", ".5"), read the same whatever
// the process locale; 0 when it begins with none.
double LeadingDecimal(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    // A stream in the classic locale always reads "." as the decimal point and rounds correctly;
    // it takes the place of std::from_chars, which not every standard library has for doubles.
    std::istringstream in(text.substr(start, i - start));
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;  // too many digits for a double: the stream gives the largest value
    return negative ? -value : value;
}

}  // namespace

int16_t NextTokenInt(const std::string& separator, std::string& text, int16_t def) {
    std::string token = NextToken(separator, text);
    if (token.empty()) return def;
    return ClampToInt16(RoundHalfEven(LeadingDecimal(token)));
}

int32_t NextTokenLong(const std::string& separator, std::string& text, int32_t def) {
    std::string token = NextToken(separator, text);
    if (token.empty()) return def;
    return ClampToInt32(RoundHalfEven(LeadingDecimal(token)));
}

std::optional<FormPosition> RestoreFormPosn(Z_INI& ini, const std::string& file,
                                            const std::string& windowName) {
    std::string v = ini.GetIniStr("PosnSize", windowName, "", file, false);
    if (v.empty()) return std::nullopt;
    FormPosition posn;
    posn.left = NextTokenLong(" ", v, 0);
    posn.top = NextTokenLong(" ", v, 0);
    return posn;
}

std::string FormPosnText(double left, double top, double width, double height) {
    auto num = [](double x) { return std::to_string(ClampToInt32(RoundHalfEven(x))); };
    return num(left) + " " + num(top) + " " + num(width) + " " + num(height);
}

void SaveFormPosn(Z_INI& ini, const std::string& file, const std::string& windowName,
                  bool normalState, double left, double top, double width, double height) {
    if (!normalState) return;
    ini.PutIniStr("PosnSize", windowName, FormPosnText(left, top, width, height), file);
}
#endif

}  // namespace tumbix
