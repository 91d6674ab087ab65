// SPDX-License-Identifier: MIT
// Paints the tutorial pages: a title bar in the game's colours, then pictures and short text.
#include "tools/assets/tutorial_pages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QFontMetricsF>
#include <algorithm>

#include "assets/tile_sheet.h"
#include "tools/assets/page_painter.h"

namespace tumbix {
namespace {

constexpr int Margin = 14;
constexpr int BodyTop = 44;
const int TextWidth = TutorialPageWidth - 2 * Margin;

QFont BodyFont() { return look::Sans(13); }
QFont BoldFont() { return look::Sans(13, true); }
QFont SmallFont() { return look::Sans(11); }

void PageFrame(QPainter& p, int page, const QString& title) {
    p.fillRect(0, 0, TutorialPageWidth, TutorialPageHeight, look::Paper);
    QLinearGradient bar(0, 0, 0, 38);
    bar.setColorAt(0, look::DeepTop);
    bar.setColorAt(1, look::DeepBottom);
    p.fillRect(0, 0, TutorialPageWidth, 38, bar);
    p.fillRect(0, 38, TutorialPageWidth, 2, look::GoldDeep);
    look::GoldLettering(p, title, look::Sans(22, true), TutorialPageWidth / 2.0 - 20, 28, 1.0);
    p.setFont(look::Sans(11, true));
    p.setPen(look::LabelCyan);
    p.drawText(QRect(TutorialPageWidth - 90, 0, 80, 38), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Page %1 of %2").arg(page).arg(TutorialPageCount));
    // A faint rule at the foot closes the page.
    p.fillRect(Margin, TutorialPageHeight - 8, TutorialPageWidth - 2 * Margin, 1,
               QColor(0, 104, 124, 90));
}

// A picture placed on the page in a thin dark frame with a light lip.
void Place(QPainter& p, const QImage& picture, int x, int y) {
    p.fillRect(x - 2, y - 2, picture.width() + 4, picture.height() + 4, look::FrameDark);
    p.drawImage(x, y, picture);
}

void Caption(QPainter& p, const QRect& r, const QString& text, int flags = Qt::AlignCenter) {
    p.setFont(look::Sans(11, true));
    p.setPen(look::Accent);
    p.drawText(r, flags, text);
}

// A bullet list; returns the y below it.
int Bullets(QPainter& p, int x, int y, int width, const QStringList& items, const QFont& font) {
    for (const QString& item : items) {
        p.setBrush(look::Accent);
        p.setPen(Qt::NoPen);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QFontMetrics m(font);
        const int mid = y + m.ascent() / 2 + 2;
        p.drawPolygon(QPolygon({{x + 1, mid}, {x + 4, mid - 3}, {x + 7, mid}, {x + 4, mid + 3}}));
        y += look::Paragraph(p, QRect(x + 13, y, width - 13, 200), item, font) + 4;
    }
    return y;
}

void Ring(QPainter& p, const QRect& cell, QColor colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 3));
    p.drawRoundedRect(QRectF(cell).adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    p.restore();
}

QImage Scaled(const QImage& img, int width) {
    return img.scaledToWidth(width, Qt::SmoothTransformation);
}

void PageGoal(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 1, QStringLiteral("The Goal"));
    look::Paragraph(p, QRect(Margin, BodyTop + 6, TextWidth, 40),
                    QStringLiteral("Every level is a fresh board of 8 \u00d7 6 tiles. Bring the Thing "
                                   "from the top-left cell to the bottom-right cell."),
                    BodyFont());
    const std::vector<std::string> board = {
        "]GAEJHKG", "FKHFIXCH", "IDGAGEHF", "HKBIGNDC", "AGJHKGMF", "DHGEFBGB",
    };
    const QImage full = look::BoardPicture(sheet, thing, board, look::ThingOn{0, 0});
    const int x = Margin + 2, y = 94;
    const QImage small = Scaled(full, 240);  // 30 pixels a cell
    Place(p, small, x, y);
    Ring(p, QRect(x, y, 30, 30), look::Gold);
    Ring(p, QRect(x + 7 * 30, y + 5 * 30, 30, 30), look::Gold);

    const int tx = x + 240 + 22;
    const QFont bold = BoldFont();
    p.setFont(bold);
    p.setPen(look::Accent);
    p.drawText(tx, y + 12, QStringLiteral("Start"));
    look::Paragraph(p, QRect(tx, y + 17, TutorialPageWidth - tx - Margin, 60),
                    QStringLiteral("The Thing begins on the top-left cell (1,1)."), SmallFont());
    look::Arrow(p, QPointF(tx - 4, y + 8), QPointF(x + 33, y + 12), look::GoldDeep, 2.2);

    p.setFont(bold);
    p.setPen(look::Accent);
    p.drawText(tx, y + 118, QStringLiteral("Goal"));
    look::Paragraph(p, QRect(tx, y + 123, TutorialPageWidth - tx - Margin, 60),
                    QStringLiteral("Reach the bottom-right cell (8,6) to finish the level."),
                    SmallFont());
    look::Arrow(p, QPointF(tx - 4, y + 128), QPointF(x + 7 * 30 + 18, y + 5 * 30 - 2),
                look::GoldDeep, 2.2);

    Bullets(p, Margin, 290,
            TextWidth,
            {QStringLiteral("Left click slides tiles; right click sends the Thing."),
             QStringLiteral("Finish with as many points as you can: each level has its own best "
                            "score.")},
            BodyFont());
}

void PageSliding(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 2, QStringLiteral("Sliding Tiles"));
    look::Paragraph(p, QRect(Margin, BodyTop + 6, TextWidth, 40),
                    QStringLiteral("Left click a tile in the same row or column as the gap. The run "
                                   "of tiles between it and the gap moves one cell toward the gap."),
                    BodyFont());
    const int x = 110;
    const QImage before = look::BoardPicture(sheet, thing, {"GAVEX"}, look::ThingOn{2, 0});
    const QImage after = look::BoardPicture(sheet, thing, {"XGAVE"}, look::ThingOn{3, 0});
    Place(p, before, x, 100);
    Place(p, after, x, 196);
    for (auto [y, label] : {std::pair{100, QStringLiteral("Before")}, {196, QStringLiteral("After")}})
        Caption(p, QRect(Margin, y, x - Margin - 10, 45), label, Qt::AlignRight | Qt::AlignVCenter);

    // The clicked tile and the path of the run.
    Ring(p, QRect(x, 100, 45, 45), look::Gold);
    look::Pointer(p, QPointF(x + 24, 124), QStringLiteral("Left click"));
    for (int c = 0; c < 4; ++c)
        look::Arrow(p, QPointF(x + c * 45 + 30, 156), QPointF(x + c * 45 + 62, 188), look::Accent, 2.0);
    Ring(p, QRect(x + 45, 196, 4 * 45, 45), look::Gold);

    Bullets(p, Margin, 258, TextWidth,
            {QStringLiteral("Each slide costs 1 point."),
             QStringLiteral("The Thing rides along on its tile."),
             QStringLiteral("A click on the gap, or on a tile with no gap in its row or column, is "
                            "refused with a sound.")},
            BodyFont());
}

void PageSending(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 3, QStringLiteral("Sending the Thing"));
    look::Paragraph(p, QRect(Margin, BodyTop + 6, TextWidth, 40),
                    QStringLiteral("Right click a cell to send the Thing there. It walks one cell at "
                                   "a time, along connected track only."),
                    BodyFont());
    const int x = Margin + 2, y = 94;
    const QImage route = look::BoardPicture(sheet, thing, {"]GEHF", "AHIGJ"}, look::ThingOn{0, 0});
    Place(p, route, x, y);
    // The walk: right, right, down, right, right.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath walk;
    walk.moveTo(x + 22, y + 22);
    walk.lineTo(x + 112, y + 22);
    walk.lineTo(x + 112, y + 67);
    walk.lineTo(x + 190, y + 67);
    p.setPen(QPen(look::Gold, 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(walk);
    p.restore();
    look::Arrow(p, QPointF(x + 180, y + 67), QPointF(x + 202, y + 67), look::Gold, 3);
    Ring(p, QRect(x + 180, y + 45, 45, 45), look::Gold);
    look::Pointer(p, QPointF(x + 206, y + 70), QStringLiteral("Right click"));

    const int tx = x + 225 + 26;
    look::Paragraph(p, QRect(tx, y, TutorialPageWidth - tx - Margin, 90),
                    QStringLiteral("The Thing finds its own way: round the corner and on to the "
                                   "clicked cell."),
                    SmallFont());

    // A refusal: the straight's track does not reach the Thing's side.
    const int y2 = 210;
    const QImage refused = look::BoardPicture(sheet, thing, {"]FX"}, look::ThingOn{0, 0});
    Place(p, refused, x, y2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(look::Warn, 4, Qt::SolidLine, Qt::RoundCap));
    for (int cx : {x + 45 + 22, x + 90 + 22}) {
        p.drawLine(cx - 9, y2 + 13, cx + 9, y2 + 31);
        p.drawLine(cx + 9, y2 + 13, cx - 9, y2 + 31);
    }
    p.restore();
    const int rx = x + 135 + 16;
    look::Paragraph(p, QRect(rx, y2 - 2, TutorialPageWidth - rx - Margin, 60),
                    QStringLiteral("Refused: the upright tile has no track on the Thing's side, and "
                                   "the gap has none at all."),
                    SmallFont());

    Bullets(p, Margin, 272, TextWidth,
            {QStringLiteral("Track must join on both sides of every step."),
             QStringLiteral("A cell the Thing cannot reach, or the gap, is refused with a sound."),
             QStringLiteral("While the Thing walks, clicks on the board are ignored.")},
            BodyFont());
}

void PageScoring(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 4, QStringLiteral("Scoring"));
    // The starting score as a badge.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(look::GoldDeep, 2));
    p.setBrush(QColor(255, 240, 190));
    p.drawRoundedRect(QRectF(Margin, 50, 66, 32), 8, 8);
    p.restore();
    p.setFont(look::Sans(20, true));
    p.setPen(look::Ink);
    p.drawText(QRect(Margin, 50, 66, 32), Qt::AlignCenter, QStringLiteral("100"));
    look::Paragraph(p, QRect(Margin + 80, 58, TextWidth - 80, 30),
                    QStringLiteral("Every level starts with 100 points."), BoldFont());

    const int iconX = Margin + 2, pointsX = 212, textX = 286;
    auto row = [&](int y, const QString& points, const QString& text) {
        p.setFont(look::Sans(16, true));
        p.setPen(look::Accent);
        p.drawText(QRect(pointsX, y, textX - pointsX - 4, 45), Qt::AlignLeft | Qt::AlignVCenter,
                   points);
        p.setFont(SmallFont());
        p.setPen(look::Ink);
        p.drawText(QRect(textX, y, TutorialPageWidth - textX - Margin, 45),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    };

    // Sliding: a run moving into the gap, drawn small.
    int y = 92;
    const QImage slide = Scaled(look::BoardPicture(sheet, thing, {"GFX"}), 90);
    Place(p, slide, iconX, y + 7);
    look::Arrow(p, QPointF(iconX + 40, y + 22), QPointF(iconX + 74, y + 22), look::Gold, 2.5);
    row(y, QStringLiteral("\u22121"), QStringLiteral("for every slide of tiles"));

    y += 52;
    Place(p, look::BoardPicture(sheet, thing, {"G"}), iconX, y);
    look::Arrow(p, QPointF(iconX + 52, y + 22), QPointF(iconX + 82, y + 22), look::Accent, 2.5);
    Place(p, look::BoardPicture(sheet, thing, {"W"}, look::ThingOn{0, 0}), iconX + 89, y);
    row(y, QStringLiteral("+5"), QStringLiteral("for each new tile the Thing enters; it turns red"));

    y += 52;
    Place(p, look::BoardPicture(sheet, thing, {"MNOP"}), iconX, y);
    row(y, QStringLiteral("+10\u202625"), QStringLiteral("for a bonus tile: the number it shows"));

    y += 52;
    Place(p, look::BoardPicture(sheet, thing, {"QW"}), iconX, y);
    row(y, QStringLiteral("0"), QStringLiteral("for a visited tile: red tiles score nothing more"));

    look::Paragraph(p, QRect(Margin, 302, TextWidth, 40),
                    QStringLiteral("The score never drops below 0. A short route with few slides "
                                   "scores best."),
                    BodyFont());
}

void PageTiles(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 5, QStringLiteral("The Tiles"));
    struct Group {
        const char* name;
        const char* codes;
    };
    auto groups = [&](int y, std::initializer_list<Group> items) {
        int x = Margin + 2;
        for (const Group& g : items) {
            const QImage cells = look::BoardPicture(sheet, thing, {g.codes});
            Caption(p, QRect(x - 8, y, cells.width() + 16, 16), QString::fromLatin1(g.name));
            Place(p, cells, x, y + 19);
            x += cells.width() + 22;
        }
    };
    groups(48, {{"Cross", "A"}, {"T-junctions", "BCDE"}, {"Blocker", "H"}});
    groups(124, {{"Straights", "FG"}, {"Corners", "IJK"}, {"Gap", "X"}});
    groups(200, {{"Bonus straights", "MNOP"}, {"Visited", "QV"}});

    look::Paragraph(p, QRect(Margin, 276, TextWidth, 70),
                    QStringLiteral("Each arm of grey track links a tile to its neighbour on that "
                                   "side; two tiles join only where both have an arm. A blocker has "
                                   "no track, and the gap is the one empty cell that tiles slide "
                                   "into. High levels deal more blockers and fewer crosses."),
                    BodyFont());
}

// A bar from the first title to the last, with a few titles on the way marked on it.
void RatingLadder(QPainter& p, int y) {
    const QRectF bar(Margin + 4, y + 2, TextWidth - 8, 9);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, QColor(0, 183, 0));
    g.setColorAt(0.55, QColor(0, 150, 190));
    g.setColorAt(1, look::Gold);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(look::FrameDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(bar, 4, 4);
    const std::pair<qreal, QString> marks[] = {
        {0.0, QStringLiteral("Beginner Level 1")},
        {180.0 / 370, QStringLiteral("Expert")},
        {240.0 / 370, QStringLiteral("Near Genius")},
        {1.0, QStringLiteral("Universal Overlord!")},
    };
    p.setFont(look::Sans(10, true));
    const QFontMetricsF m(p.font());
    for (const auto& [at, name] : marks) {
        const qreal x = bar.left() + 4 + at * (bar.width() - 8);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, bar.center().y()), 2.5, 2.5);
        const qreal w = m.horizontalAdvance(name);
        const qreal left = std::clamp(x - w / 2, bar.left() - 2, bar.right() + 2 - w);
        p.setPen(look::Ink);
        p.drawText(QPointF(left, bar.bottom() + 13), name);
    }
    p.restore();
}

void PageLevels(QPainter& p) {
    PageFrame(p, 6, QStringLiteral("Levels and Menus"));
    const QFont body = SmallFont();
    int y = 48;
    auto section = [&](const QString& head, const QString& text) {
        p.setFont(BoldFont());
        p.setPen(look::Accent);
        p.drawText(QRect(Margin, y, TextWidth, 17), Qt::AlignLeft | Qt::AlignVCenter, head);
        y += 18;
        y += look::Paragraph(p, QRect(Margin, y, TextWidth, 60), text, body) + 7;
    };
    section(QStringLiteral("25 Levels"),
            QStringLiteral("Each level deals a new random board. Higher levels bring more blockers "
                           "and fewer crosses, so the track is harder to build."));
    section(QStringLiteral("Best Scores"),
            QStringLiteral("Your best score on each level is kept from game to game and listed in "
                           "the main window. Double-click a line to play that level."));
    section(QStringLiteral("Ratings"),
            QStringLiteral("The average of your 25 best scores earns a title, from \u201cBeginner "
                           "Level 1\u201d all the way up to \u201cUniversal Overlord!\u201d"));

    RatingLadder(p, y);
    y += 38;

    p.setFont(BoldFont());
    p.setPen(look::Accent);
    p.drawText(QRect(Margin, y, TextWidth, 17), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Menus and Shortcuts"));
    y += 21;
    const std::pair<QString, QString> keys[] = {
        {QStringLiteral("Ctrl+R"), QStringLiteral("Restart This Level")},
        {QStringLiteral("Ctrl+J"), QStringLiteral("Jump to Level")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("Sound Effects on or off")},
        {QStringLiteral("F1"), QStringLiteral("Tutorial")},
        {QStringLiteral("Ctrl+X"), QStringLiteral("Exit")},
        {QString(), QStringLiteral("Reset All Scores (Game menu)")},
    };
    const QFont keyFont = look::Sans(11, true);
    for (int i = 0; i < 6; ++i) {
        const int col = i % 2, rowY = y + (i / 2) * 26;
        const int kx = Margin + col * 205;
        const auto& [key, what] = keys[i];
        int textX = kx;
        if (!key.isEmpty()) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            const QRectF cap(kx, rowY, 50, 20);
            p.setPen(QPen(QColor(90, 110, 116), 1));
            p.setBrush(QColor(252, 252, 248));
            p.drawRoundedRect(cap, 3, 3);
            p.setPen(QPen(QColor(170, 184, 186), 2));
            p.drawLine(QPointF(cap.left() + 3, cap.bottom() - 1), QPointF(cap.right() - 3, cap.bottom() - 1));
            p.restore();
            p.setFont(keyFont);
            p.setPen(look::Ink);
            p.drawText(QRect(kx, rowY, 50, 19), Qt::AlignCenter, key);
            textX = kx + 58;
        }
        p.setFont(body);
        p.setPen(look::Ink);
        p.drawText(QRect(textX, rowY, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, what);
    }
}

}  // namespace

QImage PaintTutorialPage(int page, const QImage& sheet, const QImage& thing) {
    QImage img(TutorialPageWidth, TutorialPageHeight, QImage::Format_RGB32);
    QPainter p(&img);
    switch (page) {
        case 1: PageGoal(p, sheet, thing); break;
        case 2: PageSliding(p, sheet, thing); break;
        case 3: PageSending(p, sheet, thing); break;
        case 4: PageScoring(p, sheet, thing); break;
        case 5: PageTiles(p, sheet, thing); break;
        default: PageLevels(p); break;
    }
    return img;
}

}  // namespace tumbix
