// SPDX-License-Identifier: MIT
// Pictures in the screen's format: every pixel of a picture file's usual formats comes out opaque
// with its own colour, on lines whose padding differs from the output's.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/pixel_art.h"

namespace tumbix::ui::testing {
namespace {

// Two rows of three pixels, the second row's the first's reversed.
QImage TwoRows(QImage::Format format, const QRgb (&row)[3]) {
    QImage image(3, 2, format);
    for (int x = 0; x < 3; ++x) {
        image.setPixel(x, 0, row[x]);
        image.setPixel(2 - x, 1, row[x]);
    }
    return image;
}

TEST(PixelArt, ToScreenFormatKeepsEachColourAndMakesItOpaque) {
    struct Case {
        const char* name;
        QImage picture;
        QRgb expected[3];
    };
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // Index 2 is past the end of the table, as in a damaged file: it shows black.
    indexed.setColorTable({qRgb(255, 0, 0), qRgba(0, 0, 255, 0x80)});
    const uchar indices[2][3] = {{0, 1, 2}, {2, 1, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) indexed.scanLine(y)[x] = indices[y][x];
    const QRgb colours[3] = {0xff112233u, 0xff445566u, 0xff778899u};
    const QRgb translucent[3] = {0x80112233u, 0x00445566u, 0xff778899u};
    const Case cases[] = {
        {"indexed", indexed, {0xffff0000u, 0xff0000ffu, 0xff000000u}},
        {"rgb32", TwoRows(QImage::Format_RGB32, colours), {0xff112233u, 0xff445566u, 0xff778899u}},
        {"argb32", TwoRows(QImage::Format_ARGB32, translucent),
         {0xff112233u, 0xff445566u, 0xff778899u}},
        {"rgb888", TwoRows(QImage::Format_RGB888, colours),
         {0xff112233u, 0xff445566u, 0xff778899u}},
    };
    for (const Case& c : cases) {
        const QImage out = ToScreenFormat(c.picture);
        ASSERT_EQ(out.size(), QSize(3, 2)) << c.name;
        EXPECT_EQ(out.format(), QImage::Format_RGB32) << c.name;
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(out.pixel(x, 0), c.expected[x]) << c.name << " row 0, pixel " << x;
            EXPECT_EQ(out.pixel(2 - x, 1), c.expected[x]) << c.name << " row 1, pixel " << 2 - x;
        }
    }
    EXPECT_TRUE(ToScreenFormat(QImage()).isNull());
}

TEST(PixelArt, ToScreenFormatTakesPremultipliedPixelsAsTheyAreStored) {
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    reinterpret_cast<QRgb*>(premultiplied.scanLine(0))[0] = 0x80102030u;
    EXPECT_EQ(ToScreenFormat(premultiplied).pixel(0, 0), 0xff102030u);
}

// Every screen pixel a copy of one picture pixel, in the 32-bit formats, the 24-bit one and the
// 16-bit one a 16-bit display gives pictures.
TEST(PixelArt, EnlargeWholeRepeatsEachPixelAtAnyPixelSize) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                        QImage::Format_RGB888, QImage::Format_RGB16}) {
        QImage picture(5, 3, format);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(40 * x, 80 * y, 8 * (x + y)));
        for (const int factor : {2, 3}) {
            SCOPED_TRACE(::testing::Message() << "format " << format << ", factor " << factor);
            const QImage big = EnlargeWhole(picture, factor);
            ASSERT_EQ(big.size(), picture.size() * factor);
            ASSERT_EQ(big.format(), format);
            for (int y = 0; y < big.height(); ++y)
                for (int x = 0; x < big.width(); ++x)
                    ASSERT_EQ(big.pixel(x, y), picture.pixel(x / factor, y / factor)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tumbix::ui::testing
