// SPDX-License-Identifier: MIT
// Draws the tile sheet layer by layer: outline, bevel, inner outline, face, track, bonus number.
#include "assets/tile_sheet.h"

#include <algorithm>
#include <array>
#include <string>

namespace tumbix {
namespace {

struct TileColours {
    uint8_t light;
    uint8_t face;
    uint8_t dark;
    bool dotted = false;  // a sparse dot pattern on the face, in the light bevel colour
};

constexpr TileColours Unvisited{LightBevel, Face, DarkBevel};
constexpr TileColours Visited{LightBevelVisited, FaceVisited, DarkBevelVisited};
constexpr TileColours VisitedDotted{LightBevelVisited, FaceVisited, DarkBevelVisited, true};

// A quincunx of single dots 6 pixels apart, centred on the tile so that it is the same on every
// tile and symmetric about the track: dots on a track's edge lines (columns and rows 19 and 25)
// vanish under them, and every other dot keeps at least 2 pixels clear of the track.
bool FaceDot(int x, int y) {
    const auto on = [](int v, int phase) { return (v - phase) % 6 == 0; };
    return (on(x, 22) && on(y, 22)) || (on(x, 19) && on(y, 19));
}

// The track each sheet cell shows; cells of the second half repeat the first half's track.
// "M" to "P" are horizontal straights; their visited cells show the plain straight of "W".
std::string PictureLinks(char code) {
    static const std::array<const char*, 16> links = {
        "udlr", "udr", "udl", "ulr", "dlr", "ud", "lr", "",  // A..H
        "ur",   "ul",  "dr",  "dl",  "lr",  "lr", "lr", "lr"  // I..P
    };
    return links[static_cast<std::size_t>((code - 'A') % 16)];
}

// Ten rows of seven pixels each, rows 7 to 16 of the face: '#' outline green, '+' soft edge.
using DigitPattern = std::array<const char*, 10>;

const DigitPattern& Digit(int d) {
    static const DigitPattern one = {".+##...", "+###...", "..##...", "..##...", "..##...",
                                     "..##...", "..##...", "..##...", "######.", "######."};
    static const DigitPattern zero = {".+###+.", "+#####+", "##+.+##", "##...##", "##...##",
                                      "##...##", "##...##", "##+.+##", "+#####+", ".+###+."};
    static const DigitPattern two = {".+###+.", "+#####+", "##+.+##", "....+##", ".+####+",
                                     "+####+.", "##+....", "##.....", "#######", "#######"};
    static const DigitPattern five = {"#######", "#######", "##.....", "#####+.", "######+",
                                      "++..+##", ".....##", "##+.+##", "+#####+", ".+###+."};
    switch (d) {
        case 1: return one;
        case 2: return two;
        case 5: return five;
        default: return zero;
    }
}

class TilePainter {
public:
    TilePainter(IndexedImage& sheet, PixelPoint origin) : sheet_(sheet), origin_(origin) {}

    void Put(int x, int y, uint8_t colour) { sheet_.Set(origin_.x + x, origin_.y + y, colour); }

    void Fill(int x0, int y0, int x1, int y1, uint8_t colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Put(x, y, colour);
    }

    void Frame(const TileColours& c) {
        const int last = TileSize - 1;
        for (int y = 0; y <= last; ++y) {
            for (int x = 0; x <= last; ++x) {
                const int depth = std::min({x, y, last - x, last - y});
                if (depth == 0 || depth == 4) {
                    Put(x, y, OutlineGreen);
                } else if (depth <= 3) {
                    // A pixel of the bevel ring belongs to the side it is nearest; the diagonal
                    // pixels, where two sides are equally near, are the mitres.
                    const bool nearTop = y == depth, nearLeft = x == depth;
                    const bool nearBottom = last - y == depth, nearRight = last - x == depth;
                    const int sides = nearTop + nearLeft + nearBottom + nearRight;
                    if (sides > 1)
                        Put(x, y, OutlineGreen);
                    else
                        Put(x, y, (nearTop || nearLeft) ? c.light : c.dark);
                } else {
                    Put(x, y, c.dotted && FaceDot(x, y) ? c.light : c.face);
                }
            }
        }
    }

    // Channels of grey between green edge lines, a groove lit from the lower right: the two
    // pixels beside the upper or left edge line lie in shadow.
    void Track(const std::string& links) {
        const bool up = links.find('u') != std::string::npos;
        const bool down = links.find('d') != std::string::npos;
        const bool left = links.find('l') != std::string::npos;
        const bool right = links.find('r') != std::string::npos;
        const int last = TileSize - 1;

        auto verticalArm = [&](int y0, int y1) {
            Fill(19, y0, 19, y1, OutlineGreen);
            Fill(25, y0, 25, y1, OutlineGreen);
            Fill(20, y0, 21, y1, TrackShadow);
            Fill(22, y0, 24, y1, TrackGrey);
        };
        auto horizontalArm = [&](int x0, int x1) {
            Fill(x0, 19, x1, 19, OutlineGreen);
            Fill(x0, 25, x1, 25, OutlineGreen);
            Fill(x0, 20, x1, 21, TrackShadow);
            Fill(x0, 22, x1, 24, TrackGrey);
        };
        if (up) verticalArm(0, 19);
        if (down) verticalArm(25, last);
        if (left) horizontalArm(0, 19);
        if (right) horizontalArm(25, last);

        Fill(20, 20, 24, 24, TrackGrey);
        if (!up) Fill(20, 20, 24, 21, TrackShadow);
        if (!left) Fill(20, 20, 21, 24, TrackShadow);
        if (up && left) Fill(20, 20, 21, 21, TrackShadow);

        if (!up) Fill(19, 19, 25, 19, OutlineGreen);
        if (!down) Fill(19, 25, 25, 25, OutlineGreen);
        if (!left) Fill(19, 19, 19, 25, OutlineGreen);
        if (!right) Fill(25, 19, 25, 25, OutlineGreen);
        for (auto [x, y] : {std::pair{19, 19}, {25, 19}, {19, 25}, {25, 25}}) Put(x, y, OutlineGreen);
    }

    void BonusNumber(int value) {
        const int columns[2] = {15, 23};
        const int digits[2] = {value / 10, value % 10};
        for (int k = 0; k < 2; ++k) {
            const DigitPattern& pattern = Digit(digits[k]);
            for (int row = 0; row < 10; ++row) {
                for (int i = 0; i < 7; ++i) {
                    const char p = pattern[static_cast<std::size_t>(row)][i];
                    if (p == '#') Put(columns[k] + i, 7 + row, OutlineGreen);
                    if (p == '+') Put(columns[k] + i, 7 + row, DarkBevel);
                }
            }
        }
    }

private:
    IndexedImage& sheet_;
    PixelPoint origin_;
};

}  // namespace

const std::vector<Rgb>& SheetPalette() {
    static const std::vector<Rgb> palette = {
        {0, 96, 0},      {0, 230, 0},     {0, 183, 0},     {0, 128, 0},     {255, 132, 132},
        {255, 77, 77},   {202, 0, 0},     {192, 192, 192}, {128, 128, 128}, {0, 128, 255},
    };
    return palette;
}

PixelPoint SheetCellOrigin(char code) {
    const int n = code - 64;  // "A" gives 1, the grave accent 32
    const int row = (n - 1) / 8 + 1;
    const int col = n - (row - 1) * 8;
    return {(col - 1) * TileSize, (row - 1) * TileSize};
}

IndexedImage CopyCell(const IndexedImage& sheet, char code) {
    const PixelPoint at = SheetCellOrigin(code);
    return Crop(sheet, at.x, at.y, TileSize, TileSize);
}

namespace {

// Only the visited entries change. Against the green ones each of these three differs by at least
// 40 in CIELAB and 25 in lightness under normal vision and under simulated protanopia,
// deuteranopia and tritanopia: the lightness gap does most of the work, since it is what those
// visions keep of a green.
const std::vector<Rgb>& ColourSafeSheetPalette() {
    static const std::vector<Rgb> palette = [] {
        std::vector<Rgb> p = SheetPalette();
        p[LightBevelVisited] = {150, 96, 54};  // copper brown
        p[FaceVisited] = {252, 244, 220};       // ivory
        p[DarkBevelVisited] = {50, 30, 24};     // dark chocolate
        return p;
    }();
    return palette;
}

IndexedImage DrawSheet(const std::vector<Rgb>& palette, const TileColours& visitedColours) {
    IndexedImage sheet(SheetWidth, SheetHeight, palette);
    for (char code = 'A'; code <= '`'; ++code) {
        TilePainter tile(sheet, SheetCellOrigin(code));
        if (code == 'X') {
            tile.Fill(0, 0, TileSize - 1, TileSize - 1, GapBlue);
            continue;
        }
        const bool visited = code >= 'Q';
        tile.Frame(visited ? visitedColours : Unvisited);
        const std::string links = PictureLinks(code);
        if (!links.empty()) tile.Track(links);  // a blocker shows its plain face
        if (code >= 'M' && code <= 'P') tile.BonusNumber(10 + 5 * (code - 'M'));
    }
    return sheet;
}

}  // namespace

IndexedImage DrawTileSheet() { return DrawSheet(SheetPalette(), Visited); }

IndexedImage DrawColourSafeTileSheet() { return DrawSheet(ColourSafeSheetPalette(), VisitedDotted); }

}  // namespace tumbix
