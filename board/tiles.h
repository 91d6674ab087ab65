// Writing a code to a cell: the one way the board changes, and it redraws the cell it writes.
#pragma once

#include "game.h"

namespace tumbix {

void SetTile(Game& g, TileCode code, int16_t col, int16_t row);

}  // namespace tumbix
