// SPDX-License-Identifier: MIT
// Saves made the moment the level flow makes a change: the level started, a new best, a reset.
#include "levels/saving.h"

#include <algorithm>
#include <string>

namespace tumbix {

namespace {

std::string ScoreKey(int16_t level) { return "L" + NumText(level); }

bool IsLevel(int16_t level) { return level >= 1 && level <= LevelCount; }

}  // namespace

void AttachSettings(Game& g, Z_INI& ini) { g.ini = &ini; }

void SaveLastLevel(Game& g) {
    if (!g.ini || g.curLevel == g.savedLastLevel) return;
    if (g.ini->PutIniInt("General", "LastLevel", g.curLevel, g.iniFile)) g.savedLastLevel = g.curLevel;
}

int16_t BestScoreToBeat(const Game& g, int16_t level) {
    const int16_t own = g.bestScore[level - 1];
    const BestScoreChange change = g.bestScoreChanged[level - 1];
    if (!g.ini || change == BestScoreChange::Reset) return own;
    const int16_t stored =
        g.ini->GetIniInt("Scores", ScoreKey(level), MissingIntMarker, g.iniFile, false);
    if (stored == MissingIntMarker) return own;
    // A negative best cannot be reached in play; it reads as "no score yet", as at start.
    const int16_t best = std::max<int16_t>(stored, 0);
    return change == BestScoreChange::Raised ? std::max(best, own) : best;
}

void SaveBestScore(Game& g, int16_t level) {
    if (!IsLevel(level)) return;
    BestScoreChange& change = g.bestScoreChanged[level - 1];
    if (change == BestScoreChange::None) change = BestScoreChange::Raised;
    if (!g.ini) return;
    const int16_t best = g.bestScore[level - 1];
    // After a reset this run has not saved, the file's old scores are the ones the player cleared.
    const bool saved = change == BestScoreChange::Reset
                           ? g.ini->PutIniInt("Scores", ScoreKey(level), best, g.iniFile)
                           : g.ini->RaiseIniInt("Scores", ScoreKey(level), best, g.iniFile);
    if (saved) change = BestScoreChange::None;
}

void SaveResetScores(Game& g) {
    bool saved = false;
    if (g.ini) {
        {
            Z_INI::SaveSequence save(*g.ini);
            for (int16_t level = 1; level <= LevelCount; ++level) {
                g.ini->PutIniInt("Scores", ScoreKey(level), 0, g.iniFile);
            }
        }
        saved = g.ini->LastSaveWritten();
    }
    g.bestScoreChanged.fill(saved ? BestScoreChange::None : BestScoreChange::Reset);
}

}  // namespace tumbix
