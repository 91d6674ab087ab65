// SPDX-License-Identifier: MIT
// Writing a code to a cell: the one way the board changes, and it redraws the cell it writes.
#pragma once

#include "game.h"

namespace tumbix {

void SetTile(Game& g, TileCode code, int16_t col, int16_t row);

// Shows every cell again as it stands, for a screen that has changed its tile pictures.
void RedrawBoard(Game& g);

}  // namespace tumbix
