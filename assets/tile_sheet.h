// SPDX-License-Identifier: MIT
// The tile sheet: every tile picture, 4 rows of 8 cells of 45 x 45 pixels in code order,
// drawn from code so that the game carries no picture file for its tiles.
#pragma once

#include "assets/indexed_image.h"

namespace tumbix {

inline constexpr int TileSize = 45;
inline constexpr int SheetWidth = 8 * TileSize;   // 360
inline constexpr int SheetHeight = 4 * TileSize;  // 180

// Palette indices of the sheet; the palette holds exactly these ten colours. The colour-safe
// sheet has the same entries except the three visited ones, given second.
enum SheetColour : uint8_t {
    OutlineGreen,        // 0, 96, 0
    LightBevel,          // 0, 230, 0
    Face,                // 0, 183, 0
    DarkBevel,           // 0, 128, 0; also the soft edge of the bonus digits
    LightBevelVisited,   // 255, 132, 132; colour-safe 150, 96, 54
    FaceVisited,         // 255, 77, 77; colour-safe 252, 244, 220
    DarkBevelVisited,    // 202, 0, 0; colour-safe 50, 30, 24
    TrackGrey,           // 192, 192, 192
    TrackShadow,         // 128, 128, 128
    GapBlue,             // 0, 128, 255
    SheetColourCount
};

const std::vector<Rgb>& SheetPalette();

IndexedImage DrawTileSheet();

// The same sheet for players who cannot tell the red visited tiles from the green ones: the
// unvisited tiles and the gap are the same pixels, and each visited tile keeps its frame and
// track but has an ivory face, sprinkled with dots, between brown bevels. Those stand apart from
// the greens in lightness, which survives every kind of colour blindness and greyscale too.
IndexedImage DrawColourSafeTileSheet();

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Top-left pixel of a code's cell in the sheet: code "A" (65) to the grave accent (96).
PixelPoint SheetCellOrigin(char code);

// The 45 x 45 picture of one code, cut out of the sheet.
IndexedImage CopyCell(const IndexedImage& sheet, char code);

}  // namespace tumbix
