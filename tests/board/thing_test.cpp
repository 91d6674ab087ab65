// SPDX-License-Identifier: MIT
// Placing the Thing and scoring the cell, the score floor, the goal test and the timed walk.
#include <gtest/gtest.h>

#include "board/thing.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// The row of text is "G" plus the tile under test, so that tile lands in column 2 of row 3, where
// the move goes.
TEST(MoveThingToTest, MarksAndScoresTheCellEntered) {
    struct Row { TileCode before, after; int16_t gain; bool bonus; };
    // Plain tiles gain 5 and turn into their visited code. The bonus tiles M to P all become W,
    // gain 10 to 25 and raise the flag. R and ] stay as they are and gain nothing.
    for (Row r : {Row{'G', 'W', 5, false}, Row{'A', 'Q', 5, false}, Row{'K', '[', 5, false},
                  Row{'M', 'W', 10, true}, Row{'N', 'W', 15, true}, Row{'O', 'W', 20, true},
                  Row{'P', 'W', 25, true}, Row{'R', 'R', 0, false}, Row{']', ']', 0, false}}) {
        TestGame t;
        t.Load(Layout({"", "", "G" + std::string(1, r.before)}));
        t.g.score = 100;
        MoveThingTo(t.g, 2, 3);
        EXPECT_EQ(t.g.board(2, 3), r.after) << r.before;
        EXPECT_EQ(t.g.score, 100 + r.gain) << r.before;
        EXPECT_EQ(t.g.bonusHit, r.bonus) << r.before;
        EXPECT_EQ(t.g.thingCol, 2);
        EXPECT_EQ(t.g.thingRow, 3);
        // The screen counts cells from 0, row by row, eight to a row: column 2 of row 3 is 2 * 8 +
        // 1 = 17.
        EXPECT_EQ(t.screen.thingCell, 17);
        EXPECT_TRUE(t.screen.thingVisible);
        // Moving is silent; the sound of a step comes from WalkStep, which can then choose by
        // bonusHit.
        EXPECT_TRUE(t.screen.sounds.empty());
    }
}

TEST(MoveThingToTest, HidesMarksScoresPlacesThenShows) {
    TestGame t;
    t.Load(Layout({"N"}));
    t.g.score = 3;
    MoveThingTo(t.g, 1, 1);
    // The whole log is compared, so order matters and extra calls fail. The score label gets 3 +
    // 15 = 18 before the Thing is placed and shown again.
    EXPECT_EQ(t.screen.log, (std::vector<std::string>{"hide-thing", "label 1 18", "tile 0 W",
                                                      "place-thing 0", "show-thing"}));
}

TEST(MoveThingToTest, OffTheBoardIsAFault) {
    TestGame t;
    t.Load(Layout({}));
    // Column 9 is one past the last of the eight columns.
    EXPECT_THROW(MoveThingTo(t.g, 9, 1), std::out_of_range);
}

TEST(AddToScoreTest, NeverBelowZeroAndShown) {
    struct Row { int16_t score, delta, expected; };
    // The last row would reach 2 - 5 = -3 and must stop at 0.
    for (Row r : {Row{100, -1, 99}, Row{0, -1, 0}, Row{3, 25, 28}, Row{2, -5, 0}}) {
        TestGame t;
        t.g.score = r.score;
        AddToScore(t.g, r.delta);
        EXPECT_EQ(t.g.score, r.expected);
        EXPECT_EQ(t.screen.labels[static_cast<int>(Label::Score)].back(), NumText(r.expected));
    }
}

TEST(CheckLevelDoneTest, OnlyOnTheGoal) {
    // Cell 8,5 has the goal's column and 7,6 its row, so a test of one coordinate alone would fail
    // here.
    for (Cell c : {Cell{1, 1}, Cell{8, 5}, Cell{7, 6}}) {
        TestGame t;
        t.PutThing(c.col, c.row);
        EXPECT_FALSE(CheckLevelDone(t.g));
        EXPECT_TRUE(t.screen.log.empty());
    }
    TestGame t;
    t.PutThing(8, 6);
    EXPECT_TRUE(CheckLevelDone(t.g));
    EXPECT_EQ(t.screen.log, (std::vector<std::string>{"end-of-level"}));
}

class WalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The level flow plays the end sound; stand in for it as the game would.
        t.screen.onEndOfLevel = [this] { PlaySound(t.g, Sound::LevelDone); };
    }
    // The path must be set before the start. Starting only arms the timer; the tests then call
    // WalkStep themselves, one call for each tick.
    void Walk(const std::string& path) {
        t.g.thingPath = path;
        StartThingWalk(t.g);
    }
    TestGame t;
};

TEST_F(WalkTest, OneMovePerTickAndTheLastTickDisablesBeforeItsMove) {
    t.Load(Layout({"[GGF", "   V"}));
    t.PutThing(1, 1);
    t.g.score = 100;
    Walk("rrrd");
    // The first tick comes after 10, the later ones after 100, which each step sets.
    EXPECT_EQ(t.g.walkTimer.interval, 10);
    EXPECT_TRUE(t.g.walkTimer.enabled);

    for (int tick = 1; tick <= 4; ++tick) {
        ASSERT_TRUE(t.g.walkTimer.enabled) << tick;
        // Clearing on each tick leaves only the last tick's calls for the order check after the
        // loop.
        t.screen.log.clear();
        WalkStep(t.g);
        EXPECT_EQ(t.g.walkTimer.interval, 100);
        EXPECT_EQ(t.g.walkTimer.enabled, tick < 4);
    }
    // On the last tick the timer goes off before the Thing moves.
    auto off = std::find(t.screen.log.begin(), t.screen.log.end(), "timer 100 0");
    auto moved = std::find(t.screen.log.begin(), t.screen.log.end(), "place-thing 11");
    // Without these two checks a missing "place-thing 11" would give the end iterator, and the
    // comparison below would still pass.
    ASSERT_NE(off, t.screen.log.end());
    ASSERT_NE(moved, t.screen.log.end());
    EXPECT_LT(off, moved);

    EXPECT_EQ(t.g.thingCol, 4);
    EXPECT_EQ(t.g.thingRow, 2);
    EXPECT_EQ(t.g.score, 115);  // three new tiles; "V" was visited already
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(t.g.board.Text().substr(0, 4), "[WWV");
}

TEST_F(WalkTest, BonusPlaysFourAndClearsTheFlag) {
    t.Load(Layout({"[NG"}));
    t.PutThing(1, 1);
    t.g.score = 100;
    Walk("rr");
    WalkStep(t.g);
    // The flag is cleared within the step that hit the bonus, else the second step would play 4
    // again instead of 2.
    EXPECT_FALSE(t.g.bonusHit);
    WalkStep(t.g);
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{4, 2}));
    // 100 + 15 for N + 5 for G.
    EXPECT_EQ(t.g.score, 120);
    EXPECT_EQ(t.g.board(2, 1), 'W');
}

TEST_F(WalkTest, GoalStopsTheWalkWithTheEndSoundOnly) {
    t.Load(Layout({"X", "", "", "", "       F", "      GJ"}));
    t.PutThing(8, 5);
    Walk("ddl");  // more moves than the goal needs
    WalkStep(t.g);
    EXPECT_FALSE(t.g.walkTimer.enabled);
    EXPECT_EQ(t.g.thingCol, 8);
    EXPECT_EQ(t.g.thingRow, 6);
    // The 3 comes from the hook in SetUp; the step adds no walking sound of its own when it
    // reaches the goal.
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{3}));
    EXPECT_EQ(std::count(t.screen.log.begin(), t.screen.log.end(), "end-of-level"), 1);
}

TEST_F(WalkTest, EmptyPathTickStaysPutAndEnds) {
    t.Load(Layout({"[G"}));
    t.PutThing(1, 1);
    Walk("");
    WalkStep(t.g);
    EXPECT_FALSE(t.g.walkTimer.enabled);
    EXPECT_EQ(t.g.thingCol, 1);
    EXPECT_EQ(t.g.thingRow, 1);
    // A tick without a move still plays the step sound.
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{2}));
}

// A tick that comes too late (the timer is off, one still queued), under a dialog (its event
// loop goes on delivering ticks) or inside a step moves nothing and asks the screen for nothing.
TEST_F(WalkTest, TicksThatMayNotStepAreDropped) {
    struct Case {
        const char* name;
        std::function<void(Game&)> hold;
    };
    for (const Case& c : {Case{"timer off", [](Game& g) { SetWalkTimer(g, 100, false); }},
                          Case{"dialog open", [](Game& g) { ++g.dialogsOpen; }},
                          Case{"inside a step", [](Game& g) { g.inWalkStep = true; }}}) {
        TestGame u;
        u.Load(Layout({"[GGF"}));
        u.PutThing(1, 1);
        u.g.thingPath = "rr";
        StartThingWalk(u.g);
        // The hold comes after the start, which turns the timer on, and before the log is cleared,
        // since setting the timer is itself logged.
        c.hold(u.g);
        u.screen.log.clear();
        WalkStep(u.g);
        EXPECT_EQ(u.g.thingCol, 1) << c.name;
        // The dropped tick must not use up a move, or the walk would end short of its target.
        EXPECT_EQ(u.g.thingPath, "rr") << c.name;
        EXPECT_TRUE(u.screen.log.empty()) << c.name;
    }
    // Once the dialog has closed, the next tick steps again.
    t.Load(Layout({"[GGF"}));
    t.PutThing(1, 1);
    Walk("rr");
    {
        // The guard counts the dialog as open until the block ends, so only the tick after the
        // brace moves the Thing.
        DialogOpen open(t.g);
        WalkStep(t.g);
        EXPECT_EQ(t.g.thingCol, 1);
    }
    WalkStep(t.g);
    EXPECT_EQ(t.g.thingCol, 2);
}

}  // namespace
}  // namespace tumbix::testing
