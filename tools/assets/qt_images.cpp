// SPDX-License-Identifier: MIT
// Qt image conversions for the generator tool.
#include "tools/assets/qt_images.h"

#include "assets/quantize.h"

namespace tumbix {

// Copies a picture's colours row by row into a flat list and asks Quantize to reduce them to 256.
IndexedImage ToIndexed256(const QImage& picture) {
    // Format_RGB32 stores each pixel as one QRgb, which the cast of the scan line below depends
    // on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            pixels.push_back({static_cast<uint8_t>(qRed(line[x])), static_cast<uint8_t>(qGreen(line[x])),
                              static_cast<uint8_t>(qBlue(line[x]))});
    }
    return Quantize(rgb.width(), rgb.height(), pixels, 256);
}

}  // namespace tumbix
