// SPDX-License-Identifier: MIT
// The built-in pictures as 32-bit pixels, made once by the build from the drawing code (see
// prepare_pictures.cpp), so that the game shows them at start without drawing or converting.
#pragma once

#include <cstdint>

namespace tumbix {

// Rows from the top, each pixel one 0xAARRGGBB word: the layout of Qt's RGB32 and premultiplied
// ARGB32 images, so the game can read them in place. Opaque pictures have alpha 255 everywhere;
// in the others a clear pixel is 0.
struct PreparedPixels {
    int width = 0;
    int height = 0;
    const uint32_t* pixels = nullptr;
};

PreparedPixels PreparedTileSheet();            // DrawTileSheet, opaque
PreparedPixels PreparedColourSafeTileSheet();  // DrawColourSafeTileSheet, opaque
PreparedPixels PreparedThing();                // DrawThing, opaque
PreparedPixels PreparedCursorFrame();          // DrawCursorFrame, CursorClear clear
PreparedPixels PreparedIcon();                 // DrawIcon, its mask clear

}  // namespace tumbix
