// SPDX-License-Identifier: MIT
// The list lines, the rating bands, the overall rating, loading and storing the best scores,
// the end-of-level report and the reset of all scores.
#include "levels/best_scores.h"
#include "levels/saving.h"
#include "levels/session.h"

#include <array>
#include <functional>
#include <string>

#include "levels/session.h"
#include "levels_fixture.h"

namespace tumbix::testing {
namespace {

using BestScoresTest = LevelsTest;

// A line is "Level ", the level in two columns and the score in eight: 6 + 2 + 8 = 16. The widest
// 16-bit score, -32768, takes six of the eight, so no row can push the line past 16 or join its
// two numbers.
TEST(LevelListLine, FieldsAreRightAlignedInSixteenCharacters) {
    const struct {
        int16_t level, score;
        const char* line;
    } cases[] = {
        {1, 0, "Level  1       0"},      {9, 135, "Level  9     135"},
        {25, 1234, "Level 25    1234"},   {25, -32768, "Level 25  -32768"},
        {10, 32767, "Level 10   32767"},  {3, -7, "Level  3      -7"},
    };
    for (const auto& c : cases) {
        const std::string line = LevelListLine(c.level, c.score);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 16u) << c.line;
    }
}

// Each band is listed with its lowest and its highest value, so a border moved by one in either
// direction breaks a row. The bands are not of one width: 20 points up to 119, 10 from 120 to 199,
// 20 again from 200 to 339, 10 up to 369, then open to the 16-bit top.
TEST(RatingName, EveryBandEdge) {
    const struct {
        int16_t value;
        const char* title;
    } cases[] = {
        {0, "Beginner Level 1"},       {19, "Beginner Level 1"},
        {20, "Beginner Level 2"},      {39, "Beginner Level 2"},
        {40, "Beginner Level 3"},      {59, "Beginner Level 3"},
        {60, "Beginner Level 4"},      {79, "Beginner Level 4"},
        {80, "Average"},               {99, "Average"},
        {100, "Above Average"},        {119, "Above Average"},
        {120, "Well Above Average"},   {129, "Well Above Average"},
        {130, "Very Good"},            {139, "Very Good"},
        {140, "Marvelous"},            {149, "Marvelous"},
        {150, "Excellent"},            {159, "Excellent"},
        {160, "Most Excellent"},       {169, "Most Excellent"},
        {170, "Professional"},         {179, "Professional"},
        {180, "Expert"},               {189, "Expert"},
        {190, "Seasoned Expert"},      {199, "Seasoned Expert"},
        {200, "Accomplished Expert"},  {219, "Accomplished Expert"},
        {220, "Masterful Expert"},     {239, "Masterful Expert"},
        {240, "Near Genius"},          {259, "Near Genius"},
        {260, "Genius"},               {279, "Genius"},
        {280, "National Treasure"},    {299, "National Treasure"},
        {300, "World Champion"},       {319, "World Champion"},
        {320, "Stellar Master"},       {339, "Stellar Master"},
        {340, "Stellar Grandmaster"},  {349, "Stellar Grandmaster"},
        {350, "Galactic Master"},      {359, "Galactic Master"},
        {360, "Galactic Overlord"},    {369, "Galactic Overlord"},
        {370, "Universal Overlord!"},  {32767, "Universal Overlord!"},
        // Only an edited file holds a negative score; it rates as no score at all.
        {-1, "Beginner Level 1"},      {-32768, "Beginner Level 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(RatingName(c.value), c.title) << c.value;
}

// The overall title is that of the sum over all 25 levels divided by 25, rounded down, with
// negative scores counted as 0. A sum of 2499 gives 99, still "Average", while 2500 gives 100, the
// first value of "Above Average". The negative row has 24 * 100 = 2400 left, which gives 96.
TEST_F(BestScoresTest, OverallRatingOfTheAverage) {
    auto allOf = [](int16_t v) {
        std::array<int16_t, LevelCount> scores;
        scores.fill(v);
        return scores;
    };
    // The array comes in by value, so the change is made to a copy and the caller's scores stay as
    // they were.
    auto with = [](std::array<int16_t, LevelCount> scores, int index, int16_t v) {
        scores[index] = v;
        return scores;
    };
    const struct {
        const char* name;
        std::array<int16_t, LevelCount> scores;
        const char* title;
    } cases[] = {
        {"all zero", allOf(0), "Beginner Level 1"},
        {"sum 2499", with(allOf(100), 12, 99), "Average"},
        {"sum 2500", allOf(100), "Above Average"},
        // A 16-bit sum would wrap to a negative value here.
        {"all at the 16-bit top", allOf(32767), "Universal Overlord!"},
        {"one huge score", with(allOf(0), 0, 32767), "Universal Overlord!"},
        // Counted as it stands, the negative score would pull the sum down to 0.
        {"one negative score", with(allOf(100), 24, -2400), "Average"},
        {"all at the 16-bit bottom", allOf(-32768), "Beginner Level 1"},
    };
    for (const auto& c : cases) {
        // The whole array is replaced, so no score of one case reaches the next.
        g.bestScore = c.scores;
        EXPECT_EQ(OverallRating(g), c.title) << c.name;
    }
}

// With no file each score falls back to 0, yet the list still gets its 25 lines and the rating
// label is set. Loading must not create the file either, which the last check holds.
TEST_F(BestScoresTest, LoadWithoutSettingsFileGivesZeros) {
    LoadBestScores(g, ini);
    // An assertion rather than an expectation, because front(), back() and the indexing below need
    // the lines to be there.
    ASSERT_EQ(screen.listLines.size(), 25u);
    EXPECT_EQ(screen.listLines.front(), "Level  1       0");
    EXPECT_EQ(screen.listLines.back(), "Level 25       0");
    for (int level = 1; level <= LevelCount; ++level) {
        EXPECT_EQ(g.bestScore[level - 1], 0);
        EXPECT_EQ(screen.listLines[level - 1], LevelListLine(int16_t(level), 0));
    }
    EXPECT_EQ(LastLabel(Label::Rating), "Beginner Level 1");
    EXPECT_FALSE(IniExists());
}

// The scores sum to 35527, beyond the 16-bit top of 32767; a wrapped sum would be -30009 and show
// the lowest title. Counting the -50 would leave the title as it is, so the negative score is
// checked through level 2's own entry and list line.
TEST_F(BestScoresTest, LoadReadsStoredScoresAndTreatsNegativeAsZero) {
    std::string text = "[Scores]\r\n";
    for (int level = 1; level <= LevelCount; ++level) {
        // Level 2 is negative, level 25 is at the 16-bit top and the other 23 hold 120.
        const char* value = level == 2 ? "-50" : level == 25 ? "32767" : "120";
        text += "L" + std::to_string(level) + "=" + value + "\r\n";
    }
    WriteIni(text);

    LoadBestScores(g, ini);

    EXPECT_EQ(g.bestScore[0], 120);
    EXPECT_EQ(g.bestScore[1], 0);
    EXPECT_EQ(g.bestScore[2], 120);
    EXPECT_EQ(g.bestScore[24], 32767);
    ASSERT_EQ(screen.listLines.size(), 25u);
    EXPECT_EQ(screen.listLines[1], "Level  2       0");
    EXPECT_EQ(screen.listLines[2], "Level  3     120");
    EXPECT_EQ(screen.listLines[24], "Level 25   32767");
    // (23 * 120 + 32767) / 25 = 1421
    EXPECT_EQ(LastLabel(Label::Rating), "Universal Overlord!");
}

// A finished level with the given score, through the end-of-level report.
void Finish(Game& game, int16_t level, int16_t score) {
    // The report takes the level and the score from the game itself, so both must be set before
    // the call. Its return value is dropped here; what counts is the change it makes to the best
    // scores.
    game.curLevel = level;
    game.score = score;
    RecordLevelEnd(game);
}

// The file is compared as a whole, so a store may touch no line but those of raised scores: L3
// changes in its place, the comment line and L9 stay where they are, and L17, which had no key and
// so counted as 0, is added. L1 keeps 130, as 120 does not beat it.
TEST_F(BestScoresTest, StoreWritesOnlyTheScoresThisRunChangedInLevelOrder) {
    const std::string stored = "[Scores]\r\nL1=130\r\nL3=40\r\n; kept\r\nL9=90\r\n";
    WriteIni(stored);
    LoadBestScores(g, ini);
    // A store straight after a load finds no changed score and must leave the file's text exactly
    // as it was.
    StoreBestScores(g, ini);
    EXPECT_EQ(ReadIni(), stored) << "nothing changed, nothing written";

    Finish(g, 17, 60);   // a first score
    Finish(g, 3, 55);    // beats 40
    Finish(g, 1, 120);   // does not beat 130
    StoreBestScores(g, ini);
    EXPECT_EQ(ReadIni(), "[Scores]\r\nL1=130\r\nL3=55\r\n; kept\r\nL9=90\r\nL17=60\r\n");
    EXPECT_TRUE(screen.messages.empty());
}

// Two copies of the game on one settings file, each loading at start and storing at its unload.
TEST_F(BestScoresTest, TwoCopiesKeepEachOthersChanges) {
    enum class Op { Load, Finish, Reset, Unload };
    // The level and score are read for Finish alone; the other operations leave them at 0.
    struct Step {
        int copy;  // 0 or 1
        Op op;
        int16_t level = 0, score = 0;
    };
    // Writing back all scores held in memory would fail the first row: copy 1 still holds 150 and
    // 80 when copy 0's reset is stored. A raised best must also be compared with what the file
    // holds at the unload, not at the load, so 160 against 150 ends as 160 in either order. A
    // reset has to be remembered when a new best follows it: 200, reset, then 80 must store 80
    // although the file still says 200.
    const struct {
        const char* what;
        std::string file;
        std::vector<Step> steps;
        std::vector<std::pair<int, int16_t>> expected;  // (level, stored best); others as stored
    } cases[] = {
        {"a reset survives the other's unload", "[Scores]\r\nL1=150\r\nL2=80\r\n",
         {{0, Op::Load}, {1, Op::Load}, {0, Op::Reset}, {0, Op::Unload}, {1, Op::Unload}},
         {{1, 0}, {2, 0}}},
        {"a new best survives the other's unload", "[Scores]\r\nL1=150\r\n",
         {{0, Op::Load}, {1, Op::Load}, {1, Op::Finish, 1, 160}, {1, Op::Unload}, {0, Op::Unload}},
         {{1, 160}}},
        {"each copy's own new best is kept", "[Scores]\r\nL1=150\r\n",
         {{0, Op::Load}, {1, Op::Load}, {0, Op::Finish, 2, 120}, {1, Op::Finish, 5, 90},
          {0, Op::Unload}, {1, Op::Unload}},
         {{1, 150}, {2, 120}, {5, 90}}},
        {"the higher of two bests wins, stored first", "",
         {{0, Op::Load}, {1, Op::Load}, {0, Op::Finish, 1, 160}, {1, Op::Finish, 1, 150},
          {0, Op::Unload}, {1, Op::Unload}},
         {{1, 160}}},
        {"the higher of two bests wins, stored last", "",
         {{0, Op::Load}, {1, Op::Load}, {0, Op::Finish, 1, 160}, {1, Op::Finish, 1, 150},
          {1, Op::Unload}, {0, Op::Unload}},
         {{1, 160}}},
        {"a best after a reset beats the score the reset cleared", "[Scores]\r\nL1=200\r\n",
         {{0, Op::Load}, {0, Op::Reset}, {0, Op::Finish, 1, 80}, {0, Op::Unload}},
         {{1, 80}, {2, 0}}},
        {"a best after the other's reset is kept", "[Scores]\r\nL1=150\r\n",
         {{0, Op::Load}, {1, Op::Load}, {0, Op::Reset}, {0, Op::Unload}, {1, Op::Finish, 1, 155},
          {1, Op::Unload}},
         {{1, 155}, {2, 0}}},
        {"a copy started after the other's unload builds on it", "[Scores]\r\nL1=150\r\n",
         {{0, Op::Load}, {0, Op::Finish, 1, 170}, {0, Op::Unload}, {1, Op::Load},
          {1, Op::Finish, 1, 160}, {1, Op::Unload}},
         {{1, 170}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file, both games and their storages are set up anew for each case, so no pending
        // change is carried over.
        WriteIni(c.file);
        RecordingScreen screens[2];
        GameRandom rngs[2] = {GameRandom(1), GameRandom(2)};
        Game games[2] = {Game(screens[0], rngs[0]), Game(screens[1], rngs[1])};
        Z_INI inis[2] = {Z_INI(screens[0]), Z_INI(screens[1])};
        for (const Step& step : c.steps) {
            Game& copy = games[step.copy];
            // Both copies work on the fixture's one file, while each has its own screen, random
            // numbers and Z_INI object, as two running programs would.
            copy.iniFile = g.iniFile;
            switch (step.op) {
                case Op::Load: LoadBestScores(copy, inis[step.copy]); break;
                case Op::Finish: Finish(copy, step.level, step.score); break;
                case Op::Reset:
                    // The answer is queued first because the reset asks its question during the
                    // call.
                    screens[step.copy].yesNoAnswers.push_back(true);
                    ResetAllScores(copy);
                    break;
                case Op::Unload: {
                    // The braces bound the life of this object: it exists before the store begins
                    // and is destroyed when the case is left, so the whole store lies within one
                    // save sequence.
                    Z_INI::SaveSequence save(inis[step.copy]);
                    StoreGameSettings(copy, inis[step.copy]);
                    break;
                }
            }
        }
        for (const auto& [level, best] : c.expected) {
            // The default of -1 keeps a missing key apart from a stored 0, so the rows that expect
            // 0 after a reset pass only if the zeros were really written.
            EXPECT_EQ(ini.GetIniInt("Scores", "L" + std::to_string(level), -1, g.iniFile, false), best)
                << "L" << level;
        }
        // What a third copy started now shows.
        LoadBestScores(g, ini);
        for (const auto& [level, best] : c.expected) EXPECT_EQ(g.bestScore[level - 1], best);
        screen.listLines.clear();
        EXPECT_TRUE(screens[0].messages.empty() && screens[1].messages.empty());
    }
}

// The page's other tabs: another copy stored the file, and this one shows what it holds now.
TEST_F(BestScoresTest, AnotherCopysStoredBestsAreTakenAndShown) {
    // Builds a complete file in which level 1 has a value of its own and the other 24 share one.
    // Checking levels 1 and 2 then tells a change to one score from a change to all of them.
    auto scores = [](int16_t l1, int16_t others) {
        std::string text = "[Scores]\r\n";
        for (int level = 1; level <= LevelCount; ++level) {
            text += "L" + std::to_string(level) + "=" + std::to_string(level == 1 ? l1 : others) + "\r\n";
        }
        return text;
    };
    const auto none = [](Game&) {};
    // The starting file holds 100 for each level. Another copy's stored value replaces a score
    // this copy has not changed, even when it is lower, as after a reset. A pending change of this
    // copy's own stands: 170 is kept against a stored 160, and a pending reset keeps 0 against 160
    // and 100. The first title comes from (160 + 24 * 100) / 25 = 102.
    const struct {
        const char* what;
        std::function<void(Game&)> own;  // what this copy did and has not saved
        std::string stored;              // the file as the other copy left it
        int16_t l1, l2;
        const char* title;  // the rating shown after, or nullptr when nothing is redrawn
    } cases[] = {
        {"another copy's higher best", none, scores(160, 100), 160, 100, "Above Average"},
        {"another copy's reset", none, scores(0, 0), 0, 0, "Beginner Level 1"},
        {"a reset and a best of another copy", none, scores(40, 0), 40, 0, "Beginner Level 1"},
        {"a best of this copy's that is not saved yet",
         [](Game& game) {
             game.bestScore[0] = 170;
             game.bestScoreChanged[0] = BestScoreChange::Raised;
         },
         scores(160, 100), 170, 100, nullptr},
        {"a reset of this copy's that is not saved yet",
         [](Game& game) {
             game.bestScore.fill(0);
             game.bestScoreChanged.fill(BestScoreChange::Reset);
         },
         scores(160, 100), 0, 0, nullptr},
        {"a file with nothing new", none, scores(100, 100), 100, 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteIni(scores(100, 100));
        // Emptied before the load so that rows 0 and 1, checked below, are this case's lines and
        // not those of an earlier one.
        screen.listLines.clear();
        LoadBestScores(g, ini);
        // TakeStoredBestScores is given only the game, so the storage has to be attached to it
        // beforehand.
        AttachSettings(g, ini);
        // The unsaved change comes after the load, which would otherwise overwrite it with the
        // file's 100.
        c.own(g);
        // Cleared once the setup is done, so that the log holds only what taking the stored scores
        // draws.
        screen.log.clear();
        WriteIni(c.stored);

        TakeStoredBestScores(g);

        EXPECT_EQ(g.bestScore[0], c.l1);
        EXPECT_EQ(g.bestScore[1], c.l2);
        if (c.title == nullptr) {
            // The streamed front() is evaluated only when the expectation fails, and then the log
            // has at least one entry.
            EXPECT_TRUE(screen.log.empty()) << screen.log.front();
            continue;
        }
        EXPECT_EQ(screen.listLines[0], LevelListLine(1, c.l1));
        EXPECT_EQ(screen.listLines[1], LevelListLine(2, c.l2));
        EXPECT_EQ(LastLabel(Label::Rating), c.title);
        EXPECT_EQ(ReadIni(), c.stored) << "nothing is written";
    }
}

// One finish of level 7: both bests are that level's, before and after the report, while
// ratingForAll is the title of the average over all levels.
struct ReportCase {
    const char* name;
    int16_t previousBest;
    int16_t score;
    const char* comment;
    int16_t expectedBest;
    const char* ratingForAll;
};

TEST_F(BestScoresTest, EndOfLevelReport) {
    // Only a strictly higher score beats the best; an equal one gets the "did not beat" comment. A
    // level never finished is treated like any other, with 0 as its previous score. With the
    // others adding 2400, the averages are 100, 102, 100 and, for a best of 99, 2499 / 25 = 99,
    // which is one band lower.
    const ReportCase cases[] = {
        // The other 24 levels hold 100 each, so the new best decides the overall title.
        {"beat", 99, 100, "You beat your previous score for this level (99)!", 100,
         "Above Average"},
        {"first finish", 0, 150, "You beat your previous score for this level (0)!", 150,
         "Above Average"},
        {"equal", 100, 100, "You did not beat your previous score for this level (100)", 100,
         "Above Average"},
        {"lower", 99, 50, "You did not beat your previous score for this level (99)", 99,
         "Average"},
    };
    // Loading first gives the list its 25 lines, which the loop below overwrites by index.
    LoadBestScores(g, ini);
    for (const ReportCase& c : cases) {
        for (int level = 1; level <= LevelCount; ++level) {
            const int16_t best = level == 7 ? c.previousBest : int16_t{100};
            // Scores and lines are both put back for each case, because the previous report may
            // have raised level 7's best and redrawn its row.
            g.bestScore[level - 1] = best;
            screen.listLines[level - 1] = LevelListLine(int16_t(level), best);
        }
        // Copied before the report, so that rows other than level 7's can be compared with what
        // they were.
        const auto listBefore = screen.listLines;
        g.curLevel = 7;
        g.score = c.score;

        const EndOfLevelReport report = RecordLevelEnd(g);

        EXPECT_EQ(report.caption, "End of Level 7") << c.name;
        EXPECT_EQ(report.scoreThisLevel, std::to_string(c.score)) << c.name;
        EXPECT_EQ(report.ratingForLevel, RatingName(c.score)) << c.name;
        EXPECT_TRUE(report.nextLevelEnabled) << c.name;
        EXPECT_EQ(report.comment, c.comment) << c.name;
        EXPECT_EQ(g.bestScore[6], c.expectedBest) << c.name;
        EXPECT_EQ(report.ratingForAll, c.ratingForAll) << c.name;
        EXPECT_EQ(LastLabel(Label::Rating), c.ratingForAll) << c.name;
        ASSERT_EQ(screen.listLines.size(), 25u) << c.name;
        for (int row = 0; row < LevelCount; ++row) {
            // Level 7 is row 6. Its line must show the best that now stands, which is the old one
            // when the score did not beat it; every other row must be untouched.
            const std::string expected =
                row == 6 ? LevelListLine(7, c.expectedBest) : listBefore[row];
            EXPECT_EQ(screen.listLines[row], expected) << c.name << " row " << row;
        }
    }
}

// Level 25 is the last one, so the report offers no next level, unlike level 7 above. The score
// 370 is the lowest that earns the top title, and it is rated by itself, not as part of an
// average.
TEST_F(BestScoresTest, ReportRatesTheLevelScore) {
    g.curLevel = 25;
    g.score = 370;
    const EndOfLevelReport report = RecordLevelEnd(g);
    EXPECT_EQ(report.caption, "End of Level 25");
    EXPECT_EQ(report.scoreThisLevel, "370");
    EXPECT_EQ(report.ratingForLevel, "Universal Overlord!");
    EXPECT_FALSE(report.nextLevelEnabled);
}

TEST_F(BestScoresTest, ResetAnsweredNoChangesNothing) {
    WriteIni("[Scores]\r\nL1=130\r\nL25=200\r\n");
    LoadBestScores(g, ini);
    // Copies taken after the load and before the question, to compare with the state after the
    // refusal.
    const auto scores = g.bestScore;
    const auto lines = screen.listLines;
    const auto ratings = screen.labels[static_cast<int>(Label::Rating)];
    screen.yesNoAnswers.push_back(false);
    // Drops what the load logged, so that the single entry expected below is the question itself;
    // any redrawing after "no" would add another.
    screen.log.clear();

    ResetAllScores(g);

    ASSERT_EQ(screen.log.size(), 1u);
    EXPECT_EQ(screen.log[0],
              "question Are you sure you want to reset all of the\r"
              "scores, for all 25 levels, back to zero?");
    EXPECT_EQ(g.bestScore, scores);
    EXPECT_EQ(screen.listLines, lines);
    EXPECT_EQ(screen.labels[static_cast<int>(Label::Rating)], ratings);
}

TEST_F(BestScoresTest, ResetAnsweredYesZeroesEveryLevelAndTheFileAtExit) {
    WriteIni("[Scores]\r\nL1=130\r\nL13=370\r\nL25=200\r\n");
    LoadBestScores(g, ini);
    // The stored scores sum to 700, and 700 / 25 = 28 lies in the second band. Starting above the
    // lowest title makes the reset's change of the label visible.
    ASSERT_EQ(LastLabel(Label::Rating), "Beginner Level 2");
    screen.yesNoAnswers.push_back(true);

    ResetAllScores(g);

    // The reset must replace the 25 lines, not add a second set after them.
    ASSERT_EQ(screen.listLines.size(), 25u);
    for (int level = 1; level <= LevelCount; ++level) {
        EXPECT_EQ(g.bestScore[level - 1], 0) << level;
        EXPECT_EQ(screen.listLines[level - 1], LevelListLine(int16_t(level), 0)) << level;
    }
    EXPECT_EQ(LastLabel(Label::Rating), "Beginner Level 1");
    // The reset itself writes nothing; the zeros reach the file at the unload.
    EXPECT_EQ(ini.GetIniInt("Scores", "L13", 0, g.iniFile, false), 370);
    // This store stands for the unload, when the pending reset is written.
    StoreGameSettings(g, ini);
    for (int level = 1; level <= LevelCount; ++level) {
        const std::string key = "L" + std::to_string(level);
        // The file had keys for three levels only. The reset must write a 0 for the other 22 as
        // well, though their scores were 0 before; the default "missing" would show any key left
        // out.
        EXPECT_EQ(ini.GetIniStr("Scores", key, "missing", g.iniFile, false), "0") << key;
    }
}

}  // namespace
}  // namespace tumbix::testing
