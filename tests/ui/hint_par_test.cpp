// SPDX-License-Identifier: MIT
// Hint in the main window (the cursor's frame on the cell, the words, the cost, nothing during a
// walk, Space and Return carrying it out) and par: found beside the game after a level start and
// shown in the end-of-level box below its designed texts.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolTip>

#include "levels/par.h"
#include "ui/frm_eogame.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

// The top row and the last column lead to the goal, but for a piece that sits beside the gap:
// walk to (8,3), slide the piece in, walk on.
const std::vector<std::string> OneSlide = {"WGGGGGGC", "HHHHHHHF", "HHHHHHHF",
                                           "HHHHHHFX", "HHHHHHHF", "HHHHHHHJ"};

class HintInWindow : public GameDir {
protected:
    void Press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    QRgb Shown(int i, int x, int y) const { return form->imgTile[i]->grab().toImage().pixel(x, y); }
    bool FrameDrawn(int i) const {
        return Shown(i, 1, 1) == qRgb(255, 255, 255) && Shown(i, 3, 22) == qRgb(0, 0, 0);
    }
};

TEST_F(HintInWindow, ShowsTheNextClickCostsFiveAndTheKeysCarryItOut) {
    OpenShown();
    LayBoard(*form, OneSlide, 1, 1);
    Game& g = form->game();
    g.score = 100;

    Press(Qt::Key_H);  // the menu's shortcut
    const int16_t walkTo = CellIndex(8, 3);
    EXPECT_TRUE(form->board->cursorShown());
    EXPECT_EQ(form->board->cursorCell(), walkTo);
    EXPECT_TRUE(FrameDrawn(walkTo));
    EXPECT_EQ(form->imgTile[walkTo]->toolTip(), "Right click column 8, row 3");
    EXPECT_EQ(form->imgTile[walkTo]->accessibleDescription(), "Right click column 8, row 3");
    EXPECT_EQ(form->lblScore->text(), "95");

    Press(Qt::Key_Return);
    ASSERT_TRUE(form->tmrMoveThing->isActive());
    Press(Qt::Key_H);  // during the walk: nothing, not even the cost
    EXPECT_EQ(form->board->cursorCell(), walkTo);
    ASSERT_TRUE(WaitFor([&] { return !form->tmrMoveThing->isActive(); }));
    EXPECT_EQ(g.score, 95 + 9 * 5);

    form->mnuHint->trigger();  // the same from the menu
    const int16_t slide = CellIndex(7, 4);
    EXPECT_EQ(form->board->cursorCell(), slide);
    EXPECT_TRUE(FrameDrawn(slide));
    EXPECT_EQ(form->imgTile[slide]->toolTip(), "Left click column 7, row 4");
    EXPECT_EQ(g.score, 135);
    Press(Qt::Key_Space);
    EXPECT_EQ(g.board(7, 4), GapCode);
    EXPECT_EQ(g.score, 134);
    // The old hint's words went with it.
    EXPECT_EQ(form->imgTile[walkTo]->toolTip(), "");
}

TEST_F(HintInWindow, TheMenuCommandIsGameHintWithShortcutH) {
    Open();
    EXPECT_EQ(form->mnuHint->text(), "&Hint");
    EXPECT_EQ(form->mnuHint->shortcut(), QKeySequence(Qt::Key_H));
    EXPECT_TRUE(form->mnuGame->actions().contains(form->mnuHint));
}

TEST_F(HintInWindow, ParIsFoundBesideTheGameAfterALevelStart) {
    OpenShown();
    Game& g = form->game();
    const uint32_t started = g.levelStarts;
    // The board takes clicks at once; par comes later, for the board as it started.
    EXPECT_FALSE(g.par.done);
    ASSERT_TRUE(WaitFor([&] { return g.par.done; }, 30000));
    EXPECT_EQ(g.levelStarts, started);
    EXPECT_EQ(ParLine(g.par).rfind("Par for this board: ", 0), 0u);
}

TEST_F(HintInWindow, EndOfLevelBoxShowsParBelowItsTexts) {
    Open();
    const EndOfLevelReport report{"End of Level 3", "287", "Genius", "You beat it!", "Average", true,
                                  "Par for this board: 312"};
    frmEOGame dialog(form.get(), report);
    dialog.show();
    EXPECT_EQ(dialog.lblPar->text(), "Par for this board: 312");
    EXPECT_TRUE(dialog.lblPar->isVisible());
    const QRect par = dialog.lblPar->geometry();
    const QRect texts = dialog.fraAllLevels->geometry();
    EXPECT_GE(par.top(), texts.bottom());
    EXPECT_LE(par.bottom(), dialog.cmdTryAgain->geometry().top());
    // Its words fit the line.
    EXPECT_LE(dialog.lblPar->fontMetrics().horizontalAdvance(dialog.lblPar->text()), par.width());
}

}  // namespace
}  // namespace tumbix::ui::testing
