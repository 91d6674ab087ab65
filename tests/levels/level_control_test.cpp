// SPDX-License-Identifier: MIT
// Level starts, the end-of-level choices, the jump dialog, the list double-click, and how a
// level start ends a walk that is under way.
#include "levels/level_control.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/session.h"
#include "board/planner.h"
#include "settings/z_always.h"
#include "levels_fixture.h"

namespace tumbix::testing {
namespace {

using LevelControlTest = LevelsTest;

size_t LogPosition(const RecordingScreen& screen, const std::string& entry) {
    auto it = std::find(screen.log.begin(), screen.log.end(), entry);
    return static_cast<size_t>(it - screen.log.begin());
}

TEST_F(LevelControlTest, StartLevelSetsLabelsSelectsRowAndPutsThingOnNewBoard) {
    LoadBestScores(g, ini);
    StartLevel(g, 3);
    const std::string firstBoard = g.board.Text();
    g.score = 42;
    screen.log.clear();

    StartLevel(g, 7);

    EXPECT_EQ(g.curLevel, 7);
    EXPECT_EQ(g.score, 100);
    EXPECT_EQ(LastLabel(Label::Difficulty), "7");
    EXPECT_EQ(LastLabel(Label::Score), "100");
    EXPECT_EQ(screen.selectedLine, 6);
    EXPECT_EQ(g.thingCol, 1);
    EXPECT_EQ(g.thingRow, 1);
    EXPECT_EQ(screen.thingCell, 0);
    EXPECT_TRUE(screen.thingVisible);
    EXPECT_NE(g.board.Text(), firstBoard);

    // The labels and the selection come before the board is drawn, the Thing after it.
    const size_t difficulty = LogPosition(screen, "label 0 7");
    const size_t score = LogPosition(screen, "label 1 100");
    const size_t select = LogPosition(screen, "list-select 6");
    const auto firstTile = std::find_if(screen.log.begin(), screen.log.end(), [](auto& e) {
        return e.rfind("tile ", 0) == 0;
    });
    const size_t tile = static_cast<size_t>(firstTile - screen.log.begin());
    const size_t place = LogPosition(screen, "place-thing 0");
    ASSERT_LT(place, screen.log.size());
    EXPECT_LT(difficulty, score);
    EXPECT_LT(score, select);
    EXPECT_LT(select, tile);
    EXPECT_LT(tile, place);
    // Last of all the screen hears that a level is in play.
    EXPECT_EQ(screen.log.back(), "level-started");
    EXPECT_EQ(std::count(screen.log.begin(), screen.log.end(), "level-started"), 1);
}

TEST_F(LevelControlTest, RestartKeepsLevelAndDrawsNewBoard) {
    StartLevel(g, 12);
    const std::string before = g.board.Text();
    RestartLevel(g);
    EXPECT_EQ(g.curLevel, 12);
    EXPECT_NE(g.board.Text(), before);
}

TEST_F(LevelControlTest, StartLevelRefusesLevelsThatDoNotExist) {
    StartLevel(g, 4);
    const std::string before = g.board.Text();
    for (int16_t level : {int16_t{0}, int16_t{26}, int16_t{-1}, int16_t{-32768}}) {
        StartLevel(g, level);
        EXPECT_EQ(g.curLevel, 4) << level;
        EXPECT_EQ(g.board.Text(), before) << level;
    }
}

TEST_F(LevelControlTest, LevelStartEndsWalkInProgress) {
    StartLevel(g, 2);
    // Seven steps down from row 1 would leave the board; only the first is walked here.
    g.thingPath = "ddddddd";
    StartThingWalk(g);
    WalkStep(g);
    ASSERT_EQ(g.thingRow, 2);
    ASSERT_TRUE(g.walkTimer.enabled);
    g.bonusHit = true;

    PlayListedLevel(g, 4);

    EXPECT_EQ(g.curLevel, 5);
    EXPECT_FALSE(g.walkTimer.enabled);
    EXPECT_FALSE(screen.walkEnabled);
    EXPECT_TRUE(g.thingPath.empty());
    EXPECT_FALSE(g.bonusHit);
    const std::string board = g.board.Text();
    for (int tick = 0; tick < 7; ++tick) ASSERT_NO_THROW(WalkStep(g));
    EXPECT_EQ(g.thingCol, 1);
    EXPECT_EQ(g.thingRow, 1);
    EXPECT_EQ(g.score, 100);
    EXPECT_EQ(g.board.Text(), board);
}

struct EndCase {
    const char* name;
    std::optional<std::string> choice;
    std::optional<int16_t> jumpAnswer;  // answer of the jump dialog, when it is shown
    int16_t expectedLevel;              // 0: the finished board stays in play
    bool closes;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndOfLevelTest : public LevelsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfLevelTest, ChoiceIsCarriedOut) {
    const EndCase& c = GetParam();
    screen.onClose = [&] { StoreGameSettings(g, ini); };
    LoadBestScores(g, ini);
    StartLevel(g, 7);
    g.endChoice = "AGAIN";  // the previous end's choice, which a frame close must not repeat
    g.jumpLevel = 3;        // the previous jump, which a frame close must not repeat
    MoveThingTo(g, 8, 6);
    g.score = 150;
    const std::string finished = g.board.Text();
    screen.endChoices.push_back(c.choice);
    if (c.jumpAnswer) screen.jumpAnswers.push_back(c.jumpAnswer);
    screen.sounds.clear();

    EXPECT_TRUE(CheckLevelDone(g));

    ASSERT_FALSE(screen.sounds.empty());
    EXPECT_EQ(screen.sounds.front(), 3);
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.reports[0].caption, "End of Level 7");
    // The best is recorded in the dialog's load, whatever the player then chooses.
    EXPECT_EQ(g.bestScore[6], 150);
    EXPECT_EQ(screen.listLines[6], "Level  7     150");
    EXPECT_EQ(screen.closed, c.closes);
    EXPECT_EQ(g.endChoice, c.choice.value_or("AGAIN"));
    if (c.expectedLevel == 0) {
        EXPECT_EQ(g.curLevel, 7);
        EXPECT_EQ(g.board.Text(), finished);
        EXPECT_EQ(g.thingCol, 8);
        EXPECT_EQ(g.thingRow, 6);
        EXPECT_EQ(g.score, 150);
    } else {
        EXPECT_EQ(g.curLevel, c.expectedLevel);
        EXPECT_NE(g.board.Text(), finished);
        EXPECT_EQ(g.thingCol, 1);
        EXPECT_EQ(g.thingRow, 1);
        EXPECT_EQ(g.score, 100);
    }
    if (c.closes) {
        EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, g.iniFile, false), 7);
        EXPECT_EQ(ini.GetIniInt("Scores", "L7", 0, g.iniFile, false), 150);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EndOfLevelTest,
    ::testing::Values(EndCase{"Again", "AGAIN", std::nullopt, 7, false},
                      EndCase{"Next", "NEXT", std::nullopt, 8, false},
                      EndCase{"JumpToLevel", "JUMP", int16_t{12}, 12, false},
                      EndCase{"JumpToCurrentLevel", "JUMP", int16_t{7}, 7, false},
                      EndCase{"JumpThenCancel", "JUMP", int16_t{0}, 0, false},
                      EndCase{"JumpThenFrame", "JUMP", std::nullopt, 0, false},
                      EndCase{"Quit", "QUIT", std::nullopt, 0, true},
                      EndCase{"FrameClose", std::nullopt, std::nullopt, 0, false},
                      EndCase{"LowerCaseWord", "next", std::nullopt, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControlTest, NextLevelDisabledOnlyOnLastLevel) {
    for (int16_t level = 1; level <= LevelCount; ++level) {
        g.curLevel = level;
        EXPECT_EQ(RecordLevelEnd(g).nextLevelEnabled, level != 25) << level;
    }
}

TEST_F(LevelControlTest, NextOnLastLevelStartsNothing) {
    LoadBestScores(g, ini);
    StartLevel(g, 25);
    MoveThingTo(g, 8, 6);
    const std::string finished = g.board.Text();
    screen.endChoices.push_back("NEXT");
    EndOfLevelSequence(g);
    EXPECT_EQ(g.curLevel, 25);
    EXPECT_EQ(g.board.Text(), finished);
}

struct JumpCase {
    std::optional<int16_t> answer;
    int16_t expectedJumpLevel;
    int16_t expectedLevel;  // 0: no level started
};

TEST_F(LevelControlTest, JumpCommand) {
    const JumpCase cases[] = {
        {int16_t{1}, 1, 1},  {int16_t{25}, 25, 25}, {int16_t{9}, 9, 9},   {int16_t{0}, 0, 0},
        {std::nullopt, 0, 0}, {int16_t{26}, 26, 0},  {int16_t{-1}, -1, 0},
    };
    for (const JumpCase& c : cases) {
        StartLevel(g, 9);
        g.jumpLevel = 4;
        const std::string before = g.board.Text();
        screen.jumpAnswers.push_back(c.answer);
        screen.log.clear();

        JumpToLevel(g);

        const std::string name = c.answer ? std::to_string(*c.answer) : "frame";
        ASSERT_FALSE(screen.log.empty()) << name;
        EXPECT_EQ(screen.log.front(), "jump-dialog 9") << name;
        EXPECT_EQ(g.jumpLevel, c.expectedJumpLevel) << name;
        if (c.expectedLevel == 0) {
            EXPECT_EQ(g.curLevel, 9) << name;
            EXPECT_EQ(g.board.Text(), before) << name;
        } else {
            EXPECT_EQ(g.curLevel, c.expectedLevel) << name;
            EXPECT_NE(g.board.Text(), before) << name;
        }
    }
}

TEST_F(LevelControlTest, ListDoubleClickStartsLevelOfRow) {
    const struct {
        int16_t row;
        int16_t expectedLevel;
    } cases[] = {{0, 1}, {6, 7}, {24, 25}, {-1, 10}, {25, 10}};
    for (const auto& c : cases) {
        StartLevel(g, 10);
        PlayListedLevel(g, c.row);
        EXPECT_EQ(g.curLevel, c.expectedLevel) << c.row;
    }
}

// Once a level has started the level flow owns what the board hands up: the end of the level
// runs with no help from the screen, and a trapped error is reported as the settings module
// reports its own, fatal ones ending the program.
TEST_F(LevelControlTest, LevelFlowEndsTheLevelAndReportsTrappedErrors) {
    LoadBestScores(g, ini);
    StartLevel(g, 4);
    MoveThingTo(g, 8, 6);
    screen.endChoices.push_back("AGAIN");
    screen.log.clear();
    EXPECT_TRUE(CheckLevelDone(g));
    EXPECT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.log.front(), "end-of-level");
    EXPECT_EQ(LogPosition(screen, "sound 3"), 1u);
    EXPECT_EQ(g.thingCol, 1);  // AGAIN: a new board of level 4
    EXPECT_EQ(g.curLevel, 4);
    EXPECT_EQ(g.dialogsOpen, 0);

    g.board(2, 1) = 'a';  // no tile has this code
    SendThingTo(g, CellIndex(1, 3));
    ASSERT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.messages.back(), TrappedErrorText("STP", "a", true));
    EXPECT_TRUE(screen.ended);
}

TEST_F(LevelControlTest, ExitClosesMainWindowWhichStoresSettings) {
    screen.onClose = [&] { StoreGameSettings(g, ini); };
    StartLevel(g, 5);
    ExitGame(g);
    EXPECT_TRUE(screen.closed);
    EXPECT_EQ(ini.GetIniInt("General", "LastLevel", 1, g.iniFile, false), 5);
}

}  // namespace
}  // namespace tumbix::testing
