// SetTile: the one way the board changes; it redraws the cell it writes.
#include "tiles.h"

namespace tumbix {

void SetTile(Game& g, TileCode code, int16_t col, int16_t row) {
    g.board(col, row) = code;
    SheetCell sheet = TileSheetCell(code);
    g.screen.ShowTile(CellIndex(col, row), static_cast<int16_t>((sheet.col - 1) * 45),
                      static_cast<int16_t>((sheet.row - 1) * 45));
}

}  // namespace tumbix
