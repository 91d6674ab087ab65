// SPDX-License-Identifier: MIT
// Small helpers over palette pictures.
#include "assets/indexed_image.h"

#include <array>
#include <utility>

namespace tumbix {

// Builds a picture filled with one palette index, copies a rectangle out of it index by index, and
// counts the distinct indices in use without comparing their colours.
IndexedImage::IndexedImage(int w, int h, std::vector<Rgb> colours, uint8_t fill)
    : width(w), height(h), palette(std::move(colours)),
      pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

IndexedImage Crop(const IndexedImage& image, int x, int y, int w, int h) {
    IndexedImage out(w, h, image.palette);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.Set(i, j, image.Index(x + i, y + j));
    return out;
}

int ColoursInUse(const IndexedImage& image) {
    std::array<bool, 256> used{};
    // One flag for each value a byte can hold, so no index falls outside the array, whatever the
    // palette's size.
    for (uint8_t p : image.pixels) used[p] = true;
    int n = 0;
    for (bool u : used) n += u ? 1 : 0;
    return n;
}

}  // namespace tumbix
