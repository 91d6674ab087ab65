// SPDX-License-Identifier: MIT
// What the level flow stores the moment it happens, so that a crash, a kill or a lost display
// loses nothing already earned: the level started, a new best score, a reset of all scores. Each
// is one atomic save of the settings file; every front end gets it, since the level flow makes it.
#pragma once

#include <cstdint>

#include "board/game.h"
#include "settings/z_ini.h"

namespace tumbix {

// From now on the level flow saves through `ini` to g.iniFile.
void AttachSettings(Game& g, Z_INI& ini);

// "LastLevel" when it differs from what the file holds.
void SaveLastLevel(Game& g);

// The best score of a level to beat: the one stored in the file at this moment when the file
// holds one (another copy of the game may have raised it or reset it since this one read it),
// raised to this run's own best when that one has not been saved; this run's own best when the
// file holds none or cannot be read, or when this run's reset has not been saved.
int16_t BestScoreToBeat(const Game& g, int16_t level);

// The level's new best score (g.bestScore), raise-only, so a higher score another copy stored
// meanwhile stays; a save that fails leaves it for the next save.
void SaveBestScore(Game& g, int16_t level);

// All 25 scores as zeros, in one save.
void SaveResetScores(Game& g);

}  // namespace tumbix
