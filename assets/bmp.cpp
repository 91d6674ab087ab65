// SPDX-License-Identifier: MIT
// 8-bit BMP writer, little-endian fields written byte by byte so the host's layout never matters.
#include "assets/bmp.h"

#include <stdexcept>

#include "assets/le_bytes.h"

namespace tumbix {

std::vector<uint8_t> EncodeBmp8(const IndexedImage& image) {
    if (image.palette.empty() || image.palette.size() > 256)
        throw std::invalid_argument("an 8-bit BMP needs 1 to 256 palette entries");
    const uint32_t colours = static_cast<uint32_t>(image.palette.size());
    const uint32_t stride = (static_cast<uint32_t>(image.width) + 3) & ~3u;
    const uint32_t pixelBytes = stride * static_cast<uint32_t>(image.height);
    const uint32_t pixelOffset = 14 + 40 + 4 * colours;

    std::vector<uint8_t> out;
    out.reserve(pixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, pixelOffset + pixelBytes);
    Put32(out, 0);  // reserved
    Put32(out, pixelOffset);

    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.height));  // positive: rows stored bottom-up
    Put16(out, 1);                                    // planes
    Put16(out, 8);                                    // bits per pixel
    Put32(out, 0);                                    // BI_RGB, no compression
    Put32(out, pixelBytes);
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, colours);  // biClrUsed
    Put32(out, 0);        // biClrImportant: all

    for (const Rgb& c : image.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) out.push_back(image.Index(x, y));
        for (uint32_t pad = static_cast<uint32_t>(image.width); pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace tumbix
