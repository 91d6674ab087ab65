// SPDX-License-Identifier: MIT
// Draws the Thing: ground, frame, the four-coloured diamond, its diagonals and the sparkle.
#include "assets/thing.h"

#include <cstdlib>

namespace tumbix {

IndexedImage DrawThing() {
    IndexedImage img(ThingSize, ThingSize,
                     {{0, 99, 128}, {0, 0, 215}, {0, 0, 128}, {0, 0, 176}, {87, 87, 255},
                      {64, 64, 255}, {255, 255, 255}, {0, 255, 255}, {0, 208, 208}},
                     ThingGround);
    const int last = ThingSize - 1;
    const int c = 14;
    // Colours of a sparkle ray by distance from the centre, 0 to 5.
    const uint8_t ray[6] = {ThingWhite, ThingWhite, ThingCyan, ThingDarkCyan, ThingBlue215,
                            ThingBlue176};

    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            uint8_t colour = ThingGround;
            const int dx = x - c, dy = y - c;
            const int distance = std::abs(dx) + std::abs(dy);
            if (x == 0 || y == 0 || x == last || y == last) {
                if ((x == last && y == 0) || (x == 0 && y == last))
                    colour = ThingBlue176;
                else
                    colour = (y == 0 || x == 0) ? ThingBlue215 : ThingNavy;
            } else if (distance <= 13) {
                if (dx == 0 || dy == 0) {
                    colour = distance <= 5 ? ray[distance] : uint8_t{ThingNavy};
                } else if (distance == 4) {
                    colour = ThingNavy;  // the sparkle's ring
                } else if (distance < 4) {
                    colour = ThingMid;   // the field inside the ring
                } else if (dx < 0 && dy < 0) {
                    colour = ThingPale;
                } else if (dx > 0 && dy > 0) {
                    colour = ThingBlue215;
                } else {
                    colour = ThingMid;
                }
            }
            img.Set(x, y, colour);
        }
    }
    return img;
}

}  // namespace tumbix
