// SPDX-License-Identifier: MIT
// Dialogs answered after the request has returned, as the page answers them: the game holds the
// dialog open (the walk waits) until the answer, then goes on as it would have on the spot; an
// answer it no longer waits for (a second one, one for a board that is no longer in play)
// changes nothing.
#include <algorithm>
#include <optional>
#include <string>

#include "board/planner.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/level_control.h"
#include "levels/session.h"
#include "levels/shared_boards.h"
#include "settings/z_always.h"
#include "levels_fixture.h"

namespace tumbix::testing {
namespace {

class LateAnswers : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        screen.holdAnswers = true;
        LoadBestScores(g, ini);
    }

    // A walk of three steps right from (1,1), one step of it taken.
    void StartWalk() {
        g.thingPath = "rrr";
        StartThingWalk(g);
        WalkStep(g);
        ASSERT_EQ(g.thingCol, 2);
    }

    // Ticks under an open dialog: none may move the Thing or eat its route.
    void TicksAreDropped() {
        const int16_t col = g.thingCol;
        const int16_t row = g.thingRow;
        const std::string path = g.thingPath;
        for (int tick = 0; tick < 5; ++tick) WalkStep(g);
        EXPECT_EQ(g.thingCol, col);
        EXPECT_EQ(g.thingRow, row);
        EXPECT_EQ(g.thingPath, path);
    }
};

TEST_F(LateAnswers, JumpDialogAnsweredLaterHoldsTheWalkUntilItsAnswer) {
    const struct {
        const char* name;
        std::optional<int16_t> answer;
        int16_t level;  // the level in play after the answer
    } cases[] = {{"level", int16_t{12}, 12}, {"cancel", int16_t{0}, 9}, {"frame", std::nullopt, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(g, 9);
        StartWalk();
        screen.heldJumpAnswers.clear();

        JumpToLevel(g);

        ASSERT_EQ(screen.heldJumpAnswers.size(), 1u);
        EXPECT_EQ(g.dialogsOpen, 1);
        EXPECT_EQ(g.curLevel, 9);
        TicksAreDropped();

        screen.heldJumpAnswers[0](c.answer);

        EXPECT_EQ(g.dialogsOpen, 0);
        EXPECT_EQ(g.curLevel, c.level);
        if (c.level == 9) {
            // Nothing started: the walk goes on where it stopped.
            WalkStep(g);
            EXPECT_EQ(g.thingCol, 3);
        } else {
            EXPECT_FALSE(g.walkTimer.enabled);
            EXPECT_EQ(g.thingCol, 1);
        }
    }
}

// The end of a level reached by a walk, its box answered later with Jump, whose dialog is
// answered later again: each step goes on from the answer before it.
TEST_F(LateAnswers, EndOfLevelThenJumpContinueFromTheirAnswers) {
    StartLevel(g, 7);
    MoveThingTo(g, 8, 4);
    g.thingPath = "dd";
    StartThingWalk(g);
    WalkStep(g);
    WalkStep(g);  // onto the goal: the box opens and the walk call returns before its answer

    ASSERT_EQ(screen.heldEndChoices.size(), 1u);
    EXPECT_EQ(screen.reports.back().caption, "End of Level 7");
    EXPECT_EQ(g.bestScore[6], g.score);  // recorded as the box loads
    EXPECT_GT(g.score, 0);
    EXPECT_EQ(g.dialogsOpen, 1);
    EXPECT_EQ(g.curLevel, 7);
    EXPECT_EQ(g.thingRow, 6);
    EXPECT_FALSE(g.walkTimer.enabled);

    screen.heldEndChoices[0]("JUMP");

    EXPECT_EQ(g.endChoice, "JUMP");
    ASSERT_EQ(screen.heldJumpAnswers.size(), 1u);
    EXPECT_EQ(screen.log.back(), "jump-dialog 7");
    EXPECT_EQ(g.dialogsOpen, 1);  // the jump dialog's
    EXPECT_EQ(g.curLevel, 7);

    screen.heldJumpAnswers[0](int16_t{12});

    EXPECT_EQ(g.dialogsOpen, 0);
    EXPECT_EQ(g.curLevel, 12);
    EXPECT_EQ(g.score, 100);
    const std::string board = g.board.Text();

    // Second answers of both: nothing more starts.
    screen.heldEndChoices[0]("NEXT");
    screen.heldJumpAnswers[0](int16_t{3});
    EXPECT_EQ(g.curLevel, 12);
    EXPECT_EQ(g.board.Text(), board);
    EXPECT_EQ(g.dialogsOpen, 0);
    EXPECT_EQ(g.endChoice, "JUMP");
}

// A level started while a box was open (which a modal window never lets happen): the box's late
// answer belongs to a board no longer in play, so it starts nothing, but the box is closed.
TEST_F(LateAnswers, AnswerForABoardNoLongerInPlayStartsNothing) {
    const struct {
        const char* name;
        void (*ask)(Game&);
        void (*answer)(RecordingScreen&);
    } cases[] = {
        {"end of level",
         [](Game& g) {
             MoveThingTo(g, 8, 6);
             CheckLevelDone(g);
         },
         [](RecordingScreen& s) { s.heldEndChoices.back()("NEXT"); }},
        {"jump", [](Game& g) { JumpToLevel(g); },
         [](RecordingScreen& s) { s.heldJumpAnswers.back()(int16_t{20}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(g, 5);
        c.ask(g);
        ASSERT_EQ(g.dialogsOpen, 1);
        RestartLevel(g);
        const std::string board = g.board.Text();

        c.answer(screen);

        EXPECT_EQ(g.curLevel, 5);
        EXPECT_EQ(g.board.Text(), board);
        EXPECT_EQ(g.dialogsOpen, 0);
    }
}

TEST_F(LateAnswers, ResetQuestionAnsweredLaterResetsOnce) {
    WriteIni("[Scores]\r\nL1=120\r\n");
    LoadBestScores(g, ini);
    StartLevel(g, 2);
    StartWalk();

    ResetAllScores(g);

    ASSERT_EQ(screen.heldYesNoAnswers.size(), 1u);
    EXPECT_EQ(g.bestScore[0], 120);
    TicksAreDropped();

    screen.heldYesNoAnswers[0](true);

    EXPECT_EQ(g.bestScore[0], 0);
    EXPECT_EQ(screen.listLines[0], LevelListLine(1, 0));
    EXPECT_EQ(g.dialogsOpen, 0);
    StoreGameSettings(g, ini);
    EXPECT_EQ(ini.GetIniInt("Scores", "L1", -1, g.iniFile, false), 0);

    g.bestScore[0] = 90;
    screen.heldYesNoAnswers[0](true);
    EXPECT_EQ(g.bestScore[0], 90);
}

// Play Board Code: the clipboard's text, then the dialog, then the refusal's message, each
// answered later; the dialog stays open from the clipboard's read to the message's OK.
TEST_F(LateAnswers, BoardCodeFlowWaitsForTheClipboardTheDialogAndTheMessage) {
    StartLevel(g, 4);
    const std::string code = CurrentBoardCode(g);
    StartWalk();
    const std::string board = g.board.Text();

    AskForBoardCode(g);
    ASSERT_EQ(screen.heldClipboards.size(), 1u);
    EXPECT_TRUE(screen.codesProposed.empty());
    TicksAreDropped();

    screen.heldClipboards[0](code);
    ASSERT_EQ(screen.codesProposed.size(), 1u);
    EXPECT_EQ(screen.codesProposed[0], code);
    ASSERT_EQ(screen.heldCodeAnswers.size(), 1u);
    EXPECT_EQ(g.dialogsOpen, 1);
    TicksAreDropped();

    screen.heldCodeAnswers[0]("4-ABC");
    ASSERT_EQ(screen.heldMessages.size(), 1u);
    EXPECT_EQ(screen.messages.back(),
              "A board code has 40 letters and digits after the dash; this one has 3.");
    EXPECT_EQ(g.dialogsOpen, 1);
    TicksAreDropped();

    screen.heldMessages[0]();
    EXPECT_EQ(g.dialogsOpen, 0);
    EXPECT_EQ(g.curLevel, 4);

    // The same dialog answered again, now with a good code: it was answered, so nothing plays.
    screen.heldCodeAnswers[0](code);
    EXPECT_EQ(screen.heldMessages.size(), 1u);
    EXPECT_EQ(g.thingCol, 2);  // where the walk stopped, on the same board: no level started
    EXPECT_EQ(g.board.Text(), board);
}

// A fatal trapped error ends the program only once its message has been closed.
TEST_F(LateAnswers, FatalErrorEndsTheProgramWhenItsMessageIsClosed) {
    StartLevel(g, 3);
    g.board(2, 1) = 'a';  // no tile has this code
    SendThingTo(g, CellIndex(1, 3));

    ASSERT_EQ(screen.heldMessages.size(), 1u);
    EXPECT_EQ(screen.messages.back(), TrappedErrorText("STP", "a", true));
    EXPECT_FALSE(screen.ended);
    EXPECT_GT(g.dialogsOpen, 0);

    screen.heldMessages[0]();
    EXPECT_TRUE(screen.ended);
    screen.heldMessages[0]();
    EXPECT_EQ(screen.log.back(), "end-program");
    EXPECT_EQ(std::count(screen.log.begin(), screen.log.end(), "end-program"), 1);
}

}  // namespace
}  // namespace tumbix::testing
