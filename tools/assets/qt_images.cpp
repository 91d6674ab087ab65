// Qt image conversions for the generator tool.
#include "tools/assets/qt_images.h"

#include "assets/quantize.h"

namespace tumbix {

QImage ToQImage(const IndexedImage& image) {
    QImage out(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& c : image.palette) table.push_back(qRgb(c.r, c.g, c.b));
    out.setColorTable(table);
    for (int y = 0; y < image.height; ++y) {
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
            out.setPixel(x, y, qRgba(c.r, c.g, c.b, icon.IsTransparent(x, y) ? 0 : 255));
        }
    }
    return out;
}

IndexedImage ToIndexed256(const QImage& picture) {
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
