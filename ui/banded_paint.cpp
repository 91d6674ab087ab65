// SPDX-License-Identifier: MIT
// Pictures and scroll bars drawn a few lines at a time.
#include "ui/banded_paint.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>

namespace tumbix::ui {
namespace {

// 16 device lines, at most four pieces each: 64 spans, under the 96 that go to the pool.
constexpr int BandDeviceLines = 16;

// The application's style, with each scroll bar drawn once per band under a clip to the band.
class BandedScrollBarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect area = option->rect;
        const int band = BandLines(painter->device()->devicePixelRatioF());
        for (int y = area.top(); y <= area.bottom(); y += band) {
            painter->save();
            painter->setClipRect(QRect(area.left(), y, area.width(), band), Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            painter->restore();
        }
    }
};

}  // namespace

int BandLines(qreal devicePixelRatio) {
    return std::max(1, static_cast<int>(BandDeviceLines / std::max<qreal>(devicePixelRatio, 1)));
}

void DrawPixmapInBands(QPainter& painter, QPoint at, const QPixmap& pixmap) {
    DrawPixmapInBands(painter, at, pixmap, pixmap.rect());
}

void DrawPixmapInBands(QPainter& painter, QPoint at, const QPixmap& pixmap, const QRect& source) {
    const qreal ratio = pixmap.devicePixelRatio();
    const qreal width = source.width() / ratio;
    const qreal height = source.height() / ratio;
    const int band = BandLines(painter.device()->devicePixelRatioF());
    for (int y = 0; y < height; y += band) {
        const qreal lines = std::min<qreal>(band, height - y);
        const QRectF part(source.x(), source.y() + y * ratio, source.width(), lines * ratio);
        painter.drawPixmap(QRectF(at.x(), at.y() + y, width, lines), pixmap, part);
    }
}

void PaintScrollBarsInBands(QAbstractScrollArea* area) {
    // One style for the whole program, made when first needed and kept to its end.
    static BandedScrollBarStyle* style = new BandedScrollBarStyle;
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}

}  // namespace tumbix::ui
