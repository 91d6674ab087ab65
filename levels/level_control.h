// SPDX-License-Identifier: MIT
// Which level is in play and what happens between levels: starts, the end-of-level sequence and
// its four choices, the jump dialog, restart, the list double-click and exit.
#pragma once

#include <string>

#include "board/game.h"

namespace tumbix {

// A level start on a new random board. Every level start goes through StartLevel or
// StartLevelOnBoard, whatever asks for it (a front end's load, a menu, the list, the
// end-of-level choices, the engine tool); it first takes over what the board hands up
// (LevelFlow): the end of the level and the report of a trapped error.
void StartLevel(Game& g, int16_t level);
// A level start exactly as StartLevel, on the board given instead of a random one.
void StartLevelOnBoard(Game& g, int16_t level, const Board& board, BoardOrigin origin);
// The level in play again: a board code's or today's board as it started, else a new board.
void ReplayOrRestartLevel(Game& g);

// Run by CheckLevelDone (through LevelFlow) once the Thing stands on (8,6).
void EndOfLevelSequence(Game& g);

void JumpToLevel(Game& g);
// What the jump dialog's lblNow says when it opens on the given level.
std::string JumpDialogNowText(int16_t curLevel);
void RestartLevel(Game& g);
void PlayListedLevel(Game& g, int16_t selectedRow);
void ExitGame(Game& g);

}  // namespace tumbix
