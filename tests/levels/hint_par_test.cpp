// SPDX-License-Identifier: MIT
// The Hint command (its cell, words, cost, and nothing during a walk) and par: worked out for
// the board as its level started, reported to the game, and the line of the end-of-level box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/keyboard.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/hint.h"
#include "levels/level_control.h"
#include "levels/par.h"
#include "tests/board/engine_fixture.h"
#include "tests/levels/levels_fixture.h"

namespace tumbix {
namespace {

using testing::Layout;

class hint : public testing::LevelsTest {
protected:
    void Put(const std::string& codes, int16_t col, int16_t row, int16_t score) {
        for (int16_t i = 0; i < CellCount; ++i) {
            const Cell c = CellFromIndex(i);
            g.board(c.col, c.row) = codes[static_cast<size_t>(i)];
        }
        g.thingCol = col;
        g.thingRow = row;
        g.score = score;
    }
    void Walk() {
        for (int ticks = 0; g.walkTimer.enabled && ticks < 1000; ++ticks) WalkStep(g);
    }
    int endings = 0;
    void SetUp() override {
        LevelsTest::SetUp();
        screen.onEndOfLevel = [this] { ++endings; };
    }
};

// The last column misses a piece beside the gap. The best line walks to (8,3), taking the top
// row and the column's first two tiles, slides the piece in, and walks on to the goal.
const std::string OneSlide =
    Layout({"WGGGGGGC", "       F", "       F", "      FX", "       F", "       J"});
// The same board once the first walk is done, the Thing on (8,3).
const std::string Walked =
    Layout({"WWWWWWWS", "       V", "       V", "      FX", "       F", "       J"});

TEST_F(hint, ShowsTheNextClickOnTheCursorAndCostsFive) {
    struct Case {
        const char* name;
        std::string board;
        int16_t col, row;
        int16_t score;
        Click click;
        const char* words;
        int16_t after;  // the cost never takes the score below 0
    };
    const Case cases[] = {
        {"walk", OneSlide, 1, 1, 100, {CellIndex(8, 3), RightButton}, "Right click column 8, row 3", 95},
        {"slide", Walked, 8, 3, 100, {CellIndex(7, 4), LeftButton}, "Left click column 7, row 4", 95},
        {"score 3", Walked, 8, 3, 3, {CellIndex(7, 4), LeftButton}, "Left click column 7, row 4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.board, c.col, c.row, c.score);
        screen.hints.clear();
        const auto click = GiveHint(g);
        ASSERT_TRUE(click.has_value());
        EXPECT_EQ(*click, c.click);
        EXPECT_EQ(screen.hints, std::vector<std::string>{c.words});
        EXPECT_TRUE(screen.cursorShown);
        EXPECT_EQ(screen.cursorCell, c.click.cell);
        EXPECT_EQ(g.cursor.col, CellFromIndex(c.click.cell).col);
        EXPECT_EQ(g.cursor.row, CellFromIndex(c.click.cell).row);
        EXPECT_EQ(g.score, c.after);
        EXPECT_EQ(LastLabel(Label::Score), std::to_string(c.after));
    }
}

// Following every hint with the key it names plays the board to its end.
TEST_F(hint, ReturnAndSpaceCarryTheHintsOut) {
    Put(OneSlide, 1, 1, 100);
    const std::vector<std::pair<std::string, BoardKey>> steps = {
        {"Right click column 8, row 3", BoardKey::Return},
        {"Left click column 7, row 4", BoardKey::Space},
        {"Right click column 8, row 6", BoardKey::Return},
    };
    for (const auto& [words, key] : steps) {
        screen.hints.clear();
        ASSERT_TRUE(GiveHint(g).has_value());
        EXPECT_EQ(screen.hints, std::vector<std::string>{words});
        BoardKeyPress(g, key);
        Walk();
    }
    EXPECT_EQ(endings, 1);
    // Three hints at 5, one slide at 1, twelve tiles at 5.
    EXPECT_EQ(g.score, 100 - 15 - 1 + 60);
}

// A level 10 board on which a fresh search at every press led back and forth between two boards
// for ever: hints taken one after another keep to one line, which ends the level.
TEST_F(hint, FollowedOneAfterAnotherTheyEndTheLevel) {
    Put("TBJMFKHKBGXKCHBBKAEAAKAAANFIIBIECHJEKFJAPBOABKBK", 1, 1, 100);
    std::set<std::string> seen;
    for (int press = 0; press < 150 && endings == 0; ++press) {
        const std::string place = g.board.Text() + ' ' + NumText(g.thingCol) + NumText(g.thingRow);
        ASSERT_TRUE(seen.insert(place).second) << "back on a board after " << press << " hints";
        const auto click = GiveHint(g);
        ASSERT_TRUE(click.has_value()) << "no hint after " << press;
        ClickCell(g, click->cell, click->button);
        Walk();
    }
    EXPECT_EQ(endings, 1);
}

// A click of the player's own in between: the next hint is the search's from where they stand.
TEST_F(hint, AfterAnotherClickTheSearchHintsAfresh) {
    Put(OneSlide, 1, 1, 100);
    ASSERT_TRUE(GiveHint(g).has_value());
    ClickCell(g, CellIndex(7, 4), LeftButton);  // the slide, before the walk the hint named
    const Click fresh = Solve(PositionOf(g), HintBudget, HintTimeLimit).line.clicks.at(0);
    EXPECT_EQ(GiveHint(g), fresh);
}

TEST_F(hint, DoesNothingDuringAWalk) {
    Put(OneSlide, 1, 1, 100);
    ClickCell(g, CellIndex(8, 3), RightButton);
    ASSERT_TRUE(g.walkTimer.enabled);
    WalkStep(g);
    const int16_t score = g.score;
    const size_t logged = screen.log.size();
    EXPECT_FALSE(GiveHint(g).has_value());
    EXPECT_EQ(g.score, score);
    EXPECT_EQ(screen.log.size(), logged);  // no cursor, no words, no score
}

TEST_F(hint, TextNamesTheButtonAndTheCell) {
    EXPECT_EQ(HintText({CellIndex(4, 2), LeftButton}), "Left click column 4, row 2");
    EXPECT_EQ(HintText({CellIndex(7, 5), RightButton}), "Right click column 7, row 5");
}

class par : public testing::LevelsTest {};

TEST_F(par, IsTheSolversScoreOnTheBoardAsTheLevelStarted) {
    StartLevel(g, 3);
    const Position fresh = PositionOf(g);
    ParSearch search(g);
    // The player moves on meanwhile; the search keeps its own board.
    ClickCell(g, CellIndex(2, 1), LeftButton);
    while (!search.Work(500)) {
    }
    ReportPar(g, search.LevelStart(), search.Result());
    ASSERT_TRUE(g.par.done);
    if (!g.par.inTime) {
        // A slow build (the sanitizers) runs out of time: then there is no number at all.
        EXPECT_EQ(ParLine(g.par), "Par for this board: not worked out in time");
        return;
    }
    // The same work from the same board, with time to spare, gives the same line.
    Solver reference(fresh, WorkForBudget(ParBudget), std::chrono::minutes(10));
    while (!reference.Run(INT64_MAX)) {
    }
    EXPECT_EQ(g.par.goal, reference.Best().goal);
    EXPECT_EQ(g.par.score, reference.Best().score);
    EXPECT_TRUE(g.par.goal);
    EXPECT_EQ(ParLine(g.par), "Par for this board: " + std::to_string(reference.Best().score));
}

TEST_F(par, AReportForAnEarlierBoardIsDropped) {
    StartLevel(g, 1);
    const uint32_t first = g.levelStarts;
    StartLevel(g, 1);
    ReportPar(g, first, ParReport{true, true, true, 300});
    EXPECT_FALSE(g.par.done);
    ReportPar(g, g.levelStarts, ParReport{true, true, true, 301});
    EXPECT_EQ(g.par.score, 301);
    StartLevel(g, 2);  // a new board has no par yet
    EXPECT_FALSE(g.par.done);
}

TEST_F(par, EndOfLevelBoxSaysParOrWhyNot) {
    struct Case {
        ParReport par;
        std::string line;
    };
    const Case cases[] = {
        {ParReport{true, true, true, 312}, "Par for this board: 312"},
        {ParReport{}, "Par for this board: not worked out in time"},           // still working
        {ParReport{true, false, true, 250}, "Par for this board: not worked out in time"},  // clock
        {ParReport{true, true, false, 140}, "Par for this board: no line to the goal found"},
    };
    for (const Case& c : cases) {
        g.curLevel = 4;
        g.score = 200;
        g.par = c.par;
        const EndOfLevelReport report = RecordLevelEnd(g);
        EXPECT_EQ(report.par, c.line);
        EXPECT_EQ(report.scoreThisLevel, "200");  // the designed texts stay as they are
    }
}

}  // namespace
}  // namespace tumbix
