// SPDX-License-Identifier: MIT
// The board in words: every kind of tile, its track ends, visited or not, and the Thing's cell.
#include <gtest/gtest.h>

#include "board/describe.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// Checks the sentences that DescribeCell and DescribeLabel build from the game's state. A cell's
// sentence starts with its column and row, then names the kind of tile, its track ends and whether
// it was visited, and ends with the Thing if it stands there. The tests set the board and the
// Thing's position directly, so no move or click is involved.
TEST(Describe, EveryKindOfCellInWords) {
    // A visited bonus loses its bonus wording: ']' is 'M' + 16 and reads as a plain visited
    // straight. 'X' is 'H' + 16 but reads as the gap, so it needs its own case ahead of any
    // visited rule.
    const struct {
        TileCode code;
        const char* words;
    } cases[] = {
        {'A', "cross, up, left, right and down, not visited"},
        {'B', "T-junction, up, right and down, not visited"},
        {'E', "T-junction, left, right and down, not visited"},
        {'F', "straight, up and down, not visited"},
        {'G', "straight, left and right, not visited"},
        {'H', "blocker"},
        {'I', "corner, up and right, not visited"},
        {'K', "corner, right and down, not visited"},
        {'L', "corner, left and down, not visited"},
        {'M', "bonus 10, left and right, not visited"},
        {'N', "bonus 15, left and right, not visited"},
        {'P', "bonus 25, left and right, not visited"},
        {'Q', "cross, up, left, right and down, visited"},
        {'S', "T-junction, up, left and down, visited"},
        {'T', "T-junction, up, left and right, visited"},
        {'X', "gap"},
        {'Z', "corner, up and left, visited"},
        {'[', "corner, right and down, visited"},
        {']', "straight, left and right, visited"},
        {'`', "straight, left and right, visited"},
    };
    TestGame t;
    // Keeps the Thing away from (3,2), whose sentence would otherwise end with its presence.
    t.PutThing(1, 1);
    for (const auto& c : cases) {
        t.g.board(3, 2) = c.code;
        EXPECT_EQ(DescribeCell(t.g, 3, 2), std::string("Column 3, row 2: ") + c.words) << c.code;
    }
}

TEST(Describe, TheThingsCellSaysSoAndFollowsTheThing) {
    TestGame t;
    t.Load(Layout({"QW"}));
    t.PutThing(1, 1);
    EXPECT_EQ(DescribeCell(t.g, 1, 1),
              "Column 1, row 1: cross, up, left, right and down, visited, the Thing is here");
    EXPECT_EQ(DescribeCell(t.g, 2, 1), "Column 2, row 1: straight, left and right, visited");
    // Only the Thing's coordinates change here, not the tiles, so the ending must come from the
    // position and not from the board.
    t.PutThing(2, 1);
    EXPECT_EQ(DescribeCell(t.g, 2, 1),
              "Column 2, row 1: straight, left and right, visited, the Thing is here");
    EXPECT_EQ(DescribeCell(t.g, 8, 6), "Column 8, row 6: gap");
}

TEST(Describe, LabelsAsTheyAreHeard) {
    // The difficulty label is spoken as "Level", not by its enumerator's name.
    EXPECT_EQ(DescribeLabel(Label::Difficulty, "4"), "Level 4");
    EXPECT_EQ(DescribeLabel(Label::Score, "117"), "Score 117");
    EXPECT_EQ(DescribeLabel(Label::Rating, "Expert"), "Rating Expert");
}

}  // namespace
}  // namespace tumbix::testing
