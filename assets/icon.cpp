// SPDX-License-Identifier: MIT
// Draws the window icon: the Thing's gem again, in the colours every display can show.
#include "assets/icon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tumbix {

const std::vector<Rgb>& StandardPalette16() {
    static const std::vector<Rgb> palette = {
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return palette;
}

namespace {

// How far the sparkle at the centre reaches, in steps across plus steps down.
struct Sparkle {
    int white;     // the white plus, along the diagonals
    int patch;     // the blue patch around it, every way
    int ray;       // the blue rays along the diagonals, up, down and right
    int leftRay;   // the left ray, which stops one step short at 32
};

// The gem on a size x size grid with its centre at (c, c), c = size / 2 - 1, so that the
// diamond's corners touch the edges of the opaque (size - 1) square.
IconImage DrawGem(int size, Sparkle sparkle) {
    IconImage icon{IndexedImage(size, size, StandardPalette16(), IconTeal),
                   std::vector<uint8_t>(static_cast<std::size_t>(size * size), 0)};
    const int c = size / 2 - 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int dx = x - c, dy = y - c;
            const int distance = std::abs(dx) + std::abs(dy);
            const bool onDiagonal = dx == 0 || dy == 0;
            uint8_t colour = IconTeal;
            if (distance == c) {
                colour = IconBlack;
            } else if (distance == c - 1) {
                colour = IconNavy;
            } else if (distance < c - 1) {
                colour = onDiagonal ? IconNavy : IconCyan;
                const int rayReach = dx < 0 ? sparkle.leftRay : sparkle.ray;
                if (distance <= sparkle.patch || (onDiagonal && distance <= rayReach))
                    colour = IconBlue;
                if (onDiagonal && distance <= sparkle.white) colour = IconWhite;
            }
            icon.image.Set(x, y, colour);
            if (x == size - 1 || y == size - 1)
                icon.transparent[static_cast<std::size_t>(y * size + x)] = 1;
        }
    }
    return icon;
}

}  // namespace

IconImage DrawIcon() { return DrawGem(IconSize, {2, 3, 5, 4}); }

IconImage IconAtSize(int size) {
    if (size % IconSize == 0) {
        const int k = size / IconSize;
        const IconImage icon = DrawIcon();
        IconImage big{IndexedImage(size, size, icon.image.palette),
                      std::vector<uint8_t>(static_cast<std::size_t>(size * size), 0)};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                big.image.Set(x, y, icon.image.Index(x / k, y / k));
                big.transparent[static_cast<std::size_t>(y * size + x)] =
                    icon.IsTransparent(x / k, y / k) ? 1 : 0;
            }
        }
        return big;
    }
    // Scaling the 32 pixels by a fraction would make some outline pixels one wide and others
    // two, or blur them into colours the icon does not have; drawing the gem again keeps every
    // line one pixel wide and every pixel one of its six colours. The sparkle keeps its
    // proportions (reaches 2, 3, 5 and 4 at radius 15), with the plus at least one step long
    // and the patch one step beyond it.
    const double f = (size / 2 - 1) / 15.0;
    const auto scaled = [f](int reach) { return static_cast<int>(std::lround(reach * f)); };
    Sparkle sparkle{};
    sparkle.white = std::max(1, scaled(2));
    sparkle.patch = std::max(sparkle.white + 1, scaled(3));
    sparkle.ray = std::max(sparkle.patch, scaled(5));
    sparkle.leftRay = std::max(sparkle.patch, scaled(4));
    return DrawGem(size, sparkle);
}

}  // namespace tumbix
