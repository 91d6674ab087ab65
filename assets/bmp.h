// SPDX-License-Identifier: MIT
// Writes 256-colour BMP files: the background and the tutorial pages the game loads at run time.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/indexed_image.h"

namespace tumbix {

// A complete 8-bit BMP file: 14-byte file header, 40-byte info header, the palette
// (biClrUsed entries), then the rows bottom-up, each padded to a multiple of 4 bytes.
// The image must have 1 to 256 palette entries.
std::vector<uint8_t> EncodeBmp8(const IndexedImage& image);

}  // namespace tumbix
