// SPDX-License-Identifier: MIT
// Paints the background the main window shows behind its board, labels and score list, with its
// headings in the language of the catalogue loaded. The board and the fields cover their own
// rectangles; everything else here is seen.
#include "tools/assets/background.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "tools/assets/page_painter.h"

namespace tumbix {
namespace {

struct Background {
    Q_DECLARE_TR_FUNCTIONS(Background)
};

// The font, or a smaller size of it, at which text fits width; a text that cannot fit even at
// 8 pixels goes to overflows.
QFont Fitted(QFont font, const QString& text, int width, QStringList* overflows) {
    while (QFontMetrics(font).horizontalAdvance(text) > width) {
        if (font.pixelSize() <= 8) {
            if (overflows) overflows->append(text);
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Where the main window puts its board and fields.
const QRect BoardRect(5, 90, 360, 270);
const QRect LevelField(385, 38, 156, 15);
const QRect ScoreField(385, 91, 156, 15);
const QRect ScoreList(385, 150, 155, 145);
const QRect RatingField(378, 336, 170, 15);

void Ground(QPainter& p) {
    QLinearGradient g(0, 0, 0, BackgroundHeight);
    g.setColorAt(0, look::DeepTop);
    g.setColorAt(1, look::DeepBottom);
    p.fillRect(0, 0, BackgroundWidth, BackgroundHeight, g);
    // A faint lattice of diamonds, the Thing's shape, so the ground is not a flat field.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 220, 230, 18), 1));
    for (int k = -BackgroundHeight; k < BackgroundWidth + BackgroundHeight; k += 18) {
        p.drawLine(k, 0, k + BackgroundHeight, BackgroundHeight);
        p.drawLine(k, BackgroundHeight, k + BackgroundHeight, 0);
    }
    p.restore();
}

void Panel(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(22, 84, 104));
    g.setColorAt(1, QColor(10, 48, 64));
    p.fillRect(r, g);
    look::Bevel(p, r, 3, false);
}

void TitleBand(QPainter& p, const QImage& thing, QStringList* overflows) {
    const QRect band(5, 5, 360, 78);
    Panel(p, band);
    // A soft glow behind the name.
    QRadialGradient glow(band.center(), 170);
    glow.setColorAt(0, QColor(90, 200, 210, 90));
    glow.setColorAt(1, QColor(90, 200, 210, 0));
    p.fillRect(band, glow);

    look::GoldLettering(p, QStringLiteral("Tumbix!"), look::Sans(54, true, true), 185, 62, 2.2);

    p.setPen(QColor(255, 212, 92, 150));
    p.drawLine(band.left() + 58, 71, band.right() - 58, 71);
    const QString tagline = Background::tr("slide the tiles  \u2022  guide the Thing");
    p.setFont(Fitted(look::Sans(10, true), tagline, band.width() - 8, overflows));
    p.setPen(look::LabelCyan);
    p.drawText(QRect(band.left(), 72, band.width(), 12), Qt::AlignCenter, tagline);

    // The Thing itself stands guard on both sides of the name.
    for (int x : {band.left() + 16, band.right() - 16 - thing.width() + 1}) {
        const QRect plate(x - 3, 25, thing.width() + 6, thing.height() + 6);
        look::Bevel(p, plate.adjusted(1, 1, -1, -1), 1, true);
        p.drawImage(x, 28, thing);
    }
}

void Field(QPainter& p, const QRect& field, const QString& heading, int headingTop,
           QStringList* overflows) {
    // The field sits in a sunken well; its heading fills the gap just above it.
    const QRect well = field.adjusted(-2, -2, 2, 2);
    p.fillRect(well, QColor(4, 22, 30));
    look::Bevel(p, well, 2, true);
    const QRect text(field.left() - 6, headingTop, field.width() + 12, field.top() - 4 - headingTop);
    // Room is left for the rules on either side.
    const QFont font = Fitted(look::Sans(14, true), heading, field.width() - 28, overflows);
    look::Heading(p, text, heading, font, look::Gold);
    // Thin gold rules either side of the heading tie it to its field.
    const int y = text.center().y() + 1;
    const int half = QFontMetrics(font).horizontalAdvance(heading) / 2 + 8;
    p.setPen(QColor(255, 212, 92, 120));
    p.drawLine(field.left() + 6, y, field.center().x() - half, y);
    p.drawLine(field.center().x() + half, y, field.right() - 6, y);
}

}  // namespace

QImage PaintBackground(const QImage& thing, QStringList* overflows) {
    QImage img(BackgroundWidth, BackgroundHeight, QImage::Format_RGB32);
    QPainter p(&img);
    Ground(p);
    TitleBand(p, thing, overflows);

    // The board lies in a sunken well, its frame in the 5-pixel margins.
    p.fillRect(BoardRect, QColor(0, 40, 0));
    look::Bevel(p, BoardRect, 4, true);

    const QRect column(374, 5, 180, 355);
    Panel(p, column);
    Field(p, LevelField, Background::tr("Level"), 14, overflows);
    Field(p, ScoreField, Background::tr("Score"), 62, overflows);
    Field(p, ScoreList, Background::tr("Best Scores"), 121, overflows);
    Field(p, RatingField, Background::tr("Rating"), 307, overflows);
    return img;
}

}  // namespace tumbix
