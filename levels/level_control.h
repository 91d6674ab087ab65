// SPDX-License-Identifier: MIT
// Which level is in play and what happens between levels: starts, the end-of-level sequence and
// its four choices, the jump dialog, restart, the list double-click and exit.
#pragma once

#include <string>

#include "board/game.h"

namespace tumbix {

// Every level start goes through here, whatever asks for it (a front end's load, a menu, the
// list, the end-of-level choices, the engine tool). It first takes over what the board hands up
// (LevelFlow): the end of the level and the report of a trapped error.
void StartLevel(Game& g, int16_t level);

// Run by CheckLevelDone (through LevelFlow) once the Thing stands on (8,6).
void EndOfLevelSequence(Game& g);

void JumpToLevel(Game& g);
// What the jump dialog's lblNow says when it opens on the given level.
std::string JumpDialogNowText(int16_t curLevel);
void RestartLevel(Game& g);
void PlayListedLevel(Game& g, int16_t selectedRow);
void ExitGame(Game& g);

}  // namespace tumbix
