// SPDX-License-Identifier: MIT
// Mouse-up on the cells and on the Thing, and the slide of a run of tiles one cell into the gap.
#include "sliding.h"

#include "planner.h"
#include "thing.h"
#include "tiles.h"

namespace tumbix {

namespace {

// One exchange of a slide; the first cell has the smaller column or row. Returns true when the
// step ended the level.
bool SlideStep(Game& g, Cell first, Cell second, bool& carried) {
    TileCode remembered = g.board(first.col, first.row);
    SetTile(g, g.board(second.col, second.row), first.col, first.row);
    SetTile(g, remembered, second.col, second.row);
    if (!carried) {
        if (g.thingCol == first.col && g.thingRow == first.row) {
            MoveThingTo(g, second.col, second.row);
            carried = true;
        } else if (g.thingCol == second.col && g.thingRow == second.row) {
            MoveThingTo(g, first.col, first.row);
            carried = true;
        }
    }
    if (CheckLevelDone(g)) return true;
    PlaySound(g, Sound::TileMoved);
    return false;
}

}  // namespace

void ClickCell(Game& g, int16_t index, int16_t button) {
    if (g.walkTimer.enabled) return;  // no slide or new route in the middle of a walk
    if (button == LeftButton) {
        SlideTiles(g, index);
    } else if (button == RightButton) {
        SendThingTo(g, index);
    }
}

void ClickThing(Game& g, int16_t button) {
    if (g.walkTimer.enabled) return;
    if (button == LeftButton) {
        SlideTiles(g, CellIndex(g.thingCol, g.thingRow));
    } else if (button == RightButton) {
        PlaySound(g, Sound::Refused);  // the Thing cannot be sent to the cell it stands on
    }
}

void TestForGap(const Game& g, int16_t col, int16_t row, int16_t& gapCol, int16_t& gapRow) {
    if (gapCol != 0) return;
    if (OnBoard(col, row) && g.board(col, row) == GapCode) {
        gapCol = col;
        gapRow = row;
    }
}

void SlideTiles(Game& g, int16_t cellIndex) {
    Cell clicked = CellFromIndex(cellIndex);
    int16_t gapCol = 0;
    int16_t gapRow = 0;
    for (int16_t i = 1; i <= 7; ++i) TestForGap(g, clicked.col + i, clicked.row, gapCol, gapRow);
    if (gapCol == 0) {
        for (int16_t i = 1; i <= 7; ++i) TestForGap(g, clicked.col - i, clicked.row, gapCol, gapRow);
    }
    if (gapCol == 0) {
        for (int16_t i = 1; i <= 5; ++i) TestForGap(g, clicked.col, clicked.row + i, gapCol, gapRow);
    }
    if (gapCol == 0) {
        for (int16_t i = 1; i <= 5; ++i) TestForGap(g, clicked.col, clicked.row - i, gapCol, gapRow);
    }
    if (gapCol == 0) {
        PlaySound(g, Sound::Refused);
        return;
    }

    AddToScore(g, -1);
    bool carried = false;
    // The exchanges start at the gap and work toward the clicked cell. Once a step has ended
    // the level the slide stops: the rest of it belongs to a board no longer in play.
    if (gapCol != clicked.col) {
        int16_t r = clicked.row;
        if (gapCol > clicked.col) {
            for (int16_t k = gapCol - 1; k >= clicked.col; --k) {
                if (SlideStep(g, {k, r}, {static_cast<int16_t>(k + 1), r}, carried)) return;
            }
        } else {
            for (int16_t k = gapCol; k <= clicked.col - 1; ++k) {
                if (SlideStep(g, {k, r}, {static_cast<int16_t>(k + 1), r}, carried)) return;
            }
        }
    } else {
        int16_t c = clicked.col;
        if (gapRow > clicked.row) {
            for (int16_t k = gapRow - 1; k >= clicked.row; --k) {
                if (SlideStep(g, {c, k}, {c, static_cast<int16_t>(k + 1)}, carried)) return;
            }
        } else {
            for (int16_t k = gapRow; k <= clicked.row - 1; ++k) {
                if (SlideStep(g, {c, k}, {c, static_cast<int16_t>(k + 1)}, carried)) return;
            }
        }
    }
}

}  // namespace tumbix
