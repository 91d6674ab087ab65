// SPDX-License-Identifier: MIT
// The keyboard cursor's frame, one picture that every front end lays over the cell it marks, so
// the cursor looks the same on the desktop and on the page.
#pragma once

#include "assets/indexed_image.h"

namespace tumbix {

// Palette indices of the frame. CursorClear lets the cell show through; its colour is never
// drawn.
enum CursorFrameColour : uint8_t {
    CursorClear,  // 255, 0, 255
    CursorLight,  // 255, 255, 255
    CursorDark,   // 0, 0, 0
    CursorFrameColourCount
};

// 45 x 45: two light rings just inside the cell's outline (insets 1 and 2) and a dark ring inside
// them (inset 3), so that it stands out on the light and the dark tiles, the blue gap and the
// grey track alike; clear everywhere else, the outline and the Thing's place included.
IndexedImage DrawCursorFrame();

}  // namespace tumbix
