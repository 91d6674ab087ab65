// SPDX-License-Identifier: MIT
// Paints the tutorial pages: a title bar in the game's colours, then pictures and short text, in
// the language of the catalogue loaded. Every text has a box of its own; a text too long for it
// is set smaller in the same face (single lines on their own, the page's running text all
// together), never cut.
#include "tools/assets/tutorial_pages.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QFontMetricsF>
#include <algorithm>
#include <cstring>
#include <vector>

#include "assets/tile_sheet.h"
#include "tools/assets/page_painter.h"
#include "tools/assets/tutorial_examples.h"

namespace tumbix {
namespace {

// Paints one tutorial page into an image, repeating the whole page with smaller running text until
// its texts fit or three pixels have been given up. PaintTutorialPage points the shared fit and
// said at its own locals for each attempt and sets forPage for the whole call; the text helpers
// report to them, Say collecting the words and Overflow the texts too large for their boxes. The
// page functions lay out boxes and leave most of the drawing to the look helpers. Because this
// state is shared, pages must be painted one after another, not on several threads at once.
struct Tutorial {
    Q_DECLARE_TR_FUNCTIONS(Tutorial)
};

constexpr int Margin = 14;
constexpr int BodyTop = 44;
const int TextWidth = TutorialPageWidth - 2 * Margin;
// The page's rule at the foot; text stays above it.
constexpr int FootRule = TutorialPageHeight - 8;
// The smallest size a line may shrink to and still read at the window's own scale.
constexpr int SmallestPixels = 8;

// The page being painted: how many pixels its running text gives up, and the texts that did not
// fit their boxes at that size.
struct PageFit {
    int shrink = 0;
    QStringList overflows;
};
// Set only while a page is being painted and null otherwise, so Overflow and Shrink test it first;
// without it, nothing is reported and text keeps its full size.
PageFit* fit = nullptr;
// The page's edition names its own gestures (a tap, a long press) and has no Exit.
bool forPage = false;
// The page's words in reading order, for the page to give to screen readers.
QStringList* said = nullptr;

// Hands back the very string it was given, so a call can wrap the text argument of a drawing call,
// as PageGoal does with its two labels. Empty texts are skipped.
const QString& Say(const QString& text) {
    if (said && !text.isEmpty()) said->append(text);
    return text;
}

// The desktop's words, or the page's where they differ.
QString Either(const QString& desktop, const QString& page) { return forPage ? page : desktop; }

void Overflow(const QString& text) {
    if (fit && !fit->overflows.contains(text)) fit->overflows.append(text);
}

int Shrink() { return fit ? fit->shrink : 0; }
QFont BodyFont() { return look::Sans(13 - Shrink()); }
QFont BoldFont() { return look::Sans(13 - Shrink(), true); }
// Small text stops at 9 pixels: over shrinks of 0 to 3 it is 11, 10, 9 and 9, while the body goes
// 13, 12, 11 and 10.
QFont SmallFont() { return look::Sans(std::max(9, 11 - Shrink())); }

// A wrapped paragraph that must end inside rect; returns the height used.
int Paragraph(QPainter& p, const QRect& rect, const QString& text, const QFont& font,
              QColor colour = look::Ink) {
    Say(text);
    const QFontMetrics m(font);
    // Wrapping cures long lines but not a single long word, so the width is tested as well as the
    // height. Text that fails is still drawn; the picture is replaced if another attempt follows.
    const QRect need = m.boundingRect(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    if (need.height() > rect.height() || need.width() > rect.width()) Overflow(text);
    return look::Paragraph(p, rect, text, font, colour);
}

// The font, or a smaller size of it, at which text fits width on one line.
QFont FittedLine(QFont font, const QString& text, qreal width) {
    // Shrinks this one line by itself, apart from the page's shared shrink. The text is measured
    // again after each step, so a line too wide at 9 pixels still gets its chance at 8; only if
    // that fails too is it reported, and the 8-pixel font returned regardless.
    while (QFontMetricsF(font).horizontalAdvance(text) > width) {
        if (font.pixelSize() <= SmallestPixels) {
            Overflow(text);
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// One line in rect, smaller when it would not fit.
void Line(QPainter& p, const QRect& rect, int flags, const QString& text, const QFont& font) {
    Say(text);
    // The colour comes from the painter's current pen, which the caller must set before; the font
    // chosen here stays set on the painter afterwards.
    p.setFont(FittedLine(font, text, rect.width()));
    p.drawText(rect, flags, text);
}

// A menu command as its menu names it, without the access key's mark.
QString Command(const char* context, const char* caption) {
    // Looks the caption up in the menu's own context, so the page and the menu share one
    // translation: "&Game" is looked up with its mark and, untranslated, shown as "Game".
    return QCoreApplication::translate(context, caption).remove(QLatin1Char('&'));
}

// A shortcut as the desktop writes it in the player's language ("Strg+R").
QString Keys(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

void PageFrame(QPainter& p, int page, const QString& title) {
    p.fillRect(0, 0, TutorialPageWidth, TutorialPageHeight, look::Paper);
    QLinearGradient bar(0, 0, 0, 38);
    bar.setColorAt(0, look::DeepTop);
    bar.setColorAt(1, look::DeepBottom);
    p.fillRect(0, 0, TutorialPageWidth, 38, bar);
    p.fillRect(0, 38, TutorialPageWidth, 2, look::GoldDeep);
    const QString pageText = Tutorial::tr("Page %1 of %2").arg(page).arg(TutorialPageCount);
    const QRect pageBox(TutorialPageWidth - 90, 0, 80, 38);
    const QFont pageFont = FittedLine(look::Sans(11, true), pageText, pageBox.width());
    // The title is centred a little left of the middle, clear of the page number.
    const qreal centre = TutorialPageWidth / 2.0 - 20;
    const qreal pageLeft = pageBox.right() - QFontMetricsF(pageFont).horizontalAdvance(pageText);
    // The title may spread equally to both sides of centre, so the tighter side decides. On a page
    // 400 wide with a number 60 wide, centre is 180: 166 pixels are free on the left, but 389 - 60
    // - 8 - 180 = 141 on the right, and the title gets 282.
    const qreal half = std::min(centre - Margin, pageLeft - 8 - centre);
    Say(title);
    Say(pageText);
    look::GoldLettering(p, title, FittedLine(look::Sans(22, true), title, 2 * half), centre, 28,
                        1.0);
    p.setFont(pageFont);
    p.setPen(look::LabelCyan);
    p.drawText(pageBox, Qt::AlignRight | Qt::AlignVCenter, pageText);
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
    p.setPen(look::Accent);
    Line(p, r, flags, text, look::Sans(11, true));
}

// A bullet list that must end above bottom; returns the y below it.
int Bullets(QPainter& p, int x, int y, int width, int bottom, const QStringList& items,
            const QFont& font) {
    // A measuring pass over the same width and gaps as the drawing below, with 1000 as a height
    // generous enough not to matter. The 4 after the last item is taken off again, since nothing
    // follows it.
    int need = y;
    for (const QString& item : items)
        need += QFontMetrics(font)
                    .boundingRect(QRect(x + 13, 0, width - 13, 1000),
                                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item)
                    .height() + 4;
    if (need - 4 > bottom) Overflow(items.join(QLatin1Char(' ')));
    // Said here because look::Paragraph, used for the drawing, records nothing; the local
    // Paragraph would say each item itself.
    for (const QString& item : items) Say(item);
    for (const QString& item : items) {
        p.setBrush(look::Accent);
        p.setPen(Qt::NoPen);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QFontMetrics m(font);
        const int mid = y + m.ascent() / 2 + 2;
        p.drawPolygon(QPolygon({{x + 1, mid}, {x + 4, mid - 3}, {x + 7, mid}, {x + 4, mid + 3}}));
        y += look::Paragraph(p, QRect(x + 13, y, width - 13, 1000), item, font) + 4;
    }
    return y;
}

void Ring(QPainter& p, const QRect& cell, QColor colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 3));
    // Half the 3-pixel pen falls on either side of the line, so moving it out by 1.5 keeps the
    // stroke off the cell: for a cell starting at 110 it covers 107 to 110.
    p.drawRoundedRect(QRectF(cell).adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    p.restore();
}

// Where an example's Thing stands on the cells the page draws (the lead is not drawn).
look::ThingOn ThingOf(const tutorial::WorkedExample& e) {
    // Turns a 1-based column that counts the lead into a 0-based one among the drawn cells. A
    // Thing standing on the lead comes out left of the picture: ScoreNewTile has thingCol 1 and a
    // lead of one cell, giving 1 - 1 - 1 = -1, so PageScoring draws that board without a Thing.
    return {e.thingCol - 1 - static_cast<int>(std::strlen(e.lead)), e.thingRow - 1};
}
look::ThingOn ThingAfter(const tutorial::WorkedExample& e) {
    return {e.thingColAfter - 1 - static_cast<int>(std::strlen(e.lead)), e.thingRowAfter - 1};
}

QImage Scaled(const QImage& img, int width) {
    return img.scaledToWidth(width, Qt::SmoothTransformation);
}

// A mouse pointer with its tag, which must stay on the page; on the page's pages a finger's
// touch there instead (two rings for a long press), since their words speak of fingers.
void Pointer(QPainter& p, QPointF tip, const QString& tag, bool held = false) {
    // The 12, the 10 and the font repeat those of PointerTag in page_painter.cpp, which draws the
    // tag for mouse and finger alike, so a change there must be made here too. The tag's size does
    // not follow the page's shrink: one that runs off the page does so in each attempt and ends up
    // in the final list of overflows.
    const qreal right = tip.x() + 12 + QFontMetricsF(look::Sans(11, true)).horizontalAdvance(tag) + 10;
    if (right > TutorialPageWidth - 2) Overflow(tag);
    Say(tag);
    if (forPage) {
        look::TouchMark(p, tip, tag, held ? 2 : 1);
    } else {
        look::Pointer(p, tip, tag);
    }
}

void PageGoal(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 1, Tutorial::tr("The Goal"));
    Paragraph(p, QRect(Margin, BodyTop + 6, TextWidth, 40),
              Tutorial::tr("Every level is a fresh board of 8 \u00d7 6 tiles. Bring the Thing "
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
    const int sideWidth = TutorialPageWidth - tx - Margin;
    const QFont bold = BoldFont();
    p.setPen(look::Accent);
    p.setFont(FittedLine(bold, Tutorial::tr("Start"), sideWidth));
    p.drawText(tx, y + 12, Say(Tutorial::tr("Start")));
    Paragraph(p, QRect(tx, y + 17, sideWidth, 84),
              Tutorial::tr("The Thing begins on the top-left cell (1,1)."), SmallFont());
    look::Arrow(p, QPointF(tx - 4, y + 8), QPointF(x + 33, y + 12), look::GoldDeep, 2.2);

    p.setPen(look::Accent);
    p.setFont(FittedLine(bold, Tutorial::tr("Goal"), sideWidth));
    p.drawText(tx, y + 118, Say(Tutorial::tr("Goal")));
    Paragraph(p, QRect(tx, y + 123, sideWidth, 68),
              Tutorial::tr("Reach the bottom-right cell (8,6) to finish the level."), SmallFont());
    // The tip comes down on the ring's top edge, right of the cell's middle: 7 * 30 + 18 = 228, in
    // a cell from 210 to 240.
    look::Arrow(p, QPointF(tx - 4, y + 128), QPointF(x + 7 * 30 + 18, y + 5 * 30 - 2),
                look::GoldDeep, 2.2);

    Bullets(p, Margin, 290, TextWidth, FootRule - 2,
            {Either(Tutorial::tr("Left click slides tiles; right click sends the Thing."),
                    Tutorial::tr("A tap slides tiles; a long press sends the Thing.")),
             Tutorial::tr("Finish with as many points as you can: each level has its own best "
                          "score.")},
            BodyFont());
}

void PageSliding(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 2, Tutorial::tr("Sliding Tiles"));
    Paragraph(p, QRect(Margin, BodyTop + 6, TextWidth, 44),
              Either(Tutorial::tr("Left click a tile in the same row or column as the gap. The "
                                  "run of tiles between it and the gap moves one cell toward "
                                  "the gap."),
                     Tutorial::tr("Tap a tile in the same row or column as the gap. The run of "
                                  "tiles between it and the gap moves one cell toward the gap.")),
              BodyFont());
    const int x = 110;
    const tutorial::WorkedExample& slide = tutorial::SlideRun;
    // Both pictures come from SlideRun, but the rings, pointer and arrows below are placed by
    // hand, so a change to that example's cells or click must be carried over to them.
    const QImage before = look::BoardPicture(sheet, thing, slide.rows, ThingOf(slide));
    const QImage after = look::BoardPicture(sheet, thing, slide.after, ThingAfter(slide));
    Place(p, before, x, 100);
    Place(p, after, x, 196);
    for (auto [y, label] : {std::pair{100, Tutorial::tr("Before")}, {196, Tutorial::tr("After")}})
        Caption(p, QRect(Margin, y, x - Margin - 10, 45), label, Qt::AlignRight | Qt::AlignVCenter);

    // The clicked tile and the path of the run.
    Ring(p, QRect(x, 100, 45, 45), look::Gold);
    Pointer(p, QPointF(x + 24, 124), Either(Tutorial::tr("Left click"), Tutorial::tr("Tap")));
    // One arrow for each of the four tiles moved, leaning from its old cell to the next: the first
    // starts at x + 30, in cell 0, and ends at x + 62, in cell 1, which begins at x + 45.
    for (int c = 0; c < 4; ++c)
        look::Arrow(p, QPointF(x + c * 45 + 30, 156), QPointF(x + c * 45 + 62, 188), look::Accent, 2.0);
    Ring(p, QRect(x + 45, 196, 4 * 45, 45), look::Gold);

    Bullets(p, Margin, 258, TextWidth, FootRule - 2,
            {Tutorial::tr("Each slide costs %n point.", nullptr, 1),
             Tutorial::tr("The Thing rides along on its tile."),
             Either(Tutorial::tr("A click on the gap, or on a tile with no gap in its row or "
                                 "column, is refused with a sound."),
                    Tutorial::tr("A tap on the gap, or on a tile with no gap in its row or "
                                 "column, is refused with a sound."))},
            BodyFont());
}

void PageSending(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 3, Tutorial::tr("Sending the Thing"));
    Paragraph(p, QRect(Margin, BodyTop + 6, TextWidth, 40),
              Either(Tutorial::tr("Right click a cell to send the Thing there. It walks one cell "
                                  "at a time, along connected track only."),
                     Tutorial::tr("Long press a cell to send the Thing there. It walks one cell "
                                  "at a time, along connected track only.")),
              BodyFont());
    const int x = Margin + 2, y = 94;
    const QImage route =
        look::BoardPicture(sheet, thing, tutorial::SendRound.rows, ThingOf(tutorial::SendRound));
    Place(p, route, x, y);
    // The walk: right, right, down, right, right.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath walk;
    // Traces SendRound's route "rrdrr" through the middles of its cells, 22 pixels in from each
    // corner: 90 + 22 = 112 is the third column and 45 + 22 = 67 the second row. The points are
    // fixed numbers, so another route in the example needs another path here. The line stops at
    // 190 to leave room for the arrow's head.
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
    Pointer(p, QPointF(x + 206, y + 70),
            Either(Tutorial::tr("Right click"), Tutorial::tr("Long press")), true);

    const int tx = x + 225 + 26;
    Paragraph(p, QRect(tx, y, TutorialPageWidth - tx - Margin, 66),
              Either(Tutorial::tr("The Thing finds its own way: round the corner and on to the "
                                  "clicked cell."),
                     Tutorial::tr("The Thing finds its own way: round the corner and on to the "
                                  "pressed cell.")),
              SmallFont());

    // A refusal: the straight's track does not reach the Thing's side.
    const int y2 = 210;
    // RefusedGap has the same rows and Thing as RefusedUpright, so one picture shows both
    // refusals, with a cross on the tile and another on the gap.
    const QImage refused = look::BoardPicture(sheet, thing, tutorial::RefusedUpright.rows,
                                              ThingOf(tutorial::RefusedUpright));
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
    Paragraph(p, QRect(rx, y2 - 2, TutorialPageWidth - rx - Margin, 60),
              Tutorial::tr("Refused: the upright tile has no track on the Thing's side, and "
                           "the gap has none at all."),
              SmallFont());

    Bullets(p, Margin, 272, TextWidth, FootRule - 2,
            {Tutorial::tr("Track must join on both sides of every step."),
             Tutorial::tr("A cell the Thing cannot reach, or the gap, is refused with a sound."),
             Either(Tutorial::tr("While the Thing walks, clicks on the board are ignored."),
                    Tutorial::tr("While the Thing walks, taps on the board are ignored."))},
            BodyFont());
}

void PageScoring(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 4, Tutorial::tr("Scoring"));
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
    Paragraph(p, QRect(Margin + 80, 58, TextWidth - 80, 34),
              Tutorial::tr("Every level starts with %n points.", nullptr, 100), BoldFont());

    const int iconX = Margin + 2, pointsX = 212, textX = 286;
    // Draws one line of the table, points on the left and wrapped text on the right. Unlike Line
    // it shrinks until the wrapped height fits, starting from SmallFont; the points are drawn at a
    // fixed 16 pixels and not measured.
    auto row = [&](int y, const QString& points, const QString& text) {
        Say(points + QLatin1Char(' ') + text);
        p.setFont(look::Sans(16, true));
        p.setPen(look::Accent);
        p.drawText(QRect(pointsX, y, textX - pointsX - 4, 45), Qt::AlignLeft | Qt::AlignVCenter,
                   points);
        const QRect box(textX, y, TutorialPageWidth - textX - Margin, 45);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        QFont font = SmallFont();
        while (QFontMetrics(font).boundingRect(box, flags, text).height() > box.height()) {
            if (font.pixelSize() <= SmallestPixels) {
                Overflow(text);
                break;
            }
            font.setPixelSize(font.pixelSize() - 1);
        }
        p.setFont(font);
        p.setPen(look::Ink);
        p.drawText(box, flags, text);
    };

    // Sliding: a run moving into the gap, drawn small.
    int y = 92;
    // Three cells scaled to 90 pixels make a picture 30 high; the 7 added to y centres it in the
    // 45-pixel row.
    const QImage slide = Scaled(look::BoardPicture(sheet, thing, tutorial::ScoreSlide.rows), 90);
    Place(p, slide, iconX, y + 7);
    look::Arrow(p, QPointF(iconX + 40, y + 22), QPointF(iconX + 74, y + 22), look::Gold, 2.5);
    row(y, QStringLiteral("\u22121"), Tutorial::tr("for every slide of tiles"));

    // Rows are a 45-pixel cell plus 7 apart: 92, 144, 196 and 248, the last ending at 293, above
    // the closing text at 302.
    y += 52;
    // Drawn without the Thing, which still stands on the lead cell left of this one; the second
    // picture, 89 pixels on, shows it arrived.
    Place(p, look::BoardPicture(sheet, thing, tutorial::ScoreNewTile.rows), iconX, y);
    look::Arrow(p, QPointF(iconX + 52, y + 22), QPointF(iconX + 82, y + 22), look::Accent, 2.5);
    Place(p, look::BoardPicture(sheet, thing, tutorial::ScoreNewTile.after, ThingAfter(tutorial::ScoreNewTile)),
          iconX + 89, y);
    // Written out by hand, not read from ScoreNewTile's points, so the two must be changed
    // together.
    row(y, QStringLiteral("+5"), Tutorial::tr("for each new tile the Thing enters; it turns red"));

    y += 52;
    Place(p, look::BoardPicture(sheet, thing, tutorial::ScoreBonus.rows), iconX, y);
    row(y, QStringLiteral("+10\u202625"), Tutorial::tr("for a bonus tile: the number it shows"));

    y += 52;
    Place(p, look::BoardPicture(sheet, thing, tutorial::ScoreVisited.rows), iconX, y);
    row(y, QStringLiteral("0"), Tutorial::tr("for a visited tile: red tiles score nothing more"));

    Paragraph(p, QRect(Margin, 302, TextWidth, FootRule - 2 - 302),
              Tutorial::tr("The score never drops below 0. A short route with few slides "
                           "scores best."),
              BodyFont());
}

void PageTiles(QPainter& p, const QImage& sheet, const QImage& thing) {
    PageFrame(p, 5, Tutorial::tr("The Tiles"));
    struct Group {
        QString name;
        const char* codes;
    };
    // Sets one line of groups side by side, each as wide as its codes: "BCDE" takes 4 * 45 = 180
    // pixels, so the next group starts 202 further on.
    auto groups = [&](int y, std::initializer_list<Group> items) {
        int x = Margin + 2;
        for (const Group& g : items) {
            const QImage cells = look::BoardPicture(sheet, thing, {g.codes});
            // A caption may reach into the gap beside its pictures, not into the next one's.
            Caption(p, QRect(x - 10, y, cells.width() + 20, 16), g.name);
            Place(p, cells, x, y + 19);
            // Of the 22 pixels between pictures, each neighbour's caption may take 10, leaving 2
            // between captions.
            x += cells.width() + 22;
        }
    };
    groups(48, {{Tutorial::tr("Cross"), "A"},
                {Tutorial::tr("T-junctions"), "BCDE"},
                {Tutorial::tr("Blocker"), "H"}});
    groups(124, {{Tutorial::tr("Straights"), "FG"},
                 {Tutorial::tr("Corners"), "IJK"},
                 {Tutorial::tr("Gap"), "X"}});
    groups(200, {{Tutorial::tr("Bonus straights"), "MNOP"}, {Tutorial::tr("Visited"), "QV"}});

    Paragraph(p, QRect(Margin, 276, TextWidth, FootRule - 2 - 276),
              Tutorial::tr("Each arm of grey track links a tile to its neighbour on that "
                           "side; two tiles join only where both have an arm. A blocker has "
                           "no track, and the gap is the one empty cell that tiles slide "
                           "into. High levels deal more blockers and fewer crosses."),
              BodyFont());
}

// A bar from the first title to the last, with a few titles on the way marked on it; the
// titles are the game's own, and share one size small enough that none touches the next.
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
    // Places along the bar from 0 to 1, which must stay in ascending order: the loop below
    // compares each label only with the one before it.
    const std::pair<qreal, QString> marks[] = {
        {0.0, QCoreApplication::translate("Rating", "Beginner Level 1")},
        {180.0 / 370, QCoreApplication::translate("Rating", "Expert")},
        {240.0 / 370, QCoreApplication::translate("Rating", "Near Genius")},
        {1.0, QCoreApplication::translate("Rating", "Universal Overlord!")},
    };
    QFont font = look::Sans(10, true);
    std::vector<qreal> lefts;
    for (;;) {
        const QFontMetricsF m(font);
        lefts.clear();
        bool apart = true;
        qreal previousRight = -1e9;
        for (const auto& [at, name] : marks) {
            const qreal x = bar.left() + 4 + at * (bar.width() - 8);
            const qreal w = m.horizontalAdvance(name);
            // Centred under its mark, but pushed inward at the ends: the first mark lies near the
            // bar's left end, where half the label would otherwise hang out.
            const qreal left = std::clamp(x - w / 2, bar.left() - 2, bar.right() + 2 - w);
            apart = apart && left >= previousRight + 4 && left >= bar.left() - 2;
            previousRight = left + w;
            lefts.push_back(left);
        }
        if (apart) break;
        // The labels shrink together, from 10 to 9 to 8 pixels; if they still touch at 8, the
        // first title is reported to stand for the lot and the last positions are used.
        if (font.pixelSize() <= SmallestPixels) {
            Overflow(marks[0].second);
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        const qreal x = bar.left() + 4 + marks[i].first * (bar.width() - 8);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, bar.center().y()), 2.5, 2.5);
        p.setPen(look::Ink);
        p.drawText(QPointF(lefts[i], bar.bottom() + 13), marks[i].second);
    }
    p.restore();
}

void PageLevels(QPainter& p) {
    PageFrame(p, 6, Tutorial::tr("Levels and Menus"));
    const QFont body = SmallFont();
    int y = 48;
    // Moves the captured y down as it draws: 18 for the heading, then the paragraph's real height
    // and 7, so a longer translation pushes down everything after it.
    auto section = [&](const QString& head, const QString& text) {
        p.setPen(look::Accent);
        Line(p, QRect(Margin, y, TextWidth, 17), Qt::AlignLeft | Qt::AlignVCenter, head,
             BoldFont());
        y += 18;
        y += Paragraph(p, QRect(Margin, y, TextWidth, 60), text, body) + 7;
    };
    section(Tutorial::tr("25 Levels"),
            Tutorial::tr("Each level deals a new random board. Higher levels bring more blockers "
                         "and fewer crosses, so the track is harder to build."));
    section(Tutorial::tr("Best Scores"),
            Either(Tutorial::tr("Your best score on each level is kept from game to game and "
                                "listed in the main window. Double-click a line to play that "
                                "level."),
                   Tutorial::tr("Your best score on each level is kept from game to game and "
                                "listed in the main window. Double-tap a line to play that "
                                "level.")));
    // Both titles are given in a single arg call, so a place marker such as %2 inside the first
    // could not be taken for the place of the second.
    section(Tutorial::tr("Ratings"),
            Tutorial::tr("The average of your 25 best scores earns a title, from \u201c%1\u201d "
                         "all the way up to \u201c%2\u201d")
                .arg(QCoreApplication::translate("Rating", "Beginner Level 1"),
                     QCoreApplication::translate("Rating", "Universal Overlord!")));

    RatingLadder(p, y);
    y += 38;

    p.setPen(look::Accent);
    Line(p, QRect(Margin, y, TextWidth, 17), Qt::AlignLeft | Qt::AlignVCenter,
         Tutorial::tr("Menus and Shortcuts"), BoldFont());
    y += 21;
    // The order counts: Exit is removed by its index, 4, for the page's edition, and entries fill
    // two columns from left to right. The empty key marks a command shown without a shortcut,
    // which gets no key cap.
    std::vector<std::pair<QString, QString>> keys = {
        {Keys(QKeySequence(Qt::CTRL | Qt::Key_R)), Command("mnuGame", "&Restart This Level")},
        {Keys(QKeySequence(Qt::CTRL | Qt::Key_J)), Command("mnuGame", "&Jump to Level")},
        {Keys(QKeySequence(Qt::CTRL | Qt::Key_S)), Tutorial::tr("Sound Effects on or off")},
        {Keys(QKeySequence(Qt::Key_F1)), Command("mnuHelp", "&Tutorial")},
        {Keys(QKeySequence(Qt::CTRL | Qt::Key_X)), Command("mnuFile", "E&xit")},
        {QString(), Tutorial::tr("%1 (%2 menu)")
                        .arg(Command("mnuGame", "Reset All Scores"), Command("MenuBar", "&Game"))},
    };
    // The shortcuts' table needs three rows above the rule at the foot.
    if (y + 2 * 26 + 20 > FootRule - 2) Overflow(Tutorial::tr("Menus and Shortcuts"));
    // The page cannot close its own tab, so it has no Exit.
    if (forPage) keys.erase(keys.begin() + 4);
    const QFont keyFont = look::Sans(11, true);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        // Entry 4 goes to column 0 of row 2, so six entries, or five without Exit, both take three
        // rows, the last at y + 52.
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
            p.setPen(look::Ink);
            Line(p, QRect(kx + 1, rowY, 48, 19), Qt::AlignCenter, key, keyFont);
            textX = kx + 58;
        }
        p.setPen(look::Ink);
        // Up to the next column, or the page's margin.
        const int right = col == 0 ? Margin + 205 - 6 : TutorialPageWidth - Margin;
        Line(p, QRect(textX, rowY, right - textX, 20), Qt::AlignLeft | Qt::AlignVCenter, what,
             body);
    }
}

void PaintPage(QPainter& p, int page, const QImage& sheet, const QImage& thing) {
    switch (page) {
        case 1: PageGoal(p, sheet, thing); break;
        case 2: PageSliding(p, sheet, thing); break;
        case 3: PageSending(p, sheet, thing); break;
        case 4: PageScoring(p, sheet, thing); break;
        case 5: PageTiles(p, sheet, thing); break;
        // Page 6, and also a number outside 1 to 6, since page is not checked here.
        default: PageLevels(p); break;
    }
}

}  // namespace

// Makes up to four attempts, with shrink from 0 to 3, and returns the first picture without
// overflows, or else the last one made. Titles and captions choose their size without regard to
// shrink, so one that cannot fit even at its smallest takes the page through all four attempts and
// leaves its running text at the smallest size too. Both overflows and words may be null when the
// caller has no use for them.
QImage PaintTutorialPage(int page, const QImage& sheet, const QImage& thing,
                         QStringList* overflows, TutorialEdition edition, QStringList* words) {
    // The running text at its own size if it fits, else a pixel smaller at a time, the whole
    // page together so its paragraphs keep one size.
    PageFit attempt;
    QImage img;
    forPage = edition == TutorialEdition::Page;
    QStringList heard;
    for (attempt.shrink = 0; attempt.shrink <= 3; ++attempt.shrink) {
        // An earlier attempt's texts must go, or a page that fits at a smaller size would still
        // count as overflowing; heard is cleared likewise, or it would hold the page's words once
        // per attempt.
        attempt.overflows.clear();
        heard.clear();
        said = &heard;
        // A new image each time, so nothing of the larger text shows through. The painter below is
        // scoped to the loop body and so is finished with img before it is replaced or returned.
        img = QImage(TutorialPageWidth, TutorialPageHeight, QImage::Format_RGB32);
        QPainter p(&img);
        fit = &attempt;
        PaintPage(p, page, sheet, thing);
        // Both pointers lead to locals of this function, so they must not outlive the attempt.
        fit = nullptr;
        said = nullptr;
        if (attempt.overflows.isEmpty()) break;
    }
    forPage = false;
    // Empty when the page fitted; otherwise what still overflowed at the last size tried.
    if (overflows) *overflows = attempt.overflows;
    if (words) *words = heard;
    return img;
}

}  // namespace tumbix
