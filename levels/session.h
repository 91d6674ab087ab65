// SPDX-License-Identifier: MIT
// The settings the main window's load reads and its unload writes, apart from window placement
// and the sound channels, and the Sound Effects command. The window calls these in the order of
// its load and unload; the engine tool calls them the same way.
#pragma once

#include "board/game.h"
#include "settings/z_ini.h"

namespace tumbix {

// soundOn from "General"/"Sounds" (default on), shown as the menu's check mark before the first
// board, so that the level's first sounds already follow the stored switch.
void LoadSoundSetting(Game& g, Z_INI& ini);

// After the sound setting: colourSafe from "General"/"ColourSafe" (default off), told to the
// screen before the first board is drawn.
void LoadColourSafeSetting(Game& g, Z_INI& ini);

// The stored "LastLevel" (default 1); a value outside 1..25 gives 1.
int16_t StoredLastLevel(Game& g, Z_INI& ini);

// The level the player left last time started afresh: no bonus chime is pending from before,
// and the stored level (or 1) becomes curLevel.
void StartStoredLevel(Game& g, Z_INI& ini);

// The load from the best scores on, as every front end runs it: LoadBestScores, the sound and
// colour-safe settings, then StartStoredLevel; from then on the level flow saves level starts,
// new bests and resets through `ini` as they happen (AttachSettings). (The desktop opens its
// sound channels after its first paint instead of between these.)
void LoadGameSettings(Game& g, Z_INI& ini);

// What the unload keeps for the next run: "LastLevel", then the scores of L1..L25, each only
// as far as the file has not taken it already (level starts and new bests are saved as they
// happen), so a best another copy stored meanwhile is not put back.
void StoreGameSettings(const Game& g, Z_INI& ini);

// "&Sound Effects": switches the sounds on or off and stores the switch at once.
void ToggleSoundEffects(Game& g, Z_INI& ini);

// "&Colour-Safe Tiles": toggles the tile pictures, redraws the board and stores the flag at once.
void ToggleColourSafe(Game& g, Z_INI& ini);

}  // namespace tumbix
