// SPDX-License-Identifier: MIT
// The Game menu's board codes and today's board in the window: the clipboard, the Play Board
// Code dialog, Try Again on a code's board, a refused code, and [Daily] in the settings file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "board/board_code.h"
#include "board/daily_board.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "levels/daily_scores.h"
#include "levels/level_control.h"
#include "levels/shared_boards.h"
#include "ui/frm_board_code.h"
#include "ui/frm_eogame.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

class SharedBoards : public GameDir {
protected:
    // Slides a tile in line with the gap, so that the board in play differs from its start.
    void SlideOnce() {
        Game& g = form->game();
        const Cell gap = CellFromIndex(static_cast<int16_t>(g.board.Text().find(GapCode)));
        const int16_t col = gap.col == 8 ? 7 : static_cast<int16_t>(gap.col + 1);
        SlideTiles(g, CellIndex(col, gap.row));
    }

    // Opens Play Board Code from the menu; `act` works the dialog while it is open.
    void PlayCodeFromMenu(const std::function<void(frmBoardCode*)>& act) {
        WhenModal dialog([&](QWidget* modal) { act(static_cast<frmBoardCode*>(modal)); });
        form->mnuPlayBoardCode->trigger();
        EXPECT_FALSE(dialog.missed);
        EXPECT_FALSE(dialog.stuck);
    }

    // The Thing reaches the goal with this score; `button` answers the end-of-level box.
    void FinishLevel(int16_t score, QPushButton* frmEOGame::*button) {
        Game& g = form->game();
        MoveThingTo(g, 8, 6);
        g.score = score;
        WhenModal dialog([&](QWidget* modal) {
            captions.push_back(modal->windowTitle().toStdString());
            comments.push_back(static_cast<frmEOGame*>(modal)->lblComment->text().toStdString());
            (static_cast<frmEOGame*>(modal)->*button)->click();
        });
        CheckLevelDone(g);
        EXPECT_FALSE(dialog.missed);
    }

    std::vector<std::string> captions;
    std::vector<std::string> comments;
};

TEST_F(SharedBoards, copy_then_play_starts_the_same_board_and_try_again_keeps_it) {
    OpenShown();
    Game& g = form->game();
    form->lstScores->setCurrentRow(5);
    PlayListedLevel(g, 5);
    const std::string start = g.board.Text();
    SlideOnce();
    form->mnuCopyBoardCode->trigger();
    const std::string code = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(code, CurrentBoardCode(g));
    ASSERT_TRUE(LooksLikeBoardCode(code)) << code;

    form->mnuRestartLevel->trigger();
    ASSERT_NE(g.board.Text(), start);
    std::string proposed;
    PlayCodeFromMenu([&](frmBoardCode* d) {
        proposed = d->txtCode->text().toStdString();
        EXPECT_EQ(d->windowTitle(), "Play Board Code");
        d->cmdOK->click();
    });
    EXPECT_EQ(proposed, code);
    EXPECT_EQ(g.board.Text(), start);
    EXPECT_EQ(form->lblDifficulty->text(), "6");
    EXPECT_EQ(form->lblScore->text(), "100");
    EXPECT_TRUE(boxes.empty());

    FinishLevel(150, &frmEOGame::cmdTryAgain);
    EXPECT_EQ(captions.back(), "End of Level 6");
    EXPECT_EQ(g.board.Text(), start);
    EXPECT_EQ(g.thingCol, 1);
    EXPECT_EQ(form->lstScores->item(5)->text(), "Level  6     150");

    FinishLevel(120, &frmEOGame::cmdNextLevel);
    EXPECT_EQ(form->lblDifficulty->text(), "7");
}

TEST_F(SharedBoards, typed_code_with_enter_and_cancel) {
    OpenShown();
    Game& g = form->game();
    const DailyBoard other = DrawDailyBoard({2030, 5, 17});
    const std::string code = *BoardCode(other.level, other.board);
    QGuiApplication::clipboard()->setText("not a code");
    PlayCodeFromMenu([&](frmBoardCode* d) {
        EXPECT_EQ(d->txtCode->text(), "");  // the clipboard's text is no code
        QTest::keyClicks(d->txtCode, QString::fromStdString(code).toLower());
        QTest::keyClick(d->txtCode, Qt::Key_Return);
    });
    EXPECT_EQ(g.board.Text(), other.board.Text());
    EXPECT_EQ(g.curLevel, other.level);

    const std::string board = g.board.Text();
    PlayCodeFromMenu([](frmBoardCode* d) {
        d->txtCode->setText("1-0000000000000000000000000000000000000000");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(g.board.Text(), board);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SharedBoards, a_bad_code_shows_the_message_and_changes_nothing) {
    OpenShown();
    Game& g = form->game();
    SlideOnce();
    const std::string board = g.board.Text();
    const QString level = form->lblDifficulty->text();
    std::string bad = CurrentBoardCode(g);
    bad[bad.size() - 3] = bad[bad.size() - 3] == 'Z' ? 'Y' : 'Z';
    QGuiApplication::clipboard()->setText(QString::fromStdString(bad));
    PlayCodeFromMenu([](frmBoardCode* d) { d->cmdOK->click(); });  // the proposed, mistyped code
    PlayCodeFromMenu([](frmBoardCode* d) {
        d->txtCode->setText("30-");
        d->cmdOK->click();
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], DecodeBoardCode(bad).error);
    EXPECT_EQ(boxes[1], "A board code has 40 letters and digits after the dash; this one has 0.");
    EXPECT_EQ(g.board.Text(), board);
    EXPECT_EQ(form->lblDifficulty->text(), level);
}

TEST_F(SharedBoards, todays_board_keeps_31_days_in_daily_and_every_other_line) {
    const CalendarDate today = LocalDateToday();
    const auto daysBefore = [&](int days) {
        // Back from today one day at a time; the calendar's own reading of each date checks it.
        CalendarDate d = today;
        for (int i = 0; i < days; ++i) {
            if (--d.day == 0) {
                if (--d.month == 0) {
                    d.month = 12;
                    --d.year;
                }
                d.day = 31;
                while (!ParseDate(DateText(d))) --d.day;
            }
        }
        return DateText(d);
    };
    const std::string before =
        "; my notes\r\n"
        "[Mine]\r\nkeep = this \r\n\r\n"
        "[Daily]\r\n" +
        daysBefore(31) + "=90\r\n" + daysBefore(30) + "=95\r\n" + daysBefore(400) +
        "=300\r\nnot-a-date=1\r\n" + DateText(today) +
        "=40\r\n"
        "[Other]\r\nx=1";
    WriteIni(before);
    OpenShown();
    Game& g = form->game();
    const DailyBoard daily = DrawDailyBoard(today);
    form->mnuTodaysBoard->trigger();
    EXPECT_EQ(g.board.Text(), daily.board.Text());
    EXPECT_EQ(form->lblDifficulty->text(), QString::number(daily.level));

    FinishLevel(287, &frmEOGame::cmdQuit);
    EXPECT_EQ(captions.back(), "End of Level " + std::to_string(daily.level) + ", Today's Board " +
                                   DateText(today));
    EXPECT_EQ(comments.back(), "You beat your previous score for today's board (40)!");
    EXPECT_EQ(exits, std::vector<int>{0});

    // The run's own lines (placement, last level) come after the file's; all that stood before
    // is there as it was, but for the two old dates and the raised best.
    const std::string after = ReadText(IniPath());
    const std::string kept =
        "; my notes\r\n"
        "[Mine]\r\nkeep = this \r\n\r\n"
        "[Daily]\r\n" +
        daysBefore(30) + "=95\r\nnot-a-date=1\r\n" + DateText(today) +
        "=287\r\n"
        "[Other]\r\nx=1\r\n";
    EXPECT_EQ(after.substr(0, kept.size()), kept) << after;
    // The levels' own bests took nothing from today's board.
    EXPECT_EQ(after.find("L" + std::to_string(daily.level) + "="), std::string::npos) << after;
}

}  // namespace
}  // namespace tumbix::ui::testing
