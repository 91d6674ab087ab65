// The window icon, 32 x 32 in the standard 16 colours, with its transparency mask.
#pragma once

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

}  // namespace tumbix
