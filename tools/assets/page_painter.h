// SPDX-License-Identifier: MIT
// The shared look of the background and the tutorial pages: colours, fonts, frames, lettering,
// and board excerpts composed from the real tile sheet and the Thing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace tumbix::look {

// Deep blue-green ground, gold lettering, the light cyan of the game's labels.
inline const QColor DeepTop(14, 62, 82);
inline const QColor DeepBottom(6, 30, 44);
inline const QColor FrameLight(110, 188, 196);
inline const QColor FrameDark(2, 16, 24);
inline const QColor Gold(255, 212, 92);
inline const QColor GoldDeep(214, 138, 18);
inline const QColor LabelCyan(192, 255, 255);
inline const QColor Paper(242, 248, 246);
inline const QColor Ink(22, 40, 48);
inline const QColor Accent(0, 104, 124);
inline const QColor Warn(196, 24, 24);

QFont Sans(int pixelSize, bool bold = false, bool italic = false);

// A frame of the given width drawn outside rect: light on top and left, dark below and right
// (raised), or the other way round (sunken).
void Bevel(QPainter& p, const QRect& rect, int width, bool sunken);

// Text filled with a vertical gold gradient, outlined, with a soft drop shadow; baseline at y,
// centred on cx.
void GoldLettering(QPainter& p, const QString& text, const QFont& font, qreal cx, qreal baseline,
                   qreal outline);

// A small heading with a one-pixel shadow, centred in rect.
void Heading(QPainter& p, const QRect& rect, const QString& text, const QFont& font, QColor colour);

struct ThingOn {
    int col = 0;  // 0-based within the excerpt
    int row = 0;
};

// Rows of tile codes, one character per cell, drawn with the real sheet cells at 45 pixels;
// the Thing sits 8 pixels in from its cell's corner, as on the board.
QImage BoardPicture(const QImage& sheet, const QImage& thing, const std::vector<std::string>& rows,
                    std::optional<ThingOn> thingOn = std::nullopt);

// A solid arrow from a to b with a filled head.
void Arrow(QPainter& p, QPointF a, QPointF b, QColor colour, qreal width);

// A mouse pointer with its tip at tip, and a small tag with the button's name beside it.
void Pointer(QPainter& p, QPointF tip, const QString& tag);
// Where a finger touches, for the page's pages: a fingertip's print with one ring round it for a
// tap, two for a long press, and the tag where the mouse pointer's goes.
void TouchMark(QPainter& p, QPointF centre, const QString& tag, int rings);

// Wrapped paragraph text in rect; returns the height used.
int Paragraph(QPainter& p, const QRect& rect, const QString& text, const QFont& font,
              QColor colour = Ink);

}  // namespace tumbix::look
