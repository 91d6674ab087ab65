// Draws the window icon: the Thing's gem again, in the colours every display can show.
#include "assets/icon.h"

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

IconImage DrawIcon() {
    IconImage icon{IndexedImage(IconSize, IconSize, StandardPalette16(), IconTeal),
                   std::vector<uint8_t>(IconSize * IconSize, 0)};
    const int c = 15;
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            const int dx = x - c, dy = y - c;
            const int distance = std::abs(dx) + std::abs(dy);
            const bool onDiagonal = dx == 0 || dy == 0;
            uint8_t colour = IconTeal;
            if (distance == 15) {
                colour = IconBlack;
            } else if (distance == 14) {
                colour = IconNavy;
            } else if (distance <= 13) {
                colour = onDiagonal ? IconNavy : IconCyan;
                // The blue patch reaches one step less far to the left than along the others.
                const int rayReach = dx < 0 ? 4 : 5;
                if (distance <= 3 || (onDiagonal && distance <= rayReach)) colour = IconBlue;
                if (onDiagonal && distance <= 2) colour = IconWhite;
            }
            icon.image.Set(x, y, colour);
            if (x == IconSize - 1 || y == IconSize - 1)
                icon.transparent[static_cast<std::size_t>(y * IconSize + x)] = 1;
        }
    }
    return icon;
}

}  // namespace tumbix
