// SPDX-License-Identifier: MIT
// The keyboard cursor and the keys that move it or click with it.
#include "keyboard.h"

#include <algorithm>

#include "sliding.h"

namespace tumbix {

namespace {

// Callers may pass a cell one step off the board: Left from column 1 asks for column 0 and is
// clamped back to 1. The cursor ends up shown whatever the move.
void MoveCursor(Game& g, int16_t col, int16_t row) {
    g.cursor.col = std::clamp<int16_t>(col, 1, BoardCols);
    g.cursor.row = std::clamp<int16_t>(row, 1, BoardRows);
    g.cursor.shown = true;
    g.screen.ShowBoardCursor(CellIndex(g.cursor.col, g.cursor.row), true);
}

}  // namespace

void BoardKeyPress(Game& g, BoardKey key) {
    BoardCursor& c = g.cursor;
    const bool arrow = key == BoardKey::Left || key == BoardKey::Right || key == BoardKey::Up ||
                       key == BoardKey::Down;
    // With the cursor hidden at (3,2), the first Right only shows it there and the second moves it
    // to (4,2). Home and End are not held back this way.
    if (arrow && !c.shown) {
        MoveCursor(g, c.col, c.row);
        return;
    }
    switch (key) {
        case BoardKey::Left: MoveCursor(g, int16_t(c.col - 1), c.row); break;
        case BoardKey::Right: MoveCursor(g, int16_t(c.col + 1), c.row); break;
        case BoardKey::Up: MoveCursor(g, c.col, int16_t(c.row - 1)); break;
        case BoardKey::Down: MoveCursor(g, c.col, int16_t(c.row + 1)); break;
        case BoardKey::Home: MoveCursor(g, g.thingCol, g.thingRow); break;
        case BoardKey::End: MoveCursor(g, BoardCols, BoardRows); break;
        case BoardKey::Space:
        case BoardKey::Return: {
            const int16_t button = key == BoardKey::Space ? LeftButton : RightButton;
            MoveCursor(g, c.col, c.row);  // a click from the keyboard shows where it went
            // The Thing's cell has its own click handler, so the cursor's place is compared with
            // the Thing's before choosing one.
            if (c.col == g.thingCol && c.row == g.thingRow) {
                ClickThing(g, button);
            } else {
                ClickCell(g, CellIndex(c.col, c.row), button);
            }
            break;
        }
    }
}

// Only the shown flag is cleared. The position stays, so the next arrow key brings the cursor back
// where it was.
void HideCursorForMouse(Game& g) {
    if (!g.cursor.shown) return;
    g.cursor.shown = false;
    g.screen.ShowBoardCursor(CellIndex(g.cursor.col, g.cursor.row), false);
}

// Hiding belongs to the mouse route alone: BoardKeyPress calls ClickCell directly, which leaves
// the cursor visible after a keyboard click.
void ClickCellWithMouse(Game& g, int16_t cellIndex, int16_t button) {
    HideCursorForMouse(g);
    ClickCell(g, cellIndex, button);
}

void ClickThingWithMouse(Game& g, int16_t button) {
    HideCursorForMouse(g);
    ClickThing(g, button);
}

// Does not use MoveCursor, which would force the cursor to show. Passing the present flag keeps a
// hidden cursor hidden, while the next arrow key starts from the Thing.
void PutCursorOnThing(Game& g) {
    g.cursor.col = g.thingCol;
    g.cursor.row = g.thingRow;
    g.screen.ShowBoardCursor(CellIndex(g.cursor.col, g.cursor.row), g.cursor.shown);
}

}  // namespace tumbix
