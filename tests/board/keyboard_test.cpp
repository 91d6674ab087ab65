// SPDX-License-Identifier: MIT
// Keyboard play on the board: the cursor's moves, and Space and Return acting exactly as the left
// and right mouse buttons do on the cursor's cell.
#include <gtest/gtest.h>

#include <vector>

#include "board/keyboard.h"
#include "board/sliding.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// A ring of track around (1,1)..(3,2) with the gap at (4,1): slides along row 1 and column 4
// and walks around the ring are both possible.
const std::string Ring = Layout({"QGLX", "IGJF", "   F"});

Cell CursorCell(const TestGame& t) { return {t.g.cursor.col, t.g.cursor.row}; }

TEST(Keyboard, ArrowsMoveTheCursorAndStopAtTheEdges) {
    TestGame t;
    t.Load(Ring);
    t.PutThing(1, 1);
    const struct {
        BoardKey key;
        Cell expected;
    } steps[] = {
        {BoardKey::Right, {1, 1}},  // the first arrow only shows the cursor
        {BoardKey::Right, {2, 1}}, {BoardKey::Down, {2, 2}}, {BoardKey::Left, {1, 2}},
        {BoardKey::Left, {1, 2}},  {BoardKey::Up, {1, 1}},   {BoardKey::Up, {1, 1}},
        {BoardKey::End, {8, 6}},   {BoardKey::Right, {8, 6}}, {BoardKey::Down, {8, 6}},
        {BoardKey::Home, {1, 1}},
    };
    EXPECT_FALSE(t.g.cursor.shown);
    for (const auto& s : steps) {
        BoardKeyPress(t.g, s.key);
        EXPECT_EQ(CursorCell(t), s.expected) << static_cast<int>(s.key);
        EXPECT_TRUE(t.g.cursor.shown);
        EXPECT_EQ(t.screen.cursorCell, CellIndex(s.expected.col, s.expected.row));
        EXPECT_TRUE(t.screen.cursorShown);
    }
    EXPECT_TRUE(t.screen.sounds.empty());
    EXPECT_EQ(t.g.board.Text(), Ring);
}

TEST(Keyboard, HomeFindsTheThingWhereverItIs) {
    TestGame t;
    t.Load(Ring);
    t.PutThing(2, 2);
    BoardKeyPress(t.g, BoardKey::Home);
    EXPECT_EQ(CursorCell(t), (Cell{2, 2}));
}

// Space and Return on a cell give exactly what a left or right mouse-up there gives: the same
// board, score, route, timer and sounds, for a slide, a refused slide, a walk, a refused route,
// and on the Thing's own cell.
TEST(Keyboard, SpaceAndReturnAreTheMouseButtonsOnTheCursorsCell) {
    const struct {
        Cell cell;
        BoardKey key;
    } cases[] = {
        {{3, 1}, BoardKey::Space},  {{4, 3}, BoardKey::Space},  {{2, 2}, BoardKey::Space},
        {{1, 1}, BoardKey::Space},  {{3, 2}, BoardKey::Return}, {{4, 1}, BoardKey::Return},
        {{6, 6}, BoardKey::Return}, {{1, 1}, BoardKey::Return},
    };
    for (const auto& c : cases) {
        TestGame keys, mouse;
        for (TestGame* t : {&keys, &mouse}) {
            t->Load(Ring);
            t->PutThing(1, 1);
            t->g.score = 20;
        }
        keys.g.cursor = {c.cell.col, c.cell.row, true};
        BoardKeyPress(keys.g, c.key);

        const int16_t button = c.key == BoardKey::Space ? LeftButton : RightButton;
        if (c.cell == Cell{1, 1}) {
            ClickThing(mouse.g, button);
        } else {
            ClickCell(mouse.g, CellIndex(c.cell.col, c.cell.row), button);
        }
        const std::string what = std::to_string(c.cell.col) + "," + std::to_string(c.cell.row);
        EXPECT_EQ(keys.g.board.Text(), mouse.g.board.Text()) << what;
        EXPECT_EQ(keys.g.score, mouse.g.score) << what;
        EXPECT_EQ(keys.g.thingPath, mouse.g.thingPath) << what;
        EXPECT_EQ(keys.g.walkTimer.enabled, mouse.g.walkTimer.enabled) << what;
        EXPECT_EQ(keys.screen.sounds, mouse.screen.sounds) << what;
        EXPECT_EQ(CursorCell(keys), c.cell) << what;
    }
}

TEST(Keyboard, ReturnStartsAWalkAndClickKeysWaitUntilItEnds) {
    TestGame t;
    t.Load(Ring);
    t.PutThing(1, 1);
    t.g.cursor = {3, 2, true};
    BoardKeyPress(t.g, BoardKey::Return);
    EXPECT_EQ(t.g.thingPath, "rrd");
    EXPECT_TRUE(t.g.walkTimer.enabled);

    // Nothing happens to the board during a walk, and nothing sounds.
    BoardKeyPress(t.g, BoardKey::Up);
    BoardKeyPress(t.g, BoardKey::Space);
    BoardKeyPress(t.g, BoardKey::Return);
    EXPECT_EQ(t.g.board.Text(), Ring);
    EXPECT_EQ(t.g.thingPath, "rrd");
    EXPECT_TRUE(t.screen.sounds.empty());
}

TEST(Keyboard, AMouseClickHidesTheCursorAndALevelStartPutsItOnTheThing) {
    TestGame t;
    t.Load(Ring);
    t.PutThing(2, 2);
    HideCursorForMouse(t.g);
    EXPECT_TRUE(t.screen.log.empty());  // nothing to hide yet

    t.g.cursor = {5, 5, true};
    HideCursorForMouse(t.g);
    EXPECT_FALSE(t.g.cursor.shown);
    EXPECT_EQ(t.screen.log.back(), "cursor " + std::to_string(CellIndex(5, 5)) + " 0");

    for (bool shown : {false, true}) {
        t.g.cursor.shown = shown;
        PutCursorOnThing(t.g);
        EXPECT_EQ(CursorCell(t), (Cell{2, 2}));
        EXPECT_EQ(t.screen.cursorShown, shown);
    }
}

}  // namespace
}  // namespace tumbix::testing
