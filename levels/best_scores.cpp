// SPDX-License-Identifier: MIT
// Best scores of the 25 levels: their list lines, the rating titles, loading and storing them,
// the end-of-level report that records a new best, and the reset of all scores.
#include "levels/best_scores.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "levels/saving.h"
#include "levels/shared_boards.h"

namespace tumbix {

namespace {

struct RatingBand {
    int16_t lowest;
    const char* title;
};

// Each title holds the values from its lowest up to the next band's lowest - 1.
constexpr std::array<RatingBand, 25> RatingBands{{
    {0, "Beginner Level 1"},
    {20, "Beginner Level 2"},
    {40, "Beginner Level 3"},
    {60, "Beginner Level 4"},
    {80, "Average"},
    {100, "Above Average"},
    {120, "Well Above Average"},
    {130, "Very Good"},
    {140, "Marvelous"},
    {150, "Excellent"},
    {160, "Most Excellent"},
    {170, "Professional"},
    {180, "Expert"},
    {190, "Seasoned Expert"},
    {200, "Accomplished Expert"},
    {220, "Masterful Expert"},
    {240, "Near Genius"},
    {260, "Genius"},
    {280, "National Treasure"},
    {300, "World Champion"},
    {320, "Stellar Master"},
    {340, "Stellar Grandmaster"},
    {350, "Galactic Master"},
    {360, "Galactic Overlord"},
    {370, "Universal Overlord!"},
}};

std::string RightAligned(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string ScoreKey(int16_t level) { return "L" + NumText(level); }

bool IsLevel(int16_t level) { return level >= 1 && level <= LevelCount; }

}  // namespace

std::string LevelListLine(int16_t level, int16_t score) {
    return "Level" + RightAligned(NumText(level), 3) + RightAligned(NumText(score), 8);
}

std::string RatingName(int16_t value) {
    // Only an edited settings file gives a negative score; it rates as no score at all.
    const int16_t rated = std::max<int16_t>(value, 0);
    const char* title = RatingBands.front().title;
    for (const RatingBand& band : RatingBands) {
        if (rated >= band.lowest) title = band.title;
    }
    return title;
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

EndOfLevelReport RecordLevelEnd(Game& g) {
    // Today's board keeps its own best, by date, apart from the level's.
    if (g.startOrigin == BoardOrigin::Daily) return RecordDailyLevelEnd(g);
    EndOfLevelReport report;
    report.caption = "End of Level " + NumText(g.curLevel);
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
                "You beat your previous score for this level (" + NumText(best) + ")!";
            best = g.score;
            g.screen.ReplaceListLine(row, LevelListLine(g.curLevel, best));
            SaveBestScore(g, g.curLevel);
        } else {
            report.comment =
                "You did not beat your previous score for this level (" + NumText(best) + ")";
        }
    }

    report.ratingForAll = OverallRating(g);
    g.screen.SetLabel(Label::Rating, report.ratingForAll);
    return report;
}

void ResetAllScores(Game& g) {
    const std::string question = std::string("Are you sure you want to reset all of the") + "\r" +
                                 "scores, for all 25 levels, back to zero?";
    if (!g.screen.AskYesNo(question)) return;
    for (int16_t level = 1; level <= LevelCount; ++level) {
        g.bestScore[level - 1] = 0;
        g.screen.ReplaceListLine(static_cast<int16_t>(level - 1), LevelListLine(level, 0));
    }
    g.screen.SetLabel(Label::Rating, OverallRating(g));
    // Written at once: held until the exit, it would erase the bests another copy stores meanwhile.
    SaveResetScores(g);
}

}  // namespace tumbix
