// SPDX-License-Identifier: MIT
// The game played with key events alone: the cursor, Space and Return on the board as the mouse
// buttons, Home and End, the edges, nothing during a walk, and Tab to the score list, where
// Return plays the highlighted level.
#include <gtest/gtest.h>

#include <QTest>

#include "assets/tile_sheet.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

class Keyboard : public GameDir {
protected:
    // A key goes where a player's would: to the widget with the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    Cell CursorCell() const { return {form->game().cursor.col, form->game().cursor.row}; }

    // What cell i shows at pixel (x, y), and what the tile sheet has there for its code.
    QRgb Shown(int i, int x, int y) const { return form->imgTile[i]->grab().toImage().pixel(x, y); }
    QRgb SheetPixel(int i, int x, int y) const {
        static const QImage sheet = ToQImage(DrawTileSheet());
        const QPoint clip = form->imgTile[i]->clip();
        return sheet.pixel(clip.x() + x, clip.y() + y);
    }
    bool FrameDrawn(int i) const {
        return Shown(i, 1, 1) == qRgb(255, 255, 255) && Shown(i, 3, 22) == qRgb(0, 0, 0) &&
               Shown(i, 43, 43) == qRgb(255, 255, 255);
    }
};

TEST_F(Keyboard, TheCursorIsHiddenUntilAnArrowAndGoesAtAClick) {
    OpenShown();
    EXPECT_EQ(QApplication::focusWidget(), form->board);
    EXPECT_FALSE(form->board->cursorShown());
    EXPECT_EQ(Shown(0, 1, 1), SheetPixel(0, 1, 1));  // the designed look
    EXPECT_FALSE(FrameDrawn(0));

    Press(Qt::Key_Right);  // the first arrow only shows the cursor, on the Thing's cell
    EXPECT_EQ(CursorCell(), (Cell{1, 1}));
    EXPECT_TRUE(FrameDrawn(0));
    // The frame keeps to the rim: the Thing and the tile's middle are untouched.
    EXPECT_EQ(Shown(5, 22, 22), SheetPixel(5, 22, 22));
    EXPECT_EQ(Shown(0, 6, 6), SheetPixel(0, 6, 6));

    QTest::mouseClick(form->imgTile[20], Qt::MiddleButton, {}, QPoint(22, 22));
    EXPECT_FALSE(form->board->cursorShown());
    EXPECT_FALSE(FrameDrawn(0));
    EXPECT_EQ(Shown(0, 1, 1), SheetPixel(0, 1, 1));
}

TEST_F(Keyboard, ArrowsStopAtTheEdgesHomeFindsTheThingEndTheGoal) {
    OpenShown();
    LayBoard(*form, SmallBoard, 2, 1);
    const struct {
        Qt::Key key;
        Cell expected;
    } steps[] = {
        {Qt::Key_Up, {1, 1}},  // shown where the level put it
        {Qt::Key_Left, {1, 1}}, {Qt::Key_Up, {1, 1}},    {Qt::Key_Down, {1, 2}},
        {Qt::Key_End, {8, 6}},  {Qt::Key_Right, {8, 6}}, {Qt::Key_Down, {8, 6}},
        {Qt::Key_Left, {7, 6}}, {Qt::Key_Home, {2, 1}},
    };
    for (const auto& s : steps) {
        Press(s.key);
        EXPECT_EQ(CursorCell(), s.expected) << s.key;
        EXPECT_TRUE(FrameDrawn(CellIndex(s.expected.col, s.expected.row))) << s.key;
    }
    // Keys that only move the cursor change nothing on the board.
    EXPECT_EQ(form->game().board.Text().substr(0, 8), "QWGHHHHH");
}

TEST_F(Keyboard, SpaceSlidesAndReturnWalksAsTheMouseButtonsDoAndNothingDuringTheWalk) {
    OpenShown();
    LayBoard(*form, SmallBoard, 1, 1);
    Game& g = form->game();

    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) Press(key);  // to (1,3)
    Press(Qt::Key_Space);  // the blocker below the gap slides up into it
    EXPECT_EQ(g.board(1, 2), 'H');
    EXPECT_EQ(g.board(1, 3), 'X');
    EXPECT_EQ(form->lblScore->text(), "99");
    EXPECT_EQ(form->sndFX[1]->Mode(), WaveChannel::ModePlaying);

    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) Press(key);  // to (3,1)
    Press(Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter is Return too
    ASSERT_TRUE(form->tmrMoveThing->isActive());
    const std::string during = g.board.Text();
    Press(Qt::Key_Return);
    Press(Qt::Key_Home);
    Press(Qt::Key_Space);  // would slide the Thing's cell down into the gap
    EXPECT_EQ(g.board.Text(), during);
    EXPECT_NE(form->sndFX[0]->Mode(), WaveChannel::ModePlaying);

    ASSERT_TRUE(WaitFor([&] { return !form->tmrMoveThing->isActive(); }));
    EXPECT_EQ(g.thingCol, 3);
    EXPECT_EQ(form->lblScore->text(), "109");
    EXPECT_EQ(form->imgThing->pos(), form->imgTile[2]->pos() + QPoint(8, 8));

    Press(Qt::Key_Home);
    Press(Qt::Key_Return);  // on the Thing itself: refused, as a right click on it is
    EXPECT_EQ(form->sndFX[0]->Mode(), WaveChannel::ModePlaying);
    EXPECT_FALSE(form->tmrMoveThing->isActive());
}

TEST_F(Keyboard, TabGoesToTheListWhereReturnPlaysTheHighlightedLevel) {
    OpenShown();
    ASSERT_EQ(QApplication::focusWidget(), form->board);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->lstScores);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->board);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->lstScores);

    Press(Qt::Key_Down);
    EXPECT_EQ(form->lstScores->currentRow(), 1);
    EXPECT_EQ(form->game().curLevel, 1);  // the highlight alone starts nothing
    Press(Qt::Key_Return);
    EXPECT_EQ(form->game().curLevel, 2);
    EXPECT_EQ(form->lblDifficulty->text(), "2");
    // The new level's board has the keys again.
    EXPECT_EQ(QApplication::focusWidget(), form->board);
    Press(Qt::Key_Right);
    EXPECT_TRUE(form->board->cursorShown());
}

}  // namespace
}  // namespace tumbix::ui::testing
