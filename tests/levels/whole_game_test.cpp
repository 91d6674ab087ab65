// SPDX-License-Identifier: MIT
// Random play through the whole game: clicks, walks, menu commands and end-of-level choices in
// any order must keep the board, the Thing, the score and the best-score list sound.
#include <random>

#include "board/planner.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/level_control.h"
#include "tests/levels/levels_fixture.h"

namespace tumbix::testing {
namespace {

class WholeGameTest : public LevelsTest {
protected:
    // What must hold between any two events of a game in play.
    void ExpectSound(const std::string& context) {
        SCOPED_TRACE(context);
        int gaps = 0;
        for (int16_t i = 0; i < CellCount; ++i) {
            const TileCode code = g.board.AtIndex(i);
            ASSERT_TRUE(code >= 'A' && code <= ']') << "cell " << i << " holds " << code;
            ASSERT_NE(code, 'L');
            if (code == GapCode) ++gaps;
        }
        ASSERT_EQ(gaps, 1);
        const TileCode under = g.board(g.thingCol, g.thingRow);
        ASSERT_TRUE(under >= 'Q' && under != GapCode) << "the Thing stands on " << under;
        ASSERT_EQ(screen.thingCell, CellIndex(g.thingCol, g.thingRow));
        ASSERT_GE(g.score, 0);
        ASSERT_LE(g.score, 380);
        ASSERT_GE(g.curLevel, 1);
        ASSERT_LE(g.curLevel, LevelCount);
        ASSERT_EQ(g.thingPath.find_first_not_of("udlr"), std::string::npos);
        ASSERT_EQ(screen.walkEnabled, g.walkTimer.enabled);
        ASSERT_EQ(screen.listLines.size(), static_cast<size_t>(LevelCount));
        for (int16_t level = 1; level <= LevelCount; ++level) {
            ASSERT_EQ(screen.listLines[level - 1], LevelListLine(level, g.bestScore[level - 1]));
        }
    }
};

TEST_F(WholeGameTest, RandomPlayKeepsTheGameSound) {
    static const char* const Choices[] = {"AGAIN", "NEXT", "JUMP", "QUIT", ""};
    std::mt19937 pick(7);
    auto chance = [&](int percent) { return static_cast<int>(pick() % 100) < percent; };

    // Each end of a level and each jump dialog gets a random answer, frame closes included;
    // the level flow then runs its sequence as it does in every front end.
    screen.onEndOfLevel = [&] {
        const char* word = Choices[pick() % 5];
        screen.endChoices.push_back(*word ? std::optional<std::string>(word) : std::nullopt);
        screen.jumpAnswers.push_back(static_cast<int16_t>(pick() % 26));
    };
    LoadBestScores(g, ini);
    StartLevel(g, 1);

    int ends = 0;
    int walks = 0;
    for (int step = 0; step < 20000; ++step) {
        screen.log.clear();
        const int16_t cell = static_cast<int16_t>(pick() % CellCount);
        const int action = static_cast<int>(pick() % 100);
        if (action < 40) {
            ClickCell(g, cell, LeftButton);
        } else if (action < 70) {
            ClickCell(g, cell, RightButton);
            if (g.walkTimer.enabled) ++walks;
        } else if (action < 74) {
            ClickThing(g, chance(50) ? LeftButton : RightButton);
        } else if (action < 76) {
            ClickCell(g, cell, MiddleButton);
        } else if (action < 95) {
            // Usually walk to the end; now and then stop half way so a command lands mid-walk.
            for (int ticks = 0; g.walkTimer.enabled && ticks < 200 && !(ticks && chance(10));
                 ++ticks) {
                WalkStep(g);
            }
        } else if (action < 97) {
            RestartLevel(g);
        } else if (action < 98) {
            screen.jumpAnswers.push_back(static_cast<int16_t>(pick() % 26));
            JumpToLevel(g);
        } else {
            PlayListedLevel(g, static_cast<int16_t>(pick() % 27) - 1);
        }
        for (const std::string& line : screen.log) {
            if (line.rfind("end-of-level", 0) == 0) ++ends;
        }
        ExpectSound("step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
    // The run must have reached the states it is meant to check.
    EXPECT_GT(walks, 100);
    EXPECT_GT(ends, 0);
}

}  // namespace
}  // namespace tumbix::testing
