// SPDX-License-Identifier: MIT
// SetTile: the one way the board changes; it redraws the cell it writes.
#include "tiles.h"

namespace tumbix {

namespace {

void ShowCell(Game& g, TileCode code, int16_t col, int16_t row) {
    g.screen.ShowTile(CellIndex(col, row), code);
}

}  // namespace

void SetTile(Game& g, TileCode code, int16_t col, int16_t row) {
    g.board(col, row) = code;
    ShowCell(g, code, col, row);
}

void RedrawBoard(Game& g) {
    for (int16_t i = 0; i < CellCount; ++i) {
        const Cell c = CellFromIndex(i);
        const TileCode code = g.board(c.col, c.row);
        // A board not yet generated has no pictures to show.
        if (IsTileCode(code)) ShowCell(g, code, c.col, c.row);
    }
}

}  // namespace tumbix
