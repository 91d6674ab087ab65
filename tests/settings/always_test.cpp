// SPDX-License-Identifier: MIT
// The program's directory, the settings path and the trapped-error report of Z_ALWAYS.
#include <filesystem>

#include "settings/app_dir.h"
#include "settings/z_always.h"
#include "settings_fixture.h"

namespace tumbix::testing {
namespace {

TEST(AppDir, IsTheExecutablesFolderWithATrailingSlash) {
    // The path has 507 characters, and no such folder need exist: the function works on the two
    // texts alone. Cutting the 4 letters of "play" leaves the slash at the end.
    const std::string deep = "/" + std::string(300, 'd') + "/" + std::string(200, 'e') + "/play";
    // The executable's path wins whenever it is given; the working directory serves only when it
    // is empty. A slash is added only where none ends the text, so "/" stays "/". Linux appends "
    // (deleted)" to the link of a removed executable, and this goes away with the file name.
    const struct {
        std::string exe, cwd, expected;
    } cases[] = {
        {"/games/puzzle/play", "/home", "/games/puzzle/"},
        {"/play", "/home", "/"},
        {deep, "/home", deep.substr(0, deep.size() - 4)},
        {"/games/play (deleted)", "/home", "/games/"},
        {"", "/home/me", "/home/me/"},
        {"", "/", "/"},
        {"", "", "./"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppDirFromNames(c.exe, c.cwd), c.expected) << c.exe;
    }
}

TEST(AppDir, FindAppDirIsTheFolderOfThisTestProgram) {
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string appDir = FindAppDir();
    EXPECT_EQ(appDir, exe.substr(0, exe.rfind('/') + 1));
    // Stops the test here if the text is empty, since back() on an empty string is undefined.
    ASSERT_FALSE(appDir.empty());
    EXPECT_EQ(appDir.back(), '/');
    // The name is joined on without a separator, so this holds only if the folder ends in a slash.
    EXPECT_TRUE(std::filesystem::exists(appDir + std::filesystem::path(exe).filename().string()));

    const CommonPaths paths = InitCommon();
    EXPECT_EQ(paths.appDir, appDir);
    EXPECT_EQ(paths.iniFile, appDir + "tumbix.ini");
}

TEST(TrappedError, TextHasOneLinePerPartPresent) {
    const std::string first = "An unexpected program error has been trapped.";
    const std::string last = "The program must be terminated.";
    // All eight combinations of tag, text and fatal. A lone "\r" stands between parts, never at
    // the end, and an absent part leaves no blank line.
    const struct {
        std::string tag, text;
        bool fatal;
        std::string expected;
    } cases[] = {
        {"", "", false, first},
        {"", "", true, first + "\r" + last},
        {"UINI-GIS", "", false, first + "\rUINI-GIS"},
        {"UINI-GIS", "", true, first + "\rUINI-GIS\r" + last},
        {"", "<PosnSize><>", false, first + "\r<PosnSize><>"},
        {"", "<PosnSize><>", true, first + "\r<PosnSize><>\r" + last},
        {"UINI-GIS", "<PosnSize><>", false, first + "\rUINI-GIS\r<PosnSize><>"},
        {"UINI-GIS", "<PosnSize><>", true, first + "\rUINI-GIS\r<PosnSize><>\r" + last},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrappedErrorText(c.tag, c.text, c.fatal), c.expected)
            << c.tag << "|" << c.text << "|" << c.fatal;
    }
}

TEST(TrappedError, OnlyAFatalReportEndsTheProgramAfterTheBox) {
    for (bool fatal : {false, true}) {
        FakeNotifier notifier;
        ReportTrappedError(notifier, "PLAN", "no link", fatal);
        // Exactly one box appears, fatal or not, with the text that TrappedErrorText builds.
        EXPECT_EQ(notifier.messages,
                  std::vector<std::string>{TrappedErrorText("PLAN", "no link", fatal)});
        EXPECT_EQ(notifier.endCalls, fatal ? 1 : 0);
        // For a fatal report the one message was already shown when the end was requested; -1 is
        // expected when no end was requested.
        EXPECT_EQ(notifier.messagesBeforeEnd, fatal ? 1 : -1);
    }
}

}  // namespace
}  // namespace tumbix::testing
