// SPDX-License-Identifier: MIT
// The keyboard cursor and the keys that move it or click with it.
#include "keyboard.h"

#include <algorithm>

#include "sliding.h"

namespace tumbix {

namespace {

void MoveCursor(Game& g, int16_t col, int16_t row) {
    g.cursor.Col = std::clamp<int16_t>(col, 1, BoardCols);
    g.cursor.Row = std::clamp<int16_t>(row, 1, BoardRows);
    g.cursor.Shown = true;
    g.screen.ShowBoardCursor(CellIndex(g.cursor.Col, g.cursor.Row), true);
}

}  // namespace

void BoardKeyPress(Game& g, BoardKey key) {
    BoardCursor& c = g.cursor;
    const bool arrow = key == BoardKey::Left || key == BoardKey::Right || key == BoardKey::Up ||
                       key == BoardKey::Down;
    if (arrow && !c.Shown) {
        MoveCursor(g, c.Col, c.Row);
        return;
    }
    switch (key) {
        case BoardKey::Left: MoveCursor(g, int16_t(c.Col - 1), c.Row); break;
        case BoardKey::Right: MoveCursor(g, int16_t(c.Col + 1), c.Row); break;
        case BoardKey::Up: MoveCursor(g, c.Col, int16_t(c.Row - 1)); break;
        case BoardKey::Down: MoveCursor(g, c.Col, int16_t(c.Row + 1)); break;
        case BoardKey::Home: MoveCursor(g, g.ThingCol, g.ThingRow); break;
        case BoardKey::End: MoveCursor(g, BoardCols, BoardRows); break;
        case BoardKey::Space:
        case BoardKey::Return: {
            const int16_t button = key == BoardKey::Space ? LeftButton : RightButton;
            MoveCursor(g, c.Col, c.Row);  // a click from the keyboard shows where it went
            if (c.Col == g.ThingCol && c.Row == g.ThingRow) {
                ClickThing(g, button);
            } else {
                ClickCell(g, CellIndex(c.Col, c.Row), button);
            }
            break;
        }
    }
}

void HideCursorForMouse(Game& g) {
    if (!g.cursor.Shown) return;
    g.cursor.Shown = false;
    g.screen.ShowBoardCursor(CellIndex(g.cursor.Col, g.cursor.Row), false);
}

void ClickCellWithMouse(Game& g, int16_t cellIndex, int16_t button) {
    HideCursorForMouse(g);
    ClickCell(g, cellIndex, button);
}

void ClickThingWithMouse(Game& g, int16_t button) {
    HideCursorForMouse(g);
    ClickThing(g, button);
}

void PutCursorOnThing(Game& g) {
    g.cursor.Col = g.ThingCol;
    g.cursor.Row = g.ThingRow;
    g.screen.ShowBoardCursor(CellIndex(g.cursor.Col, g.cursor.Row), g.cursor.Shown);
}

}  // namespace tumbix
