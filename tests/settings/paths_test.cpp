// SPDX-License-Identifier: MIT
// Where the game finds its data files and keeps its settings, for every layout it is started
// from, and how it reads a data file whatever lies under the name.
#include <filesystem>

#include <sys/stat.h>

#include "settings/data_file.h"
#include "settings/z_always.h"
#include "settings_fixture.h"

namespace tumbix::testing {
namespace {

namespace fs = std::filesystem;

// Layouts under one scratch folder: "flat" is a build tree or portable folder with the data
// beside the program; "prefix/bin" an installed program with its data in prefix/share/tumbix.
class Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "flat");
        WriteFile(dir.File("flat/KWBG_256.BMP"), "BM");
        fs::create_directories(dir.path() / "prefix/bin");
        fs::create_directories(dir.path() / "prefix/share/tumbix");
        WriteFile(dir.File("prefix/share/tumbix/ERROR.WAV"), "RIFF");
        fs::create_directories(dir.path() / "empty");
    }
    std::string Dir(const std::string& name) const { return dir.File(name) + "/"; }
    ScratchDir dir;
};

TEST_F(Layouts, DataBesideTheProgramKeepEverythingThere) {
    const CommonPaths p = ResolvePaths(Dir("flat"), {"/xdg", "/home/p"});
    EXPECT_EQ(p.dataDir, Dir("flat"));
    EXPECT_EQ(p.iniFile, Dir("flat") + "tumbix.ini");
    EXPECT_EQ(p.iniFolder, "");
}

TEST_F(Layouts, AnInstalledGameReadsShareAndKeepsItsSettingsInTheConfigFolder) {
    const std::string data = Dir("prefix/share/tumbix");
    const struct {
        PathEnvironment env;
        std::string iniFolder;
    } cases[] = {
        {{"/xdg/conf", "/home/p"}, "/xdg/conf/tumbix"},
        {{"/xdg/conf/", "/home/p"}, "/xdg/conf/tumbix"},
        {{"", "/home/p"}, "/home/p/.config/tumbix"},
        {{"relative/conf", "/home/p/"}, "/home/p/.config/tumbix"},
    };
    for (const auto& c : cases) {
        const CommonPaths p = ResolvePaths(Dir("prefix/bin"), c.env);
        EXPECT_EQ(p.appDir, Dir("prefix/bin"));
        EXPECT_EQ(p.dataDir, data);
        EXPECT_EQ(p.iniFolder, c.iniFolder) << c.env.xdgConfigHome;
        EXPECT_EQ(p.iniFile, c.iniFolder + "/tumbix.ini");
    }
}

TEST_F(Layouts, ASettingsFileBesideAnInstalledProgramIsStillUsed) {
    WriteFile(dir.File("prefix/bin/tumbix.ini"), "[General]\r\nLastLevel=4\r\n");
    const CommonPaths p = ResolvePaths(Dir("prefix/bin"), {"/xdg", "/home/p"});
    EXPECT_EQ(p.iniFile, Dir("prefix/bin") + "tumbix.ini");
    EXPECT_EQ(p.iniFolder, "");
    EXPECT_EQ(p.dataDir, Dir("prefix/share/tumbix"));
}

TEST_F(Layouts, WithoutDataOrAHomeTheProgramFolderServesAsBefore) {
    for (const auto& [appDir, env] : {std::pair{Dir("empty"), PathEnvironment{"/xdg", "/h"}},
                                      std::pair{Dir("prefix/bin"), PathEnvironment{"", ""}}}) {
        const CommonPaths p = ResolvePaths(appDir, env);
        EXPECT_EQ(p.iniFile, appDir + "tumbix.ini") << appDir;
        EXPECT_EQ(p.iniFolder, "");
    }
    EXPECT_EQ(ResolvePaths(Dir("empty"), {"/xdg", "/h"}).dataDir, Dir("empty"));
}

TEST_F(Layouts, ADataFileBesideTheProgramCountsWhateverItIs) {
    // Only its name is looked at, so even a pipe there is never opened while deciding.
    fs::create_directories(dir.path() / "odd");
    ASSERT_EQ(::mkfifo(dir.File("odd/MVTILE.WAV").c_str(), 0600), 0);
    EXPECT_EQ(ResolvePaths(Dir("odd"), {"/xdg", "/h"}).iniFile, Dir("odd") + "tumbix.ini");
}

TEST(DataFile, OnlyARegularFileOfASaneSizeIsRead) {
    ScratchDir dir;
    WriteFile(dir.File("picture.bmp"), "BM1234");
    WriteFile(dir.File("empty.wav"), "");
    ASSERT_EQ(::mkfifo(dir.File("pipe.wav").c_str(), 0600), 0);
    fs::create_directories(dir.path() / "folder.bmp");
    fs::create_symlink("/dev/zero", dir.path() / "device.bmp");
    fs::create_symlink(dir.path() / "picture.bmp", dir.path() / "link.bmp");

    EXPECT_EQ(ReadDataFile(dir.File("picture.bmp")), "BM1234");
    EXPECT_EQ(ReadDataFile(dir.File("link.bmp")), "BM1234");
    EXPECT_EQ(ReadDataFile(dir.File("empty.wav")), "");
    EXPECT_EQ(ReadDataFile(dir.File("picture.bmp"), 6), "BM1234");
    EXPECT_EQ(ReadDataFile(dir.File("picture.bmp"), 5), std::nullopt);

    // A read that waited on the pipe or ran on through the device would never return, and shows
    // as this test's time limit.
    for (const char* refused : {"missing.bmp", "pipe.wav", "folder.bmp", "device.bmp", ""}) {
        EXPECT_EQ(ReadDataFile(refused[0] ? dir.File(refused) : ""), std::nullopt) << refused;
    }
}

TEST(SettingsFolder, IsMadeOnTheFirstWriteAndNotBefore) {
    ScratchDir dir;
    FakeNotifier notifier;
    Z_INI ini{notifier};
    const std::string folder = dir.File("home/.config/tumbix");
    const std::string file = folder + "/tumbix.ini";
    ini.SetFolderToCreate(folder);

    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, file, false), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "home"));

    ini.PutIniInt("General", "LastLevel", 3, file);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(ReadFile(file), "[General]\r\nLastLevel=3\r\n");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
}  // namespace tumbix::testing
