// SPDX-License-Identifier: MIT
// Painting in bands of a few lines. Qt's raster engine hands any fill of 96 spans or more (a
// picture under a clip with holes, a gradient as tall as the score list's scroll bar) to its
// thread pool, which then starts six threads and wakes the idle game 30 s later to end them.
// Drawn a few lines at a time, the same pixels come out on the one window thread.
#pragma once

#include <QPixmap>
#include <QPoint>

class QAbstractScrollArea;
class QPainter;

namespace tumbix::ui {

// Lines of a band in device-independent pixels for a device pixel ratio, so that a band under a
// clip that splits each line in up to four pieces stays below the engine's threshold.
int BandLines(qreal devicePixelRatio);

// The whole pixmap at `at`, exactly as drawPixmap would draw it.
void DrawPixmapInBands(QPainter& painter, QPoint at, const QPixmap& pixmap);
// The source rectangle (in the pixmap's own pixels) of the pixmap, at `at`, one to one.
void DrawPixmapInBands(QPainter& painter, QPoint at, const QPixmap& pixmap, const QRect& source);

// The area's scroll bars are drawn in bands by their style, looking just as before.
void PaintScrollBarsInBands(QAbstractScrollArea* area);

}  // namespace tumbix::ui
