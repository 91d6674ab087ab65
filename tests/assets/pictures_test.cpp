// SPDX-License-Identifier: MIT
// Pins the built-in pictures pixel by pixel: the tile sheet's layers and cells, the Thing, the
// keyboard cursor's frame, the icon; and the pixels the build prepares from them for the game.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/cursor_frame.h"
#include "assets/icon.h"
#include "assets/prepared_pictures.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"

namespace tumbix {
namespace {

// These ten are the sheet's whole palette. The greens belong to unvisited tiles, the three reds
// take the place of Light, FaceGreen and Dark on visited ones, and the outline and the track's two
// greys are shared by both. Blue fills the gap's cell.
constexpr Rgb Outline{0, 96, 0};
constexpr Rgb Light{0, 230, 0};
constexpr Rgb FaceGreen{0, 183, 0};
constexpr Rgb Dark{0, 128, 0};
constexpr Rgb LightRed{255, 132, 132};
constexpr Rgb FaceRed{255, 77, 77};
constexpr Rgb DarkRed{202, 0, 0};
constexpr Rgb Grey{192, 192, 192};
constexpr Rgb Shadow{128, 128, 128};
constexpr Rgb Blue{0, 128, 255};

// Turns a colour into text such as "(0,96,0)" so that colours can go into a std::set without an
// ordering for Rgb. The commas keep two different colours from giving the same text.
std::string Name(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Draws the sheet once and lets the tests below read it by tile code and by position inside the
// cell. The one image is shared, so a test must only read it; a change would carry over into the
// tests that run after it.
class TileSheet : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, not before each test, which
    // is why the image hangs on a static pointer rather than on a member of the fixture object.
    static void SetUpTestSuite() { sheet_ = new IndexedImage(DrawTileSheet()); }
    static void TearDownTestSuite() { delete sheet_; }

    // Coordinates run from 0 to 44 within the cell. Px('I', 3, 2) reads sheet pixel (3, 47), since
    // the cell of "I" starts at (0, 45). A larger x would land in the neighbouring cell instead of
    // failing here.
    static Rgb Px(char code, int x, int y) {
        const PixelPoint at = SheetCellOrigin(code);
        return sheet_->At(at.x + x, at.y + y);
    }
    static IndexedImage Cell(char code) { return CopyCell(*sheet_, code); }

    // Owned by the suite: set in SetUpTestSuite and deleted in TearDownTestSuite, so it can be
    // read only from within a test.
    static IndexedImage* sheet_;
};
IndexedImage* TileSheet::sheet_ = nullptr;

TEST_F(TileSheet, SizeAndTheTenColours) {
    // 360 by 180 is eight columns and four rows of cells 45 pixels square.
    EXPECT_EQ(sheet_->width, 360);
    EXPECT_EQ(sheet_->height, 180);
    EXPECT_EQ(ColoursInUse(*sheet_), 10);
    std::set<std::string> used;
    for (int y = 0; y < sheet_->height; ++y)
        for (int x = 0; x < sheet_->width; ++x) used.insert(Name(sheet_->At(x, y)));
    std::set<std::string> expected;
    for (const Rgb& c : {Outline, Light, FaceGreen, Dark, LightRed, FaceRed, DarkRed, Grey, Shadow, Blue})
        expected.insert(Name(c));
    // Equality works in both directions: a colour that is drawn but not listed fails, and so does
    // a listed colour that no pixel uses.
    EXPECT_EQ(used, expected);
}

TEST_F(TileSheet, CellOrigins) {
    struct Row { char code; int x, y; };
    // The codes run on from "A", eight to a row. The backquote is 31 places after "A", so it falls
    // in column 7 of row 3, at (315, 135).
    for (const Row& r : {Row{'A', 0, 0}, {'H', 315, 0}, {'I', 0, 45}, {'X', 315, 90},
                         {']', 180, 135}, {'`', 315, 135}}) {
        // The parentheses round PixelPoint{...} are needed: the preprocessor does not treat braces
        // as grouping, so the comma inside would split the macro's argument.
        EXPECT_EQ(SheetCellOrigin(r.code), (PixelPoint{r.x, r.y})) << r.code;
    }
}

TEST_F(TileSheet, GapIsSolidBlue) {
    // ASSERT_EQ leaves the test at the first wrong pixel, so a cell that is wrong throughout gives
    // one failure and not one for each of its pixels.
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) ASSERT_EQ(Px('X', x, y), Blue) << x << "," << y;
}

TEST_F(TileSheet, VisitedBonusCellsShowThePlainVisitedStraight) {
    // A visited tile's code is its unvisited code plus 16. These four are "M" to "P" plus 16, and
    // "W" is "G" plus 16, so a bonus tile loses its number once visited.
    for (char code : {']', '^', '_', '`'}) EXPECT_EQ(Cell(code), Cell('W')) << code;
}

// Outline, bevel with its mitres, inner outline and face, read on the plain tile "H".
TEST_F(TileSheet, FrameLayers) {
    struct Row { int x, y; Rgb expected; };
    // Depth from the nearest edge decides the layer: 0 is the outline, 1 to 3 the bevel, 4 the
    // inner outline, and 5 onwards the face. The bevel is light at the top and left and dark at
    // the right and bottom, and the pixels on the cell's diagonals are outline. So (10,3) is
    // light, (41,10), three from the right edge, is dark, and (3,3) is a mitre.
    const Row rows[] = {
        {0, 0, Outline},   {44, 22, Outline},  {22, 44, Outline},  {0, 30, Outline},
        {1, 1, Outline},   {2, 2, Outline},    {3, 3, Outline},    {43, 1, Outline},
        {42, 2, Outline},  {41, 3, Outline},   {1, 43, Outline},   {2, 42, Outline},
        {3, 41, Outline},  {43, 43, Outline},  {42, 42, Outline},  {41, 41, Outline},
        {2, 1, Light},     {1, 2, Light},      {42, 1, Light},     {1, 42, Light},
        {10, 3, Light},    {3, 10, Light},     {43, 2, Dark},      {2, 43, Dark},
        {41, 10, Dark},    {10, 41, Dark},     {43, 42, Dark},     {42, 43, Dark},
        {4, 4, Outline},   {40, 4, Outline},   {4, 40, Outline},   {40, 40, Outline},
        {22, 4, Outline},  {4, 22, Outline},   {5, 5, FaceGreen},  {39, 39, FaceGreen},
        {22, 22, FaceGreen},
    };
    for (const Row& r : rows) EXPECT_EQ(Px('H', r.x, r.y), r.expected) << r.x << "," << r.y;
}

TEST_F(TileSheet, BlockerShowsOnlyFrameAndFace) {
    // Rows and columns 5 to 39 are the whole face, 35 pixels each way. With no arm and no number
    // on the blocker, every pixel there must be plain.
    for (int y = 5; y <= 39; ++y)
        for (int x = 5; x <= 39; ++x) ASSERT_EQ(Px('H', x, y), FaceGreen) << x << "," << y;
    // Outside the face the blocker has the frame of every other tile: here the upright
    // straight, away from its arms.
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            if (x < 19 || x > 25) {
                // Columns 19 to 25 are skipped because the track of "F" runs through them from the
                // top edge to the bottom edge, cutting through outline and bevel.
                ASSERT_EQ(Px('H', x, y), Px('F', x, y)) << x << "," << y;
            }
}

// Which arms each code shows, read inside the face at a pixel of each arm (below the digits).
TEST_F(TileSheet, ArmsFollowTheLinks) {
    struct Row { char code; const char* links; };
    // Each letter names an arm: up, down, left, right. The order within a string does not matter,
    // because the string is only searched. The bonus tiles "M" and "P" are listed as plain
    // left-right straights.
    const Row rows[] = {
        {'A', "udlr"}, {'B', "udr"}, {'C', "udl"}, {'D', "ulr"}, {'E', "dlr"}, {'F', "ud"},
        {'G', "lr"},   {'H', ""},    {'I', "ur"},  {'J', "ul"},  {'K', "dr"},  {'L', "dl"},
        {'M', "lr"},   {'P', "lr"},  {'Q', "udlr"}, {'U', "dlr"}, {'[', "dr"},  {'W', "lr"},
    };
    struct Probe { char link; int x, y; };
    // Each probe sits on the lit part of its arm, which covers offsets 22 to 24, and outside the
    // centre square. The up probe is at row 17 because a bonus number reaches down to row 16; any
    // higher, it could hit a digit on "M" or "P" instead of the face.
    const Probe probes[] = {{'u', 23, 17}, {'d', 23, 34}, {'l', 10, 23}, {'r', 34, 23}};
    for (const Row& r : rows) {
        // "Q" is "A" plus 16, the first visited code, so the rows from there on have the red face.
        // "P", just before it, is still green.
        const Rgb face = r.code >= 'Q' ? FaceRed : FaceGreen;
        for (const Probe& p : probes) {
            // The empty string of "H" contains no link, so all four probes must then find the
            // face.
            const bool arm = std::string(r.links).find(p.link) != std::string::npos;
            EXPECT_EQ(Px(r.code, p.x, p.y), arm ? Grey : face) << r.code << " arm " << p.link;
        }
    }
}

// Channels, edge lines, the groove's shadow and the centre square, at exact pixels.
TEST_F(TileSheet, TrackPixels) {
    struct Row { char code; int x, y; Rgb expected; const char* what; };
    // An arm is seven pixels wide. On an upright one, column 19 is an edge line, 20 and 21 are
    // shadow, 22 to 24 are lit, and 25 is the other edge line; a level arm has the same order by
    // rows. In the centre square a missing up arm shades the top two rows and a missing left arm
    // the left two columns. Where both arms are there, only the 2 by 2 corner between them is
    // shaded, as the rows for "A" show.
    const Row rows[] = {
        {'F', 19, 10, Outline, "left edge line of the up arm"},
        {'F', 25, 10, Outline, "right edge line of the up arm"},
        {'F', 20, 10, Shadow, "shadow beside the left edge"},
        {'F', 21, 10, Shadow, "shadow, second column"},
        {'F', 22, 10, Grey, "channel"},
        {'F', 24, 10, Grey, "channel beside the lit edge"},
        {'F', 19, 0, Outline, "edge line through the outline"},
        {'F', 20, 0, Shadow, "shadow to the cell's edge"},
        {'F', 22, 2, Grey, "channel through the bevel"},
        {'F', 22, 44, Grey, "down arm to the cell's edge"},
        {'F', 23, 20, Grey, "square below an up arm is lit"},
        {'F', 20, 23, Shadow, "no left arm: square's left columns shaded"},
        {'F', 19, 22, Outline, "no left arm: edge line on the square"},
        {'G', 10, 19, Outline, "upper edge line of the left arm"},
        {'G', 10, 20, Shadow, "shadow below the upper edge"},
        {'G', 10, 21, Shadow, "shadow, second row"},
        {'G', 10, 22, Grey, "channel"},
        {'G', 10, 25, Outline, "lower edge line"},
        {'G', 0, 22, Grey, "left arm to the cell's edge"},
        {'G', 44, 20, Shadow, "right arm's shadow to the cell's edge"},
        {'G', 23, 20, Shadow, "no up arm: square's top rows shaded"},
        {'G', 20, 23, Grey, "square beside a left arm is lit"},
        {'G', 22, 19, Outline, "no up arm: edge line on the square"},
        {'K', 23, 21, Shadow, "no up arm"},
        {'K', 21, 23, Shadow, "no left arm"},
        {'K', 23, 23, Grey, "square's lit corner"},
        {'K', 19, 22, Outline, "edge line on the left"},
        {'A', 20, 20, Shadow, "up and left: top-left 2 x 2 shaded"},
        {'A', 21, 21, Shadow, "up and left: top-left 2 x 2 shaded"},
        {'A', 22, 20, Grey, "up and left: rest of the top rows lit"},
        {'A', 20, 22, Grey, "up and left: rest of the left columns lit"},
        {'I', 22, 25, Outline, "no down arm: edge line below"},
        {'I', 25, 10, Outline, "right edge of the up arm"},
        {'V', 20, 10, Shadow, "visited tiles keep the track greys"},
        {'V', 10, 22, FaceRed, "visited face"},
    };
    for (const Row& r : rows) EXPECT_EQ(Px(r.code, r.x, r.y), r.expected) << r.code << ": " << r.what;
}

TEST_F(TileSheet, CentreSquareCornersAreOutline) {
    // "H" and "X" are left out, as the blocker and the gap have no track. The double backslash is
    // one character in the string, the code between "[" and "]". The corners are where the edge
    // lines at 19 and 25 cross, and they stay outline whichever arms meet there.
    for (char code : std::string("ABCDEFGIJKLMNOPQRSTUVWYZ[\\]^_`"))
        for (auto [x, y] : {std::pair{19, 19}, {25, 19}, {19, 25}, {25, 25}})
            EXPECT_EQ(Px(code, x, y), Outline) << code << " " << x << "," << y;
}

TEST_F(TileSheet, VisitedCellsRecolourFaceAndBevelOnly) {
    // "H" is missing because adding 16 gives "X", the gap. "M" to "P" are missing because their
    // visited cells drop the number and so differ in more than colour.
    for (char code : std::string("ABCDEFGIJKL")) {
        // "A" becomes "Q" and "L" becomes the backslash.
        const char visited = static_cast<char>(code + 16);
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const Rgb u = Px(code, x, y);
                // Outline, Grey and Shadow keep this value, so the test also holds the track and
                // the lines to be the same in both states. The three replacements are chosen by u,
                // not by expected, so their order does not matter.
                Rgb expected = u;
                if (u == Light) expected = LightRed;
                if (u == FaceGreen) expected = FaceRed;
                if (u == Dark) expected = DarkRed;
                ASSERT_EQ(Px(visited, x, y), expected) << visited << " " << x << "," << y;
            }
        }
    }
}

// The digits, as the pattern table shows them: '#' outline green, '+' soft edge, '.' face.
TEST_F(TileSheet, BonusNumbers) {
    // Every digit is ten rows of seven marks. The rows are indexed without a length check below,
    // so a new digit must keep exactly that size.
    const std::map<char, std::vector<std::string>> digits = {
        {'1', {".+##...", "+###...", "..##...", "..##...", "..##...", "..##...", "..##...",
               "..##...", "######.", "######."}},
        {'0', {".+###+.", "+#####+", "##+.+##", "##...##", "##...##", "##...##", "##...##",
               "##+.+##", "+#####+", ".+###+."}},
        {'2', {".+###+.", "+#####+", "##+.+##", "....+##", ".+####+", "+####+.", "##+....",
               "##.....", "#######", "#######"}},
        {'5', {"#######", "#######", "##.....", "#####+.", "######+", "++..+##", ".....##",
               "##+.+##", "+#####+", ".+###+."}},
    };
    const std::pair<char, const char*> bonus[] = {{'M', "10"}, {'N', "15"}, {'O', "20"}, {'P', "25"}};
    for (auto [code, number] : bonus) {
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                // Outside the number's box, a bonus tile must match the plain left-right straight
                // pixel for pixel.
                Rgb expected = Px('G', x, y);
                // The box is 15 columns wide: seven for a digit, one between, seven for the next,
                // centred on column 22. It ends at row 16, clear of the track's upper edge line at
                // row 19.
                if (y >= 7 && y <= 16 && x >= 15 && x <= 29) {
                    // Column 22, the space between the digits, matches neither condition below and
                    // so stays face.
                    char mark = '.';
                    // For "N", which shows 15, pixel (18,7) takes row 0, mark 3 of the digit 1.
                    // That is a "#", so Outline is expected. The map is const, so at() is used, as
                    // operator[] would need to insert.
                    if (x <= 21) mark = digits.at(number[0])[static_cast<size_t>(y - 7)][x - 15];
                    if (x >= 23) mark = digits.at(number[1])[static_cast<size_t>(y - 7)][x - 23];
                    // The soft edge uses the same green as the bevel's dark side, so the numbers
                    // add no colour to the sheet's ten.
                    expected = mark == '#' ? Outline : mark == '+' ? Dark : FaceGreen;
                }
                ASSERT_EQ(Px(code, x, y), expected) << code << " " << x << "," << y;
            }
        }
    }
}

TEST(Thing, Pixels) {
    const IndexedImage thing = DrawThing();
    ASSERT_EQ(thing.width, 29);
    ASSERT_EQ(thing.height, 29);
    EXPECT_EQ(ColoursInUse(thing), 9);

    // Together these are the nine colours counted above, and each is read at least once in the
    // rows below.
    constexpr Rgb Ground{0, 99, 128}, B215{0, 0, 215}, Navy{0, 0, 128}, B176{0, 0, 176},
        Pale{87, 87, 255}, Mid{64, 64, 255}, White{255, 255, 255}, Cyan{0, 255, 255},
        DarkCyan{0, 208, 208};
    struct Row { int x, y; Rgb expected; const char* what; };
    // The picture is built round (14,14), and distance here means horizontal plus vertical steps
    // from it. The diamond ends at 13: (10,5) is 4 + 9 = 13 and lies on its edge, while (9,5) is
    // 14 and is ground. Along the axes the rays change colour at each step from 1 to 5, and from 6
    // on the navy diagonal shows.
    const Row rows[] = {
        {0, 0, B215, "top-left corner"},        {14, 0, B215, "top row"},
        {0, 14, B215, "left column"},           {28, 0, B176, "top-right corner"},
        {0, 28, B176, "bottom-left corner"},    {28, 28, Navy, "bottom-right corner"},
        {14, 28, Navy, "bottom row"},           {28, 14, Navy, "right column"},
        {1, 1, Ground, "ground"},               {9, 5, Ground, "just outside the diamond"},
        {10, 5, Pale, "diamond's edge in row 5"}, {10, 10, Pale, "upper-left quarter"},
        {18, 10, Mid, "upper-right quarter"},   {10, 18, Mid, "lower-left quarter"},
        {18, 18, B215, "lower-right quarter"},  {14, 1, Navy, "top corner on the diagonal"},
        {1, 14, Navy, "left corner"},           {27, 14, Navy, "right corner"},
        {14, 27, Navy, "bottom corner"},        {14, 8, Navy, "diagonal 6 from the centre"},
        {14, 14, White, "centre"},              {15, 14, White, "ray at 1"},
        {16, 14, Cyan, "ray at 2"},             {14, 17, DarkCyan, "ray at 3"},
        {10, 14, B215, "ray at 4"},             {14, 19, B176, "ray at 5"},
        {13, 13, Mid, "field"},                 {13, 12, Mid, "field"},
    };
    for (const Row& r : rows) EXPECT_EQ(thing.At(r.x, r.y), r.expected) << r.what;
    // These are the twelve pixels at distance 4 that lie off the axes, three to a quarter;
    // (13,11), for one, is 1 + 3. The four on the axes belong to the rays and have their own
    // colour there.
    for (auto [x, y] : {std::pair{13, 11}, {15, 11}, {12, 12}, {16, 12}, {11, 13}, {17, 13},
                        {11, 15}, {17, 15}, {12, 16}, {16, 16}, {13, 17}, {15, 17}})
        EXPECT_EQ(thing.At(x, y), Navy) << "ring " << x << "," << y;
}

// Three rings a pixel wide inside the cell's outline: light, light, dark; the outline, the
// tile's face and the Thing's square show through.
TEST(CursorFrame, RingsInsideTheOutline) {
    const IndexedImage frame = DrawCursorFrame();
    ASSERT_EQ(frame.width, 45);
    ASSERT_EQ(frame.height, 45);
    // An ASSERT, because the next two lines index the palette and must not run on one that is too
    // short.
    ASSERT_EQ(frame.palette.size(), std::size_t{CursorFrameColourCount});
    EXPECT_EQ(frame.palette[CursorLight], (Rgb{255, 255, 255}));
    EXPECT_EQ(frame.palette[CursorDark], (Rgb{0, 0, 0}));

    struct Row { int x, y; uint8_t expected; const char* what; };
    // Indices are compared here, not colours, because CursorClear means that nothing is drawn,
    // whatever its palette entry holds. Depth from the nearest edge gives the value: 1 and 2 are
    // light, 3 is dark, anything else is clear. (42,2) is at depth 2 from both the top and the
    // right.
    const Row rows[] = {
        {0, 0, CursorClear, "corner of the outline"}, {22, 0, CursorClear, "outline, top"},
        {44, 30, CursorClear, "outline, right"},       {1, 1, CursorLight, "outer ring's corner"},
        {22, 1, CursorLight, "outer ring, top"},       {43, 43, CursorLight, "outer ring's far corner"},
        {2, 22, CursorLight, "second ring, left"},     {42, 2, CursorLight, "second ring's corner"},
        {3, 3, CursorDark, "dark ring's corner"},      {3, 22, CursorDark, "dark ring, left"},
        {41, 22, CursorDark, "dark ring, right"},      {22, 41, CursorDark, "dark ring, bottom"},
        {4, 4, CursorClear, "inside the rings"},       {4, 22, CursorClear, "inside, left"},
        {22, 22, CursorClear, "middle"},
    };
    for (const Row& r : rows) EXPECT_EQ(frame.Index(r.x, r.y), r.expected) << r.what;

    // Whole rings: 4 x 42 and 4 x 40 light pixels, 4 x 38 dark ones, and nothing else drawn.
    int light = 0, dark = 0, underThing = 0;
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 45; ++x) {
            // The comparison counts as 0 or 1, so each sum is the number of pixels with that
            // index.
            light += frame.Index(x, y) == CursorLight;
            dark += frame.Index(x, y) == CursorDark;
            // The Thing is 29 pixels wide, and centred in a cell of 45 it starts at (45 - 29) / 2
            // = 8 and ends at 36.
            if (x >= 8 && x < 37 && y >= 8 && y < 37) underThing += frame.Index(x, y) != CursorClear;
        }
    }
    // A one-pixel ring with a side of n pixels has 4 x (n - 1) of them, each corner counted once.
    // The rings at depths 1, 2 and 3 have sides of 43, 41 and 39, which gives 168, 160 and 152.
    EXPECT_EQ(light, 168 + 160);
    EXPECT_EQ(dark, 152);
    EXPECT_EQ(underThing, 0);
}

TEST(Icon, MaskAndPixels) {
    const IconImage icon = DrawIcon();
    ASSERT_EQ(icon.image.width, 32);
    ASSERT_EQ(icon.image.height, 32);
    EXPECT_EQ(icon.image.palette, StandardPalette16());
    // With the last row and column transparent, the opaque part is 31 pixels square. Being odd, it
    // has a true middle pixel, (15,15), round which the gem is drawn.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(icon.IsTransparent(x, y), x == 31 || y == 31) << x << "," << y;

    constexpr Rgb Black{0, 0, 0}, Navy{0, 0, 128}, Teal{0, 128, 128}, Cyan{0, 255, 255},
        BlueFull{0, 0, 255}, White{255, 255, 255};
    struct Row { int x, y; Rgb expected; const char* what; };
    // Distance is again horizontal plus vertical steps, now from (15,15). The outline lies at 15,
    // as at (14,1), and the inner outline at 14, as at (14,2). On the axes the plus reaches 2 and
    // the rays 5, but the left ray only 4. Off the axes, (16,17) at distance 3 is still patch and
    // (17,17) at 4 is fill.
    const Row rows[] = {
        {0, 0, Teal, "ground"},           {15, 0, Black, "top corner"},
        {0, 15, Black, "left corner"},    {30, 15, Black, "right corner"},
        {15, 30, Black, "bottom corner"}, {14, 1, Black, "outline"},
        {15, 1, Navy, "inner outline"},   {14, 2, Navy, "inner outline"},
        {10, 10, Cyan, "fill"},           {15, 5, Navy, "diagonal"},
        {21, 15, Navy, "diagonal at 6"},  {15, 15, White, "plus centre"},
        {17, 15, White, "plus at 2"},     {15, 13, White, "plus at 2 up"},
        {18, 15, BlueFull, "ray at 3"},   {20, 15, BlueFull, "right ray at 5"},
        {15, 10, BlueFull, "up ray at 5"}, {15, 20, BlueFull, "down ray at 5"},
        {11, 15, BlueFull, "left ray at 4"}, {10, 15, Navy, "left ray stops at 4"},
        {16, 16, BlueFull, "patch at 2"}, {16, 17, BlueFull, "patch at 3"},
        {17, 17, Cyan, "fill beyond the patch"},
    };
    for (const Row& r : rows) EXPECT_EQ(icon.image.At(r.x, r.y), r.expected) << r.what;
}

}  // namespace
// The desktop icons: multiples of 32 are the icon's own pixels in square blocks; the sizes
// between are the gem drawn on their own grid, with the icon's colours only (no blur), the
// diamond's corners on the edges of the opaque square, and the icon's mirror symmetry (the
// shorter left ray aside, on the middle row).
TEST(Icon, ThemeSizes) {
    const IconImage icon = DrawIcon();
    for (const int size : ThemeIconSizes) {
        // Puts the size into each failure message of this pass; the messages below give only x and
        // y.
        SCOPED_TRACE(size);
        const IconImage themed = IconAtSize(size);
        ASSERT_EQ(themed.image.width, size);
        ASSERT_EQ(themed.image.height, size);
        ASSERT_EQ(themed.image.palette, StandardPalette16());
        if (size % 32 == 0) {
            // Integer division maps each block of k by k pixels onto one icon pixel. At size 64, k
            // is 2, and (4,4), (5,4), (4,5) and (5,5) are all compared with icon pixel (2,2).
            const int k = size / 32;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    ASSERT_EQ(themed.image.Index(x, y), icon.image.Index(x / k, y / k)) << x << "," << y;
                    ASSERT_EQ(themed.IsTransparent(x, y), icon.IsTransparent(x / k, y / k)) << x << "," << y;
                }
            }
            // The checks that follow expect a transparent edge and lines one pixel wide. In an
            // enlarged icon these are k pixels wide, so they must not be applied to it.
            continue;
        }
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(themed.IsTransparent(x, y), x == size - 1 || y == size - 1) << x << "," << y;
        // Comparing indices is enough, since both images were shown to have the same standard
        // palette.
        const std::set<uint8_t> iconColours(icon.image.pixels.begin(), icon.image.pixels.end());
        // The middle of the opaque square, which is size - 1 pixels wide. At size 48 it covers 0
        // to 46 and c is 23, so 2 * c is its last row and column. This needs an even size: an odd
        // one would leave the square without a middle pixel.
        const int c = size / 2 - 1;
        for (int y = 0; y < size - 1; ++y) {
            for (int x = 0; x < size - 1; ++x) {
                ASSERT_TRUE(iconColours.count(themed.image.Index(x, y))) << x << "," << y;
                // Row y is compared with its mirror image about the middle row. The bounds of the
                // loop keep 2 * c - y inside the opaque square.
                ASSERT_EQ(themed.image.Index(x, y), themed.image.Index(x, 2 * c - y)) << x << "," << y;
                // The middle row holds the left and right rays, which differ in length, so it
                // alone is exempt from the left-right comparison.
                if (y != c) {
                    ASSERT_EQ(themed.image.Index(x, y), themed.image.Index(2 * c - x, y)) << x << "," << y;
                }
            }
        }
        for (auto [x, y] : {std::pair{c, 0}, {0, c}, {2 * c, c}, {c, 2 * c}})
            EXPECT_EQ(themed.image.Index(x, y), IconBlack) << "corner " << x << "," << y;
        EXPECT_EQ(themed.image.Index(0, 0), IconTeal);
        // (c-1,1) is c steps from the centre and (c,1) is c - 1, so outline and inner outline are
        // found on neighbouring pixels near the top corner at each of these sizes.
        EXPECT_EQ(themed.image.Index(c - 1, 1), IconBlack) << "outline";
        EXPECT_EQ(themed.image.Index(c, 1), IconNavy) << "inner outline";
        EXPECT_EQ(themed.image.Index(c, c), IconWhite) << "centre";
        EXPECT_EQ(themed.image.Index(c + 1, c + 1), IconBlue) << "patch";
        // About halfway up from the centre, row 12 at size 48. Navy here means that the up ray has
        // ended by then and the diagonal shows again.
        EXPECT_EQ(themed.image.Index(c, c / 2 + 1), IconNavy) << "diagonal";
    }
}

// What the game shows at start is what the drawing code draws: the build's prepared pixels are
// the pictures' colours, opaque, with the cursor frame's and the icon's clear pixels 0.
TEST(PreparedPictures, AreThePicturesAsDrawn) {
    // Kept as locals because the clear tests in the table below capture them by reference and ask
    // them for indices and the mask.
    const IndexedImage frame = DrawCursorFrame();
    const IconImage icon = DrawIcon();
    struct Case {
        const char* name;
        PreparedPixels prepared;
        IndexedImage drawn;
        // Left empty for a picture that is opaque throughout.
        std::function<bool(int, int)> clear;
    };
    const Case cases[] = {
        {"tile sheet", PreparedTileSheet(), DrawTileSheet(), {}},
        {"colour-safe sheet", PreparedColourSafeTileSheet(), DrawColourSafeTileSheet(), {}},
        {"Thing", PreparedThing(), DrawThing(), {}},
        {"cursor frame", PreparedCursorFrame(), frame,
         [&](int x, int y) { return frame.Index(x, y) == CursorClear; }},
        {"icon", PreparedIcon(), icon.image,
         [&](int x, int y) { return icon.IsTransparent(x, y); }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.prepared.width, c.drawn.width) << c.name;
        ASSERT_EQ(c.prepared.height, c.drawn.height) << c.name;
        int clearPixels = 0;
        for (int y = 0; y < c.drawn.height; ++y) {
            for (int x = 0; x < c.drawn.width; ++x) {
                const Rgb colour = c.drawn.At(x, y);
                // The first half guards the call: calling an empty std::function throws
                // std::bad_function_call.
                const bool clear = c.clear && c.clear(x, y);
                clearPixels += clear;
                // One 32-bit number per pixel, with alpha in the top byte, then red, green and
                // blue. FaceGreen (0,183,0) becomes 0xff00b700.
                const uint32_t opaque =
                    0xff000000u | uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
                // A clear pixel must be 0 in all four bytes, not just in alpha, so the colour of
                // its palette entry may not leak into the prepared pixels.
                const uint32_t expected = clear ? 0u : opaque;
                // The pixels lie row after row with no padding, so the index is y times the width
                // plus x.
                ASSERT_EQ(c.prepared.pixels[y * c.drawn.width + x], expected)
                    << c.name << " at " << x << "," << y;
            }
        }
        // Makes sure that a picture with a clear test really had clear pixels. Without this, a
        // test that never answered true would go unnoticed as long as the colours matched.
        EXPECT_EQ(clearPixels > 0, bool(c.clear)) << c.name;
    }
}

}  // namespace tumbix
