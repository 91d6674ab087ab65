// SPDX-License-Identifier: MIT
// Display scaling at the designed 15 twips per pixel and at 12: controls land back on their
// designed pixels, fonts keep their pixel height, windows get the extra 200 twips.
#include <gtest/gtest.h>

#include <QLabel>

#include "ui/scaling.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

class Scaling : public GameDir {};

TEST_F(Scaling, ScaleControlMovesAndSizesByTheFactor) {
    struct Case { double tpp; double left, top, width, height, font; };
    // Laid out at (50, 90) 155 x 145 with a 9.75-point font.
    const Case cases[] = {{15, 50, 90, 155, 145, 9.75}, {12, 50, 90, 155, 145, 7.8}};
    for (const Case& c : cases) {
        OverrideScreen(ScreenMetrics{c.tpp, 1024 * c.tpp, 768 * c.tpp});
        ScaleFactor = ScreenScaleFactor();
        QWidget parent;
        QLabel label(&parent);
        label.setFont(DesignFont("Courier New", 9.75, true));
        Control control(&label, 50, 90, 155, 145);
        ScaleControlFull(control);
        EXPECT_DOUBLE_EQ(control.Get("Left"), c.left);
        EXPECT_DOUBLE_EQ(control.Get("Top"), c.top);
        EXPECT_DOUBLE_EQ(control.Get("Width"), c.width);
        EXPECT_DOUBLE_EQ(control.Get("Height"), c.height);
        EXPECT_NEAR(control.Get("FontSize"), c.font, 1e-9);
        EXPECT_EQ(label.geometry(), QRect(50, 90, 155, 145));

        Control image(new QLabel(&parent), 50, 90);
        ScaleControlPos(image);
        EXPECT_DOUBLE_EQ(image.Get("Left"), 50);
    }
}

TEST_F(Scaling, PositionOnlyLeavesFontAndSizeAlone) {
    OverrideScreen(ScreenMetrics{12, 1024 * 12, 768 * 12});
    ScaleFactor = 0.8;
    QWidget parent;
    QLabel label(&parent);
    label.setFont(DesignFont("Courier New", 9.75, false));
    Control control(&label, 50, 100, 40, 20);
    // Stored 750 twips from the left: 62.5 pixels at 12 twips per pixel.
    EXPECT_DOUBLE_EQ(control.Get("Left"), 62.5);
    ScaleControlPos(control);
    EXPECT_DOUBLE_EQ(control.Get("Left"), 50);
    EXPECT_DOUBLE_EQ(control.Get("Top"), 100);
    EXPECT_DOUBLE_EQ(control.Get("Width"), 50);
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 9.75);
}

TEST_F(Scaling, FormSizeAndCentring) {
    struct Case { double factor; double height, width; };
    const Case cases[] = {{1.0, 5200 + 200, 8385}, {0.8, 5200 * 0.8 + 160, 8385 * 0.8}};
    for (const Case& c : cases) {
        OverrideScreen(ScreenMetrics{15 * c.factor, 4000, 3000});
        ScaleFactor = c.factor;
        QWidget window;
        FormFrame frame(&window);
        frame.Set("Height", 5200);
        frame.Set("Width", 8385);
        ScaleFormSize(frame);
        EXPECT_NEAR(frame.Get("Height"), c.height, 1e-3);
        EXPECT_NEAR(frame.Get("Width"), c.width, 1e-3);
        // Larger than the screen: at its top-left corner rather than off its edges.
        CenterForm(frame);
        EXPECT_EQ(window.pos(), QPoint(0, 0));
    }
}

// A window is centred on the size it really has, and a stored placement partly off the screen
// is moved the least way that puts the window wholly on it.
TEST_F(Scaling, WindowsAreCentredOnTheirRealSizeAndKeptOnTheScreen) {
    OverrideScreen(ScreenMetrics{15, 1024 * 15, 768 * 15});
    QWidget window;
    window.setFixedSize(400, 300);
    FormFrame frame(&window);
    CenterForm(frame);
    EXPECT_EQ(window.pos(), QPoint(312, 234));

    const struct {
        int32_t left, top;
        QPoint expected;
    } cases[] = {
        {-120 * 15, 0, {0, 0}},          // partly off the left edge
        {900 * 15, 700 * 15, {624, 468}},  // partly off the right and the bottom
        {100 * 15, 50 * 15, {100, 50}},    // wholly on the screen: as stored
    };
    for (const auto& c : cases) {
        PlaceForm(frame, FormPosition{c.left, c.top});
        EXPECT_EQ(window.pos(), c.expected) << c.left << "," << c.top;
    }
    PlaceForm(frame, std::nullopt);
    EXPECT_EQ(window.pos(), QPoint(312, 234));
}

TEST_F(Scaling, MainWindowKeepsItsDesignedPixelsAtEitherSetting) {
    int heights[2] = {0, 0};
    int i = 0;
    for (double tpp : {15.0, 12.0}) {
        OverrideScreen(ScreenMetrics{tpp, 1280 * tpp, 1024 * tpp});
        form.reset();
        Open();
        EXPECT_DOUBLE_EQ(ScaleFactor, tpp / 15);
        EXPECT_EQ(form->imgTile[1]->mapTo(form->client, QPoint()), QPoint(50, 90));
        EXPECT_EQ(form->imgTile[47]->mapTo(form->client, QPoint()),
                  QPoint(5 + 45 * 7, 90 + 45 * 5));
        EXPECT_EQ(form->imgThing->mapTo(form->client, QPoint()), QPoint(13, 98));
        EXPECT_EQ(form->lstScores->geometry(), QRect(385, 150, 155, 145));
        EXPECT_EQ(form->lblRating->geometry(), QRect(378, 336, 170, 15));
        EXPECT_NEAR(form->lblScore->font().pointSizeF(), 9.75 * tpp / 15, 1e-9);
        form->show();
        EXPECT_EQ(form->client->size(), QSize(559, 365));
        heights[i++] = form->height();
    }
    EXPECT_EQ(heights[0], heights[1]);
}

}  // namespace
}  // namespace tumbix::ui::testing
