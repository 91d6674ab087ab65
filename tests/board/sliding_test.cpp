// SPDX-License-Identifier: MIT
// Slides into the gap, the Thing carried with its tile, and the mouse-up handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/sliding.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// Loads small lettered boards, slides tiles through the click handlers or by calling SlideTiles
// directly, then compares board text, the Thing's cell, the score and the recorded sounds. In the
// expected sounds, 0 is a refused click, 1 an exchange with the gap and 3 the end of the level.
// Recorded sounds pile up from click to click unless a test clears them, so a list such as {0, 1}
// covers two clicks.
int Count(const std::vector<int>& sounds, int n) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), n));
}

class SlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Turning the end of the level into a sound puts it in the same ordered list as the
        // exchanges, so a test can see that no exchange sound came before or after it.
        t.screen.onEndOfLevel = [this] { PlaySound(t.g, Sound::LevelDone); };
        t.g.score = 50;
    }
    TestGame t;
};

TEST_F(SlideTest, WorkedExampleCarriesTheThingWithItsTile) {
    t.Load(Layout({"", "", "ARCXEFGK"}));
    t.PutThing(2, 3);
    ClickCell(t.g, CellIndex(1, 3), LeftButton);
    // Row 3 starts at index (3 - 1) * 8 = 16. Every tile left of the gap moved one cell right, and
    // the gap came out in the clicked cell.
    EXPECT_EQ(t.g.board.Text().substr(16, 8), "XARCEFGK");
    EXPECT_EQ(t.g.thingCol, 3);
    EXPECT_EQ(t.g.thingRow, 3);
    EXPECT_EQ(t.g.score, 49);
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{1, 1, 1}));
    // The exchanges start at the gap: (3,3)/(4,3) first, then (2,3)/(3,3), then (1,3)/(2,3).
    std::vector<std::string> tiles;
    for (const auto& line : t.screen.log) {
        // Keeps only the cell number between "tile " and the next space. Numbers are zero-based
        // indexes, so (3,3) is 18 and (4,3) is 19.
        if (line.rfind("tile ", 0) == 0) tiles.push_back(line.substr(5, line.find(' ', 5) - 5));
    }
    EXPECT_EQ(tiles, (std::vector<std::string>{"18", "19", "17", "18", "16", "17"}));
}

// The click and the gap must share a row or a column, because the walk from one to the other below
// ends only on reaching the gap. The distance between them is the number of exchanges expected.
struct RunCase {
    Cell click, gap;
    int steps;
};

TEST_F(SlideTest, RunMovesOneCellTowardTheGap) {
    for (RunCase c : {RunCase{{1, 2}, {8, 2}, 7}, RunCase{{8, 4}, {1, 4}, 7},
                      RunCase{{3, 1}, {3, 6}, 5}, RunCase{{5, 6}, {5, 1}, 5},
                      RunCase{{4, 4}, {5, 4}, 1}, RunCase{{4, 4}, {4, 3}, 1}}) {
        TestGame s;
        std::string before;
        // Eleven letters in rotation, none of them the gap code, give different tiles along any
        // row or column, so a wrong shift changes the text.
        for (int i = 0; i < CellCount; ++i) before += static_cast<char>('A' + i % 11);
        before[static_cast<size_t>(CellIndex(c.gap.col, c.gap.row))] = GapCode;
        s.Load(before);
        s.g.score = 10;
        s.PutThing(7, 5);  // outside every run, and off the goal
        SlideTiles(s.g, CellIndex(c.click.col, c.click.row));

        // Expected: the line from the click to the gap rotates by one toward the gap.
        std::string expected = before;
        std::vector<size_t> line;
        // The sign of the distance: a click in column 8 with the gap in column 1 gives 0 - 1 = -1,
        // and equal columns give 0.
        int16_t dc = static_cast<int16_t>((c.gap.col > c.click.col) - (c.gap.col < c.click.col));
        int16_t dr = static_cast<int16_t>((c.gap.row > c.click.row) - (c.gap.row < c.click.row));
        for (Cell k = c.click;; k = {static_cast<int16_t>(k.col + dc), static_cast<int16_t>(k.row + dr)}) {
            line.push_back(static_cast<size_t>(CellIndex(k.col, k.row)));
            // Tested after the push, so the gap's own cell is the last entry of the line.
            if (k == c.gap) break;
        }
        // Reads from the untouched copy, so no tile is overwritten before it has been moved.
        for (size_t i = line.size() - 1; i > 0; --i) expected[line[i]] = before[line[i - 1]];
        expected[line[0]] = GapCode;

        EXPECT_EQ(s.g.board.Text(), expected) << c.click.col << "," << c.click.row;
        EXPECT_EQ(Count(s.screen.sounds, 1), c.steps);
        // With the count above, this proves that no sound other than the exchanges was played.
        EXPECT_EQ(s.screen.sounds.size(), static_cast<size_t>(c.steps));
        // A slide costs one point however many cells it moves.
        EXPECT_EQ(s.g.score, 9);
    }
}

TEST_F(SlideTest, NoGapInLineIsRefusedAndFree) {
    t.Load(Layout({"ABC", "DEF"}));  // gap at (8,6)
    t.PutThing(1, 1);
    std::string before = t.g.board.Text();
    for (Cell c : {Cell{2, 2}, Cell{8, 6}}) {  // no gap in line; the gap itself
        t.screen.sounds.clear();
        ClickCell(t.g, CellIndex(c.col, c.row), LeftButton);
        EXPECT_EQ(t.screen.sounds, (std::vector<int>{0}));
    }
    EXPECT_EQ(t.g.board.Text(), before);
    EXPECT_EQ(t.g.score, 50);
}

// The point for a slide is not taken below zero, yet the slide still happens.
TEST_F(SlideTest, ScoreStaysAtZero) {
    t.Load(Layout({"AX"}));
    t.g.score = 0;
    t.PutThing(8, 6);
    SlideTiles(t.g, 0);
    EXPECT_EQ(t.g.score, 0);
    EXPECT_EQ(t.g.board.Text().substr(0, 2), "XA");
}

TEST_F(SlideTest, CarryOntoTheGoalEndsTheLevelOnTheFirstStep) {
    for (bool onThing : {false, true}) {
        TestGame s;
        // This game is separate from the fixture's, so it needs its own hook for the sound.
        s.screen.onEndOfLevel = [&s] { PlaySound(s.g, Sound::LevelDone); };
        s.Load(Layout({"", "", "", "", "", "   ABCWX"}));
        s.PutThing(7, 6);
        s.g.score = 20;
        if (onThing) {
            ClickThing(s.g, LeftButton);
        } else {
            ClickCell(s.g, CellIndex(7, 6), LeftButton);
        }
        EXPECT_EQ(s.g.thingCol, 8);
        EXPECT_EQ(s.g.thingRow, 6);
        EXPECT_EQ(s.g.score, 19);
        // The exchange that ends the level leaves only the ending sound, without the usual 1.
        EXPECT_EQ(s.screen.sounds, (std::vector<int>{3}));
    }
}

TEST_F(SlideTest, SlideStopsAfterTheStepThatEndedTheLevel) {
    t.Load(Layout({"", "", "", "", "", "   ABCWX"}));
    t.PutThing(7, 6);
    SlideTiles(t.g, CellIndex(4, 6));  // four exchanges due; the first one reaches the goal
    // Only the first exchange shows: the gap went from (8,6) to (7,6) and never reached the
    // clicked (4,6).
    EXPECT_EQ(t.g.board.Text().substr(40, 8), "HHHABCXW");
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{3}));
    EXPECT_EQ(std::count(t.screen.log.begin(), t.screen.log.end(), "end-of-level"), 1);
}

TEST_F(SlideTest, ThingOutsideTheRunStaysAndCarryNeverScores) {
    t.Load(Layout({"QRSX", "V"}));
    t.PutThing(1, 2);
    // The run is along row 1. The Thing at (1,2) shares only the clicked column, so it is not
    // carried.
    SlideTiles(t.g, 0);
    EXPECT_EQ(t.g.thingCol, 1);
    EXPECT_EQ(t.g.thingRow, 2);
    t.PutThing(2, 1);
    SlideTiles(t.g, 3);  // the gap is now at (1,1): the run moves left, the Thing with its tile
    EXPECT_EQ(t.g.thingCol, 1);
    EXPECT_EQ(t.g.board.Text().substr(0, 4), "QRSX");
    EXPECT_EQ(t.g.score, 48);  // two slides, nothing scored by the carries
}

TEST_F(SlideTest, ThingButtons) {
    t.Load(Layout({"QX"}));
    t.PutThing(1, 1);
    ClickThing(t.g, RightButton);
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{0}));
    EXPECT_EQ(t.g.score, 50);
    ClickThing(t.g, LeftButton);
    EXPECT_EQ(t.g.thingCol, 2);
    EXPECT_EQ(t.g.score, 49);
    // The refused right click left the 0; the left click on the same cell slid the tile and added
    // the 1.
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{0, 1}));
}

TEST_F(SlideTest, MiddleButtonAndClicksDuringAWalkDoNothing) {
    t.Load(Layout({"[GX"}));
    t.PutThing(1, 1);
    std::string before = t.g.board.Text();
    ClickCell(t.g, 1, MiddleButton);
    ClickThing(t.g, MiddleButton);
    EXPECT_TRUE(t.screen.log.empty());

    t.g.thingPath = "r";
    SetWalkTimer(t.g, 100, true);
    // Starting the timer may itself be logged, so the log is emptied to hold only what the clicks
    // cause.
    t.screen.log.clear();
    for (int16_t button : {LeftButton, RightButton}) {
        // Cell 1 is next to the gap and linked to the Thing's tile, so without a walk in progress
        // a left click would slide it and a right click would find a route.
        ClickCell(t.g, 1, button);
        ClickThing(t.g, button);
    }
    EXPECT_TRUE(t.screen.log.empty());
    EXPECT_EQ(t.g.board.Text(), before);
    EXPECT_EQ(t.g.thingPath, "r");
    EXPECT_EQ(t.g.score, 50);
}

TEST(TestForGapTest, FindsOnlyTheFirstGapOnTheBoard) {
    TestGame t;
    t.Load(Layout({"XX"}));
    // Zero means no gap found yet, which works because columns and rows count from 1.
    int16_t col = 0, row = 0;
    TestForGap(t.g, 0, 1, col, row);  // off the board: not a gap, not read
    TestForGap(t.g, 3, 1, col, row);
    EXPECT_EQ(col, 0);
    TestForGap(t.g, 2, 1, col, row);
    TestForGap(t.g, 1, 1, col, row);  // already found: left alone
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
}

}  // namespace
}  // namespace tumbix::testing
