// SPDX-License-Identifier: MIT
// Best scores of the 25 levels: their list lines, the rating titles, loading and storing them,
// the end-of-level report that records a new best, and the reset of all scores.
#include "levels/best_scores.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "levels/par.h"
#include "levels/saving.h"
#include "levels/shared_boards.h"
#include "text/words.h"

namespace tumbix {

namespace {

struct RatingBand {
    int16_t lowest;
    const char* title;
};

// Each title holds the values from its lowest up to the next band's lowest - 1.
constexpr std::array<RatingBand, 25> RatingBands{{
    {0, TUMBIX_TEXT("Rating", "Beginner Level 1")},
    {20, TUMBIX_TEXT("Rating", "Beginner Level 2")},
    {40, TUMBIX_TEXT("Rating", "Beginner Level 3")},
    {60, TUMBIX_TEXT("Rating", "Beginner Level 4")},
    {80, TUMBIX_TEXT("Rating", "Average")},
    {100, TUMBIX_TEXT("Rating", "Above Average")},
    {120, TUMBIX_TEXT("Rating", "Well Above Average")},
    {130, TUMBIX_TEXT("Rating", "Very Good")},
    {140, TUMBIX_TEXT("Rating", "Marvelous")},
    {150, TUMBIX_TEXT("Rating", "Excellent")},
    {160, TUMBIX_TEXT("Rating", "Most Excellent")},
    {170, TUMBIX_TEXT("Rating", "Professional")},
    {180, TUMBIX_TEXT("Rating", "Expert")},
    {190, TUMBIX_TEXT("Rating", "Seasoned Expert")},
    {200, TUMBIX_TEXT("Rating", "Accomplished Expert")},
    {220, TUMBIX_TEXT("Rating", "Masterful Expert")},
    {240, TUMBIX_TEXT("Rating", "Near Genius")},
    {260, TUMBIX_TEXT("Rating", "Genius")},
    {280, TUMBIX_TEXT("Rating", "National Treasure")},
    {300, TUMBIX_TEXT("Rating", "World Champion")},
    {320, TUMBIX_TEXT("Rating", "Stellar Master")},
    {340, TUMBIX_TEXT("Rating", "Stellar Grandmaster")},
    {350, TUMBIX_TEXT("Rating", "Galactic Master")},
    {360, TUMBIX_TEXT("Rating", "Galactic Overlord")},
    {370, TUMBIX_TEXT("Rating", "Universal Overlord!")},
}};

// Widths in characters: a translated word may hold letters of more than one byte.
std::string RightAligned(const std::string& text, size_t width) {
    const size_t length = TextLength(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string ScoreKey(int16_t level) { return "L" + NumText(level); }

bool IsLevel(int16_t level) { return level >= 1 && level <= LevelCount; }

}  // namespace

std::string LevelListLine(int16_t level, int16_t score) {
    // The word and the level fill the first 8 columns and the score the last 8, so the list's
    // columns line up. A word longer than 5 characters keeps the level's field of 3 and the
    // score gives up the room, keeping at least one blank before it.
    const std::string word = Tr("Levels", "Level");
    const std::string levelText = NumText(level), scoreText = NumText(score);
    const size_t wordLength = TextLength(word);
    std::string line = word;
    line += RightAligned(levelText, wordLength < 5 ? 8 - wordLength : 3);
    const size_t used = TextLength(line);
    line += RightAligned(scoreText,
                         std::max(used < 16 ? 16 - used : 0, TextLength(scoreText) + 1));
    return line;
}

std::string RatingName(int16_t value) {
    // Only an edited settings file gives a negative score; it rates as no score at all.
    const int16_t rated = std::max<int16_t>(value, 0);
    const char* title = RatingBands.front().title;
    for (const RatingBand& band : RatingBands) {
        if (rated >= band.lowest) title = band.title;
    }
    return Tr("Rating", title);
}

std::string OverallRating(const Game& g) {
    // 25 edited scores of up to 32767 overflow a 16-bit sum; negative ones count as no score.
    int32_t sum = 0;
    for (int16_t best : g.bestScore) sum += std::max<int16_t>(best, 0);
    const int32_t average = std::min<int32_t>(sum / LevelCount, INT16_MAX);
    return RatingName(static_cast<int16_t>(average));
}

void LoadBestScores(Game& g, Z_INI& ini) {
    for (int16_t level = 1; level <= LevelCount; ++level) {
        const int16_t stored = ini.GetIniInt("Scores", ScoreKey(level), 0, g.iniFile, false);
        // A negative best cannot be reached in play; read it as "no score yet".
        const int16_t best = std::max<int16_t>(stored, 0);
        g.bestScore[level - 1] = best;
        g.bestScoreChanged[level - 1] = BestScoreChange::None;
        g.screen.AddListLine(LevelListLine(level, best));
    }
    g.screen.SetLabel(Label::Rating, OverallRating(g));
}

void StoreBestScores(const Game& g, Z_INI& ini) {
    for (int16_t level = 1; level <= LevelCount; ++level) {
        const int16_t best = g.bestScore[level - 1];
        switch (g.bestScoreChanged[level - 1]) {
            case BestScoreChange::None:
                break;
            case BestScoreChange::Raised:
                ini.RaiseIniInt("Scores", ScoreKey(level), best, g.iniFile);
                break;
            case BestScoreChange::Reset:
                // The player cleared the stored scores; what this run reached since is the best.
                ini.PutIniInt("Scores", ScoreKey(level), best, g.iniFile);
                break;
        }
    }
}

void TakeStoredBestScores(Game& g) {
    bool changed = false;
    for (int16_t level = 1; level <= LevelCount; ++level) {
        int16_t& best = g.bestScore[level - 1];
        const int16_t stored = BestScoreToBeat(g, level);
        if (stored == best) continue;
        best = stored;
        changed = true;
        g.screen.ReplaceListLine(static_cast<int16_t>(level - 1), LevelListLine(level, best));
    }
    if (changed) g.screen.SetLabel(Label::Rating, OverallRating(g));
}

EndOfLevelReport RecordLevelEnd(Game& g) {
    // Today's board keeps its own best, by date, apart from the level's.
    if (g.startOrigin == BoardOrigin::Daily) return RecordDailyLevelEnd(g);
    EndOfLevelReport report;
    report.caption = Fill(Tr("Levels", "End of Level %1"), {NumText(g.curLevel)});
    report.scoreThisLevel = NumText(g.score);
    report.ratingForLevel = RatingName(g.score);
    report.nextLevelEnabled = g.curLevel != LevelCount;

    if (IsLevel(g.curLevel)) {
        int16_t& best = g.bestScore[g.curLevel - 1];
        const auto row = static_cast<int16_t>(g.curLevel - 1);
        // Another copy of the game may have stored a higher score, or reset them all, since.
        const int16_t toBeat = BestScoreToBeat(g, g.curLevel);
        if (toBeat != best) {
            best = toBeat;
            g.screen.ReplaceListLine(row, LevelListLine(g.curLevel, best));
        }
        if (g.score > best) {
            report.comment =
                Fill(Tr("Levels", "You beat your previous score for this level (%1)!"),
                     {NumText(best)});
            best = g.score;
            g.screen.ReplaceListLine(row, LevelListLine(g.curLevel, best));
            SaveBestScore(g, g.curLevel);
        } else {
            report.comment =
                Fill(Tr("Levels", "You did not beat your previous score for this level (%1)"),
                     {NumText(best)});
        }
    }

    report.ratingForAll = OverallRating(g);
    g.screen.SetLabel(Label::Rating, report.ratingForAll);
    report.par = ParLine(g.par);
    return report;
}

namespace {

void ResetScoresNow(Game& g) {
    for (int16_t level = 1; level <= LevelCount; ++level) {
        g.bestScore[level - 1] = 0;
        g.screen.ReplaceListLine(static_cast<int16_t>(level - 1), LevelListLine(level, 0));
    }
    g.screen.SetLabel(Label::Rating, OverallRating(g));
    // Written at once: held until the exit, it would erase the bests another copy stores meanwhile.
    SaveResetScores(g);
}

}  // namespace

void ResetAllScores(Game& g) {
    // A lone carriage return breaks the line, in every language.
    const std::string question = Tr("Levels",
                                    "Are you sure you want to reset all of the\r"
                                    "scores, for all 25 levels, back to zero?");
    g.screen.AskYesNo(question, WhenAnswered<bool>(g, [](Game& game, bool yes) {
                          if (yes) ResetScoresNow(game);
                      }));
}

}  // namespace tumbix
