// SPDX-License-Identifier: MIT
// Painting helpers shared by the background and the tutorial pages.
#include "tools/assets/page_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "assets/tile_sheet.h"

namespace tumbix::look {

// Draws the shapes and lettering shared by the painted pages, on a QPainter the caller owns. The
// public helpers that take a painter wrap their changes in save and restore, so colours, fonts and
// offsets do not leak into the caller's next drawing; PointerTag does not, and leans on Pointer
// and TouchMark, which move the origin, call it and then restore. BoardPicture stands apart,
// composing an image of its own from the tile sheet.
QFont Sans(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void Bevel(QPainter& p, const QRect& rect, int width, bool sunken) {
    const QColor topLeft = sunken ? FrameDark : FrameLight;
    const QColor bottomRight = sunken ? FrameLight : FrameDark;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Ring i lies i pixels outside rect: with left 10 and width 5, ring 1 is drawn at 9 and 15, so
    // rect's own pixels stay untouched. The alpha falls by 0.18 a ring, so a width above 6 would
    // take it below zero.
    for (int i = 1; i <= width; ++i) {
        const int l = rect.left() - i, t = rect.top() - i;
        const int r = rect.right() + i, b = rect.bottom() + i;
        // The rings fade towards the outside so the frame reads as a rounded lip.
        const qreal fade = 1.0 - 0.18 * (i - 1);
        QColor tl = topLeft, br = bottomRight;
        tl.setAlphaF(fade);
        br.setAlphaF(fade);
        p.setPen(tl);
        // The light and dark lines stop short of each other, leaving the top-right and bottom-left
        // corner pixels unpainted.
        p.drawLine(l, t, r - 1, t);
        p.drawLine(l, t, l, b - 1);
        p.setPen(br);
        p.drawLine(l + 1, b, r, b);
        p.drawLine(r, t + 1, r, b);
    }
    p.restore();
}

void GoldLettering(QPainter& p, const QString& text, const QFont& font, qreal cx, qreal baseline,
                   qreal outline) {
    const QFontMetricsF metrics(font);
    const qreal x = cx - metrics.horizontalAdvance(text) / 2;
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, text);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 4; i >= 1; --i) {  // a soft shadow, darker near the letters
        p.setPen(Qt::NoPen);
        // Offsets shrink from (3.6, 4.4) to (0.9, 1.1) as alpha rises from 40 to 76, and the
        // overlapping layers add up.
        p.setBrush(QColor(0, 0, 0, 40 + 12 * (4 - i)));
        p.drawPath(path.translated(i * 0.9, i * 1.1));
    }
    QLinearGradient fill(0, baseline - metrics.ascent(), 0, baseline);
    fill.setColorAt(0.0, QColor(255, 250, 210));
    fill.setColorAt(0.45, Gold);
    fill.setColorAt(1.0, GoldDeep);
    // The pen is centred on the letters' edge, so half of outline eats into the gold.
    p.setPen(QPen(QColor(60, 30, 0), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void Heading(QPainter& p, const QRect& rect, const QString& text, const QFont& font, QColor colour) {
    p.save();
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
    p.restore();
}

QImage BoardPicture(const QImage& sheet, const QImage& thing, const std::vector<std::string>& rows,
                    std::optional<ThingOn> thingOn) {
    // The first row sets the width: rows must not be empty, and no row may be shorter than the
    // first.
    const int cols = static_cast<int>(rows.front().size());
    QImage out(cols * TileSize, static_cast<int>(rows.size()) * TileSize, QImage::Format_RGB32);
    QPainter p(&out);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const PixelPoint at = SheetCellOrigin(rows[r][static_cast<std::size_t>(c)]);
            p.drawImage(c * TileSize, static_cast<int>(r) * TileSize, sheet,
                        at.x, at.y, TileSize, TileSize);
        }
    }
    if (thingOn) p.drawImage(thingOn->col * TileSize + 8, thingOn->row * TileSize + 8, thing);
    return out;
}

// The two points must differ, as the direction is divided by their distance. The shaft stops at
// the head's base, since run on to b its square end would show beside the tip.
void Arrow(QPainter& p, QPointF a, QPointF b, QColor colour, qreal width) {
    const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
    const qreal length = std::hypot(dx, dy);
    const qreal ux = dx / length, uy = dy / length;
    const qreal head = width * 3.2;
    const QPointF base(b.x() - ux * head, b.y() - uy * head);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, base);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // At right angles to the shaft; at width 2.2 the head is 7.04 long and reaches 4.2 to either
    // side.
    const QPointF side(-uy * head * 0.6, ux * head * 0.6);
    p.drawPolygon(QPolygonF({b, base + side, base - side}));
    p.restore();
}

namespace {

// A pointer's or a touch's tag, below and right of the point the painter is moved to.
void PointerTag(QPainter& p, const QString& tag) {
    if (tag.isEmpty()) return;
    const QFont font = Sans(11, true);
    const QFontMetricsF metrics(font);
    const QRectF box(12, 18, metrics.horizontalAdvance(tag) + 10, 17);
    p.setPen(QPen(QColor(60, 30, 0), 1));
    p.setBrush(QColor(255, 236, 160));
    p.drawRoundedRect(box, 4, 4);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(box, Qt::AlignCenter, tag);
}

}  // namespace

void Pointer(QPainter& p, QPointF tip, const QString& tag) {
    // The first point is the tip, so moving the origin to tip puts it exactly there.
    const QPolygonF arrow({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}});
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(tip);
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    PointerTag(p, tag);
    p.restore();
}

void TouchMark(QPainter& p, QPointF centre, const QString& tag, int rings) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(centre);
    p.setBrush(Qt::NoBrush);
    // Each ring is a white circle with a dark one just outside: radii 13 and 14.4 for ring 1, 18
    // and 19.4 for ring 2.
    for (int ring = rings; ring >= 1; --ring) {
        p.setPen(QPen(QColor(255, 255, 255, 230), 2.4));
        p.drawEllipse(QPointF(0, 0), 8.0 + 5 * ring, 8.0 + 5 * ring);
        p.setPen(QPen(QColor(60, 30, 0, 200), 1.0));
        p.drawEllipse(QPointF(0, 0), 9.4 + 5 * ring, 9.4 + 5 * ring);
    }
    p.setPen(QPen(QColor(60, 30, 0), 1.2));
    p.setBrush(QColor(255, 236, 160, 210));
    p.drawEllipse(QPointF(0, 0), 7.0, 7.0);
    PointerTag(p, tag);
    p.restore();
}

int Paragraph(QPainter& p, const QRect& rect, const QString& text, const QFont& font, QColor colour) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    QRect used;
    p.drawText(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    p.restore();
    return used.height();
}

}  // namespace tumbix::look
