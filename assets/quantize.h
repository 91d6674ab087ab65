// SPDX-License-Identifier: MIT
// Turns a true-colour picture into an 8-bit palette picture for the 256-colour picture files.
#pragma once

#include <vector>

#include "assets/indexed_image.h"

namespace tumbix {

// pixels: width x height colours, row by row from the top. When the picture has at most
// maxColours different colours, every colour is kept exactly. Otherwise the colours that cover
// a good share of the picture (flat areas, tile colours) keep exact entries and the rest
// (antialiasing, gradients) share entries found by a weighted median cut; each pixel takes its
// nearest entry. The result depends only on the input.
IndexedImage Quantize(int width, int height, const std::vector<Rgb>& pixels, int maxColours = 256);

}  // namespace tumbix
