// SPDX-License-Identifier: MIT
// Cells, sheet positions, link strings, SetTile and the text helpers; the board's range checks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "board/board.h"
#include "board/game.h"
#include "board/tiles.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// Pins the board's addressing, link strings and text helpers with fixed rows, then checks a live
// game through its own accessors and its recording screen. Columns and rows count from 1 with
// eight columns to a row, so (3,2) is index (2 - 1) * 8 + (3 - 1) = 10. The game tests compare
// what the game stored with what the screen was told, since the two must agree. No state passes
// from one test to another.
TEST(CellTest, IndexAndCellAgreeOnEveryCell) {
    struct Row { int16_t col, row, index; };
    for (Row r : {Row{1, 1, 0}, Row{8, 1, 7}, Row{1, 2, 8}, Row{3, 2, 10}, Row{8, 6, 47}}) {
        EXPECT_EQ(CellIndex(r.col, r.row), r.index);
        EXPECT_EQ(CellFromIndex(r.index), (Cell{r.col, r.row}));
    }
    for (int16_t i = 0; i < CellCount; ++i) {
        Cell c = CellFromIndex(i);
        EXPECT_TRUE(OnBoard(c.col, c.row));
        EXPECT_EQ(CellIndex(c.col, c.row), i);
    }
}

TEST(CellTest, LinksOfEveryCode) {
    struct Row { TileCode code; const char* links; };
    for (Row r : {Row{'A', "udlr"}, Row{'B', "udr"}, Row{'C', "udl"}, Row{'D', "ulr"},
                  Row{'E', "dlr"}, Row{'F', "ud"}, Row{'G', "lr"}, Row{'H', "x"}, Row{'I', "ur"},
                  Row{'J', "ul"}, Row{'K', "dr"}, Row{'L', "dl"}, Row{'X', "x"}}) {
        EXPECT_STREQ(TileLinks(r.code), r.links) << r.code;
    }
    // A visited track code is the code plus 16 and keeps its links.
    for (TileCode c : std::string("ABCDEFGIJKL")) {
        // H is left out of these letters because 'H' + 16 is 'X', the gap, and not a visited
        // blocker.
        EXPECT_STREQ(TileLinks(static_cast<TileCode>(c + 16)), TileLinks(c)) << c;
    }
    // The bonus codes M to P and their visited forms, from 'M' + 16 = ']' to 'P' + 16 = '`', share
    // one left-right track.
    for (TileCode c : std::string("MNOP]^_`")) EXPECT_STREQ(TileLinks(c), "lr") << c;
    // '@' and 'a' lie just outside the range 'A' to '`'. Such codes give a null pointer, not "x",
    // so a caller has to tell the two apart.
    for (TileCode c : {'@', 'a', ' ', '\0'}) EXPECT_EQ(TileLinks(c), nullptr);
}

TEST(TextTest, DeleteChars) {
    struct Row { std::string text; int pos, count; std::string expected; };
    // Positions count from 1, so position 2 of "udlr" is the "d". A position of 0 or past the end,
    // or a count below 1, leaves the text alone; a count that runs over the end is cut short, as
    // in "udl", 2, 5 giving "u".
    for (const Row& r : {Row{"udlr", 2, 1, "ulr"}, Row{"u", 1, 1, ""}, Row{"", 1, 1, ""},
                         Row{"udl", 0, 1, "udl"}, Row{"udl", 4, 1, "udl"},
                         Row{"udl", 2, 0, "udl"}, Row{"udl", 2, -1, "udl"},
                         Row{"udl", 3, 1, "ud"}, Row{"udl", 2, 5, "u"}}) {
        EXPECT_EQ(DeleteChars(r.text, r.pos, r.count), r.expected)
            << r.text << " " << r.pos << " " << r.count;
    }
}

TEST(TextTest, NumTextHasNoBlanks) {
    EXPECT_EQ(NumText(7), "7");
    EXPECT_EQ(NumText(100), "100");
    EXPECT_EQ(NumText(-12), "-12");
    EXPECT_EQ(NumText(0), "0");
    EXPECT_EQ(NumText(-32768), "-32768");
}

TEST(BoardTest, SetTileStoresAndShowsTheCode) {
    TestGame t;
    SetTile(t.g, 'W', 3, 2);
    EXPECT_EQ(t.g.board.AtIndex(10), 'W');
    EXPECT_EQ(t.g.board(3, 2), 'W');
    EXPECT_EQ(t.screen.log, (std::vector<std::string>{"tile 10 W"}));
    SetTile(t.g, '`', 8, 6);
    EXPECT_EQ(t.screen.log.back(), "tile 47 `");
}

TEST(BoardTest, TextIsCellIndexOrder) {
    TestGame t;
    std::string text = Layout({"KC", "BF", "IGJ"});
    t.Load(text);
    EXPECT_EQ(t.g.board.Text(), text);
    EXPECT_EQ(t.g.board(2, 1), 'C');
    EXPECT_EQ(t.g.board(1, 2), 'B');
}

TEST(BoardTest, AccessOffTheBoardThrows) {
    TestGame t;
    const Board& constBoard = t.g.board;
    // (9,1) would work out to index 8, which is the real cell (1,2), so the column and row must
    // each be checked, not just the resulting index.
    for (Cell c : {Cell{0, 1}, Cell{9, 1}, Cell{1, 0}, Cell{1, 7}, Cell{-1, -1}}) {
        EXPECT_THROW(t.g.board(c.col, c.row), std::out_of_range);
        EXPECT_THROW(constBoard(c.col, c.row), std::out_of_range);
        EXPECT_THROW(t.g.linkGrid(c.col, c.row), std::out_of_range);
        EXPECT_FALSE(OnBoard(c.col, c.row));
    }
    EXPECT_THROW(t.g.board.AtIndex(-1), std::out_of_range);
    EXPECT_THROW(t.g.board.AtIndex(48), std::out_of_range);
    EXPECT_NO_THROW(t.g.board(8, 6));
}

TEST(GameTest, SoundOnlyWhenSoundIsOnAndTimerMirrored) {
    TestGame t;
    PlaySound(t.g, Sound::ThingMoved);
    t.g.soundOn = false;
    PlaySound(t.g, Sound::LevelDone);
    // Sound::ThingMoved is recorded as 2; the second call came with sound off and leaves no entry.
    EXPECT_EQ(t.screen.sounds, (std::vector<int>{2}));

    SetWalkTimer(t.g, 10, true);
    EXPECT_EQ(t.g.walkTimer.interval, 10);
    EXPECT_TRUE(t.g.walkTimer.enabled);
    EXPECT_EQ(t.screen.walkInterval, 10);
    EXPECT_TRUE(t.screen.walkEnabled);
}

}  // namespace
}  // namespace tumbix::testing
