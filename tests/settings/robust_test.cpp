// SPDX-License-Identifier: MIT
// Bad settings files: garbage, NUL bytes, very long lines, a huge file and random bytes must
// never crash, hang or exhaust memory, and a write into them must still read back.
#include <algorithm>
#include <cctype>
#include <ctime>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "settings/ini_file.h"
#include "settings/z_ini.h"
#include "settings_fixture.h"
#include "tests/support/memory_ini_storage.h"

namespace tumbix::testing {
namespace {

using namespace std::string_literals;

bool SameLetters(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

long PeakMemoryKb() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(IniTest, GarbageAndNulBytesReadSafely) {
    const struct {
        const char* what;
        std::string content;
        std::string expected;  // of General/LastLevel, default "dflt"
    } cases[] = {
        {"NUL inside a value", "[General]\r\nLastLevel=a\0b\r\n"s, "a\0b"s},
        {"NUL in a key name", "[General]\r\nLast\0Level=1\r\nLastLevel=2\r\n"s, "2"},
        {"NULs only", std::string(1000, '\0'), "dflt"},
        {"binary bytes", "\xff\xfe\r\n[General]\x01\r\n\x80=\x90\r\nLastLevel=\xe9t\xe9\r\n", "\xe9t\xe9"},
        {"brackets and equals", "[[[]]]\r\n]=[\r\n[General\r\n==\r\n[General]]\r\nLastLevel==\r\n",
         "="},
        {"lone CR ends are one line", "[General]\rLastLevel=1\r", "dflt"},
    };
    for (const auto& c : cases) {
        WriteFile(file, c.content);
        EXPECT_EQ(ini.GetIniStr("General", "LastLevel", "dflt", file, false), c.expected) << c.what;
        ini.GetIniStr("General", "(NULL)", "", file, false);
        ini.GetIniInt("General", "LastLevel", 1, file, false);
        ini.PutIniStr("General", "Sounds", "Y", file);
        EXPECT_TRUE(ini.GetIniFlag("General", "Sounds", false, file, false)) << c.what;
        EXPECT_EQ(ini.GetIniStr("General", "LastLevel", "dflt", file, false), c.expected) << c.what;
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, AMegabyteLineIsSkippedAndKept) {
    const std::string longLine(1 << 20, 'x');
    const std::string content = "[General]\r\n" + longLine + "\r\nJunk=" + longLine +
                                "\r\nLastLevel=6\r\n";
    WriteFile(file, content);
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 6);
    EXPECT_EQ(ini.GetIniStr("General", "Junk", "", file, false), longLine.substr(0, 4095));
    ini.PutIniInt("General", "LastLevel", 7, file);
    ini.PutIniStr("General", "Sounds", "N", file);
    EXPECT_EQ(ReadFile(file), "[General]\r\n" + longLine + "\r\nJunk=" + longLine +
                                  "\r\nLastLevel=7\r\nSounds=N\r\n");
}

// A read passes lines without "[" unseen until it meets its section. A header whose line began in
// an earlier 64 KB piece of the file, one split between two pieces, or one beyond the part of a
// line that is looked at must read as when the file is one piece in memory.
TEST_F(IniTest, HeadersAcrossPiecesOfTheFileReadAsInOnePiece) {
    const std::string lead = "[X]\r\nk=" + std::string(93, 'v') + "\r\n";  // 100 bytes
    const struct {
        const char* what;
        std::string content;
        const char* expected;  // of General/LastLevel, default "dflt"
    } cases[] = {
        {"a header after blanks from an earlier piece",
         lead + std::string(65520, ' ') + "[General]\r\nLastLevel=7\r\n", "7"},
        {"a header beyond the part looked at",
         lead + std::string(70000, ' ') + "[General]\r\nLastLevel=7\r\n", "dflt"},
        {"a long value of brackets, then the header",
         "[X]\r\nk=" + std::string(65600, '[') + "\r\n[General]\r\nLastLevel=8", "8"},
        {"a header split between two pieces",
         lead + std::string(65433, 'x') + "\r\n[General]\r\nLastLevel=9\r\n", "9"},
        {"a long line inside the section",
         "[General]\r\n" + std::string(200000, 'x') + "\r\nLastLevel=5\r\n", "5"},
        {"the section ended by a header in a later piece",
         "[General]\r\n" + std::string(100000, 'x') + "[Scores]\r\n[Scores]\r\nLastLevel=6\r\n",
         "dflt"},
    };
    for (const auto& c : cases) {
        WriteFile(file, c.content);
        EXPECT_EQ(ini.GetIniStr("General", "LastLevel", "dflt", file, false), c.expected) << c.what;
        MemoryIniStorage memory;
        memory.files["one piece"] = c.content;
        EXPECT_EQ(ReadIniValue(memory, "one piece", "General", "LastLevel"),
                  ReadIniValue(file, "General", "LastLevel"))
            << c.what;
    }
}

// A sparse file of `size` bytes: real lines first, then a run of NUL bytes (one enormous line),
// then a last section.
void WriteSparseFile(const std::string& file, off_t size) {
    std::string lines = "[General]\r\nLastLevel=5\r\n[Filler]\r\n";
    std::string block;
    while (block.size() < (1 << 20)) block += "SomeKey=some value of filler\r\n";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(::write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
    }
    const std::string tail = "\r\n[Tail]\r\nK=late\r\n";
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())),
              static_cast<ssize_t>(tail.size()));
    ::close(fd);
    ASSERT_EQ(std::filesystem::file_size(file), static_cast<uintmax_t>(size));
}

// Above 64 MB the file is not the game's: nothing is read from it or written to it, every read
// gives its default, and the player is told once.
TEST_F(IniTest, AFileOverTheSizeLimitIsLeftAloneAndToldOnce) {
    WriteSparseFile(file, off_t{100} << 20);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const auto head = [&] {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(64, '\0');
        in.read(bytes.data(), 64);
        return bytes;
    };
    const std::string headBefore = head();

    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 1);
    EXPECT_EQ(ini.GetIniStr("Tail", "K", "dflt", file, true), "dflt");
    EXPECT_FALSE(ini.PutIniInt("General", "LastLevel", 7, file));
    {
        Z_INI::SaveSequence save(ini);
        ini.PutIniFlag("General", "Sounds", true, file);
        ini.RaiseIniInt("Scores", "L1", 150, file);
    }
    EXPECT_FALSE(ini.LastSaveWritten());
    EXPECT_EQ(notifier.messages, std::vector<std::string>{TooLargeText(file)});

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(head(), headBefore);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

TEST_F(IniTest, AFileJustUnderTheSizeLimitReadsInBoundedMemory) {
    constexpr off_t HugeSize = (off_t{64} << 20) - 1;
    WriteSparseFile(file, HugeSize);
    if (HasFatalFailure()) return;

    const long memoryBefore = PeakMemoryKb();
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 5);
    EXPECT_EQ(ini.GetIniStr("Nowhere", "K", "dflt", file, false), "dflt");
    EXPECT_EQ(ini.GetIniStr("Tail", "K", "dflt", file, false), "late");
    // Two full passes over 64 MB must not hold the file: well under its size in new memory.
    EXPECT_LT(PeakMemoryKb() - memoryBefore, 16 * 1024);
}

// The main window's unload writes the placement, the last level and 25 scores: in one save
// sequence a 50 MB settings file is read once and rewritten once, so the whole unload moves
// about the bytes of one single write, where 27 writes one by one would move 27 times as many.
TEST_F(IniTest, TheUnloadOfAFiftyMegabyteFileCostsOneRewrite) {
    auto gameSections = [](const char* placement, int lastLevel, int scoreStep) {
        std::string text = "[PosnSize]\r\nfrmMain=" + std::string(placement) +
                           "\r\n[General]\r\nLastLevel=" + std::to_string(lastLevel) + "\r\n[Scores]\r\n";
        for (int level = 1; level <= 25; ++level) {
            text += "L" + std::to_string(level) + "=" + std::to_string(100 + level * scoreStep) + "\r\n";
        }
        return text;
    };
    std::string filler;
    const std::string line = "SomeKey=some value a hand-edited file might hold\r\n";
    for (int section = 0; filler.size() < (50u << 20); ++section) {
        filler += "[Filler" + std::to_string(section) + "]\r\n";
        for (int k = 0; k < 1000; ++k) filler += line;
    }
    WriteFile(file, gameSections("1 2 3 4", 3, 0) + filler);
    CountingDiskStorage storage;
    Z_INI counted(notifier, storage);
    struct Moved {
        std::uint64_t read, written;
    };
    auto bytesMoved = [&](auto&& f) {
        const Moved before{storage.bytesRead, storage.bytesWritten};
        f();
        return Moved{storage.bytesRead - before.read, storage.bytesWritten - before.written};
    };

    const Moved single = bytesMoved([&] { counted.PutIniInt("General", "LastLevel", 4, file); });
    const Moved unload = bytesMoved([&] {
        Z_INI::SaveSequence save(counted);
        SaveFormPosn(counted, file, "frmMain", true, 3495, 2400, 8385, 6060);
        counted.PutIniInt("General", "LastLevel", 5, file);
        for (int level = 1; level <= 25; ++level) {
            counted.PutIniInt("Scores", "L" + std::to_string(level),
                              static_cast<int16_t>(100 + level), file);
        }
    });
    std::printf("50 MB settings file: one write read %llu and wrote %llu bytes, the unload's 27 "
                "writes in one save %llu and %llu\n",
                static_cast<unsigned long long>(single.read),
                static_cast<unsigned long long>(single.written),
                static_cast<unsigned long long>(unload.read),
                static_cast<unsigned long long>(unload.written));
    EXPECT_EQ(storage.commits, 2);
    EXPECT_GT(single.read, 50u << 20);
    EXPECT_LE(unload.read, single.read + single.read / 4);
    EXPECT_LE(unload.written, single.written + 4096);
    EXPECT_TRUE(ReadFile(file) == gameSections("3495 2400 8385 6060", 5, 1) + filler);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, ListingKeysOfASectionOfRepeatedKeysStaysLinear) {
    // 800 names fill most of the list; 200000 repeats of the last one follow.
    std::string content = "[Scores]\r\n";
    std::string expected;
    for (int i = 0; i < 800; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "k%03d", i);
        content += std::string(name) + "=1\r\n";
        expected += std::string(name) + '\0';
    }
    for (int i = 0; i < 200000; ++i) content += "K799=2\r\n";
    WriteFile(file, content);

    // A read of a missing key scans the same lines; the listing must cost about as much, not a
    // comparison with each of the 800 names for every line.
    // The cost is this thread's processor time, which a busy machine does not stretch as it does
    // the time on the clock, and the least of three tries of each, taken in turns.
    auto seconds = [](auto&& f) {
        auto now = [] {
            rusage used{};
            getrusage(RUSAGE_THREAD, &used);
            const timeval& t = used.ru_utime;
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
        };
        const double start = now();
        f();
        return now() - start;
    };
    double scan = 1e9, list = 1e9;
    for (int turn = 0; turn < 3; ++turn) {
        scan = std::min(scan, seconds([&] { EXPECT_EQ(ini.GetIniStr("Scores", "None", "d", file, false), "d"); }));
        list = std::min(list, seconds([&] { EXPECT_EQ(ini.GetIniStr("Scores", "(NULL)", "d", file, false), expected); }));
    }
    EXPECT_LT(list, 10 * scan + 0.05) << "scan " << scan << " s, list " << list << " s";
}

// Random files of bytes that often form INI syntax, and a few names that often hit.
TEST(IniFuzz, RandomFilesNeverBreakReadsOrWrites) {
    FakeNotifier notifier;
    Z_INI ini(notifier);
    ScratchDir dir;
    const std::string file = dir.File("tumbix.ini");
    const std::string names[] = {"General", "g", "Scores", "L1", "K", "k"};
    const std::string pieces[] = {"[", "]", "=", ";", "\r\n", "\n", "\r", " ", "\t", "\0"s,
                                  "\xff", "-", "1", "Y"};
    std::mt19937 rng(20240611);
    for (int round = 0; round < 2000; ++round) {
        std::string content;
        const int parts = static_cast<int>(rng() % 120);
        for (int i = 0; i < parts; ++i) {
            const unsigned kind = rng() % 4;
            if (kind == 0) content += names[rng() % std::size(names)];
            else if (kind == 1) content += pieces[rng() % std::size(pieces)];
            else if (kind == 2) content += static_cast<char>(rng() % 256);
            else content += "\r\n[" + names[rng() % std::size(names)] + "]\r\n";
        }
        WriteFile(file, content);

        // Every read, and a note of what each probed entry holds before the write.
        std::vector<std::string> before;
        for (const std::string& section : names) {
            for (const std::string& key : names) {
                before.push_back(ini.GetIniStr(section, key, "<none>", file, false));
                const int16_t n = ini.GetIniInt(section, key, 1, file, false);
                ini.GetIniFlag(section, key, true, file, false);
                ASSERT_TRUE(n == 1 || n != MissingIntMarker);
            }
            ini.GetIniStr(section, "(NULL)", "", file, false);
        }
        RestoreFormPosn(ini, file, "frmMain");

        const std::string& section = names[rng() % std::size(names)];
        const std::string& key = names[rng() % std::size(names)];
        const std::string value = "v" + std::to_string(round);
        ini.PutIniStr(section, key, value, file);
        ASSERT_EQ(ini.GetIniStr(section, key, "", file, false), value) << "round " << round;

        // Every other entry reads as it did before the write.
        std::size_t i = 0;
        for (const std::string& s : names) {
            for (const std::string& k : names) {
                const bool sameEntry = SameLetters(s, section) && SameLetters(k, key);
                if (!sameEntry) {
                    ASSERT_EQ(ini.GetIniStr(s, k, "<none>", file, false), before[i])
                        << "round " << round << " " << s << "/" << k;
                }
                ++i;
            }
        }
    }
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

}  // namespace
}  // namespace tumbix::testing
