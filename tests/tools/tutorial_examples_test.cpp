// SPDX-License-Identifier: MIT
// The tutorial's worked examples played through the engine: each slide, walk and refusal a page
// draws is what the game does with those cells, and scores what the page says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/planner.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "tests/board/engine_fixture.h"
#include "tools/assets/tutorial_examples.h"

namespace tumbix::testing {
namespace {

using tutorial::WorkedExample;

// The example's cells from the board's top-left, the rest blockers, the gap at (8,6) unless the
// example has one; a Thing the page leaves out stands apart, on a visited cross at (1,6).
std::string BoardOf(const WorkedExample& e) {
    std::string text(CellCount, 'H');
    bool gap = false;
    for (size_t r = 0; r < e.rows.size(); ++r) {
        const std::string row = (r == 0 ? std::string(e.lead) : std::string()) + e.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            text[static_cast<size_t>(CellIndex(static_cast<int16_t>(c + 1), static_cast<int16_t>(r + 1)))] = row[c];
            gap = gap || row[c] == GapCode;
        }
    }
    if (!gap) text[CellCount - 1] = GapCode;
    if (e.thingCol == 0) text[static_cast<size_t>(CellIndex(1, BoardRows))] = 'Q';
    return text;
}

TEST(TutorialExamples, EachPlaysAsItsPageShowsIt) {
    for (const WorkedExample* e : tutorial::WorkedExamples) {
        SCOPED_TRACE(e->what);
        TestGame t;
        t.Load(BoardOf(*e));
        t.PutThing(static_cast<int16_t>(e->thingCol ? e->thingCol : 1),
                   static_cast<int16_t>(e->thingCol ? e->thingRow : BoardRows));
        t.g.score = 100;
        const std::string before = t.g.board.Text();

        const int16_t cell = CellIndex(static_cast<int16_t>(e->clickCol), static_cast<int16_t>(e->clickRow));
        ClickCell(t.g, cell, e->button == 'l' ? LeftButton : RightButton);
        EXPECT_EQ(t.g.thingPath, e->route);
        while (t.g.walkTimer.enabled) WalkStep(t.g);

        EXPECT_EQ(t.screen.sounds == std::vector<int>{0}, e->refused);
        EXPECT_EQ(t.g.score, 100 + e->points);
        EXPECT_EQ(t.g.thingCol, e->thingColAfter);
        EXPECT_EQ(t.g.thingRow, e->thingRowAfter);
        std::string expected = before;
        const size_t lead = std::string(e->lead).size();
        for (size_t r = 0; r < e->after.size(); ++r) {
            for (size_t c = 0; c < e->after[r].size(); ++c) {
                expected[static_cast<size_t>(CellIndex(static_cast<int16_t>(lead + c + 1),
                                                       static_cast<int16_t>(r + 1)))] = e->after[r][c];
            }
        }
        EXPECT_EQ(t.g.board.Text(), expected);
    }
}

}  // namespace
}  // namespace tumbix::testing
