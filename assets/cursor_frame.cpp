// SPDX-License-Identifier: MIT
// Draws the keyboard cursor's frame: rings at fixed insets from the cell's edge.
#include "assets/cursor_frame.h"

#include <algorithm>

#include "assets/tile_sheet.h"

namespace tumbix {

IndexedImage DrawCursorFrame() {
    IndexedImage frame(TileSize, TileSize, {{255, 0, 255}, {255, 255, 255}, {0, 0, 0}},
                       CursorClear);
    const int last = TileSize - 1;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            // The ring a pixel lies on: its distance from the nearest edge of the cell.
            const int inset = std::min({x, y, last - x, last - y});
            if (inset == 1 || inset == 2) frame.Set(x, y, CursorLight);
            if (inset == 3) frame.Set(x, y, CursorDark);
        }
    }
    return frame;
}

}  // namespace tumbix
