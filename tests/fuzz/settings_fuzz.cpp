// Fuzz target of the settings file: any bytes as its contents, then every read and write the game
// makes of it. Each write must read back as written and change nothing but its own line.
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "settings/ini_file.h"
#include "settings/notifier.h"
#include "settings/z_ini.h"

namespace {

using namespace tumbix;

[[noreturn]] void Broken(const char* what, int line) {
    std::fprintf(stderr, "settings fuzz: broken property at line %d: %s\n", line, what);
    std::abort();
}
#define CHECK(cond)                                 \
    do {                                            \
        if (!(cond)) Broken(#cond, __LINE__);       \
    } while (0)

// Every game key is valid and every write goes to a writable file, so any message is a fault.
class FailingNotifier : public Notifier {
public:
    void ShowMessage(const std::string& text) override {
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

std::string g_dir;
std::string g_file;

void RemoveScratch() {
    ::unlink(g_file.c_str());
    ::unlink((g_dir + "/.tumbix.ini.new").c_str());
    ::rmdir(g_dir.c_str());
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    CHECK(fd >= 0);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        CHECK(n >= 0);
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void WriteAll(const std::string& path, const uint8_t* data, std::size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    CHECK(fd >= 0);
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        CHECK(n > 0);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// A write must never leave its temporary file behind.
int FilesInScratch() {
    DIR* d = ::opendir(g_dir.c_str());
    CHECK(d != nullptr);
    int count = 0;
    while (dirent* e = ::readdir(d)) {
        std::string_view name = e->d_name;
        if (name != "." && name != "..") ++count;
    }
    ::closedir(d);
    return count;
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

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t lf = text.find('\n', at);
        std::size_t end = lf == std::string::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// True when `line` is an entry line of `key` (the line the write may replace).
bool IsEntryOf(const std::string& line, const std::string& key) {
    std::size_t eq = line.find('=');
    return eq != std::string::npos && SameLetters(TrimBlanks(line.substr(0, eq)), key);
}

bool DiffIsOneEntry(const std::vector<std::string>& before, const std::vector<std::string>& after,
                    const std::string& newLine, const std::string& header, const std::string& key,
                    bool insertOnlyAtEnd) {
    std::size_t p = 0;
    while (p < before.size() && p < after.size() && before[p] == after[p]) ++p;
    std::size_t s = 0;
    while (s < std::min(before.size(), after.size()) - p &&
           before[before.size() - 1 - s] == after[after.size() - 1 - s]) {
        ++s;
    }
    std::vector<std::string> midBefore(before.begin() + static_cast<long>(p),
                                       before.end() - static_cast<long>(s));
    std::vector<std::string> midAfter(after.begin() + static_cast<long>(p),
                                      after.end() - static_cast<long>(s));
    if (insertOnlyAtEnd && p != before.size()) return false;
    if (midBefore.empty() && midAfter.empty()) {
        // Rewritten with the value it already had.
        for (const std::string& line : before) {
            if (line == newLine) return true;
        }
        return false;
    }
    if (midBefore.size() == 1) {
        return midAfter == std::vector<std::string>{newLine} && IsEntryOf(midBefore[0], key);
    }
    if (!midBefore.empty()) return false;
    return midAfter == std::vector<std::string>{newLine} ||
           midAfter == std::vector<std::string>{header, newLine};
}

// Only the entry's line changes, or its line is added (after its section's header when that is
// new too, and after a CR LF that ends a last line that had none).
bool OnlyTheEntryChanged(const std::string& before, const std::string& after,
                         const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::string newLine = key + "=" + WithoutLineBreaks(value) + "\r\n";
    const std::string header = "[" + section + "]\r\n";
    std::vector<std::string> linesBefore = Lines(before);
    const std::vector<std::string> linesAfter = Lines(after);
    if (DiffIsOneEntry(linesBefore, linesAfter, newLine, header, key, false)) return true;
    if (before.empty() || before.back() == '\n') return false;
    linesBefore.back() += "\r\n";
    return DiffIsOneEntry(linesBefore, linesAfter, newLine, header, key, true);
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

void CheckReads(Z_INI& ini, const std::vector<GameEntry>& entries, bool hasNul) {
    for (const GameEntry& e : entries) {
        const std::optional<std::string> raw = ReadIniValue(g_file, e.section, e.key);
        const std::string text = ini.GetIniStr(e.section, e.key, "dflt", g_file, false);
        CHECK(text == (Missing(raw) ? std::string("dflt") : *raw));
        CHECK(text.size() <= MaxValueLength);
        CHECK(ini.GetIniInt(e.section, e.key, 1, g_file, false) == ExpectedInt(raw, 1));
        CHECK(ini.GetIniFlag(e.section, e.key, true, g_file, false) ==
              (Missing(raw) ? true : LeadingY(*raw)));
    }
    for (const char* window : {"frmMain", "frmTutorial"}) {
        const bool stored = !ini.GetIniStr("PosnSize", window, "", g_file, false).empty();
        CHECK(RestoreFormPosn(ini, g_file, window).has_value() == stored);
    }
    for (const char* section : {"General", "Scores", "PosnSize"}) {
        const std::string names = ini.GetIniStr(section, "(NULL)", "dflt", g_file, false);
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
            CHECK(ReadIniValue(g_file, section, listed[i]).has_value());
            for (std::size_t j = 0; j < i; ++j) CHECK(!SameLetters(listed[i], listed[j]));
        }
    }
}

using Snapshot = std::vector<std::optional<std::string>>;

Snapshot ReadEntries(const std::vector<GameEntry>& entries) {
    Snapshot values;
    for (const GameEntry& e : entries) values.push_back(ReadIniValue(g_file, e.section, e.key));
    return values;
}

// Runs one write and checks the file afterwards against the file before it; `values` holds what
// every game entry read before the write and is brought up to date.
template <typename Write, typename ReadBack>
void CheckWrite(const std::vector<GameEntry>& entries, Snapshot& values, const std::string& section,
                const std::string& key, const std::string& storedText, Write write,
                ReadBack readBack) {
    const std::string before = ReadAll(g_file);
    write();
    const std::string after = ReadAll(g_file);
    CHECK(OnlyTheEntryChanged(before, after, section, key, storedText));
    CHECK(FilesInScratch() == 1);
    readBack();
    Snapshot now = ReadEntries(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GameEntry& e = entries[i];
        if (e.section != section || e.key != key) CHECK(now[i] == values[i]);
    }
    values = std::move(now);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Writes sync to disk; a memory file system keeps the runs fast.
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/tumbix-fuzz-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    CHECK(::mkdtemp(buffer.data()) != nullptr);
    g_dir = buffer.data();
    g_file = g_dir + "/tumbix.ini";
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::vector<GameEntry> entries = GameEntries();
    FailingNotifier notifier;
    Z_INI ini(notifier);

    WriteAll(g_file, data, size);
    const std::string content(reinterpret_cast<const char*>(data), size);
    const bool hasNul = content.find('\0') != std::string::npos;

    CheckReads(ini, entries, hasNul);
    CHECK(ReadAll(g_file) == content);  // reads never write
    Snapshot values = ReadEntries(entries);

    // Values of each kind of write, drawn from the input so the fuzzer can steer them.
    const uint64_t h = Hash(data, size);
    const auto lastLevel = static_cast<int16_t>(h & 0xffff);
    const std::string scoreKey = "L" + std::to_string(1 + (h >> 16) % 25);
    const auto score = static_cast<int16_t>((h >> 21) & 0xffff);
    const bool sounds = (h >> 37) & 1;
    const std::string text = content.substr(0, 64);
    // Halves and values past 16 bits, and now and then past 32 bits.
    const double left = static_cast<double>(static_cast<int32_t>(h >> 32)) / 2.0 *
                        (((h >> 3) & 7) == 0 ? 1e4 : 1.0);
    const double top = static_cast<double>(static_cast<int16_t>(h >> 40)) * 3.5;
    const double width = static_cast<double>((h >> 8) & 0xffff) + 0.5;
    const double height = static_cast<double>((h >> 24) & 0xff) + 1.5;

    auto checkInt = [&](const std::string& section, const std::string& key, int16_t value) {
        CheckWrite(entries, values, section, key, std::to_string(value),
                   [&] { ini.PutIniInt(section, key, value, g_file); },
                   [&] {
                       const int16_t expected = value == MissingIntMarker ? 7 : value;
                       CHECK(ini.GetIniInt(section, key, 7, g_file, false) == expected);
                   });
    };
    checkInt("General", "LastLevel", lastLevel);
    checkInt("Scores", scoreKey, score);

    CheckWrite(entries, values, "General", "Sounds", sounds ? "Y" : "N",
               [&] { ini.PutIniFlag("General", "Sounds", sounds, g_file); },
               [&] { CHECK(ini.GetIniFlag("General", "Sounds", !sounds, g_file, false) == sounds); });

    CheckWrite(entries, values, "PosnSize", "frmTutorial", text,
               [&] { ini.PutIniStr("PosnSize", "frmTutorial", text, g_file); },
               [&] {
                   std::string expected(TrimBlanks(WithoutLineBreaks(text)));
                   if (expected == MissingTextMarker) expected = "dflt";
                   CHECK(ini.GetIniStr("PosnSize", "frmTutorial", "dflt", g_file, false) == expected);
               });

    const std::string placement = FormPosnText(left, top, width, height);
    CheckWrite(entries, values, "PosnSize", "frmMain", placement,
               [&] { SaveFormPosn(ini, g_file, "frmMain", true, left, top, width, height); },
               [&] {
                   const std::optional<FormPosition> posn = RestoreFormPosn(ini, g_file, "frmMain");
                   CHECK(posn.has_value());
                   CHECK(posn->left == ExpectedPlacement(left));
                   CHECK(posn->top == ExpectedPlacement(top));
               });

    // A window closed minimised or maximised stores nothing.
    const std::string beforeIgnored = ReadAll(g_file);
    SaveFormPosn(ini, g_file, "frmMain", false, 1, 2, 3, 4);
    CHECK(ReadAll(g_file) == beforeIgnored);

    CheckReads(ini, entries, beforeIgnored.find('\0') != std::string::npos);
    return 0;
}
