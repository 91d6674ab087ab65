// SPDX-License-Identifier: MIT
// Pixel art on screen: every picture is converted once to the screen's pixel format by a plain
// loop and enlarged by a whole factor for the display's device pixel ratio, each screen pixel a
// copy of one picture pixel, so nothing is smoothed and no thread pool is started.
#pragma once

#include <map>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "assets/prepared_pictures.h"

namespace tumbix::ui {

// The opaque format pixmaps take on this display, so drawing one is a plain copy.
QImage::Format ScreenFormat();

// The picture in the screen's format, converted here rather than by Qt, whose converter splits a
// large picture over its thread pool (six threads for the background, kept alive for 30 s).
QImage ToScreenFormat(const QImage& picture);

// The whole factor a device pixel ratio asks for: 1, 2, 3 ... (a fractional ratio rounds).
int WholeFactor(qreal devicePixelRatio);

// A picture the build prepared, read in place in the program's data: nothing is drawn or copied
// unless the display takes another format. Opaque pictures come in the screen's format, the
// others as premultiplied ARGB32.
QImage PreparedImage(const PreparedPixels& prepared, bool opaque);

// Each pixel repeated factor x factor times.
QImage EnlargeWhole(const QImage& picture, int factor);

// A pixmap that draws the picture at its own size in device-independent pixels and pixel for
// pixel on a display of the given ratio.
QPixmap PixelArtPixmap(const QImage& picture, qreal devicePixelRatio);

// A picture kept with its pixmaps for each whole factor it has been drawn at, so each is enlarged
// once and every paint is a plain copy.
class PreparedPicture {
public:
    void Set(const QImage& picture);
    bool isNull() const { return picture_.isNull(); }
    // The pixmap of PixelArtPixmap for this ratio, made on first use.
    const QPixmap& For(qreal devicePixelRatio);

private:
    QImage picture_;
    std::map<int, QPixmap> byFactor_;
};

// The icon at one to four times its size, so that no icon size needs smoothing.
QIcon PixelArtIcon(const QImage& picture);

// A label that shows a pixel-art picture at its own size, prepared for the device pixel ratio of
// the screen it is on, and again when its window moves to another screen.
class PixelArtLabel : public QLabel {
public:
    explicit PixelArtLabel(QWidget* parent);
    // A null picture clears the label.
    void SetPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Prepare();

    QImage picture_;
    qreal preparedFor_ = 0;
};

}  // namespace tumbix::ui
