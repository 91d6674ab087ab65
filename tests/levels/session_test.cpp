// SPDX-License-Identifier: MIT
// The settings of the main window's load and unload, and the Sound Effects command.
#include "levels/session.h"

#include <string>

#include "levels/best_scores.h"
#include "levels/level_control.h"
#include "levels_fixture.h"

namespace tumbix::testing {
namespace {

using SessionTest = LevelsTest;

// Covers a start with no settings file: each setting takes its default, and reading creates no
// file.
TEST_F(SessionTest, FirstRunWithoutSettingsFile) {
    // Set beforehand so that the check below shows that starting a level clears it.
    g.bonusHit = true;
    LoadBestScores(g, ini);
    LoadSoundSetting(g, ini);
    StartStoredLevel(g, ini);

    EXPECT_TRUE(g.soundOn);
    EXPECT_TRUE(screen.soundCheck);
    EXPECT_FALSE(g.bonusHit);
    EXPECT_EQ(g.curLevel, 1);
    EXPECT_EQ(LastLabel(Label::Difficulty), "1");
    EXPECT_EQ(screen.selectedLine, 0);
    EXPECT_EQ(LastLabel(Label::Rating), "Beginner Level 1");
    // Reads never store their defaults.
    EXPECT_FALSE(IniExists());
}

TEST_F(SessionTest, StoredLastLevelOutsideTheLevelsGivesLevelOne) {
    // A value outside 1 to 25 falls back to level 1 and is not moved to the nearest end: 26 gives
    // 1, not 25. The limits 1 and 25 themselves are kept.
    const struct {
        const char* stored;
        int16_t level;
    } cases[] = {{"0", 1}, {"26", 1}, {"-32766", 1}, {"-1", 1}, {"7", 7}, {"25", 25}, {"1", 1}};
    for (const auto& c : cases) {
        WriteIni(std::string("[General]\r\nLastLevel=") + c.stored + "\r\n");
        EXPECT_EQ(StoredLastLevel(g, ini), c.level) << c.stored;
    }
}

TEST_F(SessionTest, StartStoredLevelStartsTheStoredLevel) {
    WriteIni("[General]\r\nLastLevel=7\r\n");
    StartStoredLevel(g, ini);
    EXPECT_EQ(g.curLevel, 7);
    EXPECT_EQ(screen.selectedLine, 6);
    EXPECT_EQ(g.score, 100);
}

TEST_F(SessionTest, StoredSoundSwitchOff) {
    WriteIni("[General]\r\nSounds=N\r\n");
    LoadSoundSetting(g, ini);
    EXPECT_FALSE(g.soundOn);
    EXPECT_FALSE(screen.soundCheck);
}

TEST_F(SessionTest, UnloadWritesLastLevelThenTheChangedScoresInOrder) {
    LoadBestScores(g, ini);
    // Level 25 is recorded before level 1, yet L1 must come first in the file: the unload writes
    // by level number, not in the order the scores were made.
    for (int16_t level : {25, 1}) {
        g.curLevel = level;
        // The scores differ by level (125 and 101), so one stored under the wrong key would show.
        // The sum is an int, hence the cast.
        g.score = static_cast<int16_t>(100 + level);
        RecordLevelEnd(g);
    }
    // A level other than the two just recorded, so that LastLevel=13 can only come from the level
    // current at the unload.
    g.curLevel = 13;
    StoreGameSettings(g, ini);

    // A score the run did not change is not written: a missing one reads as 0, as before.
    EXPECT_EQ(ReadIni(), "[General]\r\nLastLevel=13\r\n[Scores]\r\nL1=101\r\nL25=125\r\n");
    // Reading back shows that the written file is enough to restore the scores. Level n is at
    // index n - 1, so index 1 is the L2 that was never written.
    LoadBestScores(g, ini);
    EXPECT_EQ(g.bestScore[0], 101);
    EXPECT_EQ(g.bestScore[1], 0);
    EXPECT_EQ(g.bestScore[24], 125);
}

TEST_F(SessionTest, SoundCommandTwiceRestoresAndWritesEachTime) {
    LoadSoundSetting(g, ini);
    // The checks after each toggle hold only if the sound starts switched on.
    ASSERT_TRUE(g.soundOn);

    ToggleSoundEffects(g, ini);
    EXPECT_FALSE(g.soundOn);
    EXPECT_FALSE(screen.soundCheck);
    // The default "missing" tells a key that was never written from a stored N. The command itself
    // must write it, as no unload runs here.
    EXPECT_EQ(ini.GetIniStr("General", "Sounds", "missing", g.iniFile, false), "N");
    PlaySound(g, Sound::TileMoved);
    EXPECT_TRUE(screen.sounds.empty());

    ToggleSoundEffects(g, ini);
    EXPECT_TRUE(g.soundOn);
    EXPECT_TRUE(screen.soundCheck);
    EXPECT_EQ(ini.GetIniStr("General", "Sounds", "missing", g.iniFile, false), "Y");
}

TEST_F(SessionTest, ColourSafeTilesAreReadAtStartAndStoredAtEachToggle) {
    LoadColourSafeSetting(g, ini);
    EXPECT_FALSE(g.colourSafe);
    EXPECT_FALSE(screen.colourSafe);
    EXPECT_FALSE(IniExists());

    // The toggle writes Y, but a longer word such as yes must also be read as on.
    WriteIni("[General]\r\nColourSafe=yes\r\n");
    LoadColourSafeSetting(g, ini);
    EXPECT_TRUE(g.colourSafe);
    EXPECT_TRUE(screen.colourSafe);

    StartLevel(g, 3);
    const std::string board = g.board.Text();
    // The setting is on by now, so the first toggle gives false and the second true.
    for (bool on : {false, true}) {
        // Emptied for each toggle, so that the exact entry count below covers one toggle only.
        screen.log.clear();
        ToggleColourSafe(g, ini);
        EXPECT_EQ(g.colourSafe, on);
        EXPECT_EQ(ini.GetIniStr("General", "ColourSafe", "missing", g.iniFile, false),
                  on ? "Y" : "N");
        // The screen switches its pictures first, then every cell is shown again as it stands.
        ASSERT_EQ(screen.log.size(), 1u + CellCount);
        EXPECT_EQ(screen.log.front(), std::string("colour-safe ") + (on ? "1" : "0"));
        for (int16_t i = 0; i < CellCount; ++i) {
            // Entry 0 is the switch of pictures, so cell i is at entry 1 + i.
            EXPECT_EQ(screen.log[1 + static_cast<size_t>(i)],
                      "tile " + std::to_string(i) + " " + board[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(g.board.Text(), board);
    }
}

}  // namespace
}  // namespace tumbix::testing
