// SPDX-License-Identifier: MIT
// Best scores, the 16-character list lines, the rating titles, the end-of-level report and the
// reset of all scores.
#pragma once

#include <string>

#include "board/game.h"
#include "settings/z_ini.h"

namespace tumbix {

std::string LevelListLine(int16_t level, int16_t score);
std::string RatingName(int16_t value);
std::string OverallRating(const Game& g);

// Main window's load: read L1..L25, fill the list, show the overall title.
void LoadBestScores(Game& g, Z_INI& ini);
// Main window's unload: write the scores of L1..L25 this run changed, in level order. A new best
// keeps a higher one another copy of the game stored meanwhile; after Reset All Scores the
// run's own scores are written, zeros included.
void StoreBestScores(const Game& g, Z_INI& ini);

// The load of frmEOGame: records a new best score and returns what the dialog shows.
EndOfLevelReport RecordLevelEnd(Game& g);

void ResetAllScores(Game& g);

}  // namespace tumbix
