// SPDX-License-Identifier: MIT
// The properties both settings fuzz targets check: any bytes as the file's contents, then every
// read and write the game makes of it, one by one and in one save sequence. Each write must read
// back as written and change nothing but its own line, and the sequence must give the bytes of
// the writes one by one in one rewrite.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_file.h"
#include "settings/ini_storage.h"
#include "settings/notifier.h"
#include "settings/z_always.h"
#include "settings/z_ini.h"
#include "tests/fuzz/settings_properties.h"

namespace tumbix::fuzz {

namespace {

[[noreturn]] void Broken(const char* what, int line) {
    std::fprintf(stderr, "settings fuzz: broken property at line %d: %s\n", line, what);
    std::abort();
}
#define CHECK(cond)                                 \
    do {                                            \
        if (!(cond)) Broken(#cond, __LINE__);       \
    } while (0)

// Every game key is valid and every write goes to a writable file, so any message is a fault,
// but for the refusal of a name that would not read back, when it is expected.
class FailingNotifier : public Notifier {
public:
    std::string expected;
    void ShowMessage(const std::string& text) override {
        if (!expected.empty() && text == expected) return;
        std::fprintf(stderr, "settings fuzz: unexpected message: %s\n", text.c_str());
        std::abort();
    }
    void EndProgramNow() override { Broken("EndProgramNow", __LINE__); }
};

struct GameEntry {
    std::string section;
    std::string key;
};

std::vector<GameEntry> GameEntries() {
    std::vector<GameEntry> entries = {{"General", "LastLevel"}, {"General", "Sounds"},
                                      {"PosnSize", "frmMain"}, {"PosnSize", "frmTutorial"}};
    for (int level = 1; level <= 25; ++level) entries.push_back({"Scores", "L" + std::to_string(level)});
    return entries;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string WithoutLineBreaks(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != '\r' && c != '\n') out.push_back(c);
    }
    return out;
}

// The stored text is missing when absent or equal to the text marker.
bool Missing(const std::optional<std::string>& raw) { return !raw || *raw == MissingTextMarker; }

// An independent reading of the integer rule: "-" and digits from the start, clamped to 16 bits,
// the integer marker standing for a missing entry.
int16_t ExpectedInt(const std::optional<std::string>& raw, int16_t def) {
    if (!raw) return def;
    std::size_t i = 0;
    bool negative = i < raw->size() && (*raw)[i] == '-';
    if (negative) ++i;
    long long magnitude = 0;
    for (; i < raw->size() && (*raw)[i] >= '0' && (*raw)[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + ((*raw)[i] - '0'), 1000000LL);
    }
    long long v = negative ? -magnitude : magnitude;
    v = std::max<long long>(std::min<long long>(v, 32767), -32768);
    return v == MissingIntMarker ? def : static_cast<int16_t>(v);
}

bool LeadingY(const std::string& s) { return !s.empty() && (s[0] == 'Y' || s[0] == 'y'); }

// The lines of a text, each with its LF; views into it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t lf = text.find('\n', at);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// True when `line` is an entry line of `key` (the line the write may replace).
bool IsEntryOf(std::string_view line, const std::string& key) {
    std::size_t eq = line.find('=');
    return eq != std::string::npos && SameLetters(TrimBlanks(line.substr(0, eq)), key);
}

bool DiffIsOneEntry(const std::vector<std::string_view>& before,
                    const std::vector<std::string_view>& after, std::string_view newLine,
                    std::string_view header, const std::string& key, bool insertOnlyAtEnd) {
    std::size_t p = 0;
    while (p < before.size() && p < after.size() && before[p] == after[p]) ++p;
    std::size_t s = 0;
    while (s < std::min(before.size(), after.size()) - p &&
           before[before.size() - 1 - s] == after[after.size() - 1 - s]) {
        ++s;
    }
    const std::size_t midBefore = before.size() - s - p;
    const std::size_t midAfter = after.size() - s - p;
    if (insertOnlyAtEnd && p != before.size()) return false;
    if (midBefore == 0 && midAfter == 0) {
        // Rewritten with the value it already had.
        return std::find(before.begin(), before.end(), newLine) != before.end();
    }
    if (midBefore == 1) return midAfter == 1 && after[p] == newLine && IsEntryOf(before[p], key);
    if (midBefore != 0) return false;
    return (midAfter == 1 && after[p] == newLine) ||
           (midAfter == 2 && after[p] == header && after[p + 1] == newLine);
}

// Only the entry's line changes, or its line is added (after its section's header when that is
// new too, and after a CR LF that ends a last line that had none).
bool OnlyTheEntryChanged(const std::string& before, const std::string& after,
                         const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::string newLine = key + "=" + WithoutLineBreaks(value) + "\r\n";
    const std::string header = "[" + section + "]\r\n";
    const std::vector<std::string_view> linesAfter = Lines(after);
    if (DiffIsOneEntry(Lines(before), linesAfter, newLine, header, key, false)) return true;
    if (before.empty() || before.back() == '\n') return false;
    const std::string ended = before + "\r\n";
    return DiffIsOneEntry(Lines(ended), linesAfter, newLine, header, key, true);
}

// The value the game's rounding gives: to the nearest integer, halves to even, in 32 bits.
int32_t ExpectedPlacement(double x) {
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(x);
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

uint64_t Hash(const uint8_t* data, std::size_t size) {
    uint64_t h = 1469598103934665603ULL;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ULL;
    return h;
}

using Snapshot = std::vector<std::optional<std::string>>;

// Every read of each entry agrees with its raw value (`raws`, read before) and with the rules.
void CheckReads(Scratch& s, Z_INI& ini, const std::vector<GameEntry>& entries,
                const Snapshot& raws, bool hasNul) {
    const std::string& file = s.File();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GameEntry& e = entries[i];
        const std::optional<std::string>& raw = raws[i];
        const std::string text = ini.GetIniStr(e.section, e.key, "dflt", file, false);
        CHECK(text == (Missing(raw) ? std::string("dflt") : *raw));
        CHECK(text.size() <= MaxValueLength);
        CHECK(ini.GetIniInt(e.section, e.key, 1, file, false) == ExpectedInt(raw, 1));
        CHECK(ini.GetIniFlag(e.section, e.key, true, file, false) ==
              (Missing(raw) ? true : LeadingY(*raw)));
    }
    for (const char* window : {"frmMain", "frmTutorial"}) {
        const bool stored = !ini.GetIniStr("PosnSize", window, "", file, false).empty();
        CHECK(RestoreFormPosn(ini, file, window).has_value() == stored);
    }
    for (const char* section : {"General", "Scores", "PosnSize"}) {
        const std::string names = ini.GetIniStr(section, "(NULL)", "dflt", file, false);
        CHECK(names.size() <= MaxValueLength);
        // A NUL inside a key name would split it in the list, so the names are checked only
        // when the file holds none.
        if (hasNul || names == "dflt") continue;
        std::vector<std::string> listed;
        std::size_t at = 0;
        while (at < names.size()) {
            std::size_t nul = names.find('\0', at);
            if (nul == std::string::npos) break;  // a name cut at the length limit
            listed.push_back(names.substr(at, nul - at));
            at = nul + 1;
        }
        for (std::size_t i = 0; i < listed.size(); ++i) {
            CHECK(!listed[i].empty());
            CHECK(ReadIniValue(s.Storage(), file, section, listed[i]).has_value());
            for (std::size_t j = 0; j < i; ++j) CHECK(!SameLetters(listed[i], listed[j]));
        }
    }
}

Snapshot ReadEntries(Scratch& s, const std::vector<GameEntry>& entries) {
    Snapshot values;
    for (const GameEntry& e : entries) {
        values.push_back(ReadIniValue(s.Storage(), s.File(), e.section, e.key));
    }
    return values;
}

std::size_t EntryIndex(const std::vector<GameEntry>& entries, const std::string& section,
                       const std::string& key) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].section == section && entries[i].key == key) return i;
    }
    Broken("no such game entry", __LINE__);
}

// One write the game makes and what it must leave in the file.
struct PlannedWrite {
    enum Kind {
        OneLine,  // changes its own line alone, to `storedText`, and reads back by `readBack`
        Nothing,  // leaves the file as it was
        Unruled,  // a name no game write uses: written when it reads back, else refused
    };
    Kind kind;
    std::string section, key;
    std::function<std::string()> storedText;
    std::function<void(Z_INI&)> write;
    std::function<void(Z_INI&)> readBack;
};

// Runs one write and checks the file afterwards against the file before it; `values` holds what
// every game entry read before the write and is brought up to date.
void CheckWrite(Scratch& s, Z_INI& ini, const std::vector<GameEntry>& entries, Snapshot& values,
                const PlannedWrite& w) {
    const std::string before = s.Get();
    const std::string expectedText = w.kind == PlannedWrite::OneLine ? w.storedText() : "";
    w.write(ini);
    const std::string after = s.Get();
    CHECK(s.FileCount() == 1);
    if (w.kind == PlannedWrite::Nothing) {
        CHECK(after == before);
        return;
    }
    Snapshot now = ReadEntries(s, entries);
    if (w.kind == PlannedWrite::OneLine) {
        CHECK(OnlyTheEntryChanged(before, after, w.section, w.key, expectedText));
        w.readBack(ini);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const GameEntry& e = entries[i];
            if (e.section != w.section || e.key != w.key) CHECK(now[i] == values[i]);
        }
    }
    values = std::move(now);
}

// Blanks and line breaks only make no name; such a write is a trapped error, not a save.
std::string SomeName(std::string name) {
    for (char c : name) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return name;
    }
    return "n" + name;
}

}  // namespace

void CheckSettingsInput(Scratch& s, const uint8_t* data, std::size_t size, EntryChecks checks) {
    static const std::vector<GameEntry> allEntries = GameEntries();
    FailingNotifier notifier;
    Z_INI ini(notifier, s.Storage());
    const std::string& file = s.File();

    const std::string content(reinterpret_cast<const char*>(data), size);
    s.Put(content);
    const bool hasNul = content.find('\0') != std::string::npos;

    // Values of each kind of write, drawn from the input so the fuzzer can steer them.
    const uint64_t h = Hash(data, size);
    const auto lastLevel = static_cast<int16_t>(h & 0xffff);
    const std::string scoreKey = "L" + std::to_string(1 + (h >> 16) % 25);
    const auto score = static_cast<int16_t>((h >> 21) & 0xffff);
    const std::string raisedKey = "L" + std::to_string(1 + (h >> 45) % 25);
    const auto raised = static_cast<int16_t>((h >> 48) & 0xffff);
    const bool sounds = (h >> 37) & 1;
    const std::string text = content.substr(0, 64);
    // Halves and values past 16 bits, and now and then past 32 bits.
    const double left = static_cast<double>(static_cast<int32_t>(h >> 32)) / 2.0 *
                        (((h >> 3) & 7) == 0 ? 1e4 : 1.0);
    const double top = static_cast<double>(static_cast<int16_t>(h >> 40)) * 3.5;
    const double width = static_cast<double>((h >> 8) & 0xffff) + 0.5;
    const double height = static_cast<double>((h >> 24) & 0xff) + 1.5;
    // Names cut from the input: with "=", "[", "]" or ";" in them they make lines that read back
    // as something else.
    const std::size_t cut = size == 0 ? 0 : (h >> 11) % size;
    const std::string oddSection = SomeName(content.substr(cut, 1 + (h >> 5) % 6));
    const std::string oddKey = SomeName(content.substr(size - cut, 1 + (h >> 17) % 6));
    if (!IsWritableEntryName(oddSection, oddKey)) {
        notifier.expected = TrappedErrorText("UINI-PISTR", "<" + oddSection + "><" + oddKey + ">", false);
    }

    // The game entries whose reads are checked, before and after each write.
    std::vector<GameEntry> entries = allEntries;
    if (checks == EntryChecks::Sample) {
        entries.resize(4);  // the sections General and PosnSize
        for (const std::string& key : {scoreKey, raisedKey, "L" + std::to_string(1 + (h >> 53) % 25),
                                       "L" + std::to_string(1 + (h >> 58) % 25)}) {
            const GameEntry score{"Scores", key};
            if (std::none_of(entries.begin(), entries.end(), [&](const GameEntry& e) {
                    return e.section == score.section && e.key == score.key;
                })) {
                entries.push_back(score);
            }
        }
    }

    Snapshot values = ReadEntries(s, entries);
    CheckReads(s, ini, entries, values, hasNul);
    CHECK(s.Get() == content);  // reads never write

    auto intWrite = [&](const std::string& section, const std::string& key, int16_t value) {
        return PlannedWrite{PlannedWrite::OneLine, section, key,
                            [value] { return std::to_string(value); },
                            [=, &file](Z_INI& z) { z.PutIniInt(section, key, value, file); },
                            [=, &file](Z_INI& z) {
                                const int16_t expected = value == MissingIntMarker ? 7 : value;
                                CHECK(z.GetIniInt(section, key, 7, file, false) == expected);
                            }};
    };
    // What RaiseIniInt leaves: the stored integer when it is higher, else the value.
    const std::size_t raisedIndex = EntryIndex(entries, "Scores", raisedKey);
    auto raisedText = [&] {
        const int16_t stored = ExpectedInt(values[raisedIndex], MissingIntMarker);
        return std::to_string(stored != MissingIntMarker && stored > raised ? stored : raised);
    };

    const std::vector<PlannedWrite> writes = {
        intWrite("General", "LastLevel", lastLevel),
        intWrite("Scores", scoreKey, score),
        {PlannedWrite::OneLine, "Scores", raisedKey, raisedText,
         [&](Z_INI& z) { z.RaiseIniInt("Scores", raisedKey, raised, file); },
         [&](Z_INI& z) {
             const int expected = std::stoi(raisedText());
             CHECK(z.GetIniInt("Scores", raisedKey, 7, file, false) ==
                   (expected == MissingIntMarker ? 7 : expected));
         }},
        {PlannedWrite::OneLine, "General", "Sounds", [&] { return std::string(sounds ? "Y" : "N"); },
         [&](Z_INI& z) { z.PutIniFlag("General", "Sounds", sounds, file); },
         [&](Z_INI& z) { CHECK(z.GetIniFlag("General", "Sounds", !sounds, file, false) == sounds); }},
        {PlannedWrite::OneLine, "PosnSize", "frmTutorial", [&] { return text; },
         [&](Z_INI& z) { z.PutIniStr("PosnSize", "frmTutorial", text, file); },
         [&](Z_INI& z) {
             std::string expected(TrimBlanks(WithoutLineBreaks(text)));
             if (expected == MissingTextMarker) expected = "dflt";
             CHECK(z.GetIniStr("PosnSize", "frmTutorial", "dflt", file, false) == expected);
         }},
        {PlannedWrite::OneLine, "PosnSize", "frmMain",
         [&] { return FormPosnText(left, top, width, height); },
         [&](Z_INI& z) { SaveFormPosn(z, file, "frmMain", true, left, top, width, height); },
         [&](Z_INI& z) {
             const std::optional<FormPosition> posn = RestoreFormPosn(z, file, "frmMain");
             CHECK(posn.has_value());
             CHECK(posn->left == ExpectedPlacement(left));
             CHECK(posn->top == ExpectedPlacement(top));
         }},
        // A window closed minimised or maximised stores nothing.
        {PlannedWrite::Nothing, "", "", nullptr,
         [&](Z_INI& z) { SaveFormPosn(z, file, "frmMain", false, 1, 2, 3, 4); }, nullptr},
        {IsWritableEntryName(oddSection, oddKey) ? PlannedWrite::Unruled : PlannedWrite::Nothing,
         oddSection, oddKey, nullptr,
         [&](Z_INI& z) { z.PutIniStr(oddSection, oddKey, text, file); }, nullptr},
    };

    for (const PlannedWrite& w : writes) CheckWrite(s, ini, entries, values, w);
    const std::string oneByOne = s.Get();
    CheckReads(s, ini, entries, values, oneByOne.find('\0') != std::string::npos);

    // The same writes in one save sequence: nothing reaches the file before its end, then one
    // rewrite gives the bytes of the writes one by one.
    s.Put(content);
    const int commits = s.Commits();
    {
        Z_INI::SaveSequence save(ini);
        for (const PlannedWrite& w : writes) w.write(ini);
        CHECK(s.Get() == content);
    }
    CHECK(s.Get() == oneByOne);
    CHECK(s.Commits() == commits + 1);
    CHECK(s.FileCount() == 1);
}

}  // namespace tumbix::fuzz
