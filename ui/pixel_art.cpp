// SPDX-License-Identifier: MIT
// Screen-format conversion and whole-factor enlargement of the game's pictures.
#include "ui/pixel_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QEvent>
#include <QPainter>

#include "ui/banded_paint.h"

namespace tumbix::ui {

QImage::Format ScreenFormat() {
    static const QImage::Format format = QPixmap(1, 1).toImage().format();
    return format;
}

namespace {

// Whether RGB32 pictures are drawn as a plain copy on this display, as on every 24- or 32-bit
// one.
bool ScreenTakesRgb32() {
    const QImage::Format format = ScreenFormat();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QImage ToScreenFormat(const QImage& picture) {
    if (picture.isNull()) return {};
    const int width = picture.width();
    const int height = picture.height();
    QImage out(width, height, QImage::Format_RGB32);
    // Every pixel as picture.pixel() gives it, made opaque. The usual formats are read straight
    // from their lines, since a call per pixel costs more than the rest of the window's pictures.
    const QImage::Format format = picture.format();
    if (format == QImage::Format_Indexed8) {
        const QList<QRgb> table = picture.colorTable();
        QRgb colours[256];
        for (int i = 0; i < 256; ++i) colours[i] = 0xff000000u | (i < table.size() ? table[i] : 0u);
        for (int y = 0; y < height; ++y) {
            const uchar* in = picture.constScanLine(y);
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = colours[in[x]];
        }
    } else if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
               format == QImage::Format_ARGB32_Premultiplied) {
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = 0xff000000u | in[x];
        }
    } else {
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = 0xff000000u | picture.pixel(x, y);
        }
    }
    // A display of another depth (a 16-bit one) takes Qt's conversion, once.
    return ScreenTakesRgb32() ? out : out.convertToFormat(ScreenFormat());
}

QImage PreparedImage(const PreparedPixels& prepared, bool opaque) {
    if (!prepared.pixels) return {};
    // A QImage on const data never writes to it: anything that would, gets a copy first.
    const QImage image(reinterpret_cast<const uchar*>(prepared.pixels), prepared.width,
                       prepared.height, prepared.width * 4,
                       opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!opaque || ScreenTakesRgb32()) return image;
    return image.convertToFormat(ScreenFormat());
}

int WholeFactor(qreal devicePixelRatio) {
    return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

QImage EnlargeWhole(const QImage& picture, int factor) {
    if (factor <= 1 || picture.isNull()) return picture;
    // Pixels of 16 bits or more are copied whole at their own size (the screen's format is
    // 16-bit on a 16-bit display); smaller ones, indexed into a colour table, are converted first.
    const QImage source = picture.depth() >= 16 ? picture : ToScreenFormat(picture);
    QImage out(source.width() * factor, source.height() * factor, source.format());
    const int bytes = source.depth() / 8;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* first = out.scanLine(y * factor);
        for (int x = 0; x < source.width(); ++x)
            for (int k = 0; k < factor; ++k)
                std::memcpy(first + (x * factor + k) * bytes, in + x * bytes, size_t(bytes));
        for (int k = 1; k < factor; ++k)
            std::memcpy(out.scanLine(y * factor + k), first, size_t(out.bytesPerLine()));
    }
    return out;
}

QPixmap PixelArtPixmap(const QImage& picture, qreal devicePixelRatio) {
    if (picture.isNull()) return {};
    const int factor = WholeFactor(devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(EnlargeWhole(picture, factor));
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

void PreparedPicture::Set(const QImage& picture) {
    picture_ = picture;
    byFactor_.clear();
}

const QPixmap& PreparedPicture::For(qreal devicePixelRatio) {
    const int factor = WholeFactor(devicePixelRatio);
    auto found = byFactor_.find(factor);
    if (found == byFactor_.end())
        found = byFactor_.emplace(factor, PixelArtPixmap(picture_, factor)).first;
    return found->second;
}

QIcon PixelArtIcon(const QImage& picture) {
    QIcon icon;
    // Premultiplied once here, as each pixmap would be.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int factor = 1; factor <= 4; ++factor)
        icon.addPixmap(QPixmap::fromImage(EnlargeWhole(argb, factor)));
    return icon;
}

PixelArtLabel::PixelArtLabel(QWidget* parent) : QLabel(parent) {}

void PixelArtLabel::SetPicture(const QImage& picture) {
    picture_ = picture;
    preparedFor_ = 0;
    Prepare();
}

void PixelArtLabel::Prepare() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio == preparedFor_) return;
    preparedFor_ = ratio;
    setPixmap(PixelArtPixmap(picture_, ratio));
}

void PixelArtLabel::paintEvent(QPaintEvent* event) {
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // At its own size from the top-left of the frame's inside, as the label would put it.
    QPainter painter(this);
    drawFrame(&painter);
    DrawPixmapInBands(painter, contentsRect().topLeft(), pixmap());
}

bool PixelArtLabel::event(QEvent* event) {
    // A window that moves to a screen of another ratio, or is first shown on one, gets its
    // pictures made again for it.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) Prepare();
    return QLabel::event(event);
}

}  // namespace tumbix::ui
