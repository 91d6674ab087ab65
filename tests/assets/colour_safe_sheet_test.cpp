// SPDX-License-Identifier: MIT
// The colour-safe tile sheet: its visited colours stand apart from the green ones under normal
// vision, three simulated colour blindnesses and in lightness, and it is the standard sheet
// wherever the standard sheet's visited tiles are not recoloured.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "assets/tile_sheet.h"

namespace tumbix {
namespace {

// The colour maths is the test's own: sRGB to CIELAB (D65), and colour blindness simulated with
// the full-severity matrices of Machado, Oliveira and Fernandes (2009) on linear RGB.
using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

struct Vision {
    const char* name;
    bool simulated;
    Matrix m;
};
const Vision Visions[] = {
    {"normal", false, {}},
    {"protanopia", true,
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", true,
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", true,
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double Encode(double l) {
    l = std::clamp(l, 0.0, 1.0);
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}

Triple Times(const Matrix& m, const Triple& v) {
    Triple out{};
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// CIELAB of a colour as a viewer with this vision sees it.
Triple Lab(const Rgb& c, const Vision& vision) {
    Triple lin = {Decode(c.r / 255.0), Decode(c.g / 255.0), Decode(c.b / 255.0)};
    if (vision.simulated) {
        lin = Times(vision.m, lin);
        for (double& v : lin) v = Decode(Encode(v));  // back to sRGB, clamped, and linear again
    }
    const Matrix toXyz = {{{0.4124564, 0.3575761, 0.1804375},
                           {0.2126729, 0.7151522, 0.0721750},
                           {0.0193339, 0.1191920, 0.9503041}}};
    const Triple xyz = Times(toXyz, lin);
    const Triple white = {0.95047, 1.0, 1.08883};
    Triple f{};
    for (int i = 0; i < 3; ++i) {
        const double t = xyz[i] / white[i];
        f[i] = t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

double DeltaE(const Triple& a, const Triple& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

std::string Name(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

Rgb Px(const IndexedImage& sheet, char code, int x, int y) {
    const PixelPoint at = SheetCellOrigin(code);
    return sheet.At(at.x + x, at.y + y);
}

// The face's main colour: the commonest colour of its square, whatever pattern lies on it.
Rgb FaceColour(const IndexedImage& sheet, char code) {
    std::map<std::tuple<int, int, int>, int> count;
    for (int y = 5; y <= 39; ++y)
        for (int x = 5; x <= 39; ++x) {
            const Rgb c = Px(sheet, code, x, y);
            ++count[{c.r, c.g, c.b}];
        }
    const auto most = std::max_element(count.begin(), count.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = most->first;
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

struct Role {
    const char* name;
    Rgb unvisited, visited;
};

// The three recoloured roles, read on the cross "A" and its visited form "Q": a bevel pixel of
// the top side and of the bottom side, away from the arms and the mitres, and the face.
std::array<Role, 3> Roles(const IndexedImage& sheet) {
    return {{{"light bevel", Px(sheet, 'A', 10, 2), Px(sheet, 'Q', 10, 2)},
             {"face", FaceColour(sheet, 'A'), FaceColour(sheet, 'Q')},
             {"dark bevel", Px(sheet, 'A', 10, 42), Px(sheet, 'Q', 10, 42)}}};
}

TEST(ColourSafeSheet, VisitedColoursStandApartUnderEveryVision) {
    const IndexedImage safe = DrawColourSafeTileSheet();
    for (const Role& role : Roles(safe)) {
        for (const Vision& vision : Visions) {
            const Triple u = Lab(role.unvisited, vision), v = Lab(role.visited, vision);
            const std::string what = std::string(role.name) + " " + Name(role.visited) + " against " +
                                     Name(role.unvisited) + ", " + vision.name;
            EXPECT_GE(DeltaE(u, v), 40) << what;
            EXPECT_GE(std::abs(u[0] - v[0]), 25) << what;
        }
    }
}

// The measure itself: known CIELAB values of the sRGB primaries, and the standard sheet's red and
// green faces, which deuteranopia leaves only about 12 apart.
TEST(ColourSafeSheet, TheMeasureReadsKnownFigures) {
    struct Row { Rgb c; Triple lab; };
    const Row rows[] = {{{255, 0, 0}, {53.24, 80.09, 67.20}},
                        {{0, 255, 0}, {87.73, -86.18, 83.18}},
                        {{0, 0, 255}, {32.30, 79.19, -107.86}},
                        {{255, 255, 255}, {100, 0, 0}}};
    for (const Row& r : rows) EXPECT_LT(DeltaE(Lab(r.c, Visions[0]), r.lab), 0.05) << Name(r.c);

    const IndexedImage standard = DrawTileSheet();
    const Role face = Roles(standard)[1];
    EXPECT_NEAR(DeltaE(Lab(face.unvisited, Visions[2]), Lab(face.visited, Visions[2])), 12, 1);
}

// Every visited cell against the unvisited cell with the same picture: the safe sheet may differ
// from the standard one only where the standard visited tile is recoloured, and there it must,
// so no visited pixel keeps an unvisited colour. The bonus tiles' visited cells show the plain
// straight, so they are set against "G". Everything else is the standard sheet, pixel for pixel.
TEST(ColourSafeSheet, SameLayoutAsTheStandardSheet) {
    const IndexedImage standard = DrawTileSheet(), safe = DrawColourSafeTileSheet();
    ASSERT_EQ(safe.width, standard.width);
    ASSERT_EQ(safe.height, standard.height);

    for (char code = 'A'; code <= '`'; ++code) {
        const bool visited = code >= 'Q' && code != 'X';
        const char plain = code >= ']' ? 'G' : static_cast<char>(code - 16);
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const Rgb s = Px(safe, code, x, y), v = Px(standard, code, x, y);
                if (!visited) {
                    ASSERT_EQ(s, v) << code << " " << x << "," << y;
                    continue;
                }
                const Rgb u = Px(standard, plain, x, y);
                if (v == u)
                    ASSERT_EQ(s, v) << code << " " << x << "," << y << " is not recoloured";
                else
                    ASSERT_NE(s, u) << code << " " << x << "," << y << " keeps the unvisited colour";
            }
        }
    }
}

}  // namespace
}  // namespace tumbix
