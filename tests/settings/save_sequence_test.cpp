// SPDX-License-Identifier: MIT
// Save sequences: the writes of one sequence give byte for byte the file the same writes one by
// one give, in one rewrite; RaiseIniInt keeps a higher stored value; a failed sequence shows one
// message.
#include <functional>

#include "settings/ini_file.h"
#include "settings/z_always.h"
#include "settings/z_ini.h"
#include "settings_fixture.h"
#include "tests/support/memory_ini_storage.h"

namespace tumbix::testing {
namespace {

// One write of a list: PutIniStr, or RaiseIniInt when `raise` is set.
struct Write {
    std::string section, key, value;
    bool raise = false;
};

void Apply(Z_INI& ini, const Write& w, const std::string& file) {
    if (w.raise) {
        ini.RaiseIniInt(w.section, w.key, static_cast<int16_t>(std::stoi(w.value)), file);
    } else {
        ini.PutIniStr(w.section, w.key, w.value, file);
    }
}

// The main window's unload: its placement, the last level, the scores a run changed (some
// raised, some reset), then the sound switch and the tutorial's placement as later single saves.
std::vector<Write> GameWrites() {
    std::vector<Write> writes = {{"PosnSize", "frmMain", "3495 2400 8385 6060"},
                                 {"General", "LastLevel", "12"}};
    for (int level = 1; level <= 25; ++level) {
        writes.push_back({"Scores", "L" + std::to_string(level), std::to_string(level * 7),
                          level % 2 == 0});
    }
    writes.push_back({"General", "Sounds", "N"});
    writes.push_back({"PosnSize", "frmTutorial", "1 2 3 4"});
    return writes;
}

// Writes whose order matters: a new section and then a key for a section before it, a key added
// and then replaced, the same entry twice, names in another letter case, blanks and line breaks.
std::vector<Write> OrderWrites() {
    return {{"Extra", "New1", "a"},
            {"General", "Added", "b"},
            {"extra", "new2", "c"},
            {"GENERAL", "added", "d"},
            {"General", "LastLevel", "e"},
            {"General", "lastlevel", "f"},
            {" Other ", " K ", "  spaced  "},
            {"Scores", "L1", "200", true},
            {"Scores", "L1", "150", true},
            {"General", "Sounds", "line\r\nbreak"},
            {"Extra", "New1", "g"}};
}

// Names whose lines would read back as something else: a key with "=" or a leading ";", a key
// that is a section header, a section with "]", a key too long to be looked at; between them
// writes of plain names.
std::vector<Write> StrangeNameWrites() {
    return {{"General", "a=b", "1"},        {"General", ";c", "2"},       {"x]y", "k", "3"},
            {"General", "[q]", "4"},        {"q", "k2", "5"},             {"General", "Z", "6"},
            {"General", std::string(70000, 'k'), "7"}, {"x]y", "k", "8"}, {"General", "a", "9"}};
}
constexpr int StrangeNamesRefused = 6;

std::string LongFile() {
    std::string text = "; a settings file grown by hand\r\n";
    for (int s = 0; s < 200; ++s) {
        text += "[Filler" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 100; ++k) text += "Key" + std::to_string(k) + "=some filler text\r\n";
        if (s == 100) text += "[General]\r\nLastLevel=3\r\n[Scores]\r\nL2=40\r\nL9=90\r\n";
    }
    return text + "[PosnSize]\nfrmMain=1 2 3 4";
}

struct FileCase {
    const char* what;
    std::optional<std::string> content;  // nothing: no file
};

const std::vector<FileCase>& Files() {
    static const std::vector<FileCase> files = {
        {"missing file", std::nullopt},
        {"empty file", ""},
        {"a file the game wrote",
         "[PosnSize]\r\nfrmMain=1 2 3 4\r\n[General]\r\nLastLevel=3\r\nSounds=Y\r\n[Scores]\r\n"
         "L1=100\r\nL2=0\r\nL3=250\r\nL25=9\r\n"},
        {"missing entries", "[General]\r\nSounds=N\r\n[Scores]\r\nL7=55\r\n"},
        {"duplicate sections",
         "[Scores]\r\nL1=1\r\n[General]\r\n[scores]\r\nL2=2\r\n[SCORES]\r\nL1=3\r\n[general]\r\n"
         "LastLevel=9\r\n"},
        {"other lines",
         "; comment\r\n\r\njunk\r\nK=before any section\r\n[General]\r\n; c\r\nLastLevel=2\r\n\r\n"
         "[H\r\nnot an entry\r\n=novalue\r\n; trailing\r\n[Extra]\r\nodd\rline\r\n[Other]\r\n"},
        {"LF line ends", "[General]\nLastLevel=4\n[Scores]\nL3=9\n"},
        {"mixed line ends", "[General]\r\nLastLevel=4\n[Scores]\nL3=9\r\n[Extra]\n"},
        {"no final line end after an entry", "[General]\r\nLastLevel=4\r\n[Scores]\r\nL3=9"},
        {"no final line end after a header", "[General]\r\nLastLevel=4\r\n[Scores]"},
        {"no final line end after other text", "[Extra]\r\n[General]\r\nx"},
        {"a byte-order mark", "\xEF\xBB\xBF[General]\r\nLastLevel=1"},
        {"a line longer than is looked at",
         "[General]\r\n" + std::string(70000, 'x') + "=1\r\nLastLevel=2\r\n"},
        {"the game's sections followed by others",
         "[PosnSize]\r\nfrmMain=1 2 3 4\r\n[Scores]\r\nL3=1\r\n[General]\r\nLastLevel=3\r\n; c\r\n"
         "[Other]\r\n[Extra]\r\n[q]\r\n[x]y]\r\nk=0\r\n[Tail]\r\nx=1"},
        {"a long file", LongFile()},
    };
    return files;
}

class SaveSequenceTest : public ::testing::Test {
protected:
    // The file after the writes, one by one or in one sequence, and how many rewrites that took.
    struct Result {
        std::string bytes;
        bool exists = false;
        int rewrites = 0;
        std::vector<std::string> messages;
    };
    Result Run(const FileCase& start, const std::vector<Write>& writes, bool inSequence) {
        const std::string file = dir.File("tumbix.ini");
        std::filesystem::remove(file);
        if (start.content) WriteFile(file, *start.content);
        CountingDiskStorage storage;
        FakeNotifier notifier;
        Z_INI ini(notifier, storage);
        if (inSequence) {
            Z_INI::SaveSequence save(ini);
            for (const Write& w : writes) Apply(ini, w, file);
            // Nothing reaches the file before the sequence ends.
            EXPECT_EQ(storage.opened, 0);
        } else {
            for (const Write& w : writes) Apply(ini, w, file);
        }
        Result result{ReadFile(file), std::filesystem::exists(file), storage.commits,
                      notifier.messages};
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"}) << "no temporary file left";
        return result;
    }

    ScratchDir dir;
};

TEST_F(SaveSequenceTest, GivesTheBytesOfTheWritesOneByOneInOneRewrite) {
    const struct {
        const char* what;
        std::vector<Write> writes;
    } lists[] = {{"game writes", GameWrites()},
                 {"order writes", OrderWrites()}};
    for (const FileCase& file : Files()) {
        for (const auto& list : lists) {
            SCOPED_TRACE(std::string(file.what) + ", " + list.what);
            const Result single = Run(file, list.writes, false);
            const Result sequence = Run(file, list.writes, true);
            EXPECT_TRUE(sequence.exists);
            EXPECT_EQ(sequence.bytes.size(), single.bytes.size());
            EXPECT_TRUE(sequence.bytes == single.bytes);
            EXPECT_EQ(single.rewrites, static_cast<int>(list.writes.size()));
            EXPECT_EQ(sequence.rewrites, 1);
            EXPECT_TRUE(single.messages.empty());
            EXPECT_TRUE(sequence.messages.empty());
        }
    }
}

// Such a write would change how the lines after it read; it is refused as a write with an empty
// name is, and the writes around it go on as if it had not been asked for.
TEST_F(SaveSequenceTest, NamesThatWouldNotReadBackAreRefused) {
    std::vector<Write> plain;
    for (const Write& w : StrangeNameWrites()) {
        if (IsWritableEntryName(w.section, w.key)) plain.push_back(w);
    }
    ASSERT_EQ(plain.size(), StrangeNameWrites().size() - StrangeNamesRefused);
    for (const FileCase& file : Files()) {
        SCOPED_TRACE(file.what);
        const Result plainOnly = Run(file, plain, false);
        for (bool inSequence : {false, true}) {
            const Result strange = Run(file, StrangeNameWrites(), inSequence);
            EXPECT_TRUE(strange.bytes == plainOnly.bytes) << inSequence;
            EXPECT_EQ(strange.rewrites, inSequence ? 1 : static_cast<int>(plain.size()));
            ASSERT_EQ(strange.messages.size(), static_cast<std::size_t>(StrangeNamesRefused));
            EXPECT_EQ(strange.messages[0], TrappedErrorText("UINI-PISTR", "<General><a=b>", false));
        }
    }
}

TEST_F(SaveSequenceTest, ASingleWriteAndAnEmptySequenceAreWhatTheyWere) {
    const FileCase game = Files()[2];
    const Write one{"Scores", "L3", "7"};
    const Result single = Run(game, {one}, false);
    const Result sequence = Run(game, {one}, true);
    EXPECT_EQ(sequence.bytes, single.bytes);
    EXPECT_NE(single.bytes.find("L3=7\r\n"), std::string::npos);
    EXPECT_EQ(sequence.rewrites, 1);

    const Result none = Run(game, {}, true);
    EXPECT_EQ(none.bytes, *game.content);
    EXPECT_EQ(none.rewrites, 0);
}

TEST(RaiseIniInt, KeepsAHigherStoredIntegerAndWritesOtherwise) {
    const struct {
        std::optional<std::string> stored;  // of Scores/L1; nothing: no entry
        const char* expected;               // after raising to 150
    } cases[] = {
        {std::nullopt, "150"}, {"100", "150"}, {"150", "150"},     {"160", "160"},
        {"160junk", "160"},    {"abc", "150"}, {"-32766", "150"},  {"-5", "150"},
        {"32767", "32767"},    {"", "150"},    {"<=GetIniStr=>", "150"},
    };
    for (bool inSequence : {false, true}) {
        for (const auto& c : cases) {
            MemoryIniStorage storage;
            FakeNotifier notifier;
            Z_INI ini(notifier, storage);
            storage.files["s.ini"] = "[Scores]\r\n" + (c.stored ? "L1=" + *c.stored + "\r\n" : "") +
                                     "L2=5\r\n";
            {
                std::optional<Z_INI::SaveSequence> save;
                if (inSequence) save.emplace(ini);
                ini.RaiseIniInt("Scores", "L1", 150, "s.ini");
            }
            EXPECT_EQ(ReadIniValue(storage, "s.ini", "Scores", "L1"), c.expected)
                << c.stored.value_or("<none>") << (inSequence ? " in a sequence" : "");
            EXPECT_EQ(ReadIniValue(storage, "s.ini", "Scores", "L2"), "5");
        }
    }
    // Inside a sequence the comparison is with the value an earlier write of it left.
    MemoryIniStorage storage;
    FakeNotifier notifier;
    Z_INI ini(notifier, storage);
    {
        Z_INI::SaveSequence save(ini);
        ini.PutIniInt("Scores", "L1", 170, "s.ini");
        ini.RaiseIniInt("Scores", "L1", 150, "s.ini");
        ini.PutIniInt("Scores", "L2", 10, "s.ini");
        ini.RaiseIniInt("Scores", "L2", 150, "s.ini");
    }
    EXPECT_EQ(storage.files["s.ini"], "[Scores]\r\nL1=170\r\nL2=150\r\n");
    EXPECT_EQ(storage.commits, 1);
}

TEST(SaveSequenceReads, SeeTheFileAsItWasUntilTheOutermostSequenceEnds) {
    MemoryIniStorage storage;
    FakeNotifier notifier;
    Z_INI ini(notifier, storage);
    storage.files["s.ini"] = "[General]\r\nLastLevel=3\r\n";
    {
        Z_INI::SaveSequence outer(ini);
        ini.PutIniInt("General", "LastLevel", 4, "s.ini");
        {
            Z_INI::SaveSequence inner(ini);
            ini.PutIniFlag("General", "Sounds", false, "s.ini");
        }
        EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, "s.ini", false), 3);
        EXPECT_EQ(storage.commits, 0);
    }
    EXPECT_EQ(storage.files["s.ini"], "[General]\r\nLastLevel=4\r\nSounds=N\r\n");
    EXPECT_EQ(storage.commits, 1);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(SaveSequenceFailures, AFileThatCannotBeWrittenShowsOneMessageAndKeepsItsBytes) {
    const struct {
        const char* what;
        bool readOnlyFile;  // else: the folder is missing
    } cases[] = {{"read-only file", true}, {"missing folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        FakeNotifier notifier;
        Z_INI ini(notifier);
        std::string file = dir.File("tumbix.ini");
        const std::string content = "[General]\r\nLastLevel=3\r\n";
        if (c.readOnlyFile) {
            WriteFile(file, content);
            std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        } else {
            file = dir.File("gone/tumbix.ini");
        }
        {
            Z_INI::SaveSequence save(ini);
            for (const Write& w : GameWrites()) Apply(ini, w, file);
            // A write with an empty key is a programming error, reported at once and left out.
            ini.PutIniStr("General", "", "x", file);
        }
        ASSERT_EQ(notifier.messages.size(), 2u);
        EXPECT_EQ(notifier.messages[0], TrappedErrorText("UINI-PISTR", "<General><>", false));
        EXPECT_EQ(notifier.messages[1], "Error updating file " + file);
        if (c.readOnlyFile) {
            EXPECT_EQ(ReadFile(file), content);
            EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
        } else {
            EXPECT_TRUE(dir.Names().empty());
        }
    }
}

}  // namespace
}  // namespace tumbix::testing
