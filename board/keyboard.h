// SPDX-License-Identifier: MIT
// Keyboard play on the board, the same for every front end: a cursor over one cell, moved with
// the arrow keys, on which Space and Return act as the left and the right mouse button do.
#pragma once

#include "game.h"

namespace tumbix {

enum class BoardKey { Left, Right, Up, Down, Home, End, Space, Return };

// Arrows move the cursor one cell, stopping at the edges; the first arrow while the cursor is
// hidden only shows it where it is. Home goes to the Thing, End to the goal (8,6). Space is a
// left click on the cursor's cell (on the Thing when it stands there), Return a right click
// there; both go through the mouse handlers, so every rule of a click holds.
void BoardKeyPress(Game& g, BoardKey key);

// A mouse click on the board hides the cursor, so a mouse player sees the board as designed.
void HideCursorForMouse(Game& g);

// A mouse-up on a cell or on the Thing, as every front end routes it: the cursor goes, then the
// click does what it does.
void ClickCellWithMouse(Game& g, int16_t cellIndex, int16_t button);
void ClickThingWithMouse(Game& g, int16_t button);

// A level start puts the cursor on the Thing's cell, shown or hidden as it was.
void PutCursorOnThing(Game& g);

}  // namespace tumbix
