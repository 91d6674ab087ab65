// SPDX-License-Identifier: MIT
// An 8-bit palette picture: the form every built-in picture and every picture file takes here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumbix {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Palette as RGB triples; pixels as palette indices, row by row from the top.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<uint8_t> pixels;

    IndexedImage() = default;
    IndexedImage(int w, int h, std::vector<Rgb> colours, uint8_t fill = 0);

    uint8_t Index(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Rgb At(int x, int y) const { return palette[Index(x, y)]; }
    void Set(int x, int y, uint8_t index) { pixels[static_cast<std::size_t>(y * width + x)] = index; }
    bool operator==(const IndexedImage&) const = default;
};

// The w x h rectangle from (x, y), with the same palette; the rectangle must lie inside.
IndexedImage Crop(const IndexedImage& image, int x, int y, int w, int h);

// How many different palette entries the pixels use.
int ColoursInUse(const IndexedImage& image);

}  // namespace tumbix
