// SPDX-License-Identifier: MIT
// The window icon, 32 x 32 in the standard 16 colours, with its transparency mask.
#pragma once

#include <array>

#include "assets/indexed_image.h"

namespace tumbix {

inline constexpr int IconSize = 32;

// Indices into the standard 16-colour palette that the icon uses.
enum IconColour : uint8_t {
    IconBlack = 0,
    IconNavy = 4,
    IconTeal = 6,
    IconBlue = 12,
    IconCyan = 14,
    IconWhite = 15,
};

struct IconImage {
    IndexedImage image;                // palette: the standard 16 colours
    std::vector<uint8_t> transparent;  // 1 where the icon lets the background through, row by row

    bool IsTransparent(int x, int y) const {
        return transparent[static_cast<std::size_t>(y * image.width + x)] != 0;
    }
};

const std::vector<Rgb>& StandardPalette16();

IconImage DrawIcon();

// The sizes the desktop's icon themes are given, in pixels.
inline constexpr std::array<int, 8> ThemeIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at size x size pixels (an even size of at least 16). A multiple of 32 is the 32 x 32
// icon enlarged by that whole number, each pixel a square block, the mask too. Any other size
// has the same gem drawn again on its own grid: one-pixel outlines and diagonals as at 32, the
// sparkle's reaches scaled to the size, the transparent bottom row and right column.
IconImage IconAtSize(int size);

}  // namespace tumbix
