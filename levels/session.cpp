// SPDX-License-Identifier: MIT
// The settings read by the main window's load and written by its unload (the sound switch, the
// last level, the best scores), and the Sound Effects command.
#include "levels/session.h"

#include "board/tiles.h"
#include "levels/best_scores.h"
#include "levels/daily_scores.h"
#include "levels/level_control.h"
#include "levels/saving.h"

namespace tumbix {

void LoadSoundSetting(Game& g, Z_INI& ini) {
    g.soundOn = ini.GetIniFlag("General", "Sounds", true, g.iniFile, false);
    g.screen.SetSoundCheck(g.soundOn);
}

void LoadColourSafeSetting(Game& g, Z_INI& ini) {
    g.colourSafe = ini.GetIniFlag("General", "ColourSafe", false, g.iniFile, false);
    g.screen.SetColourSafe(g.colourSafe);
}

int16_t StoredLastLevel(Game& g, Z_INI& ini) {
    const int16_t level = ini.GetIniInt("General", "LastLevel", 1, g.iniFile, false);
    // Only an edited file holds a level that does not exist; start from the beginning then.
    return (level >= 1 && level <= LevelCount) ? level : int16_t{1};
}

void StartStoredLevel(Game& g, Z_INI& ini) {
    g.bonusHit = false;
    g.curLevel = StoredLastLevel(g, ini);
    // What the file holds, when it holds that level: a missing or edited entry is written once a
    // level is saved, even the level it gave.
    g.savedLastLevel =
        ini.GetIniInt("General", "LastLevel", 0, g.iniFile, false) == g.curLevel ? g.curLevel : 0;
    StartLevel(g, g.curLevel);
}

void LoadGameSettings(Game& g, Z_INI& ini) {
    LoadBestScores(g, ini);  // the 25 best scores, their lines and lblRating
    LoadSoundSetting(g, ini);
    LoadColourSafeSetting(g, ini);
    StartStoredLevel(g, ini);
    AttachSettings(g, ini);
}

void StoreGameSettings(const Game& g, Z_INI& ini) {
    // Level starts and bests were saved as they happened; only what a failed save left remains.
    if (g.ini != &ini || g.curLevel != g.savedLastLevel) {
        ini.PutIniInt("General", "LastLevel", g.curLevel, g.iniFile);
    }
    StoreBestScores(g, ini);
    if (g.dailyBestToSave) SaveDailyBest(ini, g.iniFile, g.dailyDate, g.dailyBest);
}

void ToggleSoundEffects(Game& g, Z_INI& ini) {
    g.soundOn = !g.soundOn;
    g.screen.SetSoundCheck(g.soundOn);
    // Written at once, so the next run keeps the switch even if this one never reaches its unload.
    ini.PutIniFlag("General", "Sounds", g.soundOn, g.iniFile);
}

void ToggleColourSafe(Game& g, Z_INI& ini) {
    g.colourSafe = !g.colourSafe;
    g.screen.SetColourSafe(g.colourSafe);
    RedrawBoard(g);
    ini.PutIniFlag("General", "ColourSafe", g.colourSafe, g.iniFile);
}

}  // namespace tumbix
