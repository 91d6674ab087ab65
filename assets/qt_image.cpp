// SPDX-License-Identifier: MIT
// Conversions from the palette pictures to Qt images.
#include "assets/qt_image.h"

namespace tumbix {

// Copies palette indices unchanged into an indexed QImage with an equal colour table, but resolves
// icons to full colour because their mask needs alpha.
QImage ToQImage(const IndexedImage& image) {
    QImage out(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& c : image.palette) table.push_back(qRgb(c.r, c.g, c.b));
    out.setColorTable(table);
    for (int y = 0; y < image.height; ++y) {
        // Qt pads scan lines to a multiple of four bytes, so each row's start is fetched
        // separately.
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.width; ++x) line[x] = image.Index(x, y);
    }
    return out;
}

QImage IconToQImage(const IconImage& icon) {
    QImage out(icon.image.width, icon.image.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.image.height; ++y) {
        for (int x = 0; x < icon.image.width; ++x) {
            const Rgb c = icon.image.At(x, y);
            // ARGB32 is not premultiplied, so a masked pixel keeps its colour beside alpha 0.
            out.setPixel(x, y, qRgba(c.r, c.g, c.b, icon.IsTransparent(x, y) ? 0 : 255));
        }
    }
    return out;
}

}  // namespace tumbix
