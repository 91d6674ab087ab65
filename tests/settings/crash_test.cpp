// SPDX-License-Identifier: MIT
// Settings writes cut short by SIGKILL, two processes writing at once, and one that hangs: the
// file always holds each key's value from before or after a write, never a torn line, and at
// most one temporary file is left beside it.
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/ini_file.h"
#include "settings/z_ini.h"
#include "settings_fixture.h"

namespace tumbix::testing {
namespace {

// LastLevel, then L1 to L25: the order of the main window's unload.
constexpr int KeyCount = 26;
using Values = std::array<int, KeyCount>;

std::string SectionOf(int i) { return i == 0 ? "General" : "Scores"; }
std::string KeyOf(int i) { return i == 0 ? "LastLevel" : "L" + std::to_string(i); }

// Round r stores r in every key, in unload order, one write at a time or in one save sequence.
// Runs until killed.
[[noreturn]] void WriteRounds(const std::string& file, int firstRound, bool inSequence) {
    FakeNotifier notifier;
    Z_INI ini(notifier);
    for (int round = firstRound; round < 32000; ++round) {
        std::optional<Z_INI::SaveSequence> save;
        if (inSequence) save.emplace(ini);
        for (int i = 0; i < KeyCount; ++i) {
            ini.PutIniInt(SectionOf(i), KeyOf(i), static_cast<int16_t>(round), file);
        }
        save.reset();
        if (!notifier.messages.empty()) ::_exit(3);
    }
    ::_exit(0);
}

// The whole file as the writes lay it out, so that any torn or doubled line shows.
std::string FileText(const Values& v) {
    std::string text = "[General]\r\nLastLevel=" + std::to_string(v[0]) + "\r\n[Scores]\r\n";
    for (int i = 1; i < KeyCount; ++i) text += KeyOf(i) + "=" + std::to_string(v[i]) + "\r\n";
    return text;
}

// After a kill during rounds old[0]+1, ...: either no write finished, or the round r that
// LastLevel holds has reached L1..Lj and the later keys still hold round r-1 (or, when that was
// the first round, their old values).
bool ConsistentAfterKill(const Values& old, const Values& now) {
    const int round = now[0];
    if (round == old[0]) return now == old;
    if (round < old[0]) return false;
    int i = 1;
    while (i < KeyCount && now[i] == round) ++i;
    for (; i < KeyCount; ++i) {
        const int before = round - 1 > old[0] ? round - 1 : old[i];
        if (now[i] != before) return false;
    }
    return true;
}

// After a kill during a round of saves: the last round that reached the file, whole.
bool WholeRoundAfterKill(const Values& old, const Values& now) {
    return now[0] >= old[0] && std::all_of(now.begin(), now.end(), [&](int v) { return v == now[0]; });
}

class IniCrash : public ::testing::TestWithParam<bool> {};

// Single writes, then save sequences, killed at random moments.
TEST_P(IniCrash, AKilledWriterLeavesOldOrNewValuesAndOneTemporaryFileAtMost) {
    const bool inSequence = GetParam();
    FakeNotifier notifier;
    Z_INI ini(notifier);
    ScratchDir dir;
    const std::string file = dir.File("tumbix.ini");
    Values values{};
    for (int i = 0; i < KeyCount; ++i) ini.PutIniInt(SectionOf(i), KeyOf(i), 0, file);
    ASSERT_EQ(ReadFile(file), FileText(values));

    const std::set<std::string> allowed = {"tumbix.ini", ".tumbix.ini.new"};
    std::mt19937 rng(7151);
    int midRound = 0;
    int leftovers = 0;
    for (int kill = 0; kill < 300; ++kill) {
        const Values old = values;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteRounds(file, old[0] + 1, inSequence);

        ::usleep(static_cast<useconds_t>(rng() % 4000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself (a failed write?), status " << status;

        for (int i = 0; i < KeyCount; ++i) {
            values[i] = ini.GetIniInt(SectionOf(i), KeyOf(i), MissingIntMarker, file, false);
        }
        ASSERT_EQ(ReadFile(file), FileText(values)) << "kill " << kill;
        if (inSequence) {
            // A save is one rewrite: never a part of its writes.
            ASSERT_TRUE(WholeRoundAfterKill(old, values)) << "kill " << kill;
        } else {
            ASSERT_TRUE(ConsistentAfterKill(old, values)) << "kill " << kill;
        }
        if (values[0] != values[KeyCount - 1]) ++midRound;

        const std::vector<std::string> names = dir.Names();
        for (const std::string& name : names) ASSERT_TRUE(allowed.count(name)) << name;
        if (names.size() > 1) ++leftovers;
    }
    EXPECT_TRUE(notifier.messages.empty());
    // The kills must have landed while the writer was busy, or nothing was tested.
    EXPECT_GT(values[0], 0);
    if (!inSequence) {
        EXPECT_GT(midRound, 0);
    }
    std::printf("rounds reached %d, kills inside a round %d, kills leaving the temporary file %d\n",
                values[0], midRound, leftovers);

    // The next write takes over what a killed one left.
    ini.PutIniInt("General", "LastLevel", 1, file);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

INSTANTIATE_TEST_SUITE_P(WritesAndSaves, IniCrash, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Saves" : "Writes"; });

TEST(IniCrashTwoWriters, TwoProcessesWritingAtOnceLoseNoEntry) {
    ScratchDir dir;
    const std::string file = dir.File("tumbix.ini");
    constexpr int KeysEach = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            FakeNotifier notifier;
            Z_INI ini(notifier);
            for (int i = 0; i < KeysEach; ++i) {
                ini.PutIniInt("Scores", std::string(1, static_cast<char>('A' + c)) + std::to_string(i),
                              static_cast<int16_t>(i), file);
            }
            ::_exit(notifier.messages.empty() ? 0 : 3);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Each write builds on the file the other process has just written: all 80 entries are there,
    // each on a whole line of its own.
    for (char c : {'A', 'B'}) {
        for (int i = 0; i < KeysEach; ++i) {
            const std::string key = std::string(1, c) + std::to_string(i);
            EXPECT_EQ(ReadIniValue(file, "Scores", key), std::to_string(i)) << key;
        }
    }
    const std::string text = ReadFile(file);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 1u + 2 * KeysEach);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), lines);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

TEST_F(IniTest, AWriteGivesUpOnALockThatIsNeverReleased) {
    // Another copy of the game hung in the middle of a write still holds the temporary file.
    WriteFile(file, "[General]\r\nLastLevel=3\r\n");
    const std::string temp = dir.File(".tumbix.ini.new");
    const int held = ::open(temp.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The write returns, reporting the failure; one that waited for ever shows as this test's
    // time limit.
    ini.PutIniInt("General", "LastLevel", 4, file);
    ::close(held);

    EXPECT_EQ(notifier.messages, std::vector<std::string>{"Error updating file " + file});
    EXPECT_EQ(ReadFile(file), "[General]\r\nLastLevel=3\r\n");
    // Once the lock is gone, writes work again and take over the file.
    ini.PutIniInt("General", "LastLevel", 4, file);
    EXPECT_EQ(ReadFile(file), "[General]\r\nLastLevel=4\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

}  // namespace
}  // namespace tumbix::testing
