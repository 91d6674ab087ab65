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
// Main window's unload: write the scores of L1..L25 the file has not taken yet (their saves
// failed, or no settings file was attached), in level order. A new best keeps a higher one
// another copy of the game stored meanwhile; after a reset that was not saved the run's own
// scores are written, zeros included.
void StoreBestScores(const Game& g, Z_INI& ini);

// Another copy of the game has stored the settings file (another tab of the page): each level's
// best becomes the one to beat now, as at a level's end, and the lines and the title that change
// are redrawn. A best or a reset of this run's own that is not saved yet stays.
void TakeStoredBestScores(Game& g);

// The load of frmEOGame: records a new best score, compared with the best stored at this moment,
// saves it at once, and returns what the dialog shows.
EndOfLevelReport RecordLevelEnd(Game& g);

// Reset All Scores; the zeros are saved at once.
void ResetAllScores(Game& g);

}  // namespace tumbix
