// SPDX-License-Identifier: MIT
// The windows at other display settings, each run in a process of its own by CTest: at device
// pixel ratio 2 every picture is its pixels doubled, nothing blended; at a font DPI of 144 on a
// 1280 x 1024 screen every window lies wholly on the screen and keeps its designed proportions.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "assets/cursor_frame.h"
#include "assets/icon.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "ui/frm_about.h"
#include "ui/frm_eogame.h"
#include "ui/frm_jump.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

// A picture in many colours whose neighbouring pixels all differ, so that any blending shows.
QImage Pattern(int w, int h) {
    QImage picture(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, (i * 37) & 255, 255 - i));
    picture.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, uint((x * 7 + y * 13) & 255));
    return picture;
}

// Device pixels of `shot` from (atX, atY) that are not the picture's pixel at half their place.
int NotDoubled(const QImage& shot, int atX, int atY, const QImage& picture) {
    int wrong = 0;
    for (int y = 0; y < picture.height() * 2; ++y)
        for (int x = 0; x < picture.width() * 2; ++x)
            if (shot.pixel(atX + x, atY + y) != picture.pixel(x / 2, y / 2)) ++wrong;
    return wrong;
}

class DoubleScale : public GameDir {
protected:
    void SetUp() override {
        GameDir::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0)
            << "run with QT_SCALE_FACTOR=2";
    }
};

// The keyboard cursor's frame too, on the cell beside the Thing.
TEST_F(DoubleScale, TheBoardIsTheTileSheetWithEveryPixelDoubled) {
    OpenShown();
    QTest::keyClick(form->board, Qt::Key_Right);  // shows the cursor on the Thing's cell
    QTest::keyClick(form->board, Qt::Key_Right);
    ASSERT_TRUE(form->board->cursorShown());
    const int16_t cursor = form->board->cursorCell();
    const QImage sheet = ToQImage(DrawTileSheet()).convertToFormat(QImage::Format_RGB32);
    const QImage thing = ToQImage(DrawThing()).convertToFormat(QImage::Format_RGB32);
    const IndexedImage frame = DrawCursorFrame();
    const QImage shot = form->board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(720, 540));
    const Game& g = form->game();
    for (int16_t i = 0; i < CellCount; ++i) {
        const Cell cell = CellFromIndex(i);
        const QPoint clip = form->imgTile[i]->clip();
        QImage expected = sheet.copy(clip.x(), clip.y(), 45, 45);
        if (cell.col == g.thingCol && cell.row == g.thingRow) {
            for (int y = 0; y < 29; ++y)
                for (int x = 0; x < 29; ++x) expected.setPixel(8 + x, 8 + y, thing.pixel(x, y));
        }
        for (int y = 0; y < 45 && i == cursor; ++y) {
            for (int x = 0; x < 45; ++x) {
                const Rgb c = frame.At(x, y);
                if (frame.Index(x, y) != CursorClear) expected.setPixel(x, y, qRgb(c.r, c.g, c.b));
            }
        }
        EXPECT_EQ(NotDoubled(shot, 90 * (cell.col - 1), 90 * (cell.row - 1), expected), 0)
            << "cell " << i;
    }
}

TEST_F(DoubleScale, TheBackgroundTheTutorialPageAndTheIconAreDoubledToo) {
    const QImage background = Pattern(559, 365);
    const QImage page = Pattern(431, 355);
    ASSERT_TRUE(background.save(QString::fromStdString((dir / "KWBG_256.BMP").string()), "BMP"));
    ASSERT_TRUE(page.save(QString::fromStdString((dir / "Hlp1_256.bmp").string()), "BMP"));
    OpenShown();
    const QImage shot = form->background->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1118, 730));
    EXPECT_EQ(NotDoubled(shot, 0, 0, background.convertToFormat(QImage::Format_RGB32)), 0);

    form->mnuTutorial->trigger();
    ImageControl* hlp = form->tutorial()->imgHlp;
    const QImage pageShot = hlp->grab().toImage();
    const QPoint inside = hlp->contentsRect().topLeft() * 2;
    EXPECT_EQ(
        NotDoubled(pageShot, inside.x(), inside.y(), page.convertToFormat(QImage::Format_RGB32)),
        0);

    // Compared premultiplied: the transparent pixels' colour does not count.
    const QImage icon = IconToQImage(DrawIcon())
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .convertToFormat(QImage::Format_ARGB32);
    const QImage iconShot = form->windowIcon().pixmap(QSize(32, 32), 2.0).toImage();
    ASSERT_EQ(iconShot.size(), QSize(64, 64));
    EXPECT_EQ(NotDoubled(iconShot.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .convertToFormat(QImage::Format_ARGB32),
                         0, 0, icon),
              0);
}

class FontDpi144 : public GameDir {
protected:
    void SetUp() override {
        GameDir::SetUp();
        QScreen* screen = QGuiApplication::primaryScreen();
        // Qt rounds the font DPI's ratio of 1.5 up to 2 and keeps a logical DPI of 72.
        ASSERT_EQ(screen->devicePixelRatio(), 2.0) << "run with QT_FONT_DPI=144";
        ASSERT_EQ(screen->geometry().size(), QSize(640, 512)) << "on a 1280 x 1024 screen";
    }
    // The window as placed and the size it was laid out at, with its fonts' pixel heights as
    // designed (points at 96 DPI).
    void ExpectOnScreenAsDesigned(QWidget* window, QSize client, const char* name) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << name << " at " << window->frameGeometry().x() << "," << window->frameGeometry().y()
            << " size " << window->frameGeometry().width() << "x"
            << window->frameGeometry().height();
        EXPECT_EQ(window->size(), client) << name;
    }
    static double DesignPixels(const QFont& font) {
        return font.pointSizeF() * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72;
    }
};

TEST_F(FontDpi144, EveryWindowLiesOnTheScreenAndKeepsItsDesignedPixels) {
    OpenShown();
    ExpectOnScreenAsDesigned(form->client, QSize(559, 365), "the board's client area");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form->frameGeometry()))
        << "main window at " << form->x() << "," << form->y();
    EXPECT_NEAR(DesignPixels(form->lblScore->font()), 9.75 * 96 / 72, 1e-6);

    frmEOGame end(form.get(), {"End of Level 1", "100", "Average", "", "Beginner", true, "Par for this board: 300"});
    end.show();
    ExpectOnScreenAsDesigned(&end, QSize(443, 260), "end of level");
    EXPECT_NEAR(DesignPixels(end.lblScoreCaption->font()), 8.25 * 96 / 72, 1e-6);
    EXPECT_NEAR(DesignPixels(end.cmdTryAgain->font()), 8.25 * 96 / 72, 1e-6);

    frmJump jump(form.get(), 1);
    jump.show();
    ExpectOnScreenAsDesigned(&jump, QSize(373, 240), "jump");
    EXPECT_NEAR(DesignPixels(jump.btnNewLevel[0]->font()), 8.25 * 96 / 72, 1e-6);

    frmAbout about(form.get());
    about.show();
    ExpectOnScreenAsDesigned(&about, QSize(421, 334), "about");
    EXPECT_NEAR(DesignPixels(about.lblTitle->font()), 18 * 96 / 72.0, 1e-6);

    form->mnuTutorial->trigger();
    ExpectOnScreenAsDesigned(form->tutorial(), QSize(523, 372), "tutorial");
    EXPECT_NEAR(DesignPixels(form->tutorial()->btnNext->font()), 8.25 * 96 / 72, 1e-6);
}

}  // namespace
}  // namespace tumbix::ui::testing
