// SPDX-License-Identifier: MIT
// Reads, writes and failures of the settings file through Z_INI.
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "settings/z_always.h"
#include "settings/z_ini.h"
#include "settings_fixture.h"

namespace tumbix::testing {
namespace {

using namespace std::string_literals;

// One row is one file content and one lookup in it. The strings are std::string and not char
// pointers because a key list holds NUL characters, at which a plain C string would end.
struct StrCase {
    const char* what;
    std::string content;
    std::string section;
    // The key "(NULL)" asks for the names of the section's keys instead of one value.
    std::string key;
    std::string expected;  // the default is "dflt"
};

// Each row rewrites the file, looks up one entry with write-back off and then compares the file
// byte for byte, so a lookup that changes the file fails even when its answer is right.
TEST_F(IniTest, GetIniStrFindsTheEntryTheGameExpects) {
    // Longer than the 4095 characters a lookup returns: of the 5000, the last 905 are dropped.
    const std::string longValue(5000, 'v');
    // Where a name occurs twice, the first one settles the result. With A=1 in [G] and K=2 in a
    // later [g], asking for K in G gives the default, as the search does not go on into the second
    // section. A key list ends each name with a NUL, skips comments and names a repeated key once:
    // A, bb and a give "A\0bb\0". The s suffix keeps those NULs in the expected string. An empty
    // section gives an empty list, but a missing one gives the default.
    const StrCase cases[] = {
        {"plain entry", "[General]\r\nLastLevel=7\r\n", "General", "LastLevel", "7"},
        {"missing section", "[General]\r\nLastLevel=7\r\n", "Scores", "LastLevel", "dflt"},
        {"missing key", "[General]\r\nLastLevel=7\r\n", "General", "Sounds", "dflt"},
        {"empty value exists", "[General]\r\nSounds=\r\n", "General", "Sounds", ""},
        {"stored marker is missing", "[General]\r\nK=<=GetIniStr=>\r\n", "General", "K", "dflt"},
        {"marker with more text is a value", "[G]\r\nK=<=GetIniStr=>x\r\n", "G", "K",
         "<=GetIniStr=>x"},
        {"names ignore letter case", "[general]\r\nlastlevel=7\r\n", "GENERAL", "LastLevel", "7"},
        {"blanks trimmed", "  [ General ]  \r\n\t LastLevel \t=  a b  \r\n", "General",
         "LastLevel", "a b"},
        {"LF line ends", "[General]\nLastLevel=7\n[Scores]\nL1=5", "Scores", "L1", "5"},
        {"first duplicate key counts", "[G]\r\nK=1\r\nk=2\r\n", "G", "K", "1"},
        {"first duplicate section counts", "[G]\r\nA=1\r\n[X]\r\n[g]\r\nK=2\r\n", "G", "K",
         "dflt"},
        {"value keeps later =", "[G]\r\nK=a=b\r\n", "G", "K", "a=b"},
        {"entry before any section", "K=1\r\n[G]\r\n", "G", "K", "dflt"},
        {"comment is no entry", "[G]\r\n;K=1\r\n", "G", "K", "dflt"},
        {"line without = ignored", "[G]\r\nK\r\nK=3\r\n", "G", "K", "3"},
        {"header without ] ignored", "[G]\r\n[H\r\nK=3\r\n", "G", "K", "3"},
        {"entry in a later section", "[A]\r\nK=1\r\n[B]\r\nK=2\r\n", "B", "K", "2"},
        {"cut at 4095 characters", "[G]\r\nK=" + longValue + "\r\n", "G", "K",
         longValue.substr(0, 4095)},
        {"key list", "[G]\r\nA=1\r\n;c\r\nbb=\r\na=3\r\n[H]\r\nC=1\r\n", "G", "(NULL)",
         "A\0bb\0"s},
        {"key list of an empty section", "[G]\r\n[H]\r\nC=1\r\n", "G", "(NULL)", ""},
        {"key list of a missing section", "[H]\r\nC=1\r\n", "G", "(NULL)", "dflt"},
    };
    for (const StrCase& c : cases) {
        WriteFile(file, c.content);
        EXPECT_EQ(ini.GetIniStr(c.section, c.key, "dflt", file, false), c.expected) << c.what;
        EXPECT_EQ(ReadFile(file), c.content) << c.what << ": a read must not write";
    }
    // A missing section, key or value is an ordinary result and raises no message.
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, MissingFileGivesDefaultsAndIsNotCreated) {
    EXPECT_EQ(ini.GetIniStr("General", "LastLevel", "dflt", file, false), "dflt");
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 1);
    // Both defaults are tried, so an answer that is fixed at on or off cannot pass.
    EXPECT_TRUE(ini.GetIniFlag("General", "Sounds", true, file, false));
    EXPECT_FALSE(ini.GetIniFlag("General", "Sounds", false, file, false));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, GetIniIntReadsTheNumberAtTheStart) {
    // The default 1 differs from the 0 that text without a leading number gives, so the rows show
    // which way was taken. Values outside int16_t stop at its ends: 32768 gives 32767 and -99999
    // gives -32768. The number -32766 is special: it counts as missing and gives the default, even
    // with text after it, while -32765 and -32768 come back unchanged. The stored marker gives 0
    // here, although GetIniStr answers it with the default.
    const struct {
        std::string value;
        int16_t expected;  // the default is 1
    } cases[] = {
        {"7", 7},           {"-12", -12},        {"12abc", 12},      {"abc", 0},
        {"", 0},            {"-", 0},            {"+5", 0},          {" 42 ", 42},
        {"00012", 12},      {"4 5", 4},          {"-32766", 1},      {"-32766x", 1},
        {"-32765", -32765}, {"32767", 32767},    {"-32768", -32768}, {"32768", 32767},
        {"99999", 32767},   {"-99999", -32768},  {"123456789012345678901234567890", 32767},
        {"<=GetIniStr=>", 0},
    };
    for (const auto& c : cases) {
        WriteFile(file, "[General]\r\nLastLevel=" + c.value + "\r\n");
        EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), c.expected)
            << '"' << c.value << '"';
    }
    // A key that is not there gives the default, unlike the empty value above, which gives 0.
    EXPECT_EQ(ini.GetIniInt("General", "Other", 1, file, false), 1);
}

TEST_F(IniTest, GetIniFlagIsOnExactlyForALeadingY) {
    const struct {
        std::string value;
        bool expected;
    } cases[] = {
        {"Y", true},  {"y", true},   {"Yes", true}, {"YES", true}, {"yx", true},
        {"N", false}, {"no", false}, {"1", false},  {"", false},   {" Y", true},
    };
    for (const auto& c : cases) {
        WriteFile(file, "[General]\r\nSounds=" + c.value + "\r\n");
        // The default passed is the opposite of the expected answer, so a lookup that falls back
        // to it fails in every row. This also shows that an empty value counts as present and
        // means off.
        EXPECT_EQ(ini.GetIniFlag("General", "Sounds", !c.expected, file, false), c.expected)
            << '"' << c.value << '"';
    }
}

TEST_F(IniTest, WriteBackStoresTheDefaultOnlyWhenMissing) {
    const std::string before = "[General]\r\nLastLevel=4\r\n";
    WriteFile(file, before);
    // The stored 4 wins over the default, and although write-back is on the file must stay as it
    // was.
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, true), 4);
    EXPECT_EQ(ini.GetIniStr("General", "LastLevel", "x", file, true), "4");
    EXPECT_EQ(ReadFile(file), before);

    // Each default is returned and also stored in the form its type is written in: 0 as "0" and
    // true as "Y".
    EXPECT_EQ(ini.GetIniInt("Scores", "L3", 0, file, true), 0);
    EXPECT_TRUE(ini.GetIniFlag("General", "Sounds", true, file, true));
    EXPECT_EQ(ini.GetIniStr("PosnSize", "frmMain", "1 2 3 4", file, true), "1 2 3 4");
    // The key list is a listing, not an entry: nothing is stored for it.
    EXPECT_EQ(ini.GetIniStr("Other", "(NULL)", "d", file, true), "d");
    // Sounds lands in the existing [General] although [Scores] was created before it. New sections
    // follow at the end in the order of their first write.
    EXPECT_EQ(ReadFile(file), before + "Sounds=Y\r\n[Scores]\r\nL3=0\r\n[PosnSize]\r\nfrmMain=1 2 3 4\r\n");
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, UnloadWritesCreateTheFileInOrderWithCrLf) {
    // The 900.5 is stored as 900. This value alone does not tell cutting off from rounding half to
    // even, as both give 900.
    SaveFormPosn(ini, file, "frmMain", true, 1200, 900.5, 8400, 5500);
    ini.PutIniInt("General", "LastLevel", 12, file);
    for (int level = 1; level <= 3; ++level) {
        // Gives -15, -5 and 5 for levels 1 to 3, so negative scores are written and read back as
        // well.
        ini.PutIniInt("Scores", "L" + std::to_string(level), static_cast<int16_t>(level * 10 - 25),
                      file);
    }
    // [Scores] is the last section by now, so this write has to go back into [General] and not to
    // the end of the file.
    ini.PutIniFlag("General", "Sounds", false, file);
    EXPECT_EQ(ReadFile(file),
              "[PosnSize]\r\nfrmMain=1200 900 8400 5500\r\n"
              "[General]\r\nLastLevel=12\r\nSounds=N\r\n"
              "[Scores]\r\nL1=-15\r\nL2=-5\r\nL3=5\r\n");
    EXPECT_EQ(ini.GetIniInt("Scores", "L1", 0, file, false), -15);
    EXPECT_FALSE(ini.GetIniFlag("General", "Sounds", true, file, false));
    // Replaces the stored N; the read after it passes false as default, so only the new Y can make
    // it true.
    ini.PutIniFlag("General", "Sounds", true, file);
    EXPECT_TRUE(ini.GetIniFlag("General", "Sounds", false, file, false));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, AWriteChangesOnlyItsOwnLine) {
    // Comments, blank lines, unknown entries, LF and lone-CR line ends and a last line without
    // any line end must all come through byte for byte.
    const std::string original =
        "; settings\r\n"
        "\r\n"
        "[General]\r\n"
        "LastLevel=3\r\n"
        "Custom = kept as is \n"
        "\r\n"
        "; trailing comment of General\r\n"
        "[Extra]\r\n"
        "odd line\rwith CR\r\n"
        "[general]\r\n"
        "LastLevel=99\r\n"
        "[Scores]\n"
        "L1=40";
    // Each expected text is the whole file. A written line takes the caller's spelling of the key
    // and ends in CR LF, even where the old one had other case, blanks or a bare LF: "Custom =
    // kept as is \n" becomes "custom=x\r\n". A new key goes after the section's last entry, before
    // blank lines and comments that follow it, or right under the header if there is no entry. An
    // unended last line first gets its CR LF. The second [general] with LastLevel=99 must never
    // change. CR and LF are dropped from keys and values, so "Last\nLevel" addresses LastLevel.
    const struct {
        const char* what;
        std::string section, key, value;
        std::string expected;
    } cases[] = {
        {"replace", "General", "LastLevel", "9",
         "; settings\r\n\r\n[General]\r\nLastLevel=9\r\nCustom = kept as is \n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40"},
        {"replace whatever the letter case", "GENERAL", "custom", "x",
         "; settings\r\n\r\n[General]\r\nLastLevel=3\r\ncustom=x\r\n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40"},
        {"new key after the last entry", "General", "Sounds", "Y",
         "; settings\r\n\r\n[General]\r\nLastLevel=3\r\nCustom = kept as is \nSounds=Y\r\n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40"},
        {"new key in a section without entries", "Extra", "K", "1",
         "; settings\r\n\r\n[General]\r\nLastLevel=3\r\nCustom = kept as is \n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nK=1\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40"},
        {"last line without line end replaced", "Scores", "L1", "41",
         "; settings\r\n\r\n[General]\r\nLastLevel=3\r\nCustom = kept as is \n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=41\r\n"},
        {"new key after a last line without line end", "Scores", "L2", "5",
         "; settings\r\n\r\n[General]\r\nLastLevel=3\r\nCustom = kept as is \n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40\r\nL2=5\r\n"},
        {"new section at the end", "PosnSize", "frmMain", "1 2 3 4",
         "; settings\r\n\r\n[General]\r\nLastLevel=3\r\nCustom = kept as is \n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40\r\n[PosnSize]\r\nfrmMain=1 2 3 4\r\n"},
        {"line breaks cannot inject lines", "General", "Last\nLevel", "1\r\n[Evil]\r\nX=2",
         "; settings\r\n\r\n[General]\r\nLastLevel=1[Evil]X=2\r\nCustom = kept as is \n\r\n"
         "; trailing comment of General\r\n[Extra]\r\nodd line\rwith CR\r\n[general]\r\n"
         "LastLevel=99\r\n[Scores]\nL1=40"},
    };
    for (const auto& c : cases) {
        WriteFile(file, original);
        ini.PutIniStr(c.section, c.key, c.value, file);
        EXPECT_EQ(ReadFile(file), c.expected) << c.what;
    }
    EXPECT_TRUE(notifier.messages.empty());
    // Nothing but the settings file may remain, so the temporary file of each write has to be
    // gone.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

TEST_F(IniTest, AByteOrderMarkDoesNotHideTheFirstSection) {
    const std::string bom = "\xEF\xBB\xBF";
    // The mark stands directly before the "[", so without special treatment the first line would
    // not be seen as a header and General would be missing.
    WriteFile(file, bom + "[General]\r\nLastLevel=7\r\n[Scores]\r\nL1=5\r\n");
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 7);
    EXPECT_EQ(ini.GetIniStr("General", "(NULL)", "dflt", file, false), "LastLevel\0"s);

    // Writes find the section too, and keep the mark.
    ini.PutIniInt("General", "LastLevel", 8, file);
    ini.PutIniFlag("General", "Sounds", false, file);
    EXPECT_EQ(ReadFile(file),
              bom + "[General]\r\nLastLevel=8\r\nSounds=N\r\n[Scores]\r\nL1=5\r\n");

    // Mark, header and no line end at once: the header must be recognised and get its CR LF before
    // the new entry is added.
    WriteFile(file, bom + "[General]");
    ini.PutIniInt("General", "LastLevel", 3, file);
    EXPECT_EQ(ReadFile(file), bom + "[General]\r\nLastLevel=3\r\n");

    // Only the start of the file may carry the mark; elsewhere it is part of the line.
    WriteFile(file, "[A]\r\n" + bom + "[General]\r\nLastLevel=7\r\n");
    // With the mark in the second line, "[General]" is no header there, LastLevel=7 belongs to
    // [A], and the default 1 comes back.
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 1);
    EXPECT_TRUE(notifier.messages.empty());
}

// What a killed write, or someone else, may have left under the temporary file's name.
TEST_F(IniTest, AWriteTakesOverOrRemovesWhatLiesUnderItsTemporaryName) {
    // Has to match the name Z_INI gives its temporary file. With another name here the planted
    // file would stay in the folder, and the check of the names below would fail.
    const std::string temp = dir.File(".tumbix.ini.new");
    const std::string victim = dir.File("victim.txt");
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get both paths as
        // arguments. They return void because ASSERT_EQ needs that; a failed one leaves only the
        // lambda, not the test.
        void (*plant)(const std::string& temp, const std::string& victim);
    } cases[] = {
        {"a half-written file", [](const std::string& t, const std::string&) {
             WriteFile(t, "[General]\r\nLastLev");
         }},
        {"a symbolic link", [](const std::string& t, const std::string& v) {
             std::filesystem::create_symlink(v, t);
         }},
        {"a hard link", [](const std::string& t, const std::string& v) {
             // Both names share one file, so writing into what lies there would change the victim
             // too. The old name has to be removed, not reused.
             std::filesystem::create_hard_link(v, t);
         }},
        {"a pipe", [](const std::string& t, const std::string&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        WriteFile(file, "[General]\r\nLastLevel=3\r\n");
        // Written anew for each row, so damage done in one row does not carry over into the next.
        WriteFile(victim, "not a settings file");
        c.plant(temp, victim);
        ini.PutIniInt("General", "LastLevel", 4, file);
        EXPECT_EQ(ReadFile(file), "[General]\r\nLastLevel=4\r\n") << c.what;
        EXPECT_EQ(ReadFile(victim), "not a settings file") << c.what;
        // Shows that the planted entry is gone as well as the write's own temporary file.
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"tumbix.ini", "victim.txt"})) << c.what;
    }
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(IniTest, EmptySectionOrKeyIsATrappedErrorThatGoesOn) {
    // The section really holds a line with an empty key, so the lookup must refuse the empty name
    // and not find the 1.
    WriteFile(file, "[PosnSize]\r\n=1\r\n");
    const std::string before = ReadFile(file);
    // A section of one blank is refused like an empty one, but the message shows it as it was
    // passed: "< >".
    const struct {
        std::string section, key;
        std::string names;
    } cases[] = {{"PosnSize", "", "<PosnSize><>"}, {"", "frmMain", "<><frmMain>"}, {"", "", "<><>"},
                 {" ", "K", "< ><K>"}};
    for (const auto& c : cases) {
        notifier.messages.clear();
        // The result is an empty string and not the default, and nothing is stored although
        // write-back is on.
        EXPECT_EQ(ini.GetIniStr(c.section, c.key, "dflt", file, true), "");
        ini.PutIniStr(c.section, c.key, "v", file);
        EXPECT_EQ(notifier.messages,
                  (std::vector<std::string>{TrappedErrorText("UINI-GIS", c.names, false),
                                            TrappedErrorText("UINI-PISTR", c.names, false)}))
            << c.names;
    }
    notifier.messages.clear();
    // The other messages are compared with what TrappedErrorText builds. Here the text is spelled
    // out, so that a mistake in that helper shows up.
    ini.GetIniStr("PosnSize", "", "", file, false);
    EXPECT_EQ(notifier.messages, std::vector<std::string>{
                                     "An unexpected program error has been trapped.\rUINI-GIS\r"
                                     "<PosnSize><>"});
    // The error is reported, but the program is not ended.
    EXPECT_EQ(notifier.endCalls, 0);
    EXPECT_EQ(ReadFile(file), before);
}

// A file, or its folder, that cannot take the write.
enum class Blocker { ReadOnlyFile, FileIsFolder, ReadOnlyFolder, MissingFolder };

// Every blocker gets its own notifier, Z_INI and folder, so that the single message is counted for
// each of them separately.
TEST(IniFailures, AFileThatStaysUnwritableIsToldOnceAndLosesNothing) {
    for (Blocker blocker : {Blocker::ReadOnlyFile, Blocker::FileIsFolder, Blocker::ReadOnlyFolder,
                            Blocker::MissingFolder}) {
        SCOPED_TRACE(static_cast<int>(blocker));
        FakeNotifier notifier;
        Z_INI ini(notifier);
        ScratchDir dir;
        std::string file = dir.File("tumbix.ini");
        const std::string content = "[General]\r\nLastLevel=3\r\n";
        std::filesystem::path folder = dir.path();
        switch (blocker) {
            case Blocker::ReadOnlyFile:
                WriteFile(file, content);
                // The folder stays writable, and replacing a file by rename needs no more than
                // that. The case therefore shows that the read-only mode of the file itself also
                // stops a write.
                std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read);
                break;
            case Blocker::FileIsFolder:
                std::filesystem::create_directory(file);
                // A file inside makes it visible if a write removes or replaces the folder.
                WriteFile(file + "/inside", content);
                break;
            case Blocker::ReadOnlyFolder:
                WriteFile(file, content);
                // Without write permission no entry can be created, renamed or removed in the
                // folder, while the file in it can still be opened and read.
                std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
                break;
            case Blocker::MissingFolder:
                // The folder "gone" is not created, and Z_INI has not been told to create it.
                file = dir.File("gone/tumbix.ini");
                break;
        }
        // Taken after the blocker is in place, so a temporary file left by the writes shows as a
        // difference.
        const auto namesBefore = dir.Names();

        ini.PutIniInt("General", "LastLevel", 5, file);
        ini.PutIniFlag("General", "Sounds", true, file);
        // The third failed write comes from write-back; the caller still gets the default.
        EXPECT_EQ(ini.GetIniInt("Scores", "L1", 0, file, true), 0);

        // One message for the three failed writes: the file stays unwritable throughout.
        EXPECT_EQ(notifier.messages, std::vector<std::string>{"Error updating file " + file});
        EXPECT_EQ(notifier.endCalls, 0);
        EXPECT_EQ(dir.Names(), namesBefore);
        if (blocker == Blocker::FileIsFolder) {
            EXPECT_EQ(ReadFile(file + "/inside"), content);
        } else if (blocker != Blocker::MissingFolder) {
            EXPECT_EQ(ReadFile(file), content);
            // The 3 from the file and not the 5 of the failed write: a value that could not be
            // saved is not served to later reads.
            EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 3);
        }
    }
}

// After a write that gets through, the next failure is told again.
TEST_F(IniTest, AFailureAfterASuccessfulWriteIsToldAgain) {
    WriteFile(file, "[General]\r\nLastLevel=3\r\n");
    const std::string message = "Error updating file " + file;
    // Switches the file between read and write for its owner and read only.
    const auto writable = [&](bool on) { ::chmod(file.c_str(), on ? 0600 : 0400); };
    writable(false);
    EXPECT_FALSE(ini.PutIniInt("General", "LastLevel", 4, file));
    {
        Z_INI::SaveSequence save(ini);
        ini.PutIniInt("Scores", "L1", 5, file);
    }
    // Asked after the block, when the sequence has ended and its result is known.
    EXPECT_FALSE(ini.LastSaveWritten());
    // The single write and the sequence both failed, but they belong to one run of failures and
    // share a message.
    EXPECT_EQ(notifier.messages, std::vector<std::string>{message});
    writable(true);
    // This success ends the run of failures, so the next one is reported again.
    EXPECT_TRUE(ini.PutIniInt("General", "LastLevel", 6, file));
    EXPECT_TRUE(ini.LastSaveWritten());
    EXPECT_EQ(notifier.messages.size(), 1u);
    writable(false);
    EXPECT_FALSE(ini.PutIniInt("General", "LastLevel", 7, file));
    EXPECT_FALSE(ini.PutIniInt("General", "LastLevel", 8, file));
    // Of four failed saves two are told: the first of the run before the 6 was written and the
    // first of the run after it.
    EXPECT_EQ(notifier.messages, (std::vector<std::string>{message, message}));
    // The 6 is the last value that got through; 7 and 8 left no trace.
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 6);
}

TEST_F(IniTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporaryFile) {
    std::string content = "[General]\r\nLastLevel=3\r\n[Filler]\r\n";
    while (content.size() < 64 * 1024) content += "Key=some filler text\r\n";
    WriteFile(file, content);

    // A file-size limit below the file's size makes the copy fail part way through.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write call fails with an error instead, which is the case wanted here.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights. At 16 KiB the copy of a file of over 64 KiB stops after about a
    // quarter.
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ini.PutIniInt("Filler", "Last", 4, file);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler hold for the whole process, so both are put back before the checks, which
    // may write output of their own.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(notifier.messages, std::vector<std::string>{"Error updating file " + file});
    // The old text is complete because the new one is built in a separate file and takes its place
    // only when finished.
    EXPECT_EQ(ReadFile(file), content);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tumbix.ini"});
}

TEST_F(IniTest, AWriteKeepsPermissionsAndFollowsASymlink) {
    const std::string real = dir.File("real.ini");
    WriteFile(real, "[General]\r\nLastLevel=3\r\n");
    ::chmod(real.c_str(), 0640);
    // The link holds a relative name, which counts from the link's own folder and not from the
    // folder the process runs in.
    std::filesystem::create_symlink("real.ini", file);

    ini.PutIniInt("General", "LastLevel", 8, file);
    EXPECT_TRUE(notifier.messages.empty());
    // A rename onto the link's name would put a plain file there and leave real.ini with the old
    // text.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFile(real), "[General]\r\nLastLevel=8\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"real.ini", "tumbix.ini"}));

    // A save sequence goes the same way.
    {
        Z_INI::SaveSequence save(ini);
        ini.PutIniInt("General", "LastLevel", 9, file);
        ini.PutIniFlag("General", "Sounds", true, file);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFile(real), "[General]\r\nLastLevel=9\r\nSounds=Y\r\n");
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"real.ini", "tumbix.ini"}));

    // A link to a file not yet there creates the target.
    std::filesystem::remove(real);
    // The link now leads nowhere. The write must create real.ini and keep the link, not put a file
    // in its place.
    ini.PutIniInt("General", "LastLevel", 2, file);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFile(real), "[General]\r\nLastLevel=2\r\n");
}

// A new file takes the process's mask, but never so far that the game cannot read it back.
TEST_F(IniTest, ANewFileFollowsTheMaskButStaysTheOwnersToReadAndWrite) {
    // The mask is taken from 0666: 022 leaves 0644 and 077 leaves 0600. A mask of 0777 would leave
    // nothing, so the owner's read and write bits are kept regardless, which gives 0600.
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{022, 0644}, {077, 0600}, {0777, 0600}};
    for (const auto& c : cases) {
        // The mask counts only when a file is created; an existing one would keep its mode. On the
        // first pass there is nothing to remove, which is no error.
        std::filesystem::remove(file);
        // The mask belongs to the whole process, so it is put back right after the write, before a
        // check can leave the test.
        const mode_t before = ::umask(c.mask);
        ini.PutIniInt("General", "LastLevel", 5, file);
        ::umask(before);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << c.mask;
        EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 5) << std::oct << c.mask;
    }
    EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace tumbix::testing
