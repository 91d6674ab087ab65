// SPDX-License-Identifier: MIT
// Symbolic links and ownership: a write goes through a link only when the link and the file it
// leads to are the player's own, and a rewrite keeps the replaced file's mode, group and owner.
#include <sys/stat.h>
#include <unistd.h>

#include "settings/z_ini.h"
#include "settings_fixture.h"

namespace tumbix::testing {
namespace {

// Another account and group, as a shared folder holds them; only root can give files to them.
constexpr uid_t OtherUser = 23456;
constexpr gid_t OtherGroup = 4000;

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

TEST_F(IniTest, ALinkIsWrittenThroughOnlyWhenItAndItsFileAreThePlayers) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving files to another account needs root";
    const std::string content = "[General]\r\nLastLevel=3\r\n[Scores]\r\nL1=100\r\n";
    const struct {
        const char* what;
        bool foreignLink;    // the link itself belongs to another account
        bool foreignTarget;  // the file it leads to does
        bool followed;
    } cases[] = {
        {"both the player's", false, false, true},
        {"a link of another account", true, false, false},
        {"a link to another account's file", false, true, false},
        {"both another account's", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeNotifier notifier;
        Z_INI ini(notifier);
        ScratchDir dir;
        const std::string link = dir.File("tumbix.ini");
        const std::string target = dir.File("shared.ini");
        WriteFile(target, content);
        ::chmod(target.c_str(), 0664);
        ASSERT_EQ(::symlink("shared.ini", link.c_str()), 0);
        if (c.foreignTarget) {
            ASSERT_EQ(::chown(target.c_str(), OtherUser, OtherGroup), 0);
        }
        if (c.foreignLink) {
            ASSERT_EQ(::lchown(link.c_str(), OtherUser, OtherGroup), 0);
        }
        const struct stat before = StatOf(target);

        // What the link leads to is still read.
        EXPECT_EQ(ini.GetIniInt("Scores", "L1", 0, link, false), 100);
        const bool first = ini.PutIniInt("General", "LastLevel", 4, link);
        {
            Z_INI::SaveSequence save(ini);
            ini.RaiseIniInt("Scores", "L1", 150, link);
            ini.PutIniFlag("General", "Sounds", false, link);
        }
        EXPECT_EQ(first, c.followed);
        EXPECT_EQ(ini.LastSaveWritten(), c.followed);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"shared.ini", "tumbix.ini"}));
        if (c.followed) {
            EXPECT_TRUE(notifier.messages.empty());
            EXPECT_EQ(ReadFile(target),
                      "[General]\r\nLastLevel=4\r\nSounds=N\r\n[Scores]\r\nL1=150\r\n");
        } else {
            // Said once for the run, however many saves follow.
            EXPECT_EQ(notifier.messages, std::vector<std::string>{ForeignLinkText(link)});
            EXPECT_EQ(ReadFile(target), content);
            const struct stat after = StatOf(target);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_uid, before.st_uid);
        }
    }
}

TEST_F(IniTest, ARewriteKeepsTheFilesModeGroupAndOwner) {
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mode;
        bool shared;  // owned by another account and group (only root can set that up)
    } cases[] = {{0600, false}, {0640, false}, {0664, false}, {0664, true}, {0644, true}};
    for (const auto& c : cases) {
        if (c.shared && !root) continue;
        SCOPED_TRACE(::testing::Message() << std::oct << c.mode << (c.shared ? " shared" : ""));
        std::filesystem::remove(file);
        WriteFile(file, "[General]\r\nLastLevel=3\r\n");
        if (c.shared) {
            ASSERT_EQ(::chown(file.c_str(), OtherUser, OtherGroup), 0);
        }
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const struct stat before = StatOf(file);

        ASSERT_TRUE(ini.PutIniInt("General", "LastLevel", 4, file));
        {
            Z_INI::SaveSequence save(ini);
            ini.PutIniInt("General", "LastLevel", 5, file);
        }
        const struct stat after = StatOf(file);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(ReadFile(file), "[General]\r\nLastLevel=5\r\n");
    }
    EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace tumbix::testing
