// SPDX-License-Identifier: MIT
// The Thing's picture, 29 x 29: a gem with a sparkle at its centre, drawn from code.
#pragma once

#include "assets/indexed_image.h"
#include "assets/tile_sheet.h"

namespace tumbix {

inline constexpr int ThingSize = 29;
// The Thing stands centred on its cell: this far right of and below the cell's top-left corner.
inline constexpr int ThingInset = (TileSize - ThingSize) / 2;
static_assert(ThingInset == 8);

// The nine colours of the Thing, as palette indices.
enum ThingColour : uint8_t {
    ThingGround,     // 0, 99, 128
    ThingBlue215,    // 0, 0, 215
    ThingNavy,       // 0, 0, 128
    ThingBlue176,    // 0, 0, 176
    ThingPale,       // 87, 87, 255
    ThingMid,        // 64, 64, 255
    ThingWhite,      // 255, 255, 255
    ThingCyan,       // 0, 255, 255
    ThingDarkCyan,   // 0, 208, 208
    ThingColourCount
};

IndexedImage DrawThing();

}  // namespace tumbix
